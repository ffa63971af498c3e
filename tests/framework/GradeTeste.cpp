/*
 * Drives a live Grade over a three-row query and checks what its model shows, what its footer adds
 * up and how clicks, keys and editors reach the dataset. The fixture opens the query, configures
 * the grid and waits for an active window; a test then acts on one side, view or query, and reads
 * the result on the other. Editing a cell puts the row in edit, and leaving the row posts it.
 * Error messages land in msgs, where they can be counted. Record numbers start at 1 and model rows
 * at 0, so RecNo 3 is row 2.
 */
#include "GradeApoioTeste.h"

#include "db/Erros.h"
#include "framework/grade/GradeInterno.h"
#include "framework/grade/ModeloGrade.h"
#include "shared/Mensagens.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace kalve;
using namespace kalve::db;

namespace {

// Positions in the list from colunasPadrao(), used both as model columns and as indexes into that
// list, so the two orders must change together.
enum Col { cId, cNome, cValor, cVenc, cMarca, cChave };

class GradeTeste : public test::GradeBanco {
protected:
    void SetUp() override
    {
        test::GradeBanco::SetUp();
        // A fatal failure in the base SetUp only returns from that function; without this check
        // the query would be opened on a half-built fixture.
        if (HasFatalFailure())
            return;
        insereTres();
        // The rows are inserted first because the query reads them on opening; the columns and
        // bands are then in place before the dataset is attached.
        q = abre();
        grade = std::make_unique<Grade>();
        grade->setObjectName(QStringLiteral("cxGridDDA"));
        grade->setColunas(colunasPadrao());
        grade->setBandas(bandasPadrao());
        grade->setDataset(q.get());
        grade->resize(700, 300);
        grade->show();
        grade->activateWindow();
        // Focus changes and key events only behave as for a user in an active window, and the
        // editor tests depend on them.
        ASSERT_TRUE(QTest::qWaitForWindowActive(grade.get()));
    }
    void TearDown() override
    {
        // The grid was given a raw pointer to the query, so it goes first, and both go before the
        // base class tears down.
        grade.reset();
        q.reset();
        test::GradeBanco::TearDown();
    }

    QTableView *visao() { return grade->visao(); }
    QModelIndex indice(int linha, int coluna) { return grade->modelo()->index(linha, coluna); }
    // visualRect answers in viewport coordinates, which is why clica sends its click to the
    // viewport and not to the view. A hidden column has no usable centre.
    QPoint centro(int linha, int coluna) { return visao()->visualRect(indice(linha, coluna)).center(); }
    void clica(int linha, int coluna)
    {
        QTest::mouseClick(visao()->viewport(), Qt::LeftButton, Qt::NoModifier, centro(linha, coluna));
    }
    // Returns nullptr when no editor opened or when it is of another class, as for a plain text
    // column; callers assert on it before use.
    EditorBotao *abreEditor(int linha, int coluna)
    {
        // Making the cell current first moves the dataset to that row, so the editor opens over
        // the current record.
        visao()->setCurrentIndex(indice(linha, coluna));
        visao()->edit(indice(linha, coluna));
        return qobject_cast<EditorBotao *>(visao()->indexWidget(indice(linha, coluna)));
    }

