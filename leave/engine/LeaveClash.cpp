#include "leave/engine/LeaveClash.h"

#include "platform/data/SqlValue.h"

namespace LeaveClash {

std::optional<bool> HasLeaveOnDays(Database& db, const QString& empNo, const QDate& from, const QDate& to,
                                   const std::optional<QString>& ownBusNo, QString* error)
{
    if (!from.isValid() || !to.isValid() || from > to) return false;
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
    if (!failure.isEmpty()) {
        if (error) *error = failure;
        return std::nullopt;
    }
    return !found.isNull();
}

}  // namespace LeaveClash
