// Two stations saving one row: a save finds the row only as its station read it, or stores
// nothing and says so.
#include "support/BancoTeste.h"

#include "db/Erros.h"
#include "db/Query.h"
#include "db/Transacao.h"

#include <functional>

using namespace kalve;
using namespace kalve::db;

namespace {

class GravacaoConcorrente : public test::BancoComSqlTeste {
protected:
    void SetUp() override
    {
        test::BancoComSqlTeste::SetUp();
        if (HasFatalFailure())
            return;
        conn().executa(QStringLiteral("CREATE TABLE KALVE.TESTE_GRAVACAO (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40), "
                                      "VALOR NUMERIC(15,2), DATA DATE, OBS VARCHAR(100))"));
        outra = test::outraSessao(conn(), QStringLiteral("kalve_outra_estacao"));
        atualizacao.ModifySQL = QStringList{
            QStringLiteral("UPDATE KALVE.TESTE_GRAVACAO SET ID = :ID, NOME = :NOME,"),
            QStringLiteral("       VALOR = ROUND(CAST(:VALOR AS NUMERIC), 2), DATA = :DATA, OBS = COALESCE(:OBS, '-')"),
            QStringLiteral(" WHERE ID = :OLD_ID")};
        atualizacao.DeleteSQL = QStringList{QStringLiteral("DELETE FROM KALVE.TESTE_GRAVACAO WHERE ID = :OLD_ID")};
    }
    void TearDown() override
    {
        lista.reset();
        outra.reset();
        test::BancoComSqlTeste::TearDown();
    }

    void linhas(const QString &valores)
    {
        conn().executa(QStringLiteral("DELETE FROM KALVE.TESTE_GRAVACAO"));
        conn().executa(QStringLiteral("INSERT INTO KALVE.TESTE_GRAVACAO (ID, NOME, VALOR, DATA, OBS) VALUES ") + valores);
    }
    // This station's list, read now.
    void le()
    {
        lista = std::make_unique<Query>(conn());
        lista->setText(QStringLiteral("SELECT ID, NOME, VALOR, DATA, OBS FROM KALVE.TESTE_GRAVACAO ORDER BY ID"));
        lista->CachedUpdates = true;
        lista->UpdateObject = &atualizacao;
        lista->Open();
    }
    void muda(qint64 id, const char *campo, const QVariant &v)
    {
        ASSERT_TRUE(lista->Locate(QStringLiteral("ID"), id));
        lista->Edit();
        lista->FieldByName(QLatin1String(campo)).setValue(v);
        lista->Post();
    }
    // The save of a window: apply in a transaction of its own, then forget the log.
    void grava()
    {
        Transacao t(conn());
        lista->ApplyUpdates();
        t.confirma();
        lista->CommitUpdates();
    }
    QString guardado()
    {
        QStringList r;
        for (qint64 id : {1, 2, 3}) {
            const QVariant nome = valor(QStringLiteral("SELECT NOME || '/' || COALESCE(OBS, '') FROM KALVE.TESTE_GRAVACAO WHERE ID = ?"), {id});
            r << (nome.isNull() ? QStringLiteral("-") : nome.toString());
        }
        return r.join(QLatin1Char(' '));
    }

    UpdateSQL atualizacao;
    std::unique_ptr<Query> lista;
    std::unique_ptr<Connection> outra;
};

// What the other station did meanwhile, and whether this station's change of the name of row 1
// is stored; when not, nothing of the apply is, and the list keeps the clerk's change.
TEST_P(GravacaoConcorrente, gravacaoEncontraALinhaComoFoiLidaOuNaoGravaNada)
{
    const struct Caso {
        const char *nome;
        const char *outraEstacao;   // empty: nobody else
        bool grava;
        const char *resultado;
    } casos[] = {
        {"ninguém mais", "", true, "NOVO/a B/b -"},
        {"o mesmo campo", "UPDATE KALVE.TESTE_GRAVACAO SET NOME = 'DELA' WHERE ID = 1", false, "DELA/a B/b -"},
        {"outro campo", "UPDATE KALVE.TESTE_GRAVACAO SET OBS = 'dela' WHERE ID = 1", false, "A/dela B/b -"},
        {"o valor, por um centavo", "UPDATE KALVE.TESTE_GRAVACAO SET VALOR = 10.11 WHERE ID = 1", false, "A/a B/b -"},
        {"a data", "UPDATE KALVE.TESTE_GRAVACAO SET DATA = '2026-12-02' WHERE ID = 1", false, "A/a B/b -"},
        {"o mesmo valor de novo", "UPDATE KALVE.TESTE_GRAVACAO SET VALOR = 10.10, OBS = 'a' WHERE ID = 1", true, "NOVO/a B/b -"},
        {"excluída", "DELETE FROM KALVE.TESTE_GRAVACAO WHERE ID = 1", false, "- B/b -"},
        {"com outra chave", "UPDATE KALVE.TESTE_GRAVACAO SET ID = 3 WHERE ID = 1", false, "- B/b A/a"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        linhas(QStringLiteral("(1, 'A', 10.10, '2026-12-01', 'a'), (2, 'B', 20, NULL, 'b')"));
        le();
        muda(2, "OBS", QStringLiteral("b"));   // a second row of the same apply, changed alike
        muda(1, "NOME", QStringLiteral("NOVO"));
        if (*c.outraEstacao)
            outra->executa(QLatin1String(c.outraEstacao));
        if (c.grava) {
            EXPECT_NO_THROW(grava());
        } else {
            EXPECT_THROW(grava(), ERegistroAlterado);
            EXPECT_TRUE(lista->UpdatesPending());
            EXPECT_EQ(lista->FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("NOVO"));
        }
        EXPECT_FALSE(conn().InTransaction());
        EXPECT_EQ(guardado(), QLatin1String(c.resultado));
    }
}

// The station's own earlier save is no conflict: the columns hold what its statement made of its
// values (a default for an empty remark), and a second save finds them so.
TEST_P(GravacaoConcorrente, segundaGravacaoDaMesmaEstacaoEncontraOQueAPrimeiraDeixou)
{
    linhas(QStringLiteral("(1, 'A', 10.10, '2026-12-01', NULL)"));
    le();
    muda(1, "NOME", QStringLiteral("PRIMEIRA"));
    grava();
    EXPECT_EQ(guardado(), QStringLiteral("PRIMEIRA/- - -"));
    muda(1, "NOME", QStringLiteral("SEGUNDA"));
    EXPECT_NO_THROW(grava());
    EXPECT_EQ(guardado(), QStringLiteral("SEGUNDA/- - -"));
}

TEST_P(GravacaoConcorrente, exclusaoDeLinhaQueJaNaoExisteNaoPassaPorFeita)
{
    linhas(QStringLiteral("(1, 'A', 10.10, '2026-12-01', 'a')"));
    le();
    lista->Delete();
    outra->executa(QStringLiteral("DELETE FROM KALVE.TESTE_GRAVACAO WHERE ID = 1"));
    EXPECT_THROW(grava(), ERegistroAlterado);
    EXPECT_FALSE(conn().InTransaction());
}

KALVE_NOS_DOIS_BANCOS(GravacaoConcorrente);

} // namespace
