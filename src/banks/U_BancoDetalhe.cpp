/*
 * Edits one bank together with its boleto layout lines and opens the windows for its cheque and
 * boleto models. The header boxes work on MainTable, the bank list's query, while Q_Config_Boleto
 * is this window's own query, bound to the bank's code in FormShow and again when a saved bank
 * changes code. Lines and models belong to a stored bank, so their buttons go through
 * gravaBancoAntes, which saves a pending bank and puts it back in edit. The copy button skips this
 * and, during an edit, works from the stored code.
 */
#include "U_BancoDetalhe.h"

#include "U_BancoConfigBoleto.h"
#include "U_BancoDetalheCheque.h"
#include "U_BancoNomeProcedureBoleto.h"
#include "banks/nucleo/Banco.h"
#include "banks/nucleo/ConfigBoleto.h"
#include "db/Erros.h"
#include "framework/Guarda.h"
#include "framework/dados/FonteDados.h"
#include "framework/grade/Grade.h"
#include "framework/pesquisa/C_PesquisaGlobal5.h"
#include "framework/pesquisa/Pesquisas.h"
#include "shared/Mensagens.h"
#include "shared/Sessao.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QValidator>
#include <QVBoxLayout>

namespace kalve {

namespace {

QString tr_(const char *s) { return QCoreApplication::translate("TF_BancoDetalhe", s); }


// The name box takes only capitals, whatever is typed or pasted.
class Maiusculas : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &texto, int &) const override
    {
        texto = texto.toUpper();
        return Acceptable;
    }
};

QLineEdit *novoEdit(QWidget *pai, const char *nome)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    return e;
}

QToolButton *novoBotao(QWidget *pai, const char *nome, const QString &simbolo)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(simbolo);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedSize(26, 26);
    return b;
}

} // namespace

