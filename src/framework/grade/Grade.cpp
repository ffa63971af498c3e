/*
 * Shows a dataset as a table with optional bands above and totals below, and writes the user's
 * changes back to it. The dataset holds the data and the current record: its signals refresh the
 * model and the current row, and a row chosen by the user moves the dataset in turn, with
 * m_sincronizando keeping the two directions from calling each other. The bands and the footer
 * have no layout of their own; they are painted from the header's section positions. Values and
 * ticks are written by gravaCelula and alternaMarcacao, and code that may throw runs under
 * protegido, so that exceptions do not travel through Qt's event handling. Columns are addressed
 * by their index in m_colunas, which is also the logical section of the header.
 */
#include "Grade.h"
#include "shared/FormatoExibicao.h"
#include "GradeInterno.h"
#include "ModeloGrade.h"

#include "framework/Guarda.h"
#include "db/Erros.h"
#include "db/Query.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace kalve {

namespace {

QFont fonteConteudo() { return QFont(QStringLiteral("Verdana"), 8); }
QFont fonteBanda() { return QFont(QStringLiteral("Tahoma"), 10); }

// Room a header section needs around its text (padding and border of its style).
constexpr int kFolgaLegenda = 10;

struct LegendaQuebrada {
    QString texto;
    int largura;   // of its widest line
};

// The caption on two lines, split at the blank that gives the narrowest; as it is when it has
// no blank.
LegendaQuebrada emDuasLinhas(const QString &legenda, const QFontMetrics &fm)
{
    LegendaQuebrada melhor{legenda, fm.horizontalAdvance(legenda)};
    // Tries each blank in turn. "Data de Vencimento" can break after "Data" or after "de"; the
    // second wins because its widest line is "Vencimento" and not "de Vencimento". On a tie the
    // earlier break stays.
    for (qsizetype i = legenda.indexOf(QLatin1Char(' ')); i >= 0; i = legenda.indexOf(QLatin1Char(' '), i + 1)) {
        const QString a = legenda.left(i), b = legenda.mid(i + 1);
        const int largura = qMax(fm.horizontalAdvance(a), fm.horizontalAdvance(b));
        if (largura < melhor.largura)
            melhor = {a + QLatin1Char('\n') + b, largura};
    }
    return melhor;
}

// Null equals only null, so replacing null by an empty text or by zero counts as a change. Other
// values are compared as text of the field's type, which lets variants of different C++ types
// match.
bool mesmoValor(const QVariant &a, const QVariant &b, db::TipoCampo tipo)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return db::valorComoTexto(a, tipo) == db::valorComoTexto(b, tipo);
}

} // namespace

// ---------------------------------------------------------------- view

VisaoGrade::VisaoGrade(Grade *grade) : QTableView(grade), m_grade(grade) {}

// Left empty on purpose of the key search: the inherited one jumps to a row matching the typed
// letters, and here a change of row also moves the dataset.
void VisaoGrade::keyboardSearch(const QString &) {}

void VisaoGrade::keyPressEvent(QKeyEvent *e)
{
    const QModelIndex atual = currentIndex();
    // Handles F3 while the cell has no open editor; inside an open one, EditorBotao's filter takes
    // the key. Combinations such as Shift+F3 go on to the table.
    if (e->key() == Qt::Key_F3 && e->modifiers() == Qt::NoModifier && atual.isValid() &&
        m_grade->coluna(atual.column()).tipo == TipoColuna::Botao && m_grade->coluna(atual.column()).editavel) {
        m_grade->pressionaBotao(atual.column());
        e->accept();
        return;
    }
    QTableView::keyPressEvent(e);
}

// ---------------------------------------------------------------- button editor

EditorBotao::EditorBotao(bool confirmaNoEnter, QWidget *pai)
    : QWidget(pai), m_texto(new QLineEdit(this)), m_botao(new QToolButton(this)), m_confirmaNoEnter(confirmaNoEnter)
{
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    m_texto->setFrame(false);
    m_botao->setText(QStringLiteral("…"));
    // Without focus of its own the button leaves it in the text when clicked. Otherwise the click
    // would first raise FocusOut, which commits and validates the text before the button acts.
    m_botao->setFocusPolicy(Qt::NoFocus);
    m_botao->setFixedWidth(18);
    l->addWidget(m_texto);
    l->addWidget(m_botao);
    // The view gives the focus to the editor widget; the proxy passes it on to the line edit, so
    // typing works at once.
    setFocusProxy(m_texto);
    // Keeps the cell's painted text from showing through behind the editor.
    setAutoFillBackground(true);
    // Keys and focus changes arrive at the line edit and not at this widget, so they are caught
    // there.
    m_texto->installEventFilter(this);
    connect(m_botao, &QToolButton::clicked, this, &EditorBotao::botaoPressionado);
}

