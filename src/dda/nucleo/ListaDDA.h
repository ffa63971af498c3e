#pragma once
// The logic of the DDA integration window without its widgets: the DDA parameters, the companies
// offered, the list of imported boletos with its post handlers, and the linking and confirming of
// items. The window binds its controls to the datasets here and passes in what the user chose;
// the command-line tool and the tests drive the same operations directly.
#include "db/Connection.h"
#include "db/Decimal.h"
#include "db/Erros.h"
#include "db/Query.h"
#include "dda/nucleo/DuplicidadeDDA.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace kalve {

// What the window shows when it opens.
struct AberturaIntegracaoDDA {
    QString Caption;      // "Integração DDA - " and the bank's name
    // The company to select: the session's current company when it is one of those offered;
    // otherwise none, and `aviso` says why (the window never widens to all companies by itself).
    std::optional<qint64> empresa;
    QString aviso;
    QDate dataInicial;    // the server's date minus one day
    QDate dataFinal;      // the server's date
};

// A statement with the values of its parameters, for a lookup dialog to run.
struct InstrucaoComParametros {
    QStringList SQL;
    QList<QPair<QString, QVariant>> Params;

    QString texto() const { return SQL.join(QLatin1Char('\n')); }
    // Gives the query's parameters these values (the query keeps them while its text changes,
    // as long as the names stay).
    void ligaParametros(db::Query &q) const;
};

// The statements the key cell's button opens, one dialog or the other by the similarity switch.
struct CandidatosTitulo {
    bool similaridade = false;
    // Without similarity: TF_PesquisaGlobal5 over this statement.
    InstrucaoComParametros generica;
    int ResultField = 1;
    QString OrderField = QStringLiteral("Chave Título");
    int DefaultOperator = 3;   // "Contendo"
    int DefaultField = 2;      // "N° Titulo"
    // With similarity: the two lists of the similar-title search.
    InstrucaoComParametros correspondentes;
    InstrucaoComParametros similares;
};

// The list's columns as the window shows them, left to right, in four bands (captions in the
// translation context "TF_IntegracaoDDA"; an empty caption shows none).
struct ColunaListaDDA {
    const char *campo;
    const char *legenda;
    int largura;
    int banda;
    bool soma;   // an amount: FormatoValorListaDDA and a footer sum
};
const QList<ColunaListaDDA> &colunasListaDDA();
extern const char *const BandasListaDDA[4];
extern const QString FormatoValorListaDDA;   // "##,###,##0.00"

// A row not linked to a title: CHAVE_TIT empty or 0.
bool chaveVazia(const db::Campo &chave);
bool chaveVazia(const QVariant &chave);

enum class ImportadorDDA { Nenhum, BradescoCNAB500, BradescoCNAB240, SantanderCNAB240 };

// Which importer a file goes to by the parameters, or the message that no layout applies.
struct DespachoImportacao {
    ImportadorDDA importador = ImportadorDDA::Nenhum;
    QString mensagem;   // set when importador is Nenhum
};

// The title a row links to, for the title window.
struct TituloDaLinha {
    QVariant empresa;   // CODIGO_EMPRESA_TITULO
    qint64 chave = 0;   // CHAVE_TIT
};

class ListaIntegracaoDDA {
public:
    explicit ListaIntegracaoDDA(db::Connection &conn);
    ~ListaIntegracaoDDA();
    ListaIntegracaoDDA(const ListaIntegracaoDDA &) = delete;
    ListaIntegracaoDDA &operator=(const ListaIntegracaoDDA &) = delete;

    db::Connection &connection() const { return *m_conn; }

    // Datasets the window binds to.
    db::Query Q_Parametros;      // first row: the installation's DDA parameters
    db::Query Q_Empresa;         // CODIGO_EMPRESA, DESCRICAO ("( 01) NAME", "( 00) TODAS")
    db::Query Q_IntegracaoDDA;   // the list; cached updates through UpdateIntegracaoDDA
    db::Query Q_TituloPagar;     // the title check
    db::UpdateSQL UpdateIntegracaoDDA;

    // The key the before-post step sets aside for the after-post step.
    qint64 v_id_Historico_Ocorrencia = 0;

    // ------------------------------------------------------------ showing and searching

    // Opens the companies and the parameters; the caption, company and period to show. The chosen
    // company becomes the one to select (none when it is not offered).
    AberturaIntegracaoDDA abre(const QVariant &empresaAtual);
    AberturaIntegracaoDDA abre();   // with the session's current company

    // The company chosen in the window (0: all; none: nothing chosen yet). The title check and
    // the linking read it, so the window sets it whenever its combo changes; Localiza sets it too.
    void setEmpresaEscolhida(std::optional<qint64> empresa) { m_empresa = empresa; }
    std::optional<qint64> empresaEscolhida() const { return m_empresa; }

    // B_LocalizaClick: reopens the list for the company (0: all) and the file dates; true when
    // it has rows (the title and linking buttons are enabled then). Without a company the list
    // stays closed.
    bool Localiza(std::optional<qint64> empresa, const QDate &dataInicial, const QDate &dataFinal);
    // The last search again.
    bool Localiza();
    bool temLinhas() const { return Q_IntegracaoDDA.Active() && !Q_IntegracaoDDA.IsEmpty(); }

    // Parameter values (empty or 0 without a parameter row).
    QString tipoBanco() const;
    QString layout() const;
    bool utilizaSimilaridade() const;
    Decimal margemValor() const;
    int codigoBanco() const;   // 33 for "SA", 237 otherwise

    // ------------------------------------------------------------ supplier group

    // Fills the temporary key list 10 with the suppliers of a boleto.
    void ListaFornecedoresCNPJ(const QString &cnpj, qint64 fornecedor);

