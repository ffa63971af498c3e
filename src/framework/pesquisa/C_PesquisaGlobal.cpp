/*
 * Runs the caller's statement in a modal lookup and hands back the chosen row. Open calls
 * FormShow, which fills the grid either through the search or by opening the statement directly,
 * then shows the dialog and copies the row's values before the query is closed. The search only
 * changes the WordSearch parameter, while a title click rewrites the statement itself, so a chosen
 * order also holds for later searches. The caller must have set the statement, WordSearch and
 * ResultField before Open.
 */
#include "C_PesquisaGlobal.h"
#include "SqlPesquisa.h"

#include "db/Erros.h"
#include "db/Query.h"
#include "framework/Guarda.h"
#include "shared/Mensagens.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTableView>
#include <QToolButton>
#include <optional>

namespace kalve {

namespace {
// Ties the wait cursor to a scope. Qt stacks override cursors, so each set needs exactly one
// restore, which the destructor gives even when an exception leaves the scope.
struct CursorEspera {
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
};
} // namespace

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget *parent) : PesquisaBase(parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal"));

    auto *l = new QGridLayout(Panel1);
    l->setContentsMargins(0, 0, 0, 0);
    l->setVerticalSpacing(2);
    Label1 = new QLabel(Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    RadioButton1 = new QRadioButton(Panel1);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    // The three buttons share Panel1 as parent, which makes them exclusive, so one mode is always
    // checked.
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(Panel1);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton3 = new QRadioButton(Panel1);
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    B_Pesquisa = new QPushButton(Panel1);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    // A push button in a QDialog is auto-default and would react to Enter by itself; Enter in the
    // panel is already handled by trataEnter.
    B_Pesquisa->setAutoDefault(false);
    auto *modos = new QHBoxLayout;
    modos->addWidget(Label1);
    modos->addSpacing(6);
    modos->addWidget(RadioButton1);
    modos->addWidget(RadioButton2);
    modos->addWidget(RadioButton3);
    modos->addStretch();
    l->addWidget(Word_Search, 0, 0);
    l->addWidget(B_Pesquisa, 0, 1);
    l->addLayout(modos, 1, 0, 1, 2);
    defineBotaoBusca(B_Pesquisa);
    conecta(B_Pesquisa, &QPushButton::clicked, this, [this](bool) { B_PesquisaClick(); });
    conecta(B_Tabela, &QToolButton::clicked, this, [this](bool) { B_TabelaClick(); });
    Pesquisar2 = criaItemBuscaDoPainel(QStringLiteral("Pesquisar2"));

    TF_PesquisaGlobal::retraduz();
}

// The base call comes first and also sizes the tool bar. B_Pesquisa sits in the panel's layout, so
// its caption needs no further ajustaBotoes.
void TF_PesquisaGlobal::retraduz()
{
    PesquisaBase::retraduz();
    Label1->setText(QCoreApplication::translate("TF_PesquisaGlobal", "Modo de Pesquisa:"));
    RadioButton1->setText(QCoreApplication::translate("TF_PesquisaGlobal", "Conteúdo"));
    RadioButton1->setToolTip(
        QCoreApplication::translate("TF_PesquisaGlobal", "Considera o conteúdo do campo para executar a pesquisa"));
    RadioButton2->setText(QCoreApplication::translate("TF_PesquisaGlobal", "Iniciado por"));
    RadioButton2->setToolTip(
        QCoreApplication::translate("TF_PesquisaGlobal", "Considera o início do campo para executar a pesquisa"));
    RadioButton3->setText(QCoreApplication::translate("TF_PesquisaGlobal", "Finalizado por"));
    RadioButton3->setToolTip(
        QCoreApplication::translate("TF_PesquisaGlobal", "Considera o final do campo para executar a pesquisa"));
    B_Pesquisa->setText(QCoreApplication::translate("TF_PesquisaGlobal", "&Pesquisar"));
    Pesquisar2->setText(QCoreApplication::translate("TF_PesquisaGlobal", "&Pesquisar"));
}

// Called by Open before the dialog is visible, so a statement that fails raises its error before
// any window appears. The text is cleared on each call, but the search mode stays as the user left
// it.
void TF_PesquisaGlobal::FormShow()
{
    Pesquisar1->setEnabled(WordSearch);
    Word_Search->clear();
    if (WordSearch) {
        Panel1->show();
        B_PesquisaClick();   // the empty box lists every row
    } else {
        Panel1->hide();
        Query().Close();
        Query().Open();
    }
}

void TF_PesquisaGlobal::showEvent(QShowEvent *ev)
{
    PesquisaBase::showEvent(ev);
    // Spontaneous events come from the window system, for example on restoring a minimised window,
    // and must not take the focus from where the user had it.
    if (ev->spontaneous())
        return;
    if (WordSearch)
        Word_Search->setFocus();
    else
        DBGrid1->setFocus();
}

// Turns the box into a pattern: " ana " becomes "%ANA%" for content, "ANA%" for beginning and
// "%ANA" for ending. As the text is upper-cased, the statement has to compare without regard to
// case or against upper-cased values.
void TF_PesquisaGlobal::B_PesquisaClick()
{
    const QString v = Word_Search->text().toUpper().trimmed();
    QString padrao;
    if (RadioButton2->isChecked())
        padrao = v + QLatin1Char('%');
    else if (RadioButton3->isChecked())
        padrao = QLatin1Char('%') + v;
    else
        padrao = QLatin1Char('%') + v + QLatin1Char('%');
    db::Query &q = Query();
    q.Close();
    q.ParamByName(QStringLiteral("WordSearch")).setAsString(padrao);
    q.Open();
}

void TF_PesquisaGlobal::B_TabelaClick()
{
    // TableForm is a QPointer, so it reads as null once that dialog has been destroyed.
    if (TableForm)
        mostraModal(TableForm);
}

// Fecha closes the query on every way out, including an exception from FormShow. The values must
// therefore be copied before returning, as the row is gone afterwards. On Cancel, result is Null
// but Results keeps the row of the last accepted call.
bool TF_PesquisaGlobal::Open(QVariant &result)
{
    db::Query &q = Query();
    struct Fecha {
        db::Query &q;
        ~Fecha() { q.Close(); }
    } fecha{q};
    setResult(QDialog::Rejected);
    result = QVariant();
    FormShow();
    const bool ok = mostraModal(this) == QDialog::Accepted;
    if (ok) {
        result = valorDaColuna(ResultField);
        Results = valoresDaLinha();
    }
    return ok;
}

QVariant TF_PesquisaGlobal::GetResults(int index) const
{
    if (index < 1 || index > Results.size())
        return QVariant();
    return Results.at(index - 1);
}

// Reorders by the clicked column, counted from 0. If the server refuses the new order, the former
// statement and its parameters are put back and reopened, so the user keeps a filled grid.
void TF_PesquisaGlobal::DBGrid1TitleClick(int coluna)
{
    db::Query &q = Query();
    if (!q.Active() || coluna < 0 || coluna >= q.FieldCount())
        return;
    std::optional<CursorEspera> espera(std::in_place);
    const QStringList sqlAntigo = q.SQL;
    const QList<db::Parametro> paramsAntigos = q.Params();
    // Restores parameters by name after each change of the text; names the new text lacks are
    // skipped, and an unbound parameter gets back its type but no value.
    auto devolveParams = [&] {
        for (const db::Parametro &antigo : paramsAntigos)
            if (db::Parametro *p = q.FindParam(antigo.Name)) {
                p->DataType = antigo.DataType;
                if (antigo.Bound())
                    p->setValue(antigo.Value());
            }
    };
    const QString novo = pesquisa::ordenaPorColuna(q.Text(), pesquisa::entreAspas(q.Fields(coluna).FieldName));
    q.Close();
    q.setText(novo);
    devolveParams();
    try {
        // An abort is passed on before the general handler, so it is not reported as a bad order.
        q.Open();
    } catch (const EAbort &) {
        throw;
    } catch (const std::exception &e) {
        // Gives the normal cursor back before the message box waits for the user.
        espera.reset();
        const bool semConexao = dynamic_cast<const ESemConexao *>(&e);
        if (!semConexao)
            Mensagens::atual().erro(QCoreApplication::translate("TF_PesquisaGlobal", "Erro no filtro!"));
        q.Close();
        q.SQL = sqlAntigo;
        devolveParams();
        // the order was never tried: the server went away, which is said as such
        if (semConexao)
            throw;
        // The former order worked before, so it is opened again; the user has already seen the
        // message, and Abort() ends the click without a second one.
        q.Open();
        Abort();
    }
}

} // namespace kalve
