// Linking DDA items to payable titles in the list: typing and choosing a key, confirming and
// unconfirming, the mass buttons and the automatic linking.
#include "ListaApoio.h"

#include <algorithm>

namespace kalve::test {
namespace {

// Every refusal by the title check shows this one text, whether the amount, the supplier, the
// company, a settlement, a modality record or an existing DDA link is the cause. The text
// therefore can't tell a test which condition failed, so each test has to build titles that differ
// from an acceptable one in a single respect.
const QString kNaoEncontrado = U("Título do Fornecedor \"FORNECEDOR TESTE DDA\" não encontrado !");
// Shown when the stored item no longer matches what the list read. The same station can cause it
// too, when one item is listed on two rows and the first of them has been stored.
const QString kAlteradoEmOutraEstacao = U("Este boleto foi alterado em outra estação. A lista será atualizada.");
const QString kBloqueado = U("Não é possível alterar o título porque já foi atualizado! Por favor, desmarque a opção "
                             "Atualizar e repita a operação!");

// Fixture for one station's list over items of a single import header. A test inserts its titles
// and items, sets the parameters, searches, and only then moves to a row. Rows inserted after a
// search need another search before they can be listed.
class ListaVinculo : public ListaDDABase {
protected:
    void SetUp() override
    {
        ListaDDABase::SetUp();
        // An ASSERT that fails in the base SetUp only returns from that function, so this check is
        // what keeps the header insert from running on a half-built fixture.
        if (HasFatalFailure())
            return;
        // Both item helpers below write 801 as their import, and the header is dated today so that
        // it falls inside the window busca() asks for.
        cabecalho(801, 1, 237, dia(0));
    }

    // A pending item of 801 for the group.
    void pendente(qint64 id, const QString &valorDoc = QStringLiteral("1000.00"), const QVariant &vencimento = QVariant())
    {
        // The title is left unset, and that makes the item pending. A null due date is a case of
        // its own: the automatic linking then matches without comparing dates.
        ItemDDA i;
        i.id = id;
        i.importacao = 801;
        i.valorDoc = valorDoc;
        i.vencimento = vencimento;
        item(i);
    }

    // Writes the link straight into the item, past the check that validaChave makes. Tests can so
    // start from links that typing would refuse, such as key 99999, which has no title, or a title
    // that already has modality records.
    void vinculado(qint64 id, qint64 titulo, const QString &valorDoc = QStringLiteral("1000.00"))
    {
        ItemDDA i;
        i.id = id;
        i.importacao = 801;
        i.titulo = titulo;
        i.valorDoc = valorDoc;
        item(i);
    }

    // Company 0 searches all companies. The ASSERT returns only from this helper, so after a
    // failed search the calling test still goes on, with the failure already recorded.
    void busca(qint64 empresa = 1) { ASSERT_TRUE(lista->Localiza(empresa, hoje.addDays(-1), hoje)); }

    // The keys a dialog lists: the statement wrapped as the dialogs wrap it, the values set before
    // the text changes, and optionally the dialog's own search line.
    QList<qint64> chaves(const InstrucaoComParametros &instrucao, const QString &busca = {}, const QString &valorBusca = {})
    {
        db::Query c(conn());
        c.SQL = instrucao.SQL;
        // The values are bound while the text is still the bare statement, and the next line
        // replaces the text. The list comes out right only if bound values outlive a change of
        // SQL, which is what the dialogs depend on.
        instrucao.ligaParametros(c);
        c.SQL = QStringList{QStringLiteral("SELECT * FROM (")} + instrucao.SQL;
        // The search line starts with AND, so it has to go in before the closing parenthesis,
        // where it continues the conditions of the inner statement. After the alias it would not
        // be valid SQL.
        if (!busca.isEmpty())
            c.SQL << busca;
        c.SQL << QStringLiteral(") TITULOS ORDER BY \"Chave Título\"");
        // This parameter exists only once the search line is part of the text, so it can't be
        // bound together with the others above.
        if (!busca.isEmpty())
            c.ParamByName(QStringLiteral("PESQUISA_VALOR")).setAsString(valorBusca);
        c.Open();
        QList<qint64> r;
        // The key is read by position. EscolherChaveMontaAsListasComValoresLigadosEGravaAEscolha
        // pins the column order, with the key first.
        for (c.First(); !c.Eof(); c.Next())
            r << c.Fields(0).AsInteger();
        return r;
    }

