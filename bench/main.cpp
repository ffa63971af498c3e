// kalve-bench: figures of the DDA import, the list and the linking over a large ERP, on SQLite and
// PostgreSQL. Every scenario runs in a child process of its own, so that its peak memory is its own.
#include "Cenarios.h"
#include "DadosBench.h"
#include "EntradasCheck.h"
#include "dda/gerador/GeradorRetorno.h"
#include "Processo.h"
#include "db/Erros.h"
#include "server/KalveServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <sched.h>
#include <sqlite3.h>
#include <sys/utsname.h>

#include <functional>
#include <optional>

using namespace kalve;
using namespace kalve::bench;

namespace {

// One stream for the whole process, because QTextStream keeps a buffer of its own and two over
// stdout could mix their text. Callers flush before a long step, or the text would appear only
// after it.
QTextStream &saida()
{
    static QTextStream s(stdout);
    return s;
}

QTextStream &erro()
{
    static QTextStream s(stderr);
    return s;
}

QString numero(double v, int casas) { return QString::number(v, 'f', casas); }

// Blanks go in from the right: 1234567 gets one at position 4, then at 1, giving "1 234 567".
// Stopping before position 0 spares 123456 a leading blank, and the sign is set aside so it does
// not count as a digit.
QString milhares(qint64 v)
{
    QString t = QString::number(v < 0 ? -v : v);
    for (qsizetype i = t.size() - 3; i > 0; i -= 3)
        t.insert(i, QLatin1Char(' '));
    return v < 0 ? QLatin1Char('-') + t : t;
}

// Rows per second: a slow scenario's figure keeps a decimal, which is all it has.
QString porSegundo(double v) { return v >= 100 ? milhares(qint64(v)) : numero(v, 1); }

// ---------------------------------------------------------------- the machine

QString campoDe(const QString &arquivo, const QString &chave)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // The first matching line wins, which suits /proc/cpuinfo, where the model name is repeated
    // for each processor. The key is only compared as a prefix, and an absent key gives an empty
    // text.
    for (const QByteArray &linha : f.readAll().split('\n'))
        if (linha.startsWith(chave.toLatin1())) {
            const qsizetype p = linha.indexOf(':');
            return QString::fromLatin1(linha.mid(p + 1)).trimmed();
        }
    return {};
}

void mostraMaquina(const QString &pastaTrabalho)
{
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    // The affinity mask counts the processors this process may use, which can be fewer than the
    // machine has. Qt's figure serves only when the call fails.
    const int nucleos = sched_getaffinity(0, sizeof cpus, &cpus) == 0 ? CPU_COUNT(&cpus) : QThread::idealThreadCount();
    // MemTotal is in kilobytes, so 16777216 kB becomes 16.0 after two divisions by 1024. An
    // unreadable file shows as 0.0.
    const double ramGB = campoDe(QStringLiteral("/proc/meminfo"), QStringLiteral("MemTotal")).split(QLatin1Char(' ')).value(0).toDouble() /
                         1024.0 / 1024.0;
    utsname u{};
    uname(&u);
    QTextStream &o = saida();
    o << "Máquina: " << nucleos << " CPU(s) (nproc), " << campoDe(QStringLiteral("/proc/cpuinfo"), QStringLiteral("model name"))
      << ", " << numero(ramGB, 1) << " GB de RAM, " << u.sysname << ' ' << u.release << "\n";
    o << "Qt " << qVersion() << ", SQLite " << sqlite3_libversion() << "\n";
    o << "Pasta de trabalho: " << pastaTrabalho << "\n";
    o.flush();
}

// ---------------------------------------------------------------- databases

