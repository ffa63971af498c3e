/*
 * Exercises the library's entry points in two ways: linked into the test, where its data module
 * and error window can be inspected, and loaded as a built shared library, where the exported
 * functions are the way in. The Biblioteca fixture starts the library over a test database and
 * installs a hook that answers modal dialogs and records what they showed. A test typically writes
 * hand-over rows, synchronises so that the library works in the test's own session, and then
 * clicks a button or calls an entry point. The rows must be written before synchronising, because
 * that step reads and deletes them. On the way out the hooks go first, then the library, then the
 * database.
 */
#include "support/BancoTeste.h"

#include "PluginCarregado.h"

#include "db/Erros.h"
#include "db/Query.h"
#include "framework/Guarda.h"
#include "plugin/Biblioteca.h"
#include "plugin/KalveDDA.h"
#include "plugin/U_Datamodule_Library.h"
#include "plugin/U_Erro.h"
#include "plugin/U_ProcessarContabilizacaoInconsistencia.h"
#include "shared/Mensagens.h"
#include "shared/Rotinas.h"
#include "shared/Sessao.h"

#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <functional>

using namespace kalve;
using test::gravaEntrega;
using test::janelaDeNivelSuperior;

namespace {

// LIKE takes the asterisks as plain characters, so this counts the names that begin with *BDE* and
// leaves out a row such as OUTRA.
int linhasEntrega(db::Connection &c)
{
    db::Query q(c);
    q.setText(QStringLiteral("SELECT COUNT(*) N FROM KALVE.KALVE_SESSION WHERE NAME LIKE '*BDE*%'"));
    q.Open();
    return int(q.Fields(0).AsInteger());
}

// The library linked into this test, started as the host's loading would start it.
class Biblioteca : public test::BancoTeste {
protected:
    void SetUp() override
    {
        test::BancoTeste::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone. Without this check
        // the library would be started without a usable database.
        if (HasFatalFailure())
            return;
        iniciaBiblioteca();
        ASSERT_NE(DataModule_Library(), nullptr);
        // Everything is copied while the dialog is being answered, because the state may be gone
        // when the test looks: the inconsistency rows, for one, are deleted once their window is
        // done. Returning Accepted lets the calling code go on at once.
        instalaGanchoModal([this](QDialog *d) {
            abertas << d->objectName();
            if (auto *erro = qobject_cast<TF_Erro *>(d))
                textoMostrado = erro->Memo1->toPlainText();
            if (auto *inc = qobject_cast<TF_ProcessarContabilizacaoInconsistencia *>(d))
                linhasListadas = inc->Q_Inconsistencia->RecordCount();
            return int(QDialog::Accepted);
        });
    }

    void TearDown() override
    {
        // The clock function may refer to locals of a test body that has already returned, and the
        // hook refers to this fixture. Both are removed before LibExit runs library code again,
        // and the library stops before the base class takes down the database it works in.
        instalaGanchoModal(nullptr);
        defineRelogioLocal(nullptr);
        LibExit();
        test::BancoTeste::TearDown();
    }

    void sincroniza()
    {
        // The library receives the Qt connection name, not the connection object. The named byte
        // array keeps the characters alive for the length of the call.
        const QByteArray nome = conn().connectionName().toUtf8();
        DBSync(nullptr, nome.constData(), nullptr);
    }

