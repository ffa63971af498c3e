/*
 * Gives tests of the DDA list a fixture that seeds a supplier group, keeps the list object alive
 * and writes headers, titles and items straight into the tables. A test inserts its rows, sets the
 * bank parameters, searches with the list, then moves to an item and reads its columns or ticks
 * it. The helpers bypass the list, so a row shows up there only after a later search. Dates are
 * counted from the one day read in SetUp, so a test must not mix in dates from another clock.
 */
#pragma once
// The DDA list over the demo ERP plus a supplier group, titles and DDA rows of each test's own.
#include "dda/nucleo/ListaDDA.h"
#include "db/Erros.h"
#include "shared/Mensagens.h"
#include "shared/Rotinas.h"
#include "support/BancoTeste.h"

#include <QSqlError>
#include <QSqlQuery>
#include <memory>
#include <optional>

// Readable texts in failure messages.
[[maybe_unused]] static void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace kalve::test {

// For literals with accents: fromLatin1 would turn each accented letter of the UTF-8 source into
// two characters.
inline QString U(const char *s) { return QString::fromUtf8(s); }

// The supplier group of the tests: 900 head office, 901 branch, 902 registered under another
// CNPJ with the group's head office as CGC_MATRIZ; 903 is someone else.
inline const QString kCnpjGrupo = QStringLiteral("97531864000110");
// Not the RAZAO_SOCIAL of 900, which ends in LTDA, so the name on the boleto and the registered
// name can be told apart.
inline const QString kNomeBoleto = QStringLiteral("FORNECEDOR TESTE DDA");

// Values for one IMPORTACAO_DDA_ITEM row. The defaults make a pending row of supplier 900 with no
// title; a test sets at least id and importacao. The QVariant members are those that may be NULL,
// which a default QVariant binds as.
struct ItemDDA {
    qint64 id = 0;
    qint64 importacao = 0;
    QVariant titulo;                   // SEQUENCIAL_TITULO_PAGAR
    // Text, so the amount is not rounded through a double; it fills VALOR_PAGAMENTO as well.
    QString valorDoc = QStringLiteral("1000.00");
    QVariant vencimento;               // DATA_VENCIMENTO as ISO text
    QVariant fornecedor = 900;         // CODIGO_FORNECEDOR
    QString cnpj = kCnpjGrupo;
    QVariant agencia = QStringLiteral("1234");
    QVariant digitoAgencia = QStringLiteral("5");
    QVariant conta = 4567;
    QVariant digitoConta = QStringLiteral("X");
    QVariant modalidade = QStringLiteral("31");
    int atualizado = 0;
};

class ListaDDABase : public BancoDemoComSqlTeste {
protected:
    void SetUp() override
    {
        BancoDemoComSqlTeste::SetUp();
        // A fatal failure in the base returns only from the base's own SetUp, so it has to be
        // checked before the inserts use the connection.
        if (HasFatalFailure())
            return;
        hoje = DataServidor(conn()).date();
        const QString fornecedor = QStringLiteral(
            "INSERT INTO KALVE_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, NOME_FANTASIA, CGC, CGC_MATRIZ, TIPO_PESSOA) "
            "VALUES (?, ?, ?, ?, ?, 'J')");
        // The CNPJs are stored with and without punctuation on purpose: the group is found only if
        // both spellings compare equal.
        executa(fornecedor, {900, U("FORNECEDOR TESTE DDA LTDA"), QStringLiteral("TESTE"), QStringLiteral("97.531.864/0001-10"),
                             QVariant()});
        executa(fornecedor, {901, U("FORNECEDOR TESTE DDA LTDA - FILIAL"), QStringLiteral("TESTE FILIAL"),
                             QStringLiteral("97531864000291"), QStringLiteral("97.531.864/0001-10")});
        executa(fornecedor, {902, U("TESTE DDA NORDESTE LTDA"), QStringLiteral("TESTE NE"), QStringLiteral("45.454.545/0001-00"),
                             QStringLiteral("97531864000110")});
        executa(fornecedor, {903, U("OUTRO FORNECEDOR LTDA"), QStringLiteral("OUTRO"), QStringLiteral("12.121.212/0001-00"),
                             QVariant()});
        m_mensagens = std::make_unique<MensagensInstaladas>(&mensagens);
        lista = std::make_unique<ListaIntegracaoDDA>(conn());
    }

    void TearDown() override
    {
        lista.reset();
        m_mensagens.reset();
        BancoDemoComSqlTeste::TearDown();
    }

    QString dia(int deslocamento) const { return hoje.addDays(deslocamento).toString(QStringLiteral("yyyy-MM-dd")); }



    // The UPDATE has no WHERE and needs an existing parameter row. Reopening the list makes it
    // take up the new values, so call this before the search they should affect.
    void parametros(const QString &tipoBanco, const QString &layout, int similar, const QString &margem = QStringLiteral("5.00"))
    {
        executa(QStringLiteral("UPDATE KALVE_FIN.PARAMETRO_ELETRONICO_DDA SET TIPO_BANCO = ?, LAYOUT = ?, "
                               "UTILIZA_SIMILARIDADE = ?, MARGEM_VALOR = ?"),
                {tipoBanco, layout, similar, margem});
        lista->abre(1);
    }

    // DATA_IMPORTACAO is always today, so only dataArquivo can put a header outside a searched
    // period.
    void cabecalho(qint64 id, int empresa, int banco, const QString &dataArquivo)
    {
        // each header a file of its own: its key is its return number
        executa(QStringLiteral("INSERT INTO KALVE_FIN.IMPORTACAO_DDA (ID_IMPORTACAO_DDA, CODIGO_EMPRESA, CODIGO_BANCO, "
                               "NUMERO_RETORNO_BANCO, DATA_IMPORTACAO, DATA_ARQUIVO) VALUES (?, ?, ?, ?, ?, ?)"),
                {id, empresa, banco, id, dia(0) + QStringLiteral(" 08:00:00"), dataArquivo});
    }

    // The sixteen placeholders are filled by position from valoresItem; a new one here needs its
    // value at the same place there.
    static QString sqlItem()
    {
        return QStringLiteral(
            "INSERT INTO KALVE_FIN.IMPORTACAO_DDA_ITEM (ID_IMPORTACAO_DDA_ITEM, ID_IMPORTACAO_DDA, SEQUENCIAL_TITULO_PAGAR, "
            "TIPO_INSCRICAO_FORNECEDOR, CODIGO_FORNECEDOR, CNPJ_FORNECEDOR, NOME_FORNECEDOR, CODIGO_BANCO_FORNECEDOR, "
            "AGENCIA_FORNECEDOR, DIGITO_AGENCIA_FORNECEDOR, NUMERO_CONTA_FORNECEDOR, DIGITO_CONTA_FORNECEDOR, NUMERO_PAGAMENTO, "
            "NOSSO_NUMERO, SEU_NUMERO, DATA_VENCIMENTO, DATA_EMISSAO_DOC, VALOR_DOC, VALOR_PAGAMENTO, VALOR_DESCONTO, "
            "VALOR_ACRESCIMO, MODALIDADE_PAGAMENTO, MOEDA, ATUALIZADO) "
            "VALUES (?, ?, ?, 2, ?, ?, ?, 341, ?, ?, ?, ?, 'PG1', 'NN1', 'SN1', ?, ?, ?, ?, 0, 0, ?, '09', ?)");
    }

    static QVariantList valoresItem(const ItemDDA &i)
    {
        return {i.id, i.importacao, i.titulo, i.fornecedor, i.cnpj, kNomeBoleto, i.agencia, i.digitoAgencia, i.conta,
                i.digitoConta, i.vencimento, i.vencimento, i.valorDoc, i.valorDoc, i.modalidade, i.atualizado};
    }

    void item(const ItemDDA &i) { executa(sqlItem(), valoresItem(i)); }

    // An open title of the group whose open amount is its face value.
    void titulo(qint64 chave, const QString &valorTitulo, int empresaLocal = 1, int fornecedor = 900,
                const QVariant &vencimentoOriginal = QVariant(), const QVariant &vencimento = QVariant())
    {
        // Without dates both due dates are today plus 10; with only the original given, the
        // current one follows it.
        executa(QStringLiteral("INSERT INTO KALVE_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, "
                               "CODIGO_FORNECEDOR, NUMERO_TITULO, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, "
                               "CODIGO_INDICE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 1)"),
                {chave, empresaLocal, empresaLocal, fornecedor, QStringLiteral("T-%1").arg(chave), dia(-20),
                 vencimentoOriginal.isNull() ? QVariant(dia(10)) : vencimentoOriginal,
                 vencimento.isNull() ? (vencimentoOriginal.isNull() ? QVariant(dia(10)) : vencimentoOriginal) : vencimento,
                 valorTitulo});
    }

    // The item's stored state: SEQUENCIAL_TITULO_PAGAR, ATUALIZADO, ID_HISTORICO_OCORRENCIA.
    struct Estado {
        QVariant titulo;
        int atualizado = 0;
        QVariant ocorrencia;
    };
    // Reads the table and not the list's dataset, so an unsaved edit does not show. A missing item
    // gives the same result as a pending one: no title, 0, no occurrence.
    Estado estado(qint64 idItem)
    {
        QSqlQuery q(conn().database());
        q.prepare(QStringLiteral("SELECT SEQUENCIAL_TITULO_PAGAR, ATUALIZADO, ID_HISTORICO_OCORRENCIA "
                                 "FROM KALVE_FIN.IMPORTACAO_DDA_ITEM WHERE ID_IMPORTACAO_DDA_ITEM = ?"));
        q.addBindValue(idItem);
        EXPECT_TRUE(q.exec());
        Estado e;
        if (q.next())
            e = {q.value(0).isNull() ? QVariant() : QVariant(q.value(0).toLongLong()), q.value(1).toInt(),
                 q.value(2).isNull() ? QVariant() : QVariant(q.value(2).toLongLong())};
        q.finish();
        return e;
    }

    int contagem(const QString &sql, const QVariantList &valores = {}) { return valor(sql, valores).toInt(); }

    db::Query &q() { return lista->Q_IntegracaoDDA; }
    db::Campo &campo(const char *nome) { return q().FieldByName(QLatin1String(nome)); }

    // The item must be in the last search result. One listed on several lines is found on just one
    // of them.
    void vaiPara(qint64 idItem) { ASSERT_TRUE(q().Locate(QStringLiteral("ID_IMPORTACAO_DDA_ITEM"), idItem)); }

    // Ticks or unticks the check box of the item as the grid does.
    void marca(qint64 idItem, int atualizado)
    {
        // The tick changes only the dataset until confirmaItem stores it; exceptions from there
        // reach the caller.
        vaiPara(idItem);
        q().Edit();
        campo("ATUALIZADO").setAsInteger(atualizado);
        lista->confirmaItem();
    }

    QDate hoje;
    MensagensRoteirizadas mensagens;
    std::unique_ptr<ListaIntegracaoDDA> lista;

private:
    // Points at mensagens, so it is declared after it and is destroyed first.
    std::unique_ptr<MensagensInstaladas> m_mensagens;
};

} // namespace kalve::test
