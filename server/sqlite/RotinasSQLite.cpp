/*
 * Provides the SQL functions that an SQLite connection offers to queries, such as session
 * settings, sequence numbers, text and date helpers, title amounts, DDA hand-over and cost split.
 * registraRotinas creates one Sessao and registers the table of routines with it as user data, so
 * a call reaches the shared state through sessao(ctx). A routine reads its arguments, runs its SQL
 * through Comando on the connection that called it, and sets either a result or an SQL error.
 * Amounts are handled as whole cents between reading and returning. The function registraRotinas
 * returns has to run before the connection closes, to release the kept statements.
 */
#include "RotinasSQLite.h"

#include "db/Erros.h"
#include "server/KalveServer.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>

#include <atomic>
#include <cmath>
#include <cstring>
#include <ctime>
#include <optional>
#include <unordered_map>
#include <vector>
#include <sqlite3.h>

namespace kalve::server::sqlite {

namespace {

// State of one server session; every routine of the connection shares it and the last one to be
// dropped (when the connection closes) frees it.
struct Sessao {
    // One count for each registered routine, plus the hold registraRotinas keeps while it is still
    // registering.
    std::atomic<int> referencias{0};
    // Trimmed and upper-cased by registraRotinas; the permission queries compare it with
    // UPPER(USUARIO), so it has to stay in that form.
    QString usuario;
    qint64 id = 0;
    // Empty until SET_EMPRESA gives a number, and again after SET_EMPRESA(NULL); GET_EMPRESA
    // answers NULL in that state.
    std::optional<qint64> empresa;
    // Kept in the spelling SET_TELA received; the permission query compares it with TELA without
    // changing case.
    QString tela;
    // The routines' statements, prepared once and kept between calls (a block insert calls
    // PROXIMO_VALOR, a list VALOR_ABERTO, once per row), found by the address of their text: a
    // list's call must not hash the text each time. A statement in use is not handed out again
    // until its Comando ends. Finalized before the connection closes: sqlite3_close refuses a
    // connection with live statements.
    struct Preparado {
        sqlite3_stmt *stmt = nullptr;
        bool emUso = false;
    };
    // A node map: an entry keeps its address while nested calls add others.
    std::unordered_map<const char *, Preparado> comandos;

    // Emptying the map makes a second call harmless: after the function returned by
    // registraRotinas has run, soltaSessao comes here again when the last routine is dropped and
    // must not finalize a statement twice.
    void finalizaComandos()
    {
        for (const auto &c : comandos)
            sqlite3_finalize(c.second.stmt);
        comandos.clear();
    }
};

// SQLite calls it once per registered routine, with the pointer given at registration. Only the
// call that brings the count to zero deletes the session, so the pointer must not be used after a
// hold has been given up unless another one is known to remain.
void soltaSessao(void *p)
{
    auto *s = static_cast<Sessao *>(p);
    if (--s->referencias == 0) {
        s->finalizaComandos();
        delete s;
    }
}

Sessao &sessao(sqlite3_context *ctx)
{
    // Holds for routines registered by registraRotinas, which passes the Sessao as user data; a
    // function registered with another pointer must not call it.
    return *static_cast<Sessao *>(sqlite3_user_data(ctx));
}

// An application error: MENSAGEM_ERRO shows the text after the marker.
void erro(sqlite3_context *ctx, int codigo, const QString &mensagem)
{
    // The code goes in first and the message last, so a '%1' that came in with the message is not
    // taken for a placeholder. Codes need the form 20nnn, the pattern mensagemErro looks for:
    // erro(ctx, 20010, "x") gives "KALVE-20010: x".
    const QByteArray t = QStringLiteral("KALVE-%1: %2").arg(codigo).arg(mensagem).toUtf8();
    sqlite3_result_error(ctx, t.constData(), int(t.size()));
}

void resultado(sqlite3_context *ctx, const QString &texto)
{
    const QByteArray t = texto.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes before returning; the byte array dies at the
    // end of this function.
    sqlite3_result_text(ctx, t.constData(), int(t.size()), SQLITE_TRANSIENT);
}

void resultadoCentavos(sqlite3_context *ctx, qint64 centavos)
{
    sqlite3_result_double(ctx, double(centavos) / 100.0);
}

bool nulo(sqlite3_value *v)
{
    return sqlite3_value_type(v) == SQLITE_NULL;
}

// An SQL NULL becomes a null QString, so a routine that must tell NULL from an empty text has to
// ask nulo first. The text is requested before its length, because that request may convert the
// value and the length has to be the one of the converted form.
QString texto(sqlite3_value *v)
{
    const auto *p = reinterpret_cast<const char *>(sqlite3_value_text(v));
    return p ? QString::fromUtf8(p, sqlite3_value_bytes(v)) : QString();
}

// Amounts are REAL on SQLite; they are read as whole cents, as NUMERIC(15,2) stores them on
// PostgreSQL. The nudge keeps 1.005 (stored as 1.00499...) at 1.01, as the numeric type rounds it.
qint64 centavos(double v)
{
    // llround rounds halves away from zero, so the nudge has to push in the direction of the sign:
    // -1.005 gives -100.4999..., then -100.500001, and ends as -101, the mirror of the positive
    // case.
    return std::llround(v * 100.0 + (v < 0 ? -1e-6 : 1e-6));
}

// Dates arrive as 'YYYY-MM-DD', 'YYYY-MM-DD HH:MM:SS' or ISO 'YYYY-MM-DDTHH:MM:SS'.
template<typename Caractere>
std::optional<QDate> dataDe(qsizetype tamanho, Caractere c)
{
    // Text after the tenth character is not looked at, which is how one reader serves the plain
    // date and both forms with a time. The length test comes first, so c is not called past the
    // end.
    if (tamanho < 10 || c(4) != u'-' || c(7) != u'-')
        return std::nullopt;
    int n[8];
    // The positions of the eight digits, skipping the hyphens at 4 and 7: '2024-05-17' fills n
    // with 2,0,2,4,0,5,1,7, which is put together as year 2024, month 5, day 17.
    const int pos[8] = {0, 1, 2, 3, 5, 6, 8, 9};
    for (int i = 0; i < 8; ++i) {
        const char16_t x = c(pos[i]);
        if (x < u'0' || x > u'9')
            return std::nullopt;
        n[i] = x - u'0';
    }
    const QDate d(n[0] * 1000 + n[1] * 100 + n[2] * 10 + n[3], n[4] * 10 + n[5], n[6] * 10 + n[7]);
    // Digits in the right places can still name no day, as '2024-02-30' does; QDate finds that out
    // and the text counts as no date.
    if (d.isValid())
        return d;
    return std::nullopt;
}

std::optional<QDate> data(const QString &t)
{
    return dataDe(t.size(), [&t](int i) { return t[i].unicode(); });
}

// The same over UTF-8 bytes: the first ten are those characters only when they are ASCII.
std::optional<QDate> data(QByteArrayView t)
{
    return dataDe(t.size(), [&t](int i) { return char16_t(static_cast<unsigned char>(t[i])); });
}

// Reads a date argument for a routine. An empty result means the SQL error 20020 is already set,
// so the caller just returns and must not set another result. Routines that accept a missing date
// test for NULL before calling, since a NULL yields no date here and ends in that error.
std::optional<QDate> argData(sqlite3_context *ctx, sqlite3_value *v)
{
    // Without leading blanks the first ten bytes decide, as the first ten characters of the
    // trimmed text do; what they do not make a date is left to the text's own reading.
    if (sqlite3_value_type(v) == SQLITE_TEXT) {
        const auto *p = reinterpret_cast<const char *>(sqlite3_value_text(v));
        const QByteArrayView b(p, sqlite3_value_bytes(v));
        if (!b.isEmpty() && b[0] >= '0' && b[0] <= '9')
            if (auto d = data(b))
                return d;
    }
    // Reached by text with leading blanks, by values that are not text and by dates the quick path
    // refused; the trimmed text also goes into the message.
    const QString t = texto(v).trimmed();
    auto d = data(t);
    if (!d)
        erro(ctx, 20020, QStringLiteral("Data inválida: \"%1\".").arg(t));
    return d;
}

// textoData without a QString, for a date read by argData (years 1 to 9999).
struct TextoData {
    char texto[11];
    int tamanho = 10;
    explicit TextoData(const QDate &d)
    {
        // Each digit is cut out by division, so 2024 gives 2024/1000 = 2, 2024/100%10 = 0,
        // 2024/10%10 = 2 and 2024%10 = 4. A year above 9999 would make the first quotient exceed
        // one digit, hence the range limit.
        const int a = d.year(), m = d.month(), dia = d.day();
        texto[0] = char('0' + a / 1000);
        texto[1] = char('0' + a / 100 % 10);
        texto[2] = char('0' + a / 10 % 10);
        texto[3] = char('0' + a % 10);
        texto[4] = '-';
        texto[5] = char('0' + m / 10);
        texto[6] = char('0' + m % 10);
        texto[7] = '-';
        texto[8] = char('0' + dia / 10);
        texto[9] = char('0' + dia % 10);
        texto[10] = 0;
    }
};

QString textoData(const QDate &d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

// One statement on the routine's own connection, taken from the session's prepared ones and given
// back (reset) when it goes out of scope; the connection finalizes them before it closes.
class Comando {
public:
    // sql: a text that lives as long as the connection (a literal), the same text at one address.
    Comando(sqlite3_context *ctx, const char *sql) : m_db(sqlite3_context_db_handle(ctx)), m_sessao(&sessao(ctx))
    {
        // A kept statement is taken when it is free and its SQL is really this text. The
        // comparison covers an address that now holds another text than when the entry was made;
        // in that case, as with a statement in use, a fresh one is prepared and the entry stays as
        // it was.
        auto guardado = m_sessao->comandos.find(sql);
        if (guardado != m_sessao->comandos.end() && !guardado->second.emUso &&
            std::strcmp(sqlite3_sql(guardado->second.stmt), sql) == 0) {
            guardado->second.emUso = true;
            m_stmt = guardado->second.stmt;
            m_guardado = &guardado->second;
            return;
        }
        // The persistent flag tells SQLite that the statement will be kept for long. When
        // preparing fails, ok() turns false and the message stays on the connection for
        // erroTexto(); binding or stepping a null statement just returns a misuse code, which is
        // why callers may chain liga before they test ok().
        if (sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &m_stmt, nullptr) != SQLITE_OK) {
            m_stmt = nullptr;
            return;
        }
        // A nested call of the same routine takes a statement of its own, finalized at its end.
        if (guardado == m_sessao->comandos.end())
            m_guardado = &m_sessao->comandos.emplace(sql, Sessao::Preparado{m_stmt, true}).first->second;
    }
    ~Comando()
    {
        if (!m_stmt)
            return;
        // Reset ends the run, even one stopped after its first row, but keeps the bound values;
        // these are cleared separately so that the next user of the statement starts with NULL in
        // every parameter. geraCustoTituloPagar depends on that when it leaves optional columns
        // unbound.
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
        // A statement with an entry goes back to the session; one without an entry belongs to this
        // object alone and ends with it.
        if (m_guardado)
            m_guardado->emUso = false;
        else
            sqlite3_finalize(m_stmt);
    }
    // Copying would give one statement two owners, and both would reset or finalize it.
    Comando(const Comando &) = delete;
    Comando &operator=(const Comando &) = delete;

    bool ok() const { return m_stmt != nullptr; }
    // The message belongs to the connection and is replaced by later calls on it, so it has to be
    // read right after the failure.
    QString erroTexto() const { return QString::fromUtf8(sqlite3_errmsg(m_db)); }

    // The liga overloads number parameters from 1, as '?1' does, while the column readers below
    // count from 0. They return the object so that calls can be chained, and they do not report a
    // failed binding.
    Comando &liga(int i, qint64 v) { sqlite3_bind_int64(m_stmt, i, v); return *this; }
    Comando &liga(int i, const QString &v)
    {
        const QByteArray t = v.toUtf8();
        sqlite3_bind_text(m_stmt, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // Passes the argument on with its own SQL type: an integer key stays an integer and a NULL
    // stays NULL, which equals nothing in a WHERE clause.
    Comando &liga(int i, sqlite3_value *v) { sqlite3_bind_value(m_stmt, i, v); return *this; }
    Comando &liga(int i, const QDate &d)
    {
        // TextoData has room for four year digits; a year outside 1 to 9999 takes the QString way.
        if (d.year() < 1 || d.year() > 9999)
            return liga(i, textoData(d));
        const TextoData t(d);
        sqlite3_bind_text(m_stmt, i, t.texto, t.tamanho, SQLITE_TRANSIENT);
        return *this;
    }

    // SQLITE_ROW, SQLITE_DONE or an error code.
    int passo() { return sqlite3_step(m_stmt); }
    bool colunaNula(int c) const { return sqlite3_column_type(m_stmt, c) == SQLITE_NULL; }
    qint64 inteiro(int c) const { return sqlite3_column_int64(m_stmt, c); }
    // A NULL amount counts as zero cents, so the title and cost computations need no NULL cases of
    // their own.
    qint64 centavosColuna(int c) const { return colunaNula(c) ? 0 : centavos(sqlite3_column_double(m_stmt, c)); }
    QString textoColuna(int c) const
    {
        const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, c));
        return p ? QString::fromUtf8(p, sqlite3_column_bytes(m_stmt, c)) : QString();
    }
    // A NULL column and a text that is not a date both come back empty and without an error,
    // unlike argData, which reports a bad argument.
    std::optional<QDate> dataColuna(int c) const
    {
        const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, c));
        return p ? data(QByteArrayView(p, sqlite3_column_bytes(m_stmt, c))) : std::nullopt;
    }
    // Belongs to the current row and is gone after the next step or reset. Callers hand it to
    // sqlite3_result_value, which copies it, while the Comando is still in scope.
    sqlite3_value *valor(int c) const { return sqlite3_column_value(m_stmt, c); }

private:
    sqlite3 *m_db;
    Sessao *m_sessao;
    // The session entry to give back, or null when the statement is this object's own or could not
    // be prepared.
    Sessao::Preparado *m_guardado = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
};

