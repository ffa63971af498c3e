#pragma once
// "Impressão de Boletos": the name of the server procedure that prints the bank's boletos, typed
// into the bank record being edited; it reaches the server with the bank's next save.
#include <QDialog>
#include <QVariant>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kalve {

namespace db {
class Query;
}
class FonteDados;

class TF_BancoNomeProcedureBoleto : public QDialog {
    Q_OBJECT
public:
    explicit TF_BancoNomeProcedureBoleto(db::Query &banco, QWidget *parent = nullptr);
    ~TF_BancoNomeProcedureBoleto() override;

    QLabel *Label1 = nullptr;
    QLineEdit *edtProcedure = nullptr;   // PROCEDURE_IMPRIME_BOLETO
    QPushButton *B_Ok = nullptr, *B_Cancel = nullptr;

    // Posts the bank record into the list's cache, puts it back into edit and closes.
    void B_OkClick();
    // "&Cancela", Esc and the close button: the name as it was, whatever the box wrote on leaving.
    void reject() override;

protected:
    void changeEvent(QEvent *ev) override;
    void showEvent(QShowEvent *ev) override;

private:
    void retraduz();

    db::Query &m_banco;
    FonteDados *m_fonte = nullptr;
    QVariant m_nomeAoAbrir;
};

} // namespace kalve
