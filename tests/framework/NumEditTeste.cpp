/*
 * Drives a numeric edit box with simulated key, mouse and focus events and compares its text,
 * value, caret and beep count with expected results. The fixture puts the box beside a plain line
 * edit in an active window, so moving the focus between the two switches the box between editing
 * text and formatted text and triggers its range check. A table of typing cases feeds one
 * parameterized test, and separate tests cover display, clicks, clipboard, parsing and range. The
 * typing test must give the box the focus before it sets the raw text, because entering rewrites
 * what is shown.
 */
#include "framework/NumEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace kalve;

namespace {

// Replaces the beep with a counter, so a test can tell how many keys or exits the box refused.
class NumEditContado : public TNumEdit {
public:
    using TNumEdit::TNumEdit;
    int bipes = 0;

protected:
    void bipe() override { ++bipes; }
};

// Dereferences the parse result unchecked, so s must be a valid number with a point as the decimal
// separator, whatever the locale of the box.
Decimal dec(const char *s) { return *Decimal::parse(QString::fromLatin1(s)); }

// A fixed locale keeps the expected texts (comma for decimals, point for groups) independent of
// the machine that runs the tests.
const QLocale Brasil(QLocale::Portuguese, QLocale::Brazil);

class NumEditJanela : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The layout belongs to janela and makes both added widgets its children, so the raw
        // pointers below need no delete.
        auto *l = new QVBoxLayout(&janela);
        num = new NumEditContado;
        num->setObjectName(QStringLiteral("NumEdit1"));
        num->setLocale(Brasil);
        outro = new QLineEdit;
        l->addWidget(num);
        l->addWidget(outro);
        janela.show();
        janela.activateWindow();
        // Focus changes reach the widgets only while their window is active; without this wait,
        // entra and sai could do nothing.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
        // The box has to start without the focus, or the first entra would cause no focus-in
        // event.
        outro->setFocus(Qt::OtherFocusReason);
    }

    void entra() { num->setFocus(Qt::TabFocusReason); }
    // Leaving runs the range check, and the box may take the focus back, so a caller must test who
    // has it afterwards.
    void sai() { outro->setFocus(Qt::TabFocusReason); }

    QWidget janela;
    NumEditContado *num = nullptr;
    QLineEdit *outro = nullptr;
};

struct Digitacao {
    int decimais;
    const char *texto;   // text in the focused box before typing
    int cursor;          // -1: at the end; -2: whole text selected
    const char *teclas;
    const char *esperado;
    int cursorEsperado;  // -1: do not check
    int bipes;
};

// googletest finds this by argument-dependent lookup and prints a failing case as, for example,
// "12,34" @4 + "5" instead of its raw bytes.
void PrintTo(const Digitacao &d, std::ostream *os)
{
    *os << '"' << d.texto << "\" @" << d.cursor << " + \"" << d.teclas << '"';
}

class TNumEditDigitacao : public NumEditJanela, public ::testing::WithParamInterface<Digitacao> {};

TEST_P(TNumEditDigitacao, regras)
{
    const Digitacao d = GetParam();
    num->setDecimals(d.decimais);
    entra();
    ASSERT_TRUE(num->hasFocus());
    // Set after entra, since entering reformats and selects the text; the keys then meet exactly
    // this text and caret.
    num->setText(QString::fromUtf8(d.texto));
    if (d.cursor == -2)
        num->selectAll();
    else
        num->setCursorPosition(d.cursor == -1 ? int(num->text().size()) : d.cursor);
    QTest::keyClicks(num, QString::fromUtf8(d.teclas));
    EXPECT_EQ(num->text(), QString::fromUtf8(d.esperado));
    if (d.cursorEsperado >= 0) {
        EXPECT_EQ(num->cursorPosition(), d.cursorEsperado);
    }
    EXPECT_EQ(num->bipes, d.bipes);
}