bool EditorBotao::eventFilter(QObject *o, QEvent *e)
{
    if (o != m_texto)
        return false;
    if (e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter is consumed in both cases. Without m_confirmaNoEnter it does nothing and the
            // editor stays open.
            if (m_confirmaNoEnter)
                emit confirma(QAbstractItemDelegate::SubmitModelCache);
            return true;
        case Qt::Key_Escape:
            emit cancela();
            return true;
        case Qt::Key_Tab:
            emit confirma(QAbstractItemDelegate::EditNextItem);
            return true;
        case Qt::Key_Backtab:
            emit confirma(QAbstractItemDelegate::EditPreviousItem);
            return true;
        case Qt::Key_F3:
            // F3 with a modifier is not consumed and reaches the line edit.
            if (k->modifiers() == Qt::NoModifier) {
                emit botaoPressionado();
                return true;
            }
            break;
        default:
            break;
        }
    } else if (e->type() == QEvent::FocusOut) {
        auto *f = static_cast<QFocusEvent *>(e);
        QWidget *novo = QApplication::focusWidget();
        // Moving the focus to a part of this editor does not end the editing. Neither does opening
        // a popup, such as the text's context menu, nor switching to another window.
        const bool dentro = novo && (novo == this || isAncestorOf(novo));
        if (!dentro && f->reason() != Qt::PopupFocusReason && f->reason() != Qt::ActiveWindowFocusReason)
            emit confirma(QAbstractItemDelegate::NoHint);
    }
    // False also for FocusOut, so the line edit still does its own work when it loses the focus.
    return false;
}

// ---------------------------------------------------------------- delegate

DelegadoGrade::DelegadoGrade(Grade *grade) : QStyledItemDelegate(grade), m_grade(grade) {}

void DelegadoGrade::paint(QPainter *p, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const
{
    if (m_grade->coluna(indice.column()).tipo != TipoColuna::CaixaMarcacao) {
        QStyledItemDelegate::paint(p, opcao, indice);
        return;
    }
    // Check box columns are painted in two steps: the style draws the cell's background with
    // neither text nor check mark, then a box is drawn in the middle of the cell.
    QStyleOptionViewItem o = opcao;
    initStyleOption(&o, indice);
    const QWidget *w = o.widget;
    QStyle *estilo = w ? w->style() : QApplication::style();
    // background (alternating, selection) without the item's own check box
    QStyleOptionViewItem fundo = o;
    fundo.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    fundo.text.clear();
    estilo->drawControl(QStyle::CE_ItemViewItem, &fundo, p, w);
    QStyleOptionButton caixa;
    const int lado = estilo->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w);
    caixa.rect = QRect(o.rect.center().x() - lado / 2, o.rect.center().y() - lado / 2, lado, lado);
    caixa.state = QStyle::State_Enabled | (o.checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
    caixa.palette = o.palette;
    estilo->drawPrimitive(QStyle::PE_IndicatorCheckBox, &caixa, p, w);
}

bool DelegadoGrade::editorEvent(QEvent *e, QAbstractItemModel *modelo, const QStyleOptionViewItem &opcao,
                                const QModelIndex &indice)
{
    const ColunaGrade &col = m_grade->coluna(indice.column());
    if (col.tipo != TipoColuna::CaixaMarcacao)
        return QStyledItemDelegate::editorEvent(e, modelo, opcao, indice);
    // The model decides through its flags whether the box may be ticked; a refusal leaves the
    // event unhandled.
    if (!(modelo->flags(indice) & Qt::ItemIsUserCheckable))
        return false;
    switch (e->type()) {
    case QEvent::MouseButtonRelease: {
        auto *m = static_cast<QMouseEvent *>(e);
        // Toggles on release and only over the cell, so a press can still be given up by dragging
        // away.
        if (m->button() != Qt::LeftButton || !opcao.rect.contains(m->position().toPoint()))
            return false;
        // the press moved the dataset to this row; when that failed the tick is not taken
        if (m_grade->visao()->currentIndex().row() != indice.row())
            return true;
        m_grade->alternaMarcacao(indice.row(), indice.column());
        return true;
    }
    // Consumed without toggling, so the double-click event neither ticks the box nor opens an
    // editor.
    case QEvent::MouseButtonDblClick:
        return true;
    case QEvent::KeyPress: {
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() != Qt::Key_Space && k->key() != Qt::Key_Select)
            return false;
        m_grade->alternaMarcacao(indice.row(), indice.column());
        return true;
    }
    default:
        return false;
    }
}

