/*
 * Tests the detail windows TF_DetailGrid2 and TF_DetailGrid5, which edit, insert or delete one row
 * of a list and write it to the server in a transaction. JanelaTeste adds bound edits and a grid
 * to either base, and DetalheBanco supplies the table, a list with cached updates, the permissions
 * and scripted message answers. A test first installs its steps with noModal, then calls
 * AlteraRegistro or NovoRegistro, which open the window and so run those steps. Results are
 * checked on both sides, in the list's state and in the rows servidor reads back, because a failed
 * save must leave the two different.
 */
#include "support/BancoTeste.h"

#include "db/Erros.h"
#include "db/Query.h"
#include "db/Transacao.h"
#include "framework/Guarda.h"
#include "framework/dados/FonteDados.h"
#include "framework/janelas/C_DetailGrid2.h"
#include "framework/janelas/C_DetailGrid5.h"
#include "shared/Mensagens.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

using namespace kalve;

namespace {

// A detail window as the derived windows build them: edits bound to the list's dataset, a data
// grid, a button of its own, and a show handler that extends the base's.
template <class Base>
class JanelaTeste : public Base {
public:
    explicit JanelaTeste(db::Query &lista)
    {
        // Members of Base need this-> here because the base depends on the template parameter. DS
        // has the window as parent and goes away with it.
        DS = new FonteDados(&lista, this);
        auto *l = new QVBoxLayout(this->corpo());
        auto edit = [&](const char *nome) {
            auto *e = new QLineEdit(this->corpo());
            e->setObjectName(QString::fromLatin1(nome));
            l->addWidget(e);
            return e;
        };
        E_Id = edit("E_Id");
        E_Nome = edit("E_Nome");
        E_Valor = edit("E_Valor");
        E_Outro = edit("E_Outro");
        Grade = new QTableView(this->corpo());
        Grade->setObjectName(QStringLiteral("Grade"));
        // The mark is what makes view-only mode switch off the grid's edit triggers.
        marcaGradeDeDados(Grade);
        // Differs from Qt's default triggers, so restoring this value can be told apart from
        // falling back to the default.
        Grade->setEditTriggers(QAbstractItemView::DoubleClicked);
        l->addWidget(Grade);
        B_Extra = this->adicionaBotao(QStringLiteral("B_Extra"), QStringLiteral("E&xtra"), QString());
        B_Extra->setEnabled(false);   // disabled by the window itself, whatever the mode
        DS->liga(E_Id, QStringLiteral("ID"));
        DS->liga(E_Nome, QStringLiteral("NOME"));
        DS->liga(E_Valor, QStringLiteral("VALOR"));
        // E_Id comes first in the layout, so focus on E_Nome at opening can only come from this
        // setting.
        this->FirstTabField = E_Nome;
    }

