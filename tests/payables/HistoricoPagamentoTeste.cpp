// The payment history without the window: its rows from the five sources (a reversed payment
// twice, the reversing movement marked), the captions and foreign lines per currency, the summary
// per currency, the amount settled without a modality, and the printed listing.
#include "payables/nucleo/HistoricoPagamento.h"
#include "payables/nucleo/U_Titulo_Pagar.h"

#include "db/Query.h"
#include "shared/RotinasServidor.h"
#include "support/BancoTeste.h"

#include <QTemporaryDir>

namespace kalve::test {
namespace {

QString U(const char *s) { return QString::fromUtf8(s); }
Decimal D(const char *s) { return *Decimal::parse(QString::fromLatin1(s)); }

// The captions' rule alone, every branch of it.
TEST(LegendasHistorico, cadaCasoDaRegraDasLegendas)
{
    SimbolosMoeda s;
    // no configuration row: the first foreign line hidden, captions as designed
    LegendasHistorico l = LegendasDoHistorico(s, QStringLiteral("R$"), false, QStringLiteral("R$"));
    EXPECT_FALSE(l.estrangeira1);
    EXPECT_FALSE(l.estrangeira2);
    EXPECT_EQ(l.moedaNacional, QStringLiteral("Moeda Nacional"));

    s.lido = true;
    s.nacional = QStringLiteral("R$");
    // nothing foreign configured nor paid: both foreign lines hidden
    l = LegendasDoHistorico(s, QStringLiteral("R$"), false, QStringLiteral("R$"));
    EXPECT_EQ(l.moedaNacional, QStringLiteral("Moeda Nacional (R$) "));
    EXPECT_EQ(l.moedaTitulo, QStringLiteral("R$"));
    EXPECT_FALSE(l.estrangeira1);
    EXPECT_FALSE(l.estrangeira2);
    EXPECT_EQ(l.linhasEstrangeiras(), 0);

    // a configured first foreign currency, the title paid in none: its line shows
    s.temEstrangeiraConfigurada = true;
    s.estrangeiraConfigurada = QStringLiteral("US$");
    l = LegendasDoHistorico(s, QStringLiteral("R$"), false, QStringLiteral("R$"));
    EXPECT_TRUE(l.estrangeira1);
    EXPECT_FALSE(l.estrangeira2);
    EXPECT_EQ(l.liquidado1, QStringLiteral("Liquidado (US$) "));
    EXPECT_EQ(l.moedaTitulo, QStringLiteral("R$"));

    // accounted by the title's own currencies (1), none paid: no line even so
    s.contaMoedaInternacional = 1;
    l = LegendasDoHistorico(s, QStringLiteral("R$"), false, QStringLiteral("R$"));
    EXPECT_FALSE(l.estrangeira1);
    EXPECT_FALSE(l.estrangeira2);

    // paid in euros and in dollars: a line for each, the title currency with the first one
    s.contaMoedaInternacional = 0;
    s.temInternacional1 = s.temInternacional2 = true;
    s.internacional1 = U("€");
    s.internacional2 = QStringLiteral("US$");
    l = LegendasDoHistorico(s, U("€"), true, U("€"));
    EXPECT_TRUE(l.estrangeira1);
    EXPECT_TRUE(l.estrangeira2);
    EXPECT_EQ(l.liquidado1, U("Liquidado (€) "));
    EXPECT_EQ(l.liquidado2, QStringLiteral("Liquidado (US$) "));
    EXPECT_EQ(l.moedaTitulo, U("€ (€) "));
    EXPECT_EQ(l.linhasEstrangeiras(), 2);

    const PaineisMoeda estrangeira = AjustaPaineisMoeda(true), nacional = AjustaPaineisMoeda(false);
    EXPECT_TRUE(estrangeira.cotacao && estrangeira.moedaTitulo);
    EXPECT_EQ(estrangeira.larguraNacional, 409);
    EXPECT_EQ(estrangeira.xNacional, 185);
    EXPECT_EQ(estrangeira.xCotacao, 602);
    EXPECT_EQ(estrangeira.xMoedaTitulo, 680);
    EXPECT_FALSE(nacional.cotacao || nacional.moedaTitulo);
    EXPECT_EQ(nacional.larguraNacional, 608);
}

class Historico : public BancoDemoComSqlTeste {
protected:
    void SetUp() override
    {
        BancoDemoComSqlTeste::SetUp();
        if (HasFatalFailure())
            return;
        hoje = DataServidor(conn()).date();
        lista = std::make_unique<TF_Titulo_Pagar>(conn());
    }
    void TearDown() override
    {
        historico.reset();
        lista.reset();
        BancoDemoComSqlTeste::TearDown();
    }

