/*
 * Adds to the shared detail window its own texts, a delete that can run with or without a
 * question, and sorting of an inner dataset by column. Saving, closing and view-only mode come
 * from JanelaDetalhe, which the Grid5 variant makes run the leave check before Grava is called.
 */
#include "C_DetailGrid5.h"

#include "C_EntryGrid5.h"
#include "db/Query.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QToolButton>

namespace kalve {

TF_DetailGrid5::TF_DetailGrid5(QWidget *parent) : JanelaDetalhe(Variante::Grid5, parent)
{
    setObjectName(QStringLiteral("F_DetailGrid5"));
    // The designed active control is the derived window's to name, once it has built its controls.
    FirstTabField = nullptr;
    TF_DetailGrid5::retraduz();
}

void TF_DetailGrid5::retraduz()
{
    B_Novo->setText(QCoreApplication::translate("TF_DetailGrid5", "&Novo"));
    B_Novo->setToolTip(QCoreApplication::translate("TF_DetailGrid5", "Gravar e inserir um registro"));
    B_Grava->setText(QCoreApplication::translate("TF_DetailGrid5", "&Grava"));
    B_Grava->setToolTip(QCoreApplication::translate("TF_DetailGrid5", "Gravar e fechar a tela"));
    B_Sair->setText(QCoreApplication::translate("TF_DetailGrid5", "&Sair"));
    B_Sair->setToolTip(QCoreApplication::translate("TF_DetailGrid5", "Fechar a janela"));
    Novo1->setText(QCoreApplication::translate("TF_DetailGrid5", "&Novo"));
    Grava1->setText(QCoreApplication::translate("TF_DetailGrid5", "&Grava"));
    Sair1->setText(QCoreApplication::translate("TF_DetailGrid5", "&Sair"));
    Adiciona1->setText(QCoreApplication::translate("TF_DetailGrid5", "&Adiciona"));
    Modifica1->setText(QCoreApplication::translate("TF_DetailGrid5", "&Modifica"));
    Exclui1->setText(QCoreApplication::translate("TF_DetailGrid5", "&Exclui"));
    for (QToolButton *b : {B_Novo, B_Grava, B_Sair})
        b->resize(qMax(b->sizeHint().width() + 8, 60), 26);
    reposicionaBotoes();
}

QString TF_DetailGrid5::textoDadosAlterados() const
{
    return QCoreApplication::translate("TF_DetailGrid5", "Dados alterados. Deseja gravar o registro?");
}

void TF_DetailGrid5::ExcluiRegistro(db::Query &MTable, bool pergunta, Resposta retorno)
{
    // With pergunta false no message appears and retorno decides: Sim deletes at once, any other
    // value leaves the dataset untouched.
    const Resposta r = pergunta ? Mensagens::atual().confirma(
                                      QCoreApplication::translate("TF_DetailGrid5", "Deseja excluir registro?"))
                                : retorno;
    if (r != Resposta::Sim)
        return;
    apagaRegistro(MTable);
}

void TF_DetailGrid5::CliqueTitulo(db::Query &ds, QString campo)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        ds.Close();
        // The true argument selects the detail rule of ordenaPorColuna: a WHERE marker is added
        // only when the statement has no ORDER BY marker yet, which is normally the first click.
        ds.SQL = ordenaPorColuna(ds.SQL, campo, true);
        ds.Open();
    } catch (...) {
        // Qt stacks override cursors, so each set needs exactly one restore; without this one the
        // wait cursor would stay after a failed Open.
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
}

} // namespace kalve