    int ocorrencias(qint64 titulo)
    {
        return contagem(QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.HISTORICO_OCORRENCIA WHERE SEQUENCIAL_TITULO_PAGAR = ?"),
                        {titulo});
    }
    // Counts every modality record of the title, including those a test inserts by hand. To count
    // only what a confirmation wrote, filter on ID_IMPORTACAO_DDA_ITEM, which the hand-made
    // records leave empty.
    int modalidades(qint64 titulo)
    {
        return contagem(QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.TITULO_PAGAR_MODALIDADE WHERE SEQUENCIAL_TITULO_PAGAR = ?"),
                        {titulo});
    }
};

// ---------------------------------------------------------------- typing a key

TEST_P(ListaVinculo, DigitarChaveAceitaOuRecusaPelaVerificacaoDoTitulo)
{
    // The defaults describe an accepted title of company 1 and supplier 900. Because aceito is the
    // last member, a refused row has to spell out all the fields before it.
    struct Caso {
        const char *nome;
        int similar;
        const char *aberto;
        int empresaLocal = 1;
        int fornecedor = 900;
        qint64 empresaEscolhida = 1;
        bool aceito = true;
    };
    // The item is worth 1000.00. With similarity on, the open amount may lie 5 % to either side
    // with both ends included, so 950.00 and 1050.00 pass while 949.99 and 1050.01 don't. With it
    // off the rule has one side only: 999.99 is refused, but 5000.00 is accepted because there is
    // no upper limit.
    const Caso casos[] = {
        {"margem 5 %: 950,00", 1, "950.00"},
        {"margem 5 %: 1.050,00", 1, "1050.00"},
        {"margem 5 %: igual", 1, "1000.00"},
        {"margem 5 %: 1.050,01", 1, "1050.01", 1, 900, 1, false},
        {"margem 5 %: 949,99", 1, "949.99", 1, 900, 1, false},
        {"sem similaridade: abaixo", 0, "999.99", 1, 900, 1, false},
        {"sem similaridade: acima", 0, "1000.01"},
        {"sem similaridade: muito acima", 0, "5000.00"},
        {"sem similaridade: igual", 0, "1000.00"},
        {"filial pelo CGC", 0, "1000.00", 1, 901},
        {"grupo pelo CGC_MATRIZ", 0, "1000.00", 1, 902},
        {"outro fornecedor", 0, "1000.00", 1, 903, 1, false},
        {"outra empresa local", 0, "1000.00", 2, 900, 1, false},
        {"todas as empresas", 0, "1000.00", 2, 900, 0},
    };
    // All the cases share this one item, so each pass must leave it unlinked: a refused key is
    // cancelled, and an accepted one is emptied and posted at the end of the loop. Titles pile up
    // under new keys, the first being 9001.
    pendente(1);
    qint64 chave = 9000;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        parametros(QStringLiteral("BR"), QStringLiteral("CNAB240"), c.similar);
        titulo(++chave, QString::fromLatin1(c.aberto), c.empresaLocal, c.fornecedor);
        mensagens.mostradas.clear();
        busca(c.empresaEscolhida);
        vaiPara(1);
        // validaChave does nothing on a row that is not being edited, so without this call the
        // refused cases would fail for want of an exception and the accepted ones would store
        // nothing.
        q().Edit();
        if (!c.aceito) {
            EXPECT_THROW(lista->validaChave(QString::number(chave)), EAbort);
            EXPECT_EQ(mensagens.textos(), QStringList{kNaoEncontrado});
            EXPECT_TRUE(campo("CHAVE_TIT").IsNull());
            // A refusal clears the typed key but keeps the row in edit, so the clerk can type
            // another. The test has to cancel by itself before it looks at the next case.
            EXPECT_EQ(q().State(), db::EstadoDataset::Editando);
            q().Cancel();
            EXPECT_TRUE(estado(1).titulo.isNull());
            continue;
        }
        // The spaces around the key check that it is trimmed before conversion. An accepted key is
        // also posted and applied by validaChave itself, which is why the row is back in browse
        // state and stored with no Post here.
        lista->validaChave(QStringLiteral(" %1 ").arg(chave));
        EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(q().State(), db::EstadoDataset::Navegando);
        EXPECT_FALSE(q().UpdatesPending());
        EXPECT_EQ(estado(1).titulo.toLongLong(), chave);
        EXPECT_EQ(campo("CHAVE_TIT").AsInteger(), chave);
        EXPECT_EQ(campo("NUMERO_TIT").AsString(), QStringLiteral("T-%1").arg(chave));
        // The title's columns must be filled in at once, without a new search. The full and the
        // open amount are the same here because the helper is given a single amount for the title.
        EXPECT_EQ(campo("VALOR_ABERTO_TIT").AsDecimal(), *Decimal::parse(QString::fromLatin1(c.aberto)));
        EXPECT_EQ(campo("VALOR_TIT").AsDecimal(), *Decimal::parse(QString::fromLatin1(c.aberto)));
        EXPECT_EQ(campo("CODIGO_FORNECEDOR_TIT").AsInteger(), c.fornecedor);
        EXPECT_FALSE(campo("RAZAO_FORNECEDOR_TIT").AsString().isEmpty());
        EXPECT_EQ(campo("CODIGO_EMPRESA_LOCAL").AsInteger(), c.empresaLocal);
        EXPECT_EQ(campo("CODIGO_EMPRESA_TITULO").AsInteger(), c.empresaLocal);
        // No dates are passed to titulo() in this test, so these two expectations follow its
        // default due and issue dates and must change along with them.
        EXPECT_EQ(campo("DATA_VENCIMENTO_TIT").AsDate(), hoje.addDays(10));
        EXPECT_EQ(campo("DATA_EMISSAO_TIT").AsDate(), hoje.addDays(-20));

        // Typing the key the item links to now is refused: that title has a DDA item.
        q().Edit();
        EXPECT_THROW(lista->validaChave(QString::number(chave)), EAbort);
        EXPECT_EQ(mensagens.textos(), QStringList{kNaoEncontrado});

        // Emptying the key unlinks the item at its next post.
        lista->validaChave(QString());
        // Unlike an accepted key, an empty one is not posted by validaChave. The title's columns
        // are cleared in the row, while the database keeps the old link until the Post below.
        EXPECT_EQ(q().State(), db::EstadoDataset::Editando);
        for (const char *nome : {"CHAVE_TIT", "NUMERO_TIT", "DATA_EMISSAO_TIT", "DATA_VENCIMENTO_TIT", "CODIGO_FORNECEDOR_TIT",
                                 "RAZAO_FORNECEDOR_TIT", "VALOR_TIT", "VALOR_ABERTO_TIT", "CODIGO_EMPRESA_TITULO",
                                 "CODIGO_EMPRESA_LOCAL"})
            EXPECT_TRUE(campo(nome).IsNull()) << nome;
        EXPECT_EQ(estado(1).titulo.toLongLong(), chave);
        q().Post();
        EXPECT_TRUE(estado(1).titulo.isNull());
    }
}

TEST_P(ListaVinculo, DigitarChaveRecusaTituloLiquidadoComModalidadeOuNaoNumerico)
{
    // Without similarity, 1000.00 against 1000.00 is an acceptable amount. That leaves the
    // settlement date, the modality record and the existing link of item 2 as the only reasons to
    // refuse 9001, 9002 and 9003. Key 12345 belongs to no title at all.
    parametros(QStringLiteral("BR"), QStringLiteral("CNAB240"), 0);
    titulo(9001, QStringLiteral("1000.00"));
    executa(QStringLiteral("UPDATE KALVE_FIN.TITULO_PAGAR SET DATA_BAIXA = ? WHERE SEQUENCIAL_TITULO_PAGAR = 9001"), {dia(-1)});
    titulo(9002, QStringLiteral("1000.00"));
    executa(QStringLiteral("INSERT INTO KALVE_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
                           "VALOR, MODALIDADE_PAGAMENTO) VALUES (1, 9002, 1000.00, '01')"));
    titulo(9003, QStringLiteral("1000.00"));
    vinculado(2, 9003);
    pendente(1);
    busca();
    vaiPara(1);
    // No pass cancels, so from the second key on Edit is called on a row still in edit after the
    // refusal. The four messages below show that the check ran afresh for each key.
    for (qint64 chave : {9001, 9002, 9003, 12345}) {
        q().Edit();
        EXPECT_THROW(lista->validaChave(QString::number(chave)), EAbort) << chave;
    }
    EXPECT_EQ(mensagens.textos(), (QStringList{kNaoEncontrado, kNaoEncontrado, kNaoEncontrado, kNaoEncontrado}));

    // A key that is not a number stops with the conversion error; the row keeps its key.
    mensagens.mostradas.clear();
    // Spelled out instead of EXPECT_THROW because the kind of exception matters: an EAbort would
    // end the action without telling the clerk why, whereas the conversion error has to carry a
    // text of its own.
    try {
        lista->validaChave(QStringLiteral("12a"));
        ADD_FAILURE() << "aceitou uma chave que não é número";
    } catch (const EAbort &) {
        ADD_FAILURE() << "abortou em silêncio";
    } catch (const Exception &e) {
        EXPECT_FALSE(e.mensagem().isEmpty());
    }
    EXPECT_TRUE(mensagens.mostradas.empty());
    EXPECT_TRUE(campo("CHAVE_TIT").IsNull());

    // Outside editing nothing happens.
    q().Cancel();
    // Typed in edit, this key is refused with a message, as the loop above showed. An empty
    // message list here therefore proves that the check was not even started.
    lista->validaChave(QStringLiteral("9003"));
    EXPECT_TRUE(mensagens.mostradas.empty());
}

// ---------------------------------------------------------------- choosing a key

TEST_P(ListaVinculo, EscolherChaveMontaAsListasComValoresLigadosEGravaAEscolha)
{
    // Seen from the item's 1000.00, the margin runs from 950.00 to 1050.00, so 9002 and 9007 are
    // similar and 9003 is just outside. Title 9005 lies far above it and can show up only with
    // similarity off. Title 9006 has supplier 903, outside the item's group, and must not appear
    // in any list.
    titulo(9001, QStringLiteral("1000.00"));      // matching
    titulo(9002, QStringLiteral("960.00"));       // similar
    titulo(9003, QStringLiteral("1050.01"));      // outside the margin
    titulo(9004, QStringLiteral("1000.00"), 2);   // another local company
    titulo(9005, QStringLiteral("1234567.89"), 1, 901);
    titulo(9006, QStringLiteral("1000.00"), 1, 903);
    titulo(9007, QStringLiteral("1050.00"));
    pendente(1);

    parametros(QStringLiteral("BR"), QStringLiteral("CNAB240"), 1);
    busca(1);
    vaiPara(1);
    // The statements are built for the current row, with the company of the last search and the
    // parameters then in force. After a change to any of these they have to be fetched again, as
    // is done twice below.
    CandidatosTitulo c = lista->sqlCandidatos();
    EXPECT_TRUE(c.similaridade);
    // An equal amount goes to the first list and the rest of the margin to the second, so 9001
    // must not turn up among the similar titles as well.
    EXPECT_EQ(chaves(c.correspondentes), (QList<qint64>{9001}));
    EXPECT_EQ(chaves(c.similares), (QList<qint64>{9002, 9007}));
    const QString pesquisa = QStringLiteral(" AND \"N° Titulo\" LIKE :PESQUISA_VALOR");
    // The pattern matches the title number T-9007. Run on the other list, the same search finds
    // nothing, which shows that the search line narrows a list and never adds titles to it.
    EXPECT_EQ(chaves(c.similares, pesquisa, QStringLiteral("%9007%")), (QList<qint64>{9007}));
    EXPECT_EQ(chaves(c.correspondentes, pesquisa, QStringLiteral("%9007%")), (QList<qint64>{}));
    for (const InstrucaoComParametros *i : {&c.generica, &c.correspondentes, &c.similares}) {
        // The company and the amounts travel as values, never inside the text.
        EXPECT_FALSE(i->texto().contains(QStringLiteral("1000.0"))) << i->texto().toStdString();
        EXPECT_TRUE(i->texto().contains(QStringLiteral(":codigo_empresa")));
        EXPECT_TRUE(i->texto().contains(QStringLiteral(":Valor")));
        // The order of the parameters is part of the check: the company comes first, with the
        // value given to the last search, here 1.
        EXPECT_EQ(i->Params.first().first, QStringLiteral("codigo_empresa"));
        EXPECT_EQ(i->Params.first().second.toLongLong(), 1);
    }

    busca(0);
    vaiPara(1);
    c = lista->sqlCandidatos();
    // With company 0 the company condition drops away and 9004, of company 2, joins 9001. Title
    // 9006 stays out, since its supplier is still compared.
    EXPECT_EQ(chaves(c.correspondentes), (QList<qint64>{9001, 9004}));

    parametros(QStringLiteral("BR"), QStringLiteral("CNAB240"), 0);
    busca(1);
    vaiPara(1);
    c = lista->sqlCandidatos();
    EXPECT_FALSE(c.similaridade);
    // One list serves when similarity is off, and it holds every open amount from 1000.00 upwards:
    // 9002 with 960.00 drops out, while 9003 and 9005 come in although they are beyond the margin.
    // Titles 9004 and 9006 are still held back by company and supplier.
    EXPECT_EQ(chaves(c.generica), (QList<qint64>{9001, 9003, 9005, 9007}));
    EXPECT_EQ(c.ResultField, 1);
    EXPECT_EQ(c.DefaultOperator, 3);
    EXPECT_EQ(c.DefaultField, 2);
    EXPECT_EQ(c.OrderField, U("Chave Título"));

    // The columns the dialogs show.
    db::Query colunas(conn());
    colunas.SQL = c.generica.SQL;
    c.generica.ligaParametros(colunas);
    colunas.Open();
    EXPECT_EQ(colunas.FieldNames(), (QStringList{U("Chave Título"), U("N° Titulo"), QStringLiteral("Valor"),
                                                 U("Razão Social Fornecedor"), QStringLiteral("Nome Fantasia Fornecedor"),
                                                 QStringLiteral("Valor Aberto")}));
    // Keyed by title, so that the checks below don't depend on the order in which the unwrapped
    // statement returns its rows.
    QMap<qint64, QString> valores;
    for (colunas.First(); !colunas.Eof(); colunas.Next())
        valores.insert(colunas.Fields(0).AsInteger(), colunas.FieldByName(QStringLiteral("Valor")).AsString());
    // The amount reaches the dialog as finished text from the query, with a dot for thousands and
    // a comma for cents, and has to look the same on both servers.
    EXPECT_EQ(valores.value(9001), QStringLiteral("R$1.000,00"));
    EXPECT_EQ(valores.value(9003), QStringLiteral("R$1.050,01"));
    EXPECT_EQ(valores.value(9005), QStringLiteral("R$1.234.567,89"));
    colunas.Close();

    // The dialog's choice: none, a title that the check refuses, a good one.
    lista->escolheChave(QVariant());
    // A null choice leaves the row untouched and not even in edit. Zero is not null: on the next
    // line it goes through the check like any other key and is refused.
    EXPECT_EQ(q().State(), db::EstadoDataset::Navegando);
    EXPECT_THROW(lista->escolheChave(0), EAbort);
    EXPECT_THROW(lista->escolheChave(9002), EAbort);   // below the amount without similarity
    EXPECT_EQ(mensagens.textos(), (QStringList{kNaoEncontrado, kNaoEncontrado}));
    // escolheChave puts the row in edit by itself, and a refusal leaves it there, so the edit has
    // to be dropped before the next choice.
    q().Cancel();
    EXPECT_TRUE(estado(1).titulo.isNull());
    // With similarity off, 1050.00 is accepted for an item of 1000.00. The call covers the whole
    // path of edit, check, post and apply, so the stored key can be read right after it.
    lista->escolheChave(9007);
    EXPECT_EQ(estado(1).titulo.toLongLong(), 9007);
    EXPECT_EQ(campo("CHAVE_TIT").AsInteger(), 9007);
    EXPECT_EQ(campo("VALOR_ABERTO_TIT").AsDecimal(), Decimal(1050));
    EXPECT_FALSE(q().UpdatesPending());
}

// Rounded to cents, the limits would become 949.99 and 1049.99, and titles 9001 and 9004 would
// wrongly be accepted. The amounts must therefore be compared with the unrounded products of the
// percentage.
TEST_P(ListaVinculo, MargemDeSimilaridadeNaoArredondaOsLimites)
{
    // 5 % around 999.99: from 949.9905 to 1,049.9895.
    const struct {
        qint64 chave;
        const char *aberto;
        bool aceito;
    } casos[] = {{9001, "949.99", false}, {9002, "950.00", true}, {9003, "1049.98", true},
                 {9004, "1049.99", false}, {9005, "999.99", true}};
    for (const auto &c : casos)
        titulo(c.chave, QString::fromLatin1(c.aberto));
    pendente(1, QStringLiteral("999.99"));
    parametros(QStringLiteral("BR"), QStringLiteral("CNAB240"), 1);
    busca();
    vaiPara(1);
    const CandidatosTitulo candidatos = lista->sqlCandidatos();
    // The lists are filtered in SQL, while the loop below goes through validaChave. Both have to
    // draw the margin at the same place, or the dialog would offer titles that the check then
    // refuses.
    EXPECT_EQ(chaves(candidatos.correspondentes), (QList<qint64>{9005}));
    EXPECT_EQ(chaves(candidatos.similares), (QList<qint64>{9002, 9003}));

    for (const auto &c : casos) {
        SCOPED_TRACE(c.aberto);
        vaiPara(1);
        q().Edit();
        if (!c.aceito) {
            EXPECT_THROW(lista->validaChave(QString::number(c.chave)), EAbort);
            q().Cancel();
            continue;
        }
        lista->validaChave(QString::number(c.chave));
        EXPECT_EQ(estado(1).titulo.toLongLong(), c.chave);
        // Takes the link off again. The item has to be pending for the next title, because the
        // lists and the check are meant for one item and several candidates.
        q().Edit();
        lista->validaChave(QString());
        q().Post();
    }
    EXPECT_EQ(mensagens.textos(), (QStringList{kNaoEncontrado, kNaoEncontrado}));
}

TEST_P(ListaVinculo, MoedaDoValorNaListaDeCandidatos)
{
    // The rows sit around the points where the grouping changes: 999.00 has no dot, 1000.00 has
    // one, 1000000.00 has two and the last amount has four. The zeros in 5.05 and 100200.30 would
    // show a group or the cents losing its padding.
    const struct {
        const char *valor, *texto;
    } casos[] = {{"5.05", "R$5,05"},           {"999.00", "R$999,00"},         {"1000.00", "R$1.000,00"},
                 {"10000.10", "R$10.000,10"},  {"100200.30", "R$100.200,30"},  {"1000000.00", "R$1.000.000,00"},
                 {"12345678901.99", "R$12.345.678.901,99"}, {"1234567890123.45", "R$1.234.567.890.123,45"}};
    qint64 chave = 9000;
    for (const auto &c : casos)
        titulo(++chave, QString::fromLatin1(c.valor));
    // An item of 1.00 with similarity off accepts each amount in the table, so all the titles come
    // back in the one generic list.
    pendente(1, QStringLiteral("1.00"));
    parametros(QStringLiteral("BR"), QStringLiteral("CNAB240"), 0);
    busca();
    vaiPara(1);
    const CandidatosTitulo candidatos = lista->sqlCandidatos();
    db::Query colunas(conn());
    colunas.SQL = candidatos.generica.SQL;
    candidatos.generica.ligaParametros(colunas);
    colunas.Open();
    QMap<qint64, QString> valores;
    for (colunas.First(); !colunas.Eof(); colunas.Next())
        valores.insert(colunas.Fields(0).AsInteger(), colunas.FieldByName(QStringLiteral("Valor")).AsString());
    chave = 9000;
    for (const auto &c : casos)
        EXPECT_EQ(valores.value(++chave), QString::fromLatin1(c.texto)) << c.valor;
}

// ---------------------------------------------------------------- confirming

TEST_P(ListaVinculo, ConfirmarRegistraOcorrenciaDaDiferencaEEntregaOBoletoDesmarcarDesfaz)
{
    // The title is worth 1000.00 throughout. A document of 980.00 is 20 below it and gives type 1,
    // and 1020.00 is 20 above it and gives type 2. Equal amounts write no occurrence. The
    // complement is the bare difference with a decimal comma and no trailing zeros, so 979.50
    // gives "20,5".
    const struct {
        const char *valorDoc;
        int tipo;   // 0: no occurrence
        const char *complemento;
    } casos[] = {{"980.00", 1, "20"}, {"1020.00", 2, "20"}, {"1000.00", 0, ""}, {"979.50", 1, "20,5"}};
    parametros(QStringLiteral("BR"), QStringLiteral("CNAB240"), 1, QStringLiteral("10.00"));
    qint64 id = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.valorDoc);
        ++id;
        const qint64 chave = 9000 + id;
        titulo(chave, QStringLiteral("1000.00"));
        vinculado(id, chave, QString::fromLatin1(c.valorDoc));
        busca();
        mensagens.mostradas.clear();

