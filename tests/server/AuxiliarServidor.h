#pragma once
// Small helpers of the server tests: one value from a statement, statements with '?' values.
#include "db/Connection.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace kalve::test {

inline std::string s(const QString &t)
{
    return t.toStdString();
}

// Runs a statement with bound values; fails the test when the server refuses it.
inline QSqlQuery executa(db::Connection &c, const QString &sql, const QVariantList &valores = {})
{
    QSqlQuery q(c.database());
    EXPECT_TRUE(q.prepare(sql)) << s(sql) << ": " << s(q.lastError().text());
    for (const QVariant &v : valores)
        q.addBindValue(v);
    EXPECT_TRUE(q.exec()) << s(sql) << ": " << s(q.lastError().text());
    return q;
}

// First column of the first row (invalid QVariant when there is no row).
inline QVariant valor(db::Connection &c, const QString &sql, const QVariantList &valores = {})
{
    QSqlQuery q = executa(c, sql, valores);
    QVariant v;
    if (q.next())
        v = q.value(0);
    q.finish();
    return v;
}

// The server's raw error text of a statement that must fail (empty when it did not fail).
inline QString erroDe(db::Connection &c, const QString &sql, const QVariantList &valores = {})
{
    QSqlQuery q(c.database());
    if (!q.prepare(sql))
        return db::textoErro(q.lastError());
    for (const QVariant &v : valores)
        q.addBindValue(v);
    if (q.exec() && q.next()) {
        q.finish();
        return QString();
    }
    const QString t = db::textoErro(q.lastError());
    q.finish();
    return t;
}

// Amounts compared in cents: PostgreSQL gives numeric, SQLite REAL.
inline qint64 centavos(const QVariant &v)
{
    return std::llround(v.toDouble() * 100.0);
}

} // namespace kalve::test