    FonteDados *DS;
    QLineEdit *E_Id, *E_Nome, *E_Valor, *E_Outro;
    QTableView *Grade;
    QToolButton *B_Extra;
    int mostrou = 0;

protected:
    void FormShow() override
    {
        // Counts openings, so that a test can check that a reused window runs its show handler
        // once each time.
        ++mostrou;
        Base::FormShow();
    }
};

using Janela2 = JanelaTeste<TF_DetailGrid2>;
using Janela5 = JanelaTeste<TF_DetailGrid5>;

class DetalheBanco : public test::BancoTeste {
protected:
    void SetUp() override
    {
        test::BancoTeste::SetUp();
        // A fatal failure in the base SetUp ends only that function; without this return the
        // statements below would run without a usable connection.
        if (HasFatalFailure())
            return;
        // The CHECK is how the tests get a refusal from the server: a VALOR of -5 or -1 passes the
        // edit and fails only when it is written.
        conn().executa(QStringLiteral("CREATE TABLE KALVE.TESTE_DETALHE (ID INTEGER NOT NULL PRIMARY KEY, "
                                      "NOME VARCHAR(30) NOT NULL, VALOR NUMERIC(15,2), CHECK (VALOR >= 0))"));
        conn().executa(QStringLiteral("INSERT INTO KALVE.TESTE_DETALHE VALUES (1, 'Alfa', 10)"));
        permissao(0);
        // :OLD_ID is the key as it was read, so the row is still found if the edit changes ID.
        upd.ModifySQL << QStringLiteral("UPDATE KALVE.TESTE_DETALHE SET NOME = :NOME, VALOR = :VALOR WHERE ID = :OLD_ID");
        upd.InsertSQL << QStringLiteral("INSERT INTO KALVE.TESTE_DETALHE (ID, NOME, VALOR) VALUES (:ID, :NOME, :VALOR)");
        upd.DeleteSQL << QStringLiteral("DELETE FROM KALVE.TESTE_DETALHE WHERE ID = :OLD_ID");
        lista = std::make_unique<db::Query>(conn());
        lista->Name = QStringLiteral("MainTable");
        lista->setText(QStringLiteral("SELECT ID, NOME, VALOR FROM KALVE.TESTE_DETALHE ORDER BY ID"));
        // Edits wait in the list until a save applies them through upd. That gap lets the tests
        // compare UpdatesPending with what the server holds.
        lista->CachedUpdates = true;
        lista->UpdateObject = &upd;
        lista->Open();
    }
    void TearDown() override
    {
        // The hook holds a lambda that refers to locals of a finished test, so it is removed here.
        // The list then closes before the base fixture takes down the connection.
        instalaGanchoModal({});
        lista.reset();
        test::BancoTeste::TearDown();
    }
    void permissao(int noUpdate)
    {
        // Clears the table first, so one row for the current user and screen '*' decides. Only
        // NO_UPDATE varies; insert and delete stay allowed.
        conn().executa(QStringLiteral("DELETE FROM KALVE.PERMISSAO_TELA"));
        conn().executa(QStringLiteral("INSERT INTO KALVE.PERMISSAO_TELA (USUARIO, TELA, NO_INSERT, NO_UPDATE, NO_DELETE) "
                                      "VALUES (USUARIO(), '*', 0, %1, 0)")
                           .arg(noUpdate));
    }
    // The rows on the server, as "ID NOME VALOR".
    QStringList servidor()
    {
        // A query of its own reads the table and not the list's cached rows. It shares the
        // connection, so inside an open transaction it also sees what is not yet committed.
        db::Query q(conn());
        q.setText(QStringLiteral("SELECT ID, NOME, VALOR FROM KALVE.TESTE_DETALHE ORDER BY ID"));
        q.Open();
        QStringList r;
        // toString(2) fixes the decimals, so an inserted 10 reads back as "1 Alfa 10.00".
        for (q.First(); !q.Eof(); q.Next())
            r << QStringLiteral("%1 %2 %3").arg(q.Fields(0).AsString(), q.Fields(1).AsString(),
                                                 q.Fields(2).AsDecimal().toString(2));
        return r;
    }
    // Runs acao inside the modal window, which acao must close.
    void noModal(std::function<void(QDialog *)> acao)
    {
        // Stands in for the modal loop, which would block the test. acao is copied because the
        // hook outlives this call, but whatever acao captures by reference must still exist when
        // the window opens.
        instalaGanchoModal([acao](QDialog *d) {
            d->show();
            // Focus and key events need an active window.
            QApplication::setActiveWindow(d);
            acao(d);
            EXPECT_FALSE(d->isVisible()) << "a janela ficou aberta";
            // An ASSERT that fails inside acao leaves only acao, so the window may still be open
            // at this point.
            d->hide();
            return d->result();
        });
    }
    static void digita(QLineEdit *e, const QString &texto)
    {
        // Sends real key events and leaves the focus in the edit. The window therefore has to
        // fetch the last value itself, as when a user types and goes straight to a save. Selecting
        // all first makes the text replace the old value.
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, texto);
    }

