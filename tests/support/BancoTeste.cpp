/*
 * Makes throw-away databases for tests on SQLite and PostgreSQL and clears them away. SQLite
 * databases are numbered folders under one temporary directory; PostgreSQL ones are clones of a
 * template, or are built from a script when a test adds its own rows. novoBanco files the address
 * under the connection name, which is how outraSessao later finds the same database. PostgreSQL
 * names gather in a list that TearDown empties, after closing the test's own session.
 */
#include "BancoTeste.h"

#include "db/Erros.h"
#include "server/KalveServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <memory>
#include <sqlite3.h>
#include <utility>

namespace kalve::test {

namespace {

// An unset variable gives an empty string, which modeloPostgres turns into an exception.
QString conninfoBase()
{
    const QByteArray v = qgetenv("KALVE_TEST_PG");
    return QString::fromLocal8Bit(v);
}

// The conninfo with one key set to another value.
QString comParametro(const QString &conninfo, const QString &chave, const QString &valor)
{
    QStringList partes;
    // The '=' is part of the match, so "user" leaves a key such as "username" alone. Setting
    // dbname to b in "host=h dbname=a port=1" gives "host=h port=1 dbname=b". Splitting on spaces
    // means that no value may contain one.
    for (const QString &p : conninfo.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (!p.startsWith(chave + QLatin1Char('=')))
            partes << p;
    partes << chave + QLatin1Char('=') + valor;
    return partes.join(QLatin1Char(' '));
}

QString comBanco(const QString &conninfo, const QString &banco)
{
    return comParametro(conninfo, QStringLiteral("dbname"), banco);
}

// Shared by the SQLite folders and the PostgreSQL names, and raised before each use, so no number
// comes back within a process.
int g_contador = 0;
QString g_modeloPg;

// Each process builds one template database and clones it per test: creating the schema per
// test would cost more than the tests themselves.
QString modeloPostgres()
{
    if (!g_modeloPg.isEmpty())
        return g_modeloPg;
    const QString base = conninfoBase();
    if (base.isEmpty())
        throw Exception(QStringLiteral("KALVE_TEST_PG não definido: o servidor PostgreSQL de teste não foi iniciado "
                                       "(use o comando de testes do README)."));
    // The process id keeps test processes that share the server from taking each other's template.
    const QString nome = QStringLiteral("kalve_modelo_%1").arg(QCoreApplication::applicationPid());
    {
        auto adm = server::abreBanco(QStringLiteral("postgres:") + base, QStringLiteral("kalve_adm_modelo"));
        // DROP and CREATE go in separate calls because PostgreSQL refuses both inside a
        // transaction block. The DROP clears what an earlier process with the same id may have
        // left.
        adm->executa(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(nome));
        adm->executa(QStringLiteral("CREATE DATABASE %1").arg(nome));
    }
    {
        // The block ends this session before anyone clones: PostgreSQL won't copy a template that
        // has other sessions connected.
        auto c = server::abreBanco(QStringLiteral("postgres:") + comBanco(base, nome), QStringLiteral("kalve_modelo"));
        server::criaBanco(*c);
    }
    // Set only once the schema is complete, so a failure above makes the next call start again
    // from the DROP.
    g_modeloPg = nome;
    return nome;
}

QHash<QString, QString> g_bancoDaConexao;   // connection name -> endereco, for second sessions
QStringList g_bancosDoTeste;                 // PostgreSQL databases made for the running test

QString pastaSQLite()
{
    // Static, so the folders of all tests last until the process ends and are then removed
    // together.
    static QTemporaryDir raiz;
    const QString dir = raiz.path() + QStringLiteral("/b%1").arg(++g_contador);
    QDir().mkpath(dir);
    return dir;
}

QString fixtureVersao1(const char *arquivo)
{
    // Resolved from the path of this source as compiled in, so the fixtures are read from the
    // source tree.
    QFile f(QFileInfo(QStringLiteral(__FILE__)).absoluteDir().filePath(QStringLiteral("../fixtures/versao1/")) +
            QLatin1String(arquivo));
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Fixture não encontrada: ") + f.fileName());
    return QString::fromUtf8(f.readAll());
}

void executaNoSQLite(sqlite3 *db, const QString &sql)
{
    char *erro = nullptr;
    // SQLite allocates the message, so it is copied into a QString and released with sqlite3_free
    // before the throw.
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &erro) != SQLITE_OK) {
        const QString texto = QString::fromUtf8(erro ? erro : "?");
        sqlite3_free(erro);
        throw Exception(texto);
    }
}

// An empty database on the private server, dropped after the test.
QString novoBancoPostgres(const QString &modelo = {})
{
    const QString nome = QStringLiteral("kt_%1_%2").arg(QCoreApplication::applicationPid()).arg(++g_contador);
    auto adm = server::abreBanco(QStringLiteral("postgres:") + conninfoBase(), QStringLiteral("kalve_adm"));
    adm->executa(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(nome));
    adm->executa(modelo.isEmpty() ? QStringLiteral("CREATE DATABASE %1").arg(nome)
                                  : QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(nome, modelo));
    // Noted only after CREATE has succeeded; TearDown drops whatever is listed here.
    g_bancosDoTeste << nome;
    return nome;
}

// The first release's script on an empty PostgreSQL database; opening one without a schema
// upgrades nothing.
void criaVersao1Postgres(const QString &banco, const QString &depois)
{
    auto c = server::abreBanco(QStringLiteral("postgres:") + comBanco(conninfoBase(), banco), QStringLiteral("kalve_v1"));
    c->executa(fixtureVersao1("postgres.sql") + QLatin1Char('\n') + depois);
}

// Built on first use and kept out of g_bancosDoTeste, so TearDown leaves it for the next clones.
// The name is stored only after the script has run.
QString modeloVersao1Postgres()
{
    static QString nome;
    if (nome.isEmpty()) {
        const QString n = QStringLiteral("kalve_v1_%1").arg(QCoreApplication::applicationPid());
        {
            auto adm = server::abreBanco(QStringLiteral("postgres:") + conninfoBase(), QStringLiteral("kalve_adm"));
            adm->executa(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(n));
            adm->executa(QStringLiteral("CREATE DATABASE %1").arg(n));
        }
        criaVersao1Postgres(n, {});
        nome = n;
    }
    return nome;
}

} // namespace

