#pragma once
// DDA return files of the three layouts, built from the layouts: each field written at its
// positions in a line of blanks (500 or 240 characters). The tests build their fixtures with it,
// the benchmarks their large files, and the demonstration its sample file.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

namespace kalve::gerador {

enum class LeiauteRetorno { BradescoCNAB500, BradescoCNAB240, SantanderCNAB240 };

int tamanhoLinha(LeiauteRetorno l);

// One fixed-width line. Positions are 1-based and inclusive, as in the layouts.
class LinhaFixa {
public:
    explicit LinhaFixa(int tamanho) : m_linha(tamanho, QLatin1Char(' ')) {}

    // Exactly these characters from position `de` on (a test's raw override).
    LinhaFixa &bruto(int de, const QString &v);
    // Left-aligned, padded with blanks, cut to the field.
    LinhaFixa &texto(int de, int ate, const QString &v);
    // Right-aligned digits, padded with zeros.
    LinhaFixa &numero(int de, int ate, qint64 v);
    // An amount in cents as digits whose last two are the cents, padded with zeros.
    LinhaFixa &valor(int de, int ate, qint64 centavos) { return numero(de, ate, centavos); }
    // Eight characters, year-month-day or day-month-year; "00000000" for an invalid date.
    LinhaFixa &dataAMD(int de, const QDate &d);
    LinhaFixa &dataDMA(int de, const QDate &d);

    const QString &str() const { return m_linha; }

private:
    QString m_linha;
};

// Raw characters written over a generated line, after its fields.
using Trechos = QList<std::pair<int, QString>>;

struct CabecalhoRetorno {
    QString cnpjEmpresa = QStringLiteral("12345678000195");
    qint64 codigoComunicacao = 4455667;   // CNAB 500
    qint64 numeroRetorno = 1;
    QDate dataArquivo = QDate(2024, 4, 1);
    QString convenio = QStringLiteral("CONVENIO123");   // CNAB 240
    bool retorno = true;
    Trechos trechos;
};

// One boleto in the terms of the layouts. Amounts in cents.
struct BoletoRetorno {
    int tipoInscricao = 2;
    QString cnpj = QStringLiteral("11222333000181");
    QString nome = QStringLiteral("DISTRIBUIDORA ALVORADA LTDA");
    int bancoFornecedor = 237;
    QString agencia = QStringLiteral("3390");
    QString digitoAgencia = QStringLiteral("5");
    qint64 conta = 45871;                       // CNAB 500
    QString digitoConta = QStringLiteral("2");   // CNAB 500
    QString numeroPagamento = QStringLiteral("PG0001");
    QString carteira = QStringLiteral("9");
    QString nossoNumero = QStringLiteral("00012345");   // CNAB 500 field; CNAB 240 segment H
    QString seuNumero = QStringLiteral("NF1001");        // CNAB 500
    QDate vencimento = QDate(2024, 4, 10);
    QDate emissao = QDate(2024, 3, 20);
    qint64 valorDoc = 50000;
    qint64 valorPagamento = 50000;   // CNAB 500 field; CNAB 240 inside the barcode
    qint64 desconto = 0;             // CNAB 500
    qint64 acrescimo = 0;            // CNAB 500

    // CNAB 500 only
    QString tipoDocumento = QStringLiteral("01");
    qint64 notaFiscal = 1001;
    QString serie = QStringLiteral("1");
    QString modalidade = QStringLiteral("31");
    QDate efetivacao = QDate(2024, 4, 9);
    QString moeda = QStringLiteral("009");
    QString situacao = QStringLiteral("01");
    int tipoMovimento = 1;
    QString codigoMovimento = QStringLiteral("02");
    QString finalidade = QStringLiteral("05");   // 381-382 (not the barcode case)
    QString tipoConta = QStringLiteral("1");     // 479
    // the barcode case (modality 30, another bank than 237)
    QString campoLivre500 = QStringLiteral("1234567890123456789012345");
    QString digito500 = QStringLiteral("7");
    QString moeda400 = QStringLiteral("9");
    QString reconhecimento = QStringLiteral("01");
    QString motivo = QStringLiteral("0003");

    // CNAB 240 only
    QString codigoBarras;   // empty: built from the bank, the payment amount and the due date
    QString campoLivre = QStringLiteral("0009876543210987654321000");
    QString moeda240 = QStringLiteral("09");
    QString codigoDesconto1;   // blank: no discount
    qint64 desconto1 = 0;
    QDate dataEspecial;        // 232-239, read when the due date is "99999999"
    bool comSegmentoH = false;
    QString codigoDesconto2, codigoDesconto3;
    qint64 desconto2 = 0, desconto3 = 0;
    QString nossoNumeroH = QStringLiteral("NN0000000000000001");

    Trechos trechos;    // over the CNAB 500 item or the segment G
    Trechos trechosH;   // over the segment H
};

// The 44-digit FEBRABAN barcode of a boleto: bank, currency 9, check digit, due-date factor,
// amount (10 digits) and free field.
QString codigoBarrasFebraban(int banco, const QDate &vencimento, qint64 centavos, const QString &campoLivre);

QStringList linhasRetorno(LeiauteRetorno leiaute, const CabecalhoRetorno &cabecalho, const QList<BoletoRetorno> &boletos);

// Writes the lines as single-byte text, each followed by fimDeLinha (none after the last when
// fimNoFinal is false).
void gravaArquivo(const QString &caminho, const QStringList &linhas, const QString &fimDeLinha = QStringLiteral("\r\n"),
                  bool fimNoFinal = true);

// A file of `quantidade` boletos written as they are built (benchmarks).
void geraRetorno(const QString &caminho, LeiauteRetorno leiaute, const CabecalhoRetorno &cabecalho, qint64 quantidade,
                 const std::function<BoletoRetorno(qint64 indice)> &boleto);

// What a synthetic boleto copies from the ERP: supplier CNPJ, face value and due date.
struct ModeloBoleto {
    QString cnpj;
    qint64 valorCentavos = 0;
    QDate vencimento;
};

// The i-th synthetic boleto, cycling over the models; every third (i % 3 == 2) has a segment H in
// the CNAB 240 layouts. Numbers differ from boleto to boleto.
BoletoRetorno boletoSintetico(qint64 indice, const QList<ModeloBoleto> &modelos);

} // namespace kalve::gerador
