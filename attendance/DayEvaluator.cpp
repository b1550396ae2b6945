/*
 * Evaluates one day's attendance inside one transaction, the caller's if one is open, otherwise
 * its own. EvaluateDay reads the time slots, the employees scheduled on each, their punches and
 * the day's leave and cancellation records, and builds every row in memory. Only then does it
 * insert into the work, view, exception and attendance tables. ReevaluateDay starts from the day's
 * existing exception rows: it clears their result columns, copies them into the work table,
 * finishes them again with the same rules, and rewrites each employee's exception and attendance
 * rows. Any SQL or rule failure is thrown as a Failure and returned as a failed outcome.
 */
#include "DayEvaluator.h"

#include "AttendanceRowStore.h"
#include "ExceptionRules.h"
#include "PunchWindows.h"
#include "TimeSlotSettings.h"

#include "platform/SqlError.h"
#include "platform/SqlValue.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace {

using namespace AttendanceRowStore;

// Carries a message from any depth of the evaluation up to inTransaction, the only place in this
// file that catches it.
struct Failure {
    QString message;
};

// A forward-only statement of this evaluation; a failure to prepare or run it throws its description.
class Statement {
public:
    // Preparing in the constructor makes a bad statement fail before any row is bound or written.
    Statement(Database& db, const QString& sql) : m_query(db.connection())
    {
        m_query.setForwardOnly(true);
        if (!m_query.prepare(sql)) throw Failure{SqlError::describe(m_query.lastError())};
    }
    QSqlQuery& query() { return m_query; }
    QSqlQuery& run(const QVariantList& params)
    {
        // Binds by position, so params must follow the order of the statement's ? marks.
        for (int i = 0; i < params.size(); ++i) m_query.bindValue(i, params.at(i));
        return run();
    }
    // Runs with whatever was bound last; the insert loops bind through query() and then call this
    // overload.
    QSqlQuery& run()
    {
        if (!m_query.exec()) throw Failure{SqlError::describe(m_query.lastError())};
        return m_query;
    }

private:
    QSqlQuery m_query;
};

// Year, month and day with zero padding, used only in failure messages.
QString dayText(const QDate& day) { return day.toString(QStringLiteral("yyyy/MM/dd")); }

// The time timeSlots in their stored order. A slot without a code is skipped (it would match the
// schedule's days off) and a code met again adds nothing; every slot is checked before anything
// is written.
std::vector<TimeSlotSettings> readTimeSlots(Database& db)
{
    // rowid order keeps the order in which the rows were stored, and that order decides which of
    // two rows with the same code is kept.
    Statement read(db, QStringLiteral("SELECT %1 FROM Base04 ORDER BY rowid").arg(TimeSlotSettings::selectColumns()));
    QSqlQuery& q = read.run();
    std::vector<TimeSlotSettings> timeSlots;
    QSet<QString> seen;
    // Values are copied by position; the count has to match the columns listed by selectColumns(),
    // and the code comes first.
    const int columns = 22;
    while (q.next()) {
        QVariantList row;
        for (int c = 0; c < columns; ++c) row.append(q.value(c));
        const QString code = SqlValue::toText(row.first());
        // The first occurrence of a code wins: of two rows coded A, only the earlier one becomes a
        // slot.
        if (code.isEmpty() || seen.contains(code)) continue;
        TimeSlotSettings settings;
        QString error;
        // One slot that cannot be read aborts the whole evaluation before anything is written.
        if (!TimeSlotSettings::Read(row, &settings, &error)) throw Failure{error};
        seen.insert(code);
        timeSlots.push_back(settings);
    }
    return timeSlots;
}

// The day's leave and cancellation rows, grouped by employee number in rowid order.
struct DayCoverage {
    QHash<QString, std::vector<LeaveDay>> leaves;
    QHash<QString, std::vector<CancelDay>> cancels;

    const std::vector<LeaveDay>& leavesOf(const QString& empNo) const
    {
        // A shared empty list, so an employee with no records gets a valid reference and the hash
        // is left unchanged.
        static const std::vector<LeaveDay> none;
        const auto found = leaves.constFind(empNo);
        return found == leaves.cend() ? none : *found;
    }
    const std::vector<CancelDay>& cancelsOf(const QString& empNo) const
    {
        static const std::vector<CancelDay> none;
        const auto found = cancels.constFind(empNo);
        return found == cancels.cend() ? none : *found;
    }
};

