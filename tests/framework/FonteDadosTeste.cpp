/*
 * Drives real Qt controls with simulated focus and keystrokes and checks what passes between them
 * and a database record. The fixture opens a query over two rows, one filled and one holding only
 * its key, and its tests bind a window of controls to that query. Moving to another record or
 * setting a field from code must show in the controls. In the other direction, a user's change
 * starts an edit and reaches the field at once or when focus leaves the control. The handlers for
 * change and leave, the refusal of bad text and the cases with nothing to write to are checked
 * around that cycle.
 */
#include "support/BancoTeste.h"

#include "db/Erros.h"
#include "db/Query.h"
#include "framework/EditData.h"
#include "framework/NumEdit.h"
#include "framework/dados/FonteDados.h"
#include "shared/Mensagens.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

using namespace kalve;

namespace {

// One window with a control of every kind, each bound to a field of the same record.
struct Janela {
    // Declared first and so destroyed last: fonte goes away while the controls bound to it still
    // exist, and only then does w delete its child widgets.
    QWidget w;
    QLineEdit *nome, *valor, *outro;
    TNumEdit *numero;
    EditData *vencimento;
    QPlainTextEdit *obs;
    QComboBox *tipo;
    QGroupBox *situacao;
    QRadioButton *radios[3];
    QCheckBox *ativo;
    FonteDados fonte;

    // The dataset is borrowed, not owned. The tests pass the fixture's query, which is reset only
    // in TearDown, after the local windows are gone.
    explicit Janela(db::Query *ds)
    {
        auto *l = new QVBoxLayout(&w);
        l->addWidget(nome = new QLineEdit(&w));
        l->addWidget(valor = new QLineEdit(&w));
        l->addWidget(numero = new TNumEdit(&w));
        l->addWidget(vencimento = new EditData(&w));
        l->addWidget(obs = new QPlainTextEdit(&w));
        l->addWidget(tipo = new QComboBox(&w));
        // The item order has to match the value list given to liga below: index 0 stands for "A"
        // and index 1 for "B".
        tipo->addItems({QStringLiteral("Avulso"), QStringLiteral("Boleto")});
        l->addWidget(situacao = new QGroupBox(&w));
        auto *lr = new QVBoxLayout(situacao);
        // Position again carries the meaning: the buttons pair with the values 1, 2 and 3, so a
        // SITUACAO of 2 checks radios[1].
        const char *legendas[] = {"&Aberto", "&Pago", "&Cancelado"};
        for (int i = 0; i < 3; ++i)
            lr->addWidget(radios[i] = new QRadioButton(QString::fromLatin1(legendas[i]), situacao));
        l->addWidget(ativo = new QCheckBox(QStringLiteral("Ativo"), &w));
        l->addWidget(outro = new QLineEdit(&w));   // where the focus goes when a control is left
        fonte.setDataSet(ds);
        fonte.liga(nome, QStringLiteral("NOME"));
        fonte.liga(valor, QStringLiteral("VALOR"));
        // VALOR is bound twice, to a plain line edit and to a number box, so both have to show the
        // same amount.
        fonte.liga(numero, QStringLiteral("VALOR"));
        fonte.liga(vencimento, QStringLiteral("VENCIMENTO"));
        fonte.liga(obs, QStringLiteral("OBS"));
        fonte.liga(tipo, QStringLiteral("TIPO"), {QStringLiteral("A"), QStringLiteral("B")});
        fonte.liga(situacao, QStringLiteral("SITUACAO"), {1, 2, 3});
        // The first value stands for ticked and the second for unticked, so a click on a box
        // showing 'S' writes 'N'.
        fonte.liga(ativo, QStringLiteral("ATIVO"), {QStringLiteral("S"), QStringLiteral("N")});
        w.show();
        // Qt gives keyboard focus only inside the active window. Without this the setFocus calls
        // in the tests would not produce the enter and leave events the binding is tested on.
        QApplication::setActiveWindow(&w);
    }
    // Gives the index of the checked button, not the field's value, and -1 when none is checked,
    // which is the state expected for a Null field.
    int radioMarcado() const
    {
        for (int i = 0; i < 3; ++i)
            if (radios[i]->isChecked())
                return i;
        return -1;
    }
};

class FonteDadosBanco : public test::BancoTeste {
protected:
    void SetUp() override
    {
        test::BancoTeste::SetUp();
        // A fatal failure inside the base SetUp returns only from that function, so it has to be
        // checked here before the connection is used.
        if (HasFatalFailure())
            return;
        conn().executa(QStringLiteral("CREATE TABLE KALVE.TESTE_FONTE (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(30), "
                                      "VALOR NUMERIC(15,2), VENCIMENTO DATE, OBS VARCHAR(200), TIPO VARCHAR(1), "
                                      "SITUACAO INTEGER, ATIVO VARCHAR(1))"));
        conn().executa(QStringLiteral("INSERT INTO KALVE.TESTE_FONTE VALUES (1, 'Alfa', 1234.5, '2026-12-10', "
                                      "'linha 1', 'B', 2, 'S')"));
        // Only the key is given, so the remaining columns are Null. ORDER BY ID below makes this
        // the second record, reached with one Next().
        conn().executa(QStringLiteral("INSERT INTO KALVE.TESTE_FONTE (ID) VALUES (2)"));
        ds = std::make_unique<db::Query>(conn());
        ds->Name = QStringLiteral("Q_Fonte");
        ds->setText(QStringLiteral("SELECT ID, NOME, VALOR, VENCIMENTO, OBS, TIPO, SITUACAO, ATIVO "
                                   "FROM KALVE.TESTE_FONTE ORDER BY ID"));
        ds->Open();
        ds->FieldByName("VALOR").DisplayFormat = QStringLiteral(",0.00");
    }
    void TearDown() override
    {
        // The query was built on conn(), so it is destroyed before the base class does its own
        // teardown.
        ds.reset();
        test::BancoTeste::TearDown();
    }
    // Looks the field up again at each call, so a test reads the current value of the current
    // record.
    db::Campo &campo(const char *nome) { return ds->FieldByName(QString::fromLatin1(nome)); }

