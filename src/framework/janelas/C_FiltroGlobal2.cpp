/*
 * Lets the user build a filter as rows of criteria and applies it to a list's query. Filtro fills
 * the field choices from the query, shows the dialog modally and, on acceptance, hands the rows to
 * AplicaFiltro. The rows live in ModeloCriterios, which also decides which value cells are open;
 * the delegate turns its choice lists into drop-downs, and the grid subclass can end an edit from
 * outside. An edit reaches the model only when it is committed, so the insert, delete and OK
 * handlers call terminaEdicao before they touch rows or close.
 */
#include "C_FiltroGlobal2.h"

#include "db/Query.h"
#include "framework/Guarda.h"
#include "shared/Mensagens.h"

#include <QAbstractButton>
#include <QAction>
#include <QBrush>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QShowEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace kalve {

namespace {

// These two operator texts decide which value cells are open: with the first both are, with the
// second neither, and with another operator only VALOR1. They are compared exactly, case included,
// with the text stored in the row.
const QString kEntre = QStringLiteral("ENTRE");
const QString kNulo = QStringLiteral("NULO");

// Widths of the columns in characters, as the criteria data set declares them.
constexpr int kLarguras[ModeloCriterios::NumColunas] = {2, 30, 15, 40, 40};
// The grid's height is fixed for this many rows; further criteria are reached by scrolling.
constexpr int kLinhasVisiveis = 8;

// Drop-downs for the connector, field and operator; the value columns keep the plain editor.
class DelegadoCriterio : public QStyledItemDelegate {
public:
    DelegadoCriterio(ModeloCriterios *modelo, QObject *pai) : QStyledItemDelegate(pai), m_modelo(modelo) {}

    QWidget *createEditor(QWidget *pai, const QStyleOptionViewItem &opcao, const QModelIndex &i) const override
    {
        // The model's list picks the editor, so a column becomes a drop-down as soon as opcoes
        // returns something for it.
        const QStringList opcoes = m_modelo->opcoes(i.column());
        if (opcoes.isEmpty())
            return QStyledItemDelegate::createEditor(pai, opcao, i);
        // the choice reaches the row when the cell is left: passing over "NULO" on the way to
        // another operator must not empty the values
        auto *c = new QComboBox(pai);
        c->addItems(opcoes);
        return c;
    }
    void setEditorData(QWidget *editor, const QModelIndex &i) const override
    {
        if (auto *c = qobject_cast<QComboBox *>(editor)) {
            // A stored text that is not among the choices gives index -1 and the box opens with
            // nothing selected. setModelData then writes nothing, so merely passing through the
            // cell keeps the old text.
            c->setCurrentIndex(c->findText(i.data(Qt::EditRole).toString()));
            return;
        }
        QStyledItemDelegate::setEditorData(editor, i);
    }
    void setModelData(QWidget *editor, QAbstractItemModel *m, const QModelIndex &i) const override
    {
        if (auto *c = qobject_cast<QComboBox *>(editor)) {
            if (c->currentIndex() >= 0)
                m->setData(i, c->currentText());
            return;
        }
        QStyledItemDelegate::setModelData(editor, m, i);
    }

private:
    ModeloCriterios *m_modelo;
};

// The criteria grid; finishing an edit from outside needs the view's own slots.
class GradeCriterios : public QTableView {
public:
    using QTableView::QTableView;

