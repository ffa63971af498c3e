#include "KalveServer.h"

#include "Scripts.h"
#include "db/Erros.h"
#include "db/Query.h"
#include "db/Transacao.h"
#include "sqlite/RotinasSQLite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>
#include <QVariant>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <iterator>
#include <optional>

// The scripts are compiled into this static library; nothing else references them, so they are
// registered by hand before the first use.
static void iniciaRecursos()
{
    Q_INIT_RESOURCE(server);
}

namespace kalve::server {

namespace {

// The ERP schemas; on SQLite each is a file of the data folder attached under its name. SQLite
// attaches at most SQLITE_MAX_ATTACHED files (10 in the stock build) besides the main one: nine
// are taken, so a tenth schema is all that remains.
const char *const kEsquemas[] = {"KALVE",     "KALVE_FIN", "KALVE_MAT", "KALVE_FIS", "KALVE_GER",
                                 "KALVE_RH",  "KALVE_VEN", "KALVE_ACAD", "KALVE_PEC"};

QString literalSQL(const QString &s)
{
    return QLatin1Char('\'') + QString(s).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// Opens the session and hands it to its Connection; a session that does not open is removed
// before the error is raised, with no copy of it left for Qt to report as still in use.
std::unique_ptr<db::Connection> conectado(QSqlDatabase &db, const QString &nomeConexao, db::Backend backend)
{
    if (!db.open()) {
        const QSqlError erro = db.lastError();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(nomeConexao);
        if (backend == db::Backend::PostgreSQL && db::servidorForaDoAr(db::textoErro(erro)))
            throw ESemConexao::semServidor(db::textoErro(erro));
        db::lancaErro(erro, backend);
    }
    return std::make_unique<db::Connection>(db, backend);
}

std::unique_ptr<db::Connection> abreSQLite(const QString &dir, const QString &nomeConexao, const OpcoesSessao &opcoes)
{
    if (dir.trimmed().isEmpty())
        throw Exception(QCoreApplication::translate("KalveServer", "Informe a pasta de dados do banco SQLite: sqlite:PASTA."));
    if (!QDir().mkpath(dir))
        throw Exception(QStringLiteral("Não foi possível criar a pasta de dados: ") + dir);
    std::unique_ptr<db::Connection> conn;
    {
        // No copy of the session outlives this block: the Connection that closes it when a step
        // below fails must be its last holder, or Qt reports the connection as still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nomeConexao);
        db.setDatabaseName(QDir(dir).filePath(QStringLiteral("kalve.db")));
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(opcoes.esperaMs));
        conn = conectado(db, nomeConexao, db::Backend::SQLite);
    }
    if (!conn->sqliteHandle())
        throw EDatabaseError(QStringLiteral("O driver SQLite não expôs a conexão."));

    conn->aoFechar(sqlite::registraRotinas(conn->sqliteHandle(), opcoes.usuario));
    // A SQLite built with a lower limit would refuse one ATTACH halfway; say why at once instead.
    const int limite = sqlite3_limit(conn->sqliteHandle(), SQLITE_LIMIT_ATTACHED, -1);
    if (limite < int(std::size(kEsquemas)))
        throw EDatabaseError(QStringLiteral("O SQLite desta instalação anexa no máximo %1 arquivos; o banco precisa de %2.")
                                 .arg(limite)
                                 .arg(std::size(kEsquemas)));
    // journal_mode=DELETE on every file: a commit over several attached files is atomic only so.
    QString pragmas = QStringLiteral("PRAGMA busy_timeout = %1; PRAGMA trusted_schema = ON; "
                                     "PRAGMA journal_mode = DELETE; ")
                          .arg(opcoes.esperaMs);
    for (const char *e : kEsquemas) {
        const QString nome = QString::fromLatin1(e);
        executaSQLite(*conn, QStringLiteral("ATTACH DATABASE %1 AS %2")
                                 .arg(literalSQL(QDir(dir).filePath(nome + QStringLiteral(".db"))), nome));
        pragmas += QStringLiteral("PRAGMA %1.journal_mode = DELETE; ").arg(nome);
    }
    pragmas += QStringLiteral("PRAGMA case_sensitive_like = ON; PRAGMA foreign_keys = ON;");
    executaSQLite(*conn, pragmas);
    return conn;
}

QString conninfoInvalido(const char *motivo, int posicao)
{
    return QCoreApplication::translate("KalveServer", "Texto de conexão do PostgreSQL inválido: %1")
        .arg(QCoreApplication::translate("KalveServer", motivo).arg(posicao));
}

// The keywords this libpq knows.
std::optional<QStringList> chavesDaLibpq()
{
    PQconninfoOption *opcoes = PQconndefaults();
    if (!opcoes)
        return std::nullopt;
    QStringList r;
    for (const PQconninfoOption *o = opcoes; o->keyword; ++o)
        r << QString::fromLatin1(o->keyword);
    PQconninfoFree(opcoes);
    return r;
}

// libpq conninfo: key=value pairs, a value may be quoted with '...' and use \' and \\ inside.
// The text may hold a password, and a mistyped key may be one: a refusal names only the position
// of the pair at fault, never a part of the text.
QList<QPair<QString, QString>> parametrosConninfo(const QString &conninfo)
{
    static const std::optional<QStringList> conhecidas = chavesDaLibpq();
    QList<QPair<QString, QString>> r;
    int i = 0;
    const int n = int(conninfo.size());
    while (i < n) {
        while (i < n && conninfo.at(i).isSpace())
            ++i;
        if (i >= n)
            break;
        const int posicao = int(r.size()) + 1;
        const int ini = i;
        while (i < n && conninfo.at(i) != QLatin1Char('=') && !conninfo.at(i).isSpace())
            ++i;
        const QString chave = conninfo.mid(ini, i - ini).trimmed();
        while (i < n && conninfo.at(i).isSpace())
            ++i;
        if (chave.isEmpty() || i >= n || conninfo.at(i) != QLatin1Char('='))
            throw Exception(conninfoInvalido(QT_TRANSLATE_NOOP("KalveServer", "o %1º parâmetro não tem a forma chave=valor."), posicao));
        if (conhecidas && !conhecidas->contains(chave))
            throw Exception(conninfoInvalido(QT_TRANSLATE_NOOP("KalveServer", "o %1º parâmetro não é um parâmetro de conexão conhecido."), posicao));
        ++i;
        while (i < n && conninfo.at(i).isSpace())
            ++i;
        QString valor;
        if (i < n && conninfo.at(i) == QLatin1Char('\'')) {
            ++i;
            while (i < n && conninfo.at(i) != QLatin1Char('\'')) {
                if (conninfo.at(i) == QLatin1Char('\\') && i + 1 < n)
                    ++i;
                valor += conninfo.at(i++);
            }
            if (i >= n)
                throw Exception(conninfoInvalido(QT_TRANSLATE_NOOP("KalveServer", "o valor do %1º parâmetro abre aspas que não fecha."), posicao));
            ++i;
        } else {
            while (i < n && !conninfo.at(i).isSpace())
                valor += conninfo.at(i++);
        }
        r.append({chave, valor});
    }
    return r;
}

// A value for libpq's own parsing of the options QPSQL passes on as they are; QPSQL turns every ';'
// in them into a space, so a value holding one cannot reach libpq intact.
std::optional<QString> valorParaLibpq(QString valor)
{
    if (valor.contains(QLatin1Char(';')))
        return std::nullopt;
    valor.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + valor + QLatin1Char('\'');
}

std::unique_ptr<db::Connection> abrePostgres(const QString &conninfo, const QString &nomeConexao)
{
    const QList<QPair<QString, QString>> parametros = parametrosConninfo(conninfo);
    static const QStringList proprias{QStringLiteral("host"), QStringLiteral("port"), QStringLiteral("dbname"),
                                      QStringLiteral("user"), QStringLiteral("password")};
    QStringList opcoes;
    for (int i = 0; i < parametros.size(); ++i) {
        const auto &[chave, valor] = parametros[i];
        if (proprias.contains(chave))
            continue;
        const std::optional<QString> v = valorParaLibpq(valor);
        if (!v)
            throw Exception(conninfoInvalido(QT_TRANSLATE_NOOP("KalveServer", "o valor do %1º parâmetro contém ';', que não é aceito."), i + 1));
        opcoes << chave + QLatin1Char('=') + *v;
    }
    std::unique_ptr<db::Connection> conn;
    {
        // As on SQLite: the Connection must be the last holder of the session (see abreSQLite).
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nomeConexao);
        for (const auto &[chave, valor] : parametros) {
            if (chave == QLatin1String("host"))
                db.setHostName(valor);
            else if (chave == QLatin1String("port"))
                db.setPort(valor.toInt());
            else if (chave == QLatin1String("dbname"))
                db.setDatabaseName(valor);
            else if (chave == QLatin1String("user"))
                db.setUserName(valor);
            else if (chave == QLatin1String("password"))
                db.setPassword(valor);
        }
        if (!opcoes.isEmpty())
            db.setConnectOptions(opcoes.join(QLatin1Char(';')));
        // libpq's text names host and database, never the password.
        conn = conectado(db, nomeConexao, db::Backend::PostgreSQL);
    }
    conn->executa(QStringLiteral("SET search_path = kalve, public"));
    conn->executa(QStringLiteral("SET DateStyle = 'ISO, DMY'"));
    // The ERP's statements are lists of some thousand rows, whose plans the server would compile
    // with LLVM once their estimate passes jit_above_cost: about 0.2 s of compiling for a statement
    // that runs in less (the DDA list of 10,000 items, which computes its open amount per row,
    // sits at the default threshold).
    conn->executa(QStringLiteral("SET jit = off"));
    // QtSql sends date-times as UTC: the session must know the workstation's zone to store them
    // as the local times the user sees.
    const QString zona = QString::fromUtf8(QTimeZone::systemTimeZoneId());
    static const QRegularExpression nomeZona(QStringLiteral("^[A-Za-z0-9_+/-]+$"));
    bool zonaDefinida = false;
    if (nomeZona.match(zona).hasMatch()) {
        try {
            conn->executa(QStringLiteral("SET TimeZone = '%1'").arg(zona));
            zonaDefinida = true;
        } catch (const EDatabaseError &) {
        }
    }
    if (!zonaDefinida) {
        const int segundos = QTimeZone::systemTimeZone().offsetFromUtc(QDateTime::currentDateTime());
        conn->executa(QStringLiteral("SET TIME ZONE INTERVAL '%1%2:%3' HOUR TO MINUTE")
                          .arg(segundos < 0 ? QStringLiteral("-") : QStringLiteral("+"))
                          .arg(qAbs(segundos) / 3600, 2, 10, QLatin1Char('0'))
                          .arg(qAbs(segundos) % 3600 / 60, 2, 10, QLatin1Char('0')));
    }
    return conn;
}

// A new session starts with empty temporary lists, also where a dead session of the same id left
// rows behind (PostgreSQL reuses process ids).
void limpaListasDaSessao(db::Connection &conn)
{
    conn.executa(QStringLiteral("DELETE FROM KALVE.CLAUSULA_IN"));
    conn.executa(QStringLiteral("DELETE FROM KALVE.KALVE_SESSION"));
}

// PostgreSQL creates a schema only for a role with the CREATE privilege on the database (its owner
// and superusers have it); without it the first statement fails as "permission denied for
// database", which tells the user neither what is missing nor who can give it.
QString semPermissaoParaCriar(db::Connection &conn)
{
    db::Query q(conn);
    q.setText(QStringLiteral("SELECT CURRENT_USER PAPEL, CURRENT_DATABASE() BANCO, "
                             "CASE WHEN HAS_DATABASE_PRIVILEGE(CURRENT_DATABASE(), 'CREATE') THEN 1 ELSE 0 END PODE_CRIAR"));
    q.Open();
    const QString papel = q.FieldByName(QStringLiteral("PAPEL")).AsString();
    const QString banco = q.FieldByName(QStringLiteral("BANCO")).AsString();
    if (q.FieldByName(QStringLiteral("PODE_CRIAR")).AsInteger() == 0)
        return QCoreApplication::translate(
                   "KalveServer",
                   "O usuário %1 não pode criar os esquemas do sistema no banco de dados %2: falta-lhe o privilégio "
                   "CREATE nesse banco. Peça a quem administra o PostgreSQL que o conceda (GRANT CREATE ON DATABASE %2 "
                   "TO %1) ou que crie os esquemas com um superusuário ou com o dono do banco. Nada foi criado.")
            .arg(papel, banco);
    return QCoreApplication::translate(
               "KalveServer",
               "O usuário %1 não tem permissão para criar os objetos do sistema no banco de dados %2. Crie-os com um "
               "superusuário ou com o dono do banco. Nada foi criado.")
        .arg(papel, banco);
}

} // namespace

