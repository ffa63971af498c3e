/*
 * Lets the user edit one cost line of a payable title, keeping widgets, dataset and cost rules in
 * step. The constructor builds the fields, binds them to the CustoTituloPagar query through
 * m_fonte and routes field exits and searches to that object's rules. The rules act back on the
 * window through foca, objetoEditavel and rotulaContaContabil. FormShow resets whatever a previous
 * line left behind before it applies the current line's limits, and Grava checks the account
 * before the inherited save. m_custo is held by reference, so it must outlive the window.
 */
#include "U_Titulo_Pagar_Detalhe_Custo.h"

#include "PesquisaTituloDialogo.h"

#include "db/Query.h"
#include "framework/Guarda.h"
#include "framework/dados/FonteDados.h"
#include "payables/nucleo/CustoTituloPagar.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace kalve {

namespace {

// The context string must equal the one in the QT_TRANSLATE_NOOP entries of retraduz, or the
// lookup finds no translation and returns the source text.
QString tr_(const char *s) { return QCoreApplication::translate("TF_Titulo_Pagar_Detalhe_Custo", s); }

// A width of 0 leaves the size to the layout; any other value fixes it in pixels.
QLineEdit *edit(QWidget *pai, const char *nome, int largura = 0)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    if (largura)
        e->setFixedWidth(largura);
    return e;
}

// A description or a total: shown, never typed into.
QLineEdit *mostrador(QWidget *pai, const char *nome, int largura = 0)
{
    QLineEdit *e = edit(pai, nome, largura);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

// Without a focus policy the button is skipped by Tab, and a click does not pull focus out of the
// field being edited.
QToolButton *botaoPesquisa(QWidget *pai, const char *nome)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(QStringLiteral("…"));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// The label starts without text. retraduz finds most of these labels by object name, so a name
// changed here must change there too.
QLabel *rotulo(QWidget *pai, const char *nome)
{
    auto *l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}

// Adding the widgets to the layout makes them children of the new container, which replaces the
// parent they were created with. The description takes all the spare width.
QWidget *codigo(QWidget *pai, QLineEdit *e, QToolButton *b, QLineEdit *descricao)
{
    auto *w = new QWidget(pai);
    auto *h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(1);
    h->addWidget(e);
    h->addWidget(b);
    h->addWidget(descricao, 1);
    return w;
}

} // namespace

