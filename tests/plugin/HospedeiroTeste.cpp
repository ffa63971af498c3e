// The built library in a host process with a real QApplication, driven through its real dialogs:
// what a clerk does with the mouse and the keyboard, with nothing of the library replaced.
#include "support/BancoTeste.h"

#include "PluginCarregado.h"

#include "dda/nucleo/RetornoDemo.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

using namespace kalve;

// Readable texts in failure messages.
[[maybe_unused]] static void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// What a clerk does in the dialogs that open one after the other while a button's handler runs:
// each step waits for its dialog to show, acts in it and records what it saw. A dialog that never
// comes (or one nobody expected) is closed after a while, so that a failure cannot hang the run.
class Roteiro : public QObject {
public:
    struct Passo {
        QString descricao;
        std::function<bool(QWidget *)> age;   // false: not the dialog of this step
    };

    void executa(QList<Passo> passos, const std::function<void()> &acao)
    {
        m_passos = std::move(passos);
        m_relogio.start();
        QTimer timer;
        connect(&timer, &QTimer::timeout, this, [this] { verifica(); });
        timer.start(20);
        acao();
        timer.stop();
        // dialogs still open after the action returned were not expected
        QCoreApplication::processEvents();
    }

    QStringList vistos;     // what each step saw
    QStringList faltaram;   // steps whose dialog never showed

private:
    void verifica()
    {
        QWidget *dialogo = QApplication::activeModalWidget();
        if (m_passos.isEmpty()) {
            if (dialogo && m_relogio.elapsed() > 10000)
                fecha(dialogo, QStringLiteral("inesperado"));
            return;
        }
        if (dialogo && dialogo->isVisible() && m_passos.first().age(dialogo)) {
            m_passos.removeFirst();
            m_relogio.restart();
            return;
        }
        if (m_relogio.elapsed() > 10000) {
            faltaram << m_passos.first().descricao;
            m_passos.clear();
            if (dialogo)
                fecha(dialogo, QStringLiteral("sobrou"));
        }
    }

    void fecha(QWidget *dialogo, const QString &motivo)
    {
        vistos << motivo + QStringLiteral(": ") + dialogo->windowTitle();
        if (auto *d = qobject_cast<QDialog *>(dialogo))
            d->reject();
    }

    QList<Passo> m_passos;
    QElapsedTimer m_relogio;
};

// Types a file name into the file dialog and presses Enter, as a user does; the completion list
// that may open over the name is closed first with Esc.
Roteiro::Passo escolheArquivo(QStringList &vistos, const QString &caminho)
{
    auto visto = std::make_shared<QPointer<QFileDialog>>();
    return {QStringLiteral("diálogo de arquivo"), [&vistos, caminho, visto](QWidget *w) {
                auto *d = qobject_cast<QFileDialog *>(w);
                auto *nome = d ? d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
                if (!nome)
                    return false;
                if (*visto != d) {
                    *visto = d;
                    vistos << QStringLiteral("arquivo: ") + d->windowTitle();
                }
                if (QWidget *lista = QApplication::activePopupWidget()) {
                    QTest::keyClick(lista, Qt::Key_Escape);
                    return false;
                }
                if (nome->text() != caminho) {
                    nome->selectAll();
                    QTest::keyClicks(nome, caminho);
                    return false;   // the completion list may open now
                }
                QTest::keyClick(nome, Qt::Key_Return);
                return !d->isVisible();
            }};
}

// Reads the message and presses the button, as a user does.
Roteiro::Passo responde(QStringList &vistos, QMessageBox::StandardButton botao)
{
    return {QStringLiteral("mensagem"), [&vistos, botao](QWidget *w) {
                auto *m = qobject_cast<QMessageBox *>(w);
                if (!m || !m->button(botao))
                    return false;
                vistos << m->text();
                QTest::mouseClick(m->button(botao), Qt::LeftButton);
                return true;
            }};
}

