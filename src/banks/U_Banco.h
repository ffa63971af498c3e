#pragma once
// "Banco": the bank list. Its detail window edits the list's rows in place.
#include "framework/janelas/C_EntryGrid5.h"

namespace kalve {

class Grade;
class TF_BancoDetalhe;

class TF_Banco : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_Banco(QWidget *parent = nullptr);
    ~TF_Banco() override;

    Grade *DBGrid1 = nullptr;
    TF_BancoDetalhe *F_BancoDetalhe = nullptr;   // lives as long as the list

    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_LocalizaClick() override;
    void B_PrintClick() override;

protected:
    void retraduz() override;

private:
    void montaColunas();
};

// Opens the bank list modally and releases it when it closes.
void abreCadastroBancos(QWidget *dono);

} // namespace kalve
