// A session whose server went away: the work that met it is not done (a dataset keeps its edits, a
// transaction is not half stored), one message in the user's words says so, and the next action
// opens a new session with what the old one had. Only PostgreSQL has a server to lose: a SQLite
// database is a file this process holds, so these tests run on a PostgreSQL server of their own,
// stopped and started as a restart would.
#include "support/BancoTeste.h"
#include "support/ServidorPrivado.h"

#include "db/Erros.h"
#include "db/Query.h"
#include "db/Transacao.h"
#include "server/KalveServer.h"

#include <QSqlError>
#include <memory>

namespace kalve::test {
namespace {

QString U(const char *s) { return QString::fromUtf8(s); }

// Default text for esperaPerdida, which compares the whole message, so a change of wording in the
// library has to be made here too.
const QString kPerdida = U("A conexão com o servidor foi perdida. A operação não foi feita; ao repeti-la, o sistema se "
                           "conecta de novo.");

// What a failed statement means, by the driver's code and text.
TEST(ConexaoPerdida, reconhecidaPeloCodigoOuPeloTextoDoDriver)
{
    // Rows with a code are recognised by it, and rows with an empty code by the text alone. 57014
    // begins with 57 like the shutdown codes yet is no loss, so the first two characters are not
    // enough. The last row has a text that means a loss on PostgreSQL and must not mean one on
    // SQLite.
    const struct Caso {
        const char *codigo, *texto;
        db::Backend backend;
        bool perdida;
    } casos[] = {
        {"57P01", "FATAL:  terminating connection due to administrator command", db::Backend::PostgreSQL, true},
        {"57P02", "FATAL:  terminating connection due to crash of another server process", db::Backend::PostgreSQL, true},
        {"57P03", "FATAL:  the database system is starting up", db::Backend::PostgreSQL, true},
        {"08006", "connection failure", db::Backend::PostgreSQL, true},
        {"08003", "connection does not exist", db::Backend::PostgreSQL, true},
        {"", "server closed the connection unexpectedly\n\tThis probably means the server terminated abnormally",
         db::Backend::PostgreSQL, true},
        {"", "no connection to the server\n", db::Backend::PostgreSQL, true},
        // refusals and waits of a session that is still there
        {"57014", "ERROR:  canceling statement due to statement timeout", db::Backend::PostgreSQL, false},
        {"55P03", "ERROR:  canceling statement due to lock timeout", db::Backend::PostgreSQL, false},
        {"23505", "ERROR:  duplicate key value violates unique constraint", db::Backend::PostgreSQL, false},
        {"", "syntax error at or near \"SELEC\"", db::Backend::PostgreSQL, false},
        {"5", "database is locked", db::Backend::SQLite, false},
        {"1", "no connection to the server", db::Backend::SQLite, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        // The second argument is the database's text and the last one the native error code, the
        // two things a real driver error carries.
        const QSqlError e(QString(), QString::fromUtf8(c.texto), QSqlError::StatementError, QString::fromLatin1(c.codigo));
        EXPECT_EQ(db::conexaoPerdida(e, c.backend), c.perdida);
    }
}

// One private server and one database serve the whole suite, while each test gets its own session.
// Tests are free to stop the server, since TearDown starts it again before the next SetUp
// connects.
class ServidorQueCai : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        servidor = std::make_unique<ServidorPrivado>();
        ASSERT_TRUE(servidor->inicia());
        // CREATE DATABASE needs a session on a database that already exists, so this one is opened
        // first and closed before the new database is used.
        auto adm = server::abreBanco(QStringLiteral("postgres:") + servidor->conninfo, QStringLiteral("kalve_adm_cai"));
        adm->executa(QStringLiteral("CREATE DATABASE kalve_cai"));
        adm.reset();
        auto c = server::abreBanco(endereco(), QStringLiteral("kalve_cria_cai"));
        server::criaBanco(*c);
        c->executa(QStringLiteral("CREATE TABLE KALVE.TESTE_QUEDA (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20))"));
        // These two rows are the baseline of the counts: a result of 2 means that nothing a test
        // tried to insert was stored.
        c->executa(QStringLiteral("INSERT INTO KALVE.TESTE_QUEDA VALUES (1, 'um'), (2, 'dois')"));
        c->executa(QStringLiteral("GRANT USAGE ON SCHEMA kalve TO PUBLIC"));
        c.reset();
        // a role the session takes after its login, as the library's own session may
        auto su = server::abreBanco(QStringLiteral("postgres:") + servidor->conninfoSuperusuario(QStringLiteral("kalve_cai")),
                                    QStringLiteral("kalve_su_cai"));
        su->executa(QStringLiteral("CREATE ROLE kalve_papel"));
        // Membership is what allows the login kalve to run SET ROLE kalve_papel later.
        su->executa(QStringLiteral("GRANT kalve_papel TO kalve"));
        // Covers the tables that exist at this moment, so it has to come after criaBanco and the
        // creation of TESTE_QUEDA.
        su->executa(QStringLiteral("GRANT ALL ON ALL TABLES IN SCHEMA kalve TO kalve_papel"));
    }
    static void TearDownTestSuite() { servidor.reset(); }
    static QString endereco() { return QStringLiteral("postgres:") + servidor->conninfoDoBanco(QStringLiteral("kalve_cai")); }

