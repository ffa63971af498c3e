/*
 * Edits one line of a bank's boleto layout in the query it is handed, which belongs to the bank
 * detail. The boxes are bound to fields through m_fonte, and that source has no dataset until Novo
 * or Altera gives it MainTable. A name or range that fails its check ends in Abort, so a caller
 * must expect an exception and not a return code. CodigoBanco must be set before Novo. The window
 * is reused, so m_fechando has to be false again after each attempt to close.
 */
#include "U_BancoConfigBoleto.h"

#include "banks/nucleo/ConfigBoleto.h"
#include "db/Erros.h"
#include "db/Query.h"
#include "framework/Guarda.h"
#include "framework/dados/FonteDados.h"
#include "framework/pesquisa/C_PesquisaGlobal5.h"
#include "framework/pesquisa/Pesquisas.h"
#include "shared/Mensagens.h"
#include "shared/RotinasServidor.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QShortcut>
#include <QToolButton>
#include <QValidator>
#include <QVBoxLayout>

namespace kalve {

namespace {

// Upper case on entry: what is typed or pasted reaches the field already in upper case.
class Maiusculas : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &texto, int &) const override
    {
        // QLineEdit takes over the text a validator changes, so a pasted "valor" shows and is kept
        // as "VALOR". The state is Acceptable for every text: this validator changes but does not
        // reject.
        texto = texto.toUpper();
        return Acceptable;
    }
};


} // namespace

TF_BancoConfigBoleto::TF_BancoConfigBoleto(QWidget *parent) : TF_DetailGrid5(parent)
{
    setObjectName(QStringLiteral("F_BancoConfigBoleto"));
    m_fonte = new FonteDados(nullptr, this);
    m_fonte->setObjectName(QStringLiteral("DS_Config_Boleto"));

    auto *g = new QGridLayout(corpo());
    g->setContentsMargins(8, 8, 8, 8);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    const auto rotulo = [this](const char *nome) {
        auto *l = new QLabel(corpo());
        l->setObjectName(QString::fromLatin1(nome));
        return l;
    };
    const auto edit = [this](const char *nome, int largura) {
        auto *e = new QLineEdit(corpo());
        e->setObjectName(QString::fromLatin1(nome));
        if (largura)
            e->setFixedWidth(largura);
        return e;
    };
    edtOrdem = edit("edtOrdem", 70);
    edtCampo = edit("edtCampo", 220);
    edtCampo->setMaxLength(30);
    edtCampo->setValidator(new Maiusculas(edtCampo));   // the title's columns are upper case
    B_Campo = new QToolButton(corpo());
    B_Campo->setObjectName(QStringLiteral("B_Campo"));
    B_Campo->setText(QStringLiteral("…"));
    B_Campo->setFocusPolicy(Qt::NoFocus);
    edtDescricao = edit("edtDescricao", 0);
    edtDescricao->setMaxLength(100);
    edtDescricao->setValidator(new Maiusculas(edtDescricao));
    edtPosicao = edit("edtPosicao", 70);
    edtTamanho = edit("edtTamanho", 70);
    // The validator only limits typing to whole numbers from 0 to 999999. Whether position and
    // length fit the chosen code depends on the type as well, so confereFaixa decides that at
    // saving.
    for (QLineEdit *e : {edtOrdem, edtPosicao, edtTamanho}) {
        e->setAlignment(Qt::AlignRight);
        e->setValidator(new QIntValidator(0, 999999, e));
    }
    rgTipo = new QGroupBox(corpo());
    rgTipo->setObjectName(QStringLiteral("rgTipo"));
    auto *tipos = new QVBoxLayout(rgTipo);
    rbCodigoBarra = new QRadioButton(rgTipo);
    rbCodigoBarra->setObjectName(QStringLiteral("rbCodigoBarra"));
    rbLinhaDigitavel = new QRadioButton(rgTipo);
    rbLinhaDigitavel->setObjectName(QStringLiteral("rbLinhaDigitavel"));
    tipos->addWidget(rbCodigoBarra);
    tipos->addWidget(rbLinhaDigitavel);

    auto *campo = new QHBoxLayout;
    campo->setSpacing(1);
    campo->addWidget(edtCampo);
    campo->addWidget(B_Campo);
    campo->addStretch();
    int l = 0;
    g->addWidget(rotulo("lblOrdem"), l, 0);
    g->addWidget(edtOrdem, l, 1, Qt::AlignLeft);
    ++l;
    g->addWidget(rotulo("lblCampo"), l, 0);
    g->addLayout(campo, l, 1, 1, 2);
    ++l;
    g->addWidget(rotulo("lblDescricao"), l, 0);
    g->addWidget(edtDescricao, l, 1, 1, 2);
    ++l;
    g->addWidget(rotulo("lblPosicao"), l, 0);
    g->addWidget(edtPosicao, l, 1, Qt::AlignLeft);
    g->addWidget(rgTipo, l, 2, 2, 1);
    ++l;
    g->addWidget(rotulo("lblTamanho"), l, 0);
    g->addWidget(edtTamanho, l, 1, Qt::AlignLeft);
    g->setColumnStretch(1, 1);
    g->setRowStretch(l + 1, 1);
    setTabOrder(edtOrdem, edtCampo);
    setTabOrder(edtCampo, edtDescricao);
    setTabOrder(edtDescricao, edtPosicao);
    setTabOrder(edtPosicao, edtTamanho);
    setTabOrder(edtTamanho, rbCodigoBarra);

    const std::pair<QLineEdit *, const char *> campos[] = {
        {edtOrdem, "ORDEM"}, {edtCampo, "NOME_CAMPO"}, {edtDescricao, "DESCRICAO"},
        {edtPosicao, "POSICAO"}, {edtTamanho, "TAMANHO"},
    };
    for (const auto &[controle, nome] : campos)
        m_fonte->liga(controle, QString::fromLatin1(nome));
    // The stored values are given in the order in which the buttons were added to the group,
    // barcode first; change one order and the other must follow.
    m_fonte->liga(rgTipo, QStringLiteral("TIPO"), {bancos::CodigoBarra, bancos::LinhaDigitavel});
    m_fonte->setAoSair(edtCampo, [this] { edtCampoExit(); });

    conecta(B_Campo, &QToolButton::clicked, this, [this](bool) { B_CampoClick(); });
    auto *f3 = new QShortcut(QKeySequence(Qt::Key_F3), edtCampo, nullptr, nullptr, Qt::WidgetShortcut);
    connect(f3, &QShortcut::activated, B_Campo, [this] {
        if (B_Campo->isEnabled())
            B_Campo->click();
    });

    FirstTabField = edtCampo;
    retraduz();
    resize(520, 250);
}