    // Declared before lista, which keeps its address, so it is destroyed after it. The same holds
    // for msgs and instaladas.
    db::UpdateSQL upd;
    std::unique_ptr<db::Query> lista;
    MensagensRoteirizadas msgs;
    MensagensInstaladas instaladas{&msgs};
};

// The closing question, by every way of closing, on both bases.
TEST_P(DetalheBanco, fecharComAlteracaoPerguntaSeGrava)
{
    enum class Fecha { Sair, Esc, BotaoDaJanela };
    const struct {
        Resposta resposta;
        Fecha como;
        QStringList noServidor;
    } casos[] = {
        {Resposta::Sim, Fecha::Sair, {"1 Beta 10.00"}},
        {Resposta::Nao, Fecha::Esc, {"1 Alfa 10.00"}},
        {Resposta::Cancelar, Fecha::BotaoDaJanela, {"1 Alfa 10.00"}},
    };
    for (int base : {2, 5}) {
        for (const auto &c : casos) {
            SCOPED_TRACE(testing::Message() << "TF_DetailGrid" << base << " resposta " << int(c.resposta));
            // Undoes a save from the previous round directly on the server; Refresh then brings
            // the list back in line.
            conn().executa(QStringLiteral("UPDATE KALVE.TESTE_DETALHE SET NOME = 'Alfa'"));
            lista->Refresh();
            msgs.mostradas.clear();
            std::unique_ptr<JanelaDetalhe> janela;
            // E_Nome belongs to the concrete window type, so it is picked up before the window is
            // held through the common JanelaDetalhe.
            QLineEdit *nome;
            if (base == 2) {
                auto *j = new Janela2(*lista);
                nome = j->E_Nome;
                janela.reset(j);
            } else {
                auto *j = new Janela5(*lista);
                nome = j->E_Nome;
                janela.reset(j);
            }
            noModal([&](QDialog *d) {
                EXPECT_TRUE(nome->hasFocus());   // FirstTabField
                digita(nome, QStringLiteral("Beta"));   // still in the edit, not yet left
                // The answer is queued before the window is closed, because the question is asked
                // and answered within that call.
                msgs.responde(c.resposta);
                switch (c.como) {
                case Fecha::Sair: janela->B_Sair->click(); break;
                case Fecha::Esc: QTest::keyClick(nome, Qt::Key_Escape); break;
                case Fecha::BotaoDaJanela: d->close(); break;
                }
                ASSERT_EQ(msgs.mostradas.size(), 1u);
                EXPECT_EQ(msgs.mostradas[0].texto, "Dados alterados. Deseja gravar o registro?");
                EXPECT_EQ(msgs.mostradas[0].botoes, Botoes::SimNaoCancelar);
                // Cancel must change nothing: window, typed text and edit state all stay. The No
                // that follows closes the window for good, which is why this case too expects Alfa
                // on the server.
                if (c.resposta == Resposta::Cancelar) {
                    EXPECT_TRUE(d->isVisible());
                    EXPECT_EQ(nome->text(), "Beta");
                    EXPECT_EQ(lista->State(), db::EstadoDataset::Editando);
                    msgs.responde(Resposta::Nao);
                    d->close();
                }
            });
            janela->AlteraRegistro(*lista);
            EXPECT_EQ(servidor(), c.noServidor);
            EXPECT_EQ(lista->State(), db::EstadoDataset::Navegando);
            EXPECT_FALSE(lista->UpdatesPending());
            // Takes the second word of the expected row: "1 Beta 10.00" gives "Beta".
            EXPECT_EQ(lista->FieldByName("NOME").AsString(), c.noServidor[0].section(' ', 1, 1));
            EXPECT_FALSE(conn().InTransaction());
        }
    }
}

