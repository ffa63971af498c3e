#pragma once
// "Detalhes Pagamento Eletrônico": one line of a bank's boleto layout, edited in the bank detail's
// list of lines.
#include "framework/janelas/C_DetailGrid5.h"

class QGroupBox;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace kalve {

class FonteDados;

class TF_BancoConfigBoleto : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_BancoConfigBoleto(QWidget *parent = nullptr);
    ~TF_BancoConfigBoleto() override;

    // The bank whose lines are edited; a new line takes it. Set by the bank detail before each
    // NovoRegistro / AlteraRegistro / ExcluiRegistro on its Q_Config_Boleto. Closing the window
    // reopens that list, so that it shows the stored lines.
    int CodigoBanco = 0;

    QLineEdit *edtOrdem = nullptr;
    QLineEdit *edtCampo = nullptr;
    QToolButton *B_Campo = nullptr;
    QLineEdit *edtDescricao = nullptr;
    QLineEdit *edtPosicao = nullptr;
    QLineEdit *edtTamanho = nullptr;
    QGroupBox *rgTipo = nullptr;
    QRadioButton *rbCodigoBarra = nullptr;
    QRadioButton *rbLinhaDigitavel = nullptr;

    FonteDados &DS_Config_Boleto() { return *m_fonte; }

    // A new line: its key from KALVE_FIN.SQ_CONFIG_BOLETO, barcode type, the bank, the next order.
    void Novo() override;
    void Altera() override;
    // A line whose field is no title column, or whose position and length run outside its code,
    // is not saved.
    void Grava() override;

    void B_CampoClick();
    // Leaving "Campo": a name that is no title column is refused and the focus goes back.
    void edtCampoExit();

protected:
    bool FormClose() override;
    void retraduz() override;

private:
    void recusaCampo();
    void confereFaixa();

    FonteDados *m_fonte = nullptr;
    bool m_fechando = false;
};

// The copy dialog "Copiar Configuração do Boleto de um Banco para Outro", modal, for one use.
void abreCopiaConfigBoleto(QWidget *dono, int bancoOrigem, const QString &nomeBancoOrigem);

} // namespace kalve
