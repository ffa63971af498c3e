/*
 * Switches the controls of a window between editable and read-only or disabled, and lays out
 * toolbar buttons. The container functions walk the child widgets recursively, sort each into a
 * broad kind and act by that kind. Single editors go through one routine that sets the read-only
 * state, focus policy and colours together. Combo boxes and radio groups have no read-only mode in
 * Qt, so an event filter swallows their input while a dynamic property on the owner is set.
 */
#include "Controles.h"

#include "EditData.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTextEdit>

#include <algorithm>

namespace kalve {

namespace {

// Texto is a line edit without an input mask; a masked one is OutroEditor, which HabilitaControles
// disables instead of making read-only.
enum class Tipo { Texto, OutroEditor, Botao, GrupoRadio, Data, Combo, Grade, Outro };

bool ehGrupoRadio(QWidget *w)
{
    if (!qobject_cast<QGroupBox *>(w))
        return false;
    const auto filhos = w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    // The emptiness test matters because all_of is true for an empty list. One child of another
    // kind, such as a label, makes the box an ordinary container.
    return !filhos.isEmpty() && std::all_of(filhos.begin(), filhos.end(), [](QWidget *f) {
        return qobject_cast<QRadioButton *>(f) != nullptr;
    });
}

// The first match wins, so derived classes must be tested before their bases: QDateTimeEdit is a
// QAbstractSpinBox and would otherwise come out as OutroEditor.
Tipo tipo(QWidget *w)
{
    if (qobject_cast<EditData *>(w))   // its own editor, with the date edits
        return Tipo::Data;
    if (auto *le = qobject_cast<QLineEdit *>(w))
        return le->inputMask().isEmpty() ? Tipo::Texto : Tipo::OutroEditor;
    if (qobject_cast<QTextEdit *>(w) || qobject_cast<QPlainTextEdit *>(w))
        return Tipo::OutroEditor;
    if (qobject_cast<QDateTimeEdit *>(w))
        return Tipo::Data;
    if (qobject_cast<QAbstractSpinBox *>(w))
        return Tipo::OutroEditor;
    if (qobject_cast<QComboBox *>(w))
        return Tipo::Combo;
    if (qobject_cast<QAbstractButton *>(w))
        return Tipo::Botao;
    if (ehGrupoRadio(w))
        return Tipo::GrupoRadio;
    if (qobject_cast<QAbstractItemView *>(w))
        return Tipo::Grade;
    return Tipo::Outro;
}

// The child widgets a window designer would have placed: other windows (dialogs, menus parented
// to the form) are not controls of the container.
QList<QWidget *> controles(QWidget *container)
{
    QList<QWidget *> r;
    for (QObject *o : container->children())
        if (auto *w = qobject_cast<QWidget *>(o); w && !w->isWindow())
            r.append(w);
    return r;
}

// Qt composites whose child widgets are their own machinery (scroll arrows, navigation buttons).
bool ehComposto(QWidget *w)
{
    return qobject_cast<QTabBar *>(w) || qobject_cast<QCalendarWidget *>(w) || qobject_cast<QScrollBar *>(w);
}

// Only plain containers and radio groups are descended into. The inner widgets of an editor, such
// as the line edit of an editable combo, are thus not treated as separate controls.
bool ehRecipiente(QWidget *w, Tipo t)
{
    return (t == Tipo::Outro || t == Tipo::GrupoRadio) && !ehComposto(w) && !controles(w).isEmpty();
}

// Keeps a combo box, or the radio buttons of a group, from changing while the owner's "readOnly"
// property is set; Tab still leaves it. The filter is a child of its owner.
class FiltroSomenteLeitura : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *alvo, QEvent *e) override
    {
        // The property is read at each event, so the filter can stay installed and does nothing
        // while the owner is editable.
        if (!parent() || !parent()->property("readOnly").toBool())
            return false;
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::Wheel:
            return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const int k = static_cast<QKeyEvent *>(e)->key();
            // Shift+Tab arrives as Key_Backtab, so both directions have to pass for the focus to
            // leave.
            return k != Qt::Key_Tab && k != Qt::Key_Backtab;
        }
        default:
            return false;
        }
    }
};

// The owner's filter, made once; it watches the owner itself and the given widgets.
void filtraSomenteLeitura(QWidget *dono, const QList<QWidget *> &vigiados, bool somenteLeitura)
{
    // The property changes on every call, but the filter is installed only on the first. The
    // widgets to watch must therefore exist by then; later calls ignore `vigiados`.
    dono->setProperty("readOnly", somenteLeitura);
    static const QString nomeFiltro = QStringLiteral("kalve_filtroSomenteLeitura");
    if (!dono->findChild<QObject *>(nomeFiltro, Qt::FindDirectChildrenOnly)) {
        auto *filtro = new FiltroSomenteLeitura(dono);
        filtro->setObjectName(nomeFiltro);
        for (QWidget *w : vigiados)
            w->installEventFilter(filtro);
    }
}

void comboSomenteLeitura(QComboBox *combo, bool somenteLeitura)
{
    filtraSomenteLeitura(combo, {combo}, somenteLeitura);
    // An editable combo takes its typing in an inner line edit that the filter does not watch, so
    // that one is made read-only directly.
    if (QLineEdit *le = combo->lineEdit())
        le->setReadOnly(somenteLeitura);
}

