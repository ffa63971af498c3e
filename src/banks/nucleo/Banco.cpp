/*
 * Builds the statements the bank list reads and saves through, resolves a typed account number to
 * an account of the bank, and carries dependent rows along when a bank's code changes. One column
 * table feeds the select, the insert and the update, so the three stay in step. Posting a row
 * looks up its account and writes the key found into that row, before the cached row goes to the
 * server. The account look-ups accept the code being edited as well as the code stored, because
 * the agencies move to a new code only in a separate step after the bank itself is saved.
 */
#include "Banco.h"

#include "db/Query.h"

#include <QCoreApplication>

namespace kalve::bancos {

namespace {

// The bank's own columns that the windows write: the cheque form and its positions, each with the
// value a new bank gets when it has none.
struct ColunaGravada {
    // Serves as column name and, after a colon, as parameter name, so it must match both the
    // table's column and the list's field.
    const char *nome;
    // The test is for a negative value, so 0 is a real default and ends up in the SQL.
    int padrao;   // -1: no default (not a number, or may stay empty)
};
// A column added here enters the select, the insert and the update at once. CODIGO_BANCO has to
// stay among them for a changed code to be stored, and SEQUENCIAL_CONTA_CORRENTE for the account
// found before posting to be saved.
const ColunaGravada kColunasGravadas[] = {
    {"CODIGO_BANCO", -1},
    {"NOME", -1},
    {"HOME_PAGE", -1},
    {"QUANTIDADE_LINHAS", 0},
    {"LARGURA", 0},
    {"IMPRESSAO_OITAVOS", 0},
    {"QUANTIDADE_CHEQUES", 1},
    {"LINHA_VALOR", 0},
    {"COLUNA_VALOR", 0},
    {"LINHA_EXTENSO1", 0},
    {"COLUNA_EXTENSO1", 0},
    {"LINHA_EXTENSO2", 0},
    {"COLUNA_EXTENSO2", 0},
    {"LINHA_NOMINAL", 0},
    {"COLUNA_NOMINAL", 0},
    {"LINHA_DATA", 0},
    {"COLUNA_DATA", 0},
    {"LINHA_ANO", 0},
    {"COLUNA_ANO", 0},
    {"COLUNA_VALOR_CHEQUE2", 0},
    {"COLUNA_EXTENSO1_CHEQUE2", 0},
    {"COLUNA_EXTENSO2_CHEQUE2", 0},
    {"COLUNA_NOMINAL_CHEQUE2", 0},
    {"COLUNA_DATA_CHEQUE2", 0},
    {"COLUNA_ANO_CHEQUE2", 0},
    {"COLUNA_VALOR_CHEQUE3", 0},
    {"COLUNA_EXTENSO1_CHEQUE3", 0},
    {"COLUNA_EXTENSO2_CHEQUE3", 0},
    {"COLUNA_NOMINAL_CHEQUE3", 0},
    {"COLUNA_DATA_CHEQUE3", 0},
    {"COLUNA_ANO_CHEQUE3", 0},
    {"SEQUENCIAL_CONTA_CORRENTE", -1},
    {"PROCEDURE_IMPRIME_BOLETO", -1},
};

// Read by the list, never written by its windows.
const char *const kColunasSoLidas[] = {"TAXA", "ENDERECO", "CIDADE", "CEP", "SEQUENCIAL_CONTA_GARANTIDA",
                                       "INCIDE_FLUXO", "SEQUENCIAL_CONTA_COBRANCA"};

QStringList instrucaoLista()
{
    // The same prefix goes on both groups because the joined account table shares column names
    // with the bank, such as NOME.
    QStringList colunas;
    for (const ColunaGravada &c : kColunasGravadas)
        colunas << QStringLiteral("B.") + QLatin1String(c.nome);
    for (const char *c : kColunasSoLidas)
        colunas << QStringLiteral("B.") + QLatin1String(c);
    // The account's name gets an alias since the bank already brings a NOME to the outer select.
    // The account's number is not a written column: it is only what the before-post rule
    // translates into a key. The left join keeps banks without a default account in the list.
    colunas << QStringLiteral("C.NUMERO_CONTA") << QStringLiteral("C.NOME AS NOME_CONTA_CORRENTE");
    // The conditions and the order of the filter and of a title click go after the wrapping, so
    // that they name the columns as the list shows them.
    return QStringList{
        QStringLiteral("SELECT * FROM("),
        QStringLiteral("SELECT ") + colunas.join(QStringLiteral(", ")),
        QStringLiteral("  FROM KALVE_FIN.BANCO B"),
        QStringLiteral("  LEFT JOIN KALVE_FIN.CONTA_CORRENTE C"),
        QStringLiteral("         ON C.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral(") BANCO"),
        QStringLiteral("/* Clausula WHERE */"),
        QStringLiteral("/* Clausula ORDER BY */"),
        QStringLiteral("ORDER BY CODIGO_BANCO"),
    };
}

// Null, empty and blank text all end as SQL NULL, which equals nothing in a comparison.
void ligaTexto(db::Parametro &p, const QVariant &v)
{
    const QString t = v.isNull() ? QString() : v.toString().trimmed();
    if (t.isEmpty())
        p.Clear();
    else
        p.setAsString(t);
}

void ligaCodigo(db::Parametro &p, const QVariant &v)
{
    // Stays false for a Null, which is never converted, so a Null and a text that is no number
    // both clear the parameter.
    bool ok = false;
    const qint64 n = v.isNull() ? 0 : v.toLongLong(&ok);
    // Set ahead of the branch, so that the type is declared for an empty code as well as for a
    // number.
    p.DataType = db::TipoCampo::Inteiro;
    if (ok)
        p.setAsInteger(n);
    else
        p.Clear();
}


} // namespace

void preparaListaBancos(db::Query &q, db::UpdateSQL &u)
{
    q.SQL = instrucaoLista();
    q.CachedUpdates = true;

    QStringList nomes, valores, atribuicoes;
    for (const ColunaGravada &c : kColunasGravadas) {
        const QString nome = QLatin1String(c.nome);
        nomes << nome;
        // NOME gives ":NOME", while QUANTIDADE_CHEQUES gives "COALESCE(:QUANTIDADE_CHEQUES, 1)".
        const QString valor = c.padrao < 0 ? QLatin1Char(':') + nome
                                           : QStringLiteral("COALESCE(:%1, %2)").arg(nome).arg(c.padrao);
        valores << valor;
        // A bank saved again right after its insert still holds the empty numbers it was
        // inserted with: they must not overwrite the stored defaults.
        atribuicoes << nome + QStringLiteral(" = ") + valor;
    }
    u.InsertSQL = QStringList{QStringLiteral("INSERT INTO KALVE_FIN.BANCO (") + nomes.join(QStringLiteral(", ")) +
                                  QLatin1Char(')'),
                              QStringLiteral("VALUES (") + valores.join(QStringLiteral(", ")) + QLatin1Char(')')};
    // The code appears twice, new in the SET and old in the WHERE: changing bank 10 to 12 sets
    // CODIGO_BANCO = 12 on the row where it is 10.
    u.ModifySQL = QStringList{QStringLiteral("UPDATE KALVE_FIN.BANCO SET ") + atribuicoes.join(QStringLiteral(", ")),
                              QStringLiteral(" WHERE CODIGO_BANCO = :OLD_CODIGO_BANCO")};
    u.DeleteSQL = QStringList{QStringLiteral("DELETE FROM KALVE_FIN.BANCO"),
                              QStringLiteral(" WHERE CODIGO_BANCO = :OLD_CODIGO_BANCO")};
    // The query keeps only a pointer, so the caller must keep u alive for as long as the list
    // applies updates.
    q.UpdateObject = &u;
    // Captures nothing and works on the query it is handed, so it does not depend on this call's
    // arguments.
    q.BeforePost = [](db::Query &lista) { MainTableBeforePost(lista); };
}

std::optional<ContaDoBanco> contaDoBanco(db::Connection &conn, const QVariant &codigoBanco,
                                         const QVariant &codigoGravado, const QVariant &numeroConta)
{
    // Without a number there is nothing to look for, and the server is not asked.
    if (numeroConta.isNull() || numeroConta.toString().trimmed().isEmpty())
        return std::nullopt;
    db::Query q(conn);
    q.SQL = QStringList{
        QStringLiteral("SELECT C.SEQUENCIAL_CONTA_CORRENTE, C.NOME"),
        QStringLiteral("  FROM KALVE_FIN.CONTA_CORRENTE C"),
        QStringLiteral("  JOIN KALVE_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA"),
        QStringLiteral(" WHERE C.NUMERO_CONTA = :CONTA"),
        QStringLiteral("   AND (A.CODIGO_BANCO = :CODIGO_BANCO OR A.CODIGO_BANCO = :CODIGO_GRAVADO)"),
        QStringLiteral(" ORDER BY C.SEQUENCIAL_CONTA_CORRENTE"),
    };
    ligaTexto(q.ParamByName(QStringLiteral("CONTA")), numeroConta);
    // A Null code makes its half of the OR fail to match and leaves the decision to the other
    // half. With code 12 typed and 10 stored, accounts under either bank match.
    ligaCodigo(q.ParamByName(QStringLiteral("CODIGO_BANCO")), codigoBanco);
    ligaCodigo(q.ParamByName(QStringLiteral("CODIGO_GRAVADO")), codigoGravado);
    q.Open();
    if (q.IsEmpty()) {
        q.Close();
        return std::nullopt;
    }
    // Only the first row is read, copied out before the query closes. An account without a name
    // still counts as found, with a null string for its name.
    ContaDoBanco r{q.Fields(0).AsInteger(), q.Fields(1).IsNull() ? QString() : q.Fields(1).AsString()};
    q.Close();
    return r;
}

void MainTableBeforePost(db::Query &lista)
{
    db::Campo &codigo = lista.FieldByName(QStringLiteral("CODIGO_BANCO"));
    // The old value is the stored code, so an account is still found when code and account change
    // in the same edit.
    const auto conta = contaDoBanco(lista.connection(), codigo.Value(), codigo.OldValue(),
                                    lista.FieldByName(QStringLiteral("NUMERO_CONTA")).Value());
    if (conta)
        lista.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).setValue(conta->sequencial);
}

