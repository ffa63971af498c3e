/*
 * Check digits of boletos and arrecadação slips are computed and compared here, and an arrecadação
 * bar code is split into line blocks, amount and due date. Templated cores work on both
 * QStringView and bytes: the public QString routines turn a core's failing index into
 * EConvertError, while the byte overload of verifica turns it into false. Arrecadação sums go
 * through one accumulator, fed from the last digit to the first, because weights are counted from
 * the right. The two verifica overloads take separate paths for arrecadação, so a change to one
 * rule has to be made in both for their verdicts to stay equal.
 */
#include "CodigoBarras.h"

#include "Documentos.h"
#include "Mensagens.h"

#include <QCoreApplication>
#include <algorithm>

namespace kalve {

namespace {

// The arithmetic below is shared by the QString routines and the byte checks so that both give the
// same verdicts; bytes are taken unsigned so that no byte of UTF-8 looks like an ASCII digit.
inline char32_t unidade(QChar c) { return c.unicode(); }
inline char32_t unidade(char c) { return static_cast<unsigned char>(c); }

// The -1 lets callers tell a foreign character from the digit 0 with a single sign test.
inline int valorDigito(char32_t c) { return c >= U'0' && c <= U'9' ? int(c - U'0') : -1; }

// Negative, so it can't be mistaken for the index of a failing character.
constexpr qsizetype TodosDigitos = -1;

[[noreturn]] void falhaConversao(QStringView texto, qsizetype indice)
{
    // The index may lie past the end when the expected character is missing; the message then
    // quotes an empty string.
    const QString caractere = indice < texto.size() ? QString(texto[indice]) : QString();
    throw EConvertError(
        QCoreApplication::translate("CodigoBarras", "'%1' não é um dígito válido").arg(caractere));
}

// The cores return the index of the first position that does not convert (TodosDigitos when all
// do): the QString routines throw on it, the byte checks just fail.
template <typename Texto>
qsizetype codBarraConfere(Texto t, bool &confere) noexcept
{
    const qsizetype n = t.size();
    int soma = 0;
    int peso = 2;
    for (qsizetype p = 44; p >= 1; --p) {
        // The digit under test is left out without using up a weight: position 6 weighs 8 and
        // position 4 weighs 9.
        if (p == 5)
            continue;
        if (p <= n) {
            const int d = valorDigito(unidade(t[p - 1]));
            if (d < 0)
                return p - 1;
            soma += d * peso;
        }
        // The weight advances for positions beyond the end too, so a position keeps the same
        // weight whatever the length of the code.
        peso = peso == 9 ? 2 : peso + 1;
    }
    // With fewer than 5 characters this stays 0, which can't match, since the computed digit runs
    // from 1 to 9.
    int informado = 0;
    if (n >= 5) {
        informado = valorDigito(unidade(t[4]));
        if (informado < 0)
            return 4;
    }
    const int r = soma % 11;
    // Remainders 0 and 1 would give 11 and 10, which are not single digits, so they become 1. A
    // sum of 25 leaves 3 and gives 8.
    confere = (r == 0 || r == 1 || r == 10 ? 1 : 11 - r) == informado;
    return TodosDigitos;
}

// Checks each field with modulus 10, stopping at the first character that fails to convert. A
// wrong digit only clears conferem, and the remaining fields are still read. Bounds are tested per
// character, so a short text returns the index of a missing position.
template <typename Texto>
qsizetype dacsConferem(Texto t, bool &conferem) noexcept
{
    struct Campo {
        qsizetype inicio;
        qsizetype dac;   // the field runs from inicio to dac - 1
    };
    static constexpr Campo campos[3] = {{0, 9}, {10, 20}, {21, 31}};
    // every field is read before any verdict, so a bad character anywhere up to 32 is an error
    conferem = true;
    for (const Campo &c : campos) {
        int soma = 0;
        // Sum and weight restart for each field, so its rightmost digit is doubled whatever the
        // field's length.
        int peso = 2;
        for (qsizetype i = c.dac - 1; i >= c.inicio; --i) {
            const int d = i < t.size() ? valorDigito(unidade(t[i])) : -1;
            if (d < 0)
                return i;
            const int produto = d * peso;
            // The digits of the product are added, not the product itself: 7 * 2 = 14 adds 5.
            soma += produto / 10 + produto % 10;
            // Alternates between 2 and 1.
            peso = 3 - peso;
        }
        const int informado = c.dac < t.size() ? valorDigito(unidade(t[c.dac])) : -1;
        if (informado < 0)
            return c.dac;
        // A sum of 23 asks for 7; a multiple of 10 asks for 0, not 10.
        if ((soma % 10 == 0 ? 0 : 10 - soma % 10) != informado)
            conferem = false;
    }
    return TodosDigitos;
}

// Digits fed from the last to the first.
class SomaArrecadacao {
public:
    explicit SomaArrecadacao(int modulo) : m_modulo10(modulo == 10) {}

