/*
 * Converts, rounds and multiplies or divides a decimal number held as a 128-bit count of
 * millionths. Text, doubles and arithmetic results are turned into units, and deUnidades checks
 * the range before a value is built from them. Where digits must be dropped, divideArredondando
 * decides the last one kept, so conversions and operators round alike. Parsing answers bad text
 * with nullopt, while arithmetic that leaves the range throws.
 */
#include "Decimal.h"
#include "Erros.h"

#include <QCoreApplication>
#include <cmath>

namespace kalve {

namespace {

using i128 = Decimal::Unidades;

[[noreturn]] void foraDoIntervalo()
{
    throw EConvertError(QCoreApplication::translate("Decimal", "Valor fora do intervalo permitido."));
}

// Both ends are exclusive and symmetric, so negating a value that fits gives one that fits.
bool cabe(i128 u) { return u < Decimal::Limite && u > -Decimal::Limite; }

// Divides with the chosen rounding of the remainder.
i128 divideArredondando(i128 numerador, i128 divisor, Decimal::Arredondamento modo)
{
    // With the sign moved to the numerator, the divisor can be compared with the remainder's
    // magnitude and the numerator alone tells the sign of the result.
    if (divisor < 0) {
        numerador = -numerador;
        divisor = -divisor;
    }
    i128 q = numerador / divisor;
    i128 r = numerador % divisor;
    if (r < 0)
        r = -r;
    // Taken from the numerator because a quotient truncated to 0 has lost its sign: -5 / 10 gives
    // q = 0, r = 5, and must become -1 under MeioParaCima.
    const bool negativo = numerador < 0;
    // On an exact tie MeioParaCima moves away from zero, while MeioParaPar moves only an odd
    // quotient: 25 / 10 gives 3 or 2, 35 / 10 gives 4 in both.
    bool sobe = false;
    // r < divisor, so comparing r with divisor - r never overflows
    if (r > divisor - r)
        sobe = true;
    else if (r == divisor - r)
        sobe = (modo == Decimal::Arredondamento::MeioParaCima) || (q % 2 != 0);
    if (sobe)
        q += negativo ? -1 : 1;
    return q;
}

i128 potencia10(int n)
{
    i128 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// Expects zero or more: a negative value would skip the loop and give an empty text.
QString semSinal(i128 a)
{
    if (a == 0)
        return QStringLiteral("0");
    // A 128-bit value has at most 39 digits; they come out lowest first and are reversed below.
    char buf[48];
    int n = 0;
    while (a > 0) {
        buf[n++] = char('0' + int(a % 10));
        a /= 10;
    }
    QString r(n, Qt::Uninitialized);
    for (int i = 0; i < n; ++i)
        r[i] = QLatin1Char(buf[n - 1 - i]);
    return r;
}

} // namespace

Decimal Decimal::deUnidades(Unidades u)
{
    // The inline sums in the header rely on this check: two operands below 10^32 cannot overflow
    // 128 bits, so the raw result can be tested here.
    if (!cabe(u))
        foraDoIntervalo();
    Decimal d;
    d.m_unidades = u;
    return d;
}

Decimal Decimal::deDouble(double v)
{
    const double u = std::round(v * double(Escala));
    // Tested before the cast, since converting a NaN or an out-of-range double to an integer is
    // undefined.
    if (!std::isfinite(u) || std::fabs(u) >= 1e32)
        foraDoIntervalo();
    return deUnidades(i128(u));
}

int64_t Decimal::centavos() const
{
    // 1.005 is 1005000 units; divided by 10000 it leaves a tie and gives 101 cents, and -1.005
    // gives -101.
    const i128 c = divideArredondando(m_unidades, Escala / 100, Arredondamento::MeioParaCima);
    if (c > INT64_MAX || c < -INT64_MAX)
        foraDoIntervalo();
    return int64_t(c);
}

int64_t Decimal::parteInteira() const
{
    // Truncates toward zero, so -1.9 gives -1.
    const i128 p = m_unidades / Escala;
    if (p > INT64_MAX || p < -INT64_MAX)
        foraDoIntervalo();
    return int64_t(p);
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
                // Stopping at 10^26 inside the loop keeps a long run of digits from overflowing
                // the accumulator.
                if (inteiro >= Limite / Escala)
                    return std::nullopt;
            } else if (casasFracao < Casas + 1) {
                fracao = fracao * 10 + d;
                ++casasFracao;
            }
            // digits past the 7th place only matter for a tie, which rounding below ignores
        } else if ((c == QLatin1Char('.') || c == QLatin1Char(',')) && !viuSeparador) {
            viuSeparador = true;
        } else if ((c == QLatin1Char('e') || c == QLatin1Char('E')) && viuDigito) {
            bool ok = false;
            // The whole text is read again, sign included, so an exponent form has only a double's
            // precision.
            const double d = texto.toDouble(&ok);
            if (!ok || !std::isfinite(d) || std::fabs(d) >= 1e26)
                return std::nullopt;
            return deDouble(d);
        } else {
            return std::nullopt;
        }
    }
    if (!viuDigito)
        return std::nullopt;
    // "1234,56" gives 1234 * 10^6 + 56 * 10^4 units; with a seventh digit, "0.0000005" gives 5 /
    // 10, rounded to 1 unit.
    i128 unidades = inteiro * Escala;
    if (casasFracao <= Casas)
        unidades += fracao * potencia10(Casas - casasFracao);
    else
        unidades += divideArredondando(fracao, 10, Arredondamento::MeioParaCima);
    // Rounding the seventh digit can carry the value up to the limit, which must give nullopt here
    // and not an exception.
    if (!cabe(unidades))
        return std::nullopt;
    return deUnidades(negativo ? -unidades : unidades);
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
    // Excess decimals are refused here, whereas parse would round them.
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
    // 1.2345 to 2 places: 1234500 / 10000 rounds to 123, times 10000 is 1230000 units.
    return deUnidades(divideArredondando(m_unidades, passo, modo) * passo);
}

