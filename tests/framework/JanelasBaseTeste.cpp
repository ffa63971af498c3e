/*
 * Checks the behaviour shared by the base windows: sorting by a clicked title, buttons that follow
 * permissions and the current record, the Enter and Esc keys, and the look of a disabled button.
 * The sorting is tested twice, first as a pure function on SQL lines and then through a window
 * that reopens its query. Tests that need data use the ListaBase fixture, which registers the
 * connection before a window is created; the others build a window without a database and send it
 * key events.
 */
#include "support/BancoTeste.h"

#include "framework/EditData.h"
#include "framework/grade/GradeInterno.h"
#include "framework/janelas/C_EntryGrid5.h"
#include "shared/Sessao.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QTableWidget>
#include <functional>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using namespace kalve;

namespace {

// With no markers in the SQL, both are appended and the ORDER BY follows the second one, so a
// later call can find the lines it has to replace.
TEST(OrdenaPorColuna, clicarNosTitulosTrocaSoAsLinhasDeOrdem)
{
    const QStringList base{"SELECT * FROM KALVE_FIN.BANCO"};
    const QStringList uma = ordenaPorColuna(base, QStringLiteral("NOME"));
    EXPECT_EQ(uma, (QStringList{"SELECT * FROM KALVE_FIN.BANCO", "/* Clausula WHERE */", "/* Clausula ORDER BY */",
                                "ORDER BY \"NOME\" NULLS LAST"}));
    // Fed with the previous result, so the NOME line is replaced and not stacked. A quote inside
    // the column name is doubled, as SQL requires in a quoted identifier: CODIGO"X becomes
    // "CODIGO""X".
    EXPECT_EQ(ordenaPorColuna(uma, QStringLiteral("CODIGO\"X")),
              (QStringList{"SELECT * FROM KALVE_FIN.BANCO", "/* Clausula WHERE */", "/* Clausula ORDER BY */",
                           "ORDER BY \"CODIGO\"\"X\" NULLS LAST"}));
    // detail windows add the where marker whenever no order marker was found
    EXPECT_EQ(ordenaPorColuna({"SELECT 1", "/* Clausula WHERE */"}, QStringLiteral("A"), true),
              (QStringList{"SELECT 1", "/* Clausula WHERE */", "/* Clausula WHERE */", "/* Clausula ORDER BY */",
                           "ORDER BY \"A\" NULLS LAST"}));
}

class ListaBase : public test::BancoTeste {
protected:
    void SetUp() override
    {
        test::BancoTeste::SetUp();
        if (HasFatalFailure())
            return;
        // The windows are constructed without a connection argument, so this has to come before
        // the first one is created.
        defineData_Base(&conn());
    }
    void TearDown() override
    {
        // Cleared before the base class tears down, so the global setting does not outlive the
        // connection it points to.
        defineData_Base(nullptr);
        test::BancoTeste::TearDown();
    }
    // The flags are denials: 1 forbids the action. NO_UPDATE stays 0, so the cases never vary the
    // right to alter.
    void permissao(int noInsert, int noDelete)
    {
        // Emptying the table first leaves a single row in force, whatever the previous case wrote.
        conn().executa(QStringLiteral("DELETE FROM KALVE.PERMISSAO_TELA"));
        conn().executa(QStringLiteral("INSERT INTO KALVE.PERMISSAO_TELA (USUARIO, TELA, NO_INSERT, NO_UPDATE, NO_DELETE) "
                                      "VALUES (USUARIO(), '*', %1, 0, %2)")
                           .arg(noInsert)
                           .arg(noDelete));
    }
};

// B_Novo depends only on the insert right, B_Altera and B_Print here on having a record, and
// B_Exclui on both a record and the delete right. The menu items Novo1 and Exclui1 must agree with
// their buttons.
TEST_P(ListaBase, botoesSeguemPermissoesERegistroCorrente)
{
    const struct {
        int noInsert, noDelete;
        bool comLinha;
        // Expected states; for example {0, 1, true} forbids only deletion, giving true, true,
        // false, while {0, 0, false} has no record and leaves only B_Novo enabled.
        bool novo, altera, exclui;
    } casos[] = {{0, 0, true, true, true, true},
                 {1, 0, true, false, true, true},
                 {0, 1, true, true, true, false},
                 {0, 0, false, true, false, false},
                 {1, 1, false, false, false, false}};
    for (const auto &c : casos) {
        // The permission row is written before the window exists, so the window cannot have read
        // the previous case's rights.
        permissao(c.noInsert, c.noDelete);
        TF_EntryGrid5 janela;
        // A false condition empties the result without touching the table, so the case without a
        // record differs from the others only in its query.
        janela.MainTable->SQL << QStringLiteral("SELECT CODIGO_BANCO, NOME FROM KALVE_FIN.BANCO")
                              << (c.comLinha ? QStringLiteral("") : QStringLiteral("WHERE 1 = 0"));
        // The table is emptied in each pass because the same bank is inserted again.
        conn().executa(QStringLiteral("DELETE FROM KALVE_FIN.BANCO"));
        conn().executa(QStringLiteral("INSERT INTO KALVE_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (237, 'BRADESCO')"));
        // The SQL and the data must be ready by now, as the button states are read straight after
        // this call.
        janela.FormShow();
        EXPECT_EQ(janela.B_Novo->isEnabled(), c.novo) << c.noInsert << c.noDelete << c.comLinha;
        EXPECT_EQ(janela.Novo1->isEnabled(), c.novo);
        EXPECT_EQ(janela.B_Altera->isEnabled(), c.altera);
        EXPECT_EQ(janela.B_Exclui->isEnabled(), c.exclui);
        EXPECT_EQ(janela.Exclui1->isEnabled(), c.exclui);
        EXPECT_EQ(janela.B_Print->isEnabled(), c.altera);
    }
}

// The rows go in as 341 and then 1, so BRASIL coming first after the click on NOME is due to the
// sort and not to insertion order.
TEST_P(ListaBase, cliqueNoTituloOrdenaEReabre)
{
    conn().executa(QStringLiteral("INSERT INTO KALVE_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (341, 'ITAU')"));
    conn().executa(QStringLiteral("INSERT INTO KALVE_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (1, 'BRASIL')"));
    TF_EntryGrid5 janela;
    janela.MainTable->SQL << QStringLiteral("SELECT CODIGO_BANCO, NOME FROM KALVE_FIN.BANCO");
    janela.FormShow();
    janela.CliqueTitulo(janela.MainTable->Fields(1).FieldName);
    janela.MainTable->First();
    EXPECT_EQ(janela.MainTable->FieldByName("NOME").AsString(), "BRASIL");
    janela.CliqueTitulo(janela.MainTable->Fields(0).FieldName);
    janela.MainTable->Last();
    EXPECT_EQ(janela.MainTable->FieldByName("CODIGO_BANCO").AsInteger(), 341);
    // Two clicks leave one marker: the second sort replaced the lines of the first.
    EXPECT_EQ(janela.MainTable->SQL.count("/* Clausula ORDER BY */"), 1);
}

KALVE_NOS_DOIS_BANCOS(ListaBase);

// In a plain window Enter breaks the line in a memo and advances from a line edit. Under
// MemoAvanca it advances from the memo as well.
TEST(TeclaEnter, memoQuebraLinhaNumaJanelaSimplesEAvancaNumaLista)
{
    TF_Single_Form5 simples;
    auto *l = new QVBoxLayout(simples.corpo());
    auto *edit = new QLineEdit(simples.corpo());
    auto *memo = new QPlainTextEdit(simples.corpo());
    auto *depois = new QLineEdit(simples.corpo());
    l->addWidget(edit);
    l->addWidget(memo);
    l->addWidget(depois);
    simples.show();
    // hasFocus is true only inside the active window, so the checks below depend on this.
    QApplication::setActiveWindow(&simples);
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_EQ(memo->toPlainText(), "\n");
    EXPECT_TRUE(memo->hasFocus());
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_FALSE(edit->hasFocus());
    EXPECT_TRUE(simples.isVisible());   // Enter never closes the window

    simples.modoEnter = JanelaBase::ModoEnter::MemoAvanca;   // the list windows' rule
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_Return);
    // The single line break is the one typed in the first half; this Enter moved the focus and
    // added nothing to the text.
    EXPECT_EQ(memo->toPlainText(), "\n");
    EXPECT_FALSE(memo->hasFocus());
}