std::unique_ptr<db::Connection> novoBanco(db::Backend backend, bool demo, const QString &nomeConexao)
{
    std::unique_ptr<db::Connection> c;
    QString endereco;
    if (backend == db::Backend::SQLite) {
        const QString dir = pastaSQLite();
        endereco = QStringLiteral("sqlite:") + dir;
        c = server::abreBanco(endereco, nomeConexao);
        server::criaBanco(*c);
    } else {
        // modeloPostgres runs first, so the template is ready and free of sessions when the clone
        // is made. The clone already has the schema, hence no criaBanco on this branch.
        endereco = QStringLiteral("postgres:") + comBanco(conninfoBase(), novoBancoPostgres(modeloPostgres()));
        c = server::abreBanco(endereco, nomeConexao);
    }
    // A later database under the same connection name replaces this entry.
    g_bancoDaConexao.insert(nomeConexao, endereco);
    if (demo)
        server::carregaDemo(*c);
    return c;
}

QString novoBancoVersao1(db::Backend backend, const QString &depois)
{
    if (backend == db::Backend::PostgreSQL) {
        // Extra rows need a database of their own, built from the script; without them a clone of
        // the shared template is enough.
        if (!depois.isEmpty()) {
            const QString banco = novoBancoPostgres();
            criaVersao1Postgres(banco, depois);
            return QStringLiteral("postgres:") + comBanco(conninfoBase(), banco);
        }
        return QStringLiteral("postgres:") + comBanco(conninfoBase(), novoBancoPostgres(modeloVersao1Postgres()));
    }
    // That release attached these seven files, not the academic schema's of later ones.
    const QString dir = pastaSQLite();
    sqlite3 *db = nullptr;
    sqlite3_open(QDir(dir).filePath(QStringLiteral("kalve.db")).toUtf8().constData(), &db);
    try {
        for (const char *e : {"KALVE", "KALVE_FIN", "KALVE_MAT", "KALVE_FIS", "KALVE_GER", "KALVE_RH", "KALVE_VEN"})
            executaNoSQLite(db, QStringLiteral("ATTACH DATABASE '%1' AS %2")
                                    .arg(QDir(dir).filePath(QLatin1String(e) + QStringLiteral(".db")), QLatin1String(e)));
        QString sql = fixtureVersao1("sqlite.sql");
        // Puts the extra rows inside the script's transaction. The fixture must have COMMIT; alone
        // on its line, with a newline on both sides, or nothing is inserted.
        if (!depois.isEmpty())
            sql.replace(QStringLiteral("\nCOMMIT;\n"), QLatin1Char('\n') + depois + QStringLiteral("\nCOMMIT;\n"));
        executaNoSQLite(db, sql);
    } catch (...) {
        // The raw handle has no owner, so both the failing and the normal path close it.
        sqlite3_close(db);
        throw;
    }
    sqlite3_close(db);
    return QStringLiteral("sqlite:") + dir;
}