    MensagensRoteirizadas mensagens;
    // Declared after `mensagens` because it takes its address: members are built in this order and
    // destroyed in the reverse one.
    MensagensInstaladas instaladas{&mensagens};
    QStringList abertas;
    QString textoMostrado;
    // Tells a window that never opened, -1, from one that listed nothing, 0.
    int linhasListadas = -1;
};

TEST_P(Biblioteca, DBSyncLeAsLinhasDeEntregaEmOrdemEConsome)
{
    // The rows go in with orders 2, 1, 3 and must come out as 1, 2, 3, so LANGUAGE stands first in
    // Params although it was written second.
    gravaEntrega(conn(), "*BDE*SERVER NAME", "servidor", 2);
    gravaEntrega(conn(), "*BDE*LANGUAGE", "3", 1);
    // The marker is taken out at both ends of the name, which leaves X, and the empty value still
    // gives an entry: "X=".
    gravaEntrega(conn(), "*BDE*X*BDE*", "", 3);
    gravaEntrega(conn(), "OUTRA", "fica", 4);
    sincroniza();
    EXPECT_EQ(DataModule_Library()->Params, (QStringList{"LANGUAGE=3", "SERVER NAME=servidor", "X="}));
    EXPECT_EQ(DataModule_Library()->siLangDispatcher_Main->ActiveLanguage(), 3);
    EXPECT_EQ(linhasEntrega(conn()), 0);
    // the library now works in the host's session
    EXPECT_EQ(&Data_Base(), &DataModule_Library()->Database1());
    EXPECT_TRUE(Data_Base().database().isOpen());
}

// A row the host wrote without its order comes after the ordered ones on both backends, as on the
// ERP's own server: its value does not override one given in order.
TEST_P(Biblioteca, linhaDeEntregaSemOrdemVemDepoisDasOutras)
{
    gravaEntrega(conn(), "*BDE*SERVER NAME", "servidor", 2);
    db::Query q(conn());
    q.setText(QStringLiteral("INSERT INTO KALVE.KALVE_SESSION (NAME, C_VALUE, N_VALUE) VALUES (:N, :V, :O)"));
    q.ParamByName("N").setAsString(QStringLiteral("*BDE*LANGUAGE"));
    q.ParamByName("V").setAsString(QStringLiteral("2"));
    // The order is bound as NULL, which is why this row is inserted by hand and not through
    // gravaEntrega.
    q.ParamByName("O").Clear();
    q.ExecSQL();
    gravaEntrega(conn(), "*BDE*LANGUAGE", "3", 1);
    sincroniza();
    // LANGUAGE is now in the list twice. The language in use is 3, so the first entry decides and
    // the unordered 2 at the end has no effect.
    EXPECT_EQ(DataModule_Library()->Params, (QStringList{"LANGUAGE=3", "SERVER NAME=servidor", "LANGUAGE=2"}));
    EXPECT_EQ(DataModule_Library()->siLangDispatcher_Main->ActiveLanguage(), 3);
}

TEST_P(Biblioteca, idiomaDaEntrega)
{
    // A null `valor` means that no row is written, unlike "", which writes a row with an empty
    // value. One library instance runs through all the cases, so "abc" coming after "2" also shows
    // that an unusable value goes back to 1 and does not keep the previous language.
    const struct {
        const char *valor;
        int idioma;
    } casos[] = {{nullptr, 1}, {"3", 3}, {"2", 2}, {"abc", 1}, {"", 1}};
    for (const auto &c : casos) {
        if (c.valor)
            gravaEntrega(conn(), "*BDE*LANGUAGE", QString::fromLatin1(c.valor), 1);
        sincroniza();
        EXPECT_EQ(DataModule_Library()->siLangDispatcher_Main->ActiveLanguage(), c.idioma) << (c.valor ? c.valor : "sem linha");
        if (!c.valor)
            EXPECT_TRUE(DataModule_Library()->Params.isEmpty());
    }
}

// Global because Qt's message handler is a plain function pointer, and a lambda that captures
// something does not convert to one.
QStringList g_avisosDoQt;

// Each new session of its own replaces the previous one, which closes as any other: Qt has nothing
// to say about a session cut off under its queries.
TEST_P(Biblioteca, bibliotecaQueAbreASessaoSozinhaDefineEmpresaPadrao)
{
    // This test does not synchronise: the library opens a session of its own at the address of the
    // test database.
    auto &dm = *DataModule_Library();
    const QString endereco = test::enderecoDoBanco(conn());
    g_avisosDoQt.clear();
    // Between here and the call that puts the old handler back there are only EXPECT checks. An
    // ASSERT would return early on failure and leave this handler installed for the tests that
    // follow.
    const QtMessageHandler anterior =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &t) { g_avisosDoQt << t; });
    for (const auto &[parametro, empresa] : {std::pair<QString, int>{QString(), 1}, {"DEFAULT COMPANY=7", 7},
                                             {"DEFAULT COMPANY=x", 1}}) {
        // Params is set before opening, because the company is taken from it as the session opens:
        // no entry gives 1, "7" gives 7 and the non-numeric "x" gives 1.
        dm.Params = parametro.isEmpty() ? QStringList() : QStringList{parametro};
        dm.abreSessaoPropria(endereco);
        EXPECT_EQ(EmpresaAtual(Data_Base()).toInt(), empresa) << parametro.toStdString();
    }
    dm.SetEmpresa(3);
    EXPECT_EQ(EmpresaAtual(Data_Base()).toInt(), 3);
    qInstallMessageHandler(anterior);
    // Qt's SQL classes put their name in their warnings, such as the one about removing a
    // connection still in use. Filtering on QSql keeps unrelated Qt messages from failing the
    // test.
    EXPECT_EQ(g_avisosDoQt.filter(QStringLiteral("QSql")).join(QLatin1Char('\n')).toStdString(), "");
}

