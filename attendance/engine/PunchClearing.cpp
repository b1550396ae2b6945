/*
 * Deletes every Atte01 punch dated on or before the given day with a single statement and reports
 * how many rows went. It also builds the message shown afterwards.
 */
#include "attendance/engine/PunchClearing.h"

#include "platform/data/Database.h"
#include "platform/data/SqlValue.h"

PunchClearing::PunchClearing(Database& db) : m_db(db) {}

PunchClearingOutcome PunchClearing::ClearUpTo(const QDate& lastDay)
{
    // An invalid date is refused before any statement runs.
    if (!lastDay.isValid()) return Outcome::failure<PunchClearingOutcome>(QStringLiteral("日期不正確。"));
    // One statement, so a failure deletes nothing.
    const SqlResult result =
        m_db.execute(QStringLiteral("DELETE FROM Atte01 WHERE UseDate <= ?"), {SqlValue::fromDate(lastDay)});
    if (!result) return Outcome::failure<PunchClearingOutcome>(result.error);
    PunchClearingOutcome cleared;
    cleared.rowsDeleted = result.rowsAffected;
    return cleared;
}

QString PunchClearing::ClearedMessage(const QDate& lastDay)
{
    return lastDay.toString(QStringLiteral("yyyy/MM/dd")) + QStringLiteral("前之打卡資料已清除完畢!!");
}