QSqlDatabase sessaoCrua(const QString &endereco, const QString &nomeConexao)
{
    const bool sqlite = endereco.startsWith(QLatin1String("sqlite:"));
    QString erro;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), nomeConexao);
        // 7 is the length of "sqlite:", as 9 below is that of "postgres:".
        const QDir dir(endereco.mid(7));
        if (sqlite) {
            db.setDatabaseName(dir.filePath(QStringLiteral("kalve.db")));
        } else {
            for (const QString &p : endereco.mid(9).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                const QString chave = p.section(QLatin1Char('='), 0, 0), valor = p.section(QLatin1Char('='), 1);
                if (chave == QLatin1String("host"))
                    db.setHostName(valor);
                else if (chave == QLatin1String("port"))
                    db.setPort(valor.toInt());
                else if (chave == QLatin1String("user"))
                    db.setUserName(valor);
                else if (chave == QLatin1String("dbname"))
                    db.setDatabaseName(valor);
            }
        }
        if (!db.open())
            erro = db.lastError().text();
        // Case matters here: kalve.db is already the main database and must not match KALVE*.db
        // and be attached again.
        const QDir::Filters arquivos = QDir::Files | QDir::CaseSensitive;
        for (const QString &arquivo : sqlite && erro.isEmpty() ? dir.entryList({QStringLiteral("KALVE*.db")}, arquivos) : QStringList()) {
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("ATTACH DATABASE '%1' AS %2").arg(dir.filePath(arquivo), QFileInfo(arquivo).baseName())))
                erro = q.lastError().text();
        }
        if (erro.isEmpty())
            return db;
        db.close();
    }
    // Outside the block because QtSql wants no QSqlDatabase or QSqlQuery still using the
    // connection when it is removed. The name is then free for another try.
    QSqlDatabase::removeDatabase(nomeConexao);
    throw Exception(erro);
}

QString enderecoPostgres(const QString &banco, const QString &usuario)
{
    return QStringLiteral("postgres:") + comParametro(comBanco(conninfoBase(), banco), QStringLiteral("user"), usuario);
}

QString enderecoDoBanco(db::Connection &conn) { return g_bancoDaConexao.value(conn.connectionName()); }

// The new session isn't entered in g_bancoDaConexao, so it can't itself serve as `conn` here.
std::unique_ptr<db::Connection> outraSessao(db::Connection &conn, const QString &nomeConexao)
{
    const QString endereco = g_bancoDaConexao.value(conn.connectionName());
    if (endereco.isEmpty())
        throw Exception(QStringLiteral("Conexão de teste desconhecida: ") + conn.connectionName());
    return server::abreBanco(endereco, nomeConexao);
}

void BancoTeste::SetUp()
{
    try {
        m_conn = novoBanco(GetParam(), comDemo());
    } catch (const std::exception &e) {
        // GoogleTest skips the test body after this fatal failure but still calls TearDown, which
        // then finds m_conn null.
        FAIL() << "não foi possível criar o banco de teste: " << e.what();
    }
}

void BancoTeste::TearDown()
{
    if (!m_conn)
        return;
    const bool pg = m_conn->isPostgreSQL();
    QString banco;
    // Read now, since the name is gone once the session is reset, and the session has to close
    // before the drop.
    if (pg)
        banco = m_conn->database().databaseName();
    m_conn.reset();
    QStringList bancos = std::exchange(g_bancosDoTeste, {});
    if (pg && !banco.isEmpty())
        bancos << banco;
    for (const QString &b : bancos) {
        try {
            auto adm = server::abreBanco(QStringLiteral("postgres:") + conninfoBase(), QStringLiteral("kalve_adm"));
            // FORCE ends sessions still open on the database, such as one from outraSessao, which
            // would otherwise block the drop. IF EXISTS lets a name listed twice pass.
            adm->executa(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(b));
        } catch (const std::exception &) {
            // a leftover database in a throw-away server is harmless
        }
    }
}

std::string nomeParametro(const ::testing::TestParamInfo<db::Backend> &info)
{
    return info.param == db::Backend::SQLite ? "SQLite" : "PostgreSQL";
}

void BancoComSqlTeste::executa(const QString &sql, const QVariantList &valores)
{
    QSqlQuery q(conn().database());
    // ASSERT only leaves this function; a caller goes on unless it checks HasFatalFailure.
    ASSERT_TRUE(q.prepare(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    for (const QVariant &v : valores)
        q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    q.finish();
}

QVariant BancoComSqlTeste::valor(const QString &sql, const QVariantList &valores)
{
    QSqlQuery q(conn().database());
    // EXPECT rather than ASSERT, which can't be used in a function that returns a value. After a
    // failure next() finds no row and the result is an invalid QVariant.
    EXPECT_TRUE(q.prepare(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    for (const QVariant &v : valores)
        q.addBindValue(v);
    EXPECT_TRUE(q.exec()) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    QVariant r;
    if (q.next())
        r = q.value(0);
    q.finish();
    return r;
}

} // namespace kalve::test