TEST_P(Biblioteca, relogioDoServidorDecideSeAJanelaAbre)
{
    sincroniza();
    // `horas` is the server's time minus the local one. With 4 and a server at 15:00 the local
    // clock reads 11:00 and the window is refused. A difference of exactly 3 hours is still
    // accepted, in either direction.
    const struct {
        int horas;
        bool abre;
    } casos[] = {{2, true}, {-2, true}, {3, true}, {-3, true}, {4, false}, {-4, false}};
    for (const auto &c : casos) {
        abertas.clear();
        mensagens.mostradas.clear();
        // the local clock is read after the server's: a second that passes in between only brings
        // the two closer
        defineRelogioLocal([&] { return DataServidor(conn()).addSecs(-c.horas * 3600); });
        // The second argument 1 asks for a modal window, so the call returns after the hook has
        // answered it, and the window can already be checked as freed.
        Ex_F_IntegracaoDDA(nullptr, 1);
        EXPECT_EQ(abertas, c.abre ? QStringList{"F_IntegracaoDDA"} : QStringList{}) << c.horas;
        EXPECT_EQ(mensagens.textos(), c.abre ? QStringList{}
                                             : QStringList{"Data/hora do servidor é muito diferente do computador local."})
            << c.horas;
        EXPECT_TRUE(biblioteca().F_IntegracaoDDA.isNull());   // freed afterwards
    }
}

TEST_P(Biblioteca, semModalNaoLeORelogioECadaChamadaCriaUmaJanela)
{
    sincroniza();
    int leituras = 0;
    defineRelogioLocal([&] {
        ++leituras;
        return QDateTime::currentDateTime();
    });
    Ex_F_IntegracaoDDA(nullptr, 0);
    // The library's field points to the latest window, so the first one is noted before the second
    // call replaces it. A QPointer turns null when its object is destroyed, which is how the test
    // later sees that both are gone.
    QPointer<QDialog> primeira = biblioteca().F_IntegracaoDDA;
    Ex_F_IntegracaoDDA(nullptr, 0);
    QPointer<QDialog> segunda = biblioteca().F_IntegracaoDDA;
    EXPECT_EQ(leituras, 0);
    ASSERT_TRUE(primeira && segunda);
    EXPECT_NE(primeira.data(), segunda.data());
    EXPECT_TRUE(segunda->isVisible());
    segunda->close();
    EXPECT_FALSE(segunda.isNull());   // closing only hides it
    // LibExit must free both windows, including the first, which the library's field no longer
    // points to.
    LibExit();
    EXPECT_TRUE(primeira.isNull() && segunda.isNull());
    iniciaBiblioteca();   // the fixture's LibExit runs again
}

TEST_P(Biblioteca, erroDoServidorNumTratadorChegaTraduzido)
{
    sincroniza();
    QPushButton botao;
    // The exception thrown in this handler does not escape through Qt's signal delivery: the
    // connection made by conecta catches it and it ends in the error window.
    conecta(&botao, &QPushButton::clicked, &botao, [](bool) {
        db::Query q(Data_Base());
        q.setText(QStringLiteral("SELECT ATUALIZA_TITULO_DDA(999999, 1, 237)"));
        q.ExecSQL();
    });
    botao.click();
    EXPECT_EQ(abertas, QStringList{"F_Erro"});
    EXPECT_EQ(textoMostrado, "Título a pagar 999999 não encontrado!");
    // the five parts; the server's raw text may itself span lines (PostgreSQL adds its context)
    const QString cru = biblioteca().F_Erro->sMensagemTecnica;
    EXPECT_TRUE(cru.contains("KALVE-20001")) << cru.toStdString();
    // When both texts fit on one line this gives five lines: heading, message, blank, heading, raw
    // text.
    EXPECT_EQ(biblioteca().F_Erro->textoTecnico(), "****** Mensagem Exibida ******\n" + textoMostrado +
                                                      "\n\n****** Mensagem Técnica ******\n" + cru);

    // a silent abort reaches nobody
    abertas.clear();
    QPushButton outro;
    conecta(&outro, &QPushButton::clicked, &outro, [](bool) { Abort(); });
    outro.click();
    EXPECT_TRUE(abertas.isEmpty());
}

