/*
 * Supplies the data behind the secondary pages of a payable title: its entry invoices and the
 * compensation of an advance, its conversion, the advances that paid it, its cancellations, and
 * the label and input mask of the favoured party's document. The constructors only set names and
 * statements; rows are read when abre gets the title's key. From there control goes through
 * abreComChave, which closes, binds and opens, and then preparaCampos, which gives the amount
 * fields their type and format from the page's own column list. Two calls depend on an earlier
 * one: abreAnexos works from the row the invoice list is on, and ehOTitulo compares with the key
 * the last abre kept.
 */
#include "InformacoesTitulo.h"

#include "shared/RotinasServidor.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace kalve {

namespace {

// The context has to be the one named in the QT_TRANSLATE_NOOP marks below: Qt looks a text up by
// context and source together, and hands back the source text untranslated when the pair is not
// found.
QString tr_(const char *s) { return QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", s); }

// Amounts come back from SQLite as binary REAL, or untyped when a column held only Nulls; every
// amount column of these pages is a decimal shown in its format.
void preparaCampos(db::Query &q, const QList<ColunaInformativa> &colunas)
{
    // Goes by the column list and not by the fields of the result, so a field that no list names,
    // such as an internal key, keeps the type and format the query gave it.
    for (const ColunaInformativa &c : colunas) {
        // Looked up in the tolerant way: a column the statement does not return is skipped by the
        // test below instead of ending the page.
        db::Campo *campo = q.FindField(QLatin1String(c.campo));
        // An empty format marks a column that is no amount (a number, a date, a text), whose type
        // must stay as it is. The format is dereferenced here, so an entry needs at least an empty
        // string, not a null pointer.
        if (!campo || !*c.formato)
            continue;
        // Whole-number and decimal fields keep their type; whatever else came back, a REAL or an
        // untyped column, is turned into a decimal.
        if (campo->DataType != db::TipoCampo::Inteiro && campo->DataType != db::TipoCampo::Decimal)
            campo->DataType = db::TipoCampo::Decimal;
        // Reached by integer fields too, so they show in the amount format although their type was
        // left alone.
        campo->DisplayFormat = QLatin1String(c.formato);
    }
}

// The one way the queries here are run for a key. A parameter that a statement repeats, as :CHAVE
// in the three sources of the invoice list, is bound once by its name. A key bound as Null finds
// no row, since an SQL comparison with Null is not true.
void abreComChave(db::Query &q, const QString &parametro, const QVariant &chave)
{
    // Drops the rows of an earlier key before the parameter changes, so the same query object
    // serves one title after another.
    q.Close();
    q.ParamByName(parametro).setValue(chave);
    q.Open();
}

// Columns of an entry invoice, the same in the three sources of the invoice list.
const QString kColunasNota = QStringLiteral(
    "SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.ESPECIE, N.SERIE, N.DATA_ENTRADA, N.DATA_EMISSAO,\n"
    "       CAST(N.CODIGO_CATEGORIA AS VARCHAR(10)) || ' - ' || N.DESCRICAO_CATEGORIA DESC_CATEGORIA, N.VALOR_TOTAL,");
// Must stay the last column of its SELECT: UNION ALL matches columns by position and takes their
// names from the first source, and the cattle source puts its order number and date in this place
// without an alias. Both text constants also have to stand above kNotaEntrada, because constants
// of one source file are initialised in the order they are written.
const QString kOrdensDaNota = QStringLiteral("SUBSTR(CONCATENA_ORDEM_COMPRA(N.SEQUENCIAL_NOTA_ENTRADA), 1, 250) ORDEM_COMPRA");

// Amounts are rounded in the statement: SQLite then hands every one back as REAL, never as an
// integer that would type the column for the rows after it.
const QStringList kNotaEntrada = {
    kColunasNota,
    QStringLiteral("       N.VALOR_TOTAL VALOR_PAGO, ROUND(CASE WHEN T.ORIGEM = 'A' THEN T.VALOR ELSE 0 END, 2) ADIANTAMENTO,"),
    QStringLiteral("       ") + kOrdensDaNota,
    QStringLiteral("  FROM KALVE_FIN.TITULO_PAGAR T"),
    QStringLiteral("  JOIN KALVE_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA"),
    QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE"),
    QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM KALVE_MAT.VENCIMENTOS_NOTA V"),
    QStringLiteral("                    WHERE V.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)"),
    QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM KALVE_PEC.ACERTO_FORMA_PAGAMENTO AF"),
    QStringLiteral("                    WHERE AF.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)"),
    QStringLiteral("UNION ALL"),
    kColunasNota,
    QStringLiteral("       ROUND(V.VALOR_PAGO, 2) VALOR_PAGO,"),
    QStringLiteral("       ROUND(COALESCE((SELECT SUM(VA.VALOR_PAGO) FROM KALVE_MAT.VENCIMENTOS_NOTA VA"),
    QStringLiteral("                         JOIN KALVE_FIN.TITULO_PAGAR TA ON TA.SEQUENCIAL_TITULO_PAGAR = VA.SEQUENCIAL_TITULO_PAGAR"),
    QStringLiteral("                        WHERE VA.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND TA.ORIGEM = 'A'), 0), 2),"),
    QStringLiteral("       ") + kOrdensDaNota,
    QStringLiteral("  FROM KALVE_MAT.VENCIMENTOS_NOTA V"),
    QStringLiteral("  JOIN KALVE_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = V.SEQUENCIAL_NOTA_ENTRADA"),
    QStringLiteral(" WHERE V.SEQUENCIAL_TITULO_PAGAR = :CHAVE"),
    // an invoice of a cattle settlement comes with the settlement, below
    QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM KALVE_PEC.ACERTO_NOTA_FISCAL AN"),
    QStringLiteral("                    WHERE AN.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)"),
    QStringLiteral("UNION ALL"),
    kColunasNota,
    QStringLiteral("       N.VALOR_TOTAL, ROUND(COALESCE(A.VALOR_ADIANTAMENTO, 0), 2),"),
    // the cattle purchase order and the settlement's day, DD/MM/YYYY from the ISO text of both servers
    QStringLiteral("       CAST(A.ORDEM_COMPRA_GADO AS VARCHAR(20)) || ' - ' || SUBSTR(CAST(A.DATA_ACERTO AS VARCHAR(10)), 9, 2)"),
    QStringLiteral("       || '/' || SUBSTR(CAST(A.DATA_ACERTO AS VARCHAR(10)), 6, 2) || '/' || SUBSTR(CAST(A.DATA_ACERTO AS VARCHAR(10)), 1, 4)"),
    QStringLiteral("  FROM KALVE_PEC.ACERTO A"),
    QStringLiteral("  JOIN KALVE_PEC.ACERTO_NOTA_FISCAL AN ON AN.ID_ACERTO = A.ID_ACERTO"),
    QStringLiteral("  JOIN KALVE_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = AN.SEQUENCIAL_NOTA_ENTRADA"),
    QStringLiteral(" WHERE EXISTS (SELECT 1 FROM KALVE_PEC.ACERTO_FORMA_PAGAMENTO AF"),
    QStringLiteral("                WHERE AF.ID_ACERTO = A.ID_ACERTO AND AF.SEQUENCIAL_TITULO_PAGAR = :CHAVE)"),
    // by entry date and number; positions, which SQLite takes in a compound statement as PostgreSQL does
    QStringLiteral(" ORDER BY 5, 2, 1"),
};

// The advance's value and what compensated it, over the six ways an advance is compensated; only
// for an advance that was not refused, has cost lines with a budget account of the register and
// is no travel advance. Every source carries the advance's value, which counts once.
const QStringList kTotal = {
    QStringLiteral("SELECT ROUND(COALESCE(MAX(X.VALOR_ADIANTAMENTO), 0), 2) VALOR_ADIANTAMENTO,"),
    QStringLiteral("       ROUND(COALESCE(SUM(X.COMPENSADO), 0), 2) T_COMPENSADO,"),
    QStringLiteral("       ROUND(COALESCE(SUM(X.RESARCIDO), 0), 2) T_RESARCIDO,"),
    QStringLiteral("       ROUND(COALESCE(MAX(X.VALOR_ADIANTAMENTO), 0) - COALESCE(SUM(X.COMPENSADO), 0)"),
    QStringLiteral("             - COALESCE(SUM(X.RESARCIDO), 0), 2) SALDO"),
    QStringLiteral("  FROM ("),
    // reimbursed: what the receivable titles already received
    QStringLiteral("        SELECT T.VALOR VALOR_ADIANTAMENTO, 0 COMPENSADO, R.VALOR - R.VALOR_ABERTO RESARCIDO"),
    QStringLiteral("          FROM KALVE_FIN.ADIANTAMENTO_RESARCIMENTO AR"),
    QStringLiteral("          JOIN KALVE_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = AR.SEQUENCIAL_TITULO_ADIANTAMENTO"),
    QStringLiteral("          JOIN KALVE_FIN.TITULO_RECEBER R ON R.SEQUENCIAL_TITULO_RECEBER = AR.SEQUENCIAL_TITULO_RECEBER"),
    QStringLiteral("         WHERE AR.SEQUENCIAL_TITULO_ADIANTAMENTO = :CHAVE"),
    QStringLiteral("        UNION ALL"),
    // invoice due dates paid with the advance
    QStringLiteral("        SELECT T.VALOR, V.VALOR_PAGO, 0"),
    QStringLiteral("          FROM KALVE_MAT.VENCIMENTOS_NOTA V"),
    QStringLiteral("          JOIN KALVE_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR"),
    QStringLiteral("         WHERE V.SEQUENCIAL_TITULO_PAGAR = :CHAVE"),
    QStringLiteral("        UNION ALL"),
    // compensated by the company's advance occurrence: what its due dates left
    QStringLiteral("        SELECT T.VALOR, T.VALOR - COALESCE((SELECT SUM(V.VALOR_PAGO) FROM KALVE_MAT.VENCIMENTOS_NOTA V"),
    QStringLiteral("                                            WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), 0), 0"),
    QStringLiteral("          FROM KALVE_FIN.TITULO_PAGAR T"),
    QStringLiteral("          JOIN KALVE_FIN.PARAMETROS P ON P.CODIGO_EMPRESA = T.CODIGO_EMPRESA"),
    QStringLiteral("         WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE"),
    QStringLiteral("           AND EXISTS (SELECT 1 FROM KALVE_FIN.HISTORICO_OCORRENCIA H"),
    QStringLiteral("                        WHERE H.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"),
    QStringLiteral("                          AND H.ID_OCORRENCIA_PAGAR = P.OCORRENCIA_ADIANTAMENTO)"),
    QStringLiteral("        UNION ALL"),
    // tied to one invoice without due dates: the smaller of the two
    QStringLiteral("        SELECT T.VALOR, CASE WHEN N.VALOR_TOTAL < T.VALOR THEN N.VALOR_TOTAL ELSE T.VALOR END, 0"),
    QStringLiteral("          FROM KALVE_FIN.TITULO_PAGAR T"),
    QStringLiteral("          JOIN KALVE_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA"),
    QStringLiteral("         WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE"),
    QStringLiteral("           AND NOT EXISTS (SELECT 1 FROM KALVE_MAT.VENCIMENTOS_NOTA V"),
    QStringLiteral("                            WHERE V.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)"),
    QStringLiteral("        UNION ALL"),
    // titles paid with the advance
    QStringLiteral("        SELECT T.VALOR, PA.VALOR_PAGO, 0"),
    QStringLiteral("          FROM KALVE_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO PA"),
    QStringLiteral("          JOIN KALVE_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = PA.SEQUENCIAL_TITULO_ADIANTAMENTO"),
    QStringLiteral("         WHERE PA.SEQUENCIAL_TITULO_ADIANTAMENTO = :CHAVE"),
    QStringLiteral("        UNION ALL"),
    // neither invoice nor reimbursement: its value alone
    QStringLiteral("        SELECT T.VALOR, 0, 0"),
    QStringLiteral("          FROM KALVE_FIN.TITULO_PAGAR T"),
    QStringLiteral("         WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE AND T.SEQUENCIAL_NOTA_ENTRADA IS NULL"),
    QStringLiteral("           AND NOT EXISTS (SELECT 1 FROM KALVE_FIN.ADIANTAMENTO_RESARCIMENTO AR"),
    QStringLiteral("                            WHERE AR.SEQUENCIAL_TITULO_ADIANTAMENTO = T.SEQUENCIAL_TITULO_PAGAR)"),
    QStringLiteral("       ) X"),
    QStringLiteral(" WHERE EXISTS (SELECT 1 FROM KALVE_FIN.TITULO_PAGAR T"),
    QStringLiteral("                WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE AND T.ORIGEM = 'A'"),
    QStringLiteral("                  AND COALESCE(T.SITUACAO_APROVACAO, 'N') <> 'R'"),
    QStringLiteral("                  AND EXISTS (SELECT 1 FROM KALVE_FIN.CUSTO_TITULO_PAGAR C"),
    QStringLiteral("                               JOIN KALVE_GER.EMPENHO E ON E.CODIGO_EMPENHO = C.CODIGO_EMPENHO"),
    QStringLiteral("                              WHERE C.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)"),
    QStringLiteral("                  AND NOT EXISTS (SELECT 1 FROM KALVE_FIN.ADIANTAMENTO_VIAGEM AV"),
    QStringLiteral("                                   WHERE AV.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR))"),
};

// The titles an advance paid, one row per payment: the key is matched against the advance, while
// the number and supplier shown are those of the title paid. The left joins keep a payment in the
// list when its title or supplier is not found. Payments of the same date follow their id, which
// keeps the order stable.
const QStringList kTipoBaixa = {
    QStringLiteral("SELECT PA.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, F.RAZAO_SOCIAL, PA.DATA DATA_BAIXA, PA.VALOR_PAGO"),
    QStringLiteral("  FROM KALVE_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO PA"),
    QStringLiteral("  LEFT JOIN KALVE_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = PA.SEQUENCIAL_TITULO_PAGAR"),
    QStringLiteral("  LEFT JOIN KALVE_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"),
    QStringLiteral(" WHERE PA.SEQUENCIAL_TITULO_ADIANTAMENTO = :CHAVE"),
    QStringLiteral(" ORDER BY PA.DATA, PA.ID_PAGAMENTO_TIT_COM_ADIANT"),
};

// Origin and destination titles of a conversion; a destination paid by several items once.
QStringList conversao(bool origem)
{
    // An origin shows the value of its item, a destination the value of the title itself. That is
    // what lets DISTINCT work: a destination of 500.00 fed by items of 300.00 and 200.00 gives two
    // equal rows, which become one; with the item's value they would stay two. The item's id
    // orders the origins only, because PostgreSQL refuses to sort a SELECT DISTINCT by a column it
    // does not select. Titles of a company other than the conversion's are left out of both lists.
    return {
        QStringLiteral("SELECT %1T.SEQUENCIAL_TITULO_PAGAR, F.RAZAO_SOCIAL, T.DATA_EMISSAO, T.DATA_VENCIMENTO, %2 VALOR,")
            .arg(origem ? QString() : QStringLiteral("DISTINCT "), origem ? QStringLiteral("I.VALOR") : QStringLiteral("T.VALOR")),
        QStringLiteral("       T.CODIGO_EMPRESA_LOCAL, T.CODIGO_EMPRESA, T.NUMERO_TITULO, C.SEQUENCIAL_CONVERSAO,"),
        QStringLiteral("       C.DATA DATA_CONVERSAO, E.CODIGO_ESPECIE"),
        QStringLiteral("  FROM KALVE_FIN.CONVERSAO_TITULO_PAGAR C"),
        QStringLiteral("  JOIN KALVE_FIN.ITEM_CONVERSAO_PAGAR I ON I.SEQUENCIAL_CONVERSAO = C.SEQUENCIAL_CONVERSAO"),
        QStringLiteral("  JOIN KALVE_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = I.%1")
            .arg(origem ? QStringLiteral("SEQUENCIAL_TITULO_ORIGEM") : QStringLiteral("SEQUENCIAL_TITULO_DESTINO")),
        QStringLiteral("  LEFT JOIN KALVE_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"),
        QStringLiteral("  LEFT JOIN KALVE_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral(" WHERE C.SEQUENCIAL_CONVERSAO = :SEQUENCIAL_CONVERSAO AND T.CODIGO_EMPRESA = C.CODIGO_EMPRESA"),
        QStringLiteral(" ORDER BY T.SEQUENCIAL_TITULO_PAGAR%1").arg(origem ? QStringLiteral(", I.ID_ITEM_CONVERSAO_PAGAR") : QString()),
    };
}

} // namespace

// The invoice page is captioned for compensation when the title is an advance, origin 'A', the
// same letter the statements above test. Blanks around the origin are ignored, as a fixed-width
// column pads its text; an empty or different origin gets the invoice caption.
QString LegendaPaginaNotaEntrada(const QString &origem)
{
    // The marks are needed beside tr_: Qt's extraction tool finds literals inside
    // QT_TRANSLATE_NOOP, while a text passed only to tr_ would not reach the translation files.
    return origem.trimmed() == QLatin1String("A") ? tr_(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Compensação"))
                                                  : tr_(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Nota Entrada"));
}

// ---------------------------------------------------------------- invoices and compensation

NotasEntradaTitulo::NotasEntradaTitulo(db::Connection &conn)
    : Q_NotaEntrada(conn), Q_Total(conn), Q_TipoBaixa(conn), Q_Anexos(conn)
{
    // The attachments hang on an invoice and not on the title, hence a parameter of their own,
    // NOTA, which abreAnexos fills.
    Q_Anexos.Name = QStringLiteral("Q_Anexos");
    Q_Anexos.SQL = {QStringLiteral("SELECT ID_NOTA_ENTRADA_ANEXOS, DESCRICAO, NOME_ARQUIVO FROM KALVE_MAT.NOTA_ENTRADA_ANEXOS"),
                    QStringLiteral(" WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA ORDER BY ID_NOTA_ENTRADA_ANEXOS")};
    // This query and the two below take the title's key as CHAVE; abre decides which of them run.
    Q_NotaEntrada.Name = QStringLiteral("Q_NotaEntrada");
    Q_NotaEntrada.SQL = kNotaEntrada;
    Q_Total.Name = QStringLiteral("Q_Total");
    // An aggregate without GROUP BY, so it gives exactly one row, with zeros when the title fails
    // the outer condition. For an advance of 1000.00 with due dates paid of 600.00 and 150.00
    // reimbursed, and no advance occurrence, two sources each carry 1000.00: MAX counts it once,
    // the sums give 600.00 and 150.00, and the balance is 250.00.
    Q_Total.SQL = kTotal;
    Q_TipoBaixa.Name = QStringLiteral("Q_TipoBaixa");
    Q_TipoBaixa.SQL = kTipoBaixa;
}

// Serves both as the grid's columns and as the format list for preparaCampos. The invoice's key is
// returned by the statement but not listed, as it is not for display; notaAtual reads it by name.
const QList<ColunaInformativa> &NotasEntradaTitulo::colunasNotaEntrada()
{
    // Built at the first call and kept until the program ends, so callers may hold the reference.
    // The captions are source texts only marked for translation; whoever shows them has to
    // translate them, which keeps the list independent of the language.
    static const QList<ColunaInformativa> c = {
        {"NOTA_ENTRADA", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Nota Entrada"), 80},
        {"ESPECIE", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Espécie"), 55},
        {"SERIE", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Série"), 40},
        {"DATA_ENTRADA", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Data Entrada"), 80},
        {"DATA_EMISSAO", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Data Emissão"), 80},
        {"DESC_CATEGORIA", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Categoria"), 170},
        {"VALOR_TOTAL", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Valor Total"), 95, FormatoValorInformativo},
        {"VALOR_PAGO", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Valor Pago"), 95, FormatoValorInformativo},
        {"ADIANTAMENTO", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Valor Adiantamento"), 95, FormatoValorInformativo},
        {"ORDEM_COMPRA", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Ordem Compra"), 200},
    };
    return c;
}

// The key in the first column is that of the title paid, not of the advance the page is about; the
// field names must match the aliases in kTipoBaixa.
const QList<ColunaInformativa> &NotasEntradaTitulo::colunasTipoBaixa()
{
    static const QList<ColunaInformativa> c = {
        {"SEQUENCIAL_TITULO_PAGAR", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Chave"), 70},
        {"NUMERO_TITULO", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Número"), 110},
        {"RAZAO_SOCIAL", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Fornecedor"), 260},
        {"DATA_BAIXA", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Data Baixa"), 80},
        {"VALOR_PAGO", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Valor Pago"), 95, FormatoValorInformativo},
    };
    return c;
}

// The four figures of the single row of Q_Total. All of them carry a format, so preparaCampos
// makes each a decimal even when SQLite returns a REAL or an untyped zero.
const QList<ColunaInformativa> &NotasEntradaTitulo::camposTotais()
{
    static const QList<ColunaInformativa> c = {
        {"VALOR_ADIANTAMENTO", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Valor Título"), 110, FormatoValorInformativo},
        {"T_COMPENSADO", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Compensado"), 110, FormatoValorInformativo},
        {"T_RESARCIDO", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Ressarcido"), 110, FormatoValorInformativo},
        {"SALDO", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Saldo"), 110, FormatoValorInformativo},
    };
    return c;
}

// Loads the page for one title. The invoice list is read for every title, the totals and the
// titles paid only when the caller says it is an advance. Q_Anexos is not touched here: abreAnexos
// has to follow, once the list stands on the invoice wanted.
void NotasEntradaTitulo::abre(const QVariant &chave, bool adiantamento)
{
    abreComChave(Q_NotaEntrada, QStringLiteral("CHAVE"), chave);
    // Only the three amounts of this list have a format, so dates, numbers and texts pass through
    // unchanged.
    preparaCampos(Q_NotaEntrada, colunasNotaEntrada());
    // Closing both is what keeps the figures of an advance shown before from staying beside an
    // ordinary title.
    if (!adiantamento) {
        Q_Total.Close();
        Q_TipoBaixa.Close();
        return;
    }
    // The statement tests for itself that the title is an advance, so a flag passed wrongly as
    // true gives zeros and not the figures of an ordinary title.
    abreComChave(Q_Total, QStringLiteral("CHAVE"), chave);
    preparaCampos(Q_Total, camposTotais());
    abreComChave(Q_TipoBaixa, QStringLiteral("CHAVE"), chave);
    preparaCampos(Q_TipoBaixa, colunasTipoBaixa());
}

// Closes the four queries, the attachments first as they belong to a row of the invoice list.
// Afterwards temNotas answers false and notaAtual gives an empty value until abre is called again.
void NotasEntradaTitulo::fecha()
{
    Q_Anexos.Close();
    Q_NotaEntrada.Close();
    Q_Total.Close();
    Q_TipoBaixa.Close();
}

// Active is asked first, so a query not yet opened or already closed counts as having no invoices
// and IsEmpty is put only to an open one.
bool NotasEntradaTitulo::temNotas() const { return Q_NotaEntrada.Active() && !Q_NotaEntrada.IsEmpty(); }

// The key of the invoice the list's cursor is on, or an empty value without invoices. The result
// changes as the user moves through the list, so it should be asked for again rather than kept.
QVariant NotasEntradaTitulo::notaAtual()
{
    if (!temNotas())
        return {};
    return Q_NotaEntrada.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value();
}

// To be called again whenever the current invoice changes, because nothing here follows the
// cursor. Without an invoice the query is still reopened, with an empty key, which clears the
// attachments of the previous one.
void NotasEntradaTitulo::abreAnexos() { abreComChave(Q_Anexos, QStringLiteral("NOTA"), notaAtual()); }

// No column has a format, so abreAnexos has no need of preparaCampos. The attachment's id is
// selected for the caller's use but left out of the grid.
const QList<ColunaInformativa> &NotasEntradaTitulo::colunasAnexos()
{
    static const QList<ColunaInformativa> c = {
        {"DESCRICAO", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Descrição"), 300},
        {"NOME_ARQUIVO", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Arquivo"), 250},
    };
    return c;
}

// ---------------------------------------------------------------- conversion

ConversaoTitulo::ConversaoTitulo(db::Connection &conn)
    : Q_Conversao(conn), Q_ConversaoOrigem(conn), Q_ConversaoDestino(conn), m_conn(conn)
{
    // The three queries name their parameter alike, SEQUENCIAL_CONVERSAO, which lets abre bind and
    // open them in one loop.
    Q_Conversao.Name = QStringLiteral("Q_Conversao");
    Q_Conversao.SQL = {QStringLiteral("SELECT SEQUENCIAL_CONVERSAO, DATA, VALOR FROM KALVE_FIN.CONVERSAO_TITULO_PAGAR"),
                       QStringLiteral(" WHERE SEQUENCIAL_CONVERSAO = :SEQUENCIAL_CONVERSAO")};
    Q_ConversaoOrigem.Name = QStringLiteral("Q_ConversaoOrigem");
    // Both lists come from the same builder and so return the same fields in the same order;
    // colunas() can describe either.
    Q_ConversaoOrigem.SQL = conversao(true);
    Q_ConversaoDestino.Name = QStringLiteral("Q_ConversaoDestino");
    Q_ConversaoDestino.SQL = conversao(false);
}

// Finds the conversion a title takes part in, on either side. With several the lowest number wins:
// a title that is a destination in 12 and an origin in 30 gives 12. The answer is 0 for a title in
// no conversion, so 0 must not be the number of a real one.
QVariant ConversaoTitulo::conversaoDoTitulo(db::Connection &conn, const QVariant &chave)
{
    db::Query q(conn);
    q.SQL = {QStringLiteral("SELECT MIN(SEQUENCIAL_CONVERSAO) FROM KALVE_FIN.ITEM_CONVERSAO_PAGAR"),
             QStringLiteral(" WHERE SEQUENCIAL_TITULO_ORIGEM = :CHAVE OR SEQUENCIAL_TITULO_DESTINO = :CHAVE")};
    abreComChave(q, QStringLiteral("CHAVE"), chave);
    // MIN gives a row even when no item matches, so the field can be read without testing for an
    // empty result; it is then Null and becomes 0. The value is copied before the query is closed.
    const QVariant r = q.Fields(0).IsNull() ? QVariant(0) : QVariant(q.Fields(0).AsInteger());
    q.Close();
    return r;
}

// Tells whether the destination list would have a row, without loading it. The company condition
// repeats the one in conversao() and has to change together with it, or the answer and the list
// would disagree.
bool ConversaoTitulo::temDestinos(db::Connection &conn, const QVariant &conversao)
{
    db::Query q(conn);
    q.SQL = {QStringLiteral("SELECT 1 FROM KALVE_FIN.ITEM_CONVERSAO_PAGAR I"),
             QStringLiteral("  JOIN KALVE_FIN.CONVERSAO_TITULO_PAGAR C ON C.SEQUENCIAL_CONVERSAO = I.SEQUENCIAL_CONVERSAO"),
             QStringLiteral("  JOIN KALVE_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = I.SEQUENCIAL_TITULO_DESTINO"),
             QStringLiteral(" WHERE I.SEQUENCIAL_CONVERSAO = :CHAVE AND T.CODIGO_EMPRESA = C.CODIGO_EMPRESA")};
    // CHAVE is the conversion's number here, not a title's key as in the other statements.
    abreComChave(q, QStringLiteral("CHAVE"), conversao);
    const bool r = !q.IsEmpty();
    q.Close();
    return r;
}

// Shared by the origin and destination grids. VALOR differs between them: the part converted by
// the item in the first, the whole value of the title in the second.
const QList<ColunaInformativa> &ConversaoTitulo::colunas()
{
    static const QList<ColunaInformativa> c = {
        {"SEQUENCIAL_TITULO_PAGAR", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Chave"), 65},
        {"RAZAO_SOCIAL", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Fornecedor"), 210},
        {"DATA_EMISSAO", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Emissão"), 75},
        {"DATA_VENCIMENTO", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Vencimento"), 75},
        {"VALOR", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Valor"), 90, FormatoValorInformativo},
        {"CODIGO_EMPRESA_LOCAL", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Local"), 45},
        {"CODIGO_EMPRESA", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Empresa"), 55},
        {"NUMERO_TITULO", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Número Título"), 110},
        {"SEQUENCIAL_CONVERSAO", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Conversão"), 70},
        {"DATA_CONVERSAO", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Data"), 75},
        {"CODIGO_ESPECIE", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Esp"), 40},
    };
    return c;
}

// Goes from the title to its conversion number and then loads the conversion's head and both sides
// of it, so any title of the same conversion leads to the same lists. The key is kept for
// ehOTitulo, which needs it to pick out the title's own rows.
void ConversaoTitulo::abre(const QVariant &chave)
{
    m_chave = chave;
    const QVariant numero = conversaoDoTitulo(m_conn, chave);
    // For a title in no conversion the number is 0 and the three queries still open, leaving empty
    // grids and not those of the title before.
    for (db::Query *q : {&Q_Conversao, &Q_ConversaoOrigem, &Q_ConversaoDestino})
        abreComChave(*q, QStringLiteral("SEQUENCIAL_CONVERSAO"), numero);
    // The head has fields of its own and does not use colunas(); a single entry is enough to
    // format its value, and the caption stays empty because only the field and the format are read
    // here.
    preparaCampos(Q_Conversao, {{"VALOR", "", 0, FormatoValorInformativo}});
    preparaCampos(Q_ConversaoOrigem, colunas());
    preparaCampos(Q_ConversaoDestino, colunas());
}

// Tells whether a row of the origin or destination list is the title the page was opened for. The
// row is given by its number, so it need not be the current one.
bool ConversaoTitulo::ehOTitulo(const db::Query &q, int linha) const
{
    auto &ds = const_cast<db::Query &>(q);
    db::Campo *c = ds.FindField(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"));
    // Without the key field, or before abre has given a key, no row counts as the title.
    if (!c || m_chave.isNull())
        return false;
    const QVariant v = ds.valorNaLinha(linha, c->Index());
    // Null is ruled out first because it converts to 0 and would match a key of 0. Comparing as
    // 64-bit integers makes the stored type irrelevant: a key held as the text "15" equals a field
    // with the number 15.
    return !v.isNull() && v.toLongLong() == m_chave.toLongLong();
}

// ---------------------------------------------------------------- one-grid pages

ListaInformativa::ListaInformativa(db::Connection &conn, const QString &nome, const QStringList &sql,
                                   QList<ColunaInformativa> colunas)
    : Q(conn), m_colunas(std::move(colunas))
{
    // A page with one grid differs from the next only in the name, statement and columns its class
    // passes here; the statement must have a CHAVE parameter, since abre binds it.
    Q.Name = nome;
    Q.SQL = sql;
}

// Shared by the one-grid pages. The query is closed before any parameter is touched, and the
// page's own parameters are bound before abreComChave, because that call already opens the query;
// bound later they would miss the read.
void ListaInformativa::abre(const QVariant &chave)
{
    Q.Close();
    ligaParametros();
    abreComChave(Q, QStringLiteral("CHAVE"), chave);
    preparaCampos(Q, m_colunas);
}

TitulosAdiantamento::TitulosAdiantamento(db::Connection &conn)
    : ListaInformativa(
          conn, QStringLiteral("Q_TitulosAdiantamento"),
          {QStringLiteral("SELECT PA.SEQUENCIAL_TITULO_ADIANTAMENTO, A.NUMERO_TITULO, A.VALOR VALOR_TITULO, PA.DATA DATA_BAIXA,"),
           QStringLiteral("       F.RAZAO_SOCIAL, PA.VALOR_PAGO,"),
           QStringLiteral("       (SELECT ROUND(SUM(P2.VALOR_PAGO), 2) FROM KALVE_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO P2"),
           QStringLiteral("         WHERE P2.SEQUENCIAL_TITULO_PAGAR = PA.SEQUENCIAL_TITULO_PAGAR) TOTAL_PAGO"),
           QStringLiteral("  FROM KALVE_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO PA"),
           QStringLiteral("  LEFT JOIN KALVE_FIN.TITULO_PAGAR A ON A.SEQUENCIAL_TITULO_PAGAR = PA.SEQUENCIAL_TITULO_ADIANTAMENTO"),
           QStringLiteral("  LEFT JOIN KALVE_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = A.CODIGO_FORNECEDOR"),
           QStringLiteral(" WHERE PA.SEQUENCIAL_TITULO_PAGAR = :CHAVE"),
           QStringLiteral(" ORDER BY PA.DATA, PA.ID_PAGAMENTO_TIT_COM_ADIANT")},
          {
              {"SEQUENCIAL_TITULO_ADIANTAMENTO", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Chave"), 70},
              {"NUMERO_TITULO", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Número Título"), 110},
              {"VALOR_TITULO", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Valor Título"), 95, FormatoValorInformativo},
              {"DATA_BAIXA", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Data Baixa"), 80},
              {"RAZAO_SOCIAL", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Fornecedor"), 250},
              {"VALOR_PAGO", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Valor Pago"), 95, FormatoValorInformativo},
              {"TOTAL_PAGO", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Total Pago"), 95, FormatoValorInformativo},
          })
{
}

// The return letter becomes a text inside the statement, through parameters so that it can be
// translated. A letter other than the four leaves the column Null, as the CASE has no ELSE. The
// CAST gives each parameter a text type; PostgreSQL cuts it at 30 characters, a limit for the
// translations. The latest cancellation comes first, and the left joins keep it when its payment
// or modality is gone.
CancelamentosPagFor::CancelamentosPagFor(db::Connection &conn)
    : ListaInformativa(
          conn, QStringLiteral("Q_HistoricoCancelamentoPagFor"),
          {QStringLiteral("SELECT H.SEQUENCIAL_TITULO_PAGAR, H.SEQUENCIAL_PAGAMENTO, P.DATA_PAGAMENTO, M.MODALIDADE_PAGAMENTO,"),
           QStringLiteral("       CASE H.RETORNO WHEN 'E' THEN CAST(:RETORNO_E AS VARCHAR(30))"),
           QStringLiteral("                      WHEN 'O' THEN CAST(:RETORNO_O AS VARCHAR(30))"),
           QStringLiteral("                      WHEN 'R' THEN CAST(:RETORNO_R AS VARCHAR(30))"),
           QStringLiteral("                      WHEN 'F' THEN CAST(:RETORNO_F AS VARCHAR(30)) END RETORNO,"),
           QStringLiteral("       H.DATA_BAIXA, H.USUARIO, H.DATA"),
           QStringLiteral("  FROM KALVE_FIN.HISTORICO_CANCELAMENTO_PAGFOR H"),
           QStringLiteral("  LEFT JOIN KALVE_FIN.PAGAMENTO_ELETRONICO P ON P.SEQUENCIAL_PAGAMENTO = H.SEQUENCIAL_PAGAMENTO"),
           QStringLiteral("  LEFT JOIN KALVE_FIN.TITULO_PAGAR_MODALIDADE M"),
           QStringLiteral("         ON M.ID_TITULO_PAGAR_MODALIDADE = H.ID_TITULO_PAGAR_MODALIDADE"),
           QStringLiteral(" WHERE H.SEQUENCIAL_TITULO_PAGAR = :CHAVE"),
           QStringLiteral(" ORDER BY H.DATA DESC, H.ID_HISTORICO_CANCELAMENTO_PAGFOR DESC")},
          {
              {"SEQUENCIAL_TITULO_PAGAR", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Chave"), 70},
              {"SEQUENCIAL_PAGAMENTO", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Número Pagamento"), 100},
              {"DATA_PAGAMENTO", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Data Pagamento"), 90},
              {"MODALIDADE_PAGAMENTO", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Modalidade"), 75},
              {"RETORNO", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Retorno"), 80},
              {"DATA_BAIXA", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Data Baixa"), 80},
              {"USUARIO", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Usuário"), 100},
              {"DATA", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Data"), 130},
          })
{
}

// Called by abre at each load, so the texts follow the language in force at that moment and not
// the one at construction.
void CancelamentosPagFor::ligaParametros()
{
    // The names must be those of the parameters in the statement above; a new return letter needs
    // a WHEN there and a pair here.
    const std::pair<const char *, const char *> retornos[] = {
        {"RETORNO_E", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Enviado")},
        {"RETORNO_O", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "OK")},
        {"RETORNO_R", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Rejeitado")},
        {"RETORNO_F", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Finalizado")},
    };
    for (const auto &[parametro, texto] : retornos)
        Q.ParamByName(QLatin1String(parametro)).setAsString(tr_(texto));
}

// The document number is matched together with type 'P', so a row of another type with the same
// number stays out. Two dates are shown: DATA_CRIACAO, when the cancellation was recorded, and
// DATA, captioned as the settlement's. The latest cancellation comes first, the id deciding
// between equal times.
CancelamentosBaixa::CancelamentosBaixa(db::Connection &conn)
    : ListaInformativa(conn, QStringLiteral("Q_HistoricoCancelamento"),
                       {QStringLiteral("SELECT H.DATA_CRIACAO, H.USUARIO, H.DATA, H.VALOR"),
                        QStringLiteral("  FROM KALVE_FIN.HISTORICO_CANCELAMENTO_LIQUIDA H"),
                        QStringLiteral(" WHERE H.TIPO = 'P' AND H.ID_DOCUMENTO = :CHAVE"),
                        QStringLiteral(" ORDER BY H.DATA_CRIACAO DESC, H.ID_HISTORICO_CANCELAMENTO_LIQUIDA DESC")},
                       {
                           {"DATA_CRIACAO", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Cancelamento"), 130},
                           {"USUARIO", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Usuário"), 110},
                           {"DATA", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Baixa"), 80},
                           {"VALOR", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Valor"), 100, FormatoValorCancelamento},
                       })
{
}

// ---------------------------------------------------------------- favoured party

DocumentoFavorecido DocumentoDoFavorecido(db::Connection &conn, const QString &tipoPessoa)
{
    // Only 'J', with blanks around it ignored, selects the company document; an empty or unknown
    // type falls to the individual's CPF. Label and mask hang on this one test and so cannot
    // contradict each other. The mask is returned in the configuration's notation, the one
    // MascaraEntradaQt reads.
    const bool juridica = tipoPessoa.trimmed() == QLatin1String("J");
    DocumentoFavorecido d;
    d.rotulo = juridica ? tr_(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "CNPJ"))
                        : tr_(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "CPF"));
    // as configured: a blank as the mask's blank character is part of it
    d.mascara = ValorConfiguracao(conn, juridica ? QStringLiteral("MASCARA_CNPJ") : QStringLiteral("MASCARA_CPF")).toString();
    return d;
}

// Turns an ERP mask, "mask;flag;blank", into a Qt input mask, "mask;blank". The text is walked
// once, character by character, so nothing already translated is translated again. For example
// "000.000.000-00;1;_" becomes "999.999.999-99;_": each 0 turns into 9, the points and the hyphen
// pass as literals and the third part gives the blank.
QString MascaraEntradaQt(const QString &mascaraErp)
{
    // The second part is not used, as a Qt mask has no place for it. value() gives an empty string
    // for a part that is absent, so a mask without semicolons is accepted.
    const QStringList partes = mascaraErp.split(QLatin1Char(';'));
    const QString mascara = partes.value(0);
    // No mask at all: the result must be wholly empty, without even the blank character, for a Qt
    // line edit to take it as unmasked.
    if (mascara.isEmpty())
        return {};
    QString r;
    // An index and not a range loop, because two of the cases below consume a second character and
    // move the index on.
    for (qsizetype i = 0; i < mascara.size(); ++i) {
        const QChar c = mascara.at(i);
        switch (c.unicode()) {
        // The two notations use 0 and 9 with opposite meanings, required against optional, so the
        // digits change places.
        case '0': r += QLatin1Char('9'); break;   // required digit
        case '9': r += QLatin1Char('0'); break;   // optional digit
        case '#': r += QLatin1Char('#'); break;
        // The letter A stands for a letter in Qt but for a letter or digit in the ERP mask, hence
        // L to A here and A to N below. Capitals are required and small letters optional in both
        // notations.
        case 'L': r += QLatin1Char('A'); break;   // letters
        case 'l': r += QLatin1Char('a'); break;
        case 'A': r += QLatin1Char('N'); break;   // letters and digits
        case 'a': r += QLatin1Char('n'); break;
        case 'C': r += QLatin1Char('X'); break;   // any character
        case 'c': r += QLatin1Char('x'); break;
        // The same sign in both: what follows is put in upper case.
        case '>': r += QLatin1Char('>'); break;
        case '!': break;                          // the ERP's "trim leading blanks": nothing to show
        case '_': r += QLatin1Char(' '); break;   // a blank in the text
        case '<':
            // The pair "<>" ends case conversion, which Qt writes as "!". It has to be recognised
            // before the lone "<", or it would come out as lower case followed by upper case. For
            // example ">LL<>L" becomes ">AA!A".
            if (i + 1 < mascara.size() && mascara.at(i + 1) == QLatin1Char('>')) {
                r += QLatin1Char('!');
                ++i;
            } else {
                r += QLatin1Char('<');
            }
            break;
        case '\\':
            // The escaped character is copied with its backslash and skipped, so it stays a
            // literal and is not translated: "\A0" becomes "\A9". A backslash at the very end has
            // nothing to escape and is dropped.
            if (i + 1 < mascara.size())
                r += QLatin1Char('\\') + mascara.at(++i);
            break;
        default:
            // a literal; Qt reads these letters and signs as mask characters unless escaped
            if (QStringLiteral("AaNnXx90Dd#HhBb><![]{}\\").contains(c))
                r += QLatin1Char('\\');
            // For example "B-00" becomes "\B-99": B would be a binary digit to Qt and is escaped,
            // the hyphen is not special and goes in as it is.
            r += c;
        }
    }
    // Only the first character counts, as Qt takes a single blank. A space is a valid one and is
    // not empty, so the configured text must reach this point untrimmed; without a third part Qt
    // uses its own default, a space.
    const QString branco = partes.value(2);
    if (!branco.isEmpty())
        r += QLatin1Char(';') + branco.at(0);
    return r;
}

} // namespace kalve