    HistoricoPagamento &abre(qint64 chave)
    {
        historico.reset();
        EXPECT_TRUE(lista->abre(0, chave)) << chave;
        historico = std::make_unique<HistoricoPagamento>(lista->Q_TituloPagar, conn());
        legendas = historico->legendas();
        historico->abre(hoje);
        return *historico;
    }

    // The rows as (ESTORNO, DOCUMENTO, VALOR_LIQUIDO).
    QStringList linhas()
    {
        QStringList r;
        db::Query &b = historico->Q_Baixa;
        for (b.First(); !b.Eof(); b.Next())
            r << QStringLiteral("%1 %2 %3")
                     .arg(b.FieldByName(QStringLiteral("ESTORNO")).AsInteger())
                     .arg(b.FieldByName(QStringLiteral("DOCUMENTO")).AsString(),
                          b.FieldByName(QStringLiteral("VALOR_LIQUIDO")).AsDecimal().toString(2));
        return r;
    }

    // One amount of the server, rounded as the page rounds it.
    Decimal quantia(const QString &sql, const QVariantList &valores = {}, int casas = 2)
    {
        const QVariant v = valor(sql, valores);
        return v.isNull() ? Decimal() : db::converteParaTipo(v, db::TipoCampo::Decimal).value<Decimal>().arredondado(casas);
    }

    QStringList textosDoRelatorio(RelatorioHistoricoPagamento &r)
    {
        const QString arquivo = dir.filePath(QStringLiteral("historico.pdf"));
        r.imprimePdf(arquivo);
        QStringList todos;
        for (const QStringList &pagina : r.textosDesenhados())
            todos << pagina;
        return todos;
    }

