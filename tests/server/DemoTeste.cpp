// The demo ERP loads on both backends with consistent, valid data.
#include "AuxiliarServidor.h"
#include "support/BancoTeste.h"

#include <QRegularExpression>

namespace kalve::test {
namespace {

// Check digits computed here independently of the seed.
bool documentoValido(const QString &texto)
{
    // The text is copied because remove() edits in place. With only 0-9 left, a formatted number
    // and a bare one take the same path, and digitValue() below gets nothing but digits.
    const QString d = QString(texto).remove(QRegularExpression(QStringLiteral("[^0-9]")));
    // A CPF has 11 digits and a CNPJ 14. Any other length, empty text included, is refused before
    // a digit is read.
    if (d.size() != 11 && d.size() != 14)
        return false;
    // Digits ahead of the two check digits: 9 for a CPF, 12 for a CNPJ.
    const int n = int(d.size()) - 2;
    // The second check digit also covers the first, so the second pass sums one digit more: 9 then
    // 10 for a CPF, 12 then 13 for a CNPJ. In both passes d.at(tamanho) is the digit being
    // checked.
    for (int k = 0; k < 2; ++k) {
        const int tamanho = n + k;
        int soma = 0;
        for (int i = 0; i < tamanho; ++i) {
            // CPF weights fall by one down to 2 at the last summed digit (10..2, then 11..2). CNPJ
            // weights grow from 2 to 9 going leftwards and start again at 2, so twelve digits get
            // 5 4 3 2 9 8 7 6 5 4 3 2.
            const int peso = d.size() == 11 ? tamanho + 1 - i : 2 + (tamanho - 1 - i) % 8;
            soma += d.at(i).digitValue() * peso;
        }
        // For 11.222.333/0001-81 the first sum is 102, remainder 3, digit 11 - 3 = 8; the second
        // is 120, remainder 10, digit 1. Remainders 0 and 1 would give 11 and 10, which do not fit
        // in one digit, so they map to 0.
        const int r = soma % 11;
        if (d.at(tamanho).digitValue() != (r < 2 ? 0 : 11 - r))
            return false;
    }
    return true;
}

// Fixed numbers check the checker itself, without a database, before the seeded data is judged by
// it.
TEST(DocumentoValido, ConfereDigitos)
{
    EXPECT_TRUE(documentoValido(QStringLiteral("11.222.333/0001-81")));
    // Only the last digit is wrong here, so the first pass succeeds and the second one must refuse
    // it.
    EXPECT_FALSE(documentoValido(QStringLiteral("11.222.333/0001-82")));
    // The first sum is 210, remainder 1, which takes the branch that yields 0; the second is 255,
    // remainder 2, which yields 9.
    EXPECT_TRUE(documentoValido(QStringLiteral("123.456.789-09")));
    // The first check digit should be 0, so this one fails already in the first pass.
    EXPECT_FALSE(documentoValido(QStringLiteral("123.456.789-10")));
}

class Demo : public BancoDemoTeste {};

TEST_P(Demo, CarregaOsCadastrosComDocumentosValidos)
{
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT COUNT(*) FROM KALVE_FIS.EMPRESA")).toInt(), 3);
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT COUNT(*) FROM KALVE.EMPRESAS_PERMITIDAS")).toInt(), 3);
    EXPECT_GE(valor(conn(), QStringLiteral("SELECT COUNT(*) FROM KALVE_MAT.FORNECEDOR")).toInt(), 25);
    // The exact total matters further down: the next key drawn for a title is expected to be 201.
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.TITULO_PAGAR")).toInt(), 200);

    // The counters keep the loop below from passing on empty results, where no document would be
    // checked at all.
    int documentos = 0, cpfs = 0;
    // CGC is read without a NULL filter, so a company or supplier lacking one fails as an empty
    // document. CGC_MATRIZ may be absent, so only the filled ones are read.
    for (const QString &sql : {QStringLiteral("SELECT CGC FROM KALVE_FIS.EMPRESA"),
                               QStringLiteral("SELECT CGC FROM KALVE_MAT.FORNECEDOR"),
                               QStringLiteral("SELECT CGC_MATRIZ FROM KALVE_MAT.FORNECEDOR WHERE CGC_MATRIZ IS NOT NULL")}) {
        QSqlQuery q = executa(conn(), sql);
        while (q.next()) {
            EXPECT_TRUE(documentoValido(q.value(0).toString())) << s(q.value(0).toString());
            ++documentos;
            // The comparison adds 1 for an 11-digit document and 0 otherwise.
            cpfs += QString(q.value(0).toString()).remove(QRegularExpression(QStringLiteral("[^0-9]"))).size() == 11;
        }
    }
    // With 3 companies and the minimum of 25 suppliers, at least two head-office numbers are
    // needed to reach 30.
    EXPECT_GE(documentos, 30);
    EXPECT_GE(cpfs, 2);
}

// The root is the first eight digits of a CNPJ. It is bound twice, once for each half of the
// query, and UNION drops repeats, so a supplier matching by both CGC and CGC_MATRIZ counts once.
TEST_P(Demo, GruposDeFornecedoresPelaRaizDoCnpj)
{
    // Branches share the root; a supplier registered under another CNPJ is found by its head office.
    const QString grupo = QStringLiteral(
        "SELECT COUNT(*) FROM (SELECT F.CODIGO_FORNECEDOR FROM KALVE_MAT.FORNECEDOR F WHERE SUBSTR(SO_NUMERO(F.CGC), 1, 8) = ? "
        "UNION SELECT F.CODIGO_FORNECEDOR FROM KALVE_MAT.FORNECEDOR F WHERE SUBSTR(SO_NUMERO(F.CGC_MATRIZ), 1, 8) = ?) G");
    EXPECT_EQ(valor(conn(), grupo, {QStringLiteral("11222333"), QStringLiteral("11222333")}).toInt(), 3);
    EXPECT_EQ(valor(conn(), grupo, {QStringLiteral("22333444"), QStringLiteral("22333444")}).toInt(), 2);
    // No supplier has this root in its own CGC, so the two found by the next check can only come
    // from the CGC_MATRIZ half. A refused statement would also read as 0 here, but executa() has
    // then already failed the test.
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT COUNT(*) FROM KALVE_MAT.FORNECEDOR F WHERE SUBSTR(SO_NUMERO(F.CGC), 1, 8) = '33444555'"))
                  .toInt(), 0);
    EXPECT_EQ(valor(conn(), grupo, {QStringLiteral("33444555"), QStringLiteral("33444555")}).toInt(), 2);
}

TEST_P(Demo, TitulosAbertosLiquidadosEPagosEmParte)
{
    const QString hoje = QStringLiteral("SELECT DATA_SERVIDOR() FROM DUAL");
    // The server's date is read once and bound back below, so the split by due date does not
    // depend on the clock of the machine running the test.
    const QVariant d = valor(conn(), hoje);
    EXPECT_GT(valor(conn(), QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.TITULO_PAGAR WHERE DATA_BAIXA IS NOT NULL")).toInt(), 10);
    EXPECT_GT(valor(conn(), QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.TITULO_PAGAR WHERE DATA_BAIXA IS NULL")).toInt(), 100);
    // Settled titles have nothing open; some open titles were paid in part.
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.TITULO_PAGAR T WHERE T.DATA_BAIXA IS NOT NULL "
                                           "AND VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, DATA_SERVIDOR()) <> 0")).toInt(), 0);
    // Strictly less than the full value: an open title with nothing paid yet does not count.
    EXPECT_GT(valor(conn(), QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.TITULO_PAGAR T WHERE T.DATA_BAIXA IS NULL "
                                           "AND VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, DATA_SERVIDOR()) < T.VALOR")).toInt(), 3);
    // The converse of the settled check: a title without DATA_BAIXA must still have a positive
    // amount open.
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.TITULO_PAGAR T WHERE T.DATA_BAIXA IS NULL "
                                           "AND VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, DATA_SERVIDOR()) <= 0")).toInt(), 0);
    // Due dates lie on both sides of today.
    EXPECT_GT(valor(conn(), QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.TITULO_PAGAR WHERE DATA_VENCIMENTO < ?"), {d}).toInt(), 50);
    // A title due today falls on this side. Both counts include settled titles.
    EXPECT_GT(valor(conn(), QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.TITULO_PAGAR WHERE DATA_VENCIMENTO >= ?"), {d}).toInt(), 50);
    // Keys drawn from now on follow the seeded ones.
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT PROXIMO_VALOR('KALVE_FIN.SQ_TITULO_PAGAR') FROM DUAL")).toInt(), 201);
    // Compared with the highest stored key instead of a fixed number, so rows can be added to the
    // seed without touching this line. An equal value would repeat an existing key.
    EXPECT_GT(valor(conn(), QStringLiteral("SELECT PROXIMO_VALOR('KALVE_FIN.SQ_CONFIG_BOLETO') FROM DUAL")).toInt(),
              valor(conn(), QStringLiteral("SELECT MAX(SEQUENCIAL_CONFIG_BOLETO) FROM KALVE_FIN.CONFIG_BOLETO")).toInt());
}

TEST_P(Demo, ParametrosDaIntegracaoEConfiguracaoDoBoleto)
{
    // The two inner joins are checks too: if the discount or the surcharge occurrence did not
    // exist, the parameter row would vanish and the ASSERT below would stop the test.
    QSqlQuery p = executa(conn(), QStringLiteral(
        "SELECT P.TIPO_BANCO, P.LAYOUT, P.UTILIZA_SIMILARIDADE, P.MARGEM_VALOR, D.DESCRICAO, A.DESCRICAO, "
        "(SELECT COUNT(*) FROM KALVE_FIN.PARAMETRO_DDA_USUARIO U WHERE U.ID_PARAMETRO_ELETRONICO_DDA = P.ID_PARAMETRO_ELETRONICO_DDA "
        "AND U.USUARIO = USUARIO()) FROM KALVE_FIN.PARAMETRO_ELETRONICO_DDA P "
        "JOIN KALVE_FIN.OCORRENCIA_PAGAR D ON D.ID_OCORRENCIA_PAGAR = P.OCORRENCIA_DESCONTO "
        "JOIN KALVE_FIN.OCORRENCIA_PAGAR A ON A.ID_OCORRENCIA_PAGAR = P.OCORRENCIA_ACRESCIMO"));
    ASSERT_TRUE(p.next());
    EXPECT_EQ(p.value(0).toString(), QStringLiteral("BR"));
    EXPECT_EQ(p.value(1).toString(), QStringLiteral("CNAB240"));
    EXPECT_EQ(p.value(2).toInt(), 1);
    // A margin of 5.00, compared in cents so that both backends' number types give the same
    // integer.
    EXPECT_EQ(centavos(p.value(3)), 500);
    EXPECT_EQ(p.value(6).toInt(), 1);

    struct Campo {
        const char *nome;
        int posicao, tamanho;
    };
    // Positions count from 1 and the four fields adjoin: 5 + 1 = 6, 6 + 4 = 10, 10 + 10 = 20, and
    // 20 + 25 = 45, one past the end of the 44-digit barcode. Changing one size therefore means
    // moving the fields after it.
    for (const Campo &c : {Campo{"VALOR_DOCUMENTO", 10, 10}, Campo{"FATOR_VENCIMENTO", 6, 4}, Campo{"CAMPO_LIVRE", 20, 25},
                           Campo{"DIGITO_CODIGO_BARRA", 5, 1}}) {
        // Both banks must give the same position and size for each field.
        for (int banco : {237, 33}) {
            QSqlQuery q = executa(conn(), QStringLiteral("SELECT C.POSICAO, C.TAMANHO, C.ID_TIPO_CODBAR, T.CODIGO_BARRA_PADRAO "
                                                         "FROM KALVE_FIN.V_CONFIG_BOLETO C JOIN KALVE_FIN.TIPO_CODBAR T "
                                                         "ON T.ID_TIPO_CODBAR = C.ID_TIPO_CODBAR "
                                                         "WHERE C.CODIGO_BANCO = ? AND C.TIPO = 0 AND C.NOME_CAMPO = ?"),
                                  {banco, QString::fromLatin1(c.nome)});
            // ASSERT leaves the test here, since the values read below mean nothing without a row.
            ASSERT_TRUE(q.next()) << c.nome << " " << banco;
            EXPECT_EQ(q.value(0).toInt(), c.posicao) << c.nome;
            EXPECT_EQ(q.value(1).toInt(), c.tamanho) << c.nome;
            EXPECT_EQ(q.value(3).toInt(), 1) << c.nome;
        }
    }
    EXPECT_GT(valor(conn(), QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.CONFIG_BOLETO WHERE TIPO = 1")).toInt(), 0);
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.BANCO WHERE CODIGO_BANCO IN (1, 33, 104, 237, 341, 748, 756)"))
                  .toInt(), 7);
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT MOEDA_NACIONAL FROM KALVE.CONFIG_KALVE")).toInt(), 1);
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT CIFRA FROM KALVE_FIN.INDICE WHERE CODIGO_INDICE = 2")).toString(), QStringLiteral("US$"));
    // Accepts 5.0 to 5.4, so the exact rate of the day does not matter.
    EXPECT_NEAR(valor(conn(), QStringLiteral("SELECT VALOR_INDICE(2, DATA_SERVIDOR()) FROM DUAL")).toDouble(), 5.2, 0.2);
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT VISUALIZAR_TITULO_PAGAR FROM KALVE_RH.FUNCIONARIO WHERE USERNAME = USUARIO()"))
                  .toInt(), 1);
    // One statement covers the three: with values of 0 or 1, a single one set lifts the sum above
    // 0.
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT GET_NO_INSERT() + GET_NO_UPDATE() + GET_NO_DELETE() FROM DUAL")).toInt(), 0);
}

// The titles that show each state of the title window: what makes each one, and that they are
// among the open titles of company 1 the demo return file links (the first twelve by key whose
// supplier has a CNPJ), except the settled one and the one in a payment batch.
TEST_P(Demo, TitulosQueMostramCadaEstadoDaJanela)
{
    // ORDER BY before LIMIT is what makes "the first twelve" the same rows on every run and
    // backend.
    const QString primeiros = QStringLiteral(
        "SELECT T.SEQUENCIAL_TITULO_PAGAR FROM KALVE_FIN.TITULO_PAGAR T JOIN KALVE_MAT.FORNECEDOR F "
        "ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR WHERE T.DATA_BAIXA IS NULL AND T.CODIGO_EMPRESA_LOCAL = 1 "
        "AND LENGTH(F.CGC) >= 14 ORDER BY T.SEQUENCIAL_TITULO_PAGAR LIMIT 12");
    QList<qint64> doArquivo;
    QSqlQuery q = executa(conn(), primeiros);
    while (q.next())
        doArquivo << q.value(0).toLongLong();
    q.finish();
    // The order is compared as well. The parentheses around the list are needed because the macro
    // would otherwise split its arguments at the commas inside the braces. A seed change that
    // opens, settles or inserts an early title of company 1 shifts these keys.
    EXPECT_EQ(doArquivo, (QList<qint64>{4, 7, 10, 16, 19, 22, 28, 31, 34, 37, 40, 43}));

    // Each condition is pasted after the key test with AND, so one with an OR at its top level
    // would need its own parentheses. Subqueries name the outer row as TITULO_PAGAR because a bare
    // SEQUENCIAL_TITULO_PAGAR would bind to the inner table's own column.
    const struct {
        qint64 chave;
        const char *condicao;
    } casos[] = {
        {1, "DATA_BAIXA IS NOT NULL"},
        {4, "DATA_BAIXA IS NULL AND DATA_VENCIMENTO < DATA_SERVIDOR()"},
        {10, "PEDIDO_CHEQUE = 1"},
        {16, "CODIGO_INDICE = 3 AND CODIGO_INDICE NOT IN (SELECT MOEDA_NACIONAL FROM KALVE.CONFIG_KALVE) "
             "AND CODIGO_INDICE NOT IN (SELECT MOEDA_ESTRANGEIRA1 FROM KALVE.CONFIG_KALVE)"},
        {22, "SEQUENCIAL_ESPECIE_TITULO NOT IN (SELECT U.SEQUENCIAL_ESPECIE_TITULO FROM KALVE_FIN.ESPECIE_TITULO_USUARIO U "
             "WHERE U.USUARIO = USUARIO())"},
        {28, "ORIGEM = 'A'"},
        {31, "CODIGO_FAVORECIDO = 102 AND ID_CONTA_CORRENTE_ENTIDADE = 100"},
        {34, "SEQUENCIAL_TRIBUTACAO_ENTRADA IS NOT NULL"},
        {40, "ORIGEM = 'C' AND CAST(DOCUMENTO AS BIGINT) IN (SELECT M.ID_MATRICULA FROM KALVE_ACAD.MATRICULA M "
             "JOIN KALVE_ACAD.SERIE S ON S.ID_SERIE = M.ID_SERIE JOIN KALVE_ACAD.CURSO C ON C.ID_CURSO = S.ID_CURSO "
             "WHERE C.CODIGO_EMPRESA = TITULO_PAGAR.CODIGO_EMPRESA)"},
        {43, "SITUACAO_APROVACAO = 'A' AND 2 = (SELECT COUNT(*) FROM KALVE_FIN.TITULO_PAGAR_APROVACAO A "
             "WHERE A.SEQUENCIAL_TITULO_PAGAR = TITULO_PAGAR.SEQUENCIAL_TITULO_PAGAR)"},
        {48, "DATA_BAIXA IS NULL AND EXISTS (SELECT 1 FROM KALVE_FIN.ITEM_PAGAMENTO_ELETRONICO I "
             "WHERE I.SEQUENCIAL_TITULO_PAGAR = TITULO_PAGAR.SEQUENCIAL_TITULO_PAGAR AND I.RETORNO IS NULL)"},
    };
    // The key selects the title and the condition keeps or drops it, so 1 means the state holds
    // and 0 that the title is missing or has lost it. The message names the key and condition at
    // fault.
    for (const auto &c : casos)
        EXPECT_EQ(valor(conn(), QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = ? AND ")
                                    + QLatin1String(c.condicao),
                        {c.chave})
                      .toInt(),
                  1)
            << c.chave << ": " << c.condicao;
    // an enrolment of company 2 exists too, for the check that it belongs to another company
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT C.CODIGO_EMPRESA FROM KALVE_ACAD.MATRICULA M JOIN KALVE_ACAD.SERIE S "
                                           "ON S.ID_SERIE = M.ID_SERIE JOIN KALVE_ACAD.CURSO C ON C.ID_CURSO = S.ID_CURSO "
                                           "WHERE M.ID_MATRICULA = 2001")).toInt(), 2);
    // the DDA hand-over draws modality keys after the demo's own
    EXPECT_GT(valor(conn(), QStringLiteral("SELECT PROXIMO_VALOR('KALVE_FIN.SQ_TITULO_PAGAR_MODALIDADE') FROM DUAL")).toLongLong(),
              valor(conn(), QStringLiteral("SELECT MAX(ID_TITULO_PAGAR_MODALIDADE) FROM KALVE_FIN.TITULO_PAGAR_MODALIDADE")).toLongLong());
}

KALVE_NOS_DOIS_BANCOS(Demo);

} // namespace
} // namespace kalve::test
