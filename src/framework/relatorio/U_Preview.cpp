/*
 * Shows a report in a print preview window with a toolbar, a status line and a context menu, all
 * built in code. The preview widget asks for its pages through paintRequested, which passes the
 * printer to the report's desenha; previewChanged then refreshes the page box and the status line.
 * The buttons and a typed page number go through vaiParaPagina, which keeps the number in range.
 * The page box also has its keys filtered, so that it scrolls the preview, with targets measured
 * from the page items in the preview's graphics scene. A report must be attached by setRelatorio
 * or Execute before there is something to draw.
 */
#include "U_Preview.h"
#include "shared/relatorio/Relatorio.h"

#include "framework/Guarda.h"
#include "framework/NumEdit.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace kalve {

namespace {

// One row of the zoom list. The factor is read only when the mode is CustomZoom; the two fit modes
// let the widget work out the scale, so they carry 0.
struct Zoom {
    const char *texto;
    QPrintPreviewWidget::ZoomMode modo;
    double fator;
};

// The combo box is filled in this order, and its row number is the index used here by aoMudarZoom
// and retraduz. Page width has to stay in row 0, because setRelatorio selects that row together
// with FitToWidth.
const Zoom zooms[] = {
    {QT_TRANSLATE_NOOP("TF_Preview", "Largura da Página"), QPrintPreviewWidget::FitToWidth, 0},
    {QT_TRANSLATE_NOOP("TF_Preview", "Página Inteira"), QPrintPreviewWidget::FitInView, 0},
    {QT_TRANSLATE_NOOP("TF_Preview", "Tamanho Normal"), QPrintPreviewWidget::CustomZoom, 1.0},
    {"10%", QPrintPreviewWidget::CustomZoom, 0.10},
    {"25%", QPrintPreviewWidget::CustomZoom, 0.25},
    {"50%", QPrintPreviewWidget::CustomZoom, 0.50},
    {"75%", QPrintPreviewWidget::CustomZoom, 0.75},
    {"100%", QPrintPreviewWidget::CustomZoom, 1.0},
    {"150%", QPrintPreviewWidget::CustomZoom, 1.5},
};

QPushButton *botao(QWidget *pai, const QString &nome, const QString &texto)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    // A push button in a QDialog is auto-default unless told otherwise, and Enter pressed
    // elsewhere in the window could then click it.
    b->setAutoDefault(false);
    return b;
}

} // namespace

