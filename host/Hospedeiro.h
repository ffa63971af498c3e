#pragma once
// The host's run: options, the database session with its hand-over rows, the plug-in loaded and
// its entry points called in order. Apart from main so that tests run it in their own process.
#include <QStringList>

namespace kalve {

// argumentos as the command line gives them (the program's name first). Returns the exit status:
// 0 done, 1 no database created, 2 an error, which is also shown through Mensagens.
int executaHospedeiro(const QStringList &argumentos);

} // namespace kalve
