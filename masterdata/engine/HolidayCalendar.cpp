#include "masterdata/engine/HolidayCalendar.h"

#include "platform/data/SqlValue.h"

namespace HolidayCalendar {

std::optional<QList<QDate>> ReadHolidays(Database& db, QString* error)
{
    QString failure;
    const SqlRows rows = db.query(QStringLiteral("SELECT hymd FROM Rule01 ORDER BY rowid"), {}, &failure);
    if (!failure.isEmpty()) {
        if (error) *error = failure;
        return std::nullopt;
    }
    QList<QDate> days;
    for (const QVariantList& row : rows) {
        const QDate day = SqlValue::toDate(row.first());
        if (day.isValid()) days.append(day);
    }
    return days;
}

std::optional<Toggled> ToggleHoliday(Database& db, const QDate& day, QString* error)
{
    auto fail = [error](const QString& text) -> std::optional<Toggled> {
        if (error) *error = text;
        return std::nullopt;
    };
    if (!day.isValid()) return fail(QStringLiteral("日期不正確"));
    const QVariant date = SqlValue::fromDate(day);
    QString failure;
    const qint64 count = SqlValue::toWhole(db.scalar(QStringLiteral("SELECT count(*) FROM Rule01 WHERE hymd = ?"), {date}, &failure));
    if (!failure.isEmpty()) return fail(failure);
    if (count == 0) {
        const SqlResult added = db.execute(QStringLiteral("INSERT INTO Rule01 (hymd) VALUES (?)"), {date});
        if (!added) return fail(added.error);
        return Toggled::Marked;
    }
    const SqlResult removed = db.execute(QStringLiteral("DELETE FROM Rule01 WHERE hymd = ?"), {date});
    if (!removed) return fail(removed.error);
    return Toggled::Unmarked;
}

}  // namespace HolidayCalendar
