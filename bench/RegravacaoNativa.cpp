/*
 * Holds the rows of a table in memory and writes them back through the native API of the backend.
 * Just one of m_pg and m_lite is set, and that choice steers the other methods. PostgreSQL rows
 * are kept as finished COPY text; SQLite values as a mark and raw bytes, a layout the constructor
 * and grava() must share exactly. The handles are borrowed, so the connection must stay open while
 * the object is used. Writing leaves the buffer intact, so grava() may run again once the table is
 * rid of the rows.
 */
#include "RegravacaoNativa.h"

#include "db/Erros.h"

#include <QSqlDriver>
#include <QVariant>
#include <cstring>
#include <libpq-fe.h>
#include <sqlite3.h>

namespace kalve::bench {

namespace {

// Qt wraps the handle in a QVariant whose type name has two spellings, and data() points at the
// pointer, hence the double indirection. The connection still belongs to the Qt driver and must
// not be closed here. Null means another driver or no handle.
PGconn *conexaoPostgreSQL(db::Connection &c)
{
    const QVariant v = c.database().driver()->handle();
    if (v.isValid() && (qstrcmp(v.typeName(), "pg_conn*") == 0 || qstrcmp(v.typeName(), "PGconn*") == 0))
        return *static_cast<PGconn *const *>(v.data());
    return nullptr;
}

// The text belongs to the connection and is replaced by its next command, so call this before
// sending anything else.
[[noreturn]] void falhaPostgreSQL(PGconn *pg, const QString &onde)
{
    throw EDatabaseError(onde + QStringLiteral(": ") + QString::fromUtf8(PQerrorMessage(pg)).trimmed());
}

// For commands that return no rows: a SELECT ends with another status and would be taken for a
// failure. The status is read before PQclear frees the result.
void comandoPostgreSQL(PGconn *pg, const char *sql)
{
    PGresult *r = PQexec(pg, sql);
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    PQclear(r);
    if (!ok)
        falhaPostgreSQL(pg, QString::fromLatin1(sql));
}

void comandoSQLite(sqlite3 *lite, const char *sql)
{
    if (sqlite3_exec(lite, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        db::lancaErroSQLite(sqlite3_errcode(lite), QString::fromUtf8(sqlite3_errmsg(lite)));
}

// COPY's text format: the four characters that would end a field or a row, and the escape itself.
void acrescentaEscapado(QByteArray &saida, const char *v, int n)
{
    // inicio is the first byte not yet copied, so runs of plain bytes go out in one append. For a,
    // tab, b it appends "a", then a backslash and a t, then "b".
    int inicio = 0;
    for (int i = 0; i < n; ++i) {
        const char *troca = nullptr;
        switch (v[i]) {
        case '\\': troca = "\\\\"; break;
        case '\t': troca = "\\t"; break;
        case '\n': troca = "\\n"; break;
        case '\r': troca = "\\r"; break;
        default: continue;
        }
        saida.append(v + inicio, i - inicio);
        saida.append(troca, 2);
        inicio = i + 1;
    }
    saida.append(v + inicio, n - inicio);
}

// One value of a SQLite row as it is kept: its storage class, then its bytes.
enum Marca : char { Nulo, Inteiro, Real, Texto, Bloco };

// Copies the value's bytes as this machine lays them out, which is enough for a buffer read back
// by the same process. T must be plain data, and leBruto must be called with the same T.
template<typename T>
void acrescentaBruto(QByteArray &saida, const T &v)
{
    saida.append(reinterpret_cast<const char *>(&v), sizeof v);
}

// Values lie at whatever offset the previous one ended, so they are copied out with memcpy instead
// of read through a cast pointer. p moves on to the next item.
template<typename T>
T leBruto(const char *&p)
{
    T v;
    std::memcpy(&v, p, sizeof v);
    p += sizeof v;
    return v;
}

} // namespace

struct RegravacaoNativa::PostgreSQL {
    PGconn *pg = nullptr;
    QByteArray copia;   // every row in COPY's text format
    qint64 linhas = 0;
};

struct RegravacaoNativa::SQLite {
    sqlite3 *lite = nullptr;
    QByteArray valores;   // the rows one after the other, each value as acrescentaBruto wrote it
    qint64 linhas = 0;
};

// The table and order texts go into the SQL unquoted, so they must already be valid there. The
// order fixes the sequence in which grava() will insert the rows.
RegravacaoNativa::RegravacaoNativa(db::Connection &conn, const QString &tabela, const QString &ordem) : m_tabela(tabela)
{
    const QByteArray sql = QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(tabela, ordem).toUtf8();
    if (conn.isPostgreSQL()) {
        m_pg = std::make_unique<PostgreSQL>();
        PGconn *pg = m_pg->pg = conexaoPostgreSQL(conn);
        if (!pg)
            throw EDatabaseError(QStringLiteral("A conexão PostgreSQL não está aberta."));
        // Row by row, so that the whole result is never held twice: the server's text of each
        // value is what COPY takes back, once escaped.
        if (!PQsendQuery(pg, sql.constData()) || !PQsetSingleRowMode(pg))
            falhaPostgreSQL(pg, QString::fromUtf8(sql));
        QString erro;
        // An error is stored and thrown only after the loop: libpq accepts no new command until
        // PQgetResult has returned null.
        while (PGresult *r = PQgetResult(pg)) {
            const ExecStatusType estado = PQresultStatus(r);
            if (estado == PGRES_SINGLE_TUPLE) {
                const int n = PQnfields(r);
                if (m_colunas.isEmpty())
                    for (int c = 0; c < n; ++c)
                        m_colunas << QString::fromUtf8(PQfname(r, c));
                QByteArray &s = m_pg->copia;
                for (int c = 0; c < n; ++c) {
                    if (c > 0)
                        s.append('\t');
                    // A bare \N is COPY's null. A text that really holds a backslash and an N gets
                    // its backslash doubled, and an empty text is an empty field, so the three
                    // stay distinct.
                    if (PQgetisnull(r, 0, c))
                        s.append("\\N", 2);
                    else
                        acrescentaEscapado(s, PQgetvalue(r, 0, c), PQgetlength(r, 0, c));
                }
                s.append('\n');
                ++m_pg->linhas;
            } else if (estado != PGRES_TUPLES_OK && erro.isEmpty()) {
                // After the last row comes an empty result with PGRES_TUPLES_OK, which is no
                // error. Only the first message is kept.
                erro = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
            }
            PQclear(r);
        }
        if (!erro.isEmpty())
            throw EDatabaseError(erro + QStringLiteral(" [") + QString::fromUtf8(sql) + QLatin1Char(']'));
        return;
    }

    m_lite = std::make_unique<SQLite>();
    sqlite3 *lite = m_lite->lite = conn.sqliteHandle();
    if (!lite)
        throw EDatabaseError(QStringLiteral("A conexão SQLite não está aberta."));
    sqlite3_stmt *sel = nullptr;
    if (sqlite3_prepare_v2(lite, sql.constData(), int(sql.size()), &sel, nullptr) != SQLITE_OK)
        db::lancaErroSQLite(sqlite3_errcode(lite), QString::fromUtf8(sqlite3_errmsg(lite)));
    const int n = sqlite3_column_count(sel);
    for (int c = 0; c < n; ++c)
        m_colunas << QString::fromUtf8(sqlite3_column_name(sel, c));
    // Each value keeps the storage class the importer gave it, so the floor writes the same bytes.
    QByteArray &s = m_lite->valores;
    int rc;
    while ((rc = sqlite3_step(sel)) == SQLITE_ROW) {
        for (int c = 0; c < n; ++c) {
            switch (sqlite3_column_type(sel, c)) {
            case SQLITE_INTEGER:
                s.append(Inteiro);
                acrescentaBruto(s, sqlite3_int64(sqlite3_column_int64(sel, c)));
                break;
            case SQLITE_FLOAT:
                s.append(Real);
                acrescentaBruto(s, sqlite3_column_double(sel, c));
                break;
            case SQLITE_TEXT: {
                // The text is fetched before its length, because fetching may convert it and the
                // length must be that of the UTF-8 form.
                const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(sel, c));
                const int tamanho = sqlite3_column_bytes(sel, c);
                s.append(Texto);
                // The length goes in front, so texts with zero bytes inside need no terminator.
                // With a 4-byte int, "abc" takes 1 + 4 + 3 = 8 bytes.
                acrescentaBruto(s, tamanho);
                s.append(t, tamanho);
                break;
            }
            case SQLITE_BLOB: {
                const auto *b = static_cast<const char *>(sqlite3_column_blob(sel, c));
                const int tamanho = sqlite3_column_bytes(sel, c);
                s.append(Bloco);
                acrescentaBruto(s, tamanho);
                s.append(b, tamanho);
                break;
            }
            default:
                s.append(Nulo);
            }
        }
        ++m_lite->linhas;
    }
    // Released before the possible throw, since nothing else owns the statement.
    sqlite3_finalize(sel);
    if (rc != SQLITE_DONE)
        db::lancaErroSQLite(sqlite3_errcode(lite), QString::fromUtf8(sqlite3_errmsg(lite)));
}

// Defined here because the unique_ptr members can only delete the two structs where those are
// complete.
RegravacaoNativa::~RegravacaoNativa() = default;

qint64 RegravacaoNativa::linhas() const { return m_pg ? m_pg->linhas : m_lite->linhas; }

const QStringList &RegravacaoNativa::colunas() const { return m_colunas; }

// Naming the columns ties the statement to the order of the buffer. Columns a and b give "(a, b)
// VALUES (?, ?)" on SQLite.
QString RegravacaoNativa::instrucao() const
{
    const QString lista = m_colunas.join(QStringLiteral(", "));
    if (m_pg)
        return QStringLiteral("COPY %1 (%2) FROM STDIN").arg(m_tabela, lista);
    QStringList marcas;
    for (qsizetype i = 0; i < m_colunas.size(); ++i)
        marcas << QStringLiteral("?");
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(m_tabela, lista, marcas.join(QStringLiteral(", ")));
}

// Opens its own transaction, so the caller must not have one open on this connection. On failure
// it rolls back and throws.
qint64 RegravacaoNativa::grava()
{
    const QByteArray sql = instrucao().toUtf8();
    if (m_pg) {
        PGconn *pg = m_pg->pg;
        comandoPostgreSQL(pg, "BEGIN");
        try {
            PGresult *r = PQexec(pg, sql.constData());
            const bool entrada = PQresultStatus(r) == PGRES_COPY_IN;
            PQclear(r);
            if (!entrada)
                falhaPostgreSQL(pg, QString::fromUtf8(sql));
            // libpq keeps what it is given until it is sent; pieces bound that copy.
            constexpr qsizetype Pedaco = 1 << 18;
            const QByteArray &dados = m_pg->copia;
            // A piece may end inside a row, as COPY sees one continuous stream: 600,000 bytes go
            // as 262,144, 262,144 and 75,712.
            for (qsizetype i = 0; i < dados.size(); i += Pedaco)
                if (PQputCopyData(pg, dados.constData() + i, int(std::min(Pedaco, dados.size() - i))) != 1)
                    falhaPostgreSQL(pg, QStringLiteral("PQputCopyData"));
            if (PQputCopyEnd(pg, nullptr) != 1)
                falhaPostgreSQL(pg, QStringLiteral("PQputCopyEnd"));
            qint64 gravadas = -1;
            QString erro;
            // Errors in the rows themselves, such as a duplicate key, can surface only here, after
            // the end of the data. Reading on to null frees the connection for COMMIT or ROLLBACK.
            while (PGresult *fim = PQgetResult(pg)) {
                if (PQresultStatus(fim) == PGRES_COMMAND_OK)
                    gravadas = QByteArray(PQcmdTuples(fim)).toLongLong();
                else if (erro.isEmpty())
                    erro = QString::fromUtf8(PQresultErrorMessage(fim)).trimmed();
                PQclear(fim);
            }
            if (!erro.isEmpty())
                throw EDatabaseError(erro + QStringLiteral(" [") + QString::fromUtf8(sql) + QLatin1Char(']'));
            comandoPostgreSQL(pg, "COMMIT");
            return gravadas;
        } catch (...) {
            // The outcome of the rollback is ignored so that the caller gets the first error.
            PQclear(PQexec(pg, "ROLLBACK"));
            throw;
        }
    }

    sqlite3 *lite = m_lite->lite;
    // Takes the write lock at once, so a busy database fails here and not halfway. It stands
    // outside the try because a failed BEGIN leaves nothing to roll back.
    comandoSQLite(lite, "BEGIN IMMEDIATE");
    sqlite3_stmt *ins = nullptr;
    try {
        if (sqlite3_prepare_v2(lite, sql.constData(), int(sql.size()), &ins, nullptr) != SQLITE_OK)
            db::lancaErroSQLite(sqlite3_errcode(lite), QString::fromUtf8(sqlite3_errmsg(lite)));
        const int n = int(m_colunas.size());
        const char *p = m_lite->valores.constData();
        qint64 gravadas = 0;
        for (qint64 linha = 0; linha < m_lite->linhas; ++linha) {
            for (int c = 1; c <= n; ++c) {
                // The buffer has no separators: each case must consume exactly what the
                // constructor stored for that mark, or all later values are misread.
                switch (*p++) {
                case Inteiro: sqlite3_bind_int64(ins, c, leBruto<sqlite3_int64>(p)); break;
                case Real: sqlite3_bind_double(ins, c, leBruto<double>(p)); break;
                case Texto: {
                    const int tamanho = leBruto<int>(p);
                    // SQLITE_STATIC makes SQLite use the buffer in place; it stays unchanged until
                    // the step below is done.
                    sqlite3_bind_text(ins, c, p, tamanho, SQLITE_STATIC);
                    p += tamanho;
                    break;
                }
                case Bloco: {
                    const int tamanho = leBruto<int>(p);
                    // A blob of length 0 still gets a non-null pointer, so it is stored as an
                    // empty blob and not as null.
                    sqlite3_bind_blob(ins, c, p, tamanho, SQLITE_STATIC);
                    p += tamanho;
                    break;
                }
                default: sqlite3_bind_null(ins, c);
                }
            }
            if (sqlite3_step(ins) != SQLITE_DONE)
                db::lancaErroSQLite(sqlite3_errcode(lite), QString::fromUtf8(sqlite3_errmsg(lite)));
            // A reset keeps the old bindings, which is harmless because each row binds all its
            // columns again, nulls included.
            sqlite3_reset(ins);
            ++gravadas;
        }
        sqlite3_finalize(ins);
        // Keeps the handler from finalizing the statement a second time if COMMIT fails;
        // finalizing null does nothing.
        ins = nullptr;
        comandoSQLite(lite, "COMMIT");
        return gravadas;
    } catch (...) {
        sqlite3_finalize(ins);
        sqlite3_exec(lite, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace kalve::bench