        marca(id, 1);
        EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(QLatin1Char('|')).toStdString();
        // Confirming must leave the cursor on the same item, because the field checks that follow
        // read the current row.
        EXPECT_EQ(campo("ID_IMPORTACAO_DDA_ITEM").AsInteger(), id);
        const Estado confirmado = estado(id);
        EXPECT_EQ(confirmado.atualizado, 1);
        EXPECT_EQ(confirmado.titulo.toLongLong(), chave);
        EXPECT_EQ(modalidades(chave), 1);
        // The record has to carry the item's id. That id is what sets it apart from modality
        // records entered by hand for the same title.
        EXPECT_EQ(contagem(QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.TITULO_PAGAR_MODALIDADE WHERE SEQUENCIAL_TITULO_PAGAR = ? "
                                          "AND ID_IMPORTACAO_DDA_ITEM = ?"),
                           {chave, id}),
                  1);
        if (c.tipo == 0) {
            EXPECT_TRUE(confirmado.ocorrencia.isNull());
            EXPECT_EQ(ocorrencias(chave), 0);
        } else {
            ASSERT_FALSE(confirmado.ocorrencia.isNull());
            QSqlQuery o(conn().database());
            o.prepare(QStringLiteral("SELECT ID_OCORRENCIA_PAGAR, SEQUENCIAL_TITULO_PAGAR, COMPLEMENTO, OBSERVACAO, USUARIO, DATA, "
                                     "DATA_CRIACAO FROM KALVE_FIN.HISTORICO_OCORRENCIA WHERE ID_HISTORICO_OCORRENCIA = ?"));
            o.addBindValue(confirmado.ocorrencia);
            ASSERT_TRUE(o.exec());
            ASSERT_TRUE(o.next());
            EXPECT_EQ(o.value(0).toInt(), c.tipo);
            EXPECT_EQ(o.value(1).toLongLong(), chave);
            EXPECT_EQ(o.value(2).toString(), QString::fromLatin1(c.complemento));
            EXPECT_EQ(o.value(3).toString(), U("INTEGRAÇÃO DDA"));
            EXPECT_EQ(o.value(4).toString(), QStringLiteral("KALVE"));
            // Only the date part is compared, since the column's text may go on with a time.
            EXPECT_EQ(o.value(5).toString().left(10), dia(0));
            EXPECT_FALSE(o.value(6).isNull());
            o.finish();
            // The new occurrence's key must already be in the list row, without a search, so that
            // a later untick on the same list knows which occurrence to remove.
            EXPECT_EQ(campo("ID_HISTORICO_OCORRENCIA").AsInteger(), confirmado.ocorrencia.toLongLong());
        }

        // A new search shows the modality record, which locks the link.
        busca();
        vaiPara(id);
        EXPECT_FALSE(campo("MODALIDADE_PAGAMENTO_TIT").AsString().isEmpty());
        // What is handed over is the document's amount, not the title's: in the first case the
        // modality record holds 980.00 although the title is open with 1000.00.
        EXPECT_EQ(campo("VALOR_MODALIDADE").AsDecimal(), *Decimal::parse(QString::fromLatin1(c.valorDoc)));

        // Unticking removes what ticking wrote, the occurrence and the modality record, but keeps
        // the link to the title. It starts here from a freshly searched row whose link is locked,
        // so the lock must stop a change of key and not the untick.
        marca(id, 0);
        EXPECT_TRUE(mensagens.textos().isEmpty());
        const Estado desfeito = estado(id);
        EXPECT_EQ(desfeito.atualizado, 0);
        EXPECT_TRUE(desfeito.ocorrencia.isNull());
        EXPECT_EQ(desfeito.titulo.toLongLong(), chave);
        EXPECT_EQ(ocorrencias(chave), 0);
        EXPECT_EQ(modalidades(chave), 0);
        EXPECT_TRUE(campo("ID_HISTORICO_OCORRENCIA").IsNull());
    }
}