TF_BancoDetalhe::TF_BancoDetalhe(QWidget *parent) : TF_DetailGrid5(parent)
{
    setObjectName(QStringLiteral("F_BancoDetalhe"));
    m_fonte = new FonteDados(nullptr, this);
    m_fonte->setObjectName(QStringLiteral("DS_Banco"));

    Q_Config_Boleto = new db::Query(Data_Base(), this);
    bancos::preparaConfigBoleto(*Q_Config_Boleto, UPD_Config_Boleto);

    auto *layout = new QVBoxLayout(corpo());
    layout->setContentsMargins(6, 6, 6, 6);
    auto *cabecalho = new QWidget(corpo());
    cabecalho->setObjectName(QStringLiteral("Panel1"));
    auto *g = new QGridLayout(cabecalho);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(4);
    auto rotulo = [cabecalho](const char *nome) {
        auto *l = new QLabel(cabecalho);
        l->setObjectName(QString::fromLatin1(nome));
        return l;
    };
    Label1 = rotulo("Label1");
    Label2 = rotulo("Label2");
    Label3 = rotulo("Label3");
    Label4 = rotulo("Label4");
    edtBanco = novoEdit(cabecalho, "edtBanco");
    edtBanco->setFixedWidth(70);
    edtNome = novoEdit(cabecalho, "edtNome");
    edtNome->setValidator(new Maiusculas(edtNome));
    edtPaginaWeb = novoEdit(cabecalho, "edtPaginaWeb");
    edtConta = novoEdit(cabecalho, "edtConta");
    edtConta->setFixedWidth(120);
    b_conta = new QToolButton(cabecalho);
    b_conta->setObjectName(QStringLiteral("b_conta"));
    b_conta->setText(QStringLiteral("…"));
    b_conta->setFocusPolicy(Qt::NoFocus);
    edtNomeConta = novoEdit(cabecalho, "edtNomeConta");
    edtNomeConta->setReadOnly(true);
    edtNomeConta->setFocusPolicy(Qt::NoFocus);
    auto *conta = new QHBoxLayout;
    conta->setSpacing(2);
    conta->addWidget(edtConta);
    conta->addWidget(b_conta);
    conta->addWidget(edtNomeConta, 1);
    g->addWidget(Label1, 0, 0);
    g->addWidget(edtBanco, 0, 1, Qt::AlignLeft);
    g->addWidget(Label2, 1, 0);
    g->addWidget(edtNome, 1, 1);
    g->addWidget(Label3, 2, 0);
    g->addWidget(edtPaginaWeb, 2, 1);
    g->addWidget(Label4, 3, 0);
    g->addLayout(conta, 3, 1);
    g->setColumnStretch(1, 1);
    layout->addWidget(cabecalho);

    PageControl1 = new QTabWidget(corpo());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    // Both pages are created without a parent, and addTab gives them to the tab widget. Their
    // titles stay empty until retraduz.
    PageControl1->addTab(TabSheet1, QString());
    PageControl1->addTab(TabSheet2, QString());
    layout->addWidget(PageControl1, 1);

    // "Pagamento Eletrônico": the bank's lines and their buttons
    auto *pagina1 = new QHBoxLayout(TabSheet1);
    pagina1->setContentsMargins(4, 4, 4, 4);
    DBGrid1 = new Grade(TabSheet1);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataset(Q_Config_Boleto);
    pagina1->addWidget(DBGrid1, 1);
    auto *botoes = new QVBoxLayout;
    botoes->setSpacing(2);
    SpeedButton2 = novoBotao(TabSheet1, "SpeedButton2", QStringLiteral("+"));
    SpeedButton3 = novoBotao(TabSheet1, "SpeedButton3", QStringLiteral("✎"));
    SpeedButton4 = novoBotao(TabSheet1, "SpeedButton4", QStringLiteral("−"));
    SpeedButton6 = novoBotao(TabSheet1, "SpeedButton6", QStringLiteral("»"));
    // the copy has no menu item: Tab reaches the buttons, Space presses them
    for (QToolButton *b : {SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton6})
        b->setFocusPolicy(Qt::TabFocus);
    for (QToolButton *b : {SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton6})
        botoes->addWidget(b);
    botoes->addStretch(1);
    pagina1->addLayout(botoes);

    // "Modelos"
    auto *pagina2 = new QHBoxLayout(TabSheet2);
    pagina2->setContentsMargins(8, 8, 8, 8);
    B_Cheque = new QPushButton(TabSheet2);
    B_Cheque->setObjectName(QStringLiteral("B_Cheque"));
    B_Boleto = new QPushButton(TabSheet2);
    B_Boleto->setObjectName(QStringLiteral("B_Boleto"));
    pagina2->addWidget(B_Cheque);
    pagina2->addWidget(B_Boleto);
    pagina2->addStretch(1);

    // the grid's menu: its short-cuts act only inside the grid
    QTableView *visao = DBGrid1->visao();
    visao->addActions({Adiciona1, Modifica1, Exclui1});
    visao->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area Qt reports this point in viewport coordinates, so it is mapped from the
    // viewport; from the view itself the menu would be off by the header's size.
    connect(visao, &QWidget::customContextMenuRequested, this,
            [this, visao](const QPoint &p) { PopupMenu2->popup(visao->viewport()->mapToGlobal(p)); });
    // click() does nothing on a disabled button, so menu items and short-cuts obey the same
    // enabled state as the buttons.
    connect(Adiciona1, &QAction::triggered, SpeedButton2, [this] { SpeedButton2->click(); });
    connect(Modifica1, &QAction::triggered, SpeedButton3, [this] { SpeedButton3->click(); });
    connect(Exclui1, &QAction::triggered, SpeedButton4, [this] { SpeedButton4->click(); });
    // through the button, which view-only mode disables
    connect(visao, &QAbstractItemView::doubleClicked, SpeedButton3, [this](const QModelIndex &) { SpeedButton3->click(); });

    conecta(SpeedButton2, &QToolButton::clicked, this, [this](bool) { SpeedButton2Click(); });
    conecta(SpeedButton3, &QToolButton::clicked, this, [this](bool) { SpeedButton3Click(); });
    conecta(SpeedButton4, &QToolButton::clicked, this, [this](bool) { SpeedButton4Click(); });
    conecta(SpeedButton6, &QToolButton::clicked, this, [this](bool) { SpeedButton6Click(); });
    conecta(B_Cheque, &QPushButton::clicked, this, [this](bool) { B_ChequeClick(); });
    conecta(B_Boleto, &QPushButton::clicked, this, [this](bool) { B_BoletoClick(); });
    conecta(b_conta, &QToolButton::clicked, this, [this](bool) { b_contaClick(); });
    // F3 in the account box presses its button, which must be usable
    auto *f3 = new QShortcut(QKeySequence(Qt::Key_F3), edtConta, nullptr, nullptr, Qt::WidgetShortcut);
    connect(f3, &QShortcut::activated, b_conta, [this] {
        if (b_conta->isEnabled())
            b_conta->click();
    });

    ligaFonte();
    F_BancoConfigBoleto = new TF_BancoConfigBoleto(this);
    FirstTabField = edtBanco;
    // the layout is saved with the bank, and a new code takes the bank's accounts and layouts along
    OnCommit = [this](bool exclusao) {
        if (!exclusao && MainTable)
            bancos::acompanhaCodigoBanco(*MainTable);
    };
    retraduz();
    resize(620, 460);
}

