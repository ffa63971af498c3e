/*
 * Loads one title's payment modality rows, works out how much of the title is still unassigned,
 * and stores that amount back on the title. A single column list feeds the read statement and the
 * insert, update and delete statements, so they keep the same columns. The constructor prepares
 * statements and events; abre() then binds the title's key and opens the datasets, after which the
 * totals and calcula() answer from the rows read. Everything follows the current row of the title
 * dataset, which is held by reference together with the connection, so both must outlive the
 * object.
 */
#include "ModalidadesTitulo.h"

#include "db/Transacao.h"
#include "shared/RotinasServidor.h"

#include <QScopeGuard>
#include <QStringList>

namespace kalve {

namespace {

// The record's stored columns, in the table's order.
const char *const kColunas[] = {
    "ID_TITULO_PAGAR_MODALIDADE", "SEQUENCIAL_TITULO_PAGAR", "VALOR", "CODIGO_INDICE",
    "CODIGO_BANCO_MODALIDADE", "CODIGO_BANCO", "CODIGO_EMPRESA_LOCAL", "MODALIDADE_PAGAMENTO",
    "DESCRICAO_MODALIDADE", "INDICATIVO_FORMA_PAGAMENTO", "FINALIDADE_DOC", "FINALIDADE_TED",
    "COMP_TIPO_SERVICO", "CODIGO_COMPENSACAO", "HORA_CONSULTA_SALDO", "INSTRUCAO", "TIPO_DOCUMENTO",
    "CODIGO_FILIAL", "RAZAO_SOCIAL_FAVORECIDO", "TIPO_PESSOA_FAVORECIDO", "CNPJ_CPF_FAVORECIDO",
    "CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
    "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR", "TIPO_CONTA", "TIPO_CHAVE", "CHAVE_PIX",
    "PIX_QRCODE", "CODIGO_BARRA_BOLETO", "LINHA_DIGITAVEL_BOLETO", "ID_TIPO_CODBAR", "DIGITO_CODIGO_BARRA",
    "MOEDA", "FATOR_VENCIMENTO", "VALOR_DOCUMENTO", "CARTEIRA", "NOSSO_NUMERO", "CAMPO_LIVRE",
    "DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO", "CODIGO_RASTREAMENTO", "RECONHECIMENTO_DIVIDA",
    "CODIGO_MOTIVO_ALEGACAO", "RAZAO_SOCIAL_PAGADOR", "TIPO_PESSOA_PAGADOR", "CNPJ_CPF_PAGADOR",
    "RAZAO_SOCIAL_SACADOR", "TIPO_PESSOA_SACADOR", "CNPJ_CPF_SACADOR", "ID_PARAMETRO_PAGAMENTO_INSS",
    "TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE", "NOME_CONTRIBUINTE", "CODIGO_RECEITA_TRIBUTO",
    "NUMERO_REFERENCIA_TRIBUTO", "EXERCICIO", "CODIGO_DIVIDA_ATIVA", "INSCRICAO_ESTADUAL",
    "NUMERO_PARCELA_NOTIFICACAO", "RENAVAM", "NOVO_RENAVAM", "PLACA", "UNIDADE_FEDERATIVA", "CODIGO_MUNICIPIO",
    "VALOR_RECEITA_BRUTA_ACUMULADA", "VALOR_HONORARIO", "VALOR_OUTRAS_ENTIDADES", "PAGAMENTO_FGTS", "ID_FGTS",
    "NUMERO_LACRE_CONECT_SOCIAL", "DIGITO_LACRE_CONECT_SOCIAL", "ID_IMPORTACAO_DDA_ITEM",
};

// The columns a row may leave empty for the supplier's account to stand in: the supplier's own,
// then the first active account of its entity (the smallest key, so that the choice is the same
// on every station). Account numbers travel as text, as the supplier and entity keep them.
struct Substituta {
    // Must match an entry of kColunas letter for letter, since the table is searched by that name;
    // it is also the alias the result is read under.
    const char *coluna;
    // Column of the supplier table, the second choice after the modality's own column.
    const char *fornecedor;
    const char *contaEntidade;   // nullptr: only the supplier's
    // True casts each COALESCE term to VARCHAR(20), so that terms stored as different types can
    // stand in one expression.
    bool texto;
};
// The names differ from table to table: DIGITO_CONTA_FORNECEDOR falls back to the supplier's
// DIGITO_CONTA_CORRENTE and then to the entity account's DIGITO_CONTA, so each name has to be
// given apart.
const Substituta kSubstitutas[] = {
    {"CODIGO_BANCO_FORNECEDOR", "CODIGO_BANCO", "CODIGO_BANCO", false},
    {"CODIGO_AGENCIA_FORNECEDOR", "CODIGO_AGENCIA", "AGENCIA", true},
    {"DIGITO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA", "DIGITO_AGENCIA", false},
    {"CONTA_CORRENTE_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "CONTA", true},
    {"DIGITO_CONTA_FORNECEDOR", "DIGITO_CONTA_CORRENTE", "DIGITO_CONTA", false},
    {"TIPO_PESSOA_FAVORECIDO", "TIPO_PESSOA", nullptr, false},
    {"TIPO_CHAVE", "TIPO_CHAVE", nullptr, false},
    {"CHAVE_PIX", "CHAVE_PIX", nullptr, false},
};

// The pointer goes into the constant table and stays valid; nullptr tells sqlLeitura() to read the
// column as stored.
const Substituta *substituta(const QString &coluna)
{
    for (const Substituta &s : kSubstitutas)
        if (coluna == QLatin1String(s.coluna))
            return &s;
    return nullptr;
}

// Sum of the title's modality amounts over the electronic payment items the bank answered with
// `retorno` (a row counts once per such item).
QString somaPorRetorno(const char *retorno)
{
    // The answer code is spliced into the text rather than bound, so it has to be a literal from
    // this code, as "O" and "R" are. The join repeats a row per matching item: a modality of
    // 100.00 with two items answered "R" adds 200.00. COALESCE turns the sum over no rows into 0.
    return QStringLiteral("(SELECT COALESCE(ROUND(SUM(MR.VALOR), 2), 0) FROM KALVE_FIN.TITULO_PAGAR_MODALIDADE MR\n"
                          "   JOIN KALVE_FIN.ITEM_PAGAMENTO_ELETRONICO IR ON IR.ID_TITULO_PAGAR_MODALIDADE = MR.ID_TITULO_PAGAR_MODALIDADE\n"
                          "  WHERE MR.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR AND IR.RETORNO = '%1')")
        .arg(QLatin1String(retorno));
}

// Builds the select list from kColunas, wrapping the columns that have a fallback, and then
// appends names and totals. A wrapped column keeps its stored name as alias, so readers and the
// update statements find it under the same name as a plain one.
QString sqlLeitura()
{
    QStringList campos;
    for (const char *c : kColunas) {
        const QString coluna = QLatin1String(c);
        const Substituta *s = substituta(coluna);
        if (!s) {
            campos << QStringLiteral("M.") + coluna;
            continue;
        }
        auto como = [&](const QString &expr) {
            return s->texto ? QStringLiteral("CAST(%1 AS VARCHAR(20))").arg(expr) : expr;
        };
        // CODIGO_BANCO_FORNECEDOR, for example, becomes COALESCE(M.CODIGO_BANCO_FORNECEDOR,
        // F.CODIGO_BANCO, CE.CODIGO_BANCO) CODIGO_BANCO_FORNECEDOR: the row's own value wins, then
        // the supplier's, then the entity account's.
        QString expr = QStringLiteral("COALESCE(%1, %2").arg(como(QStringLiteral("M.") + coluna),
                                                              como(QStringLiteral("F.") + QLatin1String(s->fornecedor)));
        if (s->contaEntidade)
            expr += QStringLiteral(", ") + como(QStringLiteral("CE.") + QLatin1String(s->contaEntidade));
        campos << expr + QStringLiteral(") ") + coluna;
    }
    // The totals are scalar subqueries over the title, not over the row, so they repeat with the
    // same amount on every row read and one row is enough to know them.
    campos << QStringLiteral("BC.NOME BANCO_CREDITO") << QStringLiteral("BM.NOME BANCO_MODALIDADE")
           << QStringLiteral("BM.LEIAUTE_PAGFOR")
           << QStringLiteral("PI.CODIGO CODIGO_PARAMETRO_PAG_INSS")
           << QStringLiteral("SUBSTR(PI.DESCRICAO, 1, 250) DESCRICAO_PARAMETRO_PAG_INSS")
           << QStringLiteral("(SELECT COALESCE(ROUND(SUM(ML.VALOR), 2), 0) FROM KALVE_FIN.TITULO_PAGAR_MODALIDADE ML\n"
                             "  WHERE ML.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR) VALOR_TOTAL_LANCADO")
           << somaPorRetorno("O") + QStringLiteral(" VALOR_TOTAL_LIQUIDADO")
           << somaPorRetorno("R") + QStringLiteral(" VALOR_TOTAL_REJEITADO");
    // Cuts the typed line into four blocks of 12 characters, starting at 1, 13, 25 and 37, under
    // the names LINHA_DIGITAVEL_BLOCO1 to LINHA_DIGITAVEL_BLOCO4.
    for (int b = 0; b < 4; ++b)
        campos << QStringLiteral("SUBSTR(M.LINHA_DIGITAVEL_BOLETO, %1, 12) LINHA_DIGITAVEL_BLOCO%2").arg(1 + 12 * b).arg(b + 1);
    // The entity's account is joined through MIN() of its key, which yields at most one account;
    // joining on the entity alone would repeat the modality row for each active account. The outer
    // joins keep rows whose supplier, bank or INSS parameter is missing.
    return QStringLiteral("SELECT ") + campos.join(QStringLiteral(",\n       ")) + QStringLiteral(
               "\n  FROM KALVE_FIN.TITULO_PAGAR_MODALIDADE M\n"
               "  JOIN KALVE_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR\n"
               "  LEFT JOIN KALVE_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
               "  LEFT JOIN KALVE_FIN.CONTA_CORRENTE_ENTIDADE CE ON CE.ID_CONTA_CORRENTE_ENTIDADE =\n"
               "       (SELECT MIN(C1.ID_CONTA_CORRENTE_ENTIDADE) FROM KALVE_FIN.CONTA_CORRENTE_ENTIDADE C1\n"
               "         WHERE C1.ID_ENTIDADE = F.ID_ENTIDADE AND C1.ATIVA = 1)\n"
               "  LEFT JOIN KALVE_FIN.BANCO BC ON BC.CODIGO_BANCO = M.CODIGO_BANCO_FORNECEDOR\n"
               "  LEFT JOIN KALVE_FIN.BANCO BM ON BM.CODIGO_BANCO = M.CODIGO_BANCO_MODALIDADE\n"
               "  LEFT JOIN KALVE_RH.PARAMETRO_PAGAMENTO_INSS PI ON PI.ID_PARAMETRO_PAGAMENTO_INSS = M.ID_PARAMETRO_PAGAMENTO_INSS\n"
               " WHERE M.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
               " ORDER BY M.ID_TITULO_PAGAR_MODALIDADE");
}

// Fills the three statements from kColunas. Update and delete find the row by the :OLD_ key, the
// value it had when read.
void montaAtualizacao(db::UpdateSQL &u)
{
    QStringList colunas, valores, atribuicoes;
    for (const char *c : kColunas) {
        const QString coluna = QLatin1String(c);
        colunas << coluna;
        valores << QLatin1Char(':') + coluna;
        // The key stays out of the SET list: it identifies the row and is not changed by an edit.
        if (coluna != QLatin1String("ID_TITULO_PAGAR_MODALIDADE"))
            atribuicoes << coluna + QStringLiteral(" = :") + coluna;
    }
    u.InsertSQL = QStringList{QStringLiteral("INSERT INTO KALVE_FIN.TITULO_PAGAR_MODALIDADE (") + colunas.join(QStringLiteral(", ")) + QLatin1Char(')'),
                              QStringLiteral("VALUES (") + valores.join(QStringLiteral(", ")) + QLatin1Char(')')};
    u.ModifySQL = QStringList{QStringLiteral("UPDATE KALVE_FIN.TITULO_PAGAR_MODALIDADE SET ") + atribuicoes.join(QStringLiteral(", ")),
                              QStringLiteral(" WHERE ID_TITULO_PAGAR_MODALIDADE = :OLD_ID_TITULO_PAGAR_MODALIDADE")};
    u.DeleteSQL = QStringList{QStringLiteral("DELETE FROM KALVE_FIN.TITULO_PAGAR_MODALIDADE"),
                              QStringLiteral(" WHERE ID_TITULO_PAGAR_MODALIDADE = :OLD_ID_TITULO_PAGAR_MODALIDADE")};
    // A row as read carries the supplier's account under the columns it left empty, so a check
    // of every written column against the stored row would refuse each such row; the row is still
    // found by its key, and its delete must touch exactly that row.
    u.ConfereValores = false;
}

// A field that is absent or null counts as zero, so the callers can add and subtract without
// testing. The cast is there because FindField() is not const.
Decimal decimalDe(const db::Query &q, const char *campo)
{
    const db::Campo *c = const_cast<db::Query &>(q).FindField(QLatin1String(campo));
    return c && !c->IsNull() ? c->AsDecimal() : Decimal();
}

} // namespace

// For example, 1000 to pay today, 200 settled outside modalities, 500 assigned and 100 rejected:
// aPagar is 800, atribuido 400, podeAdicionar true and valorCarteira 400. Rejected amounts count
// as unassigned again.
CarteiraTitulo CalculaCarteira(Decimal aPagarHoje, Decimal baixadoSemModalidade, bool liquidado, bool temModalidades,
                               Decimal lancado, Decimal rejeitado)
{
    CarteiraTitulo r;
    r.aPagar = aPagarHoje - baixadoSemModalidade;
    r.atribuido = temModalidades ? lancado - rejeitado : Decimal();
    r.podeAdicionar = r.aPagar - r.atribuido > Decimal();
    r.favorecidoEditavel = !temModalidades;
    // A settled title leaves valorCarteira empty, which tells the caller to keep the stored
    // amount; the other results are already filled by now.
    if (liquidado)
        return r;
    // The amount is never negative: 800 to pay with 900 assigned gives 0, not -100. With
    // modalities and nothing left to pay, valorCarteira stays empty, whereas without modalities it
    // becomes 0.
    if (!temModalidades)
        r.valorCarteira = std::max(r.aPagar, Decimal());
    else if (r.aPagar > Decimal())
        r.valorCarteira = std::max(r.aPagar - r.atribuido, Decimal());
    return r;
}

// Only prepares the two datasets; nothing is read before abre(). The AfterInsert handler captures
// this, so the object must stay where it is as long as the dataset can insert.
ModalidadesTitulo::ModalidadesTitulo(db::Query &titulo, db::Connection &conn)
    : Q_Titulo_Modalidade(conn), Q_Total_Modalidade(conn), m_titulo(titulo), m_conn(conn)
{
    Q_Titulo_Modalidade.Name = QStringLiteral("Q_Titulo_Modalidade");
    Q_Titulo_Modalidade.setText(sqlLeitura());
    montaAtualizacao(Upd_Titulo_Modalidade);
    Q_Titulo_Modalidade.CachedUpdates = true;
    Q_Titulo_Modalidade.UpdateObject = &Upd_Titulo_Modalidade;
    Q_Titulo_Modalidade.AfterInsert = [this](db::Query &q) { defaultsNovaLinha(q); };

    Q_Total_Modalidade.Name = QStringLiteral("Q_Total_Modalidade");
    // VALOR_MODALIDADE_BAIXADA uses EXISTS rather than a join, so a modality paid in several parts
    // still counts its amount once.
    Q_Total_Modalidade.setText(
        QStringLiteral("SELECT M.ID_TITULO_PAGAR_MODALIDADE,\n"
                       "       (SELECT COALESCE(ROUND(SUM(ML.VALOR), 2), 0) FROM KALVE_FIN.TITULO_PAGAR_MODALIDADE ML\n"
                       "         WHERE ML.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR)\n"
                       "     - ") + somaPorRetorno("R") + QStringLiteral(" VALOR_TOTAL,\n"
                       "       (SELECT COALESCE(ROUND(SUM(MB.VALOR), 2), 0) FROM KALVE_FIN.TITULO_PAGAR_MODALIDADE MB\n"
                       "         WHERE MB.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
                       "           AND EXISTS (SELECT 1 FROM KALVE_FIN.PAGAMENTO_TITULO P\n"
                       "                        WHERE P.ID_TITULO_PAGAR_MODALIDADE = MB.ID_TITULO_PAGAR_MODALIDADE)) VALOR_MODALIDADE_BAIXADA\n"
                       "  FROM KALVE_FIN.TITULO_PAGAR_MODALIDADE M\n"
                       " WHERE M.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
                       " ORDER BY M.ID_TITULO_PAGAR_MODALIDADE"));
}

// Read from the title dataset at each call, so it follows the row the window is on.
QVariant ModalidadesTitulo::chave() const
{
    return const_cast<db::Query &>(m_titulo).FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
}

void ModalidadesTitulo::abre()
{
    // Closed before the parameter changes, so that Open() runs the statement again for the title
    // now current.
    for (db::Query *q : {&Q_Titulo_Modalidade, &Q_Total_Modalidade}) {
        q->Close();
        q->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setValue(chave());
        q->Open();
    }
    for (const char *campo : {"VALOR", "VALOR_DOCUMENTO", "VALOR_RECEITA_BRUTA_ACUMULADA", "VALOR_HONORARIO",
                              "VALOR_OUTRAS_ENTIDADES"})
        if (db::Campo *c = Q_Titulo_Modalidade.FindField(QLatin1String(campo)))
            c->DisplayFormat = QStringLiteral("##,###,##0.00");
}

// A dataset not yet opened counts as having no modalities, so calcula() before abre() treats the
// whole amount as unassigned.
bool ModalidadesTitulo::temModalidades() const
{
    return Q_Titulo_Modalidade.Active() && !const_cast<db::Query &>(Q_Titulo_Modalidade).IsEmpty();
}

Decimal ModalidadesTitulo::lancado() const
{
    return temModalidades() ? decimalDe(Q_Titulo_Modalidade, "VALOR_TOTAL_LANCADO") : Decimal();
}

Decimal ModalidadesTitulo::rejeitado() const
{
    return temModalidades() ? decimalDe(Q_Titulo_Modalidade, "VALOR_TOTAL_REJEITADO") : Decimal();
}

CarteiraTitulo ModalidadesTitulo::calcula(Decimal aPagarHoje, Decimal baixadoSemModalidade) const
{
    // A title is settled once it has a DATA_BAIXA, whatever its amounts say.
    const bool liquidado = !const_cast<db::Query &>(m_titulo).FieldByName(QStringLiteral("DATA_BAIXA")).IsNull();
    return CalculaCarteira(aPagarHoje, baixadoSemModalidade, liquidado, temModalidades(), lancado(), rejeitado());
}

// Tests run from cheapest to most binding: same amount, permission, record under change, and only
// then a direct update. An unchanged amount therefore answers SemMudanca even for a user without
// permission.
ModalidadesTitulo::Gravacao ModalidadesTitulo::gravaValorCarteira(Decimal valor, bool podeAtualizar)
{
    valor = valor.arredondado(2);
    db::Campo &campo = m_titulo.FieldByName(QStringLiteral("VALOR_CARTEIRA"));
    // Null is not taken for zero: an empty VALOR_CARTEIRA with a new amount of 0.00 goes on to be
    // written.
    if (!campo.IsNull() && campo.AsDecimal().arredondado(2) == valor)
        return Gravacao::SemMudanca;
    if (!podeAtualizar)
        return Gravacao::SemPermissao;
    const bool editando = m_titulo.EmEdicao();
    // A title being inserted may have no row to update yet, and one with unsaved changes would
    // lose them to the Cancel() further down.
    if (m_titulo.State() == db::EstadoDataset::Inserindo || (editando && m_titulo.Modified()) || m_titulo.UpdatesPending()) {
        // the user is changing the title: the amount goes with the user's own save
        if (!editando)
            m_titulo.Edit();
        campo.setAsDecimal(valor);
        return Gravacao::NoRegistro;
    }
    // The window keeps an untouched title in edit; it goes back to edit once the record shows
    // the stored amount.
    if (editando)
        m_titulo.Cancel();
    // Declared before the queries and the transaction, so it runs after they are gone, on an
    // exception as well as on a normal return.
    auto voltaAEditar = qScopeGuard([&] {
        if (editando)
            m_titulo.Edit();
    });
    db::Query upd(m_conn);
    // The amount last read is part of the condition. If 100.00 was read and another station has
    // stored 150.00 since, no row matches and linhas is 0. LIDO_NULO covers the empty column,
    // which an equality can't match.
    upd.setText(QStringLiteral(
        "UPDATE KALVE_FIN.TITULO_PAGAR SET VALOR_CARTEIRA = :VALOR\n"
        " WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE\n"
        "   AND ((:LIDO_NULO = 1 AND VALOR_CARTEIRA IS NULL) OR ROUND(VALOR_CARTEIRA, 2) = CAST(:LIDO AS NUMERIC(15,2)))"));
    upd.ParamByName(QStringLiteral("VALOR")).setValue(QVariant::fromValue(valor));
    upd.ParamByName(QStringLiteral("CHAVE")).setValue(chave());
    upd.ParamByName(QStringLiteral("LIDO_NULO")).setValue(campo.IsNull() ? 1 : 0);
    upd.ParamByName(QStringLiteral("LIDO")).setValue(QVariant::fromValue(campo.IsNull() ? Decimal() : campo.AsDecimal().arredondado(2)));
    db::Transacao t(m_conn);
    const int linhas = upd.ExecSQL();
    // Confirmed before the amount is read back, so the record shows what was stored for good.
    t.confirma();
    // the record shows what the server holds now, as read
    db::Query lido(m_conn);
    lido.setText(QStringLiteral("SELECT VALOR_CARTEIRA FROM KALVE_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE"));
    lido.ParamByName(QStringLiteral("CHAVE")).setValue(chave());
    lido.Open();
    // Runs whether or not the update matched, so after another station's change the record takes
    // that station's amount. If the title is gone, the record stays as it was.
    if (!lido.IsEmpty())
        m_titulo.RefreshRecord(lido);
    lido.Close();
    return linhas == 1 ? Gravacao::Gravado : Gravacao::AlteradoEmOutraEstacao;
}

bool ModalidadesTitulo::notaEntradaFechada()
{
    const QVariant nota = m_titulo.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value();
    // A title without an entry invoice needs no query; an invoice that is not found also counts as
    // open.
    if (nota.isNull())
        return false;
    db::Query q(m_conn);
    q.setText(QStringLiteral("SELECT FECHADA FROM KALVE_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"));
    q.ParamByName(QStringLiteral("NOTA")).setValue(nota);
    q.Open();
    const bool fechada = !q.IsEmpty() && q.Fields(0).AsInteger() == 1;
    q.Close();
    return fechada;
}

// Called by the dataset right after an insert, with the new row current and the title on the row
// it belongs to.
void ModalidadesTitulo::defaultsNovaLinha(db::Query &linha)
{
    // The key comes from the sequence at once, not at saving, so the row can be identified while
    // it is still a cached update.
    linha.FieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"))
        .setValue(ProximoSequencial(m_conn, QStringLiteral("KALVE_FIN.SQ_TITULO_PAGAR_MODALIDADE")));
    linha.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setValue(chave());
    linha.FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).setValue(QStringLiteral("01"));
    linha.FieldByName(QStringLiteral("DESCRICAO_MODALIDADE")).setValue(QStringLiteral("Crédito Conta Corrente"));
    for (const char *campo : {"VALOR_RECEITA_BRUTA_ACUMULADA", "PAGAMENTO_FGTS", "VALOR_OUTRAS_ENTIDADES"})
        linha.FieldByName(QLatin1String(campo)).setValue(0);
    linha.FieldByName(QStringLiteral("CODIGO_INDICE")).setValue(1);
    // Opened again for each new row, so the totals include what was saved since abre(). Rows still
    // waiting as cached updates are not on the server and do not count.
    Q_Total_Modalidade.Close();
    Q_Total_Modalidade.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setValue(chave());
    Q_Total_Modalidade.Open();
    const Decimal total = decimalDe(Q_Total_Modalidade, "VALOR_TOTAL");
    const Decimal baixada = decimalDe(Q_Total_Modalidade, "VALOR_MODALIDADE_BAIXADA");
    // Proposes what is left: with VALOR_ATUALIZADO 1000, 600 assigned and 200 of that already
    // paid, the new row gets 1000 - (600 - 200) = 600.
    linha.FieldByName(QStringLiteral("VALOR"))
        .setAsDecimal((decimalDe(m_titulo, "VALOR_ATUALIZADO") - (total - baixada)).arredondado(2));
    db::Query f(m_conn);
    f.setText(QStringLiteral("SELECT TIPO_CONTA FROM KALVE_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :FORNECEDOR"));
    f.ParamByName(QStringLiteral("FORNECEDOR")).setValue(m_titulo.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value());
    f.Open();
    // Only the supplier's "2" is carried over; an empty type, another one or a missing supplier
    // gives "1".
    const bool poupanca = !f.IsEmpty() && f.Fields(0).AsString().trimmed() == QLatin1String("2");
    f.Close();
    linha.FieldByName(QStringLiteral("TIPO_CONTA")).setValue(poupanca ? QStringLiteral("2") : QStringLiteral("1"));
}

} // namespace kalve
