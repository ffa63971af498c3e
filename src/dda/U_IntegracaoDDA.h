#pragma once
// The DDA integration window: lists the boletos that the bank's DDA return files brought, imports a
// new file, links each boleto to its payable title and confirms it. The logic lives in
// ListaIntegracaoDDA; this window binds its controls to it.
#include "dda/nucleo/ListaDDA.h"
#include "framework/janelas/C_Global_Form5.h"

#include <memory>

class QComboBox;
class QLabel;

namespace kalve {

class EditData;
class Grade;

class TF_IntegracaoDDA : public TF_Consult_Form5 {
    Q_OBJECT
public:
    explicit TF_IntegracaoDDA(QWidget *parent = nullptr);
    ~TF_IntegracaoDDA() override;

    ListaIntegracaoDDA &lista() { return *m_lista; }

    QToolButton *btnVincular = nullptr;
    QComboBox *Cmb_Empresa = nullptr;
    EditData *AdtInicialInstrucao = nullptr;
    EditData *AdtFinalInstrucao = nullptr;
    QLabel *lbl_Layout = nullptr;
    QToolButton *b_SelecionarTodosEtqOV = nullptr;
    QToolButton *b_DesmarcarTodosEtqOv = nullptr;
    QToolButton *b_InverterSelecaoEtqOV = nullptr;
    QToolButton *btnExportaExcel = nullptr;
    Grade *cxGridDDA = nullptr;
    QMenu *PopupMenu4 = nullptr;   // the grid's menu

    void FormShow();
    void B_LocalizaClick() override;
    void b_detalheClick();
    void b_imprimeClick();
    void btnVincularClick();
    void btnExportaExcelClick();
    void cxGridCHAVE_TITPropertiesButtonClick();

protected:
    void showEvent(QShowEvent *ev) override;
    void retraduz() override;

private:
    std::optional<qint64> empresaEscolhida() const;   // none until a company is selected
    bool localiza();
    QList<qint64> itensNaOrdem() const;
    void ajustaBotoes(bool temLinhas);
    void montaGrade();

    std::unique_ptr<ListaIntegracaoDDA> m_lista;
    QLabel *m_rotuloEmpresa = nullptr;
    QLabel *m_rotuloPeriodo = nullptr;
    QLabel *m_rotuloA = nullptr;
    QLabel *m_rotuloLayout = nullptr;
    bool m_mostrada = false;
};

} // namespace kalve
