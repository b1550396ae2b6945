#pragma once
// Every table of a database file as stored, for tests that a command wrote nothing but what it
// should: each row under its rowid, each value as SQLite's typeof() and quote() give it
// ("integer:5", "real:7.25", "text:'𠀋'", "null:NULL"), so that a number stored as text, a
// real turned whole or a Null turned '' shows as a difference.
#include "platform/data/Database.h"

#include <QStringList>
#include <map>

namespace StoredTables {

struct Table {
    QStringList columns;
    std::map<qint64, QStringList> rows;  // by rowid, the values in the order of `columns`

    // The value of `column` in row `rowid`, or null when either is missing.
    QString* cell(qint64 rowid, const QString& column);
};
using Image = std::map<QString, Table>;

// Every table of the file; a table that cannot be read fails the test.
Image read(Database& db);

// The table's rows numbered in the order of their values instead of by rowid: for a table whose
// rows a command writes anew, where only what they hold counts.
void forgetRowids(Table& table);

// What differs from `expected` in `actual`, a line each: "Holi03 row 1 Account: text:'clerk' ->
// text:'admin'", "Base01 row 4: added", "Base01 row 2: gone"; empty when they are the same.
QStringList differences(const Image& expected, const Image& actual);

}  // namespace StoredTables
