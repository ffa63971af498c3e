/*
 * Checks routines that verify and split Brazilian payment bar codes and typed lines, along with
 * CPF and CNPJ verdicts and two digit helpers. The sample codes at the top feed tables of cases,
 * and confere sends each case through both overloads of verifica, one taking text and one taking
 * bytes. The routines beneath are also called directly, because they report bad characters by
 * throwing where verifica returns false. The last test compares the two overloads on generated
 * inputs, using the text overload to repair check digits. An error common to both overloads would
 * therefore show only in the tables with fixed verdicts.
 */
#include "shared/CodigoBarras.h"

#include "shared/Mensagens.h"

#include <gtest/gtest.h>
#include <array>
#include <map>
#include <random>

using namespace kalve;

// GoogleTest finds this overload by argument-dependent lookup, so a failed comparison prints the
// string's text in quotes.
[[maybe_unused]] static void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Bradesco (237), currency 9, due 2024-05-20 (factor 9722), R$ 123,45, free field
// 1234 09 00000012345 0012345 0. Weights 2..9 from position 44 leftwards, skipping position 5:
//   positions 1-4   2379        x 4,3,2,9                = 112
//   positions 6-9   9722        x 8,7,6,5                = 143
//   positions 10-19 0000012345  x 4,3,2,9,8,7,6,5,4,3    =  65
//   positions 20-44 free field  x 2,9,8,...,3,2          = 232
// 552 = 50 x 11 + 2, so the general digit is 11 - 2 = 9.
const char *const Boleto = "23799972200000123451234090000001234500123450";
// Fields 23791234-0 / 5900000012-3 / 4500123450-4 by modulus 10 (field 1: 0x2 4x1 3x2 2x1 1x2 9x1
// 7x2=14->5 3x1 2x2 = 35, so 5), then the general digit 9, the factor and the amount.
const char *const LinhaBoleto = "23791234059000000123145001234504997220000012345";

// Arrecadação bar codes; third digit 6/7 -> modulus 10, 8/9 -> modulus 11.
const char *const Arrec6 = "82660000001234500012024052012345678901234567";   // due 2024-05-20 at 20-27
// Positions 5-15 hold the amount in centavos, here 00000987654 for R$ 9.876,54. The second digit,
// 6, is what moves the date from 20-27 to 24-31.
const char *const Arrec7 = "86730000098765412345678202312310000000000000";   // segment 6: due at 24-31
// The amount 00000000100 is R$ 1,00, and the due date 2025-01-31 stands at 20-27.
const char *const Arrec8 = "83860000000010000422025013199999999999999999";
// The second digit is 6 again, so the due date 2024-02-29 stands at 24-31, after an amount of R$
// 50,00.
const char *const Arrec9 = "86900000000500087654321202402291111111111111";
// A line is the bar code cut into four blocks of 11, each followed by its own check digit under
// the modulus of the third digit. Block 1 here is 82660000001: from the right 1x2 + 6x1 +
// 6x2=12->3 + 2x1 + 8x2=16->7 = 20, so its digit is 0.
const char *const LinhaArrec6 = "826600000010234500012021405201234565789012345672";
const char *const LinhaArrec7 = "867300000983765412345678820231231003000000000000";
const char *const LinhaArrec8 = "838600000000010000422026501319999998999999999997";
const char *const LinhaArrec9 = "869000000009500087654328120240229119111111111112";

// One input with the verdict that both overloads must give; porque serves only to identify the
// case in a failure message.
struct Caso {
    const char *texto;   // Latin-1
    bool valido;
    const char *porque;
};

// Each byte becomes the character with the same code, so bytes above 0x7F keep one character each
// and the text has the same length as the bytes.
QString latin1(const char *t) { return QString::fromLatin1(t); }

// Both paths must agree with the expected verdict.
void confere(TipoVerificacao tipo, const std::vector<Caso> &casos)
{
    for (const Caso &c : casos) {
        // The trace is attached to failures in this iteration only, which tells apart cases that
        // share the two expectations below.
        SCOPED_TRACE(std::string(c.texto) + " - " + c.porque);
        // The temporary string lives until the end of the full expression, so the view stays valid
        // during the call.
        EXPECT_EQ(verifica(tipo, QStringView(latin1(c.texto))), c.valido);
        EXPECT_EQ(verifica(tipo, QByteArrayView(c.texto)), c.valido);
    }
}

} // namespace