// In "1234.56" the typed point is taken as the separator and appears as a comma. In "1234,567" the
// last digit finds both decimals filled at the end of the text and beeps. With 0 decimals both
// separators of ",.3" beep and the 3 is appended, hence "123" and 2 beeps.
INSTANTIATE_TEST_SUITE_P(Tabela, TNumEditDigitacao, ::testing::Values(
    // decimals complete: at the very end a digit beeps and is dropped ...
    Digitacao{2, "12,34", -1, "5", "12,34", 5, 1},
    // ... between the two decimals it replaces the last one ...
    Digitacao{2, "12,34", 4, "5", "12,35", 5, 0},
    // ... right behind the separator it pushes the last one out
    Digitacao{2, "12,34", 3, "9", "12,93", 4, 0},
    Digitacao{2, "12,34", 1, "7", "172,34", 2, 0},
    Digitacao{2, "", -1, "1234.56", "1234,56", 7, 0},
    Digitacao{2, "", -1, "1234,567", "1234,56", 7, 1},
    Digitacao{3, "1,23", -1, "4", "1,234", 5, 0},
    // a separator typed again only moves the caret behind the existing one
    Digitacao{2, "12,34", 0, ",", "12,34", 3, 0},
    Digitacao{2, "12,34", 5, ".", "12,34", 3, 0},
    Digitacao{2, "12", -1, ".5", "12,5", 4, 0},
    // minus toggles the sign wherever the caret is, and the caret stays with its digit
    Digitacao{2, "12,34", 2, "-", "-12,34", 3, 0},
    Digitacao{2, "-12,34", 3, "-", "12,34", 2, 0},
    Digitacao{2, "12,34", 2, "--", "12,34", 2, 0},
    Digitacao{2, "", -1, "-", "-", 1, 0},
    // with the whole text selected the minus starts a new number
    Digitacao{2, "12,34", -2, "-5", "-5", 2, 0},
    Digitacao{2, "12,34", -2, "7", "7", 1, 0},
    // nothing goes in front of the minus sign
    Digitacao{2, "-12,34", 0, "5", "-12,34", 0, 1},
    Digitacao{2, "-12,34", 0, ",", "-12,34", 4, 0},
    Digitacao{2, "-1", 0, ",", "-1", 0, 1},
    Digitacao{2, "-12,34", 1, "5", "-512,34", 2, 0},
    // other keys
    Digitacao{2, "12", -1, "a +e*", "12", 2, 5},
    Digitacao{0, "12", -1, ",.3", "123", 3, 2}));

