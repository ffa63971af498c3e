// Schema versions: the steps that bring a database made by an older program to this program's
// schema, kept as data, and the upgrade that takes them when a database opens.
#include "Scripts.h"

#include "db/Erros.h"
#include "db/Query.h"
#include "db/Transacao.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <sqlite3.h>

#include <iterator>

namespace kalve::server {

namespace {

QString traduz(const char *texto) { return QCoreApplication::translate("VersaoEsquema", texto); }

enum class Alvo { Ambos, PostgreSQL, SQLite };

struct Script {
    Alvo alvo = Alvo::Ambos;
    const char *arquivo = nullptr;   // under versoes/; Ambos: written for PostgreSQL, converted for SQLite
};

// Rows that keep a step from being taken: the statement that lists them on each backend, in the
// order to show them, and what to tell the user: `mensagem` with %1 the step's version and %2 the
// rows, one a line, each written with `linha` (%1, %2, ...: its columns in order).
struct Impedimento {
    const char *postgres;
    const char *sqlite;
    const char *mensagem;
    const char *linha;
};

// One version: what brings a database of the version before it here, in order. A step runs in
// the upgrade's transaction, so it must not commit; it must also succeed on a database that
// already has some of what it creates (made by a program between two versions, which recorded no
// version), hence IF NOT EXISTS and OR REPLACE throughout.
struct Passo {
    int versao;
    Script scripts[3];
    const Impedimento *impedimento = nullptr;
    void (*sqlite)(db::Connection &) = nullptr;   // what a script cannot say, after the scripts
};

// The unique key of version 3 takes each file once (empty keys equal, as each backend's key
// compares them); imports stored twice before it must go first, or the key cannot be made.
constexpr Impedimento kImportacoesRepetidas = {
    "SELECT I.ID_IMPORTACAO_DDA, I.CODIGO_EMPRESA, I.DATA_IMPORTACAO, I.CODIGO_BANCO, I.CODIGO_CONVENIO_BANCO, "
    "       I.CODIGO_COMUNICACAO, I.NUMERO_RETORNO_BANCO, I.DATA_ARQUIVO "
    "  FROM KALVE_FIN.IMPORTACAO_DDA I "
    " WHERE EXISTS (SELECT 1 FROM KALVE_FIN.IMPORTACAO_DDA O "
    "                WHERE O.ID_IMPORTACAO_DDA <> I.ID_IMPORTACAO_DDA AND O.CODIGO_BANCO = I.CODIGO_BANCO "
    "                  AND O.CODIGO_CONVENIO_BANCO IS NOT DISTINCT FROM I.CODIGO_CONVENIO_BANCO "
    "                  AND O.CODIGO_COMUNICACAO IS NOT DISTINCT FROM I.CODIGO_COMUNICACAO "
    "                  AND O.NUMERO_RETORNO_BANCO IS NOT DISTINCT FROM I.NUMERO_RETORNO_BANCO "
    "                  AND O.DATA_ARQUIVO IS NOT DISTINCT FROM I.DATA_ARQUIVO) "
    " ORDER BY I.CODIGO_BANCO, I.CODIGO_CONVENIO_BANCO, I.CODIGO_COMUNICACAO, I.NUMERO_RETORNO_BANCO, "
    "          I.DATA_ARQUIVO, I.ID_IMPORTACAO_DDA",
    "SELECT I.ID_IMPORTACAO_DDA, I.CODIGO_EMPRESA, I.DATA_IMPORTACAO, I.CODIGO_BANCO, I.CODIGO_CONVENIO_BANCO, "
    "       I.CODIGO_COMUNICACAO, I.NUMERO_RETORNO_BANCO, I.DATA_ARQUIVO "
    "  FROM KALVE_FIN.IMPORTACAO_DDA I "
    " WHERE EXISTS (SELECT 1 FROM KALVE_FIN.IMPORTACAO_DDA O "
    "                WHERE O.ID_IMPORTACAO_DDA <> I.ID_IMPORTACAO_DDA AND O.CODIGO_BANCO = I.CODIGO_BANCO "
    "                  AND IFNULL(O.CODIGO_CONVENIO_BANCO, '') = IFNULL(I.CODIGO_CONVENIO_BANCO, '') "
    "                  AND IFNULL(O.CODIGO_COMUNICACAO, '') = IFNULL(I.CODIGO_COMUNICACAO, '') "
    "                  AND IFNULL(O.NUMERO_RETORNO_BANCO, '') = IFNULL(I.NUMERO_RETORNO_BANCO, '') "
    "                  AND IFNULL(O.DATA_ARQUIVO, '') = IFNULL(I.DATA_ARQUIVO, '')) "
    " ORDER BY I.CODIGO_BANCO, IFNULL(I.CODIGO_CONVENIO_BANCO, ''), IFNULL(I.CODIGO_COMUNICACAO, ''), "
    "          IFNULL(I.NUMERO_RETORNO_BANCO, ''), IFNULL(I.DATA_ARQUIVO, ''), I.ID_IMPORTACAO_DDA",
    QT_TRANSLATE_NOOP("VersaoEsquema",
                      "A versão %1 do esquema admite cada arquivo de retorno DDA uma única vez, e estas importações "
                      "são do mesmo arquivo (mesmo banco, convênio, código de comunicação, número do retorno e data "
                      "do arquivo):\n%2\nExclua as importações repetidas, com seus boletos, deixando uma de cada "
                      "arquivo, e abra o banco de novo."),
    QT_TRANSLATE_NOOP("VersaoEsquema", "importação %1 da empresa %2, feita em %3: banco %4, convênio %5, código de "
                                       "comunicação %6, retorno %7, arquivo de %8"),
};

// On SQLite a table's key changes only by making the table again. A table whose stored definition
// is not what this program's conversion makes of it (a key declared BIGINT, which later releases
// create as the row's own INTEGER key) is dropped and created with its rows and indexes. Renaming
// it aside would carry the other tables' references along, so the rows wait in a temporary copy,
// and the foreign keys of the rows that point at it are checked at commit, when every row is back.
void refazTabelasSQLite(db::Connection &conn)
{
    struct Tabela {
        QString esquema, nome, sql;
    };
    const auto lista = [&conn](const QString &sql) {
        QSqlQuery q(conn.database());
        if (!q.exec(sql))
            db::lancaErro(q.lastError(), conn.backend());
        QList<QStringList> r;
        while (q.next())
            r << QStringList{q.value(0).toString(), q.value(1).toString()};
        q.finish();
        return r;
    };
    QList<Tabela> tabelas;
    for (const QStringList &e : lista(QStringLiteral("SELECT name, NULL FROM pragma_database_list WHERE name NOT IN ('main', 'temp')")))
        for (const QStringList &t : lista(QStringLiteral("SELECT name, sql FROM %1.sqlite_master WHERE type = 'table'").arg(e[0])))
            if (paraSQLite(t[1]) != t[1])
                tabelas << Tabela{e[0], t[0], t[1]};
    if (tabelas.isEmpty())
        return;
    // The stored statements name the object without its schema.
    static const QRegularExpression nome(QStringLiteral("^(CREATE\\s+(?:UNIQUE\\s+)?(?:TABLE|INDEX)\\s+)"));
    QString sql = QStringLiteral("PRAGMA defer_foreign_keys = ON;\n");
    for (const Tabela &t : tabelas) {
        const QString noEsquema = QStringLiteral("\\1") + t.esquema + QLatin1Char('.');
        sql += QStringLiteral("DROP TABLE IF EXISTS temp.KALVE_COPIA;\n"
                              "CREATE TEMP TABLE KALVE_COPIA AS SELECT * FROM %1.%2;\n"
                              "DROP TABLE %1.%2;\n%3;\n"
                              "INSERT INTO %1.%2 SELECT * FROM temp.KALVE_COPIA;\n"
                              "DROP TABLE temp.KALVE_COPIA;\n")
                   .arg(t.esquema, t.nome, QString(paraSQLite(t.sql)).replace(nome, noEsquema));
        for (const QStringList &i : lista(QStringLiteral("SELECT name, sql FROM %1.sqlite_master WHERE type = 'index' "
                                                         "AND tbl_name = '%2' AND sql IS NOT NULL")
                                              .arg(t.esquema, QString(t.nome).replace(QLatin1Char('\''), QStringLiteral("''")))))
            sql += QString(i[1]).replace(nome, noEsquema) + QStringLiteral(";\n");
    }
    executaSQLite(conn, sql);
}

// Version 1 is the first release's schema. The SQLite routines live in the program, not in the
// database, so a step that only replaces a routine has nothing to do there.
constexpr Passo kPassos[] = {
    {2, {{Alvo::Ambos, "02-versao-esquema.sql"}}},
    {3,
     {{Alvo::PostgreSQL, "03-importacao-unica.postgres.sql"}, {Alvo::SQLite, "03-importacao-unica.sqlite.sql"}},
     &kImportacoesRepetidas},
    {4, {{Alvo::PostgreSQL, "04-raiz-cnpj.postgres.sql"}}},
    {5, {{Alvo::PostgreSQL, "05-valor-aberto.postgres.sql"}}},
    // SQLite: the schema's file is attached when the database opens.
    {6, {{Alvo::PostgreSQL, "06-academico.postgres.sql"}, {Alvo::Ambos, "06-academico.sql"}}},
    {7, {{Alvo::PostgreSQL, "07-titulo-pagar-aberto.postgres.sql"}, {Alvo::SQLite, "07-titulo-pagar-aberto.sqlite.sql"}}},
    // SQLite: a BIGINT key becomes the row's own key; PostgreSQL has nothing to change.
    {8, {}, nullptr, refazTabelasSQLite},
    // Version 9 was given to work that in the end changed nothing on the server.
    {9, {}},
    // SQLite: the schema's file is attached when the database opens. PostgreSQL checks a routine's
    // statement when it is made, so the routine comes after the table it reads.
    {10,
     {{Alvo::PostgreSQL, "10-esquema-pecuaria.postgres.sql"}, {Alvo::Ambos, "10-paginas-informativas.sql"},
      {Alvo::PostgreSQL, "10-ordem-compra.postgres.sql"}}},
    // SQLite: the routines live in the program.
    {11, {{Alvo::Ambos, "11-custo-titulo-pagar.sql"}, {Alvo::PostgreSQL, "11-custo-titulo-pagar.postgres.sql"}}},
};

constexpr bool versoesEmSequencia()
{
    int anterior = 1;
    for (const Passo &p : kPassos) {
        if (p.versao != anterior + 1)
            return false;
        anterior = p.versao;
    }
    return true;
}
static_assert(versoesEmSequencia(), "each step is the version after the one before it, from 2");

// One upgrade at a time on a PostgreSQL database: the others wait here, inside their transaction,
// and read the version again once they pass. Any number of this program's own choosing.
constexpr qint64 kTravaAtualizacao = 0x4B414C5645;   // "KALVE"

// %1, %2, ... of a pattern filled in one pass, so that a value holding a '%' stays as it is.
QString preenche(const QString &modelo, const QStringList &valores)
{
    static const QRegularExpression marca(QStringLiteral("%(\\d)"));
    QString r;
    qsizetype desde = 0;
    for (const QRegularExpressionMatch &m : marca.globalMatch(modelo)) {
        r += modelo.mid(desde, m.capturedStart() - desde);
        const int n = m.captured(1).toInt();
        r += n >= 1 && n <= valores.size() ? valores.at(n - 1) : m.captured();
        desde = m.capturedEnd();
    }
    return r + modelo.mid(desde);
}

QString textoDoValor(const db::Campo &c)
{
    if (c.IsNull())
        return traduz(QT_TRANSLATE_NOOP("VersaoEsquema", "(vazio)"));
    if (c.DataType == db::TipoCampo::Data)
        return c.AsDate().toString(QStringLiteral("dd/MM/yyyy"));
    if (c.DataType == db::TipoCampo::DataHora)
        return c.AsDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    return c.AsString();
}

// The rows that keep the step from being taken, written for the user; empty when none does.
QString impedimentos(db::Connection &conn, const Passo &passo)
{
    const Impedimento *i = passo.impedimento;
    if (!i)
        return {};
    db::Query q(conn);
    q.setText(QString::fromUtf8(conn.isPostgreSQL() ? i->postgres : i->sqlite));
    q.Open();
    if (q.IsEmpty())
        return {};
    QStringList linhas;
    for (q.First(); !q.Eof(); q.Next()) {
        QStringList valores;
        for (int c = 0; c < q.FieldCount(); ++c)
            valores << textoDoValor(q.Fields(c));
        linhas << QStringLiteral("  ") + preenche(traduz(i->linha), valores);
    }
    return preenche(traduz(i->mensagem), {QString::number(passo.versao), linhas.join(QLatin1Char('\n'))});
}

QString naoAtualizado(int de, int para, const QString &motivo)
{
    return traduz(QT_TRANSLATE_NOOP("VersaoEsquema", "Não foi possível atualizar o banco de dados da versão %1 para a "
                                                     "versão %2 do esquema; nada foi alterado. %3"))
        .arg(de)
        .arg(para)
        .arg(motivo);
}

void aplica(db::Connection &conn, const Passo &passo, int de)
{
    const QString impedido = impedimentos(conn, passo);
    if (!impedido.isEmpty())
        throw Exception(naoAtualizado(de, versaoEsquemaAtual(), impedido));
    for (const Script &s : passo.scripts) {
        if (!s.arquivo)
            continue;
        const QString texto = script(QStringLiteral("versoes/") + QLatin1String(s.arquivo));
        if (conn.isPostgreSQL() && s.alvo != Alvo::SQLite)
            conn.executa(texto);
        else if (conn.isSQLite() && s.alvo != Alvo::PostgreSQL)
            executaSQLite(conn, s.alvo == Alvo::Ambos ? paraSQLite(texto) : texto);
    }
    if (conn.isSQLite() && passo.sqlite)
        passo.sqlite(conn);
    registraVersao(conn, passo.versao);
}

void exigeConhecida(int versao)
{
    if (versao > versaoEsquemaAtual())
        throw Exception(traduz(QT_TRANSLATE_NOOP("VersaoEsquema",
                                                 "O banco de dados está na versão %1 do esquema, mais nova que a versão "
                                                 "%2 deste programa, que por isso não o abre. Use um programa atualizado."))
                            .arg(versao)
                            .arg(versaoEsquemaAtual()));
}

// Waits, at most as long as the session was told, for another station's upgrade to end; the
// statements of the upgrade wait for the tables they change as long, not for ever behind a session
// that keeps one in use.
void travaPostgres(db::Connection &conn, int esperaMs)
{
    // Unprepared: a prepared statement that fails leaves its release to a transaction already
    // aborted, and the driver complains of it on the terminal. The notices of steps that find their
    // object there already are for nobody.
    conn.executa(QStringLiteral("SET LOCAL lock_timeout = %1").arg(qMax(1, esperaMs)));
    conn.executa(QStringLiteral("SET LOCAL client_min_messages = warning"));
    conn.executa(QStringLiteral("SELECT PG_ADVISORY_XACT_LOCK(%1)").arg(kTravaAtualizacao));
}

// A copy of every file of the session as it is, into a new dated folder beside the main file, taken
// while the upgrade's transaction keeps other writers out and before it writes. SQLite's backup
// reads each file through a connection of its own (it refuses a source in a write transaction),
// not the file itself: this process holds the files' locks, and closing a handle of a file that
// SQLite did not open would drop them.
QString copiaArquivos(db::Connection &conn, int versao)
{
    QSqlQuery lista(conn.database());
    if (!lista.exec(QStringLiteral("PRAGMA database_list")))
        db::lancaErro(lista.lastError(), conn.backend());
    // A schema file this opening created (a schema the database's version did not have yet) holds
    // nothing to keep.
    QStringList arquivos;
    while (lista.next()) {
        const QString arquivo = lista.value(2).toString();
        if (!arquivo.isEmpty() && QFileInfo(arquivo).size() > 0)
            arquivos << arquivo;
    }
    lista.finish();
    if (arquivos.isEmpty())
        return {};

    const QDir pasta = QFileInfo(arquivos.first()).absoluteDir();
    const QString base = QStringLiteral("copia-%1-versao-%2")
                             .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss")))
                             .arg(versao);
    QString nome = base;
    for (int n = 2; pasta.exists(nome); ++n)
        nome = base + QStringLiteral("-%1").arg(n);
    const QString destino = pasta.filePath(nome);
    if (!pasta.mkdir(nome))
        throw Exception(traduz(QT_TRANSLATE_NOOP("VersaoEsquema", "Não foi possível criar a pasta %1 para a cópia do banco de dados."))
                            .arg(QDir::toNativeSeparators(destino)));

    for (const QString &arquivo : arquivos) {
        const QString copia = QDir(destino).filePath(QFileInfo(arquivo).fileName());
        sqlite3 *origem = nullptr, *db = nullptr;
        int rc = sqlite3_open_v2(arquivo.toUtf8().constData(), &origem, SQLITE_OPEN_READONLY, nullptr);
        QString erro;
        if (rc == SQLITE_OK)
            rc = sqlite3_open_v2(copia.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_backup *b = sqlite3_backup_init(db, "main", origem, "main");
            if (b) {
                rc = sqlite3_backup_step(b, -1);
                if (rc == SQLITE_DONE)
                    rc = SQLITE_OK;
                sqlite3_backup_finish(b);
            } else {
                rc = sqlite3_errcode(db);
            }
        }
        if (rc != SQLITE_OK)
            erro = QString::fromUtf8(db ? sqlite3_errmsg(db) : origem ? sqlite3_errmsg(origem) : sqlite3_errstr(rc));
        sqlite3_close(db);
        sqlite3_close(origem);
        if (rc != SQLITE_OK) {
            QDir(destino).removeRecursively();
            throw Exception(traduz(QT_TRANSLATE_NOOP("VersaoEsquema", "Não foi possível copiar o arquivo %1 para %2: %3"))
                                .arg(QDir::toNativeSeparators(arquivo), QDir::toNativeSeparators(destino), erro));
        }
    }
    return destino;
}

// The role that upgrades changes the system's objects and may create a schema; PostgreSQL lets
// only their owner (or a superuser) do the first, and a role with CREATE on the database the second.
QString semPermissaoParaAtualizar(db::Connection &conn)
{
    db::Query q(conn);
    q.setText(QStringLiteral("SELECT CURRENT_USER PAPEL, CURRENT_DATABASE() BANCO"));
    q.Open();
    return traduz(QT_TRANSLATE_NOOP("VersaoEsquema",
                                    "O usuário %1 não tem permissão para alterar o esquema do banco de dados %2. Abra-o "
                                    "uma vez com o dono dos esquemas do sistema (quem o criou, com o privilégio CREATE "
                                    "nesse banco) ou com um superusuário."))
        .arg(q.FieldByName(QStringLiteral("PAPEL")).AsString(), q.FieldByName(QStringLiteral("BANCO")).AsString());
}

} // namespace

int versaoEsquemaAtual() { return std::end(kPassos)[-1].versao; }

int versaoEsquema(db::Connection &conn)
{
    if (!bancoCriado(conn))
        return 0;
    db::Query q(conn);
    // On PostgreSQL from the catalogue itself: a name looked up without a lock may come from the
    // session's cache, which has not yet heard of a table another station's upgrade just created.
    q.setText(conn.isPostgreSQL()
                  ? QStringLiteral("SELECT COUNT(*) FROM PG_CATALOG.PG_CLASS C JOIN PG_CATALOG.PG_NAMESPACE N "
                                   "ON N.OID = C.RELNAMESPACE WHERE N.NSPNAME = 'kalve' AND C.RELNAME = 'versao_esquema'")
                  : QStringLiteral("SELECT COUNT(*) FROM KALVE.sqlite_master WHERE type = 'table' AND UPPER(name) = 'VERSAO_ESQUEMA'"));
    q.Open();
    if (q.Fields(0).AsInteger() == 0)
        return 1;
    q.Close();
    q.setText(QStringLiteral("SELECT MAX(VERSAO) FROM KALVE.VERSAO_ESQUEMA"));
    q.Open();
    return q.Fields(0).IsNull() ? 1 : int(q.Fields(0).AsInteger());
}

void registraVersao(db::Connection &conn, int versao)
{
    db::Query q(conn);
    q.setText(QStringLiteral("INSERT INTO KALVE.VERSAO_ESQUEMA (VERSAO, DATA_HORA, USUARIO) "
                             "VALUES (:versao, DATA_HORA_SERVIDOR(), USUARIO())"));
    q.ParamByName(QStringLiteral("versao")).setAsInteger(versao);
    q.ExecSQL();
}

void atualizaEsquema(db::Connection &conn, const OpcoesSessao &opcoes)
{
    const int atual = versaoEsquemaAtual();
    const int encontrada = versaoEsquema(conn);
    if (encontrada == 0 || encontrada == atual)
        return;
    exigeConhecida(encontrada);
    AtualizacaoEsquema feita{encontrada, atual, {}};
    try {
        db::Transacao transacao(conn);
        if (conn.isPostgreSQL())
            travaPostgres(conn, opcoes.esperaMs);
        // Another station may have upgraded it while this one waited.
        feita.de = versaoEsquema(conn);
        exigeConhecida(feita.de);
        if (feita.de == atual) {
            transacao.confirma();
            return;
        }
        if (conn.isSQLite())
            feita.copia = copiaArquivos(conn, feita.de);
        for (const Passo &p : kPassos)
            if (p.versao > feita.de)
                aplica(conn, p, feita.de);
        transacao.confirma();
    } catch (const EBancoOcupado &) {
        // The copy of a database that did not change is no copy of anything.
        if (!feita.copia.isEmpty())
            QDir(feita.copia).removeRecursively();
        throw Exception(traduz(QT_TRANSLATE_NOOP("VersaoEsquema",
                                                 "O banco de dados precisa ser atualizado da versão %1 para a versão %2 do "
                                                 "esquema, mas outra sessão o mantém ocupado (outra estação o está "
                                                 "atualizando ou usando). Nada foi alterado; tente novamente em instantes."))
                            .arg(feita.de)
                            .arg(atual));
    } catch (const EDatabaseError &e) {
        if (!feita.copia.isEmpty())
            QDir(feita.copia).removeRecursively();
        if (conn.isPostgreSQL() && e.codigo() == QLatin1String(kSemPermissao))
            throw Exception(naoAtualizado(feita.de, atual, semPermissaoParaAtualizar(conn)));
        throw Exception(naoAtualizado(feita.de, atual, e.mensagem()));
    } catch (...) {
        if (!feita.copia.isEmpty())
            QDir(feita.copia).removeRecursively();
        throw;
    }
    if (opcoes.aoAtualizar)
        opcoes.aoAtualizar(feita);
}

QString textoAtualizacao(const AtualizacaoEsquema &a)
{
    if (a.copia.isEmpty())
        return traduz(QT_TRANSLATE_NOOP("VersaoEsquema", "Banco de dados atualizado da versão %1 para a versão %2 do esquema."))
            .arg(a.de)
            .arg(a.para);
    return traduz(QT_TRANSLATE_NOOP("VersaoEsquema", "Banco de dados atualizado da versão %1 para a versão %2 do esquema; "
                                                     "os arquivos anteriores estão copiados em %3."))
        .arg(a.de)
        .arg(a.para)
        .arg(QDir::toNativeSeparators(a.copia));
}

} // namespace kalve::server
