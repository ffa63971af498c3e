/*
 * Runs one SQL statement on a connection and, for a SELECT, keeps the rows in memory as an
 * editable dataset with a cursor, an edit buffer and optional cached updates. Named parameters are
 * turned into positions once per text, values are converted on the way to the driver, and Open()
 * reads the rows into an arena that the row lists point into. Stored rows and visible rows are
 * separate: m_ordemVisivel holds indices into m_linhas, m_atual is a position in m_ordemVisivel,
 * and a deleted row can stay stored but hidden. Edits go into m_buffer, and Post() moves them to
 * the row, either writing them at once through UpdateObject or marking the row for ApplyUpdates().
 * CommitUpdates() or CancelUpdates() then settles the marks. Moving the cursor first ends a
 * pending edit through CheckBrowseMode().
 */
#include "Query.h"
#include "AnaliseSQL.h"
#include "Erros.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlResult>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <libpq-fe.h>
#include <limits>
#include <sqlite3.h>
#include <sys/mman.h>
#include <new>

namespace kalve::db {

QString nomeEstado(EstadoDataset e)
{
    switch (e) {
    case EstadoDataset::Inativo: return QStringLiteral("inativo");
    case EstadoDataset::Navegando: return QStringLiteral("navegação");
    case EstadoDataset::Editando: return QStringLiteral("edição");
    case EstadoDataset::Inserindo: return QStringLiteral("inserção");
    }
    // Reached only by a value outside the enumeration; the switch has no default, so that the
    // compiler can warn when a state is added.
    return {};
}

// The values of the rows a dataset read, in blocks of its own: a list of thousands of rows would
// otherwise allocate each row apart and touch every page of them fresh. Large blocks ask for huge
// pages. A row refers to its values here without owning them; a change to a row copies it first.
class ArenaValores {
public:
    explicit ArenaValores(int colunas) : m_colunas(size_t(colunas)) {}
    ~ArenaValores()
    {
        // Only the first `usadas` cells of a block were constructed; the rest is raw memory and
        // must not be destroyed. std::free suits both ways novoBloco() allocates, malloc and
        // aligned_alloc.
        for (const Bloco &b : m_blocos) {
            for (size_t i = 0; i < b.usadas; ++i)
                b.celulas[i].~QVariant();
            std::free(b.celulas);
        }
    }
    // A copy would own the same blocks and free them a second time.
    ArenaValores(const ArenaValores &) = delete;
    ArenaValores &operator=(const ArenaValores &) = delete;

    // n null values, constructed in place.
    QVariant *linha()
    {
        // A row never spans two blocks, because it is handed out as one contiguous array; what is
        // left of a block too short for a row stays unused. Blocks do not move once allocated, so
        // pointers given out earlier remain valid as the arena grows.
        if (m_blocos.empty() || m_blocos.back().usadas + m_colunas > m_blocos.back().capacidade)
            novoBloco();
        Bloco &b = m_blocos.back();
        QVariant *p = b.celulas + b.usadas;
        for (size_t i = 0; i < m_colunas; ++i)
            new (p + i) QVariant();
        b.usadas += m_colunas;
        return p;
    }

    // The row as the dataset keeps it: a list over the values, which copies them when changed.
    QVector<QVariant> vista(QVariant *celulas) const
    {
        // The list has no header of its own, so Qt treats it as shared: a non-const access copies
        // the values first. Copies of the list that were not written to still point into the
        // arena, which must outlive them.
        return QVector<QVariant>(QArrayDataPointer<QVariant>::fromRawData(celulas, qsizetype(m_colunas)));
    }

private:
    // Two megabytes, the usual huge page on x86-64; also the alignment and the size step of the
    // large blocks.
    static constexpr size_t kHuge = size_t(2) << 20;
    struct Bloco {
        QVariant *celulas;
        size_t capacidade, usadas;
    };
    void novoBloco()
    {
        // 64 rows first, doubling up to blocks of two huge pages.
        const size_t linhaBytes = m_colunas * sizeof(QVariant);
        // At 320 bytes a row the first block has 20480 bytes, and the next ones double. The eighth
        // would have 2621440, which passes kHuge and is rounded up to 4194304; from there the size
        // stays at that limit.
        size_t bytes = m_blocos.empty() ? 64 * linhaBytes : std::min(m_ultimoBytes * 2, 2 * kHuge);
        // A row wider than the computed size must still fit whole, since linha() does not look at
        // the capacity again after asking for a block.
        bytes = std::max(bytes, linhaBytes);
        void *p = nullptr;
        if (bytes >= kHuge) {
            // aligned_alloc expects a size that is a multiple of the alignment, and whole huge
            // pages are what madvise can make use of.
            bytes = (bytes + kHuge - 1) / kHuge * kHuge;
            p = std::aligned_alloc(kHuge, bytes);
            // Only a hint to the kernel: its result is ignored, because a refusal leaves ordinary
            // pages that work just the same.
            if (p)
                madvise(p, bytes, MADV_HUGEPAGE);
        } else {
            p = std::malloc(bytes);
        }
        if (!p)
            throw std::bad_alloc();
        m_ultimoBytes = bytes;
        m_blocos.push_back({static_cast<QVariant *>(p), bytes / sizeof(QVariant), 0});
    }

