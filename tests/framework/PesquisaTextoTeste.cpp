// The text operations and the texts of the lookup dialogs, without a database.
#include "framework/pesquisa/C_PesquisaGlobal.h"
#include "framework/pesquisa/C_PesquisaGlobal2.h"
#include "framework/pesquisa/C_PesquisaGlobal5.h"
#include "framework/pesquisa/C_PesquisaGlobal5Report.h"
#include "framework/pesquisa/SqlPesquisa.h"

#include "db/Erros.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTranslator>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace kalve;

namespace {

// The text is cut at the first WHERE and the first ORDER BY, in any letter case, then joined again
// with a lower-case "where", which explains the doubled blanks. The direction is read from the
// trailing comment: ASC becomes DESC and back. An order on the same column without that comment is
// just removed, an order on another column is replaced, and a WHERE with nothing behind it is
// dropped.
TEST(PesquisaTexto, ordenaPorColunaDivideNoPrimeiroWhereENoPrimeiroOrderBy)
{
    const QString c = QStringLiteral("\"Código\"");
    struct Caso {
        const char *texto;
        const char *esperado;
    } casos[] = {
        {"SELECT A FROM T", "SELECT A FROM T order by \"Código\" ASC NULLS LAST /* ORDER ASC */"},
        {"SELECT A FROM T\nWHERE X = :P\n", "SELECT A FROM T\n where X = :P order by \"Código\" ASC NULLS LAST /* ORDER ASC */"},
        {"SELECT A FROM T where X = 1 order by \"Código\" ASC NULLS LAST /* ORDER ASC */",
         "SELECT A FROM T  where X = 1 order by \"Código\" DESC NULLS FIRST /* ORDER DESC */"},
        {"SELECT A FROM T where X = 1 order by \"Código\" DESC NULLS FIRST /* ORDER DESC */",
         "SELECT A FROM T  where X = 1 order by \"Código\" ASC NULLS LAST /* ORDER ASC */"},
        {"SELECT A FROM T ORDER BY \"Código\"", "SELECT A FROM T "},
        {"SELECT A FROM T ORDER BY B", "SELECT A FROM T  order by \"Código\" ASC NULLS LAST /* ORDER ASC */"},
        {"SELECT A FROM (SELECT A FROM U WHERE B > 0) S WHERE A = 1",
         "SELECT A FROM (SELECT A FROM U  where B > 0) S WHERE A = 1 order by \"Código\" ASC NULLS LAST /* ORDER ASC */"},
        {"SELECT A FROM T WhErE  ", "SELECT A FROM T  order by \"Código\" ASC NULLS LAST /* ORDER ASC */"},
    };
    for (const Caso &k : casos)
        EXPECT_EQ(pesquisa::ordenaPorColuna(QString::fromUtf8(k.texto), c), QString::fromUtf8(k.esperado)) << k.texto;
}

TEST(PesquisaTexto, nomesDeColunaVaoEntreAspasDuplas)
{
    EXPECT_EQ(pesquisa::entreAspas(QStringLiteral("Nome")), QStringLiteral("\"Nome\""));
    // An embedded quote is doubled, as SQL requires, so a column title cannot end the quoted name
    // early.
    EXPECT_EQ(pesquisa::entreAspas(QStringLiteral("a\"b")), QStringLiteral("\"a\"\"b\""));
}

TEST(PesquisaTexto, condicaoEOrdemTrocamSoAsSuasLinhas)
{
    // The two marker lines stay in the list so that later calls can find where a condition or
    // order belongs. Each exchange edits l in place: the second condition takes the place of X =
    // 1, and the order on B that of A.
    QStringList l = pesquisa::montaInstrucao(QStringLiteral("SELECT 1 A\nFROM T"));
    EXPECT_EQ(l, (QStringList{"SELECT * FROM (", "SELECT 1 A\nFROM T", ") PESQ", "/* Clausula WHERE */",
                              "/* Clausula ORDER BY */"}));
    pesquisa::trocaCondicao(l, QStringLiteral("WHERE X = 1"));
    pesquisa::trocaOrdem(l, pesquisa::linhaOrdem(QStringLiteral("A")));
    pesquisa::trocaCondicao(l, QStringLiteral("WHERE X = 2"));
    pesquisa::trocaOrdem(l, pesquisa::linhaOrdem(QStringLiteral("B")));
    EXPECT_EQ(l, (QStringList{"SELECT * FROM (", "SELECT 1 A\nFROM T", ") PESQ", "/* Clausula WHERE */", "WHERE X = 2",
                              "/* Clausula ORDER BY */", "ORDER BY \"B\" NULLS LAST"}));
}

// The operator decides the text and where the percent signs go; the typed words appear in valor
// alone, trimmed, with quote and dashes untouched. For Iniciado, "  O'B -- X " gives "O'B -- X%".
TEST(PesquisaTexto, predicadoLigaOValorEmVezDeEscreveLoNoTexto)
{
    TF_PesquisaGlobal2 d;
    struct Caso {
        const char *operador;
        const char *texto;
        const char *valor;
    } casos[] = {
        {"Contendo", "LIKE :kalve_busca ", "%O'B -- X%"}, {"Iniciado", "LIKE :kalve_busca ", "O'B -- X%"},
        {"Finalizado", "LIKE :kalve_busca ", "%O'B -- X"}, {"=", "= :kalve_busca ", "O'B -- X"},
        {"<", "< :kalve_busca ", "O'B -- X"},              {"<=", "<= :kalve_busca ", "O'B -- X"},
        {">", "> :kalve_busca ", "O'B -- X"},              {">=", ">= :kalve_busca ", "O'B -- X"},
        {"<>", "<> :kalve_busca ", "O'B -- X"},
    };
    for (const Caso &k : casos) {
        const PredicadoBusca p = d.Predicado(QString::fromLatin1(k.operador), QStringLiteral("  O'B -- X "));
        EXPECT_EQ(p.texto, QString::fromLatin1(k.texto)) << k.operador;
        EXPECT_EQ(p.valor, QString::fromLatin1(k.valor)) << k.operador;
    }
    // The operator does become part of the statement text, so one that is not in the known list
    // must throw instead of being copied in.
    EXPECT_THROW(d.Predicado(QStringLiteral("= 1 OR 1 ="), QStringLiteral("x")), Exception);
}

// Returns the visible labels in list order, because Open chooses the initial operator by its
// position.
QStringList operadores(const PesquisaPorColuna &d)
{
    QStringList l;
    for (int i = 0; i < d.ComboBox2->count(); ++i)
        l << d.ComboBox2->itemText(i);
    return l;
}

TEST(PesquisaTexto, elementosComNomesETextosDoOriginal)
{
    TF_PesquisaGlobal g;
    TF_PesquisaGlobal2 g2;
    TF_PesquisaGlobal5 g5;
    TF_PesquisaGlobal5Report g5r;
    EXPECT_EQ(g.objectName(), "F_PesquisaGlobal");
    EXPECT_EQ(g2.objectName(), "F_PesquisaGlobal2");
    EXPECT_EQ(g5.objectName(), "F_PesquisaGlobal5");
    EXPECT_EQ(g5r.objectName(), "F_PesquisaGlobal5Report");
    // The list type is spelled out because pointers to four different classes would not deduce to
    // one common type. Looking children up by name also checks that their object names are set.
    for (PesquisaBase *d : std::initializer_list<PesquisaBase *>{&g, &g2, &g5, &g5r}) {
        EXPECT_EQ(d->windowTitle(), "Pesquisa ");
        EXPECT_EQ(d->findChild<QToolButton *>("B_OK")->text(), "&OK");
        EXPECT_EQ(d->findChild<QToolButton *>("B_Cancela")->text(), "&Cancela");
        EXPECT_EQ(d->findChild<QToolButton *>("B_Tabela")->text(), "&Tabela");
        // isHidden is asked because the dialogs are not shown here, and isVisible would be false
        // for any widget in them.
        EXPECT_TRUE(d->B_Tabela->isHidden());
        EXPECT_NE(d->findChild<QTableView *>("DBGrid1"), nullptr);
        EXPECT_NE(d->findChild<QLineEdit *>("Word_Search"), nullptr);
        EXPECT_NE(d->findChild<QWidget *>("Panel1"), nullptr);
        EXPECT_EQ(d->Cancela1->shortcut(), QKeySequence(Qt::Key_Escape));
        EXPECT_EQ(d->Pesquisar1->shortcut(), QKeySequence(Qt::Key_F3));
    }
    EXPECT_EQ(g.Label1->text(), "Modo de Pesquisa:");
    const struct {
        QRadioButton *r;
        const char *texto, *dica;
    } radios[] = {
        {g.RadioButton1, "Conteúdo", "Considera o conteúdo do campo para executar a pesquisa"},
        {g.RadioButton2, "Iniciado por", "Considera o início do campo para executar a pesquisa"},
        {g.RadioButton3, "Finalizado por", "Considera o final do campo para executar a pesquisa"},
    };
    for (const auto &r : radios) {
        EXPECT_EQ(r.r->text(), QString::fromUtf8(r.texto));
        EXPECT_EQ(r.r->toolTip(), QString::fromUtf8(r.dica));
    }
    EXPECT_TRUE(g.RadioButton1->isChecked());
    EXPECT_EQ(g.B_Pesquisa->text(), "&Pesquisar");
    EXPECT_EQ(g2.B_Pesquisa->text(), "&Pesquisar");
    EXPECT_EQ(g5.B_Localiza->text(), "&Localizar");
    EXPECT_EQ(g5.B_Localiza->toolTip(), "Localiza um registro");
    for (PesquisaPorColuna *d : std::initializer_list<PesquisaPorColuna *>{&g2, &g5}) {
        EXPECT_EQ(d->RadioMaiuscula->text(), QString::fromUtf8("&Maiúsculas"));
        EXPECT_EQ(d->RadioMinuscula->text(), QString::fromUtf8("Mi&núsculas"));
        EXPECT_EQ(d->RadioIdentico->text(), QString::fromUtf8("&Idêntico"));
        EXPECT_TRUE(d->RadioMaiuscula->isChecked());
    }
    // Both dialogs offer the same nine operators but start differently: Contendo is first in one
    // and third in the other, so a position number cannot be carried from one to the other.
    EXPECT_EQ(operadores(g2), (QStringList{"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"}));
    EXPECT_EQ(operadores(g5), (QStringList{"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"}));
}

// The button must follow the text at once, also when it is changed by code and the dialog is not
// on screen.
TEST(PesquisaTexto, botaoLocalizarSoHabilitadoComTexto)
{
    TF_PesquisaGlobal5 d;
    EXPECT_FALSE(d.B_Localiza->isEnabled());
    d.Word_Search->setText(QStringLiteral("x"));
    EXPECT_TRUE(d.B_Localiza->isEnabled());
    d.Word_Search->clear();
    EXPECT_FALSE(d.B_Localiza->isEnabled());
}

// Marks every text of the lookup dialogs, so that a change of language shows on the widgets.
class TradutorMarcador : public QTranslator {
public:
    // A translator without a loaded file counts as empty, and Qt sends no language change event
    // when an empty one is installed.
    bool isEmpty() const override { return false; }
    QString translate(const char *contexto, const char *texto, const char *, int) const override
    {
        // The prefix covers the contexts of all the dialogs of this family. Other contexts get a
        // null string, which tells Qt to look further and finally use the source text.
        if (QByteArray(contexto).startsWith("TF_PesquisaGlobal"))
            return QStringLiteral("EN:") + QString::fromUtf8(texto);
        return {};
    }
};

TEST(PesquisaTexto, trocaDeIdiomaRetraduzOsTextosMasNaoOsOperadores)
{
    TF_PesquisaGlobal g;
    TF_PesquisaGlobal5 g5;
    TradutorMarcador t;
    QCoreApplication::installTranslator(&t);
    // The application posts the language change to its top-level widgets, so the texts change once
    // the events are processed.
    QCoreApplication::processEvents();
    EXPECT_EQ(g.windowTitle(), "EN:Pesquisa ");
    EXPECT_EQ(g.RadioButton2->text(), "EN:Iniciado por");
    EXPECT_EQ(g5.B_Localiza->text(), "EN:&Localizar");
    EXPECT_EQ(g5.ComboBox2->itemText(2), "EN:Contendo");
    // The data behind the label keeps the untranslated operator, the key with which Predicado and
    // the searches work; translating it would make Predicado throw.
    EXPECT_EQ(g5.ComboBox2->itemData(2).toString(), "Contendo");
    // The translator is installed for the whole process, so it is removed before later tests
    // compare texts, and the removal must bring the source texts back.
    QCoreApplication::removeTranslator(&t);
    QCoreApplication::processEvents();
    EXPECT_EQ(g.windowTitle(), "Pesquisa ");
    EXPECT_EQ(g5.ComboBox2->itemText(2), "Contendo");
}

} // namespace
