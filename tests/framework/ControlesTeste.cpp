/*
 * Tests the helpers that switch a form's controls between usable and locked, and the one that
 * lines up the buttons of a bar. HabilitaControles and EditaControles walk a whole form, while
 * EditaControle treats one control; they lock in different ways, so the same widget may end up
 * disabled under one and read-only under the other. Formulario supplies one widget of each kind
 * that gets its own treatment, nested in containers to show that the walk goes down. The button
 * tests compare positions before and after OrganizaBotoes, which places buttons by their "tag"
 * property.
 */
#include "framework/Controles.h"
#include "framework/NumEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace kalve;

namespace {

// A form with the controls nested two containers deep, as the detail windows have them.
struct Formulario {
    // Must be declared first: the initializers below use it as parent. Each widget belongs to its
    // parent, so the raw pointers need no delete.
    QWidget form;
    QLineEdit *ed1 = new QLineEdit(&form);
    QGroupBox *painel = new QGroupBox(&form);
    QLineEdit *ed2 = new QLineEdit(painel);
    QPlainTextEdit *memo = new QPlainTextEdit(painel);
    QWidget *sub = new QWidget(painel);
    QCheckBox *chk = new QCheckBox(sub);
    QPushButton *btn = new QPushButton(sub);
    QToolButton *speed = new QToolButton(sub);
    QLineEdit *mascara = new QLineEdit(sub);
    QComboBox *combo = new QComboBox(&form);
    QComboBox *comboEditavel = new QComboBox(&form);
    QDateEdit *data = new QDateEdit(&form);
    QSpinBox *calc = new QSpinBox(&form);
    QTableView *grade = new QTableView(&form);
    QLabel *rotulo = new QLabel(&form);
    TNumEdit *num = new TNumEdit(&form);
    QGroupBox *grupoRadio = new QGroupBox(&form);
    QRadioButton *r1 = new QRadioButton(grupoRadio);
    QRadioButton *r2 = new QRadioButton(grupoRadio);
    QWidget *umFilho = new QWidget(&form);    // a container with a single control
    QLineEdit *ed3 = new QLineEdit(umFilho);
    QStandardItemModel modelo{2, 2};

