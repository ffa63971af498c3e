#pragma once
// Why handing a boleto over to its title's payment may pay the title twice: the title already has
// a cheque requested, it is settled, it was paid in part and the boleto pays more than is still
// open, or another boleto is already confirmed on it.
#include "db/Connection.h"
#include "db/Decimal.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace kalve {

// A boleto about to be handed over to a title.
struct EntregaPretendida {
    qint64 item = 0;     // ID_IMPORTACAO_DDA_ITEM
    qint64 titulo = 0;   // the title it links to
    Decimal valorDoc;    // VALOR_DOC
    QString boleto;      // how the clerk tells the boleto (BoletoDaEntrega)
};

// How the clerk tells a boleto in the list: "Nosso Número 123", else "Seu Número NF-9" (the
// supplier's document), else "item 45".
QString BoletoDaEntrega(qint64 item, const QString &nossoNumero, const QString &seuNumero);

// The reasons of each boleto whose hand-over may pay its title twice (absent: none), read as
// stored now, in a few statements for any number of boletos. A boleto earlier in the list that is
// handed over too counts as confirmed on its title for the boletos after it.
QHash<qint64, QStringList> MotivosPagamentoEmDobro(db::Connection &conn, const QList<EntregaPretendida> &entregas);

// The question about one boleto, naming its reasons (asked with No as the default answer).
QString PerguntaPagamentoEmDobro(const EntregaPretendida &e, const QStringList &motivos);
// One question listing several boletos with their reasons: Yes confirms all, No only the others.
QString PerguntaPagamentoEmDobro(const QList<EntregaPretendida> &entregas, const QHash<qint64, QStringList> &motivos);
// "Nosso Número 123, título 45: reason; reason", one line of the list.
QString LinhaPagamentoEmDobro(const EntregaPretendida &e, const QStringList &motivos);

} // namespace kalve
