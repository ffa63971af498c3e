#pragma once
// "Distribuição Financeira": one cost line of the title on screen, opened by the title window's
// cost page with the detail window's new, change and delete operations on the page's lines. Its
// fields' rules and the checks of a line are CustoTituloPagar's.
#include "framework/janelas/C_DetailGrid2.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace kalve {

class CustoTituloPagar;
class FonteDados;

class TF_Titulo_Pagar_Detalhe_Custo : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Titulo_Pagar_Detalhe_Custo(CustoTituloPagar &custo, QWidget *parent = nullptr);
    ~TF_Titulo_Pagar_Detalhe_Custo() override;

    QLineEdit *edtValor = nullptr;
    QGroupBox *gbDestino = nullptr;
    QLabel *lblObjetoCusto = nullptr;
    QLineEdit *edtObjetoCusto = nullptr;
    QToolButton *btnObjetoCusto = nullptr;
    QLineEdit *edtDescricaoObjetoCusto = nullptr;
    QLabel *lblEmpenho = nullptr;
    QLineEdit *edtEmpenho = nullptr;
    QToolButton *btnEmpenho = nullptr;
    QLineEdit *edtDescricaoEmpenho = nullptr;
    QLabel *lblContaContabil = nullptr;   // the accounting account of the line, separate chart
    QPlainTextEdit *edmObservacao = nullptr;
    QGroupBox *pnlHistorico = nullptr;
    QLineEdit *edtHistorico = nullptr;
    QToolButton *btnHistorico = nullptr;
    QLineEdit *edtDescricaoHistorico = nullptr;
    QLineEdit *edtDistribuido = nullptr;
    QLineEdit *edtADistribuir = nullptr;

    FonteDados &DS_Custo_Titulo_Pagar() { return *m_fonte; }

    // An empty account is refused before the save.
    void Grava() override;

    // What the cost rules ask of the dialog.
    void foca(const QString &campo);
    void objetoEditavel(bool on);
    void rotulaContaContabil(const QString &texto);
    // The totals of the title, as the page shows them.
    void mostraTotais();

    // Runs after the window closed (the page reads its totals again).
    std::function<void()> aoFechar;

protected:
    void FormShow() override;
    bool FormClose() override;
    void retraduz() override;

private:
    QLineEdit *controle(const QString &campo) const;

    CustoTituloPagar &m_custo;
    FonteDados *m_fonte = nullptr;
};

} // namespace kalve
