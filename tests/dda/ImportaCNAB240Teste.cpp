// Bradesco and Santander CNAB 240: segments G and H, the barcode fields from the boleto
// configuration, the discounts, the special due dates and the conversion errors.
#include "ImportaApoio.h"

namespace kalve::test::importacao {
namespace {

using Esperado = std::vector<std::pair<std::string, std::string>>;

// The tests below loop over these two aliases and also branch on them, so a comparison with
// Bradesco picks the expected values wherever the two layouts differ.
const LeiauteRetorno Bradesco = LeiauteRetorno::BradescoCNAB240;
const LeiauteRetorno Santander = LeiauteRetorno::SantanderCNAB240;

// Only the Bradesco alias is tested for; a third layout would be labelled Santander in the failure
// trace.
std::string nomeLeiaute(LeiauteRetorno l) { return l == Bradesco ? "Bradesco" : "Santander"; }

// Adds to the common import fixture the boletos for the segment tests and one check for imports
// that must end in a conversion error with nothing stored.
class ImportaCNAB240 : public ImportaTeste {
protected:
    // The amount paid is set to 48765 cents, apart from the face value, which the first test
    // expects as 500.00. Only so can a test tell the amount cut out of the bar code
    // (VALOR_PAGAMENTO, 487.65) from the one read out of the segment (VALOR_DOC).
    static BoletoRetorno boleto(int banco = 341)
    {
        BoletoRetorno b;
        b.bancoFornecedor = banco;
        b.valorPagamento = 48765;
        return b;
    }

    // A discount case: codes and values of segment G and, when given, of its segment H.
    static BoletoRetorno comDescontos(qint64 pagamento, const char *cod1, qint64 valor1, const char *cod2 = nullptr,
                                      qint64 valor2 = 0, const char *cod3 = "", qint64 valor3 = 0)
    {
        // The discount values carry two implied decimals, and the code decides their meaning: 1234
        // with code "1" is 12.34 in money, while 250 with code "2" is 2.50 %. The percentage is
        // taken of the amount paid, which is why the caller gives that too.
        BoletoRetorno b = boleto(237);
        b.valorPagamento = pagamento;
        b.codigoDesconto1 = QString::fromLatin1(cod1);
        b.desconto1 = valor1;
        // The second code alone decides whether a segment H is written. A null pointer means no H
        // at all; a blank " " means an H that is present but brings no discount. A third discount
        // without a second one is dropped.
        if (cod2) {
            b.comSegmentoH = true;
            b.codigoDesconto2 = QString::fromLatin1(cod2);
            b.desconto2 = valor2;
            b.codigoDesconto3 = QString::fromLatin1(cod3);
            b.desconto3 = valor3;
        }
        return b;
    }