    void terminaEdicao()
    {
        // With no editor open there is nothing to commit, so callers need not check first.
        if (state() != EditingState)
            return;
        // For the current cell indexWidget returns its open editor. The commit has to come before
        // the close, since closing gives up the editor along with the text typed in it.
        if (QWidget *editor = indexWidget(currentIndex())) {
            commitData(editor);
            closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    }
};

} // namespace

// Replaces all rows at once. The reset makes attached views drop their current cell, which is why
// showEvent chooses one again when none is valid.
void ModeloCriterios::defineCriterios(const QList<CriterioFiltro> &linhas)
{
    beginResetModel();
    m_linhas = linhas;
    endResetModel();
}

int ModeloCriterios::insereLinha(int posicao)
{
    // An out-of-range position is clamped rather than refused: with 3 rows, 9 becomes 3 (append)
    // and -1 becomes 0. The position really used is returned, and InsereCriterio relies on it to
    // place the cursor.
    const int n = qBound(0, posicao, int(m_linhas.size()));
    CriterioFiltro c;   // "E" and "IGUAL"
    c.campo = CampoDefault;
    // First and last are both n because one row is added. The list may change only between the
    // begin and end calls, or the views lose step with the row count.
    beginInsertRows({}, n, n);
    m_linhas.insert(n, c);
    endInsertRows();
    return n;
}

void ModeloCriterios::excluiLinha(int linha)
{
    // A row that does not exist is ignored, without a notice to the views.
    if (linha < 0 || linha >= m_linhas.size())
        return;
    beginRemoveRows({}, linha, linha);
    m_linhas.removeAt(linha);
    endRemoveRows();
}

QVariant ModeloCriterios::data(const QModelIndex &i, int papel) const
{
    if (!i.isValid() || i.row() >= m_linhas.size())
        return {};
    // The background role is answered first, as the test that follows returns nothing for roles
    // other than display and edit.
    if (papel == Qt::BackgroundRole)   // a closed value looks closed
        return somenteLeitura(i) ? QVariant(QBrush(QColor(0xEE, 0xEE, 0xEE))) : QVariant();
    if (papel != Qt::DisplayRole && papel != Qt::EditRole)
        return {};
    const CriterioFiltro &c = m_linhas[i.row()];
    switch (i.column()) {
    case CONECTOR: return c.conector;
    case CAMPO: return c.campo;
    case OPERADOR: return c.operador;
    case VALOR1: return c.valor1;
    case VALOR2: return c.valor2;
    }
    return {};
}

bool ModeloCriterios::setData(const QModelIndex &i, const QVariant &valor, int papel)
{
    // A closed cell is refused here as well as in flags, so a value cannot enter a cell that the
    // row's operator leaves unused.
    if (!i.isValid() || i.row() >= m_linhas.size() || papel != Qt::EditRole || somenteLeitura(i))
        return false;
    CriterioFiltro &c = m_linhas[i.row()];
    const QString v = valor.toString();
    int ultima = i.column();
    switch (i.column()) {
    case CONECTOR: c.conector = v; break;
    case CAMPO: c.campo = v; break;
    case OPERADOR:
        c.operador = v;
        // Values the new operator does not use are emptied. From "ENTRE" with 10 and 20, choosing
        // "IGUAL" keeps 10 and clears 20, while choosing "NULO" clears both, since it also differs
        // from "ENTRE".
        if (v == kNulo)
            c.valor1.clear();
        if (v != kEntre)
            c.valor2.clear();
        ultima = VALOR2;   // the values may have been emptied and opened or closed
        break;
    case VALOR1: c.valor1 = v; break;
    case VALOR2: c.valor2 = v; break;
    default: return false;
    }
    // The range runs from the edited cell to ultima. After an operator change it covers OPERADOR
    // to VALOR2, so the emptied values and their grey background are redrawn together.
    emit dataChanged(i, index(i.row(), ultima));
    return true;
}

bool ModeloCriterios::somenteLeitura(const QModelIndex &i) const
{
    // An index outside the rows counts as closed, so the lookup below stays within the list.
    if (!i.isValid() || i.row() >= m_linhas.size())
        return true;
    const QString &op = m_linhas[i.row()].operador;
    if (i.column() == VALOR1)
        return op == kNulo;
    if (i.column() == VALOR2)
        return op != kEntre;
    return false;
}

Qt::ItemFlags ModeloCriterios::flags(const QModelIndex &i) const
{
    if (!i.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Editability is worked out again at each request from the row's operator, so a value cell
    // opens or closes as soon as the operator changes.
    if (!somenteLeitura(i))
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant ModeloCriterios::headerData(int secao, Qt::Orientation o, int papel) const
{
    if (o != Qt::Horizontal || papel != Qt::DisplayRole)
        return QAbstractTableModel::headerData(secao, o, papel);
    switch (secao) {
    case CAMPO: return QCoreApplication::translate("TF_FiltroGlobal2", "Campo");
    case OPERADOR: return QCoreApplication::translate("TF_FiltroGlobal2", "Operador");
    case VALOR1: return QCoreApplication::translate("TF_FiltroGlobal2", "Valor");
    }
    // The connector and the second value have no title of their own; an empty text is returned so
    // that the default section number does not appear.
    return QString();
}

QStringList ModeloCriterios::opcoes(int coluna) const
{
    switch (coluna) {
    case CONECTOR: return {QStringLiteral("E"), QStringLiteral("OU")};
    case CAMPO: return Campos;
    case OPERADOR: {
        // Sorted on a local copy, so the drop-down is alphabetical without touching the order
        // OperadoresFiltro supplies.
        QStringList ops = OperadoresFiltro();
        ops.sort();
        return ops;
    }
    }
    return {};
}

TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget *parent) : TF_Global_Form5(parent)
{
    setObjectName(QStringLiteral("F_FiltroGlobal2"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);

    // Captions and hints start empty here; retraduz at the end of the constructor fills them and
    // sizes the buttons to match.
    B_OK = adicionaBotao(QStringLiteral("B_OK"), QString(), QString(), 0);
    B_Cancela = adicionaBotao(QStringLiteral("B_Cancela"), QString(), QString(), 1);
    conecta(B_OK, &QToolButton::clicked, this, [this](bool) { B_OKClick(); });
    conecta(B_Cancela, &QToolButton::clicked, this, [this](bool) { B_CancelaClick(); });

    auto *disposicao = new QVBoxLayout(corpo());
    disposicao->setContentsMargins(4, 4, 4, 4);
    disposicao->setSpacing(2);

    auto *cabecalho = new QWidget(corpo());
    cabecalho->setObjectName(QStringLiteral("Panel_Cabecalho"));
    auto *h = new QHBoxLayout(cabecalho);
    h->setContentsMargins(0, 0, 0, 0);
    Label_Criterio = new QLabel(cabecalho);
    Label_Criterio->setObjectName(QStringLiteral("Label_Criterio"));
    QFont negrito = Label_Criterio->font();
    negrito.setBold(true);
    Label_Criterio->setFont(negrito);
    h->addWidget(Label_Criterio);
    h->addStretch();
    DBNavigator1 = new QWidget(cabecalho);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    auto *nav = new QHBoxLayout(DBNavigator1);
    nav->setContentsMargins(0, 0, 0, 0);
    nav->setSpacing(0);
    auto botaoNavegador = [&](const char *nome, const char *simbolo) {
        auto *b = new QToolButton(DBNavigator1);
        b->setObjectName(QLatin1String(nome));
        b->setText(QLatin1String(simbolo));
        b->setFixedSize(25, 25);
        nav->addWidget(b);
        return b;
    };
    B_Insere = botaoNavegador("B_Insere", "+");
    B_Exclui = botaoNavegador("B_Exclui", "-");
    h->addWidget(DBNavigator1);
    disposicao->addWidget(cabecalho);
    conecta(B_Insere, &QToolButton::clicked, this, [this](bool) { InsereCriterio(); });
    conecta(B_Exclui, &QToolButton::clicked, this, [this](bool) { ExcluiCriterio(); });

    // The model is created before the grid because both the view and the delegate are given a
    // pointer to it.
    Q_Criterio = new ModeloCriterios(this);
    Q_Criterio->setObjectName(QStringLiteral("Q_Criterio"));
    DBCtrlGrid1 = new GradeCriterios(corpo());
    DBCtrlGrid1->setObjectName(QStringLiteral("DBCtrlGrid1"));
    DBCtrlGrid1->setModel(Q_Criterio);
    // A view does not take ownership of its delegate; the grid is passed as parent so that the
    // delegate is destroyed with it.
    DBCtrlGrid1->setItemDelegate(new DelegadoCriterio(Q_Criterio, DBCtrlGrid1));
    // like a grid of controls: reaching a cell opens its editor, so Tab and typing are enough
    DBCtrlGrid1->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked |
                                 QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed);
    DBCtrlGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    DBCtrlGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBCtrlGrid1->setWordWrap(false);
    DBCtrlGrid1->verticalHeader()->hide();
    DBCtrlGrid1->horizontalHeader()->setSectionsClickable(false);
    DBCtrlGrid1->horizontalHeader()->setHighlightSections(false);
    DBCtrlGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Without mouse tracking the entered signals would come only while a button is held down, and
    // the cursor would not follow the cells.
    DBCtrlGrid1->setMouseTracking(true);
    DBCtrlGrid1->viewport()->setMouseTracking(true);
    disposicao->addWidget(DBCtrlGrid1);
    connect(DBCtrlGrid1, &QAbstractItemView::entered, this, [this](const QModelIndex &i) { atualizaCursor(i); });
    connect(DBCtrlGrid1, &QAbstractItemView::viewportEntered, this, [this] { atualizaCursor({}); });
    // A change of operator can close or open the cell under a mouse that has not moved, so the
    // cursor is worked out again from its present position. Outside the viewport an invalid index
    // restores the normal cursor.
    connect(Q_Criterio, &QAbstractItemModel::dataChanged, this, [this] {
        const QPoint p = DBCtrlGrid1->viewport()->mapFromGlobal(QCursor::pos());
        atualizaCursor(DBCtrlGrid1->viewport()->rect().contains(p) ? DBCtrlGrid1->indexAt(p) : QModelIndex());
    });

    PopupMenu1 = criaMenu(QStringLiteral("PopupMenu1"));
    Insere1 = adicionaItemMenu(PopupMenu1, QStringLiteral("Insere1"), QString(), QKeySequence(Qt::Key_Insert),
                               B_Insere);
    Exclui1 = adicionaItemMenu(PopupMenu1, QStringLiteral("Exclui1"), QString(),
                               QKeySequence(Qt::CTRL | Qt::Key_Delete), B_Exclui);
    DBCtrlGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBCtrlGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu1->popup(DBCtrlGrid1->viewport()->mapToGlobal(p)); });

