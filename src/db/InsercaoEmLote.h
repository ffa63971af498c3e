#pragma once
// Bulk work on the driver's own handle (sqlite3, libpq), without the per-value conversions of the
// generic query path: many rows of one table written a block at a time (on SQLite one multi-row
// INSERT per block, prepared once; on PostgreSQL COPY, its text sent in pieces), and many rows of a
// SELECT read.
//
// Values are stored exactly as Query binds them: on SQLite amounts as REAL and dates as
// 'YYYY-MM-DD' text; on PostgreSQL every value as text for the column's type to read.
#include "Connection.h"
#include "Decimal.h"

#include <QByteArray>
#include <QDate>
#include <QStringList>
#include <QStringView>
#include <memory>
#include <vector>

struct pg_result;

namespace kalve::db {

class InsercaoEmLote {
public:
    // expressoes: one per column; "?" takes the row's value, anything else is SQL that the server
    // evaluates once per row, in row order (DATA_HORA_SERVIDOR()). PROXIMO_VALOR('SCHEMA.NAME')
    // draws the keys of many rows from the sequence at once, in row order; keys drawn and not used
    // are lost, as a sequence's are, and after a failure (which the caller rolls back) none is kept.
    // COPY takes only values, so on PostgreSQL a block's other expressions are evaluated by one
    // SELECT just before the block is copied.
    // linhasPorLote 0: as many as suit the backend (SQLite: its parameter limit, up to 250).
    InsercaoEmLote(Connection &conn, const QString &tabela, const QStringList &colunas, const QStringList &expressoes,
                   int linhasPorLote = 0);
    ~InsercaoEmLote();
    InsercaoEmLote(const InsercaoEmLote &) = delete;
    InsercaoEmLote &operator=(const InsercaoEmLote &) = delete;

    // The row's values, by the index of the "?" column (0-based, in column order). A value left
    // unset is Null. A text with a NUL character is refused (EConvertError), as Query refuses it.
    void nulo(int i);
    void inteiro(int i, qint64 v);
    void decimal(int i, Decimal v);
    void data(int i, const QDate &v);   // an invalid date is Null
    void texto(int i, QStringView v);   // stored as given; an empty text is an empty text
    void utf8(int i, QByteArrayView v);   // a text already in UTF-8
    void latin1(int i, QByteArrayView v);   // a text in ISO 8859-1 (a return file's bytes)
    // A long text in UTF-8 (a whole file), not copied: the bytes must stay until the row is
    // written. SQLite takes them as they are; PostgreSQL's COPY sends them a piece at a time.
    void textoLongo(int i, QByteArrayView utf8);

    // Ends the row; writes a block when it is full. Throws EDatabaseError (the rows of the failed
    // block are not written; the caller's transaction decides about the rest).
    void fimDaLinha();
    // Writes the rows still pending; on PostgreSQL also ends the continuous COPY and reports its
    // errors. The connection is free for other statements afterwards.
    void descarrega();

    // The keys of the next `linhas` rows drawn now, in one statement, for a caller that knows how
    // many rows come (otherwise they are drawn block by block).
    void reserva(qint64 linhas);
    // PostgreSQL, without general expressions: each row goes to the server as it ends, through a
    // COPY left open, so that the server stores rows while the caller prepares the next ones. Until
    // descarrega() no other statement may run on the connection, and a row's error shows at the
    // latest there. Nothing changes on SQLite.
    void modoContinuo();

    int parametrosPorLinha() const { return m_parametros; }
    int linhasPorLote() const { return m_linhasPorLote; }

private:
    enum class Tipo : unsigned char { Nulo, Inteiro, Decimal, Texto, Longo };
    struct Valor {
        Tipo tipo = Tipo::Nulo;
        int tamanho = 0;     // text: its UTF-8 bytes at m_textos[numero], followed by a NUL
        qint64 numero = 0;   // integer, where the text starts, or the long text's index in m_longos
        Decimal decimal;
    };
    enum class TipoColuna : unsigned char { Valor, Sequencia, Expressao };
    struct Sequencia {
        QByteArray nome;
        std::vector<qint64> chaves;   // drawn, in row order; those before `proxima` are used
        size_t proxima = 0;
    };
    struct Nativa;

    Valor &valor(int i);
    char *espacoTexto(int i, qsizetype maximo);
    void fechaTexto(int i, const char *inicio, const char *fim);
    void limpaLinha(int linha);
    void garanteChaves(int linhas);
    void descartaChaves() noexcept;
    void sorteia(Sequencia &s, qint64 quantidade);
    void grava(int linhas);
    void gravaSQLite(int linhas);
    void copiaPostgreSQL(int linhas);
    void abreCopia();
    void enviaSaida();
    void fechaCopia();
    void cancelaCopia() noexcept;
    void escreveLinha(const Valor *v, const pg_result *expressoes, int linha);
    QByteArray textoInsert(int linhas) const;

    Connection &m_conn;
    QString m_tabela;
    QStringList m_colunas, m_expressoes;
    std::vector<TipoColuna> m_tipos;    // by column
    std::vector<int> m_colunaDoParametro;
    std::vector<Sequencia> m_sequencias;   // of the Sequencia columns, in column order
    bool m_temExpressoes = false;
    int m_parametros = 0;
    int m_linhasPorLote = 0;
    int m_linhas = 0;                // complete rows pending
    std::vector<Valor> m_valores;    // the block's rows, m_parametros values each; the last filled is m_linhas
    QByteArray m_textos;             // UTF-8 of the pending texts, each NUL-terminated
    std::vector<QByteArrayView> m_longos;   // the pending long texts, the caller's
    std::unique_ptr<Nativa> m_cheia;    // SQLite: the statement of a full block
    std::unique_ptr<Nativa> m_parcial;  // the last, shorter block
    std::unique_ptr<Nativa> m_sorteio;  // SQLite: the statement that draws keys
    bool m_continuo = false;
    bool m_copiaAberta = false;         // PostgreSQL: a COPY in progress
    QByteArray m_saida;                 // COPY text not sent yet
};

// The rows of one SELECT read on the driver's own handle, for reads of many rows: no QVariant per
// value, and on PostgreSQL the rows stream as COPY text instead of being held whole by libpq. Each
// accessor converts as converteParaTipo() does for its type.
class LeituraEmLote {
public:
    // sql: standard SQL, the same on both backends; each "?" is an integer parameter, in order.
    LeituraEmLote(Connection &conn, const QString &sql, const std::vector<qint64> &parametros = {});
    ~LeituraEmLote();
    LeituraEmLote(const LeituraEmLote &) = delete;
    LeituraEmLote &operator=(const LeituraEmLote &) = delete;

    // The next row; false after the last. Throws EDatabaseError.
    bool proxima();

    bool nulo(int coluna) const;
    qint64 inteiro(int coluna) const;
    Decimal decimal(int coluna) const;
    QDate data(int coluna) const;
    QByteArrayView texto(int coluna) const;   // UTF-8, valid until the next row

private:
    struct SQLite;
    struct PostgreSQL;
    std::unique_ptr<SQLite> m_lite;
    std::unique_ptr<PostgreSQL> m_pg;
};

} // namespace kalve::db