QString comBanco(const QString &conninfo, const QString &banco)
{
    // Expects the key=value form with no blanks inside a value, since it splits at blanks. "host=h
    // dbname=a user=u" with the database x becomes "host=h user=u dbname=x".
    QStringList partes;
    for (const QString &p : conninfo.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (!p.startsWith(QLatin1String("dbname=")))
            partes << p;
    partes << QStringLiteral("dbname=") + banco;
    return partes.join(QLatin1Char(' '));
}

// The databases of one backend: an empty one for the ERP, and copies of earlier ones for the
// scenarios (a folder copy on SQLite, CREATE DATABASE ... TEMPLATE on PostgreSQL).
class Bancos {
public:
    // The process id in the prefix keeps two runs on one server apart: in process 412 the name erp
    // stands for kb412_erp. SQLite does not use the prefix; there the folder keeps the databases
    // apart.
    Bancos(db::Backend backend, const QString &pasta, const QString &conninfo)
        : m_backend(backend), m_pasta(pasta), m_conninfo(conninfo),
          m_prefixo(QStringLiteral("kb%1_").arg(QCoreApplication::applicationPid()))
    {
    }
    ~Bancos()
    {
        // Loops over a copy because remove() takes names out of m_criados. The try sits inside the
        // loop so that one failure neither stops the others nor leaves the destructor as an
        // exception.
        for (const QString &n : QStringList(m_criados))
            try {
                remove(n);
            } catch (const std::exception &) {
                // a leftover copy in a private server or a work folder is harmless
            }
    }

    db::Backend backend() const { return m_backend; }
    bool postgres() const { return m_backend == db::Backend::PostgreSQL; }

    // Only builds the address; the database may not exist yet. For SQLite it names a folder inside
    // the work folder, not a database file.
    QString endereco(const QString &nome) const
    {
        return postgres() ? QStringLiteral("postgres:") + comBanco(m_conninfo, m_prefixo + nome)
                          : QStringLiteral("sqlite:") + QDir(m_pasta).filePath(nome);
    }

    QString novo(const QString &nome)
    {
        // With a --work folder used before, a database of this name may be left over, and the ERP
        // has to start from an empty one.
        remove(nome);
        if (postgres())
            adm(QStringLiteral("CREATE DATABASE %1").arg(m_prefixo + nome));
        else if (!QDir().mkpath(QDir(m_pasta).filePath(nome)))
            throw Exception(QStringLiteral("não foi possível criar ") + QDir(m_pasta).filePath(nome));
        // Registered only once creation has succeeded. The remove() above also took out any
        // earlier entry, so a name is listed once at most.
        m_criados << nome;
        return endereco(nome);
    }

    // The origin must be at rest: PostgreSQL refuses a template that has other sessions, and the
    // folder copy takes the files as they are at that moment. Scenarios meet this by running in
    // child processes that have ended before the next copy is made.
    QString copia(const QString &origem, const QString &nome)
    {
        remove(nome);
        if (postgres()) {
            adm(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(m_prefixo + nome, m_prefixo + origem));
        } else {
            const QDir de(QDir(m_pasta).filePath(origem));
            const QString para = QDir(m_pasta).filePath(nome);
            QDir().mkpath(para);
            // QFile::copy does not overwrite, so the remove() at the top is needed here too. Only
            // files directly in the folder are copied, not subfolders.
            for (const QString &f : de.entryList(QDir::Files))
                if (!QFile::copy(de.filePath(f), QDir(para).filePath(f)))
                    throw Exception(QStringLiteral("não foi possível copiar ") + de.filePath(f));
        }
        m_criados << nome;
        return endereco(nome);
    }

    void remove(const QString &nome)
    {
        // FORCE ends sessions still connected, which would otherwise block the drop. A database or
        // folder that does not exist is no error, so callers may remove a name without knowing
        // whether it was created.
        if (postgres())
            adm(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_prefixo + nome));
        else
            QDir(QDir(m_pasta).filePath(nome)).removeRecursively();
        m_criados.removeAll(nome);
    }

    // What the figures depend on besides the code.
    QString descricao()
    {
        if (!postgres()) {
            const QString sonda = QDir(m_pasta).filePath(QStringLiteral("sonda"));
            QStringList partes;
            {
                // The inner block closes this connection before its folder is deleted. The
                // settings are read through abreBanco because synchronous belongs to the
                // connection and not to the database file.
                auto c = server::abreBanco(QStringLiteral("sqlite:") + sonda, QStringLiteral("kb_sonda"));
                QSqlQuery q(c->database());
                if (q.exec(QStringLiteral("PRAGMA journal_mode")) && q.next())
                    partes << QStringLiteral("journal_mode=") + q.value(0).toString();
                if (q.exec(QStringLiteral("PRAGMA synchronous")) && q.next())
                    partes << QStringLiteral("synchronous=") +
                                  QStringList{QStringLiteral("OFF"), QStringLiteral("NORMAL"), QStringLiteral("FULL"),
                                              QStringLiteral("EXTRA")}
                                      .value(q.value(0).toInt(), q.value(0).toString());
            }
            QDir(sonda).removeRecursively();
            return QStringLiteral("SQLite %1 (%2)").arg(QLatin1String(sqlite3_libversion()), partes.join(QStringLiteral(", ")));
        }
        auto c = server::abreBanco(QStringLiteral("postgres:") + m_conninfo, QStringLiteral("kb_adm"));
        QSqlQuery q(c->database());
        QStringList partes;
        // A setting that the server does not know makes SHOW fail and is simply left out of the
        // description.
        for (const char *s : {"server_version", "fsync", "synchronous_commit", "full_page_writes", "shared_buffers", "work_mem"}) {
            if (q.exec(QStringLiteral("SHOW %1").arg(QLatin1String(s))) && q.next())
                partes << QStringLiteral("%1=%2").arg(QLatin1String(s), q.value(0).toString());
        }
        return QStringLiteral("PostgreSQL (%1)").arg(partes.join(QStringLiteral(", ")));
    }

private:
    void adm(const QString &sql)
    {
        // An autovacuum worker still on the template makes CREATE DATABASE fail for a moment.
        for (int tentativa = 1;; ++tentativa) {
            // Each attempt opens a new connection to the database named in the conninfo, not to
            // one created here, because PostgreSQL cannot drop the database a session is connected
            // to.
            try {
                auto c = server::abreBanco(QStringLiteral("postgres:") + m_conninfo, QStringLiteral("kb_adm"));
                c->executa(QStringLiteral("SET client_min_messages = warning"));
                c->executa(sql);
                return;
            } catch (const EDatabaseError &) {
                // Any database error is tried again, lasting ones included, so a real failure
                // shows after four pauses of half a second, about 2 seconds later. The fifth error
                // goes to the caller.
                if (tentativa == 5)
                    throw;
                QThread::msleep(500);
            }
        }
    }

    db::Backend m_backend;
    QString m_pasta;
    QString m_conninfo;
    QString m_prefixo;
    // Names without the prefix, in order of creation; the destructor removes what is still listed.
    QStringList m_criados;
};

// ---------------------------------------------------------------- figures

struct Linha {
    QString cenario;
    QString banco;
    // There are figures to show. It can be true together with a filled erro, when the measurement
    // ended but something else about the scenario failed.
    bool medido = false;
    // The scenario does not apply here, for instance because the tool is missing. Such a row is
    // not an error and leaves the exit code alone.
    bool na = false;
    double segundos = 0;
    // Here and in the next two fields -1 means no figure, so that a real 0 can still be shown.
    qint64 linhas = -1;
    qint64 vinculados = -1;
    // Seconds of the import over seconds of its floor; filled in on the floor's row, after roda()
    // has returned it.
    double razao = -1;
    double picoMB = 0;
    double arquivoMB = 0;   // import: the size of the return file
    QString obs;
    QString erro;

    // 0 stands for no rate and is not printed; the tests also keep a time of 0 out of the
    // division.
    double porSegundo() const { return linhas > 0 && segundos > 0 ? linhas / segundos : 0; }
};

class Bench {
public:
    // The path of this same program, which roda() starts again with --run for each scenario.
    QString executavel;
    QString pasta;
    QString cli;
    bool rapido = false;
    int confirmados = 1000;   // items of the confirm scenario
    // One row per scenario, in the order they ran. roda(), falha() and acha() hand out references
    // or pointers into this list, and these hold only until the next row is added.
    QList<Linha> linhas;

    QString nomeConfirma() const { return QStringLiteral("confirm-%1").arg(confirmados); }

    // Returns the first row with both names, or null when the scenario was not run on that
    // backend.
    const Linha *acha(const QString &cenario, const QString &banco) const
    {
        for (const Linha &l : linhas)
            if (l.cenario == cenario && l.banco == banco)
                return &l;
        return nullptr;
    }

