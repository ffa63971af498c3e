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
    Caso{"529.982.247-24", false},
    Caso{"12A.456.789-80", false}));     // letters belong to the CNPJ only; 'A' as 17 would pass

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
    Caso{"45.997.418/0001-35", false},
    // alphanumeric: letters count as their ASCII code minus 48 ('A' = 17)
    Caso{"12.ABC.345/01DE-35", true},   // the tax authority's own example
    Caso{"12ABC34501DE35", true},
    Caso{"12.ABC.345/01DE-36", false},
    Caso{"12.ABC.345/01DE-45", false},
    Caso{"AB.CDE.FGH/IJKL-80", true},
    Caso{"12.345.678/ABCD-06", true},   // letters in the branch part only
    Caso{"12ABC34501D35", false},       // 13 characters
    Caso{"12ABC34501DE3E", false},      // check digits are never letters
    Caso{"12.abc.345/01de-35", false},  // only capitals: not folded to upper case...
    Caso{"12abc34501de05", false},      // ...nor valued by their own code, which would make this pass
    Caso{"12@BC34501DE63", false},      // '@' sits between '9' and 'A' and would pass as 16
    Caso{"12.ÀBC.345/01DE-35", false}));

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