    size_t m_colunas;
    // Size of the last block after rounding, from which the next one is doubled.
    size_t m_ultimoBytes = 0;
    std::vector<Bloco> m_blocos;
};

Query::Query(Connection &conn, QObject *parent) : QObject(parent), m_conn(&conn) { conn.registra(this); }

Query::~Query()
{
    // The statements go first, while the dataset is still registered with its connection. m_conn
    // is null when the connection ended before the dataset, and then there is nothing to leave.
    m_preparada.reset();
    m_atualizacoes.clear();
    if (m_conn)
        m_conn->desregistra(this);
}

Connection &Query::connection() const
{
    // The methods here reach the connection through this check, so that a dataset that outlives
    // its connection gives an error instead of following a null pointer.
    if (!m_conn)
        throw Exception(QStringLiteral("A conexão do conjunto de dados '%1' foi encerrada.").arg(Name));
    return *m_conn;
}

// ---------------------------------------------------------------- parameters

void Query::sincronizaParams()
{
    // A list that still shares its data with the one analysed compares in constant time: the
    // common case of a statement run again and again costs nothing here.
    if (m_analisado && SQL == m_sqlAnalisado)
        return;
    const QString texto = Text();
    // Kept even when the text turns out the same, so that the next call compares two lists that
    // share their data.
    m_sqlAnalisado = SQL;
    // A different list can still give the same text; the parameters and the values set on them
    // then stay as they are.
    if (m_analisado && texto == m_textoAnalisado)
        return;
    const SqlAnalisado a = analisaSql(texto);
    QList<Parametro> novos;
    // A parameter that the new text still names keeps its value and type, with the spelling of the
    // new text: a value set on ID survives a change to a statement that says :id. Parameters no
    // longer named are dropped with their values.
    for (const QString &nome : a.nomes) {
        Parametro p;
        p.Name = nome;
        for (const Parametro &antigo : std::as_const(m_params))
            if (antigo.Name.compare(nome, Qt::CaseInsensitive) == 0) {
                p = antigo;
                p.Name = nome;
                break;
            }
        novos << p;
    }
    // The list is replaced, so references and pointers obtained earlier from Params(), FindParam()
    // or ParamByName() must not be used after the SQL changes.
    m_params = novos;
    m_ocorrencias = a.ocorrencias;
    // Each occurrence's parameter, found once: a statement run many times binds without searching.
    m_indiceOcorrencia.clear();
    for (const QString &o : std::as_const(m_ocorrencias)) {
        // With the names X, Y and the occurrences X, X, Y the indices are 0, 0, 1. An occurrence
        // that matches no name keeps -1, and ligaParametros() then looks it up by name.
        int indice = -1;
        for (int i = 0; i < m_params.size() && indice < 0; ++i)
            if (m_params[i].Name.compare(o, Qt::CaseInsensitive) == 0)
                indice = i;
        m_indiceOcorrencia.push_back(indice);
    }
    m_textoPosicional = a.textoPosicional;
    m_textoAnalisado = texto;
    m_analisado = true;
}

// The list itself, not a copy: values set through it are the ones the next execution binds. The
// SQL must be complete before this is called, as the list follows its text.
QList<Parametro> &Query::Params()
{
    sincronizaParams();
    return m_params;
}

Parametro *Query::FindParam(const QString &nome)
{
    sincronizaParams();
    for (Parametro &p : m_params)
        if (p.Name.compare(nome, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

Parametro &Query::ParamByName(const QString &nome)
{
    if (Parametro *p = FindParam(nome))
        return *p;
    throw Exception(QStringLiteral("Parâmetro '%1' não encontrado.").arg(nome));
}

// ---------------------------------------------------------------- execution

QSqlQuery &Query::preparada(const QString &texto, const QStringList &)
{
    // Asked on each run, also when the statement is already prepared.
    connection().exigeSessao();
    if (!m_preparada || m_textoPreparado != texto) {
        m_preparada = std::make_unique<QSqlQuery>(connection().database());
        // Has to be set before the statement runs. On PostgreSQL it makes the driver stream the
        // rows one result at a time, which the reading loop of Open() takes into account.
        m_preparada->setForwardOnly(true);
        // Makes the driver return numeric values as text, with their digits intact; as a double
        // they would be rounded before Decimal sees them.
        if (connection().isPostgreSQL())
            m_preparada->setNumericalPrecisionPolicy(QSql::HighPrecision);
        // Cleared before preparing, so that m_textoPreparado names a text only once its
        // preparation has succeeded.
        m_textoPreparado.clear();
        if (!m_preparada->prepare(texto)) {
            // The error is copied out because the next line destroys the query that holds it.
            // lancaErro() has to throw: past it m_preparada would be dereferenced while null.
            const QSqlError erro = m_preparada->lastError();
            m_preparada.reset();
            connection().lancaErro(erro);
        }
        m_textoPreparado = texto;
    }
    return *m_preparada;
}

QVariant Query::paraBanco(const QVariant &v, TipoCampo tipo) const
{
    // Null goes out as a null text whatever the field's type, so that the driver sees one form of
    // Null.
    if (!v.isValid() || v.isNull())
        return QVariant(QMetaType::fromType<QString>());
    const bool pg = connection().isPostgreSQL();
    QVariant x = v;
    // Only a text meant for a field of another type is converted, such as a number typed into a
    // control; values that already have a type of their own go on as they are.
    if (tipo != TipoCampo::Desconhecido && v.typeId() == QMetaType::QString &&
        tipo != TipoCampo::Texto && tipo != TipoCampo::Memo)
        x = converteParaTipo(v, tipo);
    // The conversion itself can yield Null from a text that was not Null.
    if (x.isNull())
        return QVariant(QMetaType::fromType<QString>());
    // Decimal is a registered type without a QMetaType constant, so the switch below cannot name
    // it. PostgreSQL gets its exact text, SQLite a double to store as REAL.
    if (x.userType() == qMetaTypeId<Decimal>()) {
        const Decimal d = x.value<Decimal>();
        return pg ? QVariant(d.toString()) : QVariant(d.toDouble());
    }
    switch (x.typeId()) {
    case QMetaType::QDate:
        return x.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    // Whole seconds: milliseconds are dropped here.
    case QMetaType::QDateTime:
        return x.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case QMetaType::Bool:
        return x.toBool() ? 1 : 0;
    case QMetaType::Double:
        // The shortest text that reads back as the same double: 0.1 goes as "0.1", without a tail
        // of binary digits.
        return pg ? QVariant(QString::number(x.toDouble(), 'g', QLocale::FloatingPointShortest)) : x;
    default:
        return x;
    }
}

namespace {

// QPSQL writes bound values into the text of an EXECUTE, which libpq ends at the first NUL: the
// value would arrive cut short or break the statement. Refused on both backends alike, before
// anything runs.
void exigeSemNulo(const QVariant &v, const QString &parametro)
{
    if (v.typeId() == QMetaType::QString && v.toString().contains(QChar(0)))
        throw EConvertError(QCoreApplication::translate("Conversao", "O valor do parâmetro '%1' contém um caractere "
                                                                     "nulo (código 0), que o banco de dados não aceita.")
                                .arg(parametro));
}

} // namespace

// Binds by position, one value for each entry of `ocorrencias`: a name that occurs twice is asked
// for twice and fills two places. The callback supplies the value, and can throw for a name it
// does not know.
void Query::ligaValores(QSqlQuery &q, const QStringList &ocorrencias,
                        const std::function<QVariant(const QString &, TipoCampo &)> &valor)
{
    for (int i = 0; i < ocorrencias.size(); ++i) {
        TipoCampo tipo = TipoCampo::Desconhecido;
        const QVariant v = paraBanco(valor(ocorrencias[i], tipo), tipo);
        exigeSemNulo(v, ocorrencias[i]);
        q.bindValue(i, v);
    }
}

void Query::ligaParametros(QSqlQuery &q)
{
    for (int i = 0; i < m_ocorrencias.size(); ++i) {
        const int indice = m_indiceOcorrencia.value(i, -1);
        Parametro &p = indice >= 0 && indice < m_params.size() ? m_params[indice] : ParamByName(m_ocorrencias[i]);
        // A parameter nobody set stops the run here, before the statement is executed, instead of
        // going out as Null and quietly matching nothing.
        if (!p.Bound())
            throw Exception(QStringLiteral("Parâmetro '%1' sem valor.").arg(p.Name));
        const QVariant v = paraBanco(p.Value(), p.DataType);
        exigeSemNulo(v, p.Name);
        q.bindValue(i, v);
    }
}

// Common path of ExecSQL(), Open() and Percorre(). The query comes back still active, and the
// caller must call finish() on it when done, also on errors, so that the statement does not hold
// its cursor or locks.
QSqlQuery &Query::executa()
{
    sincronizaParams();
    QSqlQuery &q = preparada(m_textoPosicional, m_ocorrencias);
    ligaParametros(q);
    if (!q.exec()) {
        // Copied first, because finish() clears the query's last error.
        const QSqlError erro = q.lastError();
        q.finish();
        connection().lancaErro(erro);
    }
    return q;
}

int Query::ExecSQL()
{
    sincronizaParams();
    // An empty statement counts as done with no rows touched, instead of going to the driver and
    // failing.
    if (m_textoPosicional.trimmed().isEmpty())
        return 0;
    QSqlQuery &q = executa();
    // Read before finish(), after which the query is inactive and would answer -1.
    const int n = q.numRowsAffected();
    q.finish();
    return n;
}

namespace {

// "YYYY-MM-DD" with its digits checked; an impossible date is invalid.
QDate leDataIsoDireta(const char *v)
{
    // Looks at the eight digit positions only, so the caller must ensure ten readable characters
    // and check the hyphens. "2024-02-30" passes the digits, and QDate then makes it invalid.
    int n[8];
    const int pos[8] = {0, 1, 2, 3, 5, 6, 8, 9};
    for (int k = 0; k < 8; ++k) {
        if (v[pos[k]] < '0' || v[pos[k]] > '9')
            return {};
        n[k] = v[pos[k]] - '0';
    }
    return QDate(n[0] * 1000 + n[1] * 100 + n[2] * 10 + n[3], n[4] * 10 + n[5], n[6] * 10 + n[7]);
}

// Chooses the field type from the declared column type by the first test that matches, so the
// order of the tests counts. A null declaration, which SQLite gives for an expression, leaves the
// type open until a value shows it.
TipoCampo tipoDeclaradoSQLite(const char *decl)
{
    if (!decl)
        return TipoCampo::Desconhecido;
    const QString d = QString::fromLatin1(decl).toUpper();
    if (d.contains(QLatin1String("INT")))
        return TipoCampo::Inteiro;
    if (d.startsWith(QLatin1String("NUMERIC")) || d.startsWith(QLatin1String("DECIMAL")) ||
        d.startsWith(QLatin1String("NUMBER"))) {
        // NUMERIC(10) and NUMERIC(10,0) give an integer field, NUMERIC(15,2) a decimal one. A bare
        // NUMERIC does not match the expression and is decimal too.
        static const QRegularExpression re(QStringLiteral("\\(\\s*\\d+\\s*(,\\s*(\\d+)\\s*)?\\)"));
        const auto m = re.match(d);
        if (m.hasMatch() && (m.captured(2).isEmpty() || m.captured(2).toInt() == 0))
            return TipoCampo::Inteiro;
        return TipoCampo::Decimal;
    }
    if (d.contains(QLatin1String("REAL")) || d.contains(QLatin1String("DOUB")) || d.contains(QLatin1String("FLOA")))
        return TipoCampo::Real;
    // Has to come before the DATE test: DATETIME also starts with DATE and would lose its time of
    // day.
    if (d.startsWith(QLatin1String("TIMESTAMP")) || d.startsWith(QLatin1String("DATETIME")))
        return TipoCampo::DataHora;
    if (d.startsWith(QLatin1String("DATE")))
        return TipoCampo::Data;
    if (d.contains(QLatin1String("BLOB")) || d.contains(QLatin1String("BYTEA")))
        return TipoCampo::Blob;
    if (d.startsWith(QLatin1String("BOOL")))
        return TipoCampo::Booleano;
    return TipoCampo::Texto;
}

// Fallback for columns without a declared type; what is not listed is handled as text.
TipoCampo tipoPorValor(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
        return TipoCampo::Inteiro;
    case QMetaType::Double:
    case QMetaType::Float:
        return TipoCampo::Real;
    case QMetaType::QDate:
        return TipoCampo::Data;
    case QMetaType::QDateTime:
        return TipoCampo::DataHora;
    case QMetaType::QByteArray:
        return TipoCampo::Blob;
    case QMetaType::Bool:
        return TipoCampo::Booleano;
    default:
        return TipoCampo::Texto;
    }
}

// The driver's own result, lent and not owned: the driver frees it, so the pointer must be fetched
// again after each next(). The type name is compared because the handle is an untyped QVariant,
// and a null return sends Open() through the driver's values.
const PGresult *resultadoPG(const QSqlQuery &q)
{
    const QVariant h = q.result()->handle();
    if (h.isValid() && (qstrcmp(h.typeName(), "PGresult*") == 0 || qstrcmp(h.typeName(), "pg_result*") == 0))
        return *static_cast<const PGresult *const *>(h.data());
    return nullptr;
}

// What converteParaTipo would give back unchanged: a value already of the field's type, or Null.
bool jaNoTipo(const QVariant &v, TipoCampo tipo)
{
    if (!v.isValid())
        return true;
    // A Null that still carries a type, such as the null text read from SQLite, is not settled
    // here and goes through converteParaTipo().
    if (v.isNull())
        return false;
    switch (tipo) {
    case TipoCampo::Inteiro:
        return v.typeId() == QMetaType::LongLong;
    case TipoCampo::Texto:
    case TipoCampo::Memo:
        return v.typeId() == QMetaType::QString;
    case TipoCampo::Data:
        return v.typeId() == QMetaType::QDate;
    case TipoCampo::Real:
        return v.typeId() == QMetaType::Double;
    case TipoCampo::Decimal:
        return v.userType() == qMetaTypeId<Decimal>();
    // Types not listed are converted every time, which costs time but changes no result.
    default:
        return false;
    }
}

// A column's last text: a value repeated from row to row (a description, a currency, a
// supplier's name) shares one string instead of allocating its own for every row.
struct TextoRepetido {
    QByteArray bytes;
    QString texto;
    // Tells "nothing read yet" from "the last text was empty". Without it an empty first text
    // would match the empty `bytes` and return a null string instead of an empty one.
    bool lido = false;

    QString de(const char *t, qsizetype tamanho)
    {
        // Compares the raw UTF-8 before decoding, so a repeated value costs neither the conversion
        // nor an allocation. Only the last text is remembered: in A, A, B, A the second A is
        // shared and the last one is decoded again.
        if (lido && bytes.size() == tamanho && std::memcmp(bytes.constData(), t, size_t(tamanho)) == 0)
            return texto;
        bytes.resize(tamanho);
        std::memcpy(bytes.data(), t, size_t(tamanho));
        texto = QString::fromUtf8(t, tamanho);
        lido = true;
        return texto;
    }
};

// "YYYY-MM-DD" of a valid date, else invalid: anything else is left to converteParaTipo.
QDate dataIsoExata(const char *t, qsizetype tamanho)
{
    // The length is tested first, since it makes positions 4 and 7 readable, and the hyphens are
    // tested here because leDataIsoDireta() skips them.
    if (tamanho != 10 || t[4] != '-' || t[7] != '-')
        return {};
    return leDataIsoDireta(t);
}

// A value of SQLite as its Qt driver reads it (text as text, REAL as double, Null as a null text),
// or, for a field whose type is declared, as converteParaTipo would make it of that value.
QVariant valorSQLite(sqlite3_stmt *stmt, int i, TipoCampo tipo, TextoRepetido &repetido)
{
    // SQLite types each value, not the column, so the choice is made cell by cell. The type has to
    // be asked before the value is read, as reading it in another form may convert it.
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER:
        // A numeric column can hold an integer: SQLite stores 100.0 as 100 under NUMERIC affinity,
        // so a Decimal field gets both kinds of cell.
        if (tipo == TipoCampo::Decimal)
            return QVariant::fromValue(Decimal(qlonglong(sqlite3_column_int64(stmt, i))));
        return QVariant(qlonglong(sqlite3_column_int64(stmt, i)));
    case SQLITE_FLOAT:
        if (tipo == TipoCampo::Decimal)
            return QVariant::fromValue(Decimal::deDouble(sqlite3_column_double(stmt, i)));
        return QVariant(sqlite3_column_double(stmt, i));
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    case SQLITE_BLOB:
        // Copied, because SQLite's buffer is valid only until the next step.
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(stmt, i)), sqlite3_column_bytes(stmt, i));
    default: {
        // Text before size: the byte count then refers to the UTF-8 form just requested.
        const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(stmt, i));
        const int tamanho = sqlite3_column_bytes(stmt, i);
        // "2024-05-17" becomes a date here; "2024-05-17 00:00:00" has 19 characters, stays text,
        // and is converted at the end of Open().
        if (tipo == TipoCampo::Data)
            if (const QDate d = dataIsoExata(t, tamanho); d.isValid())
                return d;
        return repetido.de(t, tamanho);
    }
    }
}