    // The text searched for in the error is the column or bank at fault, so a case cannot pass by
    // failing on some other field. An exception of another type is not caught here and fails the
    // test by itself.
    void falhaSemGravar(LeiauteRetorno l, const QString &p, const char *trecho)
    {
        const std::string antes = estado();
        // Callers look at the recorded messages after this returns, so what is left there must
        // come from this import alone.
        m_msgs.mostradas.clear();
        try {
            importa(l, p);
            ADD_FAILURE() << "importou";
        } catch (const dda::ErroConversaoDDA &e) {
            EXPECT_TRUE(e.mensagem().contains(QLatin1String(trecho))) << s(e.mensagem());
        }
        // ADD_FAILURE records the failure and goes on, so these two checks run whether the import
        // threw or not. The import has to close its transaction itself; none is ended here.
        EXPECT_EQ(estado(), antes);
        EXPECT_FALSE(conn().InTransaction());
    }
};

// Imports the same three boletos through both layouts and compares the stored header and rows
// column by column, including the columns that a segment G alone must leave empty.
TEST_P(ImportaCNAB240, SegmentoGColunaAColunaNosDoisBancos)
{
    for (const LeiauteRetorno l : {Bradesco, Santander}) {
        SCOPED_TRACE(nomeLeiaute(l));
        CabecalhoRetorno c;
        c.numeroRetorno = 4711;
        // The blanks on both sides check that the agreement is stored trimmed.
        c.convenio = QStringLiteral("  AG 0001 CC 45871  ");
        // Bank 341 is neither importer, while 237 and 33 are each the importing bank in one round
        // of the loop. The expected MODALIDADE_PAGAMENTO of the last two rows therefore swaps
        // between the rounds.
        QStringList linhas = linhasRetorno(l, c, {boleto(341), boleto(237), boleto(33)});
        // segments other than G and H, and other record types, are not boletos
        LinhaFixa outro(240);
        // The text starts at column 1, which puts the segment letter J on column 14, where the H
        // of a hand-made segment H stands in a later test.
        outro.bruto(1, QStringLiteral("2370001300004J"));
        // Index 3 comes after the file header, the batch header and the first segment G, so the
        // foreign segment stands between two boletos and must not disturb either of them.
        linhas.insert(3, outro.str());
        // The recorder keeps adding to its list, and the second round would otherwise still find
        // the closing message of the first.
        m_msgs.mostradas.clear();
        const auto r = importa(l, arquivo(linhas));
        EXPECT_EQ(r.itensGravados, 3);
        EXPECT_EQ(r.itensVinculados, 3);
        EXPECT_EQ(textos(), QStringList{QStringLiteral("Importação do Arquivo Concluída.")});

        // The return number also fills CODIGO_COMUNICACAO at Bradesco; at Santander that column
        // stays empty.
        confere(cabecalho(r.idImportacao), {{"CODIGO_EMPRESA", "1"},
                                            {"CODIGO_BANCO", l == Bradesco ? "237" : "33"},
                                            {"CODIGO_COMUNICACAO", l == Bradesco ? "4711" : Nulo},
                                            {"NUMERO_RETORNO_BANCO", "4711"},
                                            {"DATA_ARQUIVO", "2024-04-01"},
                                            {"CODIGO_CONVENIO_BANCO", "AG 0001 CC 45871"}});

        const std::vector<Linha> it = itens(r.idImportacao);
        ASSERT_EQ(it.size(), 3u);
        // Rebuilt from the same bank, date, amount and free field as the first boleto. The offsets
        // used on it below count from 0: mid(4, 1) is character 5, the check digit, and mid(5, 4)
        // is characters 6 to 9, the due date factor.
        const QString barra = codigoBarrasFebraban(341, DiaBase, 48765, boleto().campoLivre);
        confere(it[0], {{"CODIGO_BARRA_BOLETO", s(barra)},
                        {"TIPO_INSCRICAO_FORNECEDOR", "2"},
                        {"CNPJ_FORNECEDOR", "11222333000181"},
                        {"NOME_FORNECEDOR", "DISTRIBUIDORA ALVORADA LTDA"},
                        {"DATA_VENCIMENTO", "2024-04-10"},
                        {"VALOR_DOC", "500.00"},
                        {"MOEDA", "9"},
                        {"NUMERO_PAGAMENTO", "PG0001"},
                        {"SEU_NUMERO", "PG0001"},
                        {"AGENCIA_FORNECEDOR", "3390"},
                        {"DIGITO_AGENCIA_FORNECEDOR", "5"},
                        {"CARTEIRA", "9"},
                        {"DATA_EMISSAO_DOC", "2024-03-20"},
                        {"VALOR_DESCONTO", Nulo},
                        {"CODIGO_BANCO_FORNECEDOR", "341"},
                        {"VALOR_PAGAMENTO", "487.65"},
                        {"FATOR_VENCIMENTO", s(barra.mid(5, 4))},
                        {"CAMPO_LIVRE", "0009876543210987654321000"},
                        {"DIGITO_CODIGO_BARRA", s(barra.mid(4, 1))},
                        {"ID_TIPO_CODBAR", "9"},
                        {"CNPJ_FILIAL", Nulo},
                        {"NUMERO_CONTA_FORNECEDOR", Nulo},
                        {"DIGITO_CONTA_FORNECEDOR", Nulo},
                        {"VALOR_ACRESCIMO", Nulo},
                        {"TIPO_DOCUMENTO", Nulo},
                        {"NUMERO_NOTA_FISCAL", Nulo},
                        {"SERIE_NOTA_FISCAL", Nulo},
                        {"DATA_EFETIVACAO_PAG", Nulo},
                        {"SITUACAO_AGENDAMENTO", Nulo},
                        {"TIPO_MOVIMENTO", Nulo},
                        {"CODIGO_MOVIMENTO", Nulo},
                        {"RECONHECIMENTO_DIVIDA", Nulo},
                        {"CODIGO_MOTIVO_ALEGACAO", Nulo},
                        {"NOSSO_NUMERO", Nulo},
                        {"FINALIDADE_DOC", "3"},
                        {"TIPO_CONTA", "1"},
                        {"MODALIDADE_PAGAMENTO", "31"},
                        {"CODIGO_FORNECEDOR", "10"},
                        {"SEQUENCIAL_TITULO_PAGAR", "101"},
                        {"ATUALIZADO", "0"},
                        {"ID_HISTORICO_OCORRENCIA", Nulo}});
        // "30" for a boleto of the importing bank itself
        confere(it[1], {{"CODIGO_BANCO_FORNECEDOR", "237"}, {"ID_TIPO_CODBAR", "7"},
                        {"MODALIDADE_PAGAMENTO", l == Bradesco ? "30" : "31"}});
        // The mirror of the row above: bank 33 is the importer's own only in the Santander round.
        confere(it[2], {{"CODIGO_BANCO_FORNECEDOR", "33"}, {"ID_TIPO_CODBAR", "8"},
                        {"MODALIDADE_PAGAMENTO", l == Bradesco ? "31" : "30"}});
    }
}

// A boleto with a segment H is followed by one without, so that values of the H that leaked into
// the next segment G would show in the second row.
TEST_P(ImportaCNAB240, SegmentoHCompletaOBoletoDoGAnterior)
{
    for (const LeiauteRetorno l : {Bradesco, Santander}) {
        SCOPED_TRACE(nomeLeiaute(l));
        CabecalhoRetorno c;
        c.numeroRetorno = l == Bradesco ? 1 : 2;
        // discount 1 of the segment G says 10.00; discount 2 of its segment H, code "1", 50.00 wins
        BoletoRetorno comH = comDescontos(100000, "1", 1000, "1", 5000);
        BoletoRetorno semH = boleto(237);
        semH.numeroPagamento = QStringLiteral("PG0002");
        const auto r = importa(l, arquivo(l, c, {comH, semH}));
        EXPECT_EQ(r.itensGravados, 2);
        const std::vector<Linha> it = itens(r.idImportacao);
        ASSERT_EQ(it.size(), 2u);
        // The three segments G, H, G give two rows. NOSSO_NUMERO comes out of the segment H only
        // in the Bradesco layout.
        confere(it[0], {{"NUMERO_PAGAMENTO", "PG0001"},
                        {"VALOR_DESCONTO", "50.00"},
                        {"VALOR_PAGAMENTO", "1000.00"},
                        {"NOSSO_NUMERO", l == Bradesco ? "NN0000000000000001" : Nulo},
                        {"SEQUENCIAL_TITULO_PAGAR", "101"}});
        confere(it[1], {{"NUMERO_PAGAMENTO", "PG0002"}, {"VALOR_DESCONTO", Nulo}, {"NOSSO_NUMERO", Nulo}});
    }
}

// Puts the cases into one file, one boleto per case, and relies on the rows coming back in file
// order: row i is checked against case i.
TEST_P(ImportaCNAB240, DescontosPorValorEPorPercentual)
{
    struct Caso {
        BoletoRetorno boleto;
        const char *desconto;
    };
    // Codes 2, 5 and 6 give a percentage, codes 1, 3 and 4 an amount, and the other codes here no
    // discount. Worked out for the first case: 100000 cents times 2.50 / 100 is 2500 cents, 25.00.
    // In the last case the third discount counts as present although its value is zero, so the
    // result is 0.00 and not the 10.00 of segment G.
    const std::vector<Caso> casos{
        {comDescontos(100000, "2", 250), "25.00"},    // 2.50 % of 1,000.00
        {comDescontos(123456, "2", 255), "31.48"},    // 2.55 % of 1,234.56 = 31.48128
        {comDescontos(100, "5", 50), "0.00"},         // 0.005: the half cent goes to the even cent
        {comDescontos(300, "6", 50), "0.02"},         // 0.015
        {comDescontos(100000, "1", 1234), "12.34"},
        {comDescontos(100000, "3", 1234), "12.34"},
        {comDescontos(100000, "4", 700), "7.00"},
        {comDescontos(100000, "0", 9999), Nulo.c_str()},
        {comDescontos(100000, "7", 9999), Nulo.c_str()},
        {comDescontos(100000, " ", 0), Nulo.c_str()},
        // the last discount present wins
        {comDescontos(20000, "1", 1000, "2", 1000, "3", 3000), "30.00"},
        {comDescontos(20000, "1", 1000, "2", 1000), "20.00"},          // 10 % of 200.00
        {comDescontos(20000, "1", 1000, " ", 0, " ", 0), "10.00"},     // H without discounts
        {comDescontos(20000, "1", 1000, "9", 4000, "4", 0), "0.00"},
    };
    QList<BoletoRetorno> boletos;
    for (const Caso &c : casos)
        boletos << c.boleto;
    const auto r = importa(Bradesco, arquivo(Bradesco, {}, boletos));
    const std::vector<Linha> it = itens(r.idImportacao);
    // Some cases add a segment H to the file, so equal sizes also show that an H makes no row of
    // its own.
    ASSERT_EQ(it.size(), casos.size());
    for (size_t i = 0; i < casos.size(); ++i)
        confere(it[i], {{"VALOR_DESCONTO", casos[i].desconto}}, "caso " + std::to_string(i + 1));
}

// Columns 108 to 115 hold the due date as day, month, year. Two filler values send the import to
// another date field; zeros and impossible dates give an empty due date instead of an error.
TEST_P(ImportaCNAB240, VencimentosEspeciais)
{
    struct Caso {
        // Pairs of a 1-based column and the text written over the generated segment from there on.
        Trechos trechos;
        const char *vencimento;
    };
    const std::vector<Caso> casos{
        {{{108, QStringLiteral("11111111")}}, "2024-03-20"},   // the issue date
        {{{108, QStringLiteral("99999999")}, {232, QStringLiteral("15052024")}}, "2024-05-15"},
        {{{108, QStringLiteral("00000000")}}, Nulo.c_str()},
        {{{108, QStringLiteral("10132024")}}, Nulo.c_str()},   // month 13
        {{{108, QStringLiteral("31042024")}}, Nulo.c_str()},   // 31 April
    };
    QList<BoletoRetorno> boletos;
    for (const Caso &c : casos) {
        BoletoRetorno b = boleto();
        b.trechos = c.trechos;
        boletos << b;
    }
    const auto r = importa(Santander, arquivo(Santander, {}, boletos));
    const std::vector<Linha> it = itens(r.idImportacao);
    ASSERT_EQ(it.size(), casos.size());
    for (size_t i = 0; i < casos.size(); ++i)
        confere(it[i], {{"DATA_VENCIMENTO", casos[i].vencimento}}, "caso " + std::to_string(i + 1));
}

// Unlike an impossible due date, these fields refuse the whole file, and the error names the
// column that could not be converted.
TEST_P(ImportaCNAB240, CampoQueNaoConverteDesfazTudo)
{
    struct Caso {
        Trechos trechos;
        Trechos trechosH;
        const char *trecho;
    };
    // The bar code begins at column 18, so "ABC" there spoils its bank and column 27 is its
    // character 10, where the amount begins. In the fourth case 900000000000000 means
    // 9,000,000,000,000.00 %, which of 487.65 makes 43,888,500,000,000, a 14-digit amount. In the
    // second case the due date asks for the issue date, and the error names the issue date.
    const std::vector<Caso> casos{
        {{{108, QStringLiteral("99999999")}}, {}, "DATA_VENCIMENTO"},   // 232-239 blank
        {{{108, QStringLiteral("11111111")}, {182, QStringLiteral("00000000")}}, {}, "DATA_EMISSAO_DOC"},
        {{{205, QStringLiteral("2")}, {214, QString(15, QLatin1Char(' '))}}, {}, "VALOR_DESCONTO"},
        {{{205, QStringLiteral("2")}, {214, QStringLiteral("900000000000000")}}, {}, "VALOR_DESCONTO"},   // past any amount
        {{}, {{74, QStringLiteral("1")}, {83, QString(13, QLatin1Char(' '))}}, "VALOR_DESCONTO"},
        {{{116, QString(15, QLatin1Char(' '))}}, {}, "VALOR_DOC"},
        {{{62, QStringLiteral("X")}}, {}, "TIPO_INSCRICAO_FORNECEDOR"},
        {{{146, QStringLiteral("X9")}}, {}, "MOEDA"},
        {{{18, QStringLiteral("ABC")}}, {}, "CODIGO_BANCO_FORNECEDOR"},
        {{{27, QStringLiteral("00000ABC00")}}, {}, "VALOR_PAGAMENTO"},   // the barcode's amount
    };
    CabecalhoRetorno c;
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.trecho);
        BoletoRetorno ruim = boleto();
        ruim.trechos = caso.trechos;
        ruim.trechosH = caso.trechosH;
        // Without a segment H in the file, the replacement texts meant for it would have no line
        // to go on.
        ruim.comSegmentoH = true;
        ++c.numeroRetorno;
        // The faulty boleto comes second, so a good one has already been read when the error
        // arises and must not remain stored.
        falhaSemGravar(Bradesco, arquivo(Bradesco, c, {boleto(), ruim}), caso.trecho);
        // A conversion error reaches the caller as the exception only; the import shows no message
        // for it.
        EXPECT_TRUE(textos().isEmpty());
    }
}

