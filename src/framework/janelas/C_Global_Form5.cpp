/*
 * Provides the base windows: a tool bar over a body, buttons paired with menu items and
 * short-cuts, and common handling of Enter and Esc. JanelaBase filters the application's events,
 * so it can pass Enter to trataEnter, or reserve Esc for an open editor or popup, before the
 * controls act. Derived constructors create their buttons without captions and then call their own
 * retraduz, which also runs on a language change. The helpers at the top read the user's
 * permissions and mark the data grids that get cell-by-cell Enter.
 */
#include "C_Global_Form5.h"

#include "db/Query.h"
#include "framework/Guarda.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace kalve {

// A null from the database functions becomes 0 and so does not restrict; only the exact value 1
// sets a prohibition.
Permissoes lePermissoes(db::Connection &conn)
{
    db::Query q(conn);
    q.SQL << QStringLiteral("SELECT COALESCE(GET_NO_INSERT(),0) NO_INSERT, COALESCE(GET_NO_UPDATE(),0) NO_UPDATE, "
                            "COALESCE(GET_NO_DELETE(),0) NO_DELETE");
    q.Open();
    Permissoes p;
    p.NO_Insert = q.FieldByName(QStringLiteral("NO_INSERT")).AsInteger() == 1;
    p.NO_Update = q.FieldByName(QStringLiteral("NO_UPDATE")).AsInteger() == 1;
    p.NO_Delete = q.FieldByName(QStringLiteral("NO_DELETE")).AsInteger() == 1;
    return p;
}

bool ehGradeDeDados(QWidget *w)
{
    // Both the class and the mark are required. The class test lets trataEnter cast the widget to
    // an item view, and a property that was not set reads as false.
    return w && qobject_cast<QAbstractItemView *>(w) && w->property("kalveGradeDeDados").toBool();
}

// The mark is a dynamic property, so a grid needs no special class. On a widget that is not an
// item view it has no effect.
void marcaGradeDeDados(QWidget *w) { w->setProperty("kalveGradeDeDados", true); }

namespace {
QFont fonteBotao()
{
    // The style hint makes Qt look for another sans serif font where this family is not installed.
    QFont f(QStringLiteral("MS Sans Serif"), 8);
    f.setStyleHint(QFont::SansSerif);
    f.setBold(true);
    return f;
}
} // namespace

JanelaBase::JanelaBase(QWidget *parent) : QDialog(parent)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);

    Panel_ToolBar = new QWidget(this);
    Panel_ToolBar->setObjectName(QStringLiteral("Panel_ToolBar"));
    Panel_ToolBar->setFixedHeight(37);
    Panel_ToolBar->setAutoFillBackground(true);
    QPalette branco = Panel_ToolBar->palette();
    branco.setColor(QPalette::Window, Qt::white);
    Panel_ToolBar->setPalette(branco);
    auto *lt = new QVBoxLayout(Panel_ToolBar);
    lt->setContentsMargins(0, 0, 0, 0);
    lt->setSpacing(0);
    auto *espaco = new QWidget(Panel_ToolBar);
    espaco->setObjectName(QStringLiteral("Panel_TopToolBar"));
    espaco->setFixedHeight(5);
    lt->addWidget(espaco);
    ToolBar1 = new QWidget(Panel_ToolBar);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setFixedHeight(26);
    lt->addWidget(ToolBar1);
    Bevel_Panel = new QFrame(Panel_ToolBar);
    Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    Bevel_Panel->setFrameShape(QFrame::HLine);
    Bevel_Panel->setFrameShadow(QFrame::Sunken);
    lt->addStretch();
    lt->addWidget(Bevel_Panel);
    m_layout->addWidget(Panel_ToolBar);

    m_corpo = new QWidget(this);
    m_corpo->setObjectName(QStringLiteral("corpo"));
    // Only the body has a stretch factor, so extra height goes to it while the bar keeps its fixed
    // height.
    m_layout->addWidget(m_corpo, 1);

    // Installed on the application, the filter also sees events meant for other windows;
    // eventFilter therefore checks that the key concerns this one.
    qApp->installEventFilter(this);
}

