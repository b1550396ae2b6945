/*
 * Takes an image of every user table of a database with read(), can renumber a table's rows by
 * their content with forgetRowids(), and compares two images with differences(). Values are kept
 * as typed text, so a change of storage class shows as a difference, not only a change of value.
 */
#include "support/StoredTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace StoredTables {

QString* Table::cell(qint64 rowid, const QString& column)
{
    const auto row = rows.find(rowid);
    const qsizetype at = columns.indexOf(column);
    // The pointer points into this table's row list, so it stays valid only while that row and
    // table are unchanged.
    if (row == rows.end() || at < 0) return nullptr;
    return &row->second[at];
}

Image read(Database& db)
{
    Image image;
    QString failure;
    const SqlRows tables =
        db.query(QStringLiteral(
                     "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name"),
                 {}, &failure);
    if (!failure.isEmpty()) ADD_FAILURE() << "the tables cannot be listed: " << failure.toStdString();
    for (const QVariantList& named : tables) {
        const QString name = named.value(0).toString();
        Table& table = image[name];
        table.columns = db.columnNames(name);
        QStringList values;
        for (const QString& column : table.columns)
            values.append(QStringLiteral("typeof(\"%1\") || ':' || quote(\"%1\")").arg(column));
        const SqlRows rows = db.query(
            QStringLiteral("SELECT rowid, %1 FROM \"%2\"").arg(values.join(QStringLiteral(", ")), name), {}, &failure);
        if (!failure.isEmpty()) ADD_FAILURE() << name.toStdString() << " cannot be read: " << failure.toStdString();
        for (const QVariantList& row : rows) {
            QStringList cells;
            // Column 0 is the rowid, which serves as the key, so the cells start at index 1.
            for (qsizetype i = 1; i < row.size(); ++i) cells.append(row.at(i).toString());
            table.rows[row.value(0).toLongLong()] = cells;
        }
    }
    return image;
}

void forgetRowids(Table& table)
{
    std::vector<QStringList> rows;
    for (const auto& [rowid, values] : table.rows) rows.push_back(values);
    // Rows are ordered by their values joined with '|' and then numbered from 1: rows 7 ["b"] and
    // 3 ["a"] become 1 ["a"] and 2 ["b"]. Apply this to the same table in both images before
    // comparing them, because differences() matches rows by their number.
    std::sort(rows.begin(), rows.end(),
              [](const QStringList& a, const QStringList& b) { return a.join('|') < b.join('|'); });
    table.rows.clear();
    for (std::size_t i = 0; i < rows.size(); ++i) table.rows[qint64(i) + 1] = rows[i];
}

QStringList differences(const Image& expected, const Image& actual)
{
    QStringList found;
    for (const auto& [name, table] : actual)
        if (!expected.contains(name)) found.append(name + QStringLiteral(": a table added"));
    for (const auto& [name, want] : expected) {
        const auto have = actual.find(name);
        if (have == actual.end()) {
            found.append(name + QStringLiteral(": gone"));
            continue;
        }
        // Rows are not compared when the columns differ, because their values would not line up.
        if (have->second.columns != want.columns) {
            found.append(name + QStringLiteral(": its columns changed"));
            continue;
        }
        const auto& rows = have->second.rows;
        for (const auto& [rowid, values] : rows)
            if (!want.rows.contains(rowid))
                found.append(QStringLiteral("%1 row %2: added (%3)").arg(name).arg(rowid).arg(values.join(", ")));
        for (const auto& [rowid, values] : want.rows) {
            const auto row = rows.find(rowid);
            if (row == rows.end()) {
                found.append(QStringLiteral("%1 row %2: gone (%3)").arg(name).arg(rowid).arg(values.join(", ")));
                continue;
            }
            for (qsizetype c = 0; c < values.size(); ++c)
                if (row->second.value(c) != values.at(c))
                    found.append(QStringLiteral("%1 row %2 %3: %4 -> %5")
                                     .arg(name)
                                     .arg(rowid)
                                     .arg(want.columns.at(c), values.at(c), row->second.value(c)));
        }
    }
    return found;
}

}  // namespace StoredTables
