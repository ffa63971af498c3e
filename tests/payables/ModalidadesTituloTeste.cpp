// The payment modalities of a title: what the portfolio amount becomes, the rows as read with the
// supplier's account standing in, the defaults of a new row, and when the portfolio amount is
// written to the server.
#include "payables/nucleo/ModalidadesTitulo.h"
#include "payables/nucleo/U_Titulo_Pagar.h"

#include "db/Query.h"
#include "shared/Sessao.h"
#include "support/BancoTeste.h"

namespace kalve::test {
namespace {

// Dereferences the parse result unchecked, so the literal must be a valid number with a point as
// the decimal separator. Amounts are then compared as Decimal, not as floating point.
Decimal D(const char *s) { return *Decimal::parse(QString::fromLatin1(s)); }

TEST(CalculaCarteira, DoQueFaltaPagarSaiOQueJaTemModalidade)
{
    // With no modality rows the amount is what is payable less what was paid, stopping at zero:
    // 1000 - 300 gives 700, and 100 - 150 gives 0. With rows it is what is payable less the
    // assigned amounts the bank did not reject: 1000 - (1000 - 400) gives 400. A settled title, or
    // one with rows and nothing payable, yields no amount at all, which is different from an
    // amount of zero.
    const struct Caso {
        const char *nome;
        const char *aPagar, *baixado;
        bool liquidado, comLinhas;
        const char *lancado, *rejeitado;
        bool podeAdicionar;
        const char *carteira;   // nullptr: left as stored
        bool favorecido;
    } casos[] = {
        {"sem modalidade nem pagamento", "1000", "0", false, false, "0", "0", true, "1000", true},
        {"pago fora de modalidade em parte", "1000", "300", false, false, "0", "0", true, "700", true},
        {"pago a mais fora de modalidade", "100", "150", false, false, "0", "0", false, "0", true},
        {"liquidado", "0", "0", true, false, "0", "0", false, nullptr, true},
        {"modalidades cobrem o valor", "1000", "0", false, true, "1000", "0", false, "0", false},
        {"rejeitada pelo banco não conta", "1000", "0", false, true, "1000", "400", true, "400", false},
        {"com modalidade e nada a pagar", "0", "0", false, true, "500", "0", false, nullptr, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const CarteiraTitulo r = CalculaCarteira(D(c.aPagar), D(c.baixado), c.liquidado, c.comLinhas, D(c.lancado), D(c.rejeitado));
        EXPECT_EQ(r.podeAdicionar, c.podeAdicionar);
        EXPECT_EQ(r.favorecidoEditavel, c.favorecido);
        // Must be an ASSERT: on a mismatch it leaves the test, so the dereference below never
        // touches an empty optional.
        ASSERT_EQ(r.valorCarteira.has_value(), c.carteira != nullptr);
        if (c.carteira)
            EXPECT_EQ(*r.valorCarteira, D(c.carteira));
    }
}

// Works on one open title of company 1 that has no modalities yet, so every modality row a test
// finds for it is one the test inserted.
class Modalidades : public BancoDemoComSqlTeste {
protected:
    void SetUp() override
    {
        BancoDemoComSqlTeste::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // checked here before the connection is used.
        if (HasFatalFailure())
            return;
        defineData_Base(&conn());
        executa(QStringLiteral("SELECT SET_EMPRESA(1) FROM DUAL"));
        // MIN makes the choice repeatable. When no title qualifies it gives NULL, which converts
        // to 0 and is stopped by the assertion below instead of letting the tests run on a title
        // that does not exist.
        chave = valor(QStringLiteral("SELECT MIN(SEQUENCIAL_TITULO_PAGAR) FROM KALVE_FIN.TITULO_PAGAR\n"
                                     " WHERE CODIGO_EMPRESA = 1 AND DATA_BAIXA IS NULL AND CODIGO_INDICE = 1\n"
                                     "   AND SEQUENCIAL_TITULO_PAGAR NOT IN (SELECT SEQUENCIAL_TITULO_PAGAR\n"
                                     "         FROM KALVE_FIN.TITULO_PAGAR_MODALIDADE)"))
                    .toLongLong();
        ASSERT_GT(chave, 0);
        fornecedor = valor(QStringLiteral("SELECT CODIGO_FORNECEDOR FROM KALVE_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = ?"),
                           {chave})
                         .toLongLong();
    }
    void TearDown() override
    {
        // Cleared before the base class tears down, so the global does not keep pointing at this
        // test's connection. GoogleTest runs TearDown even when SetUp failed.
        defineData_Base(nullptr);
        BancoDemoComSqlTeste::TearDown();
    }

    // Adds a modality to the chosen title; a null bank or branch leaves that column for the
    // supplier's data to fill. The payment slip line is four blocks of twelve equal digits, so a
    // test can tell from the digit which block was cut out.
    void modalidade(qint64 id, const char *valor, const QVariant &bancoFornecedor, const QVariant &agencia = {})
    {
        executa(QStringLiteral("INSERT INTO KALVE_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR,\n"
                               " VALOR, CODIGO_INDICE, CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE,\n"
                               " CODIGO_BANCO_FORNECEDOR, CODIGO_AGENCIA_FORNECEDOR, LINHA_DIGITAVEL_BOLETO)\n"
                               "VALUES (?, ?, ?, 1, 237, '31', 'Pagamento de Títulos de Outros Bancos', ?, ?, ?)"),
                {id, chave, QString::fromLatin1(valor), bancoFornecedor, agencia,
                 QStringLiteral("111111111111222222222222333333333333444444444444")});
    }
    // One id serves as key of both the payment and its single item, so each call needs a new one.
    // The item's own value is 0: a rejected total above zero can only come from the modality's
    // amount.
    void itemPagamento(qint64 id, qint64 modalidadeId, const char *retorno)
    {
        executa(QStringLiteral("INSERT INTO KALVE_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, CODIGO_EMPRESA, CODIGO_BANCO)\n"
                               "VALUES (?, 1, 237)"),
                {id});
        executa(QStringLiteral("INSERT INTO KALVE_FIN.ITEM_PAGAMENTO_ELETRONICO (ID_ITEM_PAGAMENTO_ELETRONICO, SEQUENCIAL_PAGAMENTO,\n"
                               " SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, VALOR, RETORNO) VALUES (?, ?, ?, ?, 0, ?)"),
                {id, id, chave, modalidadeId, QLatin1String(retorno)});
    }
    // Reads the stored amount with a query of its own, so it can differ from what the open dataset
    // holds.
    QVariant carteiraNoServidor()
    {
        return valor(QStringLiteral("SELECT VALOR_CARTEIRA FROM KALVE_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = ?"), {chave});
    }

    qint64 chave = 0, fornecedor = 0;
};

TEST_P(Modalidades, LinhasComAContaDoFornecedorNoQueFicouVazioETotaisSemRejeitadas)
{
    // the supplier has a bank but no branch; its entity has two active accounts
    executa(QStringLiteral("UPDATE KALVE_MAT.FORNECEDOR SET CODIGO_BANCO = 341, CODIGO_AGENCIA = NULL, ID_ENTIDADE = 9901,\n"
                           " TIPO_CONTA = '2' WHERE CODIGO_FORNECEDOR = ?"),
            {fornecedor});
    // The larger key goes in first, so taking the first account inserted would give 4444 and fail.
    for (const auto &[id, agencia] : {std::pair{9912, 4444}, std::pair{9911, 3333}})
        executa(QStringLiteral("INSERT INTO KALVE_FIN.CONTA_CORRENTE_ENTIDADE (ID_CONTA_CORRENTE_ENTIDADE, ID_ENTIDADE, CODIGO_BANCO,\n"
                               " AGENCIA, CONTA, ATIVA) VALUES (?, 9901, 104, ?, 55, 1)"),
                {id, agencia});
    // Inserted before 9001 so that the key order checked below cannot come from insertion order.
    modalidade(9002, "400.00", 1, 1234);          // its own bank and branch, rejected by the bank
    modalidade(9001, "250.50", QVariant(), QVariant());   // nothing of its own
    itemPagamento(9002, 9002, "R");

    TF_Titulo_Pagar lista(conn());
    // The title has to be open first, since the modalities are built on its dataset.
    ASSERT_TRUE(lista.abre(1, chave));
    ModalidadesTitulo m(lista.Q_TituloPagar, conn());
    m.abre();
    db::Query &q = m.Q_Titulo_Modalidade;
    ASSERT_EQ(q.RecordCount(), 2);
    q.First();
    EXPECT_EQ(q.FieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE")).AsInteger(), 9001) << "in key order";
    EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).AsInteger(), 341) << "the supplier's bank";
    EXPECT_TRUE(q.FieldByName(QStringLiteral("BANCO_CREDITO")).IsNull()) << "named only for a bank of the row's own";
    EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO_AGENCIA_FORNECEDOR")).AsString(), QStringLiteral("3333"))
        << "the entity's active account with the smallest key";
    EXPECT_EQ(q.FieldByName(QStringLiteral("LINHA_DIGITAVEL_BLOCO3")).AsString(), QStringLiteral("333333333333"));
    // 400.00 + 250.50: the assigned total still includes the rejected row, which is reported
    // separately and subtracted later.
    EXPECT_EQ(m.lancado(), D("650.50"));
    EXPECT_EQ(m.rejeitado(), D("400.00"));
    q.Next();
    EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).AsInteger(), 1);
    EXPECT_FALSE(q.FieldByName(QStringLiteral("BANCO_CREDITO")).IsNull());
    EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO_AGENCIA_FORNECEDOR")).AsString(), QStringLiteral("1234"));

