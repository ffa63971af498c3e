#include "InsercaoEmLote.h"
#include "Erros.h"

#include <QSqlDriver>
#include <QVariant>
#include <atomic>
#include <charconv>
#include <libpq-fe.h>
#include <sqlite3.h>

namespace kalve::db {

namespace {

constexpr int MaximoLinhas = 250;
constexpr int LimiteParametrosPostgreSQL = 65535;

PGconn *conexaoPostgreSQL(Connection &c)
{
    const QVariant v = c.database().driver()->handle();
    if (v.isValid() && (qstrcmp(v.typeName(), "pg_conn*") == 0 || qstrcmp(v.typeName(), "PGconn*") == 0))
        return *static_cast<PGconn *const *>(v.data());
    return nullptr;
}

// The server's text, as the query path reports it, so that MENSAGEM_ERRO reads it the same way.
QString erroPostgreSQL(PGconn *pg, const PGresult *r)
{
    QString texto = QString::fromUtf8(PQerrorMessage(pg));
    if (r) {
        const char *estado = PQresultErrorField(r, PG_DIAG_SQLSTATE);
        if (estado)
            texto += QStringLiteral("(%1)").arg(QString::fromLatin1(estado));
    }
    return texto.trimmed();
}

} // namespace

struct InsercaoEmLote::Nativa {
    Backend backend;
    int linhas = 0;
    sqlite3 *lite = nullptr;
    sqlite3_stmt *stmt = nullptr;
    PGconn *pg = nullptr;
    QByteArray nome;   // of the PostgreSQL prepared statement