QString script(const QString &nome)
{
    static const bool iniciado = (iniciaRecursos(), true);
    Q_UNUSED(iniciado);
    QFile f(QStringLiteral(":/kalve/server/") + nome);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Script do servidor não encontrado: ") + nome);
    return QString::fromUtf8(f.readAll());
}

// The shared schema text is written for PostgreSQL; SQLite keeps the declared types (the data
// layer reads amounts, dates and date-times by them; NUMERIC affinity stores amounts as REAL and
// leaves 'YYYY-MM-DD' texts alone), and gets a row of KALVE.SEQUENCIA per sequence and the schema
// name on the index instead of on the table.
QString paraSQLite(QString sql)
{
    struct Troca {
        QRegularExpression de;
        QString para;
    };
    static const Troca trocas[] = {
        {QRegularExpression(QStringLiteral("CREATE SEQUENCE\\s+(\\w+\\.\\w+)\\s*;")),
         QStringLiteral("INSERT INTO KALVE.SEQUENCIA (NOME, VALOR) VALUES ('\\1', 0);")},
        {QRegularExpression(QStringLiteral("CREATE (UNIQUE )?INDEX\\s+(IF NOT EXISTS\\s+)?(\\w+)\\s+ON\\s+(\\w+)\\.(\\w+)")),
         QStringLiteral("CREATE \\1INDEX \\2\\4.\\3 ON \\5")},
        {QRegularExpression(QStringLiteral("REFERENCES\\s+\\w+\\.(\\w+)")), QStringLiteral("REFERENCES \\1")},
        {QRegularExpression(QStringLiteral("\\bBYTEA\\b")), QStringLiteral("BLOB")},
        // The key becomes the row's own key (SQLite's INTEGER PRIMARY KEY): a row is found in one
        // B-tree instead of an index and then the table, which a list of thousands of titles
        // pays twice per row. A key with a default stays as it is, since SQLite would ignore it.
        {QRegularExpression(QStringLiteral("\\bBIGINT NOT NULL PRIMARY KEY\\b")), QStringLiteral("INTEGER NOT NULL PRIMARY KEY")},
    };
    for (const Troca &t : trocas)
        sql.replace(t.de, t.para);
    return sql;
}

