#pragma once
// The cost allocation of a payable title ("Distribuição Financeira") without the widgets: the
// title's cost lines and their totals, who may change them, the rules of the line dialog's fields,
// the checks before a line is posted, and the lines an entry-invoice title takes from its invoice
// on the server. The title window's cost page and its line dialog bind their controls to it; the
// command-line tool reads the lines and totals through it.
//
// A cost line charges part of the title's value to a budget account (CODIGO_EMPENHO; under the
// unified chart of accounts the number of an accounting account of the title's company or of one
// of its branches) and optionally to a cost object. The cost objects "of the user" are the active
// ones of the session user's employee record.
#include "RegrasTituloPagar.h"

#include "db/Connection.h"
#include "db/Decimal.h"
#include "db/Query.h"

#include <QString>
#include <QVariant>
#include <exception>
#include <functional>
#include <memory>

namespace kalve {

class Mensagens;

// What the cost rules ask of the title window's cost page and of the line dialog. Without a
// window (the command-line tool) nothing is asked.
class VisaoCusto {
public:
    virtual ~VisaoCusto() = default;
    // The title window: the focus leaves the title's value field when it is there, so that the
    // value typed counts (the field's leave rule runs).
    virtual void saiDoValorDoTitulo() {}
    // The line dialog: its field of a line's column (CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, ...).
    virtual void foca(const QString &campo) { (void)campo; }
    // The cost object's field writable and its look-up button enabled, or read-only and disabled.
    virtual void objetoEditavel(bool on) { (void)on; }
    // The label beside the budget account under the separate chart: the accounting account found.
    virtual void rotulaContaContabil(const QString &texto) { (void)texto; }
};

// The accounting account of a line's account number under the unified chart, among the accounts
// of the title's company and its branches (the company's own first).
struct DadosConta {
    bool achou = false;
    QVariant possuiCentroCusto;    // POSSUI_CENTRO_CUSTO; Null when not found
    int possuiObjetoCusto = 0;     // how many cost objects are linked to it
    QVariant codigoObjetoCusto;    // the linked object when there is exactly one
    QVariant codigoContaContabil;
    QString conta;
    QString descricao;             // the single linked object's description
};

class CustoTituloPagar {
public:
    enum Acao { Adicionar = 0, Alterar = 1, Excluir = 2 };

    // titulo: the title dataset of the title window (the holder's title query).
    CustoTituloPagar(db::Query &titulo, db::Connection &conn, Mensagens &mensagens, VisaoCusto &visao);
    ~CustoTituloPagar();
    CustoTituloPagar(const CustoTituloPagar &) = delete;
    CustoTituloPagar &operator=(const CustoTituloPagar &) = delete;

    // The title's lines, by cost object (parameter SEQUENCIAL_TITULO_PAGAR), caching its updates
    // through UPD_Custo_Titulo_Pagar; with DESCRICAO_OBJETO_CUSTO and DESCRICAO_EMPENHO as
    // "(code) description", CODIGO_HISTORICO and DESCRICAO_HISTORICO. Its BeforePost, AfterPost,
    // BeforeDelete and OnNewRecord run the rules below.
    db::Query Q_Custo_Titulo_Pagar;
    db::UpdateSQL UPD_Custo_Titulo_Pagar;
    // VALOR_DISTRIBUIDO and A_DISTRIBUIR of the title's stored lines; no row without lines. Both
    // take the display mask of the title's currency.
    db::Query Q_Total_Custo;

    // The configuration columns the page and the dialog follow, read again for each title shown.
    void leConfiguracao();
    bool unificado() const { return m_unificado; }
    // The accounting parameter p$_visualiza_historico_titulo_pagar is 1.
    bool visualizaHistorico();

