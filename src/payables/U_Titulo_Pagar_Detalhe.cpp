/*
 * Builds the detail window of one payable title and decides which of its controls can be used. The
 * data is the current row of the list's Q_TituloPagar: FonteDados binds it to the controls, while
 * RegrasTituloPagar works on the same dataset and gets this window as its view. The rules name
 * controls by column or element, and the methods under VisaoTitulo turn those names into widgets.
 * The constructor builds controls first, then pages, bindings, look-ups and rules. FormShow runs a
 * numbered sequence for the title in which later steps override earlier ones, and FormClose puts
 * the controls back. abreTituloParaConsulta drives the whole path for a consultation.
 */
#include "U_Titulo_Pagar_Detalhe.h"

#include "PaginaModalidadePagamento.h"
#include "PaginaHistoricoPagamento.h"
#include "PaginaCusto.h"
#include "PaginaTitulo.h"
#include "PaginasInformativas.h"
#include "PesquisaTituloDialogo.h"

#include "db/Erros.h"
#include "db/Query.h"
#include "framework/Controles.h"
#include "framework/EditData.h"
#include "framework/Guarda.h"
#include "framework/dados/FonteDados.h"
#include "framework/pesquisa/C_PesquisaGlobal.h"
#include "framework/pesquisa/C_PesquisaGlobal5.h"
#include "framework/pesquisa/Pesquisas.h"
#include "payables/nucleo/U_Titulo_Pagar.h"
#include "shared/Mensagens.h"
#include "shared/Rotinas.h"
#include "shared/Sessao.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kalve {

namespace {

// Translates a caption taken from a table. The literals in those tables carry QT_TRANSLATE_NOOP,
// because the translation tools cannot extract a text that reaches them through a variable; a
// caption without the mark would not get into the translation files.
QString tr_(const char *s) { return QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", s); }

// Reads a column as trimmed text, so a padded code such as "A " still compares equal to "A". A
// column the statement does not have gives an empty string, which then matches none of the codes
// tested below.
QString texto(db::Query &q, const char *campo)
{
    db::Campo *c = q.FindField(QString::fromLatin1(campo));
    return c ? c->AsString().trimmed() : QString();
}

} // namespace

// The order of the calls counts. The rules must exist before preencheOrigem, which asks them for
// the origin items, and the header must exist too, because it creates the group those items go
// into. ligaCampos in turn needs the items to bind ORIGEM.
TF_Titulo_Pagar_Detalhe::TF_Titulo_Pagar_Detalhe(TF_Titulo_Pagar &lista, QWidget *parent)
    : TF_DetailGrid2(parent), m_lista(lista)
{
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe"));
    Divisor1 = adicionaDivisor(QStringLiteral("Divisor1"));
    Divisor1->setProperty("tag", 3);
    B_GerarParcelas = adicionaBotao(QStringLiteral("B_GerarParcelas"), QString(), QString(), 4);

    // The binding has this window as its QObject parent and is deleted with it. It works on the
    // list's dataset, so the list must outlive the window.
    m_fonte = new FonteDados(&m_lista.Q_TituloPagar, this);
    m_fonte->setObjectName(QStringLiteral("DS_TituloPagar"));
    // The rules receive the title's dataset and this window as their view: they change the row
    // directly and reach the controls through the methods of VisaoTitulo.
    m_regras = std::make_unique<RegrasTituloPagar>(m_lista.Q_TituloPagar, Data_Base(), Mensagens::atual(),
                                                   QDate::currentDate(), *this);

    auto *layout = new QVBoxLayout(corpo());
    layout->setContentsMargins(4, 4, 4, 4);
    montaCabecalho();
    layout->addWidget(pnlCabecalho);
    PageControl1 = new QTabWidget(corpo());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1, 1);
    montaPaginaDocumento();
    montaPaginaFavorecido();
    montaPaginasInformativas();
    {
        auto modalidade = std::make_unique<PaginaModalidadePagamento>(*this);
        // The raw pointer is taken before the move, which empties the unique_ptr. m_paginas owns
        // the page; preparaConsulta uses this pointer to deactivate it.
        m_modalidade = modalidade.get();
        registraPagina(TabSheet4, std::move(modalidade));
    }
    // The payment history was registered earlier, in montaPaginasInformativas, so it comes first
    // in m_paginas. The loops in FormShow, retraduz and FormClose follow the order of
    // registration, not the order of the tabs.
    registraPagina(tbFavorecido, std::make_unique<PaginaFavorecido>(*this));
    registraPagina(TabSheet6, std::make_unique<PaginaNotaEntrada>(*this));
    registraPagina(TabSheet7, std::make_unique<PaginaCancelamentoPagFor>(*this));
    registraPagina(tbs_Conversao, std::make_unique<PaginaConversao>(*this));
    registraPagina(tabTitulosAdiantamento, std::make_unique<PaginaTitulosAdiantamento>(*this));
    registraPagina(tbHistoricoCancelamentoBaixa, std::make_unique<PaginaCancelamentoBaixa>(*this));
    registraPagina(TabSheet2, std::make_unique<PaginaCusto>(*this));
    // Connected once the tabs are in place. QTabWidget announces a current page as soon as the
    // first tab is added, and aoMudarPagina should not hear of that while the window is being
    // built.
    conecta(PageControl1, &QTabWidget::currentChanged, this, [this](int) { aoMudarPagina(); });

    nao_gravou = false;
    preencheOrigem();
    ligaCampos();
    ligaPesquisas();
    ligaRegras();
    // Labels, tabs and group boxes were created without text; this call gives them their captions,
    // so it has to follow the building of the controls it looks for.
    retraduz();
    resize(900, 640);
}

// Defined here, where the types held by the unique_ptr members are complete, as their deletion
// requires.
TF_Titulo_Pagar_Detalhe::~TF_Titulo_Pagar_Detalhe() = default;

// ---------------------------------------------------------------- layout

namespace {

// A width of 0 leaves the size to the layout; another value fixes it.
QLineEdit *novoEdit(QWidget *pai, const char *nome, int largura = 0)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    if (largura)
        e->setFixedWidth(largura);
    return e;
}

// A name or description beside a code: shown, never typed into.
QLineEdit *novoMostrador(QWidget *pai, const char *nome)
{
    QLineEdit *e = novoEdit(pai, nome);
    e->setReadOnly(true);
    // Besides keeping the field out of the tab order, this makes podeFocar answer false for it, so
    // a rule cannot send the focus there.
    e->setFocusPolicy(Qt::NoFocus);
    e->setProperty("somenteMostra", true);
    // a long name shows its beginning
    QObject::connect(e, &QLineEdit::textChanged, e, [e] { e->setCursorPosition(0); });
    return e;
}

QToolButton *novoBotaoPesquisa(QWidget *pai, const char *nome)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(QStringLiteral("…"));
    // A click on the button leaves the keyboard focus where it was, and Tab passes the button by.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

EditData *novaData(QWidget *pai, const char *nome)
{
    auto *d = new EditData(pai);
    d->setObjectName(QString::fromLatin1(nome));
    d->setFixedWidth(110);
    return d;
}

} // namespace

