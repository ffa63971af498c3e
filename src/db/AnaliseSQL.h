#pragma once
#include <QString>
#include <QStringList>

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

} // namespace kalve::db
