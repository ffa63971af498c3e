/*
 * Converts variants to a field's type and to display text, and gives Campo its typed getters on
 * top of that. A getter asks the Query for the current value by column index, answers null with a
 * default and passes the rest through converteParaTipo, which throws EConvertError for text it
 * cannot read. Writes go straight to the Query without conversion here. The static Formatos are
 * shared by all of this and read at each call, so changing the date format alters both what is
 * accepted and what is shown.
 */
#include "Campo.h"
#include "Erros.h"
#include "Query.h"

#include <QCoreApplication>
#include <cmath>

namespace kalve::db {

QString Formatos::formatoDataCurta = QStringLiteral("dd/MM/yyyy");
QChar Formatos::separadorDecimal = QLatin1Char(',');

namespace {

// Digits of "YYYY-MM-DD" read directly: SQLite gives every date as this text, and a list of many
// rows would otherwise spend its time in the general date parser.
QDate leDataIso(QStringView s)
{
    // Gives -1 for anything but an ASCII digit, which makes the whole date invalid. Positions 4
    // and 7 are left out because leData has already found the dashes there; it also guarantees the
    // ten characters.
    const auto d = [&s](int i) { return s[i].unicode() >= u'0' && s[i].unicode() <= u'9' ? s[i].unicode() - u'0' : -1; };
    const int n[8] = {d(0), d(1), d(2), d(3), d(5), d(6), d(8), d(9)};
    for (int x : n)
        if (x < 0)
            return {};
    return QDate(n[0] * 1000 + n[1] * 100 + n[2] * 10 + n[3], n[4] * 10 + n[5], n[6] * 10 + n[7]);
}

// Text shaped like an ISO date may carry a time after it, which is cut off. Once the dashes match,
// a bad digit gives an invalid date with no second try in the short format.
QDate leData(const QString &t)
{
    const QString s = t.trimmed();
    if (s.size() >= 10 && s[4] == QLatin1Char('-') && s[7] == QLatin1Char('-'))
        return leDataIso(QStringView(s).left(10));
    return QDate::fromString(s, Formatos::formatoDataCurta);
}

QDateTime leDataHora(const QString &t)
{
    const QString s = t.trimmed();
    if (s.size() >= 19 && s[4] == QLatin1Char('-')) {
        QString x = s.left(19);
        // Overwriting position 10 lets a 'T' separator pass as well as a space. Fractions and zone
        // offsets lie beyond the 19 characters and are dropped.
        x[10] = QLatin1Char(' ');
        return QDateTime::fromString(x, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    if (s.size() == 10 && s[4] == QLatin1Char('-'))
        return QDateTime(leData(s), QTime(0, 0));
    // Short-format text is tried from the longest form to the shortest: with seconds, with
    // minutes, then as a date alone, which means midnight.
    QDateTime dt = QDateTime::fromString(s, Formatos::formatoDataCurta + QStringLiteral(" HH:mm:ss"));
    if (!dt.isValid())
        dt = QDateTime::fromString(s, Formatos::formatoDataCurta + QStringLiteral(" HH:mm"));
    if (!dt.isValid()) {
        const QDate d = leData(s);
        if (d.isValid())
            dt = QDateTime(d, QTime(0, 0));
    }
    return dt;
}

Decimal paraDecimal(const QVariant &v, bool *ok)
{
    *ok = true;
    // Decimal is a custom metatype with an id of its own, not one the switch lists, so it is
    // checked first.
    if (v.userType() == qMetaTypeId<Decimal>())
        return v.value<Decimal>();
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return Decimal::deDouble(v.toDouble());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
        return Decimal(v.toLongLong());
    case QMetaType::Bool:
        return Decimal(v.toBool() ? 1 : 0);
    default: {
        auto d = Decimal::parse(v.toString());
        if (!d) {
            *ok = false;
            return {};
        }
        return *d;
    }
    }
}

// The messages are only marked for translation where they are chosen; the lookup happens at the
// throw, in the language then installed. Decimal and Real share the numeric text.
[[noreturn]] void falhaConversao(const QVariant &v, TipoCampo tipo)
{
    const char *texto = QT_TRANSLATE_NOOP("Conversao", "'%1' não é um valor numérico válido.");
    if (tipo == TipoCampo::Inteiro)
        texto = QT_TRANSLATE_NOOP("Conversao", "'%1' não é um valor inteiro válido.");
    else if (tipo == TipoCampo::Data)
        texto = QT_TRANSLATE_NOOP("Conversao", "'%1' não é uma data válida.");
    else if (tipo == TipoCampo::DataHora)
        texto = QT_TRANSLATE_NOOP("Conversao", "'%1' não é uma data e hora válida.");
    throw EConvertError(QCoreApplication::translate("Conversao", texto).arg(v.toString()));
}

} // namespace

QVariant converteParaTipo(const QVariant &valor, TipoCampo tipo)
{
    if (valor.isNull() || !valor.isValid())
        return QVariant();
    // An empty string means null for every type except the text ones and the unknown one, where it
    // is a value in its own right. Blanks alone are not empty and go on to be parsed.
    if (valor.typeId() == QMetaType::QString && valor.toString().isEmpty() && tipo != TipoCampo::Texto &&
        tipo != TipoCampo::Memo && tipo != TipoCampo::Desconhecido)
        return QVariant();
    switch (tipo) {
    case TipoCampo::Inteiro: {
        bool ok = false;
        // Fractional types are rounded through Decimal. The ok flag needs no check, as paraDecimal
        // fails only on values it has to parse from text.
        if (valor.typeId() == QMetaType::Double || valor.userType() == qMetaTypeId<Decimal>()) {
            Decimal d = paraDecimal(valor, &ok);
            return QVariant(qlonglong(d.arredondado(0).parteInteira()));
        }
        const qlonglong n = valor.typeId() == QMetaType::QString ? valor.toString().trimmed().toLongLong(&ok)
                                                                  : valor.toLongLong(&ok);
        // Text such as 12.7 is no plain integer, so it gets a second try as a decimal and is
        // rounded before the conversion is given up.
        if (!ok) {
            Decimal d = paraDecimal(valor, &ok);
            if (!ok)
                falhaConversao(valor, tipo);
            return QVariant(qlonglong(d.arredondado(0).parteInteira()));
        }
        return QVariant(n);
    }
    case TipoCampo::Decimal: {
        bool ok = false;
        Decimal d = paraDecimal(valor, &ok);
        if (!ok)
            falhaConversao(valor, tipo);
        return QVariant::fromValue(d);
    }
    case TipoCampo::Real: {
        if (valor.userType() == qMetaTypeId<Decimal>())
            return valor.value<Decimal>().toDouble();
        bool ok = false;
        double d = valor.typeId() == QMetaType::QString
                       ? valor.toString().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok)
                       : valor.toDouble(&ok);
        if (!ok)
            falhaConversao(valor, tipo);
        return d;
    }
    case TipoCampo::Data: {
        if (valor.typeId() == QMetaType::QDate)
            return valor;
        if (valor.typeId() == QMetaType::QDateTime)
            return valor.toDateTime().date();
        const QDate d = leData(valor.toString());
        if (!d.isValid())
            falhaConversao(valor, tipo);
        return d;
    }
    case TipoCampo::DataHora: {
        if (valor.typeId() == QMetaType::QDateTime) {
            const QDateTime dt = valor.toDateTime();
            // Rebuilding from date and time drops any time zone and keeps the clock reading: 10:00
            // UTC becomes 10:00 local time.
            return QDateTime(dt.date(), dt.time());
        }
        if (valor.typeId() == QMetaType::QDate)
            return QDateTime(valor.toDate(), QTime(0, 0));
        const QDateTime dt = leDataHora(valor.toString());
        if (!dt.isValid())
            falhaConversao(valor, tipo);
        return dt;
    }
    case TipoCampo::Booleano:
        // For text, Qt takes 0 and false, in any case, as false and other non-empty text as true,
        // so this never raises a conversion error.
        return valor.toBool();
    case TipoCampo::Blob:
        return valor.toByteArray();
    case TipoCampo::Texto:
    case TipoCampo::Memo:
        if (valor.userType() == qMetaTypeId<Decimal>())
            return valor.value<Decimal>().toString();
        return valor.toString();
    case TipoCampo::Desconhecido:
        return valor;
    }
    return valor;
}

// The form follows the type the variant really holds; tipo has no influence. Null gives an empty
// string.
QString valorComoTexto(const QVariant &valor, TipoCampo tipo)
{
    if (valor.isNull() || !valor.isValid())
        return QString();
    if (valor.userType() == qMetaTypeId<Decimal>())
        return valor.value<Decimal>().toString(-1, Formatos::separadorDecimal);
    switch (valor.typeId()) {
    case QMetaType::QDate:
        return valor.toDate().toString(Formatos::formatoDataCurta);
    case QMetaType::QDateTime: {
        const QDateTime dt = valor.toDateTime();
        // Midnight is shown as a date alone, which leDataHora reads back as midnight.
        if (dt.time() == QTime(0, 0))
            return dt.date().toString(Formatos::formatoDataCurta);
        return dt.toString(Formatos::formatoDataCurta + QStringLiteral(" HH:mm:ss"));
    }
    case QMetaType::Double: {
        // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 shows as 0,3 with the
        // default separator.
        QString s = QString::number(valor.toDouble(), 'g', 15);
        s.replace(QLatin1Char('.'), Formatos::separadorDecimal);
        return s;
    }
    default:
        (void)tipo;
        return valor.toString();
    }
}

// Nothing is cached, so the result follows the dataset's current record, and the Query must
// outlive the field.
QVariant Campo::Value() const { return m_ds->valorCampo(m_indice); }
QVariant Campo::OldValue() const { return m_ds->valorAntigoCampo(m_indice); }
void Campo::setValue(const QVariant &v) { m_ds->gravaCampo(m_indice, v); }
bool Campo::IsNull() const { return Value().isNull(); }
QString Campo::AsString() const { return valorComoTexto(Value(), DataType); }

// Null gives 0, so only IsNull tells the two apart. An empty string in a text field also ends as
// 0, because converteParaTipo turns it into null.
qint64 Campo::AsInteger() const
{
    const QVariant v = Value();
    if (v.isNull())
        return 0;
    return converteParaTipo(v, TipoCampo::Inteiro).toLongLong();
}

double Campo::AsFloat() const
{
    const QVariant v = Value();
    if (v.isNull())
        return 0;
    return converteParaTipo(v, TipoCampo::Real).toDouble();
}

Decimal Campo::AsDecimal() const
{
    const QVariant v = Value();
    if (v.isNull())
        return {};
    return converteParaTipo(v, TipoCampo::Decimal).value<Decimal>();
}

// Null gives an invalid QDate rather than an error; unreadable text still throws.
QDate Campo::AsDate() const
{
    const QVariant v = Value();
    if (v.isNull())
        return {};
    return converteParaTipo(v, TipoCampo::Data).toDate();
}

QDateTime Campo::AsDateTime() const
{
    const QVariant v = Value();
    if (v.isNull())
        return {};
    return converteParaTipo(v, TipoCampo::DataHora).toDateTime();
}

QByteArray Campo::AsBytes() const { return Value().toByteArray(); }

} // namespace kalve::db
