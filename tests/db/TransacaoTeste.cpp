#include "support/BancoTeste.h"

#include "db/Query.h"
#include "db/Transacao.h"

#include <optional>

using namespace kalve;
using namespace kalve::db;

namespace {

class TransacaoBanco : public test::BancoTeste {
protected:
    void SetUp() override
    {
        test::BancoTeste::SetUp();
        if (HasFatalFailure())
            return;
        conn().executa(QStringLiteral("CREATE TABLE KALVE.TESTE_TRANSACAO (ID INTEGER NOT NULL)"));
    }
    void grava(int id)
    {
        conn().executa(QStringLiteral("INSERT INTO KALVE.TESTE_TRANSACAO (ID) VALUES (%1)").arg(id));
    }
    QList<int> gravados()
    {
        Query q(conn());
        q.setText(QStringLiteral("SELECT ID FROM KALVE.TESTE_TRANSACAO ORDER BY ID"));
        q.Open();
        QList<int> r;
        for (q.First(); !q.Eof(); q.Next())
            r << int(q.Fields(0).AsInteger());
        return r;
    }
};

// Who ends a transaction: only the guard that started it, whatever the guards inside it do.
TEST_P(TransacaoBanco, soQuemIniciouConfirmaOuDesfaz)
{
    const struct {
        bool comExterna;        // a guard holds a transaction around the inner one
        bool confirmaInterna;
        bool confirmaExterna;
        QList<int> esperado;
    } casos[] = {
        {false, true, false, {2}},      // alone: it starts and commits
        {false, false, false, {}},      // alone, left without confirming: rolled back
        {true, true, true, {1, 2}},     // joined: its confirm leaves the commit to the outer one
        {true, true, false, {}},        // ... so the outer rollback takes the inner work with it
        {true, false, true, {1, 2}},    // a joined guard that fails does not roll the outer one back
    };
    for (const auto &c : casos) {
        conn().executa(QStringLiteral("DELETE FROM KALVE.TESTE_TRANSACAO"));
        {
            std::optional<Transacao> externa;
            if (c.comExterna) {
                externa.emplace(conn());
                EXPECT_TRUE(externa->propria());
                grava(1);
            }
            {
                Transacao interna(conn());
                EXPECT_EQ(interna.propria(), !c.comExterna);
                EXPECT_TRUE(conn().InTransaction());
                grava(2);
                if (c.confirmaInterna)
                    interna.confirma();
                EXPECT_EQ(conn().InTransaction(), c.comExterna || !c.confirmaInterna);
            }
            EXPECT_EQ(conn().InTransaction(), c.comExterna);
            if (externa && c.confirmaExterna)
                externa->confirma();
        }
        EXPECT_FALSE(conn().InTransaction());
        EXPECT_EQ(gravados(), c.esperado) << c.comExterna << c.confirmaInterna << c.confirmaExterna;
    }
}

// A guard inside a transaction begun without one (a batch) joins it the same way.
TEST_P(TransacaoBanco, participaDeTransacaoIniciadaSemGuarda)
{
    conn().StartTransaction();
    {
        Transacao t(conn());
        EXPECT_FALSE(t.propria());
        grava(7);
        t.confirma();
    }
    ASSERT_TRUE(conn().InTransaction());
    conn().Rollback();
    EXPECT_TRUE(gravados().isEmpty());
}

// Someone ending the guard's transaction is a fault shown at the confirm, and the guard never
// rolls back a later transaction of the same session.
TEST_P(TransacaoBanco, transacaoEncerradaPorOutroNaoPassaEmSilencio)
{
    {
        Transacao t(conn());
        grava(1);
        conn().Commit();   // what a routine that commits on its own would do
        EXPECT_THROW(t.confirma(), Exception);
    }
    {
        auto t = std::make_unique<Transacao>(conn());
        conn().Rollback();
        conn().StartTransaction();   // another owner's transaction
        grava(2);
        t.reset();
        EXPECT_TRUE(conn().InTransaction());
        conn().Commit();
    }
    EXPECT_EQ(gravados(), (QList<int>{1, 2}));
}

KALVE_NOS_DOIS_BANCOS(TransacaoBanco);

} // namespace
