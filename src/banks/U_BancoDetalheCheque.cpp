/*
 * Edits where each element of a printed cheque goes, as line and column numbers kept in the bank
 * record. The cheque window shows a drawing whose buttons each open a small dialog, and that
 * dialog writes each spin box change straight into the record. The window and its dialogs work on
 * the same db::Query, held by reference, so it must outlive them. The two boxes under the drawing
 * go through FonteDados instead, and their pending text is flushed before the window closes.
 * Nothing here posts the record.
 */
#include "U_BancoDetalheCheque.h"

#include "db/Query.h"
#include "framework/Guarda.h"
#include "framework/dados/FonteDados.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace kalve {

namespace {

// Where the drawing puts the elements that follow a fixed label on the same line.
const QRect DesenhoExtenso1(170, 50, 450, 24);
const QRect DesenhoNominal(82, 116, 300, 24);

// A fixed label as wide as its text in the language shown; the element after it starts where the
// drawing puts it, or just after a longer label, and keeps its right edge.
void encosta(QLabel *rotulo, QWidget *elemento, const QRect &desenho)
{
    // The height stays as drawn; only the width follows the text, so the caption must be set
    // before this runs.
    rotulo->resize(rotulo->sizeHint().width(), rotulo->height());
    // With a label at x = 12 and 200 wide, right() is 12 + 200 - 1 = 211, so an element drawn at
    // 170 starts at 216. A label 120 wide ends at 131, and the element keeps its 170.
    const int x = std::max(desenho.left(), rotulo->geometry().right() + 5);
    // QRect::right() is left + width - 1, hence the + 1. The 450 wide box drawn at 170 ends at
    // 619; pushed to 216 it becomes 619 - 216 + 1 = 404 wide, and its right edge does not move.
    elemento->setGeometry(x, desenho.top(), desenho.right() - x + 1, desenho.height());
}

} // namespace

// ---------------------------------------------------------------- position dialogs

