#include "U_Datamodule_Library.h"

#include "db/Erros.h"
#include "framework/EditData.h"
#include "db/Query.h"
#include "server/KalveServer.h"
#include "shared/Sessao.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSettings>
#include <QSqlDatabase>

namespace kalve {

namespace {
TDataModule_Library *g_dm = nullptr;

// Role and password of the session the library opens by itself: settings, never literals.
QString papelDoBanco()
{
    const QByteArray env = qgetenv("KALVE_DB_ROLE");
    if (!env.isEmpty())
        return QString::fromLocal8Bit(env);
    return QSettings(QStringLiteral("KALVE"), QStringLiteral("kalve-dda")).value(QStringLiteral("banco/papel")).toString();
}

bool identificadorValido(const QString &s)
{
    if (s.isEmpty() || s.size() > 63)
        return false;
    for (QChar c : s)
        if (!(c.isLetterOrNumber() || c == QLatin1Char('_')) || c.unicode() > 127)
            return false;
    return !s[0].isDigit();
}
} // namespace

TDataModule_Library *DataModule_Library() { return g_dm; }
void defineDataModule_Library(TDataModule_Library *dm) { g_dm = dm; }

DespachanteIdiomas::DespachanteIdiomas(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("siLangDispatcher_Main"));
}

DespachanteIdiomas::~DespachanteIdiomas()
{
    if (m_tradutor)
        QCoreApplication::removeTranslator(m_tradutor.get());
    if (m_tradutorQt)
        QCoreApplication::removeTranslator(m_tradutorQt.get());
}

