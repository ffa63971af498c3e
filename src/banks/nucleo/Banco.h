#pragma once
// The bank register without widgets: the bank list's statement and update object, the default
// account rule that runs before a bank is posted, the account look-ups of the bank detail, and
// what follows a change of a bank's code.
#include <QStringList>
#include <QVariant>
#include <optional>

namespace kalve {
namespace db {
class Connection;
class Query;
class UpdateSQL;
}

namespace bancos {

// The bank list: every column of the bank, its default account's number and name, in code order,
// wrapped so that the filter and the title-click sort work on the outer statement. Cached,
// applied through u (insert with missing numbers as 0 and one cheque per form; modify and delete
// by the code as read, so that the code itself can change). Installs the before-post rule.
void preparaListaBancos(db::Query &q, db::UpdateSQL &u);

// An account of the bank: one of the accounts of its agencies.
struct ContaDoBanco {
    qint64 sequencial = 0;
    QString nome;
};

// The account with that number among the agencies of the bank. codigoGravado is the bank's code
// as stored (Null for a new bank): its agencies are still the bank's until the save that changes
// the code moves them. The lowest key wins when the number repeats.
std::optional<ContaDoBanco> contaDoBanco(db::Connection &conn, const QVariant &codigoBanco,
                                         const QVariant &codigoGravado, const QVariant &numeroConta);

// Before a bank is posted: the default account becomes the bank's account with the record's
// NUMERO_CONTA; a number that is no account of this bank leaves the stored account as it is.
void MainTableBeforePost(db::Query &lista);

// The account name shown beside the account box: Null when the number is no account of the bank.
QVariant nomeContaCorrente(db::Connection &conn, const QVariant &codigoBanco, const QVariant &codigoGravado,
                           const QVariant &numeroConta);

// The account search of the bank detail (word search, result column 2), for the agencies of the
// code typed and of the code stored; the codes are bound (ligaPesquisaContas).
QStringList SQLPesquisaContas();
void ligaPesquisaContas(db::Query &q, const QVariant &codigoDigitado, const QVariant &codigoGravado);

// The bank's code as typed in a box: Null when it is no number.
QVariant codigoDigitado(const QString &texto);

// Inside the transaction that applied a change of the current bank row, before its cache is
// cleared: when the code changed, the bank's agencies (and so its accounts), its boleto layout
// lines and its barcode layout types move from the old code to the new one. A new or deleted row,
// or an unchanged code, moves nothing.
void acompanhaCodigoBanco(db::Query &lista);
void moveCadastroDoBanco(db::Connection &conn, const QVariant &codigoAntigo, const QVariant &codigoNovo);

} // namespace bancos
} // namespace kalve
