/*
 * Fills one page of the title window with the title's cost lines, its amounts, an allocation table
 * box and the buttons that work through the line dialog. monta builds and connects the widgets and
 * has to run before the other page methods, which use them. For each title aoMostrarTitulo clears
 * the page, abre opens the lines and aoSelecionar sets the buttons and has the lines generated.
 * Queries and rules sit in CustoTituloPagar, which reaches back through the VisaoCusto methods.
 * When the current line changes, the totals query is opened again, and its signals redraw the
 * amounts here and in the dialog.
 */
#include "PaginaCusto.h"

#include "PesquisaTituloDialogo.h"
#include "U_Titulo_Pagar_Detalhe.h"
#include "U_Titulo_Pagar_Detalhe_Custo.h"

#include "db/Query.h"
#include "framework/Guarda.h"
#include "framework/dados/FonteDados.h"
#include "framework/grade/Grade.h"
#include "payables/nucleo/Gravar.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace kalve {

namespace {

QString tr_(const char *s) { return QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", s); }

// Makes a box that only displays: NoFocus also keeps it out of the tab order. A width of 0 leaves
// the size to the layout.
QLineEdit *mostrador(QWidget *pai, const char *nome, int largura)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    if (largura)
        e->setFixedWidth(largura);
    return e;
}

} // namespace

PaginaCusto::PaginaCusto(TF_Titulo_Pagar_Detalhe &janela)
    : PaginaTitulo(janela),
      m_custo(std::make_unique<CustoTituloPagar>(janela.Q_TituloPagar(), janela.Q_TituloPagar().connection(),
                                                 Mensagens::atual(), *this))
{
}

PaginaCusto::~PaginaCusto()
{
    // The window's rules hold a lambda that captures this page, so it has to be emptied before the
    // page goes.
    janela().regras().aoGerarCusto = {};
    // the dialog works on this page's lines, which go with it
    delete F_Titulo_Pagar_Detalhe_Custo;
}

// Runs f for a signal of the page's widgets while this page lives (the widgets outlive it, since
// the window deletes them after its pages); errors go to the application's handler.
template <typename Emissor, typename Sinal, typename Funcao>
void PaginaCusto::liga(Emissor *emissor, Sinal sinal, Funcao f)
{
    // The context object m_ligacoes cuts the connection when it is destroyed. The generic
    // parameter pack swallows the signal's arguments, so the handlers take none.
    QObject::connect(emissor, sinal, m_ligacoes.get(), [this, f](auto &&...) { guarda(m_pagina, f); });
}