    ~Nativa()
    {
        if (stmt)
            sqlite3_finalize(stmt);
        if (pg && !nome.isEmpty() && PQstatus(pg) == CONNECTION_OK) {
            // Prepared statements outlive transactions; in an aborted one this fails and the
            // statement lasts until the session ends, which is harmless.
            PGresult *r = PQexec(pg, ("DEALLOCATE " + nome).constData());
            PQclear(r);
        }
    }
};

InsercaoEmLote::InsercaoEmLote(Connection &conn, const QString &tabela, const QStringList &colunas,
                               const QStringList &expressoes, int linhasPorLote)
    : m_conn(conn), m_tabela(tabela), m_colunas(colunas), m_expressoes(expressoes)
{
    if (colunas.isEmpty() || colunas.size() != expressoes.size())
        throw Exception(QStringLiteral("Inserção em lote em %1: colunas e valores não correspondem.").arg(tabela));
    for (const QString &e : expressoes)
        if (e == QLatin1String("?"))
            ++m_parametros;
    int limite = LimiteParametrosPostgreSQL;
    if (conn.isSQLite()) {
        sqlite3 *db = conn.sqliteHandle();
        if (!db)
            throw EDatabaseError(QStringLiteral("A conexão SQLite não está aberta."));
        limite = sqlite3_limit(db, SQLITE_LIMIT_VARIABLE_NUMBER, -1);
    } else if (!conexaoPostgreSQL(conn)) {
        throw EDatabaseError(QStringLiteral("A conexão PostgreSQL não está aberta."));
    }
    const int cabem = m_parametros > 0 ? limite / m_parametros : MaximoLinhas;
    m_linhasPorLote = std::max(1, std::min({linhasPorLote > 0 ? linhasPorLote : MaximoLinhas, MaximoLinhas, cabem}));
    m_valores.resize(size_t(m_parametros) * size_t(m_linhasPorLote));
}

InsercaoEmLote::~InsercaoEmLote() = default;

InsercaoEmLote::Valor &InsercaoEmLote::valor(int i)
{
    if (i < 0 || i >= m_parametros)
        throw Exception(QStringLiteral("Inserção em lote em %1: parâmetro %2 inexistente.").arg(m_tabela).arg(i));
    return m_valores[size_t(m_linhas) * size_t(m_parametros) + size_t(i)];
}

void InsercaoEmLote::nulo(int i) { valor(i) = Valor{}; }

void InsercaoEmLote::inteiro(int i, qint64 v) { valor(i) = Valor{Tipo::Inteiro, v, {}, 0, 0}; }

void InsercaoEmLote::decimal(int i, Decimal v) { valor(i) = Valor{Tipo::Decimal, 0, v, 0, 0}; }

void InsercaoEmLote::data(int i, const QDate &v)
{
    if (!v.isValid()) {
        nulo(i);
        return;
    }
    char buf[16];
    const int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", v.year(), v.month(), v.day());
    Valor &x = valor(i);
    x = Valor{Tipo::Texto, 0, {}, int(m_textos.size()), n};
    m_textos.append(buf, n);
    m_textos.append('\0');
}

void InsercaoEmLote::texto(int i, QStringView v)
{
    utf8(i, v.toUtf8());
}

void InsercaoEmLote::utf8(int i, QByteArrayView v)
{
    Valor &x = valor(i);
    x = Valor{Tipo::Texto, 0, {}, int(m_textos.size()), int(v.size())};
    m_textos.append(v);
    m_textos.append('\0');
}

void InsercaoEmLote::fimDaLinha()
{
    ++m_linhas;
    if (m_linhas == m_linhasPorLote) {
        grava(m_linhas);   // leaves the first row empty
        return;
    }
    // the next row starts Null everywhere
    const size_t base = size_t(m_linhas) * size_t(m_parametros);
    std::fill(m_valores.begin() + qsizetype(base), m_valores.begin() + qsizetype(base + size_t(m_parametros)), Valor{});
}

void InsercaoEmLote::descarrega()
{
    if (m_linhas > 0)
        grava(m_linhas);
}

QByteArray InsercaoEmLote::textoInsert(int linhas) const
{
    const bool pg = m_conn.isPostgreSQL();
    QByteArray sql = "INSERT INTO " + m_tabela.toUtf8() + " (" + m_colunas.join(QStringLiteral(", ")).toUtf8() + ") VALUES ";
    int n = 0;
    for (int l = 0; l < linhas; ++l) {
        sql += l ? ", (" : "(";
        for (int c = 0; c < m_expressoes.size(); ++c) {
            if (c)
                sql += ", ";
            if (m_expressoes[c] == QLatin1String("?"))
                sql += pg ? "$" + QByteArray::number(++n) : QByteArray("?");
            else
                sql += m_expressoes[c].toUtf8();
        }
        sql += ')';
    }
    return sql;
}

void InsercaoEmLote::grava(int linhas)
{
    std::unique_ptr<Nativa> &n = linhas == m_linhasPorLote ? m_cheia : m_parcial;
    if (n && n->linhas != linhas)
        n.reset();
    const int total = linhas * m_parametros;
    // Whatever happens, the block is gone and the next row starts empty: a failed block is the
    // caller's to roll back.
    struct Limpa {
        InsercaoEmLote *e;
        ~Limpa()
        {
            e->m_linhas = 0;
            e->m_textos.clear();
            std::fill(e->m_valores.begin(), e->m_valores.begin() + e->m_parametros, Valor{});
        }
    } limpa{this};

    if (m_conn.isSQLite()) {
        if (!n) {
            auto novo = std::make_unique<Nativa>();
            novo->backend = Backend::SQLite;
            novo->linhas = linhas;
            novo->lite = m_conn.sqliteHandle();
            const QByteArray sql = textoInsert(linhas);
            if (sqlite3_prepare_v2(novo->lite, sql.constData(), int(sql.size()), &novo->stmt, nullptr) != SQLITE_OK)
                lancaErroSQLite(sqlite3_errcode(novo->lite), QString::fromUtf8(sqlite3_errmsg(novo->lite)));
            n = std::move(novo);
        }
        sqlite3_stmt *s = n->stmt;
        for (int i = 0; i < total; ++i) {
            const Valor &v = m_valores[size_t(i)];
            switch (v.tipo) {
            case Tipo::Nulo: sqlite3_bind_null(s, i + 1); break;
            case Tipo::Inteiro: sqlite3_bind_int64(s, i + 1, v.numero); break;
            case Tipo::Decimal: sqlite3_bind_double(s, i + 1, v.decimal.toDouble()); break;
            case Tipo::Texto:
                sqlite3_bind_text(s, i + 1, m_textos.constData() + v.inicio, v.tamanho, SQLITE_STATIC);
                break;
            }
        }
        const int rc = sqlite3_step(s);
        const QString erro = rc == SQLITE_DONE ? QString() : QString::fromUtf8(sqlite3_errmsg(n->lite));
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        if (rc != SQLITE_DONE)
            lancaErroSQLite(rc, erro);
        return;
    }

    if (!n) {
        static std::atomic<int> contador{0};
        auto novo = std::make_unique<Nativa>();
        novo->backend = Backend::PostgreSQL;
        novo->linhas = linhas;
        novo->pg = conexaoPostgreSQL(m_conn);
        novo->nome = "kalve_lote_" + QByteArray::number(++contador);
        const QByteArray sql = textoInsert(linhas);
        PGresult *r = PQprepare(novo->pg, novo->nome.constData(), sql.constData(), total, nullptr);
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
        const QString erro = ok ? QString() : erroPostgreSQL(novo->pg, r);
        PQclear(r);
        if (!ok) {
            novo->nome.clear();
            throw EDatabaseError(erro);
        }
        n = std::move(novo);
    }
    // Numbers are written into the text buffer too, after the texts; pointers are taken once it
    // stops growing.
    std::vector<int> inicio(size_t(total), -1);
    for (int i = 0; i < total; ++i) {
        const Valor &v = m_valores[size_t(i)];
        if (v.tipo == Tipo::Inteiro) {
            char buf[24];
            const auto fim = std::to_chars(buf, buf + sizeof buf, v.numero).ptr;
            inicio[size_t(i)] = int(m_textos.size());
            m_textos.append(buf, int(fim - buf));
            m_textos.append('\0');
        } else if (v.tipo == Tipo::Decimal) {
            inicio[size_t(i)] = int(m_textos.size());
            m_textos.append(v.decimal.toString().toLatin1());
            m_textos.append('\0');
        } else if (v.tipo == Tipo::Texto) {
            inicio[size_t(i)] = v.inicio;
        }
    }
    std::vector<const char *> valores(size_t(total), nullptr);
    for (int i = 0; i < total; ++i)
        if (inicio[size_t(i)] >= 0)
            valores[size_t(i)] = m_textos.constData() + inicio[size_t(i)];
    PGresult *r = PQexecPrepared(n->pg, n->nome.constData(), total, valores.data(), nullptr, nullptr, 0);
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    const QString erro = ok ? QString() : erroPostgreSQL(n->pg, r);
    PQclear(r);
    if (!ok)
        throw EDatabaseError(erro);
}

} // namespace kalve::db