    // Runs a scenario in a child process; the row is kept and returned.
    Linha &roda(const QString &nome, Bancos &bancos, ParametrosCenario p)
    {
        Linha l;
        l.cenario = nome;
        l.banco = db::nomeBackend(bancos.backend());
        // The name is printed and flushed before the child starts, so a long scenario can be seen
        // running; mostra() later finishes the same line.
        saida() << "  " << nome.leftJustified(22, QLatin1Char('.')) << ' ';
        saida().flush();
        const QString resultado = QDir(pasta).filePath(QStringLiteral("resultado-%1-%2.json").arg(nome, l.banco));
        // If the child died before writing, a file left by an earlier run would be read as its
        // result.
        QFile::remove(resultado);
        QStringList args{QStringLiteral("--run"), p.tipo, QStringLiteral("--db"), p.endereco, QStringLiteral("--resultado"),
                         resultado};
        if (!p.arquivo.isEmpty())
            args << QStringLiteral("--arquivo") << p.arquivo << QStringLiteral("--leiaute") << p.leiaute;
        // 0 means not given. Leaving the option out brings 0 back on the other side, because
        // filho() turns an empty value into 0.
        if (p.esperado > 0)
            args << QStringLiteral("--esperado") << QString::number(p.esperado);
        args << QStringLiteral("--pendentes") << QString::number(p.pendentes);
        if (p.linhasPorInsert > 0)
            args << QStringLiteral("--linhas-por-insert") << QString::number(p.linhasPorInsert);
        const ExecucaoFilho e = executaFilho(executavel, args);

        QFile f(resultado);
        QJsonObject r;
        if (f.open(QIODevice::ReadOnly))
            r = QJsonDocument::fromJson(f.readAll()).object();
        // From the most basic cause to the least telling: it did not start, it died of a signal,
        // it caught an exception and wrote its message, or there is only an exit code. A child
        // that ends with 0 but leaves no result is an error as well.
        if (!e.erro.isEmpty())
            l.erro = e.erro;
        else if (e.sinal)
            l.erro = QStringLiteral("o processo terminou com o sinal %1").arg(e.sinal);
        else if (r.contains(QStringLiteral("erroFatal")))
            l.erro = r.value(QStringLiteral("erroFatal")).toString();
        else if (e.codigoSaida != 0 || r.isEmpty())
            l.erro = QStringLiteral("o processo terminou com o código %1").arg(e.codigoSaida);
        // Figures are kept even when an error was found above, so the table can show both.
        if (r.contains(QStringLiteral("segundos"))) {
            l.medido = true;
            l.segundos = r.value(QStringLiteral("segundos")).toDouble();
            // The default keeps a missing count at -1, distinct from a scenario that worked on 0
            // rows.
            l.linhas = qint64(r.value(QStringLiteral("linhas")).toDouble(-1));
            l.vinculados = qint64(r.value(QStringLiteral("vinculados")).toDouble(-1));
            l.picoMB = r.value(QStringLiteral("picoMB")).toDouble();
            // The child says false when its peak could not be limited to the measured phase; the
            // note then warns that the figure covers the whole process. A missing value counts as
            // true.
            if (!r.value(QStringLiteral("picoDaFase")).toBool(true))
                l.obs = QStringLiteral("pico do processo inteiro");
            // The child's own figure covers only the measured phase; the whole child's is a fallback.
            if (l.picoMB <= 0)
                l.picoMB = e.picoMB;
            const QString obs = r.value(QStringLiteral("obs")).toString();
            if (!obs.isEmpty())
                l.obs = l.obs.isEmpty() ? obs : l.obs + QStringLiteral("; ") + obs;
            if (r.contains(QStringLiteral("arquivoMB"))) {
                l.arquivoMB = r.value(QStringLiteral("arquivoMB")).toDouble();
                l.obs = QStringLiteral("arquivo %1 MB").arg(numero(l.arquivoMB, 1)) +
                        (l.obs.isEmpty() ? QString() : QStringLiteral("; ") + l.obs);
            }
            // A complaint from the scenario itself, used only when the process did not already
            // fail in a way recorded above.
            if (l.erro.isEmpty() && r.contains(QStringLiteral("erro")))
                l.erro = r.value(QStringLiteral("erro")).toString();
        }
        mostra(l);
        linhas << l;
        // The caller gets the stored row, not the local one, so that it can still add the ratio.
        return linhas.last();
    }

    // Adds a row for a scenario that could not run. With medido left false the table shows a dash
    // for it, and the filled error makes the program end with 1.
    Linha &falha(const QString &nome, const QString &banco, const QString &motivo)
    {
        Linha l;
        l.cenario = nome;
        l.banco = banco;
        l.erro = motivo;
        saida() << "  " << nome.leftJustified(22, QLatin1Char('.')) << ' ';
        mostra(l);
        linhas << l;
        return linhas.last();
    }

    // Static because rodaCheck() also uses it for a row it builds itself. It ends a line whose
    // name is already on the screen, and an error takes the place of the notes.
    static void mostra(const Linha &l)
    {
        QTextStream &o = saida();
        if (l.na)
            o << "n/a";
        else if (l.medido)
            o << numero(l.segundos, 2) << " s" << (l.linhas >= 0 ? QStringLiteral(", %1 linhas").arg(milhares(l.linhas)) : QString())
              << (l.porSegundo() > 0 ? QStringLiteral(" (%1/s)").arg(porSegundo(l.porSegundo())) : QString())
              << (l.vinculados >= 0 ? QStringLiteral(", %1 vinculadas").arg(milhares(l.vinculados)) : QString()) << ", pico "
              << numero(l.picoMB, 0) << " MB";
        if (!l.erro.isEmpty())
            o << (l.medido ? "; " : "") << "ERRO: " << l.erro;
        else if (!l.obs.isEmpty())
            o << " (" << l.obs << ")";
        o << "\n";
        o.flush();
    }