// Both signs are expected here: the exception that names the bank, and one warning shown to the
// user.
TEST_P(ImportaCNAB240, BancoSemConfiguracaoAvisaEDesfazTudo)
{
    BoletoRetorno semConfiguracao = boleto();
    // The bar code is given whole, with bank 999, in place of the one the generator would build
    // for bank 341.
    semConfiguracao.codigoBarras = codigoBarrasFebraban(999, DiaBase, 50000, semConfiguracao.campoLivre);
    falhaSemGravar(Santander, arquivo(Santander, {}, {boleto(), semConfiguracao}), "999");
    ASSERT_EQ(m_msgs.mostradas.size(), 1u);
    EXPECT_EQ(m_msgs.mostradas[0].tipo, TipoMensagem::Aviso);
    EXPECT_EQ(m_msgs.mostradas[0].texto, QStringLiteral("Boleto não configurado, Banco: 999! Por favor, verifique! "));
}

// A missing configuration row is no error as long as the bank itself is configured: the column it
// would have filled stays empty.
TEST_P(ImportaCNAB240, LinhaDaConfiguracaoQueFaltaDaValorVazio)
{
    // bank 104 has only the amount configured
    const auto r = importa(Bradesco, arquivo(Bradesco, {}, {boleto(104)}));
    confere(itens(r.idImportacao).at(0), {{"VALOR_PAGAMENTO", "487.65"},
                                          {"ID_TIPO_CODBAR", "10"},
                                          {"FATOR_VENCIMENTO", Nulo},
                                          {"CAMPO_LIVRE", Nulo},
                                          {"DIGITO_CODIGO_BARRA", Nulo}});
}

