/*
 * Keeps the cost lines that split a payable title's value among accounts and cost objects: loads
 * them, checks them, totals them and has the server generate them for titles that come from an
 * entry invoice. The field exits (saiConta, saiObjeto, saiHistorico) and the searches help to fill
 * in a line, BeforePost tests it as a whole, and AfterPost may start a generation. They work on
 * the current record of m_titulo, which belongs to the caller. leConfiguracao has to run before
 * them, because m_unificado decides which account tables they query. A refusal shows its message
 * and ends in Abort, so the code after it runs for accepted input only.
 */
#include "CustoTituloPagar.h"
#include "Gravar.h"

#include "db/Erros.h"
#include "db/Transacao.h"
#include "shared/FormatoExibicao.h"
#include "shared/Mensagens.h"
#include "shared/Rotinas.h"

#include <QCoreApplication>
#include <QScopedValueRollback>

namespace kalve {

namespace {

// The page's texts and the checks of a line are the title window's; the fields' own are the dialog's.
QString texto(const char *fonte) { return QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", fonte); }
QString textoDialogo(const char *fonte) { return QCoreApplication::translate("TF_Titulo_Pagar_Detalhe_Custo", fonte); }

using Parametros = QList<QPair<QString, QVariant>>;

// Invalid, Null and blank text count as empty, so "  " is empty but 0 and "0" are not. The checks
// below depend on this to tell a missing setting from one that is set to zero.
bool vazio(const QVariant &v)
{
    return !v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty());
}

// Runs a statement with named parameters and hands the open query to the caller, who owns it.
// Callers often pass one shared list to several statements, so a list may hold names that a given
// statement does not use.
std::unique_ptr<db::Query> abre(db::Connection &conn, const QStringList &sql, const Parametros &params)
{
    auto q = std::make_unique<db::Query>(conn);
    q->SQL = sql;
    PesquisaTitulo ligacao;
    ligacao.Params = params;
    ligacao.ligaParametros(*q);
    q->Open();
    return q;
}

// The first column of the first row; Null without rows.
QVariant primeiro(db::Connection &conn, const QStringList &sql, const Parametros &params)
{
    auto q = abre(conn, sql, params);
    // A Null here can mean no row or a Null in the column, and callers treat both alike. Calling
    // toInt on it gives 0 and toString gives an empty string, which is why many callers convert it
    // without a test.
    return q->IsEmpty() ? QVariant() : q->Fields(0).Value();
}

// Tells whether there is at least one row, whatever its columns hold. A comparison with a Null
// parameter matches nothing in SQL, so a statement that compares with an empty :OBJETO gives false
// here.
bool existe(db::Connection &conn, const QStringList &sql, const Parametros &params)
{
    return !abre(conn, sql, params)->IsEmpty();
}

Decimal decimal(const QVariant &v)
{
    // Empty becomes zero and everything else is rounded to two places, so 10.004 and 10.00 compare
    // as equal. Callers that must tell Null from zero have to ask vazio first, as
    // valorDoTituloMudou does.
    return vazio(v) ? Decimal() : db::converteParaTipo(v, db::TipoCampo::Decimal).value<Decimal>().arredondado(2);
}

QDate data(const QVariant &v)
{
    // Empty gives an invalid QDate, which callers test with isValid before they compare.
    return vazio(v) ? QDate() : db::converteParaTipo(v, db::TipoCampo::Data).toDate();
}

// "(code) description", as the lines show an account and an object.
QString comCodigo(const QVariant &codigo, const QVariant &descricao)
{
    return QStringLiteral("(") + codigo.toString().trimmed() + QStringLiteral(") ") + descricao.toString();
}

// The active cost objects of the session user's employee record.
const QString kObjetosDoUsuario = QStringLiteral(
    "SELECT OCF.CODIGO_OBJETO_CUSTO FROM KALVE_GER.OBJETO_CUSTO_FUNCIONARIO OCF"
    "  JOIN KALVE_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO"
    "  JOIN KALVE_GER.OBJETO_CUSTO OU ON OU.CODIGO_OBJETO_CUSTO = OCF.CODIGO_OBJETO_CUSTO"
    " WHERE UPPER(FU.USERNAME) = USUARIO() AND OU.ATIVO = 1");

// An accounting account (alias CC) of the company :EMPRESA or of one of its branches.
const QString kContaDaEmpresa = QStringLiteral(
    "(CC.CODIGO_EMPRESA = :EMPRESA OR CC.CODIGO_EMPRESA IN "
    "(SELECT FI.CODIGO_EMPRESA_FILIAL FROM KALVE_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA = :EMPRESA))");
// The company's own account before a branch's.
const QString kPrimeiroDaEmpresa =
    QStringLiteral(" ORDER BY CASE WHEN CC.CODIGO_EMPRESA = :EMPRESA THEN 0 ELSE 1 END, CC.CODIGO_CONTA_CONTABIL");

// A budget account (alias E) for the lines: financial, active, of an expense or non-operating group.
const QString kEmpenhoFinanceiro =
    QStringLiteral("E.TIPO_EMPENHO_FINANCEIRO = 1 AND E.ATIVO = 1 AND E.TIPO_GRUPO IN ('D', 'I')");
// The same of an accounting account (alias CC) under the unified chart, with no child accounts.
const QString kContaFinanceira = QStringLiteral(
    "CC.TIPO_EMPENHO_FINANCEIRO = 1 AND CC.ATIVA = 1 AND CC.TIPO_GRUPO IN ('D', 'I') AND POSSUI_FILHOS(CC.CONTA) = 0");

// The cost object :OBJETO is the user's and linked to the account :CONTA: of the unified chart
// through the accounting account, or of the separate one for the company.
QStringList objetoDaConta(bool unificado)
{
    // The statement needs :OBJETO, :CONTA and :EMPRESA under both charts, so one parameter list
    // serves either form. It yields the object's description when the user may use the object with
    // the account and no row otherwise, which lets saiObjeto show the description and BeforePost
    // use the same text as a plain test.
    QStringList sql{QStringLiteral("SELECT O.DESCRICAO FROM KALVE_GER.OBJETO_CUSTO O"),
                    QStringLiteral(" WHERE O.CODIGO_OBJETO_CUSTO = :OBJETO AND O.CODIGO_OBJETO_CUSTO IN (") + kObjetosDoUsuario +
                        QLatin1Char(')')};
    if (unificado)
        sql << QStringLiteral("   AND EXISTS (SELECT 1 FROM KALVE_FIS.CONTA_CONTABIL_OBJETO_CUSTO X")
            << QStringLiteral("                 JOIN KALVE_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = X.CODIGO_CONTA_CONTABIL")
            << QStringLiteral("                WHERE X.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO AND CC.CONTA = :CONTA AND ") +
                   kContaDaEmpresa + QLatin1Char(')');
    else
        sql << QStringLiteral("   AND EXISTS (SELECT 1 FROM KALVE_GER.EMPENHO_CONTA EC WHERE EC.CODIGO_EMPENHO = :CONTA")
            << QStringLiteral("                  AND EC.CODIGO_EMPRESA = :EMPRESA AND EC.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO)");
    return sql;
}

const QString kValor = QStringLiteral("VALOR");
// Format of the lines' VALOR, and of amounts in messages when the title has no mask of its own.
const QString kFormatoValor = QStringLiteral("##,###,##0.00");

} // namespace

// Sets up the two queries and their events but opens nothing; abreLinhas does that once the title
// is on its record. The handlers capture this, so the object must stay at the same address for as
// long as its datasets can fire events.
CustoTituloPagar::CustoTituloPagar(db::Query &titulo, db::Connection &conn, Mensagens &mensagens, VisaoCusto &visao)
    : Q_Custo_Titulo_Pagar(conn), Q_Total_Custo(conn), m_titulo(titulo), m_conn(conn), m_mensagens(mensagens),
      m_visao(visao)
{
    db::Query &q = Q_Custo_Titulo_Pagar;
    q.Name = QStringLiteral("Q_Custo_Titulo_Pagar");
    // The descriptions are computed columns in the form "(code) description", shown but not
    // written back. Under the unified chart the same CONTA can exist in the company and in a
    // branch, so MIN reduces the subquery to the single value that SQL demands there. The
    // statement reads the chart setting itself and does not depend on m_unificado.
    q.SQL = QStringList{
        QStringLiteral("SELECT C.ID_CUSTO_TITULO_PAGAR, C.SEQUENCIAL_TITULO_PAGAR, C.VALOR, C.CODIGO_EMPENHO,"),
        QStringLiteral("       C.CODIGO_OBJETO_CUSTO, C.ORIGEM, C.OBSERVACAO, C.ID_HISTORICO,"),
        QStringLiteral("       CASE WHEN C.CODIGO_OBJETO_CUSTO IS NULL THEN '' ELSE"),
        QStringLiteral("            '(' || CAST(C.CODIGO_OBJETO_CUSTO AS VARCHAR(20)) || ') ' || COALESCE(O.DESCRICAO, '') END"),
        QStringLiteral("         DESCRICAO_OBJETO_CUSTO,"),
        // under the unified chart the account is one of the title's company or of a branch
        QStringLiteral("       CASE WHEN C.CODIGO_EMPENHO IS NULL THEN '' ELSE '(' || C.CODIGO_EMPENHO || ') ' ||"),
        QStringLiteral("            COALESCE(CASE WHEN (SELECT MAX(CFG.PLANO_CONTAS_UNIFICADO) FROM KALVE.CONFIG_KALVE CFG) = 1"),
        QStringLiteral("                          THEN (SELECT MIN(CC.DESCRICAO) FROM KALVE_FIS.CONTA_CONTABIL CC"),
        QStringLiteral("                                 WHERE CC.CONTA = C.CODIGO_EMPENHO AND (CC.CODIGO_EMPRESA = T.CODIGO_EMPRESA"),
        QStringLiteral("                                    OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA_FILIAL FROM KALVE_FIS.FILIAL FI"),
        QStringLiteral("                                                              WHERE FI.CODIGO_EMPRESA = T.CODIGO_EMPRESA)))"),
        QStringLiteral("                          ELSE E.DESCRICAO END, '') END DESCRICAO_EMPENHO,"),
        QStringLiteral("       H.CODIGO_HISTORICO, H.DESCRICAO DESCRICAO_HISTORICO"),
        QStringLiteral("  FROM KALVE_FIN.CUSTO_TITULO_PAGAR C"),
        QStringLiteral("  JOIN KALVE_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = C.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("  LEFT JOIN KALVE_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = C.CODIGO_OBJETO_CUSTO"),
        QStringLiteral("  LEFT JOIN KALVE_GER.EMPENHO E ON E.CODIGO_EMPENHO = C.CODIGO_EMPENHO"),
        QStringLiteral("  LEFT JOIN KALVE_FIS.HISTORICO H ON H.ID_HISTORICO = C.ID_HISTORICO"),
        QStringLiteral(" WHERE C.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral(" ORDER BY C.CODIGO_OBJETO_CUSTO NULLS LAST, C.ID_CUSTO_TITULO_PAGAR")};
    // The rows come from a join, so edits are held in the dataset and written through the three
    // statements of UPD_Custo_Titulo_Pagar, which touch CUSTO_TITULO_PAGAR alone.
    q.CachedUpdates = true;
    // The OLD_ parameter carries the key as it was read, so the row is found even if the key field
    // was edited. A column added to the SELECT is saved only if it is also added here and to the
    // INSERT.
    UPD_Custo_Titulo_Pagar.ModifySQL = QStringList{
        QStringLiteral("UPDATE KALVE_FIN.CUSTO_TITULO_PAGAR SET ID_CUSTO_TITULO_PAGAR = :ID_CUSTO_TITULO_PAGAR,"),
        QStringLiteral("       SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR, VALOR = :VALOR, CODIGO_EMPENHO = :CODIGO_EMPENHO,"),
        QStringLiteral("       CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, ORIGEM = :ORIGEM, OBSERVACAO = :OBSERVACAO,"),
        QStringLiteral("       ID_HISTORICO = :ID_HISTORICO"),
        QStringLiteral(" WHERE ID_CUSTO_TITULO_PAGAR = :OLD_ID_CUSTO_TITULO_PAGAR")};
    // A new line without a value is stored as 0. The UPDATE has no such default and writes Null
    // when VALOR is emptied.
    UPD_Custo_Titulo_Pagar.InsertSQL = QStringList{
        QStringLiteral("INSERT INTO KALVE_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, VALOR,"),
        QStringLiteral("       CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, ORIGEM, OBSERVACAO, ID_HISTORICO)"),
        QStringLiteral("VALUES (:ID_CUSTO_TITULO_PAGAR, :SEQUENCIAL_TITULO_PAGAR, COALESCE(:VALOR, 0), :CODIGO_EMPENHO,"),
        QStringLiteral("       :CODIGO_OBJETO_CUSTO, :ORIGEM, :OBSERVACAO, :ID_HISTORICO)")};
    UPD_Custo_Titulo_Pagar.DeleteSQL = QStringList{QStringLiteral("DELETE FROM KALVE_FIN.CUSTO_TITULO_PAGAR"),
                                                   QStringLiteral(" WHERE ID_CUSTO_TITULO_PAGAR = :OLD_ID_CUSTO_TITULO_PAGAR")};
    q.UpdateObject = &UPD_Custo_Titulo_Pagar;
    // The format is set on each opening because it belongs to the field, which is reached through
    // the open dataset.
    q.AfterOpen = [](db::Query &d) { d.FieldByName(kValor).DisplayFormat = kFormatoValor; };
    q.OnNewRecord = [this](db::Query &) { OnNewRecord(); };
    q.BeforePost = [this](db::Query &) { BeforePost(); };
    q.AfterPost = [this](db::Query &) { AfterPost(); };
    q.BeforeDelete = [this](db::Query &) { BeforeDelete(); };

    Q_Total_Custo.Name = QStringLiteral("Q_Total_Custo");
    // Sums the stored lines against the stored title value. A title of 1000.00 with lines of
    // 300.00 and 450.00 gives VALOR_DISTRIBUIDO 750.00 and A_DISTRIBUIR 250.00. Because of the
    // join and the GROUP BY, a title with no lines returns no row at all, a case that distribuido
    // and aDistribuir handle themselves.
    Q_Total_Custo.SQL = QStringList{
        QStringLiteral("SELECT ROUND(SUM(C.VALOR), 2) VALOR_DISTRIBUIDO, ROUND(T.VALOR - SUM(C.VALOR), 2) A_DISTRIBUIR"),
        QStringLiteral("  FROM KALVE_FIN.CUSTO_TITULO_PAGAR C"),
        QStringLiteral("  JOIN KALVE_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = C.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral(" WHERE C.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral(" GROUP BY T.VALOR")};
    // Used for errors of a generation that runs after a commit, when no caller is left to receive
    // the exception.
    trataErro = [this](const std::exception &e) { m_mensagens.erro(QString::fromUtf8(e.what())); };
}

CustoTituloPagar::~CustoTituloPagar()
{
    // a generation waiting for a commit finds nothing to read into
    *m_vivo = false;
}

db::Campo &CustoTituloPagar::linha(const char *campo) { return Q_Custo_Titulo_Pagar.FieldByName(QLatin1String(campo)); }

// Reads the title dataset as it stands now, including edits not yet saved, whereas the SQL in this
// class sees only what is stored.
db::Campo &CustoTituloPagar::titulo(const char *campo) { return m_titulo.FieldByName(QLatin1String(campo)); }

qint64 CustoTituloPagar::empresa() { return titulo("CODIGO_EMPRESA").AsInteger(); }

// Loads the two settings that steer the rules: m_unificado selects the unified chart of accounts
// or the separate one, and m_metodoC switches off the first group of checks in BeforePost. A
// setting that is missing or empty leaves its flag false.
void CustoTituloPagar::leConfiguracao()
{
    m_unificado = ValorConfiguracao(m_conn, QStringLiteral("PLANO_CONTAS_UNIFICADO")).toInt() == 1;
    m_metodoC = ValorConfiguracao(m_conn, QStringLiteral("CALCULO_FATURAMENTO")).toString().trimmed() == QLatin1String("METODO_C");
}

// A missing parameter or a Null value converts to 0 and therefore means no; only a value of 1
// turns it on.
bool CustoTituloPagar::visualizaHistorico()
{
    return primeiro(m_conn,
                    {QStringLiteral("SELECT CAST(VALOR_N AS INTEGER) FROM KALVE_FIS.PARAMETRO_CONTABIL"),
                     QStringLiteral(" WHERE UPPER(NOME) = 'P$_VISUALIZA_HISTORICO_TITULO_PAGAR'")},
                    {})
               .toInt() == 1;
}

// ---------------------------------------------------------------- lines and totals

void CustoTituloPagar::abreLinhas()
{
    // The parameter is set while the query is closed, so that Open runs with the key of the
    // current title. The totals are reopened with the lines so that both always describe the same
    // title.
    db::Query &q = Q_Custo_Titulo_Pagar;
    q.Close();
    q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setAsInteger(titulo("SEQUENCIAL_TITULO_PAGAR").AsInteger());
    q.Open();
    abreTotais();
}

void CustoTituloPagar::abreTotais()
{
    // Both totals come from the database, so a line still held in the dataset does not count until
    // it is written. Call this after lines have been saved; distribuido and aDistribuir on their
    // own keep using the totals already open.
    db::Query &q = Q_Total_Custo;
    q.Close();
    q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setAsInteger(titulo("SEQUENCIAL_TITULO_PAGAR").AsInteger());
    q.Open();
    // The mask comes from the current title and can change from one title to the next, so it is
    // applied at every opening and not once in the constructor.
    const QString mascara = titulo("MASCARA").AsString().trimmed();
    for (const char *campo : {"VALOR_DISTRIBUIDO", "A_DISTRIBUIR"})
        q.FieldByName(QLatin1String(campo)).DisplayFormat = mascara;
}

Decimal CustoTituloPagar::valorTitulo() { return decimal(titulo("VALOR").Value()); }

bool CustoTituloPagar::valorDoTituloMudou()
{
    const db::Campo &valor = titulo("VALOR");
    // Emptiness is compared first because decimal turns an empty value into zero: going from Null
    // to 0.00 is a change. Otherwise both sides are compared at two places, so 100.00 against
    // 100.004 is no change.
    return vazio(valor.OldValue()) != vazio(valor.Value()) || decimal(valor.Value()) != decimal(valor.OldValue());
}

Decimal CustoTituloPagar::distribuido()
{
    // Opens the totals only if they are closed; it does not refresh them.
    if (!Q_Total_Custo.Active())
        abreTotais();
    // No row means that the title has no stored lines, hence zero.
    return Q_Total_Custo.IsEmpty() ? Decimal() : decimal(Q_Total_Custo.FieldByName(QStringLiteral("VALOR_DISTRIBUIDO")).Value());
}

Decimal CustoTituloPagar::aDistribuir()
{
    if (!Q_Total_Custo.Active())
        abreTotais();
    // Without stored lines the whole title value is still to be distributed, and it is taken from
    // the dataset because the totals have no row to give it. The result is negative when the lines
    // exceed the title: lines of 1000.10 on a title of 1000.00 give -0.10.
    return Q_Total_Custo.IsEmpty() ? valorTitulo() : decimal(Q_Total_Custo.FieldByName(QStringLiteral("A_DISTRIBUIR")).Value());
}

QString CustoTituloPagar::formata(const Decimal &valor)
{
    const QString mascara = titulo("MASCARA").AsString().trimmed();
    return formataNumero(valor, mascara.isEmpty() ? kFormatoValor : mascara);
}

// ---------------------------------------------------------------- permission and actions

bool CustoTituloPagar::PermissaoDistribuicao(int acao)
{
    // acao is 0 to add, 1 to change and 2 to delete. It selects only the word in the message; the
    // permission tests are the same for all three. QT_TRANSLATE_NOOP just marks the words for
    // translation, and texto looks them up at run time.
    const char *palavras[] = {QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "adicionar"),
                              QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "alterar"),
                              QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "excluir")};
    // An acao out of range is clamped to the nearest word, so 7 reads as "excluir" and -1 as
    // "adicionar", which keeps the index inside the array.
    const QString palavra = texto(palavras[qBound(0, acao, 2)]);
    const QVariant permite = primeiro(
        m_conn, {QStringLiteral("SELECT PERMITE_EXCLUIR_DISTRIB_FIN FROM KALVE_RH.FUNCIONARIO WHERE UPPER(USERNAME) = USUARIO()")}, {});
    // Only an explicit 0 forbids. A Null, or a user without an employee record, passes.
    if (!vazio(permite) && permite.toInt() == 0) {
        m_mensagens.informacao(texto(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe",
                                                       "Usuário não possui permissão para %1 a Distribuição Financeira !"))
                                   .arg(palavra));
        // The function never returns false: it returns true or leaves through Abort, so callers
        // need no branch for a refusal.
        Abort();
    }
    // The second permission matters only where payments go through approval.
    if (ValorConfiguracao(m_conn, QStringLiteral("APROVACAO_PAGAMENTO")).toInt() != 1)
        return true;
    const QString situacao = titulo("SITUACAO_APROVACAO").AsString().trimmed();
    // Titles in situation A or V need the extra permission, except those of origin P, which stop
    // at the first test.
    if ((situacao == QLatin1String("A") || situacao == QLatin1String("V")) &&
        titulo("ORIGEM").AsString().trimmed() != QLatin1String("P")) {
        auto q = abre(m_conn,
                      {QStringLiteral("SELECT ALTERAR_DISTRIBUICAO FROM KALVE_RH.FUNCIONARIO WHERE UPPER(USERNAME) = USUARIO()")}, {});
        // As above, no row or a Null permits and only 0 forbids.
        if (!q->IsEmpty() && !q->Fields(0).IsNull() && q->Fields(0).AsInteger() == 0) {
            m_mensagens.informacao(
                texto(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe",
                                        "Usuário não possui permissão para %1 a Distribuição Financeira de Títulos "
                                        "Aprovados ou Vistados !"))
                    .arg(palavra));
            Abort();
        }
    }
    return true;
}