    // Texts come before sizes: ajustaGrade ends in adjustSize, which should measure the translated
    // captions. Both need the widgets created above.
    TF_FiltroGlobal2::retraduz();
    ajustaGrade();
}

void TF_FiltroGlobal2::retraduz()
{
    setWindowTitle(QCoreApplication::translate("TF_FiltroGlobal2", "Filtro"));
    B_OK->setText(QCoreApplication::translate("TF_FiltroGlobal2", "&OK"));
    B_Cancela->setText(QCoreApplication::translate("TF_FiltroGlobal2", "&Cancela"));
    Label_Criterio->setText(QCoreApplication::translate("TF_FiltroGlobal2", "Critério de Seleção"));
    Insere1->setText(QCoreApplication::translate("TF_FiltroGlobal2", "&Inserir"));
    Exclui1->setText(QCoreApplication::translate("TF_FiltroGlobal2", "&Excluir"));
    B_Insere->setToolTip(QCoreApplication::translate("TF_FiltroGlobal2", "Inserir registro (Insert)"));
    B_Exclui->setToolTip(QCoreApplication::translate("TF_FiltroGlobal2", "Excluir registro (Ctrl+Del)"));
    // The model keeps no titles, it translates them when asked; this signal makes the header ask
    // again.
    emit Q_Criterio->headerDataChanged(Qt::Horizontal, 0, ModeloCriterios::NumColunas - 1);
    // buttons are sized by their caption, known only after translation
    for (QToolButton *b : ToolBar1->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
        b->resize(qMax(b->sizeHint().width() + 8, 60), b->height());
    // The new widths would leave gaps or overlaps, so the buttons are laid side by side again.
    reposicionaBotoes();
}

void TF_FiltroGlobal2::ajustaGrade()
{
    const QFontMetrics fm = DBCtrlGrid1->fontMetrics();
    // a drop-down needs room for its arrow besides its longest choice
    const int seta = style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 16;
    int total = 0;
    for (int c = 0; c < ModeloCriterios::NumColunas; ++c) {
        // The declared width is only the minimum. With an average character of 6 pixels, CAMPO
        // starts at 30 * 6 + 8 = 188 and grows if its longest field name plus seta needs more.
        // Filtro fills Campos later, so at construction CAMPO gets just this minimum.
        int largura = kLarguras[c] * fm.averageCharWidth() + 8;
        for (const QString &o : Q_Criterio->opcoes(c))
            largura = qMax(largura, fm.horizontalAdvance(o) + seta);
        DBCtrlGrid1->setColumnWidth(c, largura);
        total += largura;
    }
    const int alturaLinha = fm.height() + 10;
    DBCtrlGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    DBCtrlGrid1->verticalHeader()->setDefaultSectionSize(alturaLinha);
    const int moldura = 2 * DBCtrlGrid1->frameWidth();
    DBCtrlGrid1->setFixedHeight(DBCtrlGrid1->horizontalHeader()->sizeHint().height() + kLinhasVisiveis * alturaLinha +
                                moldura);
    // Room for the vertical scroll bar is included, so that its appearance past the eighth row
    // does not take width from the columns.
    DBCtrlGrid1->setMinimumWidth(total + moldura + style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    DBCtrlGrid1->horizontalHeader()->setStretchLastSection(true);
    adjustSize();
}

void TF_FiltroGlobal2::atualizaCursor(const QModelIndex &i)
{
    if (i.isValid() && Q_Criterio->somenteLeitura(i))
        DBCtrlGrid1->viewport()->setCursor(Qt::ForbiddenCursor);
    else
        DBCtrlGrid1->viewport()->unsetCursor();
}

void TF_FiltroGlobal2::showEvent(QShowEvent *ev)
{
    TF_Global_Form5::showEvent(ev);
    DBCtrlGrid1->setFocus();
    // An existing current cell is kept. Otherwise the first row's field is chosen, and the
    // CurrentChanged trigger opens its editor at once. With no rows there is no cell to choose.
    if (Q_Criterio->rowCount() > 0 && !DBCtrlGrid1->currentIndex().isValid())
        DBCtrlGrid1->setCurrentIndex(Q_Criterio->index(0, ModeloCriterios::CAMPO));
}

// The cast holds because the constructor always creates DBCtrlGrid1 as a GradeCriterios; another
// view class put there would break it.
void TF_FiltroGlobal2::terminaEdicao() { static_cast<GradeCriterios *>(DBCtrlGrid1)->terminaEdicao(); }

void TF_FiltroGlobal2::InsereCriterio()
{
    // The pending text is stored while its row still has the same number; the insertion below may
    // shift it.
    terminaEdicao();
    const QModelIndex atual = DBCtrlGrid1->currentIndex();
    // after the current row, so that criteria typed one after the other keep their order
    const int linha = Q_Criterio->insereLinha(atual.isValid() ? atual.row() + 1 : Q_Criterio->rowCount());
    DBCtrlGrid1->setFocus();
    DBCtrlGrid1->setCurrentIndex(Q_Criterio->index(linha, ModeloCriterios::CAMPO));
}

void TF_FiltroGlobal2::ExcluiCriterio()
{
    terminaEdicao();
    const QModelIndex atual = DBCtrlGrid1->currentIndex();
    if (!atual.isValid())
        return;
    // Row and column are plain numbers held in the index, so they can still be read after the row
    // is gone, although the index no longer stands for that cell.
    const int coluna = atual.column();
    Q_Criterio->excluiLinha(atual.row());
    DBCtrlGrid1->setFocus();
    // The cursor stays on the same row number, or moves to the new last row. Deleting row 2 of
    // rows 0 to 2 leaves a count of 2, so qMin(2, 1) selects row 1; deleting row 0 stays on row 0.
    if (Q_Criterio->rowCount() > 0)
        DBCtrlGrid1->setCurrentIndex(Q_Criterio->index(qMin(atual.row(), Q_Criterio->rowCount() - 1), coluna));
}

void TF_FiltroGlobal2::B_OKClick()
{
    // Filtro reads the rows after the dialog closes, so text still in an open editor must be
    // stored before accept.
    terminaEdicao();
    accept();
}

void TF_FiltroGlobal2::B_CancelaClick() { reject(); }

// Replaces the base behaviour of moving the focus. It returns true in both cases, so an open cell
// editor does not get the Enter; its text is stored by B_OKClick.
bool TF_FiltroGlobal2::trataEnter(QWidget *foco)
{
    // Enter accepts the criteria from anywhere in the dialog; a focused button is pressed instead
    if (auto *b = qobject_cast<QAbstractButton *>(foco)) {
        b->click();
        return true;
    }
    B_OK->click();
    return true;
}

// FiltroAplicado is cleared first, so cancelling or a refused criterion leaves it false even when
// an earlier use had set it. The dialog opens with whatever rows Q_Criterio already holds.
bool TF_FiltroGlobal2::Filtro(db::Query &MTable)
{
    FiltroAplicado = false;
    // As the statements spell them on either server (PostgreSQL names a result's columns in lower
    // case); the criterion finds its field again whatever the case.
    Q_Criterio->Campos.clear();
    for (const QString &campo : MTable.FieldNames())
        Q_Criterio->Campos << campo.toUpper();
    // With no fields value(0) gives an empty string instead of failing. The default goes to the
    // model as well, since insereLinha reads it from there.
    CampoDefault = Q_Criterio->Campos.value(0);
    Q_Criterio->CampoDefault = CampoDefault;
    if (mostraModal(this) != QDialog::Accepted)
        return false;
    try {
        // The dialog has been accepted by now. If a criterion is refused, the message is shown and
        // the rows stay in Q_Criterio.
        AplicaFiltro(MTable, Q_Criterio->criterios());
    } catch (const EFiltroInvalido &e) {
        Mensagens::atual().erro(e.mensagem());
        return false;
    }
    FiltroAplicado = true;
    return true;
}

} // namespace kalve