    // a new row: the updated value less what is assigned and not settled, the supplier's account kind
    executa(QStringLiteral("UPDATE KALVE_FIN.PAGAMENTO_TITULO SET ID_TITULO_PAGAR_MODALIDADE = 9001\n"
                           " WHERE ID_PAGAMENTO_TITULO = (SELECT MIN(ID_PAGAMENTO_TITULO) FROM KALVE_FIN.PAGAMENTO_TITULO)"));
    // The payment was linked to 9001 after the modalities were opened, so the default value below
    // holds only if the settled amount is looked up when the row is appended.
    const Decimal atualizado = lista.Q_TituloPagar.FieldByName(QStringLiteral("VALOR_ATUALIZADO")).AsDecimal();
    q.Append();
    EXPECT_EQ(q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsInteger(), chave);
    EXPECT_EQ(q.FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).AsString(), QStringLiteral("01"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("DESCRICAO_MODALIDADE")).AsString(), QStringLiteral("Crédito Conta Corrente"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("TIPO_CONTA")).AsString(), QStringLiteral("2"));
    // assigned 650.50, rejected 400.00, settled through 9001: 250.50
    EXPECT_EQ(q.FieldByName(QStringLiteral("VALOR")).AsDecimal(), atualizado - (D("650.50") - D("400.00") - D("250.50")));
    // The key is already assigned on append, before anything is posted.
    EXPECT_GT(q.FieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE")).AsInteger(), 0);
    q.Cancel();
}

