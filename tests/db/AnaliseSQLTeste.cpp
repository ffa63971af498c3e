/*
 * Checks two pieces of the database layer: the rewriting of named SQL parameters into positional
 * question marks, and the exact decimal arithmetic used for amounts. The rewriting cases are rows
 * of a table run through one parameterised body, which compares the rewritten text and the names
 * in binding order; a separate test looks at the list of distinct names. The decimal tests go from
 * rounding through parsing and arithmetic to the limits of the range. Text that cannot be parsed
 * comes back as an empty optional, while arithmetic and conversions that cannot give a result
 * throw.
 */
#include "db/AnaliseSQL.h"
#include "db/Decimal.h"
#include "db/Erros.h"

#include <gtest/gtest.h>

using kalve::Decimal;
using kalve::db::analisaSql;

namespace {

struct CasoParametros {
    const char *texto;
    const char *posicional;
    // One name per question mark in posicional, in the same order and spelled as in the text; a
    // row where the two disagree would bind values to the wrong places.
    QStringList ocorrencias;
};

class AnaliseSQL : public ::testing::TestWithParam<CasoParametros> {};

TEST_P(AnaliseSQL, encontraOsParametrosCertos)
{
    const auto &c = GetParam();
    const auto r = analisaSql(QString::fromUtf8(c.texto));
    EXPECT_EQ(r.textoPosicional.toStdString(), std::string(c.posicional));
    EXPECT_EQ(r.ocorrencias, c.ocorrencias);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, AnaliseSQL,
    ::testing::Values(
        CasoParametros{"SELECT * FROM T WHERE A = :A AND B = :b_2", "SELECT * FROM T WHERE A = ? AND B = ?", {"A", "b_2"}},
        // the same name twice is bound twice
        CasoParametros{"WHERE :EMPRESA = 0 OR E = :empresa", "WHERE ? = 0 OR E = ?", {"EMPRESA", "empresa"}},
        // quoted text and quoted identifiers keep their colons
        CasoParametros{"SELECT ':X', 'it''s :Y', \"a:b\" FROM T WHERE C = :Z",
                       "SELECT ':X', 'it''s :Y', \"a:b\" FROM T WHERE C = ?", {"Z"}},
        // comments are not sent, and their colons are no parameters
        CasoParametros{"SELECT 1 /* :NAO */ FROM T -- :TAMBEM_NAO\nWHERE A = :SIM", "SELECT 1   FROM T  \nWHERE A = ?", {"SIM"}},
        // a doubled colon is a literal colon
        CasoParametros{"SELECT 'x' || '::' , 10::5 FROM T", "SELECT 'x' || '::' , 10:5 FROM T", {}},
        // an inactive condition block is one comment, its doubled-colon parameters vanish
        CasoParametros{"SELECT * FROM T\nWHERE 1=1\n/*CRITERIO-E(R) AND E = ::EMPRESA CRITERIO-E(R)*/\nAND X = :X",
                       "SELECT * FROM T\nWHERE 1=1\n \nAND X = ?", {"X"}},
        CasoParametros{"SELECT * FROM T\nWHERE 1=1\n/*CRITERIO-E(I)*/ AND E = :EMPRESA /*CRITERIO-E(F)*/",
                       "SELECT * FROM T\nWHERE 1=1\n  AND E = ?  ", {"EMPRESA"}},
        // a colon not followed by a name stays
        CasoParametros{"SELECT 1 FROM T WHERE A := B", "SELECT 1 FROM T WHERE A := B", {}},
        // a comment left open runs to the end
        CasoParametros{"SELECT :A /* :B", "SELECT ?  ", {"A"}},
        // digits make a name too (positional style of the server text)
        CasoParametros{"select MENSAGEM_ERRO(:1) mensagem", "select MENSAGEM_ERRO(?) mensagem", {"1"}}));

TEST(AnaliseSQLNomes, distintosSemCaixaNaOrdemDaPrimeiraAparicao)
{
    const auto r = analisaSql(QStringLiteral("SELECT :b, :A, :B, :a, :c"));
    // The first spelling wins: B and a repeat b and A under another case and are dropped here,
    // while ocorrencias still counts all five places to bind.
    EXPECT_EQ(r.nomes, (QStringList{"b", "A", "c"}));
    EXPECT_EQ(r.ocorrencias.size(), 5);
}

TEST(Decimal, arredondaMeioParaParEParaCima)
{
    // Ties decide this table. 0.125 lies midway between 0.12 and 0.13: MeioParaPar takes the even
    // 2, MeioParaCima takes 0.13. 0.135 goes to 0.14 because 4 is even. For -0.125, MeioParaCima
    // gives -0.13, so it moves away from zero and not towards the larger number.
    struct Caso {
        const char *valor;
        int casas;
        Decimal::Arredondamento modo;
        const char *esperado;
    } casos[] = {
        {"31.4813", 2, Decimal::Arredondamento::MeioParaPar, "31.48"},
        {"0.125", 2, Decimal::Arredondamento::MeioParaPar, "0.12"},
        {"0.135", 2, Decimal::Arredondamento::MeioParaPar, "0.14"},
        {"0.125", 2, Decimal::Arredondamento::MeioParaCima, "0.13"},
        {"-0.125", 2, Decimal::Arredondamento::MeioParaCima, "-0.13"},
        {"-0.125", 2, Decimal::Arredondamento::MeioParaPar, "-0.12"},
        {"2.5", 0, Decimal::Arredondamento::MeioParaPar, "2"},
    };
    // The parse result is dereferenced without a check, so a value added to the table must be one
    // that parse accepts.
    for (const auto &c : casos)
        EXPECT_EQ(Decimal::parse(QString::fromLatin1(c.valor))->arredondado(c.casas, c.modo).toString(c.casas).toStdString(),
                  std::string(c.esperado))
            << c.valor;
}

TEST(Decimal, contasExatasDeDinheiro)
{
    const Decimal valor = *Decimal::parse(QStringLiteral("1234.56"));
    const Decimal perc = *Decimal::parse(QStringLiteral("2.55"));
    // 2.55 % of 1,234.56 is 31.48128, which rounds to 31.48
    EXPECT_EQ((valor * perc / Decimal(100)).arredondado(2, Decimal::Arredondamento::MeioParaPar).toString(2), "31.48");
    // The same sum in binary doubles is 0.30000000000000004. Without a number of places, toString
    // writes no padding zeros.
    EXPECT_EQ((*Decimal::parse("0.1") + *Decimal::parse("0.2")).toString(), "0.3");
    EXPECT_EQ(Decimal::deInteiroEDecimais(QStringLiteral("00000123"), QStringLiteral("45"))->toString(2), "123.45");
    // A blank field is no amount, which differs from zero: the caller gets an empty optional and
    // has to decide.
    EXPECT_FALSE(Decimal::deInteiroEDecimais(QStringLiteral("        "), QStringLiteral("  ")).has_value());
    EXPECT_FALSE(Decimal::deInteiroEDecimais(QStringLiteral("12a"), QStringLiteral("00")).has_value());
    // A comma is accepted as the decimal mark, but a point for thousands together with it is
    // refused, as the next check shows.
    EXPECT_EQ(Decimal::parse(QStringLiteral("1050,01"))->toString(2, QLatin1Char(',')), "1050,01");
    EXPECT_FALSE(Decimal::parse(QStringLiteral("1.234,56")).has_value());
    // This is the double one step below 1050; its binary noise must not show up in the cents.
    EXPECT_EQ(Decimal::deDouble(1049.9999999999998).toString(2), "1050.00");
    EXPECT_THROW((void)(Decimal(1) / Decimal()), kalve::Exception);
}

// 13 integer digits and two decimals, the widest amount of any return file, and sums of many of
// them: exact, and past the range an error, never another amount.
TEST(Decimal, limitesSemDarAVolta)
{
    const Decimal maximo = *Decimal::parse(QStringLiteral("9999999999999.99"));
    EXPECT_EQ(maximo.toString(2), "9999999999999.99");
    // Counted in millionths this amount is 9223372036854780000, just above the largest signed
    // 64-bit integer, 9223372036854775807.
    EXPECT_EQ(Decimal::deInteiroEDecimais(QStringLiteral("9223372036854"), QStringLiteral("78"))->toString(2),
              "9223372036854.78");
    // The amount has 15 significant digits, which is as many as a double is sure to give back
    // unchanged.
    EXPECT_EQ(Decimal::deDouble(maximo.toDouble()).toString(2), "9999999999999.99");
    EXPECT_EQ(maximo.centavos(), 999999999999999LL);
    // Starts at zero. A million additions reach 9999999999999990000.00, beyond a signed 64-bit
    // integer even without the cents.
    Decimal soma;
    for (int i = 0; i < 1000000; ++i)
        soma += maximo;
    EXPECT_EQ(soma.toString(2), "9999999999999990000.00");
    EXPECT_EQ((-soma).toString(2), "-9999999999999990000.00");
    EXPECT_EQ((maximo * maximo).toString(), "99999999999999800000000000.0001");
    EXPECT_EQ((soma / maximo).toString(), "1000000");

    // Twenty-six nines still parse and one more does not. The limit is the same on the negative
    // side: -enorme is valid, and taking 1 from it throws.
    const Decimal enorme = *Decimal::parse(QStringLiteral("99999999999999999999999999"));
    EXPECT_FALSE(Decimal::parse(QStringLiteral("100000000000000000000000000")).has_value());
    EXPECT_FALSE(Decimal::parse(QStringLiteral("-1e30")).has_value());
    EXPECT_THROW((void)(enorme + Decimal(1)), kalve::EConvertError);
    EXPECT_THROW((void)(-enorme - Decimal(1)), kalve::EConvertError);
    EXPECT_THROW((void)(enorme * enorme), kalve::EConvertError);
    EXPECT_THROW((void)(enorme / *Decimal::parse(QStringLiteral("0.5"))), kalve::EConvertError);
    EXPECT_THROW((void)Decimal::deDouble(1e300), kalve::EConvertError);
    // The value itself is valid, but parteInteira cannot return it and throws instead of giving a
    // cut number.
    EXPECT_THROW((void)enorme.parteInteira(), kalve::EConvertError);
}

} // namespace