TEST_P(Biblioteca, mensagensDaPropriaBibliotecaNaoViramErroDoBanco)
{
    sincroniza();
    QPushButton botao;
    // The conversion fails inside the library without any query, so its message must keep its own
    // wording and not become a refusal by the database.
    conecta(&botao, &QPushButton::clicked, &botao,
            [](bool) { db::converteParaTipo(QStringLiteral("abc"), db::TipoCampo::Inteiro); });
    botao.click();
    EXPECT_EQ(abertas, QStringList{"F_Erro"});
    EXPECT_EQ(textoMostrado, QString::fromUtf8("'abc' não é um valor inteiro válido."));

    // The same click now gives the English text, so the message is translated when the error
    // occurs, not when the handler is connected.
    DataModule_Library()->siLangDispatcher_Main->setActiveLanguage(3);
    botao.click();
    EXPECT_EQ(textoMostrado, "'abc' is not a valid integer value.");
    DataModule_Library()->siLangDispatcher_Main->setActiveLanguage(1);

    // any other message of the library's own is shown as it is worded, not as a database error
    QPushButton outro;
    conecta(&outro, &QPushButton::clicked, &outro,
            [](bool) { throw Exception(QString::fromUtf8("Extensão de arquivo não suportada!")); });
    outro.click();
    EXPECT_EQ(textoMostrado, QString::fromUtf8("Extensão de arquivo não suportada!"));
}

