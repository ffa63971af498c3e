#pragma once
#include <QCoreApplication>
#include <QString>
#include <stdexcept>

namespace kalve {

// Base of every error the library raises on purpose; what() is UTF-8.
class Exception : public std::runtime_error {
public:
    explicit Exception(const QString &mensagem)
        : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem) {}
    const QString &mensagem() const { return m_mensagem; }

private:
    QString m_mensagem;
};

// The silent abort: the user has already been told; nobody shows anything more.
class EAbort : public Exception {
public:
    EAbort() : Exception(QStringLiteral("Operation aborted")) {}
};

// A statement the server refused; the text is the server's own, and the code its error code when it
// gave one (PostgreSQL's SQLSTATE, SQLite's result code), for a caller that words one case itself.
class EDatabaseError : public Exception {
public:
    explicit EDatabaseError(const QString &mensagem, const QString &codigo = {}) : Exception(mensagem), m_codigo(codigo) {}
    const QString &codigo() const { return m_codigo; }

private:
    QString m_codigo;
};

// The database stayed locked by another session (another station, an import) past the wait for
// it; the same operation may succeed when tried again later.
class EBancoOcupado : public EDatabaseError {
public:
    EBancoOcupado()
        : EDatabaseError(QCoreApplication::translate(
              "Banco", "O banco de dados está ocupado com outra operação (outra estação ou uma importação em "
                       "andamento). Tente novamente em instantes."))
    {
    }
};

// A value that is not what its field holds (letters typed for a number, a date that does not
// exist): the user's typing, worded for the user in the interface language.
class EConvertError : public Exception {
public:
    explicit EConvertError(const QString &mensagem) : Exception(mensagem) {}
};

[[noreturn]] inline void Abort() { throw EAbort(); }

} // namespace kalve
