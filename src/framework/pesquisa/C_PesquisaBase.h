#pragma once
// What every lookup dialog shares: the query on Data_Base, the read-only grid with clickable
// titles, the OK/Cancel tool bar, the search panel and the keys that accept, cancel and search.
#include "framework/janelas/C_Global_Form5.h"

#include <QVariant>
#include <memory>

class QAbstractButton;
class QLineEdit;
class QTableView;

namespace kalve {

namespace db {
class Query;
}
class ModeloPesquisa;

class PesquisaBase : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit PesquisaBase(QWidget *parent = nullptr);
    ~PesquisaBase() override;

    // The dialogs are created before the library has its connection, so the query comes to
    // life on Data_Base at first use (and again should Data_Base be another connection).
    db::Query &Query();

    QTableView *DBGrid1 = nullptr;
    ModeloPesquisa *modeloGrade() const { return m_modelo; }
    QToolButton *B_OK = nullptr;
    QToolButton *B_Cancela = nullptr;
    QToolButton *B_Tabela = nullptr;
    QWidget *Panel1 = nullptr;
    QLineEdit *Word_Search = nullptr;

    // Grid menu: OK1 (Enter), Cancela1 (Esc), Pesquisar1 (F3); search panel menu: PopupMenu2.
    QMenu *PopupMenu1 = nullptr;
    QAction *OK1 = nullptr;
    QAction *Cancela1 = nullptr;
    QAction *Pesquisar1 = nullptr;
    QMenu *PopupMenu2 = nullptr;

    virtual void B_OKClick();
    virtual void B_CancelaClick();
    virtual void DBGrid1TitleClick(int coluna) = 0;

protected:
    // The search button of the dialog (F3 clicks it, Enter in the panel runs it).
    void defineBotaoBusca(QAbstractButton *b) { m_botaoBusca = b; }
    // The search handler of the dialog (B_PesquisaClick or B_LocalizaClick).
    virtual void executaBusca() = 0;
    // Enter in the search panel: the search when its button is enabled (a silent abort ends
    // it where it is), then the grid.
    void executaEnterNoPainel();
    // A panel-menu entry that runs what Enter runs in the panel.
    QAction *criaItemBuscaDoPainel(const QString &nome);

    // Runs after the query opened and the grid shows its rows.
    virtual void aoAbrirQuery() {}
    // Value of a 1-based column of the current row; Null without a row.
    QVariant valorDaColuna(int posicao);
    QVariantList valoresDaLinha();

    bool trataEnter(QWidget *foco) override;
    void retraduz() override;
    // Sizes the tool-bar buttons to their captions and lines them up again.
    void ajustaBotoes();

private:
    void ligaQuery();
    void aoMudarQuery();
    void aoMudarRegistro();
    void aoMudarLinhaDaGrade(int linha);
    QAction *criaItemComEnter(QMenu *menu, const QString &nome);

    std::unique_ptr<db::Query> m_query;
    ModeloPesquisa *m_modelo = nullptr;
    QAbstractButton *m_botaoBusca = nullptr;
    bool m_sincronizando = false;
};

} // namespace kalve
