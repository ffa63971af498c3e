#pragma once
// What one child process measures. Each child opens its own session on a database the parent
// prepared, does the untimed setup, then times one operation and reports it as a JSON object.
#include <QJsonObject>
#include <QString>

namespace kalve::bench {

struct ParametrosCenario {
    QString tipo;            // erp | import | floor | open-list | link | confirm
    QString endereco;        // "sqlite:DIR" or "postgres:CONNINFO"
    QString arquivo;         // import: the return file
    QString leiaute;         // import: bradesco240 | bradesco500 | santander240
    qint64 esperado = 0;     // open-list: the rows the list must have
    int pendentes = 1000;    // link: items whose title link is removed before the button;
                             // confirm: items left linked, to be confirmed
    int linhasPorInsert = 0;     // erp; 0: the backend's best
};

// Keys: segundos, linhas, vinculados, picoMB, picoDaFase (false when the peak covers the setup
// too), obs; erro when a check failed after the measurement. Throws when nothing could be measured.
QJsonObject executaCenario(const ParametrosCenario &p);

} // namespace kalve::bench
