#pragma once
// The ERP's database server as the library sees it: schemas, tables, views, sequences,
// the routines of the server contract (one neutral name on both backends) and the demo ERP.
#include "db/Connection.h"

#include <QString>
#include <memory>

namespace kalve::server {

struct OpcoesSessao {
    // The database user the session runs as; on SQLite there is no login, so it is given here.
    QString usuario = QStringLiteral("KALVE");
};

// endereco: "sqlite:DIR" (a data folder, one file per ERP schema, attached) or
// "postgres:CONNINFO" (libpq key=value pairs: host, port, dbname, user, password).
// Opens the session and prepares it (pragmas, search path, time zone, SQLite routines).
std::unique_ptr<db::Connection> abreBanco(const QString &endereco, const QString &nomeConexao,
                                          const OpcoesSessao &opcoes = {});

// True when the schemas are already there.
bool bancoCriado(db::Connection &conn);

// Creates schemas, tables, views, sequences and the routines; the database must be empty.
void criaBanco(db::Connection &conn);

// Loads the demo ERP (companies, suppliers, titles, banks, boleto configuration, DDA parameters,
// users and permissions). Deterministic: the same rows every time.
void carregaDemo(db::Connection &conn);

} // namespace kalve::server