// A configured field is cut out of the 44-character bar code only when it lies within it: one that
// runs outside refuses the import, naming the bank and the field, and nothing changes, not even the
// earlier import of the file that the user chose to replace. A field ending on the last character
// is read.
TEST_P(ImportaCNAB240, CampoConfiguradoForaDoCodigoDeBarrasRecusaSemGravarNada)
{
    // The 341 boleto, whose configuration is altered below, stands behind a good one, and the
    // first import runs on the untouched configuration so that there is something to replace.
    const QString p = arquivo(Bradesco, {}, {boleto(237), boleto(341)});
    ASSERT_EQ(importa(Bradesco, p).itensGravados, 2);
    // Shared by the two reads and the update; its placeholder for the field name is the last one
    // in each statement.
    const QString linha341 = QStringLiteral(" WHERE CODIGO_BANCO = 341 AND TIPO = 0 AND NOME_CAMPO = ?");
    // An empty QVariant stands for a column left NULL. A field fits when its position is at least
    // 1, its length at least 1 and position + length - 1 at most 44: 20 and 26 end on 45 and are
    // refused, 44 and 1 end on 44 and are read.
    const struct Caso {
        const char *campo;
        QVariant posicao, tamanho;
        const char *mostrados;   // as the message shows them; none when the field is read
    } casos[] = {
        {"VALOR_DOCUMENTO", 4, 99, "(posição 4, tamanho 99)"},
        {"CAMPO_LIVRE", 20, 26, "(posição 20, tamanho 26)"},
        {"FATOR_VENCIMENTO", 0, 4, "(posição 0, tamanho 4)"},
        {"FATOR_VENCIMENTO", 45, 1, "(posição 45, tamanho 1)"},
        {"DIGITO_CODIGO_BARRA", 5, 0, "(posição 5, tamanho 0)"},
        {"DIGITO_CODIGO_BARRA", QVariant(), 1, "(posição em branco, tamanho 1)"},
        {"DIGITO_CODIGO_BARRA", 44, QVariant(), "(posição 44, tamanho em branco)"},
        {"DIGITO_CODIGO_BARRA", 44, 1, nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.posicao.toString().toStdString() + "/" + c.tamanho.toString().toStdString());
        const QVariant posicao = valor(QStringLiteral("SELECT POSICAO FROM KALVE_FIN.CONFIG_BOLETO") + linha341,
                                       {QString::fromLatin1(c.campo)});
        const QVariant tamanho = valor(QStringLiteral("SELECT TAMANHO FROM KALVE_FIN.CONFIG_BOLETO") + linha341,
                                       {QString::fromLatin1(c.campo)});
        // The casts give the parameters a type, which an empty QVariant does not bring with it.
        const QString muda = QStringLiteral("UPDATE KALVE_FIN.CONFIG_BOLETO SET POSICAO = CAST(? AS INTEGER), "
                                            "TAMANHO = CAST(? AS INTEGER)") + linha341;
        executa(muda, {c.posicao, c.tamanho, QString::fromLatin1(c.campo)});
        // Taken after the configuration change, so the comparison below measures the import alone.
        const std::string antes = estado();
        m_msgs.mostradas.clear();
        m_msgs.responde(Resposta::Sim);   // the file again, in place of the earlier import
        if (c.mostrados) {
            EXPECT_THROW(importa(Bradesco, p), EAbort);
            EXPECT_EQ(estado(), antes);
            EXPECT_FALSE(conn().InTransaction());
            // The first message is the question about overwriting, the second the warning about
            // the field.
            ASSERT_EQ(m_msgs.mostradas.size(), 2u);
            EXPECT_EQ(m_msgs.mostradas[1].tipo, TipoMensagem::Aviso);
            EXPECT_EQ(s(m_msgs.mostradas[1].texto),
                      "Boleto mal configurado, Banco: 341, Campo: " + std::string(c.campo) + " " + c.mostrados +
                          "! O campo deve ficar entre as posições 1 e 44 do código de barras. Por favor, verifique! ");
        } else {
            const auto r = importa(Bradesco, p);
            const QString barra = codigoBarrasFebraban(341, DiaBase, 48765, boleto().campoLivre);
            EXPECT_EQ(itens(r.idImportacao).at(1).at("DIGITO_CODIGO_BARRA"), s(barra.right(1)));
        }
        // Puts the original values back; otherwise the next case would be refused for this field
        // and not for its own.
        executa(muda, {posicao, tamanho, QString::fromLatin1(c.campo)});
    }
}

