/*
 * Formats a stored entry time for display, returning the stored text unchanged when it does not
 * read as a date-time.
 */
#include "kit/engine/EntryTime.h"

#include "platform/data/SqlValue.h"

#include <QDateTime>

namespace EntryTime {

QString text(const QVariant& stored)
{
    const QDateTime moment = SqlValue::toDateTime(stored);
    if (!moment.isValid()) return SqlValue::toText(stored);
    // A stamp at exactly 00:00:00 is also shown as the day alone.
    if (moment.time() == QTime(0, 0)) return moment.toString(QStringLiteral("yyyy/MM/dd"));
    return moment.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
}

}  // namespace EntryTime