    void tabela() const
    {
        const QStringList cab{QStringLiteral("scenario"), QStringLiteral("backend"), QStringLiteral("seconds"),
                              QStringLiteral("rows"),     QStringLiteral("rows/s"),  QStringLiteral("linked"),
                              QStringLiteral("ratio"),    QStringLiteral("peak RSS MB"), QStringLiteral("notes")};
        // All cells are made first, because the width of a column depends on its longest text in
        // any row.
        QList<QStringList> celulas;
        for (const Linha &l : linhas) {
            QStringList c{l.cenario, l.banco};
            if (l.na) {
                // Each branch adds six cells; with the two names and the notes that makes nine, as
                // many as cab and aDireita have. The loops below index by column, so a new column
                // must be added in all these places.
                c << QStringLiteral("n/a") << QString() << QString() << QString() << QString() << QString();
            } else if (!l.medido) {
                c << QStringLiteral("-") << QString() << QString() << QString() << QString() << QString();
            } else {
                c << numero(l.segundos, 3) << (l.linhas >= 0 ? milhares(l.linhas) : QString())
                  << (l.porSegundo() > 0 ? porSegundo(l.porSegundo()) : QString())
                  << (l.vinculados >= 0 ? milhares(l.vinculados) : QString())
                  << (l.razao > 0 ? numero(l.razao, 2) : QString()) << numero(l.picoMB, 0);
            }
            c << (l.erro.isEmpty() ? l.obs : QStringLiteral("ERRO: ") + l.erro);
            celulas << c;
        }
        QList<int> larguras;
        for (int i = 0; i < cab.size(); ++i) {
            int w = int(cab.at(i).size());
            for (const QStringList &c : celulas)
                w = std::max(w, int(c.at(i).size()));
            larguras << w;
        }
        const QList<bool> aDireita{false, false, true, true, true, true, true, true, false};
        auto linha = [&](const QStringList &c) {
            QStringList partes;
            for (int i = 0; i < c.size(); ++i) {
                // The notes come last and are not padded, or one long note would fill the other
                // lines with blanks.
                if (i == c.size() - 1)
                    partes << c.at(i);
                else
                    partes << (aDireita.at(i) ? c.at(i).rightJustified(larguras.at(i)) : c.at(i).leftJustified(larguras.at(i)));
            }
            return partes.join(QStringLiteral("  ")).trimmed();
        };
        QTextStream &o = saida();
        o << "\n" << linha(cab) << "\n";
        QStringList tracos;
        // The last rule has 5 dashes, the length of the word "notes"; the others are as wide as
        // their column.
        for (int i = 0; i < cab.size(); ++i)
            tracos << QString(i == cab.size() - 1 ? 5 : larguras.at(i), QLatin1Char('-'));
        o << tracos.join(QStringLiteral("  ")) << "\n";
        for (const QStringList &c : celulas)
            o << linha(c) << "\n";
        o.flush();
    }

    bool houveErro() const
    {
        for (const Linha &l : linhas)
            if (!l.erro.isEmpty())
                return true;
        return false;
    }

    // Each target with the figures of this run it is judged by, backend by backend.
    void metas() const
    {
        // Backends are taken from the rows themselves. The check row, with "-" as its backend, and
        // the "*" row of a backend that broke off are left out, since no target applies to them.
        QStringList bancos;
        for (const Linha &l : linhas)
            if (l.banco != QLatin1String("-") && l.cenario != QLatin1String("*") && !bancos.contains(l.banco))
                bancos << l.banco;
        // A row with a figure and a failed check shows both: the figure may mean nothing.
        auto veredito = [](const Linha &l, bool ok) {
            return !l.erro.isEmpty() ? QStringLiteral("ERROR") : ok ? QStringLiteral("met") : QStringLiteral("missed");
        };
        // An empty answer means that each scenario named has a measured row. Only then may a
        // target's figura run, because it uses the pointers from acha() without testing them.
        auto semFigura = [&](const QStringList &cenarios, const QString &banco) {
            for (const QString &c : cenarios) {
                const Linha *l = acha(c, banco);
                if (!l)
                    return rapido ? QStringLiteral("not run (--quick)") : QStringLiteral("not run");
                if (!l->medido)
                    return QStringLiteral("%1 not measured").arg(c);
            }
            return QString();
        };
        auto itens = [](const Linha &l) {
            return QStringLiteral("%1 s, %2 items, %3 items/s")
                .arg(numero(l.segundos, 2), milhares(l.linhas), porSegundo(l.porSegundo()));
        };
        struct Meta {
            QString titulo;
            // figura receives the rows in this same order, so l[0] and l[1] in the lambdas depend
            // on it.
            QStringList cenarios;
            std::function<QString(const QList<const Linha *> &)> figura;
        };
        const QList<Meta> lista{
            {QStringLiteral("link-1000 under 1 s"), {QStringLiteral("link-1000")},
             [&](const QList<const Linha *> &l) { return itens(*l[0]) + QStringLiteral(": ") + veredito(*l[0], l[0]->segundos < 1); }},
            {QStringLiteral("confirm-1000 under 5 s"), {nomeConfirma()},
             [&](const QList<const Linha *> &l) {
                 // With another number of items the figures are still shown, but without a
                 // verdict.
                 return itens(*l[0]) + QStringLiteral(": ") +
                        (confirmados == 1000 ? veredito(*l[0], l[0]->segundos < 5)
                                             : QStringLiteral("not judged, the target is for 1 000 items"));
             }},
            {QStringLiteral("import-100k peak RSS under the file's size + 100 MB"), {QStringLiteral("import-100k")},
             [&](const QList<const Linha *> &l) {
                 // A file of 24.0 MB gives a limit of 124.0 MB. The size comes from the child's
                 // result, on the same row as the peak.
                 const double limite = l[0]->arquivoMB + 100;
                 return QStringLiteral("%1 MB, limit %2 + 100 = %3 MB: %4")
                     .arg(numero(l[0]->picoMB, 0), numero(l[0]->arquivoMB, 1), numero(limite, 1),
                          veredito(*l[0], l[0]->picoMB <= limite));
             }},
            {QStringLiteral("import-100k within 2x floor-100k"), {QStringLiteral("import-100k"), QStringLiteral("floor-100k")},
             [&](const QList<const Linha *> &l) {
                 // A floor of 0 seconds gives a ratio of 0, which the test razao > 0 counts as
                 // missed and not as met. The verdict is taken from the floor's row if that one
                 // has an error, else from the import's, so an error in either one shows.
                 const double razao = l[1]->segundos > 0 ? l[0]->segundos / l[1]->segundos : 0;
                 return QStringLiteral("%1 s / %2 s = %3x: %4")
                     .arg(numero(l[0]->segundos, 2), numero(l[1]->segundos, 3), numero(razao, 2),
                          veredito(l[1]->erro.isEmpty() ? *l[0] : *l[1], razao > 0 && razao <= 2));
             }},
            {QStringLiteral("import 100k/10k growth within 12x"), {QStringLiteral("import-100k"), QStringLiteral("import-10k")},
             [&](const QList<const Linha *> &l) {
                 // The larger file has ten times the boletos, so growth in step with the size
                 // gives 10x: 2 s and 20 s are within the target, 2 s and 25 s, or 12.5x, are not.
                 const double razao = l[1]->segundos > 0 ? l[0]->segundos / l[1]->segundos : 0;
                 return QStringLiteral("%1 s / %2 s = %3x: %4")
                     .arg(numero(l[0]->segundos, 2), numero(l[1]->segundos, 3), numero(razao, 1),
                          veredito(l[1]->erro.isEmpty() ? *l[0] : *l[1], razao > 0 && razao <= 12));
             }},
        };
        QTextStream &o = saida();
        o << "\nTargets (figures of this run):\n";
        for (const Meta &m : lista) {
            o << "  " << m.titulo << "\n";
            for (const QString &banco : bancos) {
                o << "    " << banco.leftJustified(12);
                const QString falta = semFigura(m.cenarios, banco);
                if (!falta.isEmpty()) {
                    o << falta << "\n";
                    continue;
                }
                QList<const Linha *> l;
                for (const QString &c : m.cenarios)
                    l << acha(c, banco);
                o << m.figura(l) << "\n";
            }
        }
        o.flush();
    }
};