// The PostgreSQL types read here as the Qt driver reads them (numeric at high precision, as text);
// the others are left to the driver.
enum class LeituraPG { PeloDriver, Booleano, Inteiro64, Inteiro32, Texto, Numerico, Data };

// Type numbers of PostgreSQL's built-in types, which are fixed in its catalogue and the same on
// every server.
constexpr Oid kBool = 16, kInt8 = 20, kInt2 = 21, kInt4 = 23, kText = 25, kBpchar = 1042, kVarchar = 1043,
              kDate = 1082, kNumeric = 1700;

LeituraPG leituraPG(Oid tipo)
{
    switch (tipo) {
    case kBool: return LeituraPG::Booleano;
    case kInt8: return LeituraPG::Inteiro64;
    case kInt2:
    case kInt4: return LeituraPG::Inteiro32;
    case kText:
    case kBpchar:
    case kVarchar: return LeituraPG::Texto;
    case kDate: return LeituraPG::Data;
    case kNumeric: return LeituraPG::Numerico;
    default: return LeituraPG::PeloDriver;
    }
}

// PostgreSQL's text of a numeric with at most six decimals, read exactly as Decimal::parse reads
// it; nullopt for anything else (exponents, NaN, more places), which goes the general way.
std::optional<Decimal> numericoSimples(const char *v, int tamanho)
{
    int i = 0;
    const bool negativo = tamanho > 0 && v[0] == '-';
    if (negativo)
        i = 1;
    // "-12.5" gives inteiro 12, fracao 5 and casas 1. The fraction is padded to six places,
    // 500000, the units are 12 * 1000000 + 500000 = 12500000, and the sign is applied last.
    __int128 inteiro = 0, fracao = 0;
    int digitosInteiros = 0, casas = 0;
    for (; i < tamanho && v[i] >= '0' && v[i] <= '9'; ++i, ++digitosInteiros)
        inteiro = inteiro * 10 + (v[i] - '0');
    // No digit at all covers NaN and Infinity, which go the general way, as do whole parts of more
    // than 20 digits.
    if (digitosInteiros == 0 || digitosInteiros > 20)
        return std::nullopt;
    if (i < tamanho) {
        if (v[i] != '.')
            return std::nullopt;
        for (++i; i < tamanho && v[i] >= '0' && v[i] <= '9'; ++i, ++casas)
            fracao = fracao * 10 + (v[i] - '0');
        // Refuses characters after the fraction (an exponent), a point with no digit behind it,
        // and more places than Decimal holds, which would need rounding.
        if (i < tamanho || casas == 0 || casas > Decimal::Casas)
            return std::nullopt;
    }
    for (int c = casas; c < Decimal::Casas; ++c)
        fracao *= 10;
    const __int128 unidades = inteiro * Decimal::Escala + fracao;
    return Decimal::deUnidades(negativo ? -unidades : unidades);
}

