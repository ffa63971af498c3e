#include "InsercaoEmLote.h"
#include "Campo.h"
#include "Erros.h"

#include <QRegularExpression>
#include <QSqlDriver>
#include <QVariant>
#include <charconv>
#include <cstring>
#include <limits>
#include <libpq-fe.h>
#include <sqlite3.h>

namespace kalve::db {

namespace {

constexpr int MaximoLinhasSQLite = 250;
// A COPY costs two round trips whatever its size; a block of this many rows keeps them few and the
// pending values small.
constexpr int MaximoLinhasCopia = 2000;
// libpq keeps what it is given until it is sent; pieces of this size bound that copy.
constexpr qsizetype PedacoCopia = qsizetype(1) << 17;

PGconn *conexaoPostgreSQL(Connection &c)
{
    const QVariant v = c.database().driver()->handle();
    if (v.isValid() && (qstrcmp(v.typeName(), "pg_conn*") == 0 || qstrcmp(v.typeName(), "PGconn*") == 0))
        return *static_cast<PGconn *const *>(v.data());
    return nullptr;
}

PGconn *exigePostgreSQL(Connection &c)
{
    c.exigeSessao();
    PGconn *pg = conexaoPostgreSQL(c);
    if (!pg)
        throw EDatabaseError(QStringLiteral("A conexão PostgreSQL não está aberta."));
    return pg;
}

sqlite3 *exigeSQLite(Connection &c)
{
    sqlite3 *db = c.sqliteHandle();
    if (!db)
        throw EDatabaseError(QStringLiteral("A conexão SQLite não está aberta."));
    return db;
}

// The server's text, as the query path reports it, so that MENSAGEM_ERRO reads it the same way;
// a lock that outlasted lock_timeout is the busy database of the query path too.
[[noreturn]] void lancaErroPostgreSQL(Connection &c, PGconn *pg, const PGresult *r)
{
    QString texto = QString::fromUtf8(r ? PQresultErrorMessage(r) : PQerrorMessage(pg));
    if (texto.trimmed().isEmpty())
        texto = QString::fromUtf8(PQerrorMessage(pg));
    c.verificaPerda(texto.trimmed());
    const char *estado = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
    if (estado && qstrcmp(estado, "55P03") == 0)
        throw EBancoOcupado();
    // A COPY names the row and quotes its raw data in its context line: the file's text has no
    // place in a message, and the INSERT it replaces had none.
    QStringList linhas = texto.split(QLatin1Char('\n'));
    linhas.removeIf([](const QString &l) { return l.startsWith(QLatin1String("CONTEXT:  COPY ")); });
    texto = linhas.join(QLatin1Char('\n'));
    if (estado)
        texto += QStringLiteral("(%1)").arg(QString::fromLatin1(estado));
    throw EDatabaseError(texto.trimmed());
}

// Reads every result of what was sent; the first failure is raised once the connection is idle again.
void terminaPostgreSQL(Connection &c, PGconn *pg)
{
    PGresult *falha = nullptr;
    while (PGresult *r = PQgetResult(pg)) {
        const ExecStatusType e = PQresultStatus(r);
        if (e == PGRES_COPY_IN) {
            // only after a failure of our own: the server must be told the copy ends
            PQputCopyEnd(pg, "cancelada");
            PQclear(r);
            continue;
        }
        if (!falha && e != PGRES_COMMAND_OK && e != PGRES_TUPLES_OK)
            falha = r;
        else
            PQclear(r);
    }
    if (falha) {
        struct Libera {
            PGresult *r;
            ~Libera() { PQclear(r); }
        } libera{falha};
        lancaErroPostgreSQL(c, pg, falha);
    }
}

// Query's refusal of a NUL inside a text, here for a column.
void exigeSemNulo(const char *p, qsizetype n, const QString &coluna)
{
    if (n > 0 && std::memchr(p, 0, size_t(n)))
        throw EConvertError(QCoreApplication::translate("Conversao", "O valor do parâmetro '%1' contém um caractere "
                                                                     "nulo (código 0), que o banco de dados não aceita.")
                                .arg(coluna));
}

// Decimal::toString() without the trip through QString: the integer part, then the fraction
// without its trailing zeros.
int formataDecimal(char *buf, Decimal v)
{
    using U = unsigned __int128;
    const Decimal::Unidades u = v.unidades();
    U a = u < 0 ? U(-u) : U(u);
    U inteiro = a / U(Decimal::Escala);
    qint64 fracao = qint64(a % U(Decimal::Escala));
    char digitos[48];
    int n = 0;
    do {
        digitos[n++] = char('0' + int(inteiro % 10));
        inteiro /= 10;
    } while (inteiro);
    int t = 0;
    if (u < 0)
        buf[t++] = '-';
    while (n)
        buf[t++] = digitos[--n];
    if (fracao) {
        buf[t++] = '.';
        int casas = Decimal::Casas;
        while (fracao % 10 == 0) {
            fracao /= 10;
            --casas;
        }
        for (int i = casas - 1; i >= 0; --i) {
            buf[t + i] = char('0' + fracao % 10);
            fracao /= 10;
        }
        t += casas;
    }
    return t;
}

// COPY's text format: the escape itself and the three characters that would end a field or a row.
void acrescentaCopia(QByteArray &saida, const char *v, qsizetype n)
{
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char c = v[i];
        if (c != '\\' && c != '\t' && c != '\n' && c != '\r')
            continue;
        saida.append(v + inicio, i - inicio);
        saida.append('\\');
        saida.append(c == '\\' ? '\\' : c == '\t' ? 't' : c == '\n' ? 'n' : 'r');
        inicio = i + 1;
    }
    saida.append(v + inicio, n - inicio);
}

} // namespace

