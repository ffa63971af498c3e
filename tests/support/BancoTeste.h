#pragma once
// A fresh database per test, on each backend. PostgreSQL comes from the private server that
// the test command starts (KALVE_TEST_PG names it); when it is missing the test fails.
#include "db/Connection.h"

#include <gtest/gtest.h>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>

namespace kalve::test {

// Creates an empty-but-schema'd database (schemas, tables, routines) and opens it.
// With demo, the demo ERP rows are loaded too.
std::unique_ptr<db::Connection> novoBanco(db::Backend backend, bool demo = false,
                                          const QString &nomeConexao = QStringLiteral("kalve_teste"));

// The address (as the server module takes it) of the database of an open test connection.
QString enderecoDoBanco(db::Connection &conn);

// Opens a second session on the database of an open test connection (same data, own session).
std::unique_ptr<db::Connection> outraSessao(db::Connection &conn, const QString &nomeConexao);

// A database as the program's first release created it (tests/fixtures/versao1), which opening
// through the server module upgrades: its address, not a session. `depois` runs on it as the old
// program left it (rows it could store), in the same transaction. Dropped with the test.
QString novoBancoVersao1(db::Backend backend, const QString &depois = {});

// A plain QtSql session on a database, without anything the server module does when it opens one
// (no upgrade, no routines): to look at a database as it is. On SQLite every schema file in the
// folder is attached.
QSqlDatabase sessaoCrua(const QString &endereco, const QString &nomeConexao);

// The address of a database of the private PostgreSQL server under another role (the server trusts
// every local role; "postgres" is its superuser).
QString enderecoPostgres(const QString &banco, const QString &usuario);

class BancoTeste : public ::testing::TestWithParam<db::Backend> {
protected:
    void SetUp() override;
    void TearDown() override;
    virtual bool comDemo() const { return false; }
    db::Connection &conn() { return *m_conn; }
    std::unique_ptr<db::Connection> m_conn;
};

class BancoDemoTeste : public BancoTeste {
protected:
    bool comDemo() const override { return true; }
};

// For fixtures that prepare their rows by hand: statements with `?` placeholders on the test's
// session, straight through QtSql (not the layer under test). A statement the server refuses fails
// the test with its text. Public, so that the fixtures' helpers and lambdas reach them too.
class BancoComSqlTeste : public BancoTeste {
public:
    void executa(const QString &sql, const QVariantList &valores = {});
    // The first column of the first row; Null when there is none.
    QVariant valor(const QString &sql, const QVariantList &valores = {});
};

class BancoDemoComSqlTeste : public BancoComSqlTeste {
protected:
    bool comDemo() const override { return true; }
};

std::string nomeParametro(const ::testing::TestParamInfo<db::Backend> &info);

} // namespace kalve::test

#define KALVE_NOS_DOIS_BANCOS(Suite)                                                                \
    INSTANTIATE_TEST_SUITE_P(Bancos, Suite,                                                         \
                             ::testing::Values(kalve::db::Backend::SQLite,                          \
                                               kalve::db::Backend::PostgreSQL),                     \
                             kalve::test::nomeParametro)
