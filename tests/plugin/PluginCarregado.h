#pragma once
// What the host does with the library: the hand-over rows it writes into the session, and the
// built libkalve_dda.so loaded on its own (only its three entry points are seen).
#include "db/Connection.h"
#include "db/Query.h"

#include <QApplication>
#include <QWidget>
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace kalve::test {

inline void gravaEntrega(db::Connection &c, const QString &nome, const QString &valor, int ordem)
{
    db::Query q(c);
    q.setText(QStringLiteral("INSERT INTO KALVE.KALVE_SESSION (NAME, C_VALUE, N_VALUE) VALUES (:N, :V, :O)"));
    q.ParamByName("N").setAsString(nome);
    q.ParamByName("V").setAsString(valor);
    q.ParamByName("O").setAsInteger(ordem);
    q.ExecSQL();
}

// A window the library shows on its own, found by its name.
inline QWidget *janelaDeNivelSuperior(const QString &nome)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == nome)
            return w;
    return nullptr;
}

struct PluginCarregado {
    void *lib = nullptr;
    void (*DBSync)(void *, const char *, void *) = nullptr;
    void (*Ex_F_IntegracaoDDA)(void *, int) = nullptr;
    void (*LibExit)() = nullptr;

    // Loads the library; a failure is reported by the caller's ASSERT.
    ::testing::AssertionResult carrega()
    {
        lib = dlopen(KALVE_PLUGIN_SO, RTLD_NOW | RTLD_LOCAL);
        if (!lib)
            return ::testing::AssertionFailure() << dlerror();
        DBSync = reinterpret_cast<decltype(DBSync)>(dlsym(lib, "DBSync"));
        Ex_F_IntegracaoDDA = reinterpret_cast<decltype(Ex_F_IntegracaoDDA)>(dlsym(lib, "Ex_F_IntegracaoDDA"));
        LibExit = reinterpret_cast<decltype(LibExit)>(dlsym(lib, "LibExit"));
        if (!DBSync || !Ex_F_IntegracaoDDA || !LibExit)
            return ::testing::AssertionFailure() << "entry points missing";
        return ::testing::AssertionSuccess();
    }
    // The host's session, by the name of its Qt connection.
    void sincroniza(db::Connection &c)
    {
        const QByteArray nome = c.connectionName().toUtf8();
        DBSync(nullptr, nome.constData(), nullptr);
    }
};

} // namespace kalve::test