QString Decimal::toString(int casas, QChar separador) const
{
    // Rounding comes before the sign is read, so -0.004 with 2 places prints "0.00" without a
    // minus.
    const Decimal v = casas >= 0 ? arredondado(casas) : *this;
    const i128 u = v.m_unidades;
    const bool neg = u < 0;
    const i128 a = neg ? -u : u;
    const i128 ip = a / Escala;
    const i128 fp = a % Escala;
    // The leading zeros carry the place value: 1.05 has a fraction of 50000 units, which must read
    // "050000".
    QString frac = semSinal(fp).rightJustified(Casas, QLatin1Char('0'));
    if (casas >= 0) {
        frac = frac.left(casas);
    } else {
        while (frac.endsWith(QLatin1Char('0')))
            frac.chop(1);
    }
    QString r = semSinal(ip);
    if (!frac.isEmpty())
        r += separador + frac;
    if (neg && (ip != 0 || fp != 0))
        r.prepend(QLatin1Char('-'));
    return r;
}

Decimal Decimal::operator*(Decimal o) const
{
    i128 p;
    // The raw product carries the scale twice, so it can overflow 128 bits before the division
    // brings it back to units.
    if (__builtin_mul_overflow(m_unidades, o.m_unidades, &p))
        foraDoIntervalo();
    return deUnidades(divideArredondando(p, Escala, Arredondamento::MeioParaCima));
}

Decimal Decimal::operator/(Decimal o) const
{
    if (o.m_unidades == 0)
        throw Exception(QStringLiteral("Divisão por zero."));
    // |units| < 10^32, so units * 10^6 < 10^38 fits 128 bits
    const i128 n = m_unidades * Escala;
    return deUnidades(divideArredondando(n, o.m_unidades, Arredondamento::MeioParaCima));
}

} // namespace kalve