TEST(CodigoBarrasBoleto, codigoDeBarras)
{
    // The remainder cases vary only the last two digits. Ending in 06 instead of 50 changes the
    // sum from 552 to 552 - 15 + 12 = 549 = 49 x 11 + 10, and 11 - 10 = 1. Remainders 0 and 1
    // would give 11 and 10, which are replaced by 1, so a correct general digit is never 0. The
    // literal with \xB9 is split because the hexadecimal escape would otherwise swallow the digits
    // after it. Unicode gives that character the digit value 1, yet it must be refused.
    confere(TipoVerificacao::BoletoBarra, {
        {Boleto, true, "hand-computed digit 9"},
        {"23790972200000123451234090000001234500123450", false, "general digit changed"},
        {"2379997220000012345123409000000123450012345", true, "43 digits: position 44 counts 0"},
        {"237999722000001234512340900000012345001234500", false, "45 digits"},
        {"23791972200000123451234090000001234500123401", true, "remainder 0 gives 1"},
        {"23791972200000123451234090000001234500123407", true, "remainder 1 gives 1"},
        {"23791972200000123451234090000001234500123406", true, "remainder 10 gives 1"},
        {"23792972200000123451234090000001234500123406", false, "remainder 10 does not give 2"},
        {"00001", true, "shortest: all zeros, remainder 0"},
        {"00000", false, "shortest with a wrong digit"},
        {"0001", false, "under 5 characters"},
        {"", false, "empty"},
        {"2379997220000012345123409000000123450012345X", false, "letter"},
        {"2379 99722000001234512340900000012345001234", false, "blank"},
        {"2379\xB9" "9722000001234512340900000012345001234", false, "Latin-1 superscript one"},
    });
}

TEST(CodigoBarrasBoleto, rotinaDoCodigoDeBarras)
{
    // beyond 44 nothing is read, below 5 the missing digits count 0
    EXPECT_TRUE(DigitoCodBarraConfere(QString(latin1(Boleto) + QStringLiteral("0Z"))));
    EXPECT_FALSE(DigitoCodBarraConfere(u"0000"));   // digit 1 expected, the missing one is 0
    EXPECT_FALSE(DigitoCodBarraConfere(u""));
    // The letter stands at position 5, 1 and 44 in turn: the check digit and both ends of the
    // range are all converted, and a failure throws instead of counting 0.
    for (const char16_t *t : {u"2379X", u"X", u"2379997220000012345123409000000123450012345A"}) {
        SCOPED_TRACE(QString::fromUtf16(t).toStdString());
        EXPECT_THROW(DigitoCodBarraConfere(t), EConvertError);
    }
    // EXPECT_THROW would not give access to the exception, and the message has to name the
    // offending character, so it is caught by hand.
    try {
        DigitoCodBarraConfere(u"23Y99");
        ADD_FAILURE() << "no conversion error";
    } catch (const EConvertError &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("'Y' não é um dígito válido"));
    }
}

TEST(CodigoBarrasBoleto, linhaDigitavel)
{
    // Only the three field digits decide the verdict. Field 2 gives 3x2 + 2x1 + 1x2 + 9x1 = 19, so
    // 1; field 3 gives 5 + 8 + 3 + 4 + 1 + (5x2=10->1) + 4 = 26, so 4. The last digit read is the
    // 32nd character, which is why 32 characters suffice and 31 do not, although anything over 47
    // is refused.
    confere(TipoVerificacao::BoletoLinha, {
        {LinhaBoleto, true, "line of the hand-computed bar code"},
        {"23791234059000000123145001234504097220000012345", true, "general digit is not checked"},
        {"23791234069000000123145001234504997220000012345", false, "field 1 digit"},
        {"23791234059000000123045001234504997220000012345", false, "field 2 digit"},
        {"23791234059000000123145001234505997220000012345", false, "field 3 digit"},
        {"23791234059000000123145001234504XXXXXXXXXXXXXXX", true, "from 33 on nothing is read"},
        {"23791234059000000123145001234504", true, "32 characters"},
        {"2379123405900000012314500123450", false, "31 characters"},
        {"237912340590000001231450012345049972200000123450", false, "48 characters"},
        {"2379X234059000000123145001234504997220000012345", false, "letter in field 1"},
        {"23791234059000000123145001234X04997220000012345", false, "letter in field 3"},
        {"23791.23405 90000.001231 45001.234504 9 97220000012345", false, "formatted line"},
        {"", false, "empty"},
    });
}