// Runs a statement without result rows; on failure reports it and returns false.
bool executa(sqlite3_context *ctx, Comando &c)
{
    // Success is SQLITE_DONE on the first step, so a statement that yields rows must not come
    // through here. A false result leaves the SQL error set and the caller has only to return.
    if (!c.ok() || c.passo() != SQLITE_DONE) {
        const QByteArray t = c.erroTexto().toUtf8();
        sqlite3_result_error(ctx, t.constData(), int(t.size()));
        return false;
    }
    return true;
}

// ------------------------------------------------------------------ session

void getEmpresa(sqlite3_context *ctx, int, sqlite3_value **)
{
    // Kept as a reference to the session's value, not a copy; SQL NULL stands for no company
    // chosen.
    const auto &e = sessao(ctx).empresa;
    if (e)
        sqlite3_result_int64(ctx, *e);
    else
        sqlite3_result_null(ctx);
}

// Returns the value it stored, so a SELECT can set the company and show it in one go; NULL clears
// the choice.
void setEmpresa(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    auto &s = sessao(ctx);
    if (nulo(argv[0])) {
        s.empresa.reset();
        sqlite3_result_null(ctx);
        return;
    }
    s.empresa = sqlite3_value_int64(argv[0]);
    sqlite3_result_int64(ctx, *s.empresa);
}

void setNlsParameters(sqlite3_context *ctx, int, sqlite3_value **)
{
    sqlite3_result_int(ctx, 0);
}

void setTela(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    // The result is built from the stored text, so the caller gets back exactly what the
    // permission look-ups will compare.
    sessao(ctx).tela = nulo(argv[0]) ? QString() : texto(argv[0]);
    if (nulo(argv[0]))
        sqlite3_result_null(ctx);
    else
        resultado(ctx, sessao(ctx).tela);
}

// The row of the screen wins over the row '*' of every screen.
void permissaoTela(sqlite3_context *ctx, const char *sql)
{
    const auto &s = sessao(ctx);
    Comando c(ctx, sql);
    c.liga(1, s.usuario).liga(2, s.tela);
    // An unprepared statement is treated as an error code, so one chain of tests handles both a
    // failed prepare and a failed step; the same form is used in the routines below.
    const int rc = c.ok() ? c.passo() : SQLITE_ERROR;
    if (rc == SQLITE_ROW && !c.colunaNula(0))
        sqlite3_result_int64(ctx, c.inteiro(0));
    else if (rc == SQLITE_ROW || rc == SQLITE_DONE)
        sqlite3_result_null(ctx);
    else
        sqlite3_result_error(ctx, c.erroTexto().toUtf8().constData(), -1);
}

// A column name cannot be a bound parameter, so the text is joined at compile time. That also
// gives the three routines separate literals, each with the lasting address by which Comando finds
// its statement.
#define KALVE_PERMISSAO_SQL(COLUNA)                                                                \
    "SELECT " COLUNA " FROM KALVE.PERMISSAO_TELA WHERE UPPER(USUARIO) = ?1 AND (TELA = ?2 OR TELA = '*') " \
    "ORDER BY CASE WHEN TELA = '*' THEN 1 ELSE 0 END LIMIT 1"

void getNoInsert(sqlite3_context *ctx, int, sqlite3_value **) { permissaoTela(ctx, KALVE_PERMISSAO_SQL("NO_INSERT")); }
void getNoUpdate(sqlite3_context *ctx, int, sqlite3_value **) { permissaoTela(ctx, KALVE_PERMISSAO_SQL("NO_UPDATE")); }
void getNoDelete(sqlite3_context *ctx, int, sqlite3_value **) { permissaoTela(ctx, KALVE_PERMISSAO_SQL("NO_DELETE")); }