// Builds the block above the tabs on a grid of eight columns, 0 to 7. The origin group stays empty
// here; preencheOrigem fills it once the rules have said which items exist.
void TF_Titulo_Pagar_Detalhe::montaCabecalho()
{
    pnlCabecalho = new QWidget(corpo());
    pnlCabecalho->setObjectName(QStringLiteral("pnlCabecalho"));
    auto *g = new QGridLayout(pnlCabecalho);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(3);
    // Labels get an object name but no text. retraduz finds them by that name, so a label renamed
    // here must be renamed in its table as well, or it stays blank.
    auto rotulo = [this](const char *nome) {
        auto *l = new QLabel(pnlCabecalho);
        l->setObjectName(QString::fromLatin1(nome));
        return l;
    };
    // Packs a code field and its look-up button into one grid cell; the button may be null. The
    // layout gives both a new parent, the small container, yet they remain descendants of the
    // header, so the recursive findChildren calls in FormShow still reach them.
    auto codigo = [](QWidget *pai, QLineEdit *edit, QToolButton *botao) {
        auto *w = new QWidget(pai);
        auto *h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(1);
        h->addWidget(edit);
        if (botao)
            h->addWidget(botao);
        return w;
    };

    edtChave = novoMostrador(pnlCabecalho, "edtChave");
    edtChave->setFixedWidth(90);
    edtEmpresa = novoEdit(pnlCabecalho, "edtEmpresa", 60);
    btnEmpresa = novoBotaoPesquisa(pnlCabecalho, "btnEmpresa");
    edtRazaoEmpresa = novoMostrador(pnlCabecalho, "edtRazaoEmpresa");
    edtEspecie = novoEdit(pnlCabecalho, "edtEspecie", 60);
    btnEspecie = novoBotaoPesquisa(pnlCabecalho, "btnEspecie");
    edtDescricaoEspecie = novoMostrador(pnlCabecalho, "edtDescricaoEspecie");
    edtFornecedor = novoEdit(pnlCabecalho, "edtFornecedor", 60);
    btnFornecedor = novoBotaoPesquisa(pnlCabecalho, "btnFornecedor");
    edtRazaoFornecedor = novoMostrador(pnlCabecalho, "edtRazaoFornecedor");
    edtCnpj = novoMostrador(pnlCabecalho, "edtCnpj");
    edtCnpj->setFixedWidth(150);
    edtNumero = novoEdit(pnlCabecalho, "edtNumero", 150);
    edtLocal = novoEdit(pnlCabecalho, "edtLocal", 60);
    btnLocal = novoBotaoPesquisa(pnlCabecalho, "btnLocal");
    edtRazaoLocal = novoMostrador(pnlCabecalho, "edtRazaoLocal");
    edtContrato = novoEdit(pnlCabecalho, "edtContrato", 80);
    btnContrato = novoBotaoPesquisa(pnlCabecalho, "btnContrato");
    edtDocumento = novoEdit(pnlCabecalho, "edtDocumento", 80);
    btnDocumento = novoBotaoPesquisa(pnlCabecalho, "btnDocumento");
    edtCotacaoDia = novoMostrador(pnlCabecalho, "edtCotacaoDia");
    edtCotacaoDia->setFixedWidth(170);

    int l = 0;
    g->addWidget(rotulo("lblChave"), l, 0);
    g->addWidget(edtChave, l, 1);
    g->addWidget(rotulo("lblNumero"), l, 2);
    g->addWidget(edtNumero, l, 3);
    // Kept as a member, like lblDocumento, because mostra hides the caption together with its
    // field and button.
    lblContrato = rotulo("lblContrato");
    g->addWidget(lblContrato, l, 4);
    g->addWidget(codigo(pnlCabecalho, edtContrato, btnContrato), l, 5);
    lblDocumento = rotulo("lblDocumento");
    g->addWidget(lblDocumento, l, 6);
    g->addWidget(codigo(pnlCabecalho, edtDocumento, btnDocumento), l, 7);
    ++l;
    g->addWidget(rotulo("lblEmpresa"), l, 0);
    g->addWidget(codigo(pnlCabecalho, edtEmpresa, btnEmpresa), l, 1);
    // A name starts at column 2 and spans six columns, which is 2 to 7, the rest of the row.
    g->addWidget(edtRazaoEmpresa, l, 2, 1, 6);
    ++l;
    g->addWidget(rotulo("lblLocal"), l, 0);
    g->addWidget(codigo(pnlCabecalho, edtLocal, btnLocal), l, 1);
    g->addWidget(edtRazaoLocal, l, 2, 1, 6);
    ++l;
    g->addWidget(rotulo("lblEspecie"), l, 0);
    g->addWidget(codigo(pnlCabecalho, edtEspecie, btnEspecie), l, 1);
    g->addWidget(edtDescricaoEspecie, l, 2, 1, 6);
    ++l;
    g->addWidget(rotulo("lblFornecedor"), l, 0);
    g->addWidget(codigo(pnlCabecalho, edtFornecedor, btnFornecedor), l, 1);
    // The supplier's name spans only columns 2 to 4, which leaves column 5 for the tax number's
    // label and columns 6 and 7 for its field.
    g->addWidget(edtRazaoFornecedor, l, 2, 1, 3);
    g->addWidget(rotulo("lblCnpj"), l, 5);
    g->addWidget(edtCnpj, l, 6, 1, 2);
    ++l;
    rgOrigem = new QGroupBox(pnlCabecalho);
    rgOrigem->setObjectName(QStringLiteral("rgOrigem"));
    // The origin group takes columns 0 to 5; the quotation and the issue date share the stacked
    // layout in columns 6 and 7. Hiding either pair through mostra leaves the other in place, held
    // at the top by the stretch.
    g->addWidget(rgOrigem, l, 0, 1, 6);
    auto *cot = new QVBoxLayout;
    lblCotacaoDia = rotulo("lblCotacaoDia");
    cot->addWidget(lblCotacaoDia);
    cot->addWidget(edtCotacaoDia);
    lblEmissaoCabecalho = rotulo("lblEmissaoCabecalho");
    edtEmissaoCabecalho = novoMostrador(pnlCabecalho, "edtEmissaoCabecalho");
    edtEmissaoCabecalho->setFixedWidth(170);
    cot->addWidget(lblEmissaoCabecalho);
    cot->addWidget(edtEmissaoCabecalho);
    cot->addStretch();
    g->addLayout(cot, l, 6, 1, 2);
    // Column 4 receives the spare width when the window grows.
    g->setColumnStretch(4, 1);
}

// Builds the "Documento" tab: the form on the left and the users and exchange closing boxes on the
// right, sharing the width 3 to 2. No page object is registered for this tab, so its fields are
// bound and ruled by the window itself.
void TF_Titulo_Pagar_Detalhe::montaPaginaDocumento()
{
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addTab(TabSheet1, QString());
    auto *principal = new QHBoxLayout(TabSheet1);
    auto *g = new QGridLayout;
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(3);
    principal->addLayout(g, 3);
    auto rotulo = [this](const char *nome) {
        auto *l = new QLabel(TabSheet1);
        l->setObjectName(QString::fromLatin1(nome));
        return l;
    };
    auto valor = [this](const char *nome) {
        QLineEdit *e = novoEdit(TabSheet1, nome, 120);
        e->setAlignment(Qt::AlignRight);
        return e;
    };
    // Puts several controls side by side in one cell; the stretch at the end keeps them to the
    // left when the cell is wider than they are.
    auto linha = [](QWidget *pai, std::initializer_list<QWidget *> ws) {
        auto *w = new QWidget(pai);
        auto *h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(2);
        for (QWidget *x : ws)
            h->addWidget(x);
        h->addStretch();
        return w;
    };

    lblEmissao = rotulo("lblEmissao");
    dtEmissao = novaData(TabSheet1, "dtEmissao");
    dtVencimentoOriginal = novaData(TabSheet1, "dtVencimentoOriginal");
    dtVencimento = novaData(TabSheet1, "dtVencimento");
    edtValor = valor("edtValor");
    edtMoeda = novoEdit(TabSheet1, "edtMoeda", 50);
    btnMoeda = novoBotaoPesquisa(TabSheet1, "btnMoeda");
    edtDescricaoMoeda = novoMostrador(TabSheet1, "edtDescricaoMoeda");
    edtDescricaoMoeda->setMinimumWidth(160);
    edtMulta = valor("edtMulta");
    edtJurosMulta = valor("edtJurosMulta");
    // Replaces the width of 120 that valor() has just fixed; a percentage needs less room.
    edtJurosMulta->setFixedWidth(70);
    edtMoraDiaria = valor("edtMoraDiaria");
    edtJurosMora = valor("edtJurosMora");
    edtJurosMora->setFixedWidth(70);
    edtValorJuros = valor("edtValorJuros");
    AdrockDBCalcEdit4 = valor("AdrockDBCalcEdit4");
    cmbTipoDesconto = new QComboBox(TabSheet1);
    cmbTipoDesconto->setObjectName(QStringLiteral("cmbTipoDesconto"));
    // ligaCampos binds this combo box with the values "%" and "$" in the same order. Reordering or
    // adding an item here has to be matched there.
    cmbTipoDesconto->addItems({QStringLiteral("%"), QStringLiteral("$")});
    dtDesconto = novaData(TabSheet1, "dtDesconto");
    edtDescontoDiario = valor("edtDescontoDiario");
    edtAbatimento = valor("edtAbatimento");
    edtDespesas = valor("edtDespesas");
    edtBanco = novoEdit(TabSheet1, "edtBanco", 50);
    btnBanco = novoBotaoPesquisa(TabSheet1, "btnBanco");
    edtNomeBanco = novoMostrador(TabSheet1, "edtNomeBanco");
    edtNomeBanco->setMinimumWidth(240);
    edtNumeroBanco = novoEdit(TabSheet1, "edtNumeroBanco", 150);
    edtTaxaBoleto = valor("edtTaxaBoleto");
    edtValorAtualizado = novoMostrador(TabSheet1, "edtValorAtualizado");
    edtValorAtualizado->setAlignment(Qt::AlignRight);
    edtValorAtualizado->setFixedWidth(120);
    edtValorLiquido = novoMostrador(TabSheet1, "edtValorLiquido");
    edtValorLiquido->setAlignment(Qt::AlignRight);
    edtValorLiquido->setFixedWidth(120);
    edtSituacao = novoMostrador(TabSheet1, "edtSituacao");
    edtSituacao->setFixedWidth(120);

    int l = 0;
    g->addWidget(lblEmissao, l, 0);
    g->addWidget(dtEmissao, l, 1);
    g->addWidget(rotulo("lblVencimentoOriginal"), l, 2);
    g->addWidget(dtVencimentoOriginal, l, 3);
    g->addWidget(rotulo("lblVencimento"), l, 4);
    g->addWidget(dtVencimento, l, 5);
    ++l;
    g->addWidget(rotulo("lblValor"), l, 0);
    g->addWidget(edtValor, l, 1);
    g->addWidget(rotulo("lblMoeda"), l, 2);
    g->addWidget(linha(TabSheet1, {edtMoeda, btnMoeda, edtDescricaoMoeda}), l, 3, 1, 3);
    ++l;
    g->addWidget(rotulo("lblMulta"), l, 0);
    g->addWidget(edtMulta, l, 1);
    g->addWidget(rotulo("lblJurosMulta"), l, 2);
    g->addWidget(edtJurosMulta, l, 3);
    g->addWidget(rotulo("lblValorJuros"), l, 4);
    g->addWidget(edtValorJuros, l, 5);
    ++l;
    g->addWidget(rotulo("lblMoraDiaria"), l, 0);
    g->addWidget(edtMoraDiaria, l, 1);
    g->addWidget(rotulo("lblJurosMora"), l, 2);
    g->addWidget(edtJurosMora, l, 3);
    g->addWidget(rotulo("lblDespesas"), l, 4);
    g->addWidget(edtDespesas, l, 5);
    ++l;
    g->addWidget(rotulo("lblDesconto"), l, 0);
    g->addWidget(linha(TabSheet1, {AdrockDBCalcEdit4, cmbTipoDesconto}), l, 1);
    g->addWidget(rotulo("lblDataDesconto"), l, 2);
    g->addWidget(dtDesconto, l, 3);
    g->addWidget(rotulo("lblDescontoDiario"), l, 4);
    g->addWidget(edtDescontoDiario, l, 5);
    ++l;
    g->addWidget(rotulo("lblAbatimento"), l, 0);
    g->addWidget(edtAbatimento, l, 1);
    g->addWidget(rotulo("lblTaxaBoleto"), l, 2);
    g->addWidget(edtTaxaBoleto, l, 3);
    g->addWidget(rotulo("lblSituacao"), l, 4);
    g->addWidget(edtSituacao, l, 5);
    ++l;
    g->addWidget(rotulo("lblBanco"), l, 0);
    g->addWidget(linha(TabSheet1, {edtBanco, btnBanco, edtNomeBanco}), l, 1, 1, 3);
    g->addWidget(rotulo("lblNumeroBanco"), l, 4);
    g->addWidget(edtNumeroBanco, l, 5);
    ++l;
    g->addWidget(rotulo("lblValorAtualizado"), l, 0);
    g->addWidget(edtValorAtualizado, l, 1);
    g->addWidget(rotulo("lblValorLiquido"), l, 2);
    g->addWidget(edtValorLiquido, l, 3);
    ++l;
    pcObservacao = new QTabWidget(TabSheet1);
    pcObservacao->setObjectName(QStringLiteral("pcObservacao"));
    // Created without a parent: addTab below hands the editor to the tab widget, which then owns
    // it.
    edmObservacao = new QPlainTextEdit;
    edmObservacao->setObjectName(QStringLiteral("edmObservacao"));
    edmObservacaoPagEletronico = new QPlainTextEdit;
    edmObservacaoPagEletronico->setObjectName(QStringLiteral("edmObservacaoPagEletronico"));
    pcObservacao->addTab(edmObservacao, QString());
    pcObservacao->addTab(edmObservacaoPagEletronico, QString());
    g->addWidget(pcObservacao, l, 0, 1, 6);
    // The notes stand in row 8, the last one, and this row alone takes the extra height, so the
    // fields above keep their spacing.
    g->setRowStretch(l, 1);

    auto *direita = new QVBoxLayout;
    principal->addLayout(direita, 2);
    gbUsuarios = new QGroupBox(TabSheet1);
    gbUsuarios->setObjectName(QStringLiteral("gbUsuarios"));
    auto *gu = new QGridLayout(gbUsuarios);
    // One row for each event: the label, the user and the moment. These controls have no member
    // variables; ligaCampos and retraduz find them by the names given here, so the names are part
    // of the binding.
    const char *usuarios[][3] = {{"lblCriacao", "edtUsuarioCriacao", "edtDataCriacao"},
                                 {"lblVisto", "edtUsuarioVisto", "edtDataVisto"},
                                 {"lblAprovacao", "edtUsuarioAprovacao", "edtDataAprovacao"},
                                 {"lblRedirecionamento", "edtUsuarioRedirecionamento", "edtDataRedirecionamento"}};
    // The bound must match the number of rows in the table above.
    for (int i = 0; i < 4; ++i) {
        auto *r = new QLabel(gbUsuarios);
        r->setObjectName(QString::fromLatin1(usuarios[i][0]));
        gu->addWidget(r, i, 0);
        QLineEdit *usuario = novoMostrador(gbUsuarios, usuarios[i][1]);
        usuario->setMinimumWidth(90);
        QLineEdit *quando = novoMostrador(gbUsuarios, usuarios[i][2]);
        quando->setMinimumWidth(140);
        gu->addWidget(usuario, i, 1);
        gu->addWidget(quando, i, 2);
    }
    direita->addWidget(gbUsuarios);
    pnlFechamentoCambio = new QGroupBox(TabSheet1);
    pnlFechamentoCambio->setObjectName(QStringLiteral("pnlFechamentoCambio"));
    auto *gf = new QGridLayout(pnlFechamentoCambio);
    dtFechamentoCambio = novaData(pnlFechamentoCambio, "dtFechamentoCambio");
    edtValorFechamentoCambio = novoEdit(pnlFechamentoCambio, "edtValorFechamentoCambio", 120);
    edtValorFechamentoCambio->setAlignment(Qt::AlignRight);
    auto *rd = new QLabel(pnlFechamentoCambio);
    rd->setObjectName(QStringLiteral("lblDataFechamentoCambio"));
    auto *rv = new QLabel(pnlFechamentoCambio);
    rv->setObjectName(QStringLiteral("lblValorFechamentoCambio"));
    gf->addWidget(rd, 0, 0);
    gf->addWidget(dtFechamentoCambio, 0, 1);
    gf->addWidget(rv, 1, 0);
    gf->addWidget(edtValorFechamentoCambio, 1, 1);
    direita->addWidget(pnlFechamentoCambio);
    direita->addStretch();
}

