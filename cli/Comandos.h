#pragma once
// The commands of kalve-dda that work on a database.
#include <QDate>
#include <QString>

namespace kalve::cli {

struct Opcoes {
    QString endereco;     // sqlite:DIR or postgres:CONNINFO
    QString pastaDados;   // where seed-demo leaves the sample return file
    QString arquivo;      // import
    qint64 empresa = 0;   // import, list, link, confirm, titulo (0: all)
    qint64 chave = 0;     // titulo, historico
    QString pdf;          // historico: the listing's file
    qint64 banco = 0;     // config-boleto: the bank whose lines are listed or copied
    qint64 copiarPara = -1;   // config-boleto: the destination of the copy; -1: no copy
    bool barra = true, linha = true;   // config-boleto: the types copied
    QDate de, ate;        // list, link, confirm
    bool seVazio = false;
    bool sobrepor = false;
    bool desfaz = false;  // confirm
    bool mesmoAssim = false;   // link, confirm: hand over also what may pay a title twice
    bool json = false;
};

// Exit status: 0 done, 1 refused (a check of the system said no; its message went to standard
// error), 2 error.
int executa(const QString &comando, const Opcoes &o);

} // namespace kalve::cli
