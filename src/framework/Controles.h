#pragma once
// Switching the controls of a window between editable and read-only, and lining up a tool bar.
//
// Kinds, as Qt classes:
//   text edit            QLineEdit without an input mask (TNumEdit included where kinds are inherited)
//   other edit control   QTextEdit, QPlainTextEdit (memos), QLineEdit with an input mask, spin boxes
//   button               QAbstractButton: push, tool, radio and check buttons
//   radio group          QGroupBox whose child widgets are all radio buttons
//   date edit            QDateTimeEdit, QDateEdit, EditData
//   combo box            QComboBox
//   grid                 QAbstractItemView
// A container is any other widget with child widgets; the routines descend into it first. The
// widgets of a handled kind are never entered (the line edit inside a combo or date edit is its own).
#include <QColor>

class QGroupBox;
class QWidget;

namespace kalve {

// Text edits get read-only = !on; every other handled kind gets enabled = on.
void HabilitaControles(QWidget *container, bool on);

// Editors go to EditaControle with editable = (modo != 0); buttons and radio groups get
// enabled = (modo == 1); grids and everything else are left as they are.
void EditaControles(QWidget *container, int modo);

// Acts only on widgets whose class is exactly QLineEdit, QTextEdit, QPlainTextEdit, QDateEdit,
// QDateTimeEdit, QComboBox, QSpinBox or QDoubleSpinBox; subclasses are left alone unless they carry
// the dynamic property "editaControle" = true (a data-bound editor that wants the same treatment).
// Read-only: no tab stop (memos keep theirs so that their text can still be scrolled), background
// corSomenteLeitura(), enabled state unchanged. A read-only combo box has no read-only mode in Qt:
// it gets the dynamic property "readOnly" = true and ignores the mouse, the wheel and typing.
void EditaControle(QWidget *control, bool editavel);

// A radio group that shows its choice but cannot be changed, by mouse or keyboard, while
// somenteLeitura; Tab still leaves it. Its radio buttons must already be in it.
void GrupoRadioSomenteLeitura(QGroupBox *grupo, bool somenteLeitura);

// Background of a read-only editor: the application palette's window colour, which is what the
// desktop uses for menus and dialog faces.
QColor corSomenteLeitura();

// Lines up the tool bar's visible child widgets from x = 0 by their dynamic property "tag" (int;
// missing means 0): tags 0 .. n-1 (n = number of child widgets), the first widget of each tag.
// Hidden widgets, later duplicates and tags outside that range stay where they are. Positions are
// absolute: the tool bar must not have a layout.
void OrganizaBotoes(QWidget *toolbar);

} // namespace kalve
