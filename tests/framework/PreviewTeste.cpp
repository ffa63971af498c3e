/*
 * Drives the print preview window TF_Preview through simulated clicks and keys and compares what
 * it shows with a small report whose page count each test chooses. Most tests call abre() first,
 * which builds the report, hands it to the window and waits until the window is active. They then
 * read the page from the preview widget and compare it with the page box, the status text, the
 * zoom mode or the scroll bar. The last test builds its own window instead and runs Execute under
 * a modal hook, so no real dialog blocks the run.
 */
#include "framework/Guarda.h"
#include "framework/NumEdit.h"
#include "shared/relatorio/Relatorio.h"
#include "framework/relatorio/U_Preview.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QAbstractScrollArea>
#include <QTest>
#include <gtest/gtest.h>

using namespace kalve;

namespace {

// Pages that only say which page they are.
class RelatorioDePaginas : public Relatorio {
public:
    explicit RelatorioDePaginas(int paginas) : m_paginas(paginas) {}
    QString tituloDocumento() const override { return QStringLiteral("Páginas"); }
    void desenha(QPagedPaintDevice *d) override
    {
        // Counts calls, not pages: one pass over three pages adds 1.
        ++desenhos;
        // The layout has to be set before the painter begins, since a printer refuses a layout
        // change while it is being painted on.
        d->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10)));
        QPainter p(d);
        for (int i = 1; i <= m_paginas; ++i) {
            // The device already starts on a blank page, so three pages take two newPage calls;
            // calling it for page 1 as well would leave an empty first page.
            if (i > 1)
                d->newPage();
            p.drawText(100, 100, QStringLiteral("Página %1").arg(i));
        }
    }
    int desenhos = 0;

private:
    int m_paginas;
};

