#pragma once
// Creates a new database file from the table definitions and delivered rows compiled into the
// program (schema/*.sql), with its first account. Refuses to touch a file that already exists.
#include <QString>
#include <QStringList>

namespace SchemaInstaller {

struct FirstAccount {
    QString name;
    QString password;  // stored hashed; never written in the clear
};

bool createDatabase(const QString& filePath, const FirstAccount& account, QString* error);

// The tables the program's database file holds, one schema file each.
QStringList tableNames();
// The tables a file must hold to be taken for the system's database. RowCount came later than
// the first files made in use and only speeds the record counters up, so a file without it is ours.
QStringList requiredTableNames();

// The statements of one schema file, split at the ';' that ends a line.
QStringList splitStatements(const QString& script);

}  // namespace SchemaInstaller
