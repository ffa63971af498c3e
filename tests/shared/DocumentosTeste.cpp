#include "shared/Documentos.h"

#include <gtest/gtest.h>

using namespace kalve;

namespace {

struct Caso {
    const char *texto;   // UTF-8
    bool valido;
};

void PrintTo(const Caso &c, std::ostream *os) { *os << '"' << c.texto << '"'; }

class Cpf : public ::testing::TestWithParam<Caso> {};
class Cnpj : public ::testing::TestWithParam<Caso> {};

TEST_P(Cpf, digitosVerificadores)
{
    const Caso c = GetParam();
    const QString texto = QString::fromUtf8(c.texto);
    EXPECT_EQ(cpfValido(QStringView(texto)), c.valido);
    EXPECT_EQ(cpfValido(QByteArrayView(c.texto)), c.valido);
    TCheckCPF chk;
    chk.setCPF(texto);
    EXPECT_EQ(chk.CPF(), texto);
    EXPECT_EQ(chk.Valid(), c.valido);
}

INSTANTIATE_TEST_SUITE_P(Tabela, Cpf, ::testing::Values(
    Caso{"123.456.789-09", true},
    Caso{"12345678909", true},
    Caso{" 123 456 789 09 ", true},
    Caso{"123.456.789-00", false},
    Caso{"123.456.789-90", false},      // check digits swapped
    Caso{"", true},                     // no digit at all: an empty field is accepted
    Caso{" .- ", true},
    Caso{"12345", false},
    Caso{"123.456.789-091", false},     // 12 digits
    Caso{"111.111.111-11", true},       // one repeated digit passes
    Caso{"000.000.000-00", true},
    Caso{"999.999.999-99", true},
    Caso{"123.456.789/09", false},      // '/' belongs to the CNPJ only
    Caso{"123.456.789-0X", false},
    Caso{"abc", false},
    Caso{"123.456.789-09\t", false},    // only the blank itself separates
    Caso{"１23.456.789-09", false},     // full-width digit is a foreign character
    Caso{"529.982.247-25", true},
    Caso{"529.982.247-24", false}));

TEST_P(Cnpj, digitosVerificadores)
{
    const Caso c = GetParam();
    const QString texto = QString::fromUtf8(c.texto);
    EXPECT_EQ(cnpjValido(QStringView(texto)), c.valido);
    EXPECT_EQ(cnpjValido(QByteArrayView(c.texto)), c.valido);
    TCheckCGC chk;
    chk.setCGC(texto);
    EXPECT_EQ(chk.CGC(), texto);
    EXPECT_EQ(chk.Valid(), c.valido);
}

INSTANTIATE_TEST_SUITE_P(Tabela, Cnpj, ::testing::Values(
    Caso{"11.222.333/0001-81", true},
    Caso{"11222333000181", true},
    Caso{"11 222 333 0001 81", true},
    Caso{"11.222.333/0001-80", false},
    Caso{"11.222.333/0001-18", false},
    Caso{"", true},
    Caso{"  /  ", true},
    Caso{"1122233300018", false},       // 13 digits
    Caso{"112223330001811", false},     // 15 digits
    Caso{"00.000.000/0000-00", true},   // passes the arithmetic; no special case for it
    Caso{"11.111.111/1111-11", false},  // unlike the CPF, other repeated digits fail the weights
    Caso{"11.222.333/0001-8l", false},
    Caso{"11.222.333\\0001-81", false},
    Caso{"11.222.333/0001–81", false},  // en dash is not a hyphen
    Caso{"45.997.418/0001-53", true},
    Caso{"45.997.418/0001-35", false}));

TEST(TCheckCPF, recalculaAoMudarOTexto)
{
    TCheckCPF chk;
    EXPECT_TRUE(chk.Valid());
    chk.setCPF(QStringLiteral("123.456.789-00"));
    EXPECT_FALSE(chk.Valid());
    chk.setCPF(QStringLiteral("123.456.789-09"));
    EXPECT_TRUE(chk.Valid());
    chk.setCPF(QString());
    EXPECT_TRUE(chk.Valid());

    TCheckCGC cgc;
    cgc.setCGC(QStringLiteral("11.222.333/0001-80"));
    EXPECT_FALSE(cgc.Valid());
    cgc.setCGC(QStringLiteral("11.222.333/0001-81"));
    EXPECT_TRUE(cgc.Valid());
}

} // namespace