TF_BancoDetalhe::~TF_BancoDetalhe()
{
    // The line window works on Q_Config_Boleto, which is an earlier child of this window. Left to
    // Qt's own clean-up of children, the query could be destroyed while the window that uses it
    // still exists.
    delete F_BancoConfigBoleto;
    F_BancoConfigBoleto = nullptr;
}

void TF_BancoDetalhe::ligaFonte()
{
    m_fonte->liga(edtBanco, QStringLiteral("CODIGO_BANCO"));
    m_fonte->liga(edtNome, QStringLiteral("NOME"));
    m_fonte->liga(edtPaginaWeb, QStringLiteral("HOME_PAGE"));
    m_fonte->liga(edtConta, QStringLiteral("NUMERO_CONTA"));
    // The account name is a field of the record and not just a text: edtContaExit writes it, and
    // this binding shows it.
    m_fonte->liga(edtNomeConta, QStringLiteral("NOME_CONTA_CORRENTE"));
    m_fonte->setAoSair(edtConta, [this] { edtContaExit(); });
}

void TF_BancoDetalhe::retraduz()
{
    TF_DetailGrid5::retraduz();
    // Until the constructor has made the boxes there is nothing to translate, and the pointers
    // below would be null.
    if (!edtBanco)
        return;
    setWindowTitle(QCoreApplication::translate("TF_BancoDetalhe", "Banco Detalhe"));
    Label1->setText(QCoreApplication::translate("TF_BancoDetalhe", "Banco"));
    Label2->setText(QCoreApplication::translate("TF_BancoDetalhe", "Nome"));
    Label3->setText(QCoreApplication::translate("TF_BancoDetalhe", "Página Web"));
    Label4->setText(QCoreApplication::translate("TF_BancoDetalhe", "Conta Corrente Default"));
    b_conta->setToolTip(QCoreApplication::translate("TF_BancoDetalhe", "Pesquisa Número das Contas"));
    PageControl1->setTabText(PageControl1->indexOf(TabSheet1), QCoreApplication::translate("TF_BancoDetalhe", "Pagamento Eletrônico"));
    PageControl1->setTabText(PageControl1->indexOf(TabSheet2), QCoreApplication::translate("TF_BancoDetalhe", "Modelos"));
    SpeedButton2->setToolTip(QCoreApplication::translate("TF_BancoDetalhe", "Adiciona Pagamento Eletrônico"));
    SpeedButton3->setToolTip(QCoreApplication::translate("TF_BancoDetalhe", "Modifica Pagamento Eletrônico"));
    SpeedButton4->setToolTip(QCoreApplication::translate("TF_BancoDetalhe", "Exclui Pagamento Eletrônico"));
    SpeedButton6->setToolTip(QCoreApplication::translate("TF_BancoDetalhe", "Cópia"));
    B_Cheque->setText(QCoreApplication::translate("TF_BancoDetalhe", "C&heque"));
    B_Boleto->setText(QCoreApplication::translate("TF_BancoDetalhe", "&Boleto"));

    DBGrid1->setColunas(colunasTraduzidas("TF_BancoDetalhe", {
        {"ORDEM", QT_TRANSLATE_NOOP("TF_BancoDetalhe", "Ordem"), 50},
        {"DESCRICAO", QT_TRANSLATE_NOOP("TF_BancoDetalhe", "Descrição"), 170},
        {"NOME_CAMPO", QT_TRANSLATE_NOOP("TF_BancoDetalhe", "Campo"), 140},
        {"POSICAO", QT_TRANSLATE_NOOP("TF_BancoDetalhe", "Posição"), 60},
        {"TAMANHO", QT_TRANSLATE_NOOP("TF_BancoDetalhe", "Tamanho"), 60},
        {"TIPO", QT_TRANSLATE_NOOP("TF_BancoDetalhe", "Tipo"), 40},
    }));
}

void TF_BancoDetalhe::Novo()
{
    if (m_fonte->DataSet() != MainTable)
        m_fonte->setDataSet(MainTable);
    TF_DetailGrid5::Novo();
}