    Formulario()
    {
        // The mask sets this edit apart: HabilitaControles disables it instead of making it
        // read-only, while EditaControles makes it read-only like the plain ones.
        mascara->setInputMask(QStringLiteral("99/99"));
        combo->addItems({QStringLiteral("A"), QStringLiteral("B")});
        comboEditavel->setEditable(true);
        grade->setModel(&modelo);
    }
};

TEST(HabilitaControles, desligaEReligaPorTipo)
{
    Formulario f;
    HabilitaControles(&f.form, false);

    // Plain edits stay enabled and become read-only. TNumEdit counts as a line edit here, unlike
    // in EditaControles, which leaves it alone.
    for (QLineEdit *e : {f.ed1, f.ed2, f.ed3, static_cast<QLineEdit *>(f.num)}) {
        EXPECT_TRUE(e->isReadOnly()) << e;
        EXPECT_TRUE(e->isEnabled()) << e;
    }
    // grupoRadio is disabled although painel, also a QGroupBox, is not; the difference is that it
    // holds radio buttons. In Qt a disabled parent makes its children report disabled, so r1 and
    // r2 would fail this check only if the group stayed enabled.
    for (QWidget *w : std::initializer_list<QWidget *>{f.memo, f.chk, f.btn, f.speed, f.mascara, f.combo,
                                                       f.comboEditavel, f.data, f.calc, f.grade, f.grupoRadio,
                                                       f.r1, f.r2})
        EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
    EXPECT_FALSE(f.mascara->isReadOnly());
    // containers, labels and the inner editors of composite controls are not touched
    EXPECT_TRUE(f.painel->isEnabled());
    // Had a container been disabled, the controls in it would report disabled without being
    // treated themselves.
    EXPECT_TRUE(f.sub->isEnabled());
    EXPECT_TRUE(f.rotulo->isEnabled());
    // The editor inside a combo or date box is a QLineEdit child too. A walk that went into it
    // would leave it read-only.
    EXPECT_FALSE(f.comboEditavel->lineEdit()->isReadOnly());
    EXPECT_FALSE(f.data->findChild<QLineEdit *>()->isReadOnly());

    HabilitaControles(&f.form, true);
    for (QLineEdit *e : {f.ed1, f.ed2, f.ed3, static_cast<QLineEdit *>(f.num)})
        EXPECT_FALSE(e->isReadOnly());
    // findChildren goes through every level, so this also covers containers and inner editors.
    for (QWidget *w : f.form.findChildren<QWidget *>())
        EXPECT_TRUE(w->isEnabled()) << w->metaObject()->className();
}

TEST(EditaControles, modosSomenteLeituraEdicaoEEdicaoSemBotoes)
{
    Formulario f;
    const QColor cinza = corSomenteLeitura();

    // Mode 0 is read-only, 1 is edit and 2 is edit with the buttons disabled.
    EditaControles(&f.form, 0);
    for (QLineEdit *e : {f.ed1, f.ed2, f.ed3, f.mascara}) {
        EXPECT_TRUE(e->isReadOnly());
        // ClickFocus takes the field out of the Tab order but still lets the mouse select its
        // text.
        EXPECT_EQ(e->focusPolicy(), Qt::ClickFocus);
        EXPECT_EQ(e->palette().color(QPalette::Base), cinza);
    }
    EXPECT_TRUE(f.memo->isReadOnly());
    EXPECT_EQ(f.memo->focusPolicy(), Qt::StrongFocus);   // a read-only memo can still be scrolled
    EXPECT_TRUE(f.data->isReadOnly());
    EXPECT_TRUE(f.calc->isReadOnly());
    // QComboBox has no read-only state in Qt, so the lock is a dynamic property;
    // comboSomenteLeituraNaoMuda checks that the keyboard obeys it.
    EXPECT_TRUE(f.combo->property("readOnly").toBool());
    EXPECT_TRUE(f.comboEditavel->lineEdit()->isReadOnly());
    for (QWidget *w : std::initializer_list<QWidget *>{f.chk, f.btn, f.speed, f.grupoRadio, f.r1})
        EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
    // read-only does not enable; grids and the numeric box (not an exact edit kind) stay as they were
    EXPECT_TRUE(f.ed1->isEnabled());
    EXPECT_TRUE(f.grade->isEnabled());
    EXPECT_FALSE(f.num->isReadOnly());

    EditaControles(&f.form, 1);
    for (QLineEdit *e : {f.ed1, f.ed2, f.ed3}) {
        EXPECT_FALSE(e->isReadOnly());
        EXPECT_EQ(e->focusPolicy(), Qt::StrongFocus);
        EXPECT_EQ(e->palette().color(QPalette::Base), QColor(Qt::white));
    }
    EXPECT_FALSE(f.combo->property("readOnly").toBool());
    for (QWidget *w : std::initializer_list<QWidget *>{f.chk, f.btn, f.speed, f.grupoRadio, f.r1})
        EXPECT_TRUE(w->isEnabled());

    // Mode 1 has just enabled the button, so mode 2 has to disable it and not merely leave it
    // alone.
    EditaControles(&f.form, 2);
    EXPECT_FALSE(f.ed1->isReadOnly());
    EXPECT_FALSE(f.btn->isEnabled());
}

TEST(EditaControle, somenteTiposExatos)
{
    QWidget form;
    // Starts disabled to show that the two directions differ: false only makes it read-only, true
    // also enables it.
    auto *desligado = new QLineEdit(&form);
    desligado->setEnabled(false);
    EditaControle(desligado, false);
    EXPECT_FALSE(desligado->isEnabled());   // read-only leaves the enabled state alone
    EXPECT_TRUE(desligado->isReadOnly());
    EditaControle(desligado, true);
    EXPECT_TRUE(desligado->isEnabled());

    // a subclass is left alone unless it asks for the treatment
    auto *num = new TNumEdit(&form);
    EditaControle(num, false);
    EXPECT_FALSE(num->isReadOnly());
    // The dynamic property opts the subclass in; the same call that did nothing above now locks
    // it.
    num->setProperty("editaControle", true);
    EditaControle(num, false);
    EXPECT_TRUE(num->isReadOnly());
    EXPECT_EQ(num->focusPolicy(), Qt::ClickFocus);

    auto *rotulo = new QLabel(&form);
    const QPalette antes = rotulo->palette();
    EditaControle(rotulo, false);
    EXPECT_EQ(rotulo->palette(), antes);
}

TEST(EditaControle, comboSomenteLeituraNaoMuda)
{
    QWidget form;
    auto *combo = new QComboBox(&form);
    combo->addItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EditaControle(combo, false);
    QTest::keyClick(combo, Qt::Key_Down);
    // The first item added became current, so the index starts at 0. The same key moves it to 1
    // once editing is on, which shows that the lock stopped it.
    EXPECT_EQ(combo->currentIndex(), 0);
    EditaControle(combo, true);
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->currentIndex(), 1);
}

