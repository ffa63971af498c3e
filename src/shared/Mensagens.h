#pragma once
// Every message box and file choice of the library goes through this service: the windows get
// QMessageBox/QFileDialog, the command-line tool prints and answers from its flags, tests script it.
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

namespace kalve {

enum class TipoMensagem { Erro, Aviso, Informacao, Confirmacao };
// SimNaoPadraoNao: Yes and No with No as the default answer, for a question whose Yes may cost money.
enum class Botoes { Ok, SimNao, SimNaoCancelar, SimNaoPadraoNao };
enum class Resposta { Ok, Sim, Nao, Cancelar };

class Mensagens {
public:
    virtual ~Mensagens() = default;

    virtual Resposta mostra(TipoMensagem tipo, const QString &texto, Botoes botoes) = 0;
    // filtro in the "Descrição (*.ext)|*.ext|..." form of the original dialogs
    virtual std::optional<QString> abreArquivo(const QString &titulo, const QString &filtro,
                                               const QString &extensaoPadrao) = 0;
    virtual std::optional<QString> salvaArquivo(const QString &titulo, const QString &filtro,
                                                const QString &extensaoPadrao) = 0;

    void erro(const QString &t) { mostra(TipoMensagem::Erro, t, Botoes::Ok); }
    // An error with a text of the driver or the server that is not worded for the user: the
    // message says what happened, the dialogs keep that text apart, under "Detalhes".
    virtual void erroComDetalhes(const QString &texto, const QString &detalhes)
    {
        Q_UNUSED(detalhes);
        erro(texto);
    }
    void aviso(const QString &t) { mostra(TipoMensagem::Aviso, t, Botoes::Ok); }
    void informacao(const QString &t) { mostra(TipoMensagem::Informacao, t, Botoes::Ok); }
    Resposta confirma(const QString &t) { return mostra(TipoMensagem::Confirmacao, t, Botoes::SimNao); }
    Resposta confirmaPadraoNao(const QString &t) { return mostra(TipoMensagem::Confirmacao, t, Botoes::SimNaoPadraoNao); }
    Resposta confirmaOuCancela(const QString &t)
    {
        return mostra(TipoMensagem::Confirmacao, t, Botoes::SimNaoCancelar);
    }

    // The service in use: the one installed last; without one, the default (the dialogs, where the
    // library started in a QApplication); without either, messages are written to standard error
    // and confirmations are answered No.
    static Mensagens &atual();
    static void instala(Mensagens *m);
    static void instalaPadrao(Mensagens *m);
};

// Keeps every message shown and answers from a queue (tests, unattended runs).
class MensagensRoteirizadas : public Mensagens {
public:
    struct Registro {
        TipoMensagem tipo;
        QString texto;
        Botoes botoes;
        QString detalhes = {};
    };

    Resposta mostra(TipoMensagem tipo, const QString &texto, Botoes botoes) override;
    void erroComDetalhes(const QString &texto, const QString &detalhes) override;
    std::optional<QString> abreArquivo(const QString &titulo, const QString &filtro, const QString &ext) override;
    std::optional<QString> salvaArquivo(const QString &titulo, const QString &filtro, const QString &ext) override;

    void responde(Resposta r) { respostas.push_back(r); }
    void escolheArquivo(std::optional<QString> arquivo) { arquivos.push_back(std::move(arquivo)); }
    QStringList textos() const;

    std::vector<Registro> mostradas;
    std::deque<Resposta> respostas;   // when empty: Ok for Ok, No for questions
    std::deque<std::optional<QString>> arquivos;
    QStringList titulosDeArquivo;
    QStringList filtrosDeArquivo;
};

// Installs a service for the lifetime of the object and puts the previous one back.
class MensagensInstaladas {
public:
    explicit MensagensInstaladas(Mensagens *m);
    ~MensagensInstaladas();
    MensagensInstaladas(const MensagensInstaladas &) = delete;
    MensagensInstaladas &operator=(const MensagensInstaladas &) = delete;

private:
    Mensagens *m_anterior;
};

} // namespace kalve
