#pragma once
#include <QCoreApplication>
#include <QString>
#include <stdexcept>

namespace kalve {

// Base of every error the library raises on purpose; what() is UTF-8.
class Exception : public std::runtime_error {
public:
    explicit Exception(const QString &mensagem, const QString &detalhes = {})
        : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem), m_detalhes(detalhes) {}
    const QString &mensagem() const { return m_mensagem; }
    // The driver's or the server's own text behind a message worded for the user: shown apart
    // ("Detalhes"), never as the message itself.
    const QString &detalhes() const { return m_detalhes; }

private:
    QString m_mensagem;
    QString m_detalhes;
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
    explicit EDatabaseError(const QString &mensagem, const QString &detalhes = {}, const QString &codigo = {})
        : Exception(mensagem, detalhes), m_codigo(codigo)
    {
    }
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

// A modify or delete of a cached update found the row no longer as this workstation read it
// (another one changed, deleted or re-keyed it meanwhile): nothing of the apply is stored.
class ERegistroAlterado : public Exception {
public:
    ERegistroAlterado()
        : Exception(QCoreApplication::translate(
              "Banco", "O registro foi alterado ou excluído por outro usuário. Os dados não foram gravados."))
    {
    }
};

// No session with the server: it went away under the work (a restart, a stop, the network) or
// could not be opened. Worded for the user; the driver's text is in detalhes(). Whatever met it
// was not done: a transaction it ran in went with the session.
class ESemConexao : public EDatabaseError {
public:
    ESemConexao(const QString &mensagem, const QString &detalhes) : EDatabaseError(mensagem, detalhes) {}

    // The session was lost during the work; the next action opens another.
    static ESemConexao perdida(const QString &textoDriver)
    {
        return ESemConexao(QCoreApplication::translate(
                               "Banco", "A conexão com o servidor foi perdida. A operação não foi feita; ao repeti-la, "
                                        "o sistema se conecta de novo."),
                           textoDriver);
    }
    // The session lost earlier could not be opened again; the next action tries once more.
    static ESemConexao semReconexao(const QString &textoDriver)
    {
        return ESemConexao(QCoreApplication::translate(
                               "Banco", "A conexão com o servidor foi perdida e ainda não pôde ser refeita. A operação "
                                        "não foi feita; o sistema tenta conectar de novo na próxima ação."),
                           textoDriver);
    }
    // The server did not answer when the session was opened.
    static ESemConexao semServidor(const QString &textoDriver)
    {
        return ESemConexao(QCoreApplication::translate(
                               "Banco", "Não foi possível conectar ao servidor do banco de dados. Verifique se ele está "
                                        "no ar e tente novamente."),
                           textoDriver);
    }
};

// A value that is not what its field holds (letters typed for a number, a date that does not
// exist): the user's typing, worded for the user in the interface language.
class EConvertError : public Exception {
public:
    explicit EConvertError(const QString &mensagem) : Exception(mensagem) {}
};

[[noreturn]] inline void Abort() { throw EAbort(); }

// What the user reads for a server's refusal that nobody translated; its own text goes under the
// details.
inline QString mensagemErroBanco()
{
    return QCoreApplication::translate("Banco", "O servidor do banco de dados recusou a operação.");
}

} // namespace kalve