// Turns one non-null cell from PostgreSQL's text format into a value. Where `tipo` is already the
// target, the result has the exact type jaNoTipo() looks for, so that Open() need not convert it a
// second time.
QVariant valorPostgreSQL(LeituraPG leitura, const char *v, int tamanho, TipoCampo tipo, TextoRepetido &repetido)
{
    switch (leitura) {
    case LeituraPG::Booleano:
        return QVariant(v[0] == 't');
    case LeituraPG::Inteiro64:
        // For an integer field every value becomes a signed 64-bit number. Otherwise it follows
        // the Qt driver, which gives an unsigned one when there is no minus sign.
        if (v[0] == '-' || tipo == TipoCampo::Inteiro)
            return QByteArray::fromRawData(v, tamanho).toLongLong();
        return QByteArray::fromRawData(v, tamanho).toULongLong();
    case LeituraPG::Inteiro32:
        // atoi needs a terminated text, and libpq ends each field's text with a NUL.
        if (tipo == TipoCampo::Inteiro)
            return qlonglong(std::atoi(v));
        return std::atoi(v);
    case LeituraPG::Texto:
        return repetido.de(v, tamanho);
    case LeituraPG::Numerico:
        // When the quick reading declines, the text itself goes on, and Open() converts it to
        // Decimal.
        if (tipo == TipoCampo::Decimal)
            if (const auto d = numericoSimples(v, tamanho))
                return QVariant::fromValue(*d);
        return QString::fromLatin1(v, tamanho);
    case LeituraPG::Data:
        if (const QDate d = dataIsoExata(v, tamanho); d.isValid())
            return d;
        return QDate::fromString(QString::fromLatin1(v, tamanho), Qt::ISODate);
    case LeituraPG::PeloDriver:
        break;
    }
    return {};
}

TipoCampo tipoPostgreSQL(const QSqlField &f)
{
    switch (f.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
        return TipoCampo::Inteiro;
    case QMetaType::Double:
        // numeric(p,0) holds whole numbers (keys, codes)
        if (f.precision() == 0 && f.length() > 0)
            return TipoCampo::Inteiro;
        return TipoCampo::Decimal;
    case QMetaType::QDate:
        return TipoCampo::Data;
    case QMetaType::QDateTime:
        return TipoCampo::DataHora;
    case QMetaType::QByteArray:
        return TipoCampo::Blob;
    case QMetaType::Bool:
        return TipoCampo::Booleano;
    default:
        return TipoCampo::Texto;
    }
}

} // namespace

void Query::Open()
{
    // An open dataset is left as it is and does not read again; to see new parameter values it
    // must be closed first.
    if (Active())
        return;
    dispara(BeforeOpen);
    QSqlQuery &q = executa();

    const QSqlRecord rec = q.record();
    const int n = rec.count();
    std::vector<TipoCampo> tipos(size_t(n), TipoCampo::Desconhecido);
    sqlite3_stmt *stmt = nullptr;
    std::vector<LeituraPG> leiturasPG;
    if (connection().isSQLite()) {
        const QVariant h = q.result()->handle();
        // Without the driver's statement handle `stmt` stays null: the types are left open and the
        // last of the three loops below reads everything through the driver.
        if (h.isValid() && qstrcmp(h.typeName(), "sqlite3_stmt*") == 0)
            stmt = *static_cast<sqlite3_stmt *const *>(h.data());
        for (int i = 0; i < n; ++i)
            tipos[size_t(i)] = stmt ? tipoDeclaradoSQLite(sqlite3_column_decltype(stmt, i)) : TipoCampo::Desconhecido;
    } else {
        for (int i = 0; i < n; ++i)
            tipos[size_t(i)] = tipoPostgreSQL(rec.field(i));
        // Filled only when the result has the columns of the record. An empty list is what later
        // chooses the loop that reads through the driver.
        if (const PGresult *r = resultadoPG(q); r && PQnfields(r) == n)
            for (int i = 0; i < n; ++i)
                leiturasPG.push_back(leituraPG(PQftype(r, i)));
    }

    // The driver reads each value into a QVariant of its own, and SQLite's driver through UTF-16:
    // for lists of thousands of rows that is most of the time. The rows after the driver's first
    // are read here, each value as the driver would give it or, where the field's type is already
    // known, as the conversion below would make it.
    auto arena = std::make_unique<ArenaValores>(n);
    // One pointer per row, into the arena. Arena and pointers are local until the reading has
    // succeeded, so an error midway leaves the dataset closed and without rows.
    std::vector<QVariant *> celulas;
    const auto novaLinha = [&]() -> QVariant * {
        celulas.push_back(arena->linha());
        return celulas.back();
    };
    // The first value that is not Null fixes the type of an undeclared column, and later values
    // are converted to it. A column with nothing but Nulls ends as text.
    const auto anota = [&](int i, const QVariant &v) {
        if (tipos[size_t(i)] == TipoCampo::Desconhecido && !v.isNull())
            tipos[size_t(i)] = tipoPorValor(v);
    };
    auto textos = std::vector<TextoRepetido>(size_t(n));
    if (stmt) {
        // Qt's SQLite driver already steps to the first row when it executes, and holds that row
        // itself. It must come from the query; the next sqlite3_step() then gives the second one.
        if (q.next()) {
            QVariant *l = novaLinha();
            for (int i = 0; i < n; ++i) {
                l[i] = q.value(i);
                anota(i, l[i]);
            }
            int rc;
            while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
                QVariant *m = novaLinha();
                for (int i = 0; i < n; ++i) {
                    m[i] = valorSQLite(stmt, i, tipos[size_t(i)], textos[size_t(i)]);
                    anota(i, m[i]);
                }
            }
            if (rc != SQLITE_DONE) {
                // As the driver reports it: a generic SQLITE_ERROR says its cause at the reset.
                int codigo = rc;
                QString texto;
                if (rc == SQLITE_ERROR) {
                    // sqlite3_reset() returns the specific code of the failed step, and the
                    // message must be read after it and before q.finish().
                    codigo = sqlite3_reset(stmt);
                    texto = QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(stmt)));
                } else {
                    texto = QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(stmt)));
                }
                q.finish();
                lancaErroSQLite(codigo, texto);
            }
        }
    } else if (!leiturasPG.empty()) {
        while (q.next()) {
            // Forward-only, the driver streams: one result per row, the row at 0.
            const PGresult *r = resultadoPG(q);
            // In the streamed form at() keeps counting rows while each result holds just one, so
            // the index must be 0. Without streaming one result holds all the rows and at() is the
            // index.
            const int linha = q.isForwardOnly() ? 0 : q.at();
            if (!r || linha < 0 || linha >= PQntuples(r) || PQnfields(r) != n) {
                q.finish();
                throw Exception(QStringLiteral("Resultado do PostgreSQL inesperado em '%1'.").arg(Name));
            }
            QVariant *l = novaLinha();
            for (int i = 0; i < n; ++i) {
                // A Null cell keeps the empty QVariant that the arena constructed, which
                // jaNoTipo() accepts without conversion.
                if (PQgetisnull(r, linha, i))
                    continue;
                const LeituraPG leitura = leiturasPG[size_t(i)];
                l[i] = leitura == LeituraPG::PeloDriver
                                   ? q.value(i)
                                   : valorPostgreSQL(leitura, PQgetvalue(r, linha, i), PQgetlength(r, linha, i),
                                                     tipos[size_t(i)], textos[size_t(i)]);
            }
        }
    } else {
        while (q.next()) {
            QVariant *l = novaLinha();
            for (int i = 0; i < n; ++i) {
                l[i] = q.value(i);
                anota(i, l[i]);
            }
        }
    }
    // A read cut short (the database locked midway) must not pass for the whole result.
    if (q.lastError().isValid()) {
        // next() returns false both at the end and on an error; only lastError() tells them apart.
        // It is copied before finish(), which clears it.
        const QSqlError erro = q.lastError();
        q.finish();
        connection().lancaErro(erro);
    }
    q.finish();

    // Fields are built anew at each opening, so Campo pointers from an earlier one are no longer
    // valid. m_conferidos goes with them, since its statements were made from the field types.
    m_campos.clear();
    m_conferidos.clear();
    for (int i = 0; i < n; ++i) {
        TipoCampo t = tipos[size_t(i)] == TipoCampo::Desconhecido ? TipoCampo::Texto : tipos[size_t(i)];
        auto c = std::make_unique<Campo>(this, i, rec.fieldName(i), t);
        c->DisplayLabel = c->FieldName;
        m_campos.push_back(std::move(c));
    }
    std::vector<Linha> linhas;
    linhas.reserve(celulas.size());
    for (QVariant *c : celulas) {
        // Converted in the arena itself, before vista() wraps the cells: a change made through the
        // list afterwards would copy the whole row.
        for (int i = 0; i < n; ++i)
            if (!jaNoTipo(c[i], m_campos[size_t(i)]->DataType))
                c[i] = converteParaTipo(c[i], m_campos[size_t(i)]->DataType);
        Linha &l = linhas.emplace_back();
        // The number identifies the row for bookmarks. The count goes on across openings, so a
        // bookmark from an earlier opening does not hit a different row.
        l.id = m_proximoId++;
        l.valores = arena->vista(c);
        // Both lists refer to the same cells and cost nothing extra; they part when one of them is
        // changed or replaced.
        l.originais = l.valores;
    }
    m_linhas = std::move(linhas);
    // Moves only the ownership: the blocks stay where they are, and the rows just stored keep
    // pointing into them.
    m_arena = std::move(arena);
    m_ordemVisivel.clear();
    for (int i = 0; i < int(m_linhas.size()); ++i)
        m_ordemVisivel.push_back(i);
    m_atual = m_ordemVisivel.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_ordemVisivel.empty();
    // Set before the handlers and signals below, so that they find the dataset open and on its
    // first row.
    m_estado = EstadoDataset::Navegando;
    dispara(AfterOpen);
    avisa(&Query::aberto);
    dispara(AfterScroll);
}