// ---------------------------------------------------------------- input files

struct Arquivos {
    // With --quick the 100k path stays empty, and the scenarios that would read it are skipped.
    QString bradesco240_10k, bradesco240_100k, bradesco500_10k, santander240_10k;
    QString check;
    qint64 linhasCheck = 0;
};

Arquivos geraArquivos(const QString &pasta, bool rapido)
{
    QTextStream &o = saida();
    QDir().mkpath(pasta);
    const DadosBench dados;
    // One list of models, made for the largest file, serves all of them, since the models of a
    // shorter list are a prefix of it.
    const qint64 maior = rapido ? 10000 : 100000;
    const QList<gerador::ModeloBoleto> modelos = dados.modelos(maior);
    // The share of linkable boletos is counted over the first 10,000 indices, the length of the
    // small files, also when larger ones are made.
    qint64 vinculaveis = 0;
    for (qint64 i = 0; i < 10000; ++i)
        vinculaveis += DadosBench::vinculavel(i);
    o << "Arquivos de retorno (" << numero(100.0 * vinculaveis / 10000, 1)
      << " % dos boletos têm título em aberto; um em três com segmento H no CNAB 240):\n";

    Arquivos a;
    struct Pedido {
        // Points into the Arquivos being filled; the path is stored only after the file was
        // written, so it never names a file whose generation threw.
        QString *destino;
        gerador::LeiauteRetorno leiaute;
        const char *nome;
        qint64 quantidade;
        qint64 numeroRetorno;
    };
    QList<Pedido> pedidos{{&a.bradesco240_10k, gerador::LeiauteRetorno::BradescoCNAB240, "bradesco240", 10000, 1},
                          {&a.bradesco500_10k, gerador::LeiauteRetorno::BradescoCNAB500, "bradesco500", 10000, 1},
                          {&a.santander240_10k, gerador::LeiauteRetorno::SantanderCNAB240, "santander240", 10000, 1}};
    QString b500, s240;
    if (!rapido) {
        pedidos << Pedido{&a.bradesco240_100k, gerador::LeiauteRetorno::BradescoCNAB240, "bradesco240", 100000, 2}
                << Pedido{&b500, gerador::LeiauteRetorno::BradescoCNAB500, "bradesco500", 100000, 2}
                << Pedido{&s240, gerador::LeiauteRetorno::SantanderCNAB240, "santander240", 100000, 2};
    }
    for (const Pedido &p : pedidos) {
        // The count is written in thousands: 100000 boletos of bradesco240 give
        // bradesco240-100k.ret.
        const QString caminho = QDir(pasta).filePath(QStringLiteral("%1-%2k.ret").arg(QLatin1String(p.nome)).arg(p.quantidade / 1000));
        QElapsedTimer t;
        t.start();
        gerador::geraRetorno(caminho, p.leiaute, dados.cabecalho(p.numeroRetorno), p.quantidade,
                          [&](qint64 i) { return gerador::boletoSintetico(i, modelos); });
        *p.destino = caminho;
        o << "  " << QFileInfo(caminho).fileName().leftJustified(22) << milhares(p.quantidade).rightJustified(8)
          << " boletos " << numero(QFileInfo(caminho).size() / 1048576.0, 1).rightJustified(6) << " MB  gerado em "
          << numero(t.nsecsElapsed() / 1e9, 2) << " s\n";
        o.flush();
    }

    // rodaCheck() compares this number with 1000000 to name its scenario, so a new size needs a
    // change there too.
    a.linhasCheck = rapido ? 100000 : 1000000;
    a.check = QDir(pasta).filePath(QStringLiteral("check-%1.txt").arg(a.linhasCheck));
    QElapsedTimer t;
    t.start();
    const ResumoEntradas r = geraEntradasCheck(a.check, a.linhasCheck);
    o << "Entrada do check: " << milhares(r.linhas) << " linhas (" << numero(100.0 * r.validas / r.linhas, 1)
      << " % válidas), " << numero(r.bytes / 1048576.0, 1) << " MB, gerada em " << numero(t.nsecsElapsed() / 1e9, 2) << " s\n";
    o.flush();
    return a;
}

// ---------------------------------------------------------------- the scenarios of one backend

