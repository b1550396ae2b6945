/*
 * Recomputes HoliExper for every Base06 row inside one transaction. All employee rows are read
 * first. Each row's whole years then come from seniorityYears and are written back through one
 * prepared UPDATE, bound again for each row. The first row lacking a value ends the run before
 * commit, with a message naming that employee. On success the count returned is the number of rows
 * read, so an empty table commits and reports 0.
 */
#include "masterdata/engine/SeniorityBatch.h"

#include "kit/engine/BatchMessages.h"
#include "platform/data/Database.h"
#include "platform/data/SqlValue.h"

#include <QSqlQuery>
#include <array>
#include <utility>

namespace SeniorityBatch {

int monthsOfService(const QDate& firstAppointment, const QDate& cutoff)
{
    // Counting to the day after the cut-off makes a month-end cut-off reach the next month.
    // Appointment 2000-03-15 with cut-off 2010-03-31 gives (2010*12+4) − (2000*12+3) = 121 months;
    // cut-off 2010-03-30 gives 120. The appointment's day of the month plays no part.
    const QDate dayAfter = cutoff.addDays(1);
    return (dayAfter.year() * 12 + dayAfter.month()) - (firstAppointment.year() * 12 + firstAppointment.month());
}

int seniorityYears(const QDate& firstAppointment, const QDate& cutoff, long long breakMonths,
                   long long soldierMonths)
{
    const long long total = monthsOfService(firstAppointment, cutoff) + breakMonths + soldierMonths;
    // Integer division: 121 months plus 12 interrupted and 0 military months is 133, which gives
    // 11 years.
    return static_cast<int>(total / 12);
}

BatchOutcome Run(Database& db, const QDate& cutoff)
{
    const QString& batch = BatchMessages::kSeniority;
    Transaction tx(db);
    if (!tx.ok()) return BatchOutcome::failure(BatchMessages::databaseFailure(tx.error(), batch));

    QString error;
    const SqlRows employees = db.query(
        QStringLiteral("SELECT rowid, EmpNo, IniArrDate, BreakY, SoldierY FROM Base06 ORDER BY rowid"), {}, &error);
    if (!error.isEmpty()) return BatchOutcome::failure(BatchMessages::databaseFailure(error, batch));

    QSqlQuery& update = db.prepared(QStringLiteral("UPDATE Base06 SET HoliExper = ? WHERE rowid = ?"));
    for (const QVariantList& row : employees) {
        const QString empNo = SqlValue::toText(row[1]);
        const QDate firstAppointment = SqlValue::toDate(row[2]);
        // The first appointment, then the two service periods, as the seniority counts them.
        const std::array<std::pair<bool, const char16_t*>, 3> required{
            {{firstAppointment.isValid(), u"初任公職日"}, {!row[3].isNull(), u"中斷年資"}, {!row[4].isNull(), u"軍職年資"}}};
        // The values are checked in the array's order, so the message names the first one missing.
        for (const auto& [present, valueName] : required)
            if (!present) return BatchOutcome::failure(BatchMessages::missingValue(empNo, QString::fromUtf16(valueName), batch));
        const int years = seniorityYears(firstAppointment, cutoff, SqlValue::toWhole(row[3]), SqlValue::toWhole(row[4]));
        update.bindValue(0, years);
        update.bindValue(1, row[0]);
        if (!update.exec()) return BatchOutcome::failure(BatchMessages::updateFailed(empNo, update.lastError(), batch));
    }
    if (!tx.commit()) return BatchOutcome::failure(BatchMessages::databaseFailure(tx.error(), batch));
    return BatchOutcome::done(static_cast<int>(employees.size()));
}

}  // namespace SeniorityBatch
