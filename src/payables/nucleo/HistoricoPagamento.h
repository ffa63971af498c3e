#pragma once
// The payment history of a payable title ("Histórico Pagamento"), without widgets: the history
// query with its payments, invoice payments and reversals, the title's foreign payment
// currencies, the settled amounts per currency, the quotation, the captions and panels the page
// lays out from them, and the printed listing. The title window's page binds its widgets to this
// class; the command-line tool prints and writes the same.
#include "db/Connection.h"
#include "db/Decimal.h"
#include "db/Query.h"
#include "shared/relatorio/U_Relatorio_Default5.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace kalve {

// A column of the history as the page's grid shows it (and the command-line tool prints it): the
// field, its caption (translated where shown), width in pixels and display format (empty: the
// field's own).
struct ColunaHistorico {
    const char *campo;
    const char *legenda;
    int largura;
    const char *formato;
};
// "Conc.", "Data", "Tipo", "Moeda", "Bruto", "Acréscimos", "Descontos", "Líquido", "Cotação",
// "Banco", "Agência", "Conta", "Situação", "Documento", "Observações", "Usuário", "Data Criação".
const std::vector<ColunaHistorico> &ColunasHistorico();

// The symbols the summary captions are made of: one row of KALVE.CONFIG_KALVE with the symbol
// (CIFRA of KALVE_FIN.INDICE) of the national currency, of the configured first foreign currency
// and of the title's first and second foreign payment currencies.
struct SimbolosMoeda {
    bool lido = false;   // the configuration has a row
    QString nacional;
    bool temEstrangeiraConfigurada = false;   // MOEDA_ESTRANGEIRA1 is set
    QString estrangeiraConfigurada;
    bool temInternacional1 = false, temInternacional2 = false;
    QString internacional1, internacional2;
    int contaMoedaInternacional = 0;
};

// The captions and foreign lines of the summary as the show step leaves them.
struct LegendasHistorico {
    QString moedaNacional;       // the national panel: "Moeda Nacional (R$) "
    QString moedaTitulo;         // the title-currency panel: the title's symbol, "€ (€) "
    QString liquidadoNacional;   // the national "Liquidado" line
    bool estrangeira1 = false, estrangeira2 = false;   // the two foreign "Liquidado" lines
    QString liquidado1, liquidado2;                      // "Liquidado (US$) "
    // "Em Aberto" sits one line lower for each foreign line shown.
    int linhasEstrangeiras() const { return (estrangeira1 ? 1 : 0) + (estrangeira2 ? 1 : 0); }
};

// The captions as designed, which closing the window gives back.
QString LegendaMoedaNacional();
QString LegendaLiquidado();

// The rule of the labels: the symbols read (SimbolosMoeda::lido false: no configuration row, the
// first foreign line hidden), the title's symbol (CIFRA) and, for a title in a currency other
// than the national one, the symbol of that currency.
LegendasHistorico LegendasDoHistorico(const SimbolosMoeda &s, const QString &cifraTitulo, bool tituloEstrangeiro,
                                      const QString &cifraMoedaTitulo);

// AjustaPaineisMoeda: the legend and national panels always show; the quotation and
// title-currency panels only for a title in a foreign currency, and the national panel narrows
// to make room for them. Left edges and widths in pixels.
struct PaineisMoeda {
    bool cotacao = false, moedaTitulo = false;
    int xLegenda = 0;
    int xNacional = 185, larguraNacional = 608;
    int xCotacao = 602, xMoedaTitulo = 680;
};
PaineisMoeda AjustaPaineisMoeda(bool estrangeira);

// What the summary panels show, each amount rounded to cents.
struct ResumoHistorico {
    // national panel
    Decimal original, atualizado, liquidadoNacional, liquidado1, liquidado2, emAberto;
    // title-currency panel: value, updated and settled in the title's currency
    Decimal valorTotal, atualizadoMoeda, liquidadoMoeda;
    // quotation panel: the title's exchange rate and the day's rate (0 once nothing is open)
    std::optional<Decimal> valorCambio, cotacaoHoje;
    // the listing's summary: the title's value and amount to pay today, in its currency
    Decimal valor, valorLiquido;
    // the sum of the rows' net amounts, reversals subtracting, of the approved rows
    Decimal valorLiquidado;
};

// One row of the listing, its cells as printed.
struct LinhaRelatorioHistorico {
    bool estorno = false;
    QStringList celulas;   // in the order of RelatorioHistoricoPagamento::colunas()
};

