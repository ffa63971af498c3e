#pragma once
// The title window's page "Distribuição Financeira" (TabSheet2): the title's cost lines with the
// title's value, what is distributed and what is left, the allocation table under the unified
// chart, and the buttons that add, change and delete a line through the line dialog. Selecting the
// page generates the lines of an entry-invoice title on the server. The rules are
// CustoTituloPagar's.
#include "PaginaTitulo.h"

#include "payables/nucleo/CustoTituloPagar.h"

#include <QObject>
#include <QVariant>
#include <memory>

class QGroupBox;
class QLineEdit;
class QToolButton;

namespace kalve {

class Grade;
class TF_Titulo_Pagar_Detalhe_Custo;

class PaginaCusto : public PaginaTitulo, public VisaoCusto {
public:
    explicit PaginaCusto(TF_Titulo_Pagar_Detalhe &janela);
    ~PaginaCusto() override;

    void monta(QWidget *pagina) override;
    void aoMostrarTitulo() override;
    void abre() override;
    void aoSelecionar() override;
    void retraduz() override;

    CustoTituloPagar &custo() { return *m_custo; }
    TF_Titulo_Pagar_Detalhe_Custo *F_Titulo_Pagar_Detalhe_Custo = nullptr;

    QLineEdit *edtValorTitulo = nullptr;
    QLineEdit *edtDistribuido = nullptr;
    QLineEdit *edtADistribuir = nullptr;
    QGroupBox *gbTabela = nullptr;
    QLineEdit *edtTabela = nullptr;
    QLineEdit *edtDescricaoTabela = nullptr;
    Grade *grdCusto = nullptr;
    QToolButton *B_AdicionaCusto = nullptr;
    QToolButton *B_ModificaCusto = nullptr;
    QToolButton *B_ExcluiCusto = nullptr;

    // "A&diciona": the permission; a title in browse state whose value did not change is only put
    // into edit; otherwise the title is saved and the dialog opens on a new line.
    void B_AdicionaCustoClick();
    // "M&odifica" and the grid's double click: the permission, then (while the button is enabled)
    // the dialog on the current line, the title saved first when it is new or its value changed.
    void B_ModificaCustoClick();
    // "E&xclui": the permission, the detail window's delete, and what is left to distribute.
    void B_ExcluiCustoClick();
    void mostraTotais();

    // VisaoCusto
    void saiDoValorDoTitulo() override;
    void foca(const QString &campo) override;
    void objetoEditavel(bool on) override;
    void rotulaContaContabil(const QString &texto) override;

private:
    void saiTabela();
    void pesquisaTabela();
    template <typename Emissor, typename Sinal, typename Funcao>
    void liga(Emissor *emissor, Sinal sinal, Funcao f);

    std::unique_ptr<CustoTituloPagar> m_custo;
    QWidget *m_pagina = nullptr;
    // what the page's connections live by: gone with the page, before its lines
    std::unique_ptr<QObject> m_ligacoes = std::make_unique<QObject>();
};

} // namespace kalve
