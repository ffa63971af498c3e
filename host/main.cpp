// kalve-host: the ERP host. Opens the database session, writes the hand-over rows, loads the
// DDA plug-in and calls its entry points in order.
#include "Hospedeiro.h"

#include "framework/MensagensQt.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kalve-host"));
    // What goes wrong before the library is loaded is shown in a window too.
    kalve::MensagensQt mensagens;
    kalve::Mensagens::instalaPadrao(&mensagens);
    const int r = kalve::executaHospedeiro(QApplication::arguments());
    kalve::Mensagens::instalaPadrao(nullptr);
    return r;
}