// ToolBar1 has no layout: each button is placed at m_proximaPosicao, which then advances by its
// width. Creation order is thus the order from left to right.
QToolButton *JanelaBase::adicionaBotao(const QString &nome, const QString &legenda, const QString &dica, int tag)
{
    auto *b = new QToolButton(ToolBar1);
    b->setObjectName(nome);
    b->setText(legenda);
    b->setToolTip(dica);
    b->setAutoRaise(true);
    b->setFont(fonteBotao());
    b->setCursor(Qt::PointingHandCursor);
    // navy while it can be pressed; a disabled button keeps the style's grey
    QPalette p = b->palette();
    for (auto grupo : {QPalette::Active, QPalette::Inactive})
        p.setColor(grupo, QPalette::ButtonText, QColor(0, 0, 128));
    b->setPalette(p);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setProperty("tag", tag);
    b->adjustSize();
    // The hint plus 8 pixels, but at least 60: a hint of 40 gives 60, a hint of 70 gives 78.
    b->resize(qMax(b->sizeHint().width() + 8, 60), 26);
    b->move(m_proximaPosicao, 0);
    m_proximaPosicao += b->width();
    return b;
}

QFrame *JanelaBase::adicionaDivisor(const QString &nome)
{
    auto *d = new QFrame(ToolBar1);
    d->setObjectName(nome);
    d->setFrameShape(QFrame::VLine);
    d->setFrameShadow(QFrame::Sunken);
    d->setGeometry(m_proximaPosicao, 2, 8, 22);
    m_proximaPosicao += 8;
    return d;
}

void JanelaBase::reposicionaBotoes()
{
    // Closes the gaps after widths or visibility change, following the order of the bar's
    // children. isHidden is true only for what was hidden explicitly, so this also works before
    // the window is shown, when isVisible would be false for all.
    int x = 0;
    for (QObject *o : ToolBar1->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || w->isHidden())
            continue;
        w->move(x, w->y());
        x += w->width();
    }
    // Buttons added later continue after the last one that is not hidden.
    m_proximaPosicao = x;
}

QMenu *JanelaBase::criaMenu(const QString &nome)
{
    auto *m = new QMenu(this);
    m->setObjectName(nome);
    return m;
}

// The item acts by clicking the button, so menu, short-cut and button share one path, and a
// disabled button stops all three. With a null button the caller connects the action itself.
QAction *JanelaBase::adicionaItemMenu(QMenu *menu, const QString &nome, const QString &legenda,
                                      const QKeySequence &atalho, QToolButton *botao)
{
    auto *a = new QAction(legenda, this);
    a->setObjectName(nome);
    a->setShortcut(atalho);
    a->setShortcutContext(Qt::WindowShortcut);
    menu->addAction(a);
    addAction(a);   // the short-cut works without opening the menu
    if (botao)
        connect(a, &QAction::triggered, botao, [botao] { botao->click(); });
    return a;
}

void JanelaBase::changeEvent(QEvent *ev)
{
    if (ev->type() == QEvent::LanguageChange)
        retraduz();
    QDialog::changeEvent(ev);
}

void JanelaBase::keyPressEvent(QKeyEvent *ev)
{
    // Enter never closes a window of the library; Esc is the exit button's short-cut.
    if (ev->key() == Qt::Key_Return || ev->key() == Qt::Key_Enter) {
        // Accepted here, the key does not reach QDialog, which would press a default button.
        ev->accept();
        return;
    }
    QDialog::keyPressEvent(ev);
}

namespace {
// Esc belongs to whatever is open over the window: a drop-down, a calendar, a menu or a grid's
// cell editor closes itself with it, and only then is Esc the exit button's short-cut again.
bool algoAbertoTomaEsc(const QWidget *janela)
{
    // An open popup decides alone: it counts only if its parent lies in this window, and one
    // without a parent does not.
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup->parentWidget() && popup->parentWidget()->window() == janela;
    QWidget *foco = QApplication::focusWidget();
    if (!foco || foco->window() != janela)
        return false;
    // The search starts at the parent, so a grid that merely has the focus leaves Esc to the exit
    // button. The nearest enclosing view gives the answer.
    for (QWidget *w = foco->parentWidget(); w; w = w->parentWidget())
        if (auto *v = qobject_cast<QAbstractItemView *>(w))
            return v->viewport()->isAncestorOf(foco);   // cell editors live on the viewport
    return false;
}
} // namespace