QWidget *DelegadoGrade::createEditor(QWidget *pai, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const
{
    const ColunaGrade &col = m_grade->coluna(indice.column());
    QWidget *editor = nullptr;
    if (col.tipo == TipoColuna::Botao) {
        const int coluna = indice.column();
        auto *ed = new EditorBotao(col.validaNoEnter, pai);
        // Committing runs validation, which may reset the model and destroy the editor; the
        // guarded pointer shows that to the lines after it.
        QPointer<EditorBotao> ptr(ed);
        auto *self = const_cast<DelegadoGrade *>(this);
        connect(ed, &EditorBotao::confirma, self, [self, ptr](QAbstractItemDelegate::EndEditHint dica) {
            if (!ptr || ptr->fechando)
                return;
            // Set before anything else, because closing the editor takes its focus away and
            // FocusOut would emit confirma again. The flag makes the first request to end the
            // editing the only one that counts.
            ptr->fechando = true;
            // The value is committed first; closing first could delete the editor that still holds
            // the text.
            emit self->commitData(ptr);
            if (ptr)
                emit self->closeEditor(ptr, dica);
        });
        connect(ed, &EditorBotao::cancela, self, [self, ptr] {
            if (!ptr || ptr->fechando)
                return;
            ptr->fechando = true;
            emit self->closeEditor(ptr, QAbstractItemDelegate::RevertModelCache);
        });
        // The column number is captured, not the model index, since an index may no longer be
        // valid when the button is pressed.
        connect(ed, &EditorBotao::botaoPressionado, self, [self, ptr, coluna] {
            if (!ptr || ptr->fechando)
                return;
            // what was typed is dropped: the button chooses the value itself
            ptr->fechando = true;
            // The editor is closed before the button's slots run, so they can change the field or
            // reopen the dataset with no open editor over the cell.
            emit self->closeEditor(ptr, QAbstractItemDelegate::RevertModelCache);
            self->m_grade->pressionaBotao(coluna);
        });
        editor = ed;
    } else {
        editor = QStyledItemDelegate::createEditor(pai, opcao, indice);
    }
    if (editor) {
        editor->setFont(fonteConteudo());
        // Editors that are line edits themselves follow the column's alignment; an EditorBotao is
        // a plain widget around one and is not reached here.
        if (auto *le = qobject_cast<QLineEdit *>(editor))
            le->setAlignment(m_grade->modelo()->alinhamento(indice.column()) | Qt::AlignVCenter);
    }
    return editor;
}

void DelegadoGrade::setEditorData(QWidget *editor, const QModelIndex &indice) const
{
    if (auto *ed = qobject_cast<EditorBotao *>(editor)) {
        ed->texto()->setText(indice.data(Qt::EditRole).toString());
        // Marks the loaded text as untouched; setModelData depends on this to tell typing from
        // merely opening the cell.
        ed->texto()->setModified(false);
        return;
    }
    QStyledItemDelegate::setEditorData(editor, indice);
}

void DelegadoGrade::setModelData(QWidget *editor, QAbstractItemModel *modelo, const QModelIndex &indice) const
{
    if (auto *ed = qobject_cast<EditorBotao *>(editor)) {
        // validation runs only after the user typed
        if (!ed->texto()->isModified())
            return;
        // Cleared before the write, so a second commit of the same text, even one raised during
        // validation, does not validate again.
        ed->texto()->setModified(false);
        modelo->setData(indice, ed->texto()->text(), Qt::EditRole);
        return;
    }
    if (auto *le = qobject_cast<QLineEdit *>(editor)) {
        // An editor opened and left unchanged writes nothing, so just looking into a cell does not
        // start an edit of the record.
        if (le->text() == indice.data(Qt::EditRole).toString())
            return;
    }
    QStyledItemDelegate::setModelData(editor, modelo, indice);
}

void DelegadoGrade::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &opcao, const QModelIndex &) const
{
    // The editor covers the whole cell, including the part where the style would leave a margin.
    editor->setGeometry(opcao.rect);
}

// ---------------------------------------------------------------- bands and footer

CabecalhoBandas::CabecalhoBandas(Grade *grade) : QWidget(grade), m_grade(grade)
{
    setFont(fonteBanda());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// With the fixed vertical policy this height is the one used, one line of the band font plus a
// margin; the width gives way to the layout.
QSize CabecalhoBandas::sizeHint() const { return {100, fontMetrics().height() + 6}; }

void CabecalhoBandas::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(estilo::cabecalhoBanda));
    // the bands and the table sit at the same x in the grid, so the table's x positions hold here
    for (int b = 0; b < int(m_grade->bandas().size()); ++b) {
        // Empty when the band has no visible column; such a band is not painted.
        QRect r = m_grade->retanguloBanda(b);
        if (r.isEmpty())
            continue;
        r.setTop(0);
        r.setHeight(height());
        const BandaGrade &banda = m_grade->bandas().at(b);
        p.fillRect(r, banda.cor.isValid() ? banda.cor : QColor(estilo::cabecalhoBanda));
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.drawLine(r.topRight(), r.bottomRight());
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.setPen(Qt::black);
        p.drawText(r.adjusted(3, 0, -3, 0), Qt::AlignCenter | Qt::TextSingleLine, banda.legenda);
    }
}

