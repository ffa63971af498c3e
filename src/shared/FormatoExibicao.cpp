#include "FormatoExibicao.h"

#include <QLocale>

namespace kalve {

namespace {

// One section of a numeric format: literal text around the digit pattern.
struct Secao {
    QString prefixo, sufixo;
    int minInteiros = 0;
    int minDecimais = 0;
    int maxDecimais = 0;
    bool milhar = false;
};

QStringList divideSecoes(const QString &formato)
{
    QStringList secoes;
    QString atual;
    QChar aspa;
    for (const QChar c : formato) {
        if (!aspa.isNull()) {
            if (c == aspa)
                aspa = QChar();
            atual += c;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            aspa = c;
            atual += c;
        } else if (c == QLatin1Char(';')) {
            secoes << atual;
            atual.clear();
        } else {
            atual += c;
        }
    }
    secoes << atual;
    return secoes;
}

Secao analisaSecao(const QString &texto)
{
    Secao s;
    bool viuDigito = false, viuPonto = false;
    QChar aspa;
    for (int i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        QString *literal = viuDigito ? &s.sufixo : &s.prefixo;
        if (!aspa.isNull()) {
            if (c == aspa)
                aspa = QChar();
            else
                *literal += c;
            continue;
        }
        switch (c.unicode()) {
        case '"':
        case '\'':
            aspa = c;
            break;
        case '0':
        case '#':
            viuDigito = true;
            if (!viuPonto) {
                if (c == QLatin1Char('0'))
                    ++s.minInteiros;
            } else {
                ++s.maxDecimais;
                if (c == QLatin1Char('0'))
                    s.minDecimais = s.maxDecimais;
            }
            break;
        case '.':
            if (viuPonto)
                *literal += c;
            viuPonto = true;
            viuDigito = true;
            break;
        case ',':
            if (!viuPonto)
                s.milhar = true;
            break;
        default:
            *literal += c;
        }
    }
    return s;
}

QString agrupaMilhar(const QString &digitos)
{
    QString r;
    const int n = digitos.size();
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            r += QLatin1Char('.');
        r += digitos[i];
    }
    return r;
}

// Formats the absolute value of v (already rounded) without sign.
QString aplicaSecao(const Secao &s, Decimal v)
{
    const QString texto = v.abs().toString(s.maxDecimais);   // "1234.50"
    QString inteiro = texto.section(QLatin1Char('.'), 0, 0);
    QString fracao = texto.section(QLatin1Char('.'), 1, 1);
    if (inteiro == QLatin1String("0") && s.minInteiros == 0)
        inteiro.clear();
    while (inteiro.size() < s.minInteiros)
        inteiro.prepend(QLatin1Char('0'));
    if (s.milhar)
        inteiro = agrupaMilhar(inteiro);
    while (fracao.size() > s.minDecimais && fracao.endsWith(QLatin1Char('0')))
        fracao.chop(1);
    QString r = s.prefixo + inteiro;
    if (!fracao.isEmpty())
        r += QLatin1Char(',') + fracao;
    return r + s.sufixo;
}

QString comAspasQt(const QString &literal)
{
    if (literal.isEmpty())
        return {};
    QString l = literal;
    l.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + l + QLatin1Char('\'');
}

// Date format of the original notation -> QDateTime::toString notation.
QString formatoDataQt(const QString &f)
{
    QString r;
    bool depoisDeHora = false;
    for (int i = 0; i < f.size();) {
        const QChar c = f[i];
        const QChar l = c.toLower();
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const int fim = f.indexOf(c, i + 1);
            const QString literal = f.mid(i + 1, fim < 0 ? -1 : fim - i - 1);
            r += comAspasQt(literal);
            i = fim < 0 ? int(f.size()) : fim + 1;
            continue;
        }
        int n = 1;
        while (i + n < f.size() && f[i + n].toLower() == l)
            ++n;
        switch (l.unicode()) {
        case 'd':
            if (n >= 6)
                r += QStringLiteral("dddd, d 'de' MMMM 'de' yyyy");
            else if (n == 5)
                r += QStringLiteral("dd/MM/yyyy");
            else
                r += QString(n, QLatin1Char('d'));
            depoisDeHora = false;
            break;
        case 'm':
            if (depoisDeHora && n <= 2)
                r += QString(n, QLatin1Char('m'));
            else
                r += QString(qMin(n, 4), QLatin1Char('M'));
            depoisDeHora = false;
            break;
        case 'n':
            r += QString(qMin(n, 2), QLatin1Char('m'));
            break;
        case 'y':
            r += n <= 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
            depoisDeHora = false;
            break;
        case 'h':
            r += QString(qMin(n, 2), QLatin1Char('H'));
            depoisDeHora = true;
            break;
        case 's':
            r += QString(qMin(n, 2), QLatin1Char('s'));
            break;
        case 'z':
            r += QStringLiteral("zzz");
            break;
        case 'c':
            r += QStringLiteral("dd/MM/yyyy HH:mm:ss");
            break;
        case 't':
            r += n >= 2 ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm");
            break;
        default:
            if (c.isLetter())
                r += comAspasQt(QString(n, c));
            else
                r += QString(n, c);
        }
        i += n;
    }
    return r;
}

bool ehTipoNumerico(db::TipoCampo t)
{
    return t == db::TipoCampo::Inteiro || t == db::TipoCampo::Decimal || t == db::TipoCampo::Real;
}

