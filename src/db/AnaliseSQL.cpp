#include "AnaliseSQL.h"

namespace kalve::db {

namespace {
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
            const qsizetype fim = j < n ? j + 1 : n;
            saida += QStringView(texto).mid(i, fim - i);
            i = fim;
        } else if (c == QLatin1Char('-') && i + 1 < n && texto[i + 1] == QLatin1Char('-')) {
            qsizetype j = texto.indexOf(QLatin1Char('\n'), i);
            if (j < 0)
                j = n;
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
            if (i + 1 < n && texto[i + 1] == QLatin1Char(':')) {
                saida += QLatin1Char(':');
                i += 2;
            } else if (i + 1 < n && caractereDeNome(texto[i + 1])) {
                qsizetype j = i + 1;
                while (j < n && caractereDeNome(texto[j]))
                    ++j;
                const QString nome = texto.mid(i + 1, j - i - 1);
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

} // namespace kalve::db
