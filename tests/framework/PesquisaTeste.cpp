// The lookup dialogs over a small table, on both backends.
#include "support/BancoTeste.h"

#include "db/Query.h"
#include "framework/Guarda.h"
#include "framework/pesquisa/C_PesquisaGlobal.h"
#include "framework/pesquisa/C_PesquisaGlobal2.h"
#include "framework/pesquisa/C_PesquisaGlobal5.h"
#include "framework/pesquisa/ModeloPesquisa.h"
#include "shared/Mensagens.h"
#include "shared/Sessao.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <functional>

using namespace kalve;

namespace {

// Código, Descrição, Valor
// 1 Carro 100.00 / 2 CASA 50.50 / 3 barco 250.00 / 4 O'Brien -- X 10.00 / 5 Marte 100.00
class PesquisaTeste : public test::BancoTeste {
protected:
    void SetUp() override
    {
        // A fatal assertion in the base SetUp returns from that function alone, so the check below
        // is needed before conn() is used.
        BancoTeste::SetUp();
        if (HasFatalFailure())
            return;
        conn().executa(QStringLiteral(
            "CREATE TABLE KALVE.TESTE_PESQ (CODIGO INTEGER, DESCRICAO VARCHAR(40), VALOR NUMERIC(15,2))"));
        // The rows mix upper and lower case to tell exact from case-blind searches, repeat 100.00
        // to give a tie when sorting, and hold a quote and a comment mark that would break a
        // statement built by pasting text together.
        const struct {
            int codigo;
            const char *descricao, *valor;
        } linhas[] = {{1, "Carro", "100.00"}, {2, "CASA", "50.50"}, {3, "barco", "250.00"},
                      {4, "O'Brien -- X", "10.00"}, {5, "Marte", "100.00"}};
        for (const auto &l : linhas) {
            db::Query q(conn());
            q.setText(QStringLiteral("INSERT INTO KALVE.TESTE_PESQ (CODIGO, DESCRICAO, VALOR) VALUES (:C, :D, :V)"));
            q.ParamByName("C").setAsInteger(l.codigo);
            q.ParamByName("D").setAsString(QString::fromUtf8(l.descricao));
            q.ParamByName("V").setAsDecimal(*Decimal::parse(QString::fromLatin1(l.valor)));
            q.ExecSQL();
        }
        defineData_Base(&conn());
    }
    void TearDown() override
    {
        // The hook goes first because it captures this fixture; the dialogs are destroyed next,
        // while the connection they were given is still set, and the base is torn down last.
        instalaGanchoModal({});
        g.reset();
        g2.reset();
        g5.reset();
        defineData_Base(nullptr);
        BancoTeste::TearDown();
    }