TF_BancoConfigBoleto::~TF_BancoConfigBoleto() = default;

void TF_BancoConfigBoleto::retraduz()
{
    TF_DetailGrid5::retraduz();
    setWindowTitle(QCoreApplication::translate("TF_BancoConfigBoleto", "Detalhes Pagamento Eletrônico"));
    // QT_TRANSLATE_NOOP only marks the text for the translation tools; the lookup happens in the
    // loop, so each call takes the language then installed.
    const std::pair<const char *, const char *> rotulos[] = {
        {"lblOrdem", QT_TRANSLATE_NOOP("TF_BancoConfigBoleto", "Ordem")},
        {"lblCampo", QT_TRANSLATE_NOOP("TF_BancoConfigBoleto", "Campo")},
        {"lblDescricao", QT_TRANSLATE_NOOP("TF_BancoConfigBoleto", "Descrição")},
        {"lblPosicao", QT_TRANSLATE_NOOP("TF_BancoConfigBoleto", "Posição")},
        {"lblTamanho", QT_TRANSLATE_NOOP("TF_BancoConfigBoleto", "Tamanho")},
    };
    // The captions have no member pointers and are found by object name: a name here must equal
    // the one given to rotulo, or the caption stays blank.
    for (const auto &[nome, legenda] : rotulos)
        if (auto *l = findChild<QLabel *>(QString::fromLatin1(nome)))
            l->setText(QCoreApplication::translate("TF_BancoConfigBoleto", legenda));
    B_Campo->setToolTip(QCoreApplication::translate("TF_BancoConfigBoleto", "Pesquisa Proprietário"));
    rgTipo->setTitle(QCoreApplication::translate("TF_BancoConfigBoleto", " Tipo "));
    rbCodigoBarra->setText(bancos::descricaoTipoConfig(bancos::CodigoBarra));
    rbLinhaDigitavel->setText(bancos::descricaoTipoConfig(bancos::LinhaDigitavel));
}

