/*
 * Builds the one row every chosen employee receives, then hands it to EmployeeRows::Write. Write
 * runs a delete of that employee's rows for the day before the insert.
 */
#include "cancellations/engine/CancellationBatch.h"

#include "platform/data/SqlValue.h"

namespace CancellationBatch {

CancellationBatchOutcome Run(Database& db, const QStringList& empNos, const CancellationEntry& entry)
{
    const QVariant day = SqlValue::fromDate(entry.day);
    // The values leave out EmpNo, as does the column list beside them. They fill the seven
    // placeholders after the first, in the order CnlDate to TransDate.
    QVariantList row{day};
    // All four reason slots are appended as typed, so an empty slot is stored as its empty text.
    for (const QString& reason : entry.reasons) row.append(SqlValue::fromText(reason));
    row << SqlValue::fromText(entry.account) << SqlValue::fromDateTime(entry.stamp);
    // The employee's rows of that day give way to the one new row.
    return EmployeeRows::Write(
        db, empNos,
        {{QStringLiteral("DELETE FROM Canc02 WHERE EmpNo = ? AND CnlDate = ?"), {day}, {QStringLiteral("CnlDate")}},
         {QStringLiteral("INSERT INTO Canc02 (EmpNo, CnlDate, CnlNo1, CnlNo2, CnlNo3, CnlNo4, Account, "
                         "TransDate) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
          row,
          {QStringLiteral("CnlDate"), QStringLiteral("CnlNo1"), QStringLiteral("CnlNo2"), QStringLiteral("CnlNo3"),
           QStringLiteral("CnlNo4"), QStringLiteral("Account"), QStringLiteral("TransDate")}}});
}

}  // namespace CancellationBatch