void usuario(sqlite3_context *ctx, int, sqlite3_value **)
{
    resultado(ctx, sessao(ctx).usuario);
}

void sessaoId(sqlite3_context *ctx, int, sqlite3_value **)
{
    sqlite3_result_int64(ctx, sessao(ctx).id);
}

// The local clock as text, worked out again only when the second changes: a list calls these once
// per row, and the local time conversion is what costs.
const QByteArray &relogio(bool comHora)
{
    // No clock reading gives -1 in practice, so the first call on a thread fills both texts.
    static thread_local std::time_t segundo = -1;
    static thread_local QByteArray data, dataHora;
    const std::time_t agora = std::time(nullptr);
    if (agora != segundo) {
        const QDateTime local = QDateTime::fromSecsSinceEpoch(agora);
        dataHora = local.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
        // The first ten characters are the date: '2024-05-17 08:30:00' leaves '2024-05-17'.
        // Cutting it from the same text keeps both answers on one instant.
        data = dataHora.left(10);
        segundo = agora;
    }
    return comHora ? dataHora : data;
}

void dataHoraServidor(sqlite3_context *ctx, int, sqlite3_value **)
{
    const QByteArray &t = relogio(true);
    sqlite3_result_text(ctx, t.constData(), int(t.size()), SQLITE_TRANSIENT);
}

void dataServidor(sqlite3_context *ctx, int, sqlite3_value **)
{
    const QByteArray &t = relogio(false);
    sqlite3_result_text(ctx, t.constData(), int(t.size()), SQLITE_TRANSIENT);
}

// Raises the named sequence by one and returns the new value in a single statement, so there is no
// gap between reading and writing. Names are trimmed and upper-cased before the look-up and must
// be stored in upper case. An unknown name is an error, not a new sequence: the update touches no
// row and the first step already returns SQLITE_DONE.
void proximoValor(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    const QString nome = texto(argv[0]).trimmed().toUpper();
    Comando c(ctx, "UPDATE KALVE.SEQUENCIA SET VALOR = VALOR + 1 WHERE NOME = ?1 RETURNING VALOR");
    if (!c.ok()) {
        sqlite3_result_error(ctx, c.erroTexto().toUtf8().constData(), -1);
        return;
    }
    c.liga(1, nome);
    const int rc = c.passo();
    if (rc == SQLITE_ROW) {
        // The number is read before the second step, which moves off the row.
        const qint64 v = c.inteiro(0);
        // The value is given out only once the statement has run to its end; if that step fails,
        // the caller gets the error and no number.
        if (c.passo() == SQLITE_DONE) {
            sqlite3_result_int64(ctx, v);
            return;
        }
    } else if (rc == SQLITE_DONE) {
        erro(ctx, 20010, QStringLiteral("Sequence %1 não existe!").arg(nome));
        return;
    }
    sqlite3_result_error(ctx, c.erroTexto().toUtf8().constData(), -1);
}

// ------------------------------------------------------------------ texts

QString soNumero(const QString &t)
{
    QString d;
    d.reserve(t.size());
    for (const QChar ch : t)
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
            d.append(ch);
    return d;
}

void soNumeroF(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (nulo(argv[0]))
        sqlite3_result_null(ctx);
    else
        resultado(ctx, soNumero(texto(argv[0])));
}

void raizCnpj(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (nulo(argv[0]))
        sqlite3_result_null(ctx);
    else
        resultado(ctx, RaizCnpj(texto(argv[0])));
}

// Formats the digits of a text as a document number of 14 or 11 digits, or returns NULL if it has
// none. Short input is filled with zeros on the left and long input keeps its last digits. With
// length 11, '1234567' becomes 00001234567 and then '000.012.345-67'.
void formataDocumento(sqlite3_context *ctx, sqlite3_value *v, int tamanho)
{
    QString d = nulo(v) ? QString() : soNumero(texto(v));
    if (d.isEmpty()) {
        sqlite3_result_null(ctx);
        return;
    }
    if (d.size() > tamanho)
        d = d.right(tamanho);
    d = d.rightJustified(tamanho, QLatin1Char('0'));
    if (tamanho == 14)
        resultado(ctx, QStringLiteral("%1.%2.%3/%4-%5").arg(d.mid(0, 2), d.mid(2, 3), d.mid(5, 3), d.mid(8, 4), d.mid(12, 2)));
    else
        resultado(ctx, QStringLiteral("%1.%2.%3-%4").arg(d.mid(0, 3), d.mid(3, 3), d.mid(6, 3), d.mid(9, 2)));
}

void formataCnpj(sqlite3_context *ctx, int, sqlite3_value **argv) { formataDocumento(ctx, argv[0], 14); }
void formataCpf(sqlite3_context *ctx, int, sqlite3_value **argv) { formataDocumento(ctx, argv[0], 11); }