class PreviewTeste : public ::testing::Test {
protected:
    void abre(int paginas = 3)
    {
        relatorio = std::make_unique<RelatorioDePaginas>(paginas);
        janela = std::make_unique<TF_Preview>();
        // The window gets a plain pointer, and the fixture keeps ownership of the report.
        janela->setRelatorio(relatorio.get());
        janela->resize(900, 700);
        janela->show();
        janela->activateWindow();
        // Focus and shortcuts work only in the active window, so the hasFocus checks and the Ctrl
        // keys depend on this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    }
    int pagina() const { return janela->ppViewer1->currentPage(); }

    std::unique_ptr<RelatorioDePaginas> relatorio;
    // Declared after relatorio so that it is destroyed first; the report then outlives the window
    // that was given its pointer.
    std::unique_ptr<TF_Preview> janela;
};

TEST_F(PreviewTeste, componentesComNomesTextosEDicas)
{
    abre();
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Visualização"));
    struct Botao {
        // A null texto means the button's text is not checked, only its hint.
        const char *nome, *texto, *dica;
    };
    const Botao botoes[] = {
        {"B_Sair", "&Sair", "Fechar a janela"},
        {"B_Imprime", "&Imprime", "Imprimir o relatório"},
        {"B_Primeira", nullptr, "Primeira página"},
        {"B_Anterior", nullptr, "Página anterior"},
        {"B_Proxima", nullptr, "Próxima página"},
        {"B_Ultima", nullptr, "Última página"},
    };
    for (const Botao &b : botoes) {
        auto *w = janela->findChild<QPushButton *>(QString::fromLatin1(b.nome));
        ASSERT_NE(w, nullptr) << b.nome;
        if (b.texto)
            EXPECT_EQ(w->text(), QString::fromUtf8(b.texto));
        EXPECT_EQ(w->toolTip(), QString::fromUtf8(b.dica));
    }
    // Looks the box up by object name and expects the very object the public member points to.
    ASSERT_EQ(janela->findChild<TNumEdit *>(QStringLiteral("NumEdit1")), janela->NumEdit1);
    EXPECT_EQ(janela->NumEdit1->toolTip(), QStringLiteral("Ir para a página ..."));
    EXPECT_EQ(janela->NumEdit1->Decimals(), 0);
    EXPECT_EQ(janela->NumEdit1->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_NE(janela->findChild<QPrintPreviewWidget *>(QStringLiteral("ppViewer1")), nullptr);
    EXPECT_NE(janela->findChild<QLabel *>(QStringLiteral("L_Status")), nullptr);
    QStringList rotulos;
    // Only captions tied to a field have a buddy, which keeps the status label out of the list.
    for (QLabel *l : janela->findChildren<QLabel *>())
        if (l->buddy())
            rotulos << l->text();
    EXPECT_EQ(rotulos, (QStringList{QStringLiteral("Paginação"), QStringLiteral("Zoom")}));

    QComboBox *zoom = janela->findChild<QComboBox *>(QStringLiteral("AdrockComboBox1"));
    ASSERT_NE(zoom, nullptr);
    QStringList itens;
    for (int i = 0; i < zoom->count(); ++i)
        itens << zoom->itemText(i);
    // The order matters as well as the texts: zoomEAtalhos picks entries by position, for example
    // 3 for 10% and 8 for 150%.
    EXPECT_EQ(itens, (QStringList{"Largura da Página", "Página Inteira", "Tamanho Normal", "10%", "25%", "50%", "75%",
                                  "100%", "150%"}));
    EXPECT_EQ(zoom->currentText(), QStringLiteral("Largura da Página"));
    EXPECT_EQ(janela->ppViewer1->zoomMode(), QPrintPreviewWidget::FitToWidth);

    struct Item {
        const char *texto;
        QKeySequence atalho;
    };
    const Item itensMenu[] = {{"Imprime", QKeySequence(Qt::CTRL | Qt::Key_P)},
                              {"Ir para página ...", QKeySequence(Qt::CTRL | Qt::Key_G)},
                              {"Zoom", QKeySequence(Qt::CTRL | Qt::Key_Z)},
                              {"Sair", QKeySequence(Qt::Key_Escape)}};
    const QList<QAction *> acoes = janela->PopupMenu1->actions();
    // Stops here on a different count, because the loop below indexes four actions.
    ASSERT_EQ(acoes.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(acoes[i]->text(), QString::fromUtf8(itensMenu[i].texto));
        EXPECT_EQ(acoes[i]->shortcut(), itensMenu[i].atalho);
    }
}

TEST_F(PreviewTeste, botoesNavegamEAcaixaMostraAPagina)
{
    abre(3);
    ASSERT_EQ(janela->ppViewer1->pageCount(), 3);
    EXPECT_EQ(pagina(), 1);
    struct Passo {
        QPushButton *TF_Preview::*botao;
        int pagina;
    };
    // From page 1 the clicks lead to 3, 2, 1, 1, 2, 3, 3; the repeated 1 and 3 show that going
    // back from the first page or on from the last stays put.
    const Passo passos[] = {{&TF_Preview::B_Ultima, 3}, {&TF_Preview::B_Anterior, 2}, {&TF_Preview::B_Primeira, 1},
                            {&TF_Preview::B_Anterior, 1}, {&TF_Preview::B_Proxima, 2}, {&TF_Preview::B_Ultima, 3},
                            {&TF_Preview::B_Proxima, 3}};
    for (const Passo &p : passos) {
        QTest::mouseClick(janela.get()->*p.botao, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(pagina(), p.pagina);
        EXPECT_EQ(janela->NumEdit1->text(), QString::number(p.pagina));
        EXPECT_EQ(janela->L_Status->text(), QStringLiteral("Página %1 de 3").arg(p.pagina));
    }
}

TEST_F(PreviewTeste, numeroDigitadoVaiParaAPaginaNoEnterOuAoSair)
{
    abre(3);
    EXPECT_FALSE(janela->relatorioProduzido());
    QTest::keyClick(janela.get(), Qt::Key_G, Qt::ControlModifier);
    ASSERT_TRUE(janela->NumEdit1->hasFocus());
    EXPECT_TRUE(janela->relatorioProduzido()) << "the first focus produces every page";

    // Selecting first makes the typed digit replace the number shown instead of being added to it.
    janela->NumEdit1->selectAll();
    QTest::keyClicks(janela->NumEdit1, QStringLiteral("3"));
    QTest::keyClick(janela->NumEdit1, Qt::Key_Return);
    EXPECT_EQ(pagina(), 3);

    janela->NumEdit1->selectAll();
    QTest::keyClicks(janela->NumEdit1, QStringLiteral("2"));
    // Moves the focus without clicking, so the number is taken on leaving the box and the window
    // must stay open.
    janela->B_Sair->setFocus();
    EXPECT_EQ(pagina(), 2);
    EXPECT_TRUE(janela->isVisible());

    janela->NumEdit1->setFocus();
    janela->NumEdit1->selectAll();
    QTest::keyClicks(janela->NumEdit1, QStringLiteral("9"));
    QTest::keyClick(janela->NumEdit1, Qt::Key_Return);
    EXPECT_EQ(pagina(), 3) << "past the last page goes to the last";
}

TEST_F(PreviewTeste, teclasNaCaixaDePagina)
{
    abre(3);
    // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so the test
    // emits it by hand.
    janela->AdrockComboBox1->setCurrentIndex(8);
    emit janela->AdrockComboBox1->activated(8);   // 150%: a page is taller than the viewer
    QApplication::processEvents();
    ASSERT_TRUE(janela->NumEdit1->hasFocus()) << "a zoom choice puts the focus in the page box";
    TNumEdit *caixa = janela->NumEdit1;

    QTest::keyClick(caixa, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(pagina(), 3);
    QTest::keyClick(caixa, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(pagina(), 1);

    // Page Down scrolls inside the page, and at its bottom goes on to the next page
    int teclas = 0;
    // The limit of 200 keys ends the loop if the page never changes, and the check after it then
    // fails instead of hanging.
    while (pagina() == 1 && teclas < 200) {
        QTest::keyClick(caixa, Qt::Key_PageDown);
        QApplication::processEvents();
        ++teclas;
    }
    EXPECT_EQ(pagina(), 2);
    // More than one key proves that the first ones scrolled within page 1 rather than turning the
    // page.
    EXPECT_GT(teclas, 1);
    // at the top of page 2, Page Up goes back to the bottom of page 1
    QTest::keyClick(caixa, Qt::Key_PageUp);
    QApplication::processEvents();
    EXPECT_EQ(pagina(), 1);

    QScrollBar *barra = janela->ppViewer1->findChild<QAbstractScrollArea *>()->verticalScrollBar();
    // Page Up has just left the view at the bottom of page 1, so Home has to lower this value.
    const int antes = barra->value();
    QTest::keyClick(caixa, Qt::Key_Home);
    EXPECT_LT(barra->value(), antes);
    const int topo = barra->value();
    QTest::keyClick(caixa, Qt::Key_Down);
    EXPECT_EQ(barra->value(), topo + barra->singleStep());
    QTest::keyClick(caixa, Qt::Key_Up);
    EXPECT_EQ(barra->value(), topo);
    QTest::keyClick(caixa, Qt::Key_End);
    EXPECT_GT(barra->value(), topo);
    // Plain End stays on the current page, unlike Ctrl+End above, which went to page 3.
    EXPECT_EQ(pagina(), 1);
}

TEST_F(PreviewTeste, zoomEAtalhos)
{
    abre(2);
    struct Caso {
        int indice;
        QPrintPreviewWidget::ZoomMode modo;
        double fator;   // 0: not checked
    };
    // The fit modes carry 0 because their factor depends on the viewport. Index 0 comes last,
    // after a custom zoom, so that returning to the opening mode is a real change.
    const Caso casos[] = {{1, QPrintPreviewWidget::FitInView, 0},   {2, QPrintPreviewWidget::CustomZoom, 1.0},
                          {3, QPrintPreviewWidget::CustomZoom, 0.1}, {8, QPrintPreviewWidget::CustomZoom, 1.5},
                          {0, QPrintPreviewWidget::FitToWidth, 0}};
    for (const Caso &c : casos) {
        // Takes the focus away first, so that finding it in the page box afterwards is the work of
        // this choice and not left over from the previous one.
        janela->B_Sair->setFocus();
        janela->AdrockComboBox1->setCurrentIndex(c.indice);
        emit janela->AdrockComboBox1->activated(c.indice);
        EXPECT_EQ(janela->ppViewer1->zoomMode(), c.modo) << c.indice;
        if (c.fator > 0)
            EXPECT_DOUBLE_EQ(janela->ppViewer1->zoomFactor(), c.fator) << c.indice;
        EXPECT_TRUE(janela->NumEdit1->hasFocus()) << c.indice;
    }

    // Sent to the page box itself, where Ctrl+Z would normally mean undo.
    QTest::keyClick(janela->NumEdit1, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(janela->AdrockComboBox1->hasFocus()) << "Ctrl+Z goes to the zoom list, also from the page box";

    int pedidos = 0;
    // Stands in for the print confirmation and answers false each time; the shortcut and the
    // button must each ask once, giving 2.
    janela->confirmaImpressao = [&](QPrinter *) {
        ++pedidos;
        return false;
    };
    QTest::keyClick(janela.get(), Qt::Key_P, Qt::ControlModifier);
    QTest::mouseClick(janela->B_Imprime, Qt::LeftButton);
    EXPECT_EQ(pedidos, 2);

    QTest::keyClick(janela.get(), Qt::Key_Escape);
    EXPECT_FALSE(janela->isVisible());
}

TEST_F(PreviewTeste, executeMostraModalMaximizada)
{
    RelatorioDePaginas r(2);
    // Hides the fixture's janela, which stays null here because abre() is not called.
    TF_Preview janela;
    bool viu = false;
    instalaGanchoModal([&](QDialog *d) {
        viu = d == &janela;
        EXPECT_TRUE(d->windowState() & Qt::WindowMaximized);
        EXPECT_EQ(janela.ppViewer1->pageCount(), 2);
        EXPECT_EQ(janela.AdrockComboBox1->currentText(), QStringLiteral("Largura da Página"));
        // 7 is neither Accepted nor Rejected, so getting it back from Execute shows that the
        // dialog's result is passed on unchanged.
        return 7;
    });
    const int resultado = janela.Execute(r);
    // Removes the hook before the locals it captures by reference go out of scope.
    instalaGanchoModal({});
    // Without this, a hook that never ran would skip its checks unnoticed.
    EXPECT_TRUE(viu);
    EXPECT_EQ(resultado, 7);
    // A lower bound only, as the preview may ask for the report to be drawn more than once.
    EXPECT_GE(r.desenhos, 1);
}

} // namespace
