#pragma once
#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <vector>

struct sqlite3;
class QSqlError;

namespace kalve::db {

class Query;

enum class Backend { SQLite, PostgreSQL };

QString nomeBackend(Backend b);

// One server session. The library's is named Data_Base; the host's is shared by attaching to it.
class Connection {
public:
    // proprietaria: this object opened the session and closes it; otherwise it only uses a
    // session that someone else (the host) keeps open.
    Connection(QSqlDatabase db, Backend backend, bool proprietaria = true);
    ~Connection();

    // Closes every dataset of this connection and takes another session in place of the current one
    // (the host's session handed over to the library). Queries keep working on the new session.
    void substitui(QSqlDatabase db, Backend backend, bool proprietaria);
    void fechaDatasets();
    // Runs just before this object closes the session (what the server keeps per session and must
    // release first).
    void aoFechar(std::function<void()> f) { m_aoFechar.push_back(std::move(f)); }

    // From now on someone else keeps the session open (it was handed to another Connection).
    // Returns what had to run before closing, for the new owner to take (aoFechar).
    std::vector<std::function<void()>> abandonaPosse()
    {
        m_proprietaria = false;
        return std::exchange(m_aoFechar, {});
    }
    static Backend backendDoDriver(const QString &driverName);
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    QSqlDatabase &database() { return m_db; }
    Backend backend() const { return m_backend; }
    bool isSQLite() const { return m_backend == Backend::SQLite; }
    bool isPostgreSQL() const { return m_backend == Backend::PostgreSQL; }
    QString connectionName() const { return m_db.connectionName(); }
    sqlite3 *sqliteHandle() const;

    // What runs a statement calls this first. A session lost earlier is opened again, with what
    // was set on it (refazNaReconexao), before anything runs; a failure to reopen raises
    // ESemConexao and leaves it for the next try. While the transaction that went with the lost
    // session is still held, refuses: the rest of that work must not run outside it.
    void exigeSessao();
    bool sessaoPerdida() const { return m_perdida; }
    // What was set on the session (formats, company, role) that a session opened in place of a
    // lost one must get again, under a name: a later call with the same name replaces it.
    void refazNaReconexao(const QString &nome, std::function<void(Connection &)> f);
    // A failed statement: ESemConexao when it means that the session is gone (which is noted, for
    // the next statement to reopen it), else what lancaErro raises.
    [[noreturn]] void lancaErro(const QSqlError &e);
    // The same for code that talks to the driver's handle itself (libpq): returns when the session
    // is still there.
    void verificaPerda(const QString &textoDriver);

    // Starts only when none runs; a nested call is an error in the caller's logic. Code that may
    // run inside someone else's transaction takes a Transacao guard instead (Transacao.h).
    void StartTransaction();
    // A transaction lost with the session raises ESemConexao here; its rollback only clears it.
    void Commit();
    void Rollback();
    bool InTransaction() const { return m_emTransacao; }
    // Work that must find this transaction's work stored and must not be part of it (a server
    // routine that commits on its own): it runs once the transaction now running has committed
    // and is dropped when it rolls back or is lost; without a transaction it runs at once. Run
    // after a commit, it reports its own failures: what it lets escape is dropped, since the
    // commit it follows has been done and its caller must carry on as after any commit.
    void aposConfirmar(std::function<void()> f);
    // Tells one transaction from the next on this session (0 while none runs): a guard ends only
    // the transaction it started, never a later one that reuses the session.
    quint64 transacaoAtual() const { return m_emTransacao ? m_numeroTransacao : 0; }


    // Runs one statement without parameters (scripts, pragmas); throws EDatabaseError.
    void executa(const QString &sql);

private:
    friend class Query;
    void registra(Query *q) { m_queries.push_back(q); }
    void desregistra(Query *q);
    void solta();
    void perde(const QString &textoDriver);
    bool driverSemSessao() const;

    QSqlDatabase m_db;
    Backend m_backend;
    bool m_proprietaria = true;
    bool m_emTransacao = false;
    quint64 m_numeroTransacao = 0;
    bool m_perdida = false;            // the session is gone; the next statement opens another
    bool m_transacaoPerdida = false;   // the transaction held went with it, until its holder ends it
    bool m_reabrindo = false;
    QString m_textoPerda;              // the driver's text when the session was lost
    std::vector<std::pair<QString, std::function<void(Connection &)>>> m_refazer;
    std::vector<Query *> m_queries;
    std::vector<std::function<void()>> m_aoFechar;
    std::vector<std::function<void()>> m_aposConfirmar;
};

// Text of a QtSql error as the server gave it, first the server's part.
QString textoErro(const class QSqlError &e);

// Whether a statement failed because the session with the server is gone: PostgreSQL's
// connection exceptions (SQLSTATE class 08), the server's shutdown and restart (57P01, 57P02,
// 57P03), and libpq's own texts for a connection that closed or is not there.
bool conexaoPerdida(const QSqlError &e, Backend backend);
// Whether a session that could not be opened failed for want of a server that answers.
bool servidorForaDoAr(const QString &textoDriver);

// Whether a statement failed only because another session kept the database locked past the wait
// (SQLite's busy timeout, PostgreSQL's lock_timeout).
bool bancoOcupado(const QSqlError &e, Backend backend);
// Raises what a failed statement means to its caller: EBancoOcupado for a locked database,
// ESemConexao for a lost session, EDatabaseError with the server's text otherwise. On a
// Connection, its lancaErro also notes the loss.
[[noreturn]] void lancaErro(const QSqlError &e, Backend backend);
// The same for a result code and message of the sqlite3 API called directly.
[[noreturn]] void lancaErroSQLite(int codigo, const QString &texto);

} // namespace kalve::db
