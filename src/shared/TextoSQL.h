#pragma once
// Editing the text of a statement: replacing words and switching named condition blocks.
//
// A named block N is active when written "/*N(I)*/ ... /*N(F)*/" and inactive when written
// "/*N(R) ... N(R)*/": the whole block is then one comment, and its colons are doubled so that
// its parameters do not exist while it is off.
#include <QString>
#include <QStringList>

namespace kalve {

namespace db {
class Query;
}

// Every occurrence of busca replaced, left to right, case-sensitive; replaced text is not searched
// again. An empty busca leaves the text as it is.
QString SubstituiTexto(const QString &texto, const QString &busca, const QString &substituto);

// SubstituiTexto over each line of the query's statement. Like every change of a statement, it
// closes an open query, so that the next Open runs the new text.
void SubstituiTextoSQL(db::Query &query, const QString &busca, const QString &substituto);

// Switches every block with each of the names on or off. Works on the statement as a whole, so a
// block may span several lines. Switching a block to the state it has changes nothing. An open
// query is closed.
void AtivaBlocoSQL(db::Query &query, const QStringList &nomes, bool ativo);
// The same over a plain statement text.
QString AtivaBlocoTexto(const QString &texto, const QStringList &nomes, bool ativo);

// Pieces of SQL that a routine splices into its statement. They come from the program's own code,
// never from a user, and are still checked so that nothing but a name or a plain expression gets in.

// NAME or SCHEMA.NAME (at most `partes` parts), each part a plain unquoted identifier.
bool nomeSQLValido(const QString &nome, int partes = 2);
// One-line expression of identifiers, numbers, operators, commas and balanced parentheses; no
// double quotes, parameters, statement separators or comments. Single-quoted literals only when
// aceitaLiterais.
bool expressaoSQLValida(const QString &expressao, bool aceitaLiterais = false);

} // namespace kalve