DayCoverage readCoverage(Database& db, const QVariant& day)
{
    DayCoverage coverage;
    Statement leave(db, QStringLiteral("SELECT EmpNo, HoliNo, BegTime, EndTime FROM Holi04 WHERE HoliDate = ? ORDER BY rowid"));
    QSqlQuery& l = leave.run({day});
    while (l.next()) {
        // Start and end times go through secondsOf, the same conversion used for punch times, so
        // the two can be compared.
        LeaveDay row{SqlValue::toText(l.value(1)), secondsOf(l.value(2)), secondsOf(l.value(3))};
        coverage.leaves[SqlValue::toText(l.value(0))].push_back(row);
    }
    Statement cancel(db, QStringLiteral("SELECT EmpNo, CnlNo1, CnlNo2, CnlNo3, CnlNo4 FROM Canc02 WHERE CnlDate = ? ORDER BY rowid"));
    QSqlQuery& c = cancel.run({day});
    while (c.next()) {
        CancelDay row;
        // Each of the four cancellation columns becomes a flag that is set when its text is not
        // empty.
        for (int k = 0; k < 4; ++k) row.reason[k] = !SqlValue::toText(c.value(1 + k)).isEmpty();
        coverage.cancels[SqlValue::toText(c.value(0))].push_back(row);
    }
    return coverage;
}

void finishRow(AttendanceRow& row, const TimeSlotSettings& settings, const DayCoverage& coverage, const QDate& day)
{
    // A false result means a leave record lacks a start or end time; the failure names the
    // employee and the day.
    if (!ExceptionRules::FinishRow(row, settings, coverage.leavesOf(row.EmpNo), coverage.cancelsOf(row.EmpNo)))
        throw Failure{QStringLiteral("員工 %1 在 %2 的請假資料沒有開始或結束時間,無法判斷請假涵蓋的刷卡時段。")
                          .arg(row.EmpNo, dayText(day))};
}

// Runs `work` in the caller's transaction when there is one, otherwise in one of its own.
template <typename Work>
EvaluationOutcome inTransaction(Database& db, Work work)
{
    // Only a transaction begun here is committed here; inside the caller's transaction, committing
    // is left to the caller.
    std::optional<Transaction> own;
    if (!db.inTransaction()) {
        own.emplace(db);
        if (!own->ok()) return {false, own->error(), 0, 0};
    }
    EvaluationOutcome outcome;
    try {
        // A thrown Failure becomes a failed outcome with zero counts; other exception types pass
        // through.
        outcome = work();
    } catch (const Failure& failure) {
        return {false, failure.message, 0, 0};
    }
    // A failed commit is reported as a failure even though the work itself succeeded.
    if (own && !own->commit()) return {false, own->error(), 0, 0};
    return outcome;
}

// A slot's finished rows and their view rows at matching positions, so views[i] belongs to
// rows[i]; settings points into the caller's slot vector.
struct SlotRows {
    const TimeSlotSettings* settings = nullptr;
    std::vector<AttendanceRow> rows;
    std::vector<PunchViewRow> views;
};

}  // namespace

DayEvaluator::DayEvaluator(Database& db) : m_db(db) {}

