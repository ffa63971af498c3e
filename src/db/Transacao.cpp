#include "Transacao.h"

namespace kalve::db {

ETransacaoEmAndamento::ETransacaoEmAndamento(const QString &rotina)
    : Exception(QStringLiteral("Erro de programação: a rotina '%1' confirma a própria transação e não pode ser "
                               "chamada enquanto uma transação está aberta nesta sessão, pois confirmaria pela "
                               "metade o trabalho de quem a abriu.")
                    .arg(rotina))
{
}

Transacao::Transacao(Connection &conn) : m_conn(conn)
{
    if (!m_conn.InTransaction()) {
        m_conn.StartTransaction();
        m_numero = m_conn.transacaoAtual();
    }
}

Transacao::~Transacao()
{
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

} // namespace kalve::db
