/*
 * Checks, by tables of input and expected text, how values are formatted for display and how a
 * display format is translated for a spreadsheet. In a format the comma asks for thousands
 * grouping and the point marks the decimals, while the output swaps them, as in 1.234,56. The
 * values are built in memory, so no database is needed.
 */
#include "shared/FormatoExibicao.h"

#include <gtest/gtest.h>

using namespace kalve;
using db::TipoCampo;

namespace {

// Parses text instead of taking a double, so that ties such as 0.005 and 999.995 are exact. The
// literal must be a valid number.
Decimal d(const char *t) { return *Decimal::parse(QString::fromLatin1(t)); }

struct CasoNumero {
    const char *valor;
    const char *formato;
    const char *esperado;
};

// Ties round away from zero (0.005 gives 0,01), a carry can open a new group (999.995 gives
// 1.000,00), and a negative that rounds to zero loses its sign (-0.004 gives 0,00).
TEST(FormatoExibicao, numerosNoFormatoBrasileiro)
{
    // Semicolons separate the formats for positive, negative and zero. A negative section supplies
    // its own sign, so -3 with "0.00;(0.00)" gives (3,00) without a minus.
    const CasoNumero casos[] = {
        {"1234.56", "##,###,##0.00", "1.234,56"},
        {"1234567.891", "##,###,##0.00", "1.234.567,89"},
        {"0", "##,###,##0.00", "0,00"},
        {"-1234.5", "##,###,##0.00", "-1.234,50"},
        {"0.005", "##,###,##0.00", "0,01"},
        {"-0.004", "##,###,##0.00", "0,00"},
        {"1234.56", ",0.00", "1.234,56"},
        {"999.995", ",0.00", "1.000,00"},
        {"1.5", ",0.0000", "1,5000"},
        {"12345.123456", ",0.0000", "12.345,1235"},
        {"-3", ",0.00;-,0.00", "-3,00"},
        {"3", ",0.00;-,0.00", "3,00"},
        {"-3", "0.00;(0.00)", "(3,00)"},
        {"0", "0.00;-0.00;\"zero\"", "zero"},
        {"1234.5", "0.##", "1234,5"},
        {"0.5", "#.00", ",50"},
        {"42", "0", "42"},
        {"7.5", "R$ ,0.00", "R$ 7,50"},
        {"1234.56", "", "1234,56"},
    };
    for (const CasoNumero &c : casos)
        EXPECT_EQ(formataNumero(d(c.valor), QString::fromUtf8(c.formato)), QString::fromUtf8(c.esperado))
            << c.valor << " com " << c.formato;
}

TEST(FormatoExibicao, valoresPorTipoDeCampo)
{
    struct Caso {
        QVariant valor;
        TipoCampo tipo;
        const char *formato;
        const char *esperado;
    };
    // The double 2.675 is stored slightly below that value, yet 2,68 is expected, so rounding must
    // work on its decimal form. In date formats mm is the month, but after hh it means minutes,
    // like nn. Text ignores a numeric format, and Null gives an empty string, not 0,00.
    const Caso casos[] = {
        {QVariant::fromValue(d("1234.5")), TipoCampo::Decimal, "", "1234,5"},
        {QVariant(2.675), TipoCampo::Real, ",0.00", "2,68"},
        {QVariant(qlonglong(1234567)), TipoCampo::Inteiro, "", "1234567"},
        {QVariant(qlonglong(1234567)), TipoCampo::Inteiro, ",0", "1.234.567"},
        {QVariant(QDate(2024, 3, 5)), TipoCampo::Data, "", "05/03/2024"},
        {QVariant(QDate(2024, 3, 5)), TipoCampo::Data, "dd/mm/yyyy", "05/03/2024"},
        {QVariant(QDate(2024, 3, 5)), TipoCampo::Data, "d/m/yy", "5/3/24"},
        {QVariant(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))), TipoCampo::DataHora, "dd/mm/yyyy hh:nn", "05/03/2024 14:07"},
        {QVariant(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))), TipoCampo::DataHora, "hh:mm:ss", "14:07:09"},
        {QVariant(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))), TipoCampo::DataHora, "", "05/03/2024 14:07:09"},
        {QVariant(QStringLiteral("texto")), TipoCampo::Texto, ",0.00", "texto"},
        {QVariant(), TipoCampo::Decimal, ",0.00", ""},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(formataValor(c.valor, c.tipo, QString::fromUtf8(c.formato)), QString::fromUtf8(c.esperado))
            << c.valor.toString().toStdString() << " com " << c.formato;
}

TEST(FormatoExibicao, formatosDePlanilha)
{
    struct Caso {
        const char *formato;
        TipoCampo tipo;
        const char *esperado;
    };
    // A comma anywhere becomes the "#,##0" grouping, also inside a negative section, and nn
    // becomes mm. With an empty format a date gets dd/mm/yyyy, while a decimal or a text stays
    // without one.
    const Caso casos[] = {
        {"##,###,##0.00", TipoCampo::Decimal, "#,##0.00"},
        {",0.00", TipoCampo::Decimal, "#,##0.00"},
        {",0.0000", TipoCampo::Real, "#,##0.0000"},
        {",0.00;-,0.00", TipoCampo::Decimal, "#,##0.00;-#,##0.00"},
        {"0", TipoCampo::Inteiro, "0"},
        {"0.##", TipoCampo::Decimal, "0.##"},
        {"", TipoCampo::Decimal, ""},
        {"", TipoCampo::Data, "dd/mm/yyyy"},
        {"dd/mm/yyyy hh:nn", TipoCampo::DataHora, "dd/mm/yyyy hh:mm"},
        {"", TipoCampo::Texto, ""},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(formatoPlanilha(QString::fromUtf8(c.formato), c.tipo), QString::fromUtf8(c.esperado)) << c.formato;
}

} // namespace
