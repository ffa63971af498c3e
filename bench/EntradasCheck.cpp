/*
 * Writes a text file of random document numbers and payment slip codes, each tagged with its kind,
 * and counts the lines left undamaged. A line starts as a number with its check digits computed,
 * and is then damaged, punctuated through a mask or written as it stands. The randomness comes
 * from one generator with a fixed seed, so the order of the draws is part of the output: adding or
 * moving a draw shifts the lines after it. Lines gather in a buffer that goes to the file in large
 * blocks.
 */
#include "EntradasCheck.h"

#include "DadosBench.h"

#include <QFile>
#include <stdexcept>
#include <string>

namespace kalve::bench {

namespace {

using Digitos = std::string;

void sorteiaDigitos(Sorteio &s, Digitos &d, int n)
{
    for (int i = 0; i < n; ++i)
        d += char('0' + s.ate(10));
}

// Weights alternate 2, 1 from the right, and a product above 9 loses 9, which equals adding its
// two digits. For "123" the sum is 6 + 2 + 2 = 10 and the digit is 0.
int modulo10(const Digitos &d)
{
    int soma = 0;
    int peso = 2;
    for (auto it = d.rbegin(); it != d.rend(); ++it) {
        int p = (*it - '0') * peso;
        soma += p > 9 ? p - 9 : p;
        peso = peso == 2 ? 1 : 2;
    }
    return (10 - soma % 10) % 10;
}

// Returns the bare sum because the callers reduce it differently. Weights climb from 2 at the last
// digit to pesoMaximo, then start again at 2.
int somaModulo11(const Digitos &d, int pesoMaximo)
{
    int soma = 0;
    int peso = 2;
    for (auto it = d.rbegin(); it != d.rend(); ++it) {
        soma += (*it - '0') * peso;
        peso = peso == pesoMaximo ? 2 : peso + 1;
    }
    return soma;
}

// The check digit of a boleto barcode: 0, 10 and 11 become 1.
int dvBoleto(const Digitos &d)
{
    // A remainder of 0 or 1 leads to 11 or 10 and so to 1; a remainder of 4 gives 7.
    const int dv = 11 - somaModulo11(d, 9) % 11;
    return dv == 0 || dv >= 10 ? 1 : dv;
}

// Utility and tax slips: the third digit tells modulo 10 (6, 7) or modulo 11 (8, 9).
int dvArrecadacao(const Digitos &d, char identificador)
{
    if (identificador == '6' || identificador == '7')
        return modulo10(d);
    const int r = somaModulo11(d, 9) % 11;
    // Remainders 0 and 1 would give 11 and 10, which do not fit one digit; here they become 0, not
    // 1 as in dvBoleto.
    return r < 2 ? 0 : 11 - r;
}

Digitos cpf(Sorteio &s)
{
    Digitos d;
    sorteiaDigitos(s, d, 9);
    return cpfBench(QByteArray::fromStdString(d).toLongLong()).toStdString();
}

Digitos cnpj(Sorteio &s)
{
    Digitos d;
    sorteiaDigitos(s, d, 8);
    return cnpjBench(QByteArray::fromStdString(d).toLongLong(), 1 + int(s.ate(30))).toStdString();
}

// The check digit covers the 43 other digits (3 + 1 + 4 + 10 + 25), so it is computed last and put
// in at index 4, making 44.
Digitos codigoBoleto(Sorteio &s)
{
    static const char *const bancos[] = {"001", "033", "104", "237", "341", "748", "756"};
    Digitos d = bancos[s.ate(7)];
    d += '9';
    d += std::to_string(1000 + s.ate(9000));
    Digitos valor;
    sorteiaDigitos(s, valor, 7);
    d += "000" + valor;
    sorteiaDigitos(s, d, 25);
    return d.substr(0, 4) + char('0' + dvBoleto(d)) + d.substr(4);
}

// Three fields of 9, 10 and 10 digits each gain a modulo 10 digit; the barcode's own check digit
// and 14 more follow, so 10 + 11 + 11 + 1 + 14 = 47.
Digitos linhaBoleto(const Digitos &barra)
{
    auto campo = [](const Digitos &c) { return c + char('0' + modulo10(c)); };
    const Digitos livre = barra.substr(19, 25);
    return campo(barra.substr(0, 4) + livre.substr(0, 5)) + campo(livre.substr(5, 10)) + campo(livre.substr(15, 10)) +
           barra.substr(4, 1) + barra.substr(5, 14);
}

Digitos codigoArrecadacao(Sorteio &s)
{
    Digitos d = "8";
    d += char('1' + s.ate(9));
    d += char('6' + s.ate(4));
    sorteiaDigitos(s, d, 40);
    const int dv = dvArrecadacao(d, d[2]);
    return d.substr(0, 3) + char('0' + dv) + d.substr(3);
}

// Four blocks of 11 digits each gain one, giving 48. The third digit of the whole barcode picks
// the rule for all four blocks.
Digitos linhaArrecadacao(const Digitos &barra)
{
    Digitos r;
    for (int b = 0; b < 4; ++b) {
        const Digitos bloco = barra.substr(size_t(b) * 11, 11);
        r += bloco + char('0' + dvArrecadacao(bloco, barra[2]));
    }
    return r;
}

// One digit changed (never into itself) or one digit dropped.
void estraga(Sorteio &s, Digitos &d)
{
    const size_t i = size_t(s.ate(qint64(d.size())));
    if (s.ate(4) == 0) {
        d.erase(i, 1);
        return;
    }
    // The amount added is 1 to 9, so the digit must change: 4 with a draw of 5 becomes 0.
    d[i] = char('0' + ((d[i] - '0') + 1 + s.ate(9)) % 10);
}

// Every '9' of the mask takes the next digit; the masks have exactly as many as a valid number.
Digitos pontuado(const Digitos &d, const char *mascara)
{
    Digitos r;
    size_t i = 0;
    for (const char *m = mascara; *m; ++m)
        r += *m == '9' && i < d.size() ? d[i++] : *m;
    return r;
}

} // namespace

ResumoEntradas geraEntradasCheck(const QString &caminho, qint64 linhas)
{
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(("não foi possível criar " + caminho).toStdString());
    static const char *const tipos[] = {"cpf", "cnpj", "boleto_barcode", "boleto_line", "arrecadacao_barcode",
                                        "arrecadacao_line"};
    Sorteio s(0x636865636bULL);
    ResumoEntradas r;
    std::string bloco;
    bloco.reserve(1 << 20);
    for (qint64 n = 0; n < linhas; ++n) {
        const int tipo = int(s.ate(6));
        Digitos d;
        const char *mascara = nullptr;
        switch (tipo) {
        case 0: d = cpf(s); mascara = "999.999.999-99"; break;
        case 1: d = cnpj(s); mascara = "99.999.999/9999-99"; break;
        case 2: d = codigoBoleto(s); break;
        case 3: d = linhaBoleto(codigoBoleto(s)); mascara = "99999.99999 99999.999999 99999.999999 9 99999999999999"; break;
        case 4: d = codigoArrecadacao(s); break;
        default: d = linhaArrecadacao(codigoArrecadacao(s)); mascara = "99999999999-9 99999999999-9 99999999999-9 99999999999-9"; break;
        }
        // Damaged lines are never punctuated, since a mask expects the full count of digits.
        // Barcodes have no mask.
        const bool valida = s.ate(4) != 0;
        if (!valida)
            estraga(s, d);
        else if (mascara && s.ate(3) == 0)
            d = pontuado(d, mascara);
        r.validas += valida;
        bloco += tipos[tipo];
        bloco += '\t';
        bloco += d;
        bloco += '\n';
        if (bloco.size() >= (1u << 20)) {
            r.bytes += f.write(bloco.data(), qint64(bloco.size()));
            bloco.clear();
        }
    }
    // What is left below the block size; without this write the last lines would be lost.
    r.bytes += f.write(bloco.data(), qint64(bloco.size()));
    r.linhas = linhas;
    return r;
}

} // namespace kalve::bench