// QPrinter is not a QObject, so no parent frees it; the destructor does.
TF_Preview::TF_Preview(QWidget *parent)
    : QDialog(parent), m_impressora(new QPrinter(QPrinter::HighResolution))
{
    setObjectName(QStringLiteral("F_Preview"));
    setSizeGripEnabled(true);
    resize(900, 700);

    auto *barra = new QWidget(this);
    barra->setObjectName(QStringLiteral("Panel1"));
    auto *lb = new QHBoxLayout(barra);
    lb->setContentsMargins(4, 4, 4, 4);
    B_Sair = botao(barra, QStringLiteral("B_Sair"), QString());
    B_Imprime = botao(barra, QStringLiteral("B_Imprime"), QString());
    B_Primeira = botao(barra, QStringLiteral("B_Primeira"), QStringLiteral("|<"));
    B_Anterior = botao(barra, QStringLiteral("B_Anterior"), QStringLiteral("<"));
    B_Proxima = botao(barra, QStringLiteral("B_Proxima"), QStringLiteral(">"));
    B_Ultima = botao(barra, QStringLiteral("B_Ultima"), QStringLiteral(">|"));
    for (QPushButton *b : {B_Primeira, B_Anterior, B_Proxima, B_Ultima})
        b->setFixedWidth(32);

    auto *rotuloPagina = m_rotuloPagina = new QLabel(barra);
    rotuloPagina->setObjectName(QStringLiteral("Label1"));
    NumEdit1 = new TNumEdit(barra);
    NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
    NumEdit1->setDecimals(0);
    NumEdit1->setAlignment(Qt::AlignCenter);
    NumEdit1->setFixedWidth(60);
    rotuloPagina->setBuddy(NumEdit1);

    auto *rotuloZoom = m_rotuloZoom = new QLabel(barra);
    rotuloZoom->setObjectName(QStringLiteral("Label2"));
    AdrockComboBox1 = new QComboBox(barra);
    AdrockComboBox1->setObjectName(QStringLiteral("AdrockComboBox1"));
    for (const Zoom &z : zooms)
        AdrockComboBox1->addItem(QCoreApplication::translate("TF_Preview", z.texto));
    rotuloZoom->setBuddy(AdrockComboBox1);

    lb->addWidget(B_Sair);
    lb->addWidget(B_Imprime);
    lb->addSpacing(12);
    lb->addWidget(B_Primeira);
    lb->addWidget(B_Anterior);
    lb->addWidget(B_Proxima);
    lb->addWidget(B_Ultima);
    lb->addSpacing(12);
    lb->addWidget(rotuloPagina);
    lb->addWidget(NumEdit1);
    lb->addSpacing(12);
    lb->addWidget(rotuloZoom);
    lb->addWidget(AdrockComboBox1);
    lb->addStretch(1);

    // The preview works on m_impressora instead of a printer of its own, so the document name and
    // the choices made in the print dialog apply to what it prints.
    ppViewer1 = new QPrintPreviewWidget(m_impressora, this);
    ppViewer1->setObjectName(QStringLiteral("ppViewer1"));
    ppViewer1->setZoomMode(QPrintPreviewWidget::FitToWidth);

    auto *rodape = new QWidget(this);
    rodape->setObjectName(QStringLiteral("Panel2"));
    auto *lr = new QHBoxLayout(rodape);
    lr->setContentsMargins(4, 2, 4, 2);
    L_Status = new QLabel(rodape);
    L_Status->setObjectName(QStringLiteral("L_Status"));
    lr->addWidget(L_Status, 1);

    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(barra);
    l->addWidget(ppViewer1, 1);
    l->addWidget(rodape);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // The action is added to the window as well as to the menu. A popup menu outside a menu bar
    // does not make its shortcuts active, so Ctrl+P and the others depend on addAction here.
    auto acao = [this](const QString &nome, const QKeySequence &atalho) {
        auto *a = new QAction(this);
        a->setObjectName(nome);
        a->setShortcut(atalho);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        PopupMenu1->addAction(a);
        return a;
    };
    Imprime1 = acao(QStringLiteral("Imprime1"), QKeySequence(Qt::CTRL | Qt::Key_P));
    IrParaPagina1 = acao(QStringLiteral("IrParaPagina1"), QKeySequence(Qt::CTRL | Qt::Key_G));
    Zoom1 = acao(QStringLiteral("Zoom1"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    Sair1 = acao(QStringLiteral("Sair1"), QKeySequence(Qt::Key_Escape));
    // This has to wait until the widgets and actions exist, since retraduz writes to them and also
    // reads the page count from ppViewer1.
    retraduz();
    setContextMenuPolicy(Qt::CustomContextMenu);
    ppViewer1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal's point is in the coordinates of the widget that sent it, so each connection
    // passes its own widget for the mapping.
    auto mostraMenu = [this](QWidget *w, const QPoint &p) { PopupMenu1->popup(w->mapToGlobal(p)); };
    connect(this, &QWidget::customContextMenuRequested, this, [this, mostraMenu](const QPoint &p) { mostraMenu(this, p); });
    connect(ppViewer1, &QWidget::customContextMenuRequested, this,
            [this, mostraMenu](const QPoint &p) { mostraMenu(ppViewer1, p); });

    conecta(B_Sair, &QPushButton::clicked, this, [this](auto &&...) { close(); });
    conecta(Sair1, &QAction::triggered, this, [this](auto &&...) { close(); });
    conecta(B_Imprime, &QPushButton::clicked, this, [this](auto &&...) { imprime(); });
    conecta(Imprime1, &QAction::triggered, this, [this](auto &&...) { imprime(); });
    // The shortcut does not jump by itself. It puts the focus in the page box, which makes sure
    // the pages exist; Enter or leaving the box then makes the jump.
    conecta(IrParaPagina1, &QAction::triggered, this, [this](auto &&...) { NumEdit1->setFocus(Qt::ShortcutFocusReason); });
    conecta(Zoom1, &QAction::triggered, this, [this](auto &&...) { AdrockComboBox1->setFocus(Qt::ShortcutFocusReason); });
    conecta(B_Primeira, &QPushButton::clicked, this, [this](auto &&...) { vaiParaPagina(1); });
    // On page 1 this asks for page 0, which vaiParaPagina turns back into 1; the next button is
    // held at the last page in the same way.
    conecta(B_Anterior, &QPushButton::clicked, this, [this](auto &&...) { vaiParaPagina(ppViewer1->currentPage() - 1); });
    conecta(B_Proxima, &QPushButton::clicked, this, [this](auto &&...) { vaiParaPagina(ppViewer1->currentPage() + 1); });
    conecta(B_Ultima, &QPushButton::clicked, this, [this](auto &&...) { vaiParaPagina(ppViewer1->pageCount()); });
    // The activated signal comes only from a choice by the user, so the setCurrentIndex calls in
    // setRelatorio and showEvent do not pass through aoMudarZoom.
    conecta(AdrockComboBox1, qOverload<int>(&QComboBox::activated), this, [this](int i) { aoMudarZoom(i); });
    conecta(ppViewer1, &QPrintPreviewWidget::previewChanged, this, [this](auto &&...) { aoMudarPreview(); });
    conecta(ppViewer1, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter *p) {
        if (m_relatorio)
            m_relatorio->desenha(p);
    });
    NumEdit1->installEventFilter(this);
}

// Runs at construction and again on each language change, so it should only rewrite texts and
// leave the page, the zoom and the report alone.
void TF_Preview::retraduz()
{
    setWindowTitle(QCoreApplication::translate("TF_Preview", "Visualização"));
    B_Sair->setText(QCoreApplication::translate("TF_Preview", "&Sair"));
    B_Sair->setToolTip(QCoreApplication::translate("TF_Preview", "Fechar a janela"));
    B_Imprime->setText(QCoreApplication::translate("TF_Preview", "&Imprime"));
    B_Imprime->setToolTip(QCoreApplication::translate("TF_Preview", "Imprimir o relatório"));
    B_Primeira->setToolTip(QCoreApplication::translate("TF_Preview", "Primeira página"));
    B_Anterior->setToolTip(QCoreApplication::translate("TF_Preview", "Página anterior"));
    B_Proxima->setToolTip(QCoreApplication::translate("TF_Preview", "Próxima página"));
    B_Ultima->setToolTip(QCoreApplication::translate("TF_Preview", "Última página"));
    m_rotuloPagina->setText(QCoreApplication::translate("TF_Preview", "Paginação"));
    NumEdit1->setToolTip(QCoreApplication::translate("TF_Preview", "Ir para a página ..."));
    m_rotuloZoom->setText(QCoreApplication::translate("TF_Preview", "Zoom"));
    // Changing the texts in place keeps the chosen row, which emptying and refilling the list
    // would lose.
    for (int i = 0; i < int(std::size(zooms)) && i < AdrockComboBox1->count(); ++i)
        AdrockComboBox1->setItemText(i, QCoreApplication::translate("TF_Preview", zooms[i].texto));
    Imprime1->setText(QCoreApplication::translate("TF_Preview", "Imprime"));
    IrParaPagina1->setText(QCoreApplication::translate("TF_Preview", "Ir para página ..."));
    Zoom1->setText(QCoreApplication::translate("TF_Preview", "Zoom"));
    Sair1->setText(QCoreApplication::translate("TF_Preview", "Sair"));
    mostraStatus();
}

void TF_Preview::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        retraduz();
    QDialog::changeEvent(e);
}

