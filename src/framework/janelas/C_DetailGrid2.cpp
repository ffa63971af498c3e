/*
 * Drives a modal window that edits one record of a dataset owned by the caller. NovoRegistro and
 * AlteraRegistro point MainTable at that dataset, read the permissions, undo what an earlier
 * view-only opening changed, start the insert or edit and then block in mostraModal. While the
 * window is open, the buttons save through Grava, and closing goes through reject to FormClose,
 * which may save, discard or refuse. SaveObjectsNow and m_formShowDesligado carry the view-only
 * state between opening, showing and activation. The two variants differ mainly in where
 * ExecutaOnExit runs: inside Grava for Grid2, before it for Grid5.
 */
#include "C_DetailGrid2.h"

#include "db/Query.h"
#include "db/Transacao.h"
#include "framework/Guarda.h"
#include "framework/dados/FonteDados.h"
#include "shared/RegistroAlterado.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QShowEvent>
#include <QTabBar>
#include <QToolButton>

namespace kalve {

bool podeReceberFoco(const QWidget *w)
{
    // The null test comes first, so callers may pass a field that was never set or a QPointer
    // whose widget is gone. isVisible also needs every parent to be shown, so the answer is false
    // for a control on a hidden page or in a window not yet shown.
    return w && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
}

namespace {

// The window's own buttons, by exact class as the original compared them: the buttons that Qt
// builds inside other widgets (a tab bar's arrows, a calendar's) are none of the window's business.
bool ehBotaoDaJanela(const QObject *o, const QWidget *janela)
{
    // className gives the most derived class that has a meta-object, so a subclass of QToolButton
    // with its own Q_OBJECT does not match, while qobject_cast would accept it. The match is also
    // what makes the static_cast below valid.
    const char *classe = o->metaObject()->className();
    if (qstrcmp(classe, "QToolButton") != 0 && qstrcmp(classe, "QPushButton") != 0)
        return false;
    auto *w = static_cast<const QWidget *>(o);
    // findChildren also reaches into child dialogs; comparing window() leaves their buttons alone.
    return w->window() == janela && !qobject_cast<const QTabBar *>(w->parentWidget());
}

bool ehItemDeMenu(const QObject *o)
{
    if (qstrcmp(o->metaObject()->className(), "QAction") != 0)
        return false;
    // An action counts only when at least one QMenu holds it. One that is attached just to
    // ordinary widgets, for its short-cut, keeps its state in view-only mode.
    for (QObject *dono : static_cast<const QAction *>(o)->associatedObjects())
        if (qobject_cast<QMenu *>(dono))
            return true;
    return false;
}

} // namespace

// Buttons and menu items are created without texts. The derived constructors fill them through
// their own retraduz, which a virtual call from here could not reach because the derived part does
// not exist yet.
JanelaDetalhe::JanelaDetalhe(Variante variante, QWidget *parent) : JanelaBase(parent), m_variante(variante)
{
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    B_Novo = adicionaBotao(QStringLiteral("B_Novo"), QString(), QString(), 0);
    B_Grava = adicionaBotao(QStringLiteral("B_Grava"), QString(), QString(), 1);
    B_Sair = adicionaBotao(QStringLiteral("B_Sair"), QString(), QString(), 2);
    PopupMenu1 = criaMenu(QStringLiteral("PopupMenu1"));
    Novo1 = adicionaItemMenu(PopupMenu1, QStringLiteral("Novo1"), QString(), QKeySequence(Qt::Key_Insert), B_Novo);
    Grava1 = adicionaItemMenu(PopupMenu1, QStringLiteral("Grava1"), QString(), QKeySequence(Qt::CTRL | Qt::Key_S), B_Grava);
    Sair1 = adicionaItemMenu(PopupMenu1, QStringLiteral("Sair1"), QString(), QKeySequence(Qt::Key_Escape), B_Sair);
    PopupMenu2 = criaMenu(QStringLiteral("PopupMenu2"));
    Adiciona1 = adicionaItemMenu(PopupMenu2, QStringLiteral("Adiciona1"), QString(), QKeySequence(Qt::Key_Insert), nullptr);
    Modifica1 = adicionaItemMenu(PopupMenu2, QStringLiteral("Modifica1"), QString(),
                                 variante == Variante::Grid2 ? QKeySequence(Qt::ALT | Qt::Key_Return)
                                                             : QKeySequence(Qt::Key_Return),
                                 nullptr);
    Exclui1 = adicionaItemMenu(PopupMenu2, QStringLiteral("Exclui1"), QString(), QKeySequence(Qt::CTRL | Qt::Key_Delete),
                               nullptr);
    // The inner grids' menu is the derived window's: its short-cuts (Insert, Enter) act only in the
    // grid that the derived window gives them to (addAction), never on the window as a whole.
    for (QAction *a : {Adiciona1, Modifica1, Exclui1}) {
        // Novo1 already uses Insert for the whole window. If Adiciona1 answered to it there too,
        // Qt would see an ambiguous short-cut and trigger neither action.
        removeAction(a);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu1->popup(mapToGlobal(p)); });
    conecta(B_Novo, &QToolButton::clicked, this, [this](bool) { B_NovoClick(); });
    conecta(B_Grava, &QToolButton::clicked, this, [this](bool) { B_GravaClick(); });
    conecta(B_Sair, &QToolButton::clicked, this, [this](bool) { B_SairClick(); });
    // FormCreate
    OnCommit = [](bool) {};
    OnCancel = [] {};
}

