#pragma once
// Detail windows: one record of a list window's dataset, edited in place. The list hands over its
// cached-updates dataset; the window puts it into insert or edit, shows itself modally and, on
// save, posts the row and applies it to the server inside a transaction. It also asks before
// closing over unsaved changes, turns view-only for users without update permission, and runs the
// focused field's leave check before saving.
#include "C_Global_Form5.h"
#include "shared/Mensagens.h"

#include <QAbstractItemView>
#include <QPointer>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QToolButton;

namespace kalve {

namespace db {
class Query;
}

// A control that view-only mode changed, with the state it gets back.
struct TSavedObject {
    QPointer<QObject> SavedObject;
    QString SavedClass;
    bool Enabled = true;    // buttons and menu items
    bool ReadOnly = false;  // data grids
    QAbstractItemView::EditTriggers gatilhos;   // how a grid's cells were edited before
};

// What TF_DetailGrid2 and TF_DetailGrid5 share; they differ in texts, in where the leave check runs
// before a save, and in small details of showing and closing.
class JanelaDetalhe : public JanelaBase {
    Q_OBJECT
public:
    QToolButton *B_Novo = nullptr, *B_Grava = nullptr, *B_Sair = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Novo1 = nullptr, *Grava1 = nullptr, *Sair1 = nullptr;
    // Offered to derived windows for their inner grids; no behaviour here.
    QMenu *PopupMenu2 = nullptr;
    QAction *Adiciona1 = nullptr, *Modifica1 = nullptr, *Exclui1 = nullptr;

    db::Query *MainTable = nullptr;    // the caller's dataset, set by each opening
    QWidget *FirstTabField = nullptr;  // gets the focus when the window shows
    bool NO_Insert = false, NO_Update = false, NO_Delete = false;   // read at each opening
    bool SaveObjectsNow = false;       // turn view-only at the next activation
    // Every control view-only mode changed, once each, however many the window has.
    std::vector<TSavedObject> SavedObjects;
    // Runs inside the save and delete transactions just before their commit: false after a save,
    // true after a delete.
    std::function<void(bool exclusao)> OnCommit;
    std::function<void()> OnCancel;    // kept for derived windows; never called here
    QString LogKalve;
    QWidget *CurrentComponent = nullptr;
    int ButtonResult = 0;

    // Open the window modally on a new record / on the current record of MTable; they return when
    // the user has closed it, with an insert or edit left unsaved cancelled.
    void NovoRegistro(db::Query &MTable);
    void AlteraRegistro(db::Query &MTable);

    virtual void Novo();     // MainTable into insert
    virtual void Altera();   // MainTable into edit
    // Posts MainTable and applies its cached updates in a transaction (its own unless the caller
    // holds one), then clears the cache. A failure rolls back what it started, leaves the record in
    // edit with the user's values (a new row stays a new row, stored once when saved again) and
    // propagates.
    virtual void Grava();
    void Cancela();          // discards MainTable's cached changes
    // The focused control's leave handler, run once before a save: what it holds is written to
    // its field first, the focus leaves it and comes back, the handler is attached again also
    // when it fails.
    void ExecutaOnExit();

    virtual void B_NovoClick();
    virtual void B_GravaClick();
    virtual void B_SairClick();

protected:
    enum class Variante { Grid2, Grid5 };
    JanelaDetalhe(Variante variante, QWidget *parent);

    // The show handler: the focus to FirstTabField. Derived windows extend it (and call it).
    virtual void FormShow();
    // View-only mode, once after an opening that set SaveObjectsNow.
    virtual void FormActivate();
    // The closing question; false keeps the window open. Esc, the window's close button and
    // B_Sair all come here.
    virtual bool FormClose();

    // The row's delete with its apply and commit (the question is the caller's).
    void apagaRegistro(db::Query &MTable);
    virtual QString textoDadosAlterados() const = 0;

    void showEvent(QShowEvent *ev) override;
    bool event(QEvent *ev) override;
    void reject() override;

    bool formShowDesligado() const { return m_formShowDesligado; }
    bool emEdicao() const;   // MainTable, when there is one, in edit or insert

private:
    void lePermissoesDe(db::Query &tabela);
    void restauraControles();
    void encerraEdicao();
    db::Query &tabela() const;

    Variante m_variante;
    bool m_formShowDesligado = false;   // view-only detaches the show handler until the next opening
};

class TF_DetailGrid2 : public JanelaDetalhe {
    Q_OBJECT
public:
    explicit TF_DetailGrid2(QWidget *parent = nullptr);

    // Asks "Deseja excluir registro?" and on Yes deletes MTable's current row, applies and commits;
    // a failure rolls back and brings the row back.
    void ExcluiRegistro(db::Query &MTable);

protected:
    void retraduz() override;
    QString textoDadosAlterados() const override;
};

// Whether a widget can take the focus now (shown, enabled, accepting focus).
bool podeReceberFoco(const QWidget *w);

} // namespace kalve