// Qt would delete the preview as a child only in the base class destructor, after this body and so
// after the printer, hence the delete by hand.
TF_Preview::~TF_Preview()
{
    delete ppViewer1;   // before the printer it paints on
    ppViewer1 = nullptr;
    delete m_impressora;
}

// Only the pointer is kept, so the report must stay alive for as long as the preview may ask for
// pages. Clearing m_produzido makes the next focus on the page box check for pages again.
void TF_Preview::setRelatorio(Relatorio *relatorio)
{
    m_relatorio = relatorio;
    m_produzido = false;
    AdrockComboBox1->setCurrentIndex(0);
    ppViewer1->setZoomMode(QPrintPreviewWidget::FitToWidth);
    if (relatorio) {
        m_impressora->setDocName(relatorio->tituloDocumento());
        ppViewer1->updatePreview();
    }
}

// The maximised flag is OR-ed in so that the other window state flags are kept. The return value
// is the dialog result from mostraModal.
int TF_Preview::Execute(Relatorio &relatorio)
{
    setRelatorio(&relatorio);
    setWindowState(windowState() | Qt::WindowMaximized);
    return mostraModal(this);
}

void TF_Preview::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    AdrockComboBox1->setCurrentIndex(0);
}

void TF_Preview::produzRelatorio()
{
    // pages are all produced together; this makes sure they exist before a page number is typed
    if (m_produzido)
        return;
    if (ppViewer1->pageCount() == 0)
        ppViewer1->updatePreview();
    // Set even when the pages were already there, so the check runs once for each attached report.
    m_produzido = true;
}

