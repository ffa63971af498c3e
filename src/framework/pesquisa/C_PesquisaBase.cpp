/*
 * Builds the common part of the lookup dialogs and keeps a database query and its grid on the same
 * row. Query() creates the query on demand and ligaQuery hooks its signals, so opening, closing or
 * changed data reload the model and a record move shifts the grid's current cell. Moves made in
 * the grid go the other way, into the query's record number, and m_sincronizando stops the two
 * directions from answering each other. Enter, Esc, F3, the menus and double clicks end up in the
 * same buttons or in the search handler that the derived dialog supplies.
 */
#include "C_PesquisaBase.h"
#include "ModeloPesquisa.h"

#include "db/Erros.h"
#include "db/Query.h"
#include "framework/Guarda.h"
#include "shared/Sessao.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace kalve {

PesquisaBase::PesquisaBase(QWidget *parent) : TF_Global_Form5(parent)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(600, 420);

    B_OK = adicionaBotao(QStringLiteral("B_OK"), QString(), QString(), 0);
    B_Cancela = adicionaBotao(QStringLiteral("B_Cancela"), QString(), QString(), 1);
    B_Tabela = adicionaBotao(QStringLiteral("B_Tabela"), QString(), QString(), 2);
    // Stays hidden here and has no handler yet; a derived dialog that wants it connects and shows
    // it.
    B_Tabela->hide();
    conecta(B_OK, &QToolButton::clicked, this, [this](bool) { B_OKClick(); });
    conecta(B_Cancela, &QToolButton::clicked, this, [this](bool) { B_CancelaClick(); });

    auto *disposicao = new QVBoxLayout(corpo());
    disposicao->setContentsMargins(4, 4, 4, 4);
    disposicao->setSpacing(4);

    Panel1 = new QWidget(corpo());
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    disposicao->addWidget(Panel1);

    DBGrid1 = new QTableView(corpo());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the grid for the next control instead of walking through its cells.
    DBGrid1->setTabKeyNavigation(false);
    DBGrid1->setWordWrap(false);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->verticalHeader()->setDefaultSectionSize(DBGrid1->fontMetrics().height() + 6);
    DBGrid1->horizontalHeader()->setSectionsClickable(true);
    DBGrid1->horizontalHeader()->setHighlightSections(false);
    DBGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_modelo = new ModeloPesquisa(this);
    // The model has to be set before currentRowChanged is connected below, because setModel gives
    // the view a new selection model and a connection to the earlier one would be lost.
    DBGrid1->setModel(m_modelo);
    disposicao->addWidget(DBGrid1, 1);
    conecta(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int secao) { DBGrid1TitleClick(secao); });
    // Double click, Enter and the menu entry all click B_OK rather than call accept(), so a
    // disabled button blocks each of them and an overridden B_OKClick is honoured.
    conecta(DBGrid1, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &) { B_OK->click(); });
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &atual, const QModelIndex &) {
                guarda(this, [&] { aoMudarLinhaDaGrade(atual.row()); });
            });

    PopupMenu1 = criaMenu(QStringLiteral("PopupMenu1"));
    OK1 = criaItemComEnter(PopupMenu1, QStringLiteral("OK1"));
    connect(OK1, &QAction::triggered, B_OK, [this] { B_OK->click(); });
    Cancela1 = adicionaItemMenu(PopupMenu1, QStringLiteral("Cancela1"), QString(), QKeySequence(Qt::Key_Escape),
                                B_Cancela);
    // No button is passed because the derived constructor names its search button later, through
    // defineBotaoBusca. The lambda below therefore looks at m_botaoBusca only when the entry is
    // triggered, and does nothing while it is null.
    Pesquisar1 = adicionaItemMenu(PopupMenu1, QStringLiteral("Pesquisar1"), QString(), QKeySequence(Qt::Key_F3),
                                  nullptr);
    connect(Pesquisar1, &QAction::triggered, this, [this] {
        if (m_botaoBusca)
            m_botaoBusca->click();
    });
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports the click position in viewport coordinates, so the viewport does the
    // mapping; using the grid itself would shift the menu by the header's height.
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(p)); });
    PopupMenu2 = criaMenu(QStringLiteral("PopupMenu2"));
    Panel1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Panel1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu2->popup(Panel1->mapToGlobal(p)); });

    // Inside a constructor the call cannot reach a derived override, whose widgets do not exist
    // yet. Each derived dialog calls its own retraduz at the end of its constructor.
    PesquisaBase::retraduz();
}