void CustoTituloPagar::avisaFaltaDistribuir()
{
    // The totals are read again because lines may have been saved since they were last opened.
    abreTotais();
    const Decimal falta = aDistribuir();
    // Only a positive remainder gives a warning. With 1000.00 spread over lines of 600.00 and
    // 300.00 the message shows 100.00, while an exact or excessive distribution stays silent.
    if (falta > Decimal())
        m_mensagens.aviso(
            texto(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Atenção! Faltam %1 a serem distribuídos na apuração dos custos!!!"))
                .arg(formata(falta)));
}

CustoTituloPagar::Botoes CustoTituloPagar::botoesPermitidos()
{
    Botoes b;
    const QString situacao = titulo("SITUACAO_APROVACAO").AsString().trimmed();
    // All three actions need a title that is in edit, of origin P and in situation N or V. Failing
    // that, a title with a SEQUENCIAL_TRIBUTACAO_ENTRADA may still have its lines changed, but
    // this branch grants neither adding nor deleting, and it does not look at the title's state.
    // In the remaining cases b keeps its initial values.
    if (m_titulo.State() == db::EstadoDataset::Editando && titulo("ORIGEM").AsString().trimmed() == QLatin1String("P") &&
        (situacao == QLatin1String("N") || situacao == QLatin1String("V"))) {
        b.adiciona = b.modifica = b.exclui = true;
    } else if (!titulo("SEQUENCIAL_TRIBUTACAO_ENTRADA").IsNull()) {
        b.modifica = true;
    }
    return b;
}

// ---------------------------------------------------------------- the line dialog

DadosConta CustoTituloPagar::dadosConta(const QString &conta)
{
    // Looks the account up in the unified chart, among the accounts of the company and of its
    // branches. When several match, the company's own row sorts first and only that first row is
    // read. An unknown account returns d untouched, with possuiCentroCusto empty, which regraConta
    // treats as a case of its own.
    DadosConta d;
    // A shared tail for the three subqueries, inserted at %1, so that the count, the lowest object
    // and its description come from the same set of links.
    const QString objetos = QStringLiteral("FROM KALVE_FIS.CONTA_CONTABIL_OBJETO_CUSTO X WHERE X.CODIGO_CONTA_CONTABIL = "
                                           "CC.CODIGO_CONTA_CONTABIL");
    auto q = abre(m_conn,
                  {QStringLiteral("SELECT CC.POSSUI_CENTRO_CUSTO, (SELECT COUNT(*) %1) POSSUI_OBJETO_CUSTO,").arg(objetos),
                   QStringLiteral("       (SELECT MIN(X.CODIGO_OBJETO_CUSTO) %1) CODIGO_OBJETO_CUSTO,").arg(objetos),
                   QStringLiteral("       CC.CODIGO_CONTA_CONTABIL, CC.CONTA,"),
                   QStringLiteral("       (SELECT O.DESCRICAO FROM KALVE_GER.OBJETO_CUSTO O"),
                   QStringLiteral("         WHERE O.CODIGO_OBJETO_CUSTO = (SELECT MIN(X.CODIGO_OBJETO_CUSTO) %1)) DESCRICAO").arg(objetos),
                   QStringLiteral("  FROM KALVE_FIS.CONTA_CONTABIL CC"),
                   QStringLiteral(" WHERE CC.CONTA = :CODIGO_EMPENHO AND ") + kContaDaEmpresa + kPrimeiroDaEmpresa},
                  {{QStringLiteral("CODIGO_EMPENHO"), conta.trimmed()}, {QStringLiteral("EMPRESA"), empresa()}});
    if (q->IsEmpty())
        return d;
    d.achou = true;
    // Fields are read by position, so the indexes below must follow the order of the SELECT. This
    // value stays a QVariant because Null, 0 and other values lead to different rules in
    // regraConta.
    d.possuiCentroCusto = q->Fields(0).Value();
    d.possuiObjetoCusto = int(q->Fields(1).AsInteger());
    // The query returns the lowest linked object, which is the account's object only when there is
    // exactly one link. With two or more it would be an arbitrary pick, so it is left out.
    if (d.possuiObjetoCusto == 1) {
        d.codigoObjetoCusto = q->Fields(2).Value();
        d.descricao = q->Fields(5).AsString();
    }
    d.codigoContaContabil = q->Fields(3).Value();
    d.conta = q->Fields(4).AsString();
    return d;
}

namespace {

// Writes a line's field as a data-aware control does: into edit first, and only a new value.
void poe(db::Query &q, const char *nome, const QVariant &valor)
{
    db::Campo &c = q.FieldByName(QLatin1String(nome));
    // Two empty values are equal whatever their kind, so Null and "" cause no write; filled ones
    // are compared as text. Returning here keeps a record that is only being browsed from going
    // into edit for nothing.
    if (vazio(c.Value()) == vazio(valor) && (vazio(valor) || c.Value().toString() == valor.toString()))
        return;
    if (!q.EmEdicao())
        q.Edit();
    // Blank text is stored as Null, so empty fields have one form in the record.
    c.setValue(vazio(valor) ? QVariant() : valor);
}

} // namespace

// Applies the unified chart's rule for the cost object after the account changes. One linked
// object with possuiCentroCusto 1 is filled in and locked; an account without cost centre clears
// the object and locks it; otherwise the user chooses. For example, possuiCentroCusto 1 with three
// linked objects leaves the field open, and 0 empties it.
void CustoTituloPagar::regraConta()
{
    if (!m_unificado)
        return;
    db::Query &q = Q_Custo_Titulo_Pagar;
    const DadosConta d = dadosConta(linha("CODIGO_EMPENHO").AsString());
    // Both flags are false when possuiCentroCusto is empty, so that third state can be tested
    // separately below.
    const bool centroCusto = !vazio(d.possuiCentroCusto) && d.possuiCentroCusto.toInt() != 0;
    const bool semCentroCusto = !vazio(d.possuiCentroCusto) && d.possuiCentroCusto.toInt() == 0;
    if (d.possuiCentroCusto.toInt() == 1 && d.possuiObjetoCusto == 1) {
        poe(q, "CODIGO_OBJETO_CUSTO", d.codigoObjetoCusto);
        poe(q, "DESCRICAO_OBJETO_CUSTO", comCodigo(d.codigoObjetoCusto, d.descricao));
        // The object follows from the account here, so editing it could only make the two
        // disagree.
        m_visao.objetoEditavel(false);
    } else if ((centroCusto || vazio(d.possuiCentroCusto)) && linha("ORIGEM").AsString().trimmed() != QLatin1String("A")) {
        // Also reached when the account was not found or has no cost centre information. A line of
        // origin A in this position matches none of the branches unless possuiCentroCusto is 0,
        // and the field then stays as the view last had it.
        m_visao.objetoEditavel(true);
    } else if (semCentroCusto) {
        poe(q, "CODIGO_OBJETO_CUSTO", QVariant());
        poe(q, "DESCRICAO_OBJETO_CUSTO", QString());
        m_visao.objetoEditavel(false);
    }
}

void CustoTituloPagar::saiConta()
{
    // Runs when the user leaves the account field. A blank account is let through so that the user
    // can move on; exigeConta and the checks on posting deal with it.
    const QString conta = linha("CODIGO_EMPENHO").AsString().trimmed();
    if (conta.isEmpty())
        return;
    // The object is set or cleared before the account is validated, so this may already have
    // changed the line when the account is refused below.
    regraConta();
    const Parametros params{{QStringLiteral("CONTA"), conta}, {QStringLiteral("EMPRESA"), empresa()}};
    std::unique_ptr<db::Query> q;
    // Under the unified chart the account must be active, financial, without children and of the
    // company or a branch. Under the separate chart it must also be linked, for this company, to
    // at least one active object of the user.
    if (m_unificado)
        q = abre(m_conn,
                 {QStringLiteral("SELECT CC.DESCRICAO FROM KALVE_FIS.CONTA_CONTABIL CC"),
                  QStringLiteral(" WHERE CC.CONTA = :CONTA AND ") + kContaFinanceira + QStringLiteral(" AND ") + kContaDaEmpresa +
                      kPrimeiroDaEmpresa},
                 params);
    else
        q = abre(m_conn,
                 {QStringLiteral("SELECT E.DESCRICAO FROM KALVE_GER.EMPENHO E"),
                  QStringLiteral(" WHERE E.CODIGO_EMPENHO = :CONTA AND ") + kEmpenhoFinanceiro,
                  QStringLiteral("   AND EXISTS (SELECT 1 FROM KALVE_GER.EMPENHO_CONTA EC WHERE EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO"),
                  QStringLiteral("                  AND EC.CODIGO_EMPRESA = :EMPRESA AND EC.CODIGO_OBJETO_CUSTO IN (") +
                      kObjetosDoUsuario + QStringLiteral("))")},
                 params);
    // paraNoCampo does not return, and the line after it relies on that when it reads the first
    // row.
    if (q->IsEmpty())
        paraNoCampo(m_unificado ? textoDialogo(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Custo",
                                                                 "Esta conta contábil pode não estar cadastrada, pode não estar "
                                                                 "ativa ou não estar marcada como visível para o módulo "
                                                                 "financeiro! Verifique o cadastro de Conta Contábil!"))
                                : textoDialogo(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Custo",
                                                                 "Este empenho pode não estar cadastrado ou então não permitido "
                                                                 "para o usuário, pode não estar ativo ou não ser um empenho "
                                                                 "financeiro! Verifique no cadastro de empenho!")),
                    QStringLiteral("CODIGO_EMPENHO"));
    poe(Q_Custo_Titulo_Pagar, "DESCRICAO_EMPENHO", comCodigo(conta, q->Fields(0).Value()));
}