// A segment H has nothing to complete when no G came before it, and this is treated as a broken
// file structure: an error message and EAbort, not a conversion error.
TEST_P(ImportaCNAB240, SegmentoHSemGNaoGravaNada)
{
    LinhaFixa h(240);
    h.bruto(1, QStringLiteral("2370001300001H"));
    QStringList linhas = linhasRetorno(Bradesco, {}, {boleto()});
    // Index 2 is the third line of the file, the "linha 3" of the message.
    linhas.insert(2, h.str());   // after the batch header, before the first segment G
    const std::string antes = estado();
    EXPECT_THROW(importa(Bradesco, arquivo(linhas)), EAbort);
    EXPECT_EQ(estado(), antes);
    ASSERT_EQ(m_msgs.mostradas.size(), 1u);
    EXPECT_EQ(m_msgs.mostradas[0].tipo, TipoMensagem::Erro);
    EXPECT_EQ(m_msgs.mostradas[0].texto,
              QStringLiteral("Estrutura do arquivo inválida! Segmento H sem segmento G antes dele (linha 3)."));
}

// TEST_P bodies run only through an instantiation, so a new parameterised fixture needs such a
// line too.
KALVE_NOS_DOIS_BANCOS(ImportaCNAB240);

} // namespace
} // namespace kalve::test::importacao
