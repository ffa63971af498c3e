#pragma once
// Text operations of the lookup dialogs on their statements: the title-click splicing of
// TF_PesquisaGlobal and the condition and order lines of the wrapped statement of the others.
#include "db/Campo.h"

#include <QString>
#include <QStringList>

namespace kalve::db {
class Parametro;
}

namespace kalve::pesquisa {

inline const QString marcaWhere = QStringLiteral("/* Clausula WHERE */");
inline const QString marcaOrderBy = QStringLiteral("/* Clausula ORDER BY */");
// The parameter that carries the user's search value in the wrapped statement.
inline const QString parametroBusca = QStringLiteral("kalve_busca");

// A column name as an SQL identifier: in double quotes, an inner double quote doubled.
QString entreAspas(const QString &nome);

// Right-hand side of a search condition: the operator and the parameter that carries the value
// ("LIKE :p"), and that value.
struct PredicadoBusca {
    QString texto;
    QString valor;
};

// For "Contendo", "Iniciado", "Finalizado" (LIKE with "%" around, after or before the value),
// "=", "<", "<=", ">", ">=", "<>"; the value trimmed. Any other operator is refused: it would be
// written into the statement.
PredicadoBusca predicado(const QString &operador, const QString &valor, const QString &parametro);

// "Contendo", "Iniciado" and "Finalizado" compare with LIKE.
bool ehLike(const QString &operador);
bool ehTexto(db::TipoCampo tipo);

// The column as a search condition compares it: a number or a date searched with LIKE is
// compared as its text (PostgreSQL has no LIKE for them).
QString colunaNaBusca(const QString &colunaEntreAspas, db::TipoCampo tipo, bool like);

// The search value bound as what the column holds, so that both servers compare like with like:
// for the other operators a number as a number and a date as a date; the text as typed for LIKE,
// for text columns, and when it is no number or date (the server then judges it).
void ligaValorBusca(db::Parametro &p, const QString &valor, db::TipoCampo tipo, bool like);

// The statement with its order clause replaced by the clicked column (TF_PesquisaGlobal): split
// at the first "where" and the first "order by" (compared in lower case); ascending, or
// descending when that column was already ascending; no order when it was the bare column.
QString ordenaPorColuna(const QString &texto, const QString &colunaEntreAspas);

// The order line of the wrapped statement: ascending by the column, Null last on both backends.
QString linhaOrdem(const QString &coluna);

// "SELECT * FROM (", the caller's statement as one line, ") PESQ", the where marker, the order
// marker and, when given, the order line.
QStringList montaInstrucao(const QString &instrucao, const QString &linhaOrdem = QString());

// Replaces whatever stands between the last where marker and the last order marker by the
// where marker and the condition line.
void trocaCondicao(QStringList &linhas, const QString &condicao);

// Replaces the last order marker and everything after it by the marker and the order line.
void trocaOrdem(QStringList &linhas, const QString &linhaOrdem);

} // namespace kalve::pesquisa
