/*
 * Lists who is scheduled on a day and rewrites that day's time slot for chosen employees.
 * ScheduledOn and TimeSlotExists only read, so the list can be shown and the new slot checked
 * before ChangeDay writes it.
 */
#include "masterdata/engine/ScheduleDayChange.h"

#include "platform/data/SqlValue.h"

namespace ScheduleDayChange {

ValueOutcome<std::vector<ScheduledEmployee>> ScheduledOn(Database& db, const QDate& day, const QString& timeFrom,
                                                         const QString& timeTo)
{
    using Scheduled = ValueOutcome<std::vector<ScheduledEmployee>>;
    QString failure;
    const QVariant date = SqlValue::fromDate(day);
    // The inner join drops schedule rows whose employee code has no Base06 row, and a code stored
    // on two Base06 rows lists the day twice.
    const SqlRows rows = db.query(
        QStringLiteral("SELECT r.EmpNo, b.EmpName, r.TimeNo FROM Rule03 r INNER JOIN Base06 b ON b.EmpNo = r.EmpNo "
                       "WHERE r.YMD = ? AND (b.LeaveDate IS NULL OR b.LeaveDate >= ?) AND r.TimeNo BETWEEN ? AND ? "
                       "ORDER BY r.rowid, b.rowid"),
        {date, date, SqlValue::fromText(timeFrom), SqlValue::fromText(timeTo)}, &failure);
    if (!failure.isEmpty()) return Outcome::failure<Scheduled>(failure);
    std::vector<ScheduledEmployee> employees;
    employees.reserve(rows.size());
    for (const QVariantList& row : rows)
        employees.push_back({SqlValue::toText(row.at(0)), SqlValue::toText(row.at(1)), SqlValue::toText(row.at(2))});
    return Scheduled::of(std::move(employees));
}

ValueOutcome<bool> TimeSlotExists(Database& db, const QString& timeNo)
{
    QString failure;
    const QVariant found = db.scalar(QStringLiteral("SELECT count(*) FROM Base04 WHERE TimeNo = ?"),
                                     {SqlValue::fromText(timeNo)}, &failure);
    if (!failure.isEmpty()) return Outcome::failure<ValueOutcome<bool>>(failure);
    // Any count above zero counts, so a code stored twice still reads as existing.
    return ValueOutcome<bool>::of(SqlValue::toWhole(found) > 0);
}

Result ChangeDay(Database& db, const QDate& day, const QStringList& empNos, const QString& timeNo)
{
    Result result;
    Transaction transaction(db);
    if (!transaction.ok()) return Outcome::failure<Result>(transaction.error());
    const QVariant date = SqlValue::fromDate(day);
    const QVariant slot = SqlValue::fromText(timeNo);
    for (const QString& empNo : empNos) {
        const SqlResult changed = db.execute(QStringLiteral("UPDATE Rule03 SET TimeNo = ? WHERE EmpNo = ? AND YMD = ?"),
                                             {slot, SqlValue::fromText(empNo), date});
        // Returning before commit leaves the earlier employees' updates uncommitted along with
        // this one.
        if (!changed) return Outcome::failure<Result>(changed.error);
        // An employee with no Rule03 row for the day adds zero, since only existing rows are
        // updated; one code with two rows on the day adds two.
        result.rowsChanged += changed.rowsAffected;
    }
    if (!transaction.commit()) return Outcome::failure<Result>(transaction.error());
    return result;
}

}  // namespace ScheduleDayChange