void TF_BancoDetalhe::Altera()
{
    // The source is rebound only when the table is another one. gravaBancoAntes calls Altera after
    // each save, and the boxes are then already on the right table.
    if (m_fonte->DataSet() != MainTable)
        m_fonte->setDataSet(MainTable);
    TF_DetailGrid5::Altera();
}

// Runs the base first and then loads the lines of the bank being shown. The query is closed before
// its parameter changes, because the rows belong to the value bound at Open.
void TF_BancoDetalhe::FormShow()
{
    TF_DetailGrid5::FormShow();
    Q_Config_Boleto->Close();
    db::Parametro &p = Q_Config_Boleto->ParamByName(QStringLiteral("CODIGO_BANCO"));
    // A bank without a code yet binds null and not 0, so the lines of a bank 0 are not asked for.
    // reabreConfigBoleto later recognises the null and loads the list for the saved code.
    if (MainTable && !MainTable->FieldByName(QStringLiteral("CODIGO_BANCO")).IsNull())
        p.setAsInteger(MainTable->FieldByName(QStringLiteral("CODIGO_BANCO")).AsInteger());
    else
        p.Clear();
    Q_Config_Boleto->Open();
    // The window is reused, so it would otherwise open on the tab last visited.
    PageControl1->setCurrentWidget(TabSheet1);
}

int TF_BancoDetalhe::codigoBanco()
{
    // Gives the code as the record holds it now, typed or stored, and 0 when there is no table. To
    // get the owner of the lines, call it after gravaBancoAntes.
    return MainTable ? int(MainTable->FieldByName(QStringLiteral("CODIGO_BANCO")).AsInteger()) : 0;
}

// ---------------------------------------------------------------- default account

void TF_BancoDetalhe::edtContaExit()
{
    if (!emEdicao())
        return;
    // Both codes are passed because a changed code has not reached the accounts yet. If bank 10 is
    // being retyped as 20, its accounts stay under 10 until OnCommit takes them along, so a search
    // under 20 alone would miss them.
    db::Campo &codigo = MainTable->FieldByName(QStringLiteral("CODIGO_BANCO"));
    MainTable->FieldByName(QStringLiteral("NOME_CONTA_CORRENTE"))
        .setValue(bancos::nomeContaCorrente(MainTable->connection(), codigo.Value(), codigo.OldValue(),
                                            MainTable->FieldByName(QStringLiteral("NUMERO_CONTA")).Value()));
}

void TF_BancoDetalhe::b_contaClick()
{
    if (!MainTable)
        return;
    edtConta->setFocus(Qt::OtherFocusReason);
    TF_PesquisaGlobal5 *d = F_PesquisaGlobal5();
    const QStringList sql = bancos::SQLPesquisaContas();
    // the dialog wraps the statement; the codes stay bound across that
    d->Query().Close();
    d->Query().SQL = sql;
    // The code is taken from the box because it may not have reached the field yet; OldValue adds
    // the code under which the accounts are stored.
    bancos::ligaPesquisaContas(d->Query(), bancos::codigoDigitado(edtBanco->text()),
                               MainTable->FieldByName(QStringLiteral("CODIGO_BANCO")).OldValue());
    QVariant valor;
    if (!d->Open(sql.join(QLatin1Char('\n')), 2, valor))
        return;
    if (!emEdicao())
        MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("NUMERO_CONTA")).setValue(valor);
    // what was typed in the box gives way to the choice
    edtConta->setText(valor.toString());
    // Setting a box by program is no leave, so the name is fetched here. This must follow Edit,
    // because edtContaExit does nothing outside edit mode.
    edtContaExit();
}

// ---------------------------------------------------------------- saving first

void TF_BancoDetalhe::gravaBancoAntes()
{
    if (!emEdicao())
        return;
    // A new bank is stored first whatever the user may change: its lines, cheque and procedure
    // belong to a stored row, never to one that may not come. A change of a stored bank is saved
    // only by a user who may make it.
    if (MainTable->State() == db::EstadoDataset::Inserindo) {
        if (NO_Insert) {
            Mensagens::atual().erro(QCoreApplication::translate(
                "TF_BancoDetalhe", "O banco novo precisa ser gravado antes, e você não tem permissão para incluir bancos!"));
            // Abort leaves by exception, so the button's method stops too and opens no window for
            // a bank that is not stored yet.
            Abort();
        }
    } else if (NO_Update) {
        // The caller still goes on: the lines and models can be opened, only the bank's own change
        // stays unsaved.
        return;
    }
    // The line buttons take the focus by Tab but not by mouse, so after a click the cursor may
    // still be in a header box. Its leave work, such as fetching the account name, has to run
    // before the record is saved.
    ExecutaOnExit();
    Grava();   // a failure leaves the bank in edit and stops here
    Altera();
    // The save may have given the bank its first code or a new one, which the open list does not
    // know.
    reabreConfigBoleto();
}