QVariant nomeContaCorrente(db::Connection &conn, const QVariant &codigoBanco, const QVariant &codigoGravado,
                           const QVariant &numeroConta)
{
    const auto conta = contaDoBanco(conn, codigoBanco, codigoGravado, numeroConta);
    // A null string here stands for a Null name in the table, and both that and no account give
    // Null.
    return conta && !conta->nome.isNull() ? QVariant(conta->nome) : QVariant();
}

QStringList SQLPesquisaContas()
{
    // the column titles are what the search shows, in the user's language
    auto titulo = [](const char *t) {
        // The title becomes a quoted SQL identifier, and a quote inside a translation would end it
        // early unless doubled.
        return QCoreApplication::translate("TF_BancoDetalhe", t).replace(QLatin1Char('"'), QStringLiteral("\"\""));
    };
    return QStringList{
        QStringLiteral("SELECT Conta_Corrente.Nome \"%1\", Conta_Corrente.Numero_Conta \"%2\"")
            .arg(titulo(QT_TRANSLATE_NOOP("TF_BancoDetalhe", "Conta Corrente")),
                 titulo(QT_TRANSLATE_NOOP("TF_BancoDetalhe", "Número Conta"))),
        QStringLiteral("  FROM KALVE_FIN.Conta_Corrente"),
        QStringLiteral("  JOIN KALVE_FIN.Agencia ON Agencia.Sequencial_Agencia = Conta_Corrente.Sequencial_Agencia"),
        QStringLiteral(" WHERE (Agencia.Codigo_Banco = :CODIGO_BANCO OR Agencia.Codigo_Banco = :CODIGO_GRAVADO)"),
    };
}