struct InsercaoEmLote::Nativa {
    int linhas = 0;
    sqlite3 *lite = nullptr;
    sqlite3_stmt *stmt = nullptr;

    ~Nativa()
    {
        if (stmt)
            sqlite3_finalize(stmt);
    }
};

InsercaoEmLote::InsercaoEmLote(Connection &conn, const QString &tabela, const QStringList &colunas,
                               const QStringList &expressoes, int linhasPorLote)
    : m_conn(conn), m_tabela(tabela), m_colunas(colunas), m_expressoes(expressoes)
{
    if (colunas.isEmpty() || colunas.size() != expressoes.size())
        throw Exception(QStringLiteral("Inserção em lote em %1: colunas e valores não correspondem.").arg(tabela));
    static const QRegularExpression proximoValor(
        QStringLiteral("^\\s*PROXIMO_VALOR\\s*\\(\\s*'\\s*([A-Za-z0-9_]+\\.[A-Za-z0-9_]+)\\s*'\\s*\\)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    int porLinha = 0;   // what each row binds: its values and its keys
    for (int c = 0; c < expressoes.size(); ++c) {
        if (expressoes[c] == QLatin1String("?")) {
            m_tipos.push_back(TipoColuna::Valor);
            m_colunaDoParametro.push_back(c);
            ++porLinha;
        } else if (const auto m = proximoValor.match(expressoes[c]); m.hasMatch()) {
            m_tipos.push_back(TipoColuna::Sequencia);
            m_sequencias.push_back({m.captured(1).toUpper().toUtf8(), {}, 0});
            ++porLinha;
        } else {
            m_tipos.push_back(TipoColuna::Expressao);
            m_temExpressoes = true;
        }
    }
    m_parametros = int(m_colunaDoParametro.size());
    int maximo = MaximoLinhasCopia;
    if (conn.isSQLite()) {
        const int limite = sqlite3_limit(exigeSQLite(conn), SQLITE_LIMIT_VARIABLE_NUMBER, -1);
        maximo = std::min(MaximoLinhasSQLite, porLinha > 0 ? limite / porLinha : MaximoLinhasSQLite);
    } else {
        exigePostgreSQL(conn);
    }
    m_linhasPorLote = std::max(1, std::min(linhasPorLote > 0 ? linhasPorLote : maximo, maximo));
    m_valores.resize(size_t(m_parametros) * size_t(m_linhasPorLote));
}

InsercaoEmLote::~InsercaoEmLote()
{
    // Rows not written by descarrega() are dropped; on PostgreSQL an open COPY ends in error, and
    // the transaction with it: this happens only on the way out of a failure.
    cancelaCopia();
}

void InsercaoEmLote::modoContinuo()
{
    m_continuo = m_conn.isPostgreSQL() && !m_temExpressoes;
}

InsercaoEmLote::Valor &InsercaoEmLote::valor(int i)
{
    if (i < 0 || i >= m_parametros)
        throw Exception(QStringLiteral("Inserção em lote em %1: parâmetro %2 inexistente.").arg(m_tabela).arg(i));
    return m_valores[size_t(m_linhas) * size_t(m_parametros) + size_t(i)];
}

void InsercaoEmLote::nulo(int i) { valor(i) = Valor{}; }

void InsercaoEmLote::inteiro(int i, qint64 v) { valor(i) = Valor{Tipo::Inteiro, 0, v, {}}; }

void InsercaoEmLote::decimal(int i, Decimal v) { valor(i) = Valor{Tipo::Decimal, 0, 0, v}; }

// Room for a text of up to `maximo` bytes and its NUL at the end of m_textos; fechaTexto() gives
// back what was not used.
char *InsercaoEmLote::espacoTexto(int i, qsizetype maximo)
{
    valor(i);   // the index is checked before anything changes
    const qsizetype inicio = m_textos.size();
    m_textos.resize(inicio + maximo + 1);
    return m_textos.data() + inicio;
}

void InsercaoEmLote::fechaTexto(int i, const char *inicio, const char *fim)
{
    const qsizetype deslocamento = inicio - m_textos.constData();
    const qsizetype tamanho = fim - inicio;
    try {
        exigeSemNulo(inicio, tamanho, m_colunas.value(m_colunaDoParametro[size_t(i)]));
    } catch (...) {
        m_textos.truncate(deslocamento);
        throw;
    }
    m_textos.truncate(deslocamento + tamanho);
    m_textos.append('\0');
    valor(i) = Valor{Tipo::Texto, int(tamanho), qint64(deslocamento), {}};
}

void InsercaoEmLote::data(int i, const QDate &v)
{
    if (!v.isValid()) {
        nulo(i);
        return;
    }
    int ano = 0, mes = 0, dia = 0;
    v.getDate(&ano, &mes, &dia);
    char *p = espacoTexto(i, 16);
    const int n = std::snprintf(p, 16, "%04d-%02d-%02d", ano, mes, dia);
    fechaTexto(i, p, p + n);
}

void InsercaoEmLote::texto(int i, QStringView v)
{
    utf8(i, v.toUtf8());
}

void InsercaoEmLote::utf8(int i, QByteArrayView v)
{
    char *p = espacoTexto(i, v.size());
    if (!v.isEmpty())
        std::memcpy(p, v.data(), size_t(v.size()));
    fechaTexto(i, p, p + v.size());
}

void InsercaoEmLote::latin1(int i, QByteArrayView v)
{
    char *inicio = espacoTexto(i, 2 * v.size());
    char *p = inicio;
    for (const char c : v) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x80) {
            *p++ = c;
        } else {
            *p++ = char(0xC0 | (u >> 6));
            *p++ = char(0x80 | (u & 0x3F));
        }
    }
    fechaTexto(i, inicio, p);
}

