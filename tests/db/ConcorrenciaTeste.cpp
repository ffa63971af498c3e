// Two sessions on one database, as two stations: who waits for whom, and what the user is told.
#include "support/BancoTeste.h"

#include "db/Erros.h"
#include "db/Query.h"

#include <QElapsedTimer>

using namespace kalve;
using namespace kalve::db;

namespace {

class Concorrencia : public test::BancoTeste {
protected:
    void SetUp() override
    {
        test::BancoTeste::SetUp();
        if (HasFatalFailure())
            return;
        conn().executa(QStringLiteral("CREATE TABLE KALVE.TESTE_VEZ (ID INTEGER NOT NULL PRIMARY KEY, N INTEGER)"));
        conn().executa(QStringLiteral("INSERT INTO KALVE.TESTE_VEZ (ID, N) VALUES (1, 0)"));
        outra = test::outraSessao(conn(), QStringLiteral("kalve_outra_estacao"));
        // A wait of a blink instead of the stations' 30 s, so that giving up shows quickly.
        for (Connection *c : {&conn(), outra.get()})
            c->executa(c->isSQLite() ? QStringLiteral("PRAGMA busy_timeout = 300") : QStringLiteral("SET lock_timeout = 300"));
    }

    void TearDown() override
    {
        outra.reset();
        test::BancoTeste::TearDown();
    }

    // Kept for the whole test: a statement freed inside a PostgreSQL transaction that failed
    // cannot be freed on the server.
    std::unique_ptr<Query> soma(Connection &c)
    {
        auto q = std::make_unique<Query>(c);
        q->setText(QStringLiteral("UPDATE KALVE.TESTE_VEZ SET N = N + 1 WHERE ID = 1"));
        return q;
    }

    qint64 n()
    {
        Query q(conn());
        q.setText(QStringLiteral("SELECT N FROM KALVE.TESTE_VEZ WHERE ID = 1"));
        q.Open();
        return q.Fields(0).AsInteger();
    }

    static void ocupadoEmPortugues(const EBancoOcupado &e)
    {
        EXPECT_TRUE(e.mensagem().startsWith(QStringLiteral("O banco de dados está ocupado"))) << e.what();
        EXPECT_FALSE(e.mensagem().contains(QStringLiteral("lock"), Qt::CaseInsensitive)) << e.what();
    }

    std::unique_ptr<Connection> outra;
};

// On SQLite the second writer is refused when it begins, before it has done anything; on
// PostgreSQL, where writers of other rows do not wait for each other, at the row the first holds.
// Either way the user hears that the database is busy, soon, and the same work goes through later.
TEST_P(Concorrencia, segundoEscritorOuveQueOBancoEstaOcupado)
{
    const auto primeira = soma(conn()), segunda = soma(*outra);
    conn().StartTransaction();
    primeira->ExecSQL();
    QElapsedTimer relogio;
    relogio.start();
    try {
        outra->StartTransaction();
        segunda->ExecSQL();
        FAIL() << "a segunda sessão escreveu sem esperar pela primeira";
    } catch (const EBancoOcupado &e) {
        ocupadoEmPortugues(e);
    }
    EXPECT_LT(relogio.elapsed(), 5000);
    EXPECT_EQ(outra->InTransaction(), conn().isPostgreSQL());
    outra->Rollback();
    conn().Commit();

    outra->StartTransaction();
    segunda->ExecSQL();
    outra->Commit();
    EXPECT_EQ(n(), 2);
}

// A session in the middle of a read transaction keeps SQLite from writing the file: the writer's
// commit gives up after the wait, undone and told in Portuguese, instead of hanging, and succeeds
// once the reader is done. PostgreSQL readers never hold a writer back.
TEST_P(Concorrencia, leituraAbertaNaoPrendeOCommitDeQuemEscreve)
{
    outra->executa(QStringLiteral("BEGIN"));
    Query leitura(*outra);
    leitura.setText(QStringLiteral("SELECT N FROM KALVE.TESTE_VEZ"));
    leitura.Open();

    const auto escrita = soma(conn());
    conn().StartTransaction();
    escrita->ExecSQL();
    QElapsedTimer relogio;
    relogio.start();
    try {
        conn().Commit();
        EXPECT_TRUE(conn().isPostgreSQL()) << "o commit passou com uma leitura aberta no mesmo arquivo";
    } catch (const EBancoOcupado &e) {
        EXPECT_TRUE(conn().isSQLite());
        ocupadoEmPortugues(e);
    }
    EXPECT_LT(relogio.elapsed(), 5000);
    EXPECT_FALSE(conn().InTransaction());
    EXPECT_EQ(n(), conn().isPostgreSQL() ? 1 : 0);

    outra->executa(QStringLiteral("ROLLBACK"));
    conn().StartTransaction();
    escrita->ExecSQL();
    conn().Commit();
    EXPECT_EQ(n(), conn().isPostgreSQL() ? 2 : 1);
}

KALVE_NOS_DOIS_BANCOS(Concorrencia);

} // namespace