    MensagensRoteirizadas msgs;
    // Takes the address of msgs, so it must stay declared after it; members are destroyed in
    // reverse order, which ends the installation while msgs still exists.
    MensagensInstaladas instaladas{&msgs};
    std::unique_ptr<Query> q;
    std::unique_ptr<Grade> grade;
};

// Checks the model cell by cell: the display text, the check state, the alignment, and the
// fallback from the column's format to the field's.
TEST_P(GradeTeste, mostraAsLinhasComOsFormatosEAsColunasNaOrdemDada)
{
    ModeloGrade *m = grade->modelo();
    ASSERT_EQ(m->rowCount(), 3);
    ASSERT_EQ(m->columnCount(), 6);
    const QStringList legendas = {"Id", "Nome", "Valor", "Vencimento", "", "Chave"};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(m->headerData(c, Qt::Horizontal).toString(), legendas[c]);
    EXPECT_TRUE(visao()->isColumnHidden(cId));
    EXPECT_FALSE(visao()->isColumnHidden(cNome));
    EXPECT_EQ(visao()->columnWidth(cNome), 120);

    struct Celula {
        int linha, coluna;
        const char *texto;
    };
    // Covers thousands and decimal separators, a negative amount, and Null in both a date and a
    // number, which shows as empty text.
    const Celula celulas[] = {
        {0, cNome, "Alfa"},        {0, cValor, "1.234,56"}, {0, cVenc, "05/03/2024"}, {0, cChave, ""},
        {1, cValor, "0,10"},       {1, cChave, "77"},       {2, cValor, "-20,33"},    {2, cVenc, ""},
    };
    for (const Celula &c : celulas)
        EXPECT_EQ(m->data(indice(c.linha, c.coluna)).toString(), QString::fromUtf8(c.texto)) << c.linha << "," << c.coluna;
    EXPECT_EQ(m->data(indice(0, cMarca), Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(m->data(indice(1, cMarca), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_FALSE(m->data(indice(1, cMarca)).isValid()) << "a check box shows no text";
    // The role may also carry a vertical flag, so only the horizontal bits are compared.
    EXPECT_EQ(m->data(indice(0, cValor), Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask, int(Qt::AlignRight));
    EXPECT_EQ(m->data(indice(0, cNome), Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask, int(Qt::AlignLeft));
    EXPECT_EQ(grade->textoCelula(0, cValor), QStringLiteral("1.234,56"));
    EXPECT_EQ(grade->valor(2, QStringLiteral("NOME")).toString(), QStringLiteral("Gama"));
    EXPECT_EQ(grade->linhasNaOrdem(), (std::vector<int>{0, 1, 2}));

    // the field's own display format applies when the column has none
    q->FieldByName("CHAVE").DisplayFormat = QStringLiteral("0000");
    // Changing DisplayFormat alters no record, so the model is told explicitly; 77 under "0000"
    // then reads "0077".
    grade->modelo()->dadosMudaram();
    EXPECT_EQ(m->data(indice(1, cChave)).toString(), QStringLiteral("0077"));
}

// Band 0 runs from Nome to Vencimento, as Id is hidden, and band 1 from the check box to Chave;
// footer cells serve as the reference for the column edges.
TEST_P(GradeTeste, bandasCobremAsSuasColunasVisiveis)
{
    const QRect dados = grade->retanguloBanda(0), titulo = grade->retanguloBanda(1);
    const QRect nome = grade->retanguloRodape(cNome), venc = grade->retanguloRodape(cVenc);
    const QRect marca = grade->retanguloRodape(cMarca), chave = grade->retanguloRodape(cChave);
    EXPECT_EQ(dados.left(), nome.left());
    EXPECT_EQ(dados.right(), venc.right());
    EXPECT_EQ(titulo.left(), marca.left());
    EXPECT_EQ(titulo.right(), chave.right());
    // QRect::right() is the last pixel inside the rectangle, so adjacent bands differ by one.
    EXPECT_EQ(dados.right() + 1, titulo.left());
    EXPECT_TRUE(grade->retanguloRodape(cId).isEmpty());

    grade->setColunaVisivel(cMarca, false);
    grade->setColunaVisivel(cChave, false);
    EXPECT_TRUE(grade->retanguloBanda(1).isEmpty()) << "a band without visible columns is not drawn";
}

// 1234.56 + 0.10 - 20.33 = 1214.33, compared as Decimal so that no binary rounding can hide in the
// total. Chave counts 1 because only the second row has a value.
TEST_P(GradeTeste, rodapeSomaExataDeTodasAsLinhas)
{
    EXPECT_EQ(grade->totalRodape(cValor), *Decimal::parse(QStringLiteral("1214.33")));
    EXPECT_EQ(grade->textoRodape(cValor), QStringLiteral("1.214,33"));
    EXPECT_EQ(grade->textoRodape(cChave), QStringLiteral("1")) << "count of the rows that have a value";
    EXPECT_EQ(grade->textoRodape(cNome), QString());

    q->setRecNo(3);
    q->Edit();
    // The third row goes from -20.33 to 0.20 without a post: 1234.56 + 0.10 + 0.20 = 1234.86.
    q->FieldByName("VALOR").setAsDecimal(*Decimal::parse(QStringLiteral("0.20")));
    EXPECT_EQ(grade->textoRodape(cValor), QStringLiteral("1.234,86")) << "the row being edited counts with its new value";

    // Cancel drops the 0.20, so the total after reopening is the first one again. While the query
    // is closed the grid has no rows and the footer no text.
    q->Cancel();
    q->Close();
    EXPECT_EQ(grade->modelo()->rowCount(), 0);
    EXPECT_EQ(grade->textoRodape(cValor), QString());
    q->Open();
    EXPECT_EQ(grade->modelo()->rowCount(), 3);
    EXPECT_EQ(grade->textoRodape(cValor), QStringLiteral("1.214,33"));
}

// Moves the record from the query and expects the view to follow, then moves the view by click, by
// index and by key and expects RecNo to follow.
TEST_P(GradeTeste, linhaAtualSegueODatasetNosDoisSentidos)
{
    EXPECT_EQ(visao()->currentIndex().row(), 0);
    q->setRecNo(3);
    EXPECT_EQ(visao()->currentIndex().row(), 2);
    EXPECT_TRUE(visao()->selectionModel()->isRowSelected(2));

    clica(1, cNome);
    EXPECT_EQ(q->RecNo(), 2);
    visao()->setCurrentIndex(indice(0, cValor));
    EXPECT_EQ(q->RecNo(), 1);
    QTest::keyClick(visao(), Qt::Key_Down);
    EXPECT_EQ(q->RecNo(), 2);
    // a key typed on a cell that does not edit never jumps to a row starting with it
    visao()->setCurrentIndex(indice(0, cValor));
    QTest::keyClicks(visao(), QStringLiteral("0"));   // "0,10" is the second row's amount
    EXPECT_EQ(q->RecNo(), 1);

    q->Close();
    q->Open();
    EXPECT_EQ(visao()->currentIndex().row(), 0) << "after reopening the grid shows the first record";
}

// Follows one edit from the keyboard to the posted record: Enter stores the text in the field but
// leaves the row in edit, and only the change of row posts it.
TEST_P(GradeTeste, editarCelulaPoeEmEdicaoEPostaAoMudarDeLinha)
{
    visao()->setCurrentIndex(indice(1, cNome));
    visao()->edit(indice(1, cNome));
    auto *editor = qobject_cast<QLineEdit *>(visao()->indexWidget(indice(1, cNome)));
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Zeta"));
    QTest::keyClick(editor, Qt::Key_Return);
    // Lets a commit queued by the editor's delegate run before the field is read.
    QApplication::processEvents();
    EXPECT_EQ(q->State(), EstadoDataset::Editando);
    EXPECT_EQ(q->FieldByName("NOME").AsString(), QStringLiteral("Zeta"));
    EXPECT_EQ(grade->textoCelula(1, cNome), QStringLiteral("Zeta"));

    clica(2, cNome);
    EXPECT_EQ(q->State(), EstadoDataset::Navegando);
    EXPECT_EQ(q->RecNo(), 3);
    EXPECT_EQ(grade->valor(1, QStringLiteral("NOME")).toString(), QStringLiteral("Zeta"));

    // a value that is not a number is refused with the layer's message
    EXPECT_FALSE(grade->gravaCelula(0, cValor, QStringLiteral("abc")));
    EXPECT_FALSE(grade->modelo()->flags(indice(0, cValor)) & Qt::ItemIsEditable) << "Valor is read-only";
    // gravaCelula moves the dataset by itself, here from record 3 to record 1, before it writes
    // the field.
    EXPECT_TRUE(grade->gravaCelula(0, cNome, QStringLiteral("Ômega")));
    EXPECT_EQ(q->RecNo(), 1);
    EXPECT_EQ(q->FieldByName("NOME").AsString(), QStringLiteral("Ômega"));
}

// A refused post must undo the row change on both sides: the query stays on record 1, and the
// view's current cell and selection return to row 0.
TEST_P(GradeTeste, falhaAoPostarMantemALinhaEAvisaUmaVez)
{
    q->BeforePost = [](Query &) { throw Exception(QStringLiteral("Registro inválido.")); };
    ASSERT_TRUE(grade->gravaCelula(0, cNome, QStringLiteral("Novo")));
    clica(2, cNome);
    // Pending events run before the check, so a second message or a late selection change would be
    // caught here.
    QApplication::processEvents();
    EXPECT_EQ(msgs.textos(), QStringList{QStringLiteral("Registro inválido.")});
    EXPECT_EQ(q->RecNo(), 1);
    EXPECT_EQ(visao()->currentIndex().row(), 0);
    EXPECT_TRUE(visao()->selectionModel()->isRowSelected(0));
    EXPECT_FALSE(visao()->selectionModel()->isRowSelected(2));

    // the hook receives the error instead of the message service
    std::exception_ptr recebido;
    grade->trataErro = [&](std::exception_ptr e) { recebido = e; };
    // Row 0 is still in edit with the failing BeforePost, so this click tries the post again; the
    // error goes to trataErro and the message count stays at 1.
    clica(1, cNome);
    ASSERT_TRUE(recebido);
    EXPECT_THROW(std::rethrow_exception(recebido), Exception);
    EXPECT_EQ(msgs.mostradas.size(), 1u);
}

// Each toggle writes the opposite value to the field and emits marcacaoAlterada once; the signal
// count runs 1, 2, 3 and 4 through the test and stops there.
TEST_P(GradeTeste, caixaDeMarcacaoAlternaEntreOsValoresEAvisa)
{
    QSignalSpy marcou(grade.get(), &Grade::marcacaoAlterada);
    clica(2, cMarca);   // row not current: the click moves the dataset and ticks
    EXPECT_EQ(q->RecNo(), 3);
    EXPECT_EQ(q->State(), EstadoDataset::Editando);
    EXPECT_EQ(q->FieldByName("ATUALIZADO").AsString(), QStringLiteral("1"));
    ASSERT_EQ(marcou.size(), 1);
    EXPECT_EQ(marcou[0][0].toInt(), int(cMarca));

    // Posting returns the dataset to browsing, so the next click has to start an edit by itself on
    // the row that is already current.
    q->Post();
    clica(2, cMarca);
    EXPECT_EQ(q->FieldByName("ATUALIZADO").AsString(), QStringLiteral("0"));
    QTest::keyClick(visao(), Qt::Key_Space);
    EXPECT_EQ(q->FieldByName("ATUALIZADO").AsString(), QStringLiteral("1"));
    EXPECT_EQ(marcou.size(), 3);

    // other checked and unchecked values
    QList<ColunaGrade> cols = colunasPadrao();
    // The check box now reads a text field: "Beta" in the second row equals valorMarcado and shows
    // as checked, and a click writes valorDesmarcado, "Outro".
    cols[cMarca].campo = QStringLiteral("NOME");
    cols[cMarca].valorMarcado = QStringLiteral("Beta");
    cols[cMarca].valorDesmarcado = QStringLiteral("Outro");
    q->Post();
    grade->setColunas(cols);
    EXPECT_EQ(grade->modelo()->data(indice(1, cMarca), Qt::CheckStateRole).toInt(), Qt::Checked);
    clica(1, cMarca);
    EXPECT_EQ(q->FieldByName("NOME").AsString(), QStringLiteral("Outro"));

    // a read-only check box does not change
    cols[cMarca].editavel = false;
    q->Post();
    grade->setColunas(cols);
    // The click still moves from record 2 to record 1; only the toggle is refused, so no edit
    // starts and no signal is emitted.
    clica(0, cMarca);
    EXPECT_EQ(q->RecNo(), 1);
    EXPECT_EQ(q->State(), EstadoDataset::Navegando);
    EXPECT_EQ(marcou.size(), 4);
}

// Three ways lead to botaoClicado: F3 on the cell, F3 inside its editor and the editor's own
// button. The signal carries the column index.
TEST_P(GradeTeste, colunaBotaoF3EBotaoDoEditor)
{
    QSignalSpy botao(grade.get(), &Grade::botaoClicado);
    visao()->setCurrentIndex(indice(0, cChave));
    QTest::keyClick(visao(), Qt::Key_F3);
    ASSERT_EQ(botao.size(), 1);
    EXPECT_EQ(botao[0][0].toInt(), int(cChave));

    EditorBotao *ed = abreEditor(0, cChave);
    ASSERT_NE(ed, nullptr);
    QTest::keyClick(ed->texto(), Qt::Key_F3);
    EXPECT_EQ(botao.size(), 2);
    // Events are run before the cell is opened again, so that the first editor has finished
    // closing.
    QApplication::processEvents();

    ed = abreEditor(0, cChave);
    ASSERT_NE(ed, nullptr);
    QTest::keyClicks(ed->texto(), QStringLiteral("55"));
    QTest::mouseClick(ed->botao(), Qt::LeftButton);
    EXPECT_EQ(botao.size(), 3);
    QApplication::processEvents();
    EXPECT_EQ(visao()->indexWidget(indice(0, cChave)), nullptr) << "the button closes the editor";
    EXPECT_TRUE(q->FieldByName("CHAVE").IsNull()) << "what was typed before the button is dropped";

    // F3 on a column that is not a button column does nothing
    visao()->setCurrentIndex(indice(0, cNome));
    QTest::keyClick(visao(), Qt::Key_F3);
    EXPECT_EQ(botao.size(), 3);
}

// The typed text reaches aoValidar when the editor loses focus. The hook may accept it, replace it
// through the reference, or throw; either exception leaves the field Null, and only a plain
// Exception shows a message, not Abort.
TEST_P(GradeTeste, validacaoAoSairDaCelulaNaoNoEnter)
{
    struct Caso {
        const char *nome;
        std::function<void(QVariant &)> gancho;
        const char *chaveFinal;   // "" = Null
        int mensagens;
    };
    const Caso casos[] = {
        {"aceita", [](QVariant &) {}, "123", 0},
        {"troca o valor", [](QVariant &v) { v = 999; }, "999", 0},
        {"aborta", [](QVariant &) { Abort(); }, "", 0},
        {"falha", [](QVariant &) { throw Exception(QStringLiteral("Título não encontrado.")); }, "", 1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The previous case leaves the first row in edit with its own key; cancelling restores the
        // Null that the two refused cases expect at the end.
        q->Cancel();
        q->First();
        msgs.mostradas.clear();
        QList<std::pair<int, QVariant>> chamadas;
        // The hook captures locals of this pass by reference, so another one is installed before
        // an editor is opened after it.
        grade->aoValidar = [&](int coluna, QVariant &v) {
            chamadas.push_back({coluna, v});
            EXPECT_EQ(q->State(), EstadoDataset::Editando) << "the row is being edited when the validation runs";
            c.gancho(v);
        };
        EditorBotao *ed = abreEditor(0, cChave);
        ASSERT_NE(ed, nullptr);
        QTest::keyClicks(ed->texto(), QStringLiteral("123"));
        QTest::keyClick(ed->texto(), Qt::Key_Return);
        EXPECT_TRUE(chamadas.isEmpty()) << "Enter does not validate";
        EXPECT_EQ(visao()->indexWidget(indice(0, cChave)), ed) << "the editor stays open";

        // Without the focus here, the next step would send the editor no focus-out event and
        // nothing would be validated.
        ASSERT_TRUE(ed->texto()->hasFocus());
        visao()->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        // Exactly one call: neither the earlier Enter nor the closing of the editor adds a second.
        ASSERT_EQ(chamadas.size(), 1);
        EXPECT_EQ(chamadas[0].first, int(cChave));
        EXPECT_EQ(chamadas[0].second.toString(), QStringLiteral("123"));
        EXPECT_EQ(q->FieldByName("CHAVE").AsString(), QString::fromLatin1(c.chaveFinal));
        EXPECT_EQ(int(msgs.mostradas.size()), c.mensagens);
        EXPECT_EQ(visao()->indexWidget(indice(0, cChave)), nullptr);
    }

    // leaving without typing does not validate
    q->Cancel();
    int chamadas = 0;
    grade->aoValidar = [&](int, QVariant &) { ++chamadas; };
    EditorBotao *ed = abreEditor(1, cChave);
    ASSERT_NE(ed, nullptr);
    // Opening and leaving an editor untouched must not start an edit either, hence the check for
    // Navegando.
    QTest::keyClick(ed->texto(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(chamadas, 0);
    EXPECT_EQ(q->State(), EstadoDataset::Navegando);

    // with validaNoEnter, Enter validates as well
    QList<ColunaGrade> cols = colunasPadrao();
    cols[cChave].validaNoEnter = true;
    grade->setColunas(cols);
    ed = abreEditor(1, cChave);
    ASSERT_NE(ed, nullptr);
    // The second row holds 77, so a final "8" and not "778" also shows that typing replaces the
    // text the editor opened with.
    QTest::keyClicks(ed->texto(), QStringLiteral("8"));
    QTest::keyClick(ed->texto(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(chamadas, 1);
    EXPECT_EQ(q->FieldByName("CHAVE").AsString(), QStringLiteral("8"));
}

TEST_P(GradeTeste, cliqueNoTituloAvisaAColuna)
{
    QSignalSpy titulo(grade.get(), &Grade::tituloClicado);
    QHeaderView *cab = visao()->horizontalHeader();
    // Ten pixels in from the section's left edge keeps the press off the resize handle between two
    // headings.
    const QPoint p(cab->sectionViewportPosition(cValor) + 10, cab->height() / 2);
    QTest::mouseClick(cab->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    ASSERT_EQ(titulo.size(), 1);
    EXPECT_EQ(titulo[0][0].toInt(), int(cValor));
}

// TEST_P bodies run only through an instantiation, so the suite needs this line after its tests.
KALVE_NOS_DOIS_BANCOS(GradeTeste);

} // namespace
