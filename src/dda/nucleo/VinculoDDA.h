#pragma once
// The title search of "Vincular Títulos" for every pending item of a click at once: the supplier
// groups and the candidate titles are read in a few statements instead of two per item.
#include "db/Connection.h"
#include "db/Decimal.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

namespace kalve {

// A pending item as the link sees it.
struct PendenteVinculo {
    qint64 item = 0;        // ID_IMPORTACAO_DDA_ITEM
    QString cnpj;           // CNPJ_FORNECEDOR as stored
    qint64 fornecedor = 0;  // CODIGO_FORNECEDOR; 0 when none
    Decimal valorDoc;       // VALOR_DOC
    QDate vencimento;       // DATA_VENCIMENTO; invalid when none
};

// The title each item links to, by item; an item without one is absent. The rule of the item-by-
// item search: the supplier group of the CNPJ root (the item's supplier, those whose CNPJ or head
// office CNPJ has that root), the face value in cents, the original due date when the item has
// one, the local company (any when 0), open titles only; the earliest current due date wins,
// undated titles last, then the lowest key. Titles that other items link to stay candidates.
QHash<qint64, qint64> TitulosParaVincular(db::Connection &conn, const QList<PendenteVinculo> &pendentes, qint64 empresa);

// The order of the title search, the importer's and the link's: the earliest current due date (a
// Julian day) first, undated titles last, then the lowest key.
bool VemAntesNaBusca(std::optional<qint64> vencimentoA, qint64 chaveA, std::optional<qint64> vencimentoB, qint64 chaveB);

// The CNPJ root by which the list groups suppliers.
QString RaizCnpjDaLista(const QString &cnpj);

} // namespace kalve