void rodaBackend(Bench &b, Bancos &bancos, const Arquivos &a)
{
    // The databases form a chain: erp is built once, imp10k is a copy with one import in it, and
    // later scenarios work on a copy named x that is dropped straight after. None therefore sees
    // the changes of another, and an import that fails costs only the scenarios that start from
    // it.
    const QString nomeBanco = db::nomeBackend(bancos.backend());
    saida() << "\n" << bancos.descricao() << "\n";
    saida().flush();

    auto cenario = [](const QString &tipo, const QString &endereco) {
        ParametrosCenario p;
        p.tipo = tipo;
        p.endereco = endereco;
        return p;
    };
    auto importacao = [&](const QString &endereco, const QString &arquivo, const QString &leiaute) {
        ParametrosCenario p = cenario(QStringLiteral("import"), endereco);
        p.arquivo = arquivo;
        p.leiaute = leiaute;
        return p;
    };
    // A scenario whose database cannot be prepared is an error of its own row.
    auto prepara = [&](const QString &nome, const std::function<QString()> &f) -> std::optional<QString> {
        try {
            return f();
        } catch (const std::exception &e) {
            // The row for the failure is written here, so a caller that gets nullopt has nothing
            // left to report and only skips the scenario.
            b.falha(nome, nomeBanco, QStringLiteral("banco não preparado: ") + QString::fromUtf8(e.what()));
            return std::nullopt;
        }
    };
    // Gives each scenario that could not start a row of its own, so that the table names
    // everything that is missing and why.
    auto depende = [&](const QStringList &nomes, const QString &de) {
        for (const QString &n : nomes)
            b.falha(n, nomeBanco, QStringLiteral("não medido: %1 falhou").arg(de));
    };

    // The scenarios that start from the imported database. The names must match those used below,
    // or a failed import would report the wrong rows.
    QStringList depois10k{QStringLiteral("floor-10k"), QStringLiteral("open-list-10k"), QStringLiteral("link-1000"),
                          b.nomeConfirma()};
    QStringList importacoes{QStringLiteral("import-10k"), QStringLiteral("import-10k-cnab500"),
                            QStringLiteral("import-10k-santander")};
    if (!b.rapido)
        importacoes << QStringLiteral("import-100k") << QStringLiteral("floor-100k");

    const auto erp = prepara(QStringLiteral("erp-build"), [&] { return bancos.novo(QStringLiteral("erp")); });
    // When preparing failed, the first test keeps the empty optional from being read. Either way
    // erp-build already has its error row, and nothing else can run without the ERP.
    if (!erp || !b.roda(QStringLiteral("erp-build"), bancos, cenario(QStringLiteral("erp"), *erp)).erro.isEmpty()) {
        depende(importacoes + depois10k, QStringLiteral("erp-build"));
        return;
    }

    const auto imp10k = prepara(QStringLiteral("import-10k"), [&] { return bancos.copia(QStringLiteral("erp"), QStringLiteral("imp10k")); });
    const Linha *import10k = nullptr;
    if (imp10k)
        import10k = &b.roda(QStringLiteral("import-10k"), bancos, importacao(*imp10k, a.bradesco240_10k, QStringLiteral("bradesco240")));
    // Null when the copy could not be made. In both cases import-10k has its own row already, and
    // only the scenarios after it are added here.
    if (!import10k || !import10k->erro.isEmpty()) {
        depende(depois10k, QStringLiteral("import-10k"));
    } else {
        // Copied out now because import10k points into b.linhas, which the next roda() may move as
        // it grows.
        const double segundosImport = import10k->segundos;
        if (const auto d = prepara(QStringLiteral("floor-10k"), [&] { return bancos.copia(QStringLiteral("imp10k"), QStringLiteral("x")); })) {
            Linha &l = b.roda(QStringLiteral("floor-10k"), bancos, cenario(QStringLiteral("floor"), *d));
            // An import of 3.0 s over a floor of 1.5 s gives 2.00. Without a time for the floor
            // the ratio stays -1 and is not printed.
            if (l.medido && l.segundos > 0)
                l.razao = segundosImport / l.segundos;
            bancos.remove(QStringLiteral("x"));
        }
        if (const auto d = prepara(QStringLiteral("open-list-10k"), [&] { return bancos.copia(QStringLiteral("imp10k"), QStringLiteral("x")); })) {
            ParametrosCenario p = cenario(QStringLiteral("open-list"), *d);
            // As many as the boletos in the file that was imported into this database.
            p.esperado = 10000;
            b.roda(QStringLiteral("open-list-10k"), bancos, p);
            bancos.remove(QStringLiteral("x"));
        }
        if (const auto d = prepara(QStringLiteral("link-1000"), [&] { return bancos.copia(QStringLiteral("imp10k"), QStringLiteral("x")); })) {
            ParametrosCenario p = cenario(QStringLiteral("link"), *d);
            p.pendentes = 1000;
            b.roda(QStringLiteral("link-1000"), bancos, p);
            bancos.remove(QStringLiteral("x"));
        }
        if (const auto d = prepara(b.nomeConfirma(), [&] { return bancos.copia(QStringLiteral("imp10k"), QStringLiteral("x")); })) {
            ParametrosCenario p = cenario(QStringLiteral("confirm"), *d);
            p.pendentes = b.confirmados;
            b.roda(b.nomeConfirma(), bancos, p);
            bancos.remove(QStringLiteral("x"));
        }
    }
    // Dropped before the next imports to give the disk space back. It stands outside the branches
    // because the database can exist even when its import failed.
    bancos.remove(QStringLiteral("imp10k"));

    const std::pair<const char *, std::pair<QString, const char *>> outros[] = {
        {"import-10k-cnab500", {a.bradesco500_10k, "bradesco500"}},
        {"import-10k-santander", {a.santander240_10k, "santander240"}}};
    // These start from the ERP and not from imp10k, so each layout imports into a database that
    // has had no import.
    for (const auto &[nome, arquivo] : outros) {
        if (const auto d = prepara(QLatin1String(nome), [&] { return bancos.copia(QStringLiteral("erp"), QStringLiteral("x")); })) {
            b.roda(QLatin1String(nome), bancos, importacao(*d, arquivo.first, QLatin1String(arquivo.second)));
            bancos.remove(QStringLiteral("x"));
        }
    }

    if (!b.rapido) {
        const auto imp100k = prepara(QStringLiteral("import-100k"), [&] { return bancos.copia(QStringLiteral("erp"), QStringLiteral("imp100k")); });
        const Linha *import100k = nullptr;
        if (imp100k)
            import100k = &b.roda(QStringLiteral("import-100k"), bancos,
                                 importacao(*imp100k, a.bradesco240_100k, QStringLiteral("bradesco240")));
        if (!import100k || !import100k->erro.isEmpty()) {
            depende({QStringLiteral("floor-100k")}, QStringLiteral("import-100k"));
        } else {
            // Copied for the same reason as the 10k time: the row may move when the next one is
            // added.
            const double segundosImport = import100k->segundos;
            if (const auto d = prepara(QStringLiteral("floor-100k"), [&] { return bancos.copia(QStringLiteral("imp100k"), QStringLiteral("x")); })) {
                Linha &l = b.roda(QStringLiteral("floor-100k"), bancos, cenario(QStringLiteral("floor"), *d));
                if (l.medido && l.segundos > 0)
                    l.razao = segundosImport / l.segundos;
                bancos.remove(QStringLiteral("x"));
            }
        }
        bancos.remove(QStringLiteral("imp100k"));
    }
    bancos.remove(QStringLiteral("erp"));
}