    // Runs acao inside the shown modal dialog; the dialog's result is what Open sees.
    // The offscreen platform keeps a hidden window as its focus window and so would not activate
    // it again when shown; another window takes the activation between two uses.
    void noModal(std::function<void(QDialog *)> acao)
    {
        // acao is copied into the hook, since the argument is gone by the time Open runs. The
        // actions themselves capture locals of the test by reference, so Open must be called while
        // those are in scope. The hook stays installed until the next noModal or TearDown.
        instalaGanchoModal([this, acao](QDialog *d) {
            d->show();
            d->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(d));
            acao(d);
            const int r = d->result();
            d->hide();
            outra.show();
            outra.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&outra));
            outra.hide();
            return r;
        });
    }

    // Compares titles without regard to case and returns the model column, hidden ones included,
    // or -1 if there is none.
    static int coluna(PesquisaBase &d, const QString &titulo)
    {
        QAbstractItemModel *m = d.DBGrid1->model();
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString().compare(titulo, Qt::CaseInsensitive) == 0)
                return c;
        return -1;
    }
    // The codes of the rows in the grid, in the grid's order.
    static QList<int> codigos(PesquisaBase &d)
    {
        QAbstractItemModel *m = d.DBGrid1->model();
        const int c = coluna(d, QStringLiteral("Código"));
        QList<int> l;
        // Reads the raw value through PapelValor rather than the displayed text. If the grid has
        // no such column the loop does not run and the list is empty.
        for (int r = 0; c >= 0 && r < m->rowCount(); ++r)
            l << m->index(r, c).data(ModeloPesquisa::PapelValor).toInt();
        return l;
    }
    // For results without a complete ORDER BY, whose row order the database may choose freely.
    // Tests of sorting compare codigos directly.
    static QList<int> ordenados(QList<int> l)
    {
        std::sort(l.begin(), l.end());
        return l;
    }
    static void clicaTitulo(PesquisaBase &d, const QString &titulo)
    {
        QHeaderView *h = d.DBGrid1->horizontalHeader();
        const int s = coluna(d, titulo);
        ASSERT_GE(s, 0) << titulo.toStdString();
        // Clicks the middle of the section: one that starts at 100 and is 80 wide is hit at x =
        // 140. The viewport is the target because it receives the mouse events of a header.
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(s) + h->sectionSize(s) / 2, h->height() / 2));
    }
    static void digitaEEnter(QLineEdit *e, const QString &texto)
    {
        // Takes the focus back first, as an earlier search may have moved it to the grid, and
        // clears the box so that the new text does not append to the old.
        e->setFocus();
        e->clear();
        QTest::keyClicks(e, texto);
        QTest::keyClick(e, Qt::Key_Return);
    }
    // Counts through a query of its own, independent of the dialogs, to show that no search text
    // changed the table.
    int linhasNaTabela()
    {
        db::Query q(conn());
        q.setText(QStringLiteral("SELECT COUNT(*) N FROM KALVE.TESTE_PESQ"));
        q.Open();
        return int(q.Fields(0).AsInteger());
    }

    void preparaGlobal(const QStringList &sql, bool wordSearch = true)
    {
        // Each call replaces the dialog, so no search mode or sort order carries over from the
        // previous one.
        g = std::make_unique<TF_PesquisaGlobal>();
        g->Query().SQL = sql;
        // Result fields count from 1: in sqlGlobal field 2 is the code, field 1 the description
        // and field 3 the value.
        g->ResultField = 2;
        g->WordSearch = wordSearch;
    }
    // The column is upper-cased in the statement, so a match depends on the dialog upper-casing
    // the bound text too.
    static QStringList sqlGlobal()
    {
        return {QStringLiteral("SELECT DESCRICAO \"Descrição\", CODIGO \"Código\", VALOR \"Valor\""),
                QStringLiteral("  FROM KALVE.TESTE_PESQ"), QStringLiteral(" WHERE Upper(DESCRICAO) like :wordsearch ")};
    }
    // Has no WHERE of its own; the second and fifth dialogs wrap it as a sub-select and put their
    // condition and order outside. Here the code is column 1, the description 2 and the value 3.
    static QString sqlColunas()
    {
        return QStringLiteral("SELECT CODIGO \"Código\", DESCRICAO \"Descrição\", VALOR \"Valor\"\n"
                              "  FROM KALVE.TESTE_PESQ");
    }

    // Must be declared before instaladas, which holds its address: members are destroyed in
    // reverse order, so the pointer goes before the object.
    MensagensRoteirizadas msgs;
    MensagensInstaladas instaladas{&msgs};
    QWidget outra;
    std::unique_ptr<TF_PesquisaGlobal> g;
    std::unique_ptr<TF_PesquisaGlobal2> g2;
    std::unique_ptr<TF_PesquisaGlobal5> g5;
};

