// What the title window's read-only pages read, on both servers, over a small set of titles: an
// invoice title, one paying due dates, one paid through a cattle settlement, advances compensated
// in each way (and those that count nothing), a conversion, cancelled electronic payments and
// cancelled settlements. Rows are compared as the grids show them.
#include "payables/nucleo/InformacoesTitulo.h"

#include "shared/FormatoExibicao.h"
#include "support/BancoTeste.h"

[[maybe_unused]] static void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace kalve::test {
namespace {

QString U(const char *s) { return QString::fromUtf8(s); }

// The rows of a dataset as a grid shows the columns, a line each, cells joined by '|'.
QStringList linhas(db::Query &q, const QList<ColunaInformativa> &colunas)
{
    QStringList r;
    if (!q.Active())
        return r;
    for (q.First(); !q.Eof(); q.Next()) {
        QStringList celulas;
        for (const ColunaInformativa &c : colunas) {
            db::Campo &f = q.FieldByName(QLatin1String(c.campo));
            celulas << formataValor(f.Value(), f.DataType, *c.formato ? QString::fromLatin1(c.formato) : f.DisplayFormat);
        }
        r << celulas.join(QLatin1Char('|'));
    }
    return r;
}

class InformacoesTitulo : public BancoComSqlTeste {
protected:
    void SetUp() override
    {
        BancoComSqlTeste::SetUp();
        if (HasFatalFailure())
            return;
        executa(QStringLiteral("INSERT INTO KALVE_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL) "
                               "VALUES (101, 'ALVORADA LTDA'), (102, 'BRISA LTDA')"));
        executa(QStringLiteral("INSERT INTO KALVE_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE) VALUES (1, 'DP')"));
        executa(QStringLiteral("INSERT INTO KALVE_FIN.PARAMETROS (CODIGO_EMPRESA, OCORRENCIA_ADIANTAMENTO) VALUES (1, 9)"));
        executa(QStringLiteral("INSERT INTO KALVE_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO) VALUES (9, 'COMPENSACAO')"));
        executa(QStringLiteral("INSERT INTO KALVE_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES ('1.1', 'ADIANTAMENTOS')"));
        // invoices: 1 alone, 2 with due dates, 3 and 4 of a cattle settlement, 5 alone
        executa(U("INSERT INTO KALVE_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, ESPECIE, SERIE, "
                  "DATA_ENTRADA, DATA_EMISSAO, VALOR_TOTAL, CODIGO_CATEGORIA, DESCRICAO_CATEGORIA) VALUES "
                  "(1, 1, 5001, 'NFE', '1', '2026-03-02', '2026-03-01', 1000, 100, 'MATÉRIA-PRIMA'), "
                  "(2, 1, 5002, 'NFE', '1', '2026-03-04', '2026-03-03', 900, 101, 'SERVIÇOS'), "
                  "(3, 1, 5003, 'NFE', '2', '2026-03-09', '2026-03-08', 700, 102, 'GADO'), "
                  "(4, 1, 5004, 'NFE', '2', '2026-03-09', '2026-03-08', 300.25, 102, 'GADO'), "
                  "(5, 1, 5005, 'NF', '3', '2026-03-11', '2026-03-10', 300, NULL, NULL)"));
        executa(QStringLiteral("INSERT INTO KALVE_MAT.ORDEM_COMPRA_ENTREGUE (ID_ORDEM_COMPRA_ENTREGUE, SEQUENCIAL_NOTA_ENTRADA, "
                               "NUMERO_ORDEM_COMPRA) VALUES (1, 1, 1047), (2, 1, 1021), (3, 2, 1100), (4, 3, 1200)"));
        const QString titulo = QStringLiteral(
            "INSERT INTO KALVE_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, "
            "SEQUENCIAL_ESPECIE_TITULO, CODIGO_FORNECEDOR, NUMERO_TITULO, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, ORIGEM, "
            "SEQUENCIAL_NOTA_ENTRADA, SITUACAO_APROVACAO) VALUES (?, ?, ?, 1, ?, ?, '2026-01-10', '2026-02-10', ?, ?, ?, ?)");
        const struct {
            int chave, empresa, fornecedor;
            const char *numero, *valor, *origem;
            QVariant nota;
            const char *situacao;
        } titulos[] = {
            {10, 1, 101, "NF-5001", "1000", "M", 1, "A"},
            {11, 1, 101, "NF-5002/1", "300", "M", 2, "N"},
            {12, 1, 102, "NF-5002/2", "400", "M", 2, "N"},
            {13, 1, 101, "ACERTO-1", "1000.25", "M", 3, "N"},
            {20, 1, 101, "ADT-20", "1000", "A", {}, "N"},    // due date, reimbursement, payment
            {21, 1, 101, "ADT-21", "500", "A", 5, "N"},      // one invoice without due dates
            {22, 1, 102, "ADT-22", "400", "A", {}, "V"},     // nothing but its value
            {23, 1, 102, "ADT-23", "400", "A", {}, "N"},     // compensated by the occurrence
            {24, 1, 102, "ADT-24", "400", "A", {}, "R"},     // refused
            {25, 1, 102, "ADT-25", "400", "A", {}, "N"},     // no cost line with a budget account
            {26, 1, 102, "ADT-26", "400", "A", {}, "N"},     // travel advance
            {30, 1, 102, "DP-30", "350", "D", {}, "N"},      // paid with advances 20 and 21
            {40, 1, 101, "CONV-40", "1000", "D", {}, "N"},
            {41, 1, 102, "CONV-41", "500", "D", {}, "N"},
            {42, 1, 101, "CONV-42", "1500", "O", {}, "N"},
            {43, 2, 101, "CONV-43", "10", "O", {}, "N"},
            {44, 2, 101, "CONV-44", "10", "D", {}, "N"},
        };
        for (const auto &t : titulos)
            executa(titulo, {t.chave, t.empresa, t.empresa, t.fornecedor, QLatin1String(t.numero), QLatin1String(t.valor),
                             QLatin1String(t.origem), t.nota, QLatin1String(t.situacao)});
        executa(QStringLiteral("INSERT INTO KALVE_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, VALOR, "
                               "CODIGO_EMPENHO) VALUES (1, 20, 1000, '1.1'), (2, 21, 500, '1.1'), (3, 22, 400, '1.1'), "
                               "(4, 23, 400, '1.1'), (5, 24, 400, '1.1'), (6, 25, 400, '9.9'), (7, 26, 400, '1.1')"));
        executa(QStringLiteral("INSERT INTO KALVE_FIN.ADIANTAMENTO_VIAGEM (ID_ADIANTAMENTO_VIAGEM, SEQUENCIAL_TITULO_PAGAR, DESTINO) "
                               "VALUES (1, 26, 'CUIABA')"));
        executa(QStringLiteral("INSERT INTO KALVE_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, ID_OCORRENCIA_PAGAR, "
                               "SEQUENCIAL_TITULO_PAGAR, COMPLEMENTO) VALUES (1, 9, 23, '400,00')"));
        // invoice 2's due dates: one paid by title 11, one by advance 20, one by title 12; title 11 also
        // pays a due date of invoice 3, which a cattle settlement closes
        executa(QStringLiteral("INSERT INTO KALVE_MAT.VENCIMENTOS_NOTA (ID_VENCIMENTOS_NOTA, SEQUENCIAL_NOTA_ENTRADA, "
                               "SEQUENCIAL_TITULO_PAGAR, VALOR, VALOR_PAGO) VALUES (1, 2, 11, 300, 300), (2, 2, 20, 200, 200), "
                               "(3, 2, 12, 400, 400), (4, 3, 11, 50, 50)"));
        // a cattle settlement of invoices 3 and 4, paid by title 13
        executa(QStringLiteral("INSERT INTO KALVE_PEC.ACERTO (ID_ACERTO, CODIGO_EMPRESA, CODIGO_FORNECEDOR, DATA_ACERTO, "
                               "ORDEM_COMPRA_GADO, VALOR_ADIANTAMENTO) VALUES (1, 1, 101, '2026-03-10', 77, 150)"));
        executa(QStringLiteral("INSERT INTO KALVE_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO_NOTA_FISCAL, ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA) "
                               "VALUES (1, 1, 3), (2, 1, 4)"));
        executa(QStringLiteral("INSERT INTO KALVE_PEC.ACERTO_FORMA_PAGAMENTO (ID_ACERTO_FORMA_PAGAMENTO, ID_ACERTO, "
                               "SEQUENCIAL_TITULO_PAGAR, VALOR) VALUES (1, 1, 13, 1000.25)"));
        // advance 20 reimbursed 100.00 of 150.00; 20 and 21 pay title 30
        executa(QStringLiteral("INSERT INTO KALVE_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, NUMERO_TITULO, "
                               "VALOR, VALOR_ABERTO) VALUES (1, 1, 'RS-20', 150, 50)"));
        executa(QStringLiteral("INSERT INTO KALVE_FIN.ADIANTAMENTO_RESARCIMENTO (ID_ADIANTAMENTO_RESARCIMENTO, "
                               "SEQUENCIAL_TITULO_ADIANTAMENTO, SEQUENCIAL_TITULO_RECEBER, VALOR) VALUES (1, 20, 1, 150)"));
        executa(QStringLiteral("INSERT INTO KALVE_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO (ID_PAGAMENTO_TIT_COM_ADIANT, "
                               "SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_TITULO_ADIANTAMENTO, VALOR_PAGO, DATA) "
                               "VALUES (1, 30, 20, 250, '2026-03-12'), (2, 30, 21, 100.10, '2026-03-13')"));
        // conversion 900 of company 1: 40 and 41 into 42; 44 into 43 are of company 2
        executa(QStringLiteral("INSERT INTO KALVE_FIN.CONVERSAO_TITULO_PAGAR (SEQUENCIAL_CONVERSAO, CODIGO_EMPRESA, DATA, VALOR) "
                               "VALUES (900, 1, '2026-02-01', 1500)"));
        executa(QStringLiteral("INSERT INTO KALVE_FIN.ITEM_CONVERSAO_PAGAR (ID_ITEM_CONVERSAO_PAGAR, SEQUENCIAL_CONVERSAO, "
                               "SEQUENCIAL_TITULO_ORIGEM, SEQUENCIAL_TITULO_DESTINO, VALOR) "
                               "VALUES (1, 900, 40, 42, 1000), (2, 900, 41, 42, 500), (3, 900, 44, 43, 10)"));
        // title 10's cancelled electronic payments and settlements
        executa(QStringLiteral("INSERT INTO KALVE_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, CODIGO_EMPRESA, DATA_PAGAMENTO) "
                               "VALUES (460, 1, '2026-03-05'), (461, 1, '2026-03-06')"));
        executa(QStringLiteral("INSERT INTO KALVE_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
                               "MODALIDADE_PAGAMENTO) VALUES (4600, 10, '31')"));
        executa(QStringLiteral("INSERT INTO KALVE_FIN.HISTORICO_CANCELAMENTO_PAGFOR (ID_HISTORICO_CANCELAMENTO_PAGFOR, "
                               "SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_PAGAMENTO, ID_TITULO_PAGAR_MODALIDADE, RETORNO, DATA_BAIXA, "
                               "USUARIO, DATA) VALUES (1, 10, 460, 4600, 'R', '2026-03-05', 'ANA', '2026-03-05 10:00:00'), "
                               "(2, 10, 461, 4601, 'E', NULL, 'BETO', '2026-03-06 09:30:00'), "
                               "(3, 11, 461, NULL, 'F', NULL, 'BETO', '2026-03-06 09:40:00')"));
        executa(QStringLiteral("INSERT INTO KALVE_FIN.HISTORICO_CANCELAMENTO_LIQUIDA (ID_HISTORICO_CANCELAMENTO_LIQUIDA, TIPO, "
                               "ID_DOCUMENTO, DATA, VALOR, USUARIO, DATA_CRIACAO) VALUES "
                               "(1, 'P', 10, '2026-03-01', 123.45, 'ANA', '2026-03-07 08:00:00'), "
                               "(2, 'P', 10, '2026-03-02', 1234567.8, 'BETO', '2026-03-08 16:20:05'), "
                               "(3, 'R', 10, '2026-03-02', 9, 'BETO', '2026-03-09 08:00:00'), "
                               "(4, 'P', 11, '2026-03-02', 9, 'BETO', '2026-03-09 08:00:00')"));
    }
};

// The invoices of each kind of title, from the three sources, with their purchase orders.
TEST_P(InformacoesTitulo, notasDeCadaTitulo)
{
    NotasEntradaTitulo n(conn());
    const struct {
        int chave;
        QStringList esperadas;
    } casos[] = {
        // its own invoice, without due dates: paid in full, the orders it delivered
        {10, {U("5001|NFE|1|02/03/2026|01/03/2026|100 - MATÉRIA-PRIMA|1.000,00|1.000,00|0,00|1021, 1047")}},
        // a due date it pays, with the invoice's due dates paid by advances; not one of a settlement's invoice
        {11, {U("5002|NFE|1|04/03/2026|03/03/2026|101 - SERVIÇOS|900,00|300,00|200,00|1100")}},
        // through the cattle settlement: the settlement's invoices, its advance, order and day
        {13, {U("5003|NFE|2|09/03/2026|08/03/2026|102 - GADO|700,00|700,00|150,00|77 - 10/03/2026"),
              U("5004|NFE|2|09/03/2026|08/03/2026|102 - GADO|300,25|300,25|150,00|77 - 10/03/2026")}},
        // an advance paying a due date, and one tied to an invoice without due dates
        {20, {U("5002|NFE|1|04/03/2026|03/03/2026|101 - SERVIÇOS|900,00|200,00|200,00|1100")}},
        {21, {U("5005|NF|3|11/03/2026|10/03/2026||300,00|300,00|500,00|")}},
        {30, {}},
    };
    for (const auto &c : casos) {
        n.abre(c.chave, false);
        EXPECT_EQ(linhas(n.Q_NotaEntrada, NotasEntradaTitulo::colunasNotaEntrada()), c.esperadas) << c.chave;
        EXPECT_EQ(n.temNotas(), !c.esperadas.isEmpty()) << c.chave;
        EXPECT_FALSE(n.Q_Total.Active());
    }
    // the attachments of the invoice on the current row
    executa(QStringLiteral("INSERT INTO KALVE_MAT.NOTA_ENTRADA_ANEXOS (ID_NOTA_ENTRADA_ANEXOS, SEQUENCIAL_NOTA_ENTRADA, DESCRICAO, "
                           "NOME_ARQUIVO) VALUES (1, 4, 'GTA', 'gta.pdf'), (2, 3, 'ROMANEIO', 'romaneio.pdf')"));
    n.abre(13, false);
    n.Q_NotaEntrada.Last();
    n.abreAnexos();
    EXPECT_EQ(linhas(n.Q_Anexos, NotasEntradaTitulo::colunasAnexos()), QStringList{QStringLiteral("GTA|gta.pdf")});
}

// An advance's value, compensated, reimbursed and balance over the six ways; an advance refused,
// without a cost line of a budget account of the register or for a journey counts nothing.
TEST_P(InformacoesTitulo, totaisDaCompensacaoDoAdiantamento)
{
    NotasEntradaTitulo n(conn());
    const struct {
        int chave;
        const char *totais;   // value|compensated|reimbursed|balance
    } casos[] = {
        {20, "1.000,00|450,00|100,00|450,00"},   // due date 200 + paid title 250; received 100 of 150
        {21, "500,00|400,10|0,00|99,90"},        // the smaller of invoice and advance 300 + paid title 100.10
        {22, "400,00|0,00|0,00|400,00"},
        {23, "400,00|400,00|0,00|0,00"},
        {24, "0,00|0,00|0,00|0,00"},
        {25, "0,00|0,00|0,00|0,00"},
        {26, "0,00|0,00|0,00|0,00"},
    };
    for (const auto &c : casos) {
        n.abre(c.chave, true);
        EXPECT_EQ(linhas(n.Q_Total, NotasEntradaTitulo::camposTotais()), QStringList{QString::fromLatin1(c.totais)}) << c.chave;
    }
    n.abre(20, true);
    EXPECT_EQ(linhas(n.Q_TipoBaixa, NotasEntradaTitulo::colunasTipoBaixa()),
              QStringList{QStringLiteral("30|DP-30|BRISA LTDA|12/03/2026|250,00")});
    n.abre(22, true);
    EXPECT_TRUE(n.Q_TipoBaixa.IsEmpty());
}

TEST_P(InformacoesTitulo, titulosPagosComAdiantamento)
{
    TitulosAdiantamento t(conn());
    t.abre(30);
    EXPECT_EQ(linhas(t.Q, t.colunas()),
              (QStringList{QStringLiteral("20|ADT-20|1.000,00|12/03/2026|ALVORADA LTDA|250,00|350,10"),
                           QStringLiteral("21|ADT-21|500,00|13/03/2026|ALVORADA LTDA|100,10|350,10")}));
    t.abre(20);
    EXPECT_TRUE(t.Q.IsEmpty());
}

// Origins with the item's value, destinations once with the title's value, of the conversion's
// company only; the title on screen is known in either grid.
TEST_P(InformacoesTitulo, conversaoDoTitulo)
{
    for (int chave : {40, 41, 42})
        EXPECT_EQ(ConversaoTitulo::conversaoDoTitulo(conn(), chave).toLongLong(), 900) << chave;
    EXPECT_EQ(ConversaoTitulo::conversaoDoTitulo(conn(), 10).toLongLong(), 0);
    EXPECT_TRUE(ConversaoTitulo::temDestinos(conn(), 900));
    EXPECT_FALSE(ConversaoTitulo::temDestinos(conn(), 0));
    // a conversion whose only destination is of another company shows no page
    executa(QStringLiteral("INSERT INTO KALVE_FIN.CONVERSAO_TITULO_PAGAR (SEQUENCIAL_CONVERSAO, CODIGO_EMPRESA) VALUES (901, 1)"));
    executa(QStringLiteral("INSERT INTO KALVE_FIN.ITEM_CONVERSAO_PAGAR (ID_ITEM_CONVERSAO_PAGAR, SEQUENCIAL_CONVERSAO, "
                           "SEQUENCIAL_TITULO_ORIGEM, SEQUENCIAL_TITULO_DESTINO, VALOR) VALUES (4, 901, 10, 43, 10)"));
    EXPECT_FALSE(ConversaoTitulo::temDestinos(conn(), ConversaoTitulo::conversaoDoTitulo(conn(), 10)));

    ConversaoTitulo c(conn());
    c.abre(41);
    EXPECT_EQ(linhas(c.Q_Conversao, {{"SEQUENCIAL_CONVERSAO", "", 0}, {"DATA", "", 0}, {"VALOR", "", 0}}),
              QStringList{QStringLiteral("900|01/02/2026|1.500,00")});
    EXPECT_EQ(linhas(c.Q_ConversaoOrigem, ConversaoTitulo::colunas()),
              (QStringList{QStringLiteral("40|ALVORADA LTDA|10/01/2026|10/02/2026|1.000,00|1|1|CONV-40|900|01/02/2026|DP"),
                           QStringLiteral("41|BRISA LTDA|10/01/2026|10/02/2026|500,00|1|1|CONV-41|900|01/02/2026|DP")}));
    EXPECT_EQ(linhas(c.Q_ConversaoDestino, ConversaoTitulo::colunas()),
              QStringList{QStringLiteral("42|ALVORADA LTDA|10/01/2026|10/02/2026|1.500,00|1|1|CONV-42|900|01/02/2026|DP")});
    EXPECT_FALSE(c.ehOTitulo(c.Q_ConversaoOrigem, 0));
    EXPECT_TRUE(c.ehOTitulo(c.Q_ConversaoOrigem, 1));
    EXPECT_FALSE(c.ehOTitulo(c.Q_ConversaoDestino, 0));
    c.abre(30);
    EXPECT_TRUE(c.Q_ConversaoOrigem.IsEmpty());
    EXPECT_TRUE(c.Q_ConversaoDestino.IsEmpty());
}

// Newest first, the return as text, a modality row that is gone leaves its code empty.
TEST_P(InformacoesTitulo, cancelamentosDoTitulo)
{
    CancelamentosPagFor p(conn());
    p.abre(10);
    EXPECT_EQ(linhas(p.Q, p.colunas()),
              (QStringList{QStringLiteral("10|461|06/03/2026||Enviado||BETO|06/03/2026 09:30:00"),
                           QStringLiteral("10|460|05/03/2026|31|Rejeitado|05/03/2026|ANA|05/03/2026 10:00:00")}));
    CancelamentosBaixa b(conn());
    b.abre(10);
    EXPECT_EQ(linhas(b.Q, b.colunas()),
              (QStringList{QStringLiteral("08/03/2026 16:20:05|BETO|02/03/2026|1.234.567,80"),
                           QStringLiteral("07/03/2026 08:00:00|ANA|01/03/2026|123,45")}));
    b.abre(30);
    EXPECT_TRUE(b.Q.IsEmpty());
}

// The favoured party's document: caption and mask by the kind of person, and the masks in Qt's
// notation.
TEST_P(InformacoesTitulo, documentoDoFavorecido)
{
    executa(QStringLiteral("INSERT INTO KALVE.CONFIG_KALVE (ID_CONFIG_KALVE, MASCARA_CNPJ, MASCARA_CPF) "
                           "VALUES (1, '99.999.999/9999-99;0;_', '000.000.000-00;1; ')"));
    const struct {
        const char *tipo, *rotulo, *mascara;
    } casos[] = {{"J", "CNPJ", "99.999.999/9999-99;0;_"}, {"F", "CPF", "000.000.000-00;1; "}, {"", "CPF", "000.000.000-00;1; "}};
    for (const auto &c : casos) {
        const DocumentoFavorecido d = DocumentoDoFavorecido(conn(), QLatin1String(c.tipo));
        EXPECT_EQ(d.rotulo, QLatin1String(c.rotulo)) << c.tipo;
        EXPECT_EQ(d.mascara, QLatin1String(c.mascara)) << c.tipo;
    }
    executa(QStringLiteral("UPDATE KALVE.CONFIG_KALVE SET MASCARA_CNPJ = NULL"));
    EXPECT_EQ(DocumentoDoFavorecido(conn(), QStringLiteral("J")).mascara, QString());

    const std::pair<const char *, const char *> mascaras[] = {
        {"99.999.999/9999-99;0;_", "00.000.000/0000-00;_"},
        {"000.000.000-00;1; ", "999.999.999-99; "},
        {"!>LL-0000;0", ">AA-9999"},
        {"<>cc\\-Nº 000D", "!xx\\-\\Nº 999\\D"},
        {"", ""},
    };
    for (const auto &[erp, qt] : mascaras)
        EXPECT_EQ(MascaraEntradaQt(U(erp)), U(qt)) << erp;
}

KALVE_NOS_DOIS_BANCOS(InformacoesTitulo);

} // namespace
} // namespace kalve::test