// Builds the favoured party's page but does not add it to the tabs: montaPaginasInformativas does,
// at the position it should have, so this method must run first. Until then tbFavorecido has no
// parent.
void TF_Titulo_Pagar_Detalhe::montaPaginaFavorecido()
{
    tbFavorecido = new QWidget;
    tbFavorecido->setObjectName(QStringLiteral("tbFavorecido"));
    auto *g = new QGridLayout(tbFavorecido);
    auto rotulo = [this](const char *nome) {
        auto *l = new QLabel(tbFavorecido);
        l->setObjectName(QString::fromLatin1(nome));
        return l;
    };
    edtFavorecido = novoEdit(tbFavorecido, "edtFavorecido", 80);
    btnFavorecido = novoBotaoPesquisa(tbFavorecido, "btnFavorecido");
    edtRazaoFavorecido = novoMostrador(tbFavorecido, "edtRazaoFavorecido");
    lblCnpjFavorecido = rotulo("lblCnpjFavorecido");
    edtCnpjFavorecido = novoMostrador(tbFavorecido, "edtCnpjFavorecido");
    edtBancoFavorecido = novoMostrador(tbFavorecido, "edtBancoFavorecido");
    edtAgenciaFavorecido = novoMostrador(tbFavorecido, "edtAgenciaFavorecido");
    edtContaFavorecido = novoMostrador(tbFavorecido, "edtContaFavorecido");
    auto *codigo = new QWidget(tbFavorecido);
    auto *h = new QHBoxLayout(codigo);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(edtFavorecido);
    h->addWidget(btnFavorecido);
    h->addWidget(edtRazaoFavorecido, 1);
    g->addWidget(rotulo("lblFavorecido"), 0, 0);
    g->addWidget(codigo, 0, 1, 1, 3);
    g->addWidget(lblCnpjFavorecido, 1, 0);
    g->addWidget(edtCnpjFavorecido, 1, 1);
    g->addWidget(rotulo("lblBancoFavorecido"), 2, 0);
    g->addWidget(edtBancoFavorecido, 2, 1, 1, 3);
    g->addWidget(rotulo("lblAgenciaFavorecido"), 3, 0);
    g->addWidget(edtAgenciaFavorecido, 3, 1);
    g->addWidget(rotulo("lblContaFavorecido"), 4, 0);
    g->addWidget(edtContaFavorecido, 4, 1);
    g->setRowStretch(5, 1);
    g->setColumnStretch(3, 1);
}

// Adds the remaining tabs. The order of the addTab calls is the order on screen, with "Documento"
// already in front of them. The pages themselves are registered later by the constructor, except
// the payment history.
void TF_Titulo_Pagar_Detalhe::montaPaginasInformativas()
{
    // The pages whose content comes with cost allocation, modalities, occurrences, attachments
    // and the payment history show their frame already, in their place among the pages.
    auto pagina = [](const char *nome) {
        auto *w = new QWidget;
        w->setObjectName(QString::fromLatin1(nome));
        auto *v = new QVBoxLayout(w);
        auto *quadro = new QFrame(w);
        // registraPagina looks for exactly this name, for example "TabSheet4_Quadro", to remove
        // the frame when a page takes over the tab. A change of the suffix must be made in both
        // places.
        quadro->setObjectName(QString::fromLatin1(nome) + QStringLiteral("_Quadro"));
        quadro->setFrameShape(QFrame::StyledPanel);
        v->addWidget(quadro, 1);
        return w;
    };
    TabSheet2 = pagina("TabSheet2");
    PageControl1->addTab(TabSheet2, QString());
    PageControl1->addTab(tbFavorecido, QString());
    TabSheet4 = pagina("TabSheet4");
    PageControl1->addTab(TabSheet4, QString());
    // This tab gets no placeholder frame, because its page is registered a few lines below.
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    PageControl1->addTab(TabSheet3, QString());
    auto historico = std::make_unique<PaginaHistoricoPagamento>(*this);
    // Taken before the move, as with the modality page; ajustaPaineisMoeda calls the history page
    // through it.
    m_historico = historico.get();
    registraPagina(TabSheet3, std::move(historico));
    TabSheet5 = pagina("TabSheet5");
    PageControl1->addTab(TabSheet5, QString());
    tabAnexos = pagina("tabAnexos");
    PageControl1->addTab(tabAnexos, QString());

    // The information pages build their own content into an empty tab.
    auto vazia = [](const char *nome) {
        auto *w = new QWidget;
        w->setObjectName(QString::fromLatin1(nome));
        return w;
    };
    TabSheet6 = vazia("TabSheet6");
    PageControl1->addTab(TabSheet6, QString());
    TabSheet7 = vazia("TabSheet7");
    PageControl1->addTab(TabSheet7, QString());
    tbs_Conversao = vazia("tbs_Conversao");
    PageControl1->addTab(tbs_Conversao, QString());
    tabTitulosAdiantamento = vazia("tabTitulosAdiantamento");
    PageControl1->addTab(tabTitulosAdiantamento, QString());
    tbHistoricoCancelamentoBaixa = vazia("tbHistoricoCancelamentoBaixa");
    PageControl1->addTab(tbHistoricoCancelamentoBaixa, QString());
}

// Takes ownership of a page, lets it build its content inside the tab, and records which page
// belongs to the tab so that aoMudarPagina can find it. The tab must exist already and carry its
// object name.
void TF_Titulo_Pagar_Detalhe::registraPagina(QWidget *aba, std::unique_ptr<PaginaTitulo> pagina)
{
    // the frame a tab shows while its page is still to come
    if (QWidget *quadro = aba->findChild<QWidget *>(aba->objectName() + QStringLiteral("_Quadro"), Qt::FindDirectChildrenOnly)) {
        delete quadro;
        // A widget accepts only one layout, so the frame's layout goes too and leaves room for the
        // page's own. This happens only where the frame was found: the layout of tbFavorecido,
        // built by the window, must survive, since PaginaFavorecido builds nothing.
        delete aba->layout();
    }
    pagina->monta(aba);
    // Recorded before the move, while the unique_ptr still points at the page. The address stays
    // good afterwards, because the move passes on the ownership and leaves the object where it is.
    m_paginaDaAba.insert(aba, pagina.get());
    m_paginas.push_back(std::move(pagina));
}