TEST_P(PesquisaTeste, globalListaTudoComACaixaVaziaEBuscaPelosTresModos)
{
    preparaGlobal(sqlGlobal());
    // parametro is the value expected in :wordsearch. The text is trimmed and upper-cased, then
    // the mode places the percent signs, so " ca " in mode 2 gives "CA%" and finds Carro and CASA.
    // Mode 3 turns "o" into "%O" and finds Carro and barco. The quoted and commented texts stay
    // plain data and match no row, apart from the real O'Brien.
    const struct {
        int modo;   // 1..3: RadioButton1..3
        const char *texto;
        const char *parametro;
        QList<int> esperado;
    } casos[] = {
        {1, "ar", "%AR%", {1, 3, 5}},
        {2, " ca ", "CA%", {1, 2}},
        {3, "o", "%O", {1, 3}},
        {1, "", "%%", {1, 2, 3, 4, 5}},
        {1, "o'brien -- x", "%O'BRIEN -- X%", {4}},
        {1, "' or '1'='1", "%' OR '1'='1%", {}},
        {2, "x'; DROP TABLE KALVE.TESTE_PESQ; --", "X'; DROP TABLE KALVE.TESTE_PESQ; --%", {}},
    };
    noModal([&](QDialog *) {
        EXPECT_TRUE(g->Panel1->isVisible());
        EXPECT_TRUE(g->Pesquisar1->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), g->Word_Search);
        // An empty box in the default mode binds "%%", which matches any description, so the
        // dialog opens with all five rows.
        EXPECT_EQ(g->Query().ParamByName("wordsearch").Value().toString(), "%%");
        EXPECT_EQ(ordenados(codigos(*g)), (QList<int>{1, 2, 3, 4, 5}));
        for (const auto &k : casos) {
            QRadioButton *r[] = {g->RadioButton1, g->RadioButton2, g->RadioButton3};
            r[k.modo - 1]->setChecked(true);
            digitaEEnter(g->Word_Search, QString::fromUtf8(k.texto));
            EXPECT_EQ(g->Query().ParamByName("wordsearch").Value().toString(), QString::fromUtf8(k.parametro));
            EXPECT_EQ(ordenados(codigos(*g)), k.esperado) << k.texto;
            // The focus moves to the grid even when the search finds nothing.
            EXPECT_EQ(QApplication::focusWidget(), g->DBGrid1) << k.texto;
        }
    });
    QVariant r = 1;
    // The action ends without accepting the dialog, so Open returns false.
    EXPECT_FALSE(g->Open(r));
    EXPECT_TRUE(msgs.mostradas.empty());
    EXPECT_EQ(linhasNaTabela(), 5);
}

// Checks three gestures that accept and two that cancel on the same dialog, so it also shows that
// one use leaves nothing behind that spoils the next.
TEST_P(PesquisaTeste, globalDevolveAColunaPedidaNoOKENullNoCancela)
{
    preparaGlobal(sqlGlobal());
    enum Gesto { BotaoOK, EnterNaGrade, DuploClique, Esc, BotaoCancela };
    const struct {
        Gesto gesto;
        bool ok;
    } casos[] = {{BotaoOK, true}, {EnterNaGrade, true}, {DuploClique, true}, {Esc, false}, {BotaoCancela, false}};
    for (const auto &k : casos) {
        noModal([&](QDialog *) {
            // The statement has no ORDER BY, so the row of code 2 is looked up rather than
            // assumed.
            const int linha = codigos(*g).indexOf(2);
            const QModelIndex i = g->DBGrid1->model()->index(linha, 0);
            g->DBGrid1->setFocus();
            QTest::mouseClick(g->DBGrid1->viewport(), Qt::LeftButton, {}, g->DBGrid1->visualRect(i).center());
            // Selecting a grid row must also move the query to that record, because the result is
            // taken from there. This assertion leaves just the lambda, not the test.
            ASSERT_EQ(g->Query().FieldByName("Código").AsInteger(), 2);
            switch (k.gesto) {
            case BotaoOK: g->B_OK->click(); break;
            case EnterNaGrade: QTest::keyClick(g->DBGrid1, Qt::Key_Return); break;
            case DuploClique:
                QTest::mouseDClick(g->DBGrid1->viewport(), Qt::LeftButton, {}, g->DBGrid1->visualRect(i).center());
                break;
            case Esc: QTest::keyClick(g->DBGrid1, Qt::Key_Escape); break;
            case BotaoCancela: g->B_Cancela->click(); break;
            }
        });
        // Starts with a non-null text, so that a null after a cancel proves Open wrote it.
        QVariant r = QStringLiteral("antes");
        const bool ok = g->Open(r);
        EXPECT_EQ(ok, k.ok) << k.gesto;
        EXPECT_FALSE(g->Query().Active()) << k.gesto;
        if (k.ok) {
            EXPECT_EQ(r.toInt(), 2) << k.gesto;
            // The query is closed by now, so GetResults has to serve values kept from the accepted
            // row.
            EXPECT_EQ(g->GetResults(1).toString(), "CASA");
            EXPECT_EQ(g->GetResults(2).toInt(), 2);
            EXPECT_EQ(g->GetResults(3).value<Decimal>(), *Decimal::parse("50.5"));
        } else {
            EXPECT_TRUE(r.isNull()) << k.gesto;
        }
    }
}