    void SetUp() override
    {
        ASSERT_TRUE(servidor);
        m_conn = server::abreBanco(endereco(), QStringLiteral("kalve_cai"));
        // Drops the rows an earlier test added, so that counting starts from the two seeded ones.
        executa(QStringLiteral("DELETE FROM KALVE.TESTE_QUEDA WHERE ID > 2"));
    }
    void TearDown() override
    {
        m_conn.reset();
        servidor->inicia();   // up again for the next test, whatever this one left
    }

    void reinicia(const QString &modo = QStringLiteral("fast"))
    {
        servidor->para(modo);
        ASSERT_TRUE(servidor->inicia());
    }
    // Gives the first column of the first row, or a null QVariant when there is no row. The Query
    // is new on each call, so no statement prepared in a lost session is used again.
    QVariant valor(const QString &sql)
    {
        db::Query q(*m_conn);
        q.setText(sql);
        q.Open();
        return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
    }
    void executa(const QString &sql)
    {
        db::Query q(*m_conn);
        q.setText(sql);
        q.ExecSQL();
    }
    // The statement fails because the server went away, said as such; the driver's text stays apart.
    void esperaPerdida(const std::function<void()> &acao, const QString &mensagem = kPerdida)
    {
        try {
            acao();
            // Reached when the action succeeds, which is also what a silent reconnection and retry
            // would look like; the loss has to be reported first.
            ADD_FAILURE() << "a ação passou";
        } catch (const ESemConexao &e) {
            EXPECT_EQ(e.mensagem(), mensagem);
            // Needed for the next check to mean anything: an empty string counts as contained in
            // any text.
            EXPECT_FALSE(e.detalhes().isEmpty());
            EXPECT_FALSE(e.mensagem().contains(e.detalhes()));
            EXPECT_FALSE(e.detalhes().endsWith(QLatin1String("()"))) << e.detalhes().toStdString();   // no empty SQLSTATE
        } catch (const std::exception &e) {
            ADD_FAILURE() << "outro erro: " << e.what();
        }
    }