// The checker of the command-line tool reads standard input; its output is thrown away.
void rodaCheck(Bench &b, const Arquivos &a)
{
    const QString nome = QStringLiteral("check-%1").arg(a.linhasCheck == 1000000 ? QStringLiteral("1m") : QStringLiteral("100k"));
    saida() << "\nkalve-dda check: " << b.cli << "\n";
    Linha l;
    l.cenario = nome;
    l.banco = QStringLiteral("-");
    saida() << "  " << nome.leftJustified(22, QLatin1Char('.')) << ' ';
    // A missing tool is marked as not applicable, so the benchmark can run and end with 0 where
    // the tool was not built.
    if (!QFileInfo(b.cli).isExecutable()) {
        l.na = true;
        l.obs = QStringLiteral("kalve-dda não encontrado");
    } else {
        const QString erros = QDir(b.pasta).filePath(QStringLiteral("check.err"));
        // A tool that opens its default database first must not touch the user's.
        const ExecucaoFilho e = executaFilho(b.cli, {QStringLiteral("check")}, a.check, QStringLiteral("/dev/null"), erros,
                                             {QStringLiteral("KALVE_DADOS=") + QDir(b.pasta).filePath(QStringLiteral("cli-dados"))});
        QFile f(erros);
        const QString textoErros = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
        // The unknown-command test needs a failing exit code as well as the text, so the same
        // words printed by a run that worked do not hide its figures.
        if (!e.erro.isEmpty()) {
            l.erro = e.erro;
        } else if (e.codigoSaida != 0 && (textoErros.contains(QLatin1String("desconhecido"), Qt::CaseInsensitive) ||
                                          textoErros.contains(QLatin1String("unknown command"), Qt::CaseInsensitive))) {
            l.na = true;
            l.obs = QStringLiteral("o comando check ainda não existe");
        } else if (e.sinal) {
            l.erro = QStringLiteral("terminou com o sinal %1").arg(e.sinal);
        } else {
            // A non-zero exit code is only noted and not taken as a failure, since the input holds
            // damaged numbers on purpose.
            l.medido = true;
            l.segundos = e.segundos;
            l.linhas = a.linhasCheck;
            // The time and the peak are those of the whole process, start-up included, unlike the
            // scenarios that measure a phase of their own.
            l.picoMB = e.picoMB;
            l.obs = QStringLiteral("saída %1").arg(e.codigoSaida);
            const QString primeira = textoErros.section(QLatin1Char('\n'), 0, 0).trimmed();
            // Only the first line of stderr, cut to 80 characters, so that a talkative tool does
            // not flood the notes.
            if (!primeira.isEmpty())
                l.obs += QStringLiteral("; stderr: ") + primeira.left(80);
        }
    }
    Bench::mostra(l);
    b.linhas << l;
}

// ---------------------------------------------------------------- the two halves of the program

int filho(const QCommandLineParser &p)
{
    // The child's half: it turns the options written by roda() back into parameters, runs one
    // scenario and leaves the result as JSON in the named file.
    ParametrosCenario c;
    c.tipo = p.value(QStringLiteral("run"));
    c.endereco = p.value(QStringLiteral("db"));
    c.arquivo = p.value(QStringLiteral("arquivo"));
    c.leiaute = p.value(QStringLiteral("leiaute"));
    c.esperado = p.value(QStringLiteral("esperado")).toLongLong();
    c.pendentes = p.value(QStringLiteral("pendentes")).toInt();
    c.linhasPorInsert = p.value(QStringLiteral("linhas-por-insert")).toInt();
    QJsonObject r;
    int codigo = 0;
    try {
        r = executaCenario(c);
    } catch (const std::exception &e) {
        // The message travels in the result file, where roda() looks for it before it falls back
        // on the bare exit code.
        r[QStringLiteral("erroFatal")] = QString::fromUtf8(e.what());
        codigo = 1;
    }
    QFile f(p.value(QStringLiteral("resultado")));
    // Without the file the parent has only the exit code, so this case has a code of its own, 2
    // instead of 1.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(QJsonDocument(r).toJson()) < 0) {
        erro() << "não foi possível gravar " << f.fileName() << "\n";
        return 2;
    }
    return codigo;
}