TF_Titulo_Pagar_Detalhe_Custo::TF_Titulo_Pagar_Detalhe_Custo(CustoTituloPagar &custo, QWidget *parent)
    : TF_DetailGrid2(parent), m_custo(custo)
{
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe_Custo"));
    m_fonte = new FonteDados(&custo.Q_Custo_Titulo_Pagar, this);
    m_fonte->setObjectName(QStringLiteral("DS_Custo_Titulo_Pagar"));

    auto *v = new QVBoxLayout(corpo());
    v->setContentsMargins(8, 8, 8, 8);
    auto *topo = new QHBoxLayout;
    edtValor = edit(corpo(), "edtValor", 130);
    edtValor->setAlignment(Qt::AlignRight);
    topo->addWidget(rotulo(corpo(), "lblValor"));
    topo->addWidget(edtValor);
    topo->addStretch();
    v->addLayout(topo);

    gbDestino = new QGroupBox(corpo());
    gbDestino->setObjectName(QStringLiteral("gbDestino"));
    auto *g = new QGridLayout(gbDestino);
    lblObjetoCusto = rotulo(gbDestino, "lblObjetoCusto");
    edtObjetoCusto = edit(gbDestino, "edtObjetoCusto", 80);
    btnObjetoCusto = botaoPesquisa(gbDestino, "btnObjetoCusto");
    edtDescricaoObjetoCusto = mostrador(gbDestino, "edtDescricaoObjetoCusto");
    lblEmpenho = rotulo(gbDestino, "lblEmpenho");
    edtEmpenho = edit(gbDestino, "edtEmpenho", 120);
    edtEmpenho->setMaxLength(30);
    btnEmpenho = botaoPesquisa(gbDestino, "btnEmpenho");
    edtDescricaoEmpenho = mostrador(gbDestino, "edtDescricaoEmpenho");
    lblContaContabil = rotulo(gbDestino, "lblContaContabil");
    g->addWidget(lblObjetoCusto, 0, 0);
    g->addWidget(codigo(gbDestino, edtObjetoCusto, btnObjetoCusto, edtDescricaoObjetoCusto), 0, 1);
    g->addWidget(lblEmpenho, 1, 0);
    g->addWidget(codigo(gbDestino, edtEmpenho, btnEmpenho, edtDescricaoEmpenho), 1, 1);
    g->addWidget(lblContaContabil, 2, 1);
    g->setColumnStretch(1, 1);
    v->addWidget(gbDestino);

    v->addWidget(rotulo(corpo(), "lblObservacao"));
    edmObservacao = new QPlainTextEdit(corpo());
    edmObservacao->setObjectName(QStringLiteral("edmObservacao"));
    edmObservacao->setProperty("maxLength", 500);
    v->addWidget(edmObservacao, 1);

    pnlHistorico = new QGroupBox(corpo());
    pnlHistorico->setObjectName(QStringLiteral("pnlHistorico"));
    auto *h = new QHBoxLayout(pnlHistorico);
    edtHistorico = edit(pnlHistorico, "edtHistorico", 80);
    edtHistorico->setMaxLength(10);
    btnHistorico = botaoPesquisa(pnlHistorico, "btnHistorico");
    edtDescricaoHistorico = mostrador(pnlHistorico, "edtDescricaoHistorico");
    h->addWidget(codigo(pnlHistorico, edtHistorico, btnHistorico, edtDescricaoHistorico));
    v->addWidget(pnlHistorico);

    auto *totais = new QHBoxLayout;
    edtDistribuido = mostrador(corpo(), "edtDistribuido", 130);
    edtADistribuir = mostrador(corpo(), "edtADistribuir", 130);
    for (QLineEdit *e : {edtDistribuido, edtADistribuir})
        e->setAlignment(Qt::AlignRight);
    totais->addWidget(rotulo(corpo(), "lblDistribuido"));
    totais->addWidget(edtDistribuido);
    totais->addWidget(rotulo(corpo(), "lblADistribuir"));
    totais->addWidget(edtADistribuir);
    totais->addStretch();
    v->addLayout(totais);

    // The order is value, cost object, account, observation, history. The search buttons and
    // descriptions refuse focus, so they need no place in the chain.
    setTabOrder(edtValor, edtObjetoCusto);
    setTabOrder(edtObjetoCusto, edtEmpenho);
    setTabOrder(edtEmpenho, edmObservacao);
    setTabOrder(edmObservacao, edtHistorico);

    // The descriptions are bound to dataset fields like the codes. The two totals are missing here
    // because mostraTotais fills them.
    const std::pair<QWidget *, const char *> campos[] = {
        {edtValor, "VALOR"},
        {edtObjetoCusto, "CODIGO_OBJETO_CUSTO"},
        {edtDescricaoObjetoCusto, "DESCRICAO_OBJETO_CUSTO"},
        {edtEmpenho, "CODIGO_EMPENHO"},
        {edtDescricaoEmpenho, "DESCRICAO_EMPENHO"},
        {edmObservacao, "OBSERVACAO"},
        {edtHistorico, "CODIGO_HISTORICO"},
        {edtDescricaoHistorico, "DESCRICAO_HISTORICO"},
    };
    for (const auto &[controle, campo] : campos)
        m_fonte->liga(controle, QString::fromLatin1(campo));
    // FormShow disables this field for lines of automatic origin, and the account rule is not run
    // on leaving it in that state.
    m_fonte->setAoSair(edtEmpenho, [this] {
        if (edtEmpenho->isEnabled())
            m_custo.saiConta();
    });
    m_fonte->setAoSair(edtObjetoCusto, [this] { m_custo.saiObjeto(); });
    m_fonte->setAoSair(edtHistorico, [this] { m_custo.saiHistorico(); });

    using P = CustoTituloPagar::Pesquisa;
    const std::tuple<QLineEdit *, QToolButton *, P> pesquisas[] = {
        {edtObjetoCusto, btnObjetoCusto, P::Objeto},
        {edtEmpenho, btnEmpenho, P::Conta},
        {edtHistorico, btnHistorico, P::Historico},
    };
    for (const auto &[e, botao, qual] : pesquisas) {
        // The init captures copy the loop's structured bindings, which a lambda cannot capture by
        // plain name before C++20.
        conecta(botao, &QToolButton::clicked, this, [this, e = e, qual = qual](bool) {
            QVariant escolhido;
            // Focus moves to the code field before the search opens, with the data source's events
            // suspended just for the move. The guard object ends with this block, so the search
            // and escolhe run outside the suspension.
            if (podeReceberFoco(e)) {
                auto suspensao = m_fonte->suspendeEventos();
                e->setFocus(Qt::OtherFocusReason);
            }
            // A search that returns false leaves the line as it was; escolhe receives only a
            // confirmed choice.
            if (abrePesquisaTitulo(m_custo.pesquisa(qual), escolhido))
                m_custo.escolhe(qual, escolhido);
        });
        // F3 in the field presses its button, which must be usable
        auto *f3 = new QShortcut(QKeySequence(Qt::Key_F3), e, nullptr, nullptr, Qt::WidgetShortcut);
        // The shortcut goes through click(), so F3 and the mouse share the handler above.
        connect(f3, &QShortcut::activated, botao, [botao = botao] {
            if (botao->isEnabled())
                botao->click();
        });
    }

    FirstTabField = edtValor;
    // Called once all the widgets exist, since it writes to lblEmpenho, gbDestino and pnlHistorico
    // without a null check.
    retraduz();
    resize(560, 380);
}

