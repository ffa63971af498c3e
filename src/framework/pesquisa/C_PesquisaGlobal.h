#pragma once
// The general lookup dialog: the caller's statement, typically with a :wordsearch parameter that
// the search box fills; a click on a column title splices an order clause into that statement.
#include "C_PesquisaBase.h"

#include <QPointer>

class QLabel;
class QPushButton;
class QRadioButton;

namespace kalve {

class TF_PesquisaGlobal : public PesquisaBase {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget *parent = nullptr);

    int ResultField = 1;       // 1-based column whose value Open returns
    bool WordSearch = false;   // the statement has a WordSearch parameter; the search panel shows
    QVariantList Results;      // every column of the row chosen last
    QPointer<QDialog> TableForm;

    QLabel *Label1 = nullptr;
    QRadioButton *RadioButton1 = nullptr;   // "Conteúdo"
    QRadioButton *RadioButton2 = nullptr;   // "Iniciado por"
    QRadioButton *RadioButton3 = nullptr;   // "Finalizado por"
    QPushButton *B_Pesquisa = nullptr;
    QAction *Pesquisar2 = nullptr;

    // Shows the dialog modally over the statement the caller put in Query(); on OK result gets
    // column ResultField of the chosen row, on Cancel Null. True on OK.
    bool Open(QVariant &result);
    QVariant GetResults(int index) const;   // 1-based

    void FormShow();
    void B_PesquisaClick();
    void B_TabelaClick();
    void DBGrid1TitleClick(int coluna) override;

protected:
    void executaBusca() override { B_PesquisaClick(); }
    void showEvent(QShowEvent *ev) override;
    void retraduz() override;
};

} // namespace kalve
