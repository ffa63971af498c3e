// The library on the host's session when the server goes away, and the host started against a
// server that is not there. PostgreSQL only: SQLite has no server to lose. The server is one of
// the test's own, restarted as an administrator would.
#include "support/BancoTeste.h"
#include "support/ServidorPrivado.h"

#include "PluginCarregado.h"

#include "db/Erros.h"
#include "db/Query.h"
#include "framework/Guarda.h"
#include "host/Hospedeiro.h"
#include "plugin/Biblioteca.h"
#include "plugin/KalveDDA.h"
#include "plugin/U_Datamodule_Library.h"
#include "plugin/U_Erro.h"
#include "server/KalveServer.h"
#include "shared/Mensagens.h"
#include "shared/Rotinas.h"
#include "shared/Sessao.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace kalve;

namespace {

// The test compares the complete list of shown texts with this one, so a changed wording and a
// second dialog both fail it.
const QString kPerdida = QString::fromUtf8(
    "A conexão com o servidor foi perdida. A operação não foi feita; ao repeti-la, o sistema se conecta de novo.");

TEST(ServidorDoHospedeiro, reiniciadoCustaUmaMensagemEAProximaAcaoVoltaNaEmpresaDoHospedeiro)
{
    test::ServidorPrivado servidor;
    ASSERT_TRUE(servidor.inicia());
    {
        // This session serves to create the database and ends with the block, which leaves
        // `sessao` as the test's one session when the server restarts.
        auto adm = server::abreBanco(QStringLiteral("postgres:") + servidor.conninfo, QStringLiteral("kalve_adm_host"));
        adm->executa(QStringLiteral("CREATE DATABASE kalve_host_cai"));
    }
    auto sessao = server::abreBanco(QStringLiteral("postgres:") + servidor.conninfoDoBanco(QStringLiteral("kalve_host_cai")),
                                    QStringLiteral("kalve_host_cai"));
    server::criaBanco(*sessao);
    server::carregaDemo(*sessao);
    // what the host does before DBSync: its company, then the hand-over
    db::Query empresa(*sessao);
    // Company 2 differs from the 1 the library falls back to by itself, so reading 2 after the
    // reconnection proves that the host's company was restored.
    empresa.setText(QStringLiteral("SELECT SET_EMPRESA(2)"));
    empresa.ExecSQL();
    test::gravaEntrega(*sessao, QStringLiteral("*BDE*DEFAULT COMPANY"), QStringLiteral("2"), 1);

    iniciaBiblioteca();
    MensagensRoteirizadas mensagens;
    MensagensInstaladas instaladas(&mensagens);
    QStringList mostrados, detalhes;
    // The hook captures locals by reference, so it must be removed before they go out of scope.
    // Returning Accepted keeps a dialog from waiting for a user.
    instalaGanchoModal([&](QDialog *d) {
        if (auto *erro = qobject_cast<TF_Erro *>(d)) {
            mostrados << erro->Memo1->toPlainText();
            detalhes << erro->MemoDetalhes->toPlainText();
        }
        return int(QDialog::Accepted);
    });
    const QByteArray nome = sessao->connectionName().toUtf8();
    DBSync(nullptr, nome.constData(), nullptr);

    QVariant lido;
    QPushButton botao;
    // When the query throws, the assignment never happens. Clearing `lido` before the second click
    // therefore shows whether that click got as far as reading a company.
    conecta(&botao, &QPushButton::clicked, &botao, [&](bool) { lido = EmpresaAtual(Data_Base()); });
    botao.click();
    ASSERT_EQ(lido.toInt(), 2);

    // PostgreSQL's fast mode cuts the open sessions instead of waiting for them. The server is up
    // again before the click, so what fails is the old session, not the attempt to reach the
    // server.
    servidor.para(QStringLiteral("fast"));
    ASSERT_TRUE(servidor.inicia());
    lido.clear();
    botao.click();
    EXPECT_EQ(mostrados, QStringList{kPerdida});
    ASSERT_EQ(detalhes.size(), 1);
    EXPECT_TRUE(detalhes[0].contains(QLatin1String("terminating connection"))) << detalhes[0].toStdString();
    EXPECT_FALSE(lido.isValid());

    // The same handler now succeeds on a new connection: the dialog count stays at 1 and the
    // company is 2 again.
    botao.click();
    EXPECT_EQ(mostrados.size(), 1);
    EXPECT_EQ(lido.toInt(), 2);
    EXPECT_TRUE(mensagens.mostradas.empty());

    instalaGanchoModal(nullptr);
    LibExit();
    // The library works in this session, so the session is released after LibExit.
    sessao.reset();
}

TEST(ServidorDoHospedeiro, hospedeiroSemServidorMostraAMensagemNumaJanela)
{
    // An absolute path as host makes libpq look for a Unix socket in that directory. The directory
    // is empty, so the connection fails without any network being involved.
    QTemporaryDir semServidor;
    MensagensRoteirizadas mensagens;
    MensagensInstaladas instaladas(&mensagens);
    const QStringList argumentos{
        QStringLiteral("kalve-host"), QStringLiteral("--database"),
        QStringLiteral("postgres:host=%1 port=5432 user=kalve dbname=kalve").arg(semServidor.path())};
    EXPECT_EQ(executaHospedeiro(argumentos), 2);
    ASSERT_EQ(mensagens.mostradas.size(), 1u);
    EXPECT_EQ(mensagens.mostradas[0].tipo, TipoMensagem::Erro);
    EXPECT_EQ(mensagens.mostradas[0].texto, QString::fromUtf8("Não foi possível conectar ao servidor do banco de dados. "
                                                              "Verifique se ele está no ar e tente novamente."));
    EXPECT_TRUE(mensagens.mostradas[0].detalhes.contains(semServidor.path())) << mensagens.mostradas[0].detalhes.toStdString();
}

} // namespace
