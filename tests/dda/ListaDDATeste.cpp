// The DDA list: what the window opens with, the search filters, the columns and the supplier
// group of a boleto.
#include "ListaApoio.h"

#include <QCoreApplication>
#include <QTemporaryFile>
#include <algorithm>

namespace kalve::test {
namespace {

class ListaDDA : public ListaDDABase {
protected:
    // Walks the whole result, leaving the cursor at the end, and sorts the ids so that no test
    // depends on the listing order. An item listed on two lines appears twice.
    QList<qint64> itensListados()
    {
        QList<qint64> r;
        for (q().First(); !q().Eof(); q().Next())
            r << campo("ID_IMPORTACAO_DDA_ITEM").AsInteger();
        std::sort(r.begin(), r.end());
        return r;
    }
};

TEST_P(ListaDDA, AbreComEmpresaDaSessaoPeriodoDeOntemAHojeEEmpresasPermitidas)
{
    // Sets the company of the database session, which abre() without an argument takes as its
    // choice.
    valor(QStringLiteral("SELECT SET_EMPRESA(2) FROM DUAL"));
    const AberturaIntegracaoDDA a = lista->abre();
    EXPECT_EQ(a.Caption, U("Integração DDA - Bradesco"));
    EXPECT_EQ(a.empresa, 2);
    EXPECT_TRUE(a.aviso.isEmpty());
    EXPECT_EQ(a.dataFinal, hoje);
    EXPECT_EQ(a.dataInicial, hoje.addDays(-1));
    EXPECT_EQ(lista->empresaEscolhida(), 2);

    QStringList empresas;
    QList<qint64> codigos;
    for (lista->Q_Empresa.First(); !lista->Q_Empresa.Eof(); lista->Q_Empresa.Next()) {
        empresas << lista->Q_Empresa.FieldByName(QStringLiteral("DESCRICAO")).AsString();
        codigos << lista->Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger();
    }
    // Code 0 is no company but the entry for all of them; Localiza takes the same 0 to mean no
    // company filter.
    EXPECT_EQ(empresas, (QStringList{QStringLiteral("( 00) TODAS"), QStringLiteral("( 01) KALVE ALIMENTOS LTDA"),
                                     QStringLiteral("( 02) KALVE TRANSPORTES E LOGISTICA S.A."),
                                     QStringLiteral("( 03) AGROPECUARIA KALVE LTDA")}));
    EXPECT_EQ(codigos, (QList<qint64>{0, 1, 2, 3}));

    // A company the user may not work with is not offered; as the session's company it selects
    // none, and nothing is listed until the user chooses (never all companies in its stead).
    cabecalho(1, 1, 237, dia(0));
    // This row makes the refusal below meaningful: the search for all companies further down does
    // find it, so the earlier false comes from the missing choice and not from an empty table.
    item({.id = 1, .importacao = 1});
    executa(QStringLiteral("DELETE FROM KALVE.EMPRESA_USUARIO WHERE CODIGO_EMPRESA = 2"));
    const AberturaIntegracaoDDA semEmpresa = lista->abre();
    // TODAS and companies 1 and 3 remain.
    EXPECT_EQ(lista->Q_Empresa.RecordCount(), 3);
    EXPECT_FALSE(semEmpresa.empresa.has_value());
    EXPECT_EQ(semEmpresa.aviso, U("A empresa atual da sessão (2) não está entre as empresas permitidas. Selecione uma empresa."));
    EXPECT_FALSE(lista->empresaEscolhida().has_value());
    // With no company chosen the search is not run at all: it returns false and leaves the dataset
    // closed.
    EXPECT_FALSE(lista->Localiza(lista->empresaEscolhida(), hoje.addDays(-1), hoje));
    EXPECT_FALSE(lista->Q_IntegracaoDDA.Active());
    // The path of the running program is a file that surely exists, so the abort can only come
    // from the missing company. The notice of abre() is returned and not shown, which is why this
    // message is the first one recorded.
    EXPECT_THROW(lista->preparaImportacao(QCoreApplication::applicationFilePath()), EAbort);
    EXPECT_EQ(mensagens.textos().value(0), U("Selecione uma empresa! Por favor, verifique!"));
    EXPECT_TRUE(lista->Localiza(0, hoje.addDays(-1), hoje));   // all companies, when the user says so
    // A session without a company gets a notice of its own, different from the one for a company
    // that is not permitted.
    valor(QStringLiteral("SELECT SET_EMPRESA(NULL) FROM DUAL"));
    EXPECT_EQ(lista->abre().aviso, U("A sessão não tem empresa atual. Selecione uma empresa."));
    EXPECT_FALSE(lista->empresaEscolhida().has_value());

    // An unknown bank type still opens the window, with nothing after the dash in the caption.
    const struct {
        const char *tipo;
        const char *caption;
    } casos[] = {{"SA", "Integração DDA - Santander"}, {"XX", "Integração DDA - "}};
    for (const auto &c : casos) {
        executa(QStringLiteral("UPDATE KALVE_FIN.PARAMETRO_ELETRONICO_DDA SET TIPO_BANCO = ?"), {QString::fromLatin1(c.tipo)});
        EXPECT_EQ(lista->abre().Caption, U(c.caption)) << c.tipo;
    }
    EXPECT_EQ(lista->Q_Parametros.FieldByName(QStringLiteral("PERMISSAO_SIMILAR_USUARIO")).AsInteger(), 1);
    // Without a row for the user the permission reads as 0, so similarity has to be granted
    // explicitly.
    executa(QStringLiteral("DELETE FROM KALVE_FIN.PARAMETRO_DDA_USUARIO"));
    lista->abre();
    EXPECT_EQ(lista->Q_Parametros.FieldByName(QStringLiteral("PERMISSAO_SIMILAR_USUARIO")).AsInteger(), 0);
}

// Each header differs from 801 in company, bank or file date, so a filter that is ignored brings
// in an item the case does not expect.
TEST_P(ListaDDA, FiltraPorEmpresaDataDoArquivoEBancoDoParametro)
{
    cabecalho(801, 1, 237, dia(0));
    cabecalho(802, 2, 237, dia(-1));
    cabecalho(803, 1, 33, dia(0));
    cabecalho(804, 1, 237, dia(-2));
    cabecalho(805, 3, 237, dia(0) + QStringLiteral(" 15:30:00"));   // only the date part counts
    for (qint64 h : {801, 802, 803, 804, 805}) {
        ItemDDA i;
        // The item id carries its header: 802 gives 8021, so the expected lists below can be read
        // back to the headers above.
        i.id = h * 10 + 1;
        i.importacao = h;
        item(i);
    }

    // de and ate are days from today and both ends count: -1 to 0 finds yesterday's 802 and
    // today's 801 and 805, but not 804 from two days ago. SA selects the headers of bank 33. The
    // unknown XX gives the same items as BR, because the bank falls back to 237.
    const struct {
        const char *tipoBanco;
        qint64 empresa;
        int de, ate;
        QList<qint64> itens;
    } casos[] = {
        {"BR", 0, -1, 0, {8011, 8021, 8051}},
        {"BR", 1, -1, 0, {8011}},
        {"BR", 2, -1, 0, {8021}},
        {"BR", 3, 0, 0, {8051}},
        {"BR", 0, -2, -2, {8041}},
        {"BR", 0, -5, -3, {}},
        {"SA", 0, -1, 0, {8031}},
        {"SA", 2, -1, 0, {}},
        {"XX", 0, -1, 0, {8011, 8021, 8051}},
    };
    for (const auto &c : casos) {
        parametros(QString::fromLatin1(c.tipoBanco), QStringLiteral("CNAB240"), 1);
        const bool temLinhas = lista->Localiza(c.empresa, hoje.addDays(c.de), hoje.addDays(c.ate));
        EXPECT_EQ(itensListados(), c.itens) << c.tipoBanco << " empresa " << c.empresa << " de " << c.de;
        // The return value says whether the search found rows; an empty result is no error.
        EXPECT_EQ(temLinhas, !c.itens.isEmpty());
        // A search also makes its company the chosen one, including 0 for all.
        EXPECT_EQ(lista->empresaEscolhida(), c.empresa);
    }
}

// Checks the columns in three steps: items without a title, one item linked to a title with note,
// payment and batch, and then the modality texts that depend on bank and layout.
TEST_P(ListaDDA, ColunasDoBoletoDoTituloDaNotaEDoPagfor)
{
    cabecalho(801, 1, 237, dia(0));
    cabecalho(803, 1, 33, dia(0));
    executa(QStringLiteral("INSERT INTO KALVE_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, "
                           "NOTA_ENTRADA, ESPECIE, SERIE, VALOR_TOTAL, ID_MODELO_DOCUMENTO_EFD) VALUES (9901, 1, 900, 445566, "
                           "'NFE', '1', 2500.50, 1)"));
    // 1234.56 less the 234.56 paid below leaves 1000.00 open, so the two amount columns cannot be
    // mixed up unnoticed.
    titulo(9001, QStringLiteral("1234.56"));
    executa(QStringLiteral("UPDATE KALVE_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = 9901 WHERE SEQUENCIAL_TITULO_PAGAR = 9001"));
    // Part of the title is already paid, so the open amount is less than the face value.
    executa(QStringLiteral("INSERT INTO KALVE_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, DATA, VALOR_BRUTO, "
                           "VALOR_LIQUIDO, ESTORNO) VALUES (9901, 9001, ?, 234.56, 234.56, 0)"),
            {dia(-3)});
    // Two payment modalities, one of them in a refused electronic payment batch.
    executa(QStringLiteral("INSERT INTO KALVE_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
                           "VALOR, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE) VALUES (?, 9001, ?, '01', ?)"),
            {9101, QStringLiteral("600.00"), QStringLiteral("CREDITO EM CONTA")});
    // This modality goes into no batch, so its line must have empty batch columns while the other
    // line of the same title has them filled.
    executa(QStringLiteral("INSERT INTO KALVE_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
                           "VALOR, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE) VALUES (?, 9001, ?, '03', ?)"),
            {9102, QStringLiteral("400.00"), QStringLiteral("DOC")});
    executa(QStringLiteral("INSERT INTO KALVE_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, CODIGO_BANCO, DATA, DATA_PAGAMENTO) "
                           "VALUES (77, 237, '2024-03-05 14:07:00', '2024-03-06')"));
    // RETORNO holds a one-letter code that the list shows as a word: R as RECUSADO and, further
    // down, O as OK.
    executa(QStringLiteral("INSERT INTO KALVE_FIN.ITEM_PAGAMENTO_ELETRONICO (ID_ITEM_PAGAMENTO_ELETRONICO, SEQUENCIAL_PAGAMENTO, "
                           "SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, RETORNO) VALUES (1, 77, 9001, 9101, 'R')"));

    struct Caso {
        ItemDDA item;
        const char *agencia;
        const char *conta;
        const char *modalidade;   // as listed, with the parameter layout below
    };
    // Takes no title, so its items are unlinked; the linked one sets titulo afterwards.
    auto novo = [](qint64 id, qint64 importacao, QVariant agencia, QVariant digitoAg, QVariant conta, QVariant digitoConta,
                   QVariant modalidade) {
        ItemDDA i;
        i.id = id;
        i.importacao = importacao;
        i.agencia = agencia;
        i.digitoAgencia = digitoAg;
        i.conta = conta;
        i.digitoConta = digitoConta;
        i.modalidade = modalidade;
        return i;
    };
    const QString s30 = QStringLiteral("30"), s31 = QStringLiteral("31");
    // The check digit is joined with a hyphen only when there is one: 1234 and 5 give 1234-5,
    // while 0789 with a null digit stays 0789 and keeps its leading zero. The last case has no
    // account and an unknown modality, and both columns come out empty instead of failing.
    const Caso casos[] = {
        {novo(1, 801, QStringLiteral("1234"), QStringLiteral("5"), 4567, QStringLiteral("X"), s30), "1234-5", "4567-X",
         "Liquidação de Títulos do Próprio Banco"},
        {novo(2, 801, QStringLiteral("0789"), QVariant(), 4567, QVariant(), s31), "0789", "4567",
         "Pagamento de Títulos de Outros Bancos"},
        {novo(3, 801, QStringLiteral("0789"), QStringLiteral(""), 88, QStringLiteral(""), QStringLiteral("01")), "0789", "88", "Crédito em c/c"},
        {novo(4, 801, QStringLiteral("1"), QStringLiteral("0"), 5, QStringLiteral("1"), QStringLiteral("08")), "1-0", "5-1", "TED"},
        {novo(5, 801, QStringLiteral("1"), QVariant(), QVariant(), QVariant(), QStringLiteral("99")), "1", "", ""},
    };
    for (const Caso &c : casos)
        item(c.item);
    ItemDDA vinculado = novo(6, 801, QStringLiteral("1"), QVariant(), 1, QVariant(), QStringLiteral("02"));
    vinculado.titulo = 9001;
    item(vinculado);

    parametros(QStringLiteral("BR"), QStringLiteral("CNAB240"), 1);
    // Header 803 is of today too, but belongs to bank 33, so this search for Bradesco leaves it
    // out.
    ASSERT_TRUE(lista->Localiza(0, hoje, hoje));
    for (const Caso &c : casos) {
        vaiPara(c.item.id);
        EXPECT_EQ(campo("AGENCIA_FORNECEDOR").AsString(), QString::fromLatin1(c.agencia)) << c.item.id;
        EXPECT_EQ(campo("CONTA_FORNECEDOR").AsString(), QString::fromLatin1(c.conta)) << c.item.id;
        EXPECT_EQ(campo("MODALIDADE_PAGAMENTO").AsString(), U(c.modalidade)) << c.item.id;
        // An item without a title stays in the list, with the title and batch columns null.
        EXPECT_TRUE(campo("CHAVE_TIT").IsNull());
        EXPECT_TRUE(campo("VALOR_ABERTO_TIT").IsNull());
        EXPECT_TRUE(campo("REMESSA").IsNull());
        EXPECT_EQ(campo("CODIGO_BANCO").AsInteger(), 237);
        EXPECT_EQ(campo("VALOR_DOC").AsDecimal(), Decimal(1000));
    }

    // The linked item is listed once per modality of its title.
    EXPECT_EQ(q().RecordCount(), 7);
    int linhasDoTitulo = 0;
    for (q().First(); !q().Eof(); q().Next()) {
        if (campo("ID_IMPORTACAO_DDA_ITEM").AsInteger() != 6)
            continue;
        ++linhasDoTitulo;
        EXPECT_EQ(campo("CHAVE_TIT").AsInteger(), 9001);
        EXPECT_EQ(campo("NUMERO_TIT").AsString(), QStringLiteral("T-9001"));
        EXPECT_EQ(campo("DATA_VENCIMENTO_TIT").AsDate(), hoje.addDays(10));
        EXPECT_EQ(campo("CODIGO_FORNECEDOR_TIT").AsInteger(), 900);
        EXPECT_EQ(campo("RAZAO_FORNECEDOR_TIT").AsString(), U("FORNECEDOR TESTE DDA LTDA"));
        EXPECT_EQ(campo("CODIGO_EMPRESA_TITULO").AsInteger(), 1);
        EXPECT_EQ(campo("CODIGO_EMPRESA_LOCAL").AsInteger(), 1);
        EXPECT_EQ(campo("VALOR_TIT").AsDecimal(), Decimal::deCentavos(123456));
        EXPECT_EQ(campo("VALOR_ABERTO_TIT").AsDecimal(), Decimal(1000));
        EXPECT_EQ(campo("NOTA_ENTRADA").AsInteger(), 445566);
        EXPECT_EQ(campo("ESPECIE").AsString(), QStringLiteral("NFE"));
        EXPECT_EQ(campo("SERIE").AsString(), QStringLiteral("1"));
        EXPECT_EQ(campo("VALOR_TOTAL_NOTA").AsDecimal(), Decimal::deCentavos(250050));
        // The note stores the id 1 of the document model; the column shows that model's code, 55.
        EXPECT_EQ(campo("CODIGO_MODELO_DOCUMENTO").AsString(), QStringLiteral("55"));
        EXPECT_EQ(campo("MODALIDADE_PAGAMENTO").AsString(), QStringLiteral("Cheque OP"));
        // The two lines are told apart by the amount of the modality, as their order is not relied
        // on.
        if (campo("VALOR_MODALIDADE").AsDecimal() == Decimal(600)) {
            EXPECT_EQ(campo("MODALIDADE_PAGAMENTO_TIT").AsString(), QStringLiteral("CREDITO EM CONTA"));
            EXPECT_EQ(campo("REMESSA").AsInteger(), 77);
            EXPECT_EQ(campo("DATA").AsString(), QStringLiteral("05/03/2024 14:07"));
            EXPECT_EQ(campo("RETORNO").AsString(), QStringLiteral("RECUSADO"));
            EXPECT_EQ(campo("DATA_PAGAMENTO").AsDate(), QDate(2024, 3, 6));
        } else {
            EXPECT_EQ(campo("MODALIDADE_PAGAMENTO_TIT").AsString(), QStringLiteral("DOC"));
            EXPECT_EQ(campo("VALOR_MODALIDADE").AsDecimal(), Decimal(400));
            EXPECT_TRUE(campo("REMESSA").IsNull());
            EXPECT_TRUE(campo("DATA").IsNull());
            EXPECT_TRUE(campo("RETORNO").IsNull());
        }
    }
    // Without this count the checks inside the loop could pass by never running.
    EXPECT_EQ(linhasDoTitulo, 2);

    executa(QStringLiteral("UPDATE KALVE_FIN.ITEM_PAGAMENTO_ELETRONICO SET RETORNO = 'O'"));
    // Without arguments the last search is repeated, here all companies for today, and so reads
    // the changed code.
    lista->Localiza();
    // Only one of the item's two lines belongs to a batch, so the check needs Locate to stop on
    // that one.
    vaiPara(6);
    EXPECT_EQ(campo("RETORNO").AsString(), QStringLiteral("OK"));

    for (const char *nome : {"VALOR_DOC", "VALOR_DESCONTO", "VALOR_ACRESCIMO", "VALOR_PAGAMENTO", "VALOR_TIT",
                             "VALOR_ABERTO_TIT", "VALOR_TOTAL_NOTA", "VALOR_MODALIDADE"})
        EXPECT_EQ(campo(nome).DisplayFormat, QStringLiteral("##,###,##0.00")) << nome;

    // The bank and the layout give the descriptions of modalities 30 and 31.
    const struct {
        // The same code reads differently by layout: 30 is the bank's own titles in CNAB240 but
        // the DDA tracking text in CNAB500. Santander has its own wording for 31.
        const char *tipoBanco, *layout;
        qint64 item;
        const char *descricao;
    } descricoes[] = {
        {"BR", "CNAB500", 1, "Rastreamento de Titulos (DDA)"},
        {"BR", "CNAB500", 2, "Títulos Terceiros"},
        {"SA", "CNAB240", 31, "Liquidação de Títulos do Próprio Banco"},
        {"SA", "CNAB240", 32, "Liquidação de títulos outros Bancos"},
    };
    // These two hang on header 803, because a search with SA does not list the items of 801.
    item(novo(31, 803, QStringLiteral("1"), QVariant(), 1, QVariant(), s30));
    item(novo(32, 803, QStringLiteral("1"), QVariant(), 1, QVariant(), s31));
    for (const auto &d : descricoes) {
        parametros(QString::fromLatin1(d.tipoBanco), QString::fromLatin1(d.layout), 1);
        ASSERT_TRUE(lista->Localiza(0, hoje, hoje));
        vaiPara(d.item);
        EXPECT_EQ(campo("MODALIDADE_PAGAMENTO").AsString(), U(d.descricao)) << d.tipoBanco << d.layout;
    }
}

// The group is found by the first eight digits of the CNPJ, compared with the supplier's own
// number and with that of its head office; 902 has another root and comes in only through the head
// office.
TEST_P(ListaDDA, FornecedoresDoBoletoPelaRaizDoCnpj)
{
    // The supplier of the boleto is added even when its root does not match: 12121212 finds 903,
    // and 777 joins it. 0 means that the boleto has no supplier, and nothing is added for it. 901
    // is already in its group and is listed once.
    const struct {
        const char *cnpj;
        qint64 fornecedor;
        QList<qint64> lista;
    } casos[] = {
        {"97531864000110", 0, {900, 901, 902}},
        {"097531864000110", 0, {900, 901, 902}},   // 15 characters: the root starts at the second
        {"97531864000110", 901, {900, 901, 902}},
        {"12121212000100", 777, {777, 903}},
        {"012121212000100", 0, {903}},
        {"55555555000100", 0, {}},
        {"55555555000100", 42, {42}},
    };
    for (const auto &c : casos) {
        // The result is left in CLAUSULA_IN under key 10, and each call replaces the last one: the
        // case that expects an empty list runs after others have filled it.
        lista->ListaFornecedoresCNPJ(QString::fromLatin1(c.cnpj), c.fornecedor);
        QSqlQuery l(conn().database());
        ASSERT_TRUE(l.exec(QStringLiteral("SELECT NUMERO FROM KALVE.CLAUSULA_IN WHERE CHAVE = 10 ORDER BY NUMERO")));
        QList<qint64> codigos;
        while (l.next())
            codigos << l.value(0).toLongLong();
        l.finish();
        EXPECT_EQ(codigos, c.lista) << c.cnpj << " " << c.fornecedor;
    }
    // The boleto's own supplier goes in first.
    lista->ListaFornecedoresCNPJ(kCnpjGrupo, 902);
    // 902 is both the boleto's supplier and a member of the group, yet there are three rows and
    // not four.
    EXPECT_EQ(contagem(QStringLiteral("SELECT COUNT(*) FROM KALVE.CLAUSULA_IN WHERE CHAVE = 10")), 3);
}

TEST_P(ListaDDA, ImportacaoPorBancoELayout)
{
    // The layout is judged per bank: CNAB500 has an importer for Bradesco but not for Santander.
    // For a bank without importers the message speaks of the bank, even with a layout that others
    // accept.
    const struct {
        const char *tipoBanco, *layout;
        ImportadorDDA importador;
        const char *mensagem;
    } casos[] = {
        {"BR", "CNAB500", ImportadorDDA::BradescoCNAB500, ""},
        {"BR", "CNAB240", ImportadorDDA::BradescoCNAB240, ""},
        {"BR", "CNAB400", ImportadorDDA::Nenhum, "Layout Não Disponivel para o Bradesco! Por favor, verifique!"},
        {"SA", "CNAB240", ImportadorDDA::SantanderCNAB240, ""},
        {"SA", "CNAB500", ImportadorDDA::Nenhum, "Layout Não Disponivel para o Banco Santander! Por favor, verifique!"},
        {"IT", "CNAB240", ImportadorDDA::Nenhum, "Layout Não Disponivel para este Banco Financeiro! Por favor, verifique!"},
    };
    for (const auto &c : casos) {
        parametros(QString::fromLatin1(c.tipoBanco), QString::fromLatin1(c.layout), 1);
        // Only returns the decision and the text; the exact list of shown messages at the end of
        // the test proves that nothing was displayed here.
        const DespachoImportacao d = lista->mensagemLayout();
        EXPECT_EQ(d.importador, c.importador) << c.tipoBanco << c.layout;
        EXPECT_EQ(d.mensagem, U(c.mensagem));
    }
    // With no parameter rows left the list must still open: the layout counts as that of an
    // unknown bank, while the bank code falls back to 237.
    executa(QStringLiteral("DELETE FROM KALVE_FIN.PARAMETRO_DDA_USUARIO"));
    executa(QStringLiteral("DELETE FROM KALVE_FIN.PARAMETRO_ELETRONICO_DDA"));
    lista->abre(1);
    EXPECT_EQ(lista->mensagemLayout().mensagem, U("Layout Não Disponivel para este Banco Financeiro! Por favor, verifique!"));
    EXPECT_EQ(lista->codigoBanco(), 237);

    // The file checks come first; a layout without importer shows its message.
    EXPECT_THROW(lista->preparaImportacao(QStringLiteral("   ")), EAbort);
    EXPECT_THROW(lista->preparaImportacao(QStringLiteral("/nao/existe/retorno.ret")), EAbort);
    QTemporaryFile arquivo;
    // Opening creates the file on disk, so the existence check passes and the layout decides. That
    // refusal is shown but does not abort: the call returns Nenhum.
    ASSERT_TRUE(arquivo.open());
    EXPECT_EQ(lista->preparaImportacao(arquivo.fileName()).importador, ImportadorDDA::Nenhum);
    EXPECT_EQ(mensagens.textos(), (QStringList{U("É necessário informar um arquivo para ser importado !"),
                                               U("Arquivo Inexistente !"),
                                               U("Layout Não Disponivel para este Banco Financeiro! Por favor, verifique!")}));
}

TEST_P(ListaDDA, TituloDaLinhaParaAJanelaDoTitulo)
{
    cabecalho(801, 1, 237, dia(0));
    // The title is of company 2 and the header of company 1, so the result at the end shows that
    // the company comes from the title.
    titulo(9001, QStringLiteral("100.00"), 2);
    ItemDDA pendente;
    pendente.id = 1;
    pendente.importacao = 801;
    item(pendente);
    ItemDDA vinculado = pendente;
    vinculado.id = 2;
    vinculado.titulo = 9001;
    item(vinculado);
    lista->abre(1);
    ASSERT_TRUE(lista->Localiza(0, hoje, hoje));

    vaiPara(1);
    // A line without a title gives a message and an empty result, not an exception, so the caller
    // has to test the result before opening the title window.
    EXPECT_FALSE(lista->tituloDaLinha().has_value());
    EXPECT_EQ(mensagens.textos(), QStringList{U("Título não identificado! Por favor, verifique!")});
    vaiPara(2);
    const auto t = lista->tituloDaLinha();
    // Fatal on purpose, since the lines below dereference the optional.
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->chave, 9001);
    EXPECT_EQ(t->empresa.toInt(), 2);
}

// TEST_P bodies run only through an instantiation, which this line provides for the whole suite.
KALVE_NOS_DOIS_BANCOS(ListaDDA);

} // namespace
} // namespace kalve::test