RodapeGrade::RodapeGrade(Grade *grade) : QWidget(grade), m_grade(grade)
{
    setFont(fonteConteudo());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize RodapeGrade::sizeHint() const { return {100, fontMetrics().height() + 8}; }

void RodapeGrade::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(estilo::rodape));
    for (int c = 0; c < m_grade->quantidadeColunas(); ++c) {
        const QRect r = m_grade->retanguloRodape(c);
        if (r.isEmpty() || m_grade->coluna(c).rodape == TipoRodape::Nenhum)
            continue;
        // Each total sits in a sunken box, grey along the top and left and white along the bottom
        // and right. It takes the column's alignment, so the total lines up with the values above
        // it.
        QRect caixa = QRect(r.left() + 1, 2, r.width() - 2, height() - 4);
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.drawLine(caixa.topLeft(), caixa.topRight());
        p.drawLine(caixa.topLeft(), caixa.bottomLeft());
        p.setPen(Qt::white);
        p.drawLine(caixa.bottomLeft(), caixa.bottomRight());
        p.drawLine(caixa.topRight(), caixa.bottomRight());
        p.setPen(Qt::black);
        p.drawText(caixa.adjusted(3, 0, -3, 0), int(m_grade->modelo()->alinhamento(c)) | Qt::AlignVCenter | Qt::TextSingleLine,
                   m_grade->textoRodape(c));
    }
}

// ---------------------------------------------------------------- grid

Grade::Grade(QWidget *parent)
    : QFrame(parent), m_modelo(new ModeloGrade(this)), m_visao(new VisaoGrade(this)),
      m_bandasWidget(new CabecalhoBandas(this)), m_rodape(new RodapeGrade(this)), m_barra(new QScrollBar(Qt::Horizontal, this))
{
    setFrameShape(QFrame::StyledPanel);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    // From top to bottom: bands, table, footer, scroll bar. The table's own horizontal bar is
    // turned off below and replaced by m_barra, so that the footer lies directly under the rows
    // and above the bar.
    l->addWidget(m_bandasWidget);
    l->addWidget(m_visao, 1);
    l->addWidget(m_rodape);
    l->addWidget(m_barra);
    // These three start hidden. aplicaColunas shows the bands and the footer when the columns need
    // them, and atualizaBarra shows the bar when there is something to scroll.
    m_bandasWidget->hide();
    m_rodape->hide();
    m_barra->hide();

    m_visao->setObjectName(QStringLiteral("visao"));
    m_visao->setFrameShape(QFrame::NoFrame);
    m_visao->setModel(m_modelo);
    m_visao->setItemDelegate(new DelegadoGrade(this));
    m_visao->setFont(fonteConteudo());
    m_visao->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_visao->setSelectionMode(QAbstractItemView::SingleSelection);
    m_visao->setAlternatingRowColors(true);
    m_visao->setWordWrap(false);
    m_visao->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                             QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    m_visao->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_visao->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_visao->verticalHeader()->hide();
    m_visao->verticalHeader()->setDefaultSectionSize(QFontMetrics(fonteConteudo()).height() + 5);
    m_visao->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_visao->setGridStyle(Qt::SolidLine);

    QPalette pal = m_visao->palette();
    // Both groups get the same colours, so the current row stays as visible when the window is not
    // the active one.
    for (auto grupo : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(grupo, QPalette::Base, QColor(estilo::linhaImpar));
        pal.setColor(grupo, QPalette::AlternateBase, QColor(estilo::linhaPar));
        pal.setColor(grupo, QPalette::Text, Qt::black);
        pal.setColor(grupo, QPalette::Highlight, QColor(estilo::selecao));
        pal.setColor(grupo, QPalette::HighlightedText, Qt::white);
    }
    m_visao->setPalette(pal);

    QHeaderView *cab = m_visao->horizontalHeader();
    cab->setFont(fonteConteudo());
    cab->setHighlightSections(false);
    cab->setSectionsClickable(true);
    cab->setStretchLastSection(false);
    cab->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    cab->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: #DEDEBC; color: palette(window-text);"
                                      " border: none; border-right: 1px solid #A8A88C; border-bottom: 1px solid #A8A88C;"
                                      " padding: 1px 3px; font-family: Verdana; font-size: 8pt; }"));

    // The header decides where bands and totals are drawn, so resizing, moving or rearranging
    // sections has to repaint both.
    auto redesenha = [this] {
        m_bandasWidget->update();
        m_rodape->update();
    };
    connect(cab, &QHeaderView::sectionResized, this, redesenha);
    // a caption goes to two lines, or back to one, as its column is narrowed or widened
    connect(cab, &QHeaderView::sectionResized, m_modelo,
            [this](int secao) { emit m_modelo->headerDataChanged(Qt::Horizontal, secao, secao); });
    connect(cab, &QHeaderView::sectionMoved, this, redesenha);
    connect(cab, &QHeaderView::geometriesChanged, this, redesenha);
    // The grid does not sort by itself; a click on a caption is only passed on as a signal.
    connect(cab, &QHeaderView::sectionClicked, this,
            [this](int secao) { emiteProtegido([&] { emit tituloClicado(secao); }); });

    QScrollBar *interna = m_visao->horizontalScrollBar();
    connect(interna, &QScrollBar::rangeChanged, this, [this](int, int) { atualizaBarra(); });
    // The two bars drive each other. This does not loop, because a scroll bar emits valueChanged
    // only when its value really changes.
    connect(interna, &QScrollBar::valueChanged, this, [this, redesenha](int v) {
        m_barra->setValue(v);
        redesenha();
    });
    connect(m_barra, &QScrollBar::valueChanged, interna, &QScrollBar::setValue);

    // A reset loses the current row. The view was connected to the model earlier, by setModel, so
    // it has finished its own reset before the dataset's record is selected again.
    connect(m_modelo, &QAbstractItemModel::modelReset, this, [this, redesenha] {
        redesenha();
        sincronizaComDataset();
    });
    connect(m_modelo, &QAbstractItemModel::dataChanged, m_rodape, qOverload<>(&QWidget::update));
    // The selection model is created by setModel, so this connection has to come after it; setting
    // another model would need it made again.
    connect(m_visao->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &atual, const QModelIndex &) { aoMudarLinhaDaGrade(atual.row()); });
}

