// Work that must run after a transaction someone else holds, never inside it: a server routine
// that commits on its own waits for the commit, goes with a rollback, and refuses to join.
#include "support/BancoTeste.h"

#include "db/Erros.h"
#include "db/Query.h"
#include "db/Transacao.h"

using namespace kalve;
using namespace kalve::db;

namespace {

class AposConfirmar : public test::BancoTeste {
protected:
    void SetUp() override
    {
        test::BancoTeste::SetUp();
        if (HasFatalFailure())
            return;
        conn().executa(QStringLiteral("CREATE TABLE KALVE.TESTE_APOS (ID INTEGER NOT NULL)"));
    }
    void grava(int id) { conn().executa(QStringLiteral("INSERT INTO KALVE.TESTE_APOS (ID) VALUES (%1)").arg(id)); }
    int quantos()
    {
        Query q(conn());
        q.setText(QStringLiteral("SELECT COUNT(*) FROM KALVE.TESTE_APOS"));
        q.Open();
        return int(q.Fields(0).AsInteger());
    }
    // What the waiting work saw: whether a transaction was running and how many rows were stored.
    struct Visto {
        bool rodou = false, emTransacao = true;
        int linhas = -1;
    };
    std::function<void()> anota(Visto &v)
    {
        return [this, &v] {
            v.rodou = true;
            v.emTransacao = conn().InTransaction();
            v.linhas = quantos();
        };
    }
};

TEST_P(AposConfirmar, esperaOCommitEVaiEmboraComORollback)
{
    const struct Caso {
        const char *nome;
        bool comTransacao, confirma;
        bool roda;
        int linhasVistas;
    } casos[] = {
        {"sem transação: na hora", false, false, true, 0},
        {"confirmada: depois, sem transação e com o trabalho dela gravado", true, true, true, 1},
        {"desfeita: nunca", true, false, false, -1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        conn().executa(QStringLiteral("DELETE FROM KALVE.TESTE_APOS"));
        Visto v;
        if (c.comTransacao) {
            Transacao t(conn());
            grava(1);
            conn().aposConfirmar(anota(v));
            EXPECT_FALSE(v.rodou);
            if (c.confirma)
                t.confirma();
        } else {
            conn().aposConfirmar(anota(v));
        }
        EXPECT_EQ(v.rodou, c.roda);
        if (c.roda) {
            EXPECT_FALSE(v.emTransacao);
            EXPECT_EQ(v.linhas, c.linhasVistas);
        }
        // what a rollback dropped does not come back with the next commit
        {
            Transacao t(conn());
            t.confirma();
        }
        EXPECT_EQ(v.rodou, c.roda);
    }
}

// The work's own failure reaches neither the commit nor its caller: that work was stored.
TEST_P(AposConfirmar, falhaDoTrabalhoNaoDesfazOCommit)
{
    bool depois = false;
    {
        Transacao t(conn());
        grava(1);
        conn().aposConfirmar([] { throw Exception(QStringLiteral("falhou")); });
        conn().aposConfirmar([&] { depois = true; });
        EXPECT_NO_THROW(t.confirma());
    }
    EXPECT_TRUE(depois);
    EXPECT_EQ(quantos(), 1);
}

TEST_P(AposConfirmar, transacaoPropriaRecusaAAlheia)
{
    {
        TransacaoPropria sozinha(conn());
        EXPECT_TRUE(sozinha.propria());
        grava(1);
        sozinha.confirma();
    }
    Transacao alheia(conn());
    grava(2);
    EXPECT_THROW(TransacaoPropria dentro(conn()), Exception);
    EXPECT_TRUE(conn().InTransaction());
    alheia.confirma();
    EXPECT_EQ(quantos(), 2);
}

KALVE_NOS_DOIS_BANCOS(AposConfirmar);

} // namespace