void executaSQLite(db::Connection &conn, const QString &sql)
{
    char *msg = nullptr;
    const QByteArray texto = sql.toUtf8();
    const int rc = sqlite3_exec(conn.sqliteHandle(), texto.constData(), nullptr, nullptr, &msg);
    if (rc != SQLITE_OK) {
        const QString erro = QString::fromUtf8(msg ? msg : "erro desconhecido");
        sqlite3_free(msg);
        db::lancaErroSQLite(rc, erro);
    }
}

std::unique_ptr<db::Connection> abreBanco(const QString &endereco, const QString &nomeConexao, const OpcoesSessao &opcoes)
{
    std::unique_ptr<db::Connection> conn;
    if (endereco.startsWith(QLatin1String("sqlite:")))
        conn = abreSQLite(endereco.mid(7), nomeConexao, opcoes);
    else if (endereco.startsWith(QLatin1String("postgres:")))
        conn = abrePostgres(endereco.mid(9), nomeConexao);
    else
        throw Exception(QStringLiteral("Banco de dados desconhecido: use sqlite:PASTA ou postgres:CONNINFO."));

    atualizaEsquema(*conn, opcoes);
    if (bancoCriado(*conn))
        limpaListasDaSessao(*conn);
    lembraSessao(*conn);
    return conn;
}

