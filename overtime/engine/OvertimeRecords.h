#pragma once
// What the overtime window reads besides its record sources: an employee's name with the names of
// the title, unit and shift class, the twelve punch times of the employee's day, one employee's
// records newest first and one employee's total hours over a period.
#include "platform/values/Outcome.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <QVariantList>
#include <array>
#include <optional>

class Database;

namespace OvertimeRecords {

struct EmployeeNames {
    QString name;
    QString title;      // "" when the employee's title code names no title
    QString unit;
    QString className;
};
// The first employee with the code; nullopt when there is none, a failure when the tables cannot
// be read.
ValueOutcome<std::optional<EmployeeNames>> Employee(Database& db, const QString& empNo);

// T1 to T12 of the first View02 row of the employee and day (invalid times where empty); nullopt
// when the day has no such row, a failure when the table cannot be read.
ValueOutcome<std::optional<std::array<QTime, 12>>> ReferenceTimes(Database& db, const QString& empNo, const QDate& day);

// The filter of one employee's records on Over01, newest day first.
inline const QString kNewestFirst = QStringLiteral("WHERE EmpNo = ? ORDER BY OverDate DESC, rowid");

// The total of one employee over a period, both days included: at most one row, EmpNo and SubTot.
QString totalSelect();
QVariantList totalParams(const QString& empNo, const QDate& first, const QDate& last);
// The same total read at once; 0 rows gives nullopt.
ValueOutcome<std::optional<double>> Total(Database& db, const QString& empNo, const QDate& first, const QDate& last);

}  // namespace OvertimeRecords
