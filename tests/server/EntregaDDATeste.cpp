// The server side of confirming DDA items: the boleto becomes the title's payment modality.
#include "AuxiliarServidor.h"
#include "support/BancoTeste.h"

namespace kalve::test {
namespace {

// Every test here starts from the same linked title and drives the server's routines through plain
// selects, then reads the tables back to see what changed. A routine that succeeds returns 0; a
// refusal arrives as a database error whose text MENSAGEM_ERRO turns into the message for the
// user.
class EntregaDDA : public BancoTeste {
protected:
    // Title 10 linked to item 500 (bank 341 boleto, imported through Bradesco) of import 50;
    // item 501 of the same import is still pending.
    void SetUp() override
    {
        BancoTeste::SetUp();
        // A fatal failure in the base set-up only leaves that function, so without this check the
        // inserts below would still run on a fixture that is not ready.
        if (HasFatalFailure())
            return;
        executa(conn(), QStringLiteral("INSERT INTO KALVE_FIN.BANCO (CODIGO_BANCO, NOME, LEIAUTE_PAGFOR) VALUES (237, 'BRADESCO', 'CNAB 240')"));
        executa(conn(), QStringLiteral("INSERT INTO KALVE_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, "
                                       "NUMERO_TITULO, VALOR, CODIGO_INDICE) VALUES (10, 1, 2, 'NF-10', 1000.00, 1)"));
        executa(conn(), QStringLiteral("INSERT INTO KALVE_FIN.IMPORTACAO_DDA (ID_IMPORTACAO_DDA, CODIGO_EMPRESA, CODIGO_BANCO, DATA_ARQUIVO) "
                                       "VALUES (50, 1, 237, '2024-04-01')"));
        // The title is worth 1000.00 and its boleto 980.00; this occurrence, with complement 20,
        // accounts for the difference and is the one item 500 points to.
        executa(conn(), QStringLiteral("INSERT INTO KALVE_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO) VALUES (1, 'DESCONTO')"));
        executa(conn(), QStringLiteral("INSERT INTO KALVE_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, ID_OCORRENCIA_PAGAR, "
                                       "SEQUENCIAL_TITULO_PAGAR, COMPLEMENTO) VALUES (70, 1, 10, '20')"));
        // Only the item key, the title and the occurrence are bound. Both items therefore carry
        // identical boleto data, and 501 is pending merely because its title and occurrence are
        // NULL.
        const QString item = QStringLiteral(
            "INSERT INTO KALVE_FIN.IMPORTACAO_DDA_ITEM (ID_IMPORTACAO_DDA_ITEM, ID_IMPORTACAO_DDA, SEQUENCIAL_TITULO_PAGAR, "
            "TIPO_INSCRICAO_FORNECEDOR, CNPJ_FORNECEDOR, NOME_FORNECEDOR, CODIGO_BANCO_FORNECEDOR, AGENCIA_FORNECEDOR, "
            "DIGITO_AGENCIA_FORNECEDOR, NUMERO_PAGAMENTO, NOSSO_NUMERO, DATA_VENCIMENTO, VALOR_DOC, VALOR_PAGAMENTO, "
            "MODALIDADE_PAGAMENTO, CODIGO_BARRA_BOLETO, FATOR_VENCIMENTO, CAMPO_LIVRE, DIGITO_CODIGO_BARRA, ID_TIPO_CODBAR, "
            "TIPO_CONTA, ATUALIZADO, ID_HISTORICO_OCORRENCIA) VALUES (?, 50, ?, 2, '11222333000181', 'Distribuidora Alvorada', "
            "341, '0123', '4', 'PG123', '99887766', '2024-04-10', 980.00, 980.00, '31', "
            "'34191979000000980001090000000012345678901000', '9790', '1090000000012345678901000', 1, 3, 1, 1, ?)");
        executa(conn(), item, {500, 10, 70});
        executa(conn(), item, {501, QVariant(), QVariant()});
    }