TEST_F(NumEditJanela, exibicaoComESemFoco)
{
    EXPECT_EQ(num->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(num->Decimals(), 2);
    EXPECT_TRUE(num->ShowSeparator());
    EXPECT_EQ(num->text(), QStringLiteral("0,00"));

    // The stored value is rounded as well as the text: 1234567.891 becomes 1234567.89 in both.
    num->setValue(dec("1234567.891"));
    EXPECT_EQ(num->text(), QStringLiteral("1.234.567,89"));
    EXPECT_EQ(num->Value(), dec("1234567.89"));

    entra();
    EXPECT_EQ(num->text(), QStringLiteral("1234567,89"));
    EXPECT_EQ(num->selectedText(), num->text());

    // Home drops the selection made on entry; with everything still selected, the minus would
    // start a new number instead of changing the sign.
    QTest::keyClick(num, Qt::Key_Home);
    QTest::keyClicks(num, "-");
    sai();
    EXPECT_EQ(num->text(), QStringLiteral("-1.234.567,89"));
    EXPECT_EQ(num->Value(), dec("-1234567.89"));

    num->setShowSeparator(false);
    EXPECT_EQ(num->text(), QStringLiteral("-1234567,89"));

    num->setDecimals(0);
    // Rounding is half-up, so 999.5 becomes 1000, and it has no group separator because that was
    // switched off above.
    num->setValue(dec("999.5"));
    EXPECT_EQ(num->text(), QStringLiteral("1000"));

    num->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    num->setDecimals(1);
    num->setShowSeparator(true);
    num->setValue(dec("-1234.5"));
    EXPECT_EQ(num->text(), QStringLiteral("-1,234.5"));
    entra();
    // The 7 replaces the selected text, and the typed comma is shown as the point of the new
    // locale. The value is right while the focus is still inside.
    QTest::keyClicks(num, "7,2");
    EXPECT_EQ(num->text(), QStringLiteral("7.2"));
    EXPECT_EQ(num->Value(), dec("7.2"));
}

TEST_F(NumEditJanela, cliqueNaCaixaSemFocoSelecionaTudo)
{
    num->setValue(dec("42.5"));
    QTest::mouseClick(num, Qt::LeftButton, {}, QPoint(num->width() / 2, num->height() / 2));
    ASSERT_TRUE(num->hasFocus());
    EXPECT_EQ(num->text(), QStringLiteral("42,50"));
    EXPECT_EQ(num->selectedText(), QStringLiteral("42,50"));

    // a second click, with the focus already inside, only places the caret
    QTest::mouseClick(num, Qt::LeftButton, {}, QPoint(num->width() / 2, num->height() / 2));
    EXPECT_TRUE(num->selectedText().isEmpty());
}

TEST_F(NumEditJanela, copiarColarESelecionarTudoSaoAceitos)
{
    // Entering selects the initial "0,00", so the paste replaces it. Ctrl+Z is refused with a
    // beep, unlike paste and select all.
    QApplication::clipboard()->setText(QStringLiteral("77,25"));
    entra();
    QTest::keyClick(num, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(num->text(), QStringLiteral("77,25"));
    EXPECT_EQ(num->bipes, 0);
    QTest::keyClick(num, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(num->bipes, 1);
    // select all, so that a code typed next replaces the whole number
    num->setCursorPosition(0);
    QTest::keyClick(num, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(num->selectedText(), num->text());
    EXPECT_EQ(num->bipes, 1);
}

TEST(TNumEditValor, lidoDoTexto)
{
    // Characters other than digits, the given separator and a leading minus are skipped, so the
    // point in "1.234,56" disappears. The last case has more digits than fit and is capped at
    // twelve nines.
    const struct {
        const char *texto;
        int decimais;
        const char *valor;
    } casos[] = {
        {"", 2, "0"},
        {"-", 2, "0"},
        {"1.234,56", 2, "1234.56"},
        {" -1,5", 2, "-1.5"},
        {"12,345", 2, "12.35"},        // rounded half-up to the box's decimals
        {"12,344", 2, "12.34"},
        {"1,2,3", 2, "1.23"},          // only the first separator counts
        {"a1b2", 2, "12"},
        {"5-", 2, "5"},                // only a leading minus counts
        {"12,9", 0, "13"},
        {"00042", 0, "42"},
        {"123456789012345", 0, "999999999999"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(TNumEdit::valorDoTexto(QString::fromUtf8(c.texto), QLatin1Char(','), c.decimais), dec(c.valor))
            << c.texto;
}

TEST_F(NumEditJanela, foraDaFaixaMantemOFoco)
{
    num->setDecimals(0);
    num->setMinValue(1);
    num->setMaxValue(31);
    // The spy counts as a receiver of the signal, which is why the box reports the bad value here
    // without a beep; compare semReceptorForaDaFaixaBipa.
    QSignalSpy fora(num, &TNumEdit::OnOutOfRange);
    QSignalSpy fim(num, &QLineEdit::editingFinished);

    entra();
    num->selectAll();
    QTest::keyClicks(num, "40");
    sai();
    EXPECT_EQ(fora.count(), 1);
    // editingFinished must stay silent while the value is refused, so code connected to it does
    // not see 40.
    EXPECT_EQ(fim.count(), 0);
    EXPECT_TRUE(num->hasFocus());
    EXPECT_EQ(num->selectedText(), QStringLiteral("40"));
    EXPECT_EQ(num->bipes, 0);

    num->selectAll();
    QTest::keyClicks(num, "0");
    sai();
    EXPECT_EQ(fora.count(), 2);
    EXPECT_TRUE(num->hasFocus());

    num->selectAll();
    // The upper bound itself is accepted, and the count of refusals stays at 2.
    QTest::keyClicks(num, "31");
    sai();
    EXPECT_EQ(fora.count(), 2);
    EXPECT_TRUE(outro->hasFocus());
    EXPECT_EQ(num->Value(), Decimal(31));
}

TEST_F(NumEditJanela, semReceptorForaDaFaixaBipa)
{
    num->setMaxValue(10);   // the minimum stays 0: the range is 0 .. 10
    entra();
    // Typing -5 causes no beep of its own; the single beep counted below comes from trying to
    // leave.
    QTest::keyClicks(num, "-5");
    sai();
    EXPECT_EQ(num->bipes, 1);
    EXPECT_TRUE(num->hasFocus());

    num->setMaxValue(0);    // both 0: no range
    sai();
    EXPECT_TRUE(outro->hasFocus());
    EXPECT_EQ(num->text(), QStringLiteral("-5,00"));
}

} // namespace
