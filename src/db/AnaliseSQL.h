#pragma once
#include <QString>
#include <QList>
#include <QPair>
#include <QStringList>

#include <functional>
#include <optional>

namespace kalve::db {

// What the parameter finder makes of a statement text.
struct SqlAnalisado {
    QString textoPosicional;  // comments removed, each :NAME replaced by '?', '::' turned into ':'
    QStringList ocorrencias;  // parameter names in the order of their '?' (repeats included)
    QStringList nomes;        // distinct names, in order of first appearance, as first written
};

// Finds :NAME parameters (case-insensitive) outside quoted text and comments.
// A doubled colon is a literal colon; inactive condition blocks are comments, so their
// parameters do not exist.
SqlAnalisado analisaSql(const QString &texto);

// "UPDATE table SET column = expression, ... WHERE condition" taken apart at its top level (outside
// parentheses, quotes and comments); nothing when the text is no such statement.
struct UpdateDecomposto {
    QString cabeca;   // "UPDATE table"
    QList<QPair<QString, QString>> atribuicoes;   // column, expression
    QString condicao;   // what follows WHERE; empty without one
};
std::optional<UpdateDecomposto> decompoeUpdate(const QString &texto);

// The expression with each :NAME parameter (outside quotes) renamed by the function.
QString renomeiaParametros(const QString &expressao, const std::function<QString(const QString &)> &novoNome);

} // namespace kalve::db