TEST_P(Biblioteca, textoCruDoServidorOuDoDriverFicaNosDetalhes)
{
    sincroniza();
    TF_Erro &janela = *biblioteca().F_Erro;
    const QString recusa = QString::fromUtf8("O servidor do banco de dados recusou a operação.");
    const struct Caso {
        const char *nome;
        std::function<void()> acao;
        QString mensagem;
        bool cruNosDetalhes;
    } casos[] = {
        {"recusa que o servidor não traduz",
         [] {
             db::Query q(Data_Base());
             // DUMMY exists in both A and B, so the unqualified name is ambiguous and the server
             // refuses the statement with a text that has no translation.
             q.setText(QStringLiteral("SELECT DUMMY FROM KALVE.DUAL A, KALVE.DUAL B"));
             q.Open();
         },
         recusa, true},
        {"mensagem da rotina do servidor",
         [] {
             db::Query q(Data_Base());
             q.setText(QStringLiteral("SELECT ATUALIZA_TITULO_DDA(999999, 1, 237)"));
             q.ExecSQL();
         },
         QString::fromUtf8("Título a pagar 999999 não encontrado!"), true},
        {"conexão perdida",
         [] { throw ESemConexao::perdida(QStringLiteral("server closed the connection unexpectedly")); },
         QString::fromUtf8("A conexão com o servidor foi perdida. A operação não foi feita; ao repeti-la, o sistema se "
                           "conecta de novo."),
         true},
        {"mensagem da própria biblioteca", [] { throw Exception(QString::fromUtf8("Extensão de arquivo não suportada!")); },
         QString::fromUtf8("Extensão de arquivo não suportada!"), false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // A new button for each case means that one click runs one action, not those of the
        // earlier cases as well.
        QPushButton botao;
        conecta(&botao, &QPushButton::clicked, &botao, [&](bool) { c.acao(); });
        botao.click();
        EXPECT_EQ(textoMostrado, c.mensagem);
        // isVisibleTo answers as if the window itself were shown, so the check works while the
        // window is hidden.
        EXPECT_EQ(janela.B_Detalhes->isVisibleTo(&janela), c.cruNosDetalhes);
        // From the second case on, this also shows that a new error folds the details that the
        // previous case had opened.
        EXPECT_FALSE(janela.MemoDetalhes->isVisibleTo(&janela));   // until the clerk asks for them
        if (c.cruNosDetalhes) {
            EXPECT_FALSE(janela.MemoDetalhes->toPlainText().isEmpty());
            EXPECT_FALSE(c.mensagem.contains(janela.MemoDetalhes->toPlainText()));
            EXPECT_TRUE(janela.textoTecnico().contains(janela.MemoDetalhes->toPlainText()));
            janela.B_Detalhes->click();
            EXPECT_TRUE(janela.MemoDetalhes->isVisibleTo(&janela));
        }
    }
}

TEST_P(Biblioteca, semServidorParaTraduzirOTextoCruFicaNosDetalhes)
{
    sincroniza();
    // With the session closed there is no server to ask for a translation, so the general refusal
    // is shown and the raw text moves to the details.
    Data_Base().database().close();
    biblioteca().F_Erro->TranslateTexto(QStringLiteral("falha crua"));
    EXPECT_EQ(textoMostrado, QString::fromUtf8("O servidor do banco de dados recusou a operação."));
    EXPECT_EQ(biblioteca().F_Erro->MemoDetalhes->toPlainText(), "falha crua");
    // the third line stays empty also for an empty technical text
    biblioteca().F_Erro->TranslateTexto(QString());
    EXPECT_EQ(biblioteca().F_Erro->textoTecnico().split('\n').size(), 5);
}

TEST_P(Biblioteca, erroDaContabilizacaoMostraAsInconsistenciasELimpa)
{
    sincroniza();
    db::Query ins(conn());
    ins.setText(QStringLiteral("INSERT INTO KALVE_FIS.INCONSISTENCIA_CONTABILIZACAO (CODIGO_EMPRESA, DATA, CHAVE, "
                               "ESPECIE, DOCUMENTO, DESCRICAO_ERRO) VALUES (1, :D, 'T-1', 'NF', '123', 'Conta sem histórico')"));
    ins.ParamByName("D").setAsDate(QDate(2026, 12, 14));
    ins.ExecSQL();
    // CTB_ONLINE in the text sends the error to the list of inconsistencies instead of the error
    // window. The later call with that word alone takes the same path, so the prefix is not
    // needed.
    biblioteca().F_Erro->TranslateTexto(QStringLiteral("ORA-20001: CTB_ONLINE lançamento sem conta"));
    EXPECT_EQ(abertas, QStringList{"F_ProcessarContabilizacaoInconsistencia"});
    // The hook took this count while the window was open. The query below finds the table empty,
    // because the rows are deleted after being shown.
    EXPECT_EQ(linhasListadas, 1);
    db::Query n(conn());
    n.setText(QStringLiteral("SELECT COUNT(*) FROM KALVE_FIS.INCONSISTENCIA_CONTABILIZACAO"));
    n.Open();
    EXPECT_EQ(n.Fields(0).AsInteger(), 0);

    // nothing recorded: no window at all
    abertas.clear();
    biblioteca().F_Erro->TranslateTexto(QStringLiteral("CTB_ONLINE"));
    EXPECT_TRUE(abertas.isEmpty());
}

KALVE_NOS_DOIS_BANCOS(Biblioteca);

// The built library loaded as the host loads it: its own copy of everything, only the entry
// points visible.
class BibliotecaCarregada : public test::BancoDemoTeste {};

TEST_P(BibliotecaCarregada, hostCarregaSincronizaAbreELibera)
{
    gravaEntrega(conn(), "*BDE*LANGUAGE", "3", 1);
    gravaEntrega(conn(), "*BDE*DEFAULT COMPANY", "2", 2);
    db::Query empresa(conn());
    empresa.setText(QStringLiteral("SELECT SET_EMPRESA(2)"));
    empresa.ExecSQL();

    test::PluginCarregado plugin;
    ASSERT_TRUE(plugin.carrega());
    // This is the mangled C++ name of kalve::Data_Base(). A null result shows that it is hidden,
    // while the entry point looked up next is found by its plain name.
    EXPECT_EQ(dlsym(plugin.lib, "_ZN5kalve9Data_BaseEv"), nullptr);   // nothing else is exported
    EXPECT_NE(dlsym(plugin.lib, "Ex_F_Banco"), nullptr);

    plugin.sincroniza(conn());
    EXPECT_EQ(linhasEntrega(conn()), 0);
    // The host and the library share one QCoreApplication, so the translators that the library
    // installs can be seen from here. After LibExit the same call gives the Portuguese source text
    // again.
    EXPECT_EQ(QCoreApplication::translate("TF_EntryGrid5", "&Novo"), "&New");
    plugin.Ex_F_IntegracaoDDA(nullptr, 0);
    // The loaded library has its own globals, and biblioteca() in this test would give the linked
    // copy's. The window is therefore looked up by name among the application's top-level widgets.
    QWidget *janela = janelaDeNivelSuperior("F_IntegracaoDDA");
    ASSERT_NE(janela, nullptr);
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(EmpresaAtual(conn()).toInt(), 2);
    plugin.LibExit();
    EXPECT_EQ(janelaDeNivelSuperior("F_IntegracaoDDA"), nullptr);
    EXPECT_EQ(QCoreApplication::translate("TF_EntryGrid5", "&Novo"), "&Novo");
    // Unloading comes after LibExit, because windows and translators still alive would point into
    // code that is no longer mapped.
    EXPECT_EQ(dlclose(plugin.lib), 0);
    EXPECT_TRUE(conn().database().isOpen());   // the host's session is the host's
}

KALVE_NOS_DOIS_BANCOS(BibliotecaCarregada);

} // namespace