void InsercaoEmLote::textoLongo(int i, QByteArrayView utf8)
{
    Valor &x = valor(i);
    exigeSemNulo(utf8.data(), utf8.size(), m_colunas.value(m_colunaDoParametro[size_t(i)]));
    x = Valor{Tipo::Longo, 0, qint64(m_longos.size()), {}};
    m_longos.push_back(utf8);
}

void InsercaoEmLote::limpaLinha(int linha)
{
    const auto inicio = m_valores.begin() + qsizetype(size_t(linha) * size_t(m_parametros));
    std::fill(inicio, inicio + m_parametros, Valor{});
}

void InsercaoEmLote::fimDaLinha()
{
    if (m_continuo) {
        // The row goes into the open COPY at once; the server stores it while the caller reads on.
        struct Limpa {
            InsercaoEmLote *e;
            ~Limpa()
            {
                e->m_textos.truncate(0);
                e->m_longos.clear();
                e->limpaLinha(0);
            }
        } limpa{this};
        try {
            garanteChaves(1);
            if (!m_copiaAberta)
                abreCopia();
            escreveLinha(m_valores.data(), nullptr, 0);
            if (m_saida.size() >= PedacoCopia)
                enviaSaida();
        } catch (...) {
            cancelaCopia();
            descartaChaves();
            throw;
        }
        return;
    }
    ++m_linhas;
    if (m_linhas == m_linhasPorLote) {
        grava(m_linhas);   // leaves the first row empty
        return;
    }
    limpaLinha(m_linhas);   // the next row starts Null everywhere
}

void InsercaoEmLote::descarrega()
{
    if (m_linhas > 0)
        grava(m_linhas);
    try {
        fechaCopia();
    } catch (...) {
        descartaChaves();
        throw;
    }
}

void InsercaoEmLote::reserva(qint64 linhas)
{
    if (linhas <= 0 || m_sequencias.empty())
        return;
    fechaCopia();
    for (Sequencia &s : m_sequencias)
        sorteia(s, linhas);
}

// Every sequence has keys for the next `linhas` rows; what is missing is drawn now, a block's
// worth at least, so that a row at a time does not mean a statement at a time.
void InsercaoEmLote::garanteChaves(int linhas)
{
    for (Sequencia &s : m_sequencias) {
        const qint64 disponiveis = qint64(s.chaves.size() - s.proxima);
        if (disponiveis >= linhas)
            continue;
        fechaCopia();   // no other statement while a COPY is open
        sorteia(s, std::max<qint64>(linhas - disponiveis, m_continuo ? m_linhasPorLote : 0));
    }
}

