/*
 * Builds up to twelve boletos from the open titles of company 1 and writes them as a return file.
 * One query gives the company's CNPJ for the header and a second the titles with their suppliers.
 * The loop then turns each row into a boleto, and the row's position decides its bank, its segment
 * H and its value.
 */
#include "RetornoDemo.h"

#include "db/Query.h"
#include "dda/gerador/GeradorRetorno.h"
#include "shared/RotinasServidor.h"

namespace kalve::dda {

int gravaRetornoDemo(db::Connection &conn, const QString &caminho)
{
    db::Query emp(conn);
    emp.setText(QStringLiteral("SELECT SO_NUMERO(CGC) FROM KALVE_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1"));
    emp.Open();
    // Open titles of company 1: most boletos carry their title's value and due date; every fifth
    // is 20.00 less, so that it stays pending for the similar-title search.
    db::Query t(conn);
    // The fixed order ties each variation below to the same title for as long as the data stays
    // the same.
    t.setText(QStringLiteral("SELECT T.SEQUENCIAL_TITULO_PAGAR, T.VALOR, T.DATA_VENCIMENTO_ORIGINAL, SO_NUMERO(F.CGC) CGC, F.RAZAO_SOCIAL "
                             "FROM KALVE_FIN.TITULO_PAGAR T JOIN KALVE_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR "
                             "WHERE T.DATA_BAIXA IS NULL AND T.CODIGO_EMPRESA_LOCAL = 1 AND LENGTH(F.CGC) >= 14 "
                             "AND T.DATA_VENCIMENTO_ORIGINAL IS NOT NULL "
                             "ORDER BY T.SEQUENCIAL_TITULO_PAGAR"));
    t.Open();
    QList<gerador::BoletoRetorno> boletos;
    int n = 0;
    for (t.First(); !t.Eof() && n < 12; t.Next(), ++n) {
        gerador::BoletoRetorno b;
        b.cnpj = t.FieldByName(QStringLiteral("CGC")).AsString();
        b.nome = t.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString().left(30);
        b.vencimento = t.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).AsDate();
        b.emissao = b.vencimento.addDays(-30);
        b.valorDoc = t.FieldByName(QStringLiteral("VALOR")).AsDecimal().centavos();
        // This hits the fifth and tenth rows (n = 4 and 9): 120.00 is 12000 cents and becomes
        // 10000. Values up to 50.00 stay whole, so the reduction cannot reach zero.
        if (n % 5 == 4 && b.valorDoc > 5000)
            b.valorDoc -= 2000;
        b.valorPagamento = b.valorDoc;
        b.numeroPagamento = QStringLiteral("PG%1").arg(1000 + n);
        b.bancoFornecedor = n % 3 == 0 ? 341 : 237;
        b.comSegmentoH = n % 4 == 1;
        boletos << b;
    }
    gerador::CabecalhoRetorno cab;
    cab.cnpjEmpresa = emp.IsEmpty() ? QString() : emp.Fields(0).AsString();
    cab.dataArquivo = DataServidor(conn).date();
    gerador::gravaArquivo(caminho, gerador::linhasRetorno(gerador::LeiauteRetorno::BradescoCNAB240, cab, boletos));
    // Without open titles the result is 0, after the writer has run with an empty list.
    return int(boletos.size());
}

} // namespace kalve::dda
