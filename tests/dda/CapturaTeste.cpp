// The DDA window after importing a sample file of the demo ERP, for a person to look at; not run by
// default:  testes_dda --gtest_also_run_disabled_tests --gtest_filter='*Captura*'   (files in $TMPDIR)
#include "support/BancoTeste.h"

#include "GeradorRetorno.h"
#include "dda/U_IntegracaoDDA.h"
#include "dda/nucleo/ImportacaoDDA.h"
#include "db/Erros.h"
#include "db/Query.h"
#include "framework/grade/Grade.h"
#include "shared/Mensagens.h"
#include "shared/Rotinas.h"
#include "shared/Sessao.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QToolButton>

using namespace kalve;

namespace {

TEST(Captura, DISABLED_janelaDDAComArquivoDaDemonstracao)
{
    auto conn = test::novoBanco(db::Backend::SQLite, true);
    defineData_Base(conn.get());
    MensagensRoteirizadas m;
    MensagensInstaladas guarda(&m);
    db::Connection &c = *conn;
    db::Query emp(c);
    emp.setText(QStringLiteral("SELECT CGC FROM KALVE_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1"));
    emp.Open();
    // Boletos for open titles of company 1: each matches its title, one is 20.00 below it.
    db::Query t(c);
    t.setText(QStringLiteral("SELECT T.SEQUENCIAL_TITULO_PAGAR, T.VALOR, T.DATA_VENCIMENTO_ORIGINAL, F.CGC, F.RAZAO_SOCIAL "
                             "FROM KALVE_FIN.TITULO_PAGAR T JOIN KALVE_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR "
                             "WHERE T.DATA_BAIXA IS NULL AND T.CODIGO_EMPRESA_LOCAL = 1 AND LENGTH(F.CGC) >= 14 "
                             "ORDER BY T.SEQUENCIAL_TITULO_PAGAR"));
    t.Open();
    QList<test::BoletoRetorno> boletos;
    int n = 0;
    for (t.First(); !t.Eof() && n < 12; t.Next(), ++n) {
        test::BoletoRetorno b;
        b.cnpj = t.FieldByName("CGC").AsString().remove(QRegularExpression(QStringLiteral("[^0-9]")));
        b.nome = t.FieldByName("RAZAO_SOCIAL").AsString().left(30);
        b.vencimento = t.FieldByName("DATA_VENCIMENTO_ORIGINAL").AsDate();
        b.emissao = b.vencimento.addDays(-30);
        b.valorDoc = t.FieldByName("VALOR").AsDecimal().arredondado(2).unidades() / 10000;
        b.valorPagamento = b.valorDoc;
        b.numeroPagamento = QStringLiteral("PG%1").arg(1000 + n);
        b.bancoFornecedor = n % 3 == 0 ? 341 : 237;
        boletos << b;
    }
    test::CabecalhoRetorno cab;
    cab.cnpjEmpresa = emp.Fields(0).AsString().remove(QRegularExpression(QStringLiteral("[^0-9]")));
    cab.dataArquivo = DataServidor(c).date();
    const QString arquivo = QDir(QDir::tempPath()).filePath(QStringLiteral("demo-bradesco-cnab240.ret"));
    test::gravaArquivo(arquivo, test::linhasRetorno(test::LeiauteRetorno::BradescoCNAB240, cab, boletos));

    TF_IntegracaoDDA janela;
    janela.show();
    QApplication::processEvents();
    dda::ContextoImportacaoDDA ctx{arquivo, 1, c, m, {}};
    try {
        dda::ImportaBradescoCNAB240(ctx);
    } catch (const EAbort &) {
        FAIL() << m.textos().join('|').toStdString();
    }
    janela.B_Localiza->click();
    // confirm the first linked item, so that its title shows a payment modality
    db::Query &q = janela.lista().Q_IntegracaoDDA;
    if (q.Locate(QStringLiteral("ATUALIZADO"), 0)) {
        for (q.First(); !q.Eof(); q.Next())
            if (!q.FieldByName("CHAVE_TIT").IsNull())
                break;
        q.Edit();
        q.FieldByName("ATUALIZADO").setAsInteger(1);
        janela.lista().confirmaItem();
        janela.B_Localiza->click();
    }
    janela.resize(3300, 420);
    QApplication::processEvents();
    janela.grab().save(QDir(QDir::tempPath()).filePath(QStringLiteral("F_IntegracaoDDA.png")));
    defineData_Base(nullptr);
}

} // namespace