// Hands each row to the callback without storing any, and leaves the dataset closed. The same list
// is refilled for every row, so the callback must copy what it wants to keep. It must not execute
// this dataset again either, because that would restart the statement being read.
void Query::Percorre(const std::function<void(const QVariantList &valores)> &linha)
{
    if (Active())
        throw Exception(QStringLiteral("O conjunto de dados '%1' está aberto.").arg(Name));
    QSqlQuery &q = executa();
    const int n = q.record().count();
    QVariantList valores;
    valores.resize(n);
    try {
        while (q.next()) {
            for (int i = 0; i < n; ++i)
                valores[i] = q.value(i);
            linha(valores);
        }
    } catch (...) {
        // An exception from the callback still ends the statement before going on to the caller.
        q.finish();
        throw;
    }
    if (q.lastError().isValid()) {
        const QSqlError erro = q.lastError();
        q.finish();
        connection().lancaErro(erro);
    }
    q.finish();
}

// Drops everything read, including an edit in progress and cached updates not yet applied: nothing
// is posted here. The prepared statement stays, so that opening again with the same text does not
// prepare it again.
void Query::Close()
{
    if (!Active())
        return;
    dispara(BeforeClose);
    m_estado = EstadoDataset::Inativo;
    m_buffer.clear();
    m_linhas.clear();
    // After m_buffer and m_linhas, whose lists may point into the arena.
    m_arena.reset();
    m_ordemVisivel.clear();
    m_campos.clear();
    m_conferidos.clear();
    m_atual = -1;
    m_bof = m_eof = true;
    dispara(AfterClose);
    avisa(&Query::fechado);
}

// ---------------------------------------------------------------- navigation

void Query::exigeAtivo() const
{
    if (!Active())
        throw Exception(QStringLiteral("Operação não permitida: o conjunto de dados '%1' está fechado.").arg(Name));
}

void Query::exigeEdicao() const
{
    if (!EmEdicao())
        throw Exception(QStringLiteral("O conjunto de dados '%1' não está em edição ou inserção.").arg(Name));
}

void Query::avisa(void (Query::*sinal)())
{
    // While controls are disabled the signal is not sent and only one flag remains, however many
    // changes there are. EnableControls() then sends its three general signals once.
    if (m_controlesDesativados > 0) {
        m_avisoPendente = true;
        return;
    }
    (this->*sinal)();
}

void Query::EnableControls()
{
    // Disabling nests: at a count of 2 the first call only lowers it to 1, and the second one
    // notifies. A call too many is ignored.
    if (m_controlesDesativados > 0 && --m_controlesDesativados == 0 && m_avisoPendente) {
        m_avisoPendente = false;
        emit dadosMudaram();
        emit registroMudou();
        emit estadoMudou();
    }
}

int Query::RecordCount() const
{
    if (!Active())
        return 0;
    return int(m_ordemVisivel.size());
}

int Query::RecNo() const
{
    // Counted from 1; 0 stands for no row and for a new record, which has no place in the list
    // yet.
    if (m_estado == EstadoDataset::Inserindo)
        return 0;
    return m_atual < 0 ? 0 : m_atual + 1;
}

void Query::vaiPara(int posicao)
{
    // No scroll events when the position stays the same. Callers settle a pending edit and set
    // m_bof and m_eof beforehand, so that the handlers see the final state.
    if (posicao == m_atual)
        return;
    dispara(BeforeScroll);
    m_atual = posicao;
    avisa(&Query::registroMudou);
    dispara(AfterScroll);
}

void Query::setRecNo(int n)
{
    exigeAtivo();
    // Before the range check, because posting a new record changes how many rows there are.
    CheckBrowseMode();
    if (n < 1 || n > RecordCount())
        return;
    m_bof = m_eof = false;
    vaiPara(n - 1);
}

void Query::First()
{
    exigeAtivo();
    CheckBrowseMode();
    // After CheckBrowseMode(), since a Post() in there clears both marks.
    m_bof = true;
    m_eof = m_ordemVisivel.empty();
    if (!m_ordemVisivel.empty())
        vaiPara(0);
}

void Query::Last()
{
    exigeAtivo();
    CheckBrowseMode();
    m_eof = true;
    m_bof = m_ordemVisivel.empty();
    if (!m_ordemVisivel.empty())
        vaiPara(int(m_ordemVisivel.size()) - 1);
}

void Query::Next()
{
    exigeAtivo();
    CheckBrowseMode();
    if (m_atual >= 0 && m_atual + 1 < int(m_ordemVisivel.size())) {
        m_bof = false;
        vaiPara(m_atual + 1);
    } else {
        // The cursor stays on the last row and only the mark is set. With 5 rows, Next() at
        // position 4 sets m_eof, so a loop that runs until the end handles the fifth row once.
        m_eof = true;
    }
}

void Query::Prior()
{
    exigeAtivo();
    CheckBrowseMode();
    if (m_atual > 0) {
        m_eof = false;
        vaiPara(m_atual - 1);
    } else {
        m_bof = true;
    }
}

namespace {
bool valoresIguais(const QVariant &a, const QVariant &b, TipoCampo tipo, OpcoesLocate op)
{
    // Null matches Null and nothing else, not even an empty text.
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    QVariant bb;
    try {
        // The searched value is brought to the field's type, so a number given as text can be
        // found. One that cannot be converted counts as not equal instead of ending the search
        // with an error.
        bb = converteParaTipo(b, tipo);
    } catch (const Exception &) {
        return false;
    }
    switch (tipo) {
    case TipoCampo::Texto:
    case TipoCampo::Memo: {
        const Qt::CaseSensitivity cs = op.semCaixa ? Qt::CaseInsensitive : Qt::CaseSensitive;
        const QString sa = a.toString(), sb = bb.toString();
        // With a partial key the stored text must begin with the searched one, not the other way
        // round. Both options act on text fields only.
        return op.chaveParcial ? sa.startsWith(sb, cs) : sa.compare(sb, cs) == 0;
    }
    case TipoCampo::Decimal:
        return a.value<Decimal>() == bb.value<Decimal>();
    default:
        return a == bb;
    }
}
} // namespace

// Searches the visible rows from the first one, wherever the cursor is, and stops at the first
// match. Without a match the cursor stays, but an edit in progress has been settled by then.
bool Query::Locate(const QStringList &campos, const QVariantList &valores, OpcoesLocate op)
{
    exigeAtivo();
    CheckBrowseMode();
    std::vector<int> indices;
    for (const QString &c : campos)
        indices.push_back(FieldByName(c).Index());
    for (int pos = 0; pos < int(m_ordemVisivel.size()); ++pos) {
        const Linha &l = m_linhas[size_t(m_ordemVisivel[size_t(pos)])];
        bool ok = true;
        // Fields beyond the given values are compared with Null.
        for (size_t k = 0; k < indices.size() && ok; ++k)
            ok = valoresIguais(l.valores[indices[k]], k < size_t(valores.size()) ? valores[int(k)] : QVariant(),
                               m_campos[size_t(indices[k])]->DataType, op);
        if (ok) {
            m_bof = m_eof = false;
            vaiPara(pos);
            return true;
        }
    }
    return false;
}

// The row's own number, not its position, so it still finds the row after insertions, deletions or
// sorting. 0 means there was no current row.
Query::Bookmark Query::GetBookmark() const
{
    if (m_atual < 0)
        return 0;
    return m_linhas[size_t(m_ordemVisivel[size_t(m_atual)])].id;
}

