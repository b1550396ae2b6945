#pragma once
// The two read-only lists of the leave window: one employee's applications, the latest leave
// first; and one employee's leave hours per leave type over a period, from the leave days.
// Hours are summed per leave code first, then named by the first leave type of that code in table
// order, so a code held by two leave-type rows is counted once; leave days whose code has no
// leave type are left out. Amounts are shown in days.hours.
#include "platform/values/Outcome.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>
#include <optional>

class Database;

namespace LeaveBrowsing {

// Applications: a filtered, ordered subset of the applications table; the one value is the
// employee code.
inline const QString kApplicationsTable = QStringLiteral("Holi03");
QString applicationsWhere();
QVariantList applicationsParams(const QString& empNo);

struct Statement {
    QString sql;
    QVariantList params;
};

// Leave hours per type, columns HNo (code), HoliType (name), hh (whole hours), ordered by code.
Statement hoursStatement(const QString& empNo, const QDate& from, const QDate& to);

struct HoursRow {
    QString holiNo;
    QString holiType;
    long long hours = 0;
};
// The rows of hoursStatement.
ValueOutcome<QList<HoursRow>> hoursPerType(Database& db, const QString& empNo, const QDate& from, const QDate& to);

}  // namespace LeaveBrowsing
