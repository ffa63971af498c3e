#pragma once
// The accounting inconsistencies that the server's on-line accounting recorded, listed for the user
// when an error of that accounting reaches the error window.
#include "framework/janelas/C_Global_Form5.h"

class QPagedPaintDevice;

namespace kalve {

namespace db {
class Query;
}
class Grade;

class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget *parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    db::Query *Q_Inconsistencia = nullptr;
    Grade *cxGrid = nullptr;
    QToolButton *B_Imprime = nullptr;
    QString sEmpresaContabil;
    QString sPeriodoContabil;

    void FormCreate();
    void B_ImprimeClick();
    void RelatorioBeforePrint();
    // Draws the report on a printer or a PDF writer.
    void imprime(QPagedPaintDevice *destino);

    QString pplbEmpresa;
    QString pplbPeriodo;

protected:
    void retraduz() override;
};

} // namespace kalve