// Keys from a sequence in one statement rather than one call of the routine per row: on
// PostgreSQL its own sequence; on SQLite the row of KALVE.SEQUENCIA that PROXIMO_VALOR advances,
// moved on by the whole block at once (the transaction holds the write lock, so the block is the
// session's alone).
void InsercaoEmLote::sorteia(Sequencia &s, qint64 quantidade)
{
    s.chaves.erase(s.chaves.begin(), s.chaves.begin() + qsizetype(s.proxima));
    s.proxima = 0;
    s.chaves.reserve(s.chaves.size() + size_t(quantidade));
    if (m_conn.isSQLite()) {
        sqlite3 *db = exigeSQLite(m_conn);
        if (!m_sorteio) {
            m_sorteio = std::make_unique<Nativa>();
            m_sorteio->lite = db;
            const char *sql = "UPDATE KALVE.SEQUENCIA SET VALOR = VALOR + ?2 WHERE NOME = ?1 RETURNING VALOR";
            if (sqlite3_prepare_v2(db, sql, -1, &m_sorteio->stmt, nullptr) != SQLITE_OK)
                lancaErroSQLite(sqlite3_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)));
        }
        sqlite3_stmt *st = m_sorteio->stmt;
        sqlite3_bind_text(st, 1, s.nome.constData(), int(s.nome.size()), SQLITE_STATIC);
        sqlite3_bind_int64(st, 2, quantidade);
        int rc = sqlite3_step(st);
        qint64 ultimo = 0;
        const bool achou = rc == SQLITE_ROW;
        if (achou) {
            ultimo = sqlite3_column_int64(st, 0);
            rc = sqlite3_step(st);
        }
        const QString erro = rc == SQLITE_DONE ? QString() : QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        if (rc != SQLITE_DONE)
            lancaErroSQLite(rc, erro);
        if (!achou)
            throw EDatabaseError(QStringLiteral("KALVE-20010: Sequence %1 não existe!").arg(QString::fromUtf8(s.nome)));
        for (qint64 v = ultimo - quantidade + 1; v <= ultimo; ++v)
            s.chaves.push_back(v);
        return;
    }
    PGconn *pg = exigePostgreSQL(m_conn);
    const QByteArray n = QByteArray::number(quantidade);
    const char *valores[] = {s.nome.constData(), n.constData()};
    // a missing sequence gives Nulls here and the routine's own message below
    PGresult *r = PQexecParams(pg, "SELECT nextval(to_regclass($1)) FROM generate_series(1, CAST($2 AS BIGINT))",
                               2, nullptr, valores, nullptr, nullptr, 0);
    struct Libera {
        PGresult *r;
        ~Libera() { PQclear(r); }
    } libera{r};
    if (PQresultStatus(r) != PGRES_TUPLES_OK)
        lancaErroPostgreSQL(m_conn, pg, r);
    for (int i = 0, linhas = PQntuples(r); i < linhas; ++i) {
        if (PQgetisnull(r, i, 0))
            throw EDatabaseError(QStringLiteral("KALVE-20010: Sequence %1 não existe!").arg(QString::fromUtf8(s.nome)));
        s.chaves.push_back(std::strtoll(PQgetvalue(r, i, 0), nullptr, 10));
    }
}

QByteArray InsercaoEmLote::textoInsert(int linhas) const
{
    QByteArray sql = "INSERT INTO " + m_tabela.toUtf8() + " (" + m_colunas.join(QStringLiteral(", ")).toUtf8() + ") VALUES ";
    for (int l = 0; l < linhas; ++l) {
        sql += l ? ", (" : "(";
        for (int c = 0; c < m_expressoes.size(); ++c) {
            if (c)
                sql += ", ";
            sql += m_tipos[size_t(c)] == TipoColuna::Expressao ? m_expressoes[c].toUtf8() : QByteArray("?");
        }
        sql += ')';
    }
    return sql;
}

void InsercaoEmLote::grava(int linhas)
{
    // Whatever happens, the block is gone and the next row starts empty: a failed block is the
    // caller's to roll back.
    struct Limpa {
        InsercaoEmLote *e;
        ~Limpa()
        {
            e->m_linhas = 0;
            e->m_textos.truncate(0);   // keeps its room for the next block
            e->m_longos.clear();
            e->limpaLinha(0);
        }
    } limpa{this};
    try {
        garanteChaves(linhas);
        if (m_conn.isSQLite())
            gravaSQLite(linhas);
        else
            copiaPostgreSQL(linhas);
    } catch (...) {
        descartaChaves();
        throw;
    }
}

// After a failure the caller rolls back, and on SQLite that gives the drawn keys back to the
// sequence: the ones left here would be drawn twice.
void InsercaoEmLote::descartaChaves() noexcept
{
    for (Sequencia &s : m_sequencias) {
        s.chaves.clear();
        s.proxima = 0;
    }
}