    QDate hoje;
    QTemporaryDir dir;
    std::unique_ptr<TF_Titulo_Pagar> lista;
    std::unique_ptr<HistoricoPagamento> historico;
    LegendasHistorico legendas;
};

// Title 43: its partial payment, then the payment reversed the next day, listed with the
// movement that paid and, marked, with the movement that undid it; the settled sum nets them out.
TEST_P(Historico, pagamentoEstornadoApareceDuasVezes)
{
    HistoricoPagamento &h = abre(43);
    ASSERT_TRUE(h.temLinhas());
    const Decimal parcial = quantia(QStringLiteral("SELECT VALOR_LIQUIDO FROM KALVE_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_TITULO_PAGAR = 43"));
    EXPECT_EQ(linhas(), QStringList({QStringLiteral("0  %1").arg(parcial.toString(2)), QStringLiteral("0 (TED) 004301 100.00"),
                                     QStringLiteral("1 (EST) 004302 100.00")}));
    db::Query &b = h.Q_Baixa;
    b.First();
    b.Next();
    EXPECT_EQ(b.FieldByName(QStringLiteral("CONCILIADO")).AsString(), QStringLiteral("*"));
    EXPECT_EQ(b.FieldByName(QStringLiteral("CODIGO_BANCO")).AsInteger(), 237);
    EXPECT_EQ(b.FieldByName(QStringLiteral("SITUACAO")).AsString(), QStringLiteral("Aprovado"));
    EXPECT_EQ(b.FieldByName(QStringLiteral("CIFRA")).AsString(), QStringLiteral("R$"));
    EXPECT_EQ(b.FieldByName(QStringLiteral("DATA")).DataType, db::TipoCampo::Data);
    EXPECT_EQ(b.FieldByName(QStringLiteral("VALOR_LIQUIDO")).DisplayFormat, QStringLiteral("##,###,##0.00"));
    EXPECT_EQ(h.resumo().valorLiquidado, parcial);
    // what the title still owes is the server's open amount
    EXPECT_EQ(h.resumo().emAberto, quantia(QStringLiteral("SELECT VALOR_ABERTO(43, ?) FROM DUAL"), {hoje}));

    // invoice payments, approved and awaiting approval, come in too, by their dates
    executa(QStringLiteral("INSERT INTO KALVE_FIN.PAGAMENTO_FATURA (ID_PAGAMENTO_FATURA, SEQUENCIAL_TITULO_PAGAR, DATA, "
                           "VALOR_BRUTO, VALOR_LIQUIDO, USUARIO, DATA_CRIACAO) VALUES (1, 43, ?, 50, 50, 'KALVE', ?)"),
            {hoje, QDateTime(hoje, QTime(18, 0))});
    executa(QStringLiteral("INSERT INTO KALVE_GER.PAGAMENTO_FATURA_WF (ID_PAGAMENTO_FATURA_WF, SEQUENCIAL_TITULO_PAGAR, DATA, "
                           "VALOR, SITUACAO, USUARIO, DATA_CRIACAO) VALUES (1, 43, ?, 30, 'P', 'KALVE', ?), "
                           "(2, 43, ?, 99, 'A', 'KALVE', ?)"),
            {hoje, QDateTime(hoje, QTime(19, 0)), hoje, QDateTime(hoje, QTime(19, 0))});
    abre(43);
    const QStringList l = linhas();
    ASSERT_EQ(l.size(), 5);
    const QString especie = valor(QStringLiteral("SELECT E.CODIGO_ESPECIE FROM KALVE_FIN.TITULO_PAGAR T JOIN KALVE_FIN.ESPECIE_TITULO E "
                                                 "ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO "
                                                 "WHERE T.SEQUENCIAL_TITULO_PAGAR = 43"))
                                .toString();
    EXPECT_EQ(l[3], QStringLiteral("0 (%1) 20014-1/3 50.00").arg(especie));
    EXPECT_EQ(l[4], QStringLiteral("0 (%1) 20014-1/3 30.00").arg(especie));
    historico->Q_Baixa.Last();
    EXPECT_EQ(historico->Q_Baixa.FieldByName(QStringLiteral("SITUACAO")).AsString(), U("Aguardando Aprovação"));
    // the approved invoice payment counts as settled, the one awaiting approval does not
    EXPECT_EQ(historico->resumo().valorLiquidado, parcial + Decimal(50));
    EXPECT_EQ(historico->resumo().liquidadoNacional, parcial + Decimal(50));
}

// A national title paid only in the national currency, with no foreign currency configured:
// neither foreign line, on the page's captions nor in the listing, and "Em Aberto" takes the first
// foreign line's place.
TEST_P(Historico, tituloNacionalSemMoedaEstrangeiraEscondeAsLinhasEstrangeiras)
{
    executa(QStringLiteral("UPDATE KALVE.CONFIG_KALVE SET MOEDA_ESTRANGEIRA1 = NULL"));
    abre(43);
    EXPECT_FALSE(legendas.estrangeira1);
    EXPECT_FALSE(legendas.estrangeira2);
    EXPECT_EQ(legendas.moedaNacional, QStringLiteral("Moeda Nacional (R$) "));
    EXPECT_FALSE(historico->estrangeiro());
    auto r = historico->relatorio(legendas);
    ASSERT_EQ(r->sumario.size(), 4u);
    EXPECT_EQ(r->sumario.back().rotulo, QStringLiteral("Em Aberto"));
    EXPECT_DOUBLE_EQ(r->sumario.back().yMm, 21.96);
    const QStringList textos = textosDoRelatorio(*r);
    for (const char *t : {"Histórico Pagamento", "Empresa:", "N° Título:", "Fornecedor:", "Vencimento:", "Valor:", "Em Aberto",
                          "Emissão :", "(EST) 004302", "KALVE ALIMENTOS LTDA", "20014-1/3"})
        EXPECT_TRUE(textos.contains(U(t))) << t;
    for (const QString &t : textos)
        EXPECT_FALSE(t.startsWith(QStringLiteral("Liquidado ("))) << t.toStdString();

    // with the dollar configured (as the demo has it) the first foreign line shows, in dollars
    executa(QStringLiteral("UPDATE KALVE.CONFIG_KALVE SET MOEDA_ESTRANGEIRA1 = 2"));
    abre(43);
    EXPECT_TRUE(legendas.estrangeira1);
    EXPECT_EQ(legendas.liquidado1, QStringLiteral("Liquidado (US$) "));
    r = historico->relatorio(legendas);
    ASSERT_EQ(r->sumario.size(), 5u);
    EXPECT_EQ(r->sumario[3].rotulo, QStringLiteral("Liquidado (US$) "));
    EXPECT_DOUBLE_EQ(r->sumario[3].yMm, 21.96);
    EXPECT_DOUBLE_EQ(r->sumario.back().yMm, 26.19);
    EXPECT_TRUE(textosDoRelatorio(*r).contains(QStringLiteral("Liquidado (US$)")));
}

// Title 16 in euros, its charges paid in euros: the euro line shows what was paid in euros, the
// title-currency caption carries the symbol, the quotation comes from the title's currency; a
// second foreign currency brings the second line.
TEST_P(Historico, tituloEmEurosPagoEmEurosMostraALinhaDoEuro)
{
    HistoricoPagamento &h = abre(16);
    EXPECT_TRUE(h.estrangeiro());
    EXPECT_TRUE(legendas.estrangeira1);
    EXPECT_FALSE(legendas.estrangeira2);
    EXPECT_EQ(legendas.liquidado1, U("Liquidado (€) "));
    EXPECT_EQ(legendas.moedaTitulo, U("€ (€) "));
    const Decimal euros = quantia(QStringLiteral("SELECT SUM(VALOR_LIQUIDO) FROM KALVE_FIN.PAGAMENTO_TITULO "
                                                 "WHERE SEQUENCIAL_TITULO_PAGAR = 16 AND CODIGO_INDICE = 3"));
    EXPECT_GT(euros, Decimal());
    ResumoHistorico r = h.resumo();
    EXPECT_EQ(r.liquidado1, euros);
    EXPECT_EQ(r.liquidadoNacional, Decimal());
    EXPECT_EQ(r.valorTotal, Decimal(5800));
    const Decimal emissao = quantia(QStringLiteral("SELECT VALOR_INDICE(3, DATA_EMISSAO) FROM KALVE_FIN.TITULO_PAGAR "
                                                   "WHERE SEQUENCIAL_TITULO_PAGAR = 16"));
    ASSERT_TRUE(r.cotacaoHoje && r.valorCambio);
    EXPECT_EQ(r.cotacaoHoje->arredondado(2), emissao);
    EXPECT_EQ(r.valorCambio->arredondado(2), emissao);
    // the open amount of a foreign title: what is left of its value at today's rate
    EXPECT_EQ(r.emAberto, (Decimal(5800) * quantia(QStringLiteral("SELECT VALOR_INDICE(3, ?) FROM DUAL"), {hoje}, 6)).arredondado(2));

    executa(QStringLiteral("INSERT INTO KALVE_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, DATA, "
                           "VALOR_BRUTO, VALOR_LIQUIDO, CODIGO_INDICE, ESTORNO) VALUES (9001, 16, ?, 0, 12.5, 2, 0)"),
            {hoje});
    abre(16);
    EXPECT_TRUE(legendas.estrangeira2);
    EXPECT_EQ(legendas.liquidado2, QStringLiteral("Liquidado (US$) "));
    r = historico->resumo();
    // the configured dollar has a settled sum now, so the first line counts in it
    EXPECT_EQ(r.liquidado1, D("12.5"));
    EXPECT_EQ(r.liquidado2, D("12.5"));

    // settled: nothing open, the day's rate shows 0, the title itself untouched
    executa(QStringLiteral("UPDATE KALVE_FIN.TITULO_PAGAR SET DATA_BAIXA = ? WHERE SEQUENCIAL_TITULO_PAGAR = 16"), {hoje});
    abre(16);
    r = historico->resumo();
    ASSERT_TRUE(r.cotacaoHoje);
    EXPECT_TRUE(r.cotacaoHoje->isZero());
    EXPECT_FALSE(lista->Q_TituloPagar.FieldByName(QStringLiteral("COTACAO_HOJE")).AsDecimal().isZero());
}

// A title without payments: no rows, the open amount is its updated value, and the listing has
// nothing to print.
TEST_P(Historico, tituloSemPagamentosMostraOAtualizadoComoEmAberto)
{
    HistoricoPagamento &h = abre(10);
    EXPECT_FALSE(h.temLinhas());
    const ResumoHistorico r = h.resumo();
    EXPECT_EQ(r.emAberto, r.atualizado);
    EXPECT_FALSE(r.atualizado.isZero());
    EXPECT_EQ(r.valorLiquidado, Decimal());
}

// What was settled without a modality: the title payments that name one are left out, invoice
// payments and reversals stay, a reversing row subtracting.
TEST_P(Historico, valorBaixadoSemModalidadeDeixaDeForaOsPagamentosDeModalidade)
{
    const Decimal parcial = quantia(QStringLiteral("SELECT VALOR_BRUTO FROM KALVE_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_TITULO_PAGAR = 43"));
    EXPECT_EQ(HistoricoPagamento::ValorBaixadoSemModalidade(conn(), 43, hoje), parcial);   // the reversal nets to nothing
    executa(QStringLiteral("INSERT INTO KALVE_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, DATA, "
                           "VALOR_BRUTO, VALOR_LIQUIDO, ESTORNO, ID_TITULO_PAGAR_MODALIDADE) VALUES "
                           "(9001, 43, ?, 70, 70, 0, 555), (9002, 43, ?, 40, 40, 0, NULL), (9003, 43, ?, 15, 15, 1, NULL)"),
            {hoje, hoje, hoje});
    EXPECT_EQ(HistoricoPagamento::ValorBaixadoSemModalidade(conn(), 43, hoje), parcial + Decimal(40) - Decimal(15));
    abre(43);
    EXPECT_EQ(historico->ValorBaixadoSemModalidade(hoje), parcial + Decimal(25));
    // the history itself keeps every row
    EXPECT_EQ(historico->Q_Baixa.RecordCount(), 6);
    EXPECT_EQ(historico->Q_Baixa.Text(), historico->sql_baixa);
    EXPECT_TRUE(historico->sql_baixa.contains(QStringLiteral("/*FILTRO*/")));
}

// Many rows: the listing runs over pages, the summary once at the end, on a page of its own when
// the last one has no room left.
TEST_P(Historico, listagemLongaTemOSumarioUmaVezNoFim)
{
    for (int i = 0; i < 50; ++i)
        executa(QStringLiteral("INSERT INTO KALVE_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, DATA, "
                               "VALOR_BRUTO, VALOR_LIQUIDO, ESTORNO, OBSERVACAO) VALUES (?, 10, ?, 1, 1, 0, 'X')"),
                {9100 + i, hoje.addDays(-i)});
    abre(10);
    ASSERT_EQ(historico->Q_Baixa.RecordCount(), 50);
    auto r = historico->relatorio(legendas);
    textosDoRelatorio(*r);
    const auto &paginas = r->textosDesenhados();
    ASSERT_GE(paginas.size(), 2u);
    int sumarios = 0;
    for (size_t p = 0; p < paginas.size(); ++p) {
        EXPECT_TRUE(paginas[p].contains(U("Histórico Pagamento"))) << p;
        EXPECT_TRUE(paginas[p].contains(QString::number(p + 1))) << p;
        sumarios += int(paginas[p].count(QStringLiteral("Em Aberto")));
    }
    EXPECT_EQ(sumarios, 1);
    EXPECT_TRUE(paginas.back().contains(QStringLiteral("Em Aberto")));
}

KALVE_NOS_DOIS_BANCOS(Historico);

} // namespace
} // namespace kalve::test