bool Query::GotoBookmark(Bookmark b)
{
    exigeAtivo();
    CheckBrowseMode();
    for (int pos = 0; pos < int(m_ordemVisivel.size()); ++pos)
        if (m_linhas[size_t(m_ordemVisivel[size_t(pos)])].id == b) {
            m_bof = m_eof = false;
            vaiPara(pos);
            return true;
        }
    return false;
}

// ---------------------------------------------------------------- fields

Campo *Query::FindField(const QString &nome)
{
    // When a SELECT returns two columns of the same name, the first one is found.
    for (auto &c : m_campos)
        if (c->FieldName.compare(nome, Qt::CaseInsensitive) == 0)
            return c.get();
    return nullptr;
}

Campo &Query::FieldByName(const QString &nome)
{
    if (Campo *c = FindField(nome))
        return *c;
    throw Exception(QStringLiteral("Campo '%1' não encontrado.").arg(nome));
}

QStringList Query::FieldNames() const
{
    QStringList r;
    for (const auto &c : m_campos)
        r << c->FieldName;
    return r;
}

QVariant Query::valorCampo(int i) const
{
    // While editing or inserting the fields show the buffer; the stored row keeps its values until
    // Post().
    if (EmEdicao())
        return m_buffer.value(i);
    if (m_atual < 0 || !Active())
        return QVariant();
    return m_linhas[size_t(m_ordemVisivel[size_t(m_atual)])].valores.value(i);
}

QVariant Query::valorAntigoCampo(int i) const
{
    // The values as last read or saved. A new record has none, even though m_atual still points at
    // the row that was current before it.
    if (m_estado == EstadoDataset::Inserindo || m_atual < 0 || !Active())
        return QVariant();
    return m_linhas[size_t(m_ordemVisivel[size_t(m_atual)])].originais.value(i);
}

void Query::gravaCampo(int i, const QVariant &v)
{
    exigeEdicao();
    Campo &c = *m_campos.at(size_t(i));
    // Converted before it is assigned: if the conversion throws, the buffer and the Modified mark
    // stay as they were.
    m_buffer[i] = converteParaTipo(v, c.DataType);
    c.Modified = true;
    avisa(&Query::dadosMudaram);
}

QVariant Query::valorNaLinha(int linha, int campo) const
{
    if (linha < 0 || linha >= int(m_ordemVisivel.size()))
        return QVariant();
    // Only for Editando: during an insertion m_atual is still the previous row, which must show
    // its own values and not those of the new record.
    if (linha == m_atual && (m_estado == EstadoDataset::Editando))
        return m_buffer.value(campo);
    return m_linhas[size_t(m_ordemVisivel[size_t(linha)])].valores.value(campo);
}

// ---------------------------------------------------------------- record lifecycle

void Query::UpdateRecord()
{
    // Asks the registered controls to write what the user typed but has not yet reached the
    // buffer.
    exigeEdicao();
    // A control's write can lead back here; the inner call does nothing. The flag is put back even
    // when a write throws.
    if (m_atualizando)
        return;
    const QScopedValueRollback<bool> atualizando(m_atualizando, true);
    const auto atualizadores = m_atualizadores;   // a control's write may bind or unbind others
    for (const auto &a : atualizadores)
        a.second();
}

void Query::adicionaAtualizador(const void *dono, std::function<void()> grava)
{
    // One writer per owner: registering again replaces the earlier one. It stays until
    // removeAtualizador() is called with the same owner.
    removeAtualizador(dono);
    m_atualizadores.emplace_back(dono, std::move(grava));
}

void Query::removeAtualizador(const void *dono)
{
    m_atualizadores.erase(std::remove_if(m_atualizadores.begin(), m_atualizadores.end(),
                                         [dono](const auto &a) { return a.first == dono; }),
                          m_atualizadores.end());
}

void Query::CheckBrowseMode()
{
    if (m_estado != EstadoDataset::Editando && m_estado != EstadoDataset::Inserindo)
        return;
    // First, so that Modified() sees the text still in the controls. If a write handler ends the
    // edit, Modified() is false and Cancel() returns at once.
    UpdateRecord();
    // Moving away from a record that was only put into edit must not run the post handlers.
    if (Modified())
        Post();
    else
        Cancel();
}

bool Query::Modified() const
{
    // A new record has no earlier values to compare, so the marks decide. They are cleared after
    // OnNewRecord, and a record with nothing but its defaults is therefore dropped, not posted.
    if (m_estado == EstadoDataset::Inserindo) {
        for (const auto &c : m_campos)
            if (c->Modified)
                return true;
        return false;
    }
    if (m_estado != EstadoDataset::Editando)
        return false;
    // Both sides hold values converted to the field's type; in doubt a record counts as changed.
    const Linha &l = m_linhas[size_t(m_ordemVisivel[size_t(m_atual)])];
    for (int i = 0; i < int(m_campos.size()); ++i) {
        const QVariant &antes = l.valores.value(i);
        const QVariant &agora = m_buffer.value(i);
        if (antes.isNull() || agora.isNull()) {
            if (antes.isNull() != agora.isNull())
                return true;
        } else if (antes.userType() == qMetaTypeId<Decimal>() && agora.userType() == qMetaTypeId<Decimal>()) {
            if (antes.value<Decimal>() != agora.value<Decimal>())
                return true;
        } else if (antes.userType() != agora.userType() || antes != agora) {
            return true;
        }
    }
    return false;
}

void Query::Edit()
{
    exigeAtivo();
    if (EmEdicao())
        return;
    // Without a row to edit, a new record is begun instead.
    if (m_ordemVisivel.empty()) {
        Insert();
        return;
    }
    dispara(BeforeEdit);
    // Shares the row's values until the first write to the buffer, which copies them.
    m_buffer = m_linhas[size_t(m_ordemVisivel[size_t(m_atual)])].valores;
    for (auto &c : m_campos)
        c->Modified = false;
    m_estado = EstadoDataset::Editando;
    avisa(&Query::estadoMudou);
    dispara(AfterEdit);
}

void Query::Insert()
{
    exigeAtivo();
    CheckBrowseMode();
    dispara(BeforeInsert);
    // The new record goes before the current row: with A, B, C and the cursor on B the result is
    // A, X, B, C. m_atual does not move until Post(), so Cancel() returns to B.
    m_posicaoInsercao = m_atual < 0 ? 0 : m_atual;
    m_buffer = QVector<QVariant>(int(m_campos.size()));
    for (auto &c : m_campos)
        c->Modified = false;
    // Before OnNewRecord, because its handler sets defaults through gravaCampo(), which demands an
    // edit state.
    m_estado = EstadoDataset::Inserindo;
    avisa(&Query::estadoMudou);
    dispara(OnNewRecord);
    // the defaults of a new record are no change of the user's
    for (auto &c : m_campos)
        c->Modified = false;
    dispara(AfterInsert);
}

void Query::Append()
{
    exigeAtivo();
    CheckBrowseMode();
    dispara(BeforeInsert);
    // One past the last visible row: Post() then finds no row to insert before and puts the record
    // at the end.
    m_posicaoInsercao = int(m_ordemVisivel.size());
    m_buffer = QVector<QVariant>(int(m_campos.size()));
    for (auto &c : m_campos)
        c->Modified = false;
    m_estado = EstadoDataset::Inserindo;
    avisa(&Query::estadoMudou);
    dispara(OnNewRecord);
    // the defaults of a new record are no change of the user's
    for (auto &c : m_campos)
        c->Modified = false;
    dispara(AfterInsert);
}