void CustoTituloPagar::saiObjeto()
{
    const QVariant objeto = linha("CODIGO_OBJETO_CUSTO").Value();
    const QString conta = linha("CODIGO_EMPENHO").AsString().trimmed();
    if (vazio(objeto))
        return;
    // without an account there is nothing yet to belong to (the line's checks see to it on
    // posting), but the clerk sees which object the code is
    if (conta.isEmpty()) {
        // Only the description is looked up, with no test of user or activity, since those rules
        // depend on the account.
        const QVariant descricao =
            primeiro(m_conn, {QStringLiteral("SELECT DESCRICAO FROM KALVE_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = :OBJETO")},
                     Parametros{{QStringLiteral("OBJETO"), linha("CODIGO_OBJETO_CUSTO").AsInteger()}});
        // An unknown code clears the old description, so the line does not show the text of the
        // previous object.
        poe(Q_Custo_Titulo_Pagar, "DESCRICAO_OBJETO_CUSTO", descricao.isNull() ? QVariant() : comCodigo(objeto, descricao));
        return;
    }
    const Parametros params{{QStringLiteral("OBJETO"), linha("CODIGO_OBJETO_CUSTO").AsInteger()},
                            {QStringLiteral("CONTA"), conta},
                            {QStringLiteral("EMPRESA"), empresa()}};
    // With an account present, the object must be active, belong to the user and be linked to that
    // account. A refusal returns the focus to the object field.
    auto q = abre(m_conn, objetoDaConta(m_unificado), params);
    if (q->IsEmpty())
        paraNoCampo(m_unificado ? textoDialogo(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Custo",
                                                                 "Este objeto de custo pode não estar cadastrado ou então não "
                                                                 "permitido para o usuário, pode não estar ativo ou não pertencer "
                                                                 "a esta conta contábil! Verifique no cadastro de Conta Contábil!"))
                                : textoDialogo(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Custo",
                                                                 "Este objeto de custo pode não estar cadastrado ou então não "
                                                                 "permitido para o usuário, pode não estar ativo ou não pertencer "
                                                                 "a este empenho! Verifique no cadastro de empenho!")),
                    QStringLiteral("CODIGO_OBJETO_CUSTO"));
    poe(Q_Custo_Titulo_Pagar, "DESCRICAO_OBJETO_CUSTO", comCodigo(objeto, q->Fields(0).Value()));
    // In the separate chart the accounting account is not on the line but depends on the account,
    // the company and the object together, so the server function is asked and the view shows its
    // answer. Without a match the label is set to empty text.
    if (!m_unificado)
        m_visao.rotulaContaContabil(
            primeiro(m_conn,
                     {QStringLiteral("SELECT CC.CONTA || ' - ' || CC.DESCRICAO FROM KALVE_FIS.CONTA_CONTABIL CC"),
                      QStringLiteral(" WHERE CC.CODIGO_CONTA_CONTABIL = PROCURA_CONTA_EMPENHO(:CONTA, :EMPRESA, :OBJETO)")},
                     params)
                .toString());
}

