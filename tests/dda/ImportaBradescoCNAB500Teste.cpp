// Bradesco CNAB 500: every column of the header and of the items, the barcode case, the dates, the
// optional numbers and the conversion errors.
#include "ImportaApoio.h"

namespace kalve::test::importacao {
namespace {

using Esperado = std::vector<std::pair<std::string, std::string>>;

// Runs its tests on a single layout and a base boleto that each test varies. Many changes go
// through trechos, which pair a position in the line with the text put there, so a test can write
// raw content such as a month 13 or letters in an amount.
class ImportaCNAB500 : public ImportaTeste {
protected:
    static constexpr LeiauteRetorno L = LeiauteRetorno::BradescoCNAB500;

    // A boleto whose every field differs from its neighbours, so that a shifted position shows.
    static BoletoRetorno boleto()
    {
        // Amounts are in cents: 49333 is stored as 493.33, which is 500.00 less the discount of
        // 12.34 plus the addition of 5.67. The accents and the apostrophe make the name a check on
        // encoding and quoting as well. Fields not set here keep the defaults of BoletoRetorno.
        BoletoRetorno b;
        b.nome = QStringLiteral("AÇÚCAR D'AVILA & CIA");
        b.valorPagamento = 49333;
        b.desconto = 1234;
        b.acrescimo = 567;
        return b;
    }
};

TEST_P(ImportaCNAB500, GravaCabecalhoEItensColunaAColuna)
{
    BoletoRetorno sem = boleto();
    // A root holding a LIKE wildcard is just text: no supplier begins with it.
    sem.cnpj = QStringLiteral("1122233%000181");
    // ISO 8859-1 no-break spaces around a field trim as blanks do.
    sem.nome = QStringLiteral("\u00A0AÇÚCAR D'AVILA & CIA\u00A0");
    CabecalhoRetorno c;
    c.numeroRetorno = 321;
    // Written with a bare LF, so the CR LF expected in the stored text further down has to come
    // from the import.
    const QString p = arquivo(linhasRetorno(L, c, {boleto(), sem}), QStringLiteral("\n"));

    const dda::ResultadoImportacaoDDA r = importa(L, p);
    // Both items are stored although only the first finds a title: a boleto without a match is
    // kept, not refused.
    EXPECT_EQ(r.itensGravados, 2);
    EXPECT_EQ(r.itensVinculados, 1);
    // Comparing the whole list also proves that no other message was shown.
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Importação do Arquivo Concluída.")});
    EXPECT_EQ(m_msgs.mostradas.at(0).tipo, TipoMensagem::Informacao);
    EXPECT_FALSE(conn().InTransaction());

    const Linha cab = cabecalho(r.idImportacao);
    confere(cab, {{"CODIGO_EMPRESA", "1"},
                  {"CODIGO_BANCO", "237"},
                  {"CODIGO_COMUNICACAO", "4455667"},
                  {"NUMERO_RETORNO_BANCO", "321"},
                  {"DATA_ARQUIVO", "2024-04-01"},
                  {"CODIGO_CONVENIO_BANCO", Nulo}});
    // There is no fixed value to compare with, so only its presence is checked.
    EXPECT_NE(cab.at("DATA_IMPORTACAO"), Nulo);
    // Stored with CR LF after every line, whatever the file used.
    EXPECT_EQ(arquivoGravado(r.idImportacao), linhasRetorno(L, c, {boleto(), sem}).join(QStringLiteral("\r\n")) +
                                                  QStringLiteral("\r\n"));

    const std::vector<Linha> it = itens(r.idImportacao);
    // Fatal, because it[0] and it[1] are read next without a bounds check.
    ASSERT_EQ(it.size(), 2u);
    // Expected of both items, so the second name must come out without its no-break spaces. Text
    // columns keep their zeros, as in 00012345 and 009, while FINALIDADE_DOC is a number and reads
    // 5. CAMPO_LIVRE and DIGITO_CODIGO_BARRA are Null because modality 31 is not the barcode case.
    const Esperado comum{{"ID_IMPORTACAO_DDA", std::to_string(r.idImportacao)},
                         {"TIPO_INSCRICAO_FORNECEDOR", "2"},
                         {"NOME_FORNECEDOR", "AÇÚCAR D'AVILA & CIA"},
                         {"CNPJ_FILIAL", "0001"},
                         {"CODIGO_BANCO_FORNECEDOR", "237"},
                         {"AGENCIA_FORNECEDOR", "3390"},
                         {"DIGITO_AGENCIA_FORNECEDOR", "5"},
                         {"NUMERO_CONTA_FORNECEDOR", "45871"},
                         {"DIGITO_CONTA_FORNECEDOR", "2"},
                         {"NUMERO_PAGAMENTO", "PG0001"},
                         {"CARTEIRA", "9"},
                         {"NOSSO_NUMERO", "00012345"},
                         {"SEU_NUMERO", "NF1001"},
                         {"DATA_VENCIMENTO", "2024-04-10"},
                         {"DATA_EMISSAO_DOC", "2024-03-20"},
                         {"VALOR_DOC", "500.00"},
                         {"VALOR_PAGAMENTO", "493.33"},
                         {"VALOR_DESCONTO", "12.34"},
                         {"VALOR_ACRESCIMO", "5.67"},
                         {"TIPO_DOCUMENTO", "01"},
                         {"NUMERO_NOTA_FISCAL", "1001"},
                         {"SERIE_NOTA_FISCAL", "1"},
                         {"MODALIDADE_PAGAMENTO", "31"},
                         {"DATA_EFETIVACAO_PAG", "2024-04-09"},
                         {"MOEDA", "009"},
                         {"SITUACAO_AGENDAMENTO", "01"},
                         {"TIPO_MOVIMENTO", "1"},
                         {"CODIGO_MOVIMENTO", "02"},
                         {"FINALIDADE_DOC", "5"},
                         {"TIPO_CONTA", "1"},
                         {"RECONHECIMENTO_DIVIDA", Nulo},
                         {"CODIGO_MOTIVO_ALEGACAO", Nulo},
                         {"DIGITO_CODIGO_BARRA", Nulo},
                         {"CAMPO_LIVRE", Nulo},
                         {"CODIGO_BARRA_BOLETO", Nulo},
                         {"ID_TIPO_CODBAR", Nulo},
                         {"FATOR_VENCIMENTO", Nulo},
                         {"ATUALIZADO", "0"},
                         {"ID_HISTORICO_OCORRENCIA", Nulo}};
    confere(it[0], comum, "item 1");
    // For company 1, root 11222333, 500.00 and 10 April, the open titles left are 101, 100 and
    // 108. Their current due dates are 12 April, 15 April and none, so the earliest, 101, is
    // linked.
    confere(it[0], {{"CNPJ_FORNECEDOR", "11222333000181"}, {"CODIGO_FORNECEDOR", "10"}, {"SEQUENCIAL_TITULO_PAGAR", "101"}},
            "item 1");
    confere(it[1], comum, "item 2");
    // Taken as a wildcard, 1122233% would also match root 11222333 and link this item like the
    // first; the Nulls show that it does not.
    confere(it[1], {{"CNPJ_FORNECEDOR", "1122233%000181"}, {"CODIGO_FORNECEDOR", Nulo}, {"SEQUENCIAL_TITULO_PAGAR", Nulo}},
            "item 2");
}

TEST_P(ImportaCNAB500, CasoDoCodigoDeBarrasSoComModalidade30DeOutroBanco)
{
    struct Caso {
        const char *modalidade;
        int banco;
        Trechos trechos;
        Esperado esperado;
    };
    // Both conditions are needed: the first case has modality 30 but bank 237 itself, and the
    // third has another bank but modality 31, so neither reads the barcode. In the second, MOEDA
    // is the single 9 of the barcode instead of 009. The fourth blanks eight positions from 399
    // and leaves CAMPO_LIVRE outside them, which is why that column is not listed.
    const std::vector<Caso> casos{
        {"30", 237, {}, {{"FINALIDADE_DOC", "5"}, {"CAMPO_LIVRE", Nulo}, {"DIGITO_CODIGO_BARRA", Nulo}, {"MOEDA", "009"},
                         {"RECONHECIMENTO_DIVIDA", Nulo}, {"CODIGO_MOTIVO_ALEGACAO", Nulo}}},
        {"30", 341, {}, {{"FINALIDADE_DOC", Nulo}, {"CAMPO_LIVRE", "1234567890123456789012345"}, {"DIGITO_CODIGO_BARRA", "7"},
                         {"MOEDA", "9"}, {"RECONHECIMENTO_DIVIDA", "1"}, {"CODIGO_MOTIVO_ALEGACAO", "3"}}},
        {"31", 341, {}, {{"FINALIDADE_DOC", "5"}, {"CAMPO_LIVRE", Nulo}, {"DIGITO_CODIGO_BARRA", Nulo}, {"MOEDA", "009"},
                         {"RECONHECIMENTO_DIVIDA", Nulo}, {"CODIGO_MOTIVO_ALEGACAO", Nulo}}},
        // blank parts of the barcode are empty, and so is the currency that replaces 274-276
        {"30", 341, {{399, QStringLiteral("        ")}},
         {{"FINALIDADE_DOC", Nulo}, {"DIGITO_CODIGO_BARRA", Nulo}, {"MOEDA", Nulo}, {"RECONHECIMENTO_DIVIDA", Nulo},
          {"CODIGO_MOTIVO_ALEGACAO", Nulo}}},
    };
    // The cases travel in one file and the items come back in file order, so item i belongs to
    // case i.
    QList<BoletoRetorno> boletos;
    for (const Caso &c : casos) {
        BoletoRetorno b = boleto();
        b.modalidade = QString::fromLatin1(c.modalidade);
        b.bancoFornecedor = c.banco;
        b.trechos = c.trechos;
        boletos << b;
    }
    const auto r = importa(L, arquivo(L, {}, boletos));
    const std::vector<Linha> it = itens(r.idImportacao);
    ASSERT_EQ(it.size(), casos.size());
    for (size_t i = 0; i < casos.size(); ++i) {
        confere(it[i], casos[i].esperado, "caso " + std::to_string(i + 1));
        // These stay Null in every case, even for bank 341, which has barcode rows in
        // CONFIG_BOLETO.
        confere(it[i], {{"CODIGO_BARRA_BOLETO", Nulo}, {"ID_TIPO_CODBAR", Nulo}, {"FATOR_VENCIMENTO", Nulo}});
    }
}

TEST_P(ImportaCNAB500, DatasInvalidasENumerosOpcionaisFicamVazios)
{
    struct Caso {
        Trechos trechos;
        Esperado esperado;
    };
    // None of these values stops the import. A date that is zero, blank or not in the calendar
    // becomes Null, with 29 February 2024 as the valid counterpart of the 30th. TIPO_CONTA and
    // FINALIDADE_DOC treat zero like blank, while 07 is read as the number 7. With a blank CNPJ
    // there is no supplier to look for, so the link columns are Null too.
    const std::vector<Caso> casos{
        {{{166, QStringLiteral("00000000")}}, {{"DATA_VENCIMENTO", Nulo}}},
        {{{166, QStringLiteral("20241310")}}, {{"DATA_VENCIMENTO", Nulo}}},    // month 13
        {{{166, QStringLiteral("20240230")}}, {{"DATA_VENCIMENTO", Nulo}}},    // 30 February
        {{{166, QStringLiteral("20240229")}}, {{"DATA_VENCIMENTO", "2024-02-29"}}},
        {{{174, QStringLiteral("        ")}}, {{"DATA_EMISSAO_DOC", Nulo}}},
        {{{266, QStringLiteral("        ")}}, {{"DATA_EFETIVACAO_PAG", Nulo}}},
        {{{266, QStringLiteral("00000000")}}, {{"DATA_EFETIVACAO_PAG", Nulo}}},
        {{{479, QStringLiteral("0")}}, {{"TIPO_CONTA", Nulo}}},
        {{{479, QStringLiteral(" ")}}, {{"TIPO_CONTA", Nulo}}},
        {{{479, QStringLiteral("2")}}, {{"TIPO_CONTA", "2"}}},
        {{{381, QStringLiteral("00")}}, {{"FINALIDADE_DOC", Nulo}}},
        {{{381, QStringLiteral("  ")}}, {{"FINALIDADE_DOC", Nulo}}},
        {{{381, QStringLiteral("07")}}, {{"FINALIDADE_DOC", "7"}}},
        {{{4, QStringLiteral("              ")}}, {{"CNPJ_FORNECEDOR", Nulo}, {"CNPJ_FILIAL", Nulo}, {"CODIGO_FORNECEDOR", Nulo},
                                                    {"SEQUENCIAL_TITULO_PAGAR", Nulo}}},
    };
    QList<BoletoRetorno> boletos;
    for (const Caso &c : casos) {
        BoletoRetorno b = boleto();
        b.trechos = c.trechos;
        boletos << b;
    }
    CabecalhoRetorno c;
    // The header date follows the same rule: month 13 is stored as Null and the items are still
    // imported.
    c.trechos = {{79, QStringLiteral("20241301")}};
    const auto r = importa(L, arquivo(L, c, boletos));
    EXPECT_EQ(cabecalho(r.idImportacao).at("DATA_ARQUIVO"), Nulo);
    const std::vector<Linha> it = itens(r.idImportacao);
    ASSERT_EQ(it.size(), casos.size());
    for (size_t i = 0; i < casos.size(); ++i)
        confere(it[i], casos[i].esperado, "caso " + std::to_string(i + 1));
}

TEST_P(ImportaCNAB500, CampoQueNaoConverteDesfazTudo)
{
    struct Caso {
        Trechos trechos;
        const char *coluna;
    };
    // Blanks are an error in these required numbers, unlike in TIPO_CONTA, which accepts a blank
    // but not a letter. The last case needs three changes, since the digit at 399 is converted
    // only with modality 30 and a bank other than 237.
    const std::vector<Caso> casos{
        {{{252, QStringLiteral("          ")}}, "NUMERO_NOTA_FISCAL"},   // ten blanks
        {{{195, QStringLiteral("00000ABC00")}}, "VALOR_DOC"},
        {{{195, QStringLiteral("          ")}}, "VALOR_DOC"},
        {{{2, QStringLiteral(" ")}}, "TIPO_INSCRICAO_FORNECEDOR"},
        {{{96, QStringLiteral("2X7")}}, "CODIGO_BANCO_FORNECEDOR"},
        {{{479, QStringLiteral("X")}}, "TIPO_CONTA"},
        {{{264, QStringLiteral("30")}, {96, QStringLiteral("341")}, {399, QStringLiteral("A")}}, "DIGITO_CODIGO_BARRA"},
    };
    CabecalhoRetorno c;
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.coluna);
        BoletoRetorno ruim = boleto();
        ruim.trechos = caso.trechos;
        // A new return number each round, so no two files of this test carry the same one.
        ++c.numeroRetorno;
        // The good boleto goes first, so the failure comes after a valid item. It also fixes the
        // line in the message: header 1, good boleto 2, bad boleto 3.
        const QString p = arquivo(L, c, {boleto(), ruim});
        // Taken anew each round, just before the import, so the comparison covers that import
        // alone.
        const std::string antes = estado();
        m_msgs.mostradas.clear();
        // Only the conversion error is caught; an exception of another type leaves the test and
        // gtest reports it as a failure. ADD_FAILURE does not return, so the state checks below
        // still run.
        try {
            importa(L, p);
            ADD_FAILURE() << "importou";
        } catch (const dda::ErroConversaoDDA &e) {
            EXPECT_TRUE(e.mensagem().contains(QLatin1String(caso.coluna))) << s(e.mensagem());
            EXPECT_TRUE(e.mensagem().contains(QLatin1String("linha 3"))) << s(e.mensagem());
        }
        EXPECT_EQ(estado(), antes);
        // The error reaches the caller as an exception alone; the importer shows no message of its
        // own.
        EXPECT_TRUE(textos().isEmpty());
        EXPECT_FALSE(conn().InTransaction());
    }
}

// TEST_P bodies run only for a suite that is instantiated, so a new fixture in this style needs
// its own line like this one.
KALVE_NOS_DOIS_BANCOS(ImportaCNAB500);

} // namespace
} // namespace kalve::test::importacao