void Query::Post()
{
    exigeEdicao();
    UpdateRecord();
    exigeEdicao();   // a control's write handler may have ended the edit
    dispara(BeforePost);
    if (m_estado == EstadoDataset::Editando) {
        Linha &l = m_linhas[size_t(m_ordemVisivel[size_t(m_atual)])];
        // Three cases: with UpdateObject and no cached updates the database is written now; with
        // cached updates the row is only marked; with neither the change lives in memory alone.
        if (!CachedUpdates && UpdateObject) {
            // The statement runs on a copy. If it fails, the row keeps its old values, and the
            // buffer and edit state remain, so that the user can correct and post again.
            Linha copia = l;
            copia.valores = m_buffer;
            aplicaLinha(copia, UpdateObject->ModifySQL, Aplicacao::Modifica);
            l.valores = m_buffer;
            l.originais = m_buffer;
        } else {
            l.valores = m_buffer;
            // A row marked Inserida keeps that mark: the database does not have it yet, so it
            // needs an INSERT with its latest values, not an UPDATE.
            if (CachedUpdates && l.situacao == Situacao::Inalterada)
                l.situacao = Situacao::Modificada;
        }
    } else {
        Linha l;
        l.id = m_proximoId++;
        l.valores = m_buffer;
        l.originais = QVector<QVariant>(m_buffer.size());
        if (!CachedUpdates && UpdateObject) {
            // Before the row joins the list: when the INSERT fails nothing was added, and the
            // record is still being inserted.
            aplicaLinha(l, UpdateObject->InsertSQL, Aplicacao::Insere);
            l.originais = l.valores;
        } else if (CachedUpdates) {
            l.situacao = Situacao::Inserida;
        }
        // Insert among the stored rows just before the row shown at the insert position.
        int posLinhas = int(m_linhas.size());
        // Turns a visible position into a stored one. With three stored rows of which the second
        // is deleted, the visible indices are 0 and 2, and inserting at visible position 1 means
        // stored index 2.
        if (m_posicaoInsercao < int(m_ordemVisivel.size()))
            posLinhas = m_ordemVisivel[size_t(m_posicaoInsercao)];
        m_linhas.insert(m_linhas.begin() + posLinhas, std::move(l));
        // Inserting shifted the stored indices, so the visible list is rebuilt before the new row
        // is looked up in it.
        m_ordemVisivel = visiveis();
        m_atual = posicaoVisivel(posLinhas);
    }
    m_buffer.clear();
    for (auto &c : m_campos)
        c->Modified = false;
    m_estado = EstadoDataset::Navegando;
    m_bof = m_eof = false;
    avisa(&Query::estadoMudou);
    avisa(&Query::dadosMudaram);
    dispara(AfterPost);
}

void Query::Cancel()
{
    if (m_estado != EstadoDataset::Editando && m_estado != EstadoDataset::Inserindo)
        return;
    dispara(BeforeCancel);
    m_buffer.clear();
    for (auto &c : m_campos)
        c->Modified = false;
    m_estado = EstadoDataset::Navegando;
    avisa(&Query::estadoMudou);
    avisa(&Query::dadosMudaram);
    dispara(AfterCancel);
}

void Query::Delete()
{
    exigeAtivo();
    // A record not yet posted has nothing to delete: giving it up is enough, and the delete
    // handlers do not run.
    if (m_estado == EstadoDataset::Inserindo) {
        Cancel();
        return;
    }
    if (m_ordemVisivel.empty())
        throw Exception(QStringLiteral("Não há registro para excluir."));
    if (m_estado == EstadoDataset::Editando)
        Cancel();
    dispara(BeforeDelete);
    dispara(BeforeScroll);
    const int indice = m_ordemVisivel[size_t(m_atual)];
    Linha &l = m_linhas[size_t(indice)];
    if (!CachedUpdates && UpdateObject) {
        // The database first: if the statement fails, the exception leaves the row in the list.
        aplicaLinha(l, UpdateObject->DeleteSQL, Aplicacao::Exclui);
        m_linhas.erase(m_linhas.begin() + indice);
    } else if (CachedUpdates && l.situacao != Situacao::Inserida) {
        // Kept but hidden, because ApplyUpdates() needs its old values for the DELETE. A row
        // inserted and never applied is simply removed, as the database does not know it.
        l.situacao = Situacao::Excluida;
    } else {
        m_linhas.erase(m_linhas.begin() + indice);
    }
    m_ordemVisivel = visiveis();
    // The cursor stays at its position, now held by the following row. After the last of 3 rows
    // goes, 2 becomes 1; after the only row goes, it becomes -1.
    if (m_atual >= int(m_ordemVisivel.size()))
        m_atual = int(m_ordemVisivel.size()) - 1;
    m_bof = m_eof = m_ordemVisivel.empty();
    avisa(&Query::dadosMudaram);
    avisa(&Query::registroMudou);
    dispara(AfterDelete);
    dispara(AfterScroll);
}

// Holds indices and not rows, so it must be taken again whenever m_linhas gains, loses or reorders
// rows, or a row becomes deleted.
std::vector<int> Query::visiveis() const
{
    std::vector<int> r;
    r.reserve(m_linhas.size());
    for (int i = 0; i < int(m_linhas.size()); ++i)
        if (m_linhas[size_t(i)].situacao != Situacao::Excluida)
            r.push_back(i);
    return r;
}

int Query::posicaoVisivel(int indiceLinha) const
{
    for (int p = 0; p < int(m_ordemVisivel.size()); ++p)
        if (m_ordemVisivel[size_t(p)] == indiceLinha)
            return p;
    return -1;
}

// ---------------------------------------------------------------- cached updates

// The modify statement that finds the row only as this workstation read it: each column it writes
// from one of the dataset's fields must still hold that field's old value (Null as Null, numbers
// to six places, which a floating-point copy on SQLite keeps and rates need, dates by their day),
// or the value the statement itself would have made of it (a default for an empty field, a
// rounded amount), which is what an earlier save of this workstation left there. Columns written
// from constants, several fields or themselves are not compared; a statement with a line comment
// is left as written, since it is put together again on fewer lines.
QString Query::conferido(const QString &modifica)
{
    if (modifica.contains(QLatin1String("--")))
        return modifica;
    const std::optional<UpdateDecomposto> u = decompoeUpdate(modifica);
    // Left as written when it cannot be taken apart or has no WHERE to add the comparisons to.
    if (!u || u->condicao.isEmpty())
        return modifica;
    QStringList conferencias;
    for (const auto &[coluna, expressao] : u->atribuicoes) {
        // From NOME = :NOME comes the comparison NOME IS NOT DISTINCT FROM :OLD_NOME, which is
        // also true when both are Null, where a plain = would not be.
        const SqlAnalisado a = analisaSql(expressao);
        if (a.nomes.size() != 1 || a.nomes[0].startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive))
            continue;
        // The part after the last point: for T.NOME it is NOME.
        const QString nomeColuna = coluna.trimmed().section(QLatin1Char('.'), -1);
        // The parameter is taken out before searching, since it often bears the column's name:
        // COALESCE(:NOME, '') does not refer to the column NOME, while SALDO + :VALOR does refer
        // to SALDO.
        if (QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(nomeColuna)),
                               QRegularExpression::CaseInsensitiveOption)
                .match(QString(expressao).remove(QLatin1Char(':') + a.nomes[0], Qt::CaseInsensitive))
                .hasMatch())
            continue;   // COL = COL + :X holds another value by design
        const Campo *c = FindField(a.nomes[0]);
        if (!c || c->DataType == TipoCampo::Blob)
            continue;
        const auto normal = [&](const QString &x) {
            switch (c->DataType) {
            case TipoCampo::Decimal:
            case TipoCampo::Real: return QStringLiteral("ROUND(CAST(%1 AS NUMERIC), 6)").arg(x);
            case TipoCampo::Data:
                return connection().isSQLite() ? QStringLiteral("SUBSTR(%1, 1, 10)").arg(x) : QStringLiteral("CAST(%1 AS DATE)").arg(x);
            default: return x;
            }
        };
        const QString antigo = QStringLiteral(":OLD_") + a.nomes[0];
        QString conferencia = normal(coluna) + QStringLiteral(" IS NOT DISTINCT FROM ") + normal(antigo);
        // For VALOR = ROUND(:VALOR, 2) the row also matches when it holds ROUND(:OLD_VALOR, 2).
        // After an earlier save the dataset still has the unrounded value, and without this the
        // next save would fail on its own rounding.
        if (expressao.trimmed().compare(QLatin1Char(':') + a.nomes[0], Qt::CaseInsensitive) != 0) {
            const QString feita = renomeiaParametros(expressao, [](const QString &nome) { return QStringLiteral("OLD_") + nome; });
            conferencia = QStringLiteral("(%1 OR %2 IS NOT DISTINCT FROM %3)")
                              .arg(conferencia, normal(coluna), normal(QLatin1Char('(') + feita + QLatin1Char(')')));
        }
        conferencias << conferencia;
    }
    if (conferencias.isEmpty())
        return modifica;
    QStringList atribuicoes;
    for (const auto &[coluna, expressao] : u->atribuicoes)
        atribuicoes << coluna + QStringLiteral(" = ") + expressao;
    // The original condition is put in parentheses, so that an OR in it cannot get round the
    // comparisons added after it.
    return u->cabeca + QStringLiteral(" SET ") + atribuicoes.join(QStringLiteral(", ")) + QStringLiteral("\n WHERE (") +
           u->condicao + QStringLiteral(")\n   AND ") + conferencias.join(QStringLiteral("\n   AND "));
}