EvaluationOutcome DayEvaluator::EvaluateDay(const QDate& day, const EvaluationProgress& progress)
{
    // The lambda captures by reference and runs before inTransaction returns, so everything it
    // refers to stays alive.
    return inTransaction(m_db, [&]() -> EvaluationOutcome {
        const QVariant useDate = SqlValue::fromDate(day);
        const std::vector<TimeSlotSettings> timeSlots = readTimeSlots(m_db);

        // The employees scheduled on each slot who have joined and not left by the day.
        QHash<QString, std::vector<QString>> scheduled;
        {
            // The join keeps employees who had arrived by the day and have no leave date, or leave
            // on or after it; the day is bound three times, once for each mark.
            Statement select(m_db, QStringLiteral(
                "SELECT r.TimeNo, r.EmpNo FROM Rule03 r JOIN Base06 b ON b.EmpNo = r.EmpNo "
                "WHERE r.YMD = ? AND r.TimeNo <> '' AND b.ArriveDate <= ? "
                "AND (b.LeaveDate IS NULL OR b.LeaveDate >= ?) ORDER BY r.rowid"));
            QSqlQuery& q = select.run({useDate, useDate, useDate});
            QSet<QString> seen;
            while (q.next()) {
                const QString timeNo = SqlValue::toText(q.value(0));
                const QString empNo = SqlValue::toText(q.value(1));
                if (seen.contains(empNo)) continue;  // one attendance row per employee and day
                seen.insert(empNo);
                scheduled[timeNo].push_back(empNo);
            }
        }

        QHash<QString, std::vector<int>> punches;
        {
            // Only punches of the two listed classes that carry a time are used.
            Statement select(m_db, QStringLiteral(
                "SELECT EmpNo, UseTime FROM AtteTemp WHERE UseDate = ? AND class IN ('255', '000') "
                "AND UseTime IS NOT NULL"));
            QSqlQuery& q = select.run({useDate});
            while (q.next()) punches[SqlValue::toText(q.value(0))].push_back(secondsOf(q.value(1)));
            // Each employee's punch times are sorted in ascending order before AssignPunches sees
            // them.
            for (std::vector<int>& times : punches) std::sort(times.begin(), times.end());
        }
        const DayCoverage coverage = readCoverage(m_db, useDate);

        std::vector<SlotRows> evaluated;
        int total = 0;
        // An employee without punches is handed this empty list.
        static const std::vector<int> noPunches;
        // Rows follow slot order, and schedule order within a slot; an employee scheduled on a
        // code that has no slot gets no row.
        for (const TimeSlotSettings& settings : timeSlots) {
            SlotRows slot;
            slot.settings = &settings;
            const auto employees = scheduled.constFind(settings.TimeNo);
            if (employees != scheduled.cend()) {
                for (const QString& empNo : *employees) {
                    AttendanceRow row;
                    row.EmpNo = empNo;
                    row.TimeNo = settings.TimeNo;
                    row.UseDate = day;
                    PunchViewRow view;
                    view.EmpNo = empNo;
                    view.UseDate = day;
                    const auto found = punches.constFind(empNo);
                    PunchWindows::AssignPunches(settings, found == punches.cend() ? noPunches : *found, row, view);
                    // Throws before any insert if the employee's leave cannot be placed, so
                    // nothing of the day is written.
                    finishRow(row, settings, coverage, day);
                    slot.rows.push_back(std::move(row));
                    slot.views.push_back(std::move(view));
                }
            }
            // total is complete before the first insert, so progress can report, for example, 3 of
            // 40 from the start.
            total += static_cast<int>(slot.rows.size());
            evaluated.push_back(std::move(slot));
        }

        const QString columns = rowColumns();
        const QString marks = placeholders(kRowColumns);
        Statement insertWork(m_db, QStringLiteral("INSERT INTO AtteTemp1 (%1) VALUES (%2)").arg(columns, marks));
        Statement insertView(m_db, QStringLiteral("INSERT INTO View02 (%1) VALUES (%2)").arg(viewColumns(), placeholders(kViewColumns)));
        // The exception and attendance tables use the same column list and marks as the work
        // table.
        Statement insertException(m_db, QStringLiteral("INSERT INTO Atte03 (%1) VALUES (%2)").arg(columns, marks));
        Statement insertAttendance(m_db, QStringLiteral("INSERT INTO Atte02 (%1) VALUES (%2)").arg(columns, marks));

        EvaluationOutcome outcome;
        for (const SlotRows& slot : evaluated) {
            for (std::size_t i = 0; i < slot.rows.size(); ++i) {
                const AttendanceRow& row = slot.rows[i];
                // Each row goes to the work and view tables, and to the exception table only when
                // Expt is set.
                bindRow(insertWork.query(), row, useDate);
                insertWork.run();
                bindView(insertView.query(), slot.views[i], useDate);
                insertView.run();
                if (row.Expt) {
                    bindRow(insertException.query(), row, useDate);
                    insertException.run();
                    ++outcome.exceptions;
                }
                ++outcome.employees;
                // Progress is reported once per employee, with the running count and the fixed
                // total.
                if (progress) progress(outcome.employees, total);
            }
            // The attendance table receives a slot's rows once the slot is done.
            for (const AttendanceRow& row : slot.rows) {
                bindRow(insertAttendance.query(), row, useDate);
                insertAttendance.run();
            }
        }
        return outcome;
    });
}

