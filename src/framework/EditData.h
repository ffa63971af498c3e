#pragma once
// Date edit box of the windows: "dd/mm/yyyy" with a calendar button. Whatever way a clerk types
// (digits only or with slashes, from the start, from a click in the middle, over a selection,
// after Backspace), the box ends with the date typed or refuses the text; it never turns the
// keystrokes into another valid date. An empty box is no date.
//
// Keys typed in one go (a run: nothing but digits, separators and Backspace in between) are
// written over the box from the cursor, as a masked edit does: a digit fills the slot at the
// cursor and steps over a separator; a "/" closes a day or month of one digit with its leading
// zero. A run that is a whole date by itself (day, month and year separated by slashes; eight
// digits; six digits or a two-digit year from the start of the box) gives exactly that date,
// wherever it started; a run that cannot be read as the keys it was (a fifth digit of a year, a
// slash inside the year) shows as it was typed, and the box refuses it on leaving.
#include <QDate>
#include <QLineEdit>
#include <QLocale>

#include <optional>

class QCalendarWidget;

namespace kalve {

class EditData : public QLineEdit {
    Q_OBJECT
public:
    explicit EditData(QWidget *parent = nullptr);

    // The date the box stands for; invalid (QDate()) when it is empty. What is being typed counts
    // once the run ends (leaving the box, Enter, confirmaDigitacao) or when it is a whole date.
    QDate date() const { return m_data; }
    void setDate(const QDate &data);

    // How the box reads a text: day and month of one or two digits, a year of four (or two, in
    // the 2000s), separated by "/"; blanks ("_", " ") are no digits. Invalid when it is no date.
    static QDate dataDoTexto(const QString &texto);
    // Whether the text holds no digit at all (the empty box).
    static bool textoVazio(const QString &texto);
    // "'…' não é uma data válida.", the refusal of a text that is no date.
    static QString mensagemDataInvalida(const QString &texto);

    // Ends the run being typed, so that the text shows what the keys meant.
    void encerraDigitacao();
    // Ends the run and takes what the box shows: true with a date or an empty box (dateChanged
    // when it changed); false when the text is no date, which stays for the clerk to correct.
    bool confirmaDigitacao();

    // Opens the calendar under the box (also Alt+Down or F4).
    void abreCalendario();
    QCalendarWidget *calendario() const { return m_calendario; }

    // The calendar speaks the program's language, not the machine's: month and day names and the
    // first day of the week. Set by whoever switches the language; Brazilian Portuguese until then.
    static void defineLocaleCalendario(const QLocale &locale);
    static QLocale localeCalendario();

signals:
    void dateChanged(const QDate &data);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;

private:
    // The run being typed: the box as it was when it began, where it began, and its keys.
    struct Digitacao {
        bool ativa = false;
        QString inicial;
        int inicio = 0;
        QString teclas;   // digits and "/"
        std::optional<QDate> antes;   // the date before a whole date typed took effect
    };

    void digita(const QString &texto);
    void apagaAnterior();
    void apagaSelecaoOuSeguinte();
    void apaga(bool anterior);
    void cola();
    void mostraRun(bool fim);
    void terminaRun();
    void escreveTexto(const QString &texto, int cursor);
    void mostraData();
    void avisaMudanca(const QDate &d);

    QDate m_data;
    Digitacao m_run;
    bool m_avisandoRun = false;   // a run's date being announced: showing it back leaves the run alone
    QWidget *m_popup = nullptr;
    QCalendarWidget *m_calendario = nullptr;
};

} // namespace kalve
