/*
 * Writes one cancellation entry for many employees in a single transaction. For each employee
 * number it deletes that day's Canc02 row and inserts a new one with the entry's four reasons,
 * account and stamp, so a repeated number leaves only one row. The first failing statement returns
 * false with its error and zero written, without committing. Otherwise the count equals the number
 * of employee numbers.
 */
#include "cancellations/CancellationBatch.h"

#include "platform/Database.h"
#include "platform/SqlError.h"
#include "platform/SqlValue.h"

#include <QSqlQuery>

namespace CancellationBatch {

CancellationBatchOutcome Run(Database& db, const QStringList& empNos, const CancellationEntry& entry)
{
    Transaction transaction(db);
    if (!transaction.ok()) return {false, transaction.error(), 0};
    QSqlQuery& remove = db.prepared(QStringLiteral("DELETE FROM Canc02 WHERE EmpNo = ? AND CnlDate = ?"));
    QSqlQuery& insert = db.prepared(QStringLiteral(
        "INSERT INTO Canc02 (EmpNo, CnlDate, CnlNo1, CnlNo2, CnlNo3, CnlNo4, Account, TransDate) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    const QVariant day = SqlValue::fromDate(entry.day);
    const QVariant account = SqlValue::fromText(entry.account);
    const QVariant stamp = SqlValue::fromDateTime(entry.stamp);
    int written = 0;
    for (const QString& empNo : empNos) {
        const QVariant code = SqlValue::fromText(empNo);
        remove.bindValue(0, code);
        remove.bindValue(1, day);
        if (!remove.exec()) return {false, SqlError::describe(remove.lastError()), 0};
        insert.bindValue(0, code);
        insert.bindValue(1, day);
        // Reasons 0 to 3 bind to placeholders 2 to 5, that is CnlNo1 to CnlNo4.
        for (int slot = 0; slot < 4; ++slot) insert.bindValue(2 + slot, SqlValue::fromText(entry.reasons[slot]));
        insert.bindValue(6, account);
        insert.bindValue(7, stamp);
        if (!insert.exec()) {
            const QString failure = SqlError::describe(insert.lastError());
            // The error text is read before finish releases the statement.
            insert.finish();
            return {false, failure, 0};
        }
        ++written;
    }
    insert.finish();
    if (!transaction.commit()) return {false, transaction.error(), 0};
    return {true, QString(), written};
}

}  // namespace CancellationBatch
