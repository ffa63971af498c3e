// The filter of a list window, without its dialog: criteria become the list's condition with the
// values bound by type, the order part is kept, and a refused criterion leaves the list as it was.
#include "shared/FiltroSQL.h"

#include "db/Query.h"
#include "support/BancoTeste.h"

#include <functional>

namespace kalve::test {
namespace {

QString U(const char *s) { return QString::fromUtf8(s); }

class Filtro : public BancoTeste {
protected:
    void SetUp() override
    {
        BancoTeste::SetUp();
        if (HasFatalFailure())
            return;
        const struct {
            int chave, empresa;
            const char *numero, *vencimento, *valor;
        } titulos[] = {
            {1, 1, "A-1", "2024-01-31", "100.00"},  {2, 1, "D'AVILA 7", "2024-02-01", "200.50"},
            {3, 1, "NF ABC 9", "2024-02-29", "300.00"}, {4, 1, "XABCX", "2024-03-01", nullptr},
            {5, 2, "ABC OUTRA", "2024-02-10", "50.00"},
        };
        for (const auto &t : titulos) {
            db::Query q(conn());
            q.setText(QStringLiteral("INSERT INTO KALVE_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, "
                                     "NUMERO_TITULO, DATA_VENCIMENTO, VALOR) VALUES (:C, :E, :N, :D, :V)"));
            q.ParamByName(QStringLiteral("C")).setValue(t.chave);
            q.ParamByName(QStringLiteral("E")).setValue(t.empresa);
            q.ParamByName(QStringLiteral("N")).setValue(QString::fromUtf8(t.numero));
            q.ParamByName(QStringLiteral("D")).setValue(QDate::fromString(QLatin1String(t.vencimento), Qt::ISODate));
            if (t.valor)
                q.ParamByName(QStringLiteral("V")).setValue(QVariant::fromValue(*Decimal::parse(QLatin1String(t.valor))));
            else
                q.ParamByName(QStringLiteral("V")).Clear();
            q.ExecSQL();
        }
        lista = std::make_unique<db::Query>(conn());
        lista->SQL = QStringList{
            QStringLiteral("SELECT T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR"),
            QStringLiteral("  FROM (SELECT * FROM KALVE_FIN.TITULO_PAGAR WHERE CODIGO_EMPRESA = :EMPRESA) T"),
            QStringLiteral("/* Clausula WHERE */"),
            QStringLiteral("/* Clausula ORDER BY */"),
            QStringLiteral("ORDER BY T.SEQUENCIAL_TITULO_PAGAR DESC"),
        };
        lista->ParamByName(QStringLiteral("EMPRESA")).setValue(1);
        lista->Open();
    }
    void TearDown() override
    {
        lista.reset();
        BancoTeste::TearDown();
    }
    QList<int> chaves()
    {
        QList<int> r;
        for (lista->First(); !lista->Eof(); lista->Next())
            r << int(lista->Fields(0).AsInteger());
        return r;
    }
    // the field as the list's dataset names it (PostgreSQL spells it in lower case)
    QString campo(const char *nome) { return lista->FieldByName(QLatin1String(nome)).FieldName; }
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

    std::unique_ptr<db::Query> lista;
};

TEST_P(Filtro, criteriosFiltramAListaComOsValoresLigadosEAOrdemMantida)
{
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
        EXPECT_EQ(lista->SQL.count(QStringLiteral("/* Clausula WHERE */")), c.criterios().isEmpty() ? 0 : 1);
    }
}

TEST_P(Filtro, criterioRecusadoDeixaAListaComoEstava)
{
    AplicaFiltro(*lista, {criterio("NUMERO_TITULO", "CONTENDO", "ABC")});
    const QStringList antes = lista->SQL;
    const QString erro = U("Erro no Critério de Seleção!");
    CriterioFiltro injetado = criterio("NUMERO_TITULO", "IGUAL", "x");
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
        if (QLatin1String(c.nome) == QLatin1String("campo fora da lista"))
            criterios[0].campo = QStringLiteral("CODIGO_EMPRESA");
        try {
            AplicaFiltro(*lista, criterios);
            ADD_FAILURE() << "aceito";
        } catch (const EFiltroInvalido &e) {
            EXPECT_EQ(e.mensagem(), c.mensagem);
        }
        EXPECT_EQ(lista->SQL, antes);
        EXPECT_TRUE(lista->Active());
        EXPECT_EQ(chaves(), (QList<int>{4, 3}));
    }
}

KALVE_NOS_DOIS_BANCOS(Filtro);

} // namespace
} // namespace kalve::test