bool JanelaDetalhe::emEdicao() const { return MainTable && MainTable->EmEdicao(); }

// Novo, Altera and Grava reach the dataset through here, so using the window before an opening has
// set MainTable ends in a message instead of a null dereference.
db::Query &JanelaDetalhe::tabela() const
{
    if (!MainTable)
        throw Exception(QStringLiteral("A janela '%1' não tem conjunto de dados (MainTable).").arg(objectName()));
    return *MainTable;
}

void JanelaDetalhe::lePermissoesDe(db::Query &t)
{
    const Permissoes p = lePermissoes(t.connection());
    NO_Insert = p.NO_Insert;
    NO_Update = p.NO_Update;
    NO_Delete = p.NO_Delete;
}

// Run by the scope guard of both openings once the modal loop ends, also when it ends by an
// exception. After a successful save the dataset is no longer in edit and nothing happens.
void JanelaDetalhe::encerraEdicao()
{
    if (emEdicao())
        MainTable->Cancel();
}

void JanelaDetalhe::NovoRegistro(db::Query &MTable)
{
    lePermissoesDe(MTable);
    restauraControles();
    MainTable = &MTable;
    // A new record never opens view-only, whatever a previous AlteraRegistro left in this flag.
    SaveObjectsNow = false;
    Novo();
    // Created only after Novo has succeeded: if the insert fails, the exception leaves before
    // anything is shown and there is no edit to end.
    const auto depois = qScopeGuard([this] { encerraEdicao(); });
    mostraModal(this);
}

void JanelaDetalhe::AlteraRegistro(db::Query &MTable)
{
    MainTable = &MTable;
    lePermissoesDe(MTable);
    // Each opening starts from the window as designed; a view-only one turns it view-only again
    // at its activation.
    restauraControles();
    // The flag is only a request; FormActivate carries it out. With NO_Update true, the first
    // activation disables the buttons except B_Sair and resets the flag, so later activations
    // change nothing.
    SaveObjectsNow = NO_Update;
    Altera();
    const auto depois = qScopeGuard([this] { encerraEdicao(); });
    mostraModal(this);
}

void JanelaDetalhe::Novo() { tabela().Insert(); }

// Grava calls this too after a failed save, so an override runs again at each failure, not only at
// the opening.
void JanelaDetalhe::Altera() { tabela().Edit(); }