    // ------------------------------------------------------------ post handlers (installed on Q_IntegracaoDDA)

    void Q_IntegracaoDDABeforePost(db::Query &DataSet);
    void Q_IntegracaoDDAAfterPost(db::Query &DataSet);
    void Q_IntegracaoDDAAfterOpen(db::Query &DataSet);

    // ------------------------------------------------------------ user actions

    // The ATUALIZADO check box changed (the grid has already written the new value).
    void confirmaItem();

    // The three mass buttons. itensNaOrdem: ID_IMPORTACAO_DDA_ITEM of each row in the grid's
    // order; empty means the list's own order.
    void marcaTodos(const QList<qint64> &itensNaOrdem = {});
    void desmarcaTodos(const QList<qint64> &itensNaOrdem = {});
    void inverteSelecao(const QList<qint64> &itensNaOrdem = {});

    // The confirmation without the grid (kalve-dda confirm): ticks (desfaz: unticks) every listed
    // row linked to a title through the same post steps as "Marcar todas", leaving alone the rows
    // already in that state and the unlinked ones; no row limit. The rows changed.
    int confirmaVinculados(bool desfaz);

    // cxGridCHAVE_TITPropertiesValidate: the text the user typed in the key cell.
    void validaChave(const QString &textoDigitado);

    // cxGridCHAVE_TITPropertiesButtonClick, in two halves around the dialog: the statements to
    // show, then the key the dialog returned (Null when none was chosen).
    CandidatosTitulo sqlCandidatos();
    void escolheChave(const QVariant &chave);

    // btnVincularClick: links the pending rows, then searches again: `pesquisa` when given (the
    // window's search as it stands, with the company and dates it shows now), otherwise the last
    // search. True when the list has rows.
    bool btnVincularClick(const std::function<bool()> &pesquisa = {});

    // b_detalhe: the row's title, or nothing after the message that there is none.
    std::optional<TituloDaLinha> tituloDaLinha();
    // After the title window: the current row as stored now (the title may have been saved), on
    // the same item.
    void releLinhaAtual();

    // b_imprime without the file dialog.
    DespachoImportacao mensagemLayout() const;
    // Checks the chosen file (message and silent abort when it is missing), discards the list's
    // pending changes and decides the importer; shows the layout message when none applies.
    DespachoImportacao preparaImportacao(const QString &arquivo);

    // The title's open amount today; nothing when there is no such title.
    std::optional<Decimal> valorAbertoTitulo(qint64 chave);

    // ------------------------------------------------------------ paying a title twice

    // Before a boleto is handed over to a title that may then be paid twice (DuplicidadeDDA.h):
    // Perguntar asks (one boleto: its reasons, No the default; several: one list, Yes hands over
    // all, No only the others); with nobody to answer, Omitir leaves those boletos out and lists
    // them in omitidosPorDuplicidade(), Aceitar hands them over all the same.
    enum class Duplicidade { Perguntar, Omitir, Aceitar };
    void setDuplicidade(Duplicidade d) { m_duplicidade = d; }
    struct Omitido {
        EntregaPretendida entrega;
        QStringList motivos;
    };
    const QList<Omitido> &omitidosPorDuplicidade() const { return m_omitidos; }

private:
    enum class Marcacao { Marca, Desmarca, Inverte };
    void marcacaoEmMassa(Marcacao modo, const QList<qint64> &itens, const QString &mensagemLimite);
    bool vaiParaItem(qint64 item);
    void postaEmLote(const QList<qint64> &itens, const std::function<void()> &posta);
    qint64 itemAtual();
    void releLista(qint64 item);
    bool verificaTitulo(const QVariant &chave);
    void copiaTitulo();
    void limpaTitulo();
    db::Query &instrucao(const QStringList &sql);
    void chamaServidor(const QStringList &sql, const QList<QPair<QString, QVariant>> &valores);
    bool entregaNova(db::Query &DataSet) const;
    EntregaPretendida entregaDaLinha(qint64 titulo);
    QString boletoNaLinha(int linha);
    QList<EntregaPretendida> entregasAoMarcar(const QList<qint64> &itens, const std::function<int(int atual)> &novo);
    QSet<qint64> recusaPagamentoEmDobro(const QList<EntregaPretendida> &entregas);
    void exigeSemPagamentoEmDobro(qint64 titulo);
    [[noreturn]] void falhaOcorrencia(qint64 chave, const Exception &erro);
    void registraOcorrencia(qint64 chave, Decimal valorAberto, Decimal valorDoc);
    void listaFornecedoresDaLinha();
    bool releLinha();   // false: the item is listed more than once, or no longer found, and was not read
    // A row's link and confirmation, as the list read it or as stored: what another station may
    // have changed under this one.
    struct EstadoBoleto {
        int atualizado = 0;
        qint64 titulo = 0, ocorrencia = 0;
        bool operator==(const EstadoBoleto &) const = default;
        static EstadoBoleto de(const QVariant &atualizado, const QVariant &titulo, const QVariant &ocorrencia);
    };
    void exigeLinhaComoLida(db::Query &DataSet);
    QHash<qint64, EstadoBoleto> estadosNaLista();
    qint64 exigeEmpresa() const;
    void instalaEventos();

    db::Connection *m_conn;
    std::optional<qint64> m_empresa;
    bool m_releLinha = true;   // after-post reads the stored row again
    bool m_emLote = false;     // posts share one transaction (postaEmLote)
    std::map<QString, std::unique_ptr<db::Query>> m_instrucoes;
    QDate m_dataInicial, m_dataFinal;
    bool m_pesquisou = false;
    Duplicidade m_duplicidade = Duplicidade::Perguntar;
    QList<Omitido> m_omitidos;
};

} // namespace kalve
