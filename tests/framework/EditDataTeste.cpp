/*
 * Drives an EditData date field inside a real window with typed keys, a paste, Enter and the
 * drop-down calendar, then checks its date, text, focus, dateChanged signals and the messages
 * shown. The field sits beside a plain QLineEdit, so leaving it has somewhere to go. Field,
 * neighbour and recorded messages are shared by the cases of a loop, so the loops put the starting
 * state back between cases.
 */
#include "framework/EditData.h"

#include "shared/Mensagens.h"
#include "support/DigitacaoData.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace kalve;
using namespace kalve::test;

namespace {

class EditDataTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto *l = new QVBoxLayout(&janela);
        data = new EditData(&janela);
        outro = new QLineEdit(&janela);
        l->addWidget(data);
        l->addWidget(outro);
        janela.show();
        janela.activateWindow();
        // Focus checks need an active window. A failed assertion in SetUp also keeps the test body
        // from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
        recomeca();
    }
    // The calendar locale is set through a static method and outlives the fixture, so the English
    // one set by the last test must not reach the tests after it.
    void TearDown() override { EditData::defineLocaleCalendario(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
    // The messages are cleared last, so that one caused by changing the date or moving the focus
    // does not count against the next case.
    void recomeca()
    {
        data->setDate(kDataInicialDigitacao);
        outro->setFocus();
        msgs.mostradas.clear();
    }

    QWidget janela;
    // Owned by janela as its child, like outro, so neither is deleted here.
    EditData *data = nullptr;
    QLineEdit *outro = nullptr;
    MensagensRoteirizadas msgs;
    // Declared after msgs, whose address it takes, and so destroyed before it.
    MensagensInstaladas instaladas{&msgs};
};

// Every way of typing ends with the date typed or a refusal that keeps the text and the focus.
TEST_F(EditDataTeste, digitarDeQualquerJeitoDaADataDigitadaOuRecusa)
{
    for (const CasoDigitacao &c : kCasosDigitacao) {
        SCOPED_TRACE(c.como);
        recomeca();
        // Created after the reset, so the signal of setting the starting date back is not counted.
        QSignalSpy mudou(data, &EditData::dateChanged);
        digitaCaso(data, c);
        if (c.esperada.isValid()) {
            EXPECT_EQ(data->date(), c.esperada);
            EXPECT_EQ(data->text(), c.esperada.toString(QStringLiteral("dd/MM/yyyy")));
            EXPECT_TRUE(outro->hasFocus());
            EXPECT_TRUE(msgs.textos().isEmpty()) << msgs.textos().join(QLatin1Char('|')).toStdString();
            // Fatal, because last() on an empty list is undefined.
            ASSERT_FALSE(mudou.isEmpty());
            EXPECT_EQ(mudou.last().at(0).toDate(), c.esperada);
        } else {
            EXPECT_EQ(data->date(), kDataInicialDigitacao);
            if (!mudou.isEmpty())   // a whole date typed on the way, undone by the keys after it
                EXPECT_EQ(mudou.last().at(0).toDate(), kDataInicialDigitacao);
            EXPECT_TRUE(data->hasFocus());
            EXPECT_EQ(msgs.textos(), QStringList{EditData::mensagemDataInvalida(data->text())});
            // The refused text must not parse by the field's own rule either, so a valid date is
            // never counted as rightly refused.
            EXPECT_FALSE(EditData::dataDoTexto(data->text()).isValid()) << data->text().toStdString();
        }
    }
}

TEST_F(EditDataTeste, caixaApagadaENenhumaDataEColarValeComoDigitar)
{
    QSignalSpy mudou(data, &EditData::dateChanged);
    data->setFocus();
    digitaTeclas(data, QStringLiteral("{CtrlA}{Del}"));
    QTest::keyClick(data, Qt::Key_Tab);
    EXPECT_FALSE(data->date().isValid());
    EXPECT_EQ(mudou.count(), 1);
    EXPECT_TRUE(msgs.textos().isEmpty());

    // pasted over a click in the middle: the whole date pasted, or a refusal on leaving
    for (const auto &[colado, esperada] : {std::pair{"15/11/2026", QDate(2026, 11, 15)}, std::pair{"2026-11-15", QDate()}}) {
        recomeca();
        QGuiApplication::clipboard()->setText(QLatin1String(colado));
        clicaAntesDe(data, 4);
        QTest::keyClick(data, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(data, Qt::Key_Tab);
        QApplication::processEvents();
        // 2026-11-15 is paired with an invalid QDate: the starting date must survive and exactly
        // one message appear, while 15/11/2026 is taken silently.
        EXPECT_EQ(data->date(), esperada.isValid() ? esperada : kDataInicialDigitacao) << colado;
        EXPECT_EQ(msgs.textos().size(), esperada.isValid() ? 0 : 1) << colado;
    }
}

TEST_F(EditDataTeste, enterConfirmaOuRecusaSemSair)
{
    data->setFocus();
    // Typed from the start of the box, 15 replaces the day only; month and year stay, so Enter
    // gives 15/12/2026.
    digitaTeclas(data, QStringLiteral("{Home}15"));
    EXPECT_EQ(data->date(), kDataInicialDigitacao);   // a run that is no whole date waits
    QTest::keyClick(data, Qt::Key_Return);
    EXPECT_EQ(data->date(), QDate(2026, 12, 15));
    // The box now reads 99/12/2026, which the message quotes, while the date confirmed before
    // stays.
    digitaTeclas(data, QStringLiteral("{Home}99"));
    QTest::keyClick(data, Qt::Key_Return);
    EXPECT_EQ(data->date(), QDate(2026, 12, 15));
    EXPECT_TRUE(data->hasFocus());
    EXPECT_EQ(msgs.textos(), QStringList{EditData::mensagemDataInvalida(QStringLiteral("99/12/2026"))});
}

TEST_F(EditDataTeste, calendarioEscolheADataNaLinguaDoPrograma)
{
    data->setFocus();
    for (const auto &[locale, janeiro] : {std::pair{QLocale(QLocale::Portuguese, QLocale::Brazil), "janeiro"},
                                         std::pair{QLocale(QLocale::English, QLocale::UnitedStates), "January"}}) {
        EditData::defineLocaleCalendario(locale);
        QTest::keyClick(data, Qt::Key_Down, Qt::AltModifier);
        ASSERT_TRUE(data->calendario()->isVisible());
        EXPECT_EQ(data->calendario()->locale().monthName(1), QLatin1String(janeiro));
        EXPECT_EQ(data->calendario()->firstDayOfWeek(), locale.firstDayOfWeek());
        EXPECT_EQ(data->calendario()->selectedDate(), kDataInicialDigitacao);
        data->calendario()->setSelectedDate(QDate(2026, 12, 20));
        // keyClick delivers straight to the widget it is given, so Enter goes to the child holding
        // the calendar's focus, if there is one.
        QTest::keyClick(data->calendario()->focusWidget() ? data->calendario()->focusWidget() : data->calendario(),
                        Qt::Key_Return);
        EXPECT_FALSE(data->calendario()->isVisible());
        EXPECT_EQ(data->date(), QDate(2026, 12, 20));
        // The second locale must also find the calendar opening on the starting date.
        data->setDate(kDataInicialDigitacao);
    }
}

} // namespace