    // Counts the whole table and not just title 10, so a row left on any other title would show up
    // as well.
    int modalidades() { return valor(conn(), QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.TITULO_PAGAR_MODALIDADE")).toInt(); }
};

TEST_P(EntregaDDA, AtualizaCriaAModalidadeDoBoletoEDesfazerRetira)
{
    // The arguments are the title, the import and the paying bank. Bank 237 must come back below
    // as the modality's bank, while 341 stays the supplier's.
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT ATUALIZA_TITULO_DDA(?, ?, ?) FROM DUAL"), {10, 50, 237}).toInt(), 0);
    QSqlQuery m = executa(conn(), QStringLiteral(
        "SELECT MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, VALOR, CODIGO_BANCO_MODALIDADE, CODIGO_BANCO_FORNECEDOR, "
        "CODIGO_AGENCIA_FORNECEDOR, CODIGO_BARRA_BOLETO, VALOR_DOCUMENTO, RAZAO_SOCIAL_FAVORECIDO, TIPO_PESSOA_FAVORECIDO, "
        "CODIGO_EMPRESA_LOCAL, ID_IMPORTACAO_DDA_ITEM, ID_TITULO_PAGAR_MODALIDADE FROM KALVE_FIN.TITULO_PAGAR_MODALIDADE "
        "WHERE SEQUENCIAL_TITULO_PAGAR = 10"));
    ASSERT_TRUE(m.next());
    EXPECT_EQ(m.value(0).toString(), QStringLiteral("31"));
    EXPECT_EQ(s(m.value(1).toString()), "Pagamento de Títulos de Outros Bancos");
    // The modality takes the boleto's 980.00 and not the title's 1000.00.
    EXPECT_EQ(centavos(m.value(2)), 98000);
    EXPECT_EQ(m.value(3).toInt(), 237);
    EXPECT_EQ(m.value(4).toInt(), 341);
    // The branch is stored on the item as the text '0123' and becomes the number 123, without its
    // separate check digit 4.
    EXPECT_EQ(m.value(5).toInt(), 123);
    EXPECT_EQ(m.value(6).toString(), QStringLiteral("34191979000000980001090000000012345678901000"));
    EXPECT_EQ(centavos(m.value(7)), 98000);
    // The name is upper-cased on the way, and the item's registration type 2 becomes person type
    // J.
    EXPECT_EQ(m.value(8).toString(), QStringLiteral("DISTRIBUIDORA ALVORADA"));
    EXPECT_EQ(m.value(9).toString(), QStringLiteral("J"));
    // The local company is not on the item; it comes from the title, which was inserted with
    // company 1 and local company 2.
    EXPECT_EQ(m.value(10).toInt(), 2);
    EXPECT_EQ(m.value(11).toInt(), 500);
    // The key is kept so that the second hand-over can be told from the first; finish() then ends
    // this select before the same table is written again.
    const qint64 primeira = m.value(12).toLongLong();
    m.finish();

    // Again: the earlier hand-over is replaced, not doubled.
    valor(conn(), QStringLiteral("SELECT ATUALIZA_TITULO_DDA(10, 50, 237) FROM DUAL"));
    EXPECT_EQ(modalidades(), 1);
    // A greater key shows that the old row was deleted and a new one inserted, not updated in
    // place. Whatever refers to a modality by its key would lose it on a repeat.
    EXPECT_GT(valor(conn(), QStringLiteral("SELECT ID_TITULO_PAGAR_MODALIDADE FROM KALVE_FIN.TITULO_PAGAR_MODALIDADE")).toLongLong(),
              primeira);

    // A modality the user entered by hand is not the DDA's to remove.
    executa(conn(), QStringLiteral("INSERT INTO KALVE_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
                                   "VALOR, MODALIDADE_PAGAMENTO) VALUES (900, 10, 20.00, '01')"));
    // Two rows exist at this point and one must remain. Row 900 was inserted without
    // ID_IMPORTACAO_DDA_ITEM, the column that holds 500 on the row made by the hand-over.
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT DESFAZER_TITULO_DDA(?) FROM DUAL"), {10}).toInt(), 0);
    EXPECT_EQ(modalidades(), 1);
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT DESFAZER_TITULO_DDA(10) FROM DUAL")).toInt(), 0);   // harmless twice
    // Undoing an unknown title is no error, unlike ATUALIZA_TITULO_DDA, which refuses one.
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT DESFAZER_TITULO_DDA(12345) FROM DUAL")).toInt(), 0);
}

TEST_P(EntregaDDA, RecusaTituloSemBoletoETituloEmRemessa)
{
    // Runs a statement that should fail and translates the raw error. Comparing the translated
    // text lets one expectation serve both servers, whose raw texts differ.
    auto mensagemDe = [&](const QString &sql) {
        const QString bruto = erroDe(conn(), sql);
        return valor(conn(), QStringLiteral("SELECT MENSAGEM_ERRO(CAST(? AS VARCHAR(4000))) FROM DUAL"), {bruto}).toString();
    };
    EXPECT_EQ(s(mensagemDe(QStringLiteral("SELECT ATUALIZA_TITULO_DDA(99, 50, 237) FROM DUAL"))), "Título a pagar 99 não encontrado!");
    EXPECT_EQ(s(mensagemDe(QStringLiteral("SELECT ATUALIZA_TITULO_DDA(10, 51, 237) FROM DUAL"))),
              "O título 10 não está vinculado a nenhum boleto da importação DDA 51!");
    // Neither refusal may leave a modality behind.
    EXPECT_EQ(modalidades(), 0);

    valor(conn(), QStringLiteral("SELECT ATUALIZA_TITULO_DDA(10, 50, 237) FROM DUAL"));
    executa(conn(), QStringLiteral("INSERT INTO KALVE_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, CODIGO_BANCO) VALUES (1, 237)"));
    // The payment item picks up the modality's key with a select, since the key was drawn by the
    // server and is not known here.
    executa(conn(), QStringLiteral("INSERT INTO KALVE_FIN.ITEM_PAGAMENTO_ELETRONICO (ID_ITEM_PAGAMENTO_ELETRONICO, SEQUENCIAL_PAGAMENTO, "
                                   "SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE) "
                                   "SELECT 1, 1, 10, ID_TITULO_PAGAR_MODALIDADE FROM KALVE_FIN.TITULO_PAGAR_MODALIDADE"));
    const QString emRemessa = QStringLiteral("O boleto DDA do título 10 já está em uma remessa de pagamento eletrônico!");
    EXPECT_EQ(mensagemDe(QStringLiteral("SELECT DESFAZER_TITULO_DDA(10) FROM DUAL")), emRemessa);
    // Repeating the hand-over would replace the modality the payment item refers to, so it has to
    // be refused for the same reason as the undo.
    EXPECT_EQ(mensagemDe(QStringLiteral("SELECT ATUALIZA_TITULO_DDA(10, 50, 237) FROM DUAL")), emRemessa);
    // Only the presence of an error is checked here, not its wording.
    EXPECT_FALSE(erroDe(conn(), QStringLiteral("SELECT DESFAZER_IMPORTACAO_DDA(50) FROM DUAL")).isEmpty());
    EXPECT_EQ(modalidades(), 1);
}

TEST_P(EntregaDDA, DesfazerImportacaoRemoveTudoQueDelaDerivou)
{
    // The hand-over comes first so that the undo has a modality to remove besides the import, its
    // items and the occurrence.
    valor(conn(), QStringLiteral("SELECT ATUALIZA_TITULO_DDA(10, 50, 237) FROM DUAL"));
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT DESFAZER_IMPORTACAO_DDA(?) FROM DUAL"), {50}).toInt(), 0);
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.IMPORTACAO_DDA")).toInt(), 0);
    // Both items go, the pending 501 as well as the linked 500.
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.IMPORTACAO_DDA_ITEM")).toInt(), 0);
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.HISTORICO_OCORRENCIA")).toInt(), 0);
    EXPECT_EQ(modalidades(), 0);
    // The title existed before the import and must outlive it.
    EXPECT_EQ(valor(conn(), QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.TITULO_PAGAR")).toInt(), 1);
}

// TEST_P only defines test patterns; they run once the suite is instantiated with its parameters,
// so this line has to stay.
KALVE_NOS_DOIS_BANCOS(EntregaDDA);

} // namespace
} // namespace kalve::test
