// The upgrade that brings cost allocation (version 11): a database made before it gets the
// invoice's cost table and the routines, and the titles it already had take their lines.
#include "AuxiliarServidor.h"
#include "support/BancoTeste.h"

#include "server/KalveServer.h"

namespace kalve::test {
namespace {

class VersaoCusto : public BancoTeste {
protected:
    // Cost lines for the invoice's title 7 of 300.00 out of 600.00, generated on the upgraded database.
    static void geraNoBancoAtualizado(db::Connection &c)
    {
        EXPECT_EQ(server::versaoEsquema(c), server::versaoEsquemaAtual());
        executa(c, QStringLiteral("INSERT INTO KALVE_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, "
                                  "VALOR, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO) VALUES (1, 70, 400.00, 'E1', 10), "
                                  "(2, 70, 200.00, 'E2', NULL)"));
        EXPECT_EQ(valor(c, QStringLiteral("SELECT GERA_CUSTO_TITULO_PAGAR(70, 7, '2020-04-10') FROM DUAL")).toInt(), 2);
        QSqlQuery q = executa(c, QStringLiteral("SELECT CODIGO_EMPENHO, VALOR FROM KALVE_FIN.CUSTO_TITULO_PAGAR "
                                                "WHERE SEQUENCIAL_TITULO_PAGAR = 7 ORDER BY ID_CUSTO_TITULO_PAGAR"));
        QStringList r;
        while (q.next())
            r << q.value(0).toString() + QLatin1Char('=') + QString::number(centavos(q.value(1)));
        EXPECT_EQ(r, (QStringList{QStringLiteral("E1=20000"), QStringLiteral("E2=10000")}));
        EXPECT_EQ(valor(c, QStringLiteral("SELECT POSSUI_FILHOS('3') FROM DUAL")).toInt(), 0);
        EXPECT_TRUE(valor(c, QStringLiteral("SELECT PROCURA_CONTA_EMPENHO('E1', 1, 10) FROM DUAL")).isNull());
    }
    static QString notaETitulo()
    {
        return QStringLiteral("INSERT INTO KALVE_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, VALOR_TOTAL, ORIGEM) "
                              "VALUES (70, 1, 600.00, 'M');"
                              "INSERT INTO KALVE_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO, VALOR, "
                              "ORIGEM, SEQUENCIAL_NOTA_ENTRADA) VALUES (7, 1, 'NF-70', 300.00, 'M', 70);");
    }
};

TEST_P(VersaoCusto, bancoDaPrimeiraVersaoGeraOCustoDosSeusTitulosDeNota)
{
    const QString endereco = novoBancoVersao1(GetParam(), notaETitulo());
    auto c = server::abreBanco(endereco, QStringLiteral("kalve_custo_v1"));
    geraNoBancoAtualizado(*c);
}

// A database of version 10 takes only the step of version 11, which makes what it lacks.
TEST_P(VersaoCusto, bancoDaVersaoDezRecebeSoOPassoOnze)
{
    for (const QString &sql : notaETitulo().split(QLatin1Char(';'), Qt::SkipEmptyParts))
        executa(conn(), sql);
    conn().executa(QStringLiteral("DROP TABLE KALVE_MAT.NOTA_ENTRADA_CUSTO"));
    if (conn().isPostgreSQL())
        conn().executa(QStringLiteral("DROP FUNCTION KALVE.GERA_CUSTO_TITULO_PAGAR(BIGINT, BIGINT, TIMESTAMP); "
                                       "DROP FUNCTION KALVE.POSSUI_FILHOS(TEXT); "
                                       "DROP FUNCTION KALVE.PROCURA_CONTA_EMPENHO(TEXT, INTEGER, INTEGER)"));
    // a new database records the version it was made with alone
    executa(conn(), QStringLiteral("UPDATE KALVE.VERSAO_ESQUEMA SET VERSAO = 10 WHERE VERSAO = 11"));
    ASSERT_EQ(server::versaoEsquema(conn()), 10);
    std::vector<server::AtualizacaoEsquema> feitas;
    server::OpcoesSessao opcoes;
    opcoes.aoAtualizar = [&feitas](const server::AtualizacaoEsquema &a) { feitas.push_back(a); };
    auto outra = server::abreBanco(enderecoDoBanco(conn()), QStringLiteral("kalve_custo_v10"), opcoes);
    ASSERT_EQ(feitas.size(), 1u);
    EXPECT_EQ(feitas[0].de, 10);
    EXPECT_EQ(feitas[0].para, 11);
    geraNoBancoAtualizado(*outra);
}

KALVE_NOS_DOIS_BANCOS(VersaoCusto);

} // namespace
} // namespace kalve::test