void InsercaoEmLote::gravaSQLite(int linhas)
{
    std::unique_ptr<Nativa> &n = linhas == m_linhasPorLote ? m_cheia : m_parcial;
    if (n && n->linhas != linhas)
        n.reset();
    if (!n) {
        auto novo = std::make_unique<Nativa>();
        novo->linhas = linhas;
        novo->lite = exigeSQLite(m_conn);
        const QByteArray sql = textoInsert(linhas);
        if (sqlite3_prepare_v2(novo->lite, sql.constData(), int(sql.size()), &novo->stmt, nullptr) != SQLITE_OK)
            lancaErroSQLite(sqlite3_errcode(novo->lite), QString::fromUtf8(sqlite3_errmsg(novo->lite)));
        n = std::move(novo);
    }
    sqlite3_stmt *s = n->stmt;
    const Valor *v = m_valores.data();
    int i = 0;
    for (int l = 0; l < linhas; ++l) {
        size_t sequencia = 0;
        for (const TipoColuna tipo : m_tipos) {
            if (tipo == TipoColuna::Expressao)
                continue;
            ++i;
            if (tipo == TipoColuna::Sequencia) {
                Sequencia &seq = m_sequencias[sequencia++];
                sqlite3_bind_int64(s, i, seq.chaves[seq.proxima++]);
                continue;
            }
            switch (v->tipo) {
            case Tipo::Nulo: sqlite3_bind_null(s, i); break;
            case Tipo::Inteiro: sqlite3_bind_int64(s, i, v->numero); break;
            case Tipo::Decimal: sqlite3_bind_double(s, i, v->decimal.toDouble()); break;
            case Tipo::Texto: sqlite3_bind_text(s, i, m_textos.constData() + v->numero, v->tamanho, SQLITE_STATIC); break;
            case Tipo::Longo: {
                const QByteArrayView t = m_longos[size_t(v->numero)];
                sqlite3_bind_text64(s, i, t.isEmpty() ? "" : t.data(), sqlite3_uint64(t.size()), SQLITE_STATIC, SQLITE_UTF8);
                break;
            }
            }
            ++v;
        }
    }
    const int rc = sqlite3_step(s);
    const QString erro = rc == SQLITE_DONE ? QString() : QString::fromUtf8(sqlite3_errmsg(n->lite));
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    if (rc != SQLITE_DONE)
        lancaErroSQLite(rc, erro);
}

// ---------------------------------------------------------------- PostgreSQL's COPY

void InsercaoEmLote::abreCopia()
{
    PGconn *pg = exigePostgreSQL(m_conn);
    const QByteArray sql = "COPY " + m_tabela.toUtf8() + " (" + m_colunas.join(QStringLiteral(", ")).toUtf8() + ") FROM STDIN";
    PGresult *r = PQexec(pg, sql.constData());
    struct Libera {
        PGresult *r;
        ~Libera() { PQclear(r); }
    } libera{r};
    if (PQresultStatus(r) != PGRES_COPY_IN)
        lancaErroPostgreSQL(m_conn, pg, r);
    m_copiaAberta = true;
    m_saida.reserve(PedacoCopia + 4096);
}

void InsercaoEmLote::enviaSaida()
{
    PGconn *pg = exigePostgreSQL(m_conn);
    if (!m_saida.isEmpty() && PQputCopyData(pg, m_saida.constData(), int(m_saida.size())) != 1) {
        m_conn.verificaPerda(QString::fromUtf8(PQerrorMessage(pg)).trimmed());
        throw EDatabaseError(QString::fromUtf8(PQerrorMessage(pg)).trimmed());
    }
    m_saida.truncate(0);
}

// Ends the open COPY and waits for the server's verdict on every row sent.
void InsercaoEmLote::fechaCopia()
{
    if (!m_copiaAberta)
        return;
    PGconn *pg = exigePostgreSQL(m_conn);
    try {
        enviaSaida();
    } catch (...) {
        cancelaCopia();
        throw;
    }
    m_copiaAberta = false;
    if (PQputCopyEnd(pg, nullptr) != 1)
        lancaErroPostgreSQL(m_conn, pg, nullptr);
    terminaPostgreSQL(m_conn, pg);
}

// Ends an open COPY in error: none of its rows is stored, and the connection is free again.
void InsercaoEmLote::cancelaCopia() noexcept
{
    m_saida.truncate(0);
    if (!m_copiaAberta)
        return;
    m_copiaAberta = false;
    if (PGconn *pg = conexaoPostgreSQL(m_conn)) {
        PQputCopyEnd(pg, "cancelada");
        while (PGresult *r = PQgetResult(pg))
            PQclear(r);
    }
}

// One row in COPY's text format; the values of the general expressions, when there are, are row
// `linha` of `expressoes`.
void InsercaoEmLote::escreveLinha(const Valor *v, const PGresult *expressoes, int linha)
{
    int expressao = 0;
    size_t sequencia = 0;
    const int colunas = int(m_tipos.size());
    for (int c = 0; c < colunas; ++c) {
        if (c)
            m_saida.append('\t');
        switch (m_tipos[size_t(c)]) {
        case TipoColuna::Sequencia: {
            Sequencia &s = m_sequencias[sequencia++];
            char buf[24];
            m_saida.append(buf, std::to_chars(buf, buf + sizeof buf, s.chaves[s.proxima++]).ptr - buf);
            continue;
        }
        case TipoColuna::Expressao:
            if (PQgetisnull(expressoes, linha, expressao))
                m_saida.append("\\N", 2);
            else
                acrescentaCopia(m_saida, PQgetvalue(expressoes, linha, expressao), PQgetlength(expressoes, linha, expressao));
            ++expressao;
            continue;
        case TipoColuna::Valor: break;
        }
        switch (v->tipo) {
        case Tipo::Nulo: m_saida.append("\\N", 2); break;
        case Tipo::Inteiro: {
            char buf[24];
            m_saida.append(buf, std::to_chars(buf, buf + sizeof buf, v->numero).ptr - buf);
            break;
        }
        case Tipo::Decimal: {
            char buf[64];
            m_saida.append(buf, formataDecimal(buf, v->decimal));
            break;
        }
        case Tipo::Texto: acrescentaCopia(m_saida, m_textos.constData() + v->numero, v->tamanho); break;
        case Tipo::Longo: {
            // piece by piece, so that neither this buffer nor libpq's ever holds the whole text
            const QByteArrayView t = m_longos[size_t(v->numero)];
            for (qsizetype inicio = 0; inicio < t.size(); inicio += PedacoCopia) {
                acrescentaCopia(m_saida, t.data() + inicio, std::min(PedacoCopia, t.size() - inicio));
                enviaSaida();
            }
            break;
        }
        }
        ++v;
    }
    m_saida.append('\n');
}