void lembraSessao(db::Connection &conn)
{
    // SQLite's session lives in this process, with its routines: it is never lost.
    if (!conn.isPostgreSQL())
        return;
    conn.exigeSessao();
    QList<QPair<QString, QString>> ajustes;
    QSqlQuery q(conn.database());
    // Every SET of the session, and the server routines' own settings (current company, screen),
    // which pg_settings does not list; the role and what belongs to one transaction only are not
    // settings to copy.
    if (!q.exec(QStringLiteral("SELECT name, setting FROM pg_settings WHERE source = 'session' "
                               "AND name NOT IN ('role', 'session_authorization') "
                               "AND name NOT LIKE 'transaction\\_%' "
                               "UNION ALL SELECT n, current_setting(n, true) FROM (VALUES ('kalve.empresa'), "
                               "('kalve.tela')) AS p(n) WHERE current_setting(n, true) IS NOT NULL")))
        conn.lancaErro(q.lastError());
    while (q.next())
        ajustes.append({q.value(0).toString(), q.value(1).toString()});
    if (!q.exec(QStringLiteral("SELECT CASE WHEN current_user <> session_user THEN CAST(current_user AS TEXT) END")))
        conn.lancaErro(q.lastError());
    const QString papel = q.next() ? q.value(0).toString() : QString();
    q.finish();
    conn.refazNaReconexao(QStringLiteral("sessao"), [ajustes, papel](db::Connection &c) {
        if (bancoCriado(c))
            limpaListasDaSessao(c);
        if (!papel.isEmpty())
            c.executa(QStringLiteral("SET ROLE \"%1\"").arg(QString(papel).replace(QLatin1Char('"'), QStringLiteral("\"\""))));
        for (const auto &[nome, valor] : ajustes) {
            QSqlQuery s(c.database());
            s.prepare(QStringLiteral("SELECT set_config(?, ?, false)"));
            s.addBindValue(nome);
            s.addBindValue(valor);
            if (!s.exec())
                c.lancaErro(s.lastError());
        }
    });
}