bool JanelaBase::eventFilter(QObject *obj, QEvent *ev)
{
    if (ev->type() == QEvent::ShortcutOverride) {
        auto *k = static_cast<QKeyEvent *>(ev);
        if (k->key() == Qt::Key_Escape && k->modifiers() == Qt::NoModifier && isVisible() && algoAbertoTomaEsc(this)) {
            // accepted here, the key goes to the open control instead of the short-cut
            k->accept();
            // Only the override is taken here; the key press itself follows as a separate event
            // and goes to the control.
            return true;
        }
    }
    // The window sees a key before its controls do.
    if (ev->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(ev);
        auto *w = qobject_cast<QWidget *>(obj);
        // An unhandled key travels up through the parents and passes this filter each time.
        // Comparing with the focus widget makes trataEnter run for the first stop only.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier && w &&
            w->window() == this && isVisible() && w == QApplication::focusWidget()) {
            // Starts as false, so the key continues to its control unless trataEnter reports that
            // it used it.
            bool consumido = false;
            guarda(this, [&] { consumido = trataEnter(w); });
            return consumido;
        }
    }
    return QDialog::eventFilter(obj, ev);
}

// Returns true when the key is used up. In a marked grid Enter moves to the next visible column,
// elsewhere to the next control; open cell editors, and memos in the line-break mode, keep the
// key.
bool JanelaBase::trataEnter(QWidget *foco)
{
    // The focus may be on a child of the grid, such as a cell editor, so the search climbs until a
    // marked grid or the window itself.
    QWidget *grade = foco;
    while (grade && grade != this && !ehGradeDeDados(grade))
        grade = grade->parentWidget();
    if (grade && grade != this) {
        auto *v = static_cast<QAbstractItemView *>(grade);
        if (foco != grade)
            return false;   // an open cell editor takes its own Enter
        const QModelIndex i = v->currentIndex();
        if (v->model() && i.isValid()) {
            // Hidden columns are skipped, and past the end the search restarts in the same row.
            // With columns 0 to 3 and column 2 hidden, Enter goes from 1 to 3 and from 3 back to
            // 0.
            int col = i.column() + 1;
            auto *tv = qobject_cast<QTableView *>(v);
            while (col < v->model()->columnCount() && tv && tv->isColumnHidden(col))
                ++col;
            if (col >= v->model()->columnCount()) {
                col = 0;
                while (col < v->model()->columnCount() && tv && tv->isColumnHidden(col))
                    ++col;
            }
            v->setCurrentIndex(v->model()->index(i.row(), col));
        }
        // Used up even in an empty grid, so Enter does not leave it.
        return true;
    }
    const bool memo = qobject_cast<QPlainTextEdit *>(foco) || qobject_cast<QTextEdit *>(foco);
    if (memo && modoEnter == ModoEnter::MemoQuebraLinha)
        return false;
    focusNextChild();
    return true;
}

TF_Global_Form5::TF_Global_Form5(QWidget *parent) : JanelaBase(parent) {}

TF_Single_Form5::TF_Single_Form5(QWidget *parent) : TF_Global_Form5(parent)
{
    setObjectName(QStringLiteral("F_Single_Form5"));
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    B_Sair = adicionaBotao(QStringLiteral("B_Sair"), QString(), QString(), 0);
    PopupMenu3 = criaMenu(QStringLiteral("PopupMenu3"));
    Sair1 = adicionaItemMenu(PopupMenu3, QStringLiteral("Sair1"), QString(), QKeySequence(Qt::Key_Escape), B_Sair);
    conecta(B_Sair, &QToolButton::clicked, this, [this](bool) { B_SairClick(); });
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu3->popup(mapToGlobal(p)); });
    // The class is named because derived buttons do not exist yet; each derived constructor calls
    // its own retraduz once it has created them.
    TF_Single_Form5::retraduz();
    // lets the window paint before long start-up work of the derived window
    QCoreApplication::processEvents();
}