EvaluationOutcome DayEvaluator::ReevaluateDay(const QDate& day)
{
    return inTransaction(m_db, [&]() -> EvaluationOutcome {
        const QVariant useDate = SqlValue::fromDate(day);
        const std::vector<TimeSlotSettings> timeSlots = readTimeSlots(m_db);

        // The results of the day's exceptions start again from nothing; coverage and grace minutes stay.
        const QString cleared = QStringLiteral(
            "F1 = 0, F2 = 0, F3 = 0, F4 = 0, Expt = 0, DelayF = 0, Delay1 = 0, Earlier2 = 0, Delay3 = 0, Earlier4 = 0");
        // Only rows found in both Atte02 and Atte03 for the day are reset, and both tables get the
        // same column list.
        Statement(m_db, QStringLiteral("UPDATE Atte02 SET %1 WHERE UseDate = ? AND EXISTS (SELECT 1 FROM Atte03 e "
                                       "WHERE e.UseDate = Atte02.UseDate AND e.EmpNo = Atte02.EmpNo)").arg(cleared))
            .run({useDate});
        Statement(m_db, QStringLiteral("UPDATE Atte03 SET %1 WHERE UseDate = ? AND EXISTS (SELECT 1 FROM Atte02 a "
                                       "WHERE a.UseDate = Atte03.UseDate AND a.EmpNo = Atte03.EmpNo)").arg(cleared))
            .run({useDate});
        // The whole work table is emptied, not only the day, and then refilled with the day's
        // exception rows in rowid order.
        Statement(m_db, QStringLiteral("DELETE FROM AtteTemp1")).run();
        const QString columns = rowColumns();
        Statement(m_db, QStringLiteral("INSERT INTO AtteTemp1 (%1) SELECT %1 FROM Atte03 WHERE UseDate = ? ORDER BY rowid")
                            .arg(columns))
            .run({useDate});

        struct WorkRow {
            qint64 rowid;
            AttendanceRow row;
        };
        std::map<QString, std::vector<WorkRow>> work;  // by EmpNo, which also orders each slot's list
        {
            Statement select(m_db, QStringLiteral("SELECT rowid, %1 FROM AtteTemp1 ORDER BY rowid").arg(columns));
            QSqlQuery& q = select.run();
            while (q.next()) {
                // Column 0 is the rowid, so the row's columns are read from offset 1; the rowid is
                // kept so the UPDATE can address the work row later.
                AttendanceRow row = readRow(q, 1);
                work[row.EmpNo].push_back({q.value(0).toLongLong(), row});
            }
        }
        const DayCoverage coverage = readCoverage(m_db, useDate);

        // Every row is evaluated before anything is written, so a leave day that cannot be placed
        // stops the re-evaluation with the tables untouched.
        std::vector<std::pair<const TimeSlotSettings*, std::vector<QString>>> plan;
        for (const TimeSlotSettings& settings : timeSlots) {
            std::vector<QString> employees;
            // An employee is listed under a slot when any of their rows names it, and all of their
            // rows are then finished with that slot's settings.
            for (auto& [empNo, rows] : work) {
                const bool listed = std::any_of(rows.begin(), rows.end(),
                                                [&](const WorkRow& w) { return w.row.TimeNo == settings.TimeNo; });
                if (!listed) continue;
                for (WorkRow& w : rows) finishRow(w.row, settings, coverage, day);
                employees.push_back(empNo);
            }
            // A slot with no listed employee still gets an entry, with an empty list.
            plan.emplace_back(&settings, std::move(employees));
        }

        // The row-column marks come first and the rowid mark comes last, at position kRowColumns.
        Statement updateWork(m_db, QStringLiteral("UPDATE AtteTemp1 SET (%1) = (%2) WHERE rowid = ?")
                                       .arg(columns, placeholders(kRowColumns)));
        Statement deleteException(m_db, QStringLiteral("DELETE FROM Atte03 WHERE EmpNo = ? AND UseDate = ?"));
        Statement deleteAttendance(m_db, QStringLiteral("DELETE FROM Atte02 WHERE EmpNo = ? AND UseDate = ?"));
        const QString marks = placeholders(kRowColumns);
        Statement insertException(m_db, QStringLiteral("INSERT INTO Atte03 (%1) VALUES (%2)").arg(columns, marks));
        Statement insertAttendance(m_db, QStringLiteral("INSERT INTO Atte02 (%1) VALUES (%2)").arg(columns, marks));

        EvaluationOutcome outcome;
        for (const auto& [settings, employees] : plan) {
            for (const QString& empNo : employees) {
                const std::vector<WorkRow>& rows = work[empNo];
                for (const WorkRow& w : rows) {
                    bindRow(updateWork.query(), w.row, useDate);
                    // The rowid goes to the position after the row's columns, matching the
                    // UPDATE's trailing ? mark.
                    updateWork.query().bindValue(kRowColumns, w.rowid);
                    updateWork.run();
                }
                // Each employee's day is deleted and inserted again: exception rows only where
                // Expt is still set, attendance rows for every row.
                deleteException.run({SqlValue::fromText(empNo), useDate});
                for (const WorkRow& w : rows) {
                    if (!w.row.Expt) continue;
                    bindRow(insertException.query(), w.row, useDate);
                    insertException.run();
                    ++outcome.exceptions;
                }
                deleteAttendance.run({SqlValue::fromText(empNo), useDate});
                for (const WorkRow& w : rows) {
                    bindRow(insertAttendance.query(), w.row, useDate);
                    insertAttendance.run();
                }
                // Counts employees, not rows; this path reports no progress.
                ++outcome.employees;
            }
        }
        return outcome;
    });
}
