#pragma once
// The page "Histórico Pagamento" of the title window: the history grid (a reversing movement in
// red), the legend, the summary panels per currency with their captions, the quotation and the
// title's own currency, and "Im&prime" with its preview. What it shows comes from
// HistoricoPagamento (payables/nucleo).
#include "PaginaTitulo.h"

#include "payables/nucleo/HistoricoPagamento.h"

#include <QPointer>
#include <memory>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kalve {

class Grade;

class PaginaHistoricoPagamento : public PaginaTitulo {
public:
    explicit PaginaHistoricoPagamento(TF_Titulo_Pagar_Detalhe &janela);
    ~PaginaHistoricoPagamento() override;

    void monta(QWidget *pagina) override;
    // The captions and panels of the currencies (the window's show step).
    void aoMostrarTitulo() override;
    void abre() override;
    // The panels laid out again, the day's rate 0 once nothing is open.
    void aoSelecionar() override;
    // The captions as designed again.
    void aoFechar() override;
    void retraduz() override;

    // AjustaPaineisMoeda: the quotation and title-currency panels for a foreign-currency title.
    void ajustaPaineisMoeda(bool estrangeira);
    // "Im&prime": the listing in the preview window, or "Não há Dados para Imprimir! ".
    void imprime();

    HistoricoPagamento &historico() { return *m_historico; }
    const LegendasHistorico &legendas() const { return m_legendas; }

    Grade *GridBaixa = nullptr;
    QPushButton *B_Imprime = nullptr;
    QAction *Imprime1 = nullptr;   // Ctrl+P
    QGroupBox *pnlLegenda = nullptr;
    QGroupBox *pnlMoedaNacional = nullptr;
    QGroupBox *pnlCotacao = nullptr;
    QGroupBox *pnlMoedaTitulo = nullptr;
    QLabel *lblLiquidado = nullptr, *lblLiquidado1 = nullptr, *lblLiquidado2 = nullptr, *lblEmAberto = nullptr;
    QLineEdit *edtOriginal = nullptr, *edtAtualizado = nullptr, *edtLiquidado = nullptr;
    QLineEdit *edtLiquidado1 = nullptr, *edtLiquidado2 = nullptr, *edtEmAberto = nullptr;
    QLineEdit *edtValorCambio = nullptr, *edtCotacaoHoje = nullptr;
    QLineEdit *edtValorTotal = nullptr, *edtAtualizadoMoeda = nullptr, *edtLiquidadoMoeda = nullptr;

private:
    void colunas();
    void mostraResumo();
    void aplicaLegendas();
    void posicionaLinhas();

    std::unique_ptr<HistoricoPagamento> m_historico;
    LegendasHistorico m_legendas;
    bool m_comTitulo = false;
    QPointer<QWidget> m_pagina;
};

} // namespace kalve