// With 5 pages, 0 becomes 1 and 9 becomes 5. The test for no pages has to come first, because
// std::clamp needs its lower limit not to exceed the upper one.
void TF_Preview::vaiParaPagina(int pagina)
{
    const int n = ppViewer1->pageCount();
    if (n == 0)
        return;
    ppViewer1->setCurrentPage(std::clamp(pagina, 1, n));
    // Called here even if the page stays the same: when 9 is typed on page 5 of 5 and the focus
    // leaves, the box has to go back to 5.
    aoMudarPreview();
}

// While the box has the focus the user may be typing in it, and writing the current page would
// overwrite the digits.
void TF_Preview::aoMudarPreview()
{
    if (!NumEdit1->hasFocus())
        NumEdit1->setValue(Decimal(ppViewer1->currentPage()));
    mostraStatus();
}

void TF_Preview::mostraStatus()
{
    const int atual = ppViewer1->currentPage(), n = ppViewer1->pageCount();
    L_Status->setText(n > 0 ? QCoreApplication::translate("TF_Preview", "Página %1 de %2").arg(atual).arg(n) : QString());
}

void TF_Preview::aoMudarZoom(int indice)
{
    if (indice < 0 || indice >= int(std::size(zooms)))
        return;
    const Zoom &z = zooms[indice];
    if (z.modo == QPrintPreviewWidget::CustomZoom)
        ppViewer1->setZoomFactor(z.fator);
    else
        ppViewer1->setZoomMode(z.modo);
    // With the focus back in the page box, the arrow and page keys scroll the report again instead
    // of changing the zoom row.
    NumEdit1->setFocus(Qt::OtherFocusReason);
}

// A confirmaImpressao that is set replaces the system dialog altogether. Either way the answer
// decides whether print() runs, and the settings are those left in m_impressora.
void TF_Preview::imprime()
{
    bool ok;
    if (confirmaImpressao) {
        ok = confirmaImpressao(m_impressora);
    } else {
        QPrintDialog dialogo(m_impressora, this);
        ok = mostraModal(&dialogo) == QDialog::Accepted;
    }
    if (ok)
        ppViewer1->print();
}

// QPrintPreviewWidget has no accessor for its scrolling view, so it is looked up by type among the
// children. The result can be null, and the callers allow for that.
QGraphicsView *TF_Preview::visaoPaginas() const { return ppViewer1->findChild<QGraphicsView *>(); }

namespace {
// Returns the page rectangles in scene coordinates, with page 1 at index 0. Items without a parent
// are taken as pages. The scene lists items by stacking order, so they are sorted by top and then
// by left, which puts pages side by side in reading order.
std::vector<QRectF> paginasNaCena(QGraphicsView *v)
{
    std::vector<QRectF> r;
    if (!v || !v->scene())
        return r;
    for (QGraphicsItem *i : v->scene()->items())
        if (!i->parentItem())
            r.push_back(i->sceneBoundingRect());
    std::sort(r.begin(), r.end(), [](const QRectF &a, const QRectF &b) {
        return a.top() < b.top() || (a.top() == b.top() && a.left() < b.left());
    });
    return r;
}
} // namespace

// mapFromScene gives a position relative to the viewport as it is scrolled now, so the bar's value
// is added: a page top at -150 with the bar at 400 gives 250. A page number out of range returns
// the present value, so that setting it moves nothing.
int TF_Preview::topoDaPagina(int pagina) const
{
    QGraphicsView *v = visaoPaginas();
    const auto paginas = paginasNaCena(v);
    if (pagina < 1 || pagina > int(paginas.size()))
        return v ? v->verticalScrollBar()->value() : 0;
    QScrollBar *b = v->verticalScrollBar();
    return std::clamp(b->value() + v->mapFromScene(paginas[size_t(pagina - 1)].topLeft()).y(), b->minimum(), b->maximum());
}

