#pragma once
// The printed list of a grid: one report column per visible grid column, with the grid's
// caption and width, under the common page frame.
#include "shared/relatorio/U_Relatorio_Default5.h"

#include <QPointer>
#include <vector>

namespace kalve {

class Grade;

class TF_Listagem5 : public TF_Relatorio_Default5 {
public:
    // Footer elements move this far when the list turns to landscape (the extra width of the page).
    static constexpr double DeslocamentoPaisagem = 328;

    TF_Listagem5();
    ~TF_Listagem5() override;

    // A label on the column header band and the field text under it on the detail band.
    struct ColunaListagem {
        int colunaGrade;
        QString legenda;
        double esquerda;
        double largura;
        Qt::Alignment alinhamento;
    };

    // Builds the columns from the grid; nothing when the grid has no dataset. The rows are read
    // from the grid when the report is drawn, so the grid must outlive the report.
    void CriaRelatorio(Grade &grade);
    const std::vector<ColunaListagem> &colunas() const { return m_colunas; }

protected:
    double alturaCabecalhoPagina() const override { return 64; }
    QRectF caixaTitulo() const override;
    double alturaCabecalhoColunas() const override { return 20; }   // ColumnHeaderBand1
    double alturaDetalhe() const override { return 17; }            // DetailBand1
    int quantidadeDetalhes() const override;
    void desenhaCabecalhoColunas(PincelRelatorio &p, double y) override;
    void desenhaDetalhe(PincelRelatorio &p, int detalhe, double y) override;

private:
    QPointer<Grade> m_grade;
    std::vector<ColunaListagem> m_colunas;
    mutable std::vector<int> m_linhas;   // rows in grid order, read when a printing starts
};

} // namespace kalve
