// The server routines of cost allocation, the same on both backends: the accounting chart's
// look-ups and the lines an entry-invoice title takes from its invoice.
#include "AuxiliarServidor.h"
#include "support/BancoTeste.h"

namespace kalve::test {
namespace {

class RotinasCusto : public BancoTeste {
protected:
    // The title's cost lines as "value|budget account|object|origin|remark|history", by key.
    QStringList linhas(qint64 titulo)
    {
        QSqlQuery q = executa(conn(), QStringLiteral("SELECT VALOR, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, ORIGEM, OBSERVACAO, "
                                                     "ID_HISTORICO FROM KALVE_FIN.CUSTO_TITULO_PAGAR "
                                                     "WHERE SEQUENCIAL_TITULO_PAGAR = ? ORDER BY ID_CUSTO_TITULO_PAGAR"),
                              {titulo});
        QStringList r;
        while (q.next()) {
            QStringList l{QString::number(centavos(q.value(0)))};
            for (int i = 1; i < 6; ++i)
                l << (q.isNull(i) ? QStringLiteral("-") : q.value(i).toString());
            r << l.join(QLatin1Char('|'));
        }
        return r;
    }
    QVariant gera(const QVariant &nota, qint64 titulo)
    {
        return valor(conn(), QStringLiteral("SELECT GERA_CUSTO_TITULO_PAGAR(?, ?, ?) FROM DUAL"),
                     {nota, titulo, QStringLiteral("2024-06-10")});
    }
    // An invoice of that total and a title of it with that value.
    void notaETitulo(qint64 nota, const char *total, qint64 titulo, const char *valorTitulo)
    {
        executa(conn(), QStringLiteral("INSERT INTO KALVE_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, VALOR_TOTAL, "
                                       "ORIGEM) VALUES (?, 1, ?, 'M')"),
                {nota, QString::fromLatin1(total)});
        executa(conn(), QStringLiteral("INSERT INTO KALVE_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO, "
                                       "VALOR, ORIGEM, SEQUENCIAL_NOTA_ENTRADA) VALUES (?, 1, ?, ?, 'M', ?)"),
                {titulo, QStringLiteral("NF-%1").arg(titulo), QString::fromLatin1(valorTitulo), nota});
    }
    void linhaDaNota(qint64 id, qint64 nota, const char *v, const char *empenho, const QVariant &objeto,
                     const QVariant &observacao = {}, const QVariant &historico = {})
    {
        executa(conn(), QStringLiteral("INSERT INTO KALVE_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, "
                                       "VALOR, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, OBSERVACAO, ID_HISTORICO) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                {id, nota, QString::fromLatin1(v), QString::fromLatin1(empenho), objeto, observacao, historico});
    }
};

TEST_P(RotinasCusto, ContaComFilhosEContaDoEmpenho)
{
    executa(conn(), QStringLiteral("INSERT INTO KALVE_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, CONTA_PAI) "
                                   "VALUES (1, 1, '3', NULL), (2, 1, '3.1', '3'), (3, 1, '3.1.01', '3.1'), (4, 2, '4', NULL)"));
    executa(conn(), QStringLiteral("INSERT INTO KALVE_GER.EMPENHO_CONTA (CODIGO_EMPENHO, CODIGO_EMPRESA, CODIGO_OBJETO_CUSTO, "
                                   "CODIGO_CONTA_CONTABIL) VALUES ('E1', 1, 10, 3), ('E1', 2, 10, 4), ('E1', 1, 11, NULL)"));
    struct Caso {
        const char *sql;
        QVariant esperado;
    };
    const Caso casos[] = {
        {"SELECT POSSUI_FILHOS('3') FROM DUAL", 1},
        {"SELECT POSSUI_FILHOS('3.1') FROM DUAL", 1},
        {"SELECT POSSUI_FILHOS('3.1.01') FROM DUAL", 0},
        {"SELECT POSSUI_FILHOS('9') FROM DUAL", 0},
        {"SELECT PROCURA_CONTA_EMPENHO('E1', 1, 10) FROM DUAL", 3},
        {"SELECT PROCURA_CONTA_EMPENHO('E1', 2, 10) FROM DUAL", 4},
        {"SELECT PROCURA_CONTA_EMPENHO('E1', 1, 11) FROM DUAL", QVariant()},
        {"SELECT PROCURA_CONTA_EMPENHO('E1', 3, 10) FROM DUAL", QVariant()},
        {"SELECT PROCURA_CONTA_EMPENHO('E2', 1, 10) FROM DUAL", QVariant()},
    };
    for (const Caso &c : casos) {
        const QVariant v = valor(conn(), QString::fromLatin1(c.sql));
        EXPECT_EQ(v.isNull(), c.esperado.isNull()) << c.sql;
        if (!c.esperado.isNull()) {
            EXPECT_EQ(v.toInt(), c.esperado.toInt()) << c.sql;
        }
    }
}

// Each invoice line in proportion to the title's value, cents rounded half away from zero and the
// last line taking what rounding left, so the lines add up to the title's share of the invoice.
TEST_P(RotinasCusto, GeraAsLinhasDoTituloNaProporcaoDaNota)
{
    const struct Caso {
        const char *nome;
        const char *total, *valorTitulo;
        std::vector<const char *> daNota;
        QStringList valores;   // in cents
    } casos[] = {
        {"metade de três terços", "1000.00", "500.00", {"333.33", "333.33", "333.34"}, {"16667", "16667", "16666"}},
        {"um terço de três iguais", "3.00", "1.00", {"1.00", "1.00", "1.00"}, {"33", "33", "34"}},
        {"nota distribuída em parte", "1000.00", "400.00", {"600.00", "300.00"}, {"24000", "12000"}},
        {"nota sem total: a soma das linhas", "0", "90.00", {"60.00", "30.00"}, {"6000", "3000"}},
        {"título do valor da nota", "250.10", "250.10", {"0.05", "250.05"}, {"5", "25005"}},
    };
    qint64 chave = 0;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ++chave;
        notaETitulo(chave, c.total, chave, c.valorTitulo);
        qint64 id = chave * 10;
        for (const char *v : c.daNota)
            linhaDaNota(++id, chave, v, "E1", 10);
        EXPECT_EQ(gera(chave, chave).toInt(), int(c.daNota.size()));
        QStringList valores;
        for (const QString &l : linhas(chave))
            valores << l.section(QLatin1Char('|'), 0, 0);
        EXPECT_EQ(valores, c.valores);
    }
}

// The lines generated before are replaced, whatever the title's value is now; lines typed by hand
// stay; an invoice without cost lines leaves only those.
TEST_P(RotinasCusto, GerarDeNovoSubstituiSoAsLinhasGeradas)
{
    notaETitulo(1, "200.00", 7, "100.00");
    linhaDaNota(1, 1, "150.00", "E1", 10, QStringLiteral("frete"), 5);
    linhaDaNota(2, 1, "50.00", "E2", QVariant());
    executa(conn(), QStringLiteral("INSERT INTO KALVE_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, "
                                   "VALOR, CODIGO_EMPENHO, ORIGEM) VALUES (901, 7, 10.00, 'E9', NULL), (902, 7, 99.00, 'E1', 'A')"));
    EXPECT_EQ(gera(1, 7).toInt(), 2);
    // the generated ones take their keys from the sequence, before the line typed by hand
    EXPECT_EQ(linhas(7), (QStringList{QStringLiteral("7500|E1|10|A|frete|5"), QStringLiteral("2500|E2|-|A|-|-"),
                                      QStringLiteral("1000|E9|-|-|-|-")}));
    executa(conn(), QStringLiteral("UPDATE KALVE_FIN.TITULO_PAGAR SET VALOR = 40 WHERE SEQUENCIAL_TITULO_PAGAR = 7"));
    EXPECT_EQ(gera(1, 7).toInt(), 2);
    EXPECT_EQ(linhas(7), (QStringList{QStringLiteral("3000|E1|10|A|frete|5"), QStringLiteral("1000|E2|-|A|-|-"),
                                      QStringLiteral("1000|E9|-|-|-|-")}));
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.CUSTO_TITULO_PAGAR")).toInt(), 3);
    executa(conn(), QStringLiteral("DELETE FROM KALVE_MAT.NOTA_ENTRADA_CUSTO"));
    EXPECT_EQ(gera(1, 7).toInt(), 0);
    EXPECT_EQ(linhas(7), QStringList{QStringLiteral("1000|E9|-|-|-|-")});
}

// A title that does not exist, or that is not of the invoice named, is refused with the reason and
// nothing is changed.
TEST_P(RotinasCusto, TituloInexistenteOuDeOutraNotaRecusado)
{
    notaETitulo(1, "100.00", 7, "100.00");
    notaETitulo(2, "100.00", 8, "100.00");
    linhaDaNota(1, 1, "100.00", "E1", 10);
    const struct Caso {
        QVariant nota;
        qint64 titulo;
        const char *mensagem;
    } casos[] = {
        {1, 99, "Título a pagar 99 não encontrado!"},
        {1, 8, "O título 8 não é da nota de entrada 1!"},
        {QVariant(), 7, "O título 7 não é da nota de entrada !"},
    };
    for (const Caso &c : casos) {
        const QString erro = erroDe(conn(), QStringLiteral("SELECT GERA_CUSTO_TITULO_PAGAR(?, ?, NULL) FROM DUAL"),
                                    {c.nota, c.titulo});
        EXPECT_EQ(s(valor(conn(), QStringLiteral("SELECT MENSAGEM_ERRO(?) FROM DUAL"), {erro}).toString()), c.mensagem)
            << s(erro);
    }
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.CUSTO_TITULO_PAGAR")).toInt(), 0);
}

class DemoCusto : public BancoDemoTeste {};

// The demo's titles that show the cost page: 4 with part of its value left to distribute, 31 fully
// distributed, and 7, of an invoice that carries its allocation, whose lines the server makes.
TEST_P(DemoCusto, TitulosComDistribuicaoFinanceira)
{
    const QString falta = QStringLiteral(
        "SELECT ROUND(T.VALOR - (SELECT SUM(C.VALOR) FROM KALVE_FIN.CUSTO_TITULO_PAGAR C "
        "WHERE C.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), 2) FROM KALVE_FIN.TITULO_PAGAR T "
        "WHERE T.SEQUENCIAL_TITULO_PAGAR = ?");
    EXPECT_GT(centavos(valor(conn(), falta, {4})), 0);
    EXPECT_EQ(centavos(valor(conn(), falta, {31})), 0);
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 7")).toInt(), 0);
    // the invoice is recent enough for its own allocation, and the title takes all of it
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.TITULO_PAGAR T JOIN KALVE_MAT.NOTA_ENTRADA N "
                                           "ON N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA, KALVE.CONFIG_KALVE C "
                                           "WHERE T.SEQUENCIAL_TITULO_PAGAR = 7 AND T.ORIGEM = 'M' AND N.ORIGEM = 'M' "
                                           "AND C.DATA_SISTEMA_CUSTO_NE <= T.DATA_EMISSAO AND C.DATA_SISTEMA_CUSTO_NE <= N.DATA_ENTRADA"))
                  .toInt(),
              1);
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT GERA_CUSTO_TITULO_PAGAR(T.SEQUENCIAL_NOTA_ENTRADA, 7, T.DATA_VENCIMENTO) "
                                           "FROM KALVE_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = 7")).toInt(),
              2);
    EXPECT_EQ(centavos(valor(conn(), falta, {7})), 0);
    // the keys drawn from now on come after the demo's
    EXPECT_GT(valor(conn(), QStringLiteral("SELECT MIN(ID_CUSTO_TITULO_PAGAR) FROM KALVE_FIN.CUSTO_TITULO_PAGAR "
                                           "WHERE SEQUENCIAL_TITULO_PAGAR = 7")).toLongLong(), 403);
    // every line's account and object belong together for the title's company
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.CUSTO_TITULO_PAGAR C JOIN KALVE_FIN.TITULO_PAGAR T "
                                           "ON T.SEQUENCIAL_TITULO_PAGAR = C.SEQUENCIAL_TITULO_PAGAR WHERE NOT EXISTS "
                                           "(SELECT 1 FROM KALVE_GER.EMPENHO_CONTA E WHERE E.CODIGO_EMPENHO = C.CODIGO_EMPENHO "
                                           "AND E.CODIGO_EMPRESA = T.CODIGO_EMPRESA AND E.CODIGO_OBJETO_CUSTO = C.CODIGO_OBJETO_CUSTO)"))
                  .toInt(),
              0);
}

KALVE_NOS_DOIS_BANCOS(RotinasCusto);
KALVE_NOS_DOIS_BANCOS(DemoCusto);

} // namespace
} // namespace kalve::test