// Pages read their data when they are first looked at, not when the title is shown, so a title
// opens without running the queries of tabs nobody visits. aoSelecionar then runs at each
// selection, whether or not anything had to be read.
void TF_Titulo_Pagar_Detalhe::aoMudarPagina()
{
    if (!isVisible())
        return;   // the show step selects "Documento" before anything is read
    // A tab without a registered page, such as "Documento", has nothing to read here.
    if (PaginaTitulo *p = pagina(PageControl1->currentWidget())) {
        p->garanteLida();
        p->aoSelecionar();
    }
}

db::Query &TF_Titulo_Pagar_Detalhe::Q_TituloPagar() { return m_lista.Q_TituloPagar; }

// Creates one radio button for each origin code the rules offer. The position in itensOrigem is
// the index that habilitaItemOrigem, entraOrigem and the positions of ItensOrigem refer to, so the
// order of the codes must be kept.
void TF_Titulo_Pagar_Detalhe::preencheOrigem()
{
    const ItensOrigem itens = m_regras->itensOrigem();
    // Remembered because FormShow needs the same variant of the list to find where the conversion
    // item stands.
    m_academico = itens.academico();
    auto *h = new QHBoxLayout(rgOrigem);
    h->setContentsMargins(6, 2, 6, 2);
    for (const QString &codigo : itens.codigos()) {
        auto *r = new QRadioButton(DescricaoOrigem(codigo), rgOrigem);
        r->setObjectName(QStringLiteral("rbOrigem") + codigo);
        r->setProperty("codigo", codigo);
        // The item's own permission, kept apart from the widget's enabled state. Disabling the
        // whole group changes the widget but not this property, so the earlier choice of items can
        // be applied again later.
        r->setProperty("itemHabilitado", true);
        h->addWidget(r);
        itensOrigem << r;
    }
    h->addStretch();
    GrupoRadioSomenteLeitura(rgOrigem, false);
    // The advance item cannot be picked by hand from the start; FormShow switches it off again
    // after its other origin steps.
    habilitaItemOrigem(ItensOrigem::Adiantamento, false);
}

// Gives the position of a code among the radio buttons, or -1 when there is none, as for the empty
// code codigoOrigem returns while nothing is checked.
int TF_Titulo_Pagar_Detalhe::indiceOrigem(const QString &codigo) const
{
    for (int i = 0; i < itensOrigem.size(); ++i)
        if (itensOrigem[i]->property("codigo").toString() == codigo)
            return i;
    return -1;
}

// The origin chosen on screen, which may already differ from the one loaded with the title;
// FormShow reads the loaded one from the dataset instead.
QString TF_Titulo_Pagar_Detalhe::codigoOrigem() const
{
    for (QRadioButton *r : itensOrigem)
        if (r->isChecked())
            return r->property("codigo").toString();
    return QString();
}

// Changes the permission of one item and recomputes the group. An index out of range, such as -1,
// changes no item, so a caller may pass the result of a failed search.
void TF_Titulo_Pagar_Detalhe::habilitaItemOrigem(int indice, bool on)
{
    if (indice >= 0 && indice < itensOrigem.size())
        itensOrigem[indice]->setProperty("itemHabilitado", on);
    aplicaOrigem();
}

// The origin choice as a whole and each of its items: an item can be used while both are enabled.
void TF_Titulo_Pagar_Detalhe::habilitaOrigem(bool on)
{
    rgOrigem->setEnabled(on);
    aplicaOrigem();
}

// Combines the two levels. With the group on and the item's property false the button is off; with
// the group off each button is off, whatever its property says. The buttons are disabled one by
// one, so enabling rgOrigem directly does not bring them back: habilitaOrigem must be called for
// that.
void TF_Titulo_Pagar_Detalhe::aplicaOrigem()
{
    for (QRadioButton *r : itensOrigem)
        r->setEnabled(rgOrigem->isEnabled() && r->property("itemHabilitado").toBool());
}

