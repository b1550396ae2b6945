/*
 * Sets each employee's HoliExper in Base06 to whole years of seniority as of a cutoff date, all
 * inside one transaction. Years are the months from first appointment to the cutoff plus the two
 * recorded extra periods, divided by 12. A missing appointment date or a null extra period stops
 * the whole batch at the first such employee, in rowid order, and nothing is committed.
 */
#include "masterdata/SeniorityBatch.h"

#include "masterdata/BatchMessages.h"
#include "platform/Database.h"
#include "platform/SqlError.h"
#include "platform/SqlValue.h"

#include <QSqlError>
#include <QSqlQuery>

namespace SeniorityBatch {

int monthsOfService(const QDate& firstAppointment, const QDate& cutoff)
{
    // Using the day after the cutoff counts a cutoff on a month's last day as a full month: first
    // appointment 2000-03-15 with cutoff 2010-02-28 gives 2010-03-01, so 120 months; cutoff
    // 2010-02-27 gives 119.
    const QDate dayAfter = cutoff.addDays(1);
    // Only years and months are compared, so the day of the month of the first appointment does
    // not matter.
    return (dayAfter.year() * 12 + dayAfter.month()) - (firstAppointment.year() * 12 + firstAppointment.month());
}

int seniorityYears(const QDate& firstAppointment, const QDate& cutoff, long long breakMonths,
                   long long soldierMonths)
{
    const long long total = monthsOfService(firstAppointment, cutoff) + breakMonths + soldierMonths;
    // Integer division drops the remainder: 131 months give 10 years, and a negative total above
    // -12 gives 0.
    return static_cast<int>(total / 12);
}

BatchOutcome Run(Database& db, const QDate& cutoff)
{
    Transaction tx(db);
    if (!tx.ok()) return BatchOutcome::failure(BatchMessages::databaseFailure(tx.error(), BatchMessages::kSeniority));

    QString error;
    const SqlRows employees = db.query(
        QStringLiteral("SELECT rowid, EmpNo, IniArrDate, BreakY, SoldierY FROM Base06 ORDER BY rowid"), {}, &error);
    if (!error.isEmpty()) return BatchOutcome::failure(BatchMessages::databaseFailure(error, BatchMessages::kSeniority));

    QSqlQuery& update = db.prepared(QStringLiteral("UPDATE Base06 SET HoliExper = ? WHERE rowid = ?"));
    for (const QVariantList& row : employees) {
        const QString empNo = SqlValue::toText(row[1]);
        const QDate firstAppointment = SqlValue::toDate(row[2]);
        if (!firstAppointment.isValid())
            return BatchOutcome::failure(BatchMessages::missingValue(empNo, QStringLiteral("初任公職日"),
                                                                     BatchMessages::kSeniority));
        if (row[3].isNull())
            return BatchOutcome::failure(BatchMessages::missingValue(empNo, QStringLiteral("中斷年資"),
                                                                     BatchMessages::kSeniority));
        if (row[4].isNull())
            return BatchOutcome::failure(BatchMessages::missingValue(empNo, QStringLiteral("軍職年資"),
                                                                     BatchMessages::kSeniority));
        // The two extra periods are passed in directly as months and added to the months of
        // service.
        const int years = seniorityYears(firstAppointment, cutoff, SqlValue::toWhole(row[3]), SqlValue::toWhole(row[4]));
        update.bindValue(0, years);
        update.bindValue(1, row[0]);
        if (!update.exec())
            return BatchOutcome::failure(BatchMessages::rowRefused(empNo, SqlError::describe(update.lastError()), BatchMessages::kSeniority));
    }
    if (!tx.commit()) return BatchOutcome::failure(BatchMessages::databaseFailure(tx.error(), BatchMessages::kSeniority));
    // The count is every row read, because any row that cannot be updated ends the run before this
    // point.
    return {true, static_cast<int>(employees.size()), {}};
}

}  // namespace SeniorityBatch
