#pragma once
#include <QColor>
#include <QString>
#include <Qt>

namespace kalve {

enum class TipoColuna {
    Texto,           // plain text (an editable one gets a line edit)
    CaixaMarcacao,   // check box over a field holding valorMarcado / valorDesmarcado
    Botao,           // line edit with one button; F3 presses the button
};

enum class TipoRodape { Nenhum, Soma, Contagem };

// One column of a Grade, as the original banded grids describe it.
struct ColunaGrade {
    QString campo;                 // field name in the dataset
    QString legenda;               // caption
    int largura = 100;             // pixels
    bool visivel = true;
    bool editavel = false;
    TipoColuna tipo = TipoColuna::Texto;
    QString formato;               // display format; empty: the field's DisplayFormat
    Qt::Alignment alinhamento;     // empty: right for numeric fields, left otherwise
    int banda = -1;                // index into the grid's bands
    TipoRodape rodape = TipoRodape::Nenhum;
    QString formatoRodape;         // empty: the column's display format
    QString valorMarcado = QStringLiteral("1");
    QString valorDesmarcado = QStringLiteral("0");
    // Button columns validate when the cell is left after typing; with this, Enter validates too.
    bool validaNoEnter = false;
    QString nome;                  // component name, e.g. "cxGridCHAVE_TIT"
};

struct BandaGrade {
    QString legenda;
    QColor cor;                    // invalid: the shared band header colour
};

} // namespace kalve
