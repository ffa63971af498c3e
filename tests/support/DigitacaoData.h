#pragma once
// The ways a clerk types a date into a date box, as real key and mouse events, and what each must
// end with. The same table drives a box alone, the DDA window's period and the title window's
// bound due date. Every case starts from 10/12/2026 with the focus elsewhere.
#include "framework/EditData.h"

#include <QApplication>
#include <QDate>
#include <QTest>
#include <gtest/gtest.h>

namespace kalve::test {

struct CasoDigitacao {
    const char *como;
    int clique;          // the character the click lands before (0..10)
    const char *teclas;  // typed; {Home} {End} {Bksp} {Del} {CtrlA} {ShiftRight} are those keys
    QDate esperada;      // invalid: refused, the box keeps the text and the focus
};

inline const QDate kDataInicialDigitacao(2026, 12, 10);

inline const CasoDigitacao kCasosDigitacao[] = {
    {"com barras depois de Home", 4, "{Home}15/11/2026", QDate(2026, 11, 15)},
    {"30/12 com barras depois de Home", 4, "{Home}30/12/2026", QDate(2026, 12, 30)},
    {"só números depois de Home", 4, "{Home}15112026", QDate(2026, 11, 15)},
    {"com barras de um clique no meio", 4, "15/11/2026", QDate(2026, 11, 15)},
    {"com barras de um clique no ano", 7, "15/11/2026", QDate(2026, 11, 15)},
    {"só números de um clique no meio", 4, "15112026", QDate(2026, 11, 15)},
    {"com barras de um clique no fim", 10, "15/11/2026", QDate(2026, 11, 15)},
    {"dia e mês de um dígito sobre tudo selecionado", 4, "{CtrlA}1/2/2027", QDate(2027, 2, 1)},
    {"mês selecionado e digitado", 3, "{ShiftRight}{ShiftRight}11", QDate(2026, 11, 10)},
    {"ano refeito depois de Backspace", 10, "{Bksp}{Bksp}{Bksp}{Bksp}2027", QDate(2027, 12, 10)},
    {"tudo apagado com Backspace e digitado de novo", 10,
     "{Bksp}{Bksp}{Bksp}{Bksp}{Bksp}{Bksp}{Bksp}{Bksp}{Bksp}{Bksp}15/11/2026", QDate(2026, 11, 15)},
    {"engano corrigido com Backspace", 4, "{Home}15/11/2025{Bksp}6", QDate(2026, 11, 15)},
    {"engano no meio corrigido com Backspace", 4, "{Home}15/12{Bksp}1/2026", QDate(2026, 11, 15)},
    {"ano de dois dígitos", 4, "{Home}15/11/26", QDate(2026, 11, 15)},
    {"seis números do começo", 4, "{Home}151126", QDate(2026, 11, 15)},
    {"só o dia trocado", 1, "{Home}2", QDate(2026, 12, 20)},
    {"dia que não existe", 4, "{Home}31/02/2026", QDate()},
    {"cinco dígitos no ano", 7, "15/11/20266", QDate()},
    {"sete números", 4, "{Home}1511202", QDate()},
    {"ano pela metade", 10, "{Bksp}{Bksp}", QDate()},
    {"barra dentro do ano", 7, "20/27", QDate()},
};

inline std::string nomeCaso(const CasoDigitacao &c) { return c.como; }

// Clicks into the box just before the given character, as the mouse would.
inline void clicaAntesDe(EditData *e, int posicao)
{
    const int y = e->height() / 2;
    for (int x = 0; x < e->width(); ++x)
        if (e->cursorPositionAt(QPoint(x, y)) == posicao) {
            QTest::mouseClick(e, Qt::LeftButton, Qt::NoModifier, QPoint(x + 1, y));
            break;
        }
    ASSERT_TRUE(e->hasFocus());
    ASSERT_EQ(e->cursorPosition(), posicao);
}

inline void digitaTeclas(QWidget *w, const QString &teclas)
{
    static const std::pair<const char *, std::pair<Qt::Key, Qt::KeyboardModifiers>> especiais[] = {
        {"{Home}", {Qt::Key_Home, Qt::NoModifier}},         {"{End}", {Qt::Key_End, Qt::NoModifier}},
        {"{Bksp}", {Qt::Key_Backspace, Qt::NoModifier}},    {"{Del}", {Qt::Key_Delete, Qt::NoModifier}},
        {"{CtrlA}", {Qt::Key_A, Qt::ControlModifier}},      {"{ShiftRight}", {Qt::Key_Right, Qt::ShiftModifier}},
    };
    for (int i = 0; i < teclas.size();) {
        bool especial = false;
        for (const auto &[nome, tecla] : especiais) {
            const QLatin1String n(nome);
            if (teclas.mid(i).startsWith(n)) {
                QTest::keyClick(w, tecla.first, tecla.second);
                i += int(n.size());
                especial = true;
                break;
            }
        }
        if (!especial)
            QTest::keyClicks(w, teclas.mid(i++, 1));
    }
}

// Clicks, types and leaves the box with Tab, then lets a refusal say itself.
inline void digitaCaso(EditData *e, const CasoDigitacao &c)
{
    clicaAntesDe(e, c.clique);
    if (::testing::Test::HasFatalFailure())
        return;
    digitaTeclas(e, QString::fromUtf8(c.teclas));
    QTest::keyClick(e, Qt::Key_Tab);
    QApplication::processEvents();
}

} // namespace kalve::test