    void soma(char32_t c)
    {
        const int d = valorDigito(c);
        if (d < 0)
            return;
        if (m_modulo10) {
            const int produto = d * m_peso;
            m_soma += produto / 10 + produto % 10;
            m_peso = 3 - m_peso;
        } else {
            m_soma += d * m_peso;
            m_peso = m_peso == 9 ? 2 : m_peso + 1;
        }
    }

    int digito() const
    {
        // A text without digits, or with zeros only, gives 0 under either modulus.
        if (m_soma < 1)
            return 0;
        if (m_modulo10) {
            const int r = int(m_soma % 10);
            return r == 0 ? 0 : 10 - r;
        }
        const int r = int(m_soma % 11);
        // Unlike the boleto rule, remainders 0 and 1 give 0 here. A sum of 18 leaves 7 and gives
        // 4.
        return r <= 1 ? 0 : 11 - r;
    }

private:
    bool m_modulo10;
    int m_peso = 2;
    qint64 m_soma = 0;   // a long text would overflow an int
};

// Adds the characters from ate - 1 down to de, with ate cut to the text's length. The weight
// carries on in `s`, so successive calls act as one longer text and must go from the rightmost
// range to the leftmost.
template <typename Texto>
void somaDeTrasParaFrente(SomaArrecadacao &s, Texto t, qsizetype de, qsizetype ate)
{
    for (qsizetype i = std::min(ate, t.size()) - 1; i >= de; --i)
        s.soma(unidade(t[i]));
}

// The third character tells how the amount is given, and with it the modulus of every digit.
template <typename Texto>
int moduloArrecadacao(Texto t)
{
    // A text too short to have a third character falls under modulus 11.
    const char32_t c = t.size() > 2 ? unidade(t[2]) : 0;
    return c == U'6' || c == U'7' ? 10 : 11;
}

// The general digit (position 4) counts as 0 when missing or not a digit.
template <typename Texto>
int digitoGeralInformado(Texto t)
{
    return t.size() > 3 ? std::max(0, valorDigito(unidade(t[3]))) : 0;
}

// Gives the verdict of digitoGeralArrecadacaoConfere without building a string, which lets it
// serve bytes and BarraDaLinha alike.
template <typename Texto>
bool arrecadacaoBarraConfere(Texto t) noexcept
{
    if (t.size() == 0 || t.size() > 44)
        return false;
    SomaArrecadacao s(moduloArrecadacao(t));
    // The tail goes first, then the first three characters; index 3, the general digit itself, is
    // skipped without using up a weight.
    somaDeTrasParaFrente(s, t, 4, t.size());
    somaDeTrasParaFrente(s, t, 0, 3);
    return s.digito() == digitoGeralInformado(t);
}

// The bar code inside a 48-character line, read in place: the first 11 characters of each block.
struct BarraDaLinha {
    QByteArrayView linha;
    qsizetype size() const { return 44; }
    // Skips the digit that ends each block of 12: index 10 reads 10, index 11 reads 12 and index
    // 43 reads 46. The line must have all 48 characters, as nothing is checked here.
    char operator[](qsizetype i) const { return linha[i / 11 * 12 + i % 11]; }
};

bool arrecadacaoLinhaConfere(QByteArrayView t) noexcept
{
    if (t.size() != 48)
        return false;
    // The third character sits in the first block, so line and bar code yield the same modulus.
    const int modulo = moduloArrecadacao(t);
    for (qsizetype bloco = 0; bloco < 48; bloco += 12) {
        SomaArrecadacao s(modulo);
        somaDeTrasParaFrente(s, t, bloco, bloco + 11);
        // digito() stays within 0 to 9, so one character is enough for the comparison.
        if (unidade(t[bloco + 11]) != char32_t(U'0' + s.digito()))
            return false;
    }
    return arrecadacaoBarraConfere(BarraDaLinha{t});
}

// True for an empty text as well, which is why numero tests for that separately.
bool soDigitos(QStringView t)
{
    return std::all_of(t.begin(), t.end(), [](QChar c) { return valorDigito(c.unicode()) >= 0; });
}

// A bar code's general digit as SeparaCodBarraArrecadacao checks it.
bool digitoGeralArrecadacaoConfere(const QString &b)
{
    const int modulo = moduloArrecadacao(QStringView(b));
    return DigitoArrecadacao(QString(b.left(3) + b.mid(4, 40)), modulo) == digitoGeralInformado(QStringView(b));
}

// At most 11 digits are ever read, so the value always fits.
std::optional<qint64> numero(QStringView t)
{
    if (t.isEmpty() || !soDigitos(t))
        return std::nullopt;
    qint64 n = 0;
    for (QChar c : t)
        n = n * 10 + (c.unicode() - u'0');
    return n;
}

// Reads eight digits as year, month and day, so "20240131" is 31 January 2024. Anything that isn't
// a real calendar date gives an invalid QDateTime instead of an error.
QDateTime vencimento(const QString &b, const QDate &emissao)
{
    // The second character of the code decides where the date starts.
    const qsizetype inicio = b.size() > 1 && b[1] == u'6' ? 23 : 19;
    const QStringView data = QStringView(b).mid(std::min(inicio, b.size())).left(8);
    if (data.size() < 8)
        return {};
    const auto ano = numero(data.mid(0, 4));
    const auto mes = numero(data.mid(4, 2));
    const auto dia = numero(data.mid(6, 2));
    if (!ano || !mes || !dia)
        return {};
    const QDate d{int(*ano), int(*mes), int(*dia)};
    // A due date equal to the issue date is kept; only an earlier one is dropped.
    if (!d.isValid() || (emissao.isValid() && d < emissao))
        return {};
    return QDateTime(d, QTime(0, 0));
}

} // namespace

bool DigitoCodBarraConfere(QStringView codigo)
{
    bool confere = false;
    const qsizetype erro = codBarraConfere(codigo, confere);
    if (erro != TodosDigitos)
        falhaConversao(codigo, erro);
    return confere;
}

bool DacsLinhaDigitavelConferem(QStringView linha)
{
    bool conferem = false;
    const qsizetype erro = dacsConferem(linha, conferem);
    if (erro != TodosDigitos)
        falhaConversao(linha, erro);
    return conferem;
}

// For "124", modulus 10 adds 8 + 2 + 2 = 12 and gives 8; modulus 11 adds 8 + 6 + 4 = 18 and gives
// 4.
int DigitoArrecadacao(QStringView digitos, int modulo)
{
    SomaArrecadacao s(modulo);
    somaDeTrasParaFrente(s, digitos, 0, digitos.size());
    return s.digito();
}

QString CompletaZerosEsquerda(const QString &texto, int largura)
{
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto[inicio] == u' ')
        ++inicio;
    while (fim > inicio && texto[fim - 1] == u' ')
        --fim;
    // Counted from the untrimmed length, so the result can be shorter than largura: " 12 " with
    // width 7 gets three zeros and becomes "00012".
    const qsizetype zeros = std::max<qsizetype>(0, largura - texto.size());
    QString r(zeros, u'0');
    r += QStringView(texto).mid(inicio, fim - inicio);
    return r;
}