void ligaPesquisaContas(db::Query &q, const QVariant &codigoDigitado, const QVariant &codigoGravado)
{
    // FindParam is tested first, so a statement that lacks one of the two parameters is left as it
    // is.
    if (db::Parametro *p = q.FindParam(QStringLiteral("CODIGO_BANCO")))
        ligaCodigo(*p, codigoDigitado);
    if (db::Parametro *p = q.FindParam(QStringLiteral("CODIGO_GRAVADO")))
        ligaCodigo(*p, codigoGravado);
}

QVariant codigoDigitado(const QString &texto)
{
    bool ok = false;
    // Read in base 10: " 033 " gives 33, while "12a" and an empty text give Null.
    const qint64 n = texto.trimmed().toLongLong(&ok);
    return ok ? QVariant(n) : QVariant();
}

void acompanhaCodigoBanco(db::Query &lista)
{
    // A row still in edit is passed over, so the row must have been posted before this is called.
    if (!lista.Active() || lista.IsEmpty() || lista.EmEdicao())
        return;
    const db::Campo &codigo = lista.FieldByName(QStringLiteral("CODIGO_BANCO"));
    moveCadastroDoBanco(lista.connection(), codigo.OldValue(), codigo.Value());
}

void moveCadastroDoBanco(db::Connection &conn, const QVariant &codigoAntigo, const QVariant &codigoNovo)
{
    // Compared as numbers, so the same code held in variants of different types does not count as
    // a change.
    if (codigoAntigo.isNull() || codigoNovo.isNull() || codigoAntigo.toLongLong() == codigoNovo.toLongLong())
        return;
    // What the register keeps per bank: the agencies its accounts hang on and its boleto layouts.
    // Titles, payments, DDA imports and suppliers keep the code they were recorded with.
    for (const char *tabela : {"KALVE_FIN.AGENCIA", "KALVE_FIN.CONFIG_BOLETO", "KALVE_FIN.TIPO_CODBAR"}) {
        // Three separate updates with no transaction of their own: the caller's must cover them,
        // or a failure midway would leave the tables on different codes. Accounts need no update
        // because they point at the agency's key, not at the bank's code.
        db::Query q(conn);
        q.SQL = QStringList{QStringLiteral("UPDATE ") + QLatin1String(tabela) +
                                QStringLiteral(" SET CODIGO_BANCO = :NOVO"),
                            QStringLiteral(" WHERE CODIGO_BANCO = :ANTIGO")};
        q.ParamByName(QStringLiteral("NOVO")).setAsInteger(codigoNovo.toLongLong());
        q.ParamByName(QStringLiteral("ANTIGO")).setAsInteger(codigoAntigo.toLongLong());
        q.ExecSQL();
    }
}

} // namespace kalve::bancos
