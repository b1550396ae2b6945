/*
 * Writes one Over01 record per given employee code inside one transaction; every record shares the
 * same day, times, hours, account and stamp. A failed insert returns at once with the database's
 * description and zero written, leaving the transaction uncommitted. On success the count equals
 * the number of codes given. An empty list writes nothing and reports 0 after committing.
 */
#include "cancellations/OvertimeBatch.h"

#include "platform/Database.h"
#include "platform/SqlError.h"
#include "platform/SqlValue.h"

#include <QSqlQuery>

namespace OvertimeBatch {

OvertimeBatchOutcome Run(Database& db, const QStringList& empNos, const OvertimeBatchEntry& entry)
{
    Transaction transaction(db);
    if (!transaction.ok()) return {false, transaction.error(), 0};
    // The insert is prepared once, then rebound for each employee in the loop.
    QSqlQuery& insert = db.prepared(QStringLiteral(
        "INSERT INTO Over01 (EmpNo, OverDate, BegTime, EndTime, OverHours, Account, TransDate) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    const QVariant day = SqlValue::fromDate(entry.day);
    // Start and end are kept to the minute.
    const QVariant begin = SqlValue::fromTime(QTime(entry.begin.hour(), entry.begin.minute()));
    const QVariant end = SqlValue::fromTime(QTime(entry.end.hour(), entry.end.minute()));
    const QVariant account = SqlValue::fromText(entry.account);
    const QVariant stamp = SqlValue::fromDateTime(entry.stamp);
    int written = 0;
    for (const QString& empNo : empNos) {
        insert.bindValue(0, SqlValue::fromText(empNo));
        insert.bindValue(1, day);
        insert.bindValue(2, begin);
        insert.bindValue(3, end);
        // The hours go in as the number given, without conversion.
        insert.bindValue(4, entry.hours);
        insert.bindValue(5, account);
        insert.bindValue(6, stamp);
        if (!insert.exec()) {
            const QString failure = SqlError::describe(insert.lastError());
            // finish is called on the failing path as well as after the loop, so the prepared
            // statement is released before the function returns.
            insert.finish();
            return {false, failure, 0};
        }
        ++written;
    }
    insert.finish();
    if (!transaction.commit()) return {false, transaction.error(), 0};
    return {true, QString(), written};
}

}  // namespace OvertimeBatch
