#include "support/BancoTeste.h"

#include "db/Erros.h"
#include "db/InsercaoEmLote.h"
#include "db/Query.h"

using namespace kalve;
using namespace kalve::db;

namespace {

class InsercaoEmLoteBanco : public test::BancoTeste {
protected:
    void SetUp() override
    {
        test::BancoTeste::SetUp();
        if (HasFatalFailure())
            return;
        conn().executa(QStringLiteral("CREATE TABLE KALVE.TESTE_LOTE (ID BIGINT NOT NULL PRIMARY KEY, SEQ BIGINT, "
                                      "NOME VARCHAR(40), VALOR NUMERIC(15,2), DIA DATE, CHECK (VALOR >= 0))"));
    }

    std::unique_ptr<InsercaoEmLote> lote(int linhasPorLote)
    {
        return std::make_unique<InsercaoEmLote>(
            conn(), QStringLiteral("KALVE.TESTE_LOTE"),
            QStringList{"ID", "SEQ", "NOME", "VALOR", "DIA"},
            QStringList{"?", "PROXIMO_VALOR('KALVE_FIN.SQ_IMPORTACAO_DDA_ITEM')", "?", "?", "?"}, linhasPorLote);
    }

    // Rows as text, in key order: what a dataset reads back.
    QStringList linhas()
    {
        Query q(conn());
        q.setText(QStringLiteral("SELECT ID, SEQ, NOME, VALOR, DIA FROM KALVE.TESTE_LOTE ORDER BY ID"));
        q.Open();
        QStringList r;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList l;
            for (int i = 0; i < 5; ++i) {
                Campo &c = q.Fields(i);
                l << (c.IsNull() ? QStringLiteral("<nulo>")
                      : i == 3   ? c.AsDecimal().toString(2)
                      : i == 4   ? c.AsDate().toString(Qt::ISODate)
                                 : c.AsString());
            }
            r << l.join(QLatin1Char('|'));
        }
        return r;
    }
};

// Full blocks, a shorter last block, and every kind of value, read back through the ordinary
// query path exactly as the query path would have stored them.
TEST_P(InsercaoEmLoteBanco, blocosGravamOsValoresComoAConsulta)
{
    auto l = lote(3);
    EXPECT_EQ(l->parametrosPorLinha(), 4);
    const QStringList nomes{QStringLiteral("Alfa"), QStringLiteral("O'Brien; DROP TABLE X --"), QStringLiteral("Ação ñ €"),
                            QString(), QStringLiteral("$1 ? :NOME")};
    conn().StartTransaction();
    for (int i = 0; i < 8; ++i) {
        l->inteiro(0, i + 1);
        if (i == 3)
            l->nulo(1);   // unset values are Null too
        else
            l->texto(1, nomes[i % nomes.size()]);
        if (i != 5)
            l->decimal(2, Decimal::deCentavos(100050 + i));
        l->data(3, i == 6 ? QDate() : QDate(2026, 12, 1 + i));
        l->fimDaLinha();
    }
    l->descarrega();
    conn().Commit();

    const QStringList r = linhas();
    ASSERT_EQ(r.size(), 8);
    EXPECT_EQ(r[0].section('|', 2), "Alfa|1000.50|2026-12-01");
    EXPECT_EQ(r[1].section('|', 2), "O'Brien; DROP TABLE X --|1000.51|2026-12-02");
    EXPECT_EQ(r[2].section('|', 2), "Ação ñ €|1000.52|2026-12-03");
    EXPECT_EQ(r[3].section('|', 2), "<nulo>|1000.53|2026-12-04");
    EXPECT_EQ(r[4].section('|', 2), "$1 ? :NOME|1000.54|2026-12-05");
    EXPECT_EQ(r[5].section('|', 2), "Alfa|<nulo>|2026-12-06");
    EXPECT_EQ(r[6].section('|', 2), "O'Brien; DROP TABLE X --|1000.56|<nulo>");
    // the expression column runs once per row, in row order
    qint64 anterior = 0;
    for (const QString &linha : r) {
        const qint64 seq = linha.section('|', 1, 1).toLongLong();
        EXPECT_GT(seq, anterior) << linha.toStdString();
        anterior = seq;
    }
}

// A block the server refuses reports the server's text; the caller's rollback removes the blocks
// written before it.
TEST_P(InsercaoEmLoteBanco, blocoRecusadoNaoGravaNada)
{
    auto l = lote(2);
    conn().StartTransaction();
    for (int i = 0; i < 2; ++i) {
        l->inteiro(0, i + 1);
        l->decimal(2, Decimal(1));
        l->fimDaLinha();
    }
    l->inteiro(0, 3);
    l->decimal(2, Decimal(-1));   // breaks the CHECK
    l->fimDaLinha();
    try {
        l->descarrega();
        FAIL() << "a linha recusada passou";
    } catch (const EDatabaseError &e) {
        EXPECT_FALSE(QString::fromUtf8(e.what()).trimmed().isEmpty());
    }
    conn().Rollback();
    EXPECT_TRUE(linhas().isEmpty());

    // the object is usable again after a failed block
    l->inteiro(0, 9);
    l->fimDaLinha();
    l->descarrega();
    EXPECT_EQ(linhas(), QStringList{linhas().value(0)});
    EXPECT_TRUE(linhas().value(0).startsWith(QStringLiteral("9|")));
}

// NUMERIC(15,2) holds 13 integer digits; both ways of writing store its extremes exactly, also
// past what 64 bits of millionths hold.
TEST_P(InsercaoEmLoteBanco, valoresNoLimiteDaColunaGravamExatos)
{
    const QStringList valores{QStringLiteral("9999999999999.99"), QStringLiteral("9223372036854.78"),
                              QStringLiteral("9223372036854.77"), QStringLiteral("0.01")};
    auto l = lote(0);
    conn().StartTransaction();
    for (int i = 0; i < valores.size(); ++i) {
        l->inteiro(0, i + 1);
        l->decimal(2, *Decimal::parse(valores[i]));
        l->fimDaLinha();
    }
    l->descarrega();
    Query ins(conn());
    ins.setText(QStringLiteral("INSERT INTO KALVE.TESTE_LOTE (ID, VALOR) VALUES (:ID, :VALOR)"));
    for (int i = 0; i < valores.size(); ++i) {
        ins.ParamByName(QStringLiteral("ID")).setAsInteger(100 + i);
        ins.ParamByName(QStringLiteral("VALOR")).setAsDecimal(*Decimal::parse(valores[i]));
        ins.ExecSQL();
    }
    conn().Commit();
    const QStringList r = linhas();
    ASSERT_EQ(r.size(), 2 * valores.size());
    for (int i = 0; i < r.size(); ++i)
        EXPECT_EQ(r[i].section('|', 3, 3), valores[i % valores.size()]) << r[i].toStdString();
}

TEST_P(InsercaoEmLoteBanco, indiceForaDasColunasEFalhaClara)
{
    auto l = lote(0);
    EXPECT_GE(l->linhasPorLote(), 1);
    EXPECT_THROW(l->inteiro(4, 1), Exception);
    EXPECT_THROW(InsercaoEmLote(conn(), QStringLiteral("KALVE.TESTE_LOTE"), {"ID"}, {"?", "?"}), Exception);
}

KALVE_NOS_DOIS_BANCOS(InsercaoEmLoteBanco);

} // namespace