int TF_Preview::fundoDaPagina(int pagina) const
{
    QGraphicsView *v = visaoPaginas();
    const auto paginas = paginasNaCena(v);
    if (pagina < 1 || pagina > int(paginas.size()))
        return v ? v->verticalScrollBar()->value() : 0;
    QScrollBar *b = v->verticalScrollBar();
    // The viewport height is taken off so that the page's end lands on the lower edge: bar 400,
    // bottom at 900 and height 600 give 700. For a page shorter than the viewport this falls
    // before its top, and the qMax below picks the top.
    const int fundo = b->value() + v->mapFromScene(paginas[size_t(pagina - 1)].bottomLeft()).y() - v->viewport()->height();
    return std::clamp(qMax(fundo, topoDaPagina(pagina)), b->minimum(), b->maximum());
}

// Returns true for a key used here, which eventFilter then keeps from the box; false leaves digits
// and editing keys to the box.
bool TF_Preview::teclaNaCaixaDePagina(QKeyEvent *k)
{
    QGraphicsView *v = visaoPaginas();
    if (!v)
        return false;
    QScrollBar *vert = v->verticalScrollBar();
    QScrollBar *horiz = v->horizontalScrollBar();
    const int atual = ppViewer1->currentPage(), n = ppViewer1->pageCount();
    const bool ctrl = k->modifiers() & Qt::ControlModifier;
    switch (k->key()) {
    case Qt::Key_PageUp: {
        // The key stops at the page's top before it goes to the previous page. With the top at
        // 400, the bar at 500 and a single step of 20, ten steps would reach 300, so it stops at
        // 400; the next press shows the bottom of the page before.
        const int topo = topoDaPagina(atual);
        if (vert->value() <= topo && atual > 1)
            vert->setValue(fundoDaPagina(atual - 1));
        else
            vert->setValue(qMax(topo, vert->value() - 10 * vert->singleStep()));
        return true;
    }
    case Qt::Key_PageDown: {
        // The mirror of PageUp: it stops at the page's bottom first, and the next press shows the
        // top of the following page. On the last page it stays at the bottom.
        const int fundo = fundoDaPagina(atual);
        if (vert->value() >= fundo && atual < n)
            vert->setValue(topoDaPagina(atual + 1));
        else
            vert->setValue(qMin(fundo, vert->value() + 10 * vert->singleStep()));
        return true;
    }
    case Qt::Key_Home:
        if (ctrl)
            vaiParaPagina(1);
        else
            vert->setValue(topoDaPagina(atual));
        return true;
    case Qt::Key_End:
        if (ctrl)
            vaiParaPagina(n);
        else
            vert->setValue(fundoDaPagina(atual));
        return true;
    case Qt::Key_Up:
        vert->setValue(vert->value() - vert->singleStep());
        return true;
    case Qt::Key_Down:
        vert->setValue(vert->value() + vert->singleStep());
        return true;
    case Qt::Key_Left:
        horiz->setValue(horiz->value() - horiz->singleStep());
        return true;
    case Qt::Key_Right:
        horiz->setValue(horiz->value() + horiz->singleStep());
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The box keeps the focus after Enter, so aoMudarPreview leaves the typed number as it is;
        // a number out of range is corrected in the box once the focus leaves.
        vaiParaPagina(int(NumEdit1->Value().parteInteira()));
        return true;
    default:
        return false;
    }
}

bool TF_Preview::eventFilter(QObject *o, QEvent *e)
{
    if (o != NumEdit1)
        return QDialog::eventFilter(o, e);
    switch (e->type()) {
    case QEvent::FocusIn:
        guarda(this, [this] { produzRelatorio(); });
        break;
    case QEvent::FocusOut:
        guarda(this, [this] { vaiParaPagina(int(NumEdit1->Value().parteInteira())); });
        break;
    case QEvent::ShortcutOverride: {
        // the box's own undo must not hide the window's Ctrl+Z
        auto *k = static_cast<QKeyEvent *>(e);
        // Ignoring the event and also stopping it here keeps the box from claiming the key, so the
        // key goes on to the Zoom1 shortcut.
        if (k->matches(QKeySequence::Undo)) {
            e->ignore();
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        bool tratado = false;
        guarda(this, [&] { tratado = teclaNaCaixaDePagina(static_cast<QKeyEvent *>(e)); });
        return tratado;
    }
    default:
        break;
    }
    return QDialog::eventFilter(o, e);
}

} // namespace kalve