TEST_P(PesquisaTeste, globalOrdenaPeloTituloAscendenteDepoisDescendenteMantendoOParametro)
{
    preparaGlobal(sqlGlobal());
    noModal([&](QDialog *) {
        digitaEEnter(g->Word_Search, QStringLiteral("ar"));
        // The trailing SQL comment carries the current direction inside the statement itself. A
        // click that finds ASC writes DESC and the reverse, so three clicks end where the first
        // one did.
        const char *sufixos[] = {" order by \"Código\" ASC NULLS LAST /* ORDER ASC */",
                                 " order by \"Código\" DESC NULLS FIRST /* ORDER DESC */",
                                 " order by \"Código\" ASC NULLS LAST /* ORDER ASC */"};
        const QList<int> ordens[] = {{1, 3, 5}, {5, 3, 1}, {1, 3, 5}};
        for (int i = 0; i < 3; ++i) {
            clicaTitulo(*g, QStringLiteral("Código"));
            EXPECT_TRUE(g->Query().Text().endsWith(QString::fromUtf8(sufixos[i]))) << g->Query().Text().toStdString();
            // The order clause has to be replaced, not added, or a second click would give an
            // invalid statement.
            EXPECT_EQ(g->Query().Text().count(QStringLiteral("order by")), 1);
            EXPECT_EQ(codigos(*g), ordens[i]) << i;
        }
        // Changing the SQL text for the sort must not lose the bound search value, or the grid
        // would fall back to other rows.
        EXPECT_EQ(g->Query().ParamByName("wordsearch").Value().toString(), "%AR%");
    });
    QVariant r;
    g->Open(r);
    EXPECT_TRUE(msgs.mostradas.empty());
}

TEST_P(PesquisaTeste, globalDivideNoPrimeiroWhereMesmoDentroDeUmSubSelect)
{
    const QString externa = QStringLiteral(") T WHERE Upper(T.\"Descrição\") like :wordsearch");
    // In the first case the inner WHERE is the split point, and the new order clause still lands
    // after the outer condition. In the second the text is cut at the inner ORDER BY, which also
    // removes the closing parenthesis and the outer WHERE.
    const struct {
        const char *interna;
        bool abre;
    } casos[] = {
        // the split lands inside the sub-select and still makes a valid statement
        {"SELECT CODIGO \"Código\", DESCRICAO \"Descrição\" FROM KALVE.TESTE_PESQ WHERE VALOR >= 50", true},
        // the order clause of the sub-select is taken for the statement's own: nothing valid is left
        {"SELECT CODIGO \"Código\", DESCRICAO \"Descrição\" FROM KALVE.TESTE_PESQ WHERE VALOR >= 50 ORDER BY CODIGO",
         false},
    };
    for (const auto &k : casos) {
        // The scripted messages are shared by both cases, so the count of 2 below needs a clean
        // start.
        msgs.mostradas.clear();
        preparaGlobal({QStringLiteral("SELECT T.\"Código\", T.\"Descrição\" FROM ("), QString::fromUtf8(k.interna),
                       externa});
        noModal([&](QDialog *) {
            digitaEEnter(g->Word_Search, QStringLiteral("ar"));
            const QStringList antes = g->Query().SQL;
            const QList<int> linhas = codigos(*g);
            EXPECT_EQ(ordenados(linhas), (QList<int>{1, 3, 5}));
            clicaTitulo(*g, QStringLiteral("Código"));
            // Two clicks reach the descending order 5, 3, 1 when the statement is valid. When it
            // is not, each click fails by itself and shows its own message.
            clicaTitulo(*g, QStringLiteral("Código"));
            if (k.abre) {
                EXPECT_TRUE(msgs.mostradas.empty());
                EXPECT_EQ(codigos(*g), (QList<int>{5, 3, 1}));
                EXPECT_TRUE(g->Query().Text().contains(
                    QRegularExpression(QStringLiteral("TESTE_PESQ +where VALOR >= 50\n\\) T WHERE"))))
                    << g->Query().Text().toStdString();
            } else {
                ASSERT_EQ(msgs.mostradas.size(), 2u);
                EXPECT_EQ(msgs.mostradas[0].texto, "Erro no filtro!");
                EXPECT_EQ(msgs.mostradas[0].tipo, TipoMensagem::Erro);
                EXPECT_EQ(msgs.mostradas[0].botoes, Botoes::Ok);
                // After a failed sort the dialog must be back where it was: same text, open query,
                // same rows and same bound value.
                EXPECT_EQ(g->Query().SQL, antes);
                EXPECT_TRUE(g->Query().Active());
                EXPECT_EQ(codigos(*g), linhas);
                EXPECT_EQ(g->Query().ParamByName("wordsearch").Value().toString(), "%AR%");
            }
        });
        QVariant r;
        g->Open(r);
    }
}

