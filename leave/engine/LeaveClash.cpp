#include "leave/engine/LeaveClash.h"

#include "platform/data/SqlValue.h"

namespace LeaveClash {

ValueOutcome<bool> HasLeaveOnDays(Database& db, const QString& empNo, const QDate& from, const QDate& to,
                                  const std::optional<QString>& ownBusNo)
{
    if (!from.isValid() || !to.isValid() || from > to) return ValueOutcome<bool>::of(false);
    QString failure;
    // One range read through the day index. A new application (no number of its own) clashes with
    // every row; a Null number is another application's too.
    QString sql = QStringLiteral("SELECT 1 FROM Holi04 WHERE HoliDate BETWEEN ? AND ? AND EmpNo = ?");
    QVariantList params{SqlValue::fromDate(from), SqlValue::fromDate(to), SqlValue::fromText(empNo)};
    if (ownBusNo) {
        sql += QStringLiteral(" AND BusNo IS NOT ?");
        params.append(SqlValue::fromText(*ownBusNo));
    }
    const QVariant found = db.scalar(sql + QStringLiteral(" LIMIT 1"), params, &failure);
    if (!failure.isEmpty()) return Outcome::failure<ValueOutcome<bool>>(failure);
    return ValueOutcome<bool>::of(!found.isNull());
}

}  // namespace LeaveClash