Grade::~Grade()
{
    // the children read the columns while they go away; they must go before the members do
    if (m_ds)
        disconnect(m_ds, nullptr, this, nullptr);
    delete m_visao;
    delete m_bandasWidget;
    delete m_rodape;
    m_visao = nullptr;
}

QTableView *Grade::visao() const { return m_visao; }

void Grade::atualizaBarra()
{
    QScrollBar *interna = m_visao->horizontalScrollBar();
    // The visible bar copies range, steps and position from the table's hidden one. An empty
    // range, such as 0 to 0, means that all columns fit and hides it.
    m_barra->setRange(interna->minimum(), interna->maximum());
    m_barra->setPageStep(interna->pageStep());
    m_barra->setSingleStep(interna->singleStep());
    m_barra->setValue(interna->value());
    m_barra->setVisible(interna->maximum() > interna->minimum());
}

void Grade::setDataset(db::Query *ds)
{
    if (m_ds == ds)
        return;
    // Without this the old dataset would go on refreshing a grid that no longer shows it.
    if (m_ds)
        disconnect(m_ds, nullptr, this, nullptr);
    m_ds = ds;
    if (m_ds) {
        // Opening and closing reload the whole model, changed data takes the lighter dadosMudaram,
        // and another current record only moves the selection. A change of state just repaints the
        // rows.
        connect(m_ds, &db::Query::aberto, this, [this] { m_modelo->recarrega(); });
        connect(m_ds, &db::Query::fechado, this, [this] { m_modelo->recarrega(); });
        connect(m_ds, &db::Query::dadosMudaram, this, [this] {
            m_modelo->dadosMudaram();
            m_rodape->update();
        });
        connect(m_ds, &db::Query::registroMudou, this, [this] { sincronizaComDataset(); });
        connect(m_ds, &db::Query::estadoMudou, this, [this] { m_visao->viewport()->update(); });
        connect(m_ds, &QObject::destroyed, this, [this] {
            // The pointer is cleared before the reload, so that nothing run by the reload asks the
            // dying dataset for rows.
            m_ds = nullptr;
            m_modelo->recarrega();
        });
    }
    // Runs for a null dataset too, so the rows of the previous one disappear.
    m_modelo->recarrega();
}

int Grade::larguraDaColuna(int coluna) const
{
    const QString &legenda = m_colunas[coluna].legenda;
    if (legenda.isEmpty())
        return m_colunas[coluna].largura;
    const QFontMetrics fm = m_visao->horizontalHeader()->fontMetrics();
    // The designed width is a minimum. With 40 designed and a caption 62 pixels wide once broken
    // in two, the column gets 72, so that the caption is not cut.
    return qMax(m_colunas[coluna].largura, emDuasLinhas(legenda, fm).largura + kFolgaLegenda);
}

QString Grade::legendaExibida(int coluna) const
{
    const QString &legenda = m_colunas.at(coluna).legenda;
    const QFontMetrics fm = m_visao->horizontalHeader()->fontMetrics();
    // Tests against the present section size, not the designed one. A caption of 95 pixels needs
    // 105: it stays on one line at 110 and is broken at 100.
    if (fm.horizontalAdvance(legenda) + kFolgaLegenda <= m_visao->horizontalHeader()->sectionSize(coluna))
        return legenda;
    return emDuasLinhas(legenda, fm).texto;
}