std::optional<Decimal> comoDecimal(const QVariant &v)
{
    if (v.userType() == qMetaTypeId<Decimal>())
        return v.value<Decimal>();
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return Decimal::deDouble(v.toDouble());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
        return Decimal(v.toLongLong());
    default:
        return Decimal::parse(v.toString());
    }
}

QString secaoPlanilha(const Secao &s)
{
    auto literal = [](const QString &t) -> QString {
        if (t.isEmpty() || t == QLatin1String("-"))
            return t;
        QString e = t;
        e.replace(QLatin1Char('"'), QLatin1String("\"\""));
        return QLatin1Char('"') + e + QLatin1Char('"');
    };
    QString inteiro;
    if (s.milhar)
        inteiro = s.minInteiros == 0 ? QStringLiteral("#,###") : QStringLiteral("#,##0");
    else
        inteiro = s.minInteiros == 0 ? QStringLiteral("#") : QString(s.minInteiros, QLatin1Char('0'));
    QString r = literal(s.prefixo) + inteiro;
    if (s.maxDecimais > 0)
        r += QLatin1Char('.') + QString(s.minDecimais, QLatin1Char('0')) +
             QString(s.maxDecimais - s.minDecimais, QLatin1Char('#'));
    return r + literal(s.sufixo);
}

} // namespace

bool formatoEhData(const QString &formato)
{
    bool temData = false;
    QChar aspa;
    for (const QChar c : formato) {
        if (!aspa.isNull()) {
            if (c == aspa)
                aspa = QChar();
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\''))
            aspa = c;
        else if (c == QLatin1Char('0') || c == QLatin1Char('#'))
            return false;
        else if (QStringLiteral("dmyhnsc").contains(c.toLower()))
            temData = true;
    }
    return temData;
}

QString formataNumero(Decimal valor, const QString &formato)
{
    if (formato.isEmpty())
        return valor.toString(-1, QLatin1Char(','));
    const QStringList secoes = divideSecoes(formato);
    const Secao positiva = analisaSecao(secoes[0]);
    const Decimal arredondado = valor.arredondado(positiva.maxDecimais);
    if (arredondado.isZero() && secoes.size() >= 3 && !secoes[2].isEmpty()) {
        const Secao zero = analisaSecao(secoes[2]);
        return aplicaSecao(zero, Decimal());
    }
    if (arredondado.negativo()) {
        if (secoes.size() >= 2 && !secoes[1].isEmpty()) {
            const Secao negativa = analisaSecao(secoes[1]);
            return aplicaSecao(negativa, valor.arredondado(negativa.maxDecimais));
        }
        return QLatin1Char('-') + aplicaSecao(positiva, arredondado);
    }
    return aplicaSecao(positiva, arredondado);
}

QString formataData(const QDateTime &valor, const QString &formato)
{
    if (!valor.isValid())
        return {};
    static const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    return brasil.toString(valor, formatoDataQt(formato));
}

QString formataValor(const QVariant &valor, db::TipoCampo tipo, const QString &formato)
{
    if (valor.isNull() || !valor.isValid())
        return {};
    switch (tipo) {
    case db::TipoCampo::Data: {
        const QDate d = valor.typeId() == QMetaType::QDateTime ? valor.toDateTime().date() : valor.toDate();
        if (formato.isEmpty())
            return d.toString(db::Formatos::formatoDataCurta);
        return formataData(QDateTime(d, QTime(0, 0)), formato);
    }
    case db::TipoCampo::DataHora:
        if (formato.isEmpty())
            return db::valorComoTexto(valor, tipo);
        return formataData(valor.toDateTime(), formato);
    case db::TipoCampo::Inteiro:
    case db::TipoCampo::Decimal:
    case db::TipoCampo::Real: {
        if (formato.isEmpty())
            return db::valorComoTexto(valor, tipo);
        const auto d = comoDecimal(valor);
        return d ? formataNumero(*d, formato) : db::valorComoTexto(valor, tipo);
    }
    default:
        return db::valorComoTexto(valor, tipo);
    }
}

QString formatoPlanilha(const QString &formato, db::TipoCampo tipo)
{
    if (tipo == db::TipoCampo::Data || tipo == db::TipoCampo::DataHora) {
        if (formato.isEmpty() || !formatoEhData(formato))
            return tipo == db::TipoCampo::Data ? QStringLiteral("dd/mm/yyyy") : QStringLiteral("dd/mm/yyyy hh:mm:ss");
        QString r;
        QChar aspa;
        for (const QChar c : formato) {
            if (!aspa.isNull()) {
                r += c == aspa ? QChar(QLatin1Char('"')) : c;
                if (c == aspa)
                    aspa = QChar();
            } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                aspa = c;
                r += QLatin1Char('"');
            } else {
                r += c.toLower() == QLatin1Char('n') ? QChar(QLatin1Char('m')) : c.toLower();
            }
        }
        return r;
    }
    if (!ehTipoNumerico(tipo) || formato.isEmpty())
        return {};
    QStringList partes;
    for (const QString &s : divideSecoes(formato))
        partes << (s.isEmpty() ? QString() : secaoPlanilha(analisaSecao(s)));
    return partes.join(QLatin1Char(';'));
}

} // namespace kalve
