// Databases that upgrade: one made by the first release (or by a program between two versions)
// opens as this program's schema, all or nothing, one session at a time; a newer one is refused.
#include "support/BancoTeste.h"

#include "db/Erros.h"
#include "server/KalveServer.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <optional>
#include <thread>
#include <utility>

// Readable texts in failure messages.
[[maybe_unused]] static void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace kalve::test {
namespace {

std::string u8(const QString &s) { return s.toStdString(); }

QStringList linhas(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    EXPECT_TRUE(q.exec(sql)) << u8(sql) << ": " << u8(q.lastError().text());
    QStringList r;
    while (q.next()) {
        QStringList l;
        for (int i = 0; i < q.record().count(); ++i)
            l << (q.isNull(i) ? QStringLiteral("<nulo>") : q.value(i).toString());
        r << l.join(QLatin1Char('|'));
    }
    return r;
}

QString semEspacos(QString sql) { return sql.simplified(); }

// What a database is made of, in lines that compare: tables and their columns, keys, indexes,
// views, triggers, routines, sequences, and the rows every database needs. On SQLite a schema file
// is what it holds (opening a folder creates the file of a schema it lacks, empty).
QStringList catalogo(QSqlDatabase &db)
{
    QStringList r;
    if (db.driverName() == QLatin1String("QPSQL")) {
        r << linhas(db, QStringLiteral(
                            "SELECT 'coluna', table_schema, table_name, ordinal_position, column_name, data_type, "
                            "character_maximum_length, numeric_precision, numeric_scale, is_nullable, column_default "
                            "FROM information_schema.columns WHERE table_schema LIKE 'kalve%'"));
        r << linhas(db, QStringLiteral("SELECT 'indice', schemaname, indexdef FROM pg_indexes WHERE schemaname LIKE 'kalve%'"));
        r << linhas(db, QStringLiteral("SELECT 'visao', schemaname, viewname, definition FROM pg_views WHERE schemaname LIKE 'kalve%'"));
        r << linhas(db, QStringLiteral(
                            "SELECT 'rotina', n.nspname, p.proname, pg_get_function_identity_arguments(p.oid), "
                            "pg_get_function_result(p.oid), l.lanname, p.provolatile, p.prosrc "
                            "FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace "
                            "JOIN pg_language l ON l.oid = p.prolang WHERE n.nspname LIKE 'kalve%'"));
        r << linhas(db, QStringLiteral(
                            "SELECT 'restricao', c.conrelid::regclass::text, c.conname, pg_get_constraintdef(c.oid) "
                            "FROM pg_constraint c JOIN pg_namespace n ON n.oid = c.connamespace WHERE n.nspname LIKE 'kalve%'"));
        r << linhas(db, QStringLiteral(
                            "SELECT 'gatilho', tgrelid::regclass::text, tgname FROM pg_trigger t JOIN pg_class c "
                            "ON c.oid = t.tgrelid JOIN pg_namespace n ON n.oid = c.relnamespace "
                            "WHERE NOT t.tgisinternal AND n.nspname LIKE 'kalve%'"));
        r << linhas(db, QStringLiteral("SELECT 'sequencia', sequence_schema, sequence_name FROM information_schema.sequences "
                                       "WHERE sequence_schema LIKE 'kalve%'"));
    } else {
        for (const QString &esquema : linhas(db, QStringLiteral("SELECT name FROM pragma_database_list WHERE name <> 'temp'"))) {
            const QStringList objetos = linhas(db, QStringLiteral("SELECT type, name, sql FROM %1.sqlite_master ORDER BY name").arg(esquema));
            for (const QString &o : objetos) {
                const QString tipo = o.section(QLatin1Char('|'), 0, 0), nome = o.section(QLatin1Char('|'), 1, 1);
                const QString lugar = esquema.toUpper() + QLatin1Char('.') + nome.toUpper();
                if (tipo == QLatin1String("table")) {
                    for (const QString &c : linhas(db, QStringLiteral("SELECT cid, name, type, \"notnull\", dflt_value, pk FROM "
                                                                      "pragma_table_xinfo('%1', '%2')").arg(nome, esquema)))
                        r << QStringLiteral("coluna|") + lugar + QLatin1Char('|') + c;
                    for (const QString &c : linhas(db, QStringLiteral("SELECT \"table\", \"from\", \"to\", on_update, on_delete "
                                                                      "FROM pragma_foreign_key_list('%1', '%2')").arg(nome, esquema)))
                        r << QStringLiteral("referencia|") + lugar + QLatin1Char('|') + c;
                    for (const QString &c : linhas(db, QStringLiteral("SELECT name, \"unique\", origin FROM pragma_index_list('%1', '%2') "
                                                                      "WHERE origin <> 'pk'").arg(nome, esquema)))
                        r << QStringLiteral("indice|") + lugar + QLatin1Char('|') + c;
                } else if (tipo != QLatin1String("index") || !nome.startsWith(QLatin1String("sqlite_autoindex"))) {
                    r << tipo + QLatin1Char('|') + lugar + QLatin1Char('|') + semEspacos(o.section(QLatin1Char('|'), 2));
                }
            }
        }
        r << linhas(db, QStringLiteral("SELECT 'sequencia', NOME FROM KALVE.SEQUENCIA"));
    }
    r << linhas(db, QStringLiteral("SELECT 'mensagem', ORDEM, PADRAO, MENSAGEM FROM KALVE.MENSAGEM_ERRO_PADRAO"));
    r << linhas(db, QStringLiteral("SELECT 'dual', DUMMY FROM KALVE.DUAL"));
    r.sort();
    return r;
}

// Two catalogues alike, or the lines that only one of them has.
::testing::AssertionResult mesmoCatalogo(const QStringList &a, const QStringList &b)
{
    QStringList so;
    for (const QString &l : a)
        if (!b.contains(l))
            so << QStringLiteral("- ") + l;
    for (const QString &l : b)
        if (!a.contains(l))
            so << QStringLiteral("+ ") + l;
    if (so.isEmpty() && a.size() == b.size())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << u8(so.join(QLatin1Char('\n')));
}

// Every row of every table of the system's schemas, a line each, but the schema versions' own.
QStringList dados(QSqlDatabase &db)
{
    QStringList tabelas;
    if (db.driverName() == QLatin1String("QPSQL")) {
        tabelas = linhas(db, QStringLiteral("SELECT table_schema || '.' || table_name FROM information_schema.tables "
                                            "WHERE table_schema LIKE 'kalve%' AND table_type = 'BASE TABLE'"));
    } else {
        for (const QString &e : linhas(db, QStringLiteral("SELECT name FROM pragma_database_list WHERE name NOT IN ('main', 'temp')")))
            for (const QString &t : linhas(db, QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table'").arg(e)))
                tabelas << e + QLatin1Char('.') + t;
    }
    QStringList r;
    for (const QString &t : tabelas)
        if (t.compare(QLatin1String("KALVE.VERSAO_ESQUEMA"), Qt::CaseInsensitive) != 0)
            for (const QString &l : linhas(db, QStringLiteral("SELECT * FROM ") + t))
                r << t.toUpper() + QLatin1Char('|') + l;
    r.sort();
    return r;
}

// What a function makes of a database as it is, seen through a session that changes nothing.
QStringList deBancoCru(const QString &endereco, QStringList (*o)(QSqlDatabase &))
{
    QStringList r;
    {
        QSqlDatabase db = sessaoCrua(endereco, QStringLiteral("kalve_crua"));
        r = o(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("kalve_crua"));
    return r;
}

QStringList catalogoDe(const QString &endereco) { return deBancoCru(endereco, catalogo); }

QStringList versoesRegistradas(db::Connection &c)
{
    return linhas(c.database(), QStringLiteral("SELECT VERSAO FROM KALVE.VERSAO_ESQUEMA ORDER BY VERSAO"));
}

QStringList deAte(int de, int ate)
{
    QStringList r;
    for (int v = de; v <= ate; ++v)
        r << QString::number(v);
    return r;
}

// The copies of a SQLite data folder that upgrades left beside its files.
QStringList copias(const QString &endereco)
{
    if (!endereco.startsWith(QLatin1String("sqlite:")))
        return {};
    return QDir(endereco.mid(7)).entryList({QStringLiteral("copia-*")}, QDir::Dirs);
}

class VersaoEsquema : public BancoTeste {};

// The first release's database opens as a new one: its files copied first (on SQLite), each version
// recorded, and the same tables, columns, keys, indexes, views and routines as a database created
// now; opening it again upgrades nothing.
TEST_P(VersaoEsquema, bancoDaPrimeiraVersaoAbreIgualAUmNovo)
{
    const QString endereco = novoBancoVersao1(GetParam());
    const QStringList antes = catalogoDe(endereco);
    std::vector<server::AtualizacaoEsquema> feitas;
    server::OpcoesSessao opcoes;
    opcoes.aoAtualizar = [&feitas](const server::AtualizacaoEsquema &a) { feitas.push_back(a); };
    {
        auto c = server::abreBanco(endereco, QStringLiteral("kalve_antigo"), opcoes);
        EXPECT_EQ(server::versaoEsquema(*c), server::versaoEsquemaAtual());
        EXPECT_EQ(versoesRegistradas(*c), deAte(2, server::versaoEsquemaAtual()));
        EXPECT_TRUE(mesmoCatalogo(catalogo(c->database()), catalogo(conn().database())));
    }
    ASSERT_EQ(feitas.size(), 1u);
    EXPECT_EQ(feitas[0].de, 1);
    EXPECT_EQ(feitas[0].para, server::versaoEsquemaAtual());
    if (conn().isSQLite()) {
        // every file as it was, the main one and the schema files, in one dated folder beside them
        ASSERT_EQ(copias(endereco).size(), 1u);
        EXPECT_EQ(QFileInfo(feitas[0].copia).absolutePath(), QFileInfo(endereco.mid(7)).absoluteFilePath());
        EXPECT_TRUE(QFileInfo(feitas[0].copia).fileName().contains(QRegularExpression(QStringLiteral("^copia-\\d{4}-\\d\\d-\\d\\d-\\d{6}-versao-1$"))))
            << u8(feitas[0].copia);
        EXPECT_TRUE(mesmoCatalogo(catalogoDe(QStringLiteral("sqlite:") + feitas[0].copia), antes));
    } else {
        EXPECT_TRUE(feitas[0].copia.isEmpty());
    }
    feitas.clear();
    auto outra = server::abreBanco(endereco, QStringLiteral("kalve_antigo"), opcoes);
    EXPECT_TRUE(feitas.empty());
    EXPECT_LE(copias(endereco).size(), 1u);
}

// A database made by a program between the first release and this one has part of what the steps
// make and no record of its version: it is taken for version 1 and each step leaves alone what is
// there already.
TEST_P(VersaoEsquema, bancoSemRegistroDeVersaoComPartesNovasAtualizaSemRepetilas)
{
    const QStringList novo = catalogo(conn().database());
    conn().executa(QStringLiteral("DROP TABLE KALVE.VERSAO_ESQUEMA"));
    EXPECT_EQ(server::versaoEsquema(conn()), 1);
    auto outra = outraSessao(conn(), QStringLiteral("kalve_entre_versoes"));
    EXPECT_EQ(server::versaoEsquema(*outra), server::versaoEsquemaAtual());
    EXPECT_TRUE(mesmoCatalogo(catalogo(outra->database()), novo));
}

// Two imports of one file, stored before the key that admits a file once: the upgrade stops
// before changing anything and names every import in the way, and no other. Once the repeated
// ones are gone the same database upgrades.
TEST_P(VersaoEsquema, importacoesQueColidemNaNovaChaveImpedemAAtualizacaoEAparecemNaMensagem)
{
    const QString insere = QStringLiteral(
        "INSERT INTO KALVE_FIN.IMPORTACAO_DDA (ID_IMPORTACAO_DDA, CODIGO_EMPRESA, CODIGO_BANCO, CODIGO_CONVENIO_BANCO, "
        "CODIGO_COMUNICACAO, NUMERO_RETORNO_BANCO, DATA_ARQUIVO, DATA_IMPORTACAO) VALUES ");
    const QString endereco = novoBancoVersao1(
        GetParam(),
        insere + QStringLiteral("(11, 1, 237, '0004412', NULL, 7, '2026-03-02', '2026-03-02 09:15:00');") +
            insere + QStringLiteral("(12, 1, 237, '0004412', NULL, 7, '2026-03-02', '2026-03-03 10:20:00');") +
            insere + QStringLiteral("(13, 1, 237, '0004412', NULL, 8, '2026-03-02', '2026-03-03 10:21:00');") +
            // empty keys are equal keys
            insere + QStringLiteral("(21, 2, 33, NULL, NULL, NULL, '2026-03-04', '2026-03-04 08:00:00');") +
            insere + QStringLiteral("(22, 2, 33, NULL, NULL, NULL, '2026-03-04', '2026-03-05 08:00:00');") +
            insere + QStringLiteral("(23, 2, 33, NULL, NULL, NULL, '2026-03-05', '2026-03-05 08:00:00');") +
            // a key that looks like a placeholder is written as it is
            insere + QStringLiteral("(31, 3, 341, '%1%2', 9, 1, '2026-03-06', '2026-03-06 08:00:00');") +
            insere + QStringLiteral("(32, 3, 341, '%1%2', 9, 1, '2026-03-06', '2026-03-06 09:00:00');"));
    const QStringList antes = catalogoDe(endereco);
    try {
        server::abreBanco(endereco, QStringLiteral("kalve_colisao"));
        ADD_FAILURE() << "aberto";
    } catch (const Exception &e) {
        const QString m = e.mensagem();
        EXPECT_TRUE(m.startsWith(QStringLiteral("Não foi possível atualizar o banco de dados da versão 1 para a versão %1 do "
                                                "esquema; nada foi alterado. A versão 3 do esquema admite cada arquivo de "
                                                "retorno DDA uma única vez")
                                     .arg(server::versaoEsquemaAtual())))
            << u8(m);
        for (const char *linha :
             {"importação 11 da empresa 1, feita em 02/03/2026 09:15:00: banco 237, convênio 0004412, código de comunicação "
              "(vazio), retorno 7, arquivo de 02/03/2026",
              "importação 12 da empresa 1, feita em 03/03/2026 10:20:00: banco 237, convênio 0004412",
              "importação 21 da empresa 2, feita em 04/03/2026 08:00:00: banco 33, convênio (vazio), código de comunicação "
              "(vazio), retorno (vazio), arquivo de 04/03/2026",
              "importação 22 da empresa 2", "importação 31 da empresa 3, feita em 06/03/2026 08:00:00: banco 341, convênio %1%2, "
              "código de comunicação 9, retorno 1", "importação 32 da empresa 3"})
            EXPECT_TRUE(m.contains(QString::fromUtf8(linha))) << linha << "\n" << u8(m);
        for (const char *fora : {"importação 13 ", "importação 23 "})
            EXPECT_FALSE(m.contains(QString::fromUtf8(fora))) << fora << "\n" << u8(m);
        for (const char *interno : {"SELECT", "UNIQUE", "constraint", "ux_"})
            EXPECT_FALSE(m.contains(QString::fromUtf8(interno))) << interno << "\n" << u8(m);
    }
    EXPECT_FALSE(QSqlDatabase::contains(QStringLiteral("kalve_colisao")));
    EXPECT_TRUE(mesmoCatalogo(catalogoDe(endereco), antes));
    EXPECT_TRUE(copias(endereco).isEmpty());

    {
        QSqlDatabase db = sessaoCrua(endereco, QStringLiteral("kalve_crua"));
        QSqlQuery q(db);
        EXPECT_EQ(linhas(db, QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.IMPORTACAO_DDA")), QStringList{QStringLiteral("8")});
        EXPECT_TRUE(q.exec(QStringLiteral("DELETE FROM KALVE_FIN.IMPORTACAO_DDA WHERE ID_IMPORTACAO_DDA IN (12, 22, 32)")))
            << u8(q.lastError().text());
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("kalve_crua"));
    auto c = server::abreBanco(endereco, QStringLiteral("kalve_colisao"));
    EXPECT_EQ(server::versaoEsquema(*c), server::versaoEsquemaAtual());
}

// Rows of the first release's database are there after the upgrade as they were, each still
// pointing at its title or import: SQLite makes again the tables whose key changed (version 8), rows
// that others point at included, and the routines and views of later versions read them.
TEST_P(VersaoEsquema, linhasDoBancoAntigoFicamComoEram)
{
    const QString endereco = novoBancoVersao1(
        GetParam(),
        QStringLiteral(
            "INSERT INTO KALVE_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO, VALOR, "
            "DATA_VENCIMENTO) VALUES (7, 1, 'NF-7', 1234.56, '2020-04-10');"
            "INSERT INTO KALVE_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO, VALOR, "
            "DATA_VENCIMENTO) VALUES (9, 1, 'NF-9', 80, '2020-04-11');"
            "INSERT INTO KALVE_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, DATA, VALOR_BRUTO, "
            "VALOR_LIQUIDO) VALUES (3, 7, '2020-04-01', 100.25, 100.25);"
            "INSERT INTO KALVE_FIN.IMPORTACAO_DDA (ID_IMPORTACAO_DDA, CODIGO_EMPRESA, CODIGO_BANCO, CODIGO_CONVENIO_BANCO, "
            "NUMERO_RETORNO_BANCO, DATA_ARQUIVO, DATA_IMPORTACAO, ARQUIVO) "
            "VALUES (5, 1, 237, '0004412', 7, '2020-03-02', '2020-03-02 09:15:00', 'linha 1');"
            "INSERT INTO KALVE_FIN.IMPORTACAO_DDA_ITEM (ID_IMPORTACAO_DDA_ITEM, ID_IMPORTACAO_DDA, SEQUENCIAL_TITULO_PAGAR, "
            "NOSSO_NUMERO, VALOR_DOC, DATA_VENCIMENTO) VALUES (50, 5, 7, '000123', 1234.56, '2020-04-10');"
            "INSERT INTO KALVE_FIN.IMPORTACAO_DDA_ITEM (ID_IMPORTACAO_DDA_ITEM, ID_IMPORTACAO_DDA, NOSSO_NUMERO, VALOR_DOC) "
            "VALUES (51, 5, '000124', 80);"));
    const QStringList antes = deBancoCru(endereco, dados);
    ASSERT_FALSE(antes.isEmpty());
    auto c = server::abreBanco(endereco, QStringLiteral("kalve_linhas"));
    EXPECT_EQ(dados(c->database()), antes);
    EXPECT_EQ(linhas(c->database(), QStringLiteral("SELECT I.NOSSO_NUMERO, T.NUMERO_TITULO, A.VALOR_ABERTO "
                                                   "FROM KALVE_FIN.IMPORTACAO_DDA_ITEM I "
                                                   "JOIN KALVE_FIN.IMPORTACAO_DDA D ON D.ID_IMPORTACAO_DDA = I.ID_IMPORTACAO_DDA "
                                                   "LEFT JOIN KALVE_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = I.SEQUENCIAL_TITULO_PAGAR "
                                                   "LEFT JOIN KALVE_FIN.V_TITULO_PAGAR_ABERTO A ON A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR "
                                                   "ORDER BY I.ID_IMPORTACAO_DDA_ITEM")),
              (QStringList{QStringLiteral("000123|NF-7|1134.31"), QStringLiteral("000124|<nulo>|<nulo>")}));
    if (c->isSQLite()) {
        for (const QString &esquema : {QStringLiteral("KALVE_FIN"), QStringLiteral("KALVE_MAT")})
            EXPECT_EQ(linhas(c->database(), QStringLiteral("PRAGMA %1.foreign_key_check").arg(esquema)), QStringList()) << u8(esquema);
        // the key is the row's own: the title is the row of that number
        EXPECT_EQ(linhas(c->database(), QStringLiteral("SELECT NUMERO_TITULO FROM KALVE_FIN.TITULO_PAGAR WHERE ROWID = 9")),
                  QStringList{QStringLiteral("NF-9")});
    }
}

// A database of version 9 (without the cattle settlements' schema, the purchase orders delivered,
// the receivable and travel-advance tables, the indexes by title and the routine that joins the
// orders) takes version 10 alone, keeps its rows and ends as a new one; the routine then reads the
// orders of an invoice.
TEST_P(VersaoEsquema, versao9GanhaAsTabelasDasPaginasDoTitulo)
{
    const QStringList novo = catalogo(conn().database());
    const bool pg = conn().isPostgreSQL();
    QStringList remove;
    for (const char *indice : {"KALVE_MAT.IX_VENCIMENTOS_NOTA_NOTA", "KALVE_MAT.IX_VENCIMENTOS_NOTA_TITULO",
                               "KALVE_FIN.IX_PAG_TIT_COM_ADIANT_TITULO", "KALVE_FIN.IX_PAG_TIT_COM_ADIANT_ADIANT",
                               "KALVE_FIN.IX_ADIANTAMENTO_RESARC_ADIANT", "KALVE_FIN.IX_ITEM_CONVERSAO_CONVERSAO",
                               "KALVE_FIN.IX_ITEM_CONVERSAO_ORIGEM", "KALVE_FIN.IX_ITEM_CONVERSAO_DESTINO",
                               "KALVE_FIN.IX_HIST_CANC_PAGFOR_TITULO", "KALVE_FIN.IX_HIST_CANC_LIQUIDA_DOCUMENTO"})
        remove << QStringLiteral("DROP INDEX %1").arg(QLatin1String(indice));
    for (const char *tabela : {"KALVE_MAT.ORDEM_COMPRA_ENTREGUE", "KALVE_FIN.TITULO_RECEBER", "KALVE_FIN.ADIANTAMENTO_VIAGEM",
                               "KALVE_PEC.ACERTO_FORMA_PAGAMENTO", "KALVE_PEC.ACERTO_NOTA_FISCAL", "KALVE_PEC.ACERTO"})
        remove << QStringLiteral("DROP TABLE %1").arg(QLatin1String(tabela));
    if (pg)
        remove << QStringLiteral("DROP FUNCTION kalve.concatena_ordem_compra(bigint)") << QStringLiteral("DROP SCHEMA KALVE_PEC");
    remove << QStringLiteral("DELETE FROM KALVE.VERSAO_ESQUEMA WHERE VERSAO >= 10")
           << QStringLiteral("INSERT INTO KALVE.VERSAO_ESQUEMA (VERSAO, DATA_HORA) VALUES (9, DATA_HORA_SERVIDOR())")
           << QStringLiteral("INSERT INTO KALVE_MAT.VENCIMENTOS_NOTA (ID_VENCIMENTOS_NOTA, SEQUENCIAL_NOTA_ENTRADA, "
                             "SEQUENCIAL_TITULO_PAGAR, VALOR, VALOR_PAGO) VALUES (1, 10, 7, 100.5, 100.5)");
    for (const QString &sql : remove)
        conn().executa(sql);
    ASSERT_EQ(server::versaoEsquema(conn()), 9);
    const QStringList antes = dados(conn().database());

    std::vector<server::AtualizacaoEsquema> feitas;
    server::OpcoesSessao opcoes;
    opcoes.aoAtualizar = [&feitas](const server::AtualizacaoEsquema &a) { feitas.push_back(a); };
    auto outra = server::abreBanco(enderecoDoBanco(conn()), QStringLiteral("kalve_versao9"), opcoes);
    ASSERT_EQ(feitas.size(), 1u);
    EXPECT_EQ(feitas[0].de, 9);
    EXPECT_EQ(server::versaoEsquema(*outra), server::versaoEsquemaAtual());
    EXPECT_TRUE(mesmoCatalogo(catalogo(outra->database()), novo));
    EXPECT_EQ(dados(outra->database()), antes);
    outra->executa(QStringLiteral("INSERT INTO KALVE_MAT.ORDEM_COMPRA_ENTREGUE (ID_ORDEM_COMPRA_ENTREGUE, "
                                  "SEQUENCIAL_NOTA_ENTRADA, NUMERO_ORDEM_COMPRA) VALUES (1, 10, 88), (2, 10, 7)"));
    EXPECT_EQ(linhas(outra->database(), QStringLiteral("SELECT CONCATENA_ORDEM_COMPRA(10) FROM DUAL")),
              QStringList{QStringLiteral("7, 88")});
}

// A database a newer program upgraded is refused before anything is done to it, and the session is
// closed.
TEST_P(VersaoEsquema, bancoDeVersaoMaisNovaRecusado)
{
    const int nova = server::versaoEsquemaAtual() + 1;
    QSqlQuery q(conn().database());
    q.prepare(QStringLiteral("INSERT INTO KALVE.VERSAO_ESQUEMA (VERSAO, DATA_HORA) VALUES (?, DATA_HORA_SERVIDOR())"));
    q.addBindValue(nova);
    ASSERT_TRUE(q.exec()) << u8(q.lastError().text());
    const QStringList antes = catalogo(conn().database());
    try {
        outraSessao(conn(), QStringLiteral("kalve_mais_nova"));
        ADD_FAILURE() << "aberto";
    } catch (const Exception &e) {
        EXPECT_EQ(u8(e.mensagem()), u8(QStringLiteral("O banco de dados está na versão %1 do esquema, mais nova que a versão "
                                                       "%2 deste programa, que por isso não o abre. Use um programa atualizado.")
                                           .arg(nova)
                                           .arg(nova - 1)));
    }
    EXPECT_FALSE(QSqlDatabase::contains(QStringLiteral("kalve_mais_nova")));
    EXPECT_TRUE(mesmoCatalogo(catalogo(conn().database()), antes));
}

// What another station's upgrade in progress looks like: the database held by a session, on
// PostgreSQL a real upgrade kept waiting by a table another session uses, on SQLite the write lock
// an upgrade holds.
class Retencao {
public:
    explicit Retencao(const QString &endereco) : m_db(sessaoCrua(endereco, QStringLiteral("kalve_retem")))
    {
        QSqlQuery q(m_db);
        if (m_db.driverName() == QLatin1String("QPSQL")) {
            EXPECT_TRUE(q.exec(QStringLiteral("BEGIN")));
            EXPECT_TRUE(q.exec(QStringLiteral("LOCK TABLE KALVE_FIN.IMPORTACAO_DDA IN ROW EXCLUSIVE MODE")));
        } else {
            EXPECT_TRUE(q.exec(QStringLiteral("BEGIN IMMEDIATE"))) << u8(q.lastError().text());
        }
    }
    ~Retencao()
    {
        solta();
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("kalve_retem"));
    }
    void solta()
    {
        if (std::exchange(m_solta, true))
            return;
        QSqlQuery q(m_db);
        q.exec(QStringLiteral("ROLLBACK"));
    }
    // PostgreSQL: waits until the server shows that many sessions waiting for the lock of that kind.
    void esperaSessoes(const char *tipo, int quantas)
    {
        for (int i = 0; i < 1000; ++i) {
            QSqlQuery q(m_db);
            q.prepare(QStringLiteral("SELECT COUNT(*) FROM pg_locks WHERE locktype = ? AND NOT granted"));
            q.addBindValue(QString::fromLatin1(tipo));
            if (q.exec() && q.next() && q.value(0).toInt() >= quantas)
                return;
            QThread::msleep(20);
        }
        ADD_FAILURE() << "nenhuma sessão esperou: " << tipo;
    }

private:
    QSqlDatabase m_db;
    bool m_solta = false;
};

// An opening in a thread of its own, as another station's.
struct Abertura {
    QString erro;
    bool atualizou = false;
    std::thread t;   // last: it runs at once and writes the members above

    Abertura(const QString &endereco, const QString &nome)
        : t([this, endereco, nome] {
              server::OpcoesSessao o;
              o.esperaMs = 60000;
              o.aoAtualizar = [this](const server::AtualizacaoEsquema &) { atualizou = true; };
              try {
                  server::abreBanco(endereco, nome, o);
              } catch (const std::exception &e) {
                  erro = QString::fromUtf8(e.what());
              }
          })
    {
    }
};

// While one session upgrades, another that may wait waits and then finds the work done; one that
// may not wait that long is told, and changes nothing.
TEST_P(VersaoEsquema, umaSessaoAtualizaEnquantoAsOutrasEsperamOuSaoAvisadas)
{
    const QString endereco = novoBancoVersao1(GetParam());
    const bool pg = GetParam() == db::Backend::PostgreSQL;
    Retencao retencao(endereco);
    std::optional<Abertura> primeira;
    if (pg) {
        primeira.emplace(endereco, QStringLiteral("kalve_a"));
        retencao.esperaSessoes("relation", 1);   // the upgrade holds its lock and waits for the table
    }
    server::OpcoesSessao apressada;
    apressada.esperaMs = 300;
    try {
        server::abreBanco(endereco, QStringLiteral("kalve_apressada"), apressada);
        ADD_FAILURE() << "aberto";
    } catch (const Exception &e) {
        EXPECT_EQ(u8(e.mensagem()), u8(QStringLiteral("O banco de dados precisa ser atualizado da versão 1 para a versão %1 do "
                                                       "esquema, mas outra sessão o mantém ocupado (outra estação o está "
                                                       "atualizando ou usando). Nada foi alterado; tente novamente em instantes.")
                                           .arg(server::versaoEsquemaAtual())));
    }
    if (!pg)
        primeira.emplace(endereco, QStringLiteral("kalve_a"));
    Abertura segunda(endereco, QStringLiteral("kalve_b"));
    if (pg)
        retencao.esperaSessoes("advisory", 1);   // the second waits for the first
    else
        QThread::msleep(300);
    retencao.solta();
    primeira->t.join();
    segunda.t.join();
    EXPECT_EQ(u8(primeira->erro), "");
    EXPECT_EQ(u8(segunda.erro), "");
    EXPECT_NE(primeira->atualizou, segunda.atualizou);
    EXPECT_TRUE(!pg || primeira->atualizou);   // on PostgreSQL the first held the lock the second waited for
    auto c = server::abreBanco(endereco, QStringLiteral("kalve_depois"));
    EXPECT_EQ(versoesRegistradas(*c), deAte(2, server::versaoEsquemaAtual()));
    EXPECT_EQ(copias(endereco).size(), pg ? 0u : 1u);
}

KALVE_NOS_DOIS_BANCOS(VersaoEsquema);

} // namespace
} // namespace kalve::test