TF_Titulo_Pagar_Detalhe_Custo::~TF_Titulo_Pagar_Detalhe_Custo() = default;

void TF_Titulo_Pagar_Detalhe_Custo::retraduz()
{
    TF_DetailGrid2::retraduz();
    setWindowTitle(QCoreApplication::translate("TF_Titulo_Pagar_Detalhe_Custo", "Distribuição Financeira"));
    const std::pair<const char *, const char *> rotulos[] = {
        {"lblValor", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Custo", "Valor")},
        {"lblObjetoCusto", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Custo", "Objeto Custo")},
        {"lblObservacao", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Custo", "Observaçâo")},
        {"lblDistribuido", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Custo", "Distribuído")},
        {"lblADistribuir", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Custo", "A Distribuir")},
    };
    // A name without a matching label is skipped silently, and that caption simply stays empty.
    for (const auto &[nome, legenda] : rotulos)
        if (auto *l = findChild<QLabel *>(QString::fromLatin1(nome)))
            l->setText(tr_(legenda));
    lblEmpenho->setText(m_custo.unificado() ? QCoreApplication::translate("TF_Titulo_Pagar_Detalhe_Custo", "Conta Contábil") : QCoreApplication::translate("TF_Titulo_Pagar_Detalhe_Custo", "Empenho"));
    gbDestino->setTitle(QCoreApplication::translate("TF_Titulo_Pagar_Detalhe_Custo", "Destino"));
    pnlHistorico->setTitle(QCoreApplication::translate("TF_Titulo_Pagar_Detalhe_Custo", "Histórico Contábil"));
}

// Maps a dataset field name to the edit that can take focus. Other names, OBSERVACAO among them,
// give nullptr, and foca then does nothing.
QLineEdit *TF_Titulo_Pagar_Detalhe_Custo::controle(const QString &campo) const
{
    if (campo == QLatin1String("CODIGO_EMPENHO"))
        return edtEmpenho;
    if (campo == QLatin1String("CODIGO_OBJETO_CUSTO"))
        return edtObjetoCusto;
    if (campo == QLatin1String("CODIGO_HISTORICO"))
        return edtHistorico;
    if (campo == QLatin1String("VALOR"))
        return edtValor;
    return nullptr;
}

void TF_Titulo_Pagar_Detalhe_Custo::foca(const QString &campo)
{
    QLineEdit *e = controle(campo);
    if (e && podeReceberFoco(e)) {
        auto suspensao = m_fonte->suspendeEventos();
        e->setFocus(Qt::OtherFocusReason);
    }
}

// The field becomes read-only instead of disabled, so it can still take focus and its text can be
// copied. Only the button is really disabled.
void TF_Titulo_Pagar_Detalhe_Custo::objetoEditavel(bool on)
{
    edtObjetoCusto->setReadOnly(!on);
    btnObjetoCusto->setEnabled(on);
}

void TF_Titulo_Pagar_Detalhe_Custo::rotulaContaContabil(const QString &texto) { lblContaContabil->setText(texto); }

void TF_Titulo_Pagar_Detalhe_Custo::mostraTotais()
{
    const Decimal distribuido = m_custo.distribuido();
    // With no total rows the distributed amount is left blank, while the amount still to
    // distribute is shown in either case.
    const bool semLinhas = m_custo.Q_Total_Custo.IsEmpty();
    edtDistribuido->setText(semLinhas ? QString() : m_custo.formata(distribuido));
    edtADistribuir->setText(m_custo.formata(m_custo.aDistribuir()));
}

void TF_Titulo_Pagar_Detalhe_Custo::FormShow()
{
    TF_DetailGrid2::FormShow();
    B_Grava->setEnabled(true);
    // The configuration is read before unificado() and visualizaHistorico() are asked below.
    m_custo.leConfiguracao();
    db::Query &q = m_custo.Q_Custo_Titulo_Pagar;
    // The origin is trimmed before the comparison, so a padded "A " also counts as automatic and
    // locks both the account and the cost object with their buttons.
    const bool automatica = q.FieldByName(QStringLiteral("ORIGEM")).AsString().trimmed() == QLatin1String("A");
    for (QWidget *w : {static_cast<QWidget *>(edtEmpenho), static_cast<QWidget *>(btnEmpenho),
                       static_cast<QWidget *>(edtObjetoCusto), static_cast<QWidget *>(btnObjetoCusto)})
        w->setEnabled(!automatica);
    // Undoes a read-only state that objetoEditavel(false) may have left from an earlier line; the
    // loop above resets only the enabled state.
    edtObjetoCusto->setReadOnly(false);
    // The constructor already set this caption through retraduz, before this window had read the
    // configuration, so it is set again here.
    lblEmpenho->setText(m_custo.unificado() ? QCoreApplication::translate("TF_Titulo_Pagar_Detalhe_Custo", "Conta Contábil") : QCoreApplication::translate("TF_Titulo_Pagar_Detalhe_Custo", "Empenho"));
    lblContaContabil->setVisible(!m_custo.unificado());
    rotulaContaContabil(QString());
    pnlHistorico->setVisible(m_custo.visualizaHistorico());
    mostraTotais();
    // Applies only to an existing line being edited; a line being inserted skips this step. The
    // account rule is added only with the unified chart.
    if (q.State() == db::EstadoDataset::Editando) {
        // what the line's object and account allow, as if they had just been typed
        auto suspensao = m_fonte->suspendeEventos();
        guarda(this, [this] { m_custo.saiObjeto(); });
        if (m_custo.unificado())
            guarda(this, [this] { m_custo.regraConta(); });
    }
}

void TF_Titulo_Pagar_Detalhe_Custo::Grava()
{
    if (emEdicao()) {
        // Must come before exigeConta. If the user types an account and saves without leaving the
        // field, the check would otherwise still see the old value in the record.
        MainTable->UpdateRecord();   // what the focused field holds counts
        // The result is not tested, so only an exception from this call can keep the inherited
        // save from running.
        m_custo.exigeConta();
    }
    TF_DetailGrid2::Grava();
}

bool TF_Titulo_Pagar_Detalhe_Custo::FormClose()
{
    // If the base class refuses to close, the window stays open and aoFechar is not called. The
    // callback is optional, hence the test before the call.
    if (!TF_DetailGrid2::FormClose())
        return false;
    if (aoFechar)
        aoFechar();
    return true;
}

} // namespace kalve