TEST(CodigoBarrasBoleto, rotinaDaLinhaDigitavel)
{
    // a bad field does not spare the fields after it from conversion
    EXPECT_THROW(DacsLinhaDigitavelConferem(u"23791234069000000123145001234X04"), EConvertError);
    // A line one character short throws here, while the same text is a plain false from verifica
    // in the table above.
    EXPECT_THROW(DacsLinhaDigitavelConferem(u"2379123405900000012314500123450"), EConvertError);
    EXPECT_TRUE(DacsLinhaDigitavelConferem(u"23791234059000000123145001234504!"));
}

TEST(CodigoBarrasArrecadacao, digito)
{
    struct CasoDigito {
        const char16_t *digitos;
        int modulo;
        int esperado;
        const char *porque;
    };
    // Weights run from the right: 2,1,2,1 with the digits of each product added for modulus 10,
    // and 2 to 9 repeating for modulus 11. For example 91 by 10 is 1x2 + 9x1 = 11, so 10 - 1 = 9,
    // and 31 by 11 is 1x2 + 3x3 = 11, remainder 0, so 0. Unlike the general digit of a boleto,
    // remainders 0 and 1 give 0 here, not 1.
    const CasoDigito casos[] = {
        {u"", 10, 0, "no digit"},
        {u"", 11, 0, "no digit"},
        {u"0000", 11, 0, "sum 0"},
        {u"4", 10, 2, "08 counts 8"},
        {u"7", 10, 5, "14 counts 5"},
        {u"5", 10, 9, "10 counts 1"},
        {u"9", 10, 1, "18 counts 9"},
        {u"91", 10, 9, "weights 2,1"},
        {u"19", 10, 0, "sum 10 gives 0"},
        {u"9-1", 10, 9, "a separator uses up no weight"},
        {u"1", 11, 9, "sum 2"},
        {u"31", 11, 0, "remainder 0"},
        {u"6", 11, 0, "remainder 1"},
        {u"5", 11, 1, "remainder 10"},
        {u"10000000", 11, 2, "eighth weight is 9"},
        {u"100000000", 11, 9, "ninth weight is 2 again"},
        {u"1a0000000", 11, 2, "a letter uses up no weight"},
        {u"\u0663", 10, 0, "an Arabic-Indic digit is skipped"},
        {u"5", 0, 1, "another modulus is 11"},
    };
    for (const CasoDigito &c : casos) {
        SCOPED_TRACE(c.porque);
        EXPECT_EQ(DigitoArrecadacao(c.digitos, c.modulo), c.esperado);
    }
}

TEST(CodigoBarrasArrecadacao, codigoDeBarras)
{
    // The general digit is the fourth character and is compared with the digit computed from the
    // others. Missing or not a digit, it counts 0, so a text whose other characters add up to 0
    // passes, as "0" and "abc" do. The upper limit of 44 characters still applies, and empty text
    // is refused before any of this matters.
    confere(TipoVerificacao::ArrecadacaoBarra, {
        {Arrec6, true, "modulus 10 by 6"},
        {Arrec7, true, "modulus 10 by 7"},
        {Arrec8, true, "modulus 11 by 8"},
        {Arrec9, true, "modulus 11 by 9"},
        {"82670000001234500012024052012345678901234567", false, "general digit changed"},
        {"83660000000010000422025013199999999999999999", false, "digit of modulus 10 under an 8"},
        {"826X0000000000700012024052012345678901234567", true, "a letter as general digit counts 0"},
        {"826000000X1234500012024052012345678901234567", true, "letters elsewhere are skipped"},
        {"826600000012345000120240520123456789012345670", false, "45 characters"},
        {"0", true, "only the general digit is missing, and it counts 0"},
        {"abc", true, "no digit at all"},
        {"", false, "empty"},
    });
}