// A save the server refuses leaves nothing written and the window open in edit with the user's
// values, to be corrected and saved again.
TEST_P(DetalheBanco, gravacaoRecusadaFicaEmEdicaoComOsValores)
{
    Janela2 janela(*lista);
    noModal([&](QDialog *d) {
        digita(janela.E_Valor, QStringLiteral("-5"));
        janela.B_Grava->click();
        ASSERT_EQ(msgs.mostradas.size(), 1u);
        EXPECT_EQ(msgs.mostradas[0].tipo, TipoMensagem::Erro);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(lista->State(), db::EstadoDataset::Editando);
        // The refused value stays in both the field and the edit, while the transaction is closed
        // and the server keeps 10.00.
        EXPECT_EQ(lista->FieldByName("VALOR").AsDecimal(), Decimal(-5));
        EXPECT_EQ(janela.E_Valor->text(), "-5");
        EXPECT_FALSE(conn().InTransaction());
        EXPECT_EQ(servidor(), QStringList{"1 Alfa 10.00"});
        // Corrects the same open window; a second save that works closes it, as noModal requires.
        digita(janela.E_Valor, QStringLiteral("7"));
        janela.B_Grava->click();
    });
    janela.AlteraRegistro(*lista);
    EXPECT_EQ(servidor(), QStringList{"1 Alfa 7.00"});
}