// Loads the lines again only when the bound code is no longer the bank's, and returns to the same
// line. Say the list is open for bank 10 on the line with key 7 and the bank is saved as 20: key 7
// is remembered, 20 is bound, the list is opened and key 7 located. With an empty list there is no
// key to return to.
void TF_BancoDetalhe::reabreConfigBoleto()
{
    db::Parametro &p = Q_Config_Boleto->ParamByName(QStringLiteral("CODIGO_BANCO"));
    // A null parameter, left by FormShow for a bank without a code, counts as different even if
    // the code is 0, because a null value would also convert to 0.
    const bool mesmoCodigo = Q_Config_Boleto->Active() && !p.IsNull() && p.Value().toLongLong() == codigoBanco();
    if (mesmoCodigo)
        return;
    QVariant atual;
    if (Q_Config_Boleto->Active() && !Q_Config_Boleto->IsEmpty())
        atual = Q_Config_Boleto->FieldByName(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO")).Value();
    Q_Config_Boleto->Close();
    p.setAsInteger(codigoBanco());
    Q_Config_Boleto->Open();
    if (!atual.isNull())
        Q_Config_Boleto->Locate(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO"), atual);
}

// ---------------------------------------------------------------- boleto layout lines

void TF_BancoDetalhe::SpeedButton2Click()
{
    gravaBancoAntes();
    // Read after the save, so that the new line gets the code the bank is now stored under.
    F_BancoConfigBoleto->CodigoBanco = codigoBanco();
    F_BancoConfigBoleto->NovoRegistro(*Q_Config_Boleto);
}

void TF_BancoDetalhe::SpeedButton3Click()
{
    gravaBancoAntes();
    // Tested after gravaBancoAntes, which may have reopened the list; an empty list has no line to
    // open.
    if (!Q_Config_Boleto->Active() || Q_Config_Boleto->IsEmpty())
        return;
    F_BancoConfigBoleto->CodigoBanco = codigoBanco();
    F_BancoConfigBoleto->AlteraRegistro(*Q_Config_Boleto);
}

void TF_BancoDetalhe::SpeedButton4Click()
{
    gravaBancoAntes();
    if (!Q_Config_Boleto->Active() || Q_Config_Boleto->IsEmpty())
        return;
    F_BancoConfigBoleto->CodigoBanco = codigoBanco();
    F_BancoConfigBoleto->ExcluiRegistro(*Q_Config_Boleto, true, Resposta::Nao);
}

void TF_BancoDetalhe::SpeedButton6Click()
{
    if (!MainTable)
        return;
    // the lines are stored under the code as read, whatever is being typed over it
    const db::Campo &codigo = MainTable->FieldByName(QStringLiteral("CODIGO_BANCO"));
    const db::Campo &nome = MainTable->FieldByName(QStringLiteral("NOME"));
    // OldValue counts only while a stored bank is being edited. With 10 stored and 20 typed over
    // it, the copy starts from 10, and the name follows the same rule; when merely browsing, the
    // current values are the stored ones.
    const bool editando = MainTable->State() == db::EstadoDataset::Editando;
    abreCopiaConfigBoleto(this, editando ? codigo.OldValue().toInt() : int(codigo.AsInteger()),
                          editando ? nome.OldValue().toString() : nome.AsString());
}

// ---------------------------------------------------------------- models

void TF_BancoDetalhe::B_ChequeClick()
{
    if (!MainTable)
        return;
    gravaBancoAntes();
    // The window lives on the stack and is gone before the method returns. It works on the same
    // record, which is why the bank is stored first.
    TF_BancoDetalheCheque cheque(*MainTable, this);
    mostraModal(&cheque);
}

void TF_BancoDetalhe::B_BoletoClick()
{
    if (!MainTable)
        return;
    gravaBancoAntes();
    TF_BancoNomeProcedureBoleto procedimento(*MainTable, this);
    mostraModal(&procedimento);
}

} // namespace kalve
