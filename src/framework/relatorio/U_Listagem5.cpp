/*
 * Prints a grid as a listing with the columns, widths and row order the user sees. CriaRelatorio
 * lays out the columns and picks the page orientation, and has to run first because the drawing
 * methods use its list. quantidadeDetalhes then records the row order, and desenhaDetalhe reads
 * the cells by position in that record.
 */
#include "U_Listagem5.h"

#include "framework/grade/Grade.h"
#include "framework/grade/ModeloGrade.h"

#include "db/Query.h"

#include <QHeaderView>
#include <QTableView>

namespace kalve {

TF_Listagem5::TF_Listagem5() { linhaSobCabecalho = false; }
TF_Listagem5::~TF_Listagem5() = default;

QRectF TF_Listagem5::caixaTitulo() const { return QRectF(0, 30, larguraBanda(), 26); }

void TF_Listagem5::CriaRelatorio(Grade &grade)
{
    m_colunas.clear();
    m_grade = &grade;
    // Starts again from portrait, so a wide grid printed earlier does not affect this one.
    setOrientacao(QPageLayout::Portrait);
    deslocamentoRodape = 0;
    if (!grade.dataset())
        return;
    const QHeaderView *cab = grade.visao()->horizontalHeader();
    double direita = 0;
    for (int v = 0; v < cab->count(); ++v) {
        // Walks the visual positions, so columns the user has moved print where they appear on
        // screen.
        const int i = cab->logicalIndex(v);
        if (i < 0 || i >= grade.quantidadeColunas() || !grade.coluna(i).visivel)
            continue;
        const ColunaGrade &col = grade.coluna(i);
        // grid pixels are report units: the listing keeps the widths the user sees
        ColunaListagem c{i, col.legenda, m_colunas.empty() ? 1.0 : direita + 10, double(col.largura), Qt::AlignLeft};
        const db::Campo *campo = grade.modelo()->campo(i);
        if (campo && campo->IsNumeric())
            c.alinhamento = Qt::AlignRight;
        // The first column that does not fit turns the page; those already placed keep their
        // positions.
        if (c.esquerda + c.largura > larguraBanda() && orientacao() == QPageLayout::Portrait) {
            setOrientacao(QPageLayout::Landscape);
            deslocamentoRodape = DeslocamentoPaisagem;
        }
        // A column still too wide is left out without advancing direita, so a narrower one after
        // it may take the space.
        if (c.esquerda + c.largura > larguraBanda())
            continue;
        m_colunas.push_back(c);
        direita = c.esquerda + c.largura;
    }
}

int TF_Listagem5::quantidadeDetalhes() const
{
    // Refreshes the row list on each call; desenhaDetalhe draws nothing for a position beyond it.
    m_linhas = m_grade ? m_grade->linhasNaOrdem() : std::vector<int>();
    return int(m_linhas.size());
}

void TF_Listagem5::desenhaCabecalhoColunas(PincelRelatorio &p, double y)
{
    QFont negrito = fontePadrao();
    negrito.setBold(true);
    for (const ColunaListagem &c : m_colunas)
        p.texto(QRectF(c.esquerda, y, c.largura, alturaCabecalhoColunas()), c.legenda, c.alinhamento, negrito);
}

void TF_Listagem5::desenhaDetalhe(PincelRelatorio &p, int detalhe, double y)
{
    if (!m_grade || detalhe >= int(m_linhas.size()))
        return;
    const int linha = m_linhas[size_t(detalhe)];
    for (const ColunaListagem &c : m_colunas)
        p.texto(QRectF(c.esquerda, y, c.largura, alturaDetalhe()), m_grade->textoCelula(linha, c.colunaGrade),
                c.alinhamento, fontePadrao());
}

} // namespace kalve
