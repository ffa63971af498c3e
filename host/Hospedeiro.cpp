/*
 * Opens a database session, records who and what the session is for, then loads a shared library
 * and lets it open one of two windows on that database. Options and environment variables are
 * settled first, so a bad value ends the run before the database is touched. The session
 * parameters are written before the library is loaded, and the library gets the connection name
 * before a window opens. The run returns 0 after a normal close, 1 when the database has not been
 * created and 2 for the other failures handled here.
 */
#include "Hospedeiro.h"

#include "db/Erros.h"
#include "server/KalveServer.h"
#include "shared/Mensagens.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTextStream>
#include <dlfcn.h>

using namespace kalve;

namespace {

using FnDBSync = void (*)(void *, const char *, void *);
using FnEx = void (*)(void *, int);
using FnExit = void (*)();
using FnExBanco = void (*)(void *);

// An empty KALVE_DADOS counts as unset. A value given there is used whole, without the
// "/kalve-dda" that the default location receives.
QString pastaPadrao()
{
    const QByteArray env = qgetenv("KALVE_DADOS");
    if (!env.isEmpty())
        return QString::fromLocal8Bit(env);
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/kalve-dda");
}

// Adds one row and replaces none: nome "LANGUAGE", valor "3" and ordem 1 give ("*BDE*LANGUAGE",
// "3", 1). A failed insert throws, which ends the run in the catch of executaHospedeiro.
void gravaParametro(QSqlDatabase &db, const QString &nome, const QString &valor, int ordem)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO KALVE.KALVE_SESSION (NAME, C_VALUE, N_VALUE) VALUES (?, ?, ?)"));
    q.addBindValue(QStringLiteral("*BDE*") + nome);
    q.addBindValue(valor);
    q.addBindValue(ordem);
    if (!q.exec())
        throw EDatabaseError(db::textoErro(q.lastError()));
}

// The library's texts, for what the host says before the library takes the languages over (a
// server that does not answer); the library installs its own when it starts.
class IdiomaDaPartida {
public:
    explicit IdiomaDaPartida(int idioma)
    {
        // Idioma 1 leaves the suffix empty, so no translator is loaded for the program's own
        // texts, which are written in Portuguese. Qt's own texts still need one, hence pt_BR
        // below.
        const QString sufixo = idioma == 2 ? QStringLiteral("es") : idioma == 3 ? QStringLiteral("en") : QString();
        const QString traducoes = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (!sufixo.isEmpty() && m_nosso.load(QStringLiteral(":/i18n/kalve_") + sufixo + QStringLiteral(".qm")))
            QCoreApplication::installTranslator(&m_nosso);
        if (m_qt.load(QStringLiteral("qtbase_") + (sufixo.isEmpty() ? QStringLiteral("pt_BR") : sufixo), traducoes))
            QCoreApplication::installTranslator(&m_qt);
    }
    ~IdiomaDaPartida() { retira(); }
    // May run twice, once before the library loads and again from the destructor: removing a
    // translator that is not installed does nothing.
    void retira()
    {
        QCoreApplication::removeTranslator(&m_nosso);
        QCoreApplication::removeTranslator(&m_qt);
    }

private:
    // The application keeps only pointers to these, so they must be removed before they are
    // destroyed; the destructor sees to that.
    QTranslator m_nosso, m_qt;
};

} // namespace

