#pragma once
// "Copiar Configuração do Boleto de um Banco para Outro": the lines of the bank chosen in the bank
// list, of the ticked types, copied onto another bank.
#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace kalve {

class TNumEdit;

class TF_BancoCopiaConfigBoleto : public QDialog {
    Q_OBJECT
public:
    TF_BancoCopiaConfigBoleto(int bancoOrigem, const QString &nomeBancoOrigem, QWidget *parent = nullptr);

    QGroupBox *gbBancoOrigem = nullptr;
    QLabel *L_BancoOrigem = nullptr;
    QLabel *L_NomeBancoOrigem = nullptr;
    QGroupBox *gbTipoOrigem = nullptr;
    QCheckBox *cbCodigoBarras = nullptr;
    QCheckBox *cbLinhaDigitavel = nullptr;
    QGroupBox *gbBancoDestino = nullptr;
    TNumEdit *edtBancoDestino = nullptr;
    QToolButton *b_banco = nullptr;
    QLineEdit *edtNomeBancoDestino = nullptr;
    QPushButton *B_Ok = nullptr;
    QPushButton *B_Cancel = nullptr;

    int bancoOrigem() const { return m_origem; }
    qint64 bancoDestino() const;

    void B_OkClick();
    void b_bancoClick();
    // Leaving the destination box: the bank's name beside it, nothing for 0.
    void edtBancoDestinoExit();

protected:
    void showEvent(QShowEvent *ev) override;
    void changeEvent(QEvent *ev) override;
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    void retraduz();

    int m_origem;
};

} // namespace kalve