TEST(CodigoBarrasArrecadacao, linhaDigitavel)
{
    // Both levels of check digits must hold. In the row starting 8267 the fourth digit went from 6
    // to 7, which raises the sum of block 1 from 20 to 21 and its digit from 0 to 9. The blocks
    // then agree, and only the general digit reveals the change. The length must be exactly 48,
    // with no separators.
    confere(TipoVerificacao::ArrecadacaoLinha, {
        {LinhaArrec6, true, "modulus 10 by 6"},
        {LinhaArrec7, true, "modulus 10 by 7"},
        {LinhaArrec8, true, "modulus 11 by 8"},
        {LinhaArrec9, true, "modulus 11 by 9"},
        {"826600000011234500012021405201234565789012345672", false, "block 1 digit"},
        {"826600000010234500012021405201234565789012345673", false, "block 4 digit"},
        {"826700000019234500012021405201234565789012345672", false, "block digits agree, general digit not"},
        {"82660000001023450001202140520123456578901234567", false, "47 characters"},
        {"8266000000102345000120214052012345657890123456720", false, "49 characters"},
        {"82660000001 234500012021 405201234565 789012345672", false, "blocks with blanks"},
        {"", false, "empty"},
    });
}

TEST(CodigoBarrasOutros, tipoVerificacao)
{
    // Names match exactly: a capital letter, a trailing blank or a shortened name gives nullopt,
    // not the nearest kind.
    const std::pair<const char *, std::optional<TipoVerificacao>> casos[] = {
        {"cpf", TipoVerificacao::Cpf},
        {"cnpj", TipoVerificacao::Cnpj},
        {"boleto_barcode", TipoVerificacao::BoletoBarra},
        {"boleto_line", TipoVerificacao::BoletoLinha},
        {"arrecadacao_barcode", TipoVerificacao::ArrecadacaoBarra},
        {"arrecadacao_line", TipoVerificacao::ArrecadacaoLinha},
        {"CPF", std::nullopt},
        {"cpf ", std::nullopt},
        {"boleto", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &[nome, tipo] : casos) {
        SCOPED_TRACE(nome);
        EXPECT_EQ(tipoVerificacao(nome), tipo);
    }
}

TEST(CodigoBarrasOutros, documentos)
{
    // Punctuation is ignored, and an empty field is valid, unlike in the four bar code kinds. For
    // 123.456.789 the weights 10 to 2 sum to 210, remainder 1, so 0; then 11 to 2 sum to 255,
    // remainder 2, so 9.
    confere(TipoVerificacao::Cpf, {
        {"123.456.789-09", true, "valid"},
        {"123.456.789-00", false, "wrong digits"},
        {"", true, "empty field"},
        {"111.111.111-11", true, "one repeated digit passes, as in the ERP"},
        {"1234567890A", false, "a letter"},
        {"1234567890", false, "ten digits"},
    });
    // For 11.222.333/0001 the first sum is 102, remainder 3, so 8; the second is 120, remainder
    // 10, so 1.
    confere(TipoVerificacao::Cnpj, {
        {"11.222.333/0001-81", true, "valid"},
        {"11.222.333/0001-80", false, "wrong digit"},
        {"", true, "empty field"},
        {"00000000000000", true, "one repeated digit passes, as in the ERP"},
        {"11222333000I81", false, "a letter"},
    });
}

TEST(CodigoBarrasOutros, completaZerosEsquerda)
{
    struct CasoZeros {
        const char16_t *texto;
        int largura;
        const char16_t *esperado;
    };
    // The width is a minimum: longer text is not cut, and a negative width adds nothing. The count
    // of zeros uses the untrimmed length, so "  12 " with 5 characters and width 7 gets 2 zeros
    // and ends up as 0012, shorter than the width.
    const CasoZeros casos[] = {
        {u"123", 7, u"0000123"},
        {u"", 3, u"000"},
        {u"1234567", 7, u"1234567"},
        {u"12345678", 7, u"12345678"},
        {u"  12 ", 7, u"0012"},   // zeros by the length before trimming
        {u" 12 ", 3, u"12"},
        {u"\t1", 3, u"0\t1"},     // only blanks go
        {u"abc", -1, u"abc"},
    };
    for (const CasoZeros &c : casos) {
        SCOPED_TRACE(QString::fromUtf16(c.texto).toStdString());
        EXPECT_EQ(CompletaZerosEsquerda(QString::fromUtf16(c.texto), c.largura), QString::fromUtf16(c.esperado));
    }
}

TEST(CodigoBarrasOutros, digitoModulo11Peso7)
{
    // Weights go from 2 to 7 from the right and then start again at 2, so in 1234567 the leading 1
    // has weight 2. Remainder 7 gives 11 - 7 = 4, and remainders 0 and 1 both give 0.
    const std::pair<const char16_t *, const char16_t *> casos[] = {
        {u"1234567", u"4"},   // 2+14+18+20+20+18+14 = 106, remainder 7
        {u"123", u"6"},       // 0000123: 4+6+6 = 16, remainder 5
        {u"14", u"0"},        // 0000014: 3+8 = 11, remainder 0
        {u"6", u"0"},         // 12, remainder 1
        {u"5", u"1"},         // 10, remainder 10
        {u"", u"0"},
        {u"1234567 ", u"4"},  // blanks make up for zeros
    };
    for (const auto &[numero, digito] : casos) {
        SCOPED_TRACE(QString::fromUtf16(numero).toStdString());
        EXPECT_EQ(DigitoModulo11Peso7(QString::fromUtf16(numero)), QString::fromUtf16(digito));
    }
    // Too many digits, a letter and an inner blank throw. " 123456" throws as well: it has seven
    // characters but only six digits.
    for (const char16_t *numero : {u"12345678", u"12a", u" 123456", u"1234 67"}) {
        SCOPED_TRACE(QString::fromUtf16(numero).toStdString());
        EXPECT_THROW(DigitoModulo11Peso7(QString::fromUtf16(numero)), EConvertError);
    }
}

TEST(CodigoBarrasSepara, blocosValorEVencimento)
{
    // An emissao left as {} is an invalid date and stands for no issue date; an invalid vencimento
    // means the result must carry no due date.
    struct CasoSepara {
        const char *codigo;
        QDate emissao;
        std::array<const char *, 4> blocos;
        qint64 centavos;
        QDate vencimento;   // invalid: none
        const char *porque;
    };
    // The blocks keep the characters of the code as they are, letters included, and add one digit
    // each; an empty block is just the digit 0. A due date is dropped if it is not a real date or
    // lies before the issue date, while the same day is kept. A letter within positions 5-15 turns
    // the whole amount into 0 without stopping the split or affecting the date.
    const CasoSepara casos[] = {
        {Arrec6, {}, {"826600000010", "234500012021", "405201234565", "789012345672"}, 12345,
         {2024, 5, 20}, "date at 20-27, no issue date"},
        {Arrec7, {}, {"867300000983", "765412345678", "820231231003", "000000000000"}, 987654,
         {2023, 12, 31}, "segment 6: date at 24-31"},
        {Arrec8, {2025, 1, 31}, {"838600000000", "010000422026", "501319999998", "999999999997"}, 100,
         {2025, 1, 31}, "issued the day it is due"},
        {Arrec8, {2025, 2, 1}, {"838600000000", "010000422026", "501319999998", "999999999997"}, 100,
         {}, "issued after it is due"},
        {Arrec9, {2024, 1, 1}, {"869000000009", "500087654328", "120240229119", "111111111112"}, 5000,
         {2024, 2, 29}, "leap day"},
        {"82670000000010000012024023012345678901234567", {},
         {"826700000001", "010000012020", "402301234561", "789012345672"}, 100, {}, "30 February"},
        {"826000000X1234500012024052012345678901234567", {},
         {"826000000X10", "234500012021", "405201234565", "789012345672"}, 0, {2024, 5, 20},
         "amount with a letter"},
        {"0", {}, {"00", "0", "0", "0"}, 0, {}, "shortest code"},
    };
    for (const CasoSepara &c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + " - " + c.porque);
        // A new recorder for each case, so the check for no messages cannot be upset by an earlier
        // one.
        MensagensRoteirizadas m;
        const TCodBarFEBRABAN r = SeparaCodBarraArrecadacao(latin1(c.codigo), c.emissao, m);
        EXPECT_TRUE(m.mostradas.empty());
        EXPECT_EQ(r.codigoBarra, latin1(c.codigo));
        EXPECT_EQ(r.linhaDigitavelBloco1, latin1(c.blocos[0]));
        EXPECT_EQ(r.linhaDigitavelBloco2, latin1(c.blocos[1]));
        EXPECT_EQ(r.linhaDigitavelBloco3, latin1(c.blocos[2]));
        EXPECT_EQ(r.linhaDigitavelBloco4, latin1(c.blocos[3]));
        EXPECT_EQ(r.Valor, Decimal::deCentavos(c.centavos));
        // Validity is compared first, because the date itself means something only where one is
        // expected; it then has to be midnight of that day.
        EXPECT_EQ(r.DataVencimento.isValid(), c.vencimento.isValid());
        if (c.vencimento.isValid()) {
            EXPECT_EQ(r.DataVencimento, QDateTime(c.vencimento, QTime(0, 0)));
        }
    }
}