void CustoTituloPagar::saiHistorico()
{
    const QString codigo = linha("CODIGO_HISTORICO").AsString().trimmed();
    // An unknown code gives an empty description and no message. This sets only the text on
    // screen; the key that is stored is resolved in BeforePost.
    poe(Q_Custo_Titulo_Pagar, "DESCRICAO_HISTORICO",
        codigo.isEmpty() ? QVariant()
                         : primeiro(m_conn, {QStringLiteral("SELECT DESCRICAO FROM KALVE_FIS.HISTORICO WHERE CODIGO_HISTORICO = :CODIGO")},
                                    {{QStringLiteral("CODIGO"), codigo}}));
}

// Tests only that an account was entered; whether it exists and is allowed is left to saiConta and
// BeforePost.
void CustoTituloPagar::exigeConta()
{
    if (linha("CODIGO_EMPENHO").AsString().trimmed().isEmpty())
        paraNoCampo(textoDialogo(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Custo", "Cadastre um empenho válido!")),
                    QStringLiteral("CODIGO_EMPENHO"));
}

// Shows the message, puts the focus on the field and then aborts. Abort comes last because nothing
// after it runs, and callers count on this function never returning.
void CustoTituloPagar::paraNoCampo(const QString &mensagem, const QString &campo)
{
    m_mensagens.informacao(mensagem);
    m_visao.foca(campo);
    Abort();
}

QString CustoTituloPagar::descricaoTabelaRateio(const QVariant &codigo)
{
    bool ok = false;
    // Accepts text or a number: " 12 " is looked up as 12, while "12a" or an empty value returns
    // an empty string without a query. An unknown table also gives an empty string.
    const qint64 n = codigo.toString().trimmed().toLongLong(&ok);
    if (!ok)
        return QString();
    return primeiro(m_conn, {QStringLiteral("SELECT DESCRICAO FROM KALVE_GER.TABELA_RATEIO WHERE ID_TABELA_RATEIO = :ID")},
                    {{QStringLiteral("ID"), n}})
        .toString();
}

// Builds a search for the search window and does not run it. The account and object searches carry
// the same conditions as saiConta and saiObjeto, so what they offer passes those checks; a change
// to one side has to be made on the other too.
PesquisaTitulo CustoTituloPagar::pesquisa(Pesquisa p)
{
    PesquisaTitulo r;
    const Parametros params{{QStringLiteral("CONTA"), linha("CODIGO_EMPENHO").AsString().trimmed()},
                            {QStringLiteral("EMPRESA"), empresa()}};
    switch (p) {
    case Pesquisa::Objeto:
        r.SQL = QStringList{QStringLiteral("select O.CODIGO_OBJETO_CUSTO \"Código\", O.DESCRICAO \"Descrição\""),
                            QStringLiteral("  from KALVE_GER.OBJETO_CUSTO O"),
                            QStringLiteral(" where O.CODIGO_OBJETO_CUSTO in (") + kObjetosDoUsuario + QLatin1Char(')')};
        // The object list is limited to the account already on the line, which is read when the
        // search is built, so it must be built again after the account changes.
        if (m_unificado)
            r.SQL << QStringLiteral("   and exists (select 1 from KALVE_FIS.CONTA_CONTABIL_OBJETO_CUSTO X")
                  << QStringLiteral("                 join KALVE_FIS.CONTA_CONTABIL CC on CC.CODIGO_CONTA_CONTABIL = X.CODIGO_CONTA_CONTABIL")
                  << QStringLiteral("                where X.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO and CC.CONTA = :CONTA and ") +
                         kContaDaEmpresa + QLatin1Char(')');
        else
            r.SQL << QStringLiteral("   and exists (select 1 from KALVE_GER.EMPENHO_CONTA EC where EC.CODIGO_EMPENHO = :CONTA")
                  << QStringLiteral("                  and EC.CODIGO_EMPRESA = :EMPRESA and EC.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO)");
        r.SQL << QStringLiteral(" order by O.DESCRICAO");
        r.Params = params;
        r.campo = QStringLiteral("CODIGO_OBJETO_CUSTO");
        break;
    case Pesquisa::Conta:
        if (m_unificado)
            r.SQL = QStringList{QStringLiteral("select CC.CONTA \"Conta\", CC.DESCRICAO \"Descrição\""),
                                QStringLiteral("  from KALVE_FIS.CONTA_CONTABIL CC"),
                                QStringLiteral(" where ") + kContaFinanceira + QStringLiteral(" and ") + kContaDaEmpresa,
                                QStringLiteral(" order by CC.CONTA")};
        else
            r.SQL = QStringList{QStringLiteral("select E.CODIGO_EMPENHO \"Empenho\", E.DESCRICAO \"Descrição\""),
                                QStringLiteral("  from KALVE_GER.EMPENHO E"),
                                QStringLiteral(" where ") + kEmpenhoFinanceiro,
                                QStringLiteral("   and exists (select 1 from KALVE_GER.EMPENHO_CONTA EC where EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO"),
                                QStringLiteral("                  and EC.CODIGO_EMPRESA = :EMPRESA and EC.CODIGO_OBJETO_CUSTO in (") +
                                    kObjetosDoUsuario + QStringLiteral("))"),
                                QStringLiteral(" order by E.CODIGO_EMPENHO")};
        r.Params = params;
        r.campo = QStringLiteral("CODIGO_EMPENHO");
        break;
    case Pesquisa::Historico:
        r.SQL = QStringList{QStringLiteral("select codigo_historico \"Código\", descricao \"Descrição\""),
                            QStringLiteral("  from KALVE_fis.historico order by descricao")};
        r.campo = QStringLiteral("CODIGO_HISTORICO");
        break;
    // This search sets no campo because its result does not go into a line field; escolhe
    // therefore ignores it.
    case Pesquisa::TabelaRateio:
        r.SQL = QStringList{QStringLiteral("select t.id_tabela_rateio \"Tabela\", t.descricao \"Descrição\""),
                            QStringLiteral("  from KALVE_ger.tabela_rateio t")};
        break;
    }
    r.ResultField = 1;
    return r;
}

void CustoTituloPagar::escolhe(Pesquisa p, const QVariant &valor)
{
    // Only campo is used here: it names the line field that receives the chosen value.
    const PesquisaTitulo ps = pesquisa(p);
    if (vazio(valor) || ps.campo.isEmpty())
        return;
    // The value goes into the field first and then the field's exit routine runs, so a choice is
    // treated just like typed input. If that routine refuses it, the value is already in the line.
    // The temporary Latin-1 text lives until poe returns, so the pointer is valid for the call.
    poe(Q_Custo_Titulo_Pagar, ps.campo.toLatin1().constData(), valor);
    switch (p) {
    case Pesquisa::Objeto: saiObjeto(); break;
    case Pesquisa::Conta: saiConta(); break;
    case Pesquisa::Historico: saiHistorico(); break;
    case Pesquisa::TabelaRateio: break;
    }
}

// ---------------------------------------------------------------- dataset events

void CustoTituloPagar::OnNewRecord()
{
    // The key is assigned when the new record opens, since BeforePost and the INSERT do not supply
    // one.
    linha("ID_CUSTO_TITULO_PAGAR").setAsInteger(ProximoSequencial(m_conn, QStringLiteral("KALVE_FIN.SQ_CUSTO_TITULO_PAGAR")));
    linha("SEQUENCIAL_TITULO_PAGAR").setAsInteger(titulo("SEQUENCIAL_TITULO_PAGAR").AsInteger());
    abreTotais();   // the dialog's "&Novo" comes straight after a save
    // Proposes what is left: with 750.00 of 1000.00 stored, the new line opens with 250.00, and
    // the first line of a title gets the whole value. It can be zero or negative once the title is
    // fully distributed.
    linha("VALOR").setAsDecimal(aDistribuir());
}

// Shows the reason as a warning, or as an error when erro is true, and aborts. Raised inside
// BeforePost or BeforeDelete, the abort stops the operation, so each later check may assume that
// the earlier ones passed.
void CustoTituloPagar::recusa(const QString &t, bool erro)
{
    if (erro)
        m_mensagens.erro(t);
    else
        m_mensagens.aviso(t);
    Abort();
}

// The title is of an entry invoice that carries its own cost allocation: its lines follow the
// invoice's and are not changed here.
bool CustoTituloPagar::notaComCustoProprio()
{
    if (titulo("ORIGEM").AsString().trimmed() != QLatin1String("M") || titulo("SEQUENCIAL_NOTA_ENTRADA").IsNull())
        return false;
    // Without this configured date the rule is off and the lines can be edited.
    const QDate desde = data(ValorConfiguracao(m_conn, QStringLiteral("DATA_SISTEMA_CUSTO_NE")));
    if (!desde.isValid())
        return false;
    auto n = abre(m_conn,
                  {QStringLiteral("SELECT ORIGEM, DATA_ENTRADA FROM KALVE_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA")},
                  {{QStringLiteral("NOTA"), titulo("SEQUENCIAL_NOTA_ENTRADA").AsInteger()}});
    // The invoice itself must be of origin M as well, besides the title.
    if (n->IsEmpty() || n->Fields(0).AsString().trimmed() != QLatin1String("M"))
        return false;
    const QDate entrada = data(n->Fields(1).Value());
    // The invoice's entry date decides, and the configured day itself counts: an invoice entered
    // on that day is covered, one from the day before is not.
    return entrada.isValid() && entrada >= desde;
}

// Runs the numbered checks in order and, at the end, fills in the key of the history. The first
// failure aborts, so the user sees one message at a time. It queries the database again even for
// values that the dialog already checked, because a line can be posted without passing through the
// field exits.
void CustoTituloPagar::BeforePost()
{
    db::Query &q = Q_Custo_Titulo_Pagar;
    const QString conta = linha("CODIGO_EMPENHO").AsString().trimmed();
    const bool comObjeto = !vazio(linha("CODIGO_OBJETO_CUSTO").Value());
    // OBJETO is bound as Null when the line has no object, so the tests that compare with it find
    // nothing. Keep OBJETO third: params[2] is used below to pass it alone.
    const Parametros params{{QStringLiteral("CONTA"), conta},
                            {QStringLiteral("EMPRESA"), empresa()},
                            {QStringLiteral("OBJETO"), comObjeto ? QVariant(linha("CODIGO_OBJETO_CUSTO").AsInteger()) : QVariant()}};
    const DadosConta dados = m_unificado ? dadosConta(conta) : DadosConta();
    // under the unified chart an account with one object or none leaves the object to the account
    const bool variosObjetos = m_unificado && dados.possuiObjetoCusto > 1;
    // One statement serves steps 1 and 3, which ask the same question with different messages.
    const QStringList objetoDoUsuario = objetoDaConta(m_unificado);

    // 1. an account and an object of the user's
    if (!m_metodoC) {
        if (m_unificado) {
            // Looks for any object of the user linked to the account. Its failure counts only when
            // the account has several objects: an account with three, none of them the user's, is
            // refused, while one with a single object or none passes here.
            const bool daConta = conta.isEmpty() ||
                                 existe(m_conn,
                                        {QStringLiteral("SELECT 1 FROM KALVE_FIS.CONTA_CONTABIL CC"),
                                         QStringLiteral("  JOIN KALVE_FIS.CONTA_CONTABIL_OBJETO_CUSTO X ON X.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL"),
                                         QStringLiteral(" WHERE CC.CONTA = :CONTA AND X.CODIGO_OBJETO_CUSTO IN (") + kObjetosDoUsuario +
                                             QLatin1Char(')')},
                                        params);
            if (!daConta && variosObjetos)
                recusa(texto(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Conta Contábil Inexistente ou não permitida para o usuário!")));
        } else if (!existe(m_conn,
                           {QStringLiteral("SELECT 1 FROM KALVE_GER.EMPENHO_CONTA EC WHERE EC.CODIGO_EMPENHO = :CONTA"),
                            QStringLiteral("   AND EC.CODIGO_EMPRESA = :EMPRESA AND EC.CODIGO_OBJETO_CUSTO IN (") + kObjetosDoUsuario +
                                QLatin1Char(')')},
                           params)) {
            recusa(texto(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Empenho Inexistente ou não permitido para o usuário!")));
        }
        // Skipped for a line without an object, and under the unified chart also when the account
        // has at most one, because the account then settles the object.
        if (comObjeto && (!m_unificado || variosObjetos) && !existe(m_conn, objetoDoUsuario, params))
            recusa(variosObjetos ? texto(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe",
                                                           "Objeto Custo não permitido para o usuário ou Objeto de Custo não "
                                                           "configurado para a conta, verifique no Plano de Contas Unificado, aba "
                                                           "Objeto Custo!"))
                                 : texto(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe",
                                                           "Objeto Custo Inexistente ou não permitido para o usuário!")));
    }

    // 2. the object and the account belong together
    if (m_unificado) {
        // Compares with the exact account row picked by dadosConta, the company's before a
        // branch's. Step 1 accepts a link through any account with that code in the company or its
        // branches, so this test is narrower.
        if (comObjeto && variosObjetos &&
            !existe(m_conn,
                    {QStringLiteral("SELECT 1 FROM KALVE_FIS.CONTA_CONTABIL_OBJETO_CUSTO X"),
                     QStringLiteral(" WHERE X.CODIGO_CONTA_CONTABIL = :CONTA_CONTABIL AND X.CODIGO_OBJETO_CUSTO = :OBJETO")},
                    {{QStringLiteral("CONTA_CONTABIL"), dados.codigoContaContabil}, params[2]}))
            recusa(texto(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe",
                                           "Conta Contábil não cadastrada ou não permitida para o objeto de custo!")));
    } else if (!existe(m_conn,
                       {QStringLiteral("SELECT 1 FROM KALVE_GER.EMPENHO_CONTA EC"),
                        QStringLiteral("  JOIN KALVE_GER.EMPENHO E ON E.CODIGO_EMPENHO = EC.CODIGO_EMPENHO"),
                        QStringLiteral(" WHERE EC.CODIGO_EMPENHO = :CONTA AND EC.CODIGO_EMPRESA = :EMPRESA"),
                        QStringLiteral("   AND EC.CODIGO_OBJETO_CUSTO = :OBJETO AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1")},
                       params)) {
        // Under the separate chart a line without an object always ends here, since a Null :OBJETO
        // matches no link. The account must also be active and financial.
        recusa(texto(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Empenho não cadastrado ou não permitido para o objeto de custo!")));
    }

    // 3. the object is the user's, for this account
    if (comObjeto && (!m_unificado || variosObjetos) && !existe(m_conn, objetoDoUsuario, params))
        recusa(texto(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Objeto Custo não cadastrado ou não permitido para o usuário!")));

    // 4. an expense or non-operating group
    const QString grupo =
        m_unificado ? primeiro(m_conn,
                               {QStringLiteral("SELECT CC.TIPO_GRUPO FROM KALVE_FIS.CONTA_CONTABIL CC"),
                                QStringLiteral(" WHERE CC.CONTA = :CONTA AND ") + kContaDaEmpresa + kPrimeiroDaEmpresa},
                               params)
                          .toString()
                          .trimmed()
                    : primeiro(m_conn, {QStringLiteral("SELECT TIPO_GRUPO FROM KALVE_GER.EMPENHO WHERE CODIGO_EMPENHO = :CONTA")},
                               params)
                          .toString()
                          .trimmed();
    // An account that was not found leaves grupo empty and is refused here too.
    if (grupo != QLatin1String("D") && grupo != QLatin1String("I"))
        recusa(texto(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe",
                                       "O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !")),
               true);

    // 5. the minimum time from issue to due date, of the collection company or of the account
    int minimo = primeiro(m_conn,
                          {QStringLiteral("SELECT DIAS_MINIMO_VENCIMENTO FROM KALVE_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :LOCAL")},
                          {{QStringLiteral("LOCAL"), titulo("CODIGO_EMPRESA_LOCAL").AsInteger()}})
                     .toInt();
    // The account's own minimum, when present and not negative, replaces the company's. With 10
    // for the company, an account value of 5 gives 5, a value of 0 turns the check off, and -1 or
    // no value keeps 10. MIN over no rows yields Null, which counts as no value.
    const QVariant daConta =
        primeiro(m_conn,
                 {QStringLiteral("SELECT MIN(DIAS_MINIMO_VENCIMENTO) FROM KALVE_FIN.PARAMETROS_EMPENHO"),
                  QStringLiteral(" WHERE CODIGO_EMPENHO = :CONTA AND CODIGO_EMPRESA = :EMPRESA")},
                 params);
    if (!vazio(daConta) && daConta.toInt() >= 0)
        minimo = daConta.toInt();
    const QDate emissao = data(titulo("DATA_EMISSAO").Value());
    const QDate vencimento = data(titulo("DATA_VENCIMENTO").Value());
    // With a minimum of 10, a due date 9 days after issue needs a release and one 10 days after
    // does not. The release is asked for last, so it is consulted only when the term is too short;
    // a result of 1 lets the line pass. If either date is missing there is nothing to measure and
    // the check is skipped.
    if (minimo > 0 && emissao.isValid() && vencimento.isValid() && emissao.daysTo(vencimento) < minimo &&
        LiberacaoVencimentoPagar(m_conn, empresa(), titulo("CODIGO_FORNECEDOR").AsInteger(), titulo("NUMERO_TITULO").AsString(),
                                 UsuarioBanco(m_conn), vencimento.startOfDay()) != 1) {
        m_mensagens.informacao(
            texto(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "O prazo de vencimento deve ser maior que %1 dias!")).arg(minimo));
        Abort();
    }

    // 6. the unified chart's account as the chart has it
    if (m_unificado) {
        const DadosConta d = dadosConta(conta);
        // An account with any linked object demands that the line carry one of them and that it be
        // active. A line without an object fails too, because :OBJETO is then Null.
        if (d.possuiObjetoCusto > 0 &&
            !existe(m_conn,
                    {QStringLiteral("SELECT 1 FROM KALVE_FIS.CONTA_CONTABIL_OBJETO_CUSTO X"),
                     QStringLiteral("  JOIN KALVE_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = X.CODIGO_OBJETO_CUSTO"),
                     QStringLiteral(" WHERE X.CODIGO_CONTA_CONTABIL = :CONTA_CONTABIL AND X.CODIGO_OBJETO_CUSTO = :OBJETO"),
                     QStringLiteral("   AND O.ATIVO = 1")},
                    {{QStringLiteral("CONTA_CONTABIL"), d.codigoContaContabil}, params[2]}))
            recusa(texto(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe",
                                           "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ")),
                   true);
        // Only an explicit 0 clears the object; an empty possuiCentroCusto leaves it alone. This
        // comes after the tests that read the object, and it sets the fields directly because a
        // record being posted is already in edit or insert.
        if (!vazio(d.possuiCentroCusto) && d.possuiCentroCusto.toInt() == 0) {
            linha("CODIGO_OBJETO_CUSTO").Clear();
            linha("DESCRICAO_OBJETO_CUSTO").setValue(QString());
        }
        // The same conditions as the lookup in saiConta, which may not have run for this line.
        if (!existe(m_conn,
                    {QStringLiteral("SELECT 1 FROM KALVE_FIS.CONTA_CONTABIL CC"),
                     QStringLiteral(" WHERE CC.CONTA = :CONTA AND ") + kContaFinanceira + QStringLiteral(" AND ") + kContaDaEmpresa},
                    params))
            recusa(texto(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe",
                                           "Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário "
                                           "configurá-la no cadastro de Plano de Contas! ")),
                   true);
    }

    // 7. an invoice's own allocation is changed in the invoice
    const bool mudouDestino = q.State() == db::EstadoDataset::Inserindo ||
                              linha("CODIGO_EMPENHO").Value().toString() != linha("CODIGO_EMPENHO").OldValue().toString() ||
                              linha("CODIGO_OBJETO_CUSTO").Value().toString() != linha("CODIGO_OBJETO_CUSTO").OldValue().toString();
    // Only a new line or a changed account or object is barred, so the value, the note text or the
    // history of an existing line can still be edited on such a title.
    if (mudouDestino)
        recusaNotaComCustoProprio();

    // 8. the history's key
    const QString historico = linha("CODIGO_HISTORICO").AsString().trimmed();
    // The line stores the key, while the dialog edits the code. An empty or unknown code stores
    // Null, so the line is saved without a history.
    linha("ID_HISTORICO").setValue(
        historico.isEmpty() ? QVariant()
                            : primeiro(m_conn, {QStringLiteral("SELECT ID_HISTORICO FROM KALVE_FIS.HISTORICO WHERE CODIGO_HISTORICO = :CODIGO")},
                                       {{QStringLiteral("CODIGO"), historico}}));
}

// Each posted line may lead to a generation; deveGerar decides, and in most of its early exits
// nothing happens.
void CustoTituloPagar::AfterPost() { GeraCustoTituloPagar(); }

// Deleting is barred outright on such titles, whereas BeforePost bars only changes of destination.
void CustoTituloPagar::BeforeDelete() { recusaNotaComCustoProprio(); }

void CustoTituloPagar::recusaNotaComCustoProprio()
{
    if (notaComCustoProprio())
        recusa(texto(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe",
                                       "Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de "
                                       "Notas de Entrada, é necessário ajustar a Distribuição Financeira da Nota!")),
               true);
}

// ---------------------------------------------------------------- generation

bool CustoTituloPagar::deveGerar()
{
    // Only a title that comes from an entry invoice can have its lines generated.
    if (titulo("SEQUENCIAL_NOTA_ENTRADA").IsNull())
        return false;
    const QDate desde = data(ValorConfiguracao(m_conn, QStringLiteral("DATA_SISTEMA_CUSTO_NE")));
    const QDate emissao = data(titulo("DATA_EMISSAO").Value());
    // Here the title's issue date is compared with the configured date, not the invoice's entry
    // date as in notaComCustoProprio. An issue on the configured day itself qualifies.
    if (!desde.isValid() || !emissao.isValid() || desde > emissao)
        return false;
    // A changed value calls for a new split even when lines exist. The answer rests on the field's
    // old value, so it has to be obtained before the title is saved.
    if (valorDoTituloMudou())
        return true;
    // With the value unchanged, lines are generated only if none are stored, which leaves an
    // existing distribution alone.
    return !existe(m_conn,
                   {QStringLiteral("SELECT 1 FROM KALVE_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :TITULO")},
                   {{QStringLiteral("TITULO"), titulo("SEQUENCIAL_TITULO_PAGAR").AsInteger()}});
}

void CustoTituloPagar::geraNoServidor(const QVariant &nota, const QVariant &chave, const QVariant &vencimento)
{
    // The server function changes data, so it gets a transaction of its own. If it throws,
    // confirma is not reached.
    db::TransacaoPropria transacao(m_conn);
    // Opening the query is what runs the function; its result is not read, and the query is closed
    // before the transaction is confirmed.
    abre(m_conn,
         {QStringLiteral("SELECT GERA_CUSTO_TITULO_PAGAR(:SEQUENCIAL_NOTA_ENTRADA, :SEQUENCIAL_TITULO_PAGAR, :DATA_VENCIMENTO)"),
          QStringLiteral("  FROM KALVE.DUAL")},
         {{QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota},
          {QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave},
          {QStringLiteral("DATA_VENCIMENTO"), vencimento}})
        ->Close();
    transacao.confirma();
}

// Decides whether the title's lines must be generated, saves the title if needed and has the
// server do the split, at once or after the commit in progress. The lines are reopened afterwards
// so that the window shows the generated ones.
void CustoTituloPagar::GeraCustoTituloPagar()
{
    // Saving the title posts it, and its after-post comes back here: one generation at a time.
    if (m_gerando)
        return;
    // The flag returns to false on every way out, exceptions included; otherwise one failed save
    // would block later generations. It covers this call only, not the work deferred to the commit
    // below.
    const QScopedValueRollback<bool> gerando(m_gerando, true);
    // Called before deveGerar, which reads the title's VALOR and compares it with the old one.
    m_visao.saiDoValorDoTitulo();
    if (!deveGerar())
        return;
    if (m_titulo.State() == db::EstadoDataset::Editando)
        Gravar(m_titulo);   // the server splits the value it has stored
    // The values are copied now because the deferred call may run when the title dataset is no
    // longer on this record or in this state.
    const QVariant nota = titulo("SEQUENCIAL_NOTA_ENTRADA").AsInteger();
    const QVariant chave = titulo("SEQUENCIAL_TITULO_PAGAR").AsInteger();
    const QDate d = data(titulo("DATA_VENCIMENTO").Value());
    const QVariant vencimento = d.isValid() ? QVariant(d) : QVariant();
    // With no transaction open the title is already stored, so the split runs immediately and an
    // error reaches the caller as usual.
    if (!m_conn.InTransaction()) {
        geraNoServidor(nota, chave, vencimento);
        abreLinhas();
        return;
    }
    // The title's own save holds a transaction: the server splits the value once it is stored.
    m_conn.aposConfirmar([this, vivo = m_vivo, nota, chave, vencimento] {
        // The lambda holds its own copy of the pointer, so the flag can be read after this object
        // is gone. The test must come first because everything below uses this.
        if (!*vivo)
            return;
        // This runs inside someone else's commit, when the title is already stored, so errors end
        // here and do not look like a failed save. EAbort is dropped silently because an abort is
        // a deliberate stop, not an error to report.
        try {
            geraNoServidor(nota, chave, vencimento);
            abreLinhas();
        } catch (const EAbort &) {
        } catch (const std::exception &e) {
            if (trataErro)
                trataErro(e);
        }
    });
}

} // namespace kalve
