#pragma once
#include "Decimal.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace kalve::db {

class Query;

enum class TipoCampo { Desconhecido, Texto, Memo, Inteiro, Decimal, Real, Data, DataHora, Blob, Booleano };

// Formats the library uses when it turns values into text without an explicit format.
struct Formatos {
    static QString formatoDataCurta;   // "dd/MM/yyyy"
    static QChar separadorDecimal;     // ',' in Portuguese
};

// Converts a stored or typed value to the field's type (text dates are read in ISO or short form).
QVariant converteParaTipo(const QVariant &valor, TipoCampo tipo);
QString valorComoTexto(const QVariant &valor, TipoCampo tipo);

// One column of the current record; values are read and written through the dataset.
class Campo {
public:
    Campo(Query *ds, int indice, QString nome, TipoCampo tipo)
        : FieldName(std::move(nome)), DataType(tipo), m_ds(ds), m_indice(indice) {}

    int Index() const { return m_indice; }
    QVariant Value() const;
    QVariant OldValue() const;
    void setValue(const QVariant &v);
    void Clear() { setValue(QVariant()); }

    bool IsNull() const;
    QString AsString() const;
    qint64 AsInteger() const;
    double AsFloat() const;
    Decimal AsDecimal() const;
    QDate AsDate() const;
    QDateTime AsDateTime() const;
    QByteArray AsBytes() const;

    void setAsString(const QString &v) { setValue(v); }
    void setAsInteger(qint64 v) { setValue(v); }
    void setAsDecimal(Decimal v) { setValue(QVariant::fromValue(v)); }
    void setAsDate(const QDate &v) { setValue(v); }
    void setAsDateTime(const QDateTime &v) { setValue(v); }

    bool IsBlob() const { return DataType == TipoCampo::Blob || DataType == TipoCampo::Memo; }
    bool IsNumeric() const
    {
        return DataType == TipoCampo::Inteiro || DataType == TipoCampo::Decimal || DataType == TipoCampo::Real;
    }

    QString FieldName;
    TipoCampo DataType;
    QString DisplayLabel;
    QString DisplayFormat;
    bool Visible = true;
    bool ReadOnly = false;
    bool Modified = false;   // written since the record was put into edit or insert

private:
    Query *m_ds;
    int m_indice;
};

} // namespace kalve::db