// A new row whose save failed is still a new row: saved again, it is inserted once, whether the
// server refused it or something after its insert failed inside the transaction.
TEST_P(DetalheBanco, insercaoQueFalhouGravadaUmaVezNaNovaTentativa)
{
    const struct {
        const char *nome;
        const char *primeiroValor;
        bool falhaNoCommit;
    } casos[] = {{"servidor recusa", "-1", false}, {"falha depois do insert", "3", true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        conn().executa(QStringLiteral("DELETE FROM KALVE.TESTE_DETALHE WHERE ID <> 1"));
        lista->Refresh();
        msgs.mostradas.clear();
        Janela2 janela(*lista);
        int commits = 0;
        // Fails on the first call only, and only in the second case. The value 3 is valid there,
        // so the insert has already gone through when the exception undoes it.
        janela.OnCommit = [&](bool) {
            if (c.falhaNoCommit && commits++ == 0)
                throw Exception(QStringLiteral("falha simulada"));
        };
        noModal([&](QDialog *d) {
            EXPECT_EQ(lista->State(), db::EstadoDataset::Inserindo);
            digita(janela.E_Id, QStringLiteral("5"));
            digita(janela.E_Nome, QStringLiteral("Novo"));
            digita(janela.E_Valor, QString::fromLatin1(c.primeiroValor));
            janela.B_Grava->click();
            ASSERT_EQ(msgs.mostradas.size(), 1u);
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(servidor(), QStringList{"1 Alfa 10.00"});
            EXPECT_TRUE(lista->UpdatesPending());
            // The row opened as Inserindo and is now in edit, but it does not exist on the server.
            // The retry must still send an insert: an update by key would find no row 5.
            EXPECT_EQ(lista->State(), db::EstadoDataset::Editando);
            digita(janela.E_Valor, QStringLiteral("3"));
            janela.B_Grava->click();
            // The count is still 1, so the second save brought up no message.
            EXPECT_EQ(msgs.mostradas.size(), 1u) << msgs.textos().join(" | ").toStdString();
        });
        janela.NovoRegistro(*lista);
        EXPECT_EQ(servidor(), (QStringList{"1 Alfa 10.00", "5 Novo 3.00"}));
        // Two records mean the new row is in the list once, not once per attempt.
        EXPECT_EQ(lista->RecordCount(), 2);
        EXPECT_FALSE(lista->UpdatesPending());
    }
}

// Without update permission every button but B_Sair and every menu item but Sair1 is disabled,
// data grids are read-only and closing asks nothing; the next opening with permission finds the
// window as it was designed, also after several view-only openings.
TEST_P(DetalheBanco, somenteVisualizacaoERestauracao)
{
    Janela2 janela(*lista);
    permissao(1);
    // The second view-only opening finds the controls already disabled. If the window took that as
    // its designed state, the opening with permission below would restore the wrong one.
    for (int vez = 0; vez < 2; ++vez) {
        noModal([&](QDialog *d) {
            for (QToolButton *b : {janela.B_Novo, janela.B_Grava, janela.B_Extra})
                EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
            EXPECT_TRUE(janela.B_Sair->isEnabled());
            for (QAction *a : {janela.Novo1, janela.Grava1, janela.Adiciona1, janela.Modifica1, janela.Exclui1})
                EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
            EXPECT_TRUE(janela.Sair1->isEnabled());
            EXPECT_EQ(janela.Grade->editTriggers(), QAbstractItemView::NoEditTriggers);
            // Text is typed even so, to show that neither a question nor a change to the row comes
            // of it.
            digita(janela.E_Nome, QStringLiteral("Zeta"));
            QTest::keyClick(janela.E_Nome, Qt::Key_Escape);
            EXPECT_FALSE(d->isVisible());
        });
        janela.AlteraRegistro(*lista);
        EXPECT_TRUE(msgs.mostradas.empty()) << msgs.textos().join(" | ").toStdString();
        EXPECT_EQ(lista->State(), db::EstadoDataset::Navegando);
        EXPECT_EQ(lista->FieldByName("NOME").AsString(), "Alfa");
    }
    EXPECT_EQ(janela.mostrou, 2);

    permissao(0);
    noModal([&](QDialog *d) {
        for (QToolButton *b : {janela.B_Novo, janela.B_Grava, janela.B_Sair})
            EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        // B_Extra was disabled by its own window, so restoring means going back to the earlier
        // state and not enabling everything.
        EXPECT_FALSE(janela.B_Extra->isEnabled());
        for (QAction *a : {janela.Novo1, janela.Grava1, janela.Sair1, janela.Adiciona1})
            EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
        EXPECT_EQ(janela.Grade->editTriggers(), QAbstractItemView::DoubleClicked);
        d->close();   // a new record left untouched: nothing to ask
    });
    janela.NovoRegistro(*lista);
    EXPECT_EQ(janela.mostrou, 3);
    EXPECT_TRUE(msgs.mostradas.empty());
    // The untouched new row is dropped on closing and does not stay in the list.
    EXPECT_EQ(lista->RecordCount(), 1);
    EXPECT_EQ(servidor(), QStringList{"1 Alfa 10.00"});
}

TEST_P(DetalheBanco, exclusaoComRespostaDadaOuPerguntada)
{
    const struct {
        bool pergunta;
        Resposta retorno;       // given by the caller, or the user's answer when asked
        bool exclui;
    } casos[] = {
        {false, Resposta::Sim, true},
        {false, Resposta::Nao, false},
        {true, Resposta::Sim, true},
        {true, Resposta::Nao, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.pergunta << int(c.retorno));
        conn().executa(QStringLiteral("DELETE FROM KALVE.TESTE_DETALHE"));
        conn().executa(QStringLiteral("INSERT INTO KALVE.TESTE_DETALHE VALUES (1, 'Alfa', 10)"));
        lista->Refresh();
        msgs.mostradas.clear();
        Janela5 janela(*lista);
        std::vector<std::pair<bool, bool>> commits;   // (delete, inside a transaction)
        janela.OnCommit = [&](bool exclusao) { commits.emplace_back(exclusao, conn().InTransaction()); };
        // Only the asking cases queue an answer; the others must delete or refuse without showing
        // a message.
        if (c.pergunta)
            msgs.responde(c.retorno);
        // When the user is asked, Cancelar is passed as the caller's answer. A window that used it
        // in place of the user's reply would not delete in the Sim case, and the test would fail.
        janela.ExcluiRegistro(*lista, c.pergunta, c.pergunta ? Resposta::Cancelar : c.retorno);
        EXPECT_EQ(msgs.textos(), c.pergunta ? QStringList{"Deseja excluir registro?"} : QStringList{});
        EXPECT_EQ(servidor().isEmpty(), c.exclui);
        EXPECT_EQ(lista->IsEmpty(), c.exclui);
        EXPECT_FALSE(lista->UpdatesPending());
        using Commits = std::vector<std::pair<bool, bool>>;
        // A delete calls OnCommit exactly once, with true and inside the transaction; a refused
        // one does not call it at all.
        const Commits esperados = c.exclui ? Commits{{true, true}} : Commits{};
        EXPECT_EQ(commits, esperados);
        EXPECT_FALSE(conn().InTransaction());
    }
}

// A failed delete rolls back and brings the row back to the list.
TEST_P(DetalheBanco, exclusaoQueFalhaDevolveALinha)
{
    Janela2 janela(*lista);
    // Throws inside the transaction, after the user has agreed to delete.
    janela.OnCommit = [](bool) { throw Exception(QStringLiteral("falha simulada")); };
    msgs.responde(Resposta::Sim);
    // A failed delete passes its exception on to the caller, whereas a failed save shows a message
    // and keeps the window open.
    EXPECT_THROW(janela.ExcluiRegistro(*lista), Exception);
    EXPECT_EQ(servidor(), QStringList{"1 Alfa 10.00"});
    EXPECT_EQ(lista->RecordCount(), 1);
    EXPECT_FALSE(lista->UpdatesPending());
    EXPECT_FALSE(conn().InTransaction());
}

// The save's transaction: OnCommit runs inside it; inside a transaction the caller holds, the
// window takes part and the caller decides.
TEST_P(DetalheBanco, gravaConfirmaSoATransacaoQueIniciou)
{
    for (bool chamadorTemTransacao : {false, true}) {
        SCOPED_TRACE(chamadorTemTransacao);
        conn().executa(QStringLiteral("UPDATE KALVE.TESTE_DETALHE SET NOME = 'Alfa'"));
        lista->Refresh();
        Janela2 janela(*lista);
        std::vector<std::pair<bool, QStringList>> commits;   // inside a transaction, the row as the session sees it
        // servidor runs here on the same connection, so it sees Beta before anything is committed.
        janela.OnCommit = [&](bool exclusao) {
            EXPECT_FALSE(exclusao);
            commits.emplace_back(conn().InTransaction(), servidor());
        };
        std::optional<db::Transacao> doChamador;
        // Only the second round has an outer transaction. It must begin before the window opens,
        // so that the window finds it running.
        if (chamadorTemTransacao)
            doChamador.emplace(conn());
        noModal([&](QDialog *) {
            digita(janela.E_Nome, QStringLiteral("Beta"));
            janela.B_Grava->click();
        });
        janela.AlteraRegistro(*lista);
        ASSERT_EQ(commits.size(), 1u);
        EXPECT_TRUE(commits[0].first);
        EXPECT_EQ(commits[0].second, QStringList{"1 Beta 10.00"});
        // The window ends only a transaction it began: none is left open in the first round, and
        // the caller's is still open in the second.
        EXPECT_EQ(conn().InTransaction(), chamadorTemTransacao);
        doChamador.reset();   // the caller rolls back: what the window saved goes with it
        // Without a caller's transaction the window has committed Beta; with one, the rollback
        // brings back Alfa.
        EXPECT_EQ(servidor(), QStringList{chamadorTemTransacao ? "1 Alfa 10.00" : "1 Beta 10.00"});
    }
}

// The focused field's leave handler runs once before a save, with what was typed already in the
// field, and is attached again, also when it fails; the focus comes back.
TEST_P(DetalheBanco, executaOnExitRodaUmaVezEReliga)
{
    Janela2 janela(*lista);
    int vezes = 0;
    bool falha = false;
    QString visto;
    noModal([&](QDialog *d) {
        // Reads the field, not the edit, so visto proves that the typed text reached the dataset
        // before the handler ran.
        janela.DS->setAoSair(janela.E_Nome, [&] {
            ++vezes;
            visto = lista->FieldByName("NOME").AsString();
            if (falha)
                throw Exception(QStringLiteral("campo inválido"));
        });
        digita(janela.E_Nome, QStringLiteral("Beta"));
        janela.ExecutaOnExit();
        EXPECT_EQ(vezes, 1);
        EXPECT_EQ(visto, "Beta");
        EXPECT_TRUE(janela.E_Nome->hasFocus());

        falha = true;
        // The exception must not cost the handler its place or the field its focus; otherwise the
        // next save would skip the check.
        EXPECT_THROW(janela.ExecutaOnExit(), Exception);
        EXPECT_EQ(vezes, 2);
        EXPECT_TRUE(janela.E_Nome->hasFocus());
        EXPECT_TRUE(bool(janela.DS->aoSair(janela.E_Nome)));

        // the save runs it (once), and its failure stops the save
        janela.B_Grava->click();
        EXPECT_EQ(vezes, 3);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(servidor(), QStringList{"1 Alfa 10.00"});
        falha = false;
        // click() does not move the focus, so the handler runs because the save calls it. The
        // count goes 1 and 2 for the direct calls, 3 for the stopped save and 4 for the one that
        // works.
        janela.B_Grava->click();
        EXPECT_EQ(vezes, 4);
    });
    janela.AlteraRegistro(*lista);
    EXPECT_EQ(servidor(), QStringList{"1 Beta 10.00"});
    EXPECT_TRUE(bool(janela.DS->aoSair(janela.E_Nome)));
}

KALVE_NOS_DOIS_BANCOS(DetalheBanco);

TEST(JanelasDetalhe, elementosETextos)
{
    // Neither window is opened or given a list, so texts and shortcuts must be in place after
    // construction alone.
    TF_DetailGrid2 d2;
    TF_DetailGrid5 d5;
    EXPECT_EQ(d2.objectName(), "F_DetailGrid2");
    EXPECT_EQ(d5.objectName(), "F_DetailGrid5");
    const struct {
        JanelaDetalhe *j;
        const char *novo, *grava, *sair;
    } casos[] = {{&d2, "Grava e insere um novo registro", "Grava e fecha a tela", "Fechar a tela"},
                 {&d5, "Gravar e inserir um registro", "Gravar e fechar a tela", "Fechar a janela"}};
    for (const auto &c : casos) {
        // Found by object name, which also checks that the button carries the name B_Novo.
        EXPECT_EQ(c.j->findChild<QToolButton *>("B_Novo")->text(), "&Novo");
        EXPECT_EQ(c.j->B_Novo->toolTip(), QString::fromUtf8(c.novo));
        EXPECT_EQ(c.j->B_Grava->text(), "&Grava");
        EXPECT_EQ(c.j->B_Grava->toolTip(), QString::fromUtf8(c.grava));
        EXPECT_EQ(c.j->B_Sair->text(), "&Sair");
        EXPECT_EQ(c.j->B_Sair->toolTip(), QString::fromUtf8(c.sair));
        EXPECT_EQ(c.j->Novo1->shortcut(), QKeySequence(Qt::Key_Insert));
        EXPECT_EQ(c.j->Grava1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        EXPECT_EQ(c.j->Sair1->shortcut(), QKeySequence(Qt::Key_Escape));
        EXPECT_EQ(c.j->Adiciona1->text(), "&Adiciona");
        EXPECT_EQ(c.j->Exclui1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    }
    // Modifica1 is the one shortcut checked here that differs between the two windows.
    EXPECT_EQ(d2.Modifica1->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Return));
    EXPECT_EQ(d5.Modifica1->shortcut(), QKeySequence(Qt::Key_Return));
}

} // namespace