TEST_P(ListaVinculo, ConfirmarSemTituloSemPermissaoESemSimilaridade)
{
    // Messages are compared in full, so spelling and spacing count, including the double space in
    // the permission text below.
    const QString semTitulo = U("Não existe título referente ao DDA selecionado para ser gerado o PAGFOR! Por favor, verifique!");
    const QString semPermissao = U("Usuário não possui permissão para vincular títulos similares ao Documento DDA. Por favor, "
                                   "verifique  a parametrização nos Parametros Pagamento Eletrônico!");
    titulo(9001, QStringLiteral("1000.00"));
    titulo(9002, QStringLiteral("1000.00"));
    titulo(9003, QStringLiteral("1000.00"));
    pendente(1);
    vinculado(2, 9001, QStringLiteral("980.00"));
    vinculado(3, 9002, QStringLiteral("1000.00"));
    vinculado(4, 9003, QStringLiteral("980.00"));
    // With no rows in this table the user has no permission to link similar titles, which items 2
    // and 4 would need: both are worth 980.00 against 1000.00.
    executa(QStringLiteral("DELETE FROM KALVE_FIN.PARAMETRO_DDA_USUARIO"));
    parametros(QStringLiteral("BR"), QStringLiteral("CNAB240"), 1);
    busca();

    // The tick is refused with a message but without an exception, and it is taken back both in
    // the list row and in the database.
    marca(1, 1);
    EXPECT_EQ(mensagens.textos(), QStringList{semTitulo});
    EXPECT_EQ(estado(1).atualizado, 0);
    EXPECT_EQ(campo("ATUALIZADO").AsInteger(), 0);

    // A different amount needs the permission: the tick is taken back and undone on the server.
    mensagens.mostradas.clear();
    marca(2, 1);
    EXPECT_EQ(mensagens.textos(), QStringList{semPermissao});
    EXPECT_EQ(mensagens.mostradas.front().tipo, TipoMensagem::Aviso);
    EXPECT_EQ(estado(2).atualizado, 0);
    EXPECT_TRUE(estado(2).ocorrencia.isNull());
    EXPECT_EQ(ocorrencias(9001), 0);
    EXPECT_EQ(modalidades(9001), 0);
    EXPECT_EQ(campo("ID_IMPORTACAO_DDA_ITEM").AsInteger(), 2);

    // The same amount does not.
    mensagens.mostradas.clear();
    marca(3, 1);
    EXPECT_TRUE(mensagens.textos().isEmpty());
    EXPECT_EQ(estado(3).atualizado, 1);
    EXPECT_EQ(modalidades(9002), 1);

    // Without similarity confirming only marks the item.
    parametros(QStringLiteral("BR"), QStringLiteral("CNAB240"), 0);
    busca();
    // This item has the same difference that was refused above, and the permission is still
    // missing. With similarity off neither is looked at: the mark is stored, with no occurrence
    // and no modality record.
    marca(4, 1);
    EXPECT_TRUE(mensagens.textos().isEmpty());
    EXPECT_EQ(estado(4).atualizado, 1);
    EXPECT_TRUE(estado(4).ocorrencia.isNull());
    EXPECT_EQ(ocorrencias(9003), 0);
    EXPECT_EQ(modalidades(9003), 0);
}