void JanelaDetalhe::Cancela()
{
    if (MainTable)
        MainTable->CancelUpdates();
}

void JanelaDetalhe::Grava()
{
    // Outside the try on purpose: when the leave check throws, no transaction has started and the
    // record is still in edit, so there is nothing to undo. Grid5 has already run the check in its
    // callers.
    if (m_variante == Variante::Grid2)
        ExecutaOnExit();
    db::Query &t = tabela();
    try {
        // Must be declared inside the try. Its destructor then rolls back during unwinding, before
        // the catch block puts the dataset back into edit.
        db::Transacao transacao(t.connection());
        if (t.EmEdicao())
            t.Post();
        t.ApplyUpdates();
        // Runs before confirma, so an exception from the callback undoes the row's changes as
        // well.
        if (OnCommit)
            OnCommit(false);
        transacao.confirma();
    } catch (...) {
        // The guard has rolled back what it started. Back into edit, so that the user corrects and
        // saves again: a row that was being inserted is still a new row of the cache, and saving
        // it again inserts it once. What went wrong first is what the user is told.
        try {
            Altera();
        } catch (...) {
        }
        throw;
    }
    // The cache is cleared only after the transaction is confirmed. Cleared earlier, a failed
    // commit would leave no pending change to save again.
    t.CommitUpdates();
}

void JanelaDetalhe::apagaRegistro(db::Query &MTable)
{
    // Deleting needs no previous opening of the window, so MainTable is set here; Cancela in the
    // failure path works on it.
    MainTable = &MTable;
    try {
        db::Transacao transacao(MTable.connection());
        MTable.Delete();
        MTable.ApplyUpdates();
        if (OnCommit)
            OnCommit(true);
        transacao.confirma();
    } catch (...) {
        try {
            Cancela();   // the deleted row comes back
        } catch (...) {
        }
        throw;
    }
    MTable.CommitUpdates();
}

void JanelaDetalhe::ExecutaOnExit()
{
    // Held by QPointer because the handler called below may destroy the control; the later steps
    // test it again.
    const QPointer<QWidget> foco = focusWidget();
    if (!foco)
        return;
    const QPointer<FonteDados> fonte = FonteDados::deControle(foco);
    std::function<void()> aoSair;
    if (fonte) {
        aoSair = fonte->aoSair(foco);
        // Detached while the focus is moved, so that clearFocus cannot run the handler a second
        // time besides the direct call at the end.
        fonte->setAoSair(foco, {});
    }
    // Set up before the first step that can throw, so the handler and the focus are given back on
    // success and on failure alike.
    const auto restaura = qScopeGuard([&] {
        if (fonte && foco)
            fonte->setAoSair(foco, aoSair);
        if (podeReceberFoco(foco))
            foco->setFocus(Qt::OtherFocusReason);
    });
    // What the control holds reaches its field first: a text that is no value of the field stops
    // the save here, with its message, and stays for the user to correct.
    if (fonte)
        fonte->gravaControle(foco);
    // Grid5 takes the focus off a control without a data source too, while Grid2 leaves such a
    // control focused.
    if (fonte || m_variante == Variante::Grid5)
        foco->clearFocus();
    // Called directly, so an exception from the check reaches the caller and stops the save that
    // was to follow.
    if (aoSair)
        aoSair();
}

void JanelaDetalhe::B_NovoClick()
{
    if (m_variante == Variante::Grid5)
        ExecutaOnExit();
    // If the save throws, Novo is not reached and the user stays on the same record.
    Grava();
    Novo();
    if (!m_formShowDesligado)
        FormShow();
}

void JanelaDetalhe::B_GravaClick()
{
    if (m_variante == Variante::Grid5)
        ExecutaOnExit();
    Grava();
    // Closing still passes through FormClose, so the save must come first: by then the row is
    // posted and the cache cleared.
    close();
}

void JanelaDetalhe::B_SairClick() { close(); }

