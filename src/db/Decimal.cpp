#include "Decimal.h"
#include "Erros.h"

#include <cmath>

namespace kalve {

namespace {

using i128 = __int128;

// Divides with the chosen rounding of the remainder.
int64_t divideArredondando(i128 numerador, i128 divisor, Decimal::Arredondamento modo)
{
    if (divisor < 0) {
        numerador = -numerador;
        divisor = -divisor;
    }
    i128 q = numerador / divisor;
    i128 r = numerador % divisor;
    if (r < 0)
        r = -r;
    const bool negativo = numerador < 0;
    const i128 dobro = r * 2;
    bool sobe = false;
    if (dobro > divisor)
        sobe = true;
    else if (dobro == divisor)
        sobe = (modo == Decimal::Arredondamento::MeioParaCima) || (q % 2 != 0);
    if (sobe)
        q += negativo ? -1 : 1;
    return int64_t(q);
}

i128 potencia10(int n)
{
    i128 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

} // namespace

Decimal Decimal::deDouble(double v)
{
    return deUnidades(int64_t(std::llround(v * double(Escala))));
}

std::optional<Decimal> Decimal::parse(const QString &textoOriginal)
{
    QString texto = textoOriginal.trimmed();
    if (texto.isEmpty())
        return std::nullopt;
    bool negativo = false;
    int i = 0;
    if (texto[0] == QLatin1Char('-') || texto[0] == QLatin1Char('+')) {
        negativo = texto[0] == QLatin1Char('-');
        i = 1;
    }
    i128 inteiro = 0;
    i128 fracao = 0;
    int casasFracao = 0;
    bool viuDigito = false;
    bool viuSeparador = false;
    for (; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c.isDigit() && c.unicode() < 128) {
            viuDigito = true;
            const int d = c.unicode() - '0';
            if (!viuSeparador) {
                inteiro = inteiro * 10 + d;
                if (inteiro > i128(INT64_MAX / Escala))
                    return std::nullopt;
            } else if (casasFracao < Casas + 1) {
                fracao = fracao * 10 + d;
                ++casasFracao;
            } else if (d != 0 && casasFracao == Casas + 1) {
                // digits past the 7th place only matter for a tie, which rounding below ignores
            }
        } else if ((c == QLatin1Char('.') || c == QLatin1Char(',')) && !viuSeparador) {
            viuSeparador = true;
        } else if ((c == QLatin1Char('e') || c == QLatin1Char('E')) && viuDigito) {
            bool ok = false;
            const double d = texto.toDouble(&ok);
            if (!ok)
                return std::nullopt;
            return deDouble(d);
        } else {
            return std::nullopt;
        }
    }
    if (!viuDigito)
        return std::nullopt;
    i128 unidades = inteiro * Escala;
    if (casasFracao <= Casas)
        unidades += fracao * potencia10(Casas - casasFracao);
    else
        unidades += divideArredondando(fracao, 10, Arredondamento::MeioParaCima);
    return deUnidades(int64_t(negativo ? -unidades : unidades));
}

std::optional<Decimal> Decimal::deInteiroEDecimais(const QString &inteiro, const QString &decimais)
{
    const QString i = inteiro.trimmed();
    const QString d = decimais.trimmed();
    if (i.isEmpty() && d.isEmpty())
        return std::nullopt;
    for (const QString &parte : {i, d})
        for (QChar c : parte)
            if (!(c.isDigit() && c.unicode() < 128))
                return std::nullopt;
    if (d.size() > Casas)
        return std::nullopt;
    return parse((i.isEmpty() ? QStringLiteral("0") : i) + QLatin1Char('.') +
                 (d.isEmpty() ? QStringLiteral("0") : d));
}

Decimal Decimal::arredondado(int casas, Arredondamento modo) const
{
    if (casas >= Casas)
        return *this;
    const i128 passo = potencia10(Casas - casas);
    const int64_t q = divideArredondando(m_unidades, passo, modo);
    return deUnidades(int64_t(i128(q) * passo));
}

QString Decimal::toString(int casas, QChar separador) const
{
    Decimal v = casas >= 0 ? arredondado(casas) : *this;
    int64_t u = v.m_unidades;
    const bool neg = u < 0;
    uint64_t a = neg ? uint64_t(-(u + 1)) + 1 : uint64_t(u);
    const uint64_t ip = a / uint64_t(Escala);
    uint64_t fp = a % uint64_t(Escala);
    QString frac = QString::number(fp).rightJustified(Casas, QLatin1Char('0'));
    if (casas >= 0) {
        frac = frac.left(casas);
    } else {
        while (frac.endsWith(QLatin1Char('0')))
            frac.chop(1);
    }
    QString r = QString::number(ip);
    if (!frac.isEmpty())
        r += separador + frac;
    if (neg && (ip != 0 || fp != 0))
        r.prepend(QLatin1Char('-'));
    return r;
}

Decimal Decimal::operator*(Decimal o) const
{
    const i128 p = i128(m_unidades) * i128(o.m_unidades);
    return deUnidades(divideArredondando(p, Escala, Arredondamento::MeioParaCima));
}

Decimal Decimal::operator/(Decimal o) const
{
    if (o.m_unidades == 0)
        throw Exception(QStringLiteral("Divisão por zero."));
    const i128 n = i128(m_unidades) * Escala;
    return deUnidades(divideArredondando(n, o.m_unidades, Arredondamento::MeioParaCima));
}

} // namespace kalve
