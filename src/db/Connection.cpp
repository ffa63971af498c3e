#include "Connection.h"
#include "Erros.h"
#include "Query.h"
#include "Transacao.h"

#include <QScopedValueRollback>
#include <algorithm>

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <libpq-fe.h>
#include <sqlite3.h>

namespace kalve::db {

QString nomeBackend(Backend b)
{
    return b == Backend::SQLite ? QStringLiteral("SQLite") : QStringLiteral("PostgreSQL");
}

QString textoErro(const QSqlError &e)
{
    QString servidor = e.databaseText().trimmed();
    // QPSQL appends the SQLSTATE in parentheses, also where libpq gave none
    if (servidor.endsWith(QLatin1String("()")))
        servidor = servidor.chopped(2).trimmed();
    if (servidor.isEmpty())
        return e.driverText().trimmed();
    return servidor;
}

namespace {

// A server routine that met the lock fails with SQLITE_ERROR and SQLite's text.
bool sqliteOcupado(int codigo, const QString &texto)
{
    return (codigo & 0xff) == SQLITE_BUSY || texto.contains(QLatin1String("database is locked"));
}

} // namespace

bool conexaoPerdida(const QSqlError &e, Backend backend)
{
    if (backend != Backend::PostgreSQL)
        return false;
    const QString codigo = e.nativeErrorCode();
    if (codigo.startsWith(QLatin1String("08")) || codigo == QLatin1String("57P01") ||
        codigo == QLatin1String("57P02") || codigo == QLatin1String("57P03"))
        return true;
    // libpq's own failures carry no SQLSTATE, only its text.
    static const char *const textos[] = {
        "server closed the connection unexpectedly", "no connection to the server",
        "terminating connection due to administrator command", "connection to server was lost",
        "could not receive data from server", "could not send data to server",
        "ssl connection has been closed unexpectedly", "the database system is shutting down",
        "the database system is starting up", "the database system is in recovery mode",
    };
    const QString texto = e.databaseText() + QLatin1Char('\n') + e.driverText();
    for (const char *t : textos)
        if (texto.contains(QLatin1String(t), Qt::CaseInsensitive))
            return true;
    return false;
}

bool servidorForaDoAr(const QString &textoDriver)
{
    static const char *const textos[] = {
        "is the server running", "could not connect to server", "connection refused", "no such file or directory",
        "timeout expired", "the database system is starting up", "the database system is shutting down",
        "the database system is in recovery mode", "server closed the connection unexpectedly",
        "could not translate host name", "network is unreachable", "no route to host",
    };
    for (const char *t : textos)
        if (textoDriver.contains(QLatin1String(t), Qt::CaseInsensitive))
            return true;
    return false;
}

bool bancoOcupado(const QSqlError &e, Backend backend)
{
    if (backend == Backend::PostgreSQL)
        return e.nativeErrorCode() == QLatin1String("55P03");   // lock_not_available
    bool ok = false;
    const int codigo = e.nativeErrorCode().toInt(&ok);
    return sqliteOcupado(ok ? codigo : SQLITE_ERROR, e.databaseText());
}

void lancaErro(const QSqlError &e, Backend backend)
{
    if (bancoOcupado(e, backend))
        throw EBancoOcupado();
    if (conexaoPerdida(e, backend))
        throw ESemConexao::perdida(textoErro(e));
    throw EDatabaseError(textoErro(e), {}, e.nativeErrorCode());
}

void lancaErroSQLite(int codigo, const QString &texto)
{
    if (sqliteOcupado(codigo, texto))
        throw EBancoOcupado();
    throw EDatabaseError(texto, {}, QString::number(codigo));
}

Connection::Connection(QSqlDatabase db, Backend backend, bool proprietaria)
    : m_db(std::move(db)), m_backend(backend), m_proprietaria(proprietaria)
{
}

Connection::~Connection()
{
    fechaDatasets();
    for (Query *q : m_queries)
        q->m_conn = nullptr;
    solta();
}

bool Connection::driverSemSessao() const
{
    if (m_backend != Backend::PostgreSQL || !m_db.isValid() || !m_db.driver())
        return false;
    const QVariant v = m_db.driver()->handle();
    if (!v.isValid() || (qstrcmp(v.typeName(), "PGconn*") != 0 && qstrcmp(v.typeName(), "pg_conn*") != 0))
        return false;
    PGconn *pg = *static_cast<PGconn *const *>(v.data());
    // The surest sign in any language of the messages: libpq itself gave the connection up.
    return pg && PQstatus(pg) == CONNECTION_BAD;
}

void Connection::lancaErro(const QSqlError &e)
{
    if (conexaoPerdida(e, m_backend) || driverSemSessao()) {
        perde(textoErro(e));
        throw ESemConexao::perdida(textoErro(e));
    }
    db::lancaErro(e, m_backend);
}

void Connection::verificaPerda(const QString &textoDriver)
{
    if (driverSemSessao()) {
        perde(textoDriver);
        throw ESemConexao::perdida(textoDriver);
    }
}

void Connection::perde(const QString &textoDriver)
{
    if (!m_perdida)
        m_textoPerda = textoDriver;
    m_perdida = true;
    // The server dropped the transaction with the session; the holder still thinks it open.
    if (m_emTransacao)
        m_transacaoPerdida = true;
}

void Connection::refazNaReconexao(const QString &nome, std::function<void(Connection &)> f)
{
    for (auto &[n, g] : m_refazer)
        if (n == nome) {
            g = std::move(f);
            return;
        }
    m_refazer.emplace_back(nome, std::move(f));
}

void Connection::exigeSessao()
{
    if (!m_perdida || m_reabrindo)
        return;
    if (m_transacaoPerdida)
        throw ESemConexao::perdida(m_textoPerda);
    const QScopedValueRollback<bool> reabrindo(m_reabrindo, true);
    // The prepared statements belonged to the old session; the datasets keep their rows and edits.
    for (Query *q : m_queries) {
        q->m_preparada.reset();
        q->m_textoPreparado.clear();
        q->m_atualizacoes.clear();
    }
    m_db.close();
    if (!m_db.open())
        throw ESemConexao::semReconexao(textoErro(m_db.lastError()));
    try {
        for (auto &[nome, f] : m_refazer)
            f(*this);
    } catch (const std::exception &e) {
        // A session without its company or role would show and store other data than the user's.
        m_db.close();
        const auto *k = dynamic_cast<const Exception *>(&e);
        throw ESemConexao::semReconexao(k && !k->detalhes().isEmpty() ? k->detalhes() : QString::fromUtf8(e.what()));
    }
    m_perdida = false;
    m_textoPerda.clear();
}

void Connection::solta()
{
    const QString nome = m_db.connectionName();
    if (m_proprietaria && m_db.isOpen()) {
        if (m_emTransacao)
            m_db.rollback();
        for (const auto &f : m_aoFechar)
            f();
        m_db.close();
    }
    m_aoFechar.clear();
    m_aposConfirmar.clear();
    m_emTransacao = false;
    // what the old session lost or had set is none of the next one's business
    m_perdida = m_transacaoPerdida = false;
    m_textoPerda.clear();
    m_refazer.clear();
    m_db = QSqlDatabase();
    if (m_proprietaria && !nome.isEmpty())
        QSqlDatabase::removeDatabase(nome);
}

void Connection::fechaDatasets()
{
    const std::vector<Query *> copia = m_queries;
    for (Query *q : copia) {
        q->Close();
        q->m_preparada.reset();
        q->m_textoPreparado.clear();
        q->m_atualizacoes.clear();
    }
}

void Connection::substitui(QSqlDatabase db, Backend backend, bool proprietaria)
{
    fechaDatasets();
    solta();
    m_db = std::move(db);
    m_backend = backend;
    m_proprietaria = proprietaria;
}

Backend Connection::backendDoDriver(const QString &driverName)
{
    return driverName.startsWith(QLatin1String("QPSQL")) ? Backend::PostgreSQL : Backend::SQLite;
}

void Connection::desregistra(Query *q)
{
    m_queries.erase(std::remove(m_queries.begin(), m_queries.end(), q), m_queries.end());
}

sqlite3 *Connection::sqliteHandle() const
{
    if (m_backend != Backend::SQLite)
        return nullptr;
    QVariant v = m_db.driver()->handle();
    if (v.isValid() && qstrcmp(v.typeName(), "sqlite3*") == 0)
        return *static_cast<sqlite3 *const *>(v.data());
    return nullptr;
}

void Connection::StartTransaction()
{
    if (m_emTransacao)
        throw Exception(QStringLiteral("Transação já iniciada."));
    exigeSessao();
    if (isSQLite()) {
        // The write lock is taken now rather than at the first write: a station that must wait for
        // another waits before doing anything, instead of failing half-way through its work (a
        // transaction that has read before writing may be refused at once, to spare a deadlock).
        QSqlQuery q(m_db);
        if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
            lancaErro(q.lastError());
    } else if (!m_db.transaction()) {
        lancaErro(m_db.lastError());
    }
    m_emTransacao = true;
    ++m_numeroTransacao;
}

void Connection::aposConfirmar(std::function<void()> f)
{
    if (m_emTransacao)
        m_aposConfirmar.push_back(std::move(f));
    else
        f();
}

void Connection::Commit()
{
    if (!m_emTransacao)
        return;
    // what waits for this commit goes with any failure of it
    std::vector<std::function<void()>> depois = std::exchange(m_aposConfirmar, {});
    if (m_transacaoPerdida) {
        m_emTransacao = false;
        m_transacaoPerdida = false;
        throw ESemConexao::perdida(m_textoPerda);
    }
    QSqlError erro;
    if (isSQLite()) {
        // QSQLITE's commit() drops SQLite's result code, which tells a busy database from a failure.
        QSqlQuery q(m_db);
        if (!q.exec(QStringLiteral("COMMIT")))
            erro = q.lastError();
    } else if (!m_db.commit()) {
        erro = m_db.lastError();
    }
    if (erro.isValid()) {
        m_db.rollback();
        m_emTransacao = false;
        lancaErro(erro);
    }
    m_emTransacao = false;
    for (const auto &f : depois) {
        try {
            f();
        } catch (...) {
        }
    }
}

void Connection::Rollback()
{
    if (!m_emTransacao)
        return;
    m_emTransacao = false;
    m_aposConfirmar.clear();
    if (m_transacaoPerdida) {
        m_transacaoPerdida = false;   // nothing to undo on a server that no longer has it
        return;
    }
    if (!m_db.rollback())
        lancaErro(m_db.lastError());
}

void Connection::executa(const QString &sql)
{
    exigeSessao();
    QSqlQuery q(m_db);
    if (!q.exec(sql))
        lancaErro(q.lastError());
    q.finish();
}

} // namespace kalve::db
