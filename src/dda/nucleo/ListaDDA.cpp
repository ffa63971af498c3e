/*
 * Keeps the searchable list of imported boletos beside their payable titles, and carries out
 * linking, ticking for payment and the choice of importer. Localiza binds the search and opens a
 * cached dataset, so an edited row reaches the database from the AfterPost handler, which checks
 * it against storage, calls the server routines and commits them together. Linking by hand runs
 * the title check, the double-payment question, the copy of the title and the post; mass changes
 * go through postaEmLote. The steps share supplier list 10, the remembered search and the batch
 * flags. Q_Parametros must be open first, since closed parameters read as similarity switched off.
 */
#include "ListaDDA.h"

#include "VinculoDDA.h"
#include "db/Erros.h"
#include "db/Transacao.h"
#include "shared/Mensagens.h"
#include "shared/Rotinas.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QSet>

namespace kalve {

namespace {

// Widths in pixels that keep the boleto's columns, the check box and the title's key within a
// 1600-pixel screen; a caption too long for its column goes to two lines.
const QList<ColunaListaDDA> kColunas{
    {"CNPJ_FORNECEDOR", QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "CNPJ Fornecedor"), 106, 0, false},
    {"NOME_FORNECEDOR", QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "Nome Fornecedor"), 125, 0, false},
    {"CODIGO_BANCO_FORNECEDOR", QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "Banco"), 42, 0, false},
    {"AGENCIA_FORNECEDOR", QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "Agência"), 56, 0, false},
    {"CONTA_FORNECEDOR", QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "Conta"), 64, 0, false},
    {"NUMERO_PAGAMENTO", QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "Número Pagamento"), 72, 0, false},
    {"NOSSO_NUMERO", QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "Nosso Número"), 90, 0, false},
    {"SEU_NUMERO", QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "Seu Número"), 76, 0, false},
    {"DATA_VENCIMENTO", QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "Vencimento"), 76, 0, false},
    {"DATA_EMISSAO_DOC", QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "Emissão"), 74, 0, false},
    {"VALOR_DOC", QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "Valor Documento"), 82, 0, true},
    {"VALOR_DESCONTO", QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "Desconto"), 66, 0, true},
    {"VALOR_ACRESCIMO", QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "Acréscimo"), 68, 0, true},
    {"VALOR_PAGAMENTO", QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "Valor Pagamento"), 82, 0, true},
    {"MODALIDADE_PAGAMENTO", QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "Modalidade Pagamento"), 104, 0, false},
    {"DATA_EFETIVACAO_PAG", QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "Data Efetivação"), 74, 0, false},
    {"MOEDA", QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "Moeda"), 48, 0, false},
    {"SITUACAO_AGENDAMENTO", QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "Situação Agendamento"), 86, 0, false},
    {"ID_IMPORTACAO_DDA_ITEM", "ID_IMPORTACAO_DDA_ITEM", 60, 0, false},
    {"ATUALIZADO", "", 26, 1, false},
    {"CHAVE_TIT", QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "Chave"), 70, 1, false},
    {"NUMERO_TIT", QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "Número"), 80, 1, false},
    {"DATA_EMISSAO_TIT", QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "Emissão"), 74, 1, false},
    {"DATA_VENCIMENTO_TIT", QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "Vencimento"), 76, 1, false},
    {"CODIGO_FORNECEDOR_TIT", QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "Fornecedor"), 70, 1, false},
    {"RAZAO_FORNECEDOR_TIT", QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "Razão Social"), 150, 1, false},
    {"VALOR_TIT", QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "Valor"), 82, 1, true},
    {"VALOR_ABERTO_TIT", QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "Valor Aberto"), 82, 1, true},
    {"CODIGO_MODELO_DOCUMENTO", QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "Mod."), 40, 2, false},
    {"ESPECIE", QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "Esp."), 40, 2, false},
    {"SERIE", QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "Série"), 44, 2, false},
    {"NOTA_ENTRADA", QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "Número"), 70, 2, false},
    {"VALOR_TOTAL_NOTA", QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "Valor Total"), 82, 2, true},
    {"MODALIDADE_PAGAMENTO_TIT", QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "Modalidade"), 150, 3, false},
    {"VALOR_MODALIDADE", QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "Valor"), 82, 3, true},
    {"REMESSA", QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "Remessa"), 60, 3, false},
    {"DATA", QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "Data"), 104, 3, false},
    {"RETORNO", QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "Retorno"), 70, 3, false},
    {"DATA_PAGAMENTO", QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "Data Pagamento"), 80, 3, false},
};


} // namespace

const QList<ColunaListaDDA> &colunasListaDDA() { return kColunas; }

// Positions 0 to 3 match the fourth value of the kColunas entries: boleto columns carry 0, title
// columns 1, entry-note columns 2 and payment columns 3. Reordering these captions without
// renumbering the columns would put columns under the wrong heading.
const char *const BandasListaDDA[4] = {QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "Dados DDA"),
                                       QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "Dados Título a Pagar"),
                                       QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "Dados Nota Entrada"),
                                       QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "Dados PAGFOR")};

const QString FormatoValorListaDDA = QStringLiteral("##,###,##0.00");

// Null and zero both mean "no title". A value that does not convert to a number also gives 0 here
// and so counts as empty. mesmoValor is stricter and tells Null from 0.
bool chaveVazia(const QVariant &chave) { return chave.isNull() || chave.toLongLong() == 0; }
bool chaveVazia(const db::Campo &c) { return c.IsNull() || c.AsInteger() == 0; }

namespace {

const QString &kFormatoValor = FormatoValorListaDDA;
// Counted in list rows, not in boletos: exactly 1000 rows still pass and 1001 are refused. An item
// repeated for several modality records of its title uses up one row per repetition.
const int kLimiteMarcacao = 1000;
// The SQL of Q_TituloPagar and of sqlCandidatos has this number written out as C.CHAVE = 10.
// Changing it here alone would make both read a list that ListaFornecedoresCNPJ no longer fills.
const int kListaFornecedores = 10;

// The list's texts of a boleto's modality and of its payment's return, by parameter.
const std::pair<const char *, const char *> kTextosLista[] = {
    {"MOD_01", QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "Crédito em c/c")},
    {"MOD_02", QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "Cheque OP")},
    {"MOD_03", QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "DOC COMPE")},
    {"MOD_05", QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "Crédito em c/c Real time")},
    {"MOD_08", QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "TED")},
    {"MOD_PROPRIO", QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "Liquidação de Títulos do Próprio Banco")},
    {"MOD_RASTREAMENTO", QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "Rastreamento de Titulos (DDA)")},
    {"MOD_OUTROS", QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "Pagamento de Títulos de Outros Bancos")},
    {"MOD_TERCEIROS", QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "Títulos Terceiros")},
    {"MOD_OUTROS_SANTANDER", QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "Liquidação de títulos outros Bancos")},
    {"RET_OK", QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "OK")},
    {"RET_RECUSADO", QT_TRANSLATE_NOOP("TF_IntegracaoDDA", "RECUSADO")},
};

// Q_IntegracaoDDAAfterOpen goes through these names to give the amounts their decimal type and
// display format. An amount column added to the SELECT needs its name here as well to be shown the
// same way.
const char *const kCamposValor[] = {"VALOR_DOC", "VALOR_DESCONTO", "VALOR_ACRESCIMO", "VALOR_PAGAMENTO",
                                    "VALOR_TIT", "VALOR_ABERTO_TIT", "VALOR_TOTAL_NOTA", "VALOR_MODALIDADE"};

// The ten title columns of a list row and the title check's columns that fill them.
const char *const kColunasTitulo[][2] = {
    {"CHAVE_TIT", "SEQUENCIAL_TITULO_PAGAR"},  {"NUMERO_TIT", "NUMERO_TITULO"},
    {"DATA_EMISSAO_TIT", "DATA_EMISSAO"},       {"DATA_VENCIMENTO_TIT", "DATA_VENCIMENTO"},
    {"CODIGO_FORNECEDOR_TIT", "CODIGO_FORNECEDOR"}, {"RAZAO_FORNECEDOR_TIT", "RAZAO_SOCIAL"},
    {"VALOR_TIT", "VALOR"},                     {"VALOR_ABERTO_TIT", "VALOR_ABERTO"},
    {"CODIGO_EMPRESA_TITULO", "CODIGO_EMPRESA"}, {"CODIGO_EMPRESA_LOCAL", "CODIGO_EMPRESA_LOCAL"},
};

// Decodes the literal as UTF-8, which the accented letters of the occurrence's remark need.
QString L(const char *s) { return QString::fromUtf8(s); }

// An amount of a NUMERIC(15,2) column as Brazilian currency text ("R$1.234,56"), the same on
// both servers: whole cents, then groups of three digits, each group zero-padded by taking the
// tail of 1000 + group.
QString expressaoMoeda(const QString &coluna)
{
    // The amount in whole cents without its sign, so that the integer divisions and remainders
    // below work on a non-negative number: -1234.56 becomes 123456. ROUND comes before the cast so
    // that the cast has no fraction left to deal with.
    const QString centavos = QStringLiteral("ABS(CAST(ROUND(%1 * 100, 0) AS BIGINT))").arg(coluna);
    // Integer division drops the cents: 123456 / 100 gives 1234.
    const QString inteiro = QStringLiteral("(%1 / 100)").arg(centavos);
    auto grupo = [&](qint64 divisor) {   // three digits of the integer part, zero-padded
        // For 1234 and divisor 1 the remainder is 234, 1000 + 234 is 1234, and three characters
        // from the second give "234". For a remainder of 5 the same steps turn 1005 into "005".
        return QStringLiteral("SUBSTR(CAST(1000 + (%1 / %2) % 1000 AS VARCHAR(20)), 2, 3)").arg(inteiro).arg(divisor);
    };
    // Builds one CASE branch per number of three-digit groups, because the leading group must
    // appear without zero padding while the groups after it need it.
    QString casos = QStringLiteral("CASE");
    qint64 limite = 1000;
    // limite is the first integer part that no longer fits in the given number of groups: 1000 for
    // one, 1000000 for two. Five groups reach fifteen digits, more than the thirteen integer
    // digits of a NUMERIC(15,2). The last multiplication leaves 10^18, still within qint64.
    for (int grupos = 1; grupos <= 5; ++grupos, limite *= 1000) {
        QString texto = QStringLiteral("CAST(%1 / %2 AS VARCHAR(20))").arg(inteiro).arg(limite / 1000);
        // The divisors of the groups after the leading one, highest first. With limite 1000 the
        // start value is 0 and nothing is added; with 1000000 it is 1, so 1234 becomes "1"
        // followed by ".234"; with 10^9 the loop runs for 1000 and then 1.
        for (qint64 d = limite / 1000 / 1000; d >= 1; d /= 1000)
            texto += QStringLiteral(" || '.' || ") + grupo(d);
        // The fifth round closes the CASE with ELSE, so a number that passed the four smaller
        // limits still gets a text.
        if (grupos < 5)
            casos += QStringLiteral(" WHEN %1 < %2 THEN %3").arg(inteiro).arg(limite).arg(texto);
        else
            casos += QStringLiteral(" ELSE %1 END").arg(texto);
    }
    // The sign is tested on the column itself because the cents were made absolute: -5.07 gives
    // "-", "R$", "5", "," and "07", the last from 100 + 7. The three texts go in with a single arg
    // call, so nothing inside an inserted expression is taken for a placeholder. A Null amount
    // makes the whole concatenation Null.
    return QStringLiteral("CASE WHEN %1 < 0 THEN '-' ELSE '' END || 'R$' || %2 || ',' || "
                          "SUBSTR(CAST(100 + %3 % 100 AS VARCHAR(20)), 2, 2)")
        .arg(coluna, casos, centavos);
}

bool vazio(const db::Campo &c) { return c.IsNull() || c.AsString().isEmpty(); }

// Two Nulls are equal, and a Null differs from any number, 0 included. Without the first test a
// Null would convert to 0 and clearing a zero key would pass for no change.
bool mesmoValor(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return a.toLongLong() == b.toLongLong();
}

// Amounts are brought to two decimals before they are compared, so that an open amount differing
// from the boleto's by less than the rounding does not call for an occurrence.
Decimal centavos(Decimal v) { return v.arredondado(2); }

QString mensagemTituloAtualizado()
{
    return QCoreApplication::translate("TF_IntegracaoDDA", "Não é possível alterar o título porque já foi atualizado! Por "
                                                           "favor, desmarque a opção Atualizar e repita a operação!");
}

