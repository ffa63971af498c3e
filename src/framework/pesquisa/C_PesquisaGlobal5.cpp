/*
 * Runs a column search that accepts a lone hit without a further click. Open hands everything to
 * the inherited abre, which fills the column list and then calls ajustaColunas to drop ROWID from
 * it. B_LocalizaClick reruns the query through pesquisa and decides by the number of rows found.
 * The tool button and the panel action are both registered with defineBusca, which has to happen
 * before the first Open.
 */
#include "C_PesquisaGlobal5.h"

#include "db/Erros.h"
#include "db/Query.h"
#include "framework/Guarda.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

namespace kalve {

namespace {
// In this dialog's order; the words are shown translated.
QStringList operadores()
{
    // The base class translates these words in the TF_PesquisaGlobal2 context, so they are marked
    // for that one and not for this class. The order fixes the meaning of DefaultOperator: 1 is
    // "Iniciado", 4 is "=".
    return {QString::fromUtf8(QT_TRANSLATE_NOOP("TF_PesquisaGlobal2", "Iniciado")),
            QString::fromUtf8(QT_TRANSLATE_NOOP("TF_PesquisaGlobal2", "Finalizado")),
            QString::fromUtf8(QT_TRANSLATE_NOOP("TF_PesquisaGlobal2", "Contendo")),
            QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">="),
            QStringLiteral("<>")};
}

bool ehRowid(const QString &nome) { return nome.compare(QLatin1String("ROWID"), Qt::CaseInsensitive) == 0; }
} // namespace

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget *parent)
    : PesquisaPorColuna(operadores(), parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    B_Localiza = adicionaBotao(QStringLiteral("B_Localiza"), QString(), QString(), 3);
    // textChanged fires only on a change, so the state for the initially empty field is set by
    // hand.
    B_Localiza->setEnabled(false);
    conecta(B_Localiza, &QToolButton::clicked, this, [this](bool) { B_LocalizaClick(); });
    connect(Word_Search, &QLineEdit::textChanged, B_Localiza,
            [this](const QString &texto) { B_Localiza->setEnabled(!texto.isEmpty()); });
    Localizar1 = criaItemBuscaDoPainel(QStringLiteral("Localizar1"));
    defineBusca(B_Localiza, Localizar1);
    // Runs last because it sets texts on the button and the action created above.
    TF_PesquisaGlobal5::retraduz();
}

void TF_PesquisaGlobal5::retraduz()
{
    PesquisaPorColuna::retraduz();
    B_Localiza->setText(QCoreApplication::translate("TF_PesquisaGlobal5", "&Localizar"));
    B_Localiza->setToolTip(QCoreApplication::translate("TF_PesquisaGlobal5", "Localiza um registro"));
    Localizar1->setText(QCoreApplication::translate("TF_PesquisaGlobal5", "&Localizar"));
    ajustaBotoes();
}

bool TF_PesquisaGlobal5::Open(const QString &statement, int ResultField, QVariant &result, const QString &OrderField,
                              TEstiloPesquisa Style, int DefaultOperator, int DefaultField)
{
    return abre(statement, ResultField, result, OrderField, Style, DefaultOperator, DefaultField);
}

void TF_PesquisaGlobal5::ajustaColunas()
{
    // Counts down because removeItem shifts the later entries. The default was selected before
    // this, so DefaultField counts ROWID too: with ROWID and NOME, 2 still means NOME.
    for (int i = ComboBox1->count() - 1; i >= 0; --i)
        if (ehRowid(ComboBox1->itemText(i)))
            ComboBox1->removeItem(i);
}

void TF_PesquisaGlobal5::aoAbrirQuery()
{
    db::Query &q = Query();
    // Sets the flag for visible columns as well, so that a column hidden for an earlier statement
    // shows again.
    for (int i = 0; i < q.FieldCount(); ++i)
        DBGrid1->setColumnHidden(i, ehRowid(q.Fields(i).FieldName));
}

void TF_PesquisaGlobal5::B_LocalizaClick()
{
    pesquisa();
    db::Query &q = Query();
    const int n = q.RecordCount();
    if (n == 1) {
        B_OKClick();
    } else if (n > 1) {
        q.First();
        Abort();
    }
}

} // namespace kalve