TEST_P(PesquisaTeste, globalEsvaziaACaixaACadaUsoEGuardaOModo)
{
    preparaGlobal(sqlGlobal());
    noModal([&](QDialog *) {
        g->RadioButton3->setChecked(true);
        digitaEEnter(g->Word_Search, QStringLiteral("o"));
    });
    QVariant r;
    g->Open(r);
    noModal([&](QDialog *) {
        EXPECT_EQ(g->Word_Search->text(), "");
        EXPECT_TRUE(g->RadioButton3->isChecked());
        // The box is emptied but mode 3 is kept, so the value is a lone "%" instead of the "%%" of
        // mode 1, and it still matches all rows.
        EXPECT_EQ(g->Query().ParamByName("wordsearch").Value().toString(), "%");
        EXPECT_EQ(codigos(*g).size(), 5);
    });
    g->Open(r);
    // without a word search: no panel, F3 does nothing, the statement opens as given
    g->WordSearch = false;
    // With WordSearch off the statement carries its own condition and no :wordsearch parameter;
    // VALOR = 100 leaves codes 1 and 5.
    g->Query().SQL = QStringList{QStringLiteral("SELECT CODIGO \"Código\" FROM KALVE.TESTE_PESQ WHERE VALOR = 100")};
    noModal([&](QDialog *) {
        EXPECT_FALSE(g->Panel1->isVisible());
        EXPECT_FALSE(g->Pesquisar1->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), g->DBGrid1);
        EXPECT_EQ(ordenados(codigos(*g)), (QList<int>{1, 5}));
    });
    g->Open(r);
}

TEST_P(PesquisaTeste, segundaDuasPesquisasDeixamUmaSoCondicaoEOTituloOrdena)
{
    g2 = std::make_unique<TF_PesquisaGlobal2>();
    noModal([&](QDialog *) {
        EXPECT_EQ(g2->ComboBox1->currentText(), QStringLiteral("Descrição"));
        EXPECT_EQ(g2->ComboBox2->currentText(), QStringLiteral("Contendo"));
        EXPECT_EQ(QApplication::focusWidget(), g2->Word_Search);
        digitaEEnter(g2->Word_Search, QStringLiteral("ar"));
        EXPECT_EQ(ordenados(codigos(*g2)), (QList<int>{1, 3, 5}));
        EXPECT_EQ(QApplication::focusWidget(), g2->DBGrid1);
        g2->ComboBox2->setCurrentIndex(1);   // Iniciado
        g2->Word_Search->setText(QStringLiteral("ca"));
        // F3 starts the search from the grid, without Enter in the box. The old condition
        // "contains ar" has to give way to "starts with ca", not join it.
        QTest::keyClick(g2->DBGrid1, Qt::Key_F3);
        EXPECT_EQ(ordenados(codigos(*g2)), (QList<int>{1, 2}));
        // The wrapped statement is one list element although it spans two lines, which makes six
        // elements with one condition and no order line.
        const QStringList esperado{"SELECT * FROM (", sqlColunas(), ") PESQ", "/* Clausula WHERE */",
                                   "WHERE Upper(\"Descrição\") LIKE :kalve_busca ", "/* Clausula ORDER BY */"};
        EXPECT_EQ(g2->Query().SQL, esperado);

        clicaTitulo(*g2, QStringLiteral("Código"));
        clicaTitulo(*g2, QStringLiteral("Valor"));
        // The order line becomes the seventh element, and the second title replaces the first.
        EXPECT_EQ(g2->Query().SQL, esperado + QStringList{"ORDER BY \"Valor\" NULLS LAST"});
        clicaTitulo(*g2, QStringLiteral("Código"));
        clicaTitulo(*g2, QStringLiteral("Código"));
        // Unlike the first dialog, repeated clicks on a title here do not reverse the order; it
        // stays ascending.
        EXPECT_EQ(codigos(*g2), (QList<int>{1, 2}));
        g2->Word_Search->setText(QStringLiteral("c"));
        g2->B_Pesquisa->click();
        EXPECT_EQ(g2->Query().SQL.count(QStringLiteral("/* Clausula WHERE */")), 1);
        EXPECT_EQ(g2->Query().SQL.filter(QStringLiteral("WHERE Upper")).size(), 1);
        // A new search swaps the condition line and leaves the chosen order in place.
        EXPECT_EQ(g2->Query().SQL.last(), "ORDER BY \"Código\" NULLS LAST");
        EXPECT_EQ(codigos(*g2), (QList<int>{1, 2}));
    });
    QVariant r;
    // The closing 1 and 2 match what the action finds preset: the first operator in the list,
    // Contendo, and the second column, Descrição.
    EXPECT_FALSE(g2->Open(sqlColunas(), 1, r, pgWordSearch, 1, 2));
    EXPECT_TRUE(msgs.mostradas.empty());
}

