#include "Connection.h"
#include "Erros.h"
#include "Query.h"
#include "Transacao.h"

#include <algorithm>

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <sqlite3.h>

namespace kalve::db {

QString nomeBackend(Backend b)
{
    return b == Backend::SQLite ? QStringLiteral("SQLite") : QStringLiteral("PostgreSQL");
}

QString textoErro(const QSqlError &e)
{
    QString servidor = e.databaseText().trimmed();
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
    throw EDatabaseError(textoErro(e), e.nativeErrorCode());
}

void lancaErroSQLite(int codigo, const QString &texto)
{
    if (sqliteOcupado(codigo, texto))
        throw EBancoOcupado();
    throw EDatabaseError(texto, QString::number(codigo));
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
    m_emTransacao = false;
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
    if (isSQLite()) {
        // The write lock is taken now rather than at the first write: a station that must wait for
        // another waits before doing anything, instead of failing half-way through its work (a
        // transaction that has read before writing may be refused at once, to spare a deadlock).
        QSqlQuery q(m_db);
        if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
            lancaErro(q.lastError(), m_backend);
    } else if (!m_db.transaction()) {
        lancaErro(m_db.lastError(), m_backend);
    }
    m_emTransacao = true;
    ++m_numeroTransacao;
}

void Connection::Commit()
{
    if (!m_emTransacao)
        return;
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
        lancaErro(erro, m_backend);
    }
    m_emTransacao = false;
}

void Connection::Rollback()
{
    if (!m_emTransacao)
        return;
    m_emTransacao = false;
    if (!m_db.rollback())
        lancaErro(m_db.lastError(), m_backend);
}

void Connection::executa(const QString &sql)
{
    QSqlQuery q(m_db);
    if (!q.exec(sql))
        lancaErro(q.lastError(), m_backend);
    q.finish();
}

} // namespace kalve::db
