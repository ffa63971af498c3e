/*
 * Builds the payment-history page of the title window and keeps its widgets in step with the
 * HistoricoPagamento object the page owns. The widgets are created once with printing disabled;
 * showing a title then sets captions and panels, and reading its rows fills the summary and
 * enables printing when there are any. m_legendas is the state shared between these steps: the
 * labels are written from it, the places of the settled lines depend on its foreign-currency
 * flags, and the printed listing receives it. It therefore has to be up to date before the
 * captions are applied or the page is printed.
 */
#include "PaginaHistoricoPagamento.h"

#include "U_Titulo_Pagar_Detalhe.h"

#include "framework/Guarda.h"
#include "framework/grade/Grade.h"
#include "framework/relatorio/U_Preview.h"
#include "shared/FormatoExibicao.h"
#include "shared/Mensagens.h"
#include "shared/RotinasServidor.h"
#include "shared/Sessao.h"

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace kalve {

namespace {

// Looks texts up in the window's translation context instead of one of this page's own, so a
// caption has to be marked under that same context to be found.
QString tr_(const char *s) { return QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", s); }

const QString kFormatoResumo = QStringLiteral(",0.00");

// Places of the summary lines inside their panels, in pixels.
constexpr int kTopo = 20, kLinha = 22, kAlturaResumo = 116;

// Shows a value without letting it be edited: the box is read-only and refuses focus, so neither
// Tab nor a click lands in it. No layout holds it, so the caller has to place it.
QLineEdit *mostrador(QWidget *pai, const char *nome, int largura)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setAlignment(Qt::AlignRight);
    e->setProperty("somenteMostra", true);
    e->resize(largura, 20);
    return e;
}

QLabel *rotulo(QWidget *pai, const char *nome, int largura)
{
    auto *l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->resize(largura, 20);
    return l;
}

QGroupBox *painel(QWidget *pai, const char *nome)
{
    auto *g = new QGroupBox(pai);
    g->setObjectName(QString::fromLatin1(nome));
    return g;
}

} // namespace

PaginaHistoricoPagamento::PaginaHistoricoPagamento(TF_Titulo_Pagar_Detalhe &janela)
    : PaginaTitulo(janela), m_historico(std::make_unique<HistoricoPagamento>(janela.Q_TituloPagar(), Data_Base()))
{
}

PaginaHistoricoPagamento::~PaginaHistoricoPagamento() = default;

void PaginaHistoricoPagamento::monta(QWidget *pagina)
{
    // Held in a QPointer, which turns null by itself when the page widget is destroyed; the print
    // action and imprime test it before using it.
    m_pagina = pagina;
    auto *v = new QVBoxLayout(pagina);
    v->setContentsMargins(4, 4, 4, 4);

    auto *topo = new QHBoxLayout;
    topo->addStretch();
    B_Imprime = new QPushButton(pagina);
    B_Imprime->setObjectName(QStringLiteral("B_Imprime"));
    // Stays disabled until abre finds rows. The button's state is also the first thing imprime
    // checks, whoever called it.
    B_Imprime->setEnabled(false);
    topo->addWidget(B_Imprime);
    v->addLayout(topo);

    GridBaixa = new Grade(pagina);
    GridBaixa->setObjectName(QStringLiteral("GridBaixa"));
    colunas();
    GridBaixa->setDataset(&m_historico->Q_Baixa);
    // the reversing movement in red, the others in black
    GridBaixa->estiloLinha = [this](int linha) {
        // The value is taken from the row being painted, not from the query's current record. A
        // closed query, or one without an ESTORNO field, gives black.
        db::Query &q = m_historico->Q_Baixa;
        db::Campo *estorno = q.Active() ? q.FindField(QStringLiteral("ESTORNO")) : nullptr;
        const bool vermelho = estorno && q.valorNaLinha(linha, estorno->Index()).toInt() == 1;
        return Grade::EstiloLinha{vermelho ? QColor(Qt::red) : QColor(Qt::black), false};
    };
    v->addWidget(GridBaixa, 1);

    auto *resumo = new QWidget(pagina);
    resumo->setObjectName(QStringLiteral("pnlResumo"));
    resumo->setFixedHeight(kAlturaResumo);
    resumo->setMinimumWidth(880);
    v->addWidget(resumo);

    pnlLegenda = painel(resumo, "pnlLegenda");
    pnlLegenda->setGeometry(0, 0, 180, kAlturaResumo);
    for (int i = 0; i < 2; ++i) {
        auto *cor = new QLabel(pnlLegenda);
        cor->setObjectName(i == 0 ? QStringLiteral("corLiquidacao") : QStringLiteral("corEstorno"));
        // A plain label does not paint its background, so without this the palette colour set
        // below would not show.
        cor->setAutoFillBackground(true);
        QPalette p = cor->palette();
        p.setColor(QPalette::Window, i == 0 ? QColor(Qt::black) : QColor(Qt::red));
        cor->setPalette(p);
        // The swatch is 12 high and its caption 20, so starting 4 pixels lower puts both centres
        // at the same height: in the first row 24 + 6 and 20 + 10 both give 30.
        cor->setGeometry(12, kTopo + 4 + i * kLinha, 12, 12);
        QLabel *texto = rotulo(pnlLegenda, i == 0 ? "lblLiquidacao" : "lblEstorno", 140);
        texto->move(30, kTopo + i * kLinha);
    }

    pnlMoedaNacional = painel(resumo, "pnlMoedaNacional");
    // Ties the object names to the members that will hold the widgets. A null l means that no
    // member keeps the label; posicionaLinhas and retraduz find those by object name, so a name
    // changed here has to change there too.
    const struct {
        const char *rotulo;
        const char *valor;
        QLabel **l;
        QLineEdit **e;
    } nacionais[] = {
        {"lblOriginal", "edtOriginal", nullptr, &edtOriginal},
        {"lblAtualizado", "edtAtualizado", nullptr, &edtAtualizado},
        {"lblLiquidado", "edtLiquidado", &lblLiquidado, &edtLiquidado},
        {"lblLiquidado1", "edtLiquidado1", &lblLiquidado1, &edtLiquidado1},
        {"lblLiquidado2", "edtLiquidado2", &lblLiquidado2, &edtLiquidado2},
        {"lblEmAberto", "edtEmAberto", &lblEmAberto, &edtEmAberto},
    };
    // Nothing is placed in this loop, because the places depend on which foreign lines are shown.
    // posicionaLinhas sets them, first reached through retraduz at the end of monta.
    for (const auto &n : nacionais) {
        QLabel *l = rotulo(pnlMoedaNacional, n.rotulo, 96);
        if (n.l)
            *n.l = l;
        *n.e = mostrador(pnlMoedaNacional, n.valor, 100);
    }

    pnlCotacao = painel(resumo, "pnlCotacao");
    edtValorCambio = mostrador(pnlCotacao, "edtValorCambio", 62);
    edtValorCambio->move(6, kTopo);
    edtCotacaoHoje = mostrador(pnlCotacao, "edtCotacaoHoje", 62);
    edtCotacaoHoje->move(6, kTopo + kLinha);

    pnlMoedaTitulo = painel(resumo, "pnlMoedaTitulo");
    const struct {
        const char *rotulo;
        const char *valor;
        QLineEdit **e;
    } daMoeda[] = {
        {"lblValorTotal", "edtValorTotal", &edtValorTotal},
        {"lblAtualizadoMoeda", "edtAtualizadoMoeda", &edtAtualizadoMoeda},
        {"lblLiquidadoMoeda", "edtLiquidadoMoeda", &edtLiquidadoMoeda},
    };
    // The lines of this panel do not depend on the currency, so they are placed once and for all,
    // at heights 20, 42 and 64.
    int i = 0;
    for (const auto &m : daMoeda) {
        rotulo(pnlMoedaTitulo, m.rotulo, 72)->move(6, kTopo + i * kLinha);
        *m.e = mostrador(pnlMoedaTitulo, m.valor, 100);
        (*m.e)->move(80, kTopo + i * kLinha);
        ++i;
    }

    // The grid's menu "Imprime" (Ctrl+P): a short-cut of the window, that prints while this page
    // is the one shown.
    Imprime1 = new QAction(pagina);
    Imprime1->setObjectName(QStringLiteral("Imprime1"));
    Imprime1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    Imprime1->setShortcutContext(Qt::WindowShortcut);
    Imprime1->setEnabled(false);
    // The action is added to the window and not to the page, so the key is still caught while
    // another tab is current. That is why its handler below tests whether the page is visible.
    janela().addAction(Imprime1);
    auto *menu = new QMenu(GridBaixa);
    menu->setObjectName(QStringLiteral("PopupMenuBaixa"));
    menu->addAction(Imprime1);
    GridBaixa->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in the grid's coordinates, while popup expects screen ones. The menu is
    // the context object, so the connection ends when the menu is destroyed.
    QObject::connect(GridBaixa, &QWidget::customContextMenuRequested, menu,
                     [this, menu](const QPoint &p) { menu->popup(GridBaixa->mapToGlobal(p)); });
    conecta(B_Imprime, &QPushButton::clicked, pagina, [this](bool) { imprime(); });
    conecta(Imprime1, &QAction::triggered, pagina, [this](bool) {
        if (m_pagina && m_pagina->isVisible())
            imprime();
    });

    // No title is on screen yet, so the panels start in the layout without a foreign currency and
    // with neutral captions. retraduz comes last because it looks up widgets by name and uses
    // them, so they must exist by then.
    ajustaPaineisMoeda(false);
    m_legendas = LegendasDoHistorico(SimbolosMoeda{}, QString(), false, QString());
    retraduz();
}

// Rebuilds the whole column list and translates the captions on the way, which is why retraduz can
// simply call it again after a language change.
void PaginaHistoricoPagamento::colunas()
{
    QList<ColunaGrade> lista;
    for (const ColunaHistorico &c : ColunasHistorico()) {
        ColunaGrade g;
        g.campo = QString::fromLatin1(c.campo);
        g.legenda = tr_(c.legenda);
        g.largura = c.largura;
        g.formato = QLatin1String(c.formato);
        // The field name is appended to a fixed prefix, so CONCILIADO gives cxGridBaixaCONCILIADO.
        g.nome = QStringLiteral("cxGridBaixa") + g.campo;
        if (g.campo == QLatin1String("CONCILIADO"))
            g.alinhamento = Qt::AlignHCenter;
        lista << g;
    }
    GridBaixa->setColunas(lista);
}

// Works without the page's rows, since it runs before they are read. Setting m_comTitulo tells
// retraduz that captions can be asked of the history again; until then it uses the neutral ones.
void PaginaHistoricoPagamento::aoMostrarTitulo()
{
    m_comTitulo = true;
    m_legendas = m_historico->legendas();
    aplicaLegendas();
    ajustaPaineisMoeda(m_historico->estrangeiro());
    // until the page is read: no rows, nothing to print
    B_Imprime->setEnabled(false);
    Imprime1->setEnabled(false);
}

// Only carries m_legendas to the widgets and computes no captions, so whoever changes m_legendas
// has to call it afterwards.
void PaginaHistoricoPagamento::aplicaLegendas()
{
    pnlMoedaNacional->setTitle(m_legendas.moedaNacional);
    pnlMoedaTitulo->setTitle(m_legendas.moedaTitulo);
    lblLiquidado->setText(m_legendas.liquidadoNacional);
    // A foreign line that has no caption of its own falls back on the general one for settled
    // amounts.
    lblLiquidado1->setText(m_legendas.liquidado1.isEmpty() ? LegendaLiquidado() : m_legendas.liquidado1);
    lblLiquidado2->setText(m_legendas.liquidado2.isEmpty() ? LegendaLiquidado() : m_legendas.liquidado2);
    lblLiquidado1->setVisible(m_legendas.estrangeira1);
    edtLiquidado1->setVisible(m_legendas.estrangeira1);
    lblLiquidado2->setVisible(m_legendas.estrangeira2);
    edtLiquidado2->setVisible(m_legendas.estrangeira2);
    // Hiding or showing a foreign line changes which lines take up room, so the places are worked
    // out again after the visibility is set.
    posicionaLinhas();
}

// Original and Atualizado on the left; the settled lines on the right, the second foreign one
// moving up when the first is hidden, and "Em Aberto" one line lower for each foreign line shown.
void PaginaHistoricoPagamento::posicionaLinhas()
{
    // The value starts 98 pixels after its caption, which leaves a gap of 2 because the labels are
    // 96 wide.
    const auto coloca = [](QLabel *l, QLineEdit *e, int x, int linha) {
        l->move(x, kTopo + linha * kLinha);
        e->move(x + 98, kTopo + linha * kLinha);
    };
    coloca(pnlMoedaNacional->findChild<QLabel *>(QStringLiteral("lblOriginal")), edtOriginal, 8, 0);
    coloca(pnlMoedaNacional->findChild<QLabel *>(QStringLiteral("lblAtualizado")), edtAtualizado, 8, 1);
    const int x = 206;
    int linha = 0;
    coloca(lblLiquidado, edtLiquidado, x, linha++);
    if (m_legendas.estrangeira1)
        coloca(lblLiquidado1, edtLiquidado1, x, linha++);
    if (m_legendas.estrangeira2)
        coloca(lblLiquidado2, edtLiquidado2, x, linha++);
    coloca(lblEmAberto, edtEmAberto, x, 1 + m_legendas.linhasEstrangeiras());
}

// The free function called here works out the positions and this method applies them. The national
// panel also takes its width from the result, while the quotation and title-currency panels keep
// 74 and 190; both get their geometry even when they are about to be hidden.
void PaginaHistoricoPagamento::ajustaPaineisMoeda(bool estrangeira)
{
    const PaineisMoeda p = AjustaPaineisMoeda(estrangeira);
    pnlLegenda->move(p.xLegenda, 0);
    pnlMoedaNacional->setGeometry(p.xNacional, 0, p.larguraNacional, kAlturaResumo);
    pnlCotacao->setGeometry(p.xCotacao, 0, 74, kAlturaResumo);
    pnlMoedaTitulo->setGeometry(p.xMoedaTitulo, 0, 190, kAlturaResumo);
    pnlLegenda->setVisible(true);
    pnlMoedaNacional->setVisible(true);
    pnlCotacao->setVisible(p.cotacao);
    pnlMoedaTitulo->setVisible(p.moedaTitulo);
}

// The button and the action have to change together: imprime tests only the button, even when the
// action started it. The summary is filled last, once the rows are open.
void PaginaHistoricoPagamento::abre()
{
    m_historico->abre(DataServidor(Data_Base()).date());
    const bool linhas = m_historico->temLinhas();
    B_Imprime->setEnabled(linhas);
    Imprime1->setEnabled(linhas);
    mostraResumo();
}

// An amount without a value empties its box, so it can be told from a zero, which is still
// formatted and shown.
void PaginaHistoricoPagamento::mostraResumo()
{
    const ResumoHistorico r = m_historico->resumo();
    const auto mostra = [](QLineEdit *e, const std::optional<Decimal> &v) {
        e->setText(v ? formataNumero(*v, kFormatoResumo) : QString());
    };
    mostra(edtOriginal, r.original);
    mostra(edtAtualizado, r.atualizado);
    mostra(edtLiquidado, r.liquidadoNacional);
    mostra(edtLiquidado1, r.liquidado1);
    mostra(edtLiquidado2, r.liquidado2);
    mostra(edtEmAberto, r.emAberto);
    mostra(edtValorCambio, r.valorCambio);
    mostra(edtCotacaoHoje, r.cotacaoHoje);
    mostra(edtValorTotal, r.valorTotal);
    mostra(edtAtualizadoMoeda, r.atualizadoMoeda);
    mostra(edtLiquidadoMoeda, r.liquidadoMoeda);
}

// Runs at each return to the page, after abre on the first showing. It does not call abre; it lays
// out the panels and asks the history for its summary again.
void PaginaHistoricoPagamento::aoSelecionar()
{
    ajustaPaineisMoeda(m_historico->estrangeiro());
    mostraResumo();
}

// The general captions go into the labels and into m_legendas alike, so the two do not drift
// apart. Clearing m_comTitulo makes a later retraduz use neutral captions instead of asking for
// those of a title no longer shown.
void PaginaHistoricoPagamento::aoFechar()
{
    pnlMoedaNacional->setTitle(LegendaMoedaNacional());
    lblLiquidado->setText(LegendaLiquidado());
    lblLiquidado1->setText(LegendaLiquidado());
    m_legendas.moedaNacional = LegendaMoedaNacional();
    m_legendas.liquidadoNacional = LegendaLiquidado();
    m_legendas.liquidado1.clear();
    m_comTitulo = false;
}

// Serves both the button and the Ctrl+P action. A disabled button ends it silently; an enabled one
// over an empty history brings the message instead.
void PaginaHistoricoPagamento::imprime()
{
    if (!B_Imprime->isEnabled())
        return;
    if (!m_historico->temLinhas()) {
        Mensagens::atual().informacao(QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Não há Dados para Imprimir! "));
        return;
    }
    // The report is declared before the preview, so it is destroyed after it and stays valid for
    // as long as the preview exists. It takes m_legendas, so the listing carries the same captions
    // as the screen.
    const std::unique_ptr<RelatorioHistoricoPagamento> r = m_historico->relatorio(m_legendas);
    TF_Preview preview(m_pagina ? m_pagina->window() : nullptr);
    preview.Execute(*r);
}

void PaginaHistoricoPagamento::retraduz()
{
    // The grid pointer stands for the whole page: it is null until monta has run, and a language
    // change before that has nothing to translate.
    if (!GridBaixa)
        return;
    B_Imprime->setText(QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Im&prime"));
    B_Imprime->setToolTip(QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Imprime o histórico de pagamento"));
    Imprime1->setText(QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Imprime"));
    colunas();
    pnlLegenda->setTitle(QString());
    pnlLegenda->findChild<QLabel *>(QStringLiteral("lblLiquidacao"))->setText(QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Liquidação"));
    pnlLegenda->findChild<QLabel *>(QStringLiteral("lblEstorno"))->setText(QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Estorno"));
    pnlCotacao->setTitle(QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Cotação"));
    edtValorCambio->setToolTip(QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Câmbio do título"));
    edtCotacaoHoje->setToolTip(QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Cotação do dia"));
    // Pairs object names with texts that are only marked for translation here; tr_ does the lookup
    // when the loop runs. A name that is not found is passed over.
    for (const auto &[nome, texto] : {std::pair{"lblOriginal", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Original")},
                                      std::pair{"lblAtualizado", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Atualizado")},
                                      std::pair{"lblEmAberto", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Em Aberto")},
                                      std::pair{"lblValorTotal", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Original")},
                                      std::pair{"lblAtualizadoMoeda", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Atualizado")},
                                      std::pair{"lblLiquidadoMoeda", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Liquidado")}})
        if (auto *l = m_pagina->findChild<QLabel *>(QLatin1String(nome)))
            l->setText(tr_(texto));
    // the captions the show step composed, in the language now active
    if (m_comTitulo)
        m_legendas = m_historico->legendas();
    else
        m_legendas = LegendasDoHistorico(SimbolosMoeda{}, QString(), false, QString());
    // The composed captions hold text that is already translated, so they had to be composed again
    // above and are now written over the old ones.
    aplicaLegendas();
}

} // namespace kalve