// Same steps as kalve.mensagem_erro on PostgreSQL.
void mensagemErro(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (nulo(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    const QString bruto = texto(argv[0]);

    // The dot also matches line breaks here, so the capture runs from the marker to the end of the
    // whole text and the loop below decides where the message stops.
    static const QRegularExpression marcador(QStringLiteral("KALVE-20[0-9][0-9][0-9]: ?(.*)$"),
                                             QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression fimMensagem(
        QStringLiteral("^\\s*(CONTEXT|DETAIL|HINT|QUERY|WHERE|STATEMENT|CONTEXTO|DETALHE|DICA|LINE|LINHA)\\s*[: ]"));
    static const QRegularExpression rotina(QStringLiteral("^\\s*(PL/pgSQL|SQL function|função SQL)"));
    static const QRegularExpression codigoFinal(QStringLiteral("\\s*\\([0-9A-Z]{5}\\)\\s*$"));
    static const QRegularExpression prefixo(QStringLiteral("^(ERROR|ERRO|FATAL|PANIC|QPSQL):\\s*"));
    static const QRegularExpression codigoLinha(QStringLiteral("\\s*\\([0-9A-Z]{5}\\)$"));

    // Removes the given characters from both ends and leaves inner ones alone. Unlike trimmed(),
    // it takes exactly the set it is given.
    auto apara = [](QString s, const QString &caracteres) {
        int i = 0, f = int(s.size());
        while (i < f && caracteres.contains(s.at(i)))
            ++i;
        while (f > i && caracteres.contains(s.at(f - 1)))
            --f;
        return s.mid(i, f - i);
    };
    const QString brancos = QStringLiteral(" \t");

    const auto m = marcador.match(bruto);
    if (m.hasMatch()) {
        QString msg;
        bool primeira = true;
        for (const QString &linha : m.captured(1).remove(QLatin1Char('\r')).split(QLatin1Char('\n'))) {
            // A line that opens with context, detail or a routine name ends the message, and the
            // lines after it are dropped too. Lines before it are joined again with their breaks,
            // so a message may span several lines.
            if (fimMensagem.match(linha).hasMatch() || rotina.match(linha).hasMatch())
                break;
            msg = primeira ? linha : msg + QLatin1Char('\n') + linha;
            primeira = false;
        }
        // Drops a five-character code in parentheses at the very end, such as ' (P0001)', before
        // the final trimming.
        msg.replace(codigoFinal, QString());
        resultado(ctx, apara(msg, QStringLiteral(" \t\n")));
        return;
    }

    // The roles in LIKE are turned round: the error text is the value and the column holds the
    // patterns. The text is bound in lower case, and ORDEM decides when several patterns fit.
    Comando c(ctx, "SELECT MENSAGEM FROM KALVE.MENSAGEM_ERRO_PADRAO WHERE ?1 LIKE PADRAO ORDER BY ORDEM LIMIT 1");
    // A look-up that cannot be prepared, or that finds nothing, is no error of its own; the
    // routine goes on with the raw text, so there is a message even when the table cannot be read.
    if (c.ok()) {
        c.liga(1, bruto.toLower());
        if (c.passo() == SQLITE_ROW) {
            resultado(ctx, c.textoColuna(0));
            return;
        }
    }

    for (QString linha : QString(bruto).remove(QLatin1Char('\r')).split(QLatin1Char('\n'))) {
        // The order matters: blanks must go before the prefix, which is matched at the start of
        // the line, and the code is matched at its end. '  ERROR:  duplicate key (23505)' becomes
        // 'duplicate key (23505)' and then 'duplicate key'. A line left empty is passed over for
        // the next one.
        linha = apara(linha, brancos);
        linha = apara(linha.replace(prefixo, QString()), brancos);
        linha = apara(linha.replace(codigoLinha, QString()), brancos);
        if (!linha.isEmpty()) {
            resultado(ctx, QStringLiteral("Erro no banco de dados: ") + linha);
            return;
        }
    }
    resultado(ctx, QStringLiteral("Erro no banco de dados."));
}

// Same rule as kalve.numero_complemento: an optional sign, digits and one decimal separator;
// with a comma, points group the thousands ("1.234,56"). Whole cents, rounded half away from zero
// as PostgreSQL's round does; nothing for a text that is no such number or no amount at all.
std::optional<qint64> centavosDoComplemento(QStringView t)
{
    const auto branco = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; };
    while (!t.isEmpty() && branco(t.front()))
        t = t.mid(1);
    while (!t.isEmpty() && branco(t.back()))
        t.chop(1);
    // True for an empty view as well, which lets ',5' and '5,' through; a text with no digit on
    // either side is refused further down.
    const auto soDigitos = [](QStringView p) {
        for (const QChar c : p)
            if (c < u'0' || c > u'9')
                return false;
        return true;
    };
    bool negativo = false;
    // One sign is taken off; a second one stays in the text and fails the digit test.
    if (!t.isEmpty() && (t.front() == u'+' || t.front() == u'-')) {
        negativo = t.front() == u'-';
        t = t.mid(1);
    }
    QString inteiro;
    QStringView fracao;
    // The first comma decides how points are read: with one they group thousands, without one the
    // first point is the decimal separator. So '1.234,56' is 123456 cents, while '1.234' is 1.234
    // and gives 123 cents. A second comma falls into the fraction and is refused by the digit
    // test.
    const qsizetype virgula = t.indexOf(u',');
    if (virgula >= 0) {
        const QStringView antes = t.left(virgula);
        fracao = t.mid(virgula + 1);
        if (!soDigitos(fracao))
            return std::nullopt;
        if (antes.contains(u'.')) {
            const QList<QStringView> grupos = antes.split(u'.');
            for (qsizetype i = 0; i < grupos.size(); ++i) {
                const qsizetype n = grupos[i].size();
                // The first group has one to three digits and the later ones exactly three:
                // '1.234' passes, '1234.567' and '1.23' do not.
                if (!soDigitos(grupos[i]) || (i == 0 ? n < 1 || n > 3 : n != 3))
                    return std::nullopt;
                inteiro += grupos[i];
            }
        } else if (soDigitos(antes)) {
            inteiro = antes.toString();
        } else {
            return std::nullopt;
        }
    } else {
        const qsizetype ponto = t.indexOf(u'.');
        const QStringView antes = ponto < 0 ? t : t.left(ponto);
        fracao = ponto < 0 ? QStringView() : t.mid(ponto + 1);
        if (!soDigitos(antes) || !soDigitos(fracao))
            return std::nullopt;
        inteiro = antes.toString();
    }
    if (inteiro.isEmpty() && fracao.isEmpty())
        return std::nullopt;
    // Leading zeros go before the length test, so they do not count towards the 13 digits allowed.
    while (inteiro.startsWith(u'0'))
        inteiro.remove(0, 1);
    if (inteiro.size() > 13)
        return std::nullopt;
    // Missing decimals read as zero: for ',5' the digits are 5, 0 and 0, which makes 50 cents.
    const auto digito = [&](qsizetype i) { return i < fracao.size() ? fracao[i].unicode() - u'0' : 0; };
    qint64 centavos = (inteiro.isEmpty() ? 0 : inteiro.toLongLong()) * 100 + digito(0) * 10 + digito(1);
    // The third decimal alone settles the rounding, since the sign is still set aside: '1.234,565'
    // gives 123456 and then 123457, and the same text with a minus gives -123457.
    if (digito(2) >= 5)
        ++centavos;
    // Thirteen digits fit by themselves, but the rounding can carry past them: 9999999999999,995
    // becomes 1000000000000000 cents and is refused here.
    if (centavos >= 1000000000000000LL)
        return std::nullopt;
    return negativo ? -centavos : centavos;
}

void numeroComplemento(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    // The temporary text lives until the end of this full expression, long enough for the view the
    // parser works on; what comes back holds no reference to it.
    const std::optional<qint64> c = nulo(argv[0]) ? std::nullopt : centavosDoComplemento(texto(argv[0]));
    if (c)
        resultadoCentavos(ctx, *c);
    else
        sqlite3_result_null(ctx);
}

// ------------------------------------------------------------------ finance

void valorIndice(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (nulo(argv[0]) || nulo(argv[1])) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto d = argData(ctx, argv[1]);
    if (!d)
        return;
    // The stored date is cut to ten characters because it is compared as text: '2024-05-17
    // 08:30:00' sorts after '2024-05-17', so a quote of the same day with a time would be left
    // out.
    Comando c(ctx, "SELECT VALOR FROM KALVE_FIN.COTACAO_INDICE WHERE CODIGO_INDICE = ?1 "
                   "AND SUBSTR(DATA, 1, 10) <= ?2 ORDER BY DATA DESC LIMIT 1");
    c.liga(1, argv[0]).liga(2, textoData(*d));
    const int rc = c.ok() ? c.passo() : SQLITE_ERROR;
    if (rc == SQLITE_ROW)
        sqlite3_result_value(ctx, c.valor(0));
    else if (rc == SQLITE_DONE)
        sqlite3_result_null(ctx);
    else
        sqlite3_result_error(ctx, c.erroTexto().toUtf8().constData(), -1);
}

// Answers 1 when a release exists for this company, supplier, title number, user and due date,
// else 0. A missing due date gives 0 at once; a NULL in one of the keys bound as they came matches
// no row and ends in 0 too.
void liberacaoVencimentoPagar(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (nulo(argv[4])) {
        sqlite3_result_int(ctx, 0);
        return;
    }
    const auto d = argData(ctx, argv[4]);
    if (!d)
        return;
    Comando c(ctx, "SELECT 1 FROM KALVE_FIN.LIBERACAO_VENCIMENTO_PAGAR WHERE CODIGO_EMPRESA = ?1 "
                   "AND CODIGO_FORNECEDOR = ?2 AND NUMERO_TITULO = ?3 AND UPPER(TRIM(USUARIO_LIBERADO)) = ?4 "
                   "AND SUBSTR(DATA_VENCIMENTO, 1, 10) = ?5 LIMIT 1");
    // The user name is trimmed and upper-cased on both sides, here and in the SQL, so the spelling
    // of either does not matter.
    c.liga(1, argv[0]).liga(2, argv[1]).liga(3, argv[2]).liga(4, texto(argv[3]).trimmed().toUpper()).liga(5, textoData(*d));
    const int rc = c.ok() ? c.passo() : SQLITE_ERROR;
    if (rc == SQLITE_ROW || rc == SQLITE_DONE)
        sqlite3_result_int(ctx, rc == SQLITE_ROW ? 1 : 0);
    else
        sqlite3_result_error(ctx, c.erroTexto().toUtf8().constData(), -1);
}

// What the amount routines need of a title.
struct Titulo {
    // In cents, NULL read as zero. For the discount type 'P', desconto holds hundredths of a
    // percent instead, since it passes through the same conversion: 5.00 percent is 500.
    qint64 valor = 0, abatimento = 0, multa = 0, moraDiaria = 0, valorJuros = 0, desconto = 0, descontoDiario = 0;
    QString tipoDesconto;
    std::optional<QDate> dataBaixa, vencimento, vencimentoOriginal, dataDesconto;
};

// false with the error already reported; true with nullopt when the title does not exist. Without
// `completo` only the amount, the abatement and the settlement date, all that the open amount needs.
bool leTitulo(sqlite3_context *ctx, sqlite3_value *chave, std::optional<Titulo> &t, bool completo)
{
    Comando c(ctx, completo
                       ? "SELECT VALOR, ABATIMENTO, DATA_BAIXA, MULTA, MORA_DIARIA, VALOR_JUROS, DESCONTO, "
                         "DESCONTO_DIARIO, TIPO_DESCONTO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, DATA_DESCONTO "
                         "FROM KALVE_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = ?1"
                       : "SELECT VALOR, ABATIMENTO, DATA_BAIXA "
                         "FROM KALVE_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = ?1");
    c.liga(1, chave);
    const int rc = c.ok() ? c.passo() : SQLITE_ERROR;
    if (rc == SQLITE_DONE) {
        t.reset();
        return true;
    }
    if (rc != SQLITE_ROW) {
        sqlite3_result_error(ctx, c.erroTexto().toUtf8().constData(), -1);
        return false;
    }
    Titulo r;
    r.valor = c.centavosColuna(0);
    r.abatimento = c.centavosColuna(1);
    // The first three columns are in the same places in both statements; a column added to the
    // short one has to keep that order. The later indexes exist in the full statement alone.
    r.dataBaixa = c.dataColuna(2);
    if (completo) {
        r.multa = c.centavosColuna(3);
        r.moraDiaria = c.centavosColuna(4);
        r.valorJuros = c.centavosColuna(5);
        r.desconto = c.centavosColuna(6);
        r.descontoDiario = c.centavosColuna(7);
        r.tipoDesconto = c.textoColuna(8);
        r.vencimento = c.dataColuna(9);
        r.vencimentoOriginal = c.dataColuna(10);
        r.dataDesconto = c.dataColuna(11);
    }
    t = std::move(r);
    return true;
}

// Sum up to the date of the settled principal (VALOR_BRUTO) or of the cash paid (VALOR_LIQUIDO).
bool somaPagamentos(sqlite3_context *ctx, sqlite3_value *chave, const QDate &d, bool liquido, qint64 &soma)
{
    Comando c(ctx, liquido
                       ? "SELECT ESTORNO, VALOR_LIQUIDO FROM KALVE_FIN.PAGAMENTO_TITULO "
                         "WHERE SEQUENCIAL_TITULO_PAGAR = ?1 AND SUBSTR(DATA, 1, 10) <= ?2"
                       : "SELECT ESTORNO, VALOR_BRUTO FROM KALVE_FIN.PAGAMENTO_TITULO "
                         "WHERE SEQUENCIAL_TITULO_PAGAR = ?1 AND SUBSTR(DATA, 1, 10) <= ?2");
    if (!c.ok()) {
        sqlite3_result_error(ctx, c.erroTexto().toUtf8().constData(), -1);
        return false;
    }
    c.liga(1, chave).liga(2, d);
    soma = 0;
    int rc;
    // A row with ESTORNO zero or NULL adds its amount and one with another value takes it away: a
    // payment of 100.00 and a reversal of 30.00 leave 7000 cents. The loop also ends on an error,
    // so the last code is tested afterwards.
    while ((rc = c.passo()) == SQLITE_ROW)
        soma += (c.inteiro(0) == 0 ? 1 : -1) * c.centavosColuna(1);
    if (rc != SQLITE_DONE) {
        sqlite3_result_error(ctx, c.erroTexto().toUtf8().constData(), -1);
        return false;
    }
    return true;
}

// The settlement counts from its own day on; for an earlier date the same title is still treated
// as open.
bool liquidado(const Titulo &t, const QDate &d)
{
    return t.dataBaixa && *t.dataBaixa <= d;
}

// Settled titles owe nothing whatever their payments say; otherwise amount less abatement less
// payments, held at zero when more was paid than due.
qint64 aberto(const Titulo &t, const QDate &d, qint64 pago)
{
    if (liquidado(t, d))
        return 0;
    return std::max<qint64>(0, t.valor - t.abatimento - pago);
}

enum class Valor { Liquidado, Pago, Aberto, Atualizado };

// One body for the four amount routines, with the parts that do not concern a kind dropped at
// compile time. The key is tested first, then the date, then the title is read and its payments
// are summed. A NULL key or an unknown title gives NULL, whereas a date that cannot be read is an
// error.
template <Valor Tipo>
void valorTitulo(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (nulo(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    std::optional<QDate> d;
    if (!nulo(argv[1])) {
        d = argData(ctx, argv[1]);
        if (!d)
            return;
    }
    std::optional<Titulo> lido;
    if (!leTitulo(ctx, argv[0], lido, Tipo == Valor::Atualizado))
        return;
    if (!lido) {
        sqlite3_result_null(ctx);
        return;
    }
    const Titulo &t = *lido;
    // Without a date nothing is dated on or before it, neither a payment nor the settlement nor a
    // charge or discount: the title as entered, as PostgreSQL's comparisons with NULL give it.
    if (!d) {
        if constexpr (Tipo == Valor::Liquidado || Tipo == Valor::Pago)
            resultadoCentavos(ctx, 0);
        else
            resultadoCentavos(ctx, std::max<qint64>(0, t.valor - t.abatimento));
        return;
    }
    qint64 soma = 0;
    // Pago sums the cash paid; the other three kinds sum the settled principal, which is what
    // reduces the open amount.
    if (!somaPagamentos(ctx, argv[0], *d, Tipo == Valor::Pago, soma))
        return;
    if constexpr (Tipo == Valor::Liquidado || Tipo == Valor::Pago) {
        resultadoCentavos(ctx, soma);
    } else if constexpr (Tipo == Valor::Aberto) {
        resultadoCentavos(ctx, aberto(t, *d, soma));
    } else {
        // Returns before the charges are worked out, because aberto would give zero for a settled
        // title but fine and interest would still be added to it.
        if (liquidado(t, *d)) {
            resultadoCentavos(ctx, 0);
            return;
        }
        qint64 encargos = 0, desconto = 0, diario = 0;
        // Charges begin the day after the current due date, but the daily interest counts from the
        // original one if there is one. For 1000.00 due on 2024-05-10, a fine of 20.00 and 0.33 a
        // day, 2024-05-15 gives 2000 + 5 × 33 = 2165 cents, so 1021.65 in all. With an original
        // due date of 2024-05-01, interest would run for 14 days.
        if (t.vencimento && *d > *t.vencimento) {
            const QDate ref = t.vencimentoOriginal ? *t.vencimentoOriginal : *t.vencimento;
            encargos = std::max<qint64>(t.multa, 0) + std::max<qint64>(t.valorJuros, 0);
            if (*d > ref)
                encargos += std::max<qint64>(t.moraDiaria, 0) * ref.daysTo(*d);
        }
        // Valid up to and including the discount date. A percentage is applied to the full title
        // amount and rounded to the cent: 5.00 percent of 200.00 is (500 × 20000 + 5000) / 10000 =
        // 1000 cents.
        if (t.dataDesconto && *d <= *t.dataDesconto && t.desconto > 0)
            desconto = t.tipoDesconto == QLatin1String("P") ? (t.desconto * t.valor + 5000) / 10000 : t.desconto;
        // Grows with each day by which the date precedes the original due date: 0.50 a day, four
        // days early, takes off 200 cents.
        if (t.vencimentoOriginal && *t.vencimentoOriginal > *d && t.descontoDiario > 0)
            diario = t.descontoDiario * d->daysTo(*t.vencimentoOriginal);
        qint64 total = aberto(t, *d, soma) + encargos;
        // On a title with an abatement one discount applies, the dated one before the daily one;
        // without an abatement both are taken. With 1000 and 200 cents, the first case deducts
        // 1000 and the second 1200.
        if (t.abatimento > 0)
            total -= desconto > 0 ? desconto : diario;
        else
            total -= desconto + diario;
        // Discounts larger than the balance must not turn the amount negative.
        resultadoCentavos(ctx, std::max<qint64>(0, total));
    }
}

// ------------------------------------------------------------------ accounting

void zero(sqlite3_context *ctx, int, sqlite3_value **)
{
    sqlite3_result_int(ctx, 0);
}

// ------------------------------------------------------------------ DDA hand-over

bool emRemessa(sqlite3_context *ctx, const char *sql, sqlite3_value *chave, bool &existe)
{
    Comando c(ctx, sql);
    c.liga(1, chave);
    const int rc = c.ok() ? c.passo() : SQLITE_ERROR;
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        sqlite3_result_error(ctx, c.erroTexto().toUtf8().constData(), -1);
        return false;
    }
    existe = rc == SQLITE_ROW;
    return true;
}

// A DDA row is recognised by its ID_IMPORTACAO_DDA_ITEM. This check and the delete below both use
// that condition, so modality rows of the title without it are neither tested nor removed.
const char *const kTituloEmRemessa =
    "SELECT 1 FROM KALVE_FIN.TITULO_PAGAR_MODALIDADE M JOIN KALVE_FIN.ITEM_PAGAMENTO_ELETRONICO E "
    "ON E.ID_TITULO_PAGAR_MODALIDADE = M.ID_TITULO_PAGAR_MODALIDADE "
    "WHERE M.SEQUENCIAL_TITULO_PAGAR = ?1 AND M.ID_IMPORTACAO_DDA_ITEM IS NOT NULL LIMIT 1";

const char *const kApagaModalidadeDDA =
    "DELETE FROM KALVE_FIN.TITULO_PAGAR_MODALIDADE WHERE SEQUENCIAL_TITULO_PAGAR = ?1 "
    "AND ID_IMPORTACAO_DDA_ITEM IS NOT NULL";

// Removes the modality row that a DDA hand-over gave the title, unless a payment batch already
// holds it; false after reporting the error. Both the hand-over and its undo start here.
bool retiraModalidadeDDA(sqlite3_context *ctx, sqlite3_value *titulo)
{
    bool remessa = false;
    if (!emRemessa(ctx, kTituloEmRemessa, titulo, remessa))
        return false;
    if (remessa) {
        erro(ctx, 20003, QStringLiteral("O boleto DDA do título %1 já está em uma remessa de pagamento eletrônico!")
                             .arg(texto(titulo)));
        return false;
    }
    // Deleting nothing also succeeds, so a title that has no DDA row yet goes through its first
    // hand-over the same way.
    Comando apaga(ctx, kApagaModalidadeDDA);
    apaga.liga(1, titulo);
    return executa(ctx, apaga);
}

// Ties a title to its slip in a DDA import by writing a modality row; the arguments are title,
// import and paying bank. Title and slip are checked before the old DDA row is removed, so an
// error in those checks leaves the row in place. Because that row goes first, a repeated hand-over
// replaces it and does not add a second.
void atualizaTituloDDA(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    {
        Comando c(ctx, "SELECT 1 FROM KALVE_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = ?1");
        c.liga(1, argv[0]);
        if (!c.ok() || c.passo() != SQLITE_ROW) {
            erro(ctx, 20001, QStringLiteral("Título a pagar %1 não encontrado!").arg(texto(argv[0])));
            return;
        }
    }
    qint64 item = 0;
    {
        // MIN returns one row even when nothing matches, with NULL in it, so the column has to be
        // tested as well as the step. When several slips of the import point to the title, the
        // lowest id is taken.
        Comando c(ctx, "SELECT MIN(ID_IMPORTACAO_DDA_ITEM) FROM KALVE_FIN.IMPORTACAO_DDA_ITEM "
                       "WHERE ID_IMPORTACAO_DDA = ?1 AND SEQUENCIAL_TITULO_PAGAR = ?2");
        c.liga(1, argv[1]).liga(2, argv[0]);
        if (!c.ok() || c.passo() != SQLITE_ROW || c.colunaNula(0)) {
            erro(ctx, 20002, QStringLiteral("O título %1 não está vinculado a nenhum boleto da importação DDA %2!")
                                 .arg(texto(argv[0]), texto(argv[1])));
            return;
        }
        item = c.inteiro(0);
    }
    if (!retiraModalidadeDDA(ctx, argv[0]))
        return;
    // X works out the modality once for all the places that use it: the slip's own value if it is
    // '30' or '31', otherwise '30' when the supplier's bank is the paying bank '?2' and '31' when
    // it is not. The statement calls PROXIMO_VALOR and SO_NUMERO on this same connection, so both
    // must be registered, and the former opens its own Comando while this one is running.
    Comando insere(ctx, R"(
INSERT INTO KALVE_FIN.TITULO_PAGAR_MODALIDADE (
    ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, VALOR, CODIGO_INDICE,
    CODIGO_BANCO_MODALIDADE, CODIGO_BANCO, CODIGO_EMPRESA_LOCAL, MODALIDADE_PAGAMENTO,
    DESCRICAO_MODALIDADE, RAZAO_SOCIAL_FAVORECIDO, TIPO_PESSOA_FAVORECIDO, CNPJ_CPF_FAVORECIDO,
    CODIGO_BANCO_FORNECEDOR, CODIGO_AGENCIA_FORNECEDOR, DIGITO_AGENCIA_FORNECEDOR,
    CONTA_CORRENTE_FORNECEDOR, DIGITO_CONTA_FORNECEDOR, TIPO_CONTA, CODIGO_BARRA_BOLETO,
    ID_TIPO_CODBAR, DIGITO_CODIGO_BARRA, MOEDA, FATOR_VENCIMENTO, VALOR_DOCUMENTO, CARTEIRA,
    NOSSO_NUMERO, CAMPO_LIVRE, DATA_VENCIMENTO_BOLETO, DATA_PAGAMENTO_BOLETO,
    CODIGO_RASTREAMENTO, RECONHECIMENTO_DIVIDA, CODIGO_MOTIVO_ALEGACAO, ID_IMPORTACAO_DDA_ITEM)
SELECT PROXIMO_VALOR('KALVE_FIN.SQ_TITULO_PAGAR_MODALIDADE'), T.SEQUENCIAL_TITULO_PAGAR,
       I.VALOR_DOC, COALESCE(T.CODIGO_INDICE, 1), ?2, ?2, T.CODIGO_EMPRESA_LOCAL, X.MODALIDADE,
       CASE WHEN ?2 = 237 AND COALESCE(B.LEIAUTE_PAGFOR, '') <> 'CNAB 240' THEN
                CASE X.MODALIDADE WHEN '30' THEN 'Rastreamento de Titulo (DDA)'
                                  ELSE 'Título de Terceiro (Boleto Bancário)' END
            WHEN ?2 = 33 THEN
                CASE X.MODALIDADE WHEN '30' THEN 'Liquidação de Títulos do Próprio Banco'
                                  ELSE 'Liquidação de Títulos outros Bancos' END
            ELSE CASE X.MODALIDADE WHEN '30' THEN 'Liquidação de Títulos do Próprio Banco'
                                   ELSE 'Pagamento de Títulos de Outros Bancos' END END,
       UPPER(I.NOME_FORNECEDOR), CASE WHEN I.TIPO_INSCRICAO_FORNECEDOR = 1 THEN 'F' ELSE 'J' END,
       I.CNPJ_FORNECEDOR, I.CODIGO_BANCO_FORNECEDOR,
       CAST(NULLIF(SO_NUMERO(I.AGENCIA_FORNECEDOR), '') AS BIGINT), I.DIGITO_AGENCIA_FORNECEDOR,
       I.NUMERO_CONTA_FORNECEDOR, I.DIGITO_CONTA_FORNECEDOR, CAST(I.TIPO_CONTA AS VARCHAR(2)),
       I.CODIGO_BARRA_BOLETO, I.ID_TIPO_CODBAR, CAST(I.DIGITO_CODIGO_BARRA AS VARCHAR(2)), I.MOEDA,
       I.FATOR_VENCIMENTO, COALESCE(I.VALOR_PAGAMENTO, I.VALOR_DOC), I.CARTEIRA, I.NOSSO_NUMERO,
       I.CAMPO_LIVRE, I.DATA_VENCIMENTO, I.DATA_VENCIMENTO, I.NUMERO_PAGAMENTO,
       CAST(I.RECONHECIMENTO_DIVIDA AS VARCHAR(2)), CAST(I.CODIGO_MOTIVO_ALEGACAO AS VARCHAR(4)),
       I.ID_IMPORTACAO_DDA_ITEM
  FROM KALVE_FIN.IMPORTACAO_DDA_ITEM I
  JOIN KALVE_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = I.SEQUENCIAL_TITULO_PAGAR
  LEFT JOIN KALVE_FIN.BANCO B ON B.CODIGO_BANCO = ?2
  CROSS JOIN (SELECT CASE WHEN II.MODALIDADE_PAGAMENTO IN ('30', '31') THEN II.MODALIDADE_PAGAMENTO
                          WHEN II.CODIGO_BANCO_FORNECEDOR = ?2 THEN '30' ELSE '31' END MODALIDADE
                FROM KALVE_FIN.IMPORTACAO_DDA_ITEM II WHERE II.ID_IMPORTACAO_DDA_ITEM = ?1) X
 WHERE I.ID_IMPORTACAO_DDA_ITEM = ?1)");
    insere.liga(1, item).liga(2, argv[2]);
    if (!executa(ctx, insere))
        return;
    sqlite3_result_int(ctx, 0);
}

// Succeeds with 0 also for a title that has no DDA row; a row held by a payment batch stops it
// with error 20003.
void desfazerTituloDDA(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (!retiraModalidadeDDA(ctx, argv[0]))
        return;
    sqlite3_result_int(ctx, 0);
}

// Removes an import with everything that hangs on its slips. One slip in a payment batch blocks
// the whole undo, and that is checked before the first delete.
void desfazerImportacaoDDA(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    bool remessa = false;
    if (!emRemessa(ctx,
                   "SELECT 1 FROM KALVE_FIN.TITULO_PAGAR_MODALIDADE M JOIN KALVE_FIN.IMPORTACAO_DDA_ITEM I "
                   "ON I.ID_IMPORTACAO_DDA_ITEM = M.ID_IMPORTACAO_DDA_ITEM JOIN KALVE_FIN.ITEM_PAGAMENTO_ELETRONICO E "
                   "ON E.ID_TITULO_PAGAR_MODALIDADE = M.ID_TITULO_PAGAR_MODALIDADE WHERE I.ID_IMPORTACAO_DDA = ?1 LIMIT 1",
                   argv[0], remessa))
        return;
    if (remessa) {
        erro(ctx, 20004, QStringLiteral("A importação DDA %1 tem boletos em remessa de pagamento eletrônico e não pode ser desfeita!")
                             .arg(texto(argv[0])));
        return;
    }
    // The order is required: the first two deletes find their rows through the import's slips, so
    // the slips can go only after them, and the import itself goes last. The static array keeps
    // each text at one address, which Comando needs to find its statement again.
    static const char *const passos[] = {
        "DELETE FROM KALVE_FIN.TITULO_PAGAR_MODALIDADE WHERE ID_IMPORTACAO_DDA_ITEM IN "
        "(SELECT ID_IMPORTACAO_DDA_ITEM FROM KALVE_FIN.IMPORTACAO_DDA_ITEM WHERE ID_IMPORTACAO_DDA = ?1)",
        "DELETE FROM KALVE_FIN.HISTORICO_OCORRENCIA WHERE ID_HISTORICO_OCORRENCIA IN "
        "(SELECT ID_HISTORICO_OCORRENCIA FROM KALVE_FIN.IMPORTACAO_DDA_ITEM WHERE ID_IMPORTACAO_DDA = ?1)",
        "DELETE FROM KALVE_FIN.IMPORTACAO_DDA_ITEM WHERE ID_IMPORTACAO_DDA = ?1",
        "DELETE FROM KALVE_FIN.IMPORTACAO_DDA WHERE ID_IMPORTACAO_DDA = ?1",
    };
    for (const char *sql : passos) {
        Comando c(ctx, sql);
        c.liga(1, argv[0]);
        if (!executa(ctx, c))
            return;
    }
    sqlite3_result_int(ctx, 0);
}

// ------------------------------------------------------------------ cost allocation

// a × b / c in cents, rounded half away from zero as PostgreSQL's numeric round does; the product
// of two amounts in cents does not fit 64 bits.
qint64 proporcao(qint64 a, qint64 b, qint64 c)
{
    // The divisor c must not be zero; callers test it first. A negative c moves its sign to the
    // product so that d is positive, and half of d is added before dividing: 3333 × 5000 / 10000
    // is 1666.5 and gives 1667, and -3333 gives -1667.
    const __int128 p = __int128(a) * b;
    const __int128 q = c < 0 ? -p : p;
    const __int128 d = c < 0 ? -__int128(c) : __int128(c);
    const __int128 r = q >= 0 ? (q + d / 2) / d : -((-q + d / 2) / d);
    return qint64(r);
}

// Reports a failed step of a statement and returns false; true for a row or the end.
bool passoOk(sqlite3_context *ctx, Comando &c, int rc)
{
    if (rc == SQLITE_ROW || rc == SQLITE_DONE)
        return true;
    sqlite3_result_error(ctx, c.erroTexto().toUtf8().constData(), -1);
    return false;
}

// The title's share of its invoice's cost lines (server/postgres/custo.sql says how it is split).
void geraCustoTituloPagar(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    // A date that cannot be read ends the call before a row has been deleted; NULL is accepted.
    if (!nulo(argv[2]) && !argData(ctx, argv[2]))
        return;
    qint64 valor = 0;
    {
        Comando t(ctx, "SELECT VALOR, SEQUENCIAL_NOTA_ENTRADA FROM KALVE_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = ?1");
        t.liga(1, argv[1]);
        const int rc = t.ok() ? t.passo() : SQLITE_ERROR;
        if (!passoOk(ctx, t, rc))
            return;
        if (rc == SQLITE_DONE) {
            erro(ctx, 20001, QStringLiteral("Título a pagar %1 não encontrado!").arg(texto(argv[1])));
            return;
        }
        // The NULL tests come first, because both integer reads turn NULL into 0 and two missing
        // invoices would look equal.
        if (nulo(argv[0]) || t.colunaNula(1) || t.inteiro(1) != sqlite3_value_int64(argv[0])) {
            erro(ctx, 20030, QStringLiteral("O título %1 não é da nota de entrada %2!").arg(texto(argv[1]), texto(argv[0])));
            return;
        }
        valor = t.centavosColuna(0);
    }
    {
        // Removes just the rows with ORIGEM 'A', the mark the insert below writes, so running it
        // again replaces its own rows and leaves those of other origins.
        Comando apaga(ctx, "DELETE FROM KALVE_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = ?1 AND ORIGEM = 'A'");
        apaga.liga(1, argv[1]);
        if (!executa(ctx, apaga))
            return;
    }
    struct Linha {
        qint64 valor;
        QVariant empenho, objeto, observacao, historico;
    };
    // The lines are collected before anything is inserted, because the last one is computed
    // differently and the full sum is needed first.
    std::vector<Linha> linhas;
    qint64 soma = 0;
    {
        Comando c(ctx, "SELECT VALOR, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, OBSERVACAO, ID_HISTORICO "
                       "FROM KALVE_MAT.NOTA_ENTRADA_CUSTO WHERE SEQUENCIAL_NOTA_ENTRADA = ?1 ORDER BY ID_NOTA_ENTRADA_CUSTO");
        c.liga(1, argv[0]);
        int rc = c.ok() ? c.passo() : SQLITE_ERROR;
        // Columns 2 and 4 are read as integers and 1 and 3 as text. A NULL becomes an empty
        // QVariant, which the insert leaves unbound.
        const auto coluna = [&c](int i) -> QVariant {
            if (c.colunaNula(i))
                return QVariant();
            return i == 2 || i == 4 ? QVariant(c.inteiro(i)) : QVariant(c.textoColuna(i));
        };
        for (; rc == SQLITE_ROW; rc = c.passo()) {
            linhas.push_back({c.centavosColuna(0), coluna(1), coluna(2), coluna(3), coluna(4)});
            soma += linhas.back().valor;
        }
        if (!passoOk(ctx, c, rc))
            return;
    }
    // The divisor is the invoice total; if that is zero or NULL, the sum of the lines takes its
    // place. An invoice that is not found gives 0 and ends the split below.
    qint64 total = soma;
    {
        Comando n(ctx, "SELECT VALOR_TOTAL FROM KALVE_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = ?1");
        n.liga(1, argv[0]);
        const int rc = n.ok() ? n.passo() : SQLITE_ERROR;
        if (!passoOk(ctx, n, rc))
            return;
        if (rc == SQLITE_DONE)
            total = 0;
        else if (n.centavosColuna(0) != 0)
            total = n.centavosColuna(0);
    }
    if (linhas.empty() || total == 0) {
        sqlite3_result_int(ctx, 0);
        return;
    }
    // The title's share of all the lines together, rounded once; the parts have to add up to it.
    const qint64 alvo = proporcao(soma, valor, total);
    qint64 feito = 0;
    for (size_t i = 0; i < linhas.size(); ++i) {
        const Linha &l = linhas[i];
        // Each line is rounded by itself and the last one takes what is left, so no cent is lost.
        // Three lines of 100.00 on an invoice of 300.00 and a title of 100.00 give a target of
        // 10000 and the parts 3333, 3333 and 3334.
        const qint64 parte = i + 1 == linhas.size() ? alvo - feito : proporcao(l.valor, valor, total);
        feito += parte;
        Comando insere(ctx, "INSERT INTO KALVE_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, "
                            "VALOR, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, ORIGEM, OBSERVACAO, ID_HISTORICO) "
                            "VALUES (PROXIMO_VALOR('KALVE_FIN.SQ_CUSTO_TITULO_PAGAR'), ?1, ?2, ?3, ?4, 'A', ?5, ?6)");
        // The amount is written as decimal text from whole cents, without passing through a
        // double. The sign is put in separately because the integer part loses it below one unit:
        // -5 cents gives 0 and 05, and so '-0.05'.
        insere.liga(1, argv[1]).liga(2, QStringLiteral("%1%2.%3").arg(parte < 0 ? QStringLiteral("-") : QString())
                                           .arg(qAbs(parte) / 100).arg(qAbs(parte) % 100, 2, 10, QLatin1Char('0')));
        const std::pair<int, const QVariant *> opcionais[] = {{3, &l.empenho}, {4, &l.objeto}, {5, &l.observacao}, {6, &l.historico}};
        for (const auto &[i2, v] : opcionais) {
            // Skipping the binding stores NULL, since a parameter without a value is NULL and
            // Comando clears the old ones when a statement is given back.
            if (v->isNull())
                continue;
            if (v->typeId() == QMetaType::LongLong)
                insere.liga(i2, v->toLongLong());
            else
                insere.liga(i2, v->toString());
        }
        if (!executa(ctx, insere))
            return;
    }
    sqlite3_result_int64(ctx, qint64(linhas.size()));
}

// ------------------------------------------------------------------ other windows' look-ups

// The first column of the first row of a statement whose '?N' are the routine's arguments.
template <const char *const *Sql>
void consulta(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    Comando c(ctx, *Sql);
    // Arguments are numbered from 1 in SQL, hence i + 1. The count is the one given in kRotinas
    // and has to agree with the '?N' of the text.
    for (int i = 0; i < argc; ++i)
        c.liga(i + 1, argv[i]);
    const int rc = c.ok() ? c.passo() : SQLITE_ERROR;
    if (rc == SQLITE_ROW)
        sqlite3_result_value(ctx, c.valor(0));
    else if (rc == SQLITE_DONE)
        sqlite3_result_null(ctx);
    else
        sqlite3_result_error(ctx, c.erroTexto().toUtf8().constData(), -1);
}

// An occurrence type with no user rows is open to every user.
const char *const kPermissaoOcorrencia =
    "SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM KALVE_FIN.OCORRENCIA_PAGAR_USUARIO U WHERE U.ID_OCORRENCIA_PAGAR = ?1) "
    "OR EXISTS (SELECT 1 FROM KALVE_FIN.OCORRENCIA_PAGAR_USUARIO U WHERE U.ID_OCORRENCIA_PAGAR = ?1 "
    "AND UPPER(U.USUARIO) = USUARIO()) THEN 1 ELSE 0 END";

// A missing species or supplier drops out together with its separator, because joining a NULL
// gives NULL and COALESCE turns that into an empty text: species 'DP' and number '1021' without a
// supplier give 'DP 1021'.
const char *const kDescricaoTitulo =
    "SELECT COALESCE(E.CODIGO_ESPECIE || ' ', '') || T.NUMERO_TITULO || COALESCE(' - ' || F.RAZAO_SOCIAL, '') "
    "FROM KALVE_FIN.TITULO_PAGAR T "
    "LEFT JOIN KALVE_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO "
    "LEFT JOIN KALVE_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR "
    "WHERE T.SEQUENCIAL_TITULO_PAGAR = ?1";

// An inactive entity overrides the supplier's own status with 'I'. A supplier with no entity, or
// one whose ATIVA is NULL, keeps its own status.
const char *const kSituacaoFornecedor =
    "SELECT CASE WHEN E.ATIVA = 0 THEN 'I' ELSE F.SITUACAO END FROM KALVE_MAT.FORNECEDOR F "
    "LEFT JOIN KALVE_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE WHERE F.CODIGO_FORNECEDOR = ?1";

// The purchase orders an entry invoice delivered, each once, in number order ('1021, 1047');
// NULL when it delivered none.
const char *const kConcatenaOrdemCompra =
    "SELECT GROUP_CONCAT(NUMERO_ORDEM_COMPRA, ', ') FROM (SELECT DISTINCT NUMERO_ORDEM_COMPRA "
    "FROM KALVE_MAT.ORDEM_COMPRA_ENTREGUE WHERE SEQUENCIAL_NOTA_ENTRADA = ?1 ORDER BY NUMERO_ORDEM_COMPRA)";
// 1 when some accounting account has this account number as its parent, else 0.
const char *const kPossuiFilhos =
    "SELECT CASE WHEN EXISTS (SELECT 1 FROM KALVE_FIS.CONTA_CONTABIL C WHERE C.CONTA_PAI = ?1) THEN 1 ELSE 0 END";

// The accounting account of a budget account for a company and cost object.
const char *const kProcuraContaEmpenho =
    "SELECT CODIGO_CONTA_CONTABIL FROM KALVE_GER.EMPENHO_CONTA WHERE CODIGO_EMPENHO = ?1 AND CODIGO_EMPRESA = ?2 "
    "AND CODIGO_OBJETO_CUSTO = ?3";

// Months added as Oracle's ADD_MONTHS does: the last day of a month stays the last day.
void addMeses(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (nulo(argv[0]) || nulo(argv[1])) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto d = argData(ctx, argv[0]);
    if (!d)
        return;
    // addMonths already shortens a day the new month lacks: 2024-01-31 plus one month is
    // 2024-02-29. The step after it handles the other direction, where 2024-02-29 plus one gives
    // 2024-03-29 and is moved to 2024-03-31. 2024-01-30 is not a last day and simply gives
    // 2024-02-29.
    QDate r = d->addMonths(int(sqlite3_value_int64(argv[1])));
    if (d->day() == d->daysInMonth())
        r = QDate(r.year(), r.month(), r.daysInMonth());
    resultado(ctx, textoData(r));
}

// ------------------------------------------------------------------ registration

struct Rotina {
    const char *nome;
    // The exact number of arguments; SQLite rejects a call with another count, so the routines
    // index argv without checking argc.
    int argumentos;
    bool deterministica;   // pure: same arguments, same result, no side effects
    void (*funcao)(sqlite3_context *, int, sqlite3_value **);
};

// SESSAO_ID and USUARIO never change on a connection: marked deterministic so that the planner
// takes them as constants and the session views use the (SESSAO, ...) indexes.
const Rotina kRotinas[] = {
    {"GET_EMPRESA", 0, false, getEmpresa},
    {"SET_EMPRESA", 1, false, setEmpresa},
    {"SET_NLS_PARAMETERS", 0, false, setNlsParameters},
    {"SET_TELA", 1, false, setTela},
    {"GET_NO_INSERT", 0, false, getNoInsert},
    {"GET_NO_UPDATE", 0, false, getNoUpdate},
    {"GET_NO_DELETE", 0, false, getNoDelete},
    {"USUARIO", 0, true, usuario},
    {"SESSAO_ID", 0, true, sessaoId},
    {"DATA_HORA_SERVIDOR", 0, false, dataHoraServidor},
    {"DATA_SERVIDOR", 0, false, dataServidor},
    {"PROXIMO_VALOR", 1, false, proximoValor},
    {"MENSAGEM_ERRO", 1, false, mensagemErro},
    {"SO_NUMERO", 1, true, soNumeroF},
    {"RAIZ_CNPJ", 1, true, raizCnpj},
    {"FORMATA_CNPJ", 1, true, formataCnpj},
    {"FORMATA_CPF", 1, true, formataCpf},
    {"NUMERO_COMPLEMENTO", 1, true, numeroComplemento},
    {"VALOR_INDICE", 2, false, valorIndice},
    {"LIBERACAOVENCIMENTOPAGAR", 5, false, liberacaoVencimentoPagar},
    {"VALOR_LIQUIDADO", 2, false, valorTitulo<Valor::Liquidado>},
    {"VALOR_PAGO", 2, false, valorTitulo<Valor::Pago>},
    {"VALOR_ABERTO", 2, false, valorTitulo<Valor::Aberto>},
    {"VALOR_ATUALIZADO", 2, false, valorTitulo<Valor::Atualizado>},
    {"GRAVA_INCONSISTENCIA", 0, false, zero},
    {"ZERA_INCONSISTENCIA", 0, false, zero},
    {"ATUALIZA_TITULO_DDA", 3, false, atualizaTituloDDA},
    {"DESFAZER_TITULO_DDA", 1, false, desfazerTituloDDA},
    {"DESFAZER_IMPORTACAO_DDA", 1, false, desfazerImportacaoDDA},
    {"PERMISSAO_OCORRENCIA_PAGAR", 1, false, consulta<&kPermissaoOcorrencia>},
    {"DESCRICAO_TITULO", 1, false, consulta<&kDescricaoTitulo>},
    {"SITUACAO_FORNECEDOR", 1, false, consulta<&kSituacaoFornecedor>},
    {"ADD_MESES", 2, true, addMeses},
    {"CONCATENA_ORDEM_COMPRA", 1, false, consulta<&kConcatenaOrdemCompra>},
    {"POSSUI_FILHOS", 1, false, consulta<&kPossuiFilhos>},
    {"PROCURA_CONTA_EMPENHO", 3, false, consulta<&kProcuraContaEmpenho>},
    {"GERA_CUSTO_TITULO_PAGAR", 3, false, geraCustoTituloPagar},
};

} // namespace

// Call it once for a connection. The function it returns finalizes the kept statements and has to
// be run before the connection closes, while no routine is running. It throws EDatabaseError when
// a routine cannot be registered.
std::function<void()> registraRotinas(sqlite3 *db, const QString &usuario)
{
    auto *s = new Sessao;
    s->usuario = usuario.trimmed().toUpper();
    // 62 bits: positive in every integer type that may carry it, and no collision in practice.
    s->id = qint64(QRandomGenerator::system()->generate64() >> 2);
    s->referencias = 1;   // held by this function until every routine took its own
    for (const Rotina &r : kRotinas) {
        // Counted before the call, because SQLite runs soltaSessao for this routine even when the
        // registration fails; without the earlier increment that call would give up a hold nobody
        // had taken.
        ++s->referencias;
        const int flags = SQLITE_UTF8 | (r.deterministica ? SQLITE_DETERMINISTIC : 0);
        const int rc = sqlite3_create_function_v2(db, r.nome, r.argumentos, flags, s, r.funcao, nullptr, nullptr,
                                                  soltaSessao);
        if (rc != SQLITE_OK) {
            // Gives up this function's own hold. Routines registered before the failure keep
            // theirs, so the session lives until the connection drops them.
            soltaSessao(s);
            throw EDatabaseError(QStringLiteral("Não foi possível registrar a rotina %1: %2")
                                     .arg(QString::fromLatin1(r.nome), QString::fromUtf8(sqlite3_errstr(rc))));
        }
    }
    // From here on the routines alone own the session, and closing the connection frees it.
    soltaSessao(s);
    // The pointer is borrowed and adds no hold, so the function must not be called once the
    // connection has closed.
    return [s] { s->finalizaComandos(); };
}

} // namespace kalve::server::sqlite

namespace kalve::server {

// Letters count since the alphanumeric CNPJ. ASCII only, so that a foreign letter is dropped here
// exactly as PostgreSQL's [^A-Za-z0-9] drops it.
QString RaizCnpj(QStringView texto)
{
    QString r;
    for (const QChar ch : texto) {
        // Stops at the eighth character kept, not the eighth read: '12.abc.345/01' gives
        // '12ABC345'. Shorter input returns what it has, without filling.
        if (r.size() == 8)
            break;
        const char16_t c = ch.unicode();
        if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z'))
            r.append(ch);
        else if (c >= u'a' && c <= u'z')
            r.append(QChar(char16_t(c - u'a' + u'A')));
    }
    return r;
}

} // namespace kalve::server
