/*
 * Runs the payment-modality page: a grid with the title's modalities, the portfolio amount above
 * it and the commands on the rows. Control comes together in leEAplica, which reads the rows, has
 * the amounts calculated and applies the result to the add button, to the window's favoured-party
 * controls and, when there is one to store, to the portfolio amount. Opening the page, returning
 * to it and using a command lead there. aoMostrarTitulo has to run first for each title, because
 * it sets v_nota_entrada_fechado, which limits what leEAplica may enable.
 */
#include "PaginaModalidadePagamento.h"

#include "U_Titulo_Pagar_Detalhe.h"

#include "framework/Guarda.h"
#include "payables/nucleo/HistoricoPagamento.h"
#include "shared/RotinasServidor.h"
#include "framework/grade/Grade.h"
#include "framework/janelas/C_Global_Form5.h"
#include "shared/FormatoExibicao.h"
#include "shared/Mensagens.h"
#include "shared/Sessao.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace kalve {

namespace {
QString tr_(const char *s) { return QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", s); }
} // namespace

PaginaModalidadePagamento::PaginaModalidadePagamento(TF_Titulo_Pagar_Detalhe &janela)
    : PaginaTitulo(janela), m_modalidades(janela.Q_TituloPagar(), Data_Base())
{
}

PaginaModalidadePagamento::~PaginaModalidadePagamento() = default;

void PaginaModalidadePagamento::monta(QWidget *pagina)
{
    auto *v = new QVBoxLayout(pagina);
    v->setContentsMargins(4, 4, 4, 4);
    auto *topo = new QHBoxLayout;
    lblValorCarteira = new QLabel(pagina);
    lblValorCarteira->setObjectName(QStringLiteral("lblValorCarteira"));
    DBText1 = new QLabel(pagina);
    DBText1->setObjectName(QStringLiteral("DBText1"));
    DBText1->setMinimumWidth(120);
    QFont negrito = DBText1->font();
    negrito.setBold(true);
    DBText1->setFont(negrito);
    QPalette p = DBText1->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 128));
    DBText1->setPalette(p);
    topo->addWidget(lblValorCarteira);
    topo->addWidget(DBText1);
    topo->addStretch(1);
    v->addLayout(topo);

    auto *meio = new QHBoxLayout;
    DBGrid3 = new Grade(pagina);
    DBGrid3->setObjectName(QStringLiteral("DBGrid3"));
    DBGrid3->setDataset(&m_modalidades.Q_Titulo_Modalidade);
    meio->addWidget(DBGrid3, 1);
    auto *botoes = new QVBoxLayout;
    auto botao = [&](const char *nome) {
        auto *b = new QPushButton(pagina);
        b->setObjectName(QLatin1String(nome));
        b->setMinimumWidth(90);
        botoes->addWidget(b);
        return b;
    };
    B_AdicionaModalidade = botao("B_AdicionaModalidade");
    B_ModificaModalidade = botao("B_ModificaModalidade");
    B_ExcluiModalidade = botao("B_ExcluiModalidade");
    botoes->addStretch(1);
    meio->addLayout(botoes);
    v->addLayout(meio, 1);

    QWidget *dono = &janela();
    conecta(B_AdicionaModalidade, &QPushButton::clicked, dono, [this](bool) { AdicionaClick(); });
    conecta(B_ModificaModalidade, &QPushButton::clicked, dono, [this](bool) { ModificaClick(); });
    conecta(B_ExcluiModalidade, &QPushButton::clicked, dono, [this](bool) { ExcluiClick(); });
    // A double click on a row stands for the change button. The view sends the signal whatever the
    // button's state, so that state has to be checked here.
    conecta(DBGrid3->visao(), &QTableView::doubleClicked, dono, [this](const QModelIndex &) {
        if (B_ModificaModalidade->isEnabled())
            ModificaClick();
    });

    PopupMenuModalidade = new QMenu(pagina);
    PopupMenuModalidade->setObjectName(QStringLiteral("PopupMenuModalidade"));
    // Ties each button to a key and to the method its click already calls, so the button, the menu
    // entry and the key share one path.
    const struct {
        QPushButton *botao;
        QKeySequence atalho;
        void (PaginaModalidadePagamento::*acao)();
    } itens[] = {{B_AdicionaModalidade, QKeySequence(Qt::Key_Insert), &PaginaModalidadePagamento::AdicionaClick},
                 {B_ModificaModalidade, QKeySequence(Qt::Key_Return), &PaginaModalidadePagamento::ModificaClick},
                 {B_ExcluiModalidade, QKeySequence(Qt::CTRL | Qt::Key_Delete), &PaginaModalidadePagamento::ExcluiClick}};
    for (const auto &i : itens) {
        QAction *a = PopupMenuModalidade->addAction(QString());
        a->setShortcut(i.atalho);
        // The key counts only while the grid's view or something inside it has the focus. With the
        // default window-wide context, Return and Insert would be caught everywhere in the window.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // Keeps the button with its action; the popup handler reads the enabled state through it,
        // and retraduz the caption.
        a->setProperty("botao", QVariant::fromValue<QObject *>(i.botao));
        DBGrid3->visao()->addAction(a);
        // Copied because the loop's table is local to monta and no longer exists when the action
        // is triggered.
        auto acao = i.acao;
        QPushButton *b = i.botao;
        // The button is asked at the moment of the trigger, since the action's own enabled state
        // is only brought up to date when the menu opens.
        conecta(a, &QAction::triggered, dono, [this, b, acao](bool) {
            if (b->isEnabled())
                (this->*acao)();
        });
    }
    DBGrid3->visao()->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(DBGrid3->visao(), &QWidget::customContextMenuRequested, PopupMenuModalidade, [this](const QPoint &pos) {
        for (QAction *a : PopupMenuModalidade->actions())
            a->setEnabled(qobject_cast<QPushButton *>(a->property("botao").value<QObject *>())->isEnabled());
        // For a scrolling view the requested position is relative to its viewport and not to its
        // frame, so the viewport has to do the mapping.
        PopupMenuModalidade->popup(DBGrid3->visao()->viewport()->mapToGlobal(pos));
    });

    retraduz();
}