    // ------------------------------------------------------------ lines and totals
    // The lines of the title on screen, then the totals.
    void abreLinhas();
    void abreTotais();
    Decimal valorTitulo();
    // The title's value differs from the value as read or last saved.
    bool valorDoTituloMudou();
    Decimal distribuido();   // 0 without lines
    // A_DISTRIBUIR, or the title's value when it has no lines.
    Decimal aDistribuir();
    // An amount as the totals show it (the mask of the title's currency).
    QString formata(const Decimal &valor);

    // ------------------------------------------------------------ permission and actions
    // True, or the information why the user may not and the silent abort (EAbort).
    bool PermissaoDistribuicao(int acao);
    // What "Atenção! Faltam ..." says after a delete, with the totals read again: the amount left
    // to distribute, the title's whole value when no line remains; nothing when all is distributed.
    void avisaFaltaDistribuir();
    // Which of the page's buttons the title's state leaves enabled: all three for a forecast title
    // being edited that is pending or seen, "M&odifica" alone for a title of an entry taxation,
    // none otherwise.
    struct Botoes {
        bool adiciona = false, modifica = false, exclui = false;
    };
    Botoes botoesPermitidos();

    // ------------------------------------------------------------ the line dialog
    // The account's data under the unified chart.
    DadosConta dadosConta(const QString &conta);
    // Under the unified chart, what the account decides about the object: its only object set
    // and fixed, free to choose, or none.
    void regraConta();
    // Leaving the account (not empty): the account rule, then a financial, active account of an
    // expense or non-operating group that the user may use; otherwise the information, the focus
    // back and the silent abort. Sets DESCRICAO_EMPENHO.
    void saiConta();
    // Leaving the object (not empty, the account given): an active object of the user's, linked
    // to the account; sets DESCRICAO_OBJETO_CUSTO and, under the separate chart, the accounting
    // account's label.
    void saiObjeto();
    void saiHistorico();
    // "&Grava" with an empty account: "Cadastre um empenho válido!", the focus, the silent abort.
    void exigeConta();
    // The description of an allocation table; empty for none.
    QString descricaoTabelaRateio(const QVariant &codigo);

    enum class Pesquisa { Objeto, Conta, Historico, TabelaRateio };
    PesquisaTitulo pesquisa(Pesquisa p);
    // The chosen value (Null: cancelled) into the line, then the field's leave rule.
    void escolhe(Pesquisa p, const QVariant &valor);

    // ------------------------------------------------------------ dataset events
    void OnNewRecord();
    void BeforePost();
    void AfterPost();
    void BeforeDelete();

    // ------------------------------------------------------------ generation
    // The lines of an entry-invoice title generated on the server, when the title has an invoice
    // and no lines or a new value, and the configuration's DATA_SISTEMA_CUSTO_NE is set and not
    // after the title's issue: a title being edited is saved first (Gravar), then the server's
    // block runs and commits in a transaction of its own, and the lines are read again. Inside a
    // transaction someone else holds (the title's own save) the server's part waits for its commit.
    void GeraCustoTituloPagar();
    // Failures of the server's part run after a commit; by default an error message.
    std::function<void(const std::exception &)> trataErro;

private:
    db::Campo &linha(const char *campo);
    db::Campo &titulo(const char *campo);
    qint64 empresa();
    bool notaComCustoProprio();
    bool deveGerar();
    void geraNoServidor(const QVariant &nota, const QVariant &chave, const QVariant &vencimento);
    [[noreturn]] void recusa(const QString &texto, bool erro = false);
    // The information, the focus back in the dialog's field, the silent abort.
    [[noreturn]] void paraNoCampo(const QString &mensagem, const QString &campo);
    // The lines of an invoice title with its own allocation are changed in the invoice.
    void recusaNotaComCustoProprio();

    db::Query &m_titulo;
    db::Connection &m_conn;
    Mensagens &m_mensagens;
    VisaoCusto &m_visao;
    bool m_unificado = false;
    bool m_metodoC = false;
    bool m_gerando = false;
    std::shared_ptr<bool> m_vivo = std::make_shared<bool>(true);
};

} // namespace kalve
