#pragma once
// The banded data grid of the windows: a table over a dataset with a band header above the
// column titles, a footer with sums under the columns, check-box and button columns.
#include "ColunaGrade.h"
#include "db/Decimal.h"

#include <QColor>
#include <QFrame>
#include <QList>
#include <QVariant>
#include <exception>
#include <functional>
#include <vector>

class QScrollBar;
class QTableView;

namespace kalve {

namespace db {
class Query;
}

class ModeloGrade;
class VisaoGrade;
class CabecalhoBandas;
class RodapeGrade;

class Grade : public QFrame {
    Q_OBJECT
public:
    explicit Grade(QWidget *parent = nullptr);
    ~Grade() override;

    void setDataset(db::Query *ds);
    db::Query *dataset() const { return m_ds; }

    void setColunas(const QList<ColunaGrade> &colunas);
    void adicionaColuna(const ColunaGrade &c);
    // One text column per field of the open dataset, captioned with its DisplayLabel.
    void criaColunasDosCampos();
    const QList<ColunaGrade> &colunas() const { return m_colunas; }
    const ColunaGrade &coluna(int i) const { return m_colunas.at(i); }
    int quantidadeColunas() const { return int(m_colunas.size()); }
    int indiceColuna(const QString &campo) const;   // -1 when no column shows the field
    void setColunaVisivel(int i, bool visivel);
    void setLarguraColuna(int i, int largura);
    void setFormatoColuna(int i, const QString &formato);

    // A caption is always shown whole: on two lines when its column is too narrow for one, and a
    // column is never narrower than the widest line that gives.
    QString legendaExibida(int coluna) const;

    void setBandas(const QList<BandaGrade> &bandas);
    const QList<BandaGrade> &bandas() const { return m_bandas; }

    // Rows in the order the grid shows them, as 0-based dataset rows (RecNo - 1).
    std::vector<int> linhasNaOrdem() const;
    int quantidadeLinhas() const;
    QVariant valor(int linha, const QString &campo) const;   // raw value of any row
    QString textoCelula(int linha, int coluna) const;        // as displayed
    // Footer of a column: the exact sum (or count) over all rows, and its text.
    Decimal totalRodape(int coluna) const;
    QString textoRodape(int coluna) const;
    // The original grids group rows; this one never does, so every row is always expanded.
    void expandeTudo() {}

    // Screen area of a band and of a column's footer cell, in grid coordinates (empty when hidden).
    QRect retanguloBanda(int banda) const;
    QRect retanguloRodape(int coluna) const;

    QTableView *visao() const;
    ModeloGrade *modelo() const { return m_modelo; }

    // Runs f; an EAbort is dropped, anything else goes to trataErro. False when f threw.
    bool protegido(const std::function<void()> &f);

    // How a row's text is drawn, where a grid sets some rows apart (a reversal in red, the row of
    // the title on screen in bold navy): an invalid colour leaves the row's text as it is. The
    // selected cell keeps the selection's colours.
    struct EstiloLinha {
        QColor cor;
        bool negrito = false;
    };
    // By 0-based dataset row (RecNo - 1); none: every row alike.
    std::function<EstiloLinha(int linha)> estiloLinha;

    // Errors of handlers run by the grid; by default the application's exception handler.
    std::function<void(std::exception_ptr)> trataErro;
    // Runs when the user leaves a button column's cell after typing (not on Enter), with the
    // dataset in edit; it may change the value, or throw EAbort to keep the row as it was.
    std::function<void(int coluna, QVariant &valor)> aoValidar;

    // Writes a value the user chose in a cell: moves the dataset to the row, puts it into edit,
    // runs the validation of button columns and stores the value. False when it failed.
    bool gravaCelula(int linha, int coluna, const QVariant &valor);
    // Toggles a check-box cell between its checked and unchecked values.
    bool alternaMarcacao(int linha, int coluna);
    // What F3 or the cell's button does.
    void pressionaBotao(int coluna);

signals:
    void botaoClicado(int coluna);
    void marcacaoAlterada(int coluna);
    void tituloClicado(int coluna);

private:
    friend class VisaoGrade;
    void aplicaColunas();
    int larguraDaColuna(int coluna) const;
    void sincronizaComDataset();
    void aoMudarLinhaDaGrade(int linha);
    void emiteProtegido(const std::function<void()> &f);
    void atualizaBarra();

    db::Query *m_ds = nullptr;
    QList<ColunaGrade> m_colunas;
    QList<BandaGrade> m_bandas;
    ModeloGrade *m_modelo;
    VisaoGrade *m_visao;
    CabecalhoBandas *m_bandasWidget;
    RodapeGrade *m_rodape;
    QScrollBar *m_barra;
    bool m_sincronizando = false;
};

} // namespace kalve