QString mensagemNaoEncontrado(const QString &fornecedor)
{
    return QCoreApplication::translate("TF_IntegracaoDDA", "Título do Fornecedor ") + QLatin1Char('"') + fornecedor +
           QLatin1Char('"') + QCoreApplication::translate("TF_IntegracaoDDA", " não encontrado !");
}

QString mensagemBoletoAlterado()
{
    return QCoreApplication::translate("TF_IntegracaoDDA", "Este boleto foi alterado em outra estação. A lista será atualizada.");
}

// Thrown inside the post's transaction, which it rolls back: nothing of the post is stored.
class EBoletoAlterado : public Exception {
public:
    EBoletoAlterado() : Exception(mensagemBoletoAlterado()) {}
};

// With an empty erro the text ends after the main sentence; falhaOcorrencia uses that form when
// the server's own wording is shown separately under the details.
QString mensagemFalhaOcorrencia(qint64 chave, const QString &erro)
{
    const QString r = QCoreApplication::translate("TF_IntegracaoDDA", "Falha ao processar a Ocorrência para o Título (Chave: ") +
                      QString::number(chave) + QCoreApplication::translate("TF_IntegracaoDDA", "). Todo o processo será abortado!");
    if (erro.isEmpty())
        return r;
    return r + QStringLiteral("\r\n") + QCoreApplication::translate("TF_IntegracaoDDA", "Erro: ") + erro;
}

// Runs a handler with the dataset's post events off, and puts them back whatever happens.
class EventosSuspensos {
public:
    // The handlers are copied into the members before they are set to null in the body.
    // registraOcorrencia needs this because it posts the same dataset from inside AfterPost, and
    // with the events on that post would start the whole sequence again.
    explicit EventosSuspensos(db::Query &q) : m_q(q), m_antes(q.BeforePost), m_depois(q.AfterPost)
    {
        q.BeforePost = nullptr;
        q.AfterPost = nullptr;
    }
    ~EventosSuspensos()
    {
        m_q.BeforePost = m_antes;
        m_q.AfterPost = m_depois;
    }

private:
    db::Query &m_q;
    db::Query::Evento m_antes, m_depois;
};

// Spares the grid a repaint per row during a batch; controls come back whatever happens.
class ControlesDesativados {
public:
    explicit ControlesDesativados(db::Query &q) : m_q(q) { q.DisableControls(); }
    ~ControlesDesativados() { m_q.EnableControls(); }

private:
    db::Query &m_q;
};

} // namespace

// Goes by name, and a parameter the statement does not have is passed over without an error. A
// misspelt name in Params therefore stays unnoticed here and leaves the statement's own parameter
// unbound.
void InstrucaoComParametros::ligaParametros(db::Query &q) const
{
    for (const auto &[nome, valor] : Params)
        if (db::Parametro *p = q.FindParam(nome)) {
            // A Decimal held in a QVariant is a registered custom type, so it is recognised by its
            // type id and bound through the decimal setter instead of as a generic value.
            if (valor.userType() == qMetaTypeId<Decimal>())
                p->setAsDecimal(valor.value<Decimal>());
            else
                p->setValue(valor);
        }
}

