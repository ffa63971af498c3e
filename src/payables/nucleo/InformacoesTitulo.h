#pragma once
// What the read-only pages of the title window read, without the widgets: the entry invoices of a
// title or the compensation of an advance, the conversion the title belongs to, the titles paid
// with an advance, the cancelled electronic payments and the cancelled settlements. Each holds the
// datasets of its page and opens them for the title's key; the page binds its grids to them.
#include "db/Connection.h"
#include "db/Query.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace kalve {

// One column of an information grid. The caption is the Portuguese source text, translated in the
// context "TF_Titulo_Pagar_Detalhe" where the grid is built.
struct ColunaInformativa {
    const char *campo;
    const char *legenda;
    int largura;
    const char *formato = "";
};

inline constexpr const char *FormatoValorInformativo = ",0.00";
// The amounts of the cancelled settlements keep their own format.
inline constexpr const char *FormatoValorCancelamento = "##,###,##0.00";

// The caption of the invoice page: "Compensação" for an advance (origin A), "Nota Entrada" otherwise.
QString LegendaPaginaNotaEntrada(const QString &origem);

// The entry invoices the title pays, or for an advance how it was compensated.
class NotasEntradaTitulo {
public:
    explicit NotasEntradaTitulo(db::Connection &conn);

    // The invoices: the title's own invoice (without due dates and outside cattle settlements),
    // the invoices whose due dates the title pays, and those of the cattle settlements it pays.
    db::Query Q_NotaEntrada;
    // For an advance: one row of VALOR_ADIANTAMENTO, T_COMPENSADO, T_RESARCIDO and SALDO.
    db::Query Q_Total;
    // For an advance: the titles settled with it.
    db::Query Q_TipoBaixa;

    // Reads the invoices and, for an advance, the totals and settlements; closes what the title
    // has no use for.
    void abre(const QVariant &chave, bool adiantamento);
    void fecha();
    // " &Anexos" leads somewhere only while an invoice is listed.
    bool temNotas() const;
    // The invoice of the current row; Null without rows.
    QVariant notaAtual();
    // The attachments of the current row's invoice (description and file name).
    db::Query Q_Anexos;
    void abreAnexos();
    static const QList<ColunaInformativa> &colunasAnexos();

    static const QList<ColunaInformativa> &colunasNotaEntrada();
    static const QList<ColunaInformativa> &colunasTipoBaixa();
    // VALOR_ADIANTAMENTO, T_COMPENSADO, T_RESARCIDO, SALDO with their captions.
    static const QList<ColunaInformativa> &camposTotais();
};

// The conversion the title took part in: its origin and destination titles of the conversion's
// company.
class ConversaoTitulo {
public:
    explicit ConversaoTitulo(db::Connection &conn);

    db::Query Q_Conversao;          // SEQUENCIAL_CONVERSAO, DATA, VALOR
    db::Query Q_ConversaoOrigem;
    db::Query Q_ConversaoDestino;

    // The first conversion (by number) where the title is an origin or a destination; 0 when none.
    static QVariant conversaoDoTitulo(db::Connection &conn, const QVariant &chave);
    // Whether the conversion has destination titles of its own company: the page shows only then.
    static bool temDestinos(db::Connection &conn, const QVariant &conversao);

    void abre(const QVariant &chave);
    // Whether the row of a grid's dataset is the title on screen (drawn bold, in navy).
    bool ehOTitulo(const db::Query &q, int linha) const;

    static const QList<ColunaInformativa> &colunas();

private:
    db::Connection &m_conn;
    QVariant m_chave;
};

// A page of one grid read for the title's key.
class ListaInformativa {
public:
    ListaInformativa(db::Connection &conn, const QString &nome, const QStringList &sql,
                     QList<ColunaInformativa> colunas);
    virtual ~ListaInformativa() = default;

    db::Query Q;
    const QList<ColunaInformativa> &colunas() const { return m_colunas; }
    void abre(const QVariant &chave);

protected:
    // Parameters besides CHAVE, bound before each opening.
    virtual void ligaParametros() {}

private:
    QList<ColunaInformativa> m_colunas;
};

// "Títulos de Adiantamento": the advances that paid the title, with the total paid.
class TitulosAdiantamento : public ListaInformativa {
public:
    explicit TitulosAdiantamento(db::Connection &conn);
};

// "Histórico Cancelamento PagFor": the title's cancelled electronic payments, newest first.
class CancelamentosPagFor : public ListaInformativa {
public:
    explicit CancelamentosPagFor(db::Connection &conn);

protected:
    void ligaParametros() override;
};

// "Hist. Cancelamento Baixa": the title's cancelled settlements, newest first.
class CancelamentosBaixa : public ListaInformativa {
public:
    explicit CancelamentosBaixa(db::Connection &conn);
};

// The favoured party's tax number as the page shows it: captioned "CNPJ" for a company (J) and
// "CPF" otherwise, with the configured edit mask of that kind (ERP notation, "99.999.999/9999-99;0;_";
// empty when none is configured).
struct DocumentoFavorecido {
    QString rotulo;
    QString mascara;
};
DocumentoFavorecido DocumentoDoFavorecido(db::Connection &conn, const QString &tipoPessoa);

// An ERP edit mask ("mask;keep literals;blank") as a Qt input mask: the ERP's required digit 0 is
// Qt's 9 and its optional digit 9 is Qt's 0, letters and alphanumerics likewise; literals that Qt
// reads as mask characters are escaped. Empty for an empty mask.
QString MascaraEntradaQt(const QString &mascaraErp);

} // namespace kalve
