#pragma once
// Small routines every window uses to ask the server something: its clock, the session's user and
// company, one value or one row by key, the next value of a sequence, and the temporary key lists
// (KALVE.CLAUSULA_IN) that statements read in place of long IN lists. Each runs one statement on
// a query of its own and keeps nothing between calls.
#include "db/Campo.h"
#include "db/Connection.h"
#include "db/Erros.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>

namespace kalve {

namespace db {
class Query;
}

// ---------------------------------------------------------------- server facts

// The server's date and time, as a local date-time.
QDateTime DataServidor(db::Connection &conn);
// The database user of the session.
QString UsuarioBanco(db::Connection &conn);
// The session's current company; Null when none is set.
QVariant EmpresaAtual(db::Connection &conn);
// "<Todas>" for a code of 0 or less (without asking the server); otherwise the company's name in
// upper case, or empty text when there is no such company.
QString NomeEmpresa(db::Connection &conn, qint64 empresa);
// The bytes of the current company's logo; nothing when it cannot be read, is missing or empty.
std::optional<QByteArray> LogotipoEmpresa(db::Connection &conn);

// The user's workstation, upper case: the client computer of a remote session (ClientName) when
// that name is usable, otherwise this computer's name.
QString NomeEstacao();
// The same rule over given values; clientName is the environment variable as read.
QString NomeEstacao(const QString &clientName, const QString &nomeComputador);

// ---------------------------------------------------------------- look-ups

// First column of the first row of "SELECT expressao FROM tabela WHERE colunaChave = :1", with a
// second line "AND (condicao)" when a condition is given; Null when there is no row. The key is
// bound as text. tabela, expressao, colunaChave and condicao are SQL written in the caller's code;
// anything but names and plain expressions is refused.
QVariant BuscaValor(db::Connection &conn, const QString &tabela, const QString &expressao,
                    const QString &colunaChave, const QVariant &chave, const QString &condicao = {});

// The statement BuscaValor and BuscaRegistro run, its pieces checked first; throws when one is refused.
QStringList SQLBuscaValor(const QString &tabela, const QString &expressao, const QString &colunaChave,
                          const QString &condicao = {});

// One column of the row found by BuscaRegistro.
struct ParametroRegistro {
    QString Name;                                       // the column's name, upper case
    db::TipoCampo DataType = db::TipoCampo::Desconhecido;
    QString Value;                                      // as text; empty where the column is Null
};

class RegistroBuscado {
public:
    QList<ParametroRegistro> Params;

    int Count() const { return int(Params.size()); }
    const ParametroRegistro *FindParam(const QString &nome) const;
    const ParametroRegistro &ParamByName(const QString &nome) const;   // throws when absent
};

// As BuscaValor, every column of the first row; nothing when there is no row. The key is bound
// with its own type.
std::optional<RegistroBuscado> BuscaRegistro(db::Connection &conn, const QString &tabela,
                                             const QString &expressao, const QString &colunaChave,
                                             const QVariant &chave, const QString &condicao = {});

// A column of the first row of the ERP's configuration table KALVE.CONFIG_KALVE; Null without rows.
QVariant ValorConfiguracao(db::Connection &conn, const QString &coluna);

// ATIVA of the entity; 0 when there is no such entity.
int EntidadeAtiva(db::Connection &conn, qint64 idEntidade);

// The server's release flag for changing the due date of a payable title.
int LiberacaoVencimentoPagar(db::Connection &conn, qint64 empresa, qint64 fornecedor,
                             const QString &numeroTitulo, const QString &usuarioLiberado,
                             const QDateTime &dataVencimento);

// Next value of the sequence SCHEMA.NAME (blanks around the name are ignored). Any failure becomes
// "Sequence NAME não existe!".
qint64 ProximoSequencial(db::Connection &conn, const QString &sequencia);

// ---------------------------------------------------------------- temporary key lists

void LimpaClausulaIn(db::Connection &conn, int chave);
// Adds one value to the list: numbers go to NUMERO, dates to DATA, texts to CARACTER. Any other
// type (64-bit integers, booleans, Null, ...) fails with "Tipo de dado inválido!" and nothing is sent.
void InsereClausulaIn(db::Connection &conn, int chave, const QVariant &valor);

// ---------------------------------------------------------------- queries

// A new query on the connection, kept in `consulta`, with the statement as its text, opened.
db::Query &AbreConsulta(db::Connection &conn, std::unique_ptr<db::Query> &consulta, const QString &texto);

} // namespace kalve