TCF_BancoDetalheChequeValores::TCF_BancoDetalheChequeValores(db::Query &banco, const QString &campoLinha,
                                                             const QString &campoColuna, const char *contexto,
                                                             const char *legenda, QWidget *parent)
    : QDialog(parent), m_banco(banco), m_contexto(contexto), m_legenda(legenda)
{
    setObjectName(QStringLiteral("CF_BancoDetalheChequeValores"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    auto *g = new QGridLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    SpinLinha = new QSpinBox(this);
    SpinLinha->setObjectName(QStringLiteral("SpinLinha"));
    SpinColuna = new QSpinBox(this);
    SpinColuna->setObjectName(QStringLiteral("SpinColuna"));
    // Range, value and connection must come in this order. A QSpinBox starts with the range 0 to
    // 99, so a stored 120 would be cut to 99 if the value came first; and connecting last keeps
    // the initial fill from being written back into the record.
    for (auto [spin, campo] : {std::pair{SpinLinha, campoLinha}, std::pair{SpinColuna, campoColuna}}) {
        spin->setRange(0, 9999);
        const db::Campo &c = m_banco.FieldByName(campo);
        // A null field shows as 0 but stays null in the record until the user changes the number.
        spin->setValue(c.IsNull() ? 0 : int(c.AsInteger()));
        // The lambda holds its own copy of the field name, because the pair it comes from is gone
        // once the loop moves on.
        conecta(spin, &QSpinBox::valueChanged, this, [this, campo = campo](int v) { grava(campo, v); });
    }
    Label1->setBuddy(SpinLinha);
    Label2->setBuddy(SpinColuna);
    B_Ok = new QPushButton(this);
    B_Ok->setObjectName(QStringLiteral("B_Ok"));
    B_Ok->setDefault(true);
    B_Cancel = new QPushButton(this);
    B_Cancel->setObjectName(QStringLiteral("B_Cancel"));
    connect(B_Ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(B_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    g->addWidget(Label1, 0, 0);
    g->addWidget(SpinLinha, 0, 1);
    g->addWidget(Label2, 1, 0);
    g->addWidget(SpinColuna, 1, 1);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(B_Ok);
    botoes->addWidget(B_Cancel);
    g->addLayout(botoes, 2, 0, 1, 2);
    setMinimumWidth(260);   // room for the caption in the title bar
    // Called from a constructor, this runs the base version whatever the derived class is. That is
    // why the caption arrives as arguments.
    retraduz();
}

void TCF_BancoDetalheChequeValores::retraduz()
{
    // Only the pointers are kept, so both strings must last as long as the dialog; the derived
    // classes pass literals. The caption is looked up in the derived class's context, while the
    // texts below share the base's.
    setWindowTitle(QCoreApplication::translate(m_contexto, m_legenda));
    Label1->setText(QCoreApplication::translate("TCF_BancoDetalheChequeValores", "Linha"));
    Label2->setText(QCoreApplication::translate("TCF_BancoDetalheChequeValores", "Coluna"));
    B_Ok->setText(QCoreApplication::translate("TCF_BancoDetalheChequeValores", "&Ok"));
    B_Cancel->setText(QCoreApplication::translate("TCF_BancoDetalheChequeValores", "&Cancela"));
}

void TCF_BancoDetalheChequeValores::changeEvent(QEvent *ev)
{
    if (ev->type() == QEvent::LanguageChange)
        retraduz();
    QDialog::changeEvent(ev);
}

void TCF_BancoDetalheChequeValores::showEvent(QShowEvent *ev)
{
    QDialog::showEvent(ev);
    SpinLinha->setFocus(Qt::OtherFocusReason);
    SpinLinha->selectAll();
}

void TCF_BancoDetalheChequeValores::grava(const QString &campo, int valor)
{
    // Edit is called only when the record is not already in edit, so a series of changes stays
    // within one edit.
    if (!m_banco.EmEdicao())
        m_banco.Edit();
    m_banco.FieldByName(campo).setValue(valor);
}

// Each dialog edits one element and names it in its caption.
TF_BancoDetalheChequeValores::TF_BancoDetalheChequeValores(db::Query &banco, QWidget *parent)
    : TCF_BancoDetalheChequeValores(banco, QStringLiteral("LINHA_VALOR"), QStringLiteral("COLUNA_VALOR"),
                                    "TF_BancoDetalheChequeValores",
                                    QT_TRANSLATE_NOOP("TF_BancoDetalheChequeValores", "Informe os valores..."), parent)
{
    setObjectName(QStringLiteral("F_BancoDetalheChequeValores"));
}

// The amount in words takes two lines of the cheque, and each has its own position fields: this
// dialog sets the first, the next one the continuation.
TF_BancoDetalheChequeExtenso1::TF_BancoDetalheChequeExtenso1(db::Query &banco, QWidget *parent)
    : TCF_BancoDetalheChequeValores(banco, QStringLiteral("LINHA_EXTENSO1"), QStringLiteral("COLUNA_EXTENSO1"),
                                    "TF_BancoDetalheChequeExtenso1",
                                    QT_TRANSLATE_NOOP("TF_BancoDetalheChequeExtenso1", "Informe os Valores..."), parent)
{
    setObjectName(QStringLiteral("F_BancoDetalheChequeExtenso1"));
}

TF_BancoDetalheChequeExtenso2::TF_BancoDetalheChequeExtenso2(db::Query &banco, QWidget *parent)
    : TCF_BancoDetalheChequeValores(banco, QStringLiteral("LINHA_EXTENSO2"), QStringLiteral("COLUNA_EXTENSO2"),
                                    "TF_BancoDetalheChequeExtenso2",
                                    QT_TRANSLATE_NOOP("TF_BancoDetalheChequeExtenso2", "Informe os Valores..."), parent)
{
    setObjectName(QStringLiteral("F_BancoDetalheChequeExtenso2"));
}

TF_BancoDetalheChequeNominal::TF_BancoDetalheChequeNominal(db::Query &banco, QWidget *parent)
    : TCF_BancoDetalheChequeValores(banco, QStringLiteral("LINHA_NOMINAL"), QStringLiteral("COLUNA_NOMINAL"),
                                    "TF_BancoDetalheChequeNominal",
                                    QT_TRANSLATE_NOOP("TF_BancoDetalheChequeNominal", "Informe o Valor..."), parent)
{
    setObjectName(QStringLiteral("F_BancoDetalheChequeNominal"));
}

TF_BancoDetalheChequeData::TF_BancoDetalheChequeData(db::Query &banco, QWidget *parent)
    : TCF_BancoDetalheChequeValores(banco, QStringLiteral("LINHA_DATA"), QStringLiteral("COLUNA_DATA"),
                                    "TF_BancoDetalheChequeData",
                                    QT_TRANSLATE_NOOP("TF_BancoDetalheChequeData", "Informe os Valores..."), parent)
{
    setObjectName(QStringLiteral("F_BancoDetalheChequeData"));
}

TF_BancoDetalheChequeAno::TF_BancoDetalheChequeAno(db::Query &banco, QWidget *parent)
    : TCF_BancoDetalheChequeValores(banco, QStringLiteral("LINHA_ANO"), QStringLiteral("COLUNA_ANO"),
                                    "TF_BancoDetalheChequeAno",
                                    QT_TRANSLATE_NOOP("TF_BancoDetalheChequeAno", "Informe os Valores..."), parent)
{
    setObjectName(QStringLiteral("F_BancoDetalheChequeAno"));
}

// ---------------------------------------------------------------- the cheque

TF_BancoDetalheCheque::TF_BancoDetalheCheque(db::Query &banco, QWidget *parent)
    : TF_Single_Form5(parent), m_banco(banco)
{
    setObjectName(QStringLiteral("F_BancoDetalheCheque"));
    m_fonte = new FonteDados(&m_banco, this);
    m_fonte->setObjectName(QStringLiteral("DS_Banco"));

    auto *layout = new QVBoxLayout(corpo());
    layout->setContentsMargins(8, 8, 8, 8);

    // The drawing: a cheque form with its elements where a filled cheque shows them.
    Panel1 = new QFrame(corpo());
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // Panel1 is declared as a QWidget, while the frame shape belongs to QFrame. The cast holds
    // because the object was created as a QFrame just above.
    static_cast<QFrame *>(Panel1)->setFrameShape(QFrame::Box);
    // Without this, a child widget does not paint its own Window colour, and the paper tint set
    // below would not show.
    Panel1->setAutoFillBackground(true);
    QPalette papel = Panel1->palette();
    papel.setColor(QPalette::Window, QColor(0xF4, 0xF8, 0xEC));
    Panel1->setPalette(papel);
    // The elements inside are placed by fixed coordinates with no layout, so the drawing must not
    // be resized with the window.
    Panel1->setFixedSize(640, 260);
    auto botao = [this](const char *nome, const QRect &onde) {
        auto *b = new QPushButton(Panel1);
        b->setObjectName(QString::fromLatin1(nome));
        b->setFlat(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(QStringLiteral("text-align: left; padding: 0 2px;"));
        b->setGeometry(onde);
        return b;
    };
    auto rotulo = [this](const char *nome, const QRect &onde) {
        auto *l = new QLabel(Panel1);
        l->setObjectName(QString::fromLatin1(nome));
        l->setGeometry(onde);
        return l;
    };
    B_Valor = botao("B_Valor", QRect(490, 14, 130, 24));
    // the labels' widths follow their texts (retraduz)
    L_Pague = rotulo("L_Pague", QRect(12, 52, 0, 20));
    B_Extenso1 = botao("B_Extenso1", DesenhoExtenso1);
    B_Extenso2 = botao("B_Extenso2", QRect(12, 80, 608, 24));
    L_Nominal = rotulo("L_Nominal", QRect(12, 118, 0, 20));
    B_Nominal = botao("B_Nominal", DesenhoNominal);
    B_Data = botao("B_Data", QRect(300, 156, 220, 24));
    B_Ano = botao("B_Ano", QRect(520, 156, 60, 24));
    auto *linha = new QFrame(Panel1);
    linha->setObjectName(QStringLiteral("Bevel1"));
    linha->setFrameShape(QFrame::HLine);
    linha->setGeometry(QRect(360, 214, 250, 2));
    L_Assinatura = rotulo("L_Assinatura", QRect(360, 218, 250, 20));
    L_Assinatura->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    layout->addWidget(Panel1);

    auto *formulario = new QHBoxLayout;
    L_QuantidadeLinhas = new QLabel(corpo());
    L_QuantidadeLinhas->setObjectName(QStringLiteral("L_QuantidadeLinhas"));
    edtQuantidadeLinhas = new QLineEdit(corpo());
    edtQuantidadeLinhas->setObjectName(QStringLiteral("edtQuantidadeLinhas"));
    L_Largura = new QLabel(corpo());
    L_Largura->setObjectName(QStringLiteral("L_Largura"));
    edtLargura = new QLineEdit(corpo());
    edtLargura->setObjectName(QStringLiteral("edtLargura"));
    for (QLineEdit *e : {edtQuantidadeLinhas, edtLargura}) {
        // The validator belongs to its box and is deleted with it. It accepts whole numbers from 0
        // to 99999.
        e->setValidator(new QIntValidator(0, 99999, e));
        e->setFixedWidth(70);
    }
    L_QuantidadeLinhas->setBuddy(edtQuantidadeLinhas);
    L_Largura->setBuddy(edtLargura);
    formulario->addWidget(L_QuantidadeLinhas);
    formulario->addWidget(edtQuantidadeLinhas);
    formulario->addSpacing(16);
    formulario->addWidget(L_Largura);
    formulario->addWidget(edtLargura);
    formulario->addStretch(1);
    layout->addLayout(formulario);
    // Ties each box to its field. What is typed may still be pending when the window closes, which
    // is why both B_SairClick and reject call gravaPendentes.
    m_fonte->liga(edtQuantidadeLinhas, QStringLiteral("QUANTIDADE_LINHAS"));
    m_fonte->liga(edtLargura, QStringLiteral("LARGURA"));

    conecta(B_Valor, &QPushButton::clicked, this, [this](bool) { abre<TF_BancoDetalheChequeValores>(); });
    conecta(B_Extenso1, &QPushButton::clicked, this, [this](bool) { abre<TF_BancoDetalheChequeExtenso1>(); });
    conecta(B_Extenso2, &QPushButton::clicked, this, [this](bool) { abre<TF_BancoDetalheChequeExtenso2>(); });
    conecta(B_Nominal, &QPushButton::clicked, this, [this](bool) { abre<TF_BancoDetalheChequeNominal>(); });
    conecta(B_Data, &QPushButton::clicked, this, [this](bool) { abre<TF_BancoDetalheChequeData>(); });
    conecta(B_Ano, &QPushButton::clicked, this, [this](bool) { abre<TF_BancoDetalheChequeAno>(); });
    // Comes last because it sets texts on, and measures, the widgets built above.
    TF_BancoDetalheCheque::retraduz();
}

TF_BancoDetalheCheque::~TF_BancoDetalheCheque() = default;

void TF_BancoDetalheCheque::retraduz()
{
    TF_Single_Form5::retraduz();
    // A null Panel1 means the widgets are not built yet. The lines below use them without further
    // checks.
    if (!Panel1)
        return;
    setWindowTitle(QCoreApplication::translate("TF_BancoDetalheCheque", "Cheque"));
    B_Valor->setText(QCoreApplication::translate("TF_BancoDetalheCheque", "&R$ 1.234,78"));
    B_Extenso1->setText(QCoreApplication::translate("TF_BancoDetalheCheque", "(&Hum mil, Duzentos e trinta e quatro reais e Setenta e "));
    B_Extenso2->setText(QCoreApplication::translate("TF_BancoDetalheCheque", "&Oito Centavos)") + QLatin1Char(' ') + QString(60, QLatin1Char('*')));
    B_Nominal->setText(QCoreApplication::translate("TF_BancoDetalheCheque", "Nome da Empresa"));
    B_Data->setText(QCoreApplication::translate("TF_BancoDetalheCheque", "Cidade, Dia de Mês "));
    B_Ano->setText(QCoreApplication::translate("TF_BancoDetalheCheque", "Ano"));
    L_Pague->setText(QCoreApplication::translate("TF_BancoDetalheCheque", "Pague por este cheque"));
    L_Nominal->setText(QCoreApplication::translate("TF_BancoDetalheCheque", "Nominal a"));
    L_Assinatura->setText(QCoreApplication::translate("TF_BancoDetalheCheque", "Assinatura"));
    // Must follow the setText calls, since the label's width is measured from its new text. Each
    // call starts from the drawing's constants, so going back to a shorter language restores the
    // drawn position.
    encosta(L_Pague, B_Extenso1, DesenhoExtenso1);
    encosta(L_Nominal, B_Nominal, DesenhoNominal);
    L_QuantidadeLinhas->setText(QCoreApplication::translate("TF_BancoDetalheCheque", "Quantidade Linhas"));
    L_Largura->setText(QCoreApplication::translate("TF_BancoDetalheCheque", "Largura"));
}

// Defined here and not in the header, so only this file can instantiate it. Dialogo needs a
// constructor taking the query and a parent.
template <class Dialogo>
void TF_BancoDetalheCheque::abre()
{
    // for one use, released also when it fails
    auto dialogo = std::make_unique<Dialogo>(m_banco, this);
    // The dialog dies when this function returns, so mostraModal must not return while it is open.
    // Its result is not looked at, because the changes are already in the record.
    mostraModal(dialogo.get());
}

void TF_BancoDetalheCheque::B_SairClick()
{
    // what the two boxes hold reaches the record before the window goes
    m_fonte->gravaPendentes();
    close();
}

void TF_BancoDetalheCheque::reject()
{
    // Stays false if the write throws, and then the base reject is not called, so the window stays
    // open.
    bool gravou = false;
    guarda(this, [&] {
        m_fonte->gravaPendentes();
        gravou = true;
    });
    if (gravou)
        TF_Single_Form5::reject();
}

} // namespace kalve
