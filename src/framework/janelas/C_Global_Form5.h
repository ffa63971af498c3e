#pragma once
// The frame every window of the library inherits: a white tool bar of flat bold buttons, context
// menus that repeat them with short-cuts, Enter moving to the next field, and the user's
// insert/update/delete permissions.
#include <QDialog>
#include <QMap>

class QToolButton;
class QMenu;
class QAction;
class QFrame;
class QVBoxLayout;

namespace kalve::db {
class Connection;
}

namespace kalve {

struct Permissoes {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};
// The server decides them for the current user and screen; Null counts as allowed.
Permissoes lePermissoes(db::Connection &conn);

class JanelaBase : public QDialog {
    Q_OBJECT
public:
    enum class ModoEnter { MemoQuebraLinha, MemoAvanca };

    explicit JanelaBase(QWidget *parent = nullptr);

    QWidget *Panel_ToolBar = nullptr;
    QWidget *ToolBar1 = nullptr;
    QFrame *Bevel_Panel = nullptr;
    QWidget *corpo() const { return m_corpo; }   // the window's own content goes here

    // A flat tool-bar button placed after the last one; the caption's '&' marks its Alt key.
    QToolButton *adicionaBotao(const QString &nome, const QString &legenda, const QString &dica, int tag = -1);
    QFrame *adicionaDivisor(const QString &nome = QString());
    void reposicionaBotoes();   // after hiding or showing buttons
    // A context-menu entry with a short-cut that clicks its button (even a hidden one).
    QAction *adicionaItemMenu(QMenu *menu, const QString &nome, const QString &legenda, const QKeySequence &atalho,
                              QToolButton *botao);
    QMenu *criaMenu(const QString &nome);

    ModoEnter modoEnter = ModoEnter::MemoQuebraLinha;

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;
    void changeEvent(QEvent *ev) override;
    void keyPressEvent(QKeyEvent *ev) override;
    virtual void retraduz() {}
    // Enter pressed inside the window; true when it was consumed.
    virtual bool trataEnter(QWidget *foco);

private:
    QWidget *m_corpo = nullptr;
    QVBoxLayout *m_layout = nullptr;
    int m_proximaPosicao = 0;
};

class TF_Global_Form5 : public JanelaBase {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget *parent = nullptr);
};

class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget *parent = nullptr);
    QToolButton *B_Sair = nullptr;
    QMenu *PopupMenu3 = nullptr;
    QAction *Sair1 = nullptr;

    virtual void B_SairClick();

protected:
    void retraduz() override;
};

class TF_Consult_Form5 : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Consult_Form5(QWidget *parent = nullptr);
    QFrame *Divisor1 = nullptr;
    QToolButton *B_Localiza = nullptr;
    QToolButton *b_detalhe = nullptr;
    QToolButton *b_imprime = nullptr;
    QToolButton *b_grafico = nullptr;

    // The focused control loses the focus and so finishes its edit.
    virtual void B_LocalizaClick();

protected:
    void retraduz() override;
};

class TF_Global_Form : public JanelaBase {
    Q_OBJECT
public:
    explicit TF_Global_Form(QWidget *parent = nullptr);
};

class TF_Single_Form : public TF_Global_Form {
    Q_OBJECT
public:
    explicit TF_Single_Form(QWidget *parent = nullptr);
    QToolButton *B_Sair = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Sair1 = nullptr;
    virtual void B_SairClick();

protected:
    void retraduz() override;
};

// Whether a widget is a plain data grid (Enter moves to its next column).
bool ehGradeDeDados(QWidget *w);
// Marks a table view as a plain data grid of the window library.
void marcaGradeDeDados(QWidget *w);

} // namespace kalve
