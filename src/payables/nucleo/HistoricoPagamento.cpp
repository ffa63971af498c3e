/*
 * Builds a payable title's payment history: the statement that merges payments, invoice payments
 * and reversals, the totals and rates beside it, the currency captions, and the printed listing.
 * The constructor only prepares statement texts; legendas() and abre() bind them to the current
 * record of the title dataset and open them. resumo() and relatorio() then read what abre() left
 * open, so abre() has to run first. relatorio() copies rows and summary into a
 * RelatorioHistoricoPagamento, which draws them without going back to the queries, apart from the
 * logo it fetches through a callback. The fragments at the top are shared by several statements
 * and rely on fixed aliases: MB for the bank movement, T for the title, CFG for the configuration.
 */
#include "HistoricoPagamento.h"

#include "shared/FormatoExibicao.h"
#include "shared/RotinasServidor.h"
#include "shared/TextoSQL.h"

#include <QCoreApplication>

namespace kalve {

namespace {


// The situation texts of the rows, in the program's language, bound when the history is read.
QString textoAprovado() { return QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Aprovado"); }
// A translation must keep this text different from the approved one. The statement finds settled
// rows by comparing SITUACAO with the bound approved text, so equal texts would add payments still
// awaiting approval to VALOR_LIQUIDADO.
QString textoAguardando() { return QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Aguardando Aprovação"); }

// The bank, branch and account of a bank movement MB (0 when there is none), its document as
// "(" species ") " document, and "*" when the bank has reconciled it.
const QString kContaDoMovimento = QStringLiteral(
    "COALESCE(AG.CODIGO_BANCO, 0), COALESCE(AG.CODIGO_AGENCIA, '0'), COALESCE(CT.NUMERO_CONTA, '0'),\n"
    "           CASE WHEN MB.ID_MOVIMENTO_BANCARIO IS NOT NULL\n"
    "                THEN '(' || COALESCE(MB.ESPECIE, '') || ') ' || COALESCE(MB.DOCUMENTO, '') END");
// Has to follow a join that defines MB. Both joins are outer ones, so a payment without a bank
// movement, or a movement without an account, keeps its row and gets the zeros supplied by the
// COALESCEs.
const QString kJuntaMovimento = QStringLiteral(
    "      LEFT JOIN KALVE_FIN.CONTA_CORRENTE CT ON CT.SEQUENCIAL_CONTA_CORRENTE = MB.SEQUENCIAL_CONTA_CORRENTE\n"
    "      LEFT JOIN KALVE_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CT.SEQUENCIAL_AGENCIA\n");
// Without a movement MB.SITUACAO is Null, the comparison is not true, and the ELSE gives the
// unreconciled mark.
const QString kConciliado = QStringLiteral("CASE WHEN MB.SITUACAO = 'C' THEN '*' ELSE '' END");
// The configuration's currencies, one row whatever the table holds.
const QString kConfiguracao = QStringLiteral(
    "(SELECT MAX(C.MOEDA_NACIONAL) MOEDA_NACIONAL, MAX(C.MOEDA_ESTRANGEIRA1) MOEDA_ESTRANGEIRA1,"
    " MAX(C.MOEDA_ESTRANGEIRA2) MOEDA_ESTRANGEIRA2, MAX(C.CONTA_MOEDA_INTERNACIONAL) CONTA_MOEDA_INTERNACIONAL"
    " FROM KALVE.CONFIG_KALVE C) CFG");

// An invoice payment's symbol: the first foreign currency's when the title is in it, else the
// national currency's.
QString cifraDaFatura(const QString &titulo)
{
    // The argument is the alias of the title table, and CFG must be in scope too. When the title
    // has no currency, or no first foreign currency is configured, the comparison is unknown and
    // the national symbol is chosen.
    return QStringLiteral("(SELECT I.CIFRA FROM KALVE_FIN.INDICE I WHERE I.CODIGO_INDICE = CASE WHEN %1.CODIGO_INDICE = "
                          "CFG.MOEDA_ESTRANGEIRA1 THEN CFG.MOEDA_ESTRANGEIRA1 ELSE CFG.MOEDA_NACIONAL END)")
        .arg(titulo);
}

// The title's n-th (0 or 1) payment currency other than the national one, in the order of the
// payments' bank movements (a payment without a movement by its own date).
QString sqlMoedaInternacional(int n)
{
    // Grouping gives one row per currency, placed by its earliest payment. With currency 2 paid on
    // the 3rd, currency 3 on the 5th and currency 2 again on the 10th, n = 0 gives 2 and n = 1
    // gives 3. Past the last currency the subquery is Null. The -1 keeps the inequality usable
    // when no national currency is configured; against a Null it would drop every payment.
    return QStringLiteral(
               "(SELECT P.CODIGO_INDICE FROM KALVE_FIN.PAGAMENTO_TITULO P\n"
               "    LEFT JOIN KALVE_FIN.MOVIMENTO_BANCARIO MB ON MB.ID_MOVIMENTO_BANCARIO = P.ID_MOVIMENTO_BANCARIO\n"
               "   WHERE P.SEQUENCIAL_TITULO_PAGAR = :CHAVE AND P.CODIGO_INDICE IS NOT NULL\n"
               "     AND P.CODIGO_INDICE <> COALESCE(CFG.MOEDA_NACIONAL, -1)\n"
               "   GROUP BY P.CODIGO_INDICE\n"
               "   ORDER BY MIN(COALESCE(MB.DATA, P.DATA)), MIN(COALESCE(MB.ID_MOVIMENTO_BANCARIO, 0)), MIN(P.ID_PAGAMENTO_TITULO)\n"
               "   LIMIT 1 OFFSET %1)")
        .arg(n);
}

// What the title settled in a currency (an expression of the statement): the net amounts of its
// payments in that currency (without a currency: the national one), reversal rows subtracting,
// plus its invoice payments when the invoices count in that currency.
QString liquidadoNaMoeda(const QString &moeda)
{
    // The currency expression is inserted at both places marked %1, and T and CFG must be in
    // scope. In the national currency, for a national title with a payment of 100, a reversal row
    // of 30 and an invoice payment of 50, the result is 100 - 30 + 50 = 120. A Null currency
    // matches nothing in either part, so the result is 0 and not Null.
    return QStringLiteral(
               "(COALESCE((SELECT SUM(CASE WHEN P.ESTORNO = 1 THEN -P.VALOR_LIQUIDO ELSE P.VALOR_LIQUIDO END)\n"
               "             FROM KALVE_FIN.PAGAMENTO_TITULO P WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
               "              AND COALESCE(P.CODIGO_INDICE, CFG.MOEDA_NACIONAL) = %1), 0)\n"
               "  + CASE WHEN %1 = CASE WHEN T.CODIGO_INDICE = CFG.MOEDA_ESTRANGEIRA1 THEN CFG.MOEDA_ESTRANGEIRA1\n"
               "                        ELSE CFG.MOEDA_NACIONAL END\n"
               "         THEN COALESCE((SELECT SUM(F.VALOR_LIQUIDO) FROM KALVE_FIN.PAGAMENTO_FATURA F\n"
               "                         WHERE F.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), 0)\n"
               "         ELSE 0 END)")
        .arg(moeda);
}

// Accepts a null pointer, so callers can pass the result of a field search directly. A missing
// field and a Null value both become zero, and amounts are rounded to two decimals.
Decimal decimal(db::Campo *c)
{
    return c && !c->IsNull() ? c->AsDecimal().arredondado(2) : Decimal();
}

// Unlike decimal(), keeps "no value" apart from zero and does not round, because the exchange
// rates it reads carry six decimals: 5.123456 would otherwise become 5.12.
std::optional<Decimal> talvez(db::Campo *c)
{
    if (!c || c->IsNull())
        return std::nullopt;
    return c->AsDecimal();
}

} // namespace

// ---------------------------------------------------------------- captions and panels

const std::vector<ColunaHistorico> &ColunasHistorico()
{
    // The captions are only marked for translation here, so whoever shows one must translate it in
    // the TF_Titulo_Pagar_Detalhe context. A format given here replaces the field's own display
    // format in relatorio(); an entry without one leaves the field's format in force.
    static const std::vector<ColunaHistorico> colunas = {
        {"CONCILIADO", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Conc."), 36, ""},
        {"DATA", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Data"), 76, "dd/mm/yyyy"},
        {"CODIGO_TIPO_BAIXA", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Tipo"), 40, ""},
        {"CIFRA", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Moeda"), 46, ""},
        {"VALOR_BRUTO", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Bruto"), 90, ""},
        {"ACRESCIMOS", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Acréscimos"), 84, ""},
        {"DESCONTOS", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Descontos"), 84, ""},
        {"VALOR_LIQUIDO", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Líquido"), 90, ""},
        {"VALOR_COTACAO", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Cotação"), 70, ""},
        {"CODIGO_BANCO", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Banco"), 50, ""},
        {"CODIGO_AGENCIA", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Agência"), 60, ""},
        {"NUMERO_CONTA", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Conta"), 80, ""},
        {"SITUACAO", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Situação"), 130, ""},
        {"DOCUMENTO", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Documento"), 130, ""},
        {"OBSERVACAO", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Observações"), 200, ""},
        {"USUARIO", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Usuário"), 80, ""},
        {"DATA_CRIACAO", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Data Criação"), 130, "dd/mm/yyyy hh:nn:ss"},
    };
    return colunas;
}

QString LegendaMoedaNacional() { return QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Moeda Nacional"); }
QString LegendaLiquidado() { return QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Liquidado"); }

// Works only on the values passed in and reads no data. Each early return leaves the flags and
// captions not yet assigned at the defaults of LegendasHistorico, so the order of the tests
// decides which lines appear.
LegendasHistorico LegendasDoHistorico(const SimbolosMoeda &s, const QString &cifraTitulo, bool tituloEstrangeiro,
                                      const QString &cifraMoedaTitulo)
{
    // With the symbol US$ the caption "Liquidado" becomes "Liquidado (US$) ". The trailing space
    // is part of the caption, and the listing trims it before aligning its labels.
    const auto comSimbolo = [](const QString &legenda, const QString &simbolo) {
        return legenda + QStringLiteral(" (") + simbolo + QStringLiteral(") ");
    };
    // The plain captions go in first so that the return for an unread configuration still has a
    // text for the national lines.
    LegendasHistorico l;
    l.moedaNacional = LegendaMoedaNacional();
    l.liquidadoNacional = LegendaLiquidado();
    if (!s.lido)
        return l;   // no configuration: the first foreign line hidden, the captions as designed
    l.moedaNacional = comSimbolo(LegendaMoedaNacional(), s.nacional);
    // A foreign title is labelled with the symbol looked up for its currency, any other with the
    // symbol the title dataset already carries.
    l.moedaTitulo = tituloEstrangeiro ? cifraMoedaTitulo : cifraTitulo;
    if (!s.temEstrangeiraConfigurada && s.contaMoedaInternacional == 0 && !s.temInternacional1)
        return l;   // both foreign lines hidden
    // No payment was made in a foreign currency and the system does not account by them, so the
    // first line falls back to the configured currency. With US$ configured and
    // CONTA_MOEDA_INTERNACIONAL at 0 it reads "Liquidado (US$) ", and the second line stays
    // hidden.
    if (s.contaMoedaInternacional != 1 && !s.temInternacional1) {
        l.estrangeira1 = true;
        l.liquidado1 = comSimbolo(LegendaLiquidado(), s.estrangeiraConfigurada);
        return l;
    }
    // From here on the symbols are those of the currencies actually paid in, not the configured
    // ones.
    l.moedaTitulo = comSimbolo(l.moedaTitulo, s.internacional1);
    l.estrangeira1 = s.temInternacional1;
    if (l.estrangeira1)
        l.liquidado1 = comSimbolo(LegendaLiquidado(), s.internacional1);
    // This is the only branch that can show the second line. When the values come from legendas(),
    // a second payment currency implies a first, because both are positions 0 and 1 of the same
    // ordered list.
    l.estrangeira2 = s.temInternacional2;
    if (l.estrangeira2)
        l.liquidado2 = comSimbolo(LegendaLiquidado(), s.internacional2);
    return l;
}

// The rate panel and the title-currency panel appear together or not at all. For a foreign title
// the national panel gives up 608 - 409 = 199 units of width.
PaineisMoeda AjustaPaineisMoeda(bool estrangeira)
{
    PaineisMoeda p;
    p.cotacao = estrangeira;
    p.moedaTitulo = estrangeira;
    p.larguraNacional = estrangeira ? 409 : 608;
    return p;
}

// ---------------------------------------------------------------- the history

QString HistoricoPagamento::SQLBaixa()
{
    // The five sources have the same columns; the amounts and the open amount of the title are
    // worked out once over them (each amount through ROUND, which SQLite answers with a REAL even
    // for a whole number, so that the column's type is the same whatever row comes first). A reversed payment is no longer a title payment: it is listed
    // from its reversal, once with the movement that paid and once with the movement that undid it.
    return QStringLiteral(
               "SELECT B.ESTORNO, B.SITUACAO, B.DATA, B.CODIGO_TIPO_BAIXA, B.USUARIO, B.DATA_CRIACAO,\n"
               "       B.CODIGO_BANCO, B.CODIGO_AGENCIA, B.NUMERO_CONTA, B.DOCUMENTO,\n"
               "       ROUND(B.ACRESCIMOS, 2) ACRESCIMOS, ROUND(B.DESCONTOS, 2) DESCONTOS,\n"
               "       ROUND(B.VALOR_LIQUIDO, 2) VALOR_LIQUIDO, ROUND(B.VALOR_BRUTO, 2) VALOR_BRUTO,\n"
               "       ROUND(T.DESCONTO_DIARIO, 2) DESCONTO_DIARIO, B.CONCILIADO,\n"
               "       CASE WHEN CFG.MOEDA_NACIONAL IS NOT NULL AND T.CODIGO_INDICE <> CFG.MOEDA_NACIONAL\n"
               "            THEN ROUND(ROUND(T.VALOR - VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE), 2)\n"
               "                       * VALOR_INDICE(T.CODIGO_INDICE, :HOJE), 2)\n"
               "            ELSE VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE) END VALOR_ABERTO,\n"
               "       ROUND(SUM(CASE WHEN B.SITUACAO = :APROVADO\n"
               "                      THEN CASE WHEN B.ESTORNO = 1 THEN -B.VALOR_LIQUIDO ELSE B.VALOR_LIQUIDO END\n"
               "                      ELSE 0 END) OVER (), 2) VALOR_LIQUIDADO,\n"
               "       B.CIFRA, ROUND(B.VALOR_COTACAO, 6) VALOR_COTACAO, B.OBSERVACAO\n"
               "  FROM (\n"
               // 1: title payments
               "    SELECT PAGAMENTO_TITULO.ESTORNO, CAST(:APROVADO AS VARCHAR(40)) SITUACAO, PAGAMENTO_TITULO.DATA,\n"
               "           PAGAMENTO_TITULO.CODIGO_TIPO_BAIXA, PAGAMENTO_TITULO.USUARIO, PAGAMENTO_TITULO.DATA_CRIACAO,\n"
               "           COALESCE(AG.CODIGO_BANCO, 0) CODIGO_BANCO, COALESCE(AG.CODIGO_AGENCIA, '0') CODIGO_AGENCIA,\n"
               "           COALESCE(CT.NUMERO_CONTA, '0') NUMERO_CONTA,\n"
               "           CASE WHEN MB.ID_MOVIMENTO_BANCARIO IS NOT NULL\n"
               "                THEN '(' || COALESCE(MB.ESPECIE, '') || ') ' || COALESCE(MB.DOCUMENTO, '') END DOCUMENTO,\n"
               "           COALESCE(PAGAMENTO_TITULO.VALOR_ACRESCIMO, 0) + COALESCE(PAGAMENTO_TITULO.VALOR_JUROS, 0) ACRESCIMOS,\n"
               "           COALESCE(PAGAMENTO_TITULO.VALOR_DESCONTO, 0) + COALESCE(PAGAMENTO_TITULO.VALOR_ABATIMENTO, 0) DESCONTOS,\n"
               "           PAGAMENTO_TITULO.VALOR_LIQUIDO, PAGAMENTO_TITULO.VALOR_BRUTO,\n"
               "           %1 CONCILIADO, I.CIFRA, PAGAMENTO_TITULO.VALOR_COTACAO, PAGAMENTO_TITULO.OBSERVACAO\n"
               "      FROM KALVE_FIN.PAGAMENTO_TITULO PAGAMENTO_TITULO\n"
               "      LEFT JOIN KALVE_FIN.MOVIMENTO_BANCARIO MB ON MB.ID_MOVIMENTO_BANCARIO = PAGAMENTO_TITULO.ID_MOVIMENTO_BANCARIO\n"
               "%2"
               "      LEFT JOIN KALVE_FIN.INDICE I ON I.CODIGO_INDICE = PAGAMENTO_TITULO.CODIGO_INDICE\n"
               "     WHERE PAGAMENTO_TITULO.SEQUENCIAL_TITULO_PAGAR = :sequencial\n"
               "       /*FILTRO*/\n"
               "    UNION ALL\n"
               // 2: invoice payments
               "    SELECT 0, CAST(:APROVADO AS VARCHAR(40)), F.DATA, CAST(NULL AS INTEGER), F.USUARIO, F.DATA_CRIACAO,\n"
               "           0, '0', '0', '(' || COALESCE(E.CODIGO_ESPECIE, '') || ') ' || COALESCE(TF.NUMERO_TITULO, ''),\n"
               "           0, 0, F.VALOR_LIQUIDO, F.VALOR_BRUTO, '', %3,\n"
               "           CAST(NULL AS NUMERIC(15,6)), CAST(NULL AS VARCHAR(500))\n"
               "      FROM KALVE_FIN.PAGAMENTO_FATURA F\n"
               "      JOIN KALVE_FIN.TITULO_PAGAR TF ON TF.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR\n"
               "      LEFT JOIN KALVE_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = TF.SEQUENCIAL_ESPECIE_TITULO\n"
               "     CROSS JOIN %4\n"
               "     WHERE F.SEQUENCIAL_TITULO_PAGAR = :sequencial\n"
               "    UNION ALL\n"
               // 3: invoice payments awaiting approval
               "    SELECT 0, CAST(:AGUARDANDO AS VARCHAR(40)), W.DATA, CAST(NULL AS INTEGER), W.USUARIO, W.DATA_CRIACAO,\n"
               "           0, '0', '0', '(' || COALESCE(E.CODIGO_ESPECIE, '') || ') ' || COALESCE(TF.NUMERO_TITULO, ''),\n"
               "           0, 0, W.VALOR, W.VALOR, '', %3,\n"
               "           CAST(NULL AS NUMERIC(15,6)), CAST(NULL AS VARCHAR(500))\n"
               "      FROM KALVE_GER.PAGAMENTO_FATURA_WF W\n"
               "      JOIN KALVE_FIN.TITULO_PAGAR TF ON TF.SEQUENCIAL_TITULO_PAGAR = W.SEQUENCIAL_TITULO_PAGAR\n"
               "      LEFT JOIN KALVE_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = TF.SEQUENCIAL_ESPECIE_TITULO\n"
               "     CROSS JOIN %4\n"
               "     WHERE W.SEQUENCIAL_TITULO_PAGAR = :sequencial AND W.SITUACAO = 'P'\n"
               "    UNION ALL\n"
               // 4: reversed payments, with the movement that paid
               "    SELECT 0, CAST(:APROVADO AS VARCHAR(40)), COALESCE(MB.DATA, EP.DATA), CAST(NULL AS INTEGER),\n"
               "           COALESCE(MB.USUARIO, EP.USUARIO), COALESCE(MB.DATA_CRIACAO, EP.DATA_CRIACAO),\n"
               "           %5,\n"
               "           0, 0, EPT.VALOR_LIQUIDO, EPT.VALOR_BRUTO, %1, IM.CIFRA,\n"
               "           CAST(NULL AS NUMERIC(15,6)), CAST(NULL AS VARCHAR(500))\n"
               "      FROM KALVE_FIN.ESTORNO_PAGAMENTO EP\n"
               "      JOIN KALVE_FIN.ESTORNO_PAGAMENTO_TITULO EPT ON EPT.ID_ESTORNO_PAGAMENTO = EP.ID_ESTORNO_PAGAMENTO\n"
               "      LEFT JOIN KALVE_FIN.MOVIMENTO_BANCARIO MB ON MB.ID_MOVIMENTO_BANCARIO = EP.ID_MOVIMENTO_ESTORNADO\n"
               "%2"
               "      LEFT JOIN KALVE_FIN.INDICE IM ON IM.CODIGO_INDICE = MB.CODIGO_INDICE\n"
               "     WHERE EPT.SEQUENCIAL_TITULO_PAGAR = :sequencial\n"
               "    UNION ALL\n"
               // 5: the same reversals, with the movement that undid them
               "    SELECT 1, CAST(:APROVADO AS VARCHAR(40)), EP.DATA, CAST(NULL AS INTEGER), EP.USUARIO, EP.DATA_CRIACAO,\n"
               "           %5,\n"
               "           0, 0, EPT.VALOR_LIQUIDO, EPT.VALOR_BRUTO, %1, IM.CIFRA,\n"
               "           CAST(NULL AS NUMERIC(15,6)), CAST(NULL AS VARCHAR(500))\n"
               "      FROM KALVE_FIN.ESTORNO_PAGAMENTO EP\n"
               "      JOIN KALVE_FIN.ESTORNO_PAGAMENTO_TITULO EPT ON EPT.ID_ESTORNO_PAGAMENTO = EP.ID_ESTORNO_PAGAMENTO\n"
               "      LEFT JOIN KALVE_FIN.MOVIMENTO_BANCARIO MB ON MB.ID_MOVIMENTO_BANCARIO = EP.ID_MOVIMENTO_GERADO\n"
               "%2"
               "      LEFT JOIN KALVE_FIN.INDICE IM ON IM.CODIGO_INDICE = MB.CODIGO_INDICE\n"
               "     WHERE EPT.SEQUENCIAL_TITULO_PAGAR = :sequencial\n"
               "  ) B\n"
               "  JOIN KALVE_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = :sequencial\n"
               " CROSS JOIN %4\n"
               " ORDER BY B.DATA, B.DATA_CRIACAO, B.ESTORNO")
        .arg(kConciliado, kJuntaMovimento, cifraDaFatura(QStringLiteral("TF")), kConfiguracao, kContaDoMovimento);
}

// Sets names and texts only. No statement is opened here, so the object can be built before the
// title dataset stands on a record.
HistoricoPagamento::HistoricoPagamento(db::Query &titulo, db::Connection &conn)
    : Q_Baixa(conn), Q_ConfigKalve(conn), Q_Resumo(conn), Q_Cotacao(conn), Q_Simbolos(conn), m_titulo(titulo), m_conn(conn)
{
    Q_Baixa.Name = QStringLiteral("Q_Baixa");
    Q_Baixa.setText(sql_baixa);
    Q_ConfigKalve.Name = QStringLiteral("Q_ConfigKalve");
    // The configuration subquery is an aggregate without grouping, so this gives exactly one row
    // even when the table is empty. The two currency columns are Null when the title has no
    // foreign payments.
    Q_ConfigKalve.setText(QStringLiteral("SELECT CFG.CONTA_MOEDA_INTERNACIONAL,\n"
                                         "       %1 MOEDA_INTERNACIONAL1,\n"
                                         "       %2 MOEDA_INTERNACIONAL2\n"
                                         "  FROM %3")
                              .arg(sqlMoedaInternacional(0), sqlMoedaInternacional(1), kConfiguracao));
    Q_Resumo.Name = QStringLiteral("Q_Resumo");
    // The configured foreign currencies count while the system does not account by the title's
    // own foreign currencies and something was settled in them; otherwise the title's.
    const auto estrangeira = [](const char *configurada, const char *doTitulo) {
        // The amount settled in the configured currency is used twice, once tested against zero
        // and once as the result. With CONTA_MOEDA_INTERNACIONAL at 0 and 500 settled in the
        // configured currency the column is 500; with nothing settled in it, the column shows what
        // was settled in the currency bound to MOEDA1 or MOEDA2. If that parameter is Null the
        // result is 0. The cast gives the parameter a type when it is Null.
        const QString c = liquidadoNaMoeda(QStringLiteral("CFG.") + QLatin1String(configurada));
        return QStringLiteral("CASE WHEN COALESCE(CFG.CONTA_MOEDA_INTERNACIONAL, 0) = 0 AND CFG.%1 IS NOT NULL AND %2 <> 0\n"
                              "            THEN %2 ELSE %3 END")
            .arg(QLatin1String(configurada), c,
                 liquidadoNaMoeda(QStringLiteral("CAST(:%1 AS INTEGER)").arg(QLatin1String(doTitulo))));
    };
    // CHAVE, MOEDA1 and MOEDA2 must all be bound before opening. A title key that matches nothing
    // gives no row, which resumo() turns into zero amounts.
    Q_Resumo.setText(QStringLiteral("SELECT ROUND(%1, 2) VALOR_LIQUIDADO_N,\n"
                                    "       ROUND(%2, 2) VALOR_LIQUIDADO1_E,\n"
                                    "       ROUND(%3, 2) VALOR_LIQUIDADO2_E\n"
                                    "  FROM KALVE_FIN.TITULO_PAGAR T\n"
                                    " CROSS JOIN %4\n"
                                    " WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE")
                         .arg(liquidadoNaMoeda(QStringLiteral("CFG.MOEDA_NACIONAL")), estrangeira("MOEDA_ESTRANGEIRA1", "MOEDA1"),
                              estrangeira("MOEDA_ESTRANGEIRA2", "MOEDA2"), kConfiguracao));
    Q_Cotacao.Name = QStringLiteral("Q_Cotacao");
    // For origin 'T' VALOR_CAMBIO is the rate recorded on the title, even when that is Null; for
    // other origins it comes from the index table. COTACAO_HOJE comes from the index table
    // whatever the origin.
    Q_Cotacao.setText(QStringLiteral(
        "SELECT ROUND(CASE WHEN CAST(:ORIGEM AS VARCHAR(1)) = 'T' THEN CAST(:VALOR AS NUMERIC(15,6))\n"
        "                  ELSE VALOR_INDICE(:CODIGO_INDICE, :HOJE) END, 6) VALOR_CAMBIO,\n"
        "       ROUND(VALOR_INDICE(:CODIGO_INDICE, :HOJE), 6) COTACAO_HOJE\n"
        "  FROM DUAL"));
    Q_Simbolos.Name = QStringLiteral("Q_Simbolos");
    // Reads the configuration table directly rather than through the aggregate used elsewhere,
    // because an empty table must give no row here: legendas() takes that as "configuration not
    // read". If there are several rows, the one with the lowest ID_CONFIG_KALVE is used.
    Q_Simbolos.setText(QStringLiteral(
        "SELECT (SELECT I.CIFRA FROM KALVE_FIN.INDICE I WHERE I.CODIGO_INDICE = C.MOEDA_NACIONAL) CIFRA_NACIONAL,\n"
        "       C.MOEDA_ESTRANGEIRA1,\n"
        "       (SELECT I.CIFRA FROM KALVE_FIN.INDICE I WHERE I.CODIGO_INDICE = C.MOEDA_ESTRANGEIRA1) CIFRA_ESTRANGEIRA1,\n"
        "       (SELECT I.CIFRA FROM KALVE_FIN.INDICE I WHERE I.CODIGO_INDICE = CAST(:MOEDA1 AS INTEGER)) CIFRA_INTERNACIONAL1,\n"
        "       (SELECT I.CIFRA FROM KALVE_FIN.INDICE I WHERE I.CODIGO_INDICE = CAST(:MOEDA2 AS INTEGER)) CIFRA_INTERNACIONAL2,\n"
        "       C.CONTA_MOEDA_INTERNACIONAL\n"
        "  FROM KALVE.CONFIG_KALVE C\n"
        " ORDER BY C.ID_CONFIG_KALVE"));
}

// Read anew at each call, so it follows the title dataset when that moves to another record.
qint64 HistoricoPagamento::chave() { return m_titulo.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsInteger(); }

// False when either the national currency or the title's currency is unknown, so an incomplete
// setup is treated as a national title.
bool HistoricoPagamento::estrangeiro()
{
    const QVariant nacional = ValorConfiguracao(m_conn, QStringLiteral("MOEDA_NACIONAL"));
    db::Campo &indice = m_titulo.FieldByName(QStringLiteral("CODIGO_INDICE"));
    return !nacional.isNull() && !indice.IsNull() && indice.AsInteger() != nacional.toLongLong();
}

// Shared by the history on screen and by ValorBaixadoSemModalidade(), which run the same
// statement. The key restricts each of the five sources as well as the join to the title, and the
// date serves the open amount. The texts are translated at this moment, so a change of language
// shows only after the next opening.
void HistoricoPagamento::ligaBaixa(db::Query &q, qint64 chave, const QDate &hoje)
{
    q.ParamByName(QStringLiteral("sequencial")).setAsInteger(chave);
    q.ParamByName(QStringLiteral("HOJE")).setAsDate(hoje);
    q.ParamByName(QStringLiteral("APROVADO")).setAsString(textoAprovado());
    q.ParamByName(QStringLiteral("AGUARDANDO")).setAsString(textoAguardando());
}

// A currency code of Q_ConfigKalve's row; Null without one.
QVariant HistoricoPagamento::moedaInternacional(const char *coluna)
{
    // A closed or empty query gives the same answer as a title without foreign payments, with no
    // error. Call abreMoedas() first, or the currencies are silently lost.
    db::Campo *c = Q_ConfigKalve.Active() && !Q_ConfigKalve.IsEmpty() ? &Q_ConfigKalve.FieldByName(QLatin1String(coluna)) : nullptr;
    return c && !c->IsNull() ? QVariant(c->AsInteger()) : QVariant();
}

// MOEDA1 and MOEDA2 of a statement: the title's foreign payment currencies, Null integers when
// it has none.
void HistoricoPagamento::ligaMoedas(db::Query &q)
{
    // Pairs each parameter with its column of Q_ConfigKalve. Q_Simbolos and Q_Resumo use the same
    // two parameter names, which is why one routine can bind both.
    for (const auto &[param, coluna] : {std::pair{"MOEDA1", "MOEDA_INTERNACIONAL1"}, std::pair{"MOEDA2", "MOEDA_INTERNACIONAL2"}}) {
        db::Parametro &p = q.ParamByName(QLatin1String(param));
        const QVariant v = moedaInternacional(coluna);
        if (v.isNull()) {
            p.Clear();
            // A Null has no type of its own, so the parameter is declared an integer to agree with
            // the integer casts in the statements.
            p.DataType = db::TipoCampo::Inteiro;
        } else {
            p.setAsInteger(v.toLongLong());
        }
    }
}

// Closed before binding so that it runs again for the title now current. Both legendas() and
// abre() call it, so neither depends on the other having run before.
void HistoricoPagamento::abreMoedas()
{
    Q_ConfigKalve.Close();
    Q_ConfigKalve.ParamByName(QStringLiteral("CHAVE")).setAsInteger(chave());
    Q_ConfigKalve.Open();
}

LegendasHistorico HistoricoPagamento::legendas()
{
    // The payment currencies must be known before ligaMoedas() can bind the symbol query.
    abreMoedas();
    const QVariant moeda1 = moedaInternacional("MOEDA_INTERNACIONAL1"), moeda2 = moedaInternacional("MOEDA_INTERNACIONAL2");

    Q_Simbolos.Close();
    ligaMoedas(Q_Simbolos);
    Q_Simbolos.Open();
    SimbolosMoeda s;
    s.lido = !Q_Simbolos.IsEmpty();
    // Without a configuration row the structure keeps its defaults, and LegendasDoHistorico() then
    // looks at nothing but lido.
    if (s.lido) {
        const auto texto = [this](const char *nome) { return Q_Simbolos.FieldByName(QLatin1String(nome)).AsString().trimmed(); };
        s.nacional = texto("CIFRA_NACIONAL");
        s.temEstrangeiraConfigurada = !Q_Simbolos.FieldByName(QStringLiteral("MOEDA_ESTRANGEIRA1")).IsNull();
        s.estrangeiraConfigurada = texto("CIFRA_ESTRANGEIRA1");
        // Presence is judged by the currency code and not by the symbol, so a currency registered
        // without a symbol still gets its line.
        s.temInternacional1 = !moeda1.isNull();
        s.internacional1 = texto("CIFRA_INTERNACIONAL1");
        s.temInternacional2 = !moeda2.isNull();
        s.internacional2 = texto("CIFRA_INTERNACIONAL2");
        s.contaMoedaInternacional = int(Q_Simbolos.FieldByName(QStringLiteral("CONTA_MOEDA_INTERNACIONAL")).AsInteger());
    }
    // Everything needed is already copied into s, so the query does not have to stay open.
    Q_Simbolos.Close();
    const bool fora = estrangeiro();
    const QString cifra = m_titulo.FieldByName(QStringLiteral("CIFRA")).AsString().trimmed();
    const QVariant indice = m_titulo.FieldByName(QStringLiteral("CODIGO_INDICE")).Value();
    // The symbol is looked up only for a foreign title; for any other the title's own CIFRA serves
    // and no further statement is run.
    const QString cifraMoeda = fora ? BuscaValor(m_conn, QStringLiteral("KALVE_FIN.INDICE"), QStringLiteral("CIFRA"),
                                                 QStringLiteral("CODIGO_INDICE"), indice)
                                          .toString()
                                          .trimmed()
                                    : cifra;
    return LegendasDoHistorico(s, cifra, fora, cifraMoeda);
}

void HistoricoPagamento::abre(const QDate &hoje)
{
    // Read once so that the history and the totals are certain to belong to the same title.
    const qint64 k = chave();
    Q_Baixa.Close();
    // Puts the unfiltered text back if someone changed the query's text since the last opening;
    // when it is unchanged the text is not set again.
    if (Q_Baixa.Text() != sql_baixa)
        Q_Baixa.setText(sql_baixa);
    ligaBaixa(Q_Baixa, k, hoje);
    Q_Baixa.Open();
    // Applied after each opening. relatorio() reads these formats too, so a change here also
    // changes the amounts in the printed rows.
    for (const char *nome : {"ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO", "VALOR_BRUTO", "DESCONTO_DIARIO", "VALOR_ABERTO",
                             "VALOR_COTACAO"})
        Q_Baixa.FieldByName(QLatin1String(nome)).DisplayFormat = QStringLiteral("##,###,##0.00");
    Q_Baixa.FieldByName(QStringLiteral("VALOR_LIQUIDADO")).DisplayFormat =
        Q_Baixa.FieldByName(QStringLiteral("VALOR_ABERTO")).DisplayFormat;

    // Must come before ligaMoedas(), which reads the row opened here; otherwise the totals would
    // use the previous title's currencies.
    abreMoedas();
    Q_Resumo.Close();
    Q_Resumo.ParamByName(QStringLiteral("CHAVE")).setAsInteger(k);
    ligaMoedas(Q_Resumo);
    Q_Resumo.Open();

    // The quotation of the title's currency: the title's origin, exchange rate and issue date.
    Q_Cotacao.Close();
    const auto campo = [this](const char *nome) -> db::Campo & { return m_titulo.FieldByName(QLatin1String(nome)); };
    Q_Cotacao.ParamByName(QStringLiteral("ORIGEM")).setAsString(campo("ORIGEM").AsString().trimmed());
    // A missing rate stays Null instead of becoming zero. For origin 'T' it then reaches resumo()
    // as "no value" rather than as a rate of 0.
    if (campo("VALOR_CAMBIO").IsNull())
        Q_Cotacao.ParamByName(QStringLiteral("VALOR")).Clear();
    else
        Q_Cotacao.ParamByName(QStringLiteral("VALOR")).setAsDecimal(campo("VALOR_CAMBIO").AsDecimal());
    Q_Cotacao.ParamByName(QStringLiteral("CODIGO_INDICE")).setAsInteger(campo("CODIGO_INDICE").AsInteger());
    // In this query HOJE receives the title's issue date, while the parameter of the same name in
    // Q_Baixa receives the day passed to abre().
    Q_Cotacao.ParamByName(QStringLiteral("HOJE")).setAsDate(campo("DATA_EMISSAO").AsDate());
    Q_Cotacao.Open();
}

// Opens nothing: it gathers values from the title dataset and from the queries abre() left open.
// Before abre() has run, the settled amounts are zero and the exchange rate of the title has no
// value.
ResumoHistorico HistoricoPagamento::resumo()
{
    const auto campo = [this](const char *nome) { return m_titulo.FindField(QLatin1String(nome)); };
    const auto doResumo = [this](const char *nome) {
        // A null pointer for a closed or empty query is enough, since decimal() turns it into
        // zero.
        return Q_Resumo.Active() && !Q_Resumo.IsEmpty() ? Q_Resumo.FindField(QLatin1String(nome)) : nullptr;
    };
    ResumoHistorico r;
    r.original = decimal(campo("VALOR_TITULO"));
    r.atualizado = decimal(campo("VALOR_ATUALIZADO"));
    r.liquidadoNacional = decimal(doResumo("VALOR_LIQUIDADO_N"));
    r.liquidado1 = decimal(doResumo("VALOR_LIQUIDADO1_E"));
    r.liquidado2 = decimal(doResumo("VALOR_LIQUIDADO2_E"));
    // the open amount of the history, or the title's updated value while it has no rows
    r.emAberto = temLinhas() ? decimal(Q_Baixa.FindField(QStringLiteral("VALOR_ABERTO"))) : r.atualizado;
    // The statement computes this total over all rows and repeats it in each one, as it does with
    // the open amount, so it does not matter on which row Q_Baixa currently stands. Rows awaiting
    // approval are not in it and reversal rows subtract.
    r.valorLiquidado = temLinhas() ? decimal(Q_Baixa.FindField(QStringLiteral("VALOR_LIQUIDADO"))) : Decimal();
    r.valorTotal = decimal(campo("VALOR_TOTAL"));
    r.atualizadoMoeda = decimal(campo("VALOR_ATUALIZADO_DOLAR"));
    r.liquidadoMoeda = decimal(campo("VALOR_LIQUIDO_DOLAR"));
    r.valor = decimal(campo("VALOR"));
    r.valorLiquido = decimal(campo("VALOR_LIQUIDO"));
    if (Q_Cotacao.Active() && !Q_Cotacao.IsEmpty()) {
        // Both rates go through talvez() so that the page can tell an unknown rate from zero and
        // keeps all six decimals.
        r.valorCambio = talvez(Q_Cotacao.FindField(QStringLiteral("VALOR_CAMBIO")));
        r.cotacaoHoje = talvez(Q_Cotacao.FindField(QStringLiteral("COTACAO_HOJE")));
    }
    // Nothing left open: the day's rate no longer applies to the title. Only what the page shows
    // changes; the title itself is left as it was read.
    if (decimal(campo("VALOR_ABERTO")).isZero())
        r.cotacaoHoje = Decimal();
    return r;
}

// Adds up gross amounts with a query of its own, so neither the history on screen nor its position
// is touched. The filter narrows only the title payments; rows of the other four sources count in
// full. A reversed payment appears twice there and cancels out: a payment of 100 without a
// modality plus a reversed one of 40 gives 100 + 40 - 40 = 100.
Decimal HistoricoPagamento::ValorBaixadoSemModalidade(db::Connection &conn, qint64 chave, const QDate &hoje)
{
    db::Query q(conn);
    q.setText(SQLBaixa());
    // The mark stands only in the first source, the only one where the alias pagamento_titulo
    // exists. It is written as an SQL comment, so the statement is also valid when nothing
    // replaces it.
    SubstituiTextoSQL(q, QStringLiteral("/*FILTRO*/"), QStringLiteral("AND pagamento_titulo.id_titulo_pagar_modalidade is null"));
    ligaBaixa(q, chave, hoje);
    Decimal total;
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        const Decimal bruto = decimal(&q.FieldByName(QStringLiteral("VALOR_BRUTO")));
        // The amounts arrive positive in reversal rows too; the sign comes from ESTORNO alone.
        total = q.FieldByName(QStringLiteral("ESTORNO")).AsInteger() == 1 ? total - bruto : total + bruto;
    }
    q.Close();
    return total;
}

Decimal HistoricoPagamento::ValorBaixadoSemModalidade(const QDate &hoje) { return ValorBaixadoSemModalidade(m_conn, chave(), hoje); }

// ---------------------------------------------------------------- the listing

std::unique_ptr<RelatorioHistoricoPagamento> HistoricoPagamento::relatorio(const LegendasHistorico &legendas)
{
    // The rows are taken from Q_Baixa as abre() left it. If it has none, the listing still gets
    // its heading and summary.
    auto r = std::make_unique<RelatorioHistoricoPagamento>();
    const auto texto = [this](const char *nome) { return m_titulo.FieldByName(QLatin1String(nome)).AsString().trimmed(); };
    r->empresa = texto("RAZAO_SOCIAL_EMPRESA");
    r->numeroTitulo = texto("NUMERO_TITULO");
    r->fornecedor = texto("RAZAO_SOCIAL_FORNECEDOR");
    db::Campo &vencimento = m_titulo.FieldByName(QStringLiteral("DATA_VENCIMENTO"));
    // A title without a due date prints an empty text instead of an invalid date.
    r->vencimento = vencimento.IsNull() ? QString() : vencimento.AsDate().toString(QStringLiteral("dd/MM/yyyy"));
    r->valor = formataNumero(decimal(&m_titulo.FieldByName(QStringLiteral("VALOR"))), QStringLiteral("#,0.00;-#,0.00"));
    // The logo is read only when the report asks for it, through this object. This object must
    // therefore still exist at that moment, even though the caller owns the report. Without a logo
    // the report receives an empty array.
    r->carregaLogo = [this] { return LogotipoEmpresa(m_conn).value_or(QByteArray()); };

    if (temLinhas()) {
        // The order must match RelatorioHistoricoPagamento::colunas() one for one. Cells and
        // columns are paired by position, so adding or moving a field in one list alone puts
        // values under the wrong caption.
        const char *const campos[] = {"CONCILIADO", "DATA", "CODIGO_TIPO_BAIXA", "CIFRA", "VALOR_BRUTO", "ACRESCIMOS",
                                      "DESCONTOS", "VALOR_LIQUIDO", "CODIGO_BANCO", "CODIGO_AGENCIA", "NUMERO_CONTA",
                                      "DOCUMENTO", "USUARIO"};
        // Field positions are resolved once here instead of searching by name for each cell of
        // each row.
        std::vector<int> indices;
        for (const char *c : campos)
            indices.push_back(Q_Baixa.FieldByName(QLatin1String(c)).Index());
        const int estorno = Q_Baixa.FieldByName(QStringLiteral("ESTORNO")).Index();
        // Rows are read by number and not with First and Next, so the loop does not step through
        // the dataset the screen shows.
        for (int linha = 0; linha < Q_Baixa.RecordCount(); ++linha) {
            LinhaRelatorioHistorico l;
            l.estorno = Q_Baixa.valorNaLinha(linha, estorno).toInt() == 1;
            for (int i : indices) {
                const db::Campo &c = Q_Baixa.Fields(i);
                // Starts from the field's display format and lets a format of ColunasHistorico()
                // replace it. DATA gets dd/mm/yyyy that way, while VALOR_BRUTO keeps the
                // ##,###,##0.00 set in abre().
                QString formato = c.DisplayFormat;
                for (const ColunaHistorico &h : ColunasHistorico())
                    if (*h.formato && c.FieldName.compare(QLatin1String(h.campo), Qt::CaseInsensitive) == 0)
                        formato = QLatin1String(h.formato);
                l.celulas << formataValor(Q_Baixa.valorNaLinha(linha, i), c.DataType, formato);
            }
            r->linhas.push_back(std::move(l));
        }
    }

    // The summary: the first foreign line and "Em Aberto" take the national line's place when
    // the screen hides them, and each label takes the screen's caption.
    const ResumoHistorico s = resumo();
    const QString formato = QStringLiteral("#,0.00;-#,0.00");
    const bool nacional = true;   // the national line always shows
    // The listing carries one foreign line only; the second one on screen has no counterpart in
    // this summary.
    const bool estrangeira = legendas.estrangeira1;
    // The last number is the line's position in millimetres from the top of the summary band, in
    // steps of 4.23. "Original" and "Atualizado" print the title's VALOR and VALOR_LIQUIDO, not
    // the VALOR_TITULO and VALOR_ATUALIZADO that resumo() also returns.
    r->sumario.push_back({QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Original"), formataNumero(s.valor, formato), 9.27});
    r->sumario.push_back({QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Atualizado"), formataNumero(s.valorLiquido, formato), 13.5});
    if (nacional)
        r->sumario.push_back({legendas.liquidadoNacional, formataNumero(s.liquidadoNacional, formato), 17.73});
    if (estrangeira)
        r->sumario.push_back({legendas.liquidado1, formataNumero(s.liquidado1, formato), nacional ? 21.96 : 17.73});
    // With the foreign line at 21.96 this one moves down a step to 26.19; without it, it takes
    // 21.96 and leaves no gap.
    r->sumario.push_back({QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Em Aberto"), formataNumero(s.emAberto, formato), nacional && estrangeira ? 26.19 : 21.96});
    return r;
}

RelatorioHistoricoPagamento::RelatorioHistoricoPagamento()
{
    ReportTitle = QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Histórico Pagamento");
    setTitulo(QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Histórico Pagamento"));
    rotuloEmissao = QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Emissão :");
}

std::vector<RelatorioHistoricoPagamento::Coluna> RelatorioHistoricoPagamento::colunas()
{
    // Each entry is caption, width and right alignment. The widths add up to 688 and the twelve
    // gaps of 4 bring the row to 736 units, to be compared with the band's width before widening a
    // column.
    return {{QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Conc."), 28, false},   {QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Data"), 58, false},       {QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Tipo"), 26, true},
            {QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Moeda"), 34, false},   {QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Bruto"), 62, true},       {QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Acréscimos"), 62, true},
            {QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Descontos"), 58, true}, {QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Líquido"), 62, true},    {QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Banco"), 34, true},
            {QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Agência"), 42, false}, {QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Conta"), 56, false},      {QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Documento"), 104, false},
            {QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Usuário"), 62, false}};
}

// The box ends at 4 + 26 = 30, just above the title data that desenhaCabecalhoPagina() starts at
// 34.
QRectF RelatorioHistoricoPagamento::caixaTitulo() const { return QRectF(0, 4, larguraBanda(), 26); }

void RelatorioHistoricoPagamento::desenhaCabecalhoPagina(PincelRelatorio &p)
{
    // The inherited heading is drawn first, and the title's data goes below the title box.
    TF_Relatorio_Default5::desenhaCabecalhoPagina(p);
    const QFont rotulo(QStringLiteral("Arial"), 9, QFont::Bold);
    const QFont fonteValor(QStringLiteral("Arial"), 9);
    const double x = 150, xValor = 230;
    const std::pair<QString, QString> linhas[] = {
        {QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Empresa:"), empresa},       {QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "N° Título:"), numeroTitulo}, {QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Fornecedor:"), fornecedor},
        {QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Vencimento:"), vencimento}, {QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Valor:"), valor},
    };
    // Five lines of 15 units starting at 34 end at 109, so the page heading needs at least that
    // height. A further line in the list adds another 15.
    double y = 34;
    for (const auto &[r, v] : linhas) {
        p.texto(QRectF(x, y, xValor - x - 4, 15), r, Qt::AlignLeft, rotulo);
        p.texto(QRectF(xValor, y, larguraBanda() - xValor, 15), v, Qt::AlignLeft, fonteValor);
        y += 15;
    }
}

// Advances by width plus 4, exactly as desenhaDetalhe() does. The two must stay equal for the
// captions to stand over their values.
void RelatorioHistoricoPagamento::desenhaCabecalhoColunas(PincelRelatorio &p, double y)
{
    const QFont f(QStringLiteral("Arial"), 8, QFont::Bold);
    double x = 0;
    for (const Coluna &c : colunas()) {
        p.texto(QRectF(x, y + 2, c.largura, 15), c.legenda, c.direita ? Qt::AlignRight : Qt::AlignLeft, f);
        x += c.largura + 4;
    }
    p.linha(0, y + alturaCabecalhoColunas() - 1, larguraBanda(), y + alturaCabecalhoColunas() - 1, 0.5);
}

void RelatorioHistoricoPagamento::desenhaDetalhe(PincelRelatorio &p, int detalhe, double y)
{
    const QFont f(QStringLiteral("Arial"), 8);
    // The index counts rows from zero in the order of the history, and at() checks it against the
    // number of rows.
    const LinhaRelatorioHistorico &l = linhas.at(size_t(detalhe));
    // Rows that undo a payment are printed in red. Their amounts carry no minus sign, so the
    // colour is what tells them apart.
    const QColor cor = l.estorno ? QColor(Qt::red) : QColor(Qt::black);
    double x = 0;
    const std::vector<Coluna> cs = colunas();
    // Stops at the shorter of the two lists, so a row with fewer cells than there are columns is
    // drawn as far as it goes.
    for (size_t i = 0; i < cs.size() && i < size_t(l.celulas.size()); ++i) {
        p.texto(QRectF(x, y, cs[i].largura, alturaDetalhe()), l.celulas.at(qsizetype(i)),
                cs[i].direita ? Qt::AlignRight : Qt::AlignLeft, f, true, cor);
        x += cs[i].largura + 4;
    }
}

// Must hold the lowest summary line, which relatorio() places at 26.19 mm.
double RelatorioHistoricoPagamento::alturaSumario() const { return mmParaUnidades(30); }

void RelatorioHistoricoPagamento::desenhaSumario(PincelRelatorio &p, double y)
{
    p.linha(0, y + 3, larguraBanda(), y + 3, 0.5);
    const QFont rotulo(QStringLiteral("Arial"), 9, QFont::Bold);
    const QFont fonteValor(QStringLiteral("Arial"), 9);
    // Labels and values are anchored to the right edge: the value takes the last 130 units and the
    // label the 194 before it, with a gap of 6.
    const double xRotulo = larguraBanda() - 330, xValor = larguraBanda() - 130;
    for (const LinhaSumario &l : sumario) {
        // The stored position lies inside the line's box: the box of 15 units begins 12 above it
        // and ends 3 below.
        const double topo = y + mmParaUnidades(l.yMm) - 12;
        // Trimming removes the trailing space of captions with a symbol; with it, right-aligned
        // labels would not end at the same edge.
        p.texto(QRectF(xRotulo, topo, xValor - xRotulo - 6, 15), l.rotulo.trimmed(), Qt::AlignRight, rotulo);
        p.texto(QRectF(xValor, topo, 130, 15), l.valor, Qt::AlignRight, fonteValor);
    }
}

} // namespace kalve
