#pragma once
// The ERP's database server as the library sees it: schemas, tables, views, sequences,
// the routines of the server contract (one neutral name on both backends) and the demo ERP.
#include "db/Connection.h"

#include <QString>
#include <functional>
#include <memory>

namespace kalve::server {

// An upgrade that opening a database made: the schema version it found and the one it left, and
// on SQLite the folder with the copy of the files as they were.
struct AtualizacaoEsquema {
    int de = 0;
    int para = 0;
    QString copia;
};

struct OpcoesSessao {
    // The database user the session runs as; on SQLite there is no login, so it is given here.
    QString usuario = QStringLiteral("KALVE");
    // How long the session waits for another that holds the database before it gives up: SQLite's
    // busy timeout; on PostgreSQL, the wait for the locks of an upgrade (another station upgrading
    // the same database, a session using a table the upgrade changes).
    int esperaMs = 30000;
    // Told after opening upgraded the database.
    std::function<void(const AtualizacaoEsquema &)> aoAtualizar;
};

// The schema version this program creates and works with. Version 1 is the first release's,
// which recorded none.
int versaoEsquemaAtual();

// The schema version of an open database: 0 when it has no schema yet.
int versaoEsquema(db::Connection &conn);

// What an upgrade did, for the user: the versions, and where the copy of the old files is.
QString textoAtualizacao(const AtualizacaoEsquema &a);

// endereco: "sqlite:DIR" (a data folder, one file per ERP schema, attached) or
// "postgres:CONNINFO" (libpq key=value pairs: host, port, dbname, user, password).
// Opens the session and prepares it (pragmas, search path, time zone, SQLite routines). A database
// of an older schema version is upgraded first (on SQLite after a copy of its files into a dated
// folder beside them), all or nothing, one session at a time; a newer one is refused. Either
// failure throws Exception with the reason for the user, and nothing is left open.
std::unique_ptr<db::Connection> abreBanco(const QString &endereco, const QString &nomeConexao,
                                          const OpcoesSessao &opcoes = {});

// What the session holds now (the host's and the library's settings: formats, time zone, search
// path, current company and screen, the role) is what a session opened in place of a lost one
// gets again, with its temporary lists emptied. abreBanco calls it; call it again after changing
// any of them, and on a session taken over from someone else.
void lembraSessao(db::Connection &conn);

// True when the schemas are already there.
bool bancoCriado(db::Connection &conn);

// Creates schemas, tables, views, sequences and the routines, at this program's schema version;
// the database must be empty.
void criaBanco(db::Connection &conn);

// Loads the demo ERP (companies, suppliers, titles, banks, boleto configuration, DDA parameters,
// users and permissions). Deterministic: the same rows every time.
void carregaDemo(db::Connection &conn);

// Valid taxpayer numbers for generated data (the demo ERP, the benchmarks): an 8-digit CNPJ root
// and 4-digit branch, or a 9-digit CPF base, followed by their check digits; and a CNPJ's 14
// digits written "00.000.000/0000-00".
QString cnpjComDigitos(qint64 raiz, int filial);
QString cpfComDigitos(qint64 base);
QString cnpjFormatado(const QString &digitos);

// The supplier group key of RAIZ_CNPJ, computed here: the first eight ASCII letters and digits,
// upper-cased. Both servers' routines give the same.
QString RaizCnpj(QStringView texto);

} // namespace kalve::server
