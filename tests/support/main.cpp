/*
 * Runs the registered tests under a Qt application object.
 */
#include <gtest/gtest.h>
#ifdef KALVE_TESTE_COM_JANELAS
#include <QApplication>
using Aplicacao = QApplication;
#else
#include <QCoreApplication>
using Aplicacao = QCoreApplication;
#endif

int main(int argc, char **argv)
{
    // QApplication picks its platform on construction, so this comes first.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Aplicacao app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
