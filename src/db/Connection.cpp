#include "Connection.h"
#include "Erros.h"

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

Connection::Connection(QSqlDatabase db, Backend backend) : m_db(std::move(db)), m_backend(backend) {}

Connection::~Connection()
{
    const QString nome = m_db.connectionName();
    if (m_db.isOpen()) {
        if (m_emTransacao)
            m_db.rollback();
        m_db.close();
    }
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(nome);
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
