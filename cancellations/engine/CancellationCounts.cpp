/*
 * Rebuilds View01 with one employee's reason counts for a period. The code is first checked by
 * WriteCheck. Then, inside one transaction, View01 is emptied and refilled by a single INSERT ...
 * SELECT. The four slot columns of Canc02 are stacked into one code column, counted per code and
 * joined to Canc01's reasons grouped by code.
 */
#include "cancellations/engine/CancellationCounts.h"

#include "platform/data/Database.h"
#include "platform/data/SqlValue.h"
#include "platform/data/WriteCheck.h"

namespace CancellationCounts {

namespace {

// Each slot of the employee's rows in the period, one row per slot that holds a code.
QString slotCodes()
{
    QStringList perSlot;
    // Each branch takes three placeholders (employee, first day, last day), so the four branches
    // need twelve values.
    for (int slot = 1; slot <= 4; ++slot)
        perSlot.append(QStringLiteral("SELECT CnlNo%1 AS code FROM Canc02 WHERE EmpNo = ? AND CnlDate BETWEEN ? AND ?").arg(slot));
    return perSlot.join(QStringLiteral(" UNION ALL "));
}

}  // namespace

CancellationCountOutcome Count(Database& db, const QString& empNo, const QDate& first, const QDate& last)
{
    const QVariant emp = SqlValue::fromText(empNo);
    if (QString refused = WriteCheck::refusal(QStringLiteral("EmpNo"), emp); !refused.isEmpty()) return Outcome::failure<CancellationCountOutcome>(refused);
    Transaction transaction(db);
    if (!transaction.ok()) return Outcome::failure<CancellationCountOutcome>(transaction.error());
    const SqlResult emptied = db.execute(QStringLiteral("DELETE FROM View01"));
    if (!emptied) return Outcome::failure<CancellationCountOutcome>(emptied.error);
    const QVariant from = SqlValue::fromDate(first);
    const QVariant to = SqlValue::fromDate(last);
    // The first three values fill the constant columns EmpNo, BegDate and EndDate; the loop adds
    // the twelve for the slot branches, fifteen in all.
    QVariantList params{emp, from, to};
    for (int slot = 1; slot <= 4; ++slot) params << emp << from << to;
    // Example: an employee with two days holding A, B, '', '' and A, '', '', '' gets A with 2 and
    // B with 1, provided both codes are in Canc01.
    const SqlResult counted = db.execute(
        QStringLiteral("INSERT INTO View01 (EmpNo, BegDate, EndDate, CnlNo, CnlTimes) "
                       "SELECT ?, ?, ?, r.CnlNo, t.times "
                       "FROM (SELECT CnlNo, min(rowid) AS firstRow FROM Canc01 WHERE CnlNo <> '' GROUP BY CnlNo) r "
                       "JOIN (SELECT code, count(*) AS times FROM (%1) WHERE code <> '' GROUP BY code) t ON t.code = r.CnlNo "
                       "ORDER BY r.firstRow")
            .arg(slotCodes()),
        params);
    if (!counted) return Outcome::failure<CancellationCountOutcome>(counted.error);
    if (!transaction.commit()) return Outcome::failure<CancellationCountOutcome>(transaction.error());
    CancellationCountOutcome outcome;
    // The INSERT's rowsAffected is the number of reasons written, and 0 when no reason was used in
    // the period.
    outcome.reasons = counted.rowsAffected;
    return outcome;
}

}  // namespace CancellationCounts