void PaginaCusto::monta(QWidget *pagina)
{
    m_pagina = pagina;
    // the page's frame as the window made it gives way to the page's content
    delete pagina->findChild<QFrame *>(pagina->objectName() + QStringLiteral("_Quadro"));
    auto *v = qobject_cast<QVBoxLayout *>(pagina->layout());
    if (!v)
        v = new QVBoxLayout(pagina);

    auto *topo = new QHBoxLayout;
    edtValorTitulo = mostrador(pagina, "edtValorTitulo", 120);
    edtDistribuido = mostrador(pagina, "edtDistribuido", 120);
    edtADistribuir = mostrador(pagina, "edtADistribuir", 120);
    // The labels get no text here. retraduz finds them by these object names, so a name changed
    // here must be changed there too.
    for (const auto &[nome, e] : {std::pair{"lblValorTitulo", edtValorTitulo}, std::pair{"lblDistribuido", edtDistribuido},
                                  std::pair{"lblADistribuir", edtADistribuir}}) {
        e->setAlignment(Qt::AlignRight);
        auto *l = new QLabel(pagina);
        l->setObjectName(QString::fromLatin1(nome));
        topo->addWidget(l);
        topo->addWidget(e);
    }
    topo->addStretch();
    gbTabela = new QGroupBox(pagina);
    gbTabela->setObjectName(QStringLiteral("gbTabela"));
    auto *t = new QHBoxLayout(gbTabela);
    edtTabela = new QLineEdit(gbTabela);
    edtTabela->setObjectName(QStringLiteral("edtTabela"));
    edtTabela->setFixedWidth(70);
    edtDescricaoTabela = mostrador(gbTabela, "edtDescricaoTabela", 0);
    edtDescricaoTabela->setMinimumWidth(200);
    t->addWidget(edtTabela);
    t->addWidget(edtDescricaoTabela, 1);
    topo->addWidget(gbTabela);
    v->addLayout(topo);

    auto *meio = new QHBoxLayout;
    grdCusto = new Grade(pagina);
    grdCusto->setObjectName(QStringLiteral("grdCusto"));
    grdCusto->setDataset(&m_custo->Q_Custo_Titulo_Pagar);
    QList<ColunaGrade> colunas;
    // The order of the columns matters: retraduz writes the captions to positions 0, 1 and 2.
    for (const auto &[campo, largura] : {std::pair{"VALOR", 110}, std::pair{"DESCRICAO_OBJETO_CUSTO", 260},
                                         std::pair{"DESCRICAO_EMPENHO", 300}}) {
        ColunaGrade c;
        c.campo = QString::fromLatin1(campo);
        c.largura = largura;
        if (c.campo == QLatin1String("VALOR"))
            c.formato = QStringLiteral("##,###,##0.00");
        colunas << c;
    }
    grdCusto->setColunas(colunas);
    meio->addWidget(grdCusto, 1);
    auto *botoes = new QVBoxLayout;
    // The pairs carry the addresses of the button members, so the loop stores each new button in
    // its member.
    for (const auto &[nome, b] : {std::pair{"B_AdicionaCusto", &B_AdicionaCusto}, std::pair{"B_ModificaCusto", &B_ModificaCusto},
                                  std::pair{"B_ExcluiCusto", &B_ExcluiCusto}}) {
        *b = new QToolButton(pagina);
        (*b)->setObjectName(QString::fromLatin1(nome));
        (*b)->setMinimumWidth(90);
        botoes->addWidget(*b);
    }
    botoes->addStretch();
    meio->addLayout(botoes);
    v->addLayout(meio, 1);

    liga(B_AdicionaCusto, &QToolButton::clicked, [this] { B_AdicionaCustoClick(); });
    liga(B_ModificaCusto, &QToolButton::clicked, [this] { B_ModificaCustoClick(); });
    liga(B_ExcluiCusto, &QToolButton::clicked, [this] { B_ExcluiCustoClick(); });
    // the permission first, then whatever the button allows
    liga(grdCusto->visao(), &QAbstractItemView::doubleClicked, [this] { B_ModificaCustoClick(); });
    // editingFinished comes on Enter or when the focus leaves, so the description is looked up for
    // a finished code and not at each key.
    liga(edtTabela, &QLineEdit::editingFinished, [this] { saiTabela(); });
    // WidgetShortcut limits F3 to the moments when edtTabela itself has the focus.
    auto *f3 = new QShortcut(QKeySequence(Qt::Key_F3), edtTabela, nullptr, nullptr, Qt::WidgetShortcut);
    liga(f3, &QShortcut::activated, [this] {
        if (!edtTabela->isReadOnly() && edtTabela->isEnabled())
            pesquisaTabela();
    });

    // the totals follow the line on screen
    liga(&m_custo->Q_Custo_Titulo_Pagar, &db::Query::registroMudou, [this] {
        if (m_custo->Q_Custo_Titulo_Pagar.Active())
            m_custo->abreTotais();
    });
    // Closing is handled like opening: mostraTotais checks whether the query is active and blanks
    // the amounts when it is not.
    liga(&m_custo->Q_Total_Custo, &db::Query::aberto, [this] { mostraTotais(); });
    liga(&m_custo->Q_Total_Custo, &db::Query::fechado, [this] { mostraTotais(); });
    // The title's value is bound to the data source, which is why mostraTotais sets only the other
    // two boxes.
    janela().DS_TituloPagar().liga(edtValorTitulo, QStringLiteral("VALOR"));
    m_custo->trataErro = [this](const std::exception &e) { trataExcecao(m_pagina, e); };
    janela().regras().aoGerarCusto = [this] { m_custo->GeraCustoTituloPagar(); };

    F_Titulo_Pagar_Detalhe_Custo = new TF_Titulo_Pagar_Detalhe_Custo(*m_custo, &janela());
    // The dialog may have changed the lines, so the totals are read again when it closes.
    F_Titulo_Pagar_Detalhe_Custo->aoFechar = [this] { m_custo->abreTotais(); };
}