// The model is a QObject child and is deleted only after this body and the members are gone, so it
// must let go of the query before the query is destroyed.
PesquisaBase::~PesquisaBase()
{
    m_modelo->setQuery(nullptr);
    m_query.reset();
}

void PesquisaBase::retraduz()
{
    setWindowTitle(QCoreApplication::translate("TF_PesquisaGlobal", "Pesquisa "));
    B_OK->setText(QCoreApplication::translate("TF_PesquisaGlobal", "&OK"));
    B_Cancela->setText(QCoreApplication::translate("TF_PesquisaGlobal", "&Cancela"));
    B_Tabela->setText(QCoreApplication::translate("TF_PesquisaGlobal", "&Tabela"));
    OK1->setText(QCoreApplication::translate("TF_PesquisaGlobal", "&OK"));
    Cancela1->setText(QCoreApplication::translate("TF_PesquisaGlobal", "&Cancela"));
    Pesquisar1->setText(QCoreApplication::translate("TF_PesquisaGlobal", "&Pesquisar"));
    ajustaBotoes();
}

// A button gets its caption width plus 8, but at least 60: a hint of 40 gives 60, a hint of 70
// gives 78. Hidden buttons are sized too, so they fit when shown later; the new widths then
// require the row to be laid out again.
void PesquisaBase::ajustaBotoes()
{
    // Buttons are sized by their caption, which is only known after translation.
    for (QToolButton *b : ToolBar1->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
        b->resize(qMax(b->sizeHint().width() + 8, 60), b->height());
    reposicionaBotoes();
}

// The query is replaced when there is none yet, when Data_Base() is now another connection, or
// when asking for its old connection throws. A replacement starts without the former statement and
// parameters, and references returned earlier are no longer valid, so callers should fetch the
// query anew instead of storing it.
db::Query &PesquisaBase::Query()
{
    db::Connection &conn = Data_Base();
    bool outra = !m_query;
    if (m_query) {
        try {
            outra = &m_query->connection() != &conn;
        } catch (const Exception &) {
            outra = true;   // its connection is gone
        }
    }
    if (outra) {
        // Detach first: the assignment below destroys the old query, which the model would
        // otherwise still point to.
        m_modelo->setQuery(nullptr);
        m_query = std::make_unique<db::Query>(conn);
        m_query->Name = QStringLiteral("Query");
        ligaQuery();
    }
    return *m_query;
}

// Runs once for each query created. The connections have the query as sender and vanish with it,
// so a replaced query needs no disconnecting.
void PesquisaBase::ligaQuery()
{
    db::Query *q = m_query.get();
    m_modelo->setQuery(q);
    connect(q, &db::Query::aberto, this, [this] { guarda(this, [this] { aoMudarQuery(); }); });
    connect(q, &db::Query::fechado, this, [this] { guarda(this, [this] { aoMudarQuery(); }); });
    connect(q, &db::Query::dadosMudaram, this, [this] { guarda(this, [this] { aoMudarQuery(); }); });
    connect(q, &db::Query::registroMudou, this, [this] { guarda(this, [this] { aoMudarRegistro(); }); });
}

// Reloading the model can move the grid's current row; the flag keeps that from being written back
// as a record move. After a close the grid is just refreshed. After an open, aoAbrirQuery runs
// before the widths are measured, so columns it changes are measured as changed.
void PesquisaBase::aoMudarQuery()
{
    m_sincronizando = true;
    m_modelo->recarrega();
    m_sincronizando = false;
    if (!m_query || !m_query->Active())
        return;
    aoAbrirQuery();
    DBGrid1->resizeColumnsToContents();
    // Content width plus 16, held between 64 and 320: 30 becomes 64, 100 becomes 116 and 400
    // becomes 320.
    for (int c = 0; c < m_modelo->columnCount(); ++c)
        DBGrid1->setColumnWidth(c, qBound(64, DBGrid1->columnWidth(c) + 16, 320));
    aoMudarRegistro();
}

// Moves the grid to the query's record. RecNo counts from 1 and rows from 0, so record 5 is row 4,
// and a RecNo of 0 gives -1 and leaves the grid alone.
void PesquisaBase::aoMudarRegistro()
{
    if (!m_query || !m_query->Active() || m_sincronizando)
        return;
    const int linha = m_query->RecNo() - 1;
    if (linha < 0 || linha >= m_modelo->rowCount())
        return;
    // Keeps the column the user was in. From a hidden column it goes right to the next visible
    // one, stopping at the last column at the latest.
    int coluna = DBGrid1->currentIndex().isValid() ? DBGrid1->currentIndex().column() : 0;
    while (coluna < m_modelo->columnCount() - 1 && DBGrid1->isColumnHidden(coluna))
        ++coluna;
    m_sincronizando = true;
    DBGrid1->setCurrentIndex(m_modelo->index(linha, coluna));
    m_sincronizando = false;
}

// The opposite direction of aoMudarRegistro: row 4 becomes record 5. With the flag set, a
// registroMudou raised by setRecNo finds aoMudarRegistro returning at once.
void PesquisaBase::aoMudarLinhaDaGrade(int linha)
{
    if (m_sincronizando || !m_query || !m_query->Active() || linha < 0)
        return;
    m_sincronizando = true;
    m_query->setRecNo(linha + 1);
    m_sincronizando = false;
}

QVariant PesquisaBase::valorDaColuna(int posicao)
{
    db::Query &q = Query();
    if (!q.Active() || q.IsEmpty() || posicao < 1 || posicao > q.FieldCount())
        return QVariant();
    return q.Fields(posicao - 1).Value();
}

// A closed query gives an empty list; an open one without rows gives one Null for each field.
QVariantList PesquisaBase::valoresDaLinha()
{
    db::Query &q = Query();
    QVariantList l;
    for (int i = 1; q.Active() && i <= q.FieldCount(); ++i)
        l << valorDaColuna(i);
    return l;
}

void PesquisaBase::B_OKClick() { accept(); }

void PesquisaBase::B_CancelaClick() { reject(); }

QAction *PesquisaBase::criaItemComEnter(QMenu *menu, const QString &nome)
{
    // Enter is told apart by where the focus is (trataEnter); the short-cut here only shows in
    // the menu, which is the one widget the action belongs to.
    auto *a = new QAction(this);
    a->setObjectName(nome);
    a->setShortcut(QKeySequence(Qt::Key_Return));
    a->setShortcutContext(Qt::WidgetShortcut);
    menu->addAction(a);
    return a;
}

// Goes through guarda because the slot is called straight from Qt's event loop, where an exception
// must not escape.
QAction *PesquisaBase::criaItemBuscaDoPainel(const QString &nome)
{
    QAction *a = criaItemComEnter(PopupMenu2, nome);
    connect(a, &QAction::triggered, this, [this] { guarda(this, [this] { executaEnterNoPainel(); }); });
    return a;
}

// A missing or disabled search button skips the search but still moves to the grid. Only EAbort is
// absorbed here, leaving the focus in the panel; other exceptions go on to the caller.
void PesquisaBase::executaEnterNoPainel()
{
    try {
        if (m_botaoBusca && m_botaoBusca->isEnabled())
            executaBusca();
    } catch (const EAbort &) {
        return;   // the search asked to stay where it is
    }
    if (isVisible())
        DBGrid1->setFocus();
}

// Decides by focus: the grid accepts the row, a control inside Panel1 searches, and elsewhere the
// inherited handling applies.
bool PesquisaBase::trataEnter(QWidget *foco)
{
    if (foco == DBGrid1) {
        B_OK->click();
        return true;
    }
    if (Panel1->isAncestorOf(foco)) {
        executaEnterNoPainel();
        return true;
    }
    return TF_Global_Form5::trataEnter(foco);
}

} // namespace kalve