void Grade::aplicaColunas()
{
    // The model is reloaded first because the header's sections come from it; sizing or hiding a
    // section that does not exist yet would have no effect.
    m_modelo->recarrega();
    QHeaderView *cab = m_visao->horizontalHeader();
    for (int i = 0; i < int(m_colunas.size()); ++i) {
        // Widths come from m_colunas, where dragging a section is not recorded, so widths set by
        // hand are lost whenever the columns are applied again.
        cab->resizeSection(i, larguraDaColuna(i));
        m_visao->setColumnHidden(i, !m_colunas[i].visivel);
    }
    bool temRodape = false;
    for (const ColunaGrade &c : std::as_const(m_colunas))
        temRodape = temRodape || c.rodape != TipoRodape::Nenhum;
    m_rodape->setVisible(temRodape);
    m_bandasWidget->setVisible(!m_bandas.isEmpty());
    m_bandasWidget->update();
    m_rodape->update();
}

void Grade::setColunas(const QList<ColunaGrade> &colunas)
{
    m_colunas = colunas;
    aplicaColunas();
}

void Grade::adicionaColuna(const ColunaGrade &c)
{
    // Each call applies the complete column list again; setColunas does it once for a whole list.
    m_colunas << c;
    aplicaColunas();
}

void Grade::criaColunasDosCampos()
{
    QList<ColunaGrade> cols;
    // The dataset has to be open: with a closed one the grid ends up without columns. Name,
    // caption and visibility come from the field, and the rest keeps the defaults of ColunaGrade,
    // such as a width of 100.
    if (m_ds && m_ds->Active())
        for (int i = 0; i < m_ds->FieldCount(); ++i) {
            const db::Campo &f = m_ds->Fields(i);
            ColunaGrade c;
            c.campo = f.FieldName;
            c.legenda = f.DisplayLabel;
            c.visivel = f.Visible;
            cols << c;
        }
    setColunas(cols);
}