void PaginaCusto::retraduz()
{
    const std::pair<const char *, const char *> rotulos[] = {
        {"lblValorTitulo", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Valor Título")},
        {"lblDistribuido", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Distribuído")},
        {"lblADistribuir", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "A Distribuir")},
    };
    for (const auto &[nome, legenda] : rotulos)
        if (auto *l = m_pagina->findChild<QLabel *>(QString::fromLatin1(nome)))
            l->setText(tr_(legenda));
    gbTabela->setTitle(QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Tabela"));
    B_AdicionaCusto->setText(QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "A&diciona"));
    B_ModificaCusto->setText(QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "M&odifica"));
    B_ExcluiCusto->setText(QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "E&xclui"));
    QList<ColunaGrade> colunas = grdCusto->colunas();
    colunas[0].legenda = QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Valor");
    colunas[1].legenda = QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Objeto Custo");
    // This caption depends on unificado(), so it can differ from one title to the next;
    // aoMostrarTitulo calls retraduz after reading the configuration for that reason.
    colunas[2].legenda = m_custo->unificado() ? QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Conta Contábil") : QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", "Empenho");
    grdCusto->setColunas(colunas);
}

void PaginaCusto::aoMostrarTitulo()
{
    m_custo->leConfiguracao();
    // nothing of the title shown before stays on the page
    m_custo->Q_Custo_Titulo_Pagar.Close();
    m_custo->Q_Total_Custo.Close();
    gbTabela->setVisible(m_custo->unificado());
    edtTabela->clear();
    edtDescricaoTabela->clear();
    retraduz();
}

void PaginaCusto::abre() { m_custo->abreLinhas(); }

void PaginaCusto::aoSelecionar()
{
    // The consultation disabled every grid; the lines are read here, never typed into.
    grdCusto->visao()->setEnabled(true);
    const CustoTituloPagar::Botoes b = m_custo->botoesPermitidos();
    B_AdicionaCusto->setEnabled(b.adiciona);
    B_ModificaCusto->setEnabled(b.modifica);
    B_ExcluiCusto->setEnabled(b.exclui);
    m_custo->GeraCustoTituloPagar();
}

// There are three cases. With the query closed both boxes are blank; open without rows, only what
// is left to distribute is shown; open with rows, both are shown.
void PaginaCusto::mostraTotais()
{
    CustoTituloPagar &c = *m_custo;
    const bool aberto = c.Q_Total_Custo.Active();
    const bool comLinhas = aberto && !c.Q_Total_Custo.IsEmpty();
    edtDistribuido->setText(comLinhas ? c.formata(c.distribuido()) : QString());
    edtADistribuir->setText(aberto ? c.formata(c.aDistribuir()) : QString());
    // The totals signals are connected in monta before the dialog is created, so the pointer can
    // still be null here.
    if (F_Titulo_Pagar_Detalhe_Custo && F_Titulo_Pagar_Detalhe_Custo->isVisible())
        F_Titulo_Pagar_Detalhe_Custo->mostraTotais();
}

