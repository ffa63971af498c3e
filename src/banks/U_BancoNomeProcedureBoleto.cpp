/*
 * Asks for the name of the procedure that prints the boletos and keeps it in the bank record's
 * PROCEDURE_IMPRIME_BOLETO field. The box is tied to the record through FonteDados, so the field
 * can change before either button is pressed. Ok therefore posts the record and reopens it for
 * editing, while leaving by reject puts back the name noted when the dialog opened.
 */
#include "U_BancoNomeProcedureBoleto.h"

#include "db/Query.h"
#include "framework/Guarda.h"
#include "framework/dados/FonteDados.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kalve {

TF_BancoNomeProcedureBoleto::TF_BancoNomeProcedureBoleto(db::Query &banco, QWidget *parent)
    : QDialog(parent), m_banco(banco)
{
    setObjectName(QStringLiteral("F_BancoNomeProcedureBoleto"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    auto *layout = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    edtProcedure = new QLineEdit(this);
    edtProcedure->setObjectName(QStringLiteral("edtProcedure"));
    edtProcedure->setMinimumWidth(320);
    Label1->setBuddy(edtProcedure);
    layout->addWidget(Label1);
    layout->addWidget(edtProcedure);
    auto *botoes = new QHBoxLayout;
    B_Ok = new QPushButton(this);
    B_Ok->setObjectName(QStringLiteral("B_Ok"));
    B_Ok->setDefault(true);
    B_Cancel = new QPushButton(this);
    B_Cancel->setObjectName(QStringLiteral("B_Cancel"));
    botoes->addStretch(1);
    botoes->addWidget(B_Ok);
    botoes->addWidget(B_Cancel);
    layout->addLayout(botoes);

    // Noted before the box is tied to the field, so that it is the value from before any typing.
    m_nomeAoAbrir = m_banco.FieldByName(QStringLiteral("PROCEDURE_IMPRIME_BOLETO")).Value();
    m_fonte = new FonteDados(&m_banco, this);
    m_fonte->setObjectName(QStringLiteral("DS_Banco"));
    m_fonte->liga(edtProcedure, QStringLiteral("PROCEDURE_IMPRIME_BOLETO"));
    conecta(B_Ok, &QPushButton::clicked, this, [this](bool) { B_OkClick(); });
    // Goes through the virtual reject, which QDialog also calls for Esc and the title bar's close
    // button, so those restore the name too.
    conecta(B_Cancel, &QPushButton::clicked, this, [this](bool) { reject(); });
    retraduz();
}

TF_BancoNomeProcedureBoleto::~TF_BancoNomeProcedureBoleto() = default;

void TF_BancoNomeProcedureBoleto::retraduz()
{
    setWindowTitle(QCoreApplication::translate("TF_BancoNomeProcedureBoleto", "Impressão de Boletos"));
    Label1->setText(
        QCoreApplication::translate("TF_BancoNomeProcedureBoleto", "Nome do procedimento que imprimirá os Boletos"));
    B_Ok->setText(QCoreApplication::translate("TF_BancoNomeProcedureBoleto", "&Ok"));
    B_Cancel->setText(QCoreApplication::translate("TF_BancoNomeProcedureBoleto", "&Cancela"));
}

void TF_BancoNomeProcedureBoleto::changeEvent(QEvent *ev)
{
    if (ev->type() == QEvent::LanguageChange)
        retraduz();
    QDialog::changeEvent(ev);
}

void TF_BancoNomeProcedureBoleto::showEvent(QShowEvent *ev)
{
    QDialog::showEvent(ev);
    edtProcedure->setFocus(Qt::OtherFocusReason);
}

void TF_BancoNomeProcedureBoleto::B_OkClick()
{
    if (!m_banco.EmEdicao())
        m_banco.Edit();
    // the post writes what the box holds first
    m_banco.Post();
    // Post ends the edit. The record goes back into edit so the caller can go on changing it, and
    // accept is reached only if neither call threw.
    m_banco.Edit();
    accept();
}

void TF_BancoNomeProcedureBoleto::reject()
{
    guarda(this, [this] {
        db::Campo &nome = m_banco.FieldByName(QStringLiteral("PROCEDURE_IMPRIME_BOLETO"));
        // Opened with A and changed to B, the field is set back to A; when it still holds A,
        // nothing is written.
        if (m_banco.EmEdicao() && nome.Value() != m_nomeAoAbrir)
            nome.setValue(m_nomeAoAbrir);
    });
    QDialog::reject();
}

} // namespace kalve
