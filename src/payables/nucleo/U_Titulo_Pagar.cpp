/*
 * Builds the payable-title query and the statements that save it, and works out what a title's
 * state is and how it is worded. The constructor gives the query its SQL, with the optional
 * conditions written as blocks that are switched off, and attaches the update statements and the
 * open handlers. Before each opening the handler switches all blocks off, binds the server's date
 * and the user, and switches on the blocks that the user's rights and the bound parameters call
 * for; after it, the amount fields get their display formats. The statements and the query share
 * the column names, so a column added to one usually has to be added to the other. The free
 * functions at the end turn a title's dates and codes into states, texts and SQL conditions, some
 * of which the query itself uses.
 */
#include "U_Titulo_Pagar.h"

#include "shared/Rotinas.h"

#include <QCoreApplication>

namespace kalve {

namespace {

QString L(const char *s) { return QString::fromUtf8(s); }

// A block as designed: switched off, one comment whose parameters are written with "::" so that
// they do not exist until AtivaBlocoSQL switches it on.
QString bloco(const QString &nome, const QString &condicao)
{
    return QStringLiteral("   /*%1(R) AND %2 %1(R)*/").arg(nome, QString(condicao).replace(QLatin1Char(':'), QStringLiteral("::")));
}

// The rate of the title's currency on the query's date, and the conversion the title uses: the
// exchange contract's rate for a contract title that has one (the contract the title names first,
// then the latest), otherwise that rate.
const QString kTaxaHoje = QStringLiteral("VALOR_INDICE(T.CODIGO_INDICE, :HOJE)");
// A CASE without ELSE is Null for the other origins, and each subquery is Null when it finds no
// row, so the outer COALESCE ends at the rate of the day. This constant takes the text of
// kTaxaHoje while it is being initialised, so kTaxaHoje has to stay defined above it.
const QString kCambio = QStringLiteral(
    "COALESCE(CASE WHEN T.ORIGEM = 'T' THEN COALESCE("
    "(SELECT CC.VALOR_CAMBIO FROM KALVE_FIN.CONTRATO_CAMBIO CC WHERE CC.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"
    " AND CC.ID_CONTRATO_CAMBIO = T.ID_CONTRATO_CAMBIO),"
    " (SELECT CC.VALOR_CAMBIO FROM KALVE_FIN.CONTRATO_CAMBIO CC WHERE CC.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"
    " ORDER BY CC.DATA DESC NULLS LAST, CC.ID_CONTRATO_CAMBIO DESC LIMIT 1)) END, %1)").arg(kTaxaHoje);
// With no national currency configured this is false, and every title takes the ELSE branch of the
// amount columns, that is, it is treated as being in national currency and not converted.
const QString kEstrangeira = QStringLiteral("(CFG.MOEDA_NACIONAL IS NOT NULL AND T.CODIGO_INDICE <> CFG.MOEDA_NACIONAL)");
// The fragments here carry the same :HOJE parameter, so one binding before the opening dates the
// settled amount, the updated amount and the rate alike.
const QString kLiquidado = QStringLiteral("VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE)");
const QString kAtualizado = QStringLiteral("VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE)");

// "DD/MM/YYYY" of a date, and "DD/MM/YYYY HH24:MI:SS" of a date-time, from the ISO text both
// servers give a date cast to text (PostgreSQL runs with DateStyle ISO).
QString textoData(const QString &expressao)
{
    // The cast gives year-month-day text, so the day is at position 9, the month at 6 and the year
    // at 1: "2024-03-05" becomes "05/03/2024". A Null date stays Null, because joining anything to
    // Null gives Null.
    const QString t = QStringLiteral("CAST(%1 AS VARCHAR(30))").arg(expressao);
    return QStringLiteral("SUBSTR(%1, 9, 2) || '/' || SUBSTR(%1, 6, 2) || '/' || SUBSTR(%1, 1, 4)").arg(t);
}

QString textoDataHora(const QString &expressao)
{
    const QString t = QStringLiteral("CAST(%1 AS VARCHAR(30))").arg(expressao);
    // A value without a time is only ten characters long, so the piece from position 12 is empty,
    // becomes Null through NULLIF and is replaced by midnight. For a Null date the date part is
    // Null already, so the whole text is Null and no lone "00:00:00" appears.
    return textoData(expressao) + QStringLiteral(" || ' ' || COALESCE(NULLIF(SUBSTR(%1, 12, 8), ''), '00:00:00')").arg(t);
}

// A rate as Oracle's TO_CHAR(x, 'FM9990D000') writes it with the session's decimal comma: three
// places, no blanks. Rounded to three places first and only then scaled, so that SQLite's binary
// REAL rounds a half where PostgreSQL's numeric does.
QString textoTaxa(const QString &expressao)
{
    // Works in whole thousandths so that the text comes from integer arithmetic. For 5.0404 the
    // rounding gives 5.04 and then 5040: 5040 / 1000 is 5, 1000 + 40 is 1040, and its last three
    // characters give "5,040". Without the added 1000 the leading zero of the decimals would be
    // lost.
    const QString milesimos = QStringLiteral("CAST(ROUND(ROUND(%1, 3) * 1000, 0) AS BIGINT)").arg(expressao);
    // The sign is written apart because the whole part can be 0: -0.5 is -500 thousandths, whose
    // whole part would show no minus, and comes out as "-0,500". The blank between the modulo sign
    // and 1000 matters too, since Qt would read a percent sign directly followed by digits as a
    // place marker.
    return QStringLiteral("CASE WHEN %1 < 0 THEN '-' ELSE '' END || CAST(ABS(%1) / 1000 AS VARCHAR(20)) || ',' || "
                          "SUBSTR(CAST(1000 + ABS(%1) % 1000 AS VARCHAR(20)), 2, 3)")
        .arg(milesimos);
}

// The latest seen ('V') or approved ('A') record of the title: a column of it.
QString aprovacao(const char *tipo, const QString &coluna)
{
    // NULLS LAST is needed because PostgreSQL puts Nulls first in a descending order, and a record
    // without a date would then win over the dated ones. Records of the same date are decided by
    // the higher id. A title without a record of that kind gets Null.
    return QStringLiteral("(SELECT %1 FROM KALVE_FIN.TITULO_PAGAR_APROVACAO A"
                          " WHERE A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND A.TIPO = '%2'"
                          " ORDER BY A.DATA DESC NULLS LAST, A.ID_TITULO_PAGAR_APROVACAO DESC LIMIT 1)")
        .arg(coluna, QLatin1String(tipo));
}

// A column of the title's payments through their bank movements, or `diversos` when they differ.
QString pagamentos(const QString &coluna, const char *diversos)
{
    // COUNT(DISTINCT) ignores Nulls, so one payment with bank 1 and one without a bank still show
    // "1", while banks 1 and 2 show the `diversos` text. The cast to text gives both branches of
    // the CASE the same type. Payments with ESTORNO other than 0 are left out, and a title with no
    // payment gets Null.
    return QStringLiteral("(SELECT CASE WHEN COUNT(DISTINCT %1) > 1 THEN '%2' ELSE CAST(MAX(%1) AS VARCHAR(30)) END"
                          " FROM KALVE_FIN.PAGAMENTO_TITULO PAG"
                          " JOIN KALVE_FIN.MOVIMENTO_BANCARIO MB ON MB.ID_MOVIMENTO_BANCARIO = PAG.ID_MOVIMENTO_BANCARIO"
                          " LEFT JOIN KALVE_FIN.CONTA_CORRENTE CT ON CT.SEQUENCIAL_CONTA_CORRENTE = MB.SEQUENCIAL_CONTA_CORRENTE"
                          " LEFT JOIN KALVE_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CT.SEQUENCIAL_AGENCIA"
                          " WHERE PAG.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND PAG.ESTORNO = 0)")
        .arg(coluna, QLatin1String(diversos));
}

// Two parts joined by a hyphen ("237-BANCO BRADESCO S.A."), Null without the first.
QString hifen(const QString &a, const QString &b)
{
    // A missing second part becomes an empty text, so the hyphen remains: bank 237 without a name
    // gives "237-".
    return QStringLiteral("CAST(%1 AS VARCHAR(30)) || '-' || COALESCE(CAST(%2 AS VARCHAR(100)), '')").arg(a, b);
}

// The favoured party's data from the chosen entity account, else from the favoured supplier.
QString favorecido(const QString &daConta, const QString &doFornecedor)
{
    // The choice is made on the key of the joined row and not on the value asked for: once the
    // account row exists, an empty column of it stays empty and is not filled from the supplier.
    // With neither row the CASE has no branch and gives Null.
    return QStringLiteral("CASE WHEN CCE.ID_CONTA_CORRENTE_ENTIDADE IS NOT NULL THEN %1"
                          " WHEN FAVORECIDO.CODIGO_FORNECEDOR IS NOT NULL THEN %2 END")
        .arg(daConta, doFornecedor);
}

// The customer's column when the title is owed to a customer, else the supplier's.
QString parte(const QString &cliente, const QString &fornecedor)
{
    // A customer code of 0 counts as no customer, just like Null. The query calls this for tax
    // number, name, person type and code, so the four always speak of the same party.
    return QStringLiteral("CASE WHEN COALESCE(T.CODIGO_CLIENTE, 0) <> 0 THEN %1 ELSE %2 END").arg(cliente, fornecedor);
}

// The SELECT ends in a WHERE with two fixed conditions on the permitted companies, one for the
// title's company and one for its local company, and the optional blocks follow as further ANDs.
// The parameters are also selected as columns (P_CHAVE, P_HOJE and so on). That keeps them present
// while the blocks that use them are switched off, so they can be bound before any block is
// active.
QStringList sqlTituloPagar()
{
    // Null when the currency has no rate on that day; COTACAO_DIA then shows the date, the hyphen
    // and nothing after it, instead of becoming Null as a whole.
    const QString taxaTexto = textoTaxa(kTaxaHoje);
    // For a foreign title of 100 with 40 settled and a rate of 5, VALOR_ATUALIZADO is 60 * 5 = 300
    // and VALOR_ATUALIZADO_DOLAR is 60. A national title takes the server's updated amount as it
    // is, and its dollar column divides that by the rate: 300 / 5 = 60. NULLIF turns a rate of 0
    // into Null, so the column is empty instead of raising a division error.
    QStringList sql{
        QStringLiteral("SELECT T.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_EMPRESA, T.CODIGO_EMPRESA_LOCAL, T.SEQUENCIAL_ESPECIE_TITULO,"),
        QStringLiteral("       T.CODIGO_FORNECEDOR, T.CODIGO_CLIENTE, T.NUMERO_TITULO, T.NUMERO_TITULO_BANCO, T.DATA_EMISSAO,"),
        QStringLiteral("       T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO, T.VALOR, T.CODIGO_INDICE, T.MULTA, T.JUROS_MULTA,"),
        QStringLiteral("       T.MORA_DIARIA, T.JUROS_MORA, T.VALOR_JUROS, T.DESCONTO, T.TIPO_DESCONTO, T.DATA_DESCONTO,"),
        QStringLiteral("       T.DESCONTO_DIARIO, T.ABATIMENTO, T.DESPESAS, T.TAXA_BOLETO, T.CODIGO_BANCO, T.ORIGEM,"),
        QStringLiteral("       T.SEQUENCIAL_NOTA_ENTRADA, T.ID_CONTRATO, T.DOCUMENTO, T.CODIGO_OBJETO_CUSTO, T.CODIGO_EMPENHO,"),
        QStringLiteral("       T.CODIGO_FAVORECIDO, T.ID_CONTA_CORRENTE_ENTIDADE, T.RAZAO_SOCIAL_FAVORECIDO, T.TIPO_PESSOA_FAVORECIDO,"),
        QStringLiteral("       T.CNPJ_CPF_FAVORECIDO, T.CODIGO_BANCO_FORNECEDOR, T.CODIGO_AGENCIA_FORNECEDOR, T.DIGITO_AGENCIA_FORNECEDOR,"),
        QStringLiteral("       T.CONTA_CORRENTE_FORNECEDOR, T.DIGITO_CONTA_FORNECEDOR, T.TIPO_CONTA, T.MODALIDADE_PAGAMENTO,"),
        QStringLiteral("       T.CAMPO_LIVRE, T.FINALIDADE_DOC, T.TIPO_DOCUMENTO, T.INSTRUCAO, T.CARTEIRA, T.VALOR_DOCUMENTO,"),
        QStringLiteral("       T.FATOR_VENCIMENTO, T.DIGITO_CODIGO_BARRA, T.NOSSO_NUMERO, T.VALOR_CARTEIRA,"),
        QStringLiteral("       T.OBSERVACAO, T.OBSERVACAO_PAGFOR, T.DATA_FECHAMENTO_CAMBIO,"),
        QStringLiteral("       T.VALOR_FECHAMENTO_CAMBIO, T.ID_CONTRATO_CAMBIO, T.USUARIO_CRIACAO, T.CODIGO_USUARIO, T.DATA_CRIACAO,"),
        QStringLiteral("       T.SITUACAO_APROVACAO, T.DATA_BAIXA, T.VALOR_PAGO, T.USUARIO_BAIXA, T.CODIGO_TIPO_BAIXA,"),
        QStringLiteral("       T.COMPRA_GADO_APROVADA, T.ID_BOLETIM_OCORRENCIA_DEV, T.ID_BOLETIM_OCORRENCIA_GNRE,"),
        QStringLiteral("       T.SEQUENCIAL_TRIBUTACAO_ENTRADA, T.ID_CTE_VIAGEM, T.ID_ADIANTAMENTO_FORNECEDOR, T.SEQUENCIAL_ROMANEIO,"),
        QStringLiteral("       T.NUMERO_RECNO_DATAFLEX, T.DATA_INTEGRACAO, T.JUSTIFICATIVA, T.FINALIDADE_CHEQUE, T.FINALIDADE_TITULO,"),
        QStringLiteral("       T.CODIGO_REPRESENTANTE, T.PEDIDO_CHEQUE, T.ANO_NOSSO_NUMERO, T.STATUS_PAGFOR, T.DATA_BAIXA_PAGFOR,"),
        QStringLiteral("       T.USUARIO_APROVACAO_PAGTO, T.DATA_APROVACAO_PAGTO, T.USUARIO_REDIRECIONAMENTO, T.DATA_REDIRECIONAMENTO,"),
        QStringLiteral("       T.DATA_ENVIO, T.EXCLUIR_FLUXO_CAIXA, T.ID_INTEGRACAO_CONTABIL, T.TITULO_ICMS_FRETE,"),
        QStringLiteral("       T.PAGAMENTO_ANTECIPADO_LIBERADO,"),
        // what the window shows beside the codes
        QStringLiteral("       E.CODIGO_ESPECIE, E.DESCRICAO DESCRICAO_ESPECIE_TITULO,"),
        QStringLiteral("       P.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, LOCAL.RAZAO_SOCIAL RAZAO_SOCIAL_LOCAL,"),
        QStringLiteral("       %1 CGC_FORNECEDOR,").arg(parte(QStringLiteral("L.CGC"), QStringLiteral("F.CGC"))),
        QStringLiteral("       %1 RAZAO_SOCIAL_FORNECEDOR,").arg(parte(QStringLiteral("L.RAZAO_SOCIAL"), QStringLiteral("F.RAZAO_SOCIAL"))),
        QStringLiteral("       %1 TIPO_PESSOA_FORNECEDOR,").arg(parte(QStringLiteral("L.TIPO_PESSOA"), QStringLiteral("F.TIPO_PESSOA"))),
        QStringLiteral("       %1 CODIGO_CLIENTE_FORNECEDOR,").arg(parte(QStringLiteral("T.CODIGO_CLIENTE"), QStringLiteral("T.CODIGO_FORNECEDOR"))),
        QStringLiteral("       F.NOME_FANTASIA NOME_FANTASIA_FORNECEDOR, F.RAZAO_SOCIAL FAVORECIDO,"),
        QStringLiteral("       F.CODIGO_BANCO CODIGO_BANCO_F, F.CODIGO_AGENCIA CODIGO_AGENCIA_F, F.DIGITO_AGENCIA DIGITO_AGENCIA_F,"),
        QStringLiteral("       F.CONTA_CORRENTE_FORNECEDOR CONTA_CORRENTE_F, F.DIGITO_CONTA_CORRENTE DIGITO_CONTA_CORRENTE_F,"),
        QStringLiteral("       I.MASCARA, I.CIFRA, I.DESCRICAO DESCRICAO_INDICE, B.NOME NOME_BANCO,"),
        // the currency on the query's date
        QStringLiteral("       %1 || ' - ' || COALESCE(%2, '') COTACAO_DIA,").arg(textoData(QStringLiteral(":HOJE")), taxaTexto),
        QStringLiteral("       %1 VALOR_CAMBIO,").arg(kCambio),
        QStringLiteral("       %1 COTACAO_HOJE,").arg(kTaxaHoje),
        // amounts on the query's date
        QStringLiteral("       ROUND(T.VALOR, 2) VALOR_TOTAL,"),
        QStringLiteral("       CASE WHEN %1 THEN ROUND(T.VALOR * %2, 2) ELSE ROUND(T.VALOR, 2) END VALOR_TITULO,").arg(kEstrangeira, kCambio),
        QStringLiteral("       %1 VALOR_LIQUIDO,").arg(kAtualizado),
        QStringLiteral("       CASE WHEN %1 THEN ROUND(ROUND(T.VALOR - %2, 2) * %3, 2) ELSE %4 END VALOR_ATUALIZADO,")
            .arg(kEstrangeira, kLiquidado, kTaxaHoje, kAtualizado),
        QStringLiteral("       CASE WHEN %1 THEN ROUND(T.VALOR - %2, 2) ELSE ROUND(%3 / NULLIF(%4, 0), 2) END VALOR_ATUALIZADO_DOLAR,")
            .arg(kEstrangeira, kLiquidado, kAtualizado, kTaxaHoje),
        QStringLiteral("       ROUND(%1, 2) VALOR_LIQUIDO_DOLAR,").arg(kLiquidado),
        QStringLiteral("       VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE) VALOR_ABERTO,"),
        // approval
        // the texts in the program's language, bound when the title is read
        L("       CASE T.SITUACAO_APROVACAO WHEN 'N' THEN CAST(:SITUACAO_N AS VARCHAR(40))"),
        L("            WHEN 'V' THEN CAST(:SITUACAO_V AS VARCHAR(40)) WHEN 'A' THEN CAST(:SITUACAO_A AS VARCHAR(40))"),
        L("            WHEN 'R' THEN CAST(:SITUACAO_R AS VARCHAR(40)) END SITUACAO,"),
        QStringLiteral("       %1 USUARIO_VISTO,").arg(aprovacao("V", QStringLiteral("A.USUARIO"))),
        QStringLiteral("       %1 DATA_VISTO,").arg(aprovacao("V", textoDataHora(QStringLiteral("A.DATA")))),
        QStringLiteral("       %1 USUARIO_APROVACAO,").arg(aprovacao("A", QStringLiteral("A.USUARIO"))),
        QStringLiteral("       %1 DATA_APROVACAO,").arg(aprovacao("A", textoDataHora(QStringLiteral("A.DATA")))),
        QStringLiteral("       (SELECT COUNT(*) FROM KALVE_FIN.TITULO_PAGAR_APROVACAO A"),
        QStringLiteral("         WHERE A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND A.TIPO = 'V') EXISTE_VISTO,"),
        QStringLiteral("       (SELECT COUNT(*) FROM KALVE_FIN.TITULO_PAGAR_APROVACAO A"),
        QStringLiteral("         WHERE A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND A.TIPO = 'A') EXISTE_APROVACAO,"),
        QStringLiteral("       %1 DATA_HORA_REDIRECIONAMENTO,").arg(textoDataHora(QStringLiteral("T.DATA_REDIRECIONAMENTO"))),
        // electronic payment
        QStringLiteral("       CASE WHEN T.DATA_BAIXA IS NULL AND EXISTS (SELECT 1 FROM KALVE_FIN.ITEM_PAGAMENTO_ELETRONICO IPE"),
        QStringLiteral("            WHERE IPE.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND IPE.RETORNO IS NULL)"),
        QStringLiteral("            THEN 1 ELSE 0 END RETORNO,"),
        QStringLiteral("       CASE T.TIPO_DESCONTO WHEN 'P' THEN '%' WHEN 'V' THEN '$' END DESC_TIPO_DESCONTO,"),
        QStringLiteral("       (SELECT CASE WHEN COUNT(DISTINCT M.DESCRICAO_MODALIDADE) > 1 THEN 'DIVERSAS'"),
        QStringLiteral("                    ELSE MAX(M.DESCRICAO_MODALIDADE) END"),
        QStringLiteral("          FROM KALVE_FIN.TITULO_PAGAR_MODALIDADE M"),
        QStringLiteral("         WHERE M.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) DESCRICAO_MODALIDADE_PAGAMENTO,"),
        QStringLiteral("       %1 CODIGO_BANCO_PAGAMENTO,").arg(pagamentos(QStringLiteral("AG.CODIGO_BANCO"), "DIVERSOS")),
        QStringLiteral("       %1 CODIGO_AGENCIA_PAGAMENTO,").arg(pagamentos(QStringLiteral("AG.CODIGO_AGENCIA"), "DIVERSAS")),
        QStringLiteral("       %1 NUMERO_CONTA_PAGAMENTO,").arg(pagamentos(QStringLiteral("CT.NUMERO_CONTA"), "DIVERSAS")),
        QStringLiteral("       %1 DOCUMENTO_PAGAMENTO,").arg(pagamentos(QStringLiteral("MB.DOCUMENTO"), "DIVERSOS")),
        QStringLiteral("       (SELECT COUNT(*) FROM KALVE_FIN.CONTRATO_CAMBIO CC"),
        QStringLiteral("         WHERE CC.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) CONTRATO_CAMBIO,"),
        // the favoured party
        QStringLiteral("       %1 CGC_FAVORECIDO,").arg(favorecido(QStringLiteral("F_FAV_CCE.CGC"), QStringLiteral("FAVORECIDO.CGC"))),
        QStringLiteral("       %1 BANCO_FAV,")
            .arg(favorecido(hifen(QStringLiteral("CCE.CODIGO_BANCO"), QStringLiteral("BFAV_CCE.NOME")),
                            hifen(QStringLiteral("FAVORECIDO.CODIGO_BANCO"), QStringLiteral("BFAV.NOME")))),
        QStringLiteral("       %1 CODIGO_AGENCIA_FAV,")
            .arg(favorecido(hifen(QStringLiteral("CCE.AGENCIA"), QStringLiteral("CCE.DIGITO_AGENCIA")),
                            hifen(QStringLiteral("FAVORECIDO.CODIGO_AGENCIA"), QStringLiteral("FAVORECIDO.DIGITO_AGENCIA")))),
        QStringLiteral("       %1 CONTA_CORRENTE_FAV,")
            .arg(favorecido(hifen(QStringLiteral("CCE.CONTA"), QStringLiteral("CCE.DIGITO_CONTA")),
                            hifen(QStringLiteral("FAVORECIDO.CONTA_CORRENTE_FORNECEDOR"),
                                  QStringLiteral("FAVORECIDO.DIGITO_CONTA_CORRENTE")))),
        QStringLiteral("       CCE.TIPO_PESSOA TIPO_PESSOA_FAVORECIDO_CCE, CCE.CODIGO_BANCO CODIGO_BANCO_FAVORECIDO_CCE,"),
        QStringLiteral("       CCE.AGENCIA AGENCIA_FAVORECIDO_CCE, CCE.DIGITO_AGENCIA DIGITO_AGENCIA_CCE,"),
        QStringLiteral("       CCE.CONTA CONTA_FAVORECIDO_CCE, CCE.DIGITO_CONTA DIGITO_CONTA_FAVORECIDO_CCE,"),
        QStringLiteral("       FAVORECIDO.RAZAO_SOCIAL RAZAO_FAVORECIDO,"),
        // the query's own parameters
        QStringLiteral("       CAST(:ABERTO AS VARCHAR(1)) P_ABERTO, CAST(:VENCIDO AS VARCHAR(1)) P_VENCIDO,"),
        QStringLiteral("       CAST(:LIQUIDADO AS VARCHAR(1)) P_LIQUIDADO, CAST(:CHAVE AS BIGINT) P_CHAVE,"),
        QStringLiteral("       CAST(:HOJE AS VARCHAR(10)) P_HOJE, CAST(:USUARIO AS VARCHAR(30)) USUARIO,"),
        QStringLiteral("       CAST(:EMPRESA AS BIGINT) P_EMPRESA, CAST(:RETORNO_PAGFOR AS INTEGER) P_RETORNO_PAGFOR"),
        QStringLiteral("  FROM KALVE_FIN.TITULO_PAGAR T"),
        QStringLiteral("  JOIN KALVE_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE"),
        QStringLiteral("  JOIN KALVE_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral("  JOIN KALVE_FIS.EMPRESA P ON P.CODIGO_EMPRESA = T.CODIGO_EMPRESA"),
        QStringLiteral("  JOIN KALVE_FIS.EMPRESA LOCAL ON LOCAL.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL"),
        // one row whether the configuration has one or none
        QStringLiteral("  CROSS JOIN (SELECT MAX(C.MOEDA_NACIONAL) MOEDA_NACIONAL FROM KALVE.CONFIG_KALVE C) CFG"),
        QStringLiteral("  LEFT JOIN KALVE_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"),
        QStringLiteral("  LEFT JOIN KALVE_FIN.CLIENTE L ON L.CODIGO_CLIENTE = T.CODIGO_CLIENTE"),
        QStringLiteral("  LEFT JOIN KALVE_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO"),
        QStringLiteral("  LEFT JOIN KALVE_MAT.FORNECEDOR FAVORECIDO ON FAVORECIDO.CODIGO_FORNECEDOR = T.CODIGO_FAVORECIDO"),
        QStringLiteral("  LEFT JOIN KALVE_FIN.BANCO BFAV ON BFAV.CODIGO_BANCO = FAVORECIDO.CODIGO_BANCO"),
        QStringLiteral("  LEFT JOIN KALVE_FIN.CONTA_CORRENTE_ENTIDADE CCE ON CCE.ID_CONTA_CORRENTE_ENTIDADE = T.ID_CONTA_CORRENTE_ENTIDADE"),
        QStringLiteral("  LEFT JOIN KALVE_FIN.BANCO BFAV_CCE ON BFAV_CCE.CODIGO_BANCO = CCE.CODIGO_BANCO"),
        // the supplier of the account's entity: the favoured one when it is that entity's, else the first
        QStringLiteral("  LEFT JOIN KALVE_MAT.FORNECEDOR F_FAV_CCE ON F_FAV_CCE.CODIGO_FORNECEDOR ="),
        QStringLiteral("       COALESCE(CASE WHEN FAVORECIDO.ID_ENTIDADE = CCE.ID_ENTIDADE THEN FAVORECIDO.CODIGO_FORNECEDOR END,"),
        QStringLiteral("                (SELECT MIN(X.CODIGO_FORNECEDOR) FROM KALVE_MAT.FORNECEDOR X WHERE X.ID_ENTIDADE = CCE.ID_ENTIDADE))"),
        QStringLiteral(" WHERE T.CODIGO_EMPRESA IN (SELECT EP.CODIGO_EMPRESA FROM KALVE.EMPRESAS_PERMITIDAS EP)"),
        QStringLiteral("   AND T.CODIGO_EMPRESA_LOCAL IN (SELECT EP.CODIGO_EMPRESA FROM KALVE.EMPRESAS_PERMITIDAS EP)"),
    };
    // Blocks that are switched on add up, since each one is a further AND: CRITERIO-B and
    // CRITERIO-C together would select nothing, because a due date cannot be both before the day
    // and not before it. CRITERIO-F exists for the combination that two ANDs cannot express,
    // titles not yet overdue or already settled. A name added here also has to go into
    // BlocosCriterio, or opening the query will not reset the block.
    const struct {
        const char *nome;
        const char *condicao;
    } blocos[] = {
        {"CRITERIO-A", "T.DATA_BAIXA IS NULL"},
        {"CRITERIO-B", "T.DATA_VENCIMENTO >= :HOJE"},
        {"CRITERIO-C", "T.DATA_VENCIMENTO < :HOJE"},
        {"CRITERIO-D", "T.DATA_BAIXA > '1500-01-01'"},
        {"CRITERIO-F", "(T.DATA_VENCIMENTO >= :HOJE OR T.DATA_BAIXA IS NOT NULL)"},
        {"CRITERIO-U", "T.USUARIO_CRIACAO = :USUARIO"},
        {"CRITERIO-E", "T.CODIGO_EMPRESA = :EMPRESA"},
        {"CRITERIO-R", "T.DATA_BAIXA IS NULL AND EXISTS (SELECT 1 FROM KALVE_FIN.ITEM_PAGAMENTO_ELETRONICO IPE"
                       " WHERE IPE.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND IPE.RETORNO IS NULL)"},
        // the list's word search
        {"CRITERIO-00", "T.NUMERO_TITULO = :NUMERO_TITULO"},
        {"CRITERIO-01", "T.SEQUENCIAL_TITULO_PAGAR = :CHAVE"},
        {"CRITERIO-02", "E.CODIGO_ESPECIE = :CODIGO_ESPECIE"},
        {"CRITERIO-03", "T.NUMERO_TITULO_BANCO = :NUMERO_TITULO_BANCO"},
        {"CRITERIO-04", "F.RAZAO_SOCIAL = :RAZAO_SOCIAL"},
        {"CRITERIO-05", "F.NOME_FANTASIA = :NOME_FANTASIA"},
        {"CRITERIO-06", "T.DATA_EMISSAO = :DATA_EMISSAO"},
        {"CRITERIO-07", "T.DATA_VENCIMENTO = :DATA_VENCIMENTO"},
        {"CRITERIO-08", "T.DATA_BAIXA = :DATA_BAIXA"},
        {"CRITERIO-09", "T.VALOR = :VALOR"},
        {"CRITERIO-10", "T.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"},
    };
    // The conditions are written with single colons in the table; bloco doubles them as it wraps
    // each one.
    for (const auto &b : blocos)
        sql << bloco(QLatin1String(b.nome), QLatin1String(b.condicao));
    // Kept out of the table because its condition is put together at run time. It lets through
    // only titles whose kind has been released to the user, with the user names compared as
    // UsuarioDaLiberacao compares them.
    sql << bloco(QStringLiteral("CRITERIO-U2"),
                 QStringLiteral("EXISTS (SELECT 1 FROM KALVE_FIN.ESPECIE_TITULO_USUARIO ETU"
                                " WHERE ETU.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO AND ") +
                     UsuarioDaLiberacao(QStringLiteral("ETU.USUARIO"), QStringLiteral(":USUARIO")) + QLatin1Char(')'));
    return sql;
}

// Amounts reach the table rounded as its columns hold them, so that SQLite's REAL columns keep what
// PostgreSQL's numeric ones keep (the fine and the daily interest come from percentages with more
// places); empty amounts become 0 where the title window always counted them as 0.
QString quantia(const char *campo, int casas = 2)
{
    // quantia("MULTA") gives "ROUND(CAST(:MULTA AS NUMERIC), 2)". The cast is required: PostgreSQL
    // has a ROUND with a number of places for numeric only, and a bare parameter has no type of
    // its own. An empty amount stays Null.
    return QStringLiteral("ROUND(CAST(:%1 AS NUMERIC), %2)").arg(QLatin1String(campo)).arg(casas);
}

QString quantiaOuZero(const char *campo, int casas = 2)
{
    // The COALESCE is outside the rounding, so a Null passes through cast and ROUND unchanged and
    // only then becomes 0.
    return QStringLiteral("COALESCE(%1, 0)").arg(quantia(campo, casas));
}

// Columns both statements write. Dates need no truncation here: a date field of the dataset holds
// the day alone, and is sent as that day.
QList<QPair<QString, QString>> colunasGravadas()
{
    // For a column saved as it stands: c("ORIGEM") pairs ORIGEM with :ORIGEM, so the parameter
    // bears the name of the dataset field that supplies it.
    const auto c = [](const char *coluna) { return QPair<QString, QString>(QLatin1String(coluna), QStringLiteral(":") + QLatin1String(coluna)); };
    // For a column whose value passes through an expression; the expression has to name the
    // parameter itself.
    const auto e = [](const char *coluna, const QString &expressao) { return QPair<QString, QString>(QLatin1String(coluna), expressao); };
    // An empty or Null NUMERO_TITULO_BANCO is stored as a full stop. Amounts are rounded to 2
    // places and the percentages JUROS_MULTA and JUROS_MORA to 4. VALOR, DESCONTO, TAXA_BOLETO and
    // VALOR_CARTEIRA use quantia, so when empty they are sent as Null and not as 0.
    return {
        c("CODIGO_EMPRESA"), c("CODIGO_EMPRESA_LOCAL"), c("SEQUENCIAL_ESPECIE_TITULO"), c("CODIGO_FORNECEDOR"), c("NUMERO_TITULO"),
        e("NUMERO_TITULO_BANCO", QStringLiteral("COALESCE(NULLIF(CAST(:NUMERO_TITULO_BANCO AS VARCHAR(30)), ''), '.')")),
        c("DATA_EMISSAO"), c("DATA_VENCIMENTO_ORIGINAL"), c("DATA_VENCIMENTO"), e("VALOR", quantia("VALOR")), c("CODIGO_INDICE"),
        e("MULTA", quantiaOuZero("MULTA")), e("JUROS_MULTA", quantiaOuZero("JUROS_MULTA", 4)),
        e("MORA_DIARIA", quantiaOuZero("MORA_DIARIA")), e("JUROS_MORA", quantiaOuZero("JUROS_MORA", 4)),
        e("VALOR_JUROS", quantiaOuZero("VALOR_JUROS")), e("DESCONTO", quantia("DESCONTO")), c("TIPO_DESCONTO"), c("DATA_DESCONTO"),
        e("DESCONTO_DIARIO", quantiaOuZero("DESCONTO_DIARIO")), e("ABATIMENTO", quantiaOuZero("ABATIMENTO")),
        e("DESPESAS", quantiaOuZero("DESPESAS")), e("TAXA_BOLETO", quantia("TAXA_BOLETO")), c("CODIGO_BANCO"), c("ORIGEM"),
        c("ID_CONTRATO"), c("DOCUMENTO"), c("CODIGO_OBJETO_CUSTO"), c("CODIGO_EMPENHO"), c("CODIGO_FAVORECIDO"),
        c("ID_CONTA_CORRENTE_ENTIDADE"), c("RAZAO_SOCIAL_FAVORECIDO"), c("TIPO_PESSOA_FAVORECIDO"), c("CNPJ_CPF_FAVORECIDO"),
        c("CODIGO_BANCO_FORNECEDOR"), c("CODIGO_AGENCIA_FORNECEDOR"), c("DIGITO_AGENCIA_FORNECEDOR"), c("CONTA_CORRENTE_FORNECEDOR"),
        c("DIGITO_CONTA_FORNECEDOR"), c("TIPO_CONTA"), c("MODALIDADE_PAGAMENTO"), c("CAMPO_LIVRE"), c("FINALIDADE_DOC"),
        c("TIPO_DOCUMENTO"), c("INSTRUCAO"), c("CARTEIRA"), c("FATOR_VENCIMENTO"), c("DIGITO_CODIGO_BARRA"), c("NOSSO_NUMERO"),
        e("VALOR_CARTEIRA", quantia("VALOR_CARTEIRA")), c("OBSERVACAO"), c("OBSERVACAO_PAGFOR"), c("DATA_FECHAMENTO_CAMBIO"),
        c("ID_CONTRATO_CAMBIO"), c("USUARIO_CRIACAO"), c("COMPRA_GADO_APROVADA"), c("ID_BOLETIM_OCORRENCIA_DEV"),
        c("ID_BOLETIM_OCORRENCIA_GNRE"), c("SEQUENCIAL_TRIBUTACAO_ENTRADA"), c("ID_CTE_VIAGEM"),
    };
}

// Fills the update, insert and delete statements of the title from one shared list of columns, so
// that a column added to colunasGravadas is saved both on creation and on change. Only the columns
// that the two treat differently are added here by hand.
void montaAtualizacao(db::UpdateSQL &u)
{
    const QList<QPair<QString, QString>> comuns = colunasGravadas();

    QStringList atribuicoes;
    for (const auto &[coluna, valor] : comuns)
        atribuicoes << QStringLiteral("       %1 = %2").arg(coluna, valor);
    // VALOR_DOCUMENTO and VALOR_FECHAMENTO_CAMBIO are not in the shared list because the two
    // statements handle an empty amount differently. The update leaves an empty document amount
    // Null and writes an empty closing rate as 0; the insert writes 0 for the document amount and
    // leaves the closing rate Null.
    atribuicoes << QStringLiteral("       VALOR_DOCUMENTO = %1").arg(quantia("VALOR_DOCUMENTO"));
    atribuicoes << QStringLiteral("       VALOR_FECHAMENTO_CAMBIO = %1").arg(quantiaOuZero("VALOR_FECHAMENTO_CAMBIO", 6));
    u.ModifySQL = QStringList{QStringLiteral("UPDATE KALVE_FIN.TITULO_PAGAR SET")};
    // The comma follows every assignment but the last, because the WHERE comes straight after the
    // list.
    for (int i = 0; i < atribuicoes.size(); ++i)
        u.ModifySQL << atribuicoes[i] + (i + 1 < atribuicoes.size() ? QStringLiteral(",") : QString());
    // The row is found by its key alone; the other values as they were read are not compared.
    u.ModifySQL << QStringLiteral(" WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR");

    // The key, the invoice, the user's id, the advance and the shipping list are given once, when
    // the title is created.
    QList<QPair<QString, QString>> insercao{
        {QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), QStringLiteral(":SEQUENCIAL_TITULO_PAGAR")},
        {QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), QStringLiteral(":SEQUENCIAL_NOTA_ENTRADA")},
        {QStringLiteral("CODIGO_USUARIO"), QStringLiteral(":CODIGO_USUARIO")},
        {QStringLiteral("ID_ADIANTAMENTO_FORNECEDOR"), QStringLiteral(":ID_ADIANTAMENTO_FORNECEDOR")},
        {QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral(":SEQUENCIAL_ROMANEIO")},
    };
    // Column and expression stay together as pairs until the split below, which is what keeps the
    // nth value under the nth column however the list is changed.
    insercao << comuns;
    insercao << QPair<QString, QString>(QStringLiteral("VALOR_DOCUMENTO"), quantiaOuZero("VALOR_DOCUMENTO"));
    insercao << QPair<QString, QString>(QStringLiteral("VALOR_FECHAMENTO_CAMBIO"), quantia("VALOR_FECHAMENTO_CAMBIO", 6));
    QStringList colunas, valores;
    for (const auto &[coluna, valor] : insercao) {
        colunas << coluna;
        valores << valor;
    }
    u.InsertSQL = QStringList{QStringLiteral("INSERT INTO KALVE_FIN.TITULO_PAGAR (")};
    // Six columns go on a line, and a line ends in a comma only if more follow: 13 columns would
    // make lines of 6, 6 and 1, the first two with a comma. mid() returns what is left when fewer
    // than six remain.
    for (int i = 0; i < colunas.size(); i += 6)
        u.InsertSQL << QStringLiteral("    ") + colunas.mid(i, 6).join(QStringLiteral(", ")) +
                           (i + 6 < colunas.size() ? QStringLiteral(",") : QString());
    u.InsertSQL << QStringLiteral(") VALUES (");
    for (int i = 0; i < valores.size(); ++i)
        u.InsertSQL << QStringLiteral("    ") + valores[i] + (i + 1 < valores.size() ? QStringLiteral(",") : QString());
    u.InsertSQL << QStringLiteral(")");

