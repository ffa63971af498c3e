/*
 * Binds the informative pages of the title window to their queries: the entry invoice or
 * compensation, the conversion, the lists with a single grid, and the favoured party's document.
 * The pages with grids follow one path: the grids are built once, showing a title closes the
 * queries left from the one before, and opening the page reads by the key of the title on screen.
 * The favoured-party page differs, as it acts on selection and fills controls that belong to the
 * window. Grid captions come from column lists that are applied again whenever the language
 * changes.
 */
#include "PaginasInformativas.h"

#include "U_Titulo_Pagar_Detalhe.h"

#include "db/Query.h"
#include "framework/Controles.h"
#include "framework/Guarda.h"
#include "framework/grade/Grade.h"
#include "shared/FormatoExibicao.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace kalve {

namespace {

QString tr_(const char *s) { return QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", s); }

QVariant chaveDoTitulo(TF_Titulo_Pagar_Detalhe &j)
{
    return j.Q_TituloPagar().FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
}

// Gives an empty text when the query is closed, has no rows or lacks the field, so it can be asked
// before a title is on screen, as a language change may do. The value is trimmed because callers
// compare it exactly: "A" padded with blanks would not match.
QString origemDoTitulo(TF_Titulo_Pagar_Detalhe &j)
{
    db::Query &t = j.Q_TituloPagar();
    if (!t.Active() || t.IsEmpty())
        return {};
    db::Campo *c = t.FindField(QStringLiteral("ORIGEM"));
    return c ? c->AsString().trimmed() : QString();
}

// A value shown beside its caption, never typed into.
QLineEdit *mostrador(QWidget *pai, const QString &nome, bool valor)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setFixedWidth(valor ? 110 : 90);
    if (valor)
        e->setAlignment(Qt::AlignRight);
    return e;
}

// The consultation leaves every grid of the window disabled; these only show rows, which the
// clerk still has to scroll and pick (the invoice whose attachments " &Anexos" opens).
void liberaGrade(Grade *g) { g->visao()->setEnabled(true); }

// Formats the value by the field's own type and display format. A closed or empty query gives an
// empty text, so a box filled from it is cleared instead of keeping an old value.
QString textoValor(db::Query &q, const char *campo)
{
    if (!q.Active() || q.IsEmpty())
        return {};
    db::Campo &c = q.FieldByName(QLatin1String(campo));
    return formataValor(c.Value(), c.DataType, c.DisplayFormat);
}

// The attachments of one invoice, listed until the attachment window takes their place.
class AnexosNotaEntrada : public QDialog {
public:
    // Only borrows Q_Anexos: abreAnexos opens the query before creating the dialog and closes it
    // after the dialog is done.
    AnexosNotaEntrada(NotasEntradaTitulo &dados, QWidget *pai) : QDialog(pai)
    {
        setObjectName(QStringLiteral("F_AnexosNotaEntrada"));
        setWindowTitle(tr_(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Anexos")));
        auto *v = new QVBoxLayout(this);
        Grade *g = novaGradeInformativa(this, QStringLiteral("grdAnexos"), NotasEntradaTitulo::colunasAnexos(), &dados.Q_Anexos);
        v->addWidget(g, 1);
        auto *botoes = new QDialogButtonBox(QDialogButtonBox::Close, this);
        // The standard Close button has the reject role, so it is the rejected signal that it
        // sends.
        connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
        v->addWidget(botoes);
        resize(620, 300);
    }
};

} // namespace

Grade *novaGradeInformativa(QWidget *pai, const QString &nome, const QList<ColunaInformativa> &colunas, db::Query *ds)
{
    auto *g = new Grade(pai);
    // Has to come before the columns are set, because their names are built from the grid's object
    // name.
    g->setObjectName(nome);
    g->visao()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    retraduzGradeInformativa(g, colunas);
    g->setDataset(ds);
    return g;
}

// Used both for the first build and after a language change, since it replaces the whole column
// list instead of editing captions in place.
void retraduzGradeInformativa(Grade *g, const QList<ColunaInformativa> &colunas)
{
    QList<ColunaGrade> cs;
    for (const ColunaInformativa &c : colunas) {
        ColunaGrade col;
        col.campo = QLatin1String(c.campo);
        // Two grids may share one column list, as the origin and destination of a conversion do.
        // The grid's name in front keeps their column names apart.
        col.nome = g->objectName() + col.campo;
        col.legenda = tr_(c.legenda);
        col.largura = c.largura;
        col.formato = QLatin1String(c.formato);
        cs << col;
    }
    g->setColunas(cs);
}

void aplicaMascaraErp(QLineEdit *e, const QString &mascaraErp, const QString &valor)
{
    // a new mask reformats whatever the edit held: the value goes in again under it
    e->setInputMask(MascaraEntradaQt(mascaraErp));
    e->setText(valor);
    // setText leaves the cursor at the end; moving it back makes the masked value show from its
    // first character.
    e->setCursorPosition(0);
}

// ---------------------------------------------------------------- "Nota Entrada" / "Compensação"

PaginaNotaEntrada::PaginaNotaEntrada(TF_Titulo_Pagar_Detalhe &janela)
    : PaginaTitulo(janela), m_dados(janela.Q_TituloPagar().connection())
{
}

void PaginaNotaEntrada::monta(QWidget *pagina)
{
    // Kept so that the tab can be found by its page. Its index is looked up each time, and the
    // caption still reaches the right tab if tabs are moved or removed.
    m_aba = pagina;
    auto *v = new QVBoxLayout(pagina);
    pnlTotaisCompensacao = new QWidget(pagina);
    pnlTotaisCompensacao->setObjectName(QStringLiteral("pnlTotaisCompensacao"));
    auto *h = new QHBoxLayout(pnlTotaisCompensacao);
    h->setContentsMargins(0, 0, 0, 0);
    // Labels and boxes are appended in the order of camposTotais. abre and retraduz pair them with
    // that list by index, so the order and the number of entries must stay the same.
    for (const ColunaInformativa &c : NotasEntradaTitulo::camposTotais()) {
        auto *l = new QLabel(pnlTotaisCompensacao);
        l->setObjectName(QStringLiteral("lbl") + QLatin1String(c.campo));
        QLineEdit *e = mostrador(pnlTotaisCompensacao, QStringLiteral("edt") + QLatin1String(c.campo), true);
        h->addWidget(l);
        h->addWidget(e);
        h->addSpacing(8);
        m_rotulosTotais << l;
        m_totais << e;
    }
    h->addStretch();

    gbNotaEntrada = new QGroupBox(pagina);
    gbNotaEntrada->setObjectName(QStringLiteral("gbNotaEntrada"));
    auto *vn = new QVBoxLayout(gbNotaEntrada);
    grdNotaEntrada = novaGradeInformativa(gbNotaEntrada, QStringLiteral("grdNotaEntrada"),
                                          NotasEntradaTitulo::colunasNotaEntrada(), &m_dados.Q_NotaEntrada);
    vn->addWidget(grdNotaEntrada, 1);
    btnAnexos = new QPushButton(gbNotaEntrada);
    btnAnexos->setObjectName(QStringLiteral("btnAnexos"));
    // Disabled until abre finds invoices, and again each time another title is shown.
    btnAnexos->setEnabled(false);
    auto *hb = new QHBoxLayout;
    hb->addStretch();
    hb->addWidget(btnAnexos);
    vn->addLayout(hb);
    conecta(btnAnexos, &QPushButton::clicked, btnAnexos, [this](bool) { abreAnexos(); });

    gbTipoBaixa = new QGroupBox(pagina);
    gbTipoBaixa->setObjectName(QStringLiteral("gbTipoBaixa"));
    auto *vt = new QVBoxLayout(gbTipoBaixa);
    grdTipoBaixa = novaGradeInformativa(gbTipoBaixa, QStringLiteral("grdTipoBaixa"), NotasEntradaTitulo::colunasTipoBaixa(),
                                        &m_dados.Q_TipoBaixa);
    vt->addWidget(grdTipoBaixa);

    v->addWidget(pnlTotaisCompensacao);
    v->addWidget(gbNotaEntrada, 1);
    v->addWidget(gbTipoBaixa, 1);
}

// Origin "A" marks an advance. It is worked out from the current record at each call and not
// stored, so it follows the title; without a title the answer is false.
bool PaginaNotaEntrada::adiantamento() { return origemDoTitulo(janela()) == QLatin1String("A"); }

void PaginaNotaEntrada::aoMostrarTitulo()
{
    // An advance shows its compensation: the totals above, the invoices in a box of 132 and the
    // titles settled with it below.
    const bool a = adiantamento();
    pnlTotaisCompensacao->setVisible(a);
    gbTipoBaixa->setVisible(a);
    if (a) {
        gbNotaEntrada->setFixedHeight(132);
    } else {
        // setFixedHeight sets the minimum and the maximum together, so both have to be lifted
        // before the box can grow again after an advance was shown.
        gbNotaEntrada->setMinimumHeight(0);
        gbNotaEntrada->setMaximumHeight(QWIDGETSIZE_MAX);
    }
    QTabWidget *abas = janela().PageControl1;
    // The caption depends on the title's origin, so it has to be set for each title as well as for
    // each language.
    abas->setTabText(abas->indexOf(m_aba), LegendaPaginaNotaEntrada(origemDoTitulo(janela())));
    m_dados.fecha();
    // These boxes hold plain text and not a link to the query, so closing the query does not empty
    // them.
    for (QLineEdit *e : m_totais)
        e->clear();
    btnAnexos->setEnabled(false);
    liberaGrade(grdNotaEntrada);
    liberaGrade(grdTipoBaixa);
}

void PaginaNotaEntrada::abre()
{
    // The answer is taken once and used twice: it goes to the reading of the rows and decides
    // whether the totals are filled. For a title that is not an advance the boxes are emptied
    // without looking at Q_Total.
    const bool a = adiantamento();
    m_dados.abre(chaveDoTitulo(janela()), a);
    const QList<ColunaInformativa> &campos = NotasEntradaTitulo::camposTotais();
    for (int i = 0; i < campos.size(); ++i)
        m_totais[i]->setText(a ? textoValor(m_dados.Q_Total, campos[i].campo) : QString());
    btnAnexos->setEnabled(m_dados.temNotas());
}

void PaginaNotaEntrada::abreAnexos()
{
    // Checked again although the button is disabled without invoices, so that the method also
    // holds when called in another way.
    if (!m_dados.temNotas())
        return;
    m_dados.abreAnexos();
    AnexosNotaEntrada dialogo(m_dados, btnAnexos->window());
    mostraModal(&dialogo);
    // Closed only once the modal call has returned, because the dialog's grid shows this query
    // while it is up.
    m_dados.Q_Anexos.Close();
}

void PaginaNotaEntrada::retraduz()
{
    const QList<ColunaInformativa> &campos = NotasEntradaTitulo::camposTotais();
    for (int i = 0; i < campos.size(); ++i)
        m_rotulosTotais[i]->setText(tr_(campos[i].legenda));
    gbNotaEntrada->setTitle(tr_(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Nota Entrada")));
    gbTipoBaixa->setTitle(tr_(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Tipo Baixa")));
    btnAnexos->setText(tr_(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", " &Anexos")));
    retraduzGradeInformativa(grdNotaEntrada, NotasEntradaTitulo::colunasNotaEntrada());
    retraduzGradeInformativa(grdTipoBaixa, NotasEntradaTitulo::colunasTipoBaixa());
    QTabWidget *abas = janela().PageControl1;
    abas->setTabText(abas->indexOf(m_aba), LegendaPaginaNotaEntrada(origemDoTitulo(janela())));
}

// ---------------------------------------------------------------- "Conversão"

PaginaConversao::PaginaConversao(TF_Titulo_Pagar_Detalhe &janela)
    : PaginaTitulo(janela), m_dados(janela.Q_TituloPagar().connection())
{
}

void PaginaConversao::monta(QWidget *pagina)
{
    auto *v = new QVBoxLayout(pagina);
    auto *cabecalho = new QHBoxLayout;
    edtNumeroConversao = mostrador(pagina, QStringLiteral("edtNumeroConversao"), false);
    edtDataConversao = mostrador(pagina, QStringLiteral("edtDataConversao"), false);
    edtValorConversao = mostrador(pagina, QStringLiteral("edtValorConversao"), true);
    // This order is also the order of m_rotulos, and retraduz hands out its captions by the same
    // index.
    for (QLineEdit *e : {edtNumeroConversao, edtDataConversao, edtValorConversao}) {
        auto *l = new QLabel(pagina);
        // Drops the three letters "edt" from the box's name, so edtDataConversao gives
        // lblDataConversao.
        l->setObjectName(QStringLiteral("lbl") + e->objectName().mid(3));
        l->setBuddy(e);
        m_rotulos << l;
        cabecalho->addWidget(l);
        cabecalho->addWidget(e);
        cabecalho->addSpacing(8);
    }
    cabecalho->addStretch();
    v->addLayout(cabecalho);

    // Builds a titled box around a grid and gives both back, the box as the result and the grid
    // through g. Origin and destination differ only in their names and query.
    auto caixa = [&](const char *nome, const char *nomeGrade, db::Query *ds, Grade *&g) {
        auto *b = new QGroupBox(pagina);
        b->setObjectName(QLatin1String(nome));
        auto *l = new QVBoxLayout(b);
        g = novaGradeInformativa(b, QLatin1String(nomeGrade), ConversaoTitulo::colunas(), ds);
        // the title on screen stands out in bold navy wherever it appears
        g->estiloLinha = [this, ds](int linha) {
            // ds is captured by value, so each grid goes on testing rows of its own query after
            // this helper has returned. Rows of other titles keep the default style.
            return m_dados.ehOTitulo(*ds, linha) ? Grade::EstiloLinha{QColor(Qt::darkBlue), true} : Grade::EstiloLinha{};
        };
        l->addWidget(g);
        v->addWidget(b, 1);
        return b;
    };
    m_origem = caixa("gbConversaoOrigem", "grdConversaoOrigem", &m_dados.Q_ConversaoOrigem, grdConversaoOrigem);
    m_destino = caixa("gbConversaoDestino", "grdConversaoDestino", &m_dados.Q_ConversaoDestino, grdConversaoDestino);
}

void PaginaConversao::aoMostrarTitulo()
{
    // Closing the queries empties the grids, but the header boxes hold copies of the values and
    // are cleared separately below.
    for (db::Query *q : {&m_dados.Q_Conversao, &m_dados.Q_ConversaoOrigem, &m_dados.Q_ConversaoDestino})
        q->Close();
    for (QLineEdit *e : {edtNumeroConversao, edtDataConversao, edtValorConversao})
        e->clear();
    liberaGrade(grdConversaoOrigem);
    liberaGrade(grdConversaoDestino);
}

// The header comes from Q_Conversao and the grids from the other two queries. When that query
// returns no row, textoValor leaves the three boxes empty.
void PaginaConversao::abre()
{
    m_dados.abre(chaveDoTitulo(janela()));
    edtNumeroConversao->setText(textoValor(m_dados.Q_Conversao, "SEQUENCIAL_CONVERSAO"));
    edtDataConversao->setText(textoValor(m_dados.Q_Conversao, "DATA"));
    edtValorConversao->setText(textoValor(m_dados.Q_Conversao, "VALOR"));
}

void PaginaConversao::retraduz()
{
    // Must list the captions in the order in which monta created the labels and have at least as
    // many entries, since the loop below runs over the labels.
    const char *const rotulos[] = {QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Conversão"),
                                   QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Data"),
                                   QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Valor")};
    for (int i = 0; i < m_rotulos.size(); ++i)
        m_rotulos[i]->setText(tr_(rotulos[i]));
    m_origem->setTitle(tr_(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Origem")));
    m_destino->setTitle(tr_(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Destino")));
    retraduzGradeInformativa(grdConversaoOrigem, ConversaoTitulo::colunas());
    retraduzGradeInformativa(grdConversaoDestino, ConversaoTitulo::colunas());
}

// ---------------------------------------------------------------- one-grid pages

PaginaListaInformativa::PaginaListaInformativa(TF_Titulo_Pagar_Detalhe &janela, std::unique_ptr<ListaInformativa> lista,
                                               QString nomeGrade)
    : PaginaTitulo(janela), m_lista(std::move(lista)), m_nomeGrade(std::move(nomeGrade))
{
}

void PaginaListaInformativa::monta(QWidget *pagina)
{
    auto *v = new QVBoxLayout(pagina);
    // The grid only borrows the query, which belongs to the list that the page owns through
    // m_lista.
    grade = novaGradeInformativa(pagina, m_nomeGrade, m_lista->colunas(), &m_lista->Q);
    v->addWidget(grade);
}

void PaginaListaInformativa::aoMostrarTitulo()
{
    // Leaves the grid without the previous title's rows until abre reads those of the new one.
    m_lista->Q.Close();
    liberaGrade(grade);
}

void PaginaListaInformativa::abre() { m_lista->abre(chaveDoTitulo(janela())); }

void PaginaListaInformativa::retraduz() { retraduzGradeInformativa(grade, m_lista->colunas()); }

// Adds only a list and a grid name; building the grid, reading by the title's key and translating
// are done in PaginaListaInformativa. The two pages after it are made in the same way.
PaginaTitulosAdiantamento::PaginaTitulosAdiantamento(TF_Titulo_Pagar_Detalhe &janela)
    : PaginaListaInformativa(janela, std::make_unique<TitulosAdiantamento>(janela.Q_TituloPagar().connection()),
                             QStringLiteral("grdTitulosAdiantamento"))
{
}

PaginaCancelamentoPagFor::PaginaCancelamentoPagFor(TF_Titulo_Pagar_Detalhe &janela)
    : PaginaListaInformativa(janela, std::make_unique<CancelamentosPagFor>(janela.Q_TituloPagar().connection()),
                             QStringLiteral("grdHistoricoCancelamentoPagFor"))
{
}

PaginaCancelamentoBaixa::PaginaCancelamentoBaixa(TF_Titulo_Pagar_Detalhe &janela)
    : PaginaListaInformativa(janela, std::make_unique<CancelamentosBaixa>(janela.Q_TituloPagar().connection()),
                             QStringLiteral("grdHistoricoCancelamento"))
{
}

// ---------------------------------------------------------------- "Favorecido"

void PaginaFavorecido::aoSelecionar()
{
    db::Query &t = janela().Q_TituloPagar();
    // A null tipo covers a closed query, an empty one and a missing field alike. In each case the
    // document rule gets an empty person type and the number is shown blank.
    db::Campo *tipo = t.Active() && !t.IsEmpty() ? t.FindField(QStringLiteral("TIPO_PESSOA_FAVORECIDO_CCE")) : nullptr;
    // The person type decides both the caption and the input mask, so the two are fetched together
    // and cannot disagree.
    const DocumentoFavorecido d = DocumentoDoFavorecido(t.connection(), tipo ? tipo->AsString() : QString());
    janela().lblCnpjFavorecido->setText(d.rotulo);
    // Looked up only when tipo was found, which already proves that the query is open and has a
    // row.
    db::Campo *cgc = tipo ? t.FindField(QStringLiteral("CGC_FAVORECIDO")) : nullptr;
    // The mask may change from one title to the next, so the number is put in again under the new
    // mask even when the number itself is the same.
    aplicaMascaraErp(janela().edtCnpjFavorecido, d.mascara, cgc ? cgc->AsString() : QString());
}

} // namespace kalve