void DespachanteIdiomas::setActiveLanguage(int idioma)
{
    if (idioma < 1 || idioma > 3)
        idioma = 1;
    if (m_tradutor) {
        QCoreApplication::removeTranslator(m_tradutor.get());
        m_tradutor.reset();
    }
    if (m_tradutorQt) {
        QCoreApplication::removeTranslator(m_tradutorQt.get());
        m_tradutorQt.reset();
    }
    m_ativo = idioma;
    EditData::defineLocaleCalendario(idioma == 2   ? QLocale(QLocale::Spanish)
                                     : idioma == 3 ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                   : QLocale(QLocale::Portuguese, QLocale::Brazil));
    // Portuguese is the source language: no translator. Installing one sends every widget a
    // LanguageChange event, which makes open windows retranslate themselves.
    const QString sufixo = idioma == 2 ? QStringLiteral("es") : idioma == 3 ? QStringLiteral("en") : QString();
    if (!sufixo.isEmpty()) {
        m_tradutor = std::make_unique<QTranslator>();
        if (m_tradutor->load(QStringLiteral(":/i18n/kalve_") + sufixo + QStringLiteral(".qm")))
            QCoreApplication::installTranslator(m_tradutor.get());
        else
            m_tradutor.reset();
        m_tradutorQt = std::make_unique<QTranslator>();
        if (m_tradutorQt->load(QStringLiteral("qtbase_") + sufixo, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(m_tradutorQt.get());
        else
            m_tradutorQt.reset();
    } else {
        m_tradutorQt = std::make_unique<QTranslator>();
        if (m_tradutorQt->load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
            m_tradutorQt->load(QStringLiteral("qtbase_pt"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(m_tradutorQt.get());
        else
            m_tradutorQt.reset();
    }
    // Qt posts the change to every widget; deliver it now so that open windows switch at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    emit idiomaMudou(idioma);
}

TDataModule_Library::TDataModule_Library(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("DataModule_Library"));
    siLangDispatcher_Main = new DespachanteIdiomas(this);
    // Closed until the host hands its session over.
    m_conexao = std::make_unique<db::Connection>(QSqlDatabase(), db::Backend::SQLite, false);
    defineData_Base(m_conexao.get());
    DataModuleCreate();
}

TDataModule_Library::~TDataModule_Library()
{
    defineData_Base(nullptr);
    m_conexao.reset();
}

void TDataModule_Library::DataModuleCreate()
{
    const QString arquivo =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("traducaodevexpress.ini"));
    // Our grid takes its texts from the same translations as the rest of the library; the file only
    // tells that the installation wants the grid's own captions translated.
    cxLocalizerAtivo = QFileInfo::exists(arquivo);
}

QString TDataModule_Library::SessaoHandOver()
{
    db::Query q(Database1());
    // A row without its order comes last, as on the ERP's own server (SQLite alone would put it first).
    q.SQL << QStringLiteral("select * from kalve.kalve_session where name like '*BDE*%' order by n_value nulls last");
    q.Open();
    QString texto;
    for (q.First(); !q.Eof(); q.Next()) {
        QString nome = q.FieldByName(QStringLiteral("NAME")).AsString();
        nome.remove(QStringLiteral("*BDE*"), Qt::CaseSensitive);
        texto += nome + QLatin1Char('=') + q.FieldByName(QStringLiteral("C_VALUE")).AsString() + QLatin1Char('\n');
    }
    q.Close();
    q.SQL.clear();
    q.SQL << QStringLiteral("delete from kalve.kalve_session where name like '*BDE*%'");
    q.ExecSQL();
    return texto;
}

QString TDataModule_Library::parametro(const QString &nome) const
{
    for (const QString &linha : Params) {
        const int i = linha.indexOf(QLatin1Char('='));
        if (i >= 0 && linha.left(i).compare(nome, Qt::CaseInsensitive) == 0)
            return linha.mid(i + 1);
    }
    return {};
}

void TDataModule_Library::SetEmpresa(int codigoEmpresa)
{
    db::Query q(Database1());
    q.SQL << QStringLiteral("SELECT SET_EMPRESA(:empresa)");
    q.ParamByName(QStringLiteral("empresa")).setAsInteger(codigoEmpresa);
    q.ExecSQL();
    server::lembraSessao(Database1());
}

void TDataModule_Library::Database1AfterConnect()
{
    db::Query q(Database1());
    // The ERP grants its rights to a role; on PostgreSQL a role is taken without a password, so the
    // role name is a setting and the statement carries only that validated identifier.
    const QString papel = papelDoBanco();
    if (Database1().isPostgreSQL() && !papel.isEmpty()) {
        if (!identificadorValido(papel))
            throw Exception(QStringLiteral("Nome de papel do banco inválido nas configurações."));
        q.SQL.clear();
        q.SQL << QStringLiteral("SET ROLE ") + papel;
        q.ExecSQL();
    }
    q.SQL.clear();
    q.SQL << QStringLiteral("SELECT SET_NLS_PARAMETERS()");
    q.ExecSQL();
    bool ok = false;
    int empresa = parametro(QStringLiteral("DEFAULT COMPANY")).trimmed().toInt(&ok);
    if (!ok)
        empresa = 1;
    q.SQL.clear();
    q.SQL << QStringLiteral("SELECT SET_EMPRESA(:empresa)");
    q.ParamByName(QStringLiteral("empresa")).setAsInteger(empresa);
    q.ExecSQL();
    // the role, the formats and the company, for a session opened in place of a lost one
    server::lembraSessao(Database1());
}

void TDataModule_Library::anexaSessao(const QString &nomeConexaoHost)
{
    QSqlDatabase host = QSqlDatabase::database(nomeConexaoHost, false);
    if (!host.isValid() || !host.isOpen())
        throw Exception(QStringLiteral("A sessão do banco de dados do sistema não está aberta."));
    Database1().substitui(host, db::Connection::backendDoDriver(host.driverName()), false);
}

void TDataModule_Library::abreSessaoPropria(const QString &endereco)
{
    // Qt keeps one session per name: a new Data_Base would cut off the one still held here, under
    // its queries, instead of letting it close.
    Database1().substitui(QSqlDatabase(), Database1().backend(), false);
    auto nova = server::abreBanco(endereco, QStringLiteral("Data_Base"));
    // The module's object stays (queries point at it); only the session inside it changes.
    QSqlDatabase db = nova->database();
    const auto backend = nova->backend();
    auto aoFechar = nova->abandonaPosse();
    nova.reset();
    Database1().substitui(db, backend, true);
    for (auto &f : aoFechar)
        Database1().aoFechar(std::move(f));
    Database1AfterConnect();
}

} // namespace kalve
