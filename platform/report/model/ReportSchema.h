#pragma once
// The columns of a table as the report engine types them, read from the database's own schema:
// the named constraints "Column:kind" give dates, times, Yes/No and numbers; other columns are
// typed by their declared type.
#include "platform/report/model/ReportValue.h"

#include <QSqlDatabase>
#include <QStringList>

#include <optional>
#include <vector>

namespace Report {

struct TableColumns {
    QString table;          // as the database spells it
    QStringList names;      // as the database spells them
    std::vector<ValueKind> kinds;
    // Whether SQL compares the column's stored values as the engine compares values of its kind:
    // text, dates and times in a column of text affinity, numbers and Yes/No in one of numeric
    // affinity. Only such a column's conditions may be left to SQL.
    std::vector<bool> comparedAsItsKind;
    int indexOf(const QString& column) const;  // case-insensitive; -1 when missing
};

// nullopt with *error set when the table does not exist or the schema cannot be read.
std::optional<TableColumns> readTableColumns(QSqlDatabase& db, const QString& table, QString* error);

// "Name" with inner quotes doubled, for names that come from the database's own catalogue.
QString quotedName(const QString& name);

}  // namespace Report
