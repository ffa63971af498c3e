#include "Connection.h"
#include "Erros.h"
#include "Query.h"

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
    if (!m_db.transaction())
        throw EDatabaseError(textoErro(m_db.lastError()));
    m_emTransacao = true;
}

void Connection::Commit()
{
    if (!m_emTransacao)
        return;
    if (!m_db.commit()) {
        const QString erro = textoErro(m_db.lastError());
        m_db.rollback();
        m_emTransacao = false;
        throw EDatabaseError(erro);
    }
    m_emTransacao = false;
}

void Connection::Rollback()
{
    if (!m_emTransacao)
        return;
    m_emTransacao = false;
    if (!m_db.rollback())
        throw EDatabaseError(textoErro(m_db.lastError()));
}

void Connection::executa(const QString &sql)
{
    QSqlQuery q(m_db);
    if (!q.exec(sql))
        throw EDatabaseError(textoErro(q.lastError()));
    q.finish();
}

} // namespace kalve::db
