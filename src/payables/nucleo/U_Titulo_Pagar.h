#pragma once
// The payable title that the DDA window consults: its title query with the permission blocks, the
// statements that write the title back, and the company parameter the detail window reads.
#include "db/Connection.h"
#include "db/Query.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace kalve {

// Whether a species release row's user is the one named: both trimmed and in upper case, since
// the rows are typed by hand. The same comparison wherever species are checked, or a title that
// opens could not be saved.
QString UsuarioDaLiberacao(const QString &coluna, const QString &usuario);

// The approval state (SITUACAO_APROVACAO N, V, A, R) as the title shows it, in the program's
// language; empty for any other code.
QString TextoSituacaoAprovacao(const QString &codigo);

// The ERP's payable-title list window; in this library nothing of the list is shown, so it is only
// the hidden holder of the consulted title, kept as a plain object.
class TF_Titulo_Pagar {
public:
    explicit TF_Titulo_Pagar(db::Connection &conn);
    ~TF_Titulo_Pagar();
    TF_Titulo_Pagar(const TF_Titulo_Pagar &) = delete;
    TF_Titulo_Pagar &operator=(const TF_Titulo_Pagar &) = delete;

    db::Connection &connection() const { return *m_conn; }

    // The title query: one row per title that the session may see, with the record's stored
    // columns, the derived ones and its own parameters (P_ABERTO, P_VENCIDO, P_LIQUIDADO, P_CHAVE,
    // P_HOJE, USUARIO, P_EMPRESA, P_RETORNO_PAGFOR). Cached updates through UpdateSQL1.
    db::Query Q_TituloPagar;
    db::UpdateSQL UpdateSQL1;
    // ALTERA_TITULO_PAGAR of the session's current company, read once at creation.
    db::Query Q_BloqueiaAlteracaoTitulo;
    db::Query *MainTable = nullptr;   // Q_TituloPagar

    QString sql_titulo_pagar;   // the query's text as designed, every block off
    QString v_origem;           // "O"
    bool vCapitalGiro = false;

    // The twenty named condition blocks of the title query.
    static const QStringList BlocosCriterio;

    void Q_TituloPagarBeforeOpen(db::Query &DataSet);
    void Q_TituloPagarAfterOpen(db::Query &DataSet);

    // What the DDA window does for "&Título": closes the query, binds the company (0: any
    // permitted one), the key and "S" for the three situations, and opens it. False when the
    // query came back empty: no such title, or one the permission blocks hide.
    bool abre(qint64 empresa, qint64 chave);

    // The company parameter ALTERA_TITULO_PAGAR; 0 when the current company has no parameter row.
    int alteraTituloPagar() const;

private:
    db::Connection *m_conn;
};

// The title's state as the system reads it: open while DATA_BAIXA is empty, settled once it is
// set, overdue when open and due before the query's date; apart from that, a title may await the
// bank's return of an electronic payment (RETORNO 1).
enum class SituacaoTitulo { Aberto, Vencido, Liquidado };

struct EstadoTitulo {
    SituacaoTitulo situacao = SituacaoTitulo::Aberto;
    bool aguardandoRetorno = false;

    // "aberto", "vencido", "liquidado": what a program reads.
    QString codigo() const;
    // "Aberto", "Vencido", "Liquidado", translated: what a person reads.
    QString texto() const;
};

EstadoTitulo EstadoDoTitulo(const QDate &dataBaixa, const QDate &vencimento, bool retornoPendente, const QDate &hoje);
// The current record of the title query, on its own query date (P_HOJE).
EstadoTitulo EstadoDoTitulo(db::Query &titulo);

// Whether the window shows "Cotação Dia" for a title in this currency: neither the national nor
// the first foreign currency of the configuration, and not empty.
bool MostraCotacaoDia(db::Connection &conn, const QVariant &codigoIndice);

// The caption of an origin code ("D": "Outras Despesas"); empty for a code the choice does not offer.
QString DescricaoOrigem(const QString &codigo);

} // namespace kalve
