/*
 * Copies the boleto layout lines of a fixed origin bank onto a bank typed or searched for here.
 * The destination code lives only in its number box: bancoDestino reads it, and the name beside it
 * is looked up again on leaving the box and after a search. B_OkClick hands the codes and ticked
 * types to copiaConfigBoleto and reacts to the outcome. Pressing Ok does not close the dialog, so
 * another copy can follow until it is cancelled or closed.
 */
#include "U_BancoCopiaConfigBoleto.h"
#include "U_BancoConfigBoleto.h"

#include "banks/nucleo/ConfigBoleto.h"
#include "db/Query.h"
#include "framework/Guarda.h"
#include "framework/NumEdit.h"
#include "framework/pesquisa/C_PesquisaGlobal5.h"
#include "framework/pesquisa/Pesquisas.h"
#include "shared/Mensagens.h"
#include "shared/Sessao.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>
#include <memory>

namespace kalve {

TF_BancoCopiaConfigBoleto::TF_BancoCopiaConfigBoleto(int bancoOrigem, const QString &nomeBancoOrigem, QWidget *parent)
    : QDialog(parent), m_origem(bancoOrigem)
{
    setObjectName(QStringLiteral("F_BancoCopiaConfigBoleto"));
    auto *principal = new QVBoxLayout(this);

    gbBancoOrigem = new QGroupBox(this);
    gbBancoOrigem->setObjectName(QStringLiteral("gbBancoOrigem"));
    auto *origem = new QHBoxLayout(gbBancoOrigem);
    L_BancoOrigem = new QLabel(QString::number(bancoOrigem), gbBancoOrigem);
    L_BancoOrigem->setObjectName(QStringLiteral("L_BancoOrigem"));
    L_BancoOrigem->setMinimumWidth(50);
    L_NomeBancoOrigem = new QLabel(nomeBancoOrigem, gbBancoOrigem);
    L_NomeBancoOrigem->setObjectName(QStringLiteral("L_NomeBancoOrigem"));
    origem->addWidget(L_BancoOrigem);
    origem->addWidget(L_NomeBancoOrigem, 1);
    principal->addWidget(gbBancoOrigem);

    gbTipoOrigem = new QGroupBox(this);
    gbTipoOrigem->setObjectName(QStringLiteral("gbTipoOrigem"));
    auto *tipos = new QHBoxLayout(gbTipoOrigem);
    cbCodigoBarras = new QCheckBox(gbTipoOrigem);
    cbCodigoBarras->setObjectName(QStringLiteral("cbCodigoBarras"));
    cbCodigoBarras->setChecked(true);
    cbLinhaDigitavel = new QCheckBox(gbTipoOrigem);
    cbLinhaDigitavel->setObjectName(QStringLiteral("cbLinhaDigitavel"));
    cbLinhaDigitavel->setChecked(true);
    tipos->addWidget(cbCodigoBarras);
    tipos->addWidget(cbLinhaDigitavel);
    tipos->addStretch();
    principal->addWidget(gbTipoOrigem);

    gbBancoDestino = new QGroupBox(this);
    gbBancoDestino->setObjectName(QStringLiteral("gbBancoDestino"));
    auto *destino = new QHBoxLayout(gbBancoDestino);
    destino->setSpacing(1);
    edtBancoDestino = new TNumEdit(gbBancoDestino);
    edtBancoDestino->setObjectName(QStringLiteral("edtBancoDestino"));
    edtBancoDestino->setDecimals(0);
    edtBancoDestino->setShowSeparator(false);
    edtBancoDestino->setFixedWidth(70);
    edtBancoDestino->installEventFilter(this);
    b_banco = new QToolButton(gbBancoDestino);
    b_banco->setObjectName(QStringLiteral("b_banco"));
    b_banco->setText(QStringLiteral("…"));
    b_banco->setFocusPolicy(Qt::NoFocus);
    edtNomeBancoDestino = new QLineEdit(gbBancoDestino);
    edtNomeBancoDestino->setObjectName(QStringLiteral("edtNomeBancoDestino"));
    edtNomeBancoDestino->setReadOnly(true);
    edtNomeBancoDestino->setFocusPolicy(Qt::NoFocus);
    destino->addWidget(edtBancoDestino);
    destino->addWidget(b_banco);
    destino->addSpacing(6);
    destino->addWidget(edtNomeBancoDestino, 1);
    principal->addWidget(gbBancoDestino);

    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    B_Ok = new QPushButton(this);
    B_Ok->setObjectName(QStringLiteral("B_Ok"));
    B_Cancel = new QPushButton(this);
    B_Cancel->setObjectName(QStringLiteral("B_Cancel"));
    botoes->addWidget(B_Ok);
    botoes->addWidget(B_Cancel);
    // Enter in the destination box must not start a copy
    B_Ok->setAutoDefault(false);
    B_Cancel->setAutoDefault(false);
    principal->addLayout(botoes);

    conecta(B_Ok, &QPushButton::clicked, this, [this](bool) { B_OkClick(); });
    connect(B_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    conecta(b_banco, &QToolButton::clicked, this, [this](bool) { b_bancoClick(); });
    auto *f3 = new QShortcut(QKeySequence(Qt::Key_F3), edtBancoDestino, nullptr, nullptr, Qt::WidgetShortcut);
    connect(f3, &QShortcut::activated, b_banco, [this] { b_banco->click(); });

    setTabOrder(cbCodigoBarras, cbLinhaDigitavel);
    setTabOrder(cbLinhaDigitavel, edtBancoDestino);
    setTabOrder(edtBancoDestino, B_Ok);
    setTabOrder(B_Ok, B_Cancel);
    retraduz();
    resize(460, sizeHint().height());
}

void TF_BancoCopiaConfigBoleto::retraduz()
{
    setWindowTitle(QCoreApplication::translate("TF_BancoCopiaConfigBoleto", "Copiar Configuração do Boleto de um Banco para Outro"));
    gbBancoOrigem->setTitle(QCoreApplication::translate("TF_BancoCopiaConfigBoleto", "Banco Origem"));
    gbTipoOrigem->setTitle(QCoreApplication::translate("TF_BancoCopiaConfigBoleto", "Tipo Origem"));
    cbCodigoBarras->setText(QCoreApplication::translate("TF_BancoCopiaConfigBoleto", "Código de Barras"));
    cbLinhaDigitavel->setText(QCoreApplication::translate("TF_BancoCopiaConfigBoleto", "Linha Digitável"));
    gbBancoDestino->setTitle(QCoreApplication::translate("TF_BancoCopiaConfigBoleto", "Banco Destino"));
    B_Ok->setText(QCoreApplication::translate("TF_BancoCopiaConfigBoleto", "&Ok"));
    B_Cancel->setText(QCoreApplication::translate("TF_BancoCopiaConfigBoleto", "&Cancela"));
}

void TF_BancoCopiaConfigBoleto::changeEvent(QEvent *ev)
{
    if (ev->type() == QEvent::LanguageChange)
        retraduz();
    QDialog::changeEvent(ev);
}

void TF_BancoCopiaConfigBoleto::showEvent(QShowEvent *ev)
{
    QDialog::showEvent(ev);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored; the focus then stays where the user left it.
    if (!ev->spontaneous())
        cbCodigoBarras->setFocus(Qt::OtherFocusReason);
}

// Takes over the FocusOut of the destination box. The event is handed to the box by a direct call
// to event(), which does not pass through the filters and so cannot come back here; the cast is
// there because QWidget makes that method protected. Only after that is the name looked up.
bool TF_BancoCopiaConfigBoleto::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj == edtBancoDestino && ev->type() == QEvent::FocusOut) {
        // the box finishes its own leave first, so that the name follows the value it keeps
        static_cast<QObject *>(edtBancoDestino)->event(ev);
        // The lookup reads the database and may throw, and an exception must not travel through
        // Qt's event delivery, hence guarda.
        guarda(this, [this] { edtBancoDestinoExit(); });
        // The box has already had this event, so true keeps Qt from delivering it a second time.
        return true;
    }
    return QDialog::eventFilter(obj, ev);
}