TEST(CodigoBarrasSepara, codigoRecusado)
{
    // The 45-character code must be reported for its length, not its digit. "8" is refused under
    // either modulus: 8x2=16 gives 10 - 7 = 3 or 11 - 5 = 6, while the missing general digit
    // counts 0.
    const std::pair<const char *, const char16_t *> casos[] = {
        {"826600000012345000120240520123456789012345670", u"Atenção! Quantidade de dígitos do Código de Barra Incorreta!"},
        {"82670000001234500012024052012345678901234567", u"Atenção! Dígito Verificador não confere!"},
        {"83660000000010000422025013199999999999999999", u"Atenção! Dígito Verificador não confere!"},
        {"8", u"Atenção! Dígito Verificador não confere!"},
    };
    for (const auto &[codigo, texto] : casos) {
        SCOPED_TRACE(codigo);
        MensagensRoteirizadas m;
        EXPECT_THROW(SeparaCodBarraArrecadacao(latin1(codigo), QDate(), m), EAbort);
        // This must be ASSERT, since the lines below read element 0; exactly one message may have
        // been shown before the abort.
        ASSERT_EQ(m.mostradas.size(), 1u);
        EXPECT_EQ(m.mostradas[0].tipo, TipoMensagem::Erro);
        EXPECT_EQ(m.mostradas[0].botoes, Botoes::Ok);
        EXPECT_EQ(m.mostradas[0].texto, QString::fromUtf16(texto));
    }
}

