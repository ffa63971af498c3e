#pragma once
// The payable title detail window ("Título Pagar Detalhe"): the header and pages of one title of
// the title holder, the show-time rules that decide which controls the title's state allows, and
// the closing question. The field and saving rules live in RegrasTituloPagar; this window binds
// its controls to them.
#include "framework/janelas/C_DetailGrid2.h"
#include "payables/nucleo/RegrasTituloPagar.h"

#include <QMap>
#include <memory>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QComboBox;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace kalve {

class EditData;
class FonteDados;
class PaginaModalidadePagamento;
class PaginaHistoricoPagamento;
class PaginaTitulo;
class TF_Titulo_Pagar;

class TF_Titulo_Pagar_Detalhe : public TF_DetailGrid2, public VisaoTitulo {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Detalhe(TF_Titulo_Pagar &lista, QWidget *parent = nullptr);
    ~TF_Titulo_Pagar_Detalhe() override;

    // Window state
    bool nao_gravou = false;
    bool aprovacao = false;
    int AtivaOuDesativa = 0;   // 0: consultation
    bool altera_distribuicao = false;
    int plano_contas_unificado = 0;

    // Tool bar
    QToolButton *B_GerarParcelas = nullptr;
    QFrame *Divisor1 = nullptr;

    // Header
    QWidget *pnlCabecalho = nullptr;
    QLineEdit *edtChave = nullptr;
    QLineEdit *edtEmpresa = nullptr;
    QToolButton *btnEmpresa = nullptr;
    QLineEdit *edtRazaoEmpresa = nullptr;
    QLineEdit *edtEspecie = nullptr;
    QToolButton *btnEspecie = nullptr;
    QLineEdit *edtDescricaoEspecie = nullptr;
    QLineEdit *edtFornecedor = nullptr;
    QToolButton *btnFornecedor = nullptr;
    QLineEdit *edtRazaoFornecedor = nullptr;
    QLineEdit *edtCnpj = nullptr;
    QLineEdit *edtNumero = nullptr;
    QLineEdit *edtLocal = nullptr;
    QToolButton *btnLocal = nullptr;
    QLineEdit *edtRazaoLocal = nullptr;
    QLabel *lblContrato = nullptr;
    QLineEdit *edtContrato = nullptr;
    QToolButton *btnContrato = nullptr;
    QLabel *lblDocumento = nullptr;
    QLineEdit *edtDocumento = nullptr;
    QToolButton *btnDocumento = nullptr;
    QGroupBox *rgOrigem = nullptr;
    QList<QRadioButton *> itensOrigem;
    QLabel *lblCotacaoDia = nullptr;
    QLineEdit *edtCotacaoDia = nullptr;
    QLabel *lblEmissaoCabecalho = nullptr;   // the header issue date of invoice, contract and advance titles
    QLineEdit *edtEmissaoCabecalho = nullptr;

    // Pages
    QTabWidget *PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *tbFavorecido = nullptr, *TabSheet4 = nullptr;
    QWidget *TabSheet3 = nullptr, *TabSheet5 = nullptr, *tabAnexos = nullptr, *TabSheet6 = nullptr;
    QWidget *TabSheet7 = nullptr, *tbs_Conversao = nullptr, *tabTitulosAdiantamento = nullptr;
    QWidget *tbHistoricoCancelamentoBaixa = nullptr;

    // Page "Documento"
    QLabel *lblEmissao = nullptr;
    EditData *dtEmissao = nullptr;
    EditData *dtVencimentoOriginal = nullptr;
    EditData *dtVencimento = nullptr;
    QLineEdit *edtValor = nullptr;
    QLineEdit *edtMoeda = nullptr;
    QToolButton *btnMoeda = nullptr;
    QLineEdit *edtDescricaoMoeda = nullptr;
    QLineEdit *edtMulta = nullptr, *edtJurosMulta = nullptr;
    QLineEdit *edtMoraDiaria = nullptr, *edtJurosMora = nullptr;
    QLineEdit *edtValorJuros = nullptr;
    QLineEdit *AdrockDBCalcEdit4 = nullptr;   // discount value
    QComboBox *cmbTipoDesconto = nullptr;
    EditData *dtDesconto = nullptr;
    QLineEdit *edtDescontoDiario = nullptr;
    QLineEdit *edtAbatimento = nullptr;
    QLineEdit *edtDespesas = nullptr;
    QLineEdit *edtBanco = nullptr;
    QToolButton *btnBanco = nullptr;
    QLineEdit *edtNomeBanco = nullptr;
    QLineEdit *edtNumeroBanco = nullptr;
    QLineEdit *edtTaxaBoleto = nullptr;
    QLineEdit *edtValorAtualizado = nullptr;
    QLineEdit *edtValorLiquido = nullptr;
    QLineEdit *edtSituacao = nullptr;
    QGroupBox *gbUsuarios = nullptr;
    QGroupBox *pnlFechamentoCambio = nullptr;
    EditData *dtFechamentoCambio = nullptr;
    QLineEdit *edtValorFechamentoCambio = nullptr;
    QTabWidget *pcObservacao = nullptr;
    QPlainTextEdit *edmObservacao = nullptr;
    QPlainTextEdit *edmObservacaoPagEletronico = nullptr;

