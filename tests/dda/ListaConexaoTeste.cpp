// Ticking a DDA row when the server went away. PostgreSQL only: SQLite has no server to lose. A
// restart ends every session as pg_terminate_backend ends this one (57P01), without stopping the
// server the other tests share.
#include "ListaApoio.h"

#include "db/Query.h"

namespace kalve::test {
namespace {

class ListaSemServidor : public ListaDDABase {
protected:
    void SetUp() override
    {
        ListaDDABase::SetUp();
        if (HasFatalFailure())
            return;
        cabecalho(801, 1, 237, dia(0));
        parametros(QStringLiteral("BR"), QStringLiteral("CNAB240"), 1, QStringLiteral("10.00"));
        titulo(9001, QStringLiteral("1000.00"));
        ItemDDA i;
        i.id = 1;
        i.importacao = 801;
        i.titulo = 9001;
        i.valorDoc = QStringLiteral("980.00");   // an occurrence of the difference, then the hand-over
        item(i);
        ASSERT_TRUE(lista->Localiza(1, hoje.addDays(-1), hoje));
        outra = outraSessao(conn(), QStringLiteral("kalve_administrador"));
    }
    void TearDown() override
    {
        outra.reset();
        ListaDDABase::TearDown();
    }

    void derrubaSessao()
    {
        db::Query pid(conn());
        pid.setText(QStringLiteral("SELECT pg_backend_pid()"));
        pid.Open();
        db::Query fim(*outra);
        fim.setText(QStringLiteral("SELECT pg_terminate_backend(:PID)"));
        fim.ParamByName(QStringLiteral("PID")).setAsInteger(pid.Fields(0).AsInteger());
        fim.Open();
    }
    // The stored state, read on a session of its own.
    int armazenado(const QString &sql)
    {
        db::Query q(*outra);
        q.setText(sql);
        q.Open();
        return int(q.Fields(0).AsInteger());
    }

    std::unique_ptr<db::Connection> outra;
};

TEST_P(ListaSemServidor, marcarSemServidorGuardaAMarcaDoUsuarioEAProximaTentativaGrava)
{
    const QString atualizado = QStringLiteral("SELECT ATUALIZADO FROM KALVE_FIN.IMPORTACAO_DDA_ITEM WHERE ID_IMPORTACAO_DDA_ITEM = 1");
    const QString modalidades = QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.TITULO_PAGAR_MODALIDADE WHERE SEQUENCIAL_TITULO_PAGAR = 9001");
    const QString ocorrencias = QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.HISTORICO_OCORRENCIA WHERE SEQUENCIAL_TITULO_PAGAR = 9001");
    derrubaSessao();
    EXPECT_THROW(marca(1, 1), ESemConexao);
    // no second message of its own with the driver's text: the error window says it once
    EXPECT_TRUE(mensagens.mostradas.empty()) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(q().State(), db::EstadoDataset::Editando);
    EXPECT_EQ(campo("ATUALIZADO").AsInteger(), 1);
    EXPECT_EQ(armazenado(atualizado), 0);
    EXPECT_EQ(armazenado(modalidades), 0);
    EXPECT_EQ(armazenado(ocorrencias), 0);

    // the clerk ticks again: a new session, and the whole tick is stored
    lista->confirmaItem();
    EXPECT_TRUE(mensagens.mostradas.empty()) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(q().State(), db::EstadoDataset::Navegando);
    EXPECT_EQ(armazenado(atualizado), 1);
    EXPECT_EQ(armazenado(modalidades), 1);
    EXPECT_EQ(armazenado(ocorrencias), 1);
}

INSTANTIATE_TEST_SUITE_P(PostgreSQL, ListaSemServidor, ::testing::Values(db::Backend::PostgreSQL), nomeParametro);

} // namespace
} // namespace kalve::test
