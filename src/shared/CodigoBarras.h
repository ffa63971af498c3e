#pragma once
// Check digits of Brazilian payment slips: the bank slip (boleto, 44-digit bar code and 47-digit
// digitable line) and the collection slip of utilities and taxes (arrecadação, bar code starting
// with 8 and its 48-digit line of four blocks).
#include "db/Decimal.h"
#include "db/Erros.h"

#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <optional>

namespace kalve {

class Mensagens;

// Characters of a boleto bar code and of its digitable line.
inline constexpr int TamanhoCodigoBarra = 44;
inline constexpr int TamanhoLinhaDigitavel = 47;

// Whether the field at 1-based `posicao`, `tamanho` characters long, lies within a code of `total`
// characters: both at least 1, its last character at most the code's last. Written so that no
// stored value, however large, overflows.
constexpr bool campoCabeNoCodigo(qint64 posicao, qint64 tamanho, qint64 total)
{
    return posicao >= 1 && tamanho >= 1 && posicao <= total && tamanho <= total - posicao + 1;
}

// A character that should have been a digit raises EConvertError (db/Erros.h); the message names it.

// Only '0' to '9' are digits here; other Unicode digits are foreign characters like any letter.

// Position 5 of a boleto bar code against the modulus-11 digit of the other 43 positions.
// Positions beyond the end count as 0 and positions beyond 44 are ignored.
// Throws EConvertError on a non-digit within the first 44 positions.
bool DigitoCodBarraConfere(QStringView codigo);

// The three field digits (positions 10, 21 and 32) of a boleto digitable line; the general digit at
// 33 and the rest are neither checked nor read. Throws EConvertError on a non-digit within the
// first 32 positions, a missing one included (callers pass at least 32 characters).
bool DacsLinhaDigitavelConferem(QStringView linha);

// Check digit of an arrecadação block or bar code; characters other than digits are skipped
// without using up a weight. Any modulo other than 10 means 11.
int DigitoArrecadacao(QStringView digitos, int modulo);

// `texto` without blanks at either end, after as many '0' as `largura` exceeds the length the text
// had before the blanks went.
QString CompletaZerosEsquerda(const QString &texto, int largura);

// Modulus-11 digit of a number of up to 7 digits, weights 2,7,6,5,4,3,2 from the left.
// Throws EConvertError when the completed number is not exactly 7 digits: a longer number would
// give a digit that belongs to no part of it in particular, so it is refused rather than cut.
QString DigitoModulo11Peso7(const QString &numero);

struct TCodBarFEBRABAN {
    QString codigoBarra;
    QString linhaDigitavelBloco1;
    QString linhaDigitavelBloco2;
    QString linhaDigitavelBloco3;
    QString linhaDigitavelBloco4;
    QDateTime DataVencimento;   // invalid when the bar code carries no usable due date
    Decimal Valor;
};

// Splits an arrecadação bar code into its digitable line blocks (each with its own digit), amount
// and due date. A due date before `dataEmissaoTitulo` is discarded (an invalid date checks nothing).
// A code longer than 44 characters or with a wrong general digit is reported through `m` and then
// EAbort is thrown.
TCodBarFEBRABAN SeparaCodBarraArrecadacao(const QString &B, const QDate &dataEmissaoTitulo, Mensagens &m);

// Verdicts of the command-line check, one line at a time.
enum class TipoVerificacao { Cpf, Cnpj, BoletoBarra, BoletoLinha, ArrecadacaoBarra, ArrecadacaoLinha };

// "cpf", "cnpj", "boleto_barcode", "boleto_line", "arrecadacao_barcode", "arrecadacao_line"
// (exactly so); anything else has no kind.
std::optional<TipoVerificacao> tipoVerificacao(QByteArrayView nome) noexcept;

// Built on the routines above, a conversion error counting as invalid.
bool verifica(TipoVerificacao tipo, QStringView entrada);
// The same verdict as for QString::fromLatin1(entrada) (one character per byte), without allocating
// or throwing, for inputs of millions of lines.
bool verifica(TipoVerificacao tipo, QByteArrayView entrada) noexcept;

} // namespace kalve
