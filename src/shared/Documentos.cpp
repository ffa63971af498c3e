#include "Documentos.h"

namespace kalve {

namespace {

// Reads at most N characters into `d`; false as soon as a character outside the allowed set shows
// up or the count exceeds N (the result is "not valid" either way, so there is no need to go on).
// The first `letras` positions also take capital letters, valued as the tax authority does (ASCII
// code minus 48, so 'A' is 17); lower case is refused, as the published rule only has capitals.
template <int N, typename Texto>
bool coletaDigitos(Texto texto, bool barraPermitida, int letras, int (&d)[N], int &quantos) noexcept
{
    quantos = 0;
    for (auto ch : texto) {
        const auto c = static_cast<char32_t>(ch);
        if ((c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z' && quantos < letras)) {
            if (quantos == N)
                return false;
            d[quantos++] = int(c - U'0');
        } else if (!(c == U' ' || c == U'-' || c == U'.' || (barraPermitida && c == U'/'))) {
            return false;
        }
    }
    return true;
}

template <typename Texto>
bool cpf(Texto texto) noexcept
{
    int d[11];
    int n = 0;
    if (!coletaDigitos(texto, false, 0, d, n))
        return false;
    if (n == 0)
        return true;
    if (n != 11)
        return false;
    int s1 = 0;
    int s2 = 0;
    for (int i = 0; i < 9; ++i) {
        s1 += (i + 1) * d[i];
        if (i > 0)
            s2 += i * d[i];
    }
    const int primeiro = s1 % 11 % 10;
    s2 += 9 * primeiro;
    const int segundo = s2 % 11 % 10;
    return d[9] == primeiro && d[10] == segundo;
}

template <typename Texto>
bool cnpj(Texto texto) noexcept
{
    static constexpr int pesos1[12] = {6, 7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 9};
    static constexpr int pesos2[13] = {5, 6, 7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 9};
    int d[14];
    int n = 0;
    if (!coletaDigitos(texto, true, 12, d, n))
        return false;
    if (n == 0)
        return true;
    if (n != 14)
        return false;
    int s1 = 0;
    int s2 = 0;
    for (int i = 0; i < 12; ++i)
        s1 += d[i] * pesos1[i];
    // the second sum takes the 13th digit as typed, not the computed first check digit
    for (int i = 0; i < 13; ++i)
        s2 += d[i] * pesos2[i];
    return d[12] == s1 % 11 % 10 && d[13] == s2 % 11 % 10;
}

// Bytes are taken unsigned so that UTF-8 lead bytes never look like ASCII.
struct Bytes {
    QByteArrayView v;
    struct It {
        const char *p;
        char32_t operator*() const { return static_cast<unsigned char>(*p); }
        It &operator++() { ++p; return *this; }
        bool operator!=(const It &o) const { return p != o.p; }
    };
    It begin() const { return {v.data()}; }
    It end() const { return {v.data() + v.size()}; }
};

struct Utf16 {
    QStringView v;
    struct It {
        const QChar *p;
        char32_t operator*() const { return p->unicode(); }
        It &operator++() { ++p; return *this; }
        bool operator!=(const It &o) const { return p != o.p; }
    };
    It begin() const { return {v.data()}; }
    It end() const { return {v.data() + v.size()}; }
};

} // namespace

bool cpfValido(QStringView texto) noexcept { return cpf(Utf16{texto}); }
bool cnpjValido(QStringView texto) noexcept { return cnpj(Utf16{texto}); }
bool cpfValido(QByteArrayView texto) noexcept { return cpf(Bytes{texto}); }
bool cnpjValido(QByteArrayView texto) noexcept { return cnpj(Bytes{texto}); }

void TCheckCPF::setCPF(const QString &cpf)
{
    if (cpf == m_cpf)
        return;
    m_cpf = cpf;
    m_valido = cpfValido(QStringView(m_cpf));
}

void TCheckCGC::setCGC(const QString &cgc)
{
    if (cgc == m_cgc)
        return;
    m_cgc = cgc;
    m_valido = cnpjValido(QStringView(m_cgc));
}

} // namespace kalve