QPushButton *botao(QWidget *barra, int tag, int largura, int x)
{
    auto *b = new QPushButton(barra);
    b->setProperty("tag", tag);
    b->setGeometry(x, 3, largura, 22);
    return b;
}

TEST(OrganizaBotoes, porTag)
{
    // Children of a bar not yet shown report isVisible() false, yet the layout must be the same
    // before and after showing.
    for (const bool mostrada : {false, true}) {
        QWidget barra;
        barra.resize(600, 30);
        QPushButton *t2 = botao(&barra, 2, 40, 0);
        QPushButton *t0 = botao(&barra, 0, 30, 100);
        QPushButton *t1 = botao(&barra, 1, 50, 200);
        if (mostrada)
            barra.show();
        OrganizaBotoes(&barra);
        EXPECT_EQ(t0->pos(), QPoint(0, 3));
        // Each button starts where the one before it ends: tag 0 at 0 with width 30, tag 1 at 30
        // with width 50, tag 2 at 80. The y of 3 is kept.
        EXPECT_EQ(t1->pos(), QPoint(30, 3));
        EXPECT_EQ(t2->pos(), QPoint(80, 3));
    }
}

TEST(OrganizaBotoes, ocultosDuplicadosEForaDaFaixaFicam)
{
    QWidget barra;
    QPushButton *zero = botao(&barra, 0, 10, 300);
    QPushButton *umOculto = botao(&barra, 1, 20, 310);
    // An explicit hide() differs from merely sitting in a bar that is not shown: zero and tres are
    // not on screen either, yet they move.
    umOculto->hide();
    QPushButton *umDuplicado = botao(&barra, 1, 25, 330);
    QPushButton *tres = botao(&barra, 3, 30, 360);
    QPushButton *nove = botao(&barra, 9, 40, 400);
    auto *semTag = new QPushButton(&barra);   // no tag is tag 0, and comes after the first tag 0
    semTag->setGeometry(450, 3, 15, 22);

    // The first button found for a tag stands for it. Tag 1 is the hidden one, so it takes no room
    // and its duplicate is not used instead; the missing tag 2 leaves no gap. That puts tag 3 at
    // 10, right after the width of zero, while tag 9 lies outside the range handled.
    OrganizaBotoes(&barra);
    EXPECT_EQ(zero->x(), 0);
    EXPECT_EQ(umOculto->x(), 310);
    EXPECT_EQ(umDuplicado->x(), 330);
    EXPECT_EQ(tres->x(), 10);
    EXPECT_EQ(nove->x(), 400);
    EXPECT_EQ(semTag->x(), 450);
}

} // namespace