void InsercaoEmLote::copiaPostgreSQL(int linhas)
{
    PGconn *pg = exigePostgreSQL(m_conn);
    // The general expressions of every row of the block, in row order.
    PGresult *expressoes = nullptr;
    struct Libera {
        PGresult *&r;
        ~Libera() { PQclear(r); }
    } libera{expressoes};
    if (m_temExpressoes) {
        QStringList lista;
        for (size_t c = 0; c < m_tipos.size(); ++c)
            if (m_tipos[c] == TipoColuna::Expressao)
                lista << m_expressoes[qsizetype(c)];
        const QByteArray sql = "SELECT " + lista.join(QStringLiteral(", ")).toUtf8() +
                               " FROM generate_series(1, CAST($1 AS INTEGER))";
        const QByteArray n = QByteArray::number(linhas);
        const char *valores[] = {n.constData()};
        expressoes = PQexecParams(pg, sql.constData(), 1, nullptr, valores, nullptr, nullptr, 0);
        if (PQresultStatus(expressoes) != PGRES_TUPLES_OK)
            lancaErroPostgreSQL(m_conn, pg, expressoes);
        if (PQntuples(expressoes) != linhas)
            throw EDatabaseError(QStringLiteral("Inserção em lote em %1: o servidor avaliou as expressões de %2 linhas, "
                                                "não de %3.")
                                     .arg(m_tabela)
                                     .arg(PQntuples(expressoes))
                                     .arg(linhas));
    }
    // Compressing a long text (a whole file) takes pglz, the server's default, most of a second;
    // lz4, where the server has it, a fraction of that, for a slightly larger value. Only for this
    // COPY, and only inside a transaction, whose end undoes it anyway.
    QByteArray compressao;
    if (!m_longos.empty() && m_conn.InTransaction()) {
        PGresult *r = PQexec(pg, "SELECT current_setting('default_toast_compression'),"
                                 "       set_config('default_toast_compression', 'lz4', true)"
                                 "  FROM pg_settings"
                                 " WHERE name = 'default_toast_compression' AND 'lz4' = ANY(enumvals)");
        Libera l{r};
        if (PQresultStatus(r) != PGRES_TUPLES_OK)
            lancaErroPostgreSQL(m_conn, pg, r);
        if (PQntuples(r) == 1)
            compressao = PQgetvalue(r, 0, 0);
    }
    abreCopia();
    try {
        for (int l = 0; l < linhas; ++l) {
            escreveLinha(&m_valores[size_t(l) * size_t(m_parametros)], expressoes, l);
            if (m_saida.size() >= PedacoCopia)
                enviaSaida();
        }
    } catch (...) {
        cancelaCopia();
        throw;
    }
    fechaCopia();
    if (!compressao.isEmpty()) {
        const char *valores[] = {compressao.constData()};
        PGresult *r = PQexecParams(pg, "SELECT set_config('default_toast_compression', $1, true)", 1, nullptr, valores,
                                   nullptr, nullptr, 0);
        Libera l{r};
        if (PQresultStatus(r) != PGRES_TUPLES_OK)
            lancaErroPostgreSQL(m_conn, pg, r);
    }
}

// ---------------------------------------------------------------- reading

