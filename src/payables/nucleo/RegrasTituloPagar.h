#pragma once
// The rules of a payable title while the user works on it in the title detail window, without the
// widgets: what happens when a header or document field is left, the look-ups behind the fields,
// the amount to pay today, and the rules that run when the title is posted (before-post,
// after-post, after-edit). The window binds its controls to the title dataset, calls the leave
// rule of a control from that control's leave handler and answers what the rules ask of it
// through VisaoTitulo; the tests drive the same rules with a fake view.
//
// Fields and controls are named by the title dataset's field names (CODIGO_EMPRESA,
// CODIGO_EMPRESA_LOCAL, CODIGO_ESPECIE, CODIGO_FORNECEDOR, NUMERO_TITULO, DATA_VENCIMENTO_ORIGINAL,
// DATA_VENCIMENTO, DATA_DESCONTO, DESCONTO, DESC_TIPO_DESCONTO, DESCONTO_DIARIO, VALOR,
// CODIGO_INDICE, ID_CONTRATO, DOCUMENTO, CODIGO_FAVORECIDO, ORIGEM, ...); the other elements by the
// names in VisaoTitulo.
#include "db/Connection.h"
#include "db/Decimal.h"
#include "db/Query.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

namespace kalve {

class Mensagens;

// What the rules ask of the title window.
class VisaoTitulo {
public:
    virtual ~VisaoTitulo() = default;

    // Elements that are no field of the title.
    static inline const QString Cotacao = QStringLiteral("Cotacao");                      // "Cotação Dia", label and value
    static inline const QString FechamentoCambio = QStringLiteral("pnlFechamentoCambio"); // exchange-closing panel
    static inline const QString RotuloCnpjFavorecido = QStringLiteral("lblCnpjFavorecido");

    // Whether the control of the field could take the focus now (visible and enabled).
    virtual bool podeFocar(const QString &campo) const = 0;
    virtual void foca(const QString &campo) = 0;
    // Enabled with a white background, or disabled with the grey (menu-colour) one; a field with a
    // look-up button takes its button along. "ORIGEM" is the whole origin choice.
    virtual void habilita(const QString &campo, bool on) = 0;
    virtual void mostra(const QString &elemento, bool visivel) = 0;
    // One item of the origin choice, by its position (ItensOrigem).
    virtual void habilitaItemOrigem(int indice, bool on) = 0;

    virtual void rotula(const QString &elemento, const QString &texto) { (void)elemento, (void)texto; }
    // The edit mask of a field's control, in the ERP's mask format ("99.999.999/9999-99;0;_").
    virtual void mascara(const QString &campo, const QString &mascara) { (void)campo, (void)mascara; }
    // The currency panels of the payment-history page, for a foreign or the national currency.
    virtual void ajustaPaineisMoeda(bool estrangeira) { (void)estrangeira; }
};

// A view that has no window: nothing can take the focus and nothing is shown (saving a title
// from code).
class VisaoTituloSemJanela : public VisaoTitulo {
public:
    bool podeFocar(const QString &) const override { return false; }
    void foca(const QString &) override {}
    void habilita(const QString &, bool) override {}
    void mostra(const QString &, bool) override {}
    void habilitaItemOrigem(int, bool) override {}
};

// The items of the origin choice in their order: M T A D P O L, or M T A D P C O L with the
// academic module (configuration column utiliza_academico = 1).
class ItensOrigem {
public:
    explicit ItensOrigem(bool academico) : m_academico(academico) {}

    static constexpr int Adiantamento = 2;
    int Conversao() const { return m_academico ? 6 : 5; }
    int FolhaPagamento() const { return m_academico ? 7 : 6; }
    bool academico() const { return m_academico; }

    QStringList codigos() const;
    int indice(const QString &codigo) const;   // -1 for a code not offered
    QString codigo(int indice) const;          // empty out of range

private:
    bool m_academico;
};

// The title number with the characters the banks' files refuse replaced: symbols by a full stop,
// accented vowels by the plain vowel; everything else (the cedillas among them) unchanged.
QString NumeroTituloLimpo(const QString &numero);

// What the amount to pay today is computed from; tipoDesconto as DESC_TIPO_DESCONTO shows it
// ("%" or "$"). Null amounts are 0 and empty dates invalid.
struct ValoresTitulo {
    QDate dataBaixa;
    QDate vencimentoOriginal;
    QDate dataDesconto;
    Decimal valor, abatimento, multa, moraDiaria, valorJuros, desconto, descontoDiario, taxaBoleto;
    QString tipoDesconto;

    static ValoresTitulo doRegistro(db::Query &titulo);
};

// The amount to pay on `hoje`, rounded to cents: 0 once settled; the value less the abatement,
// plus the fine and the daily interest after the original due date (on a Monday a due date on the
// weekend before counts from that Monday), plus the fixed interest, less the discounts (with an
// abatement only one of them), plus the boleto fee.
Decimal CalculaValorAtualizado(const ValoresTitulo &t, const QDate &hoje);

// A statement for one of the lookup dialogs, with the values of its parameters: the window puts
// SQL into the dialog's query, binds the parameters (ligaParametros) and opens the dialog; the
// value of column ResultField of the chosen row goes to RegrasTituloPagar::escolhe.
struct PesquisaTitulo {
    enum class Dialogo {
        Simples,        // TF_PesquisaGlobal, without word search
        Parametrizada   // TF_PesquisaGlobal5
    };
    Dialogo dialogo = Dialogo::Parametrizada;
    QStringList SQL;
    QList<QPair<QString, QVariant>> Params;
    int ResultField = 1;
    QString campo;   // the title field that takes the value

