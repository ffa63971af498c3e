#pragma once
// The rows of a table written again by the fastest road the backend has, as the floor an importer
// is measured against: COPY FROM STDIN through libpq on PostgreSQL, one prepared INSERT through the
// sqlite3 API on SQLite. The rows are read and put in that road's own form beforehand, so that
// writing them is all that grava() does.
#include "db/Connection.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace kalve::bench {

class RegravacaoNativa {
public:
    // Reads every row of `tabela` in the order of `ordem` through the session's own native handle.
    RegravacaoNativa(db::Connection &conn, const QString &tabela, const QString &ordem);
    ~RegravacaoNativa();
    RegravacaoNativa(const RegravacaoNativa &) = delete;
    RegravacaoNativa &operator=(const RegravacaoNativa &) = delete;

    qint64 linhas() const;
    const QStringList &colunas() const;
    // What grava() sends: COPY ... FROM STDIN or the INSERT statement.
    QString instrucao() const;

    // Writes the rows into `tabela` (which must not hold them) in one transaction of its own;
    // the rows the backend says it took.
    qint64 grava();

private:
    struct PostgreSQL;
    struct SQLite;
    std::unique_ptr<PostgreSQL> m_pg;
    std::unique_ptr<SQLite> m_lite;
    QString m_tabela;
    QStringList m_colunas;
};

} // namespace kalve::bench
