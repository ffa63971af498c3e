#pragma once
#include <QSqlDatabase>
#include <QString>

struct sqlite3;

namespace kalve::db {

enum class Backend { SQLite, PostgreSQL };

QString nomeBackend(Backend b);

// One server session. The library's is named Data_Base; the host's is shared by attaching to it.
class Connection {
public:
    Connection(QSqlDatabase db, Backend backend);
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    QSqlDatabase &database() { return m_db; }
    Backend backend() const { return m_backend; }
    bool isSQLite() const { return m_backend == Backend::SQLite; }
    bool isPostgreSQL() const { return m_backend == Backend::PostgreSQL; }
    QString connectionName() const { return m_db.connectionName(); }
    sqlite3 *sqliteHandle() const;

    // Starts only when none runs; a nested call is an error in the caller's logic.
    void StartTransaction();
    void Commit();
    void Rollback();
    bool InTransaction() const { return m_emTransacao; }

    // Runs one statement without parameters (scripts, pragmas); throws EDatabaseError.
    void executa(const QString &sql);

private:
    QSqlDatabase m_db;
    Backend m_backend;
    bool m_emTransacao = false;
};

// Text of a QtSql error as the server gave it, first the server's part.
QString textoErro(const class QSqlError &e);

} // namespace kalve::db