namespace kalve {

int executaHospedeiro(const QStringList &argumentos)
{
    QTextStream erro(stderr);

    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Sistema KALVE: abre a Integração DDA ou o cadastro de bancos."));
    p.addHelpOption();
    p.addOption({QStringLiteral("database"),
                 QStringLiteral("sqlite:PASTA (padrão: a pasta de dados embutida) ou postgres:CONNINFO; "
                                "também KALVE_DATABASE. A senha vem de PGPASSWORD ou ~/.pgpass."),
                 QStringLiteral("banco")});
    p.addOption({QStringLiteral("language"), QStringLiteral("pt, es ou en (padrão pt)"), QStringLiteral("idioma"),
                 QStringLiteral("pt")});
    p.addOption({QStringLiteral("empresa"), QStringLiteral("empresa da sessão (padrão 1)"), QStringLiteral("N"),
                 QStringLiteral("1")});
    p.addOption({QStringLiteral("usuario"), QStringLiteral("usuário da sessão no SQLite (padrão KALVE)"),
                 QStringLiteral("nome"), QStringLiteral("KALVE")});
    p.addOption({QStringLiteral("modeless"), QStringLiteral("abre a janela sem modal e espera que ela se feche")});
    p.addOption({QStringLiteral("janela"), QStringLiteral("dda (padrão) ou bancos: a janela que o sistema abre"),
                 QStringLiteral("janela"), QStringLiteral("dda")});
    p.addOption({QStringLiteral("plugin"), QStringLiteral("caminho de libkalve_dda.so"), QStringLiteral("arquivo")});
    // Ends the process by itself on --help or an unknown option, so the code below sees only
    // options declared above.
    p.process(argumentos);

    QString endereco = p.value(QStringLiteral("database"));
    if (endereco.isEmpty())
        endereco = QString::fromLocal8Bit(qgetenv("KALVE_DATABASE"));
    if (endereco.isEmpty())
        endereco = QStringLiteral("sqlite:") + pastaPadrao();
    const QString janela = p.value(QStringLiteral("janela")).toLower();
    if (janela != QLatin1String("dda") && janela != QLatin1String("bancos")) {
        erro << "Janela desconhecida: " << janela << " (dda ou bancos)\n";
        return 2;
    }
    const QString idiomaTexto = p.value(QStringLiteral("language")).toLower();
    // A language other than es or en, such as "fr", falls back to 1 and is not refused, unlike an
    // unknown window or company.
    const int idioma = idiomaTexto == QLatin1String("es") ? 2 : idiomaTexto == QLatin1String("en") ? 3 : 1;
    bool ok = false;
    // Text that is not a number, or too large for an int, leaves ok false; zero is accepted.
    const int empresa = p.value(QStringLiteral("empresa")).toInt(&ok);
    if (!ok || empresa < 0) {
        erro << "Empresa inválida: " << p.value(QStringLiteral("empresa")) << "\n";
        return 2;
    }

    QString caminhoPlugin = p.value(QStringLiteral("plugin"));
    if (caminhoPlugin.isEmpty()) {
        const QString aoLado = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libkalve_dda.so"));
        // A library beside the executable wins over the path fixed at build time.
        caminhoPlugin = QFileInfo::exists(aoLado) ? aoLado : QStringLiteral(KALVE_PLUGIN_PADRAO);
    }

    const QString conexao = QStringLiteral("kalve_host");
    // Declared outside the try so that the catch can still show translated texts when opening the
    // database fails.
    IdiomaDaPartida idiomaDaPartida(idioma);
    try {
        server::OpcoesSessao opcoes;
        opcoes.usuario = p.value(QStringLiteral("usuario")).toUpper();
        opcoes.aoAtualizar = [&erro](const server::AtualizacaoEsquema &a) {
            erro << server::textoAtualizacao(a) << "\n";
            // Flushed at each notice because the stream is buffered and would otherwise hold the
            // text back.
            erro.flush();
        };
        // The session lives until the end of the try block, so the connection stays open while the
        // library works.
        auto sessao = server::abreBanco(endereco, conexao, opcoes);
        if (!server::bancoCriado(*sessao)) {
            erro << "O banco de dados não está criado. Use: kalve-dda seed-demo\n";
            return 1;
        }
        QSqlDatabase db = sessao->database();
        {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("SELECT SET_EMPRESA(?)"));
            q.addBindValue(empresa);
            if (!q.exec())
                throw EDatabaseError(db::textoErro(q.lastError()));
        }
        gravaParametro(db, QStringLiteral("LANGUAGE"), QString::number(idioma), 1);
        gravaParametro(db, QStringLiteral("DEFAULT COMPANY"), QString::number(empresa), 2);
        gravaParametro(db, QStringLiteral("USER NAME"), opcoes.usuario, 3);
        // Keeps only what precedes the first colon: "postgres:host=x" is stored as "postgres",
        // leaving the connection details out of the table.
        gravaParametro(db, QStringLiteral("SERVER NAME"), endereco.section(QLatin1Char(':'), 0, 0), 4);

        idiomaDaPartida.retira();
        // RTLD_NOW makes an unresolved function fail here, where dlerror can explain it, and not
        // later in the middle of a window.
        void *lib = dlopen(caminhoPlugin.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
        if (!lib) {
            erro << "Não foi possível carregar " << caminhoPlugin << ": " << dlerror() << "\n";
            return 2;
        }
        auto dbsync = reinterpret_cast<FnDBSync>(dlsym(lib, "DBSync"));
        auto abre = reinterpret_cast<FnEx>(dlsym(lib, "Ex_F_IntegracaoDDA"));
        auto abreBancos = reinterpret_cast<FnExBanco>(dlsym(lib, "Ex_F_Banco"));
        auto sai = reinterpret_cast<FnExit>(dlsym(lib, "LibExit"));
        // Ex_F_Banco is required only when that window was asked for; a library without it can
        // still open the dda one.
        if (!dbsync || !abre || !sai || (janela == QLatin1String("bancos") && !abreBancos)) {
            erro << "A biblioteca " << caminhoPlugin << " não tem os pontos de entrada esperados.\n";
            dlclose(lib);
            return 2;
        }
        // Held in a variable so that the pointer given to the library stays valid during the calls
        // that follow.
        const QByteArray nome = conexao.toUtf8();
        dbsync(nullptr, nome.constData(), nullptr);
        if (janela == QLatin1String("bancos")) {
            abreBancos(nullptr);
        } else if (p.isSet(QStringLiteral("modeless"))) {
            abre(nullptr, 0);
            // The modeless window needs an event loop from the host; Qt by default leaves it when
            // the last window closes.
            QApplication::exec();
        } else {
            abre(nullptr, 1);
        }
        // Must come before dlclose, after which the library's code can no longer be called.
        sai();
        dlclose(lib);
        return 0;
    } catch (const std::exception &e) {
        const auto *k = dynamic_cast<const Exception *>(&e);
        QString texto = k ? k->mensagem() : QString::fromUtf8(e.what());
        QString detalhes = k ? k->detalhes() : QString();
        // a refusal in the server's own words is no message for the user
        if (dynamic_cast<const EDatabaseError *>(&e) && !dynamic_cast<const ESemConexao *>(&e) &&
            !dynamic_cast<const EBancoOcupado *>(&e)) {
            // The server's text moves to the details, replacing any already there, and a general
            // message takes its place. Lost connection and busy database errors keep their own
            // text.
            detalhes = texto;
            texto = mensagemErroBanco();
        }
        erro << "Erro: " << texto << "\n";
        if (!detalhes.isEmpty())
            erro << "  " << detalhes << "\n";
        erro.flush();
        // started from a menu or an icon, nobody reads the terminal
        Mensagens::atual().erroComDetalhes(texto, detalhes);
        return 2;
    }
}

} // namespace kalve
