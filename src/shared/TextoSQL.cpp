/*
 * Rewrites statement text and checks pieces of SQL before they are spliced in. The editing half
 * works on plain strings, and its query versions close the query before storing the changed text.
 * Switching a block swaps its markers and doubles or halves its colons through the same
 * replacement routine. The checking half compares characters one by one against a short accepted
 * set; it vets characters and bracket balance, not whether the SQL makes sense.
 */
#include "TextoSQL.h"

#include "db/Query.h"

namespace kalve {

QString SubstituiTexto(const QString &texto, const QString &busca, const QString &substituto)
{
    // QString::replace would insert the replacement between every character for an empty search.
    if (busca.isEmpty())
        return texto;
    QString r = texto;
    r.replace(busca, substituto, Qt::CaseSensitive);
    return r;
}

void SubstituiTextoSQL(db::Query &query, const QString &busca, const QString &substituto)
{
    // A query whose statement changes is closed, so that the next Open runs the new text.
    query.Close();
    // Each line is searched on its own, so a busca that spans a line break is not found.
    for (QString &linha : query.SQL)
        linha = SubstituiTexto(linha, busca, substituto);
}

QString AtivaBlocoTexto(const QString &texto, const QStringList &nomes, bool ativo)
{
    QString r = texto;
    for (const QString &nome : nomes) {
        const QString inicioAtivo = QStringLiteral("/*") + nome + QStringLiteral("(I)*/");
        const QString fimAtivo = QStringLiteral("/*") + nome + QStringLiteral("(F)*/");
        const QString inicioInativo = QStringLiteral("/*") + nome + QStringLiteral("(R)");
        const QString fimInativo = nome + QStringLiteral("(R)*/");

        const QString &inicioBusca = ativo ? inicioInativo : inicioAtivo;
        const QString &fimBusca = ativo ? fimInativo : fimAtivo;
        const QString &inicioNovo = ativo ? inicioAtivo : inicioInativo;
        const QString &fimNovo = ativo ? fimAtivo : fimInativo;
        const QString doisPontos = QStringLiteral("::");
        const QString umPonto = QStringLiteral(":");

        // The text before a switched region is done: searching on from its end keeps the loop
        // finite whatever the replacements produce.
        qsizetype desde = 0;
        for (;;) {
            const qsizetype inicio = r.indexOf(inicioBusca, desde);
            if (inicio < 0)
                break;
            // The search starts past the opening marker because both inactive markers contain the
            // name followed by (R), and an overlapping match would take the opening for the end.
            const qsizetype fim = r.indexOf(fimBusca, inicio + inicioBusca.size());
            // A start without its end stops the work for this name and leaves the remaining text
            // as it is.
            if (fim < 0)
                break;
            const qsizetype fimRegiao = fim + fimBusca.size();
            QString regiao = r.mid(inicio, fimRegiao - inicio);
            regiao = SubstituiTexto(regiao, inicioBusca, inicioNovo);
            regiao = SubstituiTexto(regiao, fimBusca, fimNovo);
            // A parameter :P becomes ::P when the block goes off and :P again when it comes on.
            // Text that already held :: goes to :::: and back, so the round trip restores it.
            regiao = ativo ? SubstituiTexto(regiao, doisPontos, umPonto)
                           : SubstituiTexto(regiao, umPonto, doisPontos);
            r = r.left(inicio) + regiao + r.mid(fimRegiao);
            desde = inicio + regiao.size();
        }
    }
    return r;
}

void AtivaBlocoSQL(db::Query &query, const QStringList &nomes, bool ativo)
{
    query.Close();
    query.setText(AtivaBlocoTexto(query.Text(), nomes, ativo));
}

namespace {

// Compares character codes because Qt's own letter test would also accept accented letters. The
// underscore counts as a letter, so it may open a name.
bool letraAscii(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_';
}

bool digitoAscii(QChar c)
{
    const char16_t u = c.unicode();
    return u >= '0' && u <= '9';
}

bool identificadorValido(QStringView parte)
{
    if (parte.isEmpty() || !letraAscii(parte.front()))
        return false;
    for (QChar c : parte)
        if (!letraAscii(c) && !digitoAscii(c))
            return false;
    return true;
}

} // namespace

bool nomeSQLValido(const QString &nome, int partes)
{
    // split keeps empty parts, so an empty name or "A." still yields a part that fails the
    // identifier check below.
    const QStringList lista = nome.split(QLatin1Char('.'));
    if (lista.size() > partes)
        return false;
    for (const QString &p : lista)
        if (!identificadorValido(p))
            return false;
    return true;
}

bool expressaoSQLValida(const QString &expressao, bool aceitaLiterais)
{
    static const QString operadores = QStringLiteral(" \t.,+-*/|<>=!");
    int nivel = 0;
    bool temConteudo = false;
    const qsizetype n = expressao.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = expressao[i];
        const QChar prox = i + 1 < n ? expressao[i + 1] : QChar();
        if (c == QLatin1Char('\'')) {
            if (!aceitaLiterais)
                return false;
            qsizetype j = i + 1;
            for (;;) {
                if (j >= n)
                    return false;   // unterminated literal
                if (expressao[j] == QLatin1Char('\'')) {
                    // Two quotes in a row stand for one quote inside the literal: 'D''AGUA' ends
                    // at its last quote, not at the second.
                    if (j + 1 < n && expressao[j + 1] == QLatin1Char('\'')) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                if (expressao[j] == QLatin1Char('\n') || expressao[j] == QLatin1Char('\r'))
                    return false;
                ++j;
            }
            // i is left on the closing quote, and the loop's own ++i steps past it.
            i = j;
            temConteudo = true;
            continue;
        }
        // Each of these characters passes alone as an operator, so the pairs that open or close a
        // comment must be caught first. This also refuses A--1.
        if ((c == QLatin1Char('-') && prox == QLatin1Char('-')) || (c == QLatin1Char('/') && prox == QLatin1Char('*')) ||
            (c == QLatin1Char('*') && prox == QLatin1Char('/')))
            return false;
        if (c == QLatin1Char('(')) {
            ++nivel;
        } else if (c == QLatin1Char(')')) {
            // Stopping below zero refuses ")(", whose final count of 0 would otherwise look
            // balanced.
            if (--nivel < 0)
                return false;
        } else if (!letraAscii(c) && !digitoAscii(c) && !operadores.contains(c)) {
            return false;
        }
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t'))
            temConteudo = true;
    }
    return nivel == 0 && temConteudo;
}

} // namespace kalve