TEST_P(PesquisaTeste, segundaBuscaPorColunaOperadorECaixa)
{
    enum Caixa { Mai, Min, Ide };
    // The case choice converts the typed text and the comparison alike, so "AR" in lower case
    // finds Carro, barco and Marte, while "Ca" taken as typed finds Carro but not CASA. Numbers
    // may use a comma or a point. Contendo on Valor works on its digits as text: "50" is in 50.50
    // and 250.00.
    const struct {
        const char *coluna, *operador;
        Caixa caixa;
        const char *texto;
        QList<int> esperado;
    } casos[] = {
        {"Descrição", "Contendo", Mai, "ar", {1, 3, 5}},
        {"Descrição", "Contendo", Min, "AR", {1, 3, 5}},
        {"Descrição", "Iniciado", Ide, "Ca", {1}},
        {"Descrição", "Finalizado", Ide, "SA", {2}},
        {"Descrição", "Finalizado", Ide, "sa", {}},
        {"Descrição", "=", Mai, " casa ", {2}},
        {"Descrição", "Contendo", Mai, "o'brien -- x", {4}},
        {"Descrição", "Contendo", Mai, "' or '1'='1", {}},
        {"Descrição", "=", Ide, "x' OR 'a'='a", {}},
        {"Valor", "<", Mai, "100", {2, 4}},
        {"Valor", "<>", Mai, "100", {2, 3, 4}},
        {"Valor", "<>", Ide, "50,50", {1, 3, 4, 5}},
        {"Valor", ">=", Min, "100", {1, 3, 5}},
        {"Valor", "<=", Ide, "50.5", {2, 4}},
        {"Valor", "Contendo", Mai, "50", {2, 3}},
        {"Código", "=", Mai, "3", {3}},
        {"Código", ">", Mai, "3", {4, 5}},
    };
    g2 = std::make_unique<TF_PesquisaGlobal2>();
    noModal([&](QDialog *) {
        for (const auto &k : casos) {
            g2->ComboBox1->setCurrentIndex(g2->ComboBox1->findText(QString::fromUtf8(k.coluna)));
            // Operators are found by item data, which keeps the same text in any language, while
            // the label may be translated.
            g2->ComboBox2->setCurrentIndex(g2->ComboBox2->findData(QString::fromUtf8(k.operador)));
            // The order of this array must follow the enum Caixa, which is used as its index.
            QRadioButton *r[] = {g2->RadioMaiuscula, g2->RadioMinuscula, g2->RadioIdentico};
            r[k.caixa]->setChecked(true);
            g2->Word_Search->setText(QString::fromUtf8(k.texto));
            g2->B_Pesquisa->click();
            const std::string caso = std::string(k.coluna) + " " + k.operador + " " + k.texto;
            EXPECT_TRUE(msgs.mostradas.empty()) << caso << " " << msgs.textos().join(" ").toStdString();
            // Cleared so that a message from one case does not fail the cases after it.
            msgs.mostradas.clear();
            EXPECT_EQ(ordenados(codigos(*g2)), k.esperado) << caso;
            EXPECT_EQ(g2->Query().SQL.size(), 6) << caso;
        }
    });
    QVariant r;
    g2->Open(sqlColunas(), 1, r);
    EXPECT_EQ(linhasNaTabela(), 5);
}

