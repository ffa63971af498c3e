/*
 * Feeds the grid's table view from the open dataset: rows are dataset rows, and columns follow the
 * grid's column list. The column-to-field match is found by name on a reload and cached as
 * positions, which the value, text, check-mark and flag lookups then go through. The row count is
 * cached too, so the view sees a new one only after recarrega or dadosMudaram runs. Edits are not
 * stored here: setData checks the flags and hands the write back to the Grade.
 */
#include "ModeloGrade.h"
#include "shared/FormatoExibicao.h"
#include "Grade.h"

#include "db/Query.h"

#include <QBrush>
#include <QFont>
#include <QTableView>

namespace kalve {

ModeloGrade::ModeloGrade(Grade *grade) : QAbstractTableModel(grade), m_grade(grade) {}

void ModeloGrade::resolveCampos()
{
    // Filled with -1 before the early return, so a closed dataset leaves every column without a
    // field. With fields at positions 2 and 0 and an unknown name between them, the result is 2,
    // -1, 0.
    m_indiceCampo.assign(size_t(m_grade->quantidadeColunas()), -1);
    db::Query *ds = m_grade->dataset();
    if (!ds || !ds->Active())
        return;
    for (int i = 0; i < m_grade->quantidadeColunas(); ++i)
        if (db::Campo *c = ds->FindField(m_grade->coluna(i).campo))
            m_indiceCampo[size_t(i)] = c->Index();
}

void ModeloGrade::recarrega()
{
    // The row count and field positions must change between the begin and end calls, since the
    // view drops its indexes on a reset and reads the new sizes afterwards.
    beginResetModel();
    db::Query *ds = m_grade->dataset();
    m_linhas = ds && ds->Active() ? ds->RecordCount() : 0;
    resolveCampos();
    endResetModel();
}

void ModeloGrade::dadosMudaram()
{
    db::Query *ds = m_grade->dataset();
    const int linhas = ds && ds->Active() ? ds->RecordCount() : 0;
    // A reset costs the view its current cell and selection, so it is kept for a changed row or
    // column count. With equal counts the cached field positions stay as they are; pointing
    // columns at other fields needs recarrega.
    if (linhas != m_linhas || m_indiceCampo.size() != size_t(m_grade->quantidadeColunas())) {
        recarrega();
        return;
    }
    if (m_linhas > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(m_linhas - 1, columnCount() - 1));
}

int ModeloGrade::rowCount(const QModelIndex &pai) const { return pai.isValid() ? 0 : m_linhas; }

int ModeloGrade::columnCount(const QModelIndex &pai) const
{
    return pai.isValid() ? 0 : m_grade->quantidadeColunas();
}

// Null when the dataset is closed, the column is out of range or its field was not found; callers
// must test for it.
db::Campo *ModeloGrade::campo(int coluna) const
{
    db::Query *ds = m_grade->dataset();
    if (!ds || !ds->Active() || coluna < 0 || size_t(coluna) >= m_indiceCampo.size() ||
        m_indiceCampo[size_t(coluna)] < 0)
        return nullptr;
    return &ds->Fields(m_indiceCampo[size_t(coluna)]);
}

QVariant ModeloGrade::valor(int linha, int coluna) const
{
    db::Campo *c = campo(coluna);
    if (!c)
        return {};
    return m_grade->dataset()->valorNaLinha(linha, c->Index());
}

QString ModeloGrade::texto(int linha, int coluna) const
{
    db::Campo *c = campo(coluna);
    if (!c)
        return {};
    const ColunaGrade &col = m_grade->coluna(coluna);
    // The column's own format wins; the field's DisplayFormat applies when that is empty.
    const QString &formato = col.formato.isEmpty() ? c->DisplayFormat : col.formato;
    return formataValor(valor(linha, coluna), c->DataType, formato);
}

bool ModeloGrade::marcado(int linha, int coluna) const
{
    db::Campo *c = campo(coluna);
    if (!c)
        return false;
    // Compared as text, so any value other than valorMarcado counts as unchecked.
    return db::valorComoTexto(valor(linha, coluna), c->DataType) == m_grade->coluna(coluna).valorMarcado;
}

Qt::Alignment ModeloGrade::alinhamento(int coluna) const
{
    const ColunaGrade &col = m_grade->coluna(coluna);
    if (col.alinhamento)
        return col.alinhamento;
    if (col.tipo == TipoColuna::CaixaMarcacao)
        return Qt::AlignHCenter;
    db::Campo *c = campo(coluna);
    return c && c->IsNumeric() ? Qt::AlignRight : Qt::AlignLeft;
}

QVariant ModeloGrade::data(const QModelIndex &indice, int papel) const
{
    if (!indice.isValid() || indice.row() >= m_linhas)
        return {};
    const int linha = indice.row(), coluna = indice.column();
    const bool caixa = m_grade->coluna(coluna).tipo == TipoColuna::CaixaMarcacao;
    switch (papel) {
    case Qt::DisplayRole:
        return caixa ? QVariant() : QVariant(texto(linha, coluna));
    // The editor gets the value as plain text, without the display format that DisplayRole
    // applies.
    case Qt::EditRole: {
        db::Campo *c = campo(coluna);
        return c ? db::valorComoTexto(valor(linha, coluna), c->DataType) : QString();
    }
    case Qt::CheckStateRole:
        if (!caixa)
            return {};
        return marcado(linha, coluna) ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
        return int(alinhamento(coluna) | Qt::AlignVCenter);
    case PapelValor:
        return valor(linha, coluna);
    // The view asks for colour and font separately for each cell it paints, so estiloLinha runs
    // often and should be quick.
    case Qt::ForegroundRole:
        if (m_grade->estiloLinha)
            if (const QColor cor = m_grade->estiloLinha(linha).cor; cor.isValid())
                return QBrush(cor);
        return {};
    case Qt::FontRole:
        if (m_grade->estiloLinha && m_grade->estiloLinha(linha).negrito) {
            QFont f = m_grade->visao()->font();
            f.setBold(true);
            return f;
        }
        return {};
    default:
        return {};
    }
}

QVariant ModeloGrade::headerData(int secao, Qt::Orientation o, int papel) const
{
    if (o != Qt::Horizontal || secao < 0 || secao >= m_grade->quantidadeColunas())
        return QAbstractTableModel::headerData(secao, o, papel);
    if (papel == Qt::DisplayRole)
        return m_grade->legendaExibida(secao);
    if (papel == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags ModeloGrade::flags(const QModelIndex &indice) const
{
    if (!indice.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const ColunaGrade &col = m_grade->coluna(indice.column());
    db::Campo *c = campo(indice.column());
    // Without a writable field the cell can still be selected, but setData refuses it.
    if (!col.editavel || !c || c->ReadOnly)
        return f;
    if (col.tipo == TipoColuna::CaixaMarcacao)
        return f | Qt::ItemIsUserCheckable;
    return f | Qt::ItemIsEditable;
}

bool ModeloGrade::setData(const QModelIndex &indice, const QVariant &valor, int papel)
{
    if (!indice.isValid() || !(flags(indice) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
        return false;
    if (papel == Qt::CheckStateRole) {
        const bool querMarcado = valor.toInt() == Qt::Checked;
        // alternaMarcacao flips the cell, so asking for Checked on a checked cell must stop here
        // or it would end up unchecked.
        if (querMarcado == marcado(indice.row(), indice.column()))
            return true;
        return m_grade->alternaMarcacao(indice.row(), indice.column());
    }
    if (papel != Qt::EditRole)
        return false;
    return m_grade->gravaCelula(indice.row(), indice.column(), valor);
}

} // namespace kalve
