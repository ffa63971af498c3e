#pragma once
// The read-only pages of the title window: "Nota Entrada" / "Compensação", "Conversão",
// "Títulos de Adiantamento", "Histórico Cancelamento PagFor", "Hist. Cancelamento Baixa", and the
// selection rule of "Favorecido". Each binds its grids to the datasets of payables/nucleo.
#include "PaginaTitulo.h"
#include "payables/nucleo/InformacoesTitulo.h"

#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kalve {

class Grade;

// The grid of an information page: one column per entry, captions translated, read only.
Grade *novaGradeInformativa(QWidget *pai, const QString &nome, const QList<ColunaInformativa> &colunas, db::Query *ds);
void retraduzGradeInformativa(Grade *g, const QList<ColunaInformativa> &colunas);

// A line edit showing the value under an ERP edit mask (none for an empty mask).
void aplicaMascaraErp(QLineEdit *e, const QString &mascaraErp, const QString &valor);

// "Nota Entrada", or "Compensação" for an advance: the invoices the title pays and, for an
// advance, its compensation totals and the titles settled with it.
class PaginaNotaEntrada : public PaginaTitulo {
public:
    explicit PaginaNotaEntrada(TF_Titulo_Pagar_Detalhe &janela);

    QWidget *pnlTotaisCompensacao = nullptr;
    QGroupBox *gbNotaEntrada = nullptr;
    QGroupBox *gbTipoBaixa = nullptr;
    Grade *grdNotaEntrada = nullptr;
    Grade *grdTipoBaixa = nullptr;
    QPushButton *btnAnexos = nullptr;
    NotasEntradaTitulo &dados() { return m_dados; }

    void monta(QWidget *pagina) override;
    void aoMostrarTitulo() override;
    void abre() override;
    void retraduz() override;

private:
    void abreAnexos();
    bool adiantamento();

    NotasEntradaTitulo m_dados;
    QWidget *m_aba = nullptr;
    QList<QLabel *> m_rotulosTotais;
    QList<QLineEdit *> m_totais;
};

// "Conversão": the conversion's number, date and value over its origin and destination titles;
// the title on screen in bold navy.
class PaginaConversao : public PaginaTitulo {
public:
    explicit PaginaConversao(TF_Titulo_Pagar_Detalhe &janela);

    QLineEdit *edtNumeroConversao = nullptr;
    QLineEdit *edtDataConversao = nullptr;
    QLineEdit *edtValorConversao = nullptr;
    Grade *grdConversaoOrigem = nullptr;
    Grade *grdConversaoDestino = nullptr;
    ConversaoTitulo &dados() { return m_dados; }

    void monta(QWidget *pagina) override;
    void aoMostrarTitulo() override;
    void abre() override;
    void retraduz() override;

private:
    ConversaoTitulo m_dados;
    QGroupBox *m_origem = nullptr;
    QGroupBox *m_destino = nullptr;
    QList<QLabel *> m_rotulos;
};

// A page of one grid over a list read for the title's key.
class PaginaListaInformativa : public PaginaTitulo {
public:
    PaginaListaInformativa(TF_Titulo_Pagar_Detalhe &janela, std::unique_ptr<ListaInformativa> lista, QString nomeGrade);

    Grade *grade = nullptr;
    ListaInformativa &dados() { return *m_lista; }

    void monta(QWidget *pagina) override;
    void aoMostrarTitulo() override;
    void abre() override;
    void retraduz() override;

private:
    std::unique_ptr<ListaInformativa> m_lista;
    QString m_nomeGrade;
};

class PaginaTitulosAdiantamento : public PaginaListaInformativa {
public:
    explicit PaginaTitulosAdiantamento(TF_Titulo_Pagar_Detalhe &janela);
};

class PaginaCancelamentoPagFor : public PaginaListaInformativa {
public:
    explicit PaginaCancelamentoPagFor(TF_Titulo_Pagar_Detalhe &janela);
};

class PaginaCancelamentoBaixa : public PaginaListaInformativa {
public:
    explicit PaginaCancelamentoBaixa(TF_Titulo_Pagar_Detalhe &janela);
};

// "Favorecido": the window builds the page; each selection captions the tax number "CNPJ" or
// "CPF" by the kind of the favoured party's account and masks it as configured.
class PaginaFavorecido : public PaginaTitulo {
public:
    explicit PaginaFavorecido(TF_Titulo_Pagar_Detalhe &janela) : PaginaTitulo(janela) {}
    void monta(QWidget *) override {}
    void abre() override {}
    void aoSelecionar() override;
};

} // namespace kalve