void Query::aplicaLinha(Linha &l, const QStringList &sql, Aplicacao aplicacao)
{
    QString texto = sql.join(QLatin1Char('\n'));
    if (aplicacao == Aplicacao::Modifica && UpdateObject->ConfereValores) {
        // parsed once per statement: a batch applies the same modify to every row
        auto feito = m_conferidos.find(texto);
        // Keyed by the statement as given. The result depends on the field types, so Open() and
        // Close() empty this store.
        if (feito == m_conferidos.end())
            feito = m_conferidos.emplace(texto, conferido(texto)).first;
        texto = feito->second;
    }
    const SqlAnalisado a = analisaSql(texto);
    if (a.textoPosicional.trimmed().isEmpty())
        return;
    connection().exigeSessao();
    // Kept for the life of the dataset: re-used by every row, and never dropped while a failed
    // transaction waits for its rollback (PostgreSQL refuses to free a statement then).
    auto &guardada = m_atualizacoes[a.textoPosicional];
    if (!guardada) {
        auto nova = std::make_unique<QSqlQuery>(connection().database());
        if (connection().isPostgreSQL())
            nova->setNumericalPrecisionPolicy(QSql::HighPrecision);
        if (!nova->prepare(a.textoPosicional)) {
            const QSqlError erro = nova->lastError();
            // Removes the empty entry made by the lookup above. `guardada` refers to it and must
            // not be used after this.
            m_atualizacoes.erase(a.textoPosicional);
            connection().lancaErro(erro);
        }
        guardada = std::move(nova);
    }
    QSqlQuery &q = *guardada;
    // :OLD_ID takes the original value of the field ID and :ID its present one, so a statement can
    // find a row by its old key while writing a new one.
    ligaValores(q, a.ocorrencias, [&](const QString &nome, TipoCampo &tipo) -> QVariant {
        const bool antigo = nome.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive);
        const QString campo = antigo ? nome.mid(4) : nome;
        Campo *c = FindField(campo);
        if (!c)
            throw Exception(QStringLiteral("Campo '%1' não encontrado para o parâmetro '%2'.").arg(campo, nome));
        tipo = c->DataType;
        return antigo ? l.originais.value(c->Index()) : l.valores.value(c->Index());
    });
    if (!q.exec()) {
        const QSqlError erro = q.lastError();
        q.finish();
        connection().lancaErro(erro);
    }
    // A save never reports success for a row it did not store.
    const int afetadas = q.numRowsAffected();
    q.finish();
    // No row means it was changed or removed in the meantime, and more than one means the
    // condition is too wide. The statement has already run, so undoing it is up to the caller's
    // transaction.
    if (aplicacao != Aplicacao::Insere && afetadas != 1)
        throw ERegistroAlterado();
}

bool Query::UpdatesPending() const
{
    for (const Linha &l : m_linhas)
        if (l.situacao != Situacao::Inalterada)
            return true;
    return false;
}

void Query::ApplyUpdates()
{
    exigeAtivo();
    // An edit in progress is posted first and so becomes part of what is applied.
    CheckBrowseMode();
    if (!UpdatesPending())
        return;
    if (!UpdateObject)
        throw Exception(QStringLiteral("O conjunto de dados '%1' não tem instruções de atualização.").arg(Name));
    // Runs the statements in stored order and leaves the marks alone. When one fails and the
    // transaction is rolled back, the changes are all still pending and can be applied again.
    for (Linha &l : m_linhas) {
        switch (l.situacao) {
        case Situacao::Modificada: aplicaLinha(l, UpdateObject->ModifySQL, Aplicacao::Modifica); break;
        case Situacao::Inserida: aplicaLinha(l, UpdateObject->InsertSQL, Aplicacao::Insere); break;
        case Situacao::Excluida: aplicaLinha(l, UpdateObject->DeleteSQL, Aplicacao::Exclui); break;
        case Situacao::Inalterada: break;
        }
    }
}

// Sends nothing to the database: it makes the present values the originals and forgets the deleted
// rows. It belongs after the transaction has been committed, since the old values and the marks
// cannot be recovered afterwards.
void Query::CommitUpdates()
{
    if (!Active())
        return;
    // A batch commits one row at a time over a large list: without deletions the rows stay where
    // they are, and only the changed ones need their originals.
    if (std::none_of(m_linhas.begin(), m_linhas.end(), [](const Linha &l) { return l.situacao == Situacao::Excluida; })) {
        for (Linha &l : m_linhas)
            if (l.situacao != Situacao::Inalterada) {
                l.originais = l.valores;
                l.situacao = Situacao::Inalterada;
            }
        return;
    }
    // Taken before the rows move, since it reads m_linhas through m_ordemVisivel. The current row
    // is a visible one, so it is among those that stay, and the cursor finds it again.
    const qint64 marcador = GetBookmark();
    std::vector<Linha> ficam;
    ficam.reserve(m_linhas.size());
    for (Linha &l : m_linhas) {
        if (l.situacao == Situacao::Excluida)
            continue;
        l.originais = l.valores;
        l.situacao = Situacao::Inalterada;
        ficam.push_back(std::move(l));
    }
    m_linhas = std::move(ficam);
    m_ordemVisivel = visiveis();
    for (int p = 0; p < int(m_ordemVisivel.size()); ++p)
        if (m_linhas[size_t(m_ordemVisivel[size_t(p)])].id == marcador)
            m_atual = p;
}

// Takes the current row of `fonte` into the current row here, matching fields by name; fields that
// `fonte` lacks keep their value. It does nothing during an edit or when either side has no row.
void Query::RefreshRecord(Query &fonte)
{
    exigeAtivo();
    if (m_estado != EstadoDataset::Navegando || m_atual < 0 || !fonte.Active() || fonte.IsEmpty())
        return;
    Linha &l = m_linhas[size_t(m_ordemVisivel[size_t(m_atual)])];
    // A pending change is not overwritten by values read again.
    if (l.situacao != Situacao::Inalterada)
        return;
    QVector<QVariant> novos = l.valores;   // all converted before any is taken
    for (auto &c : m_campos)
        if (Campo *f = fonte.FindField(c->FieldName))
            novos[c->Index()] = converteParaTipo(f->Value(), c->DataType);
    l.valores = novos;
    // The originals too: the row stays unchanged in the eyes of cached updates, and a later save
    // compares with the values just read.
    l.originais = std::move(novos);
    avisa(&Query::dadosMudaram);
}

void Query::OrdenaPorInteiros(const QStringList &campos)
{
    exigeAtivo();
    CheckBrowseMode();
    std::vector<int> indices;
    for (const QString &c : campos)
        indices.push_back(FieldByName(c).Index());
    const auto chave = [](const QVariant &v) {
        // Null sorts first, before any number but the smallest.
        return v.isNull() ? std::numeric_limits<qint64>::min() : v.toLongLong();
    };
    // Reorders the stored rows themselves, hidden ones included; rows with equal keys keep their
    // order. The keys (2,1), (Null,5), (2,0) come out as (Null,5), (2,0), (2,1).
    std::stable_sort(m_linhas.begin(), m_linhas.end(), [&](const Linha &a, const Linha &b) {
        for (int i : indices) {
            const qint64 x = chave(a.valores.value(i)), y = chave(b.valores.value(i));
            if (x != y)
                return x < y;
        }
        return false;
    });
    // The old indices mean nothing after the sort, so the list is rebuilt and the cursor goes to
    // the first row.
    m_ordemVisivel = visiveis();
    m_atual = m_ordemVisivel.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_ordemVisivel.empty();
    avisa(&Query::dadosMudaram);
    avisa(&Query::registroMudou);
}

void Query::CancelUpdates()
{
    if (!Active())
        return;
    // Drops the edit in progress, so that no buffer remains for a row about to be restored.
    Cancel();
    const qint64 marcador = GetBookmark();
    std::vector<Linha> ficam;
    for (Linha &l : m_linhas) {
        if (l.situacao == Situacao::Inserida)
            continue;
        // Also brings back deleted rows, which are visible again once their mark is cleared.
        l.valores = l.originais;
        l.situacao = Situacao::Inalterada;
        ficam.push_back(std::move(l));
    }
    m_linhas = std::move(ficam);
    m_ordemVisivel = visiveis();
    // The first row is the fallback for when the current one was an inserted row and has just been
    // dropped; otherwise the loop returns to it by its number.
    m_atual = m_ordemVisivel.empty() ? -1 : 0;
    for (int p = 0; p < int(m_ordemVisivel.size()); ++p)
        if (m_linhas[size_t(m_ordemVisivel[size_t(p)])].id == marcador)
            m_atual = p;
    m_bof = m_eof = m_ordemVisivel.empty();
    avisa(&Query::dadosMudaram);
    avisa(&Query::registroMudou);
}

} // namespace kalve::db
