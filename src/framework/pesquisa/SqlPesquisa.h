#pragma once
// Text operations of the lookup dialogs on their statements: the title-click splicing of
// TF_PesquisaGlobal and the condition and order lines of the wrapped statement of the others.
#include <QString>
#include <QStringList>

namespace kalve::pesquisa {

inline const QString marcaWhere = QStringLiteral("/* Clausula WHERE */");
inline const QString marcaOrderBy = QStringLiteral("/* Clausula ORDER BY */");
// The parameter that carries the user's search value in the wrapped statement.
inline const QString parametroBusca = QStringLiteral("kalve_busca");

// A column name as an SQL identifier: in double quotes, an inner double quote doubled.
QString entreAspas(const QString &nome);

// The statement with its order clause replaced by the clicked column (TF_PesquisaGlobal): split
// at the first "where" and the first "order by" (compared in lower case); ascending, or
// descending when that column was already ascending; no order when it was the bare column.
QString ordenaPorColuna(const QString &texto, const QString &colunaEntreAspas);

// "SELECT * FROM (", the caller's statement as one line, ") PESQ", the where marker, the order
// marker and, when given, the order line.
QStringList montaInstrucao(const QString &instrucao, const QString &linhaOrdem = QString());

// Replaces whatever stands between the last where marker and the last order marker by the
// where marker and the condition line.
void trocaCondicao(QStringList &linhas, const QString &condicao);

// Replaces the last order marker and everything after it by the marker and the order line.
void trocaOrdem(QStringList &linhas, const QString &linhaOrdem);

} // namespace kalve::pesquisa
