#pragma once
// A PostgreSQL server of one test's own (scripts/pg-privado in a temporary folder), which the
// test may stop and start without disturbing the server the other tests share.
#include <QDir>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kalve::test {

class ServidorPrivado {
public:
    ServidorPrivado() : m_pasta(QDir::tempPath() + QStringLiteral("/kalve-pg-proprio.XXXXXX")) {}
    ~ServidorPrivado() { para(); }

    // Starts it (the first time with a fresh cluster); the conninfo of the role "kalve".
    ::testing::AssertionResult inicia()
    {
        QString saida;
        if (!roda({QStringLiteral("start"), m_pasta.path()}, &saida))
            return ::testing::AssertionFailure() << "pg-privado start: " << saida.toStdString();
        conninfo = saida.trimmed();
        return ::testing::AssertionSuccess();
    }
    // immediate: the sessions find the connection closed; fast: each is told "terminating
    // connection due to administrator command" (57P01), as in a restart.
    void para(const QString &modo = QStringLiteral("immediate")) { roda({QStringLiteral("stop"), m_pasta.path(), modo}); }

    // The same database, as the superuser (for roles and grants).
    QString conninfoSuperusuario(const QString &banco) const
    {
        return QStringLiteral("host=%1 port=5432 user=postgres dbname=%2").arg(m_pasta.path(), banco);
    }
    QString conninfoDoBanco(const QString &banco) const
    {
        return QStringLiteral("host=%1 port=5432 user=kalve dbname=%2").arg(m_pasta.path(), banco);
    }

    QString conninfo;

private:
    bool roda(const QStringList &args, QString *saida = nullptr)
    {
        QProcess p;
        p.start(QStringLiteral(KALVE_FONTES "/scripts/pg-privado"), args);
        if (!p.waitForFinished(120000))
            return false;
        if (saida)
            *saida = QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError());
        return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    QTemporaryDir m_pasta;
};

} // namespace kalve::test