// The printed listing of the history ("Histórico Pagamento"): the page frame of the listings with
// the title's heading, one line per history row (a reversing movement in red) and the summary.
class RelatorioHistoricoPagamento : public TF_Relatorio_Default5 {
public:
    struct Coluna {
        QString legenda;
        double largura;
        bool direita;
    };
    // "Conc.", "Data", "Tipo", "Moeda", "Bruto", "Acréscimos", "Descontos", "Líquido", "Banco",
    // "Agência", "Conta", "Documento", "Usuário".
    static std::vector<Coluna> colunas();

    struct LinhaSumario {
        QString rotulo;
        QString valor;
        double yMm;   // from the top of the summary band
    };

    RelatorioHistoricoPagamento();

    // Heading: company name, title number, supplier name, due date, value (as printed).
    QString empresa, numeroTitulo, fornecedor, vencimento, valor;
    std::vector<LinhaRelatorioHistorico> linhas;
    // The summary lines that print, at their places (the hidden ones are left out).
    std::vector<LinhaSumario> sumario;

protected:
    double alturaCabecalhoPagina() const override { return 118; }
    QRectF caixaTitulo() const override;
    void desenhaCabecalhoPagina(PincelRelatorio &p) override;
    double alturaCabecalhoColunas() const override { return 20; }
    double alturaDetalhe() const override { return 16; }
    int quantidadeDetalhes() const override { return int(linhas.size()); }
    void desenhaCabecalhoColunas(PincelRelatorio &p, double y) override;
    void desenhaDetalhe(PincelRelatorio &p, int detalhe, double y) override;
    double alturaSumario() const override;
    void desenhaSumario(PincelRelatorio &p, double y) override;
};

class HistoricoPagamento {
public:
    // titulo: the title holder's title query, on the title shown (its current row).
    HistoricoPagamento(db::Query &titulo, db::Connection &conn);
    HistoricoPagamento(const HistoricoPagamento &) = delete;
    HistoricoPagamento &operator=(const HistoricoPagamento &) = delete;

    // The history rows (parameters sequencial and HOJE), ordered by DATA and DATA_CRIACAO.
    db::Query Q_Baixa;
    // CONTA_MOEDA_INTERNACIONAL, MOEDA_INTERNACIONAL1 and MOEDA_INTERNACIONAL2 (parameter CHAVE).
    db::Query Q_ConfigKalve;
    // VALOR_LIQUIDADO_N, VALOR_LIQUIDADO1_E, VALOR_LIQUIDADO2_E (CHAVE, MOEDA1, MOEDA2).
    db::Query Q_Resumo;
    // VALOR_CAMBIO and COTACAO_HOJE (ORIGEM, VALOR, CODIGO_INDICE, HOJE).
    db::Query Q_Cotacao;
    // The symbols of the captions (MOEDA1, MOEDA2).
    db::Query Q_Simbolos;

    // The history statement as designed, with its /*FILTRO*/ marker in the title payments.
    static QString SQLBaixa();
    const QString sql_baixa = SQLBaixa();

    // The show step's part: the foreign payment currencies and the symbols, and the captions
    // made of them.
    LegendasHistorico legendas();
    // Reads the rows, the summary and the quotation; hoje: the server's date.
    void abre(const QDate &hoje);
    bool temLinhas() const { return Q_Baixa.Active() && Q_Baixa.RecordCount() > 0; }
    // The title is in a currency other than the national one.
    bool estrangeiro();
    ResumoHistorico resumo();

    // What the title has settled without a payment modality: the history again with the title
    // payments that name no modality only, each row's gross amount summed, reversing rows
    // subtracting.
    Decimal ValorBaixadoSemModalidade(const QDate &hoje);
    static Decimal ValorBaixadoSemModalidade(db::Connection &conn, qint64 chave, const QDate &hoje);

    // The listing as "Im&prime" prints it, the summary captions as the screen has them.
    std::unique_ptr<RelatorioHistoricoPagamento> relatorio(const LegendasHistorico &legendas);

    qint64 chave();

private:
    static void ligaBaixa(db::Query &q, qint64 chave, const QDate &hoje);
    // Q_ConfigKalve for the title shown.
    void abreMoedas();
    QVariant moedaInternacional(const char *coluna);
    void ligaMoedas(db::Query &q);
    db::Query &m_titulo;
    db::Connection &m_conn;
};

} // namespace kalve