bool bancoCriado(db::Connection &conn)
{
    QSqlQuery q(conn.database());
    const QString sql = conn.isPostgreSQL()
                            ? QStringLiteral("SELECT CASE WHEN to_regclass('kalve_fin.titulo_pagar') IS NULL THEN 0 ELSE 1 END")
                            : QStringLiteral("SELECT COUNT(*) FROM KALVE_FIN.sqlite_master "
                                             "WHERE type = 'table' AND UPPER(name) = 'TITULO_PAGAR'");
    if (!q.exec(sql))
        conn.lancaErro(q.lastError());
    const bool criado = q.next() && q.value(0).toInt() > 0;
    q.finish();
    return criado;
}

void criaBanco(db::Connection &conn)
{
    if (bancoCriado(conn))
        throw Exception(QStringLiteral("O banco de dados já foi criado."));
    try {
        db::Transacao transacao(conn);
        if (conn.isPostgreSQL()) {
            QString sql = script(QStringLiteral("postgres/esquemas.sql"));
            sql += script(QStringLiteral("comum/tabelas.sql"));
            sql += script(QStringLiteral("postgres/rotinas.sql"));
            sql += script(QStringLiteral("postgres/dda.sql"));
            sql += script(QStringLiteral("postgres/custo.sql"));
            sql += script(QStringLiteral("comum/dados.sql"));
            conn.executa(sql);
        } else {
            QString sql = script(QStringLiteral("sqlite/base.sql"));
            sql += paraSQLite(script(QStringLiteral("comum/tabelas.sql")));
            sql += script(QStringLiteral("sqlite/gatilhos.sql"));
            sql += paraSQLite(script(QStringLiteral("comum/dados.sql")));
            executaSQLite(conn, sql);
        }
        registraVersao(conn, versaoEsquemaAtual());
        transacao.confirma();
    } catch (const EDatabaseError &e) {
        if (conn.isPostgreSQL() && e.codigo() == QLatin1String(kSemPermissao))
            throw Exception(semPermissaoParaCriar(conn));
        throw;
    }
    if (conn.isPostgreSQL())
        conn.executa(QStringLiteral("SET search_path = kalve, public"));
}

} // namespace kalve::server