    // Shared by the suite: a test may stop and start it but must not release it, as later tests
    // use the same object.
    static std::unique_ptr<ServidorPrivado> servidor;
    std::unique_ptr<db::Connection> m_conn;
};

std::unique_ptr<ServidorPrivado> ServidorQueCai::servidor;

TEST_F(ServidorQueCai, proximaAcaoReconectaComEmpresaPapelEFormatosDaSessao)
{
    // immediate: libpq finds the connection closed; fast: the server says it ends it (57P01)
    for (const char *modo : {"fast", "immediate"}) {
        SCOPED_TRACE(modo);
        executa(QStringLiteral("SELECT SET_EMPRESA(2)"));
        executa(QStringLiteral("SELECT SET_TELA('F_IntegracaoDDA')"));
        // SET is no statement PostgreSQL prepares
        m_conn->executa(QStringLiteral("SET ROLE kalve_papel"));
        m_conn->executa(QStringLiteral("SET DateStyle = 'SQL, DMY'"));   // what someone set after the opening
        // Comes after the role and DateStyle are set, so that both belong to what the next session
        // must get back.
        server::lembraSessao(*m_conn);
        // Identifies the server process behind this session; a different number after the restart
        // proves that the session is new.
        const QVariant pid = valor(QStringLiteral("SELECT pg_backend_pid()"));

        reinicia(QString::fromLatin1(modo));
        // The server is already up again here, yet the first statement must still fail, even a
        // plain SELECT that could be repeated without harm.
        esperaPerdida([&] { valor(QStringLiteral("SELECT NOME FROM KALVE.TESTE_QUEDA WHERE ID = 1")); });
        EXPECT_TRUE(m_conn->sessaoPerdida());

        // Nothing in the test reopens the connection: the same call that failed a moment ago now
        // reconnects by itself and answers.
        EXPECT_EQ(valor(QStringLiteral("SELECT NOME FROM KALVE.TESTE_QUEDA WHERE ID = 1")).toString(), "um");
        EXPECT_NE(valor(QStringLiteral("SELECT pg_backend_pid()")), pid);
        EXPECT_EQ(valor(QStringLiteral("SELECT GET_EMPRESA()")).toInt(), 2);
        EXPECT_EQ(valor(QStringLiteral("SELECT current_setting('kalve.tela')")).toString(), "F_IntegracaoDDA");
        // The role and the user are separate: current_user is the role taken after login, while
        // USUARIO() still gives the login's name.
        EXPECT_EQ(valor(QStringLiteral("SELECT CAST(current_user AS TEXT)")).toString(), "kalve_papel");
        EXPECT_EQ(valor(QStringLiteral("SELECT USUARIO()")).toString(), "KALVE");
        EXPECT_EQ(valor(QStringLiteral("SELECT current_setting('DateStyle')")).toString(), "SQL, DMY");
        // This test never set search_path or jit, so their values show that the new session was
        // also prepared as at a first opening.
        EXPECT_EQ(valor(QStringLiteral("SELECT current_setting('search_path')")).toString(), "kalve, public");
        EXPECT_EQ(valor(QStringLiteral("SELECT current_setting('jit')")).toString(), "off");
        // The same connection serves the second pass, which would otherwise start with the role
        // and date format of the first.
        m_conn->executa(QStringLiteral("RESET ROLE"));
        m_conn->executa(QStringLiteral("SET DateStyle = 'ISO, DMY'"));
    }
}

TEST_F(ServidorQueCai, servidorAindaForaDoArRecusaCadaAcaoAteVoltar)
{
    servidor->para();
    // The first action discovers the loss and gets the usual message. The ones after it fail while
    // trying to reconnect, hence the other text below.
    esperaPerdida([&] { valor(QStringLiteral("SELECT 1")); });
    const QString semReconexao = U("A conexão com o servidor foi perdida e ainda não pôde ser refeita. A operação não foi "
                                   "feita; o sistema tenta conectar de novo na próxima ação.");
    esperaPerdida([&] { valor(QStringLiteral("SELECT 1")); }, semReconexao);
    esperaPerdida([&] { m_conn->StartTransaction(); }, semReconexao);
    // A start that failed must not count as an open transaction, or later work would be taken as
    // part of it.
    EXPECT_FALSE(m_conn->InTransaction());
    ASSERT_TRUE(servidor->inicia());
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM KALVE.TESTE_QUEDA")).toInt(), 2);
}

TEST_F(ServidorQueCai, transacaoPerdidaNaoDeixaNadaGravadoENaoSegueForaDela)
{
    {
        db::Transacao t(*m_conn);
        // Succeeds, but lives in the server's open transaction alone and disappears with the
        // restart.
        executa(QStringLiteral("INSERT INTO KALVE.TESTE_QUEDA VALUES (3, 'tres')"));
        reinicia();
        esperaPerdida([&] { executa(QStringLiteral("INSERT INTO KALVE.TESTE_QUEDA VALUES (4, 'quatro')")); });
        // the rest of the same work: on a new session it would be stored outside its transaction
        esperaPerdida([&] { executa(QStringLiteral("INSERT INTO KALVE.TESTE_QUEDA VALUES (5, 'cinco')")); });
        // The server is back, but the work that began the transaction has not ended yet; this
        // state is what keeps its statements from moving to a new session.
        EXPECT_TRUE(m_conn->InTransaction());
        // Confirming has to fail as well, otherwise the caller would believe that rows 3 to 5 were
        // stored.
        esperaPerdida([&] { t.confirma(); });
    }
    // Leaving the block without a confirmed transaction ends it on this side too, which frees the
    // connection to reconnect.
    EXPECT_FALSE(m_conn->InTransaction());
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM KALVE.TESTE_QUEDA")).toInt(), 2);

    // the next transaction runs as any other
    m_conn->StartTransaction();
    executa(QStringLiteral("INSERT INTO KALVE.TESTE_QUEDA VALUES (6, 'seis')"));
    m_conn->Commit();
    // The two seeded rows plus row 6.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM KALVE.TESTE_QUEDA")).toInt(), 3);
}

TEST_F(ServidorQueCai, datasetGuardaAsEdicoesQueNaoChegaramAoServidor)
{
    db::Query q(*m_conn);
    db::UpdateSQL atualiza;
    atualiza.ModifySQL = QStringList{QStringLiteral("UPDATE KALVE.TESTE_QUEDA SET NOME = :NOME WHERE ID = :OLD_ID")};
    q.setText(QStringLiteral("SELECT ID, NOME FROM KALVE.TESTE_QUEDA ORDER BY ID"));
    q.CachedUpdates = true;
    q.UpdateObject = &atualiza;
    q.Open();
    q.Edit();
    q.FieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("UM"));
    // With CachedUpdates the edit stays in the dataset; the UPDATE is sent by ApplyUpdates.
    q.Post();

