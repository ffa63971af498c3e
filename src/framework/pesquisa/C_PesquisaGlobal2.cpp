/*
 * Sets up a column-based lookup with its own operator list and a search button on the tool bar.
 * The base class PesquisaPorColuna does the work: Open hands its arguments to abre, and the button
 * leads to pesquisa().
 */
#include "C_PesquisaGlobal2.h"

#include "framework/Guarda.h"

#include <QAction>
#include <QCoreApplication>
#include <QToolButton>

namespace kalve {

namespace {
// In this dialog's order; the words are shown translated.
QStringList operadores()
{
    // QT_TRANSLATE_NOOP only marks the words for translation, so the list holds the same source
    // words in every language.
    return {QString::fromUtf8(QT_TRANSLATE_NOOP("TF_PesquisaGlobal2", "Contendo")),
            QString::fromUtf8(QT_TRANSLATE_NOOP("TF_PesquisaGlobal2", "Iniciado")),
            QString::fromUtf8(QT_TRANSLATE_NOOP("TF_PesquisaGlobal2", "Finalizado")),
            QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">="),
            QStringLiteral("<>")};
}
} // namespace

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget *parent)
    : PesquisaPorColuna(operadores(), parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal2"));
    B_Pesquisa = adicionaBotao(QStringLiteral("B_Pesquisa"), QString(), QString(), 3);
    conecta(B_Pesquisa, &QToolButton::clicked, this, [this](bool) { B_PesquisaClick(); });
    Pesquisar2 = criaItemBuscaDoPainel(QStringLiteral("Pesquisar2"));
    // The button and the menu entry must both exist by now, and retraduz below writes to both.
    defineBusca(B_Pesquisa, Pesquisar2);
    TF_PesquisaGlobal2::retraduz();
}

void TF_PesquisaGlobal2::retraduz()
{
    PesquisaPorColuna::retraduz();
    B_Pesquisa->setText(QCoreApplication::translate("TF_PesquisaGlobal2", "&Pesquisar"));
    Pesquisar2->setText(QCoreApplication::translate("TF_PesquisaGlobal2", "&Pesquisar"));
    // Button widths come from the captions, so this has to follow the new B_Pesquisa text.
    ajustaBotoes();
}

// Passes the operator and field defaults on unchecked.
bool TF_PesquisaGlobal2::Open(const QString &statement, int ResultField, QVariant &result, TEstiloPesquisa Style,
                              int DefaultOperator, int DefaultField)
{
    return abre(statement, ResultField, result, QString(), Style, DefaultOperator, DefaultField);
}

void TF_PesquisaGlobal2::B_PesquisaClick() { pesquisa(); }

} // namespace kalve