// The key column's editor of the data grids, closed by its own Esc.
class DelegadoChave : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *pai, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *ed = new EditorBotao(false, pai);
        // createEditor is const but closeEditor is a non-const signal, so the delegate needs a
        // mutable pointer to emit it.
        auto *self = const_cast<DelegadoChave *>(this);
        // With the delegate as context object, the connection ends when either the editor or the
        // delegate is destroyed.
        connect(ed, &EditorBotao::cancela, self, [self, ed] { emit self->closeEditor(ed); });
        return ed;
    }
};

// Esc must be consumed by whatever is open, and reach the window only when nothing is. Each opener
// is tried in turn against the same window.
TEST(TeclaEsc, fechaSoOQueEstaAbertoEAJanelaQuandoNadaEsta)
{
    TF_Consult_Form5 janela;
    auto *l = new QVBoxLayout(janela.corpo());
    auto *empresa = new QComboBox(janela.corpo());
    empresa->addItems({"( 00) TODAS", "( 01) KALVE"});
    auto *data = new EditData(janela.corpo());
    auto *grade = new QTableWidget(2, 2, janela.corpo());
    grade->setItemDelegateForColumn(1, new DelegadoChave(grade));
    l->addWidget(empresa);
    l->addWidget(data);
    l->addWidget(grade);
    janela.show();
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));

    // a drop-down, a calendar and a cell editor each close by themselves
    const std::function<QWidget *()> abre[] = {
        [&]() -> QWidget * {
            empresa->setFocus();
            empresa->showPopup();
            return QApplication::activePopupWidget();
        },
        [&]() -> QWidget * {
            data->setFocus();
            data->abreCalendario();
            return QApplication::activePopupWidget();
        },
        [&]() -> QWidget * {
            grade->setFocus();
            grade->setItem(0, 0, new QTableWidgetItem("x"));
            grade->editItem(grade->item(0, 0));
            return grade->viewport()->findChild<QLineEdit *>();
        },
        [&]() -> QWidget * {
            grade->setFocus();
            grade->setItem(0, 1, new QTableWidgetItem("123"));
            grade->editItem(grade->item(0, 1));
            return grade->viewport()->findChild<EditorBotao *>();
        },
    };
    for (const auto &a : abre) {
        // Closing may hide the widget or destroy it; QPointer becomes null in the second case, so
        // both count as closed.
        QPointer<QWidget> aberto = a();
        ASSERT_TRUE(aberto && aberto->isVisible());
        QWidget *foco = QApplication::focusWidget();
        // The key goes to the widget that has the focus, as a real key would, and to the opened
        // one only if none has it.
        QTest::keyClick(foco ? foco : aberto.data(), Qt::Key_Escape);
        QApplication::processEvents();
        // The message is evaluated only on failure, which requires aberto to be alive, so the
        // pointer is not null there.
        EXPECT_TRUE(!aberto || !aberto->isVisible()) << aberto->metaObject()->className();
        EXPECT_TRUE(janela.isVisible()) << (aberto ? aberto->metaObject()->className() : "");
        // Restores the window if Esc hid it, so one failing case does not spoil the next.
        janela.show();
    }

    // with nothing open, Esc is the exit button's short-cut
    empresa->setFocus();
    QTest::keyClick(empresa, Qt::Key_Escape);
    EXPECT_FALSE(janela.isVisible());
}

// The palette is checked first and the drawn pixels afterwards, since a style could ignore the
// palette's disabled colour.
TEST(BarraDeBotoes, botaoDesabilitadoNaoSeDesenhaComoHabilitado)
{
    TF_Consult_Form5 janela;
    const QPalette p = janela.b_detalhe->palette();
    EXPECT_EQ(p.color(QPalette::Active, QPalette::ButtonText), QColor(0, 0, 128));
    EXPECT_NE(p.color(QPalette::Disabled, QPalette::ButtonText), QColor(0, 0, 128));
    janela.b_detalhe->setEnabled(false);
    // The size is fixed before the first grab, so the two images differ by the button's state and
    // not by its layout. grab() also renders a window that was never shown.
    janela.resize(400, 80);
    const QImage desabilitado = janela.b_detalhe->grab().toImage();
    janela.b_detalhe->setEnabled(true);
    EXPECT_NE(janela.b_detalhe->grab().toImage(), desabilitado);
}

} // namespace
