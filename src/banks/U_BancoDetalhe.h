#pragma once
// "Banco Detalhe": one bank of the bank list, edited in place: code, name, web page and default
// account; the bank's boleto layout lines; the cheque layout and the boleto procedure.
#include "db/Query.h"
#include "framework/janelas/C_DetailGrid5.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace kalve {

class FonteDados;
class Grade;
class TF_BancoConfigBoleto;

class TF_BancoDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_BancoDetalhe(QWidget *parent = nullptr);
    ~TF_BancoDetalhe() override;

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    QLineEdit *edtBanco = nullptr;       // CODIGO_BANCO
    QLineEdit *edtNome = nullptr;        // NOME, upper case
    QLineEdit *edtPaginaWeb = nullptr;   // HOME_PAGE
    QLineEdit *edtConta = nullptr;       // NUMERO_CONTA
    QToolButton *b_conta = nullptr;
    QLineEdit *edtNomeConta = nullptr;   // NOME_CONTA_CORRENTE, shown only

    QTabWidget *PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr;        // "Pagamento Eletrônico"
    QWidget *TabSheet2 = nullptr;        // "Modelos"
    Grade *DBGrid1 = nullptr;
    QToolButton *SpeedButton2 = nullptr, *SpeedButton3 = nullptr, *SpeedButton4 = nullptr, *SpeedButton6 = nullptr;
    QPushButton *B_Cheque = nullptr, *B_Boleto = nullptr;

    db::Query *Q_Config_Boleto = nullptr;
    db::UpdateSQL UPD_Config_Boleto;
    TF_BancoConfigBoleto *F_BancoConfigBoleto = nullptr;   // lives as long as this window

    FonteDados &DS_Banco() { return *m_fonte; }

    void Novo() override;
    void Altera() override;

    void b_contaClick();
    void edtContaExit();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton6Click();
    void B_ChequeClick();
    void B_BoletoClick();

protected:
    void FormShow() override;
    void retraduz() override;

private:
    void ligaFonte();
    // A bank being inserted is saved first, whatever the user may change (refused with a message
    // when the user may not insert); one being edited, when the user may change it. Either goes
    // back into edit.
    void gravaBancoAntes();
    // The bank's lines, for the code the bank has now; the line that was current stays current.
    void reabreConfigBoleto();
    int codigoBanco();

    FonteDados *m_fonte = nullptr;
};

} // namespace kalve
