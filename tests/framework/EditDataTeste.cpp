#include "framework/EditData.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace kalve;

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
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
        data->setDate(QDate(2026, 12, 14));
        data->setFocus();
    }
    void sai() { outro->setFocus(); }

    QWidget janela;
    EditData *data = nullptr;
    QLineEdit *outro = nullptr;
};

TEST_F(EditDataTeste, dataDigitadaInteiraValeComoFoiDigitada)
{
    const struct {
        const char *como;
        std::function<void()> prepara;
        const char *digitado;
    } casos[] = {
        {"sobre o texto todo selecionado", [&] { data->selectAll(); }, "01/12/2026"},
        {"do começo", [&] { data->setCursorPosition(0); }, "01/12/2026"},
        {"só os números", [&] { data->selectAll(); }, "03112025"},
        {"ano de dois dígitos", [&] { data->selectAll(); }, "05/06/26"},
    };
    const QDate esperadas[] = {QDate(2026, 12, 1), QDate(2026, 12, 1), QDate(2025, 11, 3), QDate(2026, 6, 5)};
    for (size_t i = 0; i < std::size(casos); ++i) {
        data->setDate(QDate(2026, 12, 14));
        data->setFocus();
        casos[i].prepara();
        QTest::keyClicks(data, QString::fromLatin1(casos[i].digitado));
        sai();
        EXPECT_EQ(data->date(), esperadas[i]) << casos[i].como;
        EXPECT_EQ(data->text(), esperadas[i].toString("dd/MM/yyyy")) << casos[i].como;
    }
}

TEST_F(EditDataTeste, dataInexistenteVoltaAAnteriorEVazioENenhumaData)
{
    QSignalSpy mudou(data, &EditData::dateChanged);
    data->selectAll();
    QTest::keyClicks(data, "31/02/2026");
    sai();
    EXPECT_EQ(data->date(), QDate(2026, 12, 14));
    EXPECT_EQ(data->text(), "14/12/2026");
    EXPECT_EQ(mudou.count(), 0);

    data->setFocus();
    data->selectAll();
    QTest::keyClick(data, Qt::Key_Delete);
    sai();
    EXPECT_FALSE(data->date().isValid());
    EXPECT_EQ(mudou.count(), 1);
}

TEST_F(EditDataTeste, calendarioEscolheAData)
{
    QTest::keyClick(data, Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(data->calendario()->isVisible());
    EXPECT_EQ(data->calendario()->selectedDate(), QDate(2026, 12, 14));
    data->calendario()->setSelectedDate(QDate(2026, 12, 20));
    QTest::keyClick(data->calendario()->focusWidget() ? data->calendario()->focusWidget() : data->calendario(),
                    Qt::Key_Return);
    EXPECT_FALSE(data->calendario()->isVisible());
    EXPECT_EQ(data->date(), QDate(2026, 12, 20));
}

} // namespace
