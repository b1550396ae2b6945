/*
 * Builds the values shared by every row of an overtime batch and hands them, with the Over01
 * insert, to EmployeeRows::Write, which gets the employee codes. The header states that the run is
 * one transaction.
 */
#include "overtime/engine/OvertimeBatch.h"

#include "platform/data/SqlValue.h"

namespace OvertimeBatch {

// Seconds are dropped: a start of 18:30:45 is stored as 18:30.
OvertimeBatchOutcome Run(Database& db, const QStringList& empNos, const OvertimeBatchEntry& entry)
{
    // Start and end are kept to the minute.
    const QVariantList row{SqlValue::fromDate(entry.day),
                           SqlValue::fromTime(QTime(entry.begin.hour(), entry.begin.minute())),
                           SqlValue::fromTime(QTime(entry.end.hour(), entry.end.minute())),
                           entry.hours,
                           SqlValue::fromText(entry.account),
                           SqlValue::fromDateTime(entry.stamp)};
    // The insert has seven placeholders but row holds six values, so EmpNo, the first, is filled
    // from the codes in empNos. The column names list the other six in the order of row.
    return EmployeeRows::Write(db, empNos,
                               {{QStringLiteral("INSERT INTO Over01 (EmpNo, OverDate, BegTime, EndTime, OverHours, Account, "
                                                "TransDate) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                                 row,
                                 {QStringLiteral("OverDate"), QStringLiteral("BegTime"), QStringLiteral("EndTime"),
                                  QStringLiteral("OverHours"), QStringLiteral("Account"), QStringLiteral("TransDate")}}});
}

}  // namespace OvertimeBatch
