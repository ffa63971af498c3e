#include "U_Banco.h"

#include "U_BancoDetalhe.h"
#include "banks/nucleo/Banco.h"
#include "db/Query.h"
#include "framework/Guarda.h"
#include "framework/grade/Grade.h"
#include "shared/Mensagens.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

namespace kalve {

TF_Banco::TF_Banco(QWidget *parent) : TF_EntryGrid5(parent)
{
    setObjectName(QStringLiteral("F_Banco"));
    bancos::preparaListaBancos(*MainTable, UPD_MainTable);

    // The filter stays in the context menu, whose item clicks the hidden button.
    B_Filtro->hide();
    reposicionaBotoes();

    auto *layout = new QVBoxLayout(corpo());
    layout->setContentsMargins(0, 0, 0, 0);
    DBGrid1 = new Grade(corpo());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataset(MainTable);
    layout->addWidget(DBGrid1);
    conecta(DBGrid1->visao(), &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &) { B_AlteraClick(); });
    conecta(DBGrid1, &Grade::tituloClicado, this, [this](int coluna) {
        if (coluna < 0 || coluna >= DBGrid1->quantidadeColunas() || !MainTable->Active())
            return;
        // the field as the dataset spells it: the sort quotes it
        CliqueTitulo(MainTable->FieldByName(DBGrid1->coluna(coluna).campo).FieldName);
    });

    // FormCreate: the detail window, reused for every record
    F_BancoDetalhe = new TF_BancoDetalhe(this);
    retraduz();
    resize(600, 420);
}

TF_Banco::~TF_Banco()
{
    // FormDestroy: the base closes MainTable; the detail goes with it
    delete F_BancoDetalhe;
    F_BancoDetalhe = nullptr;
}

void TF_Banco::retraduz()
{
    TF_EntryGrid5::retraduz();
    setWindowTitle(QCoreApplication::translate("TF_Banco", "Banco"));
    if (DBGrid1)
        montaColunas();
}

void TF_Banco::montaColunas()
{
    ColunaGrade codigo;
    codigo.campo = QStringLiteral("CODIGO_BANCO");
    codigo.legenda = QCoreApplication::translate("TF_Banco", "Código");
    codigo.largura = 70;
    ColunaGrade nome;
    nome.campo = QStringLiteral("NOME");
    nome.legenda = QCoreApplication::translate("TF_Banco", "Nome");
    nome.largura = 300;
    ColunaGrade pagina;
    pagina.campo = QStringLiteral("HOME_PAGE");
    pagina.legenda = QCoreApplication::translate("TF_Banco", "Home Page");
    pagina.largura = 190;
    DBGrid1->setColunas({codigo, nome, pagina});
}

void TF_Banco::B_NovoClick() { F_BancoDetalhe->NovoRegistro(*MainTable); }

void TF_Banco::B_AlteraClick()
{
    // a double click beside the rows of an empty list has no record to open
    if (!MainTable->Active() || MainTable->IsEmpty())
        return;
    F_BancoDetalhe->AlteraRegistro(*MainTable);
}

void TF_Banco::B_ExcluiClick()
{
    if (!MainTable->Active() || MainTable->IsEmpty())
        return;
    F_BancoDetalhe->ExcluiRegistro(*MainTable, true, Resposta::Nao);
}

void TF_Banco::B_LocalizaClick()
{
    TF_EntryGrid5::B_LocalizaClick();
    MainTable->Close();
    MainTable->Open();
}

void TF_Banco::B_PrintClick()
{
    Grid = DBGrid1;
    TF_EntryGrid5::B_PrintClick();
}

void abreCadastroBancos(QWidget *dono)
{
    std::unique_ptr<TF_Banco> lista = std::make_unique<TF_Banco>(dono);
    mostraModal(lista.get());
}

} // namespace kalve