int Grade::indiceColuna(const QString &campo) const
{
    // Case is ignored and the first match wins. The -1 for an unknown field must be checked before
    // it is used as an index, since the column setters do not test their range.
    for (int i = 0; i < int(m_colunas.size()); ++i)
        if (m_colunas[i].campo.compare(campo, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void Grade::setColunaVisivel(int i, bool visivel)
{
    // The flag and the header's hidden state must change together: the export reads the flag,
    // while bands and footer ask the view.
    m_colunas[i].visivel = visivel;
    m_visao->setColumnHidden(i, !visivel);
    m_bandasWidget->update();
    m_rodape->update();
}

void Grade::setLarguraColuna(int i, int largura)
{
    // Stores the width as asked, though the section can come out wider when the caption needs more
    // room.
    m_colunas[i].largura = largura;
    m_visao->horizontalHeader()->resizeSection(i, larguraDaColuna(i));
}

void Grade::setFormatoColuna(int i, const QString &formato)
{
    m_colunas[i].formato = formato;
    // Only the texts change, not the data, but the model has to announce them so that the cells
    // are drawn with the new format.
    m_modelo->dadosMudaram();
    m_rodape->update();
}

void Grade::setBandas(const QList<BandaGrade> &bandas)
{
    // Columns name their band by its index in this list, so a new order of bands also needs new
    // values of banda in the columns.
    m_bandas = bandas;
    m_bandasWidget->setVisible(!m_bandas.isEmpty());
    m_bandasWidget->update();
}

std::vector<int> Grade::linhasNaOrdem() const
{
    std::vector<int> r;
    const int n = quantidadeLinhas();
    r.reserve(size_t(n));
    // The order is that of the dataset, row 0 being its first record.
    for (int i = 0; i < n; ++i)
        r.push_back(i);
    return r;
}

int Grade::quantidadeLinhas() const
{
    // from the dataset itself: while its controls are disabled the model has not heard of new rows
    return m_ds && m_ds->Active() ? m_ds->RecordCount() : 0;
}

QVariant Grade::valor(int linha, const QString &campo) const
{
    // A closed dataset or an unknown field gives an empty variant instead of an exception. The row
    // counts from 0 and is not checked here.
    if (!m_ds || !m_ds->Active())
        return {};
    db::Campo *c = m_ds->FindField(campo);
    return c ? m_ds->valorNaLinha(linha, c->Index()) : QVariant();
}

QString Grade::textoCelula(int linha, int coluna) const { return m_modelo->texto(linha, coluna); }

Decimal Grade::totalRodape(int coluna) const
{
    const ColunaGrade &col = m_colunas.at(coluna);
    Decimal total;
    // Reads every record on each call, and the footer calls it each time it paints, so the cost
    // grows with the rows and with the number of totals.
    const int n = quantidadeLinhas();
    for (int i = 0; i < n; ++i) {
        const QVariant v = m_modelo->valor(i, coluna);
        // Nulls count in neither kind of footer: for the values 10, null and 2.5, Soma gives 12.5
        // and Contagem gives 2.
        if (v.isNull())
            continue;
        if (col.rodape == TipoRodape::Contagem) {
            total += Decimal(1);
        } else if (col.rodape == TipoRodape::Soma) {
            try {
                total += db::converteParaTipo(v, db::TipoCampo::Decimal).value<Decimal>();
            } catch (const Exception &) {
                // a value that is no number adds nothing, as in the original footers
            }
        }
    }
    return total;
}

QString Grade::textoRodape(int coluna) const
{
    const ColunaGrade &col = m_colunas.at(coluna);
    if (col.rodape == TipoRodape::Nenhum || !m_ds || !m_ds->Active())
        return {};
    const Decimal total = totalRodape(coluna);
    // A count ignores the formats of the column and of the field and is shown without decimals
    // unless the footer has a format of its own.
    if (col.rodape == TipoRodape::Contagem)
        return col.formatoRodape.isEmpty() ? total.toString(0) : formataNumero(total, col.formatoRodape);
    // A sum looks for its format in the footer, then the column, then the field, so it normally
    // reads like the values above it.
    QString formato = col.formatoRodape;
    if (formato.isEmpty())
        formato = col.formato;
    if (formato.isEmpty())
        if (db::Campo *c = m_modelo->campo(coluna))
            formato = c->DisplayFormat;
    return formataNumero(total, formato);
}

QRect Grade::retanguloBanda(int banda) const
{
    QRect r;
    // Joins the rectangles of the band's visible columns. The result is their bounding rectangle,
    // so if they are not side by side the band also covers the columns between them.
    for (int i = 0; i < int(m_colunas.size()); ++i)
        if (m_colunas[i].banda == banda && !m_visao->isColumnHidden(i))
            r = r.united(retanguloRodape(i));
    if (r.isEmpty())
        return {};
    r.setTop(0);
    r.setHeight(m_bandasWidget->height());
    return r;
}

QRect Grade::retanguloRodape(int coluna) const
{
    if (coluna < 0 || coluna >= int(m_colunas.size()) || m_visao->isColumnHidden(coluna))
        return {};
    const QHeaderView *cab = m_visao->horizontalHeader();
    // The position already takes scrolling into account: a section starting at 200 with the table
    // scrolled by 50 is at 150 plus the viewport's offset. It becomes negative for a column
    // scrolled out to the left.
    const int x = m_visao->viewport()->x() + cab->sectionViewportPosition(coluna);
    const int largura = cab->sectionSize(coluna);
    if (largura <= 0)
        return {};
    return QRect(x, 0, largura, m_rodape->height());
}

// Returns true when f ran to its end and false when it threw. An f that returns early also counts
// as true, so the result does not prove that something was written.
bool Grade::protegido(const std::function<void()> &f)
{
    try {
        f();
        return true;
    } catch (const EAbort &) {
        // EAbort is a silent cancel: the caller learns of it through the result, and the user sees
        // no message.
        return false;
    } catch (...) {
        // Kept as a pointer so that the handler can rethrow it and still see the exception's real
        // type.
        const std::exception_ptr e = std::current_exception();
        if (trataErro) {
            try {
                trataErro(e);
            } catch (...) {
                // the handler failed in its turn; Qt must not see it
            }
            return false;
        }
        try {
            // Thrown again only to obtain a reference for trataExcecao; something that is not a
            // std::exception is replaced by a general message.
            std::rethrow_exception(e);
        } catch (const std::exception &x) {
            trataExcecao(this, x);
        } catch (...) {
            trataExcecao(this, Exception(QCoreApplication::translate("Grade", "Erro desconhecido.")));
        }
        return false;
    }
}

void Grade::emiteProtegido(const std::function<void()> &f)
{
    // slots should run under the guard themselves; this keeps a careless one from reaching Qt
    protegido(f);
}

void Grade::sincronizaComDataset()
{
    // Selecting a row below emits currentRowChanged, which would try to move the dataset again;
    // the flag stops that and any nested call.
    if (m_sincronizando)
        return;
    m_sincronizando = true;
    // Records count from 1 and rows from 0, so record 3 is row 2. Without an open dataset the row
    // is -1, and the selection is cleared further down.
    const int linha = m_ds && m_ds->Active() ? m_ds->RecNo() - 1 : -1;
    QItemSelectionModel *sel = m_visao->selectionModel();
    // The model can still have fewer rows than the dataset, so the row is checked against the
    // model and not against the record count.
    if (linha >= 0 && linha < m_modelo->rowCount()) {
        // The cursor stays in its column when the record changes. If there is none, or it is
        // hidden, the first visible column by index is taken; with all columns hidden nothing is
        // selected.
        int coluna = m_visao->currentIndex().column();
        if (coluna < 0 || m_visao->isColumnHidden(coluna)) {
            coluna = 0;
            while (coluna < m_modelo->columnCount() && m_visao->isColumnHidden(coluna))
                ++coluna;
        }
        if (coluna < m_modelo->columnCount()) {
            const QModelIndex i = m_modelo->index(linha, coluna);
            // Both are tested because the index can be current while its row is no longer
            // selected.
            if (m_visao->currentIndex() != i || !sel->isRowSelected(linha))
                sel->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            m_visao->scrollTo(i);
        }
    } else if (m_visao->currentIndex().isValid()) {
        sel->clear();
    }
    m_sincronizando = false;
}

void Grade::aoMudarLinhaDaGrade(int linha)
{
    if (m_sincronizando || !m_ds || !m_ds->Active() || linha < 0)
        return;
    // The dataset is already on this record, so it is not asked to move.
    if (m_ds->RecNo() == linha + 1)
        return;
    const bool ok = protegido([&] { m_ds->setRecNo(linha + 1); });
    // Runs after success and failure alike: if the move was refused, the selection returns to the
    // record the dataset is really on.
    sincronizaComDataset();
    if (!ok)
        // a mouse press selects the row after making it current; put the selection back then
        QTimer::singleShot(0, this, [this] { sincronizaComDataset(); });
}

bool Grade::gravaCelula(int linha, int coluna, const QVariant &valor)
{
    return protegido([&] {
        if (!m_ds || !m_ds->Active())
            return;
        // copies: the validation may change the columns or reopen the dataset
        const ColunaGrade col = m_colunas.at(coluna);
        m_ds->FieldByName(col.campo);   // a missing field fails before the dataset moves
        // During an insert the new record is the current one, and moving to another row would
        // leave it before the value is stored.
        if (m_ds->State() != db::EstadoDataset::Inserindo && m_ds->RecNo() != linha + 1)
            m_ds->setRecNo(linha + 1);
        QVariant novo = valor;
        // A button column is validated with the dataset already in edit, so that the handler can
        // also write other fields of the same record.
        if (col.tipo == TipoColuna::Botao) {
            if (m_ds->State() == db::EstadoDataset::Navegando)
                m_ds->Edit();
            if (aoValidar)
                aoValidar(coluna, novo);
            // The handler may have closed the dataset or taken it from the grid, so both are
            // tested again before going on.
            if (!m_ds || !m_ds->Active())
                return;
        }
        // Looked up again and not kept from the check above, because a dataset reopened by the
        // handler may have new field objects.
        db::Campo &campo = m_ds->FieldByName(col.campo);
        // A text that can't be converted throws here, before the field is touched; protegido
        // reports it and the old value stays.
        const QVariant convertido = db::converteParaTipo(novo, campo.DataType);
        // the validation may have stored the value itself (and posted the row)
        if (mesmoValor(campo.Value(), convertido, campo.DataType))
            return;
        // The state is asked once more, since a handler that posted the record has put the dataset
        // back into browsing. For other columns this is the first Edit, reached only when the
        // value differs.
        if (m_ds->State() == db::EstadoDataset::Navegando)
            m_ds->Edit();
        campo.setValue(convertido);
    });
}

bool Grade::alternaMarcacao(int linha, int coluna)
{
    bool alterou = false;
    const bool ok = protegido([&] {
        if (!m_ds || !m_ds->Active())
            return;
        const ColunaGrade col = m_colunas.at(coluna);
        if (m_ds->State() != db::EstadoDataset::Inserindo && m_ds->RecNo() != linha + 1)
            m_ds->setRecNo(linha + 1);
        db::Campo &campo = m_ds->FieldByName(col.campo);
        // Only the exact valorMarcado counts as ticked, and everything else, null included, as not
        // ticked. With the default values a field holding 1 becomes 0, while 0 or null becomes 1.
        const bool marcado = db::valorComoTexto(campo.Value(), campo.DataType) == col.valorMarcado;
        if (m_ds->State() == db::EstadoDataset::Navegando)
            m_ds->Edit();
        campo.setValue(marcado ? col.valorDesmarcado : col.valorMarcado);
        // Set last, so the signal below is sent only after the field really took the new value.
        alterou = true;
    });
    // Sent outside the guarded block: a slot that fails is reported by itself and does not turn
    // the result of a successful change into false.
    if (alterou)
        emiteProtegido([&] { emit marcacaoAlterada(coluna); });
    return ok;
}

void Grade::pressionaBotao(int coluna)
{
    // The grid only reports the press; choosing the value and writing it is left to whoever is
    // connected to the signal.
    emiteProtegido([&] { emit botaoClicado(coluna); });
}

} // namespace kalve
