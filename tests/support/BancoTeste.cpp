#include "BancoTeste.h"

#include "db/Erros.h"
#include "server/KalveServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <memory>

namespace kalve::test {

namespace {

QString conninfoBase()
{
    const QByteArray v = qgetenv("KALVE_TEST_PG");
    return QString::fromLocal8Bit(v);
}

QString comBanco(QString conninfo, const QString &banco)
{
    QStringList partes;
    for (const QString &p : conninfo.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (!p.startsWith(QLatin1String("dbname=")))
            partes << p;
    partes << QStringLiteral("dbname=") + banco;
    return partes.join(QLatin1Char(' '));
}

int g_contador = 0;
QString g_modeloPg;

// Each process builds one template database and clones it per test: creating the schema per
// test would cost more than the tests themselves.
QString modeloPostgres()
{
    if (!g_modeloPg.isEmpty())
        return g_modeloPg;
    const QString base = conninfoBase();
    if (base.isEmpty())
        throw Exception(QStringLiteral("KALVE_TEST_PG não definido: o servidor PostgreSQL de teste não foi iniciado "
                                       "(use o comando de testes do README)."));
    const QString nome = QStringLiteral("kalve_modelo_%1").arg(QCoreApplication::applicationPid());
    {
        auto adm = server::abreBanco(QStringLiteral("postgres:") + base, QStringLiteral("kalve_adm_modelo"));
        adm->executa(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(nome));
        adm->executa(QStringLiteral("CREATE DATABASE %1").arg(nome));
    }
    {
        auto c = server::abreBanco(QStringLiteral("postgres:") + comBanco(base, nome), QStringLiteral("kalve_modelo"));
        server::criaBanco(*c);
    }
    g_modeloPg = nome;
    return nome;
}

struct BancoPg {
    QString nome;
};
QHash<QString, QString> g_bancoDaConexao;   // connection name -> endereco, for second sessions

} // namespace

std::unique_ptr<db::Connection> novoBanco(db::Backend backend, bool demo, const QString &nomeConexao)
{
    std::unique_ptr<db::Connection> c;
    QString endereco;
    if (backend == db::Backend::SQLite) {
        static QTemporaryDir raiz;
        const QString dir = raiz.path() + QStringLiteral("/b%1").arg(++g_contador);
        QDir().mkpath(dir);
        endereco = QStringLiteral("sqlite:") + dir;
        c = server::abreBanco(endereco, nomeConexao);
        server::criaBanco(*c);
    } else {
        const QString modelo = modeloPostgres();
        const QString nome = QStringLiteral("kt_%1_%2").arg(QCoreApplication::applicationPid()).arg(++g_contador);
        {
            auto adm = server::abreBanco(QStringLiteral("postgres:") + conninfoBase(), QStringLiteral("kalve_adm"));
            adm->executa(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(nome));
            adm->executa(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(nome, modelo));
        }
        endereco = QStringLiteral("postgres:") + comBanco(conninfoBase(), nome);
        c = server::abreBanco(endereco, nomeConexao);
    }
    g_bancoDaConexao.insert(nomeConexao, endereco);
    if (demo)
        server::carregaDemo(*c);
    return c;
}

QString enderecoDoBanco(db::Connection &conn) { return g_bancoDaConexao.value(conn.connectionName()); }

std::unique_ptr<db::Connection> outraSessao(db::Connection &conn, const QString &nomeConexao)
{
    const QString endereco = g_bancoDaConexao.value(conn.connectionName());
    if (endereco.isEmpty())
        throw Exception(QStringLiteral("Conexão de teste desconhecida: ") + conn.connectionName());
    return server::abreBanco(endereco, nomeConexao);
}

void BancoTeste::SetUp()
{
    try {
        m_conn = novoBanco(GetParam(), comDemo());
    } catch (const std::exception &e) {
        FAIL() << "não foi possível criar o banco de teste: " << e.what();
    }
}

void BancoTeste::TearDown()
{
    if (!m_conn)
        return;
    const bool pg = m_conn->isPostgreSQL();
    QString banco;
    if (pg)
        banco = m_conn->database().databaseName();
    m_conn.reset();
    if (pg && !banco.isEmpty()) {
        try {
            auto adm = server::abreBanco(QStringLiteral("postgres:") + conninfoBase(), QStringLiteral("kalve_adm"));
            adm->executa(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(banco));
        } catch (const std::exception &) {
            // a leftover database in a throw-away server is harmless
        }
    }
}

std::string nomeParametro(const ::testing::TestParamInfo<db::Backend> &info)
{
    return info.param == db::Backend::SQLite ? "SQLite" : "PostgreSQL";
}

void BancoComSqlTeste::executa(const QString &sql, const QVariantList &valores)
{
    QSqlQuery q(conn().database());
    ASSERT_TRUE(q.prepare(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    for (const QVariant &v : valores)
        q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    q.finish();
}

QVariant BancoComSqlTeste::valor(const QString &sql, const QVariantList &valores)
{
    QSqlQuery q(conn().database());
    EXPECT_TRUE(q.prepare(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    for (const QVariant &v : valores)
        q.addBindValue(v);
    EXPECT_TRUE(q.exec()) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    QVariant r;
    if (q.next())
        r = q.value(0);
    q.finish();
    return r;
}

} // namespace kalve::test