TEST_P(ListaVinculo, FalhaAoRegistrarOcorrenciaAbortaSemEntregarOBoleto)
{
    titulo(9001, QStringLiteral("1000.00"));
    vinculado(1, 9001, QStringLiteral("980.00"));
    // A document of 980.00 is below the title's 1000.00 and so takes the branch that uses this
    // setting. The value makes the insert of the occurrence fail on the server, after the tick was
    // set but before the boleto is handed over.
    executa(QStringLiteral("UPDATE KALVE_FIN.PARAMETRO_ELETRONICO_DDA SET OCORRENCIA_DESCONTO = 999"));
    parametros(QStringLiteral("BR"), QStringLiteral("CNAB240"), 1);
    busca();
    vaiPara(1);
    q().Edit();
    campo("ATUALIZADO").setAsInteger(1);
    EXPECT_THROW(lista->confirmaItem(), EAbort);
    // An ASSERT, because the next lines call front(), which must not be used on an empty
    // container.
    ASSERT_EQ(mensagens.mostradas.size(), 1u);
    EXPECT_EQ(mensagens.mostradas.front().tipo, TipoMensagem::Erro);
    // the server's refusal in its own words goes under the details, apart from the message
    EXPECT_EQ(mensagens.mostradas.front().texto,
              U("Falha ao processar a Ocorrência para o Título (Chave: 9001). Todo o processo será abortado!"));
    EXPECT_FALSE(mensagens.mostradas.front().detalhes.isEmpty());
    EXPECT_EQ(modalidades(9001), 0);
    EXPECT_EQ(estado(1).atualizado, 0);
    // Both event handlers must still be in place after an abort halfway through. If one stayed
    // detached, later posts on this list would silently go without the work that hangs on it.
    EXPECT_TRUE(q().BeforePost && q().AfterPost);
}

TEST_P(ListaVinculo, LinkTravadoPelaModalidadeRecusaNovaChaveEMantemAAntiga)
{
    titulo(9001, QStringLiteral("1000.00"));
    titulo(9002, QStringLiteral("1000.00"));
    vinculado(1, 9001);
    parametros(QStringLiteral("BR"), QStringLiteral("CNAB240"), 1);
    busca();
    // Confirming creates the modality record, but the list sees the lock only through the column
    // read by the next search, hence the busca() that follows.
    marca(1, 1);
    ASSERT_EQ(modalidades(9001), 1);
    busca();
    vaiPara(1);
    ASSERT_FALSE(campo("MODALIDADE_PAGAMENTO_TIT").AsString().isEmpty());

    q().Edit();
    // Sets the field directly and so gets round validaChave. Post has to catch the change by
    // itself: it shows the message, puts the old key 9001 back and leaves the row in edit.
    campo("CHAVE_TIT").setAsInteger(9002);
    EXPECT_THROW(q().Post(), EAbort);
    EXPECT_EQ(mensagens.textos(), QStringList{kBloqueado});
    EXPECT_EQ(mensagens.mostradas.front().tipo, TipoMensagem::Erro);
    EXPECT_EQ(campo("CHAVE_TIT").AsInteger(), 9001);
    EXPECT_EQ(q().State(), db::EstadoDataset::Editando);

    // The key cell ignores typing while the link is locked; the button shows the message.
    lista->validaChave(QStringLiteral("9002"));
    EXPECT_EQ(campo("CHAVE_TIT").AsInteger(), 9001);
    q().Cancel();
    // Here the refusal is a message without an exception, unlike in Post. The check below expects
    // two messages in all, which also proves that the typing just before added none.
    lista->escolheChave(9002);
    EXPECT_EQ(mensagens.textos(), (QStringList{kBloqueado, kBloqueado}));
    EXPECT_EQ(estado(1).titulo.toLongLong(), 9001);
    EXPECT_EQ(estado(1).atualizado, 1);

    // Unticking unlocks it.
    marca(1, 0);
    // The unlocked state, like the locked one, is read by a search. After it the typed key goes
    // through the normal check, and 9002 passes with its equal amount.
    busca();
    vaiPara(1);
    EXPECT_TRUE(campo("MODALIDADE_PAGAMENTO_TIT").IsNull());
    q().Edit();
    lista->validaChave(QStringLiteral("9002"));
    EXPECT_EQ(estado(1).titulo.toLongLong(), 9002);
}

// ---------------------------------------------------------------- marking all rows

class ListaMarcacao : public ListaVinculo {
protected:
    void SetUp() override
    {
        ListaVinculo::SetUp();
        // The setting below belongs to SQLite, so on the other server the fixture is ready at this
        // point.
        if (HasFatalFailure() || !conn().isSQLite())
            return;
        // Every row is committed on its own; a throw-away database need not wait for the disk.
        QSqlQuery bancos(conn().database());
        QStringList nomes;
        bancos.exec(QStringLiteral("PRAGMA database_list"));
        while (bancos.next())
            nomes << bancos.value(1).toString();
        // The names are gathered and the query is closed first, so that no read is still open when
        // the settings are changed.
        bancos.finish();
        // The setting applies to one database at a time, so each attached one needs its own
        // statement. The const view keeps the loop from detaching a copy of the list.
        for (const QString &nome : std::as_const(nomes))
            executa(QStringLiteral("PRAGMA %1.synchronous = OFF").arg(nome));
    }

