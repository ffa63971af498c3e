#pragma once
// "Cheque": where each element of a printed cheque goes on the bank's cheque form. A drawing of a
// cheque whose elements open their position dialogs; the form's lines and width. Everything is
// written into the bank record being edited and reaches the server with the bank's next save.
#include "framework/janelas/C_Global_Form5.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace kalve {

namespace db {
class Query;
}
class FonteDados;

// The base of the six position dialogs: line and column of one element, written straight into
// the bank record (Cancela does not take back what was typed).
class TCF_BancoDetalheChequeValores : public QDialog {
    Q_OBJECT
public:
    // contexto and legenda: the caption, as the derived dialog translates it
    TCF_BancoDetalheChequeValores(db::Query &banco, const QString &campoLinha, const QString &campoColuna,
                                  const char *contexto, const char *legenda, QWidget *parent = nullptr);

    QLabel *Label1 = nullptr, *Label2 = nullptr;
    QSpinBox *SpinLinha = nullptr, *SpinColuna = nullptr;
    QPushButton *B_Ok = nullptr, *B_Cancel = nullptr;

protected:
    void changeEvent(QEvent *ev) override;
    void showEvent(QShowEvent *ev) override;
    virtual void retraduz();

private:
    void grava(const QString &campo, int valor);

    db::Query &m_banco;
    const char *m_contexto;
    const char *m_legenda;
};

class TF_BancoDetalheChequeValores : public TCF_BancoDetalheChequeValores {
    Q_OBJECT
public:
    TF_BancoDetalheChequeValores(db::Query &banco, QWidget *parent = nullptr);
};

class TF_BancoDetalheChequeExtenso1 : public TCF_BancoDetalheChequeValores {
    Q_OBJECT
public:
    TF_BancoDetalheChequeExtenso1(db::Query &banco, QWidget *parent = nullptr);
};

class TF_BancoDetalheChequeExtenso2 : public TCF_BancoDetalheChequeValores {
    Q_OBJECT
public:
    TF_BancoDetalheChequeExtenso2(db::Query &banco, QWidget *parent = nullptr);
};

class TF_BancoDetalheChequeNominal : public TCF_BancoDetalheChequeValores {
    Q_OBJECT
public:
    TF_BancoDetalheChequeNominal(db::Query &banco, QWidget *parent = nullptr);
};

class TF_BancoDetalheChequeData : public TCF_BancoDetalheChequeValores {
    Q_OBJECT
public:
    TF_BancoDetalheChequeData(db::Query &banco, QWidget *parent = nullptr);
};

class TF_BancoDetalheChequeAno : public TCF_BancoDetalheChequeValores {
    Q_OBJECT
public:
    TF_BancoDetalheChequeAno(db::Query &banco, QWidget *parent = nullptr);
};

class TF_BancoDetalheCheque : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_BancoDetalheCheque(db::Query &banco, QWidget *parent = nullptr);
    ~TF_BancoDetalheCheque() override;

    QWidget *Panel1 = nullptr;   // the drawing
    QPushButton *B_Valor = nullptr, *B_Extenso1 = nullptr, *B_Extenso2 = nullptr;
    QPushButton *B_Nominal = nullptr, *B_Data = nullptr, *B_Ano = nullptr;
    QLabel *L_Pague = nullptr, *L_Nominal = nullptr, *L_Assinatura = nullptr;
    QLabel *L_QuantidadeLinhas = nullptr, *L_Largura = nullptr;
    QLineEdit *edtQuantidadeLinhas = nullptr;   // QUANTIDADE_LINHAS
    QLineEdit *edtLargura = nullptr;            // LARGURA

    // Closes the window; both boxes write what they hold into the record first.
    void B_SairClick() override;

protected:
    void retraduz() override;
    void reject() override;

private:
    template <class Dialogo>
    void abre();

    db::Query &m_banco;
    FonteDados *m_fonte = nullptr;
};

} // namespace kalve
