/*
 * Tests the two-list title dialog on a database holding four titles of one supplier. The fixture
 * gives the dialog its SQL and parameters, opens both queries and only then shows it; the upper
 * list has the titles of exactly 1000, the lower one those close to it. The tests drive the
 * widgets and read the outcome from the queries' rows, from Result and from the dialog code. Steps
 * within a test build on each other, since the case option stays as it was last set.
 */
#include "support/BancoTeste.h"

#include "dda/U_PesquisaTitulosComSimilaridade.h"
#include "db/Query.h"
#include "framework/grade/Grade.h"
#include "shared/Sessao.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace kalve;

namespace {

// Titles of one supplier, in the shape the DDA window gives: an outer select whose columns are the
// captions, so that the dialog's extra condition can name them.
QStringList titulos(const QString &condicao)
{
    // T.VALOR goes out twice, as text under "Valor" and as a number under "Valor Aberto", which
    // the conditions compare. The key must stay first, because chaves reads field 0.
    return {QStringLiteral("SELECT * FROM (SELECT T.SEQUENCIAL_TITULO_PAGAR \"Chave Título\", T.NUMERO_TITULO \"N° Titulo\","),
            QStringLiteral("  CAST(T.VALOR AS VARCHAR(20)) \"Valor\", F.RAZAO_SOCIAL \"Razão Social Fornecedor\","),
            QStringLiteral("  F.RAZAO_SOCIAL \"Nome Fantasia Fornecedor\", T.VALOR \"Valor Aberto\""),
            QStringLiteral("  FROM KALVE_FIN.TITULO_PAGAR T JOIN KALVE_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR) C"),
            QStringLiteral(" WHERE ") + condicao};
}

class Similaridade : public test::BancoTeste {
protected:
    void SetUp() override
    {
        test::BancoTeste::SetUp();
        if (HasFatalFailure())
            return;
        defineData_Base(&conn());
        conn().executa(QStringLiteral("INSERT INTO KALVE_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC) "
                                      "VALUES (1, 'ACME D''AVILA LTDA', '11222333000181')"));
        db::Query ins(conn());
        ins.setText(QStringLiteral("INSERT INTO KALVE_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, "
                                   "CODIGO_FORNECEDOR, NUMERO_TITULO, VALOR) VALUES (:K, 1, 1, :N, :V)"));
        const struct {
            int chave;
            const char *numero, *valor;
        } linhas[] = {{30, "NF-300", "1000.00"}, {10, "NF-100", "1000.00"}, {20, "abc-200", "980.00"}, {40, "NF-400", "1040.00"}};
        // Keys go in as 30, 10, 20, 40 and the SQL has no ORDER BY, so the expected 10, 30 is not
        // the order of insertion.
        for (const auto &l : linhas) {
            ins.ParamByName("K").setAsInteger(l.chave);
            ins.ParamByName("N").setAsString(QString::fromLatin1(l.numero));
            ins.ParamByName("V").setAsDecimal(*Decimal::parse(QString::fromLatin1(l.valor)));
            ins.ExecSQL();
        }
        d = std::make_unique<TF_PesquisaTitulosComSimilaridade>();
        d->Q_Correspondentes->SQL = titulos(QStringLiteral("\"Valor Aberto\" = :Valor"));
        d->Q_Correspondentes->ParamByName("Valor").setAsDecimal(Decimal(1000));
        // BETWEEN includes both ends, so 980 and 1040 qualify; the last term keeps the 1000 titles
        // out of this list.
        d->Q_Similares->SQL = titulos(QStringLiteral("\"Valor Aberto\" BETWEEN :A AND :B AND \"Valor Aberto\" <> :Valor"));
        d->Q_Similares->ParamByName("A").setAsDecimal(Decimal(950));
        d->Q_Similares->ParamByName("B").setAsDecimal(Decimal(1050));
        d->Q_Similares->ParamByName("Valor").setAsDecimal(Decimal(1000));
        d->Q_Correspondentes->Open();
        d->Q_Similares->Open();
        d->show();
    }
    void TearDown() override
    {
        // The dialog goes while the connection is still up. After a failed SetUp d is null and
        // reset does nothing.
        d.reset();
        defineData_Base(nullptr);
        test::BancoTeste::TearDown();
    }
    std::vector<qint64> chaves(db::Query &q)
    {
        std::vector<qint64> r;
        for (q.First(); !q.Eof(); q.Next())
            r.push_back(q.Fields(0).AsInteger());
        return r;
    }
    void busca(const QString &coluna, const QString &operador, const QString &texto)
    {
        d->ComboBox1->setCurrentText(coluna);
        d->ComboBox2->setCurrentText(operador);
        d->Word_Search->setText(texto);
        d->B_Localiza->click();
    }
    std::unique_ptr<TF_PesquisaTitulosComSimilaridade> d;
};

TEST_P(Similaridade, listasPorChaveEBuscaQueNaoMudaOComando)
{
    EXPECT_EQ(chaves(*d->Q_Correspondentes), (std::vector<qint64>{10, 30}));
    EXPECT_EQ(chaves(*d->Q_Similares), (std::vector<qint64>{20, 40}));
    EXPECT_EQ(d->ComboBox1->itemText(0), "Chave Título");
    EXPECT_EQ(d->ComboBox2->currentText(), "Contendo");

    // The option changes the typed text, while the column is compared as stored. Only abc-200 can
    // match, and at 980.00 it is in the lower list.
    d->RadioMinuscula->setChecked(true);
    busca("N° Titulo", "Contendo", "ABC");   // lower case: looks for "abc"
    EXPECT_TRUE(chaves(*d->Q_Correspondentes).empty());
    EXPECT_EQ(chaves(*d->Q_Similares), (std::vector<qint64>{20}));
    d->RadioMaiuscula->setChecked(true);
    busca("N° Titulo", "Contendo", "abc");   // upper case: "ABC" is not there
    EXPECT_TRUE(chaves(*d->Q_Similares).empty());

    // Upper case is still chosen, so the text becomes "ACME D'A", the start of the stored ACME
    // D'AVILA LTDA.
    busca("Razão Social Fornecedor", "Iniciado", "acme d'a");   // a quote is searched for, literally
    EXPECT_EQ(chaves(*d->Q_Correspondentes), (std::vector<qint64>{10, 30}));
    busca("N° Titulo", "=", "x' OR '1'='1");
    EXPECT_TRUE(chaves(*d->Q_Correspondentes).empty());
    EXPECT_TRUE(chaves(*d->Q_Similares).empty());

    // The text is two blanks, not an empty string. The search before it left both lists empty, so
    // this also shows that conditions do not pile up.
    busca("N° Titulo", "Contendo", "  ");   // empty text gives the full lists back
    EXPECT_EQ(chaves(*d->Q_Correspondentes), (std::vector<qint64>{10, 30}));
    EXPECT_EQ(chaves(*d->Q_Similares), (std::vector<qint64>{20, 40}));
}

TEST_P(Similaridade, confirmaPelaGradeQueTemOFocoOuCancela)
{
    // Puts the lower cursor on its second row, key 40, the same row as index (1, 0) below.
    d->Q_Similares->Last();
    emit d->grd_Similares->visao()->doubleClicked(d->grd_Similares->visao()->model()->index(1, 0));
    EXPECT_EQ(d->Result.toLongLong(), 40);   // the lower grid, although the upper one has rows
    EXPECT_EQ(d->result(), QDialog::Accepted);

    d->show();
    d->b_detalhe->click();
    EXPECT_TRUE(d->Result.isNull());
    EXPECT_EQ(d->result(), QDialog::Rejected);

    // The search leaves both lists without rows, so OK has no key to take.
    d->show();
    busca("N° Titulo", "=", "nada");
    d->grd_Correspondente->visao()->setFocus();
    d->B_Sair->click();   // OK on an empty list
    EXPECT_EQ(d->Result.toInt(), 0);
}

KALVE_NOS_DOIS_BANCOS(Similaridade);

} // namespace
