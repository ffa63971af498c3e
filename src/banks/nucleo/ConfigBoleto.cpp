/*
 * Prepares the list of a bank's boleto layout lines, checks a line's field name and its place in
 * the code, and copies lines from one bank to another. The copy settles its refusals and questions
 * first and only then opens the transaction that deletes and inserts. Its two type flags may be
 * cleared along the way by the user's answers. Count, delete and insert take their type condition
 * from the same pair of helpers, so they act on the same selection of lines.
 */
#include "ConfigBoleto.h"

#include "db/Query.h"
#include "db/Transacao.h"
#include "shared/CodigoBarras.h"
#include "shared/Mensagens.h"
#include "shared/RotinasServidor.h"

#include <QCoreApplication>

namespace kalve::bancos {

QString descricaoTipoConfig(int tipo)
{
    switch (tipo) {
    case CodigoBarra: return QCoreApplication::translate("TF_BancoConfigBoleto", "Código Barra");
    case LinhaDigitavel: return QCoreApplication::translate("TF_BancoConfigBoleto", "Linha Digitável");
    default: return QString::number(tipo);
    }
}

void preparaConfigBoleto(db::Query &q, db::UpdateSQL &u)
{
    // Reading goes through the view V_CONFIG_BOLETO, while the update object writes to the table
    // CONFIG_BOLETO. A column that only the view has can be shown but is not saved.
    q.Name = QStringLiteral("Q_Config_Boleto");
    // PostgreSQL 15 wants a name for the derived table; the text stays five lines with the name
    // on the last.
    q.SQL = QStringList{QStringLiteral("SELECT * FROM("), QStringLiteral("SELECT * FROM KALVE_FIN.V_CONFIG_BOLETO"),
                        QStringLiteral(" WHERE CODIGO_BANCO = :CODIGO_BANCO"), QStringLiteral("ORDER BY TIPO, ORDEM NULLS LAST"),
                        QStringLiteral(") Q_CONFIG_BOLETO")};
    q.CachedUpdates = true;
    u.InsertSQL = QStringList{
        QStringLiteral("INSERT INTO KALVE_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, CODIGO_BANCO, TIPO, ORDEM, "
                       "NOME_CAMPO, POSICAO, TAMANHO, DESCRICAO)"),
        QStringLiteral("VALUES (:SEQUENCIAL_CONFIG_BOLETO, :CODIGO_BANCO, :TIPO, :ORDEM, :NOME_CAMPO, :POSICAO, "
                       ":TAMANHO, :DESCRICAO)")};
    // The row is found by the key as it was read, so the statement still hits it when the key is
    // among the values changed.
    u.ModifySQL = QStringList{
        QStringLiteral("UPDATE KALVE_FIN.CONFIG_BOLETO SET SEQUENCIAL_CONFIG_BOLETO = :SEQUENCIAL_CONFIG_BOLETO, "
                       "CODIGO_BANCO = :CODIGO_BANCO, TIPO = :TIPO, ORDEM = :ORDEM, NOME_CAMPO = :NOME_CAMPO, "
                       "POSICAO = :POSICAO, TAMANHO = :TAMANHO, DESCRICAO = :DESCRICAO"),
        QStringLiteral(" WHERE SEQUENCIAL_CONFIG_BOLETO = :OLD_SEQUENCIAL_CONFIG_BOLETO")};
    u.DeleteSQL = QStringList{QStringLiteral("DELETE FROM KALVE_FIN.CONFIG_BOLETO"),
                              QStringLiteral(" WHERE SEQUENCIAL_CONFIG_BOLETO = :OLD_SEQUENCIAL_CONFIG_BOLETO")};
    // Only the address is stored: u has to stay alive while q applies its cached updates.
    q.UpdateObject = &u;
}

// ---------------------------------------------------------------- the line's field

QString sqlCamposTituloPagar(db::Connection &conn)
{
    // SQLite keeps each ERP schema in a file attached under the schema's name; PostgreSQL created
    // the unquoted names in lower case, and any case is compared here.
    if (conn.isSQLite())
        return QStringLiteral("SELECT UPPER(NAME) COLUMN_NAME FROM pragma_table_info('TITULO_PAGAR', 'KALVE_FIN') "
                              "ORDER BY CID");
    // Both sides of the comparison are upper case because the catalogue holds unquoted names in
    // lower case. UPPER yields text without a length, and the cast gives the column a bounded one.
    return QStringLiteral("SELECT CAST(UPPER(COLUMN_NAME) AS VARCHAR(128)) COLUMN_NAME FROM INFORMATION_SCHEMA.COLUMNS "
                          "WHERE UPPER(TABLE_SCHEMA) = 'KALVE_FIN' AND UPPER(TABLE_NAME) = 'TITULO_PAGAR' "
                          "ORDER BY ORDINAL_POSITION");
}

QString sqlPesquisaNomeCampo(db::Connection &conn)
{
    QString titulo = QCoreApplication::translate("TF_BancoConfigBoleto", "Nome do Campo");
    // The translated title goes between double quotes as a column alias, so a quote within it has
    // to be doubled.
    titulo.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    // Both texts are filled in by one call, so a "%2" within a translated title is not taken for
    // the statement's place. The derived table needs its name, CAMPOS, on PostgreSQL.
    return QStringLiteral("SELECT COLUMN_NAME \"%1\" FROM (%2) CAMPOS").arg(titulo, sqlCamposTituloPagar(conn));
}

bool nomeCampoValido(db::Connection &conn, const QString &nome)
{
    // The catalogue statement returns names in upper case, so the typed one is brought to the same
    // form: " Valor " is looked up as "VALOR".
    const QString n = nome.trimmed().toUpper();
    if (n.isEmpty())
        return false;
    db::Query q(conn);
    q.SQL = QStringList{QStringLiteral("SELECT COUNT(*) CONTADOR FROM (%1) CAMPOS").arg(sqlCamposTituloPagar(conn)),
                        QStringLiteral(" WHERE COLUMN_NAME = :NOME_CAMPO")};
    q.ParamByName(QStringLiteral("NOME_CAMPO")).setAsString(n);
    q.Open();
    // A count returns one row even when nothing matches, so the first field can be read without
    // testing for an empty result.
    return q.Fields(0).AsInteger() > 0;
}

qint64 proximaOrdem(db::Connection &conn)
{
    // the maximum of no rows is Null: the first line is 1
    db::Query q(conn);
    // MAX passes over lines without an order, so a table holding only such lines also gives 1.
    // With 12 as the highest, the result is 13.
    q.SQL = QStringList{QStringLiteral("SELECT COALESCE(MAX(ORDEM), 0) + 1 ORDEM FROM KALVE_FIN.CONFIG_BOLETO")};
    q.Open();
    return q.Fields(0).AsInteger();
}

// ---------------------------------------------------------------- where the line's field lies

int tamanhoDoTipo(int tipo)
{
    // The 0 for other types doubles as a signal: linhaCabe takes it to mean that there is no code
    // to measure against.
    switch (tipo) {
    case CodigoBarra: return TamanhoCodigoBarra;
    case LinhaDigitavel: return TamanhoLinhaDigitavel;
    default: return 0;
    }
}

bool linhaCabe(int tipo, const QVariant &posicao, const QVariant &tamanho)
{
    const int total = tamanhoDoTipo(tipo);
    if (total == 0)
        return true;
    // The flags tell a real 0 from a value that is no number, since a failed conversion also gives
    // 0.
    bool posicaoNumero = false, tamanhoNumero = false;
    const qint64 p = posicao.toLongLong(&posicaoNumero);
    const qint64 t = tamanho.toLongLong(&tamanhoNumero);
    // Null is tested apart from the conversion, so an empty value is refused whatever it converts
    // to. In a bar code of 44, position 40 with length 5 ends at 40 + 5 - 1 = 44 and fits, while
    // length 6 ends at 45 and does not.
    return !posicao.isNull() && !tamanho.isNull() && posicaoNumero && tamanhoNumero && campoCabeNoCodigo(p, t, total);
}

QString msgLinhaNaoCabe(int tipo)
{
    // Whatever is not a digitable line gets the bar code text. Other types do not come here by way
    // of a refusal, because linhaCabe accepts them.
    const char *texto = tipo == LinhaDigitavel
                            ? QT_TRANSLATE_NOOP("TF_BancoConfigBoleto",
                                                "O campo não cabe na Linha Digitável! Posição e Tamanho devem ser ao "
                                                "menos 1, e Posição + Tamanho - 1 no máximo %1.")
                            : QT_TRANSLATE_NOOP("TF_BancoConfigBoleto",
                                                "O campo não cabe no Código de Barras! Posição e Tamanho devem ser ao "
                                                "menos 1, e Posição + Tamanho - 1 no máximo %1.");
    return QCoreApplication::translate("TF_BancoConfigBoleto", texto).arg(tamanhoDoTipo(tipo));
}

// ---------------------------------------------------------------- one bank's lines

std::vector<LinhaConfigBoleto> linhasConfigBoleto(db::Connection &conn, qint64 banco)
{
    db::Query q(conn);
    db::UpdateSQL u;
    // Uses the list's own statement, so the lines come in the order the user sees. The update
    // object is needed only for the call, as nothing is changed or applied here.
    preparaConfigBoleto(q, u);
    q.ParamByName(QStringLiteral("CODIGO_BANCO")).setAsInteger(banco);
    q.Open();
    std::vector<LinhaConfigBoleto> r;
    // Keeps an empty number as Null instead of 0, so that linhaCabe can refuse it and the copy's
    // message can show it as blank.
    const auto valor = [&q](const char *campo) {
        const db::Campo &c = q.FieldByName(QLatin1String(campo));
        return c.IsNull() ? QVariant() : QVariant(c.AsInteger());
    };
    // The values follow the order in which LinhaConfigBoleto declares its fields, so a field moved
    // there must move here too. The type is cast because braces do not allow narrowing from 64
    // bits.
    for (q.First(); !q.Eof(); q.Next())
        r.push_back({q.FieldByName(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO")).AsInteger(),
                     int(q.FieldByName(QStringLiteral("TIPO")).AsInteger()), valor("ORDEM"),
                     q.FieldByName(QStringLiteral("NOME_CAMPO")).AsString(), valor("POSICAO"), valor("TAMANHO"),
                     q.FieldByName(QStringLiteral("DESCRICAO")).AsString()});
    q.Close();
    return r;
}

// The copy takes a Null from here as its sign that the destination bank is not registered.
QVariant nomeBancoCadastrado(db::Connection &conn, qint64 banco)
{
    return BuscaValor(conn, QStringLiteral("KALVE_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"), banco);
}

// ---------------------------------------------------------------- the copy

namespace {

// The copy's refusal of a line of the origin, naming it by what the bank detail lists.
QString msgLinhaNaoCopiada(const LinhaConfigBoleto &l)
{
    // Shows an empty number as a word, so the message does not leave a gap after the label.
    const auto numero = [](const QVariant &v) {
        return v.isNull() ? QCoreApplication::translate("TF_BancoCopiaConfigBoleto", "em branco") : v.toString();
    };
    // one pass: a field name holding "%2" stays as it is
    return QCoreApplication::translate("TF_BancoCopiaConfigBoleto",
                                       "Cópia não efetuada! Linha do Banco Origem: Ordem %1, Campo %2, Posição %3, "
                                       "Tamanho %4. %5")
        .arg(numero(l.ordem), l.campo, numero(l.posicao), numero(l.tamanho), msgLinhaNaoCabe(l.tipo));
}

// The copy's type condition: with both types ticked none, so that every line of the bank counts,
// as the original's "all types" did.
QString condicaoTipo(bool barra, bool linha)
{
    // With no condition, lines of a type other than the two known ones are counted, deleted and
    // copied as well.
    return barra && linha ? QString() : QStringLiteral("   AND TIPO = :TIPO");
}

void ligaTipo(db::Query &q, bool barra, bool linha)
{
    // Must mirror condicaoTipo: with both types ticked the statement has no TIPO parameter to
    // bind. Neither ticked would select the digitable line, so copiaConfigBoleto returns before
    // calling with both flags off.
    if (!(barra && linha))
        q.ParamByName(QStringLiteral("TIPO")).setAsInteger(barra ? CodigoBarra : LinhaDigitavel);
}

qint64 contaLinhas(db::Connection &conn, qint64 banco, bool barra, bool linha)
{
    db::Query q(conn);
    q.SQL = QStringList{QStringLiteral("SELECT COUNT(*) CONTADOR FROM KALVE_FIN.CONFIG_BOLETO "),
                        QStringLiteral(" WHERE CODIGO_BANCO = :CODIGO_BANCO ")};
    // The condition is appended before anything is bound, since TIPO becomes a parameter only once
    // its text is there.
    if (const QString c = condicaoTipo(barra, linha); !c.isEmpty())
        q.SQL << c;
    q.ParamByName(QStringLiteral("CODIGO_BANCO")).setAsInteger(banco);
    ligaTipo(q, barra, linha);
    q.Open();
    return q.Fields(0).AsInteger();
}

int gravaCopia(db::Connection &conn, qint64 origem, qint64 destino, bool barra, bool linha)
{
    const QString tipo = condicaoTipo(barra, linha);
    // The statements outlive the transaction: a failure rolls back before they are released, so
    // that the server is not asked to free them inside an aborted transaction.
    db::Query apaga(conn), copia(conn);
    // Declared after the two queries and so destroyed before them, which is what puts the rollback
    // ahead of their release. Keep this order.
    db::Transacao transacao(conn);

    apaga.SQL = QStringList{QStringLiteral("DELETE FROM KALVE_FIN.CONFIG_BOLETO "),
                            QStringLiteral(" WHERE CODIGO_BANCO = :CODIGO_BANCO ")};
    if (!tipo.isEmpty())
        apaga.SQL << tipo;
    apaga.ParamByName(QStringLiteral("CODIGO_BANCO")).setAsInteger(destino);
    ligaTipo(apaga, barra, linha);
    // The delete has to come before the insert, as it would otherwise remove the lines just copied
    // along with the old ones.
    apaga.ExecSQL();

    // One statement reads the origin's lines and writes them under the destination; the server
    // gives each its key. The bar-code layout type is not copied.
    copia.SQL = QStringList{QStringLiteral("INSERT INTO KALVE_FIN.CONFIG_BOLETO ("),
                            QStringLiteral(" ORDEM, CODIGO_BANCO, NOME_CAMPO, POSICAO, TAMANHO, DESCRICAO, TIPO) "),
                            QStringLiteral("SELECT ORDEM, CAST(:DESTINO AS INTEGER), NOME_CAMPO, POSICAO, TAMANHO, DESCRICAO, TIPO"),
                            QStringLiteral("  FROM KALVE_FIN.CONFIG_BOLETO"),
                            QStringLiteral(" WHERE CODIGO_BANCO = :CODIGO_BANCO")};
    if (!tipo.isEmpty())
        copia.SQL << tipo;
    // Feeds the lines in by type and old key, so that the keys given on insert follow the origin's
    // sequence.
    copia.SQL << QStringLiteral(" ORDER BY TIPO, SEQUENCIAL_CONFIG_BOLETO");
    // The parameter names differ in meaning between the two statements: CODIGO_BANCO is the
    // destination in the delete but the origin here, where DESTINO carries the new bank.
    copia.ParamByName(QStringLiteral("DESTINO")).setAsInteger(destino);
    copia.ParamByName(QStringLiteral("CODIGO_BANCO")).setAsInteger(origem);
    ligaTipo(copia, barra, linha);
    const int n = copia.ExecSQL();
    // Until this call the delete and the insert are both provisional, and an exception before it
    // undoes them together.
    transacao.confirma();
    return n;
}

} // namespace

ResultadoCopiaConfig copiaConfigBoleto(db::Connection &conn, qint64 origem, qint64 destino, bool &barra, bool &linha,
                                       Mensagens &mensagens)
{
    // Starts out as Desistiu, so the plain returns after a question not answered Yes report that
    // the user gave up.
    ResultadoCopiaConfig r;
    // Has to be refused before anything is written: with one bank on both sides, the delete would
    // remove the very lines the insert is to read.
    if (destino == origem) {
        mensagens.erro(QCoreApplication::translate("TF_BancoCopiaConfigBoleto", "Não é permitido fazer a copia para o mesmo banco!"));
        r.situacao = ResultadoCopiaConfig::MesmoBanco;
        return r;
    }
    // lines of a bank that is not in the register would serve nobody
    if (nomeBancoCadastrado(conn, destino).isNull()) {
        mensagens.erro(QCoreApplication::translate("TF_BancoCopiaConfigBoleto", "Banco Destino não cadastrado!"));
        r.situacao = ResultadoCopiaConfig::DestinoInexistente;
        return r;
    }
    // Without a type, the original's check and delete took every line of the destination and then
    // copied nothing: here nothing happens.
    if (!barra && !linha) {
        mensagens.aviso(QCoreApplication::translate("TF_BancoCopiaConfigBoleto", "Marque ao menos um Tipo Origem!"));
        r.situacao = ResultadoCopiaConfig::SemTipo;
        return r;
    }
    // Counts one type at a time, so each ticked type without lines gets its own question.
    if (barra && contaLinhas(conn, origem, true, false) == 0) {
        if (mensagens.confirma(QCoreApplication::translate("TF_BancoCopiaConfigBoleto",
                                                           "O Banco Origem não possui configurações para Código de "
                                                           "Barras! Deseja continuar mesmo assim?")) != Resposta::Sim)
            return r;
        // Clearing the flag also protects the destination. If both were ticked and the origin has
        // only digitable lines, the condition becomes TIPO = 1 and the destination's bar code
        // lines are left alone.
        barra = false;
    }
    if (linha && contaLinhas(conn, origem, false, true) == 0) {
        if (mensagens.confirma(QCoreApplication::translate("TF_BancoCopiaConfigBoleto",
                                                           "O Banco Origem não possui configurações para Linha "
                                                           "Digitável! Deseja continuar mesmo assim?")) != Resposta::Sim)
            return r;
        linha = false;
    }
    // Reached with both flags off only when the answers above cleared the last one, as the case of
    // nothing ticked has already returned.
    if (!barra && !linha) {
        mensagens.aviso(QCoreApplication::translate("TF_BancoCopiaConfigBoleto", "O Banco Origem não possui configurações a copiar!"));
        r.situacao = ResultadoCopiaConfig::SemTipo;
        return r;
    }
    for (const LinhaConfigBoleto &l : linhasConfigBoleto(conn, origem)) {
        // Repeats condicaoTipo's choice in memory: every line when both types are ticked,
        // otherwise those of the single type. A line that will not be copied cannot block the
        // copy.
        const bool copiada = (barra && linha) || l.tipo == (barra ? CodigoBarra : LinhaDigitavel);
        if (copiada && !linhaCabe(l.tipo, l.posicao, l.tamanho)) {
            mensagens.erro(msgLinhaNaoCopiada(l));
            // The first line that does not fit ends the check, so the user is told of one line per
            // attempt.
            r.situacao = ResultadoCopiaConfig::LinhaNaoCabe;
            return r;
        }
    }
    // Asked only when there are lines to lose, and counted with the flags as they now stand, so
    // the question concerns just the lines the delete would take.
    if (contaLinhas(conn, destino, barra, linha) > 0 &&
        mensagens.confirma(QCoreApplication::translate("TF_BancoCopiaConfigBoleto",
                                                       "O Banco Destino já possui configurações! Deseja regravá-las?")) !=
            Resposta::Sim)
        return r;
    // An exception in here leaves before the result is set and before the success message, which
    // therefore appears only after the commit.
    r.linhasCopiadas = gravaCopia(conn, origem, destino, barra, linha);
    r.situacao = ResultadoCopiaConfig::Copiada;
    mensagens.informacao(QCoreApplication::translate("TF_BancoCopiaConfigBoleto", "Copia Efetuada!"));
    return r;
}

} // namespace kalve::bancos
