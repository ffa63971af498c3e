/*
 * Produces DDA return files with made-up boletos, as fixed-width lines of 500 or 240 characters
 * depending on the layout. linhasRetorno builds all the lines in memory, for gravaArquivo to write
 * with a chosen line ending, while geraRetorno writes them as it goes and so suits large files.
 * Both put a header and a trailer around emiteBoletos, which turns each boleto into its records.
 * Fields go into a line through LinhaFixa, whose positions count from 1 and include both ends; a
 * value that would leave the line is refused with an exception.
 */
#include "GeradorRetorno.h"

#include <QFile>
#include <stdexcept>

namespace kalve::gerador {

namespace {

[[noreturn]] void recusa(const QString &motivo) { throw std::runtime_error(motivo.toStdString()); }

// Every layout other than BradescoCNAB500 takes the 240 path, so a new layout value would too.
bool cnab240(LeiauteRetorno l) { return l != LeiauteRetorno::BradescoCNAB500; }

QString codigoBanco240(LeiauteRetorno l)
{
    return l == LeiauteRetorno::SantanderCNAB240 ? QStringLiteral("033") : QStringLiteral("237");
}

// Writes caller-chosen pieces over a finished line. It has to run after the regular fields,
// because the last write to a position wins.
void aplica(LinhaFixa &linha, const Trechos &trechos)
{
    for (const auto &[de, texto] : trechos)
        linha.bruto(de, texto);
}

// ---------------------------------------------------------------- CNAB 500

QString cabecalho500(const CabecalhoRetorno &c)
{
    LinhaFixa l(500);
    // cnpjEmpresa must be bare digits: toLongLong turns text it cannot parse into 0, and the field
    // would be all zeros. numero restores leading zeros. The header is record 1, hence the fixed 1
    // at the end.
    l.bruto(1, QStringLiteral("0"))
        .numero(2, 9, c.codigoComunicacao)
        .bruto(10, QStringLiteral("2"))
        .numero(11, 25, c.cnpjEmpresa.toLongLong())
        .texto(26, 65, QStringLiteral("EMPRESA DE TESTE"))
        .texto(66, 73, QStringLiteral("DDA"))
        .numero(74, 78, c.numeroRetorno)
        .dataAMD(79, c.dataArquivo)
        .bruto(106, c.retorno ? QStringLiteral("1") : QStringLiteral("0"))
        .numero(495, 500, 1);
    aplica(l, c.trechos);
    return l.str();
}

QString item500(const BoletoRetorno &b, qint64 sequencia)
{
    LinhaFixa l(500);
    // texto cuts a value that is too long, while numero throws for one. The record number is
    // therefore reduced to six digits: record 1000000 is written as 000000.
    l.bruto(1, QStringLiteral("1"))
        .numero(2, 2, b.tipoInscricao)
        .texto(4, 17, b.cnpj)
        .texto(18, 47, b.nome)
        .numero(96, 98, b.bancoFornecedor)
        .texto(99, 103, b.agencia)
        .texto(104, 104, b.digitoAgencia)
        .numero(105, 117, b.conta)
        .texto(118, 119, b.digitoConta)
        .texto(120, 135, b.numeroPagamento)
        .texto(136, 138, b.carteira)
        .texto(139, 150, b.nossoNumero)
        .texto(151, 165, b.seuNumero)
        .dataAMD(166, b.vencimento)
        .dataAMD(174, b.emissao)
        .valor(195, 204, b.valorDoc)
        .valor(205, 219, b.valorPagamento)
        .valor(220, 234, b.desconto)
        .valor(235, 249, b.acrescimo)
        .texto(250, 251, b.tipoDocumento)
        .numero(252, 261, b.notaFiscal)
        .texto(262, 263, b.serie)
        .texto(264, 265, b.modalidade)
        .dataAMD(266, b.efetivacao)
        .texto(274, 276, b.moeda)
        .texto(277, 278, b.situacao)
        .numero(289, 289, b.tipoMovimento)
        .texto(290, 291, b.codigoMovimento)
        .texto(479, 479, b.tipoConta)
        .numero(495, 500, sequencia % 1000000);
    // The two branches are alternatives because they share positions: 381-382 of the second lie
    // inside 374-398 of the first.
    if (b.modalidade == QLatin1String("30") && b.bancoFornecedor != 237) {
        l.texto(374, 398, b.campoLivre500)
            .texto(399, 399, b.digito500)
            .texto(400, 400, b.moeda400)
            .texto(401, 402, b.reconhecimento)
            .texto(403, 406, b.motivo);
    } else {
        l.texto(381, 382, b.finalidade);
    }
    aplica(l, b.trechos);
    return l.str();
}

QString trailer500(qint64 sequencia)
{
    LinhaFixa l(500);
    // Carries the record number after the last boleto, wrapped in the same way as in item500.
    l.bruto(1, QStringLiteral("9")).numero(495, 500, sequencia % 1000000);
    return l.str();
}

// ---------------------------------------------------------------- CNAB 240

QString cabecalho240(LeiauteRetorno leiaute, const CabecalhoRetorno &c)
{
    LinhaFixa l(240);
    l.bruto(1, codigoBanco240(leiaute))
        .bruto(4, QStringLiteral("00000"))
        .bruto(18, QStringLiteral("2"))
        .numero(19, 32, c.cnpjEmpresa.toLongLong())
        .texto(33, 52, c.convenio)
        .texto(73, 102, QStringLiteral("EMPRESA DE TESTE"))
        .texto(103, 132, leiaute == LeiauteRetorno::SantanderCNAB240 ? QStringLiteral("BANCO SANTANDER")
                                                                      : QStringLiteral("BANCO BRADESCO"))
        .bruto(143, c.retorno ? QStringLiteral("2") : QStringLiteral("1"))
        .dataDMA(144, c.dataArquivo)
        .bruto(152, QStringLiteral("120000"))
        .numero(158, 163, c.numeroRetorno)
        .bruto(164, QStringLiteral("089"));
    aplica(l, c.trechos);
    return l.str();
}

// Writes the bare records around the boletos: types 1 and 5 open and close the batch numbered
// 0001, and type 9 ends the file with 9999 in its place.
QString registro240(LeiauteRetorno leiaute, QChar tipo)
{
    LinhaFixa l(240);
    l.bruto(1, codigoBanco240(leiaute)).bruto(4, tipo == u'9' ? QStringLiteral("9999") : QStringLiteral("0001")).bruto(8, tipo);
    return l.str();
}

// The record number has five digits; in a generated batch larger than that it wraps around.
QString segmentoG(LeiauteRetorno leiaute, const BoletoRetorno &b, qint64 sequencia)
{
    // A barcode supplied with the boleto is used as it stands; otherwise one is computed. Either
    // way it goes to positions 18-61, which hold exactly its 44 digits.
    const QString barra = b.codigoBarras.isEmpty()
                              ? codigoBarrasFebraban(b.bancoFornecedor, b.vencimento, b.valorPagamento, b.campoLivre)
                              : b.codigoBarras;
    LinhaFixa l(240);
    l.bruto(1, codigoBanco240(leiaute))
        .bruto(4, QStringLiteral("00013"))
        .numero(9, 13, sequencia % 100000)
        .bruto(14, QStringLiteral("G"))
        .bruto(15, QStringLiteral("000"))
        .texto(18, 61, barra)
        .numero(62, 62, b.tipoInscricao)
        .texto(64, 77, b.cnpj)
        .texto(78, 107, b.nome)
        .dataDMA(108, b.vencimento)
        .valor(116, 130, b.valorDoc)
        .texto(146, 147, b.moeda240)
        .texto(148, 162, b.numeroPagamento)
        .texto(163, 167, b.agencia)
        .texto(168, 168, b.digitoAgencia)
        .texto(179, 179, b.carteira)
        .dataDMA(182, b.emissao)
        .texto(205, 205, b.codigoDesconto1)
        .valor(214, 228, b.desconto1);
    // An invalid date leaves 232-239 untouched, whereas dataDMA would fill them with zeros.
    if (b.dataEspecial.isValid())
        l.dataDMA(232, b.dataEspecial);
    aplica(l, b.trechos);
    return l.str();
}

// Second record of a boleto, with its further discounts. It has its own overlay, trechosH, so
// pieces meant for segment G do not land here.
QString segmentoH(LeiauteRetorno leiaute, const BoletoRetorno &b, qint64 sequencia)
{
    LinhaFixa l(240);
    l.bruto(1, codigoBanco240(leiaute))
        .bruto(4, QStringLiteral("00013"))
        .numero(9, 13, sequencia % 100000)
        .bruto(14, QStringLiteral("H"))
        .texto(74, 74, b.codigoDesconto2)
        .valor(83, 95, b.desconto2)
        .texto(98, 98, b.codigoDesconto3)
        .valor(107, 119, b.desconto3)
        .texto(161, 180, b.nossoNumeroH);
    aplica(l, b.trechosH);
    return l.str();
}

// Writes the lines of a file as they come, in large blocks.
class Escritor {
public:
    explicit Escritor(const QString &caminho) : m_arquivo(caminho)
    {
        // Truncate drops what an existing file held. A failed open throws out of the constructor,
        // so no Escritor exists without an open file.
        if (!m_arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
            recusa(QStringLiteral("não foi possível criar %1").arg(caminho));
        m_bloco.reserve(1 << 20);
    }
    // Writes the last, partly filled block. The members are destroyed after this body, so the file
    // is still open here.
    ~Escritor() { descarrega(); }

    void linha(const QString &l)
    {
        // Latin-1 gives one byte per character, which keeps positions in the file equal to
        // positions in the line.
        m_bloco += l.toLatin1();
        m_bloco += "\r\n";
        // Tested after the line is added, so a block can pass 1048576 bytes by less than one line.
        if (m_bloco.size() >= (1 << 20))
            descarrega();
    }

private:
    void descarrega()
    {
        if (!m_bloco.isEmpty())
            m_arquivo.write(m_bloco);
        m_bloco.clear();
    }

    QFile m_arquivo;
    QByteArray m_bloco;
};

// Sends the records between file header and file trailer to saida, asking boleto for each index
// from 0 up, once and in order. The header and trailer are the caller's task.
void emiteBoletos(LeiauteRetorno leiaute, qint64 quantidade, const std::function<BoletoRetorno(qint64)> &boleto,
                  const std::function<void(const QString &)> &saida)
{
    if (!cnab240(leiaute)) {
        // The file header is record 1, so boleto 0 becomes record 2.
        for (qint64 i = 0; i < quantidade; ++i)
            saida(item500(boleto(i), i + 2));
        return;
    }
    saida(registro240(leiaute, u'1'));
    // Counts segments, not boletos: if the first boleto has only G and the second has G and H,
    // they get 1, then 2 and 3.
    qint64 sequencia = 0;
    for (qint64 i = 0; i < quantidade; ++i) {
        // Kept in a local so that segments G and H come from the same boleto even if the function
        // returns something different on each call.
        const BoletoRetorno b = boleto(i);
        saida(segmentoG(leiaute, b, ++sequencia));
        if (b.comSegmentoH)
            saida(segmentoH(leiaute, b, ++sequencia));
    }
    saida(registro240(leiaute, u'5'));
}

} // namespace

int tamanhoLinha(LeiauteRetorno l) { return cnab240(l) ? 240 : 500; }

// The other writers shown here end in this one. It replaces exactly as many characters as it
// writes, so the line keeps its length. In a 500 line, six characters at 495 fit, since 494 + 6 =
// 500; a seventh is refused.
LinhaFixa &LinhaFixa::bruto(int de, const QString &v)
{
    if (de < 1 || de - 1 + v.size() > m_linha.size())
        recusa(QStringLiteral("trecho fora da linha: posição %1, \"%2\"").arg(de).arg(v));
    m_linha.replace(de - 1, v.size(), v);
    return *this;
}

// Left-aligned, cut or padded with spaces to the field: "A" in 250-251 becomes "A" and one space.
LinhaFixa &LinhaFixa::texto(int de, int ate, const QString &v)
{
    const int n = ate - de + 1;
    return bruto(de, v.left(n).leftJustified(n, QLatin1Char(' ')));
}

LinhaFixa &LinhaFixa::numero(int de, int ate, qint64 v)
{
    const int n = ate - de + 1;
    // 42 in positions 9-13 becomes 00042. rightJustified does not cut a longer number, so the size
    // test below catches it; a negative one is refused even if it would fit.
    const QString t = QString::number(v).rightJustified(n, QLatin1Char('0'));
    if (v < 0 || t.size() > n)
        recusa(QStringLiteral("%1 não cabe nas posições %2-%3").arg(v).arg(de).arg(ate));
    return bruto(de, t);
}

LinhaFixa &LinhaFixa::dataAMD(int de, const QDate &d)
{
    // An invalid date is written as eight zeros, so the field is filled in either case.
    return bruto(de, d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")) : QStringLiteral("00000000"));
}

LinhaFixa &LinhaFixa::dataDMA(int de, const QDate &d)
{
    return bruto(de, d.isValid() ? d.toString(QStringLiteral("ddMMyyyy")) : QStringLiteral("00000000"));
}

QString codigoBarrasFebraban(int banco, const QDate &vencimento, qint64 centavos, const QString &campoLivre)
{
    // Days since 1997-10-07; from 2025-02-22 on the factor starts again at 1000.
    qint64 fator = vencimento.isValid() ? QDate(1997, 10, 7).daysTo(vencimento) : 0;
    // Factor 9999 falls on 2025-02-21. The next day counts 10000 and becomes 0 % 9000 + 1000 =
    // 1000, the day after 1001. After 9000 days the cycle repeats.
    if (fator > 9999)
        fator = (fator - 10000) % 9000 + 1000;
    // The 43 digits without the check digit: bank 3, the fixed 9, factor 4, amount 10, free field
    // 25. The widths are minimums, so a bank above 999 or an amount of more than ten digits would
    // lengthen the code. campoLivre must hold digits only, as the sum below reads each character
    // as one.
    const QString semDigito = QStringLiteral("%1%2%3%4%5")
                                  .arg(banco, 3, 10, QLatin1Char('0'))
                                  .arg(QLatin1Char('9'))
                                  .arg(fator, 4, 10, QLatin1Char('0'))
                                  .arg(centavos, 10, 10, QLatin1Char('0'))
                                  .arg(campoLivre.left(25).rightJustified(25, QLatin1Char('0')));
    int soma = 0;
    int peso = 2;
    // Weights run 2 to 9 from the rightmost digit and then start again at 2.
    for (qsizetype i = semDigito.size() - 1; i >= 0; --i) {
        soma += semDigito.at(i).digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    // The result lies between 1 and 11, and 10 and 11 become 1. A sum of 500 leaves 5 and gives
    // digit 6; a sum of 495 leaves 0, gives 11 and so 1.
    int digito = 11 - soma % 11;
    if (digito == 0 || digito == 10 || digito == 11)
        digito = 1;
    // The check digit is inserted as the fifth digit, after bank and currency digit.
    return semDigito.left(4) + QString::number(digito) + semDigito.mid(4);
}

QStringList linhasRetorno(LeiauteRetorno leiaute, const CabecalhoRetorno &cabecalho, const QList<BoletoRetorno> &boletos)
{
    QStringList linhas;
    linhas << (cnab240(leiaute) ? cabecalho240(leiaute, cabecalho) : cabecalho500(cabecalho));
    emiteBoletos(leiaute, boletos.size(), [&](qint64 i) { return boletos.at(i); },
                 [&](const QString &l) { linhas << l; });
    // At this point linhas holds the header and the boletos. With three boletos its size is 4 and
    // the trailer gets number 5, the same as quantidade + 2 in geraRetorno.
    linhas << (cnab240(leiaute) ? registro240(leiaute, u'9') : trailer500(linhas.size() + 1));
    return linhas;
}

void gravaArquivo(const QString &caminho, const QStringList &linhas, const QString &fimDeLinha, bool fimNoFinal)
{
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        recusa(QStringLiteral("não foi possível criar %1").arg(caminho));
    QByteArray bytes;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        bytes += linhas.at(i).toLatin1();
        // With fimNoFinal false the last line gets no ending: three lines then carry two.
        if (fimNoFinal || i + 1 < linhas.size())
            bytes += fimDeLinha.toLatin1();
    }
    f.write(bytes);
}

// Keeps only one block of text in memory, so the size of the file is not limited by it. The block
// still held at the end is written when e goes out of scope.
void geraRetorno(const QString &caminho, LeiauteRetorno leiaute, const CabecalhoRetorno &cabecalho, qint64 quantidade,
                 const std::function<BoletoRetorno(qint64)> &boleto)
{
    Escritor e(caminho);
    e.linha(cnab240(leiaute) ? cabecalho240(leiaute, cabecalho) : cabecalho500(cabecalho));
    emiteBoletos(leiaute, quantidade, boleto, [&](const QString &l) { e.linha(l); });
    e.linha(cnab240(leiaute) ? registro240(leiaute, u'9') : trailer500(quantidade + 2));
}

// Depends only on its arguments, so the same index and models give the same boleto again. An empty
// model list leaves CNPJ, amounts and due date at their defaults.
BoletoRetorno boletoSintetico(qint64 indice, const QList<ModeloBoleto> &modelos)
{
    BoletoRetorno b;
    if (!modelos.isEmpty()) {
        // The models are used in turn: with three of them, index 5 takes number 2.
        const ModeloBoleto &m = modelos.at(indice % modelos.size());
        b.cnpj = m.cnpj;
        b.valorDoc = m.valorCentavos;
        b.valorPagamento = m.valorCentavos;
        b.vencimento = m.vencimento;
    }
    // Numbers start at 1 and have ten digits: index 0 gives PG0000000001.
    const QString numero = QString::number(indice + 1).rightJustified(10, QLatin1Char('0'));
    b.numeroPagamento = QStringLiteral("PG") + numero;
    b.seuNumero = QStringLiteral("NF") + numero;
    b.nossoNumero = numero;
    b.nossoNumeroH = QStringLiteral("NN") + numero;
    b.notaFiscal = indice + 1;
    b.bancoFornecedor = indice % 2 == 0 ? 237 : 341;
    // Index 1, 5, 9 and so on. These are odd, so their bank is 341 and item500 takes its longer
    // branch for each of them.
    b.modalidade = indice % 4 == 1 ? QStringLiteral("30") : QStringLiteral("31");
    // Every third boleto, from index 2 on, gets a segment H. Its discount runs from 100 to 599;
    // index 2 gives 102.
    b.comSegmentoH = indice % 3 == 2;
    if (b.comSegmentoH) {
        b.codigoDesconto2 = QStringLiteral("1");
        b.desconto2 = 100 + indice % 500;
    }
    return b;
}

} // namespace kalve::gerador
