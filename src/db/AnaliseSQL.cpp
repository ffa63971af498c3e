/*
 * Scans SQL text character by character to turn :NAME parameters into '?', to split an UPDATE into
 * its parts and to rename the parameters of an expression. Colons, commas and keywords inside
 * quotes or comments have no effect on any of this. analisaSql does its own skipping, since it
 * copies quotes but drops comments; the other two functions rely on saltaTextoOuComentario,
 * decompoeUpdate by way of topo. No state outlives a call.
 */
#include "AnaliseSQL.h"

namespace kalve::db {

namespace {
// Decides where a parameter name or a word ends. Digits count even in first place, so an unquoted
// 12:30 holds a parameter named 30.
bool caractereDeNome(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_' ||
           u == '$' || u == '#' || (u > 127 && c.isLetterOrNumber());
}
} // namespace

SqlAnalisado analisaSql(const QString &texto)
{
    SqlAnalisado r;
    QString &saida = r.textoPosicional;
    saida.reserve(texto.size());
    const qsizetype n = texto.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = texto[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // Quoted text or identifier, with a doubled quote as an escaped one.
            qsizetype j = i + 1;
            while (j < n) {
                if (texto[j] == c) {
                    if (j + 1 < n && texto[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // An unclosed quote runs to the end of the text, so nothing after it is taken for a
            // parameter.
            const qsizetype fim = j < n ? j + 1 : n;
            saida += QStringView(texto).mid(i, fim - i);
            i = fim;
        } else if (c == QLatin1Char('-') && i + 1 < n && texto[i + 1] == QLatin1Char('-')) {
            qsizetype j = texto.indexOf(QLatin1Char('\n'), i);
            if (j < 0)
                j = n;
            // The space keeps the words on both sides apart. The line break itself is not consumed
            // here; the next turn of the loop copies it.
            saida += QLatin1Char(' ');
            i = j;
        } else if (c == QLatin1Char('/') && i + 1 < n && texto[i + 1] == QLatin1Char('*')) {
            qsizetype j = texto.indexOf(QLatin1String("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            // Keep the line breaks so that a server's line numbers still match.
            saida += QLatin1Char(' ');
            for (qsizetype k = i; k < j; ++k)
                if (texto[k] == QLatin1Char('\n'))
                    saida += QLatin1Char('\n');
            i = j;
        } else if (c == QLatin1Char(':')) {
            // Must be tested before the parameter case and must consume both colons, or the second
            // one would start a parameter: A::B becomes A:B, with no name recorded.
            if (i + 1 < n && texto[i + 1] == QLatin1Char(':')) {
                saida += QLatin1Char(':');
                i += 2;
            } else if (i + 1 < n && caractereDeNome(texto[i + 1])) {
                qsizetype j = i + 1;
                while (j < n && caractereDeNome(texto[j]))
                    ++j;
                const QString nome = texto.mid(i + 1, j - i - 1);
                // Every occurrence is recorded, since each '?' needs its own value, while nomes
                // ignores case. "X = :Cod OR Y = :COD" gives two '?', ocorrencias Cod and COD, and
                // nomes with Cod alone.
                r.ocorrencias << nome;
                bool existe = false;
                for (const QString &x : std::as_const(r.nomes))
                    if (x.compare(nome, Qt::CaseInsensitive) == 0) {
                        existe = true;
                        break;
                    }
                if (!existe)
                    r.nomes << nome;
                saida += QLatin1Char('?');
                i = j;
            } else {
                saida += c;
                ++i;
            }
        } else {
            saida += c;
            ++i;
        }
    }
    return r;
}

namespace {

// Where a quoted text or a comment that starts at i ends; i itself when none starts there.
qsizetype saltaTextoOuComentario(const QString &t, qsizetype i)
{
    const qsizetype n = t.size();
    const QChar c = t[i];
    if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
        qsizetype j = i + 1;
        while (j < n) {
            if (t[j] == c) {
                if (j + 1 < n && t[j + 1] == c) {
                    j += 2;
                    continue;
                }
                return j + 1;
            }
            ++j;
        }
        return n;
    }
    if (c == QLatin1Char('-') && i + 1 < n && t[i + 1] == QLatin1Char('-')) {
        const qsizetype j = t.indexOf(QLatin1Char('\n'), i);
        return j < 0 ? n : j;
    }
    if (c == QLatin1Char('/') && i + 1 < n && t[i + 1] == QLatin1Char('*')) {
        const qsizetype j = t.indexOf(QLatin1String("*/"), i + 2);
        return j < 0 ? n : j + 2;
    }
    return i;
}

// The positions of a keyword and of the commas at the statement's top level.
struct Topo {
    QList<qsizetype> virgulas;
    qsizetype set = -1, where = -1;
};

// Positions are indexes into t itself, so the caller must cut that very string. The first SET
// counts, whereas a later top-level WHERE replaces an earlier one.
Topo topo(const QString &t)
{
    Topo r;
    const qsizetype n = t.size();
    int profundidade = 0;
    for (qsizetype i = 0; i < n;) {
        const qsizetype salto = saltaTextoOuComentario(t, i);
        if (salto != i) {
            i = salto;
            continue;
        }
        const QChar c = t[i];
        if (c == QLatin1Char('('))
            ++profundidade;
        else if (c == QLatin1Char(')'))
            --profundidade;
        else if (profundidade == 0 && c == QLatin1Char(','))
            r.virgulas << i;
        else if (profundidade == 0 && caractereDeNome(c) && (i == 0 || !caractereDeNome(t[i - 1]))) {
            // The whole word is read before it is compared, so the SET inside OFFSET is not
            // mistaken for the keyword.
            qsizetype j = i;
            while (j < n && caractereDeNome(t[j]))
                ++j;
            const QStringView palavra = QStringView(t).mid(i, j - i);
            if (r.set < 0 && palavra.compare(QLatin1String("SET"), Qt::CaseInsensitive) == 0)
                r.set = i;
            else if (palavra.compare(QLatin1String("WHERE"), Qt::CaseInsensitive) == 0)
                r.where = i;
            i = j;
            continue;
        }
        ++i;
    }
    return r;
}

} // namespace

// For "UPDATE T SET A = 1, B = F(2, 3) WHERE ID = :ID", topo gives set 9, where 32 and one comma
// at 18, the one inside F() being nested. The cuts are then 18 and 32, which yields A with 1 and B
// with F(2, 3).
std::optional<UpdateDecomposto> decompoeUpdate(const QString &texto)
{
    const QString t = texto.trimmed();
    if (!t.startsWith(QLatin1String("UPDATE"), Qt::CaseInsensitive))
        return std::nullopt;
    const Topo p = topo(t);
    if (p.set < 0 || (p.where >= 0 && p.where < p.set))
        return std::nullopt;
    UpdateDecomposto r;
    r.cabeca = t.left(p.set).trimmed();
    const qsizetype fimSet = p.where < 0 ? t.size() : p.where;
    if (p.where >= 0)
        r.condicao = t.mid(p.where + 5).trimmed();
    qsizetype de = p.set + 3;
    QList<qsizetype> cortes;
    // Commas ahead of SET or after WHERE do not separate assignments.
    for (qsizetype v : p.virgulas)
        if (v > de && v < fimSet)
            cortes << v;
    // The end of the SET part closes the last assignment, which no comma follows.
    cortes << fimSet;
    for (qsizetype ate : std::as_const(cortes)) {
        const QString item = t.mid(de, ate - de);
        // The first '=' separates column from expression, so later ones stay in the expression. An
        // item without any, such as an empty SET list, rejects the whole statement.
        const qsizetype igual = item.indexOf(QLatin1Char('='));
        if (igual < 0)
            return std::nullopt;
        r.atribuicoes.append({item.left(igual).trimmed(), item.mid(igual + 1).trimmed()});
        de = ate + 1;
    }
    return r;
}

// novoNome receives the name without its colon and is called once per occurrence, repeats
// included. Quotes and comments are copied unchanged.
QString renomeiaParametros(const QString &expressao, const std::function<QString(const QString &)> &novoNome)
{
    QString r;
    const qsizetype n = expressao.size();
    for (qsizetype i = 0; i < n;) {
        const qsizetype salto = saltaTextoOuComentario(expressao, i);
        if (salto != i) {
            r += QStringView(expressao).mid(i, salto - i);
            i = salto;
            continue;
        }
        const QChar c = expressao[i];
        if (c == QLatin1Char(':') && i + 1 < n && expressao[i + 1] == QLatin1Char(':')) {
            // Both colons are kept, unlike in analisaSql: a single one before a name would read as
            // a parameter when the result is analysed later.
            r += QLatin1String("::");
            i += 2;
        } else if (c == QLatin1Char(':') && i + 1 < n && caractereDeNome(expressao[i + 1])) {
            qsizetype j = i + 1;
            while (j < n && caractereDeNome(expressao[j]))
                ++j;
            r += QLatin1Char(':') + novoNome(expressao.mid(i + 1, j - i - 1));
            i = j;
        } else {
            r += c;
            ++i;
        }
    }
    return r;
}

} // namespace kalve::db