    u.DeleteSQL = QStringList{QStringLiteral("DELETE FROM KALVE_FIN.TITULO_PAGAR"),
                              QStringLiteral(" WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR")};
}

// Fields shown with two decimal places. The handler that uses these names ignores one that the
// result does not have, so a misspelt name shows up only as a missing format.
const char *const kFormatoValor[] = {
    "VALOR",       "VALOR_TITULO",    "VALOR_PAGO",     "VALOR_LIQUIDO",    "DESPESAS",
    "ABATIMENTO",  "DESCONTO",        "MULTA",          "MORA_DIARIA",      "JUROS_MULTA",
    "JUROS_MORA",  "DESCONTO_DIARIO", "VALOR_JUROS",    "VALOR_CARTEIRA",   "TAXA_BOLETO",
    "VALOR_ATUALIZADO", "VALOR_ATUALIZADO_DOLAR", "VALOR_TOTAL", "VALOR_LIQUIDO_DOLAR",
};
// Rates are shown with four places. COTACAO_DIA is not among them because the query already
// delivers it as text.
const char *const kFormatoTaxa[] = {"VALOR_FECHAMENTO_CAMBIO", "VALOR_CAMBIO", "COTACAO_HOJE"};

} // namespace

// Has to name every block that sqlTituloPagar writes. Q_TituloPagarBeforeOpen switches off exactly
// these, so a block left out here would stay on from one opening to the next.
const QStringList TF_Titulo_Pagar::BlocosCriterio{
    QStringLiteral("CRITERIO-00"), QStringLiteral("CRITERIO-01"), QStringLiteral("CRITERIO-02"), QStringLiteral("CRITERIO-03"),
    QStringLiteral("CRITERIO-04"), QStringLiteral("CRITERIO-05"), QStringLiteral("CRITERIO-06"), QStringLiteral("CRITERIO-07"),
    QStringLiteral("CRITERIO-08"), QStringLiteral("CRITERIO-09"), QStringLiteral("CRITERIO-10"), QStringLiteral("CRITERIO-A"),
    QStringLiteral("CRITERIO-B"),  QStringLiteral("CRITERIO-C"),  QStringLiteral("CRITERIO-D"),  QStringLiteral("CRITERIO-E"),
    QStringLiteral("CRITERIO-U"),  QStringLiteral("CRITERIO-U2"), QStringLiteral("CRITERIO-R"),  QStringLiteral("CRITERIO-F"),
};