// Sets the captions for the current language; it can be called again at any time after
// construction. Texts that depend on the title are left as they are where they already have a
// value.
void TF_Titulo_Pagar_Detalhe::retraduz()
{
    TF_DetailGrid2::retraduz();
    setWindowTitle(QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Título Pagar Detalhe"));
    B_GerarParcelas->setText(QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "G&erar Parcelas"));
    B_GerarParcelas->setToolTip(QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Gera as parcelas do Título"));
    // The button follows the translated text, but never below 60 pixels: a hint of 90 gives 98,
    // while a hint of 40 would give 48 and becomes 60. The changed width is why reposicionaBotoes
    // runs at the end.
    B_GerarParcelas->resize(qMax(B_GerarParcelas->sizeHint().width() + 8, 60), B_GerarParcelas->height());
    // Pairs the object name of a label with its caption. A name that finds no label is skipped
    // without a message, so a misspelt entry shows only as a blank label.
    const std::pair<const char *, const char *> rotulos[] = {
        {"lblChave", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Chave")},
        {"lblEmpresa", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Empresa")},
        {"lblEspecie", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Espécie")},
        {"lblFornecedor", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Fornecedor")},
        {"lblCnpj", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "CNPJ")},
        {"lblNumero", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Número")},
        {"lblLocal", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Local")},
        {"lblContrato", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Contrato")},
        {"lblDocumento", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Documento")},
        {"lblCotacaoDia", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Cotação Dia")},
        {"lblEmissaoCabecalho", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Emissão")},
        {"lblVencimentoOriginal", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Vencimento Original")},
        {"lblVencimento", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Vencimento")},
        {"lblValor", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Valor")},
        {"lblMoeda", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Moeda")},
        {"lblMulta", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Multa")},
        {"lblJurosMulta", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "%")},
        {"lblMoraDiaria", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Mora Diária")},
        {"lblJurosMora", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "%")},
        {"lblValorJuros", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Valor Juros")},
        {"lblDesconto", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Desconto")},
        {"lblDataDesconto", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Até")},
        {"lblDescontoDiario", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Desconto Diário")},
        {"lblAbatimento", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Abatimento")},
        {"lblDespesas", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Despesas")},
        {"lblBanco", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Banco Portador")},
        {"lblNumeroBanco", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Nº Título Banco")},
        {"lblTaxaBoleto", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Taxa de Boleto")},
        {"lblSituacao", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Situação")},
        {"lblValorAtualizado", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Atualizado")},
        {"lblValorLiquido", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Valor Líquido")},
        {"lblCriacao", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Criação")},
        {"lblVisto", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Visto")},
        {"lblAprovacao", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Aprovação")},
        {"lblRedirecionamento", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Redirecionamento")},
        {"lblDataFechamentoCambio", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Data")},
        {"lblValorFechamentoCambio", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Valor")},
        {"lblFavorecido", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Favorecido")},
        {"lblBancoFavorecido", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Banco")},
        {"lblAgenciaFavorecido", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Agência")},
        {"lblContaFavorecido", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Conta")},
    };
    for (const auto &[nome, legenda] : rotulos)
        if (auto *l = findChild<QLabel *>(QString::fromLatin1(nome)))
            l->setText(tr_(legenda));
    // FormShow may have set "Movimento" for the METODO_C calculation. A caption that already reads
    // so is kept; anything else becomes "Emissão".
    if (lblEmissao->text().isEmpty() || lblEmissao->text() != QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Movimento"))
        lblEmissao->setText(QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Emissão"));
    // Filled only while empty, because the favoured party's page switches this caption between
    // "CNPJ" and "CPF" and that choice should not be overwritten.
    if (lblCnpjFavorecido->text().isEmpty())
        lblCnpjFavorecido->setText(QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "CNPJ"));
    rgOrigem->setTitle(QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Origem"));
    // The caption is made again from the code stored in the button, so the text itself never
    // serves as the origin's identity.
    for (QRadioButton *r : itensOrigem)
        r->setText(DescricaoOrigem(r->property("codigo").toString()));
    gbUsuarios->setTitle(QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Usuários"));
    pnlFechamentoCambio->setTitle(QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Fechamento Câmbio"));
    pcObservacao->setTabText(0, QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Observação"));
    pcObservacao->setTabText(1, QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Observação Pagamento Eletrônico"));
    // TabSheet6 is not in this table: its page stands for "Nota Entrada" or, for an advance,
    // "Compensação", so a fixed caption would be wrong for one of them.
    const std::pair<QWidget *, const char *> paginas[] = {
        {TabSheet1, QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Documento")},
        {TabSheet2, QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Distribuição Financeira")},
        {tbFavorecido, QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Favorecido")},
        {TabSheet4, QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Modalidade Pagamento")},
        {TabSheet3, QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Histórico Pagamento")},
        {TabSheet5, QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Ocorrências")},
        {tabAnexos, QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Anexos")},
        {TabSheet7, QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Histórico Cancelamento PagFor")},
        {tbs_Conversao, QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Conversão")},
        {tabTitulosAdiantamento, QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Títulos de Adiantamento")},
        {tbHistoricoCancelamentoBaixa, QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Hist. Cancelamento Baixa")},
    };
    for (const auto &[pagina, legenda] : paginas)
        PageControl1->setTabText(PageControl1->indexOf(pagina), tr_(legenda));
    for (const auto &p : m_paginas)
        p->retraduz();
    reposicionaBotoes();
}

// ---------------------------------------------------------------- binding

void TF_Titulo_Pagar_Detalhe::ligaCampos()
{
    // Pairs each control with its column. The same table feeds the binding and the map through
    // which the rules address controls, so a control added here becomes reachable for both. The
    // user and date displays are fetched by name because they have no members, and they must have
    // been created by montaPaginaDocumento before this runs.
    const std::pair<QWidget *, const char *> campos[] = {
        {edtChave, "SEQUENCIAL_TITULO_PAGAR"},
        {edtEmpresa, "CODIGO_EMPRESA"},
        {edtRazaoEmpresa, "RAZAO_SOCIAL_EMPRESA"},
        {edtEspecie, "CODIGO_ESPECIE"},
        {edtDescricaoEspecie, "DESCRICAO_ESPECIE_TITULO"},
        {edtFornecedor, "CODIGO_FORNECEDOR"},
        {edtRazaoFornecedor, "RAZAO_SOCIAL_FORNECEDOR"},
        {edtCnpj, "CGC_FORNECEDOR"},
        {edtNumero, "NUMERO_TITULO"},
        {edtLocal, "CODIGO_EMPRESA_LOCAL"},
        {edtRazaoLocal, "RAZAO_SOCIAL_LOCAL"},
        {edtContrato, "ID_CONTRATO"},
        {edtDocumento, "DOCUMENTO"},
        {edtCotacaoDia, "COTACAO_DIA"},
        {edtEmissaoCabecalho, "DATA_EMISSAO"},
        {dtEmissao, "DATA_EMISSAO"},
        {dtVencimentoOriginal, "DATA_VENCIMENTO_ORIGINAL"},
        {dtVencimento, "DATA_VENCIMENTO"},
        {edtValor, "VALOR"},
        {edtMoeda, "CODIGO_INDICE"},
        {edtDescricaoMoeda, "DESCRICAO_INDICE"},
        {edtMulta, "MULTA"},
        {edtJurosMulta, "JUROS_MULTA"},
        {edtMoraDiaria, "MORA_DIARIA"},
        {edtJurosMora, "JUROS_MORA"},
        {edtValorJuros, "VALOR_JUROS"},
        {AdrockDBCalcEdit4, "DESCONTO"},
        {dtDesconto, "DATA_DESCONTO"},
        {edtDescontoDiario, "DESCONTO_DIARIO"},
        {edtAbatimento, "ABATIMENTO"},
        {edtDespesas, "DESPESAS"},
        {edtBanco, "CODIGO_BANCO"},
        {edtNomeBanco, "NOME_BANCO"},
        {edtNumeroBanco, "NUMERO_TITULO_BANCO"},
        {edtTaxaBoleto, "TAXA_BOLETO"},
        {edtValorAtualizado, "VALOR_ATUALIZADO"},
        {edtValorLiquido, "VALOR_LIQUIDO"},
        {edtSituacao, "SITUACAO"},
        {dtFechamentoCambio, "DATA_FECHAMENTO_CAMBIO"},
        {edtValorFechamentoCambio, "VALOR_FECHAMENTO_CAMBIO"},
        {edmObservacao, "OBSERVACAO"},
        {edmObservacaoPagEletronico, "OBSERVACAO_PAGFOR"},
        {edtFavorecido, "CODIGO_FAVORECIDO"},
        {edtRazaoFavorecido, "RAZAO_FAVORECIDO"},
        {edtCnpjFavorecido, "CGC_FAVORECIDO"},
        {edtBancoFavorecido, "BANCO_FAV"},
        {edtAgenciaFavorecido, "CODIGO_AGENCIA_FAV"},
        {edtContaFavorecido, "CONTA_CORRENTE_FAV"},
        {findChild<QLineEdit *>(QStringLiteral("edtUsuarioCriacao")), "USUARIO_CRIACAO"},
        {findChild<QLineEdit *>(QStringLiteral("edtDataCriacao")), "DATA_CRIACAO"},
        {findChild<QLineEdit *>(QStringLiteral("edtUsuarioVisto")), "USUARIO_VISTO"},
        {findChild<QLineEdit *>(QStringLiteral("edtDataVisto")), "DATA_VISTO"},
        {findChild<QLineEdit *>(QStringLiteral("edtUsuarioAprovacao")), "USUARIO_APROVACAO"},
        {findChild<QLineEdit *>(QStringLiteral("edtDataAprovacao")), "DATA_APROVACAO"},
        {findChild<QLineEdit *>(QStringLiteral("edtUsuarioRedirecionamento")), "USUARIO_REDIRECIONAMENTO"},
        {findChild<QLineEdit *>(QStringLiteral("edtDataRedirecionamento")), "DATA_HORA_REDIRECIONAMENTO"},
    };
    for (const auto &[controle, campo] : campos) {
        m_fonte->liga(controle, QString::fromLatin1(campo));
        // DATA_EMISSAO appears twice, first for the header's display and then for dtEmissao. The
        // later insertion wins, so a rule that names this column gets dtEmissao, while both
        // controls stay bound. Keys must be in upper case, because controle() converts the name it
        // is given.
        m_controles.insert(QString::fromLatin1(campo), controle);
    }
    // The list gives the stored value for each item of the combo box, in the order in which the
    // items were added.
    m_fonte->liga(cmbTipoDesconto, QStringLiteral("DESC_TIPO_DESCONTO"), {QStringLiteral("%"), QStringLiteral("$")});
    m_controles.insert(QStringLiteral("DESC_TIPO_DESCONTO"), cmbTipoDesconto);
    // The codes run parallel to itensOrigem, so the position of a button gives the value to store
    // in ORIGEM.
    QVariantList origens;
    for (QRadioButton *r : itensOrigem)
        origens << r->property("codigo");
    m_fonte->liga(rgOrigem, QStringLiteral("ORIGEM"), origens);
    m_controles.insert(QStringLiteral("ORIGEM"), rgOrigem);
    // QPlainTextEdit has no length limit of its own, so the limits, 40 and 1024 characters, are
    // attached as properties.
    edmObservacaoPagEletronico->setProperty("maxLength", 40);
    edmObservacao->setProperty("maxLength", 1024);
    // A change of origin makes two buttons toggle, the one going off and the one coming on. Only
    // the second is followed, so the dependent controls are adjusted once. The signal also comes
    // when a button is checked from code, not just by a click.
    for (QRadioButton *r : itensOrigem)
        conecta(r, &QRadioButton::toggled, this, [this](bool marcado) {
            if (marcado)
                aoMudarOrigem();
        });

    // Elements the rules address that are not columns of the title. controle() looks here only
    // after it has failed to find a column.
    m_elementos = {
        {VisaoTitulo::FechamentoCambio, pnlFechamentoCambio},
        {VisaoTitulo::RotuloCnpjFavorecido, lblCnpjFavorecido},
    };
    // Ties a field to its look-up button, so that habilita switches both with one call and a
    // locked field does not keep a usable button.
    m_botoes = {{edtEmpresa, btnEmpresa},   {edtLocal, btnLocal},       {edtEspecie, btnEspecie},
                {edtFornecedor, btnFornecedor}, {edtMoeda, btnMoeda},   {edtContrato, btnContrato},
                {edtDocumento, btnDocumento}, {edtFavorecido, btnFavorecido}, {edtBanco, btnBanco}};
}

// Finds a control first as a column, in any letter case, then as an element, with the name exactly
// as written. The result is null when neither map knows it, so the callers test it before use.
QWidget *TF_Titulo_Pagar_Detalhe::controle(const QString &campo) const
{
    if (QWidget *w = m_controles.value(campo.toUpper()))
        return w;
    return m_elementos.value(campo);
}

void TF_Titulo_Pagar_Detalhe::ligaRegras()
{
    using R = RegrasTituloPagar;
    // The rule that runs when the focus leaves a control, held as a pointer to a member of the
    // rules. A control that is not listed here has no leave rule.
    const std::pair<QWidget *, void (R::*)()> saidas[] = {
        {edtEmpresa, &R::saiEmpresa},
        {edtLocal, &R::saiLocal},
        {edtEspecie, &R::saiEspecie},
        {edtFornecedor, &R::saiFornecedor},
        {edtNumero, &R::saiNumero},
        {dtVencimentoOriginal, &R::saiVencimentoOriginal},
        {dtVencimento, &R::saiVencimento},
        {dtDesconto, &R::saiDataDesconto},
        {AdrockDBCalcEdit4, &R::saiDesconto},
        {cmbTipoDesconto, &R::saiTipoDesconto},
        {edtValor, &R::saiValor},
        {edtMoeda, &R::saiMoeda},
        {edtContrato, &R::saiContrato},
        {edtFavorecido, &R::saiFavorecido},
        {rgOrigem, &R::saiOrigem},
    };
    for (const auto &[controle, regra] : saidas)
        m_fonte->setAoSair(controle, [this, regra = regra] { (m_regras.get()->*regra)(); });
    // Entering the origin choice remembers the item it had.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *antes, QWidget *agora) {
        // The signal covers the whole application, so the old and the new focus are compared with
        // the group. Going from one radio button to another is inside on both sides and is
        // ignored; coming from edtNumero counts as entering.
        const bool dentro = agora && rgOrigem->isAncestorOf(agora);
        const bool vinhaDeDentro = antes && rgOrigem->isAncestorOf(antes);
        if (dentro && !vinhaDeDentro)
            guarda(this, [this] { m_regras->entraOrigem(indiceOrigem(codigoOrigem())); });
    });
    // Comes after ligaCampos has filled the maps, so that a call from the rules back to the window
    // finds its controls.
    m_regras->instala();
}

void TF_Titulo_Pagar_Detalhe::ligaPesquisas()
{
    using P = RegrasTituloPagar::Pesquisa;
    // Joins a field, its button and the look-up it opens. A click and F3 take the same path
    // through pesquisa().
    const std::tuple<QLineEdit *, QToolButton *, P> pesquisas[] = {
        {edtEmpresa, btnEmpresa, P::Empresa},       {edtLocal, btnLocal, P::Local},
        {edtEspecie, btnEspecie, P::Especie},       {edtFornecedor, btnFornecedor, P::Fornecedor},
        {edtMoeda, btnMoeda, P::Moeda},             {edtContrato, btnContrato, P::Contrato},
        {edtDocumento, btnDocumento, P::Documento},
    };
    for (const auto &[edit, botao, qual] : pesquisas) {
        conecta(botao, &QToolButton::clicked, this, [this, qual = qual](bool) { pesquisa(qual); });
        // F3 in the field presses its button, which must be usable
        auto *f3 = new QShortcut(QKeySequence(Qt::Key_F3), edit, nullptr, nullptr, Qt::WidgetShortcut);
        connect(f3, &QShortcut::activated, botao, [botao = botao] {
            if (botao->isEnabled())
                botao->click();
        });
    }
}

// The look-up of a field: the chosen value goes into the title and the field's leave rule runs.
void TF_Titulo_Pagar_Detalhe::pesquisa(RegrasTituloPagar::Pesquisa p)
{
    QVariant valor;
    // A cancelled dialog returns false, and the title and its rules are then left untouched.
    if (abrePesquisaTitulo(m_regras->pesquisa(p), valor))
        m_regras->escolhe(p, valor);
}

// ---------------------------------------------------------------- VisaoTitulo

bool TF_Titulo_Pagar_Detalhe::podeFocar(const QString &campo) const
{
    // A field on a tab that is not in front counts as not visible, so edtFavorecido cannot take
    // the focus while "Documento" is shown. An unknown name gives false as well.
    QWidget *w = controle(campo);
    return w && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
}

void TF_Titulo_Pagar_Detalhe::foca(const QString &campo)
{
    if (QWidget *w = controle(campo); w && podeFocar(campo)) {
        // Events are suspended up to the end of this block. A rule that moves the focus would
        // otherwise set off the leave rule of the field being left, possibly the one already
        // running.
        auto suspensao = m_fonte->suspendeEventos();
        w->setFocus(Qt::OtherFocusReason);
    }
}

// Enables or disables a control by its column, together with its colour and its look-up button. An
// unknown name does nothing.
void TF_Titulo_Pagar_Detalhe::habilita(const QString &campo, bool on)
{
    if (campo == QLatin1String("ORIGEM")) {
        // The origin is a group of items with permissions of their own; a plain setEnabled would
        // not apply them again.
        habilitaOrigem(on);
        return;
    }
    QWidget *w = controle(campo);
    if (!w)
        return;
    w->setEnabled(on);
    // Painted after the change, because pinta derives the colour from the enabled state it finds.
    pinta(w);
    if (QWidget *botao = m_botoes.value(w))
        botao->setEnabled(on);
}

// The panels that depend on the currency belong to the payment history page, so the rules' request
// is passed on to it.
void TF_Titulo_Pagar_Detalhe::ajustaPaineisMoeda(bool estrangeira)
{
    m_historico->ajustaPaineisMoeda(estrangeira);
}

// Acts only when the name leads to a QLabel; with another kind of control or an unknown name
// nothing happens.
void TF_Titulo_Pagar_Detalhe::rotula(const QString &elemento, const QString &texto)
{
    if (auto *l = qobject_cast<QLabel *>(controle(elemento)))
        l->setText(texto);
}

void TF_Titulo_Pagar_Detalhe::mascara(const QString &campo, const QString &mascara)
{
    if (auto *e = qobject_cast<QLineEdit *>(controle(campo)))
        aplicaMascaraErp(e, mascara, m_lista.Q_TituloPagar.FieldByName(campo).AsString());
}

// Shows or hides what the rules name. Names that stand for a tab or for several widgets are
// treated first; the rest go through controle(), where an unknown one is ignored.
void TF_Titulo_Pagar_Detalhe::mostra(const QString &elemento, bool visivel)
{
    if (elemento == QLatin1String("TabSheet6")) {
        // The visibility is set on the tab, not on its page: hiding the page widget would leave
        // its tab in the bar.
        PageControl1->setTabVisible(PageControl1->indexOf(TabSheet6), visivel);
        return;
    }
    if (elemento == QLatin1String("EmissaoCabecalho")) {
        lblEmissaoCabecalho->setVisible(visivel);
        edtEmissaoCabecalho->setVisible(visivel);
        return;
    }
    if (elemento == VisaoTitulo::Cotacao) {
        lblCotacaoDia->setVisible(visivel);
        edtCotacaoDia->setVisible(visivel);
        return;
    }
    if (elemento == QLatin1String("Contrato")) {
        for (QWidget *w : {static_cast<QWidget *>(lblContrato), static_cast<QWidget *>(edtContrato),
                           static_cast<QWidget *>(btnContrato)})
            w->setVisible(visivel);
        return;
    }
    if (elemento == QLatin1String("Documento")) {
        for (QWidget *w : {static_cast<QWidget *>(lblDocumento), static_cast<QWidget *>(edtDocumento),
                           static_cast<QWidget *>(btnDocumento)})
            w->setVisible(visivel);
        return;
    }
    if (QWidget *w = controle(elemento))
        w->setVisible(visivel);
}

// White while it can be used, the dialog face when it cannot.
void TF_Titulo_Pagar_Detalhe::pinta(QWidget *w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, w->isEnabled() ? QColor(Qt::white) : corSomenteLeitura());
    // Styles may draw a combo box with the Button colour instead of Base, so both get the same
    // one.
    if (qobject_cast<QComboBox *>(w))
        p.setColor(QPalette::Button, p.color(QPalette::Base));
    w->setPalette(p);
}

// ---------------------------------------------------------------- origin

void TF_Titulo_Pagar_Detalhe::aoMudarOrigem()
{
    // Adjusts what depends on the origin. M, T and A show the invoice tab and the header's issue
    // date, C shows the document look-up, and T shows the contract as long as no exchange contract
    // is set. A title with origin T and CONTRATO_CAMBIO 5, for instance, shows the invoice tab but
    // not the contract.
    const QString origem = codigoOrigem();
    const bool nota = origem == QLatin1String("M") || origem == QLatin1String("T") || origem == QLatin1String("A");
    mostra(QStringLiteral("TabSheet6"), nota);
    mostra(QStringLiteral("EmissaoCabecalho"), nota);
    db::Query &t = m_lista.Q_TituloPagar;
    // The dataset may still be closed or empty when an origin is checked, and the column may be
    // missing from the statement. In those cases the value is not read and the contract stays
    // hidden.
    const bool semContratoCambio = t.Active() && !t.IsEmpty() && t.FindField(QStringLiteral("CONTRATO_CAMBIO"))
                                   && t.FieldByName(QStringLiteral("CONTRATO_CAMBIO")).AsInteger() == 0;
    mostra(QStringLiteral("Contrato"), origem == QLatin1String("T") && semContratoCambio);
    mostra(QStringLiteral("Documento"), origem == QLatin1String("C"));
}

// ---------------------------------------------------------------- showing

bool TF_Titulo_Pagar_Detalhe::existe(const QString &sql, const QVariant &chave)
{
    // Tells whether a statement finds at least one row for the title. The statement must call its
    // parameter :CHAVE. Selecting the constant 1 is enough, since no column is read.
    db::Query q(Data_Base());
    q.setText(sql);
    q.ParamByName(QStringLiteral("CHAVE")).setValue(chave);
    q.Open();
    const bool r = !q.IsEmpty();
    q.Close();
    return r;
}

// Prepares the window for the current title. The dataset must stand on its row, since the key and
// the origin are read first and used throughout. The numbered steps depend on their order: a
// control may be switched several times, and the last step to touch it decides. A new restriction
// therefore belongs after the steps that could lift it.
void TF_Titulo_Pagar_Detalhe::FormShow()
{
    db::Connection &conn = Data_Base();
    db::Query &t = m_lista.Q_TituloPagar;
    const QVariant chave = t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
    const QString origem = texto(t, "ORIGEM");

    // the origin as loaded decides the pages before the show steps adjust them
    aoMudarOrigem();
    for (const auto &p : m_paginas) {
        // The page lets go of the previous title before it hears of the new one. Its data is then
        // read when its tab is selected, through garanteLida.
        p->esquece();
        p->aoMostrarTitulo();
    }
    // 1 (2 is the invoice page's)
    pcObservacao->setCurrentIndex(0);
    const bool adiantamento = origem == QLatin1String("A");
    // 3, 4
    aprovacao = false;
    // Used twice: here for the caption of the issue date, and in step 14 to reopen the location
    // and the supplier.
    const bool metodoC = ValorConfiguracao(conn, QStringLiteral("CALCULO_FATURAMENTO")).toString().trimmed()
                         == QLatin1String("METODO_C");
    lblEmissao->setText(metodoC ? QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Movimento") : QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Emissão"));
    // 5
    if (rgOrigem->isEnabled())
        FirstTabField = rgOrigem;
    else if (edtLocal->isEnabled())
        FirstTabField = edtLocal;
    else if (edtEmpresa->isEnabled())
        FirstTabField = edtEmpresa;
    else
        FirstTabField = edtEspecie;
    // The first field was chosen above from the controls enabled at that moment: the origin, else
    // the location, else the company, else the species. The steps below may still change those
    // states.
    TF_DetailGrid2::FormShow();
    // 6
    plano_contas_unificado = ValorConfiguracao(conn, QStringLiteral("PLANO_CONTAS_UNIFICADO")).toInt();
    MainTable = &t;
    PageControl1->setCurrentWidget(TabSheet1);
    // The other amounts take over the display format of VALOR, so they show alike. A column the
    // statement does not bring is skipped.
    const QString formatoValor = t.FieldByName(QStringLiteral("VALOR")).DisplayFormat;
    for (const char *campo : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO", "VALOR_PAGO", "VALOR_LIQUIDO",
                              "DESCONTO", "DESCONTO_DIARIO"})
        if (db::Campo *c = t.FindField(QString::fromLatin1(campo)))
            c->DisplayFormat = formatoValor;
    // 8
    mostra(VisaoTitulo::Cotacao, MostraCotacaoDia(conn, t.FieldByName(QStringLiteral("CODIGO_INDICE")).Value()));
    // 9, 10: the pages that exist only when the title has such rows
    const bool temPagamentos = existe(
        QStringLiteral("SELECT 1 FROM KALVE_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE\n"
                       "UNION ALL SELECT 1 FROM KALVE_FIN.PAGAMENTO_FATURA WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE\n"
                       "UNION ALL SELECT 1 FROM KALVE_GER.PAGAMENTO_FATURA_WF\n"
                       " WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE AND SITUACAO = 'P'\n"
                       "UNION ALL SELECT 1 FROM KALVE_FIN.ESTORNO_PAGAMENTO_TITULO WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE"),
        chave);
    // The tab appears only for a title with rows in this history; the conversion and advance tabs
    // are decided the same way in steps 24 and 25.
    PageControl1->setTabVisible(
        PageControl1->indexOf(TabSheet7),
        existe(QStringLiteral("SELECT 1 FROM KALVE_FIN.HISTORICO_CANCELAMENTO_PAGFOR WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE"),
               chave));
    // 11
    if (BuscaValor(conn, QStringLiteral("KALVE_FIN.TITULO_PAGAR"), QStringLiteral("PEDIDO_CHEQUE"),
                   QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave)
            .toInt()
        == 1)
        Mensagens::atual().informacao(QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "ATENÇÃO: Já foi efetuado um pedido de cheque para este título !"));
    // 12
    const bool replicacao = ValorConfiguracao(conn, QStringLiteral("UTILIZA_REPLICACAO_DADOS")).toInt() == 1;
    // With data replication on, the company can be neither reached nor typed into; without it,
    // both the field and its button are open. Two of the three approval cases below share this.
    auto empresaEditavel = [&] {
        edtEmpresa->setEnabled(!replicacao);
        btnEmpresa->setEnabled(!replicacao);
        edtEmpresa->setReadOnly(replicacao);
    };
    // With payment approval in use there are three cases: not approved opens the fields, approved
    // closes them, and approved with origin P opens only the origin. When AtivaOuDesativa is 0,
    // step 13 then sets the listed fields again, apart from the origin group, so for those its
    // answer prevails.
    if (ValorConfiguracao(conn, QStringLiteral("APROVACAO_PAGAMENTO")).toInt() == 1) {
        const QString situacao = texto(t, "SITUACAO_APROVACAO");
        // Both A and V count as approved; any other value, an empty one included, is treated as
        // not approved.
        const bool aprovado = situacao == QLatin1String("A") || situacao == QLatin1String("V");
        const QList<QWidget *> campos = {rgOrigem, edtEspecie, edtNumero, dtVencimentoOriginal, dtVencimento,
                                         edtMoeda, edtValor, edtFornecedor, AdrockDBCalcEdit4, cmbTipoDesconto,
                                         dtDesconto};
        if (!aprovado) {
            for (QWidget *w : campos)
                w->setEnabled(true);
            // The loop enabled rgOrigem itself, but its items were disabled singly. This call
            // applies their own permissions again.
            habilitaOrigem(true);
            pinta(cmbTipoDesconto);
            const bool nota = origem == QLatin1String("M") || origem == QLatin1String("T") || adiantamento;
            mostra(QStringLiteral("TabSheet6"), nota);
            mostra(QStringLiteral("EmissaoCabecalho"), nota);
            empresaEditavel();
        } else if (origem != QLatin1String("P")) {
            for (QWidget *w : campos)
                w->setEnabled(false);
            habilitaOrigem(false);
            edtLocal->setEnabled(false);
            dtEmissao->setEnabled(false);
            pinta(cmbTipoDesconto);
            // The loop above has just closed the number with the other fields; it is opened again,
            // so the order of the two matters.
            edtNumero->setEnabled(true);
            // Shown for any approved origin other than P, so also for C, for which aoMudarOrigem
            // had hidden it.
            mostra(QStringLiteral("TabSheet6"), true);
            edmObservacao->setReadOnly(false);
            edmObservacaoPagEletronico->setReadOnly(false);
            empresaEditavel();
        } else {
            habilitaOrigem(true);
            mostra(QStringLiteral("TabSheet6"), false);
            edtEmpresa->setReadOnly(replicacao);
        }
        db::Query q(conn);
        // The right to change the distribution is looked up for the database's current user.
        // Without a matching employee row the flag keeps the value it had.
        q.setText(QStringLiteral("SELECT ALTERAR_DISTRIBUICAO FROM KALVE_RH.FUNCIONARIO WHERE USERNAME = USUARIO()"));
        q.Open();
        if (!q.IsEmpty())
            altera_distribuicao = q.Fields(0).AsInteger() != 0;
        q.Close();
    }
    // 13
    AtivaDesativaControle();
    // 14
    if (metodoC && !BuscaValor(conn, QStringLiteral("KALVE_FIN.TITULO_PAGAR"), QStringLiteral("NUMERO_RECNO_DATAFLEX"),
                               QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave)
                        .isNull()) {
        // Must follow step 13, which always closes the location when it runs to its end and may
        // close the supplier. This reopens both for a METODO_C title that has a
        // NUMERO_RECNO_DATAFLEX.
        for (QWidget *w : {static_cast<QWidget *>(edtLocal), static_cast<QWidget *>(btnLocal),
                           static_cast<QWidget *>(edtFornecedor), static_cast<QWidget *>(btnFornecedor)})
            w->setEnabled(true);
        pinta(edtFornecedor);
    }
    // 15
    if (edtEmpresa->isEnabled()) {
        // The currency is locked once the title has a payment, an invoice payment, a workflow
        // payment in situation P or a reversal, the four sources checked in step 9. Step 13 closes
        // the currency, so this has to come later, and it opens it only where the company can be
        // changed too.
        edtMoeda->setEnabled(!temPagamentos);
        btnMoeda->setEnabled(!temPagamentos);
        pinta(edtMoeda);
    }
    // 16, 18
    AjustaLocalCobranca();
    // The position of the conversion item depends on the list variant remembered in m_academico. A
    // title that is no conversion cannot be turned into one here, and one with origin O cannot
    // leave it, because the whole group is locked.
    if (origem != QLatin1String("O"))
        habilitaItemOrigem(ItensOrigem(m_academico).Conversao(), false);
    else
        habilitaOrigem(false);
    // 19
    if (origem == QLatin1String("L")) {
        // A title with origin L is closed as a whole: first the header and the document page, then
        // their line edits one by one, including those inside nested containers. Of the document
        // page only the electronic payment note is opened again.
        HabilitaControles(pnlCabecalho, false);
        HabilitaControles(TabSheet1, false);
        habilitaOrigem(false);
        for (QLineEdit *e : pnlCabecalho->findChildren<QLineEdit *>())
            e->setEnabled(false);
        for (QLineEdit *e : TabSheet1->findChildren<QLineEdit *>())
            e->setEnabled(false);
        edmObservacao->setEnabled(false);
        AdrockDBCalcEdit4->setEnabled(false);
        cmbTipoDesconto->setEnabled(false);
        habilitaOrigem(false);
        // Comes after the general closing, which covers this editor as well. It also lifts the
        // read-only state that step 13 sets in both of its branches.
        edmObservacaoPagEletronico->setEnabled(true);
        edmObservacaoPagEletronico->setReadOnly(false);
    }
    // 20
    AjustaFechamentoCambio();
    habilitaItemOrigem(ItensOrigem::Adiantamento, false);
    // 21
    if (adiantamento) {
        // An advance keeps its origin and its supplier, and no instalments can be generated from
        // it.
        habilitaOrigem(false);
        edtFornecedor->setEnabled(false);
        btnFornecedor->setEnabled(false);
        B_GerarParcelas->setEnabled(false);
    }
    // 22
    if (!t.FieldByName(QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA")).IsNull()) {
        // A title that comes from an entry taxation is locked throughout, and the descendants of
        // the header are disabled singly as well. The two notes and the occurrences tab are opened
        // afterwards, so these lines cannot trade places.
        HabilitaControles(pnlCabecalho, false);
        HabilitaControles(PageControl1, false);
        for (QWidget *w : pnlCabecalho->findChildren<QWidget *>())
            w->setEnabled(false);
        for (QPlainTextEdit *m : {edmObservacao, edmObservacaoPagEletronico})
            m->setEnabled(true);
        PageControl1->setTabEnabled(PageControl1->indexOf(TabSheet5), true);
        B_GerarParcelas->setEnabled(false);
    }
    // 23
    habilita_origem_previsao();
    // 24, 25
    PageControl1->setTabVisible(PageControl1->indexOf(tbs_Conversao),
                                ConversaoTitulo::temDestinos(conn, ConversaoTitulo::conversaoDoTitulo(conn, chave)));
    // Like the other conditional tabs, this one is set on each showing, so a tab hidden for one
    // title returns for the next that has rows.
    PageControl1->setTabVisible(
        PageControl1->indexOf(tabTitulosAdiantamento),
        existe(QStringLiteral("SELECT 1 FROM KALVE_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE"),
               chave));
    // 26
    if (origem == QLatin1String("T")) {
        B_Novo->setVisible(false);
        B_Novo->setEnabled(false);
        // With "New" hidden, the remaining buttons move left to close the gap: 0 and 76 for the
        // buttons, 152 for the divider, then 160, eight pixels after it. Only the horizontal
        // position changes.
        B_Grava->move(0, B_Grava->y());
        B_Sair->move(76, B_Sair->y());
        Divisor1->move(152, Divisor1->y());
        B_GerarParcelas->move(160, B_GerarParcelas->y());
        Novo1->setVisible(false);
        Novo1->setEnabled(false);
    }
    // 27
    if (origem == QLatin1String("M"))
        for (QWidget *w : {static_cast<QWidget *>(edtEmpresa), static_cast<QWidget *>(btnEmpresa),
                           static_cast<QWidget *>(edtFornecedor), static_cast<QWidget *>(btnFornecedor)})
            w->setEnabled(false);
    // 28, 29
    for (QWidget *w : {static_cast<QWidget *>(edtEmpresa), static_cast<QWidget *>(edtEspecie),
                       static_cast<QWidget *>(edtNumero), static_cast<QWidget *>(dtEmissao),
                       static_cast<QWidget *>(dtVencimentoOriginal), static_cast<QWidget *>(dtVencimento),
                       static_cast<QWidget *>(edtValor), static_cast<QWidget *>(edtFornecedor),
                       static_cast<QWidget *>(edtMoeda)})
        pinta(w);
    // The issue date ends up closed whichever steps ran before. It is painted again because the
    // loop above coloured it by its earlier state.
    dtEmissao->setEnabled(false);
    pinta(dtEmissao);
}

// Sets the basic state of the controls when AtivaOuDesativa is 0; with another value, or while
// aprovacao is set, it changes nothing. FormShow clears aprovacao before it calls this, so there
// the first test does not stop it. Later steps of FormShow build on the state left here.
void TF_Titulo_Pagar_Detalhe::AtivaDesativaControle()
{
    if (aprovacao)
        return;
    db::Connection &conn = Data_Base();
    if (AtivaOuDesativa != 0)
        return;   // only the consultation is opened in this library
    // 1
    edtLocal->setEnabled(false);
    btnLocal->setEnabled(false);
    // The origin is made read-only rather than disabled; restauraControles lifts this when the
    // window closes.
    GrupoRadioSomenteLeitura(rgOrigem, true);
    B_GerarParcelas->setEnabled(true);
    Novo1->setEnabled(false);
    B_Novo->setEnabled(false);
    for (QWidget *w : {static_cast<QWidget *>(edtMoeda), static_cast<QWidget *>(edtJurosMulta),
                       static_cast<QWidget *>(edtJurosMora), static_cast<QWidget *>(edtValorJuros),
                       static_cast<QWidget *>(edtMulta), static_cast<QWidget *>(edtMoraDiaria),
                       static_cast<QWidget *>(edtDescontoDiario), static_cast<QWidget *>(edtBanco),
                       static_cast<QWidget *>(edtNumeroBanco), static_cast<QWidget *>(edtDespesas),
                       static_cast<QWidget *>(edtTaxaBoleto), static_cast<QWidget *>(btnMoeda),
                       static_cast<QWidget *>(btnBanco)})
        w->setEnabled(false);
    // 2
    const bool replicacao = ValorConfiguracao(conn, QStringLiteral("UTILIZA_REPLICACAO_DADOS")).toInt() == 1;
    // The same replication rule as in step 12 of FormShow, repeated because that step applies only
    // where payment approval is in use.
    edtEmpresa->setEnabled(!replicacao);
    btnEmpresa->setEnabled(!replicacao);
    edtEmpresa->setReadOnly(replicacao);
    // 3
    const QList<QWidget *> alteraveis = {edtEspecie,  btnEspecie,       edtFornecedor, btnFornecedor,
                                         dtVencimentoOriginal, dtVencimento, edtValor, AdrockDBCalcEdit4,
                                         cmbTipoDesconto, dtDesconto};
    // The list tells whether titles may be changed. A value other than 0 opens the fields gathered
    // above, the number, the document look-up and the general note.
    if (m_lista.alteraTituloPagar() != 0) {
        for (QWidget *w : alteraveis)
            w->setEnabled(true);
        pinta(cmbTipoDesconto);
        edmObservacao->setReadOnly(false);
        // The electronic payment note stays read-only even when the title may be changed, which
        // also undoes what the approval step allowed. FormShow opens it again for origin L.
        edmObservacaoPagEletronico->setReadOnly(true);
        edtNumero->setEnabled(true);
        btnDocumento->setEnabled(true);
    } else {
        for (QWidget *w : alteraveis)
            w->setEnabled(false);
        dtEmissao->setEnabled(false);
        pinta(cmbTipoDesconto);
        edmObservacao->setReadOnly(true);
        edmObservacaoPagEletronico->setReadOnly(true);
        edtNumero->setEnabled(false);
        btnDocumento->setEnabled(false);
    }
}

void TF_Titulo_Pagar_Detalhe::AjustaFechamentoCambio()
{
    m_regras->AjustaFechamentoCambio();
}

void TF_Titulo_Pagar_Detalhe::AjustaLocalCobranca()
{
    m_regras->AjustaLocalCobranca();
}

// Opens a forecast for editing: due dates, value, number, species and notes, with the origin
// limited to one item. Nothing happens unless the dataset is in edit, the origin on screen is P
// and the approval is N or V. A title with approval A, or one merely being browsed, keeps the
// state of the earlier steps.
void TF_Titulo_Pagar_Detalhe::habilita_origem_previsao()
{
    db::Query &t = m_lista.Q_TituloPagar;
    const QString situacao = texto(t, "SITUACAO_APROVACAO");
    if (t.State() != db::EstadoDataset::Editando || codigoOrigem() != QLatin1String("P")
        || (situacao != QLatin1String("N") && situacao != QLatin1String("V")))
        return;
    for (QWidget *w : {static_cast<QWidget *>(dtVencimentoOriginal), static_cast<QWidget *>(dtVencimento),
                       static_cast<QWidget *>(edtValor), static_cast<QWidget *>(edtNumero),
                       static_cast<QWidget *>(edtEspecie), static_cast<QWidget *>(btnEspecie)}) {
        w->setEnabled(true);
        pinta(w);
    }
    for (QPlainTextEdit *m : {edmObservacao, edmObservacaoPagEletronico})
        m->setEnabled(true);
    // Goes through habilita so that the items are recomputed too; the loops below then choose
    // among them.
    habilita(QStringLiteral("ORIGEM"), true);
    // Leaves item 3 as the only usable one of positions 0 to 6. The numbers are positions in
    // itensOrigem, so they depend on the order in which preencheOrigem received the codes; a
    // position beyond the list is ignored.
    for (int i : {0, 1, 2, 4, 5, 6})
        habilitaItemOrigem(i, false);
    habilitaItemOrigem(3, true);
}

// ---------------------------------------------------------------- consultation and closing

void TF_Titulo_Pagar_Detalhe::preparaConsulta()
{
    // Runs before the window is shown: everything is closed first, and what a reader needs is
    // opened afterwards. FormShow follows when the window appears and applies its own steps on top
    // of this.
    HabilitaControles(this, false);
    // The value 0 is the mode AtivaDesativaControle acts on.
    AtivaOuDesativa = 0;
    altera_distribuicao = false;
    // Keeps AtivaDesativaControle from changing the controls until FormShow clears the flag.
    aprovacao = true;
    B_Sair->setEnabled(true);
    Novo1->setVisible(false);
    Grava1->setVisible(false);
    Adiciona1->setEnabled(false);
    Modifica1->setEnabled(false);
    Exclui1->setEnabled(false);
    // FormShow may enable the discount field again; being read-only is a separate state that those
    // steps do not touch, so it cannot be typed into even then.
    AdrockDBCalcEdit4->setReadOnly(true);
    m_modalidade->desativa();
    for (QPlainTextEdit *m : {edmObservacao, edmObservacaoPagEletronico}) {
        // Enabled but read-only, so that a long note can still be scrolled and copied. The grey is
        // set by hand, because pinta would colour an enabled control white.
        m->setEnabled(true);
        m->setReadOnly(true);
        QPalette p = m->palette();
        p.setColor(QPalette::Base, corSomenteLeitura());
        m->setPalette(p);
    }
}

// The base class may refuse to close. In that case the pages and controls stay as they are and the
// window goes on working.
bool TF_Titulo_Pagar_Detalhe::FormClose()
{
    if (!TF_DetailGrid2::FormClose())
        return false;
    // The pages close before restauraControles, while the title's dataset still has any pending
    // edit.
    for (const auto &p : m_paginas)
        p->aoFechar();
    restauraControles();
    return true;
}

// Undoes the locks of the last title by enabling the listed controls without regard to their
// earlier state. The next FormShow starts from there and locks what its title requires. A control
// that a new step disables should be added to this list unless a step also enables it.
void TF_Titulo_Pagar_Detalhe::restauraControles()
{
    lblEmissao->setText(QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Emissão"));
    const QList<QWidget *> controles = {
        edtNumero,      edtFornecedor,     edtLocal,        edtEspecie,      edtContrato,   edtEmpresa,
        edtMoeda,       edtValor,          edtMulta,        edtJurosMulta,   edtMoraDiaria, edtJurosMora,
        edtValorJuros,  edtNumeroBanco,    edtDescontoDiario, edtBanco,      edtTaxaBoleto, edtDocumento,
        btnEmpresa,     btnEspecie,        btnFornecedor,   btnLocal,        btnContrato,   btnDocumento,
        btnMoeda,       btnBanco,          btnFavorecido,   dtEmissao,       dtVencimentoOriginal, dtVencimento,
        edmObservacao,  edmObservacaoPagEletronico, cmbTipoDesconto, AdrockDBCalcEdit4, rgOrigem};
    for (QWidget *w : controles)
        w->setEnabled(true);
    // The loop enabled the group only; this gives its items back the state their own permissions
    // ask for.
    habilitaOrigem(true);
    GrupoRadioSomenteLeitura(rgOrigem, false);
    db::Query &t = m_lista.Q_TituloPagar;
    // An edit still open at this point is discarded, so the list's dataset is not left in edit
    // after the window has gone.
    if (t.EmEdicao())
        t.Cancel();
}

// Opens one title for reading: loads it by company and key into a list of its own, locks the
// window and shows it. A title that is not found gives an error message and no window.
void abreTituloParaConsulta(QWidget *dono, const QVariant &empresa, qint64 chave)
{
    // Declared before the window, which keeps a reference to it and to its dataset. Local objects
    // are destroyed in reverse order, so the window goes first.
    TF_Titulo_Pagar lista(Data_Base());
    if (!lista.abre(empresa.toLongLong(), chave)) {
        Mensagens::atual().erro(
            QCoreApplication::translate("TF_IntegracaoDDA", "Título não identificado! Por favor, verifique!"));
        return;
    }
    TF_Titulo_Pagar_Detalhe detalhe(lista, dono);
    detalhe.preparaConsulta();
    // The window and the list are local, so this call has to last until the user closes the
    // window.
    mostraModal(&detalhe);
}

} // namespace kalve