namespace {

// 'YYYY-MM-DD' at the start of a text, as both servers send a date (SQLite may add a time); an
// invalid QDate for anything else, which then takes the general conversion.
QDate dataIso(QByteArrayView t)
{
    if (t.size() < 10 || t[4] != '-' || t[7] != '-')
        return {};
    static constexpr int posicoes[8] = {0, 1, 2, 3, 5, 6, 8, 9};
    int n[8];
    for (int i = 0; i < 8; ++i) {
        const char c = t[posicoes[i]];
        if (c < '0' || c > '9')
            return {};
        n[i] = c - '0';
    }
    return QDate(n[0] * 1000 + n[1] * 100 + n[2] * 10 + n[3], n[4] * 10 + n[5], n[6] * 10 + n[7]);
}

// "-123.45" as PostgreSQL writes a numeric; anything else (exponents, more places than Decimal
// keeps) takes the general conversion.
std::optional<Decimal> decimalSimples(QByteArrayView t)
{
    bool negativo = false;
    if (!t.isEmpty() && t.front() == '-') {
        negativo = true;
        t = t.sliced(1);
    }
    const qsizetype ponto = t.indexOf('.');
    const QByteArrayView inteiro = ponto < 0 ? t : t.first(ponto);
    const QByteArrayView fracao = ponto < 0 ? QByteArrayView() : t.sliced(ponto + 1);
    if (inteiro.isEmpty() || inteiro.size() > 18 || fracao.size() > Decimal::Casas)
        return std::nullopt;
    Decimal::Unidades u = 0;
    for (char c : inteiro) {
        if (c < '0' || c > '9')
            return std::nullopt;
        u = u * 10 + (c - '0');
    }
    qint64 escala = Decimal::Escala;
    qint64 f = 0;
    for (char c : fracao) {
        if (c < '0' || c > '9')
            return std::nullopt;
        escala /= 10;
        f += (c - '0') * escala;
    }
    u = u * Decimal::Escala + f;
    return Decimal::deUnidades(negativo ? -u : u);
}

QVariant comoTexto(QByteArrayView t) { return QString::fromUtf8(t); }

} // namespace

struct LeituraEmLote::SQLite {
    sqlite3 *db = nullptr;
    sqlite3_stmt *stmt = nullptr;
    bool fim = false;
};

struct LeituraEmLote::PostgreSQL {
    PGconn *pg = nullptr;
    Connection *conn = nullptr;
    bool copiando = false;       // COPY OUT still open
    char *linha = nullptr;       // libpq's, freed at the next row
    std::vector<QByteArrayView> campos;
    std::vector<char> nulos;
    QByteArray semEscapes;       // the fields that had escapes, unescaped

    void soltaLinha()
    {
        if (linha)
            PQfreemem(linha);
        linha = nullptr;
    }
};

LeituraEmLote::LeituraEmLote(Connection &conn, const QString &sql, const std::vector<qint64> &parametros)
{
    if (conn.isSQLite()) {
        m_lite = std::make_unique<SQLite>();
        m_lite->db = exigeSQLite(conn);
        const QByteArray texto = sql.toUtf8();
        if (sqlite3_prepare_v2(m_lite->db, texto.constData(), int(texto.size()), &m_lite->stmt, nullptr) != SQLITE_OK)
            lancaErroSQLite(sqlite3_errcode(m_lite->db), QString::fromUtf8(sqlite3_errmsg(m_lite->db)));
        for (size_t i = 0; i < parametros.size(); ++i)
            sqlite3_bind_int64(m_lite->stmt, int(i + 1), parametros[i]);
        return;
    }
    m_pg = std::make_unique<PostgreSQL>();
    m_pg->pg = exigePostgreSQL(conn);
    m_pg->conn = &conn;
    // COPY takes no parameters: the integers go into the text as numbers.
    QString instrucao = QStringLiteral("COPY (");
    size_t p = 0;
    bool literal = false;   // a '?' inside a quoted text is the text's own
    for (const QChar c : sql) {
        if (c == u'\'')
            literal = !literal;
        if (c == u'?' && !literal) {
            if (p >= parametros.size())
                throw Exception(QStringLiteral("Leitura em lote: parâmetro %1 sem valor.").arg(p + 1));
            instrucao += QString::number(parametros[p++]);
        } else {
            instrucao += c;
        }
    }
    instrucao += QStringLiteral(") TO STDOUT");
    const QByteArray texto = instrucao.toUtf8();
    PGresult *r = PQexec(m_pg->pg, texto.constData());
    struct Libera {
        PGresult *r;
        ~Libera() { PQclear(r); }
    } libera{r};
    if (PQresultStatus(r) != PGRES_COPY_OUT)
        lancaErroPostgreSQL(conn, m_pg->pg, r);
    m_pg->copiando = true;
}

LeituraEmLote::~LeituraEmLote()
{
    if (m_lite) {
        sqlite3_finalize(m_lite->stmt);
        return;
    }
    m_pg->soltaLinha();
    if (m_pg->copiando) {
        // rows not read are read and dropped: the connection must be free again
        char *b = nullptr;
        while (PQgetCopyData(m_pg->pg, &b, 0) > 0)
            PQfreemem(b);
        while (PGresult *r = PQgetResult(m_pg->pg))
            PQclear(r);
    }
}