void PaginaModalidadePagamento::retraduz()
{
    lblValorCarteira->setText(tr_(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Valor Carteira")));
    B_AdicionaModalidade->setText(tr_(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Ad&iciona")));
    B_ModificaModalidade->setText(tr_(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "&Modifica")));
    B_ExcluiModalidade->setText(tr_(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Excl&ui")));
    // The menu entries copy their texts from the buttons, so the buttons must have been translated
    // first.
    const QList<QAction *> acoes = PopupMenuModalidade->actions();
    for (int i = 0; i < acoes.size(); ++i)
        acoes[i]->setText(qobject_cast<QPushButton *>(acoes[i]->property("botao").value<QObject *>())->text());
    QList<ColunaGrade> lista = colunasTraduzidas("TF_Titulo_Pagar_Detalhe", {
        {"CODIGO_BANCO_MODALIDADE", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Banco"), 50},
        {"MODALIDADE_PAGAMENTO", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Modalidade"), 70},
        {"DESCRICAO_MODALIDADE", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Descrição"), 220},
        {"VALOR", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Valor"), 90},
        {"CODIGO_BANCO_FORNECEDOR", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Banco Fornecedor"), 70},
        {"CODIGO_AGENCIA_FORNECEDOR", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Agencia Fornecedor"), 80},
        {"DIGITO_AGENCIA_FORNECEDOR", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Dígito"), 45},
        {"CONTA_CORRENTE_FORNECEDOR", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "CC Fornecedor"), 90},
        {"DIGITO_CONTA_FORNECEDOR", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Dígito"), 45},
    });
    // Index 3 is VALOR, the only column with a number format. Inserting or moving a column above
    // it means changing this index.
    lista[3].formato = QStringLiteral("##,###,##0.00");
    DBGrid3->setColunas(lista);
}

void PaginaModalidadePagamento::desativa()
{
    // The mouse attribute also covers the grid's children, but a focus policy does not pass down,
    // so the view inside needs its own. The enabled state is left alone throughout, and the rules
    // that set it go on working.
    DBGrid3->setAttribute(Qt::WA_TransparentForMouseEvents);
    DBGrid3->visao()->setFocusPolicy(Qt::NoFocus);
    for (QPushButton *b : {B_AdicionaModalidade, B_ModificaModalidade, B_ExcluiModalidade}) {
        b->setAttribute(Qt::WA_TransparentForMouseEvents);
        b->setFocusPolicy(Qt::NoFocus);
    }
}

// Closes both queries so that rows of the previous title do not stay on show, and reads the
// closed-invoice flag again for the new one. The add button is not decided here but in leEAplica.
void PaginaModalidadePagamento::aoMostrarTitulo()
{
    db::Query &t = janela().Q_TituloPagar();
    m_modalidades.Q_Titulo_Modalidade.Close();
    m_modalidades.Q_Total_Modalidade.Close();
    v_nota_entrada_fechado = m_modalidades.notaEntradaFechada();
    // Rows of a closed invoice or of an entry taxation are changed here, not added; a closed
    // invoice's are not removed either.
    const bool tributacao = !t.FieldByName(QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA")).IsNull();
    // When neither case applies, both buttons keep the state they already have.
    if (v_nota_entrada_fechado || tributacao) {
        B_ModificaModalidade->setEnabled(true);
        B_ExcluiModalidade->setEnabled(!v_nota_entrada_fechado);
    }
    // The favoured party is chosen on the title only while no modality names it.
    db::Query q(Data_Base());
    // Counted in the database because the page's own rows are not read yet at this point. Once
    // they are, leEAplica replaces this answer with favorecidoEditavel.
    q.setText(QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.TITULO_PAGAR_MODALIDADE WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE"));
    q.ParamByName(QStringLiteral("CHAVE")).setValue(t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    q.Open();
    // COUNT(*) gives one row even when nothing matches, so field 0 is there to read; a title
    // without modalities gives 0 and unlocks the favoured party.
    const bool semModalidades = q.Fields(0).AsInteger() == 0;
    q.Close();
    janela().edtFavorecido->setEnabled(semModalidades);
    janela().btnFavorecido->setEnabled(semModalidades);
    mostraValorCarteira();
}

// The flag tells the selection that follows that the rows are fresh. On the first showing this
// method reads, aoSelecionar skips its own read and clears the flag, and the next return to the
// page reads again.
void PaginaModalidadePagamento::abre()
{
    leEAplica();
    m_lidaAgora = true;
}

void PaginaModalidadePagamento::aoSelecionar()
{
    if (!m_lidaAgora)
        leEAplica();
    // Cleared each time, so one abre spares one read and no more.
    m_lidaAgora = false;
}

// The order counts: the calculation needs the rows just opened, the add button and the portfolio
// amount follow from its result, and the amount is shown last.
void PaginaModalidadePagamento::leEAplica()
{
    m_modalidades.abre();
    db::Connection &conn = Data_Base();
    const Decimal baixadoSemModalidade = HistoricoPagamento::ValorBaixadoSemModalidade(
        conn, janela().Q_TituloPagar().FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsInteger(), DataServidor(conn).date());
    const CarteiraTitulo c = m_modalidades.calcula(janela().regras().CalculaValorAtualizado(), baixadoSemModalidade);
    // There are three outcomes: not allowed disables the button, allowed with an open invoice
    // enables it, and allowed with a closed invoice leaves it as it was.
    if (!c.podeAdicionar)
        B_AdicionaModalidade->setEnabled(false);
    else if (!v_nota_entrada_fechado)
        B_AdicionaModalidade->setEnabled(true);
    // An empty optional means there is nothing to store, and then the user's rights are not read
    // either.
    if (c.valorCarteira) {
        // read here: the consultation opens the window without reading the user's rights
        const bool podeAtualizar = !lePermissoes(conn).NO_Update;
        const ModalidadesTitulo::Gravacao g = m_modalidades.gravaValorCarteira(*c.valorCarteira, podeAtualizar);
        // Only this result has the net amount worked out again; any other leaves it as it is.
        if (g == ModalidadesTitulo::Gravacao::NoRegistro)
            janela().regras().Calcula_Valor_Liquido();
    }
    janela().edtFavorecido->setEnabled(c.favorecidoEditavel);
    janela().btnFavorecido->setEnabled(c.favorecidoEditavel);
    // Comes after the possible store above, so that the label is refreshed from the title's record
    // with the new amount in place.
    mostraValorCarteira();
}

// Reads the title's record and not the calculation, which lets aoMostrarTitulo use it before
// anything is calculated. A null amount gives an empty label, while a zero is still formatted.
void PaginaModalidadePagamento::mostraValorCarteira()
{
    db::Campo &v = janela().Q_TituloPagar().FieldByName(QStringLiteral("VALOR_CARTEIRA"));
    DBText1->setText(v.IsNull() ? QString() : formataNumero(v.AsDecimal(), QStringLiteral(",0.00")));
}

void PaginaModalidadePagamento::janelaModalidadeIndisponivel()
{
    Mensagens::atual().informacao(
        tr_(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe",
                              "A janela \"Modalidade de Pagamento\" ainda não está disponível nesta versão.")));
}

void PaginaModalidadePagamento::AdicionaClick()
{
    db::Query &t = janela().Q_TituloPagar();
    // A title with pending changes is saved and then put back into editing, so the user can carry
    // on with it. One that is only being browsed skips this and enters editing further down,
    // unless the invoice is closed.
    if (t.State() == db::EstadoDataset::Inserindo || t.State() == db::EstadoDataset::Editando) {
        janela().Grava();
        t.Edit();
    }
    janelaModalidadeIndisponivel();
    if (!v_nota_entrada_fechado && t.State() == db::EstadoDataset::Navegando)
        t.Edit();
    leEAplica();
}

void PaginaModalidadePagamento::ModificaClick()
{
    db::Query &t = janela().Q_TituloPagar();
    // Narrower than the test in AdicionaClick: only a title still being inserted is saved here.
    // One being edited keeps its pending changes pending.
    if (t.State() == db::EstadoDataset::Inserindo) {
        janela().Grava();
        t.Edit();
    }
    janelaModalidadeIndisponivel();
    leEAplica();
}

// With no rows there is nothing to remove, and the command ends without a message. Otherwise the
// rows are read again afterwards, so the amounts and buttons match what is left.
void PaginaModalidadePagamento::ExcluiClick()
{
    if (m_modalidades.Q_Titulo_Modalidade.IsEmpty())
        return;
    janela().ExcluiRegistro(m_modalidades.Q_Titulo_Modalidade);
    leEAplica();
}

} // namespace kalve