class JanelaNoHospedeiro : public test::BancoDemoTeste {
protected:
    void SetUp() override
    {
        test::BancoDemoTeste::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(pasta.isValid());
        arquivo = pasta.filePath(QString::fromLatin1(dda::NomeRetornoDemo));
        ASSERT_EQ(dda::gravaRetornoDemo(conn(), arquivo), 12);
        // the host's part: its session on company 1, the hand-over rows, the library loaded
        conn().executa(QStringLiteral("SELECT SET_EMPRESA(1)"));
        test::gravaEntrega(conn(), "*BDE*LANGUAGE", "1", 1);
        test::gravaEntrega(conn(), "*BDE*DEFAULT COMPANY", "1", 2);
        ASSERT_TRUE(plugin.carrega());
        plugin.sincroniza(conn());
        plugin.Ex_F_IntegracaoDDA(nullptr, 0);
        janela = test::janelaDeNivelSuperior(QStringLiteral("F_IntegracaoDDA"));
        ASSERT_TRUE(janela && janela->isVisible());
    }

    void TearDown() override
    {
        if (plugin.LibExit)
            plugin.LibExit();
        if (plugin.lib)
            dlclose(plugin.lib);
        test::BancoDemoTeste::TearDown();
    }

    void clica(const char *botao)
    {
        auto *b = janela->findChild<QToolButton *>(QLatin1String(botao));
        ASSERT_NE(b, nullptr) << botao;
        QTest::mouseClick(b, Qt::LeftButton);
    }

    int linhasNaGrade() const
    {
        auto *grade = janela->findChild<QWidget *>(QStringLiteral("cxGridDDA"));
        auto *visao = grade ? grade->findChild<QTableView *>(QStringLiteral("visao")) : nullptr;
        return visao ? visao->model()->rowCount() : -1;
    }

    QTemporaryDir pasta;
    QString arquivo;
    test::PluginCarregado plugin;
    QWidget *janela = nullptr;
};

TEST_P(JanelaNoHospedeiro, importaVinculaEExportaPelosDialogos)
{
    EXPECT_EQ(linhasNaGrade(), 0);
    Roteiro importa;
    importa.executa({escolheArquivo(importa.vistos, arquivo), responde(importa.vistos, QMessageBox::Ok)},
                    [&] { clica("b_imprime"); });
    EXPECT_TRUE(importa.faltaram.isEmpty()) << importa.faltaram.join(" | ").toStdString();
    EXPECT_EQ(importa.vistos, (QStringList{QStringLiteral("arquivo: Selecione o arquivo a ser importado"),
                                           QString::fromUtf8("Importação do Arquivo Concluída.")}));
    EXPECT_EQ(linhasNaGrade(), 12);

    // the two boletos 20.00 below their titles stay pending
    Roteiro vincula;
    vincula.executa({responde(vincula.vistos, QMessageBox::Yes), responde(vincula.vistos, QMessageBox::Ok)},
                    [&] { clica("btnVincular"); });
    EXPECT_TRUE(vincula.faltaram.isEmpty()) << vincula.faltaram.join(" | ").toStdString();
    EXPECT_EQ(vincula.vistos,
              (QStringList{QStringLiteral("Deseja vincular os registros pendentes? "),
                           QString::fromUtf8("Para os registros pendentes de vínculo não foram encontrado títulos para a "
                                             "Empresa Local, Fornecedor, Data Vencimento e Valor Documento!")}));

    const QString planilha = pasta.filePath(QStringLiteral("dda.xlsx"));
    Roteiro exporta;
    exporta.executa({escolheArquivo(exporta.vistos, planilha), responde(exporta.vistos, QMessageBox::Ok)},
                    [&] { clica("btnExportaExcel"); });
    EXPECT_TRUE(exporta.faltaram.isEmpty()) << exporta.faltaram.join(" | ").toStdString();
    EXPECT_EQ(exporta.vistos, (QStringList{QStringLiteral("arquivo: Exportar dados do grid"),
                                           QString::fromUtf8("Exportação do grid concluída.")}));
    EXPECT_GT(QFileInfo(planilha).size(), 0);
}

KALVE_NOS_DOIS_BANCOS(JanelaNoHospedeiro);

} // namespace
