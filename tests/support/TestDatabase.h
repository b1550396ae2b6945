#pragma once
// A fresh database file built from schema/ in a temporary program folder (<tmp>/DB/Quorin.mdb),
// with Module1::DbPath pointed at it and the shared connection closed. db() is a connection of
// the test's own, for fixtures and checks.
#include "platform/data/Database.h"

#include <QTemporaryDir>

class TestDatabase {
public:
    static inline const QString kAccount = QStringLiteral("admin");
    static inline const QString kPassword = QStringLiteral("test-password");

    TestDatabase();
    ~TestDatabase();

    bool ok() const { return m_ok; }
    QString error() const { return m_error; }
    QString programFolder() const { return m_dir.path(); }
    QString filePath() const;
    Database& db() { return m_db; }

    // Runs statements for a fixture; returns false and keeps the error on the first failure.
    bool exec(const QString& sql, const QVariantList& params = {});
    // The first value of a query; a statement that fails fails the test.
    QVariant scalar(const QString& sql, const QVariantList& params = {});
    // All rows of a table (or SELECT) as text, for comparing whole table contents; a statement
    // that fails fails the test.
    QStringList dump(const QString& tableOrSelect);

private:
    void failLoudly(const QString& failure, const QString& sql);

    QTemporaryDir m_dir;
    Database m_db;
    bool m_ok = false;
    QString m_error;
};