    // Page "Favorecido"
    QLineEdit *edtFavorecido = nullptr;
    QToolButton *btnFavorecido = nullptr;
    QLineEdit *edtRazaoFavorecido = nullptr;
    QLabel *lblCnpjFavorecido = nullptr;
    QLineEdit *edtCnpjFavorecido = nullptr;
    QLineEdit *edtBancoFavorecido = nullptr, *edtAgenciaFavorecido = nullptr, *edtContaFavorecido = nullptr;

    // Show-time rules
    void AtivaDesativaControle();
    void AjustaFechamentoCambio();
    void AjustaLocalCobranca();
    void habilita_origem_previsao();

    // Consultation mode, as the DDA window opens the title: every editor read-only or disabled,
    // then the show step re-enables what the title's state allows.
    void preparaConsulta();

    RegrasTituloPagar &regras() { return *m_regras; }
    FonteDados &DS_TituloPagar() { return *m_fonte; }
    TF_Titulo_Pagar &lista() { return m_lista; }
    db::Query &Q_TituloPagar();
    // The page object of a tab (nullptr for a tab without one).
    PaginaTitulo *pagina(QWidget *aba) const { return m_paginaDaAba.value(aba); }
    PaginaModalidadePagamento &paginaModalidade() { return *m_modalidade; }
    // "Histórico Pagamento" (TabSheet3)
    PaginaHistoricoPagamento &historico() { return *m_historico; }

    // VisaoTitulo
    bool podeFocar(const QString &campo) const override;
    void foca(const QString &campo) override;
    void habilita(const QString &campo, bool on) override;
    void mostra(const QString &elemento, bool visivel) override;
    void habilitaItemOrigem(int indice, bool on) override;
    void rotula(const QString &elemento, const QString &texto) override;
    void mascara(const QString &campo, const QString &mascara) override;
    void ajustaPaineisMoeda(bool estrangeira) override;

protected:
    void FormShow() override;
    bool FormClose() override;
    void retraduz() override;

private:
    void montaCabecalho();
    void montaPaginaDocumento();
    void montaPaginaFavorecido();
    void montaPaginasInformativas();
    // Builds a page object into its (empty) tab and lets the window read it when first shown.
    void registraPagina(QWidget *aba, std::unique_ptr<PaginaTitulo> pagina);
    void aoMudarPagina();
    void ligaCampos();
    void ligaPesquisas();
    void ligaRegras();
    void pesquisa(RegrasTituloPagar::Pesquisa p);
    void preencheOrigem();
    void aoMudarOrigem();
    int indiceOrigem(const QString &codigo) const;
    QString codigoOrigem() const;
    void pinta(QWidget *w);
    void habilitaOrigem(bool on);
    void aplicaOrigem();
    void pintaCabecalho();
    void reabreFechamentoEPaginas();
    bool existe(const QString &sql, const QVariant &chave);
    void restauraControles();
    QWidget *controle(const QString &campo) const;

    TF_Titulo_Pagar &m_lista;
    FonteDados *m_fonte = nullptr;
    std::unique_ptr<RegrasTituloPagar> m_regras;
    bool m_academico = false;
    QMap<QString, QWidget *> m_controles;   // by field name, for the rules
    QMap<QString, QWidget *> m_elementos;   // by element name, for the rules
    QMap<QWidget *, QWidget *> m_botoes;     // the look-up button of a code edit
    std::vector<std::unique_ptr<PaginaTitulo>> m_paginas;
    QMap<QWidget *, PaginaTitulo *> m_paginaDaAba;
    PaginaModalidadePagamento *m_modalidade = nullptr;
    PaginaHistoricoPagamento *m_historico = nullptr;
};

// Opens the title of the DDA row (company, key) for consultation, as the DDA window's "&Título"
// does: the message "Título não identificado! Por favor, verifique!" and no window when the title
// cannot be read.
void abreTituloParaConsulta(QWidget *dono, const QVariant &empresa, qint64 chave);

} // namespace kalve