void TF_BancoConfigBoleto::Novo()
{
    m_fonte->setDataSet(MainTable);
    TF_DetailGrid5::Novo();
    db::Query &t = *MainTable;
    db::Connection &conn = t.connection();
    try {
        t.FieldByName(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO"))
            .setAsInteger(ProximoSequencial(conn, QStringLiteral("KALVE_FIN.SQ_CONFIG_BOLETO")));
        t.FieldByName(QStringLiteral("TIPO")).setAsInteger(bancos::CodigoBarra);
        t.FieldByName(QStringLiteral("CODIGO_BANCO")).setAsInteger(CodigoBanco);
        t.FieldByName(QStringLiteral("ORDEM")).setAsInteger(bancos::proximaOrdem(conn));
    } catch (...) {
        // a line without its key is no line: the list is left as it was
        t.Cancel();
        throw;
    }
}

void TF_BancoConfigBoleto::Altera()
{
    m_fonte->setDataSet(MainTable);
    TF_DetailGrid5::Altera();
}

// Does not return: Grava relies on Abort leaving by exception, or a refused name would go on to be
// saved.
void TF_BancoConfigBoleto::recusaCampo()
{
    Mensagens::atual().erro(QCoreApplication::translate("TF_BancoConfigBoleto", "Nome de Campo Inválido!"));
    if (podeReceberFoco(edtCampo)) {
        // Moving the focus makes another box lose it. The suspension lasts to the end of this
        // block, so that no leave handler of the source runs in the middle of the refusal.
        auto suspensao = m_fonte->suspendeEventos();
        edtCampo->setFocus(Qt::OtherFocusReason);
    }
    Abort();
}

void TF_BancoConfigBoleto::edtCampoExit()
{
    // Closing asks first whether to save at all; the save checks the name then.
    if (m_fechando || !emEdicao())
        return;
    if (!bancos::nomeCampoValido(MainTable->connection(), MainTable->FieldByName(QStringLiteral("NOME_CAMPO")).AsString()))
        recusaCampo();
}

// Checks position and length against the code of the line's type. When they do not fit, the
// position is tried again with a length of 1 to find which box is wrong. In a code of, say, 50
// places, position 48 with length 5 fails but fits with 1, so the length gets the focus; position
// 60 fails even with 1, so the position gets it.
void TF_BancoConfigBoleto::confereFaixa()
{
    const int tipo = int(MainTable->FieldByName(QStringLiteral("TIPO")).AsInteger());
    const QVariant posicao = MainTable->FieldByName(QStringLiteral("POSICAO")).Value();
    const QVariant tamanho = MainTable->FieldByName(QStringLiteral("TAMANHO")).Value();
    if (bancos::linhaCabe(tipo, posicao, tamanho))
        return;
    Mensagens::atual().erro(bancos::msgLinhaNaoCabe(tipo));
    // a position inside the code leaves the length to correct
    QLineEdit *corrigir = bancos::linhaCabe(tipo, posicao, 1) ? edtTamanho : edtPosicao;
    if (podeReceberFoco(corrigir)) {
        auto suspensao = m_fonte->suspendeEventos();
        corrigir->setFocus(Qt::OtherFocusReason);
    }
    Abort();
}

void TF_BancoConfigBoleto::Grava()
{
    if (emEdicao()) {
        // The box being typed in may not have been left yet, so its value is brought into the
        // record before the checks read the fields.
        MainTable->UpdateRecord();
        // The leave check is not enough: it is skipped while the window closes, and a box that has
        // not lost the focus has not run it.
        if (!bancos::nomeCampoValido(MainTable->connection(),
                                     MainTable->FieldByName(QStringLiteral("NOME_CAMPO")).AsString()))
            recusaCampo();
        confereFaixa();
    }
    TF_DetailGrid5::Grava();
}

void TF_BancoConfigBoleto::B_CampoClick()
{
    if (podeReceberFoco(edtCampo))
        edtCampo->setFocus(Qt::OtherFocusReason);
    if (!MainTable)
        return;
    TF_PesquisaGlobal5 *d = F_PesquisaGlobal5();
    d->Query().Close();
    QVariant escolhido;
    // Without a choice the record is left untouched, not even put in edit.
    if (!d->Open(bancos::sqlPesquisaNomeCampo(MainTable->connection()), 1, escolhido, QString(), pgSingle))
        return;
    if (!emEdicao())
        MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("NOME_CAMPO")).setValue(escolhido);
}

bool TF_BancoConfigBoleto::FormClose()
{
    m_fechando = true;
    // The guard clears the flag on a refusal and on an exception too. A flag left true would
    // silence edtCampoExit for the rest of the window's life.
    const auto fim = qScopeGuard([this] { m_fechando = false; });
    if (!TF_DetailGrid5::FormClose())
        return false;
    // The bank detail's grid shows the lines as stored.
    if (MainTable) {
        if (emEdicao())
            MainTable->Cancel();
        MainTable->Close();
        MainTable->Open();
    }
    return true;
}

} // namespace kalve