// Codes outside the range of int become -1: 3000000000 is above 2147483647, so it gives -1 and not
// a number cut down to some other bank's code.
qint64 TF_BancoCopiaConfigBoleto::bancoDestino() const
{
    const qint64 v = edtBancoDestino->Value().parteInteira();
    // no bank has such a code; kept apart from a real one
    return v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min() ? -1 : v;
}

void TF_BancoCopiaConfigBoleto::edtBancoDestinoExit()
{
    const qint64 codigo = bancoDestino();
    // 0 skips the database and clears the name, while -1 is looked up like other codes. A null
    // result turns into empty text.
    edtNomeBancoDestino->setText(codigo == 0 ? QString()
                                             : bancos::nomeBancoCadastrado(Data_Base(), codigo).toString());
    edtNomeBancoDestino->setCursorPosition(0);
}

void TF_BancoCopiaConfigBoleto::b_bancoClick()
{
    edtBancoDestino->setFocus(Qt::OtherFocusReason);
    TF_PesquisaGlobal5 *d = F_PesquisaGlobal5();
    d->Query().Close();
    QVariant escolhido;
    // the column titles are aliases in double quotes
    const auto titulo = [](QString t) { return t.replace(QLatin1Char('"'), QStringLiteral("\"\"")); };
    // The name comes first and the code second, and escolhido is read as the code below, so the
    // order matters. Quotes in a translated title are doubled: Banco "A" becomes Banco ""A"" and
    // does not end the alias early. Passing both titles in one arg call keeps a %2 inside the
    // first from being replaced.
    if (!d->Open(QStringLiteral("SELECT NOME \"%1\", CODIGO_BANCO \"%2\" FROM KALVE_FIN.BANCO")
                     .arg(titulo(QCoreApplication::translate("TF_BancoCopiaConfigBoleto", "Nome")),
                          titulo(QCoreApplication::translate("TF_BancoCopiaConfigBoleto", "CÓDIGO"))),
                 2, escolhido))
        return;
    edtBancoDestino->setValue(Decimal(escolhido.toLongLong()));
    // Setting the value is no leave of the box, so the name is fetched by hand.
    edtBancoDestinoExit();
}