ListaIntegracaoDDA::ListaIntegracaoDDA(db::Connection &conn)
    : Q_Parametros(conn), Q_Empresa(conn), Q_IntegracaoDDA(conn), Q_TituloPagar(conn), m_conn(&conn)
{
    Q_Parametros.Name = QStringLiteral("Q_Parametros");
    // PERMISSAO_SIMILAR_USUARIO is a count of the session user's entries for the parameter record.
    // confirmaItem reads 0 as "may not confirm a title whose open amount differs from the
    // boleto's".
    Q_Parametros.SQL = QStringList{
        QStringLiteral("SELECT P.ID_PARAMETRO_ELETRONICO_DDA, P.UTILIZA_DDA, P.TIPO_BANCO, P.LAYOUT,"),
        QStringLiteral("       P.UTILIZA_SIMILARIDADE, P.MARGEM_VALOR, P.OCORRENCIA_DESCONTO, P.OCORRENCIA_ACRESCIMO,"),
        QStringLiteral("       CASE P.TIPO_BANCO WHEN 'BR' THEN 'Bradesco' WHEN 'SA' THEN 'Santander' ELSE '' END DESCRICAO_TIPO,"),
        QStringLiteral("       (SELECT COUNT(*) FROM KALVE_FIN.PARAMETRO_DDA_USUARIO U"),
        QStringLiteral("         WHERE U.ID_PARAMETRO_ELETRONICO_DDA = P.ID_PARAMETRO_ELETRONICO_DDA"),
        QStringLiteral("           AND UPPER(U.USUARIO) = USUARIO()) PERMISSAO_SIMILAR_USUARIO"),
        QStringLiteral("  FROM KALVE_FIN.PARAMETRO_ELETRONICO_DDA P"),
        QStringLiteral(" ORDER BY P.ID_PARAMETRO_ELETRONICO_DDA"),
    };

    // The code as a sign blank and two digits, as the ERP has always shown it ("###" when it
    // does not fit).
    Q_Empresa.Name = QStringLiteral("Q_Empresa");
    // Code 7 becomes "( 07) " before the name, through 100 + 7 and the last two digits; -5 becomes
    // "(-05) " through 100 + 5; 120 becomes "(###) ". The row for code 0 stands for all companies,
    // which the searches accept as "no company filter".
    Q_Empresa.SQL = QStringList{
        QStringLiteral("SELECT E.CODIGO_EMPRESA,"),
        QStringLiteral("       '(' || CASE WHEN E.CODIGO_EMPRESA BETWEEN 0 AND 99"),
        QStringLiteral("                   THEN ' ' || SUBSTR(CAST(100 + E.CODIGO_EMPRESA AS VARCHAR(20)), 2, 2)"),
        QStringLiteral("                   WHEN E.CODIGO_EMPRESA BETWEEN -99 AND -1"),
        QStringLiteral("                   THEN '-' || SUBSTR(CAST(100 - E.CODIGO_EMPRESA AS VARCHAR(20)), 2, 2)"),
        QStringLiteral("                   ELSE '###' END || ') ' || E.RAZAO_SOCIAL DESCRICAO"),
        QStringLiteral("  FROM KALVE_FIS.EMPRESA E"),
        QStringLiteral(" WHERE E.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM KALVE.EMPRESAS_PERMITIDAS P)"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT 0, '( 00) TODAS' FROM KALVE.DUAL"),
        QStringLiteral(" ORDER BY 2"),
    };

    // TRUNC(DATA_ARQUIVO) is the first ten characters of the date's ISO text on both servers.
    const QString dataPagfor = QStringLiteral("CAST(PE.DATA AS VARCHAR(30))");
    // The cast gives the parameter a declared text type and a width of 60 characters. A name used
    // through this lambda needs an entry in kTextosLista, because Localiza binds the names of that
    // table and no others of this kind.
    const auto texto = [](const char *nome) { return QStringLiteral("CAST(:%1 AS VARCHAR(60))").arg(QLatin1String(nome)); };
    Q_IntegracaoDDA.Name = QStringLiteral("Q_IntegracaoDDA");
    // The joins to the modality and payment tables can return one boleto in several rows, which
    // the counting, marking and rereading code has to allow for. The WHERE clause must stay at the
    // end, without an ORDER BY, because releLinha appends one more AND line to this text. The
    // batch's date is cut from its ISO text: day from position 9, month from 6, year from 1, and
    // "00:00" where the time is empty.
    Q_IntegracaoDDA.SQL = QStringList{
        QStringLiteral("SELECT H.CODIGO_BANCO,"),
        QStringLiteral("       I.ID_IMPORTACAO_DDA_ITEM, I.ID_IMPORTACAO_DDA, I.CODIGO_FORNECEDOR, I.CNPJ_FORNECEDOR,"),
        QStringLiteral("       I.NOME_FORNECEDOR, I.CODIGO_BANCO_FORNECEDOR,"),
        QStringLiteral("       CASE WHEN COALESCE(I.DIGITO_AGENCIA_FORNECEDOR, '') <> ''"),
        QStringLiteral("            THEN COALESCE(I.AGENCIA_FORNECEDOR, '') || '-' || I.DIGITO_AGENCIA_FORNECEDOR"),
        QStringLiteral("            ELSE I.AGENCIA_FORNECEDOR END AGENCIA_FORNECEDOR,"),
        QStringLiteral("       CASE WHEN COALESCE(I.DIGITO_CONTA_FORNECEDOR, '') <> ''"),
        QStringLiteral("            THEN COALESCE(CAST(I.NUMERO_CONTA_FORNECEDOR AS VARCHAR(20)), '') || '-' || I.DIGITO_CONTA_FORNECEDOR"),
        QStringLiteral("            ELSE CAST(I.NUMERO_CONTA_FORNECEDOR AS VARCHAR(20)) END CONTA_FORNECEDOR,"),
        QStringLiteral("       I.NUMERO_PAGAMENTO, I.NOSSO_NUMERO, I.SEU_NUMERO, I.DATA_VENCIMENTO, I.DATA_EMISSAO_DOC,"),
        QStringLiteral("       I.VALOR_DOC, I.VALOR_DESCONTO, I.VALOR_ACRESCIMO, I.VALOR_PAGAMENTO,"),
        // the modality's and the return's texts in the program's language, bound by Localiza
        QStringLiteral("       CASE I.MODALIDADE_PAGAMENTO"),
        QStringLiteral("            WHEN '01' THEN %1").arg(texto("MOD_01")),
        QStringLiteral("            WHEN '02' THEN %1").arg(texto("MOD_02")),
        QStringLiteral("            WHEN '03' THEN %1").arg(texto("MOD_03")),
        QStringLiteral("            WHEN '05' THEN %1").arg(texto("MOD_05")),
        QStringLiteral("            WHEN '08' THEN %1").arg(texto("MOD_08")),
        QStringLiteral("            WHEN '30' THEN"),
        QStringLiteral("                 CASE WHEN H.CODIGO_BANCO = 237 AND :layout = 'CNAB240' THEN %1").arg(texto("MOD_PROPRIO")),
        QStringLiteral("                      WHEN H.CODIGO_BANCO = 237 THEN %1").arg(texto("MOD_RASTREAMENTO")),
        QStringLiteral("                      WHEN H.CODIGO_BANCO = 33 THEN %1").arg(texto("MOD_PROPRIO")),
        QStringLiteral("                      ELSE %1 END").arg(texto("MOD_RASTREAMENTO")),
        QStringLiteral("            WHEN '31' THEN"),
        QStringLiteral("                 CASE WHEN H.CODIGO_BANCO = 237 AND :layout = 'CNAB240' THEN %1").arg(texto("MOD_OUTROS")),
        QStringLiteral("                      WHEN H.CODIGO_BANCO = 237 THEN %1").arg(texto("MOD_TERCEIROS")),
        QStringLiteral("                      WHEN H.CODIGO_BANCO = 33 THEN %1").arg(texto("MOD_OUTROS_SANTANDER")),
        QStringLiteral("                      ELSE %1 END").arg(texto("MOD_TERCEIROS")),
        QStringLiteral("       END MODALIDADE_PAGAMENTO,"),
        QStringLiteral("       I.DATA_EFETIVACAO_PAG, I.MOEDA, I.SITUACAO_AGENDAMENTO, I.ATUALIZADO, I.ID_HISTORICO_OCORRENCIA,"),
        QStringLiteral("       T.CODIGO_EMPRESA CODIGO_EMPRESA_TITULO, T.CODIGO_EMPRESA_LOCAL,"),
        QStringLiteral("       T.SEQUENCIAL_TITULO_PAGAR CHAVE_TIT, T.NUMERO_TITULO NUMERO_TIT, T.DATA_EMISSAO DATA_EMISSAO_TIT,"),
        QStringLiteral("       T.DATA_VENCIMENTO DATA_VENCIMENTO_TIT, T.CODIGO_FORNECEDOR CODIGO_FORNECEDOR_TIT, T.VALOR VALOR_TIT,"),
        QStringLiteral("       F.RAZAO_SOCIAL RAZAO_FORNECEDOR_TIT,"),
        QStringLiteral("       (SELECT A.VALOR_ABERTO FROM KALVE_FIN.V_TITULO_PAGAR_ABERTO A"),
        QStringLiteral("         WHERE A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) VALOR_ABERTO_TIT,"),
        QStringLiteral("       N.NOTA_ENTRADA, N.ESPECIE, N.SERIE, N.VALOR_TOTAL VALOR_TOTAL_NOTA,"),
        QStringLiteral("       MD.CODIGO CODIGO_MODELO_DOCUMENTO,"),
        QStringLiteral("       TM.DESCRICAO_MODALIDADE MODALIDADE_PAGAMENTO_TIT, TM.VALOR VALOR_MODALIDADE, TM.ID_TITULO_PAGAR_MODALIDADE,"),
        QStringLiteral("       IPE.SEQUENCIAL_PAGAMENTO REMESSA,"),
        QStringLiteral("       SUBSTR(%1, 9, 2) || '/' || SUBSTR(%1, 6, 2) || '/' || SUBSTR(%1, 1, 4) || ' ' ||").arg(dataPagfor),
        QStringLiteral("       COALESCE(NULLIF(SUBSTR(%1, 12, 5), ''), '00:00') DATA,").arg(dataPagfor),
        QStringLiteral("       CASE IPE.RETORNO WHEN 'O' THEN %1 WHEN 'R' THEN %2 END RETORNO,").arg(texto("RET_OK"), texto("RET_RECUSADO")),
        QStringLiteral("       PE.DATA_PAGAMENTO"),
        QStringLiteral("  FROM KALVE_FIN.IMPORTACAO_DDA H"),
        QStringLiteral("  JOIN KALVE_FIN.IMPORTACAO_DDA_ITEM I ON I.ID_IMPORTACAO_DDA = H.ID_IMPORTACAO_DDA"),
        QStringLiteral("  LEFT JOIN KALVE_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = I.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("  LEFT JOIN KALVE_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"),
        QStringLiteral("  LEFT JOIN KALVE_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("  LEFT JOIN KALVE_FIS.MODELO_DOCUMENTO_EFD MD ON MD.ID_MODELO_DOCUMENTO_EFD = N.ID_MODELO_DOCUMENTO_EFD"),
        QStringLiteral("  LEFT JOIN KALVE_FIN.TITULO_PAGAR_MODALIDADE TM ON TM.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("  LEFT JOIN KALVE_FIN.ITEM_PAGAMENTO_ELETRONICO IPE ON IPE.ID_TITULO_PAGAR_MODALIDADE = TM.ID_TITULO_PAGAR_MODALIDADE"),
        QStringLiteral("  LEFT JOIN KALVE_FIN.PAGAMENTO_ELETRONICO PE ON PE.SEQUENCIAL_PAGAMENTO = IPE.SEQUENCIAL_PAGAMENTO"),
        QStringLiteral(" WHERE (H.CODIGO_EMPRESA = :CODIGO_EMPRESA OR :CODIGO_EMPRESA = 0)"),
        QStringLiteral("   AND SUBSTR(CAST(H.DATA_ARQUIVO AS VARCHAR(30)), 1, 10) BETWEEN :DATA_INICIAL AND :DATA_FINAL"),
        QStringLiteral("   AND H.CODIGO_BANCO = :CODIGO_BANCO"),
    };
    // A Post changes the cached row alone; the database is written when the AfterPost handler
    // calls ApplyUpdates inside its transaction, between the server calls that must come before
    // and after it.
    Q_IntegracaoDDA.CachedUpdates = true;
    // Just the tick, the title link and the occurrence are stored. The remaining title, note and
    // payment columns come from joins and are read again after the post. The row is found by its
    // old key.
    UpdateIntegracaoDDA.ModifySQL = QStringList{
        QStringLiteral("UPDATE KALVE_FIN.IMPORTACAO_DDA_ITEM"),
        QStringLiteral("   SET ATUALIZADO = :ATUALIZADO,"),
        QStringLiteral("       SEQUENCIAL_TITULO_PAGAR = :CHAVE_TIT,"),
        QStringLiteral("       ID_HISTORICO_OCORRENCIA = :ID_HISTORICO_OCORRENCIA"),
        QStringLiteral(" WHERE ID_IMPORTACAO_DDA_ITEM = :OLD_ID_IMPORTACAO_DDA_ITEM"),
    };
    // A post checks its row itself, locked, as the list shows it (exigeLinhaComoLida): the stored
    // title of a boleto whose title is gone reads as none there, as in the list.
    UpdateIntegracaoDDA.ConfereValores = false;
    Q_IntegracaoDDA.UpdateObject = &UpdateIntegracaoDDA;

    // The open amount is computed by the server for its current date, so the same title can
    // qualify on one day and not on another. Both branches of the amount condition below use this
    // rounded expression.
    const QString aberto = QStringLiteral("ROUND(VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, DATA_SERVIDOR()), 2)");
    Q_TituloPagar.Name = QStringLiteral("Q_TituloPagar");
    // Decides whether one given title may be linked: unpaid, of a supplier in list 10, of the
    // chosen company, linked to no boleto yet and without a payment modality. With similar = 0 the
    // open amount must reach the boleto's amount; with 1 it must lie within perc percent of it, so
    // 100.00 and 5 accept 95.00 to 105.00.
    Q_TituloPagar.SQL = QStringList{
        QStringLiteral("SELECT T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, T.DATA_EMISSAO, T.DATA_VENCIMENTO,"),
        QStringLiteral("       T.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, T.VALOR, T.CODIGO_EMPRESA, T.CODIGO_EMPRESA_LOCAL,"),
        QStringLiteral("       VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, DATA_SERVIDOR()) VALOR_ABERTO"),
        QStringLiteral("  FROM KALVE_FIN.TITULO_PAGAR T"),
        QStringLiteral("  LEFT JOIN KALVE_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"),
        QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar"),
        QStringLiteral("   AND T.DATA_BAIXA IS NULL"),
        QStringLiteral("   AND T.CODIGO_FORNECEDOR IN (SELECT CAST(C.NUMERO AS INTEGER) FROM KALVE.CLAUSULA_IN C WHERE C.CHAVE = 10)"),
        QStringLiteral("   AND (T.CODIGO_EMPRESA_LOCAL = :codigo_empresa_local OR :codigo_empresa_local = 0)"),
        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM KALVE_FIN.IMPORTACAO_DDA_ITEM DI"),
        QStringLiteral("                    WHERE DI.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)"),
        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM KALVE_FIN.TITULO_PAGAR_MODALIDADE TM"),
        QStringLiteral("                    WHERE TM.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)"),
        QStringLiteral("   AND ((:similar = 0 AND %1 >= ROUND(CAST(:valor AS NUMERIC(15,2)), 2))").arg(aberto),
        QStringLiteral("     OR (:similar = 1 AND %1 BETWEEN ROUND(:valor - :valor * CAST(:perc AS NUMERIC(15,6)) / 100.0, 6)").arg(aberto),
        QStringLiteral("                                 AND ROUND(:valor + :valor * CAST(:perc AS NUMERIC(15,6)) / 100.0, 6)))"),
    };

    instalaEventos();
}

ListaIntegracaoDDA::~ListaIntegracaoDDA() = default;

// The handlers capture this, so they hold for this object at its address; a list that was copied
// or moved would leave them pointing at the old one.
void ListaIntegracaoDDA::instalaEventos()
{
    Q_IntegracaoDDA.BeforePost = [this](db::Query &q) { Q_IntegracaoDDABeforePost(q); };
    Q_IntegracaoDDA.AfterPost = [this](db::Query &q) { Q_IntegracaoDDAAfterPost(q); };
    Q_IntegracaoDDA.AfterOpen = [this](db::Query &q) { Q_IntegracaoDDAAfterOpen(q); };
}

// ---------------------------------------------------------------- parameters

QString ListaIntegracaoDDA::tipoBanco() const
{
    // The cast lets a const method use the dataset's non-const accessors; the record is read and
    // the cursor stays where it is. The three parameter methods below do the same.
    auto &q = const_cast<db::Query &>(Q_Parametros);
    // A closed or empty parameter set gives an empty text rather than an error. codigoBanco then
    // answers 237, and mensagemLayout reports that there is no layout.
    return q.Active() && !q.IsEmpty() ? q.FieldByName(QStringLiteral("TIPO_BANCO")).AsString() : QString();
}

QString ListaIntegracaoDDA::layout() const
{
    auto &q = const_cast<db::Query &>(Q_Parametros);
    return q.Active() && !q.IsEmpty() ? q.FieldByName(QStringLiteral("LAYOUT")).AsString() : QString();
}

bool ListaIntegracaoDDA::utilizaSimilaridade() const
{
    auto &q = const_cast<db::Query &>(Q_Parametros);
    // Similarity also governs the server work of a post: when this is false,
    // Q_IntegracaoDDAAfterPost stores the row but makes no hand-over, undo or occurrence, and no
    // double-payment question is asked.
    return q.Active() && !q.IsEmpty() && q.FieldByName(QStringLiteral("UTILIZA_SIMILARIDADE")).AsInteger() == 1;
}

Decimal ListaIntegracaoDDA::margemValor() const
{
    auto &q = const_cast<db::Query &>(Q_Parametros);
    // Without a parameter record the margin is zero, which narrows the similar range to the
    // boleto's own amount.
    return q.Active() && !q.IsEmpty() ? q.FieldByName(QStringLiteral("MARGEM_VALOR")).AsDecimal() : Decimal();
}

// Every type but "SA", the empty one included, searches with bank 237.
int ListaIntegracaoDDA::codigoBanco() const { return tipoBanco() == QLatin1String("SA") ? 33 : 237; }

// ---------------------------------------------------------------- showing and searching

AberturaIntegracaoDDA ListaIntegracaoDDA::abre() { return abre(EmpresaAtual(*m_conn)); }

// Prepares the window's starting values and reopens the two lookup sets, but does not open the
// boleto list. Closing before opening makes both show what is stored now.
AberturaIntegracaoDDA ListaIntegracaoDDA::abre(const QVariant &empresaAtual)
{
    Q_Empresa.Close();
    Q_Empresa.Open();
    Q_Parametros.Close();
    Q_Parametros.Open();

    AberturaIntegracaoDDA r;
    const QString descricao =
        Q_Parametros.IsEmpty() ? QString() : Q_Parametros.FieldByName(QStringLiteral("DESCRICAO_TIPO")).AsString();
    r.Caption = QCoreApplication::translate("TF_IntegracaoDDA", "Integração DDA - ") + descricao;
    // A session without a current company leaves r.empresa empty and gives a notice. Code 0 is
    // treated alike, as it would otherwise match the row that stands for all companies.
    if (empresaAtual.isNull() || empresaAtual.toLongLong() == 0) {
        r.aviso = QCoreApplication::translate("TF_IntegracaoDDA", "A sessão não tem empresa atual. Selecione uma empresa.");
    } else if (!Q_Empresa.Locate(QStringLiteral("CODIGO_EMPRESA"), empresaAtual) ||
               Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger() == 0) {
        // "( 00) TODAS" is a choice of the user's, never a stand-in for a company that is not offered
        r.aviso = QCoreApplication::translate("TF_IntegracaoDDA",
                                              "A empresa atual da sessão (%1) não está entre as empresas permitidas. "
                                              "Selecione uma empresa.")
                      .arg(empresaAtual.toString());
    } else {
        r.empresa = empresaAtual.toLongLong();
    }
    // Remembered also when empty, so that exigeEmpresa stops an import or a link until a company
    // has been chosen.
    m_empresa = r.empresa;
    // The server's date is used, not the workstation's, so that stations with different clocks
    // start on the same period: yesterday and today. The dates are handed back to the caller and
    // not yet kept as the remembered search.
    r.dataFinal = DataServidor(*m_conn).date();
    r.dataInicial = r.dataFinal.addDays(-1);
    return r;
}

bool ListaIntegracaoDDA::Localiza(std::optional<qint64> empresa, const QDate &dataInicial, const QDate &dataFinal)
{
    // The search is remembered before anything can fail or return early, because releLista and
    // postaEmLote repeat it through the overload without arguments.
    m_empresa = empresa;
    m_dataInicial = dataInicial;
    m_dataFinal = dataFinal;
    m_pesquisou = true;
    if (!Q_Parametros.Active())
        Q_Parametros.Open();

    // Closed before the company is tested: with no company the old rows must not stay on screen as
    // if they answered this search.
    Q_IntegracaoDDA.Close();
    if (!empresa)
        return false;
    Q_IntegracaoDDA.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(*empresa);
    for (const auto &[nome, data] : {std::pair{QStringLiteral("DATA_INICIAL"), dataInicial},
                                     std::pair{QStringLiteral("DATA_FINAL"), dataFinal}}) {
        db::Parametro &p = Q_IntegracaoDDA.ParamByName(nome);
        // An invalid date becomes Null, and a BETWEEN with a Null bound selects no row. An
        // open-ended period is therefore not possible by leaving a date out.
        if (data.isValid())
            p.setAsDate(data);
        else
            p.Clear();
    }
    Q_IntegracaoDDA.ParamByName(QStringLiteral("CODIGO_BANCO")).setAsInteger(codigoBanco());
    // The texts are bound at each search instead of being written into the SQL, so a list opened
    // after a change of language shows the new one.
    for (const auto &[nome, texto] : kTextosLista)
        Q_IntegracaoDDA.ParamByName(QLatin1String(nome)).setAsString(QCoreApplication::translate("TF_IntegracaoDDA", texto));
    const QString lay = layout();
    db::Parametro &pLayout = Q_IntegracaoDDA.ParamByName(QStringLiteral("layout"));
    // With a Null layout the test for CNAB240 is not true, so bank 237 falls through to its second
    // branch: modality 30 reads as tracking and 31 as third-party titles.
    if (lay.isEmpty())
        pLayout.Clear();
    else
        pLayout.setAsString(lay);
    Q_IntegracaoDDA.Open();
    return temLinhas();
}

bool ListaIntegracaoDDA::Localiza()
{
    // Before the first search there are no remembered dates, so the server's yesterday and today
    // stand in, the same period that abre proposes. m_empresa may already have been set by abre.
    if (!m_pesquisou) {
        const QDate hoje = DataServidor(*m_conn).date();
        return Localiza(m_empresa, hoje.addDays(-1), hoje);
    }
    return Localiza(m_empresa, m_dataInicial, m_dataFinal);
}

void ListaIntegracaoDDA::Q_IntegracaoDDAAfterOpen(db::Query &DataSet)
{
    // The file's order, on every server: a clerk working by position finds each boleto where it
    // was after a search, also a row just stored (PostgreSQL hands an updated row back last).
    DataSet.OrdenaPorInteiros({QStringLiteral("ID_IMPORTACAO_DDA_ITEM"), QStringLiteral("ID_TITULO_PAGAR_MODALIDADE")});
    // FindField is used so that a name absent from the result is skipped instead of raising an
    // error.
    for (const char *nome : kCamposValor)
        if (db::Campo *c = DataSet.FindField(QLatin1String(nome))) {
            // An amount column that only holds Nulls comes back untyped on SQLite.
            if (c->DataType == db::TipoCampo::Texto || c->DataType == db::TipoCampo::Desconhecido)
                c->DataType = db::TipoCampo::Decimal;
            c->DisplayFormat = kFormatoValor;
        }
}

// ---------------------------------------------------------------- supplier group

void ListaIntegracaoDDA::ListaFornecedoresCNPJ(const QString &cnpj, qint64 fornecedor)
{
    // The list may still hold the suppliers of the row handled before, so it is emptied first;
    // otherwise the title check would accept titles of a different supplier group.
    LimpaClausulaIn(*m_conn, kListaFornecedores);
    if (fornecedor != 0)
        InsereClausulaIn(*m_conn, kListaFornecedores, QVariant(int(fornecedor)));

    const QString raiz = RaizCnpjDaLista(cnpj);
    db::Query q(*m_conn);
    // UNION, not UNION ALL: a supplier whose own number and head office share the root meets both
    // conditions and must enter the list once.
    q.SQL = QStringList{
        QStringLiteral("SELECT F.CODIGO_FORNECEDOR FROM KALVE_MAT.FORNECEDOR F"),
        QStringLiteral(" WHERE RAIZ_CNPJ(F.CGC) = :CNPJ"),
        QStringLiteral("UNION"),
        QStringLiteral("SELECT F.CODIGO_FORNECEDOR FROM KALVE_MAT.FORNECEDOR F"),
        QStringLiteral(" WHERE RAIZ_CNPJ(F.CGC_MATRIZ) = :CNPJ"),
    };
    // :CNPJ stands in the statement twice, so the loop binds whatever parameters the dataset holds
    // instead of relying on one lookup by name.
    for (db::Parametro &p : q.Params())
        p.setAsString(raiz);
    q.Open();
    // The codes are collected and the query closed before the inserts, so that no result set is
    // open on the connection while the list is being written.
    QList<qint64> codigos;
    for (q.First(); !q.Eof(); q.Next())
        codigos << q.Fields(0).AsInteger();
    q.Close();
    // The boleto's own supplier was already inserted above, before the search by root, and is left
    // out here so that it does not enter twice. It thus stays in the list even when its registered
    // number has a different root.
    for (qint64 codigo : std::as_const(codigos))
        if (codigo != fornecedor)
            InsereClausulaIn(*m_conn, kListaFornecedores, QVariant(int(codigo)));
}

// The row just stored, as the server has it now: confirming hands the boleto over to the title's
// payment, whose modality and batch the PAGFOR band shows at once. An item listed once per
// modality record of its title keeps its rows until the next search: reopening the list here
// would move the rows under a caller that goes through them.
bool ListaIntegracaoDDA::releLinha()
{
    db::Query &q = Q_IntegracaoDDA;
    // True here means "nothing left for the caller to do". It covers a batch, which switches
    // m_releLinha off and reads the whole list at its end, and a row still being edited, whose
    // input a refresh would overwrite.
    if (!m_releLinha || !q.Active() || q.IsEmpty() || q.State() != db::EstadoDataset::Navegando)
        return true;
    db::Campo &campoItem = q.FieldByName(QStringLiteral("ID_IMPORTACAO_DDA_ITEM"));
    const qint64 item = campoItem.AsInteger();
    // Counts the rows of this item and stops at two, since the answer needed is just whether it is
    // listed once. False makes releLinhaAtual and the handling of a changed boleto read the whole
    // list instead.
    int naLista = 0;
    for (int i = 0; i < q.RecordCount() && naLista < 2; ++i)
        naLista += q.valorNaLinha(i, campoItem.Index()).toLongLong() == item;
    if (naLista != 1)
        return false;
    db::Query linha(*m_conn);
    // The same statement and the same parameter values as the search, narrowed to one item. A row
    // that no longer meets the search is therefore not found, and the fresh row has the same
    // columns as the one it replaces.
    linha.SQL = q.SQL;
    linha.SQL << QStringLiteral("   AND I.ID_IMPORTACAO_DDA_ITEM = :ID_ITEM_RELIDO");
    // The type is copied along with the value, so that a Null parameter, such as a missing layout,
    // keeps the type it had in the search.
    for (db::Parametro &p : q.Params()) {
        db::Parametro &copia = linha.ParamByName(p.Name);
        copia.DataType = p.DataType;
        copia.setValue(p.Value());
    }
    linha.ParamByName(QStringLiteral("ID_ITEM_RELIDO")).setAsInteger(item);
    linha.Open();
    if (linha.RecordCount() != 1)
        return false;   // gone, or no longer in the search
    q.RefreshRecord(linha);
    return true;
}

qint64 ListaIntegracaoDDA::exigeEmpresa() const
{
    // An empty optional means that nothing was chosen; 0 is a valid answer and means all
    // companies. After the message, Abort raises the silent exception, so callers need no check of
    // their own.
    if (!m_empresa) {
        Mensagens::atual().erro(QCoreApplication::translate("TF_IntegracaoDDA", "Selecione uma empresa! Por favor, verifique!"));
        Abort();
    }
    return *m_empresa;
}

void ListaIntegracaoDDA::listaFornecedoresDaLinha()
{
    db::Campo &fornecedor = Q_IntegracaoDDA.FieldByName(QStringLiteral("CODIGO_FORNECEDOR"));
    // A Null supplier is passed as 0, which ListaFornecedoresCNPJ takes as "none known": the list
    // then comes from the CNPJ root alone.
    ListaFornecedoresCNPJ(Q_IntegracaoDDA.FieldByName(QStringLiteral("CNPJ_FORNECEDOR")).AsString(),
                          fornecedor.IsNull() ? 0 : fornecedor.AsInteger());
}

// ---------------------------------------------------------------- server calls

// Each statement prepared once for the list's life: a batch runs the same calls for every row.
db::Query &ListaIntegracaoDDA::instrucao(const QStringList &sql)
{
    // Keyed by the full SQL text, so two callers with the same text share one query. A caller that
    // reads rows must close it before binding again and must not keep it open across another use
    // of that text.
    std::unique_ptr<db::Query> &q = m_instrucoes[sql.join(QLatin1Char('\n'))];
    if (!q) {
        q = std::make_unique<db::Query>(*m_conn);
        q->SQL = sql;
    }
    return *q;
}

// The server's routines run inside the post's transaction (or the batch's): the occurrence, the
// stored row and the hand-over commit together or not at all.
void ListaIntegracaoDDA::chamaServidor(const QStringList &sql, const QList<QPair<QString, QVariant>> &valores)
{
    db::Query &q = instrucao(sql);
    for (const auto &[nome, valor] : valores)
        q.ParamByName(nome).setValue(valor);
    // Also used for the SELECT statements that call a server function: they run for their effect
    // and their result is not read.
    q.ExecSQL();
}

std::optional<Decimal> ListaIntegracaoDDA::valorAbertoTitulo(qint64 chave)
{
    db::Query &q = instrucao({QStringLiteral("SELECT VALOR_ABERTO(SEQUENCIAL_TITULO_PAGAR, DATA_SERVIDOR()) VALOR_ABERTO"),
                              QStringLiteral("  FROM KALVE_FIN.TITULO_PAGAR"),
                              QStringLiteral(" WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR")});
    // The query is kept between calls, so a result left open, for instance by an exception, is
    // closed before the new key is bound.
    q.Close();
    q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setAsInteger(chave);
    q.Open();
    // Empty when the title no longer exists, which is different from an open amount of zero.
    // Callers then skip the comparison with the boleto's amount. The value is copied out before
    // the query is closed.
    const std::optional<Decimal> r = q.IsEmpty() ? std::nullopt : std::optional<Decimal>(centavos(q.Fields(0).AsDecimal()));
    q.Close();
    return r;
}

// Must be called from inside a catch block: in a batch the bare throw passes on the exception
// being handled, and with none in progress it would end the program.
void ListaIntegracaoDDA::falhaOcorrencia(qint64 chave, const Exception &erro)
{
    // A batch is replayed row by row after its rollback, and the replay says it.
    if (m_emLote)
        throw;
    // The server's own text is no sentence for the clerk: it goes under the details.
    if (dynamic_cast<const EDatabaseError *>(&erro) && !dynamic_cast<const EBancoOcupado *>(&erro))
        Mensagens::atual().erroComDetalhes(mensagemFalhaOcorrencia(chave, {}), erro.mensagem());
    else
        Mensagens::atual().erro(mensagemFalhaOcorrencia(chave, erro.mensagem()));
    // The clerk has had the message by now, so a silent EAbort takes over. It leaves
    // registraOcorrencia through its callers and reaches the AfterPost handler, where the
    // transaction is given up and the row put back in edit.
    Abort();
}

// Called from AfterPost within its transaction, for a confirmed row whose two amounts differ. The
// stored difference is positive and the occurrence type carries the direction: open 105.00 against
// a boleto of 100.00 is a discount of 5.00, open 95.00 an addition of 5.00.
void ListaIntegracaoDDA::registraOcorrencia(qint64 chave, Decimal valorAberto, Decimal valorDoc)
{
    const bool desconto = valorAberto > valorDoc;
    const Decimal diferenca = centavos(desconto ? valorAberto - valorDoc : valorDoc - valorAberto);
    const QString campoTipo = desconto ? QStringLiteral("OCORRENCIA_DESCONTO") : QStringLiteral("OCORRENCIA_ACRESCIMO");
    const QVariant tipo = Q_Parametros.FieldByName(campoTipo).Value();
    try {
        // The key is fetched before the insert because it is needed twice, in the occurrence and
        // on the boleto's row, where a later untick finds it.
        const qint64 id = ProximoSequencial(*m_conn, QStringLiteral("KALVE_FIN.SQ_HISTORICO_OCORRENCIA"));
        chamaServidor(
            QStringList{
                QStringLiteral("INSERT INTO KALVE_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, ID_OCORRENCIA_PAGAR,"),
                QStringLiteral("       SEQUENCIAL_TITULO_PAGAR, DATA, USUARIO, COMPLEMENTO, OBSERVACAO, DATA_CRIACAO)"),
                QStringLiteral("VALUES (:ID_HISTORICO_OCORRENCIA, :ID_OCORRENCIA_PAGAR, :SEQUENCIAL_TITULO_PAGAR,"),
                QStringLiteral("        DATA_SERVIDOR(), USUARIO(), :COMPLEMENTO, :OBSERVACAO, DATA_HORA_SERVIDOR())"),
            },
            {{QStringLiteral("ID_HISTORICO_OCORRENCIA"), id},
             {QStringLiteral("ID_OCORRENCIA_PAGAR"), tipo},
             {QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave},
             // The title windows read it back as a number in the session's format.
             {QStringLiteral("COMPLEMENTO"), diferenca.toString(-1, db::Formatos::separadorDecimal)},
             {QStringLiteral("OBSERVACAO"), L("INTEGRAÇÃO DDA")}});

        // The key goes onto the cached row and reaches the database with the ApplyUpdates that
        // follows in AfterPost. The guard lives until the end of the try block, so the handlers
        // are back before any catch runs.
        EventosSuspensos suspensos(Q_IntegracaoDDA);
        Q_IntegracaoDDA.Edit();
        Q_IntegracaoDDA.FieldByName(QStringLiteral("ID_HISTORICO_OCORRENCIA")).setAsInteger(id);
        Q_IntegracaoDDA.Post();
    } catch (const EAbort &) {
        // The catch clauses run from the specific to the general. A silent abort and a lost
        // connection pass through unchanged, because the message about a failed occurrence would
        // be a second or misleading one.
        throw;
    } catch (const ESemConexao &) {
        throw;   // the connection's own message says it; nothing of the occurrence stayed
    } catch (const Exception &e) {
        falhaOcorrencia(chave, e);
    } catch (const std::exception &e) {
        // An exception from outside the program's own hierarchy is wrapped, its text read as
        // UTF-8, so that falhaOcorrencia has one type to deal with.
        falhaOcorrencia(chave, Exception(QString::fromUtf8(e.what())));
    }
}

// ---------------------------------------------------------------- post handlers

void ListaIntegracaoDDA::Q_IntegracaoDDABeforePost(db::Query &DataSet)
{
    // A title that already has a payment modality must keep its boleto. The key is compared with
    // the value first read, so changes to other fields of such a row still go through; a changed
    // key is put back before the abort, leaving the row in edit with its valid title.
    db::Campo &chave = DataSet.FieldByName(QStringLiteral("CHAVE_TIT"));
    if (!vazio(DataSet.FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO_TIT"))) &&
        !mesmoValor(chave.Value(), chave.OldValue())) {
        Mensagens::atual().erro(mensagemTituloAtualizado());
        chave.setValue(chave.OldValue());
        Abort();
    }

    // The occurrence key is kept in a member for AfterPost, because unticking clears the field
    // here and the record could not be found for deletion afterwards. A row without an occurrence
    // sets the member to 0, so that a key from an earlier post is not deleted by mistake.
    db::Campo &ocorrencia = DataSet.FieldByName(QStringLiteral("ID_HISTORICO_OCORRENCIA"));
    if (DataSet.FieldByName(QStringLiteral("ATUALIZADO")).AsInteger() != 0) {
        v_id_Historico_Ocorrencia = ocorrencia.IsNull() ? 0 : ocorrencia.AsInteger();
    } else if (ocorrencia.IsNull()) {
        v_id_Historico_Ocorrencia = 0;
    } else {
        v_id_Historico_Ocorrencia = ocorrencia.AsInteger();
        ocorrencia.Clear();
    }
}

// A post stores the row and what its state asks of the server in one transaction: confirmed,
// the occurrence of the difference, the row with its title, then the hand-over, which finds the
// boleto by the stored link; unconfirmed, the undo, the occurrence's removal, then the row. A
// failure of any step leaves none of them behind.
void ListaIntegracaoDDA::Q_IntegracaoDDAAfterPost(db::Query &DataSet)
{
    db::Campo &chaveTit = DataSet.FieldByName(QStringLiteral("CHAVE_TIT"));
    db::Campo &ocorrencia = DataSet.FieldByName(QStringLiteral("ID_HISTORICO_OCORRENCIA"));
    // Taken after BeforePost has run, so for an unticked row it is already Null. It serves to take
    // back a key that registraOcorrencia put on the row when a later step fails.
    const QVariant ocorrenciaAntes = ocorrencia.Value();
    // The server routines run under similarity and with a title on the row. Otherwise the post
    // comes down to the check and the update of the boleto's own row.
    const bool comServidor = utilizaSimilaridade() && !chaveTit.IsNull();
    const bool atualizado = DataSet.FieldByName(QStringLiteral("ATUALIZADO")).AsInteger() == 1;
    const qint64 chave = comServidor ? chaveTit.AsInteger() : 0;
    try {
        db::Transacao transacao(*m_conn);
        // Has to be the first step inside the transaction: it locks the row, and the undo or
        // hand-over below must not run on a state that another station has already changed.
        exigeLinhaComoLida(DataSet);
        if (comServidor && !atualizado) {
            chamaServidor(QStringList{QStringLiteral("SELECT DESFAZER_TITULO_DDA(:p_sequencial_titulo_pagar) FROM KALVE.DUAL")},
                          {{QStringLiteral("p_sequencial_titulo_pagar"), chave}});
            // The member was set by BeforePost for this same row. Zero means that the confirmation
            // had caused no difference to record.
            if (v_id_Historico_Ocorrencia > 0)
                chamaServidor(QStringList{QStringLiteral("DELETE FROM KALVE_FIN.HISTORICO_OCORRENCIA"),
                                          QStringLiteral(" WHERE ID_HISTORICO_OCORRENCIA = :id_historico_ocorrencia")},
                              {{QStringLiteral("id_historico_ocorrencia"), v_id_Historico_Ocorrencia}});
        } else if (comServidor && ocorrencia.IsNull()) {
            // Reached when the row has no occurrence yet, so a confirmed row posted again does not
            // record the same difference twice. A title that no longer exists gives no amount and
            // no occurrence.
            const std::optional<Decimal> aberto = valorAbertoTitulo(chave);
            const Decimal valorDoc = centavos(DataSet.FieldByName(QStringLiteral("VALOR_DOC")).AsDecimal());
            if (aberto && *aberto != valorDoc)
                registraOcorrencia(chave, *aberto, valorDoc);
        }
        // Writes the cached row, with the occurrence key when one was just created. It stands
        // after the undo and before the hand-over, as the latter looks the boleto up by the link
        // stored here.
        Q_IntegracaoDDA.ApplyUpdates();
        if (comServidor && atualizado)
            chamaServidor(
                QStringList{QStringLiteral("SELECT ATUALIZA_TITULO_DDA(:p_sequencial_titulo_pagar, :p_id_importacao_dda,"),
                            QStringLiteral("       :p_codigo_banco) FROM KALVE.DUAL")},
                {{QStringLiteral("p_sequencial_titulo_pagar"), chave},
                 {QStringLiteral("p_id_importacao_dda"), DataSet.FieldByName(QStringLiteral("ID_IMPORTACAO_DDA")).AsInteger()},
                 {QStringLiteral("p_codigo_banco"), DataSet.FieldByName(QStringLiteral("CODIGO_BANCO")).AsInteger()}});
        transacao.confirma();
    } catch (const EBoletoAlterado &) {
        // In a batch this exception makes postaEmLote roll everything back and go through the rows
        // one at a time, where the same case arrives here again without the flag and gets its
        // message.
        if (m_emLote)
            throw;
        // The clerk's change was made on a row that is no longer stored so: dropped, and the row
        // shown as it is now.
        const qint64 item = DataSet.FieldByName(QStringLiteral("ID_IMPORTACAO_DDA_ITEM")).AsInteger();
        // Cancelling may move the cursor, so the item's number is taken beforehand and the row
        // searched for again. When the single row cannot be refreshed, the whole search is
        // repeated.
        Q_IntegracaoDDA.CancelUpdates();
        Q_IntegracaoDDA.Locate(QStringLiteral("ID_IMPORTACAO_DDA_ITEM"), item);
        if (!releLinha())
            releLista(item);
        Mensagens::atual().aviso(mensagemBoletoAlterado());
        Abort();
    } catch (...) {
        // Inside a batch its rollback and replay deal with the rows; otherwise the row stays in
        // edit with the clerk's change, without the occurrence key that went with the rollback.
        if (!m_emLote && Q_IntegracaoDDA.Active() && !Q_IntegracaoDDA.IsEmpty()) {
            // The dataset has already left edit by the time AfterPost runs, so it is put back for
            // the clerk to correct or cancel. Assigning the earlier occurrence value removes a key
            // whose record went with the rollback; keeping it would make the next attempt skip the
            // occurrence.
            Q_IntegracaoDDA.Edit();
            if (ocorrencia.Value() != ocorrenciaAntes)
                ocorrencia.setValue(ocorrenciaAntes);
        }
        throw;
    }
    // Reached after the transaction is confirmed, so the cached change is not given up while the
    // database could still refuse it. Within a batch it runs ahead of the batch's own commit,
    // which is why a failed batch drops the cache and reads the list again.
    Q_IntegracaoDDA.CommitUpdates();
    releLinha();
}

// The row as stored, locked until the post's transaction ends (PostgreSQL's row lock; on SQLite
// the transaction already holds the database's write lock): another station that changed the
// link, the confirmation or the occurrence since this list was read stops the post, so that a
// boleto is never handed over, or its hand-over undone, twice.
void ListaIntegracaoDDA::exigeLinhaComoLida(db::Query &DataSet)
{
    // The sub-select yields Null when the linked title no longer exists, just as the outer join of
    // the list does; comparing the raw link would report such a boleto as changed.
    QStringList sql{
        QStringLiteral("SELECT I.ATUALIZADO, I.ID_HISTORICO_OCORRENCIA,"),
        QStringLiteral("       (SELECT T.SEQUENCIAL_TITULO_PAGAR FROM KALVE_FIN.TITULO_PAGAR T"),
        QStringLiteral("         WHERE T.SEQUENCIAL_TITULO_PAGAR = I.SEQUENCIAL_TITULO_PAGAR) CHAVE_TIT"),
        QStringLiteral("  FROM KALVE_FIN.IMPORTACAO_DDA_ITEM I"),
        QStringLiteral(" WHERE I.ID_IMPORTACAO_DDA_ITEM = :ID_IMPORTACAO_DDA_ITEM"),
    };
    if (m_conn->isPostgreSQL())
        sql << QStringLiteral("   FOR UPDATE OF I");
    db::Query &q = instrucao(sql);
    q.Close();
    q.ParamByName(QStringLiteral("ID_IMPORTACAO_DDA_ITEM"))
        .setAsInteger(DataSet.FieldByName(QStringLiteral("ID_IMPORTACAO_DDA_ITEM")).AsInteger());
    q.Open();
    if (q.IsEmpty()) {   // gone with its import, overwritten meanwhile
        q.Close();
        throw EBoletoAlterado();
    }
    // The arguments are in the order tick, title, occurrence, while the SELECT returns the
    // occurrence second; hence the indexes 0, 2, 1. The values are copied into the struct before
    // the query is closed.
    const EstadoBoleto guardado = EstadoBoleto::de(q.Fields(0).Value(), q.Fields(2).Value(), q.Fields(1).Value());
    q.Close();
    // OldValue is the value as read from the server. The current value already holds the clerk's
    // change and would differ from the stored one at every real edit.
    const auto lido = [&](const char *campo) { return DataSet.FieldByName(QLatin1String(campo)).OldValue(); };
    // Also a row of an item listed once per modality record of its title, whose other row was
    // stored from here and which was not read again: what it shows is no longer stored, and
    // posting it would hand the boleto over, or write its occurrence, a second time.
    if (guardado != EstadoBoleto::de(lido("ATUALIZADO"), lido("CHAVE_TIT"), lido("ID_HISTORICO_OCORRENCIA")))
        throw EBoletoAlterado();
}

// ---------------------------------------------------------------- paying a title twice

// Whether posting the row hands its boleto over anew: confirmed with a title, and not so as stored.
bool ListaIntegracaoDDA::entregaNova(db::Query &DataSet) const
{
    // Besides a fresh tick, a changed title on a row that was already confirmed counts as new,
    // since the payment then concerns another title. A confirmed row posted without either change
    // does not bring the question up again.
    db::Campo &atualizado = DataSet.FieldByName(QStringLiteral("ATUALIZADO"));
    db::Campo &chave = DataSet.FieldByName(QStringLiteral("CHAVE_TIT"));
    return utilizaSimilaridade() && atualizado.AsInteger() == 1 && !chaveVazia(chave) &&
           (atualizado.OldValue().toInt() != 1 || !mesmoValor(chave.Value(), chave.OldValue()));
}

QString ListaIntegracaoDDA::boletoNaLinha(int linha)
{
    // Reads the given row by index without moving the cursor, so it can be used while going
    // through the list.
    db::Query &q = Q_IntegracaoDDA;
    const auto valor = [&](const char *campo) { return q.valorNaLinha(linha, q.FieldByName(QLatin1String(campo)).Index()); };
    return BoletoDaEntrega(valor("ID_IMPORTACAO_DDA_ITEM").toLongLong(), valor("NOSSO_NUMERO").toString(),
                           valor("SEU_NUMERO").toString());
}

// The title comes as an argument because, when linking by hand, the row does not carry it yet.
EntregaPretendida ListaIntegracaoDDA::entregaDaLinha(qint64 titulo)
{
    db::Query &q = Q_IntegracaoDDA;
    const qint64 item = q.FieldByName(QStringLiteral("ID_IMPORTACAO_DDA_ITEM")).AsInteger();
    return EntregaPretendida{item, titulo, centavos(q.FieldByName(QStringLiteral("VALOR_DOC")).AsDecimal()),
                             BoletoDaEntrega(item, q.FieldByName(QStringLiteral("NOSSO_NUMERO")).AsString(),
                                             q.FieldByName(QStringLiteral("SEU_NUMERO")).AsString())};
}

// The boletos a mass change hands over anew, in the order given: linked rows whose check box
// goes from unticked to ticked (novo: the state a row gets from the state it has).
QList<EntregaPretendida> ListaIntegracaoDDA::entregasAoMarcar(const QList<qint64> &itens,
                                                              const std::function<int(int atual)> &novo)
{
    QList<EntregaPretendida> r;
    // Without similarity a tick hands nothing over, so there is nothing to ask about.
    if (!utilizaSimilaridade())
        return r;
    db::Query &q = Q_IntegracaoDDA;
    const int cItem = q.FieldByName(QStringLiteral("ID_IMPORTACAO_DDA_ITEM")).Index();
    const int cChave = q.FieldByName(QStringLiteral("CHAVE_TIT")).Index();
    const int cAtualizado = q.FieldByName(QStringLiteral("ATUALIZADO")).Index();
    const int cValor = q.FieldByName(QStringLiteral("VALOR_DOC")).Index();
    QHash<qint64, int> linhaDoItem;
    // Goes from the last row to the first, and insert replaces an earlier entry, so an item listed
    // several times ends up with its first row, the same one that estadosNaLista keeps.
    for (int linha = q.RecordCount() - 1; linha >= 0; --linha)
        linhaDoItem.insert(q.valorNaLinha(linha, cItem).toLongLong(), linha);
    for (qint64 item : itens) {
        const auto l = linhaDoItem.constFind(item);
        if (l == linhaDoItem.constEnd() || chaveVazia(q.valorNaLinha(*l, cChave)))
            continue;
        const int atual = q.valorNaLinha(*l, cAtualizado).toInt();
        // Rows already ticked are left out, as are those that the change would not tick. In an
        // inversion this leaves the rows going from unticked to ticked.
        if (atual == 1 || novo(atual) != 1)
            continue;
        const QVariant valor = q.valorNaLinha(*l, cValor);
        r << EntregaPretendida{item, q.valorNaLinha(*l, cChave).toLongLong(),
                               valor.isNull() ? Decimal()
                                              : centavos(db::converteParaTipo(valor, db::TipoCampo::Decimal).value<Decimal>()),
                               boletoNaLinha(*l)};
    }
    return r;
}

// The boletos to leave out of a hand-over because it may pay their titles twice, as the clerk
// (or the command line) decided.
QSet<qint64> ListaIntegracaoDDA::recusaPagamentoEmDobro(const QList<EntregaPretendida> &entregas)
{
    // The result holds the items to leave out, so an empty set means "go ahead with everything".
    // Aceitar returns before the reasons are even looked up.
    QSet<qint64> recusados;
    if (entregas.isEmpty() || m_duplicidade == Duplicidade::Aceitar)
        return recusados;
    const QHash<qint64, QStringList> motivos = MotivosPagamentoEmDobro(*m_conn, entregas);
    if (motivos.isEmpty())
        return recusados;
    if (m_duplicidade == Duplicidade::Perguntar) {
        // The detailed question for a single boleto is asked when the whole hand-over consists of
        // that one; otherwise the clerk gets a summary of the entries with their reasons.
        const QString pergunta = motivos.size() == 1 && entregas.size() == 1
                                     ? PerguntaPagamentoEmDobro(entregas.first(), motivos.value(entregas.first().item))
                                     : PerguntaPagamentoEmDobro(entregas, motivos);
        // One answer covers the whole hand-over, with No preset. Yes lets everything through; No
        // drops the boletos that have a reason and keeps the others, so 2 doubtful ones among 10
        // leave 8 to be posted.
        if (Mensagens::atual().confirmaPadraoNao(pergunta) == Resposta::Sim)
            return recusados;
    }
    for (const EntregaPretendida &e : entregas)
        if (motivos.contains(e.item)) {
            recusados.insert(e.item);
            // Under Omitir nobody is asked, so the boletos left out are noted with their reasons
            // for the caller to report.
            if (m_duplicidade == Duplicidade::Omitir)
                m_omitidos << Omitido{e, motivos.value(e.item)};
        }
    return recusados;
}

// A boleto ticked while pending is handed over as it gets its title: the same question first;
// No leaves the row as it was.
void ListaIntegracaoDDA::exigeSemPagamentoEmDobro(qint64 titulo)
{
    db::Query &q = Q_IntegracaoDDA;
    // Linking a row that is not ticked hands nothing over, so the question can wait until it is
    // confirmed.
    if (!utilizaSimilaridade() || q.FieldByName(QStringLiteral("ATUALIZADO")).AsInteger() != 1)
        return;
    if (recusaPagamentoEmDobro({entregaDaLinha(titulo)}).isEmpty())
        return;
    // Cancel drops the edit, and Abort then ends the caller before the title is copied and posted.
    q.Cancel();
    Abort();
}

// ---------------------------------------------------------------- confirming

void ListaIntegracaoDDA::confirmaItem()
{
    // Posts the tick the clerk has just set, then checks what is on the row. A row without a
    // title, or one whose difference the user may not accept, is unticked again by a second post.
    db::Query &q = Q_IntegracaoDDA;
    if (q.EmEdicao()) {
        // Asked before the post, because by the time AfterPost returns the boleto has already been
        // handed over and committed.
        if (entregaNova(q) &&
            !recusaPagamentoEmDobro({entregaDaLinha(q.FieldByName(QStringLiteral("CHAVE_TIT")).AsInteger())}).isEmpty()) {
            q.Cancel();
            return;
        }
        q.Post();
    }
    if (!q.Active() || q.IsEmpty())
        return;

    if (chaveVazia(q.FieldByName(QStringLiteral("CHAVE_TIT")))) {
        Mensagens::atual().erro(QCoreApplication::translate(
            "TF_IntegracaoDDA", "Não existe título referente ao DDA selecionado para ser gerado o PAGFOR! Por favor, "
                                "verifique!"));
        q.Edit();
        q.FieldByName(QStringLiteral("ATUALIZADO")).setAsInteger(0);
        q.Post();
        return;
    }

    // Remembered so that the cursor can be brought back at the end if posting or rereading moved
    // it.
    std::optional<qint64> item = q.FieldByName(QStringLiteral("ID_IMPORTACAO_DDA_ITEM")).AsInteger();
    // This runs after the post above, so the stored tick may have caused a hand-over already.
    // Unticking through a normal post makes AfterPost undo it and delete the occurrence in one
    // transaction.
    if (utilizaSimilaridade() && q.FieldByName(QStringLiteral("ATUALIZADO")).AsInteger() == 1) {
        const std::optional<Decimal> aberto = valorAbertoTitulo(q.FieldByName(QStringLiteral("CHAVE_TIT")).AsInteger());
        const Decimal valorDoc = centavos(q.FieldByName(QStringLiteral("VALOR_DOC")).AsDecimal());
        if (aberto && *aberto != valorDoc &&
            Q_Parametros.FieldByName(QStringLiteral("PERMISSAO_SIMILAR_USUARIO")).AsInteger() == 0) {
            Mensagens::atual().aviso(QCoreApplication::translate(
                "TF_IntegracaoDDA", "Usuário não possui permissão para vincular títulos similares ao Documento DDA. "
                                    "Por favor, verifique  a parametrização nos Parametros Pagamento Eletrônico!"));
            // Clearing the number switches off the repositioning at the end, and the cursor stays
            // where the second post leaves it.
            item.reset();
            q.Edit();
            q.FieldByName(QStringLiteral("ATUALIZADO")).setAsInteger(0);
            q.Post();
        }
    }

    if (item && q.FieldByName(QStringLiteral("ID_IMPORTACAO_DDA_ITEM")).AsInteger() != *item)
        q.Locate(QStringLiteral("ID_IMPORTACAO_DDA_ITEM"), *item);
}

// ---------------------------------------------------------------- marking all rows

void ListaIntegracaoDDA::marcaTodos(const QList<qint64> &itensNaOrdem)
{
    marcacaoEmMassa(
        Marcacao::Marca, itensNaOrdem,
        QCoreApplication::translate(
            "TF_IntegracaoDDA",
            "Só é permitido Marcar Todos se tiver listado até 1000 registros. Por favor, verifique os filtros! "));
}

void ListaIntegracaoDDA::desmarcaTodos(const QList<qint64> &itensNaOrdem)
{
    marcacaoEmMassa(
        Marcacao::Desmarca, itensNaOrdem,
        QCoreApplication::translate(
            "TF_IntegracaoDDA",
            "Só é permitido Desmarcar Todos se tiver listado até 1000 registros. Por favor, verifique os filtros! "));
}

void ListaIntegracaoDDA::inverteSelecao(const QList<qint64> &itensNaOrdem)
{
    marcacaoEmMassa(
        Marcacao::Inverte, itensNaOrdem,
        QCoreApplication::translate(
            "TF_IntegracaoDDA",
            "Só é permitido Inverter Seleção se tiver listado até 1000 registros. Por favor, verifique os filtros! "));
}

// Ticks the linked rows of the list, or unticks them with desfaz, and returns how many boletos
// were chosen for it. Unlike the three marking commands it has no limit of 1000 rows.
int ListaIntegracaoDDA::confirmaVinculados(bool desfaz)
{
    db::Query &q = Q_IntegracaoDDA;
    if (!q.Active() || q.IsEmpty())
        return 0;
    // Settles a row still in edit before the list is read by index, so that the values examined
    // below are those the list really holds.
    q.CheckBrowseMode();
    const int campoItem = q.FieldByName(QStringLiteral("ID_IMPORTACAO_DDA_ITEM")).Index();
    const int campoChave = q.FieldByName(QStringLiteral("CHAVE_TIT")).Index();
    const int campoAtualizado = q.FieldByName(QStringLiteral("ATUALIZADO")).Index();
    const int alvo = desfaz ? 0 : 1;
    QList<qint64> itens;   // in the list's order, an item listed once per modality record once
    for (int linha = 0; linha < q.RecordCount(); ++linha) {
        // Skips rows without a title and rows already in the wanted state: when confirming, the
        // ticked ones; when undoing, those not ticked. Posting them again would repeat the server
        // calls for nothing.
        if (chaveVazia(q.valorNaLinha(linha, campoChave)) || (q.valorNaLinha(linha, campoAtualizado).toInt() == 1) == !desfaz)
            continue;
        const qint64 item = q.valorNaLinha(linha, campoItem).toLongLong();
        // Comparing with the last entry is enough because AfterOpen sorts the rows by item, which
        // puts the repetitions next to each other: 7, 7, 9 gives 7, 9.
        if (itens.isEmpty() || itens.last() != item)
            itens << item;
    }
    if (!desfaz) {
        const QSet<qint64> recusados = recusaPagamentoEmDobro(entregasAoMarcar(itens, [](int) { return 1; }));
        itens.removeIf([&](qint64 item) { return recusados.contains(item); });
    }
    if (itens.isEmpty())
        return 0;
    // Taken before the batch moves the cursor, so that the user returns to the same boleto after
    // the list is read again.
    const qint64 atual = itemAtual();
    postaEmLote(itens, [&] {
        q.Edit();
        q.FieldByName(QStringLiteral("ATUALIZADO")).setAsInteger(alvo);
        q.Post();
    });
    releLista(atual);
    return int(itens.size());
}

void ListaIntegracaoDDA::marcacaoEmMassa(Marcacao modo, const QList<qint64> &itens, const QString &mensagemLimite)
{
    db::Query &q = Q_IntegracaoDDA;
    if (!q.Active() || q.IsEmpty())
        return;
    // Tested before anything is posted or asked, so a list over the limit is left untouched.
    if (q.RecordCount() > kLimiteMarcacao) {
        Mensagens::atual().erro(mensagemLimite);
        return;
    }
    q.CheckBrowseMode();
    const int campo = q.FieldByName(QStringLiteral("ID_IMPORTACAO_DDA_ITEM")).Index();
    QSet<qint64> listados;
    // The caller gives the items in the order in which they are to be posted. An empty list stands
    // for the dataset's own order, which the loop below collects, repetitions included.
    QList<qint64> ordem = itens;
    for (int linha = 0; linha < q.RecordCount(); ++linha) {
        listados.insert(q.valorNaLinha(linha, campo).toLongLong());
        if (itens.isEmpty())
            ordem << q.valorNaLinha(linha, campo).toLongLong();
    }
    // Rows of one item follow each other when its title has several modality records; inverting
    // them one by one would undo the first inversion.
    QList<qint64> aPostar;
    qint64 anterior = 0;
    for (qint64 item : std::as_const(ordem)) {
        // Items the caller names that are no longer in the list are passed over. Repetitions are
        // dropped just for the inversion, and by comparison with the item before, so they must
        // follow each other.
        if ((modo == Marcacao::Inverte && item == anterior) || !listados.contains(item))
            continue;
        aPostar << item;
        anterior = item;
    }
    if (modo != Marcacao::Desmarca) {
        // Unticking hands nothing over and skips the question. The function passed tells the state
        // a row would get: 1 when marking, and when inverting 1 for a row that is not ticked now.
        const QSet<qint64> recusados = recusaPagamentoEmDobro(
            entregasAoMarcar(aPostar, [modo](int atual) { return modo == Marcacao::Marca || atual != 1 ? 1 : 0; }));
        aPostar.removeIf([&](qint64 item) { return recusados.contains(item); });
    }
    if (aPostar.isEmpty())
        return;
    const qint64 atual = itemAtual();
    postaEmLote(aPostar, [&] {
        db::Campo &atualizado = q.FieldByName(QStringLiteral("ATUALIZADO"));
        int novo = modo == Marcacao::Marca ? 1 : 0;
        // The new state is read from the row as it is posted, not worked out beforehand. When a
        // failed batch is repeated on the list read afresh, the rollback has restored the earlier
        // state and the inversion gives the same result.
        if (modo == Marcacao::Inverte)
            novo = atualizado.AsInteger() == 1 ? 0 : 1;
        q.Edit();
        atualizado.setAsInteger(novo);
        q.Post();
    });
    releLista(atual);
}

// The next row first: a batch mostly goes through the list in its own order.
bool ListaIntegracaoDDA::vaiParaItem(qint64 item)
{
    db::Query &q = Q_IntegracaoDDA;
    const QString campo = QStringLiteral("ID_IMPORTACAO_DDA_ITEM");
    if (q.FieldByName(campo).AsInteger() == item)
        return true;
    // On the last row there is no next one, so the search by key follows at once. When the next
    // row is the wrong one the cursor has already moved, which does no harm because Locate goes by
    // the key.
    if (q.RecNo() < q.RecordCount()) {
        q.Next();
        if (q.FieldByName(campo).AsInteger() == item)
            return true;
    }
    return q.Locate(campo, item);
}

// Posts many rows, each through the full before-post and after-post steps, in one transaction:
// the server calls and the stored rows commit together at the end instead of three commits per
// row. Any failure rolls the whole batch back, reads the list again as stored and posts the same
// rows once more one at a time, committing each as a single post does: the failing row then stops
// the work with its own message, and the rows before it stay stored, as they always did.
void ListaIntegracaoDDA::postaEmLote(const QList<qint64> &itens, const std::function<void()> &posta)
{
    // Works through the current list and ends with the cursor on whichever row it reached last;
    // callers note the user's item beforehand and call releLista afterwards.
    db::Query &q = Q_IntegracaoDDA;
    ControlesDesativados desativados(q);
    // The state on which the clerk decided, taken before the first post changes the rows. After a
    // failure it shows which boletos another station has changed in the meantime.
    const QHash<qint64, EstadoBoleto> lidos = estadosNaLista();
    // a row listed once per modality record is read again with the whole list afterwards
    const QScopedValueRollback<bool> semReler(m_releLinha, false);
    bool falhou = false;
    {
        // The flag is limited to this inner block. It makes the handlers throw without showing
        // messages; in the repetition below it is off again, so the failing row speaks for itself.
        const QScopedValueRollback<bool> lote(m_emLote, true);
        // A transaction already open is committed first, so that a rollback of the batch takes
        // back the batch and nothing that was done earlier.
        if (m_conn->InTransaction())
            m_conn->Commit();
        m_conn->StartTransaction();
        try {
            for (qint64 item : itens)
                if (vaiParaItem(item))
                    posta();
            m_conn->Commit();
        } catch (...) {
            // The transaction may already be over when the failure arrives, and then there is
            // nothing left to roll back. The exception itself goes no further, because the
            // repetition brings the error up again for the row concerned.
            if (m_conn->InTransaction())
                m_conn->Rollback();
            falhou = true;
        }
    }
    if (!falhou)
        return;
    // The failing post can leave its row in edit. That edit and the cached changes of rows now
    // rolled back must go before the search is repeated, or they would survive as changes the
    // database does not have.
    if (q.State() != db::EstadoDataset::Navegando)
        q.Cancel();
    q.CancelUpdates();
    // Repeats the remembered search, so the list again shows what is stored after the rollback.
    Localiza();
    // A row another station changed since the clerk's list was read is left as that station left
    // it: the clerk decided on what is no longer there.
    const QHash<qint64, EstadoBoleto> agora = estadosNaLista();
    bool alterados = false;
    for (qint64 item : itens) {
        // A boleto that left the list, or whose tick, title or occurrence differs from the first
        // reading, is skipped: unticked when the clerk chose it and ticked now by another station,
        // it is not posted a second time.
        if (!agora.contains(item) || agora.value(item) != lidos.value(item)) {
            alterados = true;
            continue;
        }
        // Outside the batch flag, each post commits its own transaction. An exception leaves the
        // function here, so the rows after it are not attempted.
        if (vaiParaItem(item))
            posta();
    }
    // Shown once after the loop, however many rows were skipped.
    if (alterados)
        Mensagens::atual().aviso(mensagemBoletoAlterado());
}

ListaIntegracaoDDA::EstadoBoleto ListaIntegracaoDDA::EstadoBoleto::de(const QVariant &atualizado, const QVariant &titulo,
                                                                      const QVariant &ocorrencia)
{
    // Null and 0 give the same state for the tick, the title and the occurrence. A row whose tick
    // was stored as 0 after being Null therefore does not count as changed.
    return EstadoBoleto{atualizado.toInt(), chaveVazia(titulo) ? 0 : titulo.toLongLong(),
                        chaveVazia(ocorrencia) ? 0 : ocorrencia.toLongLong()};
}

// Each listed item's link and confirmation; an item no longer listed is absent.
QHash<qint64, ListaIntegracaoDDA::EstadoBoleto> ListaIntegracaoDDA::estadosNaLista()
{
    QHash<qint64, EstadoBoleto> r;
    db::Query &q = Q_IntegracaoDDA;
    if (!q.Active())
        return r;
    const auto indice = [&](const char *campo) { return q.FieldByName(QLatin1String(campo)).Index(); };
    const int cItem = indice("ID_IMPORTACAO_DDA_ITEM"), cAtualizado = indice("ATUALIZADO"), cChave = indice("CHAVE_TIT"),
              cOcorrencia = indice("ID_HISTORICO_OCORRENCIA");
    // an item listed once per modality record of its title: its first row, the one a batch finds
    for (int linha = 0; linha < q.RecordCount(); ++linha) {
        const qint64 item = q.valorNaLinha(linha, cItem).toLongLong();
        if (!r.contains(item))
            r.insert(item, EstadoBoleto::de(q.valorNaLinha(linha, cAtualizado), q.valorNaLinha(linha, cChave),
                                            q.valorNaLinha(linha, cOcorrencia)));
    }
    return r;
}

qint64 ListaIntegracaoDDA::itemAtual()
{
    db::Query &q = Q_IntegracaoDDA;
    // 0 stands for "no current row", and releLista then leaves the cursor where the search puts
    // it.
    return q.Active() && !q.IsEmpty() ? q.FieldByName(QStringLiteral("ID_IMPORTACAO_DDA_ITEM")).AsInteger() : 0;
}

// The whole list as stored after a batch, back on the row the user was on.
void ListaIntegracaoDDA::releLista(qint64 item)
{
    db::Query &q = Q_IntegracaoDDA;
    Localiza();
    if (temLinhas() && item != 0)
        q.Locate(QStringLiteral("ID_IMPORTACAO_DDA_ITEM"), item);
}

// ---------------------------------------------------------------- linking by hand

// Runs the title check for the current row; true when the title qualifies.
bool ListaIntegracaoDDA::verificaTitulo(const QVariant &chave)
{
    // The supplier list must be filled before the query opens, since the SQL reads it from
    // KALVE.CLAUSULA_IN. On success Q_TituloPagar stays open on the title found, which is where
    // copiaTitulo takes its values from.
    listaFornecedoresDaLinha();
    Q_TituloPagar.Close();
    Q_TituloPagar.ParamByName(QStringLiteral("codigo_empresa_local")).setAsInteger(exigeEmpresa());
    db::Parametro &pChave = Q_TituloPagar.ParamByName(QStringLiteral("sequencial_titulo_pagar"));
    // A Null key matches no title, so the check fails in the normal way instead of raising an
    // error.
    if (chave.isNull())
        pChave.Clear();
    else
        pChave.setAsInteger(chave.toLongLong());
    Q_TituloPagar.ParamByName(QStringLiteral("valor"))
        .setAsDecimal(centavos(Q_IntegracaoDDA.FieldByName(QStringLiteral("VALOR_DOC")).AsDecimal()));
    // The margin is bound in either case because the parameter stands in the statement, but it has
    // effect just when similar is 1.
    Q_TituloPagar.ParamByName(QStringLiteral("perc")).setAsDecimal(margemValor());
    Q_TituloPagar.ParamByName(QStringLiteral("similar")).setAsInteger(utilizaSimilaridade() ? 1 : 0);
    Q_TituloPagar.Open();
    return !Q_TituloPagar.IsEmpty();
}

void ListaIntegracaoDDA::copiaTitulo()
{
    // Needs a successful verificaTitulo just before and the row in edit. Apart from the key, the
    // values are for display: the update statement stores none of them, but they fill the row at
    // once, before any reread.
    for (const auto &colunas : kColunasTitulo)
        Q_IntegracaoDDA.FieldByName(QLatin1String(colunas[0]))
            .setValue(Q_TituloPagar.FieldByName(QLatin1String(colunas[1])).Value());
}

void ListaIntegracaoDDA::limpaTitulo()
{
    // Clears the same ten columns that copiaTitulo fills, so that no number, supplier or amount of
    // the former title stays beside an empty key. Posting is left to the caller.
    for (const auto &colunas : kColunasTitulo)
        Q_IntegracaoDDA.FieldByName(QLatin1String(colunas[0])).Clear();
}

void ListaIntegracaoDDA::validaChave(const QString &textoDigitado)
{
    db::Query &q = Q_IntegracaoDDA;
    // Leaving the key cell without having edited it must not start a title check or a message.
    if (!q.EmEdicao())
        return;
    // A title that already has a payment modality is not checked here; if its key was changed,
    // BeforePost refuses it with a message and puts the old key back.
    if (!vazio(q.FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO_TIT"))))
        return;

    const QString texto = textoDigitado.trimmed();
    // An emptied cell means unlinking. The row stays in edit, and the change is stored with its
    // next post.
    if (texto.isEmpty()) {
        limpaTitulo();
        return;
    }
    const QVariant chave = db::converteParaTipo(texto, db::TipoCampo::Inteiro);
    // The abort leaves the row in edit with what was typed, so the clerk can correct the key.
    // Nothing has been copied from the title at this point.
    if (!verificaTitulo(chave)) {
        Mensagens::atual().aviso(mensagemNaoEncontrado(q.FieldByName(QStringLiteral("NOME_FORNECEDOR")).AsString()));
        Abort();
    }
    // Comes after the check, because the question needs a title that qualifies, and before the
    // copy, so that a No leaves the row without a trace of it.
    exigeSemPagamentoEmDobro(chave.toLongLong());
    copiaTitulo();
    q.Post();
    q.CommitUpdates();
}

CandidatosTitulo ListaIntegracaoDDA::sqlCandidatos()
{
    // The statements returned are run later by the caller and read supplier list 10 at that
    // moment. Filling the list for another row in between would change the candidates they find.
    listaFornecedoresDaLinha();

    const Decimal valor = centavos(Q_IntegracaoDDA.FieldByName(QStringLiteral("VALOR_DOC")).AsDecimal());
    // The amount condition stands on the outer select, over the captions, so that the dialogs can
    // add their own " AND "column" ..." line after it.
    const QStringList base{
        QStringLiteral("SELECT * FROM ("),
        QStringLiteral("SELECT T.SEQUENCIAL_TITULO_PAGAR \"Chave Título\","),
        QStringLiteral("       T.NUMERO_TITULO \"N° Titulo\","),
        QStringLiteral("       %1 \"Valor\",").arg(expressaoMoeda(QStringLiteral("T.VALOR"))),
        QStringLiteral("       F.RAZAO_SOCIAL \"Razão Social Fornecedor\","),
        QStringLiteral("       F.RAZAO_SOCIAL \"Nome Fantasia Fornecedor\","),
        QStringLiteral("       VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, DATA_SERVIDOR()) \"Valor Aberto\""),
        QStringLiteral("  FROM KALVE_FIN.TITULO_PAGAR T"),
        QStringLiteral("  JOIN KALVE_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"),
        QStringLiteral(" WHERE T.DATA_BAIXA IS NULL"),
        QStringLiteral("   AND T.CODIGO_FORNECEDOR IN (SELECT CAST(C.NUMERO AS INTEGER) FROM KALVE.CLAUSULA_IN C WHERE C.CHAVE = 10)"),
        QStringLiteral("   AND (T.CODIGO_EMPRESA_LOCAL = :codigo_empresa OR :codigo_empresa = 0)"),
        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM KALVE_FIN.IMPORTACAO_DDA_ITEM DI"),
        QStringLiteral("                    WHERE DI.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)"),
        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM KALVE_FIN.TITULO_PAGAR_MODALIDADE TM"),
        QStringLiteral("                    WHERE TM.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)"),
        QStringLiteral(") CANDIDATOS"),
    };
    // The conditions below refer to the caption "Valor Aberto" of the inner select, which is why
    // they can be added after the closing parenthesis. Renaming that caption means changing this
    // expression too.
    const QString aberto = QStringLiteral("ROUND(\"Valor Aberto\", 2)");
    const QPair<QString, QVariant> empresa{QStringLiteral("codigo_empresa"), exigeEmpresa()};
    const QPair<QString, QVariant> pValor{QStringLiteral("Valor"), QVariant::fromValue(valor)};

    CandidatosTitulo r;
    r.similaridade = utilizaSimilaridade();
    r.generica.SQL = base;
    // The general choice offers titles whose open amount is at least the boleto's, the same rule
    // that verificaTitulo applies without similarity.
    r.generica.SQL << QStringLiteral(" WHERE %1 >= ROUND(CAST(:Valor AS NUMERIC(15,2)), 2)").arg(aberto);
    r.generica.Params = {empresa, pValor};

    r.correspondentes.SQL = base;
    // The exact matches: for a boleto of 100.00, the titles with 100.00 still open.
    r.correspondentes.SQL << QStringLiteral(" WHERE %1 = ROUND(CAST(:Valor AS NUMERIC(15,2)), 2)").arg(aberto);
    r.correspondentes.Params = {empresa, pValor};

    // The range is exact, not rounded to cents: 5 % around 999.99 starts at 949.9905.
    const Decimal margem = valor * margemValor() / Decimal(100);
    // The similar titles leave out the exact matches, so that no title appears in both selections:
    // with 100.00 and 5 %, titles from 95.00 to 105.00 except 100.00 itself.
    r.similares.SQL = base;
    r.similares.SQL << QStringLiteral(" WHERE %1 BETWEEN CAST(:Valor_Inicial AS NUMERIC(15,6)) AND CAST(:Valor_Final AS NUMERIC(15,6))")
                           .arg(aberto)
                    << QStringLiteral("   AND %1 <> ROUND(CAST(:Valor AS NUMERIC(15,2)), 2)").arg(aberto);
    r.similares.Params = {empresa,
                          {QStringLiteral("Valor_Inicial"), QVariant::fromValue(valor - margem)},
                          {QStringLiteral("Valor_Final"), QVariant::fromValue(valor + margem)},
                          pValor};
    return r;
}

void ListaIntegracaoDDA::escolheChave(const QVariant &chave)
{
    db::Query &q = Q_IntegracaoDDA;
    // Closing the choice without picking a title ends here and leaves the row as it was.
    if (!chave.isValid() || chave.isNull())
        return;
    // Unlike validaChave, this answers with a message, because the clerk has picked a title
    // explicitly and would otherwise see nothing happen.
    if (!vazio(q.FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO_TIT")))) {
        Mensagens::atual().erro(mensagemTituloAtualizado());
        return;
    }
    q.Edit();
    const QVariant titulo = db::converteParaTipo(chave, db::TipoCampo::Inteiro);
    // The chosen title is checked again under the rules for typed keys. It may have been paid or
    // linked elsewhere while the choice was open, and the general selection can offer amounts
    // outside the similar range.
    if (!verificaTitulo(titulo)) {
        Mensagens::atual().aviso(mensagemNaoEncontrado(q.FieldByName(QStringLiteral("NOME_FORNECEDOR")).AsString()));
        Abort();
    }
    exigeSemPagamentoEmDobro(titulo.toLongLong());
    copiaTitulo();
    q.Post();
    q.CommitUpdates();
}

// ---------------------------------------------------------------- automatic linking

bool ListaIntegracaoDDA::btnVincularClick(const std::function<bool()> &pesquisa)
{
    db::Query &q = Q_IntegracaoDDA;
    // The question comes first and the test for rows second, so an empty list also gets the
    // question and then goes straight to the search at the end.
    if (Mensagens::atual().confirma(QCoreApplication::translate("TF_IntegracaoDDA", "Deseja vincular os registros pendentes? ")) == Resposta::Sim && temLinhas()) {
        const qint64 empresa = exigeEmpresa();
        q.CheckBrowseMode();
        const int cItem = q.FieldByName(QStringLiteral("ID_IMPORTACAO_DDA_ITEM")).Index();
        const int cChave = q.FieldByName(QStringLiteral("CHAVE_TIT")).Index();
        const int cCnpj = q.FieldByName(QStringLiteral("CNPJ_FORNECEDOR")).Index();
        const int cFornecedor = q.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Index();
        const int cValor = q.FieldByName(QStringLiteral("VALOR_DOC")).Index();
        const int cVencimento = q.FieldByName(QStringLiteral("DATA_VENCIMENTO")).Index();
        const int cAtualizado = q.FieldByName(QStringLiteral("ATUALIZADO")).Index();
        QList<PendenteVinculo> pendentes;
        QHash<qint64, QString> marcados;   // ticked while pending: the boleto as the clerk tells it
        for (int linha = 0; linha < q.RecordCount(); ++linha) {
            // Rows that already have a title are passed over; the automatic linking does not
            // replace a link.
            if (!chaveVazia(q.valorNaLinha(linha, cChave)))
                continue;
            PendenteVinculo p;
            p.item = q.valorNaLinha(linha, cItem).toLongLong();
            // The description is taken now, while the row index is at hand; it is needed later if
            // the link turns out to hand the boleto over.
            if (q.valorNaLinha(linha, cAtualizado).toInt() == 1)
                marcados.insert(p.item, boletoNaLinha(linha));
            p.cnpj = q.valorNaLinha(linha, cCnpj).toString();
            p.fornecedor = q.valorNaLinha(linha, cFornecedor).toLongLong();
            const QVariant valor = q.valorNaLinha(linha, cValor);
            // A missing amount becomes zero, and a missing due date below leaves p.vencimento at
            // its default, so that the row still goes into the search.
            p.valorDoc = valor.isNull() ? Decimal() : centavos(db::converteParaTipo(valor, db::TipoCampo::Decimal).value<Decimal>());
            const QVariant vencimento = q.valorNaLinha(linha, cVencimento);
            if (!vencimento.isNull())
                p.vencimento = db::converteParaTipo(vencimento, db::TipoCampo::Data).toDate();
            pendentes << p;
        }
        // One call looks for the titles of the pending rows together and returns them by item.
        // Items without an entry found no title and stay pending.
        const QHash<qint64, qint64> titulos = TitulosParaVincular(*m_conn, pendentes, empresa);
        QList<qint64> itens;
        QList<EntregaPretendida> entregas;   // rows ticked while pending are handed over as they link
        for (const PendenteVinculo &p : std::as_const(pendentes))
            if (titulos.contains(p.item)) {
                itens << p.item;
                // Linking a ticked row makes AfterPost hand it over at once, so these rows need
                // the double-payment question now. Unticked rows get their link without it.
                if (utilizaSimilaridade() && marcados.contains(p.item))
                    entregas << EntregaPretendida{p.item, titulos.value(p.item), p.valorDoc, marcados.value(p.item)};
            }
        const QSet<qint64> recusados = recusaPagamentoEmDobro(entregas);
        itens.removeIf([&](qint64 item) { return recusados.contains(item); });
        if (!itens.isEmpty())
            postaEmLote(itens, [&] {
                const qint64 item = q.FieldByName(QStringLiteral("ID_IMPORTACAO_DDA_ITEM")).AsInteger();
                q.Edit();
                // Just the key is set; the other title columns come with the search at the end.
                // The title is looked up by the item of the current row, which keeps the
                // assignment right whatever order the batch or its repetition takes.
                q.FieldByName(QStringLiteral("CHAVE_TIT")).setAsInteger(titulos.value(item));
                q.Post();
            });
        if (!itens.isEmpty())
            Mensagens::atual().aviso(QCoreApplication::translate("TF_IntegracaoDDA", "Títulos Vinculados com Sucesso!"));
        else if (recusados.isEmpty())   // the clerk's No was the whole answer
            Mensagens::atual().aviso(QCoreApplication::translate("TF_IntegracaoDDA", "Para os registros pendentes de vínculo não foram encontrado títulos para a Empresa "
                                        "Local, Fornecedor, Data Vencimento e Valor Documento!"));
    }
    // Runs after a No as well, so the list is read afresh either way. A caller that passes its own
    // search gets that one in place of the remembered search.
    return pesquisa ? pesquisa() : Localiza();
}

// ---------------------------------------------------------------- title window and import

std::optional<TituloDaLinha> ListaIntegracaoDDA::tituloDaLinha()
{
    // A closed or empty list gives no field, and the test below answers it with the same message
    // as a row without a title. Keys of 0 or less are refused too.
    db::Campo *chave = Q_IntegracaoDDA.Active() && !Q_IntegracaoDDA.IsEmpty()
                           ? Q_IntegracaoDDA.FindField(QStringLiteral("CHAVE_TIT"))
                           : nullptr;
    if (!chave || chave->IsNull() || chave->AsInteger() <= 0) {
        Mensagens::atual().erro(QCoreApplication::translate("TF_IntegracaoDDA", "Título não identificado! Por favor, verifique!"));
        return std::nullopt;
    }
    return TituloDaLinha{Q_IntegracaoDDA.FieldByName(QStringLiteral("CODIGO_EMPRESA_TITULO")).Value(), chave->AsInteger()};
}

void ListaIntegracaoDDA::releLinhaAtual()
{
    // an item listed once per modality record of its title comes back with the whole list
    if (!releLinha())
        releLista(itemAtual());
}

// Chooses by bank and layout together and shows nothing itself: either an importer or a text is
// set. CNAB500 is accepted for "BR" and not for "SA"; an unknown or missing bank type gets the
// general text.
DespachoImportacao ListaIntegracaoDDA::mensagemLayout() const
{
    const QString banco = tipoBanco();
    const QString lay = layout();
    DespachoImportacao r;
    if (banco == QLatin1String("BR")) {
        if (lay == QLatin1String("CNAB500"))
            r.importador = ImportadorDDA::BradescoCNAB500;
        else if (lay == QLatin1String("CNAB240"))
            r.importador = ImportadorDDA::BradescoCNAB240;
        else
            r.mensagem = QCoreApplication::translate("TF_IntegracaoDDA", "Layout Não Disponivel para o Bradesco! Por favor, verifique!");
    } else if (banco == QLatin1String("SA")) {
        if (lay == QLatin1String("CNAB240"))
            r.importador = ImportadorDDA::SantanderCNAB240;
        else
            r.mensagem = QCoreApplication::translate(
                "TF_IntegracaoDDA", "Layout Não Disponivel para o Banco Santander! Por favor, verifique!");
    } else {
        r.mensagem = QCoreApplication::translate(
            "TF_IntegracaoDDA", "Layout Não Disponivel para este Banco Financeiro! Por favor, verifique!");
    }
    return r;
}

DespachoImportacao ListaIntegracaoDDA::preparaImportacao(const QString &arquivo)
{
    // The checks run from the cheapest on, and those for the file and the company end with Abort,
    // so that nothing of the list has been touched when they fail.
    if (arquivo.trimmed().isEmpty()) {
        Mensagens::atual().erro(QCoreApplication::translate("TF_IntegracaoDDA", "É necessário informar um arquivo para ser importado !"));
        Abort();
    }
    if (!QFileInfo::exists(arquivo)) {
        Mensagens::atual().erro(QCoreApplication::translate("TF_IntegracaoDDA", "Arquivo Inexistente !"));
        Abort();
    }
    exigeEmpresa();   // the file's company is checked against the chosen one
    // Changes still waiting in the cache are dropped before an import, which may replace the very
    // boletos they belong to.
    Q_IntegracaoDDA.CancelUpdates();
    const DespachoImportacao r = mensagemLayout();
    // An unsupported layout is reported without an abort. The caller receives Nenhum and has to
    // test for it before starting an importer.
    if (r.importador == ImportadorDDA::Nenhum)
        Mensagens::atual().erro(r.mensagem);
    return r;
}

} // namespace kalve