// Leaves the title query ready but closed, and opens only the small parameter query. The title
// query keeps a pointer to UpdateSQL1 and handlers that capture this object, so the object has to
// stay at its address for as long as the query is used.
TF_Titulo_Pagar::TF_Titulo_Pagar(db::Connection &conn)
    : Q_TituloPagar(conn), Q_BloqueiaAlteracaoTitulo(conn), m_conn(&conn)
{
    Q_TituloPagar.Name = QStringLiteral("Q_TituloPagar");
    Q_TituloPagar.SQL = sqlTituloPagar();
    Q_TituloPagar.CachedUpdates = true;
    // The statements are complete before the query is given the object that holds them.
    montaAtualizacao(UpdateSQL1);
    Q_TituloPagar.UpdateObject = &UpdateSQL1;
    // A caller that binds only the key still opens the query.
    Q_TituloPagar.ParamByName(QStringLiteral("EMPRESA")).setAsInteger(0);
    // 0 stands for no restriction: Q_TituloPagarBeforeOpen switches on the company and the key
    // criteria only for values other than 0.
    Q_TituloPagar.ParamByName(QStringLiteral("CHAVE")).setAsInteger(0);
    // These three are merely selected back as P_ABERTO, P_LIQUIDADO and P_VENCIDO; the handler
    // before the opening chooses no block by them.
    for (const char *situacao : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        Q_TituloPagar.ParamByName(QLatin1String(situacao)).setAsString(QStringLiteral("N"));
    Q_TituloPagar.ParamByName(QStringLiteral("RETORNO_PAGFOR")).setAsInteger(0);
    // Set before the first opening, since it is this handler that binds the date, the user and the
    // approval texts the SELECT needs.
    Q_TituloPagar.BeforeOpen = [this](db::Query &q) { Q_TituloPagarBeforeOpen(q); };
    Q_TituloPagar.AfterOpen = [this](db::Query &q) { Q_TituloPagarAfterOpen(q); };
    MainTable = &Q_TituloPagar;

    v_origem = QStringLiteral("O");
    vCapitalGiro = false;
    // Taken before any opening, so the copy still has every block switched off.
    sql_titulo_pagar = Q_TituloPagar.Text();

    Q_BloqueiaAlteracaoTitulo.Name = QStringLiteral("Q_BloqueiaAlteracaoTitulo");
    Q_BloqueiaAlteracaoTitulo.SQL = QStringList{QStringLiteral("SELECT ALTERA_TITULO_PAGAR FROM KALVE_FIN.PARAMETROS"),
                                                QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")};
    // Without a current company the parameter is Null. A comparison with Null matches no row, so
    // the query opens empty and alteraTituloPagar answers 0.
    const QVariant empresa = EmpresaAtual(conn);
    db::Parametro &p = Q_BloqueiaAlteracaoTitulo.ParamByName(QStringLiteral("CODIGO_EMPRESA"));
    if (empresa.isNull())
        p.Clear();
    else
        p.setAsInteger(empresa.toLongLong());
    // Read once, here; alteraTituloPagar answers from this result and does not go back to the
    // server.
    Q_BloqueiaAlteracaoTitulo.Open();
}

TF_Titulo_Pagar::~TF_Titulo_Pagar() = default;

// Decides which rows the opening may read. The order matters: first everything off, then the
// blocks for the user's rights, then those asked for through EMPRESA, RETORNO_PAGFOR and CHAVE.
// The last ones narrow the first and never widen them, because all are joined by AND.
void TF_Titulo_Pagar::Q_TituloPagarBeforeOpen(db::Query &DataSet)
{
    // Clears what an earlier opening switched on; otherwise a key or company criterion would still
    // apply after its parameter had gone back to 0. A criterion from the list switched on before
    // the opening does not survive this either.
    AtivaBlocoSQL(DataSet, BlocosCriterio, false);

    const QString usuario = UsuarioBanco(*m_conn).trimmed();
    // The server's date, without its time, so that workstations with different clocks see the same
    // rates, updated amounts and overdue titles.
    DataSet.ParamByName(QStringLiteral("HOJE")).setAsDate(DataServidor(*m_conn).date());
    DataSet.ParamByName(QStringLiteral("USUARIO")).setAsString(usuario);

    // Without the right to see other users' titles (or without an employee row) only the
    // titles the user created are read.
    db::Query funcionario(*m_conn);
    // Looked up again at each opening, so a change of the right takes effect when the query is
    // next opened, without a new object.
    funcionario.SQL = QStringList{QStringLiteral("SELECT VISUALIZAR_TITULO_PAGAR FROM KALVE_RH.FUNCIONARIO"),
                                  QStringLiteral(" WHERE USERNAME = :USUARIO")};
    funcionario.ParamByName(QStringLiteral("USUARIO")).setAsString(usuario);
    funcionario.Open();
    // IsEmpty has to be tested first: without an employee row there is no field to read.
    if (funcionario.IsEmpty() || funcionario.Fields(0).AsInteger() == 0)
        AtivaBlocoSQL(DataSet, {QStringLiteral("CRITERIO-U")}, true);
    funcionario.Close();

    // Binds SITUACAO_N, SITUACAO_V, SITUACAO_A and SITUACAO_R, which the CASE of the column
    // SITUACAO returns. Because it happens at each opening, the texts follow the language in use
    // at that moment.
    for (const char *codigo : {"N", "V", "A", "R"})
        DataSet.ParamByName(QStringLiteral("SITUACAO_") + QLatin1String(codigo))
            .setAsString(TextoSituacaoAprovacao(QLatin1String(codigo)));

    // Switched on for everybody, including users who may see the titles of others: a title whose
    // kind is not released to the user is not read at all.
    AtivaBlocoSQL(DataSet, {QStringLiteral("CRITERIO-U2")}, true);
    if (DataSet.ParamByName(QStringLiteral("EMPRESA")).Value().toLongLong() != 0)
        AtivaBlocoSQL(DataSet, {QStringLiteral("CRITERIO-E")}, true);
    // Limits the rows to unsettled titles with an electronic payment item that has had no return
    // yet, the same condition that sets the column RETORNO to 1.
    if (DataSet.ParamByName(QStringLiteral("RETORNO_PAGFOR")).Value().toLongLong() == 1)
        AtivaBlocoSQL(DataSet, {QStringLiteral("CRITERIO-R")}, true);
    // Comes on top of the other criteria, so a key alone does not bring a title the user may not
    // see.
    if (DataSet.ParamByName(QStringLiteral("CHAVE")).Value().toLongLong() != 0)
        AtivaBlocoSQL(DataSet, {QStringLiteral("CRITERIO-01")}, true);
}

// Runs after the opening because the fields exist only then. The formats change how an amount is
// shown, not its value.
void TF_Titulo_Pagar::Q_TituloPagarAfterOpen(db::Query &DataSet)
{
    for (const char *nome : kFormatoValor)
        if (db::Campo *c = DataSet.FindField(QLatin1String(nome)))
            c->DisplayFormat = QStringLiteral(",0.00");
    for (const char *nome : kFormatoTaxa)
        if (db::Campo *c = DataSet.FindField(QLatin1String(nome)))
            c->DisplayFormat = QStringLiteral(",0.0000");
}

// Opens the query for one title, or for all that the criteria let through when chave is 0. False
// means that no row passed the criteria: the title may exist and still belong to another company,
// be of a kind not released to the user, or have been created by someone else.
bool TF_Titulo_Pagar::abre(qint64 empresa, qint64 chave)
{
    // The new parameters take effect only with a new opening, which also runs the handler that
    // chooses the blocks again.
    Q_TituloPagar.Close();
    Q_TituloPagar.ParamByName(QStringLiteral("EMPRESA")).setAsInteger(empresa);
    Q_TituloPagar.ParamByName(QStringLiteral("CHAVE")).setAsInteger(chave);
    for (const char *situacao : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        Q_TituloPagar.ParamByName(QLatin1String(situacao)).setAsString(QStringLiteral("S"));
    Q_TituloPagar.Open();
    return !Q_TituloPagar.IsEmpty();
}

// The company's ALTERA_TITULO_PAGAR parameter, or 0 when the query is closed or the company has no
// row of parameters.
int TF_Titulo_Pagar::alteraTituloPagar() const
{
    // Reading fields needs a query that is not const; nothing in it is changed here.
    auto &q = const_cast<db::Query &>(Q_BloqueiaAlteracaoTitulo);
    if (!q.Active() || q.IsEmpty())
        return 0;
    return int(q.FieldByName(QStringLiteral("ALTERA_TITULO_PAGAR")).AsInteger());
}

// ---------------------------------------------------------------- the title's state

QString EstadoTitulo::codigo() const
{
    // These codes stay the same in every language, so they can serve as keys, which the translated
    // words of texto() cannot. There is no default label, so a compiler can point out a state
    // added later and not handled here.
    switch (situacao) {
    case SituacaoTitulo::Vencido: return QStringLiteral("vencido");
    case SituacaoTitulo::Liquidado: return QStringLiteral("liquidado");
    case SituacaoTitulo::Aberto: break;
    }
    return QStringLiteral("aberto");
}

QString EstadoTitulo::texto() const
{
    // The words are looked up at each call and so follow a change of language; the fallback after
    // the switch is the open state, as in codigo().
    switch (situacao) {
    case SituacaoTitulo::Vencido: return QCoreApplication::translate("TF_Titulo_Pagar", "Vencido");
    case SituacaoTitulo::Liquidado: return QCoreApplication::translate("TF_Titulo_Pagar", "Liquidado");
    case SituacaoTitulo::Aberto: break;
    }
    return QCoreApplication::translate("TF_Titulo_Pagar", "Aberto");
}

// Settlement takes precedence over the due date, so a title paid late is settled and not overdue.
// The due date itself still counts as in time: with today the 10th, a title due on the 10th is
// open and one due on the 9th is overdue. An invalid date means there is none, and without a due
// date a title never becomes overdue.
EstadoTitulo EstadoDoTitulo(const QDate &dataBaixa, const QDate &vencimento, bool retornoPendente, const QDate &hoje)
{
    EstadoTitulo e;
    if (dataBaixa.isValid())
        e.situacao = SituacaoTitulo::Liquidado;
    else if (vencimento.isValid() && vencimento < hoje)
        e.situacao = SituacaoTitulo::Vencido;
    // Independent of the state above: an overdue title can be waiting for the bank's return as
    // well. Once settled it no longer waits, whatever the caller passes.
    e.aguardandoRetorno = retornoPendente && !dataBaixa.isValid();
    return e;
}

// Takes the values from the current row, so the query has to be open and standing on a title.
EstadoTitulo EstadoDoTitulo(db::Query &titulo)
{
    const auto data = [&](const char *campo) {
        const db::Campo &c = titulo.FieldByName(QLatin1String(campo));
        // A Null becomes an invalid date, which the rule above takes as absent.
        return c.IsNull() ? QDate() : c.AsDate();
    };
    // Today is the day the query was opened with, read back from P_HOJE, and not the clock of the
    // workstation. The state therefore agrees with the amounts of the same row even if midnight
    // passes while the window is open.
    return EstadoDoTitulo(data("DATA_BAIXA"), data("DATA_VENCIMENTO"),
                          titulo.FieldByName(QStringLiteral("RETORNO")).AsInteger() == 1,
                          QDate::fromString(titulo.FieldByName(QStringLiteral("P_HOJE")).AsString(), Qt::ISODate));
}

// True only for a currency that is neither of the two configured ones. With 1 as the national and
// 2 as the foreign currency, a title in 3 shows the rate and titles in 1 or 2 do not.
bool MostraCotacaoDia(db::Connection &conn, const QVariant &codigoIndice)
{
    // A title whose currency has not been filled in yet shows no rate.
    if (codigoIndice.isNull() || codigoIndice.toString().trimmed().isEmpty())
        return false;
    const qint64 indice = codigoIndice.toLongLong();
    for (const char *coluna : {"MOEDA_NACIONAL", "MOEDA_ESTRANGEIRA1"}) {
        const QVariant v = ValorConfiguracao(conn, QLatin1String(coluna));
        // A column that is not configured is passed over; converted to a number it would be 0 and
        // could match a currency code of 0.
        if (!v.isNull() && v.toLongLong() == indice)
            return false;
    }
    return true;
}

// The code has to match exactly, and an unknown one gives an empty text. A new code needs a branch
// here, a WHEN with its parameter in the SITUACAO column and a place in the loop of
// Q_TituloPagarBeforeOpen that binds the texts.
QString TextoSituacaoAprovacao(const QString &codigo)
{
    if (codigo == QLatin1String("N"))
        return QCoreApplication::translate("TF_Titulo_Pagar", "Pendente");
    if (codigo == QLatin1String("V"))
        return QCoreApplication::translate("TF_Titulo_Pagar", "Vistado");
    if (codigo == QLatin1String("A"))
        return QCoreApplication::translate("TF_Titulo_Pagar", "Aprovado");
    if (codigo == QLatin1String("R"))
        return QCoreApplication::translate("TF_Titulo_Pagar", "Não Aprovado");
    return QString();
}

QString UsuarioDaLiberacao(const QString &coluna, const QString &usuario)
{
    // Both arguments are SQL expressions that go into the statement as they are, so the caller
    // passes a column and a parameter name such as ":USUARIO", not the user's name itself. Case
    // and surrounding blanks make no difference: " ana" and "ANA" are the same user.
    return QStringLiteral("UPPER(TRIM(%1)) = UPPER(TRIM(%2))").arg(coluna, usuario);
}

QString DescricaoOrigem(const QString &codigo)
{
    // QT_TRANSLATE_NOOP only marks the words for the translation files and leaves them as they
    // are, so this static table can be built once and still follow a later change of language. The
    // context given here has to be the same as in the translate call below, or the translation is
    // not found.
    static const char *const origens[][2] = {
        {"M", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Notas de Entradas")},
        {"T", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Contratos")},
        {"A", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Adiantamento")},
        {"D", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Outras Despesas")},
        {"P", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Previsões")},
        {"C", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Acadêmico")},
        {"O", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Conversão")},
        {"L", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Folha Pagamento")},
    };
    // The code is trimmed because a fixed-width column may deliver it padded with blanks; upper
    // and lower case are still told apart.
    for (const auto &o : origens)
        if (codigo.trimmed() == QLatin1String(o[0]))
            return QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", o[1]);
    // An unknown or empty code gives an empty text and not an error.
    return QString();
}

} // namespace kalve