void TF_BancoCopiaConfigBoleto::B_OkClick()
{
    bool barra = cbCodigoBarras->isChecked();
    bool linha = cbLinhaDigitavel->isChecked();
    // barra and linha go in as ticked and may come back changed, which is why they are not const
    // and are written to the boxes below.
    const bancos::ResultadoCopiaConfig r =
        bancos::copiaConfigBoleto(Data_Base(), m_origem, bancoDestino(), barra, linha, Mensagens::atual());
    // a type the origin lacks and the user let go is unticked, whatever came after
    cbCodigoBarras->setChecked(barra);
    cbLinhaDigitavel->setChecked(linha);
    // Only these two outcomes send the user back to the destination code; after the others the
    // focus is left alone.
    if (r.situacao == bancos::ResultadoCopiaConfig::MesmoBanco ||
        r.situacao == bancos::ResultadoCopiaConfig::DestinoInexistente) {
        edtBancoDestino->setFocus(Qt::OtherFocusReason);
        edtBancoDestino->selectAll();   // the clerk types the right code over the wrong one
    }
}

void abreCopiaConfigBoleto(QWidget *dono, int bancoOrigem, const QString &nomeBancoOrigem)
{
    // The dialog is deleted when this function returns or throws, and Qt then takes it off its
    // parent's list, so dono does not delete it again.
    const auto janela = std::make_unique<TF_BancoCopiaConfigBoleto>(bancoOrigem, nomeBancoOrigem, dono);
    mostraModal(janela.get());
}

} // namespace kalve
