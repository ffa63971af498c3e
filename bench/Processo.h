#pragma once
// Child processes with their peak memory, and the peak memory of this process.
#include <QString>
#include <QStringList>

namespace kalve::bench {

struct ExecucaoFilho {
    int codigoSaida = -1;   // -1 when it died of a signal or did not start
    int sinal = 0;
    double segundos = 0;
    double picoMB = 0;      // the child's maximum resident set over its life
    QString erro;           // why it did not start
    bool ok() const { return erro.isEmpty() && sinal == 0 && codigoSaida == 0; }
};

// Runs programa with argumentos and waits for it. Standard input, output and error go to the named
// files when given (the output file is truncated), else are this process's own. ambiente: extra
// "NAME=value" entries over this process's environment.
ExecucaoFilho executaFilho(const QString &programa, const QStringList &argumentos, const QString &entrada = {},
                           const QString &saida = {}, const QString &erros = {}, const QStringList &ambiente = {});

// Peak resident memory of this process (VmHWM), in MB.
double picoMemoriaMB();
// Starts the peak over from the current resident set, so that a phase can be measured alone;
// false when the kernel refused.
bool reiniciaPicoMemoria();

} // namespace kalve::bench
