#pragma once
// Date edit box of the windows: a masked "dd/mm/yyyy" edit with a calendar button, in which a
// whole date typed over the text (or over a selection of it) gives that date, as the ERP's date
// edits always did. An empty box is no date.
#include <QDate>
#include <QLineEdit>

class QCalendarWidget;

namespace kalve {

class EditData : public QLineEdit {
    Q_OBJECT
public:
    explicit EditData(QWidget *parent = nullptr);

    // The date shown; invalid (QDate()) when the box is empty.
    QDate date() const { return m_data; }
    void setDate(const QDate &data);

    // How the box reads its text: day, month and year in that order, blanks ignored, a year of one
    // or two digits in the 2000s; an invalid QDate when it is no date (or empty).
    static QDate dataDoTexto(const QString &texto);

    // Opens the calendar under the box (also Alt+Down or F4).
    void abreCalendario();
    QCalendarWidget *calendario() const { return m_calendario; }

signals:
    void dateChanged(const QDate &data);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    void aoMudarTexto(const QString &texto);
    void mostraData();

    QDate m_data;
    QWidget *m_popup = nullptr;
    QCalendarWidget *m_calendario = nullptr;
};

} // namespace kalve
