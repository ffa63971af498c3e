#pragma once
#include <QMetaType>
#include <QString>
#include <cstdint>
#include <optional>

namespace kalve {

// Exact fixed-point number with 6 decimal places: amounts, rates and percentages.
// Amounts are rounded to 2 places wherever they cross a boundary (storage, display, comparison).
//
// 128 bits hold any NUMERIC(15,2) with room for the sums of millions of them. A result beyond
// +-10^26 is an overflow: parsing gives no value, every operation throws EConvertError, so an
// amount can never wrap around to another one.
class Decimal {
public:
    using Unidades = __int128;
    static constexpr int Casas = 6;
    static constexpr int64_t Escala = 1000000;
    static constexpr Unidades Limite = Unidades(100000000000000000LL) * Unidades(1000000000000000LL);   // 10^32 units

    enum class Arredondamento { MeioParaCima, MeioParaPar };

    constexpr Decimal() = default;
    Decimal(int v) : m_unidades(Unidades(v) * Escala) {}
    Decimal(long long v) : m_unidades(Unidades(v) * Escala) {}
    Decimal(long v) : m_unidades(Unidades(v) * Escala) {}
    // Throws EConvertError beyond the range.
    static Decimal deUnidades(Unidades u);
    static Decimal deCentavos(int64_t c) { return deUnidades(Unidades(c) * (Escala / 100)); }
    // Rounds a binary double to the nearest unit of the 6th place (values read from REAL columns).
    static Decimal deDouble(double v);
    // Parses "-1234.56", "1234,56", "1.234,56" is not accepted (thousands separators are display only).
    static std::optional<Decimal> parse(const QString &texto);
    // Integer digits and decimal digits given separately, e.g. a return file's "0000012345" read as 8+2.
    static std::optional<Decimal> deInteiroEDecimais(const QString &inteiro, const QString &decimais);

    Unidades unidades() const { return m_unidades; }
    // Rounded half-up to cents.
    int64_t centavos() const;
    double toDouble() const { return double(m_unidades) / double(Escala); }
    // Throws EConvertError when the whole part does not fit 64 bits.
    int64_t parteInteira() const;
    bool isZero() const { return m_unidades == 0; }
    bool negativo() const { return m_unidades < 0; }

    Decimal arredondado(int casas, Arredondamento modo = Arredondamento::MeioParaCima) const;
    Decimal abs() const { return deUnidades(m_unidades < 0 ? -m_unidades : m_unidades); }

    // Plain text with '.' as separator and exactly `casas` places (casas < 0: as few as needed).
    QString toString(int casas = -1, QChar separador = QLatin1Char('.')) const;

    Decimal operator+(Decimal o) const { return deUnidades(m_unidades + o.m_unidades); }
    Decimal operator-(Decimal o) const { return deUnidades(m_unidades - o.m_unidades); }
    Decimal operator-() const { return deUnidades(-m_unidades); }
    Decimal operator*(Decimal o) const;   // exact product, then rounded half-up at the 6th place
    Decimal operator/(Decimal o) const;   // rounded half-up at the 6th place; throws on zero
    Decimal &operator+=(Decimal o) { return *this = *this + o; }
    Decimal &operator-=(Decimal o) { return *this = *this - o; }
    auto operator<=>(const Decimal &) const = default;
    bool operator==(const Decimal &) const = default;

private:
    // Aligned as a double, so that a QVariant keeps a Decimal in place, as it keeps a double,
    // instead of allocating one for every amount of a dataset.
    typedef __int128 UnidadesGuardadas __attribute__((aligned(8)));
    UnidadesGuardadas m_unidades = 0;
};

static_assert(alignof(Decimal) <= alignof(double) && sizeof(Decimal) == 16);

} // namespace kalve

Q_DECLARE_METATYPE(kalve::Decimal)
