/*
 * Reads the day's distinct class-081 punches from AtteTemp, sorted by employee and time, and
 * groups them per employee. Each group's times are paired into overtime rows, which one reused
 * prepared statement inserts into Over01. The first failed insert stops the import and returns its
 * description with the counts reached so far.
 */
#include "attendance/engine/OvertimeFromPunches.h"

#include "platform/data/Database.h"
#include "platform/data/SqlError.h"
#include "platform/data/SqlValue.h"
#include "platform/values/ClockMinutes.h"

#include <QSqlQuery>

namespace {

// A second press within this many minutes is the same punch made twice.
constexpr int kRepeatMinutes = 10;

}  // namespace

OvertimeFromPunches::OvertimeFromPunches(Database& db) : m_db(db) {}

int OvertimeFromPunches::WholeHours(const QTime& begin, const QTime& end)
{
    // The minutes between the two times are floored to whole hours. Example: 18:00 to 20:50 is 170
    // minutes, so 2 hours.
    return ClockMinutes::FloorHours(ClockMinutes::MinutesBetween(begin, end));
}

QList<OvertimeRow> OvertimeFromPunches::PairPunches(const QString& empNo, const QList<QTime>& times)
{
    QList<OvertimeRow> rows;
    // A single time becomes a row with an invalid end and 0 hours. An empty list gives no rows.
    if (times.size() == 1) {
        rows.append({empNo, times.first(), QTime(), 0});
        return rows;
    }
    QTime begin;
    for (const QTime& time : times) {
        if (!begin.isValid()) {
            begin = time;
            continue;
        }
        const int minutes = ClockMinutes::MinutesBetween(begin, time);
        // A press under 10 minutes after the open begin is skipped and the begin kept. So 18:00,
        // 18:05 and 20:00 pair 18:00 with 20:00.
        if (minutes < kRepeatMinutes) continue;
        rows.append({empNo, begin, time, WholeHours(begin, time)});
        // After a pair, the next time opens a new one. A begin still open when the times run out,
        // as 21:00 after 18:00 and 20:00, makes no row.
        begin = QTime();
    }
    return rows;
}

OvertimeOutcome OvertimeFromPunches::ImportOvertime(const QDate& day, const std::function<void()>& employeeDone)
{
    OvertimeOutcome outcome;
    QString error;
    // DISTINCT: two rows of the same time are one punch. The staging table is read straight
    // through and the few function-key punches sorted: walking its EmpNo index for the order
    // would look up every staged punch's row by its own.
    const SqlRows punches = m_db.query(
        QStringLiteral("SELECT DISTINCT EmpNo, UseTime FROM AtteTemp NOT INDEXED WHERE class = '081' AND UseDate = ? "
                       "ORDER BY EmpNo, UseTime"),
        {SqlValue::fromDate(day)}, &error);
    if (!error.isEmpty()) return Outcome::failure<OvertimeOutcome>(error);

    QSqlQuery& insert = m_db.prepared(QStringLiteral(
        "INSERT INTO Over01 (OverDate, EmpNo, BegTime, EndTime, OverHours) VALUES (?, ?, ?, ?, ?)"));
    const QVariant overDate = SqlValue::fromDate(day);
    // Each pass consumes one employee's run of rows. The ORDER BY EmpNo keeps each employee's rows
    // contiguous.
    for (qsizetype first = 0; first < punches.size();) {
        const QString empNo = SqlValue::toText(punches.at(first).at(0));
        QList<QTime> times;
        qsizetype next = first;
        for (; next < punches.size() && SqlValue::toText(punches.at(next).at(0)) == empNo; ++next)
            times.append(SqlValue::toTime(punches.at(next).at(1)));
        first = next;

        for (const OvertimeRow& row : PairPunches(empNo, times)) {
            insert.bindValue(0, overDate);
            insert.bindValue(1, SqlValue::fromText(row.empNo));
            insert.bindValue(2, SqlValue::fromTime(row.begTime));
            insert.bindValue(3, SqlValue::fromTime(row.endTime));
            insert.bindValue(4, row.overHours);
            if (!insert.exec()) {
                const QString failure = SqlError::describe(insert.lastError());
                // finish() ends the statement's active state before the failure returns.
                insert.finish();
                outcome.ok = false;
                outcome.message = failure;
                return outcome;
            }
            ++outcome.rows;
        }
        insert.finish();
        ++outcome.employees;
        // Called once per employee group, even when its times paired into no rows, such as two
        // presses minutes apart.
        if (employeeDone) employeeDone();
    }
    return outcome;
}