bool LeituraEmLote::proxima()
{
    if (m_lite) {
        if (m_lite->fim)
            return false;
        const int rc = sqlite3_step(m_lite->stmt);
        if (rc == SQLITE_ROW)
            return true;
        m_lite->fim = true;
        const QString erro = rc == SQLITE_DONE ? QString() : QString::fromUtf8(sqlite3_errmsg(m_lite->db));
        sqlite3_reset(m_lite->stmt);   // no read lock left behind
        if (rc != SQLITE_DONE)
            lancaErroSQLite(rc, erro);
        return false;
    }
    PostgreSQL &p = *m_pg;
    p.soltaLinha();
    if (!p.copiando)
        return false;
    const int n = PQgetCopyData(p.pg, &p.linha, 0);
    if (n < 0) {
        p.copiando = false;
        if (n == -2) {
            p.conn->verificaPerda(QString::fromUtf8(PQerrorMessage(p.pg)).trimmed());
            throw EDatabaseError(QString::fromUtf8(PQerrorMessage(p.pg)).trimmed());
        }
        terminaPostgreSQL(*p.conn, p.pg);
        return false;
    }
    // One row of COPY's text format: fields split by tabs, \N for Null, backslash escapes.
    QByteArrayView linha(p.linha, n);
    if (linha.endsWith('\n'))
        linha.chop(1);
    p.campos.clear();
    p.nulos.clear();
    p.semEscapes.truncate(0);
    p.semEscapes.reserve(linha.size());   // the views into it stay put
    qsizetype inicio = 0;
    for (;;) {
        qsizetype fim = linha.indexOf('\t', inicio);
        if (fim < 0)
            fim = linha.size();
        const QByteArrayView campo = linha.sliced(inicio, fim - inicio);
        const bool nulo = campo == "\\N";
        p.nulos.push_back(nulo);
        if (nulo || !campo.contains('\\')) {
            p.campos.push_back(nulo ? QByteArrayView() : campo);
        } else {
            const qsizetype antes = p.semEscapes.size();
            for (qsizetype i = 0; i < campo.size(); ++i) {
                char c = campo[i];
                if (c == '\\' && i + 1 < campo.size()) {
                    c = campo[++i];
                    switch (c) {
                    case 'b': c = '\b'; break;
                    case 'f': c = '\f'; break;
                    case 'n': c = '\n'; break;
                    case 'r': c = '\r'; break;
                    case 't': c = '\t'; break;
                    case 'v': c = '\v'; break;
                    default: break;   // the escaped character itself
                    }
                }
                p.semEscapes.append(c);
            }
            p.campos.push_back(QByteArrayView(p.semEscapes.constData() + antes, p.semEscapes.size() - antes));
        }
        if (fim >= linha.size())
            break;
        inicio = fim + 1;
    }
    return true;
}

bool LeituraEmLote::nulo(int coluna) const
{
    if (m_lite)
        return sqlite3_column_type(m_lite->stmt, coluna) == SQLITE_NULL;
    return size_t(coluna) >= m_pg->nulos.size() || m_pg->nulos[size_t(coluna)];
}

QByteArrayView LeituraEmLote::texto(int coluna) const
{
    if (m_lite) {
        const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(m_lite->stmt, coluna));
        return QByteArrayView(t, sqlite3_column_bytes(m_lite->stmt, coluna));
    }
    return size_t(coluna) < m_pg->campos.size() ? m_pg->campos[size_t(coluna)] : QByteArrayView();
}

qint64 LeituraEmLote::inteiro(int coluna) const
{
    if (nulo(coluna))
        return 0;
    if (m_lite) {
        switch (sqlite3_column_type(m_lite->stmt, coluna)) {
        case SQLITE_INTEGER: return sqlite3_column_int64(m_lite->stmt, coluna);
        case SQLITE_FLOAT:
            return converteParaTipo(sqlite3_column_double(m_lite->stmt, coluna), TipoCampo::Inteiro).toLongLong();
        default: return converteParaTipo(comoTexto(texto(coluna)), TipoCampo::Inteiro).toLongLong();
        }
    }
    const QByteArrayView t = texto(coluna);
    qint64 v = 0;
    const auto [fim, erro] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (erro == std::errc() && fim == t.data() + t.size())
        return v;
    return converteParaTipo(comoTexto(t), TipoCampo::Inteiro).toLongLong();
}

Decimal LeituraEmLote::decimal(int coluna) const
{
    if (nulo(coluna))
        return {};
    if (m_lite) {
        switch (sqlite3_column_type(m_lite->stmt, coluna)) {
        case SQLITE_INTEGER: return Decimal(qint64(sqlite3_column_int64(m_lite->stmt, coluna)));
        case SQLITE_FLOAT: return Decimal::deDouble(sqlite3_column_double(m_lite->stmt, coluna));
        default: break;
        }
    } else if (const auto d = decimalSimples(texto(coluna))) {
        return *d;
    }
    return converteParaTipo(comoTexto(texto(coluna)), TipoCampo::Decimal).value<Decimal>();
}

QDate LeituraEmLote::data(int coluna) const
{
    if (nulo(coluna))
        return {};
    const QByteArrayView t = texto(coluna);
    const QDate d = dataIso(t);
    if (d.isValid())
        return d;
    return converteParaTipo(comoTexto(t), TipoCampo::Data).toDate();
}

} // namespace kalve::db
