#pragma once
// Viewer of a report: page navigation, zoom and printing around the print preview.
#include <QDialog>
#include <functional>

class QAction;
class QComboBox;
class QGraphicsView;
class QLabel;
class QMenu;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;

namespace kalve {

class Relatorio;
class TNumEdit;

class TF_Preview : public QDialog {
    Q_OBJECT
public:
    explicit TF_Preview(QWidget *parent = nullptr);
    ~TF_Preview() override;

    // Attaches the report and shows the window modally (maximised).
    int Execute(Relatorio &relatorio);
    // Attaches the report without showing the window.
    void setRelatorio(Relatorio *relatorio);

    QPrintPreviewWidget *ppViewer1;
    QPushButton *B_Sair;
    QPushButton *B_Imprime;
    QPushButton *B_Primeira;
    QPushButton *B_Anterior;
    QPushButton *B_Proxima;
    QPushButton *B_Ultima;
    TNumEdit *NumEdit1;
    QComboBox *AdrockComboBox1;
    QLabel *L_Status;
    QMenu *PopupMenu1;
    QAction *Imprime1;
    QAction *IrParaPagina1;
    QAction *Zoom1;
    QAction *Sair1;

    QPrinter *impressora() const { return m_impressora; }
    // Asked before printing; by default the system's print dialog. False cancels.
    std::function<bool(QPrinter *)> confirmaImpressao;

    bool relatorioProduzido() const { return m_produzido; }
    void vaiParaPagina(int pagina);
    void imprime();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void changeEvent(QEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void retraduz();
    void mostraStatus();
    void aoMudarZoom(int indice);
    void aoMudarPreview();
    void produzRelatorio();
    bool teclaNaCaixaDePagina(QKeyEvent *k);
    QGraphicsView *visaoPaginas() const;
    // Scroll values that show the top and the bottom of a page (1-based).
    int topoDaPagina(int pagina) const;
    int fundoDaPagina(int pagina) const;

    QPrinter *m_impressora;
    Relatorio *m_relatorio = nullptr;
    bool m_produzido = false;
    QLabel *m_rotuloPagina = nullptr;
    QLabel *m_rotuloZoom = nullptr;
};

} // namespace kalve