void TF_Single_Form5::retraduz()
{
    B_Sair->setText(QCoreApplication::translate("TF_Single_Form5", "&Sair"));
    B_Sair->setToolTip(QCoreApplication::translate("TF_Single_Form5", "Fechar a tela"));
    Sair1->setText(QCoreApplication::translate("TF_Single_Form5", "&Sair"));
}

void TF_Single_Form5::B_SairClick() { close(); }

TF_Consult_Form5::TF_Consult_Form5(QWidget *parent) : TF_Single_Form5(parent)
{
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    Divisor1 = adicionaDivisor(QStringLiteral("ToolButton1"));
    B_Localiza = adicionaBotao(QStringLiteral("B_Localiza"), QString(), QString(), 1);
    b_detalhe = adicionaBotao(QStringLiteral("b_detalhe"), QString(), QString(), 2);
    b_imprime = adicionaBotao(QStringLiteral("b_imprime"), QString(), QString(), 3);
    b_grafico = adicionaBotao(QStringLiteral("b_grafico"), QString(), QString(), 4);
    // While hidden, the button is passed over by reposicionaBotoes; a window that offers a chart
    // has to show it.
    b_grafico->hide();
    conecta(B_Localiza, &QToolButton::clicked, this, [this](bool) { B_LocalizaClick(); });
    TF_Consult_Form5::retraduz();
}

void TF_Consult_Form5::retraduz()
{
    // The base texts are set first, since the next line replaces the exit button's hint.
    TF_Single_Form5::retraduz();
    B_Sair->setToolTip(QCoreApplication::translate("TF_Consult_Form5", "Fechar a janela"));
    B_Localiza->setText(QCoreApplication::translate("TF_Consult_Form5", "&Localizar"));
    B_Localiza->setToolTip(QCoreApplication::translate("TF_Consult_Form5", "Localiza um registro"));
    b_detalhe->setText(QCoreApplication::translate("TF_Consult_Form5", "&Detalhes"));
    b_detalhe->setToolTip(QCoreApplication::translate("TF_Consult_Form5", "Exibir detalhes do item selecionado"));
    b_imprime->setText(QCoreApplication::translate("TF_Consult_Form5", "&Imprime"));
    b_imprime->setToolTip(QCoreApplication::translate("TF_Consult_Form5", "Imprimir os dados da consulta"));
    b_grafico->setText(QCoreApplication::translate("TF_Consult_Form5", "&Gráfico"));
    b_grafico->setToolTip(QCoreApplication::translate("TF_Consult_Form5", "Exibir o gráfico da consulta"));
}

void TF_Consult_Form5::B_LocalizaClick()
{
    // Taking the focus away makes the control handle its focus loss before any search begins. With
    // no focus widget nothing happens.
    if (QWidget *f = focusWidget())
        f->clearFocus();
}

TF_Global_Form::TF_Global_Form(QWidget *parent) : JanelaBase(parent) {}

TF_Single_Form::TF_Single_Form(QWidget *parent) : TF_Global_Form(parent)
{
    setObjectName(QStringLiteral("F_Single_Form"));
    // In this mode Enter leaves a memo for the next control, as trataEnter gives it a line break
    // only under MemoQuebraLinha.
    modoEnter = ModoEnter::MemoAvanca;
    B_Sair = adicionaBotao(QStringLiteral("B_Sair"), QString(), QString(), 0);
    PopupMenu1 = criaMenu(QStringLiteral("PopupMenu1"));
    Sair1 = adicionaItemMenu(PopupMenu1, QStringLiteral("Sair1"), QString(), QKeySequence(Qt::Key_Escape), B_Sair);
    conecta(B_Sair, &QToolButton::clicked, this, [this](bool) { B_SairClick(); });
    TF_Single_Form::retraduz();
    // Pending events are handled here, before the body of a derived constructor has run.
    QCoreApplication::processEvents();
}

void TF_Single_Form::retraduz()
{
    B_Sair->setText(QCoreApplication::translate("TF_Single_Form", "&Sair"));
    B_Sair->setToolTip(QCoreApplication::translate("TF_Single_Form", "Cerra la pantalla"));
    Sair1->setText(QCoreApplication::translate("TF_Single_Form", "&Salir"));
}

void TF_Single_Form::B_SairClick() { close(); }

} // namespace kalve