    QString texto() const { return SQL.join(QLatin1Char('\n')); }
    void ligaParametros(db::Query &q) const;
};

class RegrasTituloPagar {
public:
    // titulo: the title dataset (the holder's title query, a cached-updates query whose fields are
    // the title record's columns and derived columns); hoje: the workstation's date.
    RegrasTituloPagar(db::Query &titulo, db::Connection &conn, Mensagens &mensagens, const QDate &hoje,
                      VisaoTitulo &visao);
    ~RegrasTituloPagar();
    RegrasTituloPagar(const RegrasTituloPagar &) = delete;
    RegrasTituloPagar &operator=(const RegrasTituloPagar &) = delete;

    QDate hoje;

    // Makes the title dataset's BeforePost, AfterPost and AfterEdit run these rules (after the
    // handlers it had, which the destructor puts back).
    void instala();

    // ------------------------------------------------------------ leaving a field
    // Each runs from the leave handler of its control. A rule that keeps the user in the field
    // shows its message, focuses the field and ends in the silent abort (EAbort).
    void saiEmpresa();              // "Empresa", CODIGO_EMPRESA
    void saiLocal();                // "Local", CODIGO_EMPRESA_LOCAL
    void saiEspecie();              // "Espécie", CODIGO_ESPECIE
    void saiFornecedor();           // "Fornecedor", CODIGO_FORNECEDOR
    void saiNumero();               // "Número", NUMERO_TITULO
    void saiVencimentoOriginal();   // DATA_VENCIMENTO_ORIGINAL
    void saiVencimento();           // DATA_VENCIMENTO
    void saiDataDesconto();         // "Até", DATA_DESCONTO
    void saiDesconto();             // "Desconto", DESCONTO
    void saiTipoDesconto();         // "%"/"$", DESC_TIPO_DESCONTO
    void saiValor();                // VALOR
    void saiMoeda();                // "Moeda", CODIGO_INDICE
    void saiContrato();             // "Contrato", ID_CONTRATO
    void saiFavorecido();           // "Favorecido", CODIGO_FAVORECIDO
    void entraOrigem(int indice);   // the origin choice takes the focus
    void saiOrigem();
    int oldOrigem = -1;             // the origin item when the choice was entered

    // ------------------------------------------------------------ look-ups (button and F3)
    enum class Pesquisa { Empresa, Local, Especie, Fornecedor, Moeda, Contrato, Documento };
    PesquisaTitulo pesquisa(Pesquisa p);
    // The value the user chose (Null: cancelled, nothing happens) goes into the field, and the
    // field's leave rule runs (not for "Contrato" and "Documento").
    void escolhe(Pesquisa p, const QVariant &valor);

    // ------------------------------------------------------------ values
    // The server's updated value of the stored title into VALOR_ATUALIZADO, and the amount to pay
    // today into VALOR_LIQUIDO, while the title is being edited.
    void Calcula_Valor_Liquido();
    // The amount to pay today of the title as it stands in the dataset.
    Decimal CalculaValorAtualizado();

    // ------------------------------------------------------------ helpers of the window
    // The exchange-closing panel for a title in a currency other than the national one; otherwise
    // the title goes into edit state and its exchange-closing date and rate are cleared.
    void AjustaFechamentoCambio();
    // For an entry-invoice title: the collection company of the user's collection parameter, and
    // "Local" closed to changes while there is one.
    void AjustaLocalCobranca();
    bool EmpresaPermitida(const QVariant &codigo);
    // "Empresa não permitida!" when the code is not a permitted company: the field back to its
    // value as read, the focus in it, the silent abort.
    void ValidaEmpresaPermitida(const QVariant &codigo, const QString &campo = QStringLiteral("CODIGO_EMPRESA"));
    // The rate of the currency on the server's date; 1 when it has none.
    Decimal CotacaoMoeda(const QVariant &indice);
    QString BuscaCifraMoeda(const QVariant &indice);
    ItensOrigem itensOrigem();
    // The origin items a saved or edited title may not go to: "Conversão" (or the whole choice
    // for a conversion title), "Folha Pagamento" and "Adiantamento".
    void bloqueiaItensOrigem();

    // The cost lines of an entry-invoice title, generated on the server by the cost allocation
    // that the window's cost page installs here (CustoTituloPagar); nothing without it.
    void GeraCustoTituloPagar();
    std::function<void()> aoGerarCusto;

    // ------------------------------------------------------------ posting
    void BeforePost();
    void AfterPost();
    void AfterEdit();

private:
    db::Campo &campo(const QString &nome);
    bool editando() const;
    bool inserindo() const;
    // Writes the value unless the field already holds it, putting the title into edit state
    // first when needed (as a data-aware control does).
    void escreve(const QString &nome, const QVariant &valor);
    [[noreturn]] void paraNoCampo(const QString &campo);
    void focaSePuder(const QString &campo);
    QVariant configuracao(const QString &coluna);
    bool contratoDoFornecedor();
    void desconto(bool campoValor);
    void avisoDataDesconto();
    std::optional<qint64> inteiro(const QString &nome);
    void regraMatricula();

    db::Query &m_titulo;
    db::Connection &m_conn;
    Mensagens &m_mensagens;
    VisaoTitulo &m_visao;
    std::optional<bool> m_academico;
    db::Query::Evento m_beforePost, m_afterPost, m_afterEdit;
    bool m_instalado = false;
};

} // namespace kalve