void PaginaCusto::B_AdicionaCustoClick()
{
    // No result is tested, so only an exception from this call stops the click; guarda in liga
    // receives it.
    m_custo->PermissaoDistribuicao(CustoTituloPagar::Adicionar);
    db::Query &t = janela().Q_TituloPagar();
    // On an unchanged title in browse state the first click ends here, with the title in edit. A
    // second click no longer finds it in browse state and goes on to save and open the dialog.
    if (t.State() == db::EstadoDataset::Navegando && !m_custo->valorDoTituloMudou()) {
        t.Edit();
        return;
    }
    Gravar(t);
    F_Titulo_Pagar_Detalhe_Custo->NovoRegistro(m_custo->Q_Custo_Titulo_Pagar);
    // If the save or the dialog left the title out of edit, it is put back, so that the next click
    // does not stop at the branch above.
    if (!t.EmEdicao())
        t.Edit();
}

void PaginaCusto::B_ModificaCustoClick()
{
    m_custo->PermissaoDistribuicao(CustoTituloPagar::Alterar);
    db::Query &linhas = m_custo->Q_Custo_Titulo_Pagar;
    // The grid's double click gets here without passing through the button, so the enabled state
    // has to be tested as well. Without a line there is nothing to change.
    if (!B_ModificaCusto->isEnabled() || !linhas.Active() || linhas.IsEmpty())
        return;
    db::Query &t = janela().Q_TituloPagar();
    // A title that is merely in edit with the same value is not saved; the dialog then opens
    // directly on the line.
    if (t.State() == db::EstadoDataset::Inserindo || m_custo->valorDoTituloMudou()) {
        Gravar(t);
        linhas.Edit();
    }
    F_Titulo_Pagar_Detalhe_Custo->AlteraRegistro(linhas);
}

void PaginaCusto::B_ExcluiCustoClick()
{
    m_custo->PermissaoDistribuicao(CustoTituloPagar::Excluir);
    db::Query &linhas = m_custo->Q_Custo_Titulo_Pagar;
    if (!linhas.Active() || linhas.IsEmpty())
        return;
    F_Titulo_Pagar_Detalhe_Custo->ExcluiRegistro(linhas);
    // Comes after the delete so that it looks at the lines that remain; with no line to delete it
    // is not reached.
    m_custo->avisaFaltaDistribuir();
}

void PaginaCusto::saiTabela()
{
    // The trim serves only to tell a blank code, which clears the description without a lookup;
    // the lookup itself gets the text as typed.
    edtDescricaoTabela->setText(edtTabela->text().trimmed().isEmpty() ? QString()
                                                                       : m_custo->descricaoTabelaRateio(edtTabela->text()));
}

void PaginaCusto::pesquisaTabela()
{
    QVariant escolhido;
    // A cancelled search or a null choice leaves the code and its description as they were.
    if (!abrePesquisaTitulo(m_custo->pesquisa(CustoTituloPagar::Pesquisa::TabelaRateio), escolhido) || escolhido.isNull())
        return;
    edtTabela->setText(escolhido.toString());
    // setText does not raise editingFinished, so the description has to be fetched by hand.
    saiTabela();
}

// ---------------------------------------------------------------- VisaoCusto

void PaginaCusto::saiDoValorDoTitulo()
{
    QLineEdit *valor = janela().edtValor;
    if (!valor->hasFocus())
        return;
    // Taking the focus away makes the value box finish its edit. Where edtJurosMulta cannot take
    // the focus, clearFocus has the same effect.
    if (podeReceberFoco(janela().edtJurosMulta))
        janela().edtJurosMulta->setFocus(Qt::OtherFocusReason);
    else
        valor->clearFocus();
}

// This method and the two after it use the dialog without testing the pointer. CustoTituloPagar
// has had this view since the constructor, but must not call them before monta has created the
// dialog.
void PaginaCusto::foca(const QString &campo) { F_Titulo_Pagar_Detalhe_Custo->foca(campo); }

void PaginaCusto::objetoEditavel(bool on) { F_Titulo_Pagar_Detalhe_Custo->objetoEditavel(on); }

void PaginaCusto::rotulaContaContabil(const QString &texto) { F_Titulo_Pagar_Detalhe_Custo->rotulaContaContabil(texto); }

} // namespace kalve