QString DigitoModulo11Peso7(const QString &numero)
{
    static constexpr int pesos[7] = {2, 7, 6, 5, 4, 3, 2};
    const QString n = CompletaZerosEsquerda(numero, 7);
    // non-digits are reported before the length, so the message names the real fault
    for (qsizetype i = 0; i < n.size(); ++i)
        if (valorDigito(n[i].unicode()) < 0)
            falhaConversao(n, i);
    if (n.size() > 7)
        throw EConvertError(
            QCoreApplication::translate("CodigoBarras", "'%1' tem mais de 7 dígitos").arg(numero));
    // only blanks around a short number leave fewer than 7 characters; the missing one is the error
    if (n.size() < 7)
        falhaConversao(n, n.size());
    int soma = 0;
    for (int i = 0; i < 7; ++i)
        soma += (n[i].unicode() - u'0') * pesos[i];
    // "1234567" adds up to 106, which leaves 7 and gives "4". An empty number is filled with zeros
    // and gives "0".
    const int r = soma % 11;
    return QString::number(r <= 1 ? 0 : 11 - r);
}

TCodBarFEBRABAN SeparaCodBarraArrecadacao(const QString &B, const QDate &dataEmissaoTitulo, Mensagens &m)
{
    TCodBarFEBRABAN r;
    if (B.size() > 44) {
        m.erro(QCoreApplication::translate("CodigoBarras",
                                           "Atenção! Quantidade de dígitos do Código de Barra Incorreta!"));
        Abort();
    }
    r.codigoBarra = B;
    r.linhaDigitavelBloco1 = B.mid(0, 11);
    r.linhaDigitavelBloco2 = B.mid(11, 11);
    r.linhaDigitavelBloco3 = B.mid(22, 11);
    r.linhaDigitavelBloco4 = B.mid(33, 11);

    // Eleven digits from index 4 hold the amount in cents: "00000012345" is 123.45. A short code
    // with nothing there, or a non-digit among them, gives zero rather than an error.
    const auto centavos = numero(QStringView(B).mid(std::min<qsizetype>(4, B.size())).left(11));
    r.Valor = Decimal::deCentavos(centavos.value_or(0));

    r.DataVencimento = vencimento(B, dataEmissaoTitulo);

    // Checked after the fields are filled, but Abort() leaves by exception, so the caller gets no
    // partly checked result.
    if (!digitoGeralArrecadacaoConfere(B)) {
        m.erro(QCoreApplication::translate("CodigoBarras", "Atenção! Dígito Verificador não confere!"));
        Abort();
    }

    // Taken from the whole code, because a single block doesn't carry the character that selects
    // the modulus, except the first.
    const int modulo = moduloArrecadacao(QStringView(B));
    // Each block grows from 11 to 12 characters. The fields must hold only the bar code's own
    // characters until this point, or the digit would be computed over itself.
    for (QString *bloco : {&r.linhaDigitavelBloco1, &r.linhaDigitavelBloco2, &r.linhaDigitavelBloco3,
                           &r.linhaDigitavelBloco4})
        *bloco += QString::number(DigitoArrecadacao(*bloco, modulo));
    return r;
}

