// The filter of a list window, without its dialog: criteria become the list's condition with the
// values bound by type, the order part is kept, and a refused criterion leaves the list as it was.
#include "shared/FiltroSQL.h"

#include "db/Query.h"
#include "support/BancoTeste.h"

#include <functional>

namespace kalve::test {
namespace {

// Decodes UTF-8, so accented literals such as the expected messages compare as real characters.
QString U(const char *s) { return QString::fromUtf8(s); }

// A list over payable titles, with the rows each test needs.
class ListaDeTitulos : public BancoTeste {
protected:
    // Dates are ISO text and valor uses a decimal point, unlike the criteria, which are typed as
    // "01/02/2024" and "200,50". Only criacao and valor are tested for null in insere, so each row
    // must give numero and vencimento.
    struct Titulo {
        int chave, empresa;
        const char *numero, *vencimento, *criacao, *valor;   // null: the column stays empty
    };
    void insere(std::initializer_list<Titulo> titulos)
    {
        for (const Titulo &t : titulos) {
            db::Query q(conn());
            q.setText(QStringLiteral("INSERT INTO KALVE_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, "
                                     "NUMERO_TITULO, DATA_VENCIMENTO, DATA_CRIACAO, VALOR) VALUES (:C, :E, :N, :D, :H, :V)"));
            q.ParamByName(QStringLiteral("C")).setValue(t.chave);
            q.ParamByName(QStringLiteral("E")).setValue(t.empresa);
            q.ParamByName(QStringLiteral("N")).setValue(QString::fromUtf8(t.numero));
            q.ParamByName(QStringLiteral("D")).setAsDate(QDate::fromString(QLatin1String(t.vencimento), Qt::ISODate));
            if (t.criacao)
                q.ParamByName(QStringLiteral("H")).setAsDateTime(
                    QDateTime::fromString(QLatin1String(t.criacao), QStringLiteral("yyyy-MM-dd HH:mm:ss")));
            else
                q.ParamByName(QStringLiteral("H")).Clear();
            // A null pointer must not reach the parser. Any other text has to be one that
            // Decimal::parse accepts, because its result is dereferenced at once.
            if (t.valor)
                q.ParamByName(QStringLiteral("V")).setAsDecimal(*Decimal::parse(QLatin1String(t.valor)));
            else
                q.ParamByName(QStringLiteral("V")).Clear();
            q.ExecSQL();
        }
    }
    // Only builds the statement. The caller binds the parameters that origem names and then opens
    // the list, as both SetUp methods do.
    void abre(const QString &colunas, const QString &origem, const QString &ordem)
    {
        lista = std::make_unique<db::Query>(conn());
        // Each clause is its own entry in the string list, because the tests look at whole
        // entries: the ORDER BY must still be the last one, and the WHERE marker is counted by
        // exact match.
        lista->SQL = QStringList{
            QStringLiteral("SELECT ") + colunas,   QStringLiteral("  FROM ") + origem,
            QStringLiteral("/* Clausula WHERE */"), QStringLiteral("/* Clausula ORDER BY */"),
            QStringLiteral("ORDER BY ") + ordem,
        };
    }
    void TearDown() override
    {
        // The query was created on conn(), so it is released before the base class tears its own
        // state down.
        lista.reset();
        BancoTeste::TearDown();
    }
    // Reads the key from column 0, so the column list given to abre must start with
    // SEQUENCIAL_TITULO_PAGAR. Keys come back in row order, which makes each comparison check the
    // ORDER BY as well as the condition. The list is left at its end.
    QList<int> chaves()
    {
        QList<int> r;
        for (lista->First(); !lista->Eof(); lista->Next())
            r << int(lista->Fields(0).AsInteger());
        return r;
    }