TEST_P(PesquisaTeste, quintaAceitaUmaLinhaSemSegundoCliqueEFicaComVariasOuNenhuma)
{
    enum Fim { Aceita, FicaNaCaixa, VaiParaAGrade };
    // "brien" matches one row and the dialog accepts it by itself. "ar" matches three and leaves
    // the focus in the box for a narrower search. "zzz" matches none and moves the focus to the
    // grid.
    const struct {
        const char *texto;
        Fim fim;
    } casos[] = {{"brien", Aceita}, {"ar", FicaNaCaixa}, {"zzz", VaiParaAGrade}};
    g5 = std::make_unique<TF_PesquisaGlobal5>();
    for (const auto &k : casos) {
        noModal([&](QDialog *d) {
            EXPECT_EQ(g5->ComboBox2->currentText(), "Contendo");
            digitaEEnter(g5->Word_Search, QString::fromUtf8(k.texto));
            switch (k.fim) {
            case Aceita: EXPECT_FALSE(d->isVisible()); break;
            case FicaNaCaixa:
                EXPECT_TRUE(d->isVisible());
                EXPECT_EQ(codigos(*g5).size(), 3);
                // The query's record counts from 1 and the grid row from 0, so these two lines
                // name the same first row.
                EXPECT_EQ(g5->Query().RecNo(), 1);
                EXPECT_EQ(g5->DBGrid1->currentIndex().row(), 0);
                EXPECT_EQ(QApplication::focusWidget(), g5->Word_Search);
                break;
            case VaiParaAGrade:
                EXPECT_TRUE(d->isVisible());
                EXPECT_TRUE(codigos(*g5).isEmpty());
                EXPECT_EQ(QApplication::focusWidget(), g5->DBGrid1);
                break;
            }
        });
        QVariant r;
        // The empty string asks for no initial order. Operators count from 1 in this dialog's own
        // list, where Contendo is third, not first as in the second dialog.
        const bool ok = g5->Open(sqlColunas(), 1, r, QString(), pgWordSearch, 3, 2);
        EXPECT_EQ(ok, k.fim == Aceita) << k.texto;
        EXPECT_EQ(r, k.fim == Aceita ? QVariant(qlonglong(4)) : QVariant()) << k.texto;
    }
    EXPECT_TRUE(msgs.mostradas.empty());
}