    reinicia();
    // The same steps run twice, first against the lost session and then on a new one. If
    // ApplyUpdates throws, t is destroyed unconfirmed.
    auto aplica = [&] {
        db::Transacao t(*m_conn);
        q.ApplyUpdates();
        t.confirma();
    };
    esperaPerdida(aplica);
    // The session that opened the dataset is gone, but its rows and the pending edit are held on
    // this side and can still be read.
    EXPECT_TRUE(q.Active());
    EXPECT_TRUE(q.UpdatesPending());
    q.First();
    EXPECT_EQ(q.FieldByName(QStringLiteral("NOME")).AsString(), "UM");

    aplica();
    // Called after the transaction was confirmed; until then the edits must stay pending so that
    // they can be applied again.
    q.CommitUpdates();
    // Read with a new query, since the dataset would show its own copy whether or not the server
    // had stored it.
    EXPECT_EQ(valor(QStringLiteral("SELECT NOME FROM KALVE.TESTE_QUEDA WHERE ID = 1")).toString(), "UM");
}

TEST(ServidorFora, abrirSemServidorDizQueNaoConectaEGuardaOTextoDoDriver)
{
    // libpq takes a host that begins with a slash as the directory of a Unix socket. An empty
    // directory has no socket, so the connection fails without depending on what runs on the
    // machine.
    QTemporaryDir vazio;
    try {
        server::abreBanco(QStringLiteral("postgres:host=%1 port=5432 user=kalve dbname=postgres").arg(vazio.path()),
                          QStringLiteral("kalve_sem_servidor"));
        ADD_FAILURE() << "abriu";
    } catch (const ESemConexao &e) {
        EXPECT_EQ(e.mensagem(), U("Não foi possível conectar ao servidor do banco de dados. Verifique se ele está no ar e "
                                  "tente novamente."));
        // libpq names the socket path in its error, so finding the directory here shows that the
        // driver's text was kept.
        EXPECT_TRUE(e.detalhes().contains(vazio.path())) << e.detalhes().toStdString();
    }
}

} // namespace
} // namespace kalve::test