// Accepts only the listed classes themselves, unless the widget's "editaControle" property is
// true; then its base classes count too. A subclass declared without Q_OBJECT reports its base's
// class name and passes without the property.
bool ehTipoExato(QWidget *w)
{
    static const char *const exatos[] = {"QLineEdit", "QTextEdit", "QPlainTextEdit", "QDateEdit",
                                         "QDateTimeEdit", "QComboBox", "QSpinBox", "QDoubleSpinBox"};
    const QMetaObject *mo = w->metaObject();
    const bool declarado = w->property("editaControle").toBool();
    for (; mo; mo = declarado ? mo->superClass() : nullptr)
        for (const char *nome : exatos)
            if (qstrcmp(mo->className(), nome) == 0)
                return true;
    return false;
}

void defineFundo(QWidget *w, const QColor &fundo, const QColor &texto)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, fundo);
    p.setColor(QPalette::Text, texto);
    // Styles usually paint a non-editable combo with the Button colour, so Base alone might not
    // show.
    if (qobject_cast<QComboBox *>(w))
        p.setColor(QPalette::Button, fundo);
    w->setPalette(p);
}

} // namespace

QColor corSomenteLeitura()
{
    return QApplication::palette().color(QPalette::Active, QPalette::Window);
}

// Plain line edits become read-only instead of disabled, so their text can still be selected and
// copied. Ordinary containers are never disabled themselves, only the controls inside them; a
// radio group is treated both ways, its buttons and then the box.
void HabilitaControles(QWidget *container, bool on)
{
    if (!container)
        return;
    for (QWidget *w : controles(container)) {
        const Tipo t = tipo(w);
        if (ehRecipiente(w, t))
            HabilitaControles(w, on);
        switch (t) {
        case Tipo::Texto:
            static_cast<QLineEdit *>(w)->setReadOnly(!on);
            break;
        case Tipo::OutroEditor:
        case Tipo::Botao:
        case Tipo::GrupoRadio:
        case Tipo::Data:
        case Tipo::Combo:
        case Tipo::Grade:
            w->setEnabled(on);
            break;
        case Tipo::Outro:
            break;
        }
    }
}

// Editors are writable for any `modo` other than 0, whereas buttons and radio groups are enabled
// only for 1. With 2, for instance, the fields can be edited but the buttons are disabled. Grids
// keep their state.
void EditaControles(QWidget *container, int modo)
{
    if (!container)
        return;
    for (QWidget *w : controles(container)) {
        const Tipo t = tipo(w);
        if (ehRecipiente(w, t))
            EditaControles(w, modo);
        switch (t) {
        case Tipo::Texto:
        case Tipo::OutroEditor:
        case Tipo::Data:
        case Tipo::Combo:
            EditaControle(w, modo != 0);
            break;
        case Tipo::Botao:
        case Tipo::GrupoRadio:
            w->setEnabled(modo == 1);
            break;
        case Tipo::Grade:
        case Tipo::Outro:
            break;
        }
    }
}

// Widgets that ehTipoExato refuses are left untouched, so a custom editor has to opt in through
// its property.
void EditaControle(QWidget *control, bool editavel)
{
    if (!control || !ehTipoExato(control))
        return;
    const bool memo = qobject_cast<QTextEdit *>(control) || qobject_cast<QPlainTextEdit *>(control);
    if (auto *le = qobject_cast<QLineEdit *>(control))
        le->setReadOnly(!editavel);
    else if (auto *te = qobject_cast<QTextEdit *>(control))
        te->setReadOnly(!editavel);
    else if (auto *pe = qobject_cast<QPlainTextEdit *>(control))
        pe->setReadOnly(!editavel);
    else if (auto *sb = qobject_cast<QAbstractSpinBox *>(control))
        sb->setReadOnly(!editavel);
    else if (auto *cb = qobject_cast<QComboBox *>(control))
        comboSomenteLeitura(cb, !editavel);

    if (editavel) {
        // Undoes an earlier disabling, since a disabled editor would refuse input even when
        // writable. The read-only branch leaves the enabled state as it is.
        control->setEnabled(true);
        control->setFocusPolicy(Qt::StrongFocus);
        defineFundo(control, Qt::white, Qt::black);
    } else {
        // ClickFocus takes a read-only field out of the Tab order while still allowing a click to
        // select its text. Memos stay in the Tab order, so long text can be scrolled from the
        // keyboard.
        control->setFocusPolicy(memo ? Qt::StrongFocus : Qt::ClickFocus);
        defineFundo(control, corSomenteLeitura(),
                    QApplication::palette().color(QPalette::Active, QPalette::WindowText));
    }
}

// Places the children from left to right by their "tag" property, keeping each one's vertical
// position. Tags should be distinct and run from 0 to the number of children less one: the first
// child with a given tag is placed, and a missing property reads as 0.
void OrganizaBotoes(QWidget *toolbar)
{
    if (!toolbar)
        return;
    const QList<QWidget *> filhos = controles(toolbar);
    int posicao = 0;
    for (int tag = 0; tag < filhos.size(); ++tag) {
        const auto it = std::find_if(filhos.begin(), filhos.end(),
                                     [tag](QWidget *w) { return w->property("tag").toInt() == tag; });
        // isVisibleTo also works before the toolbar itself is shown. A hidden button leaves no
        // gap: with widths 80, 50 (hidden) and 60, the third lands at x = 80.
        if (it == filhos.end() || !(*it)->isVisibleTo(toolbar))
            continue;
        (*it)->move(posicao, (*it)->y());
        posicao += (*it)->width();
    }
}

// Mouse and key events go to the buttons and not to the box, so each button is watched while the
// property sits on the group. The buttons stay enabled, and code can still change the selection.
void GrupoRadioSomenteLeitura(QGroupBox *grupo, bool somenteLeitura)
{
    QList<QWidget *> botoes;
    for (QRadioButton *r : grupo->findChildren<QRadioButton *>())
        botoes << r;
    filtraSomenteLeitura(grupo, botoes, somenteLeitura);
}

} // namespace kalve
