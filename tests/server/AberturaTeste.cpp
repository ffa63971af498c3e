// Opening a database: an address the user got wrong is told in the user's words, never echoed, and
// a session that fails while being prepared leaves nothing of Qt's behind.
#include "support/BancoTeste.h"

#include "db/Erros.h"
#include "server/KalveServer.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <sqlite3.h>

namespace kalve::test {
namespace {

// What Qt itself printed while a test ran.
struct AvisosDoQt {
    AvisosDoQt() { anterior = qInstallMessageHandler(&AvisosDoQt::guarda); }
    ~AvisosDoQt() { qInstallMessageHandler(anterior); }
    static void guarda(QtMsgType, const QMessageLogContext &, const QString &texto) { textos() << texto; }
    static QStringList &textos()
    {
        static QStringList t;
        return t;
    }
    QtMessageHandler anterior;
};

// A secret where a careless message would show it: as a value, as a key, as a mistyped key.
TEST(AberturaDoBanco, enderecoMalFormadoRecusadoSemEcoarNadaDele)
{
    const struct {
        const char *endereco;
        const char *esperado;
    } casos[] = {
        {"sqlite:", "Informe a pasta de dados do banco SQLite"},
        {"sqlite:   ", "Informe a pasta de dados do banco SQLite"},
        {"postgres:S3gr3d0 host=/tmp", "o 1º parâmetro não tem a forma chave=valor"},
        {"postgres:host=/tmp password S3gr3d0", "o 2º parâmetro não tem a forma chave=valor"},
        {"postgres:host=/tmp =S3gr3d0", "o 2º parâmetro não tem a forma chave=valor"},
        {"postgres:host=/tmp S3gr3d0=x", "o 2º parâmetro não é um parâmetro de conexão conhecido"},
        {"postgres:dbname=x passwrod=S3gr3d0", "o 2º parâmetro não é um parâmetro de conexão conhecido"},
        {"postgres:host=/tmp user=k password='S3gr3d0", "o valor do 3º parâmetro abre aspas que não fecha"},
        {"postgres:password=S3gr3d0 application_name='a;S3gr3d0'", "o valor do 2º parâmetro contém ';'"},
    };
    for (const auto &c : casos) {
        AvisosDoQt avisos;
        AvisosDoQt::textos().clear();
        try {
            server::abreBanco(QString::fromUtf8(c.endereco), QStringLiteral("kalve_endereco_ruim"));
            ADD_FAILURE() << c.endereco << ": aberto";
        } catch (const Exception &e) {
            const QString m = e.mensagem();
            EXPECT_TRUE(m.contains(QString::fromUtf8(c.esperado))) << c.endereco << " -> " << e.what();
            for (const char *proibido : {"S3gr3d0", "passwrod", "application_name", "std::", "QSql", "QDir"})
                EXPECT_FALSE(m.contains(QLatin1String(proibido))) << c.endereco << " -> " << e.what();
        }
        EXPECT_EQ(AvisosDoQt::textos().join(QLatin1Char('\n')).toStdString(), "") << c.endereco;
    }
}

class Abertura : public BancoTeste {};

// A session that fails after it was opened (a data file that cannot be attached, a database that
// refuses the first write) is closed for good: no warning of Qt's, and its name can be used again.
TEST_P(Abertura, sessaoQueFalhaAoSerPreparadaNaoFicaEmUso)
{
    QTemporaryDir pasta;
    QString endereco = enderecoDoBanco(conn());
    if (conn().isSQLite()) {
        ASSERT_TRUE(QDir(pasta.path()).mkpath(QStringLiteral("KALVE_FIN.db")));
        endereco = QStringLiteral("sqlite:") + pasta.path();
    } else {
        endereco += QStringLiteral(" options='-c default_transaction_read_only=on'");
    }
    AvisosDoQt avisos;
    AvisosDoQt::textos().clear();
    EXPECT_THROW(server::abreBanco(endereco, QStringLiteral("kalve_falha")), EDatabaseError);
    EXPECT_EQ(AvisosDoQt::textos().join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_FALSE(QSqlDatabase::contains(QStringLiteral("kalve_falha")));
    EXPECT_NO_THROW(outraSessao(conn(), QStringLiteral("kalve_falha")));
    EXPECT_EQ(AvisosDoQt::textos().join(QLatin1Char('\n')).toStdString(), "");
}

// Every ERP schema is there on both servers; on SQLite each is an attached file, within the
// number of files this SQLite attaches.
TEST_P(Abertura, TodosOsEsquemasDoERPAbrem)
{
    const char *const tabelas[] = {"KALVE.CONFIG_KALVE",        "KALVE_FIN.TITULO_PAGAR", "KALVE_MAT.FORNECEDOR",
                                   "KALVE_FIS.EMPRESA",         "KALVE_GER.OBJETO_CUSTO", "KALVE_RH.FUNCIONARIO",
                                   "KALVE_VEN.ENTIDADE",        "KALVE_ACAD.MATRICULA",   "KALVE_ACAD.SERIE",
                                   "KALVE_ACAD.CURSO",          "KALVE_ACAD.ALUNO",       "KALVE_PEC.ACERTO",
                                   "KALVE_PEC.ACERTO_NOTA_FISCAL", "KALVE_PEC.ACERTO_FORMA_PAGAMENTO"};
    for (const char *t : tabelas) {
        QSqlQuery q(conn().database());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t)))) << t << ": " << q.lastError().text().toStdString();
        q.finish();
    }
    if (!conn().isSQLite())
        return;
    QSqlQuery q(conn().database());
    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA database_list")));
    QStringList anexados;
    while (q.next())
        if (q.value(1).toString() != QLatin1String("main") && q.value(1).toString() != QLatin1String("temp"))
            anexados << q.value(1).toString().toUpper();
    q.finish();
    EXPECT_EQ(anexados.size(), 9) << anexados.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(anexados.contains(QStringLiteral("KALVE_ACAD")));
    EXPECT_TRUE(anexados.contains(QStringLiteral("KALVE_PEC")));
    EXPECT_LE(anexados.size(), sqlite3_limit(conn().sqliteHandle(), SQLITE_LIMIT_ATTACHED, -1));
    // a second session on the same folder opens too
    EXPECT_NO_THROW(outraSessao(conn(), QStringLiteral("kalve_segunda")));
}

KALVE_NOS_DOIS_BANCOS(Abertura);

} // namespace
} // namespace kalve::test
