/*
 * Tells whether an employee already has leave in Holi04 on any day from `from` to `to`, not
 * counting the rows of ownBusNo. An invalid or reversed range returns false without querying. A
 * failed read returns nullopt and puts the database's message in error.
 */
#include "leave/LeaveClash.h"

#include "platform/SqlValue.h"

namespace LeaveClash {

std::optional<bool> HasLeaveOnDays(Database& db, const QString& empNo, const QDate& from, const QDate& to,
                                   const QString& ownBusNo, QString* error)
{
    if (!from.isValid() || !to.isValid() || from > to) return false;
    QString failure;
    // One range read through the day index; a Null number is another application's too.
    const QVariant found = db.scalar(
        QStringLiteral("SELECT 1 FROM Holi04 WHERE HoliDate BETWEEN ? AND ? AND EmpNo = ? "
                       "AND BusNo IS NOT ? LIMIT 1"),
        {SqlValue::fromDate(from), SqlValue::fromDate(to), SqlValue::fromText(empNo), SqlValue::fromText(ownBusNo)},
        &failure);
    if (!failure.isEmpty()) {
        if (error) *error = failure;
        return std::nullopt;
    }
    return !found.isNull();
}

}  // namespace LeaveClash