    // Null until abre runs, and the same object then serves all the cases of a test, so each
    // filter is applied over the previous one.
    std::unique_ptr<db::Query> lista;
};

// The list shows company 1 only, highest key first. Title 5 belongs to company 2 and has ABC in
// its number, so it would turn up in the CONTENDO case if the company condition were lost.
class Filtro : public ListaDeTitulos {
protected:
    void SetUp() override
    {
        BancoTeste::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the inserts would run on a fixture that is not ready.
        if (HasFatalFailure())
            return;
        insere({
            {1, 1, "A-1", "2024-01-31", nullptr, "100.00"},
            {2, 1, "D'AVILA 7", "2024-02-01", nullptr, "200.50"},
            {3, 1, "NF ABC 9", "2024-02-29", nullptr, "300.00"},
            {4, 1, "XABCX", "2024-03-01", nullptr, nullptr},
            {5, 2, "ABC OUTRA", "2024-02-10", nullptr, "50.00"},
        });
        // The company condition sits inside the derived table, apart from the place where the
        // filter puts its own condition, so a criterion joined by OU cannot widen the list to
        // other companies.
        abre(QStringLiteral("T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR"),
             QStringLiteral("(SELECT * FROM KALVE_FIN.TITULO_PAGAR WHERE CODIGO_EMPRESA = :EMPRESA) T"),
             QStringLiteral("T.SEQUENCIAL_TITULO_PAGAR DESC"));
        lista->ParamByName(QStringLiteral("EMPRESA")).setValue(1);
        lista->Open();
    }
    // the field as the list's dataset names it (PostgreSQL spells it in lower case)
    QString campo(const char *nome) { return lista->FieldByName(QLatin1String(nome)).FieldName; }
    // Takes the field name from the open dataset, so lista must be open and must select that
    // column.
    CriterioFiltro criterio(const char *campoNome, const char *operador, const char *v1 = "", const char *v2 = "",
                            const char *conector = "E")
    {
        CriterioFiltro c;
        c.conector = QLatin1String(conector);
        c.campo = campo(campoNome);
        c.operador = QLatin1String(operador);
        c.valor1 = QString::fromUtf8(v1);
        c.valor2 = QString::fromUtf8(v2);
        return c;
    }
};

// The cases run in sequence on one list, so each also shows that a new filter replaces the last
// one. The final case has no criteria and must bring back all four titles of company 1.
TEST_P(Filtro, criteriosFiltramAListaComOsValoresLigadosEAOrdemMantida)
{
    // Criteria are built by functions, at the moment they are applied. In the OU case, 200,50
    // finds title 2 and anything above 250 finds title 3, giving {3, 2} in descending order. Title
    // 4 has no value and matches neither.
    const struct Caso {
        const char *nome;
        std::function<QList<CriterioFiltro>()> criterios;
        QList<int> chaves;
    } casos[] = {
        {"ENTRE duas datas", [&] { return QList{criterio("DATA_VENCIMENTO", "ENTRE", "01/02/2024", "29/02/2024")}; }, {3, 2}},
        {"CONTENDO", [&] { return QList{criterio("NUMERO_TITULO", "CONTENDO", "ABC")}; }, {4, 3}},
        {"INICIADO e FINALIZADO",
         [&] { return QList{criterio("NUMERO_TITULO", "INICIADO", "NF"), criterio("NUMERO_TITULO", "FINALIZADO", "9")}; },
         {3}},
        {"aspas no valor", [&] { return QList{criterio("NUMERO_TITULO", "IGUAL", " D'AVILA 7 ")}; }, {2}},
        {"DENTRO numeros", [&] { return QList{criterio("SEQUENCIAL_TITULO_PAGAR", "DENTRO", "1,2, 3")}; }, {3, 2, 1}},
        {"NULO", [&] { return QList{criterio("VALOR", "NULO", "ignorado")}; }, {4}},
        {"valor com virgula OU maior",
         [&] { return QList{criterio("VALOR", "IGUAL", "200,50"), criterio("VALOR", "MAIOR", "250", "", "OU")}; },
         {3, 2}},
        {"DIFERENTE e MENOR IGUAL",
         [&] {
             // Titles 1, 2 and 3 fall due by 29/02/2024 and the first criterion removes 2, which
             // leaves {3, 1}. Title 4 is due one day later.
             return QList{criterio("SEQUENCIAL_TITULO_PAGAR", "DIFERENTE", "2"),
                          criterio("DATA_VENCIMENTO", "MENOR IGUAL", "29/02/2024")};
         },
         {3, 1}},
        {"sem criterio tira a condicao anterior", [] { return QList<CriterioFiltro>{}; }, {4, 3, 2, 1}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ASSERT_NO_THROW(AplicaFiltro(*lista, c.criterios()));
        EXPECT_EQ(chaves(), c.chaves);
        // the list's own parameter keeps its value: company 2's title never shows
        EXPECT_EQ(lista->ParamByName(QStringLiteral("EMPRESA")).Value().toInt(), 1);
        EXPECT_EQ(lista->SQL.last(), QStringLiteral("ORDER BY T.SEQUENCIAL_TITULO_PAGAR DESC"));
        // With criteria the marker line is present exactly once, even after several filters in a
        // row. With none it is gone.
        EXPECT_EQ(lista->SQL.count(QStringLiteral("/* Clausula WHERE */")), c.criterios().isEmpty() ? 0 : 1);
    }
}

// A valid filter goes first, leaving {4, 3}, so that a refusal has a state to preserve other than
// the unfiltered list.
TEST_P(Filtro, criterioRecusadoDeixaAListaComoEstava)
{
    AplicaFiltro(*lista, {criterio("NUMERO_TITULO", "CONTENDO", "ABC")});
    const QStringList antes = lista->SQL;
    const QString erro = U("Erro no Critério de Seleção!");
    CriterioFiltro injetado = criterio("NUMERO_TITULO", "IGUAL", "x");
    // Starts from a real field name and adds SQL to it, so a check of the beginning of the name
    // alone would let it through.
    injetado.campo += QStringLiteral("\" OR 1 = 1 --");
    const struct Caso {
        const char *nome;
        QList<CriterioFiltro> criterios;
        QString mensagem;
    } casos[] = {
        {"letras num campo numerico", {criterio("SEQUENCIAL_TITULO_PAGAR", "DENTRO", "1,x")}, erro},
        {"data inexistente", {criterio("DATA_VENCIMENTO", "IGUAL", "31/02/2024")}, U("Data Inválida!\n\rFormato válido : DD/MM/AAAA")},
        {"campo fora da lista", {criterio("NUMERO_TITULO", "IGUAL", "x")}, erro},
        {"nome de campo com SQL", {injetado}, erro},
        {"operador desconhecido", {criterio("NUMERO_TITULO", "PARECIDO", "x")}, erro},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        QList<CriterioFiltro> criterios = c.criterios;
        // CODIGO_EMPRESA exists in the table but is not among the columns the list selects, so
        // criterio cannot look it up and the name is put in by hand.
        if (QLatin1String(c.nome) == QLatin1String("campo fora da lista"))
            criterios[0].campo = QStringLiteral("CODIGO_EMPRESA");
        try {
            AplicaFiltro(*lista, criterios);
            // Reached only if the filter was accepted. An exception of another type is not caught
            // here and fails the test.
            ADD_FAILURE() << "aceito";
        } catch (const EFiltroInvalido &e) {
            EXPECT_EQ(e.mensagem(), c.mensagem);
        }
        // The statement text, the open state and the rows are checked separately, since a filter
        // could restore the text and still leave the list closed or showing other rows.
        EXPECT_EQ(lista->SQL, antes);
        EXPECT_TRUE(lista->Active());
        EXPECT_EQ(chaves(), (QList<int>{4, 3}));
    }
}

KALVE_NOS_DOIS_BANCOS(Filtro);

// A number, a date and a date-time whose column holds a time of day: each criterion finds the same
// keys on both servers. A pattern compares a date's day as DD/MM/AAAA and a number's plain text
// ("200.5", "100"); a date compares whole days.
class FiltroPorTipo : public ListaDeTitulos {
protected:
    // The creation times surround day limits: title 1 is one second before 1 February, title 2 is
    // exactly at its midnight and title 5 is at 18:45 that day. Comparing instants instead of days
    // would lose title 5 from IGUAL 01/02/2024.
    void SetUp() override
    {
        BancoTeste::SetUp();
        if (HasFatalFailure())
            return;
        insere({
            {1, 1, "T", "2024-01-31", "2024-01-31 23:59:59", "100.00"},
            {2, 1, "T", "2024-02-01", "2024-02-01 00:00:00", "200.50"},
            {3, 1, "T", "2024-02-29", "2024-02-29 10:30:00", "1234.56"},
            {4, 1, "T", "2024-03-01", "2024-03-01 08:00:00", "0.50"},
            {5, 1, "T", "2024-02-01", "2024-02-01 18:45:00", nullptr},
        });
        abre(QStringLiteral("T.SEQUENCIAL_TITULO_PAGAR, T.VALOR, T.DATA_VENCIMENTO, T.DATA_CRIACAO"),
             QStringLiteral("KALVE_FIN.TITULO_PAGAR T"), QStringLiteral("T.SEQUENCIAL_TITULO_PAGAR"));
        lista->Open();
    }
};

TEST_P(FiltroPorTipo, mesmoCriterioAchaAsMesmasLinhasNosDoisBancos)
{
    // If the column came back as a plain date, the DATA_CRIACAO cases would no longer exercise the
    // time of day.
    ASSERT_EQ(lista->FieldByName(QStringLiteral("DATA_CRIACAO")).DataType, db::TipoCampo::DataHora);
    // FINALIZADO ",5" finds 200.50 and 0.50 because the comma is read as a point and the closing
    // zero is dropped: "200.5" and "0.5". MAIOR 01/02/2024 leaves out title 5, created later on
    // that same day, and ENTRE takes in the whole of its last day.
    const struct Caso {
        const char *campo, *operador, *v1, *v2;
        QList<int> chaves;
    } casos[] = {
        {"SEQUENCIAL_TITULO_PAGAR", "FINALIZADO", "5", "", {5}},
        {"VALOR", "CONTENDO", "00", "", {1, 2}},
        {"VALOR", "INICIADO", "12", "", {3}},
        {"VALOR", "FINALIZADO", ",5", "", {2, 4}},
        {"VALOR", "IGUAL", "200,50", "", {2}},
        {"DATA_VENCIMENTO", "CONTENDO", "/02/", "", {2, 3, 5}},
        {"DATA_VENCIMENTO", "INICIADO", "01/", "", {2, 4, 5}},
        {"DATA_VENCIMENTO", "IGUAL", "01/02/2024", "", {2, 5}},
        {"DATA_CRIACAO", "FINALIZADO", "02/2024", "", {2, 3, 5}},
        {"DATA_CRIACAO", "IGUAL", "01/02/2024", "", {2, 5}},
        {"DATA_CRIACAO", "DIFERENTE", "01/02/2024", "", {1, 3, 4}},
        {"DATA_CRIACAO", "ENTRE", "31/01/2024", "01/02/2024", {1, 2, 5}},
        {"DATA_CRIACAO", "MAIOR", "01/02/2024", "", {3, 4}},
        {"DATA_CRIACAO", "MAIOR IGUAL", "29/02/2024", "", {3, 4}},
        {"DATA_CRIACAO", "MENOR", "01/02/2024", "", {1}},
        {"DATA_CRIACAO", "MENOR IGUAL", "01/02/2024", "", {1, 2, 5}},
        {"DATA_CRIACAO", "DENTRO", "31/01/2024, 01/03/2024", "", {1, 4}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.operador + " " + c.v1);
        CriterioFiltro criterio;
        criterio.campo = QLatin1String(c.campo);   // as the dialog offers it, whatever the server's case
        criterio.operador = QLatin1String(c.operador);
        criterio.valor1 = QString::fromUtf8(c.v1);
        criterio.valor2 = QString::fromUtf8(c.v2);
        ASSERT_NO_THROW(AplicaFiltro(*lista, {criterio}));
        EXPECT_EQ(chaves(), c.chaves);
        // the values are bound, never written into the statement
        EXPECT_FALSE(lista->SQL.join(QLatin1Char('\n')).contains(QLatin1String("2024"))) << lista->SQL.join('\n').toStdString();
    }
}

KALVE_NOS_DOIS_BANCOS(FiltroPorTipo);

} // namespace
} // namespace kalve::test