void JanelaDetalhe::FormShow()
{
    if (!FirstTabField)
        return;
    // In Grid2 an exception raised while the focus moves is dropped and the window still shows; in
    // Grid5 it goes on to the caller.
    if (m_variante == Variante::Grid2) {
        try {
            if (FirstTabField->isEnabled() && podeReceberFoco(FirstTabField))
                FirstTabField->setFocus(Qt::OtherFocusReason);
        } catch (...) {
        }
    } else if (podeReceberFoco(FirstTabField)) {
        FirstTabField->setFocus(Qt::OtherFocusReason);
    }
}

void JanelaDetalhe::FormActivate()
{
    // Both showEvent and each window activation come here; the flag lets the work happen once per
    // opening.
    if (!SaveObjectsNow)
        return;
    m_formShowDesligado = true;
    auto lembrado = [this](QObject *o) {
        // A destroyed control leaves a null pointer in its entry, which matches no living object.
        return std::any_of(SavedObjects.begin(), SavedObjects.end(),
                           [o](const TSavedObject &s) { return s.SavedObject == o; });
    };
    // Each control is remembered once, with the state the window gave it: opening view-only again
    // must not take the disabled state for the one to give back.
    for (QObject *o : findChildren<QObject *>()) {
        if (lembrado(o))
            continue;
        TSavedObject s;
        s.SavedObject = o;
        s.SavedClass = QString::fromLatin1(o->metaObject()->className());
        if (ehBotaoDaJanela(o, this) && o != B_Sair) {
            auto *b = static_cast<QWidget *>(o);
            s.Enabled = b->isEnabled();
            b->setEnabled(false);
        } else if (ehItemDeMenu(o) && o != Sair1) {
            auto *a = static_cast<QAction *>(o);
            s.Enabled = a->isEnabled();
            a->setEnabled(false);
        } else if (auto *w = qobject_cast<QWidget *>(o); ehGradeDeDados(w)) {
            auto *g = static_cast<QAbstractItemView *>(w);
            // The triggers are read before they are cleared. A grid that opened its editor on
            // double click is stored with DoubleClicked and ReadOnly false; one that had no
            // triggers is stored as ReadOnly.
            s.gatilhos = g->editTriggers();
            s.ReadOnly = s.gatilhos == QAbstractItemView::NoEditTriggers;
            g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        } else {
            // Other controls are neither changed nor recorded, so restauraControles has nothing to
            // give back to them.
            continue;
        }
        SavedObjects.push_back(s);
    }
    SaveObjectsNow = false;
}

void JanelaDetalhe::restauraControles()
{
    for (const TSavedObject &s : SavedObjects) {
        QObject *o = s.SavedObject;
        if (!o)
            continue;
        // The grid test must come before the plain widget test, because a grid is a QWidget too
        // and would get back its enabled state instead of its edit triggers.
        if (auto *a = qobject_cast<QAction *>(o))
            a->setEnabled(s.Enabled);
        else if (auto *w = qobject_cast<QWidget *>(o); ehGradeDeDados(w))
            static_cast<QAbstractItemView *>(w)->setEditTriggers(s.gatilhos);
        else if (auto *b = qobject_cast<QWidget *>(o))
            b->setEnabled(s.Enabled);
    }
    // Emptied so that the next view-only opening records the states afresh, including what the
    // window changed in between.
    SavedObjects.clear();
    m_formShowDesligado = false;
}

bool JanelaDetalhe::FormClose()
{
    if (!MainTable || NO_Update || !MainTable->CachedUpdates)
        return true;
    if (emEdicao()) {
        // Puts the text still in the focused control into the record before the test for changes.
        // If the check throws, the close is interrupted.
        if (m_variante == Variante::Grid5)
            ExecutaOnExit();
        else
            MainTable->UpdateRecord();   // what the focused control holds counts as typed
    }
    // Being in edit is no reason to ask, because AlteraRegistro starts the edit before the user
    // has typed anything.
    if (MainTable->UpdatesPending() || RegistroAlterado(MainTable)) {
        switch (Mensagens::atual().confirmaOuCancela(textoDadosAlterados())) {
        case Resposta::Sim:
            Grava();   // a failure interrupts the close
            break;
        case Resposta::Nao:
            Cancela();
            break;
        default:
            return false;
        }
    }
    return true;
}

