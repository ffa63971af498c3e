#pragma once
#include <QColor>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <Qt>
#include <initializer_list>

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

// A window's column table as it is written: field, caption (marked for translation in `contexto`)
// and width, each column otherwise as designed.
struct ColunaSimples {
    const char *campo;
    const char *legenda;
    int largura;
};

inline QList<ColunaGrade> colunasTraduzidas(const char *contexto, std::initializer_list<ColunaSimples> colunas)
{
    QList<ColunaGrade> lista;
    for (const ColunaSimples &c : colunas) {
        ColunaGrade col;
        col.campo = QLatin1String(c.campo);
        col.legenda = QCoreApplication::translate(contexto, c.legenda);
        col.largura = c.largura;
        lista << col;
    }
    return lista;
}

} // namespace kalve