    // n pending items of header 801, every third one already ticked, inserted in one transaction.
    void muitosItens(int n)
    {
        conn().StartTransaction();
        QSqlQuery ins(conn().database());
        // Prepared once and bound anew for each item. The values go in by position, so
        // valoresItem() must keep the order of the placeholders in sqlItem().
        ASSERT_TRUE(ins.prepare(sqlItem()));
        for (int k = 1; k <= n; ++k) {
            ItemDDA i;
            i.id = k;
            i.importacao = 801;
            // For n = 1000 the ticked items are 3, 6 and so on up to 999, which makes 333. For n =
            // 1001 it is 333 again, since 1001 is not a multiple of 3.
            i.atualizado = k % 3 == 0 ? 1 : 0;
            const QVariantList v = valoresItem(i);
            for (int p = 0; p < v.size(); ++p)
                ins.bindValue(p, v.at(p));
            ASSERT_TRUE(ins.exec()) << ins.lastError().text().toStdString();
        }
        ins.finish();
        conn().Commit();
    }
    int marcados() { return contagem(QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.IMPORTACAO_DDA_ITEM WHERE ATUALIZADO = 1")); }
    int marcadosMultiplosDe3()
    {
        return contagem(QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.IMPORTACAO_DDA_ITEM "
                                       "WHERE ATUALIZADO = 1 AND ID_IMPORTACAO_DDA_ITEM % 3 = 0"));
    }
};

TEST_P(ListaMarcacao, MilLinhasMarcaDesmarcaEInverte)
{
    // Exactly 1000 rows is still allowed. The next test uses 1001 and is refused, so the pair
    // fixes the limit between the two.
    muitosItens(1000);
    parametros(QStringLiteral("BR"), QStringLiteral("CNAB240"), 1);
    busca();
    ASSERT_EQ(q().RecordCount(), 1000);

    lista->inverteSelecao();
    // The 333 ticked rows become unticked and the other 667 ticked. The total alone could come
    // from flipping the wrong rows, so the next check makes sure that no multiple of 3 is still
    // marked.
    EXPECT_EQ(marcados(), 1000 - 333);
    EXPECT_EQ(marcadosMultiplosDe3(), 0);
    lista->marcaTodos();
    EXPECT_EQ(marcados(), 1000);
    lista->desmarcaTodos();
    EXPECT_EQ(marcados(), 0);
    // None of these items has a title, yet no message appears: the mass buttons don't make the
    // check for a missing title that a tick by hand makes.
    EXPECT_TRUE(mensagens.textos().isEmpty());
    EXPECT_FALSE(q().UpdatesPending());
    EXPECT_FALSE(conn().InTransaction());
}

TEST_P(ListaMarcacao, MaisDeMilLinhasMostraAMensagemENaoMudaNada)
{
    muitosItens(1001);
    parametros(QStringLiteral("BR"), QStringLiteral("CNAB240"), 1);
    busca();
    const struct {
        // The buttons are called through a member pointer. Default arguments don't apply to such a
        // call, so the empty list of ids has to be passed explicitly.
        void (ListaIntegracaoDDA::*botao)(const QList<qint64> &);
        const char *mensagem;
    } casos[] = {
        {&ListaIntegracaoDDA::marcaTodos,
         "Só é permitido Marcar Todos se tiver listado até 1000 registros. Por favor, verifique os filtros! "},
        {&ListaIntegracaoDDA::desmarcaTodos,
         "Só é permitido Desmarcar Todos se tiver listado até 1000 registros. Por favor, verifique os filtros! "},
        {&ListaIntegracaoDDA::inverteSelecao,
         "Só é permitido Inverter Seleção se tiver listado até 1000 registros. Por favor, verifique os filtros! "},
    };
    for (const auto &c : casos) {
        mensagens.mostradas.clear();
        (lista.get()->*c.botao)({});
        EXPECT_EQ(mensagens.textos(), QStringList{U(c.mensagem)});
        EXPECT_EQ(mensagens.mostradas.front().tipo, TipoMensagem::Erro);
        // The total and the count of multiples of 3 are both 333, so the ticked rows are the very
        // ones ticked at the start and not merely as many.
        EXPECT_EQ(marcados(), 333);
        EXPECT_EQ(marcadosMultiplosDe3(), 333);
        EXPECT_FALSE(q().UpdatesPending());
    }
}

TEST_P(ListaMarcacao, InverterPulaAsLinhasRepetidasDoMesmoItemEMarcarVaiSemTitulo)
{
    titulo(9001, QStringLiteral("1000.00"));
    // The search lists an item once per modality record of its title, so two records make item 1
    // appear twice. Together with item 2 that gives the three rows asserted below.
    for (int m = 1; m <= 2; ++m)
        executa(QStringLiteral("INSERT INTO KALVE_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, "
                               "SEQUENCIAL_TITULO_PAGAR, VALOR, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE) "
                               "VALUES (?, 9001, 500.00, '01', 'MANUAL')"),
                {m});
    vinculado(1, 9001);
    pendente(2);
    parametros(QStringLiteral("BR"), QStringLiteral("CNAB240"), 0);
    busca();
    ASSERT_EQ(q().RecordCount(), 3);

    // In the grid's order: the pending item, then both rows of the linked one.
    lista->inverteSelecao({2, 1, 1});
    // Item 1 was passed twice. Flipped once per row, it would have gone to 1 and back to 0.
    EXPECT_EQ(estado(1).atualizado, 1);
    EXPECT_EQ(estado(2).atualizado, 1);   // the mass buttons skip the missing-title check
    EXPECT_TRUE(mensagens.textos().isEmpty());

    // The way back puts the repeated rows first, so the skipping must work wherever they stand in
    // the order.
    lista->inverteSelecao({1, 1, 2});
    EXPECT_EQ(estado(1).atualizado, 0);
    EXPECT_EQ(estado(2).atualizado, 0);

    // Unticking by hand a row that the mass button ticked without a title shows the message too.
    lista->marcaTodos();
    EXPECT_EQ(estado(2).atualizado, 1);
    marca(2, 0);
    EXPECT_EQ(mensagens.textos(),
              QStringList{U("Não existe título referente ao DDA selecionado para ser gerado o PAGFOR! Por favor, verifique!")});
    EXPECT_EQ(estado(2).atualizado, 0);
}

// ---------------------------------------------------------------- automatic linking

TEST_P(ListaVinculo, VincularTitulosLigaOsPendentesPeloPrimeiroVencimento)
{
    const QString sucesso = U("Títulos Vinculados com Sucesso!");
    const QString nenhum = U("Para os registros pendentes de vínculo não foram encontrado títulos para a Empresa Local, "
                             "Fornecedor, Data Vencimento e Valor Documento!");
    const QString pergunta = QStringLiteral("Deseja vincular os registros pendentes? ");
    // Item 1: two titles with its face value and original due date; the earlier current due date wins.
    titulo(9001, QStringLiteral("1500.00"), 1, 900, dia(5), dia(9));
    // Supplier 901 belongs to the same group as 900, so this title competes with 9001 on equal
    // terms. Its current due date is two days earlier, and it must win even though its key is the
    // higher one.
    titulo(9002, QStringLiteral("1500.00"), 1, 901, dia(5), dia(7));
    // Its current due date is earlier than those of 9001 and 9002, so it would win if only that
    // date counted. The original due date has to equal the item's, and here it is a day later.
    titulo(9003, QStringLiteral("1500.00"), 1, 900, dia(6), dia(6));    // another original due date
    titulo(9004, QStringLiteral("1500.00"), 2, 900, dia(5), dia(1));    // another local company
    pendente(1, QStringLiteral("1500.00"), dia(5));
    // Item 2 has no due date: any of the group's titles with the face value.
    titulo(9005, QStringLiteral("700.00"), 1, 902, dia(30), dia(30));
    pendente(2, QStringLiteral("700.00"));
    // Item 3 finds nothing; item 4 is linked already.
    pendente(3, QStringLiteral("123.45"), dia(5));
    titulo(9006, QStringLiteral("50.00"));
    vinculado(4, 9006, QStringLiteral("50.00"));
    // Item 5: a settled title is never a candidate, and one with no current due date comes after
    // the dated ones.
    titulo(9007, QStringLiteral("888.00"), 1, 900, dia(5), dia(1));
    titulo(9008, QStringLiteral("888.00"), 1, 900, dia(5));
    // The only dated and open candidate for item 5. Title 9007, due earlier, gets a settlement
    // date below, and 9008 loses its due date altogether. The NULL must sort last on both servers,
    // which by default disagree on where it goes.
    titulo(9009, QStringLiteral("888.00"), 1, 900, dia(5), dia(20));
    executa(QStringLiteral("UPDATE KALVE_FIN.TITULO_PAGAR SET DATA_BAIXA = ? WHERE SEQUENCIAL_TITULO_PAGAR = 9007"), {dia(0)});
    executa(QStringLiteral("UPDATE KALVE_FIN.TITULO_PAGAR SET DATA_VENCIMENTO = NULL WHERE SEQUENCIAL_TITULO_PAGAR = 9008"));
    pendente(5, QStringLiteral("888.00"), dia(5));
    parametros(QStringLiteral("BR"), QStringLiteral("CNAB240"), 1);
    busca();

    // No: nothing is linked, the list is searched again.
    mensagens.responde(Resposta::Nao);
    // The click returns true for the answer No as well, so the result says nothing about whether
    // items were linked.
    EXPECT_TRUE(lista->btnVincularClick());
    EXPECT_EQ(mensagens.textos(), QStringList{pergunta});
    EXPECT_EQ(mensagens.mostradas.front().botoes, Botoes::SimNao);
    EXPECT_TRUE(estado(1).titulo.isNull());

    mensagens.mostradas.clear();
    mensagens.responde(Resposta::Sim);
    EXPECT_TRUE(lista->btnVincularClick());
    EXPECT_EQ(mensagens.textos(), (QStringList{pergunta, sucesso}));
    EXPECT_EQ(mensagens.mostradas.back().tipo, TipoMensagem::Aviso);
    EXPECT_EQ(estado(1).titulo.toLongLong(), 9002);
    EXPECT_EQ(estado(2).titulo.toLongLong(), 9005);
    EXPECT_TRUE(estado(3).titulo.isNull());
    EXPECT_EQ(estado(4).titulo.toLongLong(), 9006);
    EXPECT_EQ(estado(5).titulo.toLongLong(), 9009);
    // The list has to show the new link without a search by the test, down to the title's own
    // columns.
    vaiPara(1);
    EXPECT_EQ(campo("NUMERO_TIT").AsString(), QStringLiteral("T-9002"));
    EXPECT_FALSE(q().UpdatesPending());

    // Nothing left that a title matches.
    mensagens.mostradas.clear();
    mensagens.responde(Resposta::Sim);
    // Only item 3 is still pending by now, and no title is worth 123.45. The question is asked all
    // the same, and the answer is the notice that nothing was found.
    lista->btnVincularClick();
    EXPECT_EQ(mensagens.textos(), (QStringList{pergunta, nenhum}));
    EXPECT_EQ(mensagens.mostradas.back().tipo, TipoMensagem::Aviso);

    // With all companies, the title of the other local company is a candidate too.
    executa(QStringLiteral("UPDATE KALVE_FIN.IMPORTACAO_DDA_ITEM SET SEQUENCIAL_TITULO_PAGAR = NULL WHERE ID_IMPORTACAO_DDA_ITEM = 1"));
    // Company 0 lets 9004 in. Its current due date, dia(1), comes before dia(7) of 9002 and dia(9)
    // of 9001, so item 1 now gets another title than in the first run.
    lista->Localiza(0, hoje.addDays(-1), hoje);
    mensagens.responde(Resposta::Sim);
    lista->btnVincularClick();
    EXPECT_EQ(estado(1).titulo.toLongLong(), 9004);
}

// Having no pending item at all ends in the same notice as having pending items without a matching
// title.
TEST_P(ListaVinculo, VincularSemPendentesMostraQueNaoEncontrou)
{
    titulo(9001, QStringLiteral("1000.00"));
    vinculado(1, 9001);
    parametros(QStringLiteral("BR"), QStringLiteral("CNAB240"), 0);
    busca();
    mensagens.responde(Resposta::Sim);
    EXPECT_TRUE(lista->btnVincularClick());
    EXPECT_EQ(mensagens.textos().last(),
              U("Para os registros pendentes de vínculo não foram encontrado títulos para a Empresa Local, Fornecedor, "
                "Data Vencimento e Valor Documento!"));
}

// ---------------------------------------------------------------- applying

TEST_P(ListaVinculo, FalhaAoAplicarDesfazATransacaoEDeixaALinhaEmEdicao)
{
    pendente(1);
    pendente(2);
    parametros(QStringLiteral("BR"), QStringLiteral("CNAB240"), 0);
    busca();
    // Kept so that the working statement can be put back after each of the two failures provoked
    // below.
    const QStringList atualizacao = lista->UpdateIntegracaoDDA.ModifySQL;
    // The keys are taken from the list itself, so the test does not depend on which item is listed
    // first.
    q().First();
    const qint64 primeiro = campo("ID_IMPORTACAO_DDA_ITEM").AsInteger();
    q().Next();
    const qint64 segundo = campo("ID_IMPORTACAO_DDA_ITEM").AsInteger();

    // The first row's change stays in the cache after a failure.
    lista->UpdateIntegracaoDDA.ModifySQL = QStringList{QStringLiteral("UPDATE KALVE_FIN.TABELA_QUE_NAO_EXISTE SET X = :ATUALIZADO")};
    vaiPara(primeiro);
    q().Edit();
    campo("ATUALIZADO").setAsInteger(1);
    EXPECT_THROW(q().Post(), EDatabaseError);
    // A failed post must keep the row in edit with the new value, so that nothing typed is lost,
    // and must leave no transaction open on the connection.
    EXPECT_EQ(q().State(), db::EstadoDataset::Editando);
    EXPECT_EQ(campo("ATUALIZADO").AsInteger(), 1);
    EXPECT_FALSE(conn().InTransaction());
    // Cancel ends only the edit. The first row's change was already in the cache, so it will be
    // sent again with the next post of any row.
    q().Cancel();
    EXPECT_TRUE(q().UpdatesPending());

    // Applying both: the first row's update succeeds, the second's fails; both are rolled back.
    lista->UpdateIntegracaoDDA.ModifySQL = atualizacao;
    // Swaps the statement's third line, counted from 0, for one that clears the import key of the
    // second item only. The first item keeps its own and updates normally, so the failure comes
    // after one successful update in the same transaction.
    lista->UpdateIntegracaoDDA.ModifySQL.replace(
        2, QStringLiteral("       SEQUENCIAL_TITULO_PAGAR = :CHAVE_TIT, ID_IMPORTACAO_DDA = CASE WHEN ID_IMPORTACAO_DDA_ITEM = %1 "
                          "THEN NULL ELSE ID_IMPORTACAO_DDA END,")
               .arg(segundo));
    vaiPara(segundo);
    q().Edit();
    campo("ATUALIZADO").setAsInteger(1);
    EXPECT_THROW(q().Post(), EDatabaseError);
    EXPECT_EQ(q().State(), db::EstadoDataset::Editando);
    EXPECT_EQ(campo("ID_IMPORTACAO_DDA_ITEM").AsInteger(), segundo);
    EXPECT_FALSE(conn().InTransaction());
    // Had the first row been committed separately, it would be 1 here. It must be 0 because both
    // updates share one transaction.
    EXPECT_EQ(estado(primeiro).atualizado, 0);
    EXPECT_EQ(estado(segundo).atualizado, 0);

    lista->UpdateIntegracaoDDA.ModifySQL = atualizacao;
    // The second row is still in edit, so repeating the post is enough: it stores this change and
    // the first row's one, which waited in the cache.
    q().Post();
    EXPECT_EQ(estado(primeiro).atualizado, 1);
    EXPECT_EQ(estado(segundo).atualizado, 1);
    EXPECT_FALSE(q().UpdatesPending());
}

// The list in the file's order on every server, also after a row was stored and searched again
// (PostgreSQL hands back an updated row last when nothing orders it).
TEST_P(ListaVinculo, ListaNaOrdemDoArquivoTambemDepoisDeGravar)
{
    parametros(QStringLiteral("BR"), QStringLiteral("CNAB240"), 0);
    // Inserted out of order on purpose, so that the expected 1 to 5 can't come from the order of
    // insertion.
    for (qint64 id : {4, 2, 5, 1, 3})
        pendente(id);
    const auto ordem = [&] {
        QList<qint64> r;
        for (q().First(); !q().Eof(); q().Next())
            r << campo("ID_IMPORTACAO_DDA_ITEM").AsInteger();
        return r;
    };
    busca();
    EXPECT_EQ(ordem(), (QList<qint64>{1, 2, 3, 4, 5}));
    // Ticked in reverse order, so that a server listing updated rows last would return 2 before 1
    // at the end.
    marca(2, 1);
    marca(1, 1);
    busca();
    EXPECT_EQ(ordem(), (QList<qint64>{1, 2, 3, 4, 5}));
}

// A boleto whose title no longer exists lists no title, and its row can still be stored (the
// stored key of the gone title is not another station's change).
TEST_P(ListaVinculo, BoletoDeTituloQueNaoExisteMaisAindaSeGrava)
{
    parametros(QStringLiteral("BR"), QStringLiteral("CNAB240"), 1);
    vinculado(1, 99999);
    busca();
    // The item still stores 99999, but with no such title the joined columns are empty. The stored
    // key and the key in the list therefore differ although nobody changed the row.
    EXPECT_TRUE(campo("CHAVE_TIT").IsNull());
    mensagens.mostradas.clear();
    // The notice about the missing title is the right answer here. The text about another station
    // would mean that the difference between the keys was taken for a change.
    marca(1, 1);
    EXPECT_EQ(mensagens.textos(), QStringList{U("Não existe título referente ao DDA selecionado para ser gerado o PAGFOR! "
                                                "Por favor, verifique!")});
    EXPECT_EQ(estado(1).atualizado, 0);
    EXPECT_FALSE(q().UpdatesPending());
}

// An item listed once per modality record of its title: ticking one row leaves the other as read
// until the next search; ticking that one too hands nothing over again and writes no second
// occurrence, and the list is read again.
TEST_P(ListaVinculo, ItemListadoDuasVezesNaoEntregaDuasVezes)
{
    parametros(QStringLiteral("BR"), QStringLiteral("CNAB240"), 1, QStringLiteral("10.00"));
    titulo(9201, QStringLiteral("1000.00"));
    for (int m : {1, 2})
        executa(QStringLiteral("INSERT INTO KALVE_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
                               "VALOR, MODALIDADE_PAGAMENTO) VALUES (?, 9201, 500.00, '01')"),
                {m});
    vinculado(1, 9201, QStringLiteral("990.00"));
    busca();
    ASSERT_EQ(q().RecordCount(), 2);
    marca(1, 1);
    ASSERT_EQ(estado(1).atualizado, 1);
    ASSERT_EQ(ocorrencias(9201), 1);
    mensagens.mostradas.clear();
    q().Last();
    ASSERT_EQ(campo("ATUALIZADO").AsInteger(), 0);   // as read
    q().Edit();
    campo("ATUALIZADO").setAsInteger(1);
    // The item is already stored as ticked, while this row still holds 0 from the search. The
    // check against the stored state stops the second confirmation before it can write anything.
    EXPECT_THROW(lista->confirmaItem(), EAbort);
    EXPECT_EQ(mensagens.textos(), QStringList{kAlteradoEmOutraEstacao});
    EXPECT_EQ(ocorrencias(9201), 1);
    // Counts by the item's id, so the two records inserted by hand are left out and only the one
    // from the first tick remains.
    EXPECT_EQ(contagem(QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.TITULO_PAGAR_MODALIDADE WHERE ID_IMPORTACAO_DDA_ITEM = 1")), 1);
    for (q().First(); !q().Eof(); q().Next())
        EXPECT_EQ(campo("ATUALIZADO").AsInteger(), 1);
}

// ---------------------------------------------------------------- two stations on one list

// Station B read its list before station A changed a row; B then works on what it read.
class ListaDuasEstacoes : public ListaVinculo {
protected:
    void SetUp() override
    {
        ListaVinculo::SetUp();
        if (HasFatalFailure())
            return;
        parametros(QStringLiteral("BR"), QStringLiteral("CNAB240"), 1, QStringLiteral("10.00"));
        // Each item is 10.00 below its title, so every confirmation writes both a modality record
        // and an occurrence. semDobra() relies on that; with equal amounts there would be no
        // occurrence to count.
        for (qint64 id = 1; id <= 3; ++id) {
            titulo(9100 + id, QStringLiteral("1000.00"));
            vinculado(id, 9100 + id, QStringLiteral("990.00"));
        }
        conexaoB = outraSessao(conn(), QStringLiteral("kalve_estacao_b"));
        listaB = std::make_unique<ListaIntegracaoDDA>(*conexaoB);
        listaB->abre(1);
    }
    void TearDown() override
    {
        // The list works on a reference to the connection, so it has to go first, and both go
        // before the base fixture takes down its own.
        listaB.reset();
        conexaoB.reset();
        ListaVinculo::TearDown();
    }
    void buscaB() { ASSERT_TRUE(listaB->Localiza(1, hoje.addDays(-1), hoje)); }
    db::Query &qB() { return listaB->Q_IntegracaoDDA; }
    // Every item at most once handed over and with at most one occurrence, none left attached to
    // nothing: the stored picture after any mix of the two stations' work.
    void semDobra()
    {
        for (qint64 id = 1; id <= 3; ++id) {
            SCOPED_TRACE(id);
            const Estado e = estado(id);
            // A ticked item must have exactly one modality record and one occurrence, an unticked
            // one none of either. A second hand-over would give 2 against 1, and an incomplete
            // undo 1 against 0.
            EXPECT_EQ(modalidades(9100 + id), e.atualizado);
            EXPECT_EQ(ocorrencias(9100 + id), e.atualizado);
            EXPECT_EQ(e.ocorrencia.isNull(), e.atualizado == 0);
        }
    }
    // Declared before listaB, so that it is destroyed after it even when TearDown doesn't run.
    std::unique_ptr<db::Connection> conexaoB;
    std::unique_ptr<ListaIntegracaoDDA> listaB;
};

// One row ticked (and unticked) on both stations: the second station is told, its list shows the
// row as stored, and nothing of its change is written.
TEST_P(ListaDuasEstacoes, MarcarOuDesmarcarOQueOutraEstacaoJaMudouAvisaENaoGrava)
{
    // Does on station B's list what marca() does on station A's, but expects the refusal inside.
    // It can't be used for a tick that should succeed, which is why the last step of the test is
    // written out.
    const auto marcaEmB = [&](qint64 id, int atualizado) {
        ASSERT_TRUE(qB().Locate(QStringLiteral("ID_IMPORTACAO_DDA_ITEM"), id));
        qB().Edit();
        qB().FieldByName(QStringLiteral("ATUALIZADO")).setAsInteger(atualizado);
        EXPECT_THROW(listaB->confirmaItem(), EAbort);
    };
    // Both lists are read before either station changes anything. Searched after A's tick, B would
    // see the row as stored and there would be no conflict to test.
    busca();
    buscaB();
    marca(1, 1);
    const Estado deA = estado(1);
    ASSERT_EQ(deA.atualizado, 1);
    mensagens.mostradas.clear();

    marcaEmB(1, 1);
    EXPECT_EQ(mensagens.textos(), QStringList{kAlteradoEmOutraEstacao});
    // The item still points to the very occurrence that A wrote, so B neither replaced it nor
    // added its own.
    EXPECT_EQ(estado(1).ocorrencia, deA.ocorrencia);
    semDobra();
    // A transaction left open by the refusal could hold locks on B's connection and block what A
    // does next.
    EXPECT_FALSE(conexaoB->InTransaction());
    EXPECT_FALSE(qB().UpdatesPending());
    // The refusal makes B read its list again and go back to the same item. B now shows A's tick
    // and A's occurrence, so the next action starts from the stored state.
    EXPECT_EQ(qB().FieldByName(QStringLiteral("ID_IMPORTACAO_DDA_ITEM")).AsInteger(), 1);
    EXPECT_EQ(qB().FieldByName(QStringLiteral("ATUALIZADO")).AsInteger(), 1);
    EXPECT_EQ(qB().FieldByName(QStringLiteral("ID_HISTORICO_OCORRENCIA")).AsInteger(), deA.ocorrencia.toLongLong());

    // A unticks; B, which now shows it ticked, unticks too: told again, and A's undo stands.
    mensagens.mostradas.clear();
    marca(1, 0);
    semDobra();
    marcaEmB(1, 0);
    EXPECT_EQ(mensagens.textos(), QStringList{kAlteradoEmOutraEstacao});
    EXPECT_EQ(estado(1).atualizado, 0);
    semDobra();

    // With the list as stored, B's tick goes through.
    mensagens.mostradas.clear();
    ASSERT_TRUE(qB().Locate(QStringLiteral("ID_IMPORTACAO_DDA_ITEM"), 1));
    qB().Edit();
    qB().FieldByName(QStringLiteral("ATUALIZADO")).setAsInteger(1);
    listaB->confirmaItem();
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(estado(1).atualizado, 1);
    semDobra();
}

// The mass buttons over a list another station changed meanwhile: the other rows are done, the
// changed one is left as that station left it, and the clerk is told once.
TEST_P(ListaDuasEstacoes, BotoesEmMassaPulamOQueOutraEstacaoMudou)
{
    busca();
    buscaB();
    marca(2, 1);
    const QVariant ocorrenciaDeA = estado(2).ocorrencia;
    mensagens.mostradas.clear();
    listaB->marcaTodos();
    EXPECT_EQ(mensagens.textos(), QStringList{kAlteradoEmOutraEstacao});
    // Items 1 and 3 were ticked by B, and item 2 still carries A's tick. One message stands for
    // the whole run, however many rows were skipped.
    for (qint64 id : {1, 2, 3})
        EXPECT_EQ(estado(id).atualizado, 1) << id;
    EXPECT_EQ(estado(2).ocorrencia, ocorrenciaDeA);
    semDobra();

    // A unticks 3 on the list it read before B's work; B unticks all on its own list.
    mensagens.mostradas.clear();
    // Station A's list still shows item 3 as it was before B ticked it, so the untick is refused
    // and the stored tick stays. Only after the search below can A untick it.
    EXPECT_THROW(marca(3, 0), EAbort);
    EXPECT_EQ(mensagens.textos(), QStringList{kAlteradoEmOutraEstacao});
    EXPECT_EQ(estado(3).atualizado, 1);
    mensagens.mostradas.clear();
    busca();
    marca(3, 0);
    // Station B still sees 3 as ticked, although A has just unticked it. That row is skipped with
    // the one message, while 1 and 2 are unticked by B, so all three end at 0.
    listaB->desmarcaTodos();
    EXPECT_EQ(mensagens.textos(), QStringList{kAlteradoEmOutraEstacao});
    for (qint64 id : {1, 2, 3})
        EXPECT_EQ(estado(id).atualizado, 0) << id;
    semDobra();
}

// Runs the fixture's tests on each of the two servers. Parameterised tests need such an
// instantiation to run at all, so a new fixture class needs a line of its own here, even if it
// derives from one already listed.
KALVE_NOS_DOIS_BANCOS(ListaVinculo);
KALVE_NOS_DOIS_BANCOS(ListaMarcacao);
KALVE_NOS_DOIS_BANCOS(ListaDuasEstacoes);

} // namespace
} // namespace kalve::test
