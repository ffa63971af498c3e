// The DDA window after importing a sample file of the demo ERP, for a person to look at; not run by
// default:  testes_dda --gtest_also_run_disabled_tests --gtest_filter='*Captura*'   (files in $TMPDIR)
#include "support/BancoTeste.h"

#include "GeradorRetorno.h"
#include "dda/U_IntegracaoDDA.h"
#include "dda/nucleo/ImportacaoDDA.h"
#include "dda/nucleo/RetornoDemo.h"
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
    const QString arquivo = QDir(QDir::tempPath()).filePath(QString::fromLatin1(dda::NomeRetornoDemo));
    dda::gravaRetornoDemo(c, arquivo);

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
