#pragma once
// The condition of a list window's filter: criterion rows (connector, field, operator, one or two
// values) turned into the WHERE part of the list's statement, after its "/* Clausula WHERE */"
// marker, with the order part kept. Fields come only from the list's own fields and are quoted as
// the driver spells them; values are checked by the field's type (numbers as numbers, dates as
// dates) and bound as parameters, never written into the statement. A criterion finds the same
// rows on both servers: a date compares whole days, also where the column holds a time of day,
// and a pattern compares a number's or a date's text (see textoDoCampo).
#include "db/Campo.h"
#include "db/Erros.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace kalve {

namespace db {
class Query;
}

struct CriterioFiltro {
    QString conector = QStringLiteral("E");   // "E" or "OU"
    QString campo;
    QString operador = QStringLiteral("IGUAL");
    QString valor1;
    QString valor2;   // "ENTRE" only
};

// The operators of the criterion grid, in the order the grid offers them.
QStringList OperadoresFiltro();

// A criterion the list cannot take; the message is the one to show.
class EFiltroInvalido : public Exception {
public:
    explicit EFiltroInvalido(const QString &mensagem) : Exception(mensagem) {}
};

struct FiltroMontado {
    QStringList sql;          // the list's statement with the new condition and its order part
    QStringList sqlTeste;     // the condition with "AND 1 = 0" (or "WHERE 1 = 0"), without the order part
    QList<QPair<QString, QVariant>> parametros;   // the criteria's values, by generated name
};

// campos: the list's fields as its dataset has them. Refuses an unknown field, an unknown operator
// or a value that is not a number with "Erro no Critério de Seleção!", and a date that is no date
// with "Data Inválida!\n\rFormato válido : DD/MM/AAAA".
FiltroMontado MontaFiltro(const QStringList &sql, const QList<CriterioFiltro> &criterios,
                          const QList<QPair<QString, db::TipoCampo>> &campos);

// Filters an open list: builds the condition over its fields, tries it on the server with the
// list's parameter values (a statement the server refuses gives "Erro no Critério de Seleção!"),
// then gives the list the new statement, its parameter values back and reopens it. On any refusal
// the list is left as it was.
void AplicaFiltro(db::Query &lista, const QList<CriterioFiltro> &criterios);

} // namespace kalve
