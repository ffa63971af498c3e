#pragma once
// Inside the server module: the compiled-in scripts and how they reach each backend, shared by the
// creation of a database and the upgrade of an older one.
#include "KalveServer.h"

#include <QString>

namespace kalve::server {

// A script of server.qrc by its path under the prefix ("comum/tabelas.sql").
QString script(const QString &nome);

// A script written for PostgreSQL (types, sequences, schema-qualified indexes) in its SQLite form.
QString paraSQLite(QString sql);

// Runs several statements on the SQLite session at once (triggers hold semicolons of their own,
// which QtSql would not pass whole).
void executaSQLite(db::Connection &conn, const QString &sql);

// PostgreSQL's SQLSTATE for a privilege the role lacks (insufficient_privilege).
inline constexpr char kSemPermissao[] = "42501";

// Records that the database reached a schema version (KALVE.VERSAO_ESQUEMA), inside the caller's
// transaction.
void registraVersao(db::Connection &conn, int versao);

// Brings a database made by an older program to this program's schema version, or refuses one made
// by a newer program; a database without the schema yet is left alone.
void atualizaEsquema(db::Connection &conn, const OpcoesSessao &opcoes);

} // namespace kalve::server
