/*
 * Reads the holiday dates of Rule01 and switches one date between holiday and working day. The
 * table is the only state, so each call decides from what is stored at that moment.
 */
#include "masterdata/engine/HolidayCalendar.h"

#include "platform/data/SqlValue.h"

namespace HolidayCalendar {

ValueOutcome<QList<QDate>> ReadHolidays(Database& db)
{
    QString failure;
    const SqlRows rows = db.query(QStringLiteral("SELECT hymd FROM Rule01 ORDER BY rowid"), {}, &failure);
    if (!failure.isEmpty()) return Outcome::failure<ValueOutcome<QList<QDate>>>(failure);
    QList<QDate> days;
    for (const QVariantList& row : rows) {
        const QDate day = SqlValue::toDate(row.first());
        // Rows whose stored value does not read as a date are left out of the list rather than
        // failing it.
        if (day.isValid()) days.append(day);
    }
    return ValueOutcome<QList<QDate>>::of(days);
}

ValueOutcome<Toggled> ToggleHoliday(Database& db, const QDate& day)
{
    const auto fail = [](const QString& text) { return Outcome::failure<ValueOutcome<Toggled>>(text); };
    if (!day.isValid()) return fail(QStringLiteral("日期不正確"));
    const QVariant date = SqlValue::fromDate(day);
    QString failure;
    // The count picks the direction: zero adds one row, and one or more deletes every row of the
    // day.
    const qint64 count = SqlValue::toWhole(db.scalar(QStringLiteral("SELECT count(*) FROM Rule01 WHERE hymd = ?"), {date}, &failure));
    if (!failure.isEmpty()) return fail(failure);
    if (count == 0) {
        const SqlResult added = db.execute(QStringLiteral("INSERT INTO Rule01 (hymd) VALUES (?)"), {date});
        if (!added) return fail(added.error);
        return ValueOutcome<Toggled>::of(Toggled::Marked);
    }
    const SqlResult removed = db.execute(QStringLiteral("DELETE FROM Rule01 WHERE hymd = ?"), {date});
    if (!removed) return fail(removed.error);
    return ValueOutcome<Toggled>::of(Toggled::Unmarked);
}

}  // namespace HolidayCalendar
