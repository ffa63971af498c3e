#pragma once
// Who commits is decided here, once: whoever needs a transaction takes a guard, which starts one
// only when none runs. A guard commits and rolls back only the transaction it started; inside one
// that someone else holds it just takes part, and the holder decides.
#include "Connection.h"
#include "Erros.h"

namespace kalve::db {

class Transacao {
public:
    explicit Transacao(Connection &conn);
    // Rolls back the transaction it started and did not confirm; never throws.
    ~Transacao();
    Transacao(const Transacao &) = delete;
    Transacao &operator=(const Transacao &) = delete;

    // Commits the transaction this guard started; a guard that joined another leaves it open. A
    // transaction of its own that someone ended meanwhile is a fault of the code in between and
    // throws, since its work may already have been committed half done or rolled back.
    void confirma();
    // Whether this guard started the transaction (and so ends it).
    bool propria() const { return m_numero != 0; }

private:
    Connection &m_conn;
    quint64 m_numero = 0;   // the transaction it started; 0 when it joined
    bool m_encerrada = false;
};

// The transaction of a server routine that commits on its own (one block and its commit): always
// a transaction of its own, never one joined to a transaction someone else holds, whose work its
// commit would store half done. Where one is running, the caller waits for its end
// (Connection::aposConfirmar); taking this guard then is a fault of the code and throws.
class TransacaoPropria : public Transacao {
public:
    explicit TransacaoPropria(Connection &conn);
};

} // namespace kalve::db