std::optional<TipoVerificacao> tipoVerificacao(QByteArrayView nome) noexcept
{
    static constexpr struct {
        const char *nome;
        TipoVerificacao tipo;
    } tipos[] = {
        {"cpf", TipoVerificacao::Cpf},
        {"cnpj", TipoVerificacao::Cnpj},
        {"boleto_barcode", TipoVerificacao::BoletoBarra},
        {"boleto_line", TipoVerificacao::BoletoLinha},
        {"arrecadacao_barcode", TipoVerificacao::ArrecadacaoBarra},
        {"arrecadacao_line", TipoVerificacao::ArrecadacaoLinha},
    };
    for (const auto &t : tipos)
        if (nome == QByteArrayView(t.nome))
            return t.tipo;
    return std::nullopt;
}

bool verifica(TipoVerificacao tipo, QStringView entrada)
{
    const qsizetype n = entrada.size();
    try {
        switch (tipo) {
        case TipoVerificacao::Cpf:
            return cpfValido(entrada);
        case TipoVerificacao::Cnpj:
            return cnpjValido(entrada);
        case TipoVerificacao::BoletoBarra:
            // The digit test comes before the check, so a foreign character gives false here
            // without an exception being thrown.
            return n >= 5 && n <= 44 && soDigitos(entrada) && DigitoCodBarraConfere(entrada);
        case TipoVerificacao::BoletoLinha:
            // 32 is the least length that contains the third field digit; characters after it are
            // not examined.
            return n >= 32 && n <= 47 && DacsLinhaDigitavelConferem(entrada);
        case TipoVerificacao::ArrecadacaoBarra:
            return n > 0 && n <= 44 && digitoGeralArrecadacaoConfere(entrada.toString());
        case TipoVerificacao::ArrecadacaoLinha: {
            if (n != 48)
                return false;
            const int modulo = moduloArrecadacao(entrada);
            QString barra;
            for (qsizetype bloco = 0; bloco < 48; bloco += 12) {
                const QStringView digitos = entrada.mid(bloco, 11);
                if (entrada[bloco + 11] != QString::number(DigitoArrecadacao(digitos, modulo))[0])
                    return false;
                // Collects the blocks without their digits, rebuilding the 44-character bar code
                // for the general digit.
                barra += digitos;
            }
            return digitoGeralArrecadacaoConfere(barra);
        }
        }
    } catch (const EConvertError &) {
        // Reached through DacsLinhaDigitavelConferem when one of the first 32 characters is not a
        // digit.
        return false;
    }
    // Reached only by a value outside the enumeration.
    return false;
}

bool verifica(TipoVerificacao tipo, QByteArrayView entrada) noexcept
{
    // Filled in by the cores, which run before it is read because && evaluates from left to right.
    bool confere = false;
    switch (tipo) {
    case TipoVerificacao::Cpf:
        return cpfValido(entrada);
    case TipoVerificacao::Cnpj:
        return cnpjValido(entrada);
    case TipoVerificacao::BoletoBarra:
        // within 44 characters the core reads every one, so "all digits" comes with it
        return entrada.size() >= 5 && entrada.size() <= 44 && codBarraConfere(entrada, confere) == TodosDigitos
            && confere;
    case TipoVerificacao::BoletoLinha:
        return entrada.size() >= 32 && entrada.size() <= 47 && dacsConferem(entrada, confere) == TodosDigitos
            && confere;
    case TipoVerificacao::ArrecadacaoBarra:
        // The length limits are tested inside the core, so none are needed here.
        return arrecadacaoBarraConfere(entrada);
    case TipoVerificacao::ArrecadacaoLinha:
        return arrecadacaoLinhaConfere(entrada);
    }
    return false;
}

} // namespace kalve
