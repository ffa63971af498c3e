/*
 * Runs a child process to its end and reports its time, exit state and peak memory; it also reads
 * and resets the peak memory of the calling process through /proc. The argument and environment
 * arrays are built before the spawn and borrow their bytes from lists that must live until it
 * returns. Redirections are opened in the child, so the caller's own streams stay as they are. To
 * measure one phase, reset the peak before it and read it after.
 */
#include "Processo.h"

#include <QElapsedTimer>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace kalve::bench {

ExecucaoFilho executaFilho(const QString &programa, const QStringList &argumentos, const QString &entrada,
                           const QString &saida, const QString &erros, const QStringList &ambiente)
{
    ExecucaoFilho r;
    std::vector<QByteArray> textos;
    textos.push_back(QFile::encodeName(programa));
    for (const QString &a : argumentos)
        textos.push_back(a.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &t : textos)
        argv.push_back(t.data());
    argv.push_back(nullptr);

    std::vector<QByteArray> variaveis;
    for (const QString &v : ambiente)
        variaveis.push_back(v.toLocal8Bit());
    std::vector<char *> envp;
    for (char **e = environ; *e; ++e) {
        const char *igual = std::strchr(*e, '=');
        // The compared length includes the '=', so an extra FOO=1 replaces FOO=2 but leaves
        // FOOBAR=2 alone.
        const size_t n = igual ? size_t(igual - *e) + 1 : std::strlen(*e);
        bool trocada = false;
        for (const QByteArray &v : variaveis)
            trocada = trocada || (size_t(v.size()) >= n && std::strncmp(v.constData(), *e, n) == 0);
        if (!trocada)
            envp.push_back(*e);
    }
    for (QByteArray &v : variaveis)
        envp.push_back(v.data());
    // Both arrays are passed without a count; the null pointer marks their end.
    envp.push_back(nullptr);

    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    const QByteArray fEntrada = QFile::encodeName(entrada), fSaida = QFile::encodeName(saida),
                     fErros = QFile::encodeName(erros);
    if (!entrada.isEmpty())
        posix_spawn_file_actions_addopen(&acoes, 0, fEntrada.constData(), O_RDONLY, 0);
    if (!saida.isEmpty())
        posix_spawn_file_actions_addopen(&acoes, 1, fSaida.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (!erros.isEmpty())
        posix_spawn_file_actions_addopen(&acoes, 2, fErros.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

    QElapsedTimer relogio;
    relogio.start();
    pid_t pid = 0;
    const int falha = posix_spawn(&pid, argv[0], &acoes, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&acoes);
    // posix_spawn returns the error number itself, so the message is made from falha and not from
    // errno.
    if (falha != 0) {
        r.erro = QStringLiteral("não foi possível executar %1: %2").arg(programa, QString::fromLocal8Bit(std::strerror(falha)));
        return r;
    }
    int estado = 0;
    rusage uso{};
    // wait4 gives the usage of this one child, not a total over children. A signal may interrupt
    // the wait, and giving up then would leave the child unreaped.
    while (wait4(pid, &estado, 0, &uso) < 0) {
        if (errno != EINTR) {
            r.erro = QString::fromLocal8Bit(std::strerror(errno));
            return r;
        }
    }
    r.segundos = relogio.nsecsElapsed() / 1e9;
    r.picoMB = uso.ru_maxrss / 1024.0;   // kilobytes on Linux
    if (WIFEXITED(estado))
        r.codigoSaida = WEXITSTATUS(estado);
    else if (WIFSIGNALED(estado))
        r.sinal = WTERMSIG(estado);
    return r;
}

double picoMemoriaMB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    // The kernel gives kilobytes: "VmHWM:  2048 kB" becomes 2. Without such a line the result is
    // 0.
    for (const QByteArray &linha : f.readAll().split('\n'))
        if (linha.startsWith("VmHWM:"))
            return linha.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

bool reiniciaPicoMemoria()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

} // namespace kalve::bench
