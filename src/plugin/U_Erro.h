#pragma once
// The error window: every error that escapes a handler of a library window is translated by the
// server into the text the user should read and shown here; a raw text of the driver or the
// server is never the message: it waits under "Detalhes", and stays copyable.
#include <QDialog>

class QLabel;
class QMenu;
class QPlainTextEdit;
class QToolButton;

namespace kalve {

class TF_Erro : public QDialog {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget *parent = nullptr);

    // The application's exception handler.
    void Translate(QObject *sender, const std::exception &e);
    void TranslateTexto(const QString &mensagem);

    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();
    QString textoTecnico() const;   // what "Copiar informações técnicas" puts on the clipboard

    QLabel *Image1 = nullptr;
    QLabel *Image2 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QToolButton *B_Detalhes = nullptr;        // shows or hides MemoDetalhes; only when there are any
    QPlainTextEdit *MemoDetalhes = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QString sMensagemTecnica;

protected:
    void changeEvent(QEvent *ev) override;
    void paintEvent(QPaintEvent *ev) override;

private:
    void retraduz();
    void trataContabilizacao();
    void mostra(const QString &texto, const QString &detalhes);
    void mostraDetalhes(bool sim);
};

} // namespace kalve