// The byte checks are a second implementation of the same verdicts; inputs near valid codes (check
// digits repaired, then maybe damaged) make both verdicts common.
TEST(CodigoBarrasRapida, mesmosVereditosQueOsTextos)
{
    // The seed is fixed, and the standard defines the sequence of mt19937, so a failing input
    // comes up again on the next run.
    std::mt19937 gerador(20240520);
    // Gives 0 to n - 1; n must be above 0, or the remainder is a division by zero.
    auto sorteio = [&](int n) { return int(gerador() % unsigned(n)); };
    auto digitos = [&](int n) {
        QByteArray t;
        for (int i = 0; i < n; ++i)
            t += char('0' + sorteio(10));
        return t;
    };
    // tries every digit at each check position in turn, keeping the one the routine accepts
    auto repara = [&](QByteArray t, std::initializer_list<int> posicoes, TipoVerificacao tipo) {
        // Positions past the end are skipped. If no digit is accepted, the position is left at 9
        // and the text stays invalid.
        for (int p : posicoes) {
            if (p >= t.size())
                continue;
            for (char d = '0'; d <= '9'; ++d) {
                t[p] = d;
                if (verifica(tipo, QStringView(QString::fromLatin1(t))))
                    break;
            }
        }
        return t;
    };
    // the fields of a line are independent: each is repaired alone, the others zero
    auto reparaLinha = [&](QByteArray t) {
        // Zero-based start and check digit position of each field. A verdict covers all three
        // fields at once, so trying digits in the full line could not succeed while another field
        // was still wrong.
        for (auto [inicio, dac] : {std::pair{0, 9}, {10, 20}, {21, 31}}) {
            // 32 characters are the shortest line accepted, and a field of zeros has check digit
            // 0, so the other two fields already agree.
            QByteArray sonda(32, '0');
            for (int i = inicio; i < dac; ++i)
                sonda[i] = t[i];
            t[dac] = repara(sonda, {dac}, TipoVerificacao::BoletoLinha)[dac];
        }
        return t;
    };
    const std::array tipos = {TipoVerificacao::Cpf, TipoVerificacao::Cnpj, TipoVerificacao::BoletoBarra,
                              TipoVerificacao::BoletoLinha, TipoVerificacao::ArrecadacaoBarra,
                              TipoVerificacao::ArrecadacaoLinha};
    // Counts verdicts for each kind, index 0 for false and 1 for true; a new entry starts at zero.
    std::map<TipoVerificacao, std::array<int, 2>> vistos;

    for (int i = 0; i < 6000; ++i) {
        QByteArray t;
        // Five equally likely shapes: a valid boleto bar code, a valid boleto line, a valid
        // arrecadação bar code, a valid arrecadação line, or loose digits of length 0 to 49.
        switch (sorteio(5)) {
        case 0:
            t = repara(digitos(44), {4}, TipoVerificacao::BoletoBarra);
            break;
        case 1:
            t = reparaLinha(digitos(47));
            break;
        case 2:
            t = repara("8" + digitos(43), {3}, TipoVerificacao::ArrecadacaoBarra);
            break;
        case 3: {
            MensagensRoteirizadas m;
            // The general digit has to be repaired first, because the split aborts on a code that
            // does not check. The four blocks joined then make a valid line of 48.
            const QString barra = QString::fromLatin1(repara("8" + digitos(43), {3}, TipoVerificacao::ArrecadacaoBarra));
            const TCodBarFEBRABAN r = SeparaCodBarraArrecadacao(barra, QDate(), m);
            t = (r.linhaDigitavelBloco1 + r.linhaDigitavelBloco2 + r.linhaDigitavelBloco3 + r.linhaDigitavelBloco4)
                    .toLatin1();
            break;
        }
        default:
            t = digitos(sorteio(50));
            break;
        }
        // Four of the six draws alter the text, and the other two leave it alone, so about a third
        // of the repaired inputs stay valid.
        switch (sorteio(6)) {
        case 0:
            // An empty text would make the draw for the position a remainder by 0.
            if (!t.isEmpty())
                t[sorteio(int(t.size()))] = "X .-/\xE9"[sorteio(6)];
            break;
        case 1:
            // The new digit may equal the old one, so this does not always damage the text.
            if (!t.isEmpty())
                t[sorteio(int(t.size()))] = char('0' + sorteio(10));
            break;
        case 2:
            // The + 1 allows every length from empty to unchanged and keeps the draw defined for
            // an empty text.
            t.truncate(sorteio(int(t.size()) + 1));
            break;
        case 3:
            t += digitos(1 + sorteio(3));
            break;
        default:
            break;
        }
        const QString texto = QString::fromLatin1(t);
        // Each text goes to all six kinds, so a valid code of one kind also serves as foreign
        // input to the others.
        for (TipoVerificacao tipo : tipos) {
            const bool lento = verifica(tipo, QStringView(texto));
            // Stops at the first disagreement and prints the input and the kind, which is enough
            // to repeat the case.
            ASSERT_EQ(verifica(tipo, QByteArrayView(t)), lento) << t.constData() << " kind " << int(tipo);
            ++vistos[tipo][lento];
        }
    }
    // Agreement would prove little if nearly all verdicts were the same. Each shape gets about
    // 6000 / 5 = 1200 texts, some 400 of them undamaged, well above the floor of 100. CPF and CNPJ
    // have no floor because no shape repairs their digits.
    for (TipoVerificacao tipo : {TipoVerificacao::BoletoBarra, TipoVerificacao::BoletoLinha,
                                 TipoVerificacao::ArrecadacaoBarra, TipoVerificacao::ArrecadacaoLinha}) {
        EXPECT_GT(vistos[tipo][0], 100) << int(tipo);
        EXPECT_GT(vistos[tipo][1], 100) << int(tipo);
    }
}
