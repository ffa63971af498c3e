#pragma once
// Page "Modalidade Pagamento" of the title window: the title's portfolio amount and its payment
// modalities, with the commands that add, change and delete one.
#include "PaginaTitulo.h"
#include "payables/nucleo/ModalidadesTitulo.h"

class QLabel;
class QMenu;
class QPushButton;

namespace kalve {

class Grade;

class PaginaModalidadePagamento : public PaginaTitulo {
public:
    explicit PaginaModalidadePagamento(TF_Titulo_Pagar_Detalhe &janela);
    ~PaginaModalidadePagamento() override;

    void monta(QWidget *pagina) override;
    void aoMostrarTitulo() override;
    void abre() override;
    void aoSelecionar() override;
    void retraduz() override;

    // The consultation shows the page but lets no mouse act on it; the buttons still answer to
    // their accelerator keys while they are enabled, as the title's state leaves them.
    void desativa();

    ModalidadesTitulo &modalidades() { return m_modalidades; }

    QLabel *lblValorCarteira = nullptr;
    QLabel *DBText1 = nullptr;   // VALOR_CARTEIRA
    Grade *DBGrid3 = nullptr;
    QPushButton *B_AdicionaModalidade = nullptr;
    QPushButton *B_ModificaModalidade = nullptr;
    QPushButton *B_ExcluiModalidade = nullptr;
    QMenu *PopupMenuModalidade = nullptr;
    bool v_nota_entrada_fechado = false;

    void AdicionaClick();
    void ModificaClick();
    void ExcluiClick();

private:
    // Reading the rows and what the title's amounts make of them.
    void leEAplica();
    void mostraValorCarteira();
    void janelaModalidadeIndisponivel();

    ModalidadesTitulo m_modalidades;
    bool m_lidaAgora = false;
};

} // namespace kalve