// Returns 0 when no row has an error, 1 when one has, and 2 when the options, the server, the work
// folder or the input files stopped the run before the first scenario.
int principal(const QCommandLineParser &p)
{
    QElapsedTimer total;
    total.start();
    const QString escolha = p.value(QStringLiteral("backend"));
    QList<db::Backend> backends;
    if (escolha == QLatin1String("sqlite") || escolha == QLatin1String("both"))
        backends << db::Backend::SQLite;
    if (escolha == QLatin1String("postgres") || escolha == QLatin1String("both"))
        backends << db::Backend::PostgreSQL;
    if (backends.isEmpty()) {
        erro() << "--backend deve ser sqlite, postgres ou both\n";
        return 2;
    }

    // A backend asked for must run: a missing server is an error, never a skipped half.
    QString conninfo;
    if (backends.contains(db::Backend::PostgreSQL)) {
        // The benchmark's own variable wins; the one of the tests is used only when that is empty.
        conninfo = QString::fromLocal8Bit(qgetenv("KALVE_BENCH_PG"));
        if (conninfo.isEmpty())
            conninfo = QString::fromLocal8Bit(qgetenv("KALVE_TEST_PG"));
        if (conninfo.isEmpty()) {
            erro() << "PostgreSQL pedido, mas nem KALVE_BENCH_PG nem KALVE_TEST_PG estão definidos "
                      "(scripts/bench inicia um servidor privado).\n";
            return 2;
        }
        try {
            // The connection is dropped at once. It is opened only to find an unreachable server
            // before the long generation of files begins.
            server::abreBanco(QStringLiteral("postgres:") + conninfo, QStringLiteral("kb_teste"));
        } catch (const std::exception &e) {
            erro() << "Não foi possível conectar ao PostgreSQL (" << conninfo << "): " << QString::fromUtf8(e.what()) << "\n";
            return 2;
        }
    }

    // Declared outside the if so that the folder lives until the function ends. Its destructor
    // also deletes the folder on the early returns.
    std::unique_ptr<QTemporaryDir> temporaria;
    QString pasta = p.value(QStringLiteral("work"));
    if (pasta.isEmpty()) {
        temporaria = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("kalve-bench-XXXXXX")));
        if (!temporaria->isValid()) {
            erro() << "não foi possível criar a pasta temporária\n";
            return 2;
        }
        pasta = temporaria->path();
    }
    QDir().mkpath(pasta);
    // Made absolute so that the paths and database addresses built from it do not depend on the
    // current folder.
    pasta = QDir(pasta).absolutePath();

    Bench b;
    b.executavel = QCoreApplication::applicationFilePath();
    b.pasta = pasta;
    b.rapido = p.isSet(QStringLiteral("quick"));
    if (p.isSet(QStringLiteral("confirmados"))) {
        b.confirmados = p.value(QStringLiteral("confirmados")).toInt();
        if (b.confirmados < 1 || b.confirmados > 5000) {
            erro() << "--confirmados deve estar entre 1 e 5000\n";
            return 2;
        }
    }
    // A given path is relative to the current folder, the default one to the folder of this
    // program. Whether the file exists is checked only in rodaCheck().
    b.cli = p.isSet(QStringLiteral("cli"))
                ? QFileInfo(p.value(QStringLiteral("cli"))).absoluteFilePath()
                : QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../cli/kalve-dda"));
    b.cli = QDir::cleanPath(b.cli);

    mostraMaquina(pasta);
    saida() << "ERP: " << DadosBench::NumeroFornecedores << " fornecedores, " << DadosBench::NumeroTitulos
            << " títulos em aberto" << (b.rapido ? "; --quick: só os arquivos de 10 000 boletos" : "") << "\n\n";
    Arquivos a;
    try {
        a = geraArquivos(QDir(pasta).filePath(QStringLiteral("arquivos")), b.rapido);
    } catch (const std::exception &e) {
        erro() << "Não foi possível gerar os arquivos: " << QString::fromUtf8(e.what()) << "\n";
        return 2;
    }

    for (db::Backend be : backends) {
        try {
            // Lives inside the try, so its destructor drops the remaining databases before the
            // error is recorded and before the next backend starts.
            Bancos bancos(be, QDir(pasta).filePath(QStringLiteral("sqlite")), conninfo);
            rodaBackend(b, bancos, a);
        } catch (const std::exception &e) {
            // The "*" row keeps the failure in the table and in the exit code, while metas()
            // passes over it. The other backend still runs.
            b.falha(QStringLiteral("*"), db::nomeBackend(be), QString::fromUtf8(e.what()));
        }
    }
    rodaCheck(b, a);

    b.tabela();
    saida() << "\nratio: seconds of the import over seconds of its floor, the same item rows written again by the fastest\n"
               "       road of the backend, in one transaction, with the table's indexes in place: COPY FROM STDIN through\n"
               "       libpq on PostgreSQL, one prepared INSERT through the sqlite3 C API on SQLite; the rows are read and\n"
               "       put in that form before the clock starts. 2.00: the import takes twice the floor.\n"
               "rows/s: rows over seconds; for link and confirm, the items worked per second.\n"
               "peak RSS: highest resident memory during the measured phase of the child process.\n";
    b.metas();
    saida() << "Tempo total: " << numero(total.nsecsElapsed() / 1e9, 0) << " s\n";
    saida().flush();
    // A folder given with --work keeps the input files and results and loses only its SQLite
    // databases; a temporary one goes as a whole.
    if (!p.isSet(QStringLiteral("work")) && temporaria)
        temporaria->remove();
    else
        QDir(QDir(pasta).filePath(QStringLiteral("sqlite"))).removeRecursively();
    return b.houveErro() ? 1 : 0;
}

} // namespace

// Both halves share this program and its options: with --run it is the child that measures one
// scenario, without it the parent that starts those children.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kalve-bench"));

    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Mede a importação DDA, a lista e o vínculo sobre um ERP de 20 000 fornecedores e 200 000 títulos.\n"
        "PostgreSQL: conninfo em KALVE_BENCH_PG (ou KALVE_TEST_PG)."));
    p.addHelpOption();
    p.addOption({QStringLiteral("backend"), QStringLiteral("sqlite, postgres ou both (padrão)"), QStringLiteral("banco"),
                 QStringLiteral("both")});
    p.addOption({QStringLiteral("work"), QStringLiteral("pasta de trabalho (padrão: uma pasta temporária)"), QStringLiteral("pasta")});
    p.addOption({QStringLiteral("quick"), QStringLiteral("só os arquivos de 10 000 boletos")});
    p.addOption({QStringLiteral("cli"), QStringLiteral("o kalve-dda do cenário check (padrão: ../cli/kalve-dda)"),
                 QStringLiteral("caminho")});
    p.addOption({QStringLiteral("confirmados"),
                 QStringLiteral("itens vinculados que o cenário confirm confirma (padrão: 1000; outro número muda o nome "
                                "do cenário e o deixa fora da meta)"),
                 QStringLiteral("n")});
    // The private options between roda() and filho(), hidden from the help. A name changed here
    // must be changed in both of them, because the parser rejects options it does not know.
    for (const auto &[nome, valor] : {std::pair{"run", "tipo"}, std::pair{"db", "endereco"}, std::pair{"arquivo", "arquivo"},
                                      std::pair{"leiaute", "leiaute"}, std::pair{"esperado", "n"},
                                      std::pair{"pendentes", "n"}, std::pair{"linhas-por-insert", "n"},
                                      std::pair{"resultado", "arquivo"}}) {
        QCommandLineOption o{QString::fromLatin1(nome), QString(), QString::fromLatin1(valor)};
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        p.addOption(o);
    }
    // Ends the program by itself for --help and for unknown options, so the lines below see only a
    // valid command line.
    p.process(app);

    if (p.isSet(QStringLiteral("run")))
        return filho(p);
    return principal(p);
}
