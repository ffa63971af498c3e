#pragma once
// Many rows of one table inserted a block at a time: one multi-row INSERT per block, prepared
// once and run on the driver's own handle (sqlite3, libpq). A bulk import pays one statement and,
// on PostgreSQL, one round trip per block instead of per row, and no per-value conversions of the
// generic query path.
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

namespace kalve::db {

class InsercaoEmLote {
public:
    // expressoes: one per column; "?" takes the row's value, anything else is SQL that the server
    // evaluates for each row (PROXIMO_VALOR('...')). linhasPorLote 0: as many as the server's
    // parameter limit allows, up to 250.
    InsercaoEmLote(Connection &conn, const QString &tabela, const QStringList &colunas, const QStringList &expressoes,
                   int linhasPorLote = 0);
    ~InsercaoEmLote();
    InsercaoEmLote(const InsercaoEmLote &) = delete;
    InsercaoEmLote &operator=(const InsercaoEmLote &) = delete;

    // The row's values, by the index of the "?" column (0-based, in column order). A value left
    // unset is Null.
    void nulo(int i);
    void inteiro(int i, qint64 v);
    void decimal(int i, Decimal v);
    void data(int i, const QDate &v);   // an invalid date is Null
    void texto(int i, QStringView v);   // stored as given; an empty text is an empty text
    void utf8(int i, QByteArrayView v);   // a text already in UTF-8

    // Ends the row; writes a block when it is full. Throws EDatabaseError (the rows of the failed
    // block are not written; the caller's transaction decides about the rest).
    void fimDaLinha();
    // Writes the rows still pending.
    void descarrega();

    int parametrosPorLinha() const { return m_parametros; }
    int linhasPorLote() const { return m_linhasPorLote; }

private:
    enum class Tipo : unsigned char { Nulo, Inteiro, Decimal, Texto };
    struct Valor {
        Tipo tipo = Tipo::Nulo;
        qint64 numero = 0;   // integer
        Decimal decimal;
        int inicio = 0;      // text: its UTF-8 bytes in m_textos, followed by a NUL
        int tamanho = 0;
    };
    struct Nativa;

    Valor &valor(int i);
    void grava(int linhas);
    QByteArray textoInsert(int linhas) const;

    Connection &m_conn;
    QString m_tabela;
    QStringList m_colunas, m_expressoes;
    int m_parametros = 0;
    int m_linhasPorLote = 0;
    int m_linhas = 0;                // complete rows pending
    std::vector<Valor> m_valores;    // the block's rows, m_parametros values each; the last filled is m_linhas
    QByteArray m_textos;             // UTF-8 of the pending texts, each NUL-terminated
    std::unique_ptr<Nativa> m_cheia;    // the statement of a full block
    std::unique_ptr<Nativa> m_parcial;  // the last, shorter block
};

} // namespace kalve::db