    std::unique_ptr<db::Query> ds;
    MensagensRoteirizadas msgs;
    // Takes the address of msgs, which is why msgs is declared before it: it is built earlier and
    // destroyed later.
    MensagensInstaladas instaladas{&msgs};
};

TEST_P(FonteDadosBanco, cadaControleMostraOCampoENuloComoVazio)
{
    Janela j(ds.get());
    // amounts with the field's format while not focused, the bare value while typed over
    EXPECT_EQ(j.nome->text(), "Alfa");
    // The stored 1234.5 goes through the ",0.00" format set in SetUp: grouped in thousands with a
    // point and padded to two decimals after a comma.
    EXPECT_EQ(j.valor->text(), "1.234,50");
    EXPECT_EQ(j.numero->text(), "1.234,50");
    EXPECT_EQ(j.vencimento->date(), QDate(2026, 12, 10));
    EXPECT_EQ(j.obs->toPlainText(), "linha 1");
    // 'B' is the second value in the list for TIPO, hence index 1. In the same way SITUACAO 2
    // gives radio index 1 on the next line.
    EXPECT_EQ(j.tipo->currentIndex(), 1);
    EXPECT_EQ(j.radioMarcado(), 1);
    EXPECT_TRUE(j.ativo->isChecked());
    j.valor->setFocus();
    EXPECT_EQ(j.valor->text(), "1234,5");
    j.outro->setFocus();
    EXPECT_EQ(j.valor->text(), "1.234,50");

    ds->Next();   // the record with every field Null
    EXPECT_EQ(j.nome->text(), "");
    EXPECT_EQ(j.valor->text(), "");
    EXPECT_EQ(j.numero->text(), "");
    EXPECT_FALSE(j.vencimento->date().isValid());
    EXPECT_EQ(j.obs->toPlainText(), "");
    EXPECT_EQ(j.tipo->currentIndex(), -1);
    EXPECT_EQ(j.radioMarcado(), -1);
    // An unticked box is also what 'N' would show, so this line alone does not tell Null from 'N'.
    EXPECT_FALSE(j.ativo->isChecked());
    // entering a number box without typing writes nothing, not even the 0 it shows meanwhile
    j.numero->setFocus();
    j.outro->setFocus();
    EXPECT_EQ(ds->State(), db::EstadoDataset::Navegando);
    EXPECT_EQ(j.numero->text(), "");
}

// Each kind: the user's change puts the dataset into edit and reaches the field, typed text when
// the control is left, a choice at once; the change handler runs after the write, the leave
// handler after the leave.
TEST_P(FonteDadosBanco, mudancaDoUsuarioEditaEGravaOCampo)
{
    // Each row names the control to focus, the user's action and the value the field must end
    // with. The radio row returns the button itself although liga was given the group box, so
    // handlers must also be accepted for a button. Typed amounts use a comma while the expected
    // ones are parsed with a point. The row that types 01022027 counts as a change written at
    // once: the eighth digit completes 1 February 2027 before the control is left.
    const struct Caso {
        const char *nome;
        std::function<QWidget *(Janela &)> controle;
        std::function<void(Janela &)> muda;
        bool gravaAoMudar;   // a choice is written at once, typed text when leaving
        const char *campo;
        QVariant esperado;
    } casos[] = {
        {"texto", [](Janela &j) { return j.nome; },
         [](Janela &j) { j.nome->selectAll(); QTest::keyClicks(j.nome, "Beta"); }, false, "NOME", QStringLiteral("Beta")},
        {"valor em texto", [](Janela &j) { return j.valor; },
         [](Janela &j) { j.valor->selectAll(); QTest::keyClicks(j.valor, "99,9"); }, false, "VALOR",
         QVariant::fromValue(*Decimal::parse("99.9"))},
        {"numero", [](Janela &j) { return j.numero; },
         [](Janela &j) { j.numero->selectAll(); QTest::keyClicks(j.numero, "77,25"); }, false, "VALOR",
         QVariant::fromValue(*Decimal::parse("77.25"))},
        {"memo", [](Janela &j) { return j.obs; },
         [](Janela &j) {
             // Typing at the end instead of over a selection keeps the old text, so "linha 1"
             // becomes "linha 1 mais".
             j.obs->moveCursor(QTextCursor::End);
             QTest::keyClicks(j.obs, " mais");
         },
         false, "OBS", QStringLiteral("linha 1 mais")},
        {"data digitada inteira", [](Janela &j) { return j.vencimento; },
         [](Janela &j) { j.vencimento->selectAll(); QTest::keyClicks(j.vencimento, "01022027"); }, true, "VENCIMENTO",
         QDate(2027, 2, 1)},
        {"data escolhida", [](Janela &j) { return j.vencimento; },
         [](Janela &j) { j.vencimento->setDate(QDate(2027, 3, 5)); }, true, "VENCIMENTO", QDate(2027, 3, 5)},
        {"combo", [](Janela &j) { return j.tipo; },
         [](Janela &j) { QTest::keyClick(j.tipo, Qt::Key_Up); }, true, "TIPO", QStringLiteral("A")},
        {"radio", [](Janela &j) { return j.radios[2]; },
         [](Janela &j) { j.radios[2]->click(); }, true, "SITUACAO", qlonglong(3)},
        {"marcacao", [](Janela &j) { return j.ativo; },
         [](Janela &j) { j.ativo->click(); }, true, "ATIVO", QStringLiteral("N")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Drops the edit left open by the previous row, whose window is already destroyed, so each
        // row starts from record 1 as it was inserted.
        ds->Cancel();
        ds->First();
        Janela j(ds.get());
        QWidget *controle = c.controle(j);
        int mudou = 0, saiu = 0;
        // Filled inside the change handler, so the check further down proves the order: the field
        // was already written when the handler ran.
        QVariant naMudanca;
        j.fonte.setAoMudar(controle, [&] {
            ++mudou;
            naMudanca = campo(c.campo).Value();
        });
        j.fonte.setAoSair(controle, [&] { ++saiu; });
        controle->setFocus();
        // Stops here if focus was not obtained, because moving to outro would then not count as
        // leaving this control.
        ASSERT_TRUE(controle->hasFocus());
        const QVariant antes = campo(c.campo).Value();
        c.muda(j);
        EXPECT_EQ(ds->State(), db::EstadoDataset::Editando);
        // Checks both directions with one comparison: a choice must already be in the field, while
        // typed text must not be there yet.
        EXPECT_EQ(campo(c.campo).Value() == c.esperado, c.gravaAoMudar) << campo(c.campo).AsString().toStdString();
        EXPECT_EQ(mudou, c.gravaAoMudar ? 1 : 0);
        j.outro->setFocus();
        EXPECT_EQ(campo(c.campo).Value(), c.esperado) << campo(c.campo).AsString().toStdString();
        // Still 1 after leaving: typed text is reported now for the first time, and a choice
        // already reported is not reported again.
        EXPECT_EQ(mudou, 1);
        EXPECT_EQ(naMudanca, c.esperado);   // the handler sees the field written
        EXPECT_EQ(saiu, 1);
        // Guards the table itself. A row expecting the value the record already has would pass
        // even if nothing were written.
        EXPECT_NE(antes, c.esperado);
    }
}

// Emptying a control and leaving it must store Null, not an empty string or a zero.
TEST_P(FonteDadosBanco, textoApagadoGravaNulo)
{
    const struct {
        const char *nome;
        std::function<QWidget *(Janela &)> controle;
        const char *campo;
    } casos[] = {
        {"texto", [](Janela &j) { return j.nome; }, "NOME"},
        {"valor em texto", [](Janela &j) { return j.valor; }, "VALOR"},
        {"numero", [](Janela &j) { return j.numero; }, "VALOR"},
        {"data", [](Janela &j) { return j.vencimento; }, "VENCIMENTO"},
        {"memo", [](Janela &j) { return j.obs; }, "OBS"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        ds->Cancel();
        ds->First();
        Janela j(ds.get());
        QWidget *w = c.controle(j);
        w->setFocus();
        // The memo is the one row that is not a line edit, which is what makes the static_cast
        // valid. A row with another kind of widget needs a branch of its own.
        if (auto *e = qobject_cast<QLineEdit *>(w))
            e->selectAll();
        else
            static_cast<QPlainTextEdit *>(w)->selectAll();
        QTest::keyClick(w, Qt::Key_Delete);
        j.outro->setFocus();
        EXPECT_TRUE(campo(c.campo).IsNull()) << campo(c.campo).AsString().toStdString();
        // Leaving the control writes the field but does not post, so the record stays in edit.
        EXPECT_EQ(ds->State(), db::EstadoDataset::Editando);
    }
}

// What was typed and not yet left reaches the record before a post; another record, a cancel or a
// field written by code show in the controls.
TEST_P(FonteDadosBanco, controlesAcompanhamODataset)
{
    Janela j(ds.get());
    j.nome->setFocus();
    j.nome->selectAll();
    QTest::keyClicks(j.nome, "Gama");
    // Focus is still in nome, so no leave has delivered "Gama". Post itself has to collect the
    // pending text.
    ds->Post();
    EXPECT_EQ(campo("NOME").AsString(), "Gama");

    ds->Edit();
    campo("VALOR").setValue(QVariant::fromValue(*Decimal::parse("10")));
    campo("TIPO").setValue(QStringLiteral("A"));
    // Shown at once and with the field's format, with no post and no change of focus.
    EXPECT_EQ(j.valor->text(), "10,00");
    EXPECT_EQ(j.tipo->currentIndex(), 0);
    // Leaves unwritten text in the box, so the Cancel below must discard it as well as the two
    // fields set by code.
    QTest::keyClicks(j.nome, "-x");
    ds->Cancel();
    // Back to the posted "Gama", not to the "Alfa" first inserted, because the earlier Post made
    // it the stored value.
    EXPECT_EQ(j.nome->text(), "Gama");
    EXPECT_EQ(j.valor->text(), "1.234,50");
    EXPECT_EQ(j.tipo->currentIndex(), 1);

    ds->Next();
    EXPECT_EQ(j.nome->text(), "");
    ds->First();
    EXPECT_EQ(j.tipo->currentIndex(), 1);
    ds->Close();
    // Closing must clear the controls just as a Null record does, not leave the last record
    // showing.
    EXPECT_EQ(j.tipo->currentIndex(), -1);
    EXPECT_EQ(j.nome->text(), "");
}

// A look-up that fills a field while the clerk has typed into its box: the choice shows. A field
// given by code that is not the box's own leaves the typed text alone.
TEST_P(FonteDadosBanco, campoDadoPorCodigoSubstituiODigitadoSoNoSeuControle)
{
    Janela j(ds.get());
    j.nome->setFocus();
    j.nome->selectAll();
    QTest::keyClicks(j.nome, "XYZ");
    // The typing alone must have started the edit: the assignments below are made without a call
    // to Edit().
    ASSERT_EQ(ds->State(), db::EstadoDataset::Editando);

    campo("VALOR").setValue(QVariant::fromValue(*Decimal::parse("7")));
    EXPECT_EQ(j.nome->text(), "XYZ");
    EXPECT_EQ(j.valor->text(), "7,00");

    campo("NOME").setValue(QStringLiteral("ESCOLHIDO"));
    EXPECT_EQ(j.nome->text(), "ESCOLHIDO");
    // Typing goes on after the replaced text and is pending again, so Post must store "ESCOLHIDO!"
    // and not the value set by code.
    QTest::keyClicks(j.nome, "!");
    ds->Post();
    EXPECT_EQ(campo("NOME").AsString(), "ESCOLHIDO!");
}

// Suspension silences the handlers but not the writing of fields, and it lasts until the outermost
// guard is destroyed.
TEST_P(FonteDadosBanco, manipuladoresSuspensosNaoRodam)
{
    Janela j(ds.get());
    int mudou = 0, saiu = 0;
    j.fonte.setAoMudar(j.nome, [&] { ++mudou; });
    j.fonte.setAoSair(j.nome, [&] { ++saiu; });
    // One full cycle of entering, replacing the text and leaving, which would normally run each
    // handler once.
    auto digitaESai = [&](const char *texto) {
        j.nome->setFocus();
        j.nome->selectAll();
        QTest::keyClicks(j.nome, texto);
        j.outro->setFocus();
    };
    {
        SuspensaoEventos fora = j.fonte.suspendeEventos();
        {
            // Ends with the inner block. If the end of this guard switched the handlers back on,
            // the "Dois" cycle below would be counted.
            SuspensaoEventos dentro = j.fonte.suspendeEventos();
            digitaESai("Um");
        }
        digitaESai("Dois");   // still inside the outer suspension
        EXPECT_EQ(campo("NOME").AsString(), "Dois");
        EXPECT_EQ(mudou, 0);
        EXPECT_EQ(saiu, 0);
    }
    digitaESai("Tres");
    // Exactly 1: the calls suppressed for "Um" and "Dois" are dropped, not kept and run later.
    EXPECT_EQ(mudou, 1);
    EXPECT_EQ(saiu, 1);
}

// A text that is no value of its field is refused with a message; the text and the focus stay for
// the user to correct, and a post fails the same way instead of losing it.
TEST_P(FonteDadosBanco, valorInconversivelRecusadoComMensagem)
{
    // digitado holds the keys sent and texto what the control then shows. They differ for the
    // date, where 31022026 appears as 31/02/2026, a day that does not exist.
    const struct {
        const char *nome;
        std::function<QLineEdit *(Janela &)> controle;
        const char *digitado, *texto, *mensagem, *campo;
    } casos[] = {
        {"numero", [](Janela &j) { return j.valor; }, "12abc", "12abc", "'12abc' não é um valor numérico válido.", "VALOR"},
        {"data", [](Janela &j) { return j.vencimento; }, "31022026", "31/02/2026", "'31/02/2026' não é uma data válida.",
         "VENCIMENTO"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        ds->Cancel();
        ds->First();
        // The list is shared by the rows, so it is emptied to let the size check below count only
        // this row's message.
        msgs.mostradas.clear();
        Janela j(ds.get());
        const QVariant antes = campo(c.campo).Value();
        int saiu = 0;
        QLineEdit *e = c.controle(j);
        j.fonte.setAoSair(e, [&] { ++saiu; });
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, c.digitado);
        j.outro->setFocus();
        // An ASSERT because the next lines read element 0.
        ASSERT_EQ(msgs.mostradas.size(), 1u);
        EXPECT_EQ(msgs.mostradas[0].tipo, TipoMensagem::Erro);
        EXPECT_EQ(msgs.mostradas[0].texto, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(e->text(), QString::fromUtf8(c.texto));
        EXPECT_TRUE(e->hasFocus());
        // A refused leave is not a leave, so its handler must not run.
        EXPECT_EQ(saiu, 0);
        EXPECT_EQ(campo(c.campo).Value(), antes);
        // The bad text is still pending, so Post tries to convert it again and throws. The record
        // must stay in edit with the text intact.
        EXPECT_THROW(ds->Post(), EConvertError);
        EXPECT_EQ(ds->State(), db::EstadoDataset::Editando);
        EXPECT_EQ(e->text(), QString::fromUtf8(c.texto));
    }
}

// Nothing is written where there is nothing to write to: a read-only field, a closed or an empty
// dataset. The control shows the field again and nothing breaks.
TEST_P(FonteDadosBanco, semOndeGravarOControleVolta)
{
    // mostrado is what the name box must show after the attempt: the stored name while a record
    // exists, otherwise empty.
    const struct {
        const char *nome;
        std::function<void(db::Query &)> prepara;
        const char *mostrado;
    } casos[] = {
        {"campos somente leitura", [](db::Query &q) {
             for (int i = 0; i < q.FieldCount(); ++i)
                 q.Fields(i).ReadOnly = true;
         }, "Alfa"},
        {"dataset fechado", [](db::Query &q) { q.Close(); }, ""},
        {"dataset vazio", [](db::Query &q) {
             q.Close();
             // Same columns as the fixture's query but a condition that is never true, so the
             // dataset is open and has no record.
             q.setText(QStringLiteral("SELECT ID, NOME, VALOR, VENCIMENTO, OBS, TIPO, SITUACAO, ATIVO "
                                      "FROM KALVE.TESTE_FONTE WHERE 1 = 0"));
             q.Open();
         }, ""},
    };
    // The rows share one dataset and do not undo their changes: the second leaves it closed and
    // the third reopens it empty. A new row that needs the filled, writable record has to take
    // this into account.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        Janela j(ds.get());
        // Runs after the window is bound, so the controls must follow the new state instead of one
        // read at construction.
        c.prepara(*ds);
        j.nome->setFocus();
        QTest::keyClicks(j.nome, "zz");
        j.ativo->click();
        QTest::keyClick(j.tipo, Qt::Key_Up);
        j.outro->setFocus();
        EXPECT_EQ(j.nome->text(), QString::fromLatin1(c.mostrado));
        EXPECT_EQ(ds->State() == db::EstadoDataset::Editando || ds->State() == db::EstadoDataset::Inserindo, false);
        // Unlike text that cannot be converted, input with nowhere to go is dropped without a
        // message.
        EXPECT_TRUE(msgs.mostradas.empty()) << msgs.textos().join(" | ").toStdString();
        // The field is read only where a record exists, which leaves just the read-only row.
        if (ds->Active() && !ds->IsEmpty()) {
            EXPECT_EQ(campo("NOME").AsString(), "Alfa");
        }
    }
}

KALVE_NOS_DOIS_BANCOS(FonteDadosBanco);

// Needs no database: liga, campoDe and desliga are used on a source that was given no dataset. A
// control of an unsupported kind, or a group box with no buttons and no values, must be refused at
// binding time.
TEST(FonteDados, controleDeOutroTipoRecusado)
{
    FonteDados f;
    QWidget w;
    EXPECT_THROW(f.liga(&w, QStringLiteral("X")), Exception);
    QGroupBox vazio;
    EXPECT_THROW(f.liga(&vazio, QStringLiteral("X")), Exception);
    QLineEdit e;
    f.liga(&e, QStringLiteral("X"));
    EXPECT_EQ(f.campoDe(&e), "X");
    // The lookup also works from control to source, and desliga must clear it, or the control
    // would still report a source it no longer belongs to.
    EXPECT_EQ(FonteDados::deControle(&e), &f);
    f.desliga(&e);
    EXPECT_EQ(FonteDados::deControle(&e), nullptr);
}

} // namespace
