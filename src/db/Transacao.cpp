/*
 * Ties a transaction to its starter by the connection's number for it: the constructor stores that
 * number, and both ways of ending act only while it is still current.
 */
#include "Transacao.h"

namespace kalve::db {

Transacao::Transacao(Connection &conn) : m_conn(conn)
{
    if (!m_conn.InTransaction()) {
        m_conn.StartTransaction();
        m_numero = m_conn.transacaoAtual();
    }
}

Transacao::~Transacao()
{
    // If this guard started transaction 7 and the connection is now on 8, a rollback would undo
    // someone else's work.
    if (!propria() || m_encerrada || m_conn.transacaoAtual() != m_numero)
        return;
    try {
        m_conn.Rollback();
    } catch (...) {
        // the session is gone or broken: the server has dropped the transaction with it
    }
}

void Transacao::confirma()
{
    if (!propria() || m_encerrada)
        return;
    m_encerrada = true;
    if (m_conn.transacaoAtual() != m_numero)
        throw Exception(QStringLiteral("Erro de programação: a transação foi encerrada por outra rotina antes de ser "
                                       "confirmada por quem a iniciou."));
    m_conn.Commit();
}

namespace {

Connection &semTransacao(Connection &conn)
{
    if (conn.InTransaction())
        throw Exception(QStringLiteral("Erro de programação: uma rotina do servidor que confirma o próprio trabalho foi "
                                       "chamada dentro de uma transação em andamento."));
    return conn;
}

} // namespace

// semTransacao checks while the base's argument is evaluated, so the base constructor then starts
// its own transaction instead of joining.
TransacaoPropria::TransacaoPropria(Connection &conn) : Transacao(semTransacao(conn)) {}

} // namespace kalve::db