TEST_P(Modalidades, ValorCarteiraSoEGravadoQuandoMudaEOUsuarioPodeAlterar)
{
    // Stored before the title is opened, so the record and the server start out with the same
    // amount.
    executa(QStringLiteral("UPDATE KALVE_FIN.TITULO_PAGAR SET VALOR_CARTEIRA = 123.45 WHERE SEQUENCIAL_TITULO_PAGAR = ?"), {chave});
    TF_Titulo_Pagar lista(conn());
    ASSERT_TRUE(lista.abre(1, chave));
    ModalidadesTitulo m(lista.Q_TituloPagar, conn());
    using G = ModalidadesTitulo::Gravacao;

    EXPECT_EQ(m.gravaValorCarteira(D("123.45"), true), G::SemMudanca);
    // Without permission the amount is refused even though it differs, and the server keeps
    // 123.45.
    EXPECT_EQ(m.gravaValorCarteira(D("500.00"), false), G::SemPermissao);
    EXPECT_EQ(carteiraNoServidor().toDouble(), 123.45);

    EXPECT_EQ(m.gravaValorCarteira(D("500.00"), true), G::Gravado);
    EXPECT_EQ(carteiraNoServidor().toDouble(), 500.0);
    EXPECT_EQ(lista.Q_TituloPagar.FieldByName(QStringLiteral("VALOR_CARTEIRA")).AsDecimal(), D("500.00"));
    EXPECT_EQ(lista.Q_TituloPagar.State(), db::EstadoDataset::Navegando);
    EXPECT_FALSE(lista.Q_TituloPagar.UpdatesPending()) << "the record shows what is stored, nothing left to save";
    EXPECT_FALSE(conn().InTransaction());

    // another station wrote a newer amount since this one read: that amount stays
    executa(QStringLiteral("UPDATE KALVE_FIN.TITULO_PAGAR SET VALOR_CARTEIRA = 77 WHERE SEQUENCIAL_TITULO_PAGAR = ?"), {chave});
    // The record still holds 500.00 while the server has 77, so the write is given up and the
    // record is refreshed with the newer amount.
    EXPECT_EQ(m.gravaValorCarteira(D("600.00"), true), G::AlteradoEmOutraEstacao);
    EXPECT_EQ(carteiraNoServidor().toDouble(), 77.0);
    EXPECT_EQ(lista.Q_TituloPagar.FieldByName(QStringLiteral("VALOR_CARTEIRA")).AsDecimal(), D("77"));

    // a title the user is changing takes the amount with its own save
    lista.Q_TituloPagar.Edit();
    lista.Q_TituloPagar.FieldByName(QStringLiteral("OBSERVACAO")).setValue(QStringLiteral("mudada"));
    // With the record in edit, 88.00 goes only into the field; the server keeps 77 until the user
    // saves.
    EXPECT_EQ(m.gravaValorCarteira(D("88.00"), true), G::NoRegistro);
    EXPECT_EQ(carteiraNoServidor().toDouble(), 77.0);
    EXPECT_EQ(lista.Q_TituloPagar.FieldByName(QStringLiteral("VALOR_CARTEIRA")).AsDecimal(), D("88.00"));
    lista.Q_TituloPagar.Cancel();
}

// Parameterized tests run only once instantiated, here for both database servers.
KALVE_NOS_DOIS_BANCOS(Modalidades);

} // namespace
} // namespace kalve::test
