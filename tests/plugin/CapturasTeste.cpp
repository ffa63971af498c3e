// Pictures of the library's windows for a person to look at; not run by default:
//   testes_plugin --gtest_also_run_disabled_tests --gtest_filter='*Capturas*'   (PNGs in $TMPDIR)
#include "support/BancoTeste.h"

#include "db/Query.h"
#include "framework/Guarda.h"
#include "plugin/Biblioteca.h"
#include "plugin/KalveDDA.h"
#include "plugin/U_Erro.h"
#include "plugin/U_ProcessarContabilizacaoInconsistencia.h"
#include "shared/Sessao.h"

#include <QApplication>
#include <QDir>
#include <QPdfWriter>

using namespace kalve;

namespace {

QString destino(const QString &nome)
{
    return QDir(QDir::tempPath()).filePath(nome + QStringLiteral(".png"));
}

TEST(Capturas, DISABLED_janelasDaBiblioteca)
{
    auto conn = test::novoBanco(db::Backend::SQLite, true);
    iniciaBiblioteca();
    // The byte array is a named local because DBSync receives a bare pointer into it, which must
    // stay valid for the whole call.
    const QByteArray nome = conn->connectionName().toUtf8();
    DBSync(nullptr, nome.constData(), nullptr);
    // Installed before the first TranslateTexto so that dialogs reaching the hook are captured
    // here and answered with Accepted, with no person needed to close them.
    instalaGanchoModal([](QDialog *d) {
        d->show();
        // Lets pending layout and paint events run before the grab.
        QApplication::processEvents();
        // The file is named after the dialog's object name, so a later dialog with the same name
        // overwrites the earlier picture.
        d->grab().save(destino(d->objectName()));
        if (auto *inc = qobject_cast<TF_ProcessarContabilizacaoInconsistencia *>(d)) {
            QPdfWriter pdf(QDir(QDir::tempPath()).filePath(QStringLiteral("inconsistencias.pdf")));
            inc->imprime(&pdf);
        }
        d->hide();
        return int(QDialog::Accepted);
    });
    // The error is handed over as plain text, so a PostgreSQL message can be shown although the
    // database here is SQLite.
    biblioteca().F_Erro->TranslateTexto(QStringLiteral(
        "ERROR:  duplicate key value violates unique constraint \"titulo_pagar_pkey\"\nDETAIL:  Key (sequencial_titulo_pagar)=(1) already exists."));

    db::Query ins(*conn);
    ins.setText(QStringLiteral("INSERT INTO KALVE_FIS.INCONSISTENCIA_CONTABILIZACAO (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, "
                               "DOCUMENTO, DESCRICAO_ERRO) VALUES (:E, :D, :C, 'NF', :DOC, :DESC)"));
    // Companies alternate while the other values climb: i = 1 gives company 2, 11 December and
    // TP-1001; i = 4 gives company 1, 14 December and TP-1004.
    for (int i = 1; i <= 4; ++i) {
        ins.ParamByName("E").setAsInteger(1 + i % 2);
        ins.ParamByName("D").setAsDate(QDate(2026, 12, 10 + i));
        ins.ParamByName("C").setAsString(QStringLiteral("TP-%1").arg(1000 + i));
        ins.ParamByName("DOC").setAsString(QStringLiteral("%1").arg(45000 + i));
        ins.ParamByName("DESC").setAsString(QStringLiteral("Conta contábil do histórico %1 não encontrada para a empresa").arg(i));
        ins.ExecSQL();
    }
    biblioteca().F_Erro->TranslateTexto(QStringLiteral("ORA-20999: CTB_ONLINE falha na contabilização"));
    // Clears the hook, so later dialogs in this process are not captured.
    instalaGanchoModal(nullptr);
    LibExit();
}

} // namespace