TEST_P(PesquisaTeste, quintaEscondeROWIDOrdenaDeInicioEGuardaABusca)
{
    const QString sql = QStringLiteral("SELECT CODIGO \"RowId\", CODIGO \"Código\", DESCRICAO \"Descrição\", "
                                       "VALOR \"Valor\" FROM KALVE.TESTE_PESQ");
    g5 = std::make_unique<TF_PesquisaGlobal5>();
    noModal([&](QDialog *) {
        // The first four elements are the wrapper and the condition marker. With no condition line
        // in between, the order given by the caller follows directly, and " valor " has been
        // trimmed and matched to the title "Valor".
        EXPECT_EQ(g5->Query().SQL.mid(4), (QStringList{"/* Clausula ORDER BY */", "ORDER BY \"Valor\" NULLS LAST"}));
        QList<int> c = codigos(*g5);   // by Valor: 10, 50.50, 100 twice, 250
        EXPECT_EQ(c.mid(0, 2), (QList<int>{4, 2}));
        EXPECT_EQ(ordenados(c.mid(2, 2)), (QList<int>{1, 5}));
        EXPECT_EQ(c.mid(4), QList<int>{3});
        EXPECT_TRUE(g5->DBGrid1->isColumnHidden(0));
        EXPECT_EQ(g5->ComboBox1->findText(QStringLiteral("RowId"), Qt::MatchFixedString), -1);
        // Four columns are selected but three are offered for searching, as RowId is left out of
        // the list as well as hidden in the grid.
        EXPECT_EQ(g5->ComboBox1->count(), 3);
        EXPECT_EQ(g5->ComboBox1->currentText(), QStringLiteral("Descrição"));
        EXPECT_EQ(g5->ComboBox2->currentText(), "Contendo");
        EXPECT_FALSE(g5->B_Localiza->isEnabled());
        g5->RadioIdentico->setChecked(true);
        digitaEEnter(g5->Word_Search, QStringLiteral("a"));
        c = codigos(*g5);   // a lower-case "a": Carro, barco, Marte
        EXPECT_EQ(ordenados(c.mid(0, 2)), (QList<int>{1, 5}));
        EXPECT_EQ(c.mid(2), QList<int>{3});
        EXPECT_TRUE(g5->DBGrid1->isColumnHidden(0));
        EXPECT_TRUE(g5->B_Localiza->isEnabled());
    });
    QVariant r;
    // The column number counts the hidden RowId too, so 3 means Descrição and result field 2 means
    // Código.
    EXPECT_FALSE(g5->Open(sql, 2, r, QStringLiteral(" valor "), pgWordSearch, 3, 3));
    // the text and the case choice stay for the next use, the condition does not
    noModal([&](QDialog *) {
        EXPECT_EQ(g5->Word_Search->text(), "a");
        EXPECT_EQ(g5->Word_Search->selectedText(), "a");
        EXPECT_TRUE(g5->RadioIdentico->isChecked());
        EXPECT_EQ(codigos(*g5).size(), 5);
    });
    g5->Open(sql, 2, r, QString(), pgWordSearch, 1, 2);
    // pgSingle: no search panel, button or F3; the grid has the focus and Enter accepts
    noModal([&](QDialog *) {
        EXPECT_FALSE(g5->Panel1->isVisible());
        EXPECT_FALSE(g5->B_Localiza->isVisible());
        EXPECT_FALSE(g5->Pesquisar1->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), g5->DBGrid1);
        QTest::keyClick(g5->DBGrid1, Qt::Key_F3);
        // Six elements are the wrapper, the two markers and the order line; a condition from F3
        // would make seven.
        EXPECT_EQ(g5->Query().SQL.size(), 6);
        QTest::keyClick(g5->DBGrid1, Qt::Key_Down);
        QTest::keyClick(g5->DBGrid1, Qt::Key_Return);
    });
    // Ordered by code the rows are 3 and 4, so one Down reaches code 4, and result field 3 is its
    // description.
    EXPECT_TRUE(g5->Open(sql + QStringLiteral(" WHERE CODIGO IN (3, 4)"), 3, r, QStringLiteral("Código"), pgSingle));
    EXPECT_EQ(r.toString(), "O'Brien -- X");
    EXPECT_TRUE(msgs.mostradas.empty());
}

// A row without a value in the sorted column sorts as on PostgreSQL, on both backends: last
// ascending, first descending; in every dialog's sort (title click, order given by the caller).
TEST_P(PesquisaTeste, semValorFicaNoFimDaOrdemAscendenteENoComecoDaDescendente)
{
    conn().executa(QStringLiteral("INSERT INTO KALVE.TESTE_PESQ (CODIGO, DESCRICAO, VALOR) VALUES (6, 'Vênus', NULL)"));
    enum Onde { Primeiro, Ultimo };
    const auto confere = [](PesquisaBase &d, Onde onde, const char *caso) {
        const QList<int> c = codigos(d);
        // Stops the lambda before first() or last() is called on an empty list.
        ASSERT_EQ(c.size(), 6) << caso;
        EXPECT_EQ(onde == Primeiro ? c.first() : c.last(), 6) << caso;
    };

    preparaGlobal(sqlGlobal());
    noModal([&](QDialog *) {
        clicaTitulo(*g, QStringLiteral("Valor"));
        confere(*g, Ultimo, "título clicado uma vez");
        clicaTitulo(*g, QStringLiteral("Valor"));
        confere(*g, Primeiro, "título clicado de novo");
    });
    QVariant r;
    g->Open(r);

    g2 = std::make_unique<TF_PesquisaGlobal2>();
    noModal([&](QDialog *) {
        // One click is enough here, as the title click of this dialog sorts in ascending order
        // only.
        clicaTitulo(*g2, QStringLiteral("Valor"));
        confere(*g2, Ultimo, "título clicado na segunda");
    });
    g2->Open(sqlColunas(), 1, r, pgWordSearch, 1, 2);

    g5 = std::make_unique<TF_PesquisaGlobal5>();
    noModal([&](QDialog *) { confere(*g5, Ultimo, "ordem dada pelo chamador"); });
    g5->Open(sqlColunas(), 1, r, QStringLiteral("Valor"), pgWordSearch, 3, 2);
    EXPECT_TRUE(msgs.mostradas.empty());
}

KALVE_NOS_DOIS_BANCOS(PesquisaTeste);

} // namespace