void JanelaDetalhe::reject()
{
    // Starts as false so that an exception inside FormClose, whether from the leave check or from
    // the save, keeps the window open.
    bool fecha = false;
    guarda(this, [&] { fecha = FormClose(); });
    if (fecha)
        JanelaBase::reject();
}

void JanelaDetalhe::showEvent(QShowEvent *ev)
{
    JanelaBase::showEvent(ev);
    if (ev->spontaneous())   // brought back from minimised: not shown anew
        return;
    // FormShow goes before FormActivate, which sets the flag tested here when it turns the window
    // view-only.
    if (!m_formShowDesligado)
        guarda(this, [this] { FormShow(); });
    guarda(this, [this] { FormActivate(); });
}

bool JanelaDetalhe::event(QEvent *ev)
{
    if (ev->type() == QEvent::WindowActivate)
        guarda(this, [this] { FormActivate(); });
    return JanelaBase::event(ev);
}

// ---------------------------------------------------------------- TF_DetailGrid2

TF_DetailGrid2::TF_DetailGrid2(QWidget *parent) : JanelaDetalhe(Variante::Grid2, parent)
{
    setObjectName(QStringLiteral("F_DetailGrid2"));
    SavedObjects.clear();
    TF_DetailGrid2::retraduz();
}

void TF_DetailGrid2::retraduz()
{
    B_Novo->setText(QCoreApplication::translate("TF_DetailGrid2", "&Novo"));
    B_Novo->setToolTip(QCoreApplication::translate("TF_DetailGrid2", "Grava e insere um novo registro"));
    B_Grava->setText(QCoreApplication::translate("TF_DetailGrid2", "&Grava"));
    B_Grava->setToolTip(QCoreApplication::translate("TF_DetailGrid2", "Grava e fecha a tela"));
    B_Sair->setText(QCoreApplication::translate("TF_DetailGrid2", "&Sair"));
    B_Sair->setToolTip(QCoreApplication::translate("TF_DetailGrid2", "Fechar a tela"));
    Novo1->setText(QCoreApplication::translate("TF_DetailGrid2", "&Novo"));
    Grava1->setText(QCoreApplication::translate("TF_DetailGrid2", "&Grava"));
    Sair1->setText(QCoreApplication::translate("TF_DetailGrid2", "&Sair"));
    Adiciona1->setText(QCoreApplication::translate("TF_DetailGrid2", "&Adiciona"));
    Modifica1->setText(QCoreApplication::translate("TF_DetailGrid2", "&Modifica"));
    Exclui1->setText(QCoreApplication::translate("TF_DetailGrid2", "&Exclui"));
    // The width is the text's hint plus 8, but at least 60: a hint of 45 gives 60, a hint of 70
    // gives 78. The buttons are placed again afterwards because their widths may have changed.
    for (QToolButton *b : {B_Novo, B_Grava, B_Sair})
        b->resize(qMax(b->sizeHint().width() + 8, 60), 26);
    reposicionaBotoes();
}

QString TF_DetailGrid2::textoDadosAlterados() const
{
    return QCoreApplication::translate("TF_DetailGrid2", "Dados alterados. Deseja gravar o registro?");
}

void TF_DetailGrid2::ExcluiRegistro(db::Query &MTable)
{
    if (Mensagens::atual().confirma(QCoreApplication::translate("TF_DetailGrid2", "Deseja excluir registro?")) !=
        Resposta::Sim)
        return;
    apagaRegistro(MTable);
}

} // namespace kalve
