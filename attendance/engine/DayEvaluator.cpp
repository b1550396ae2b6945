/*
 * Runs the two day commands inside RunInTransaction. EvaluateDay reads the slots, schedule,
 * punches and coverage, then builds each scheduled employee's row and punch view in memory through
 * PunchWindows and ExceptionRules. It writes AtteTemp1 and View02 first, then Atte03 for exception
 * rows and Atte02 for all rows. ReevaluateDay resets the day's exception results, copies the day's
 * Atte03 rows into AtteTemp1, finishes them again against the current coverage and replaces those
 * employees' Atte02 and Atte03 rows. Both return at the first failure with its message.
 */
#include "DayEvaluator.h"

#include "AttendanceRowStore.h"
#include "DayInputs.h"
#include "EvaluationStatement.h"
#include "ExceptionRules.h"
#include "PunchWindows.h"

#include "platform/data/BulkStatement.h"
#include "platform/data/OutcomeTransaction.h"
#include "platform/data/SqlValue.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace {

using namespace AttendanceRowStore;

EvaluationOutcome failed(const QString& message) { return Outcome::failure<EvaluationOutcome>(message); }

// Empty when the row is finished, else why it cannot be.
QString finishRow(AttendanceRow& row, const TimeSlotSettings& settings, const DayInputs::Coverage& coverage, const QDate& day)
{
    // The row is changed in place. Only the employee's own leave and cancellation lists are
    // passed, and they are empty when the employee has none.
    if (ExceptionRules::FinishRow(row, settings, coverage.leavesOf(row.EmpNo), coverage.cancelsOf(row.EmpNo))) return {};
    return QStringLiteral("員工 %1 在 %2 的請假資料沒有開始或結束時間,無法判斷請假涵蓋的刷卡時段。")
        .arg(row.EmpNo, day.toString(QStringLiteral("yyyy/MM/dd")));
}

struct EvaluatedEmployee {
    AttendanceRow row;
    PunchViewRow view;
};
using Evaluated = ValueOutcome<std::vector<EvaluatedEmployee>>;

// Every scheduled employee's rows, time slot by time slot in the slots' stored order.
Evaluated evaluateScheduled(Database& db, const QDate& day)
{
    // The four reads run in this order, and the first failure is passed on unchanged before any
    // row is built.
    const auto timeSlots = DayInputs::ReadTimeSlots(db);
    if (!timeSlots) return Evaluated::failedAs(timeSlots);
    const auto scheduled = DayInputs::ReadScheduled(db, day);
    if (!scheduled) return Evaluated::failedAs(scheduled);
    const auto punches = DayInputs::ReadPunches(db, day);
    if (!punches) return Evaluated::failedAs(punches);
    const auto coverage = DayInputs::ReadCoverage(db, day);
    if (!coverage) return Evaluated::failedAs(coverage);

    // A shared empty list lets an employee without punches be passed by reference and still be
    // evaluated.
    static const std::vector<int> noPunches;
    std::vector<EvaluatedEmployee> evaluated;
    // Rows come out slot by slot in Base04 order, then in schedule order within a slot. An
    // employee scheduled under a code that no slot has is never visited and gets no row.
    for (const TimeSlotSettings& settings : timeSlots.value) {
        const auto employees = scheduled->find(settings.TimeNo);
        if (employees == scheduled->end()) continue;
        for (const QString& empNo : employees->second) {
            EvaluatedEmployee e;
            e.row.EmpNo = e.view.EmpNo = empNo;
            e.row.TimeNo = settings.TimeNo;
            e.row.UseDate = e.view.UseDate = day;
            const auto found = punches->find(empNo);
            PunchWindows::AssignPunches(settings, found == punches->end() ? noPunches : found->second, e.row, e.view);
            // One employee who cannot be finished fails the whole day before anything has been
            // written.
            if (const QString refused = finishRow(e.row, settings, coverage.value, day); !refused.isEmpty())
                return Outcome::failure<Evaluated>(refused);
            evaluated.push_back(std::move(e));
        }
    }
    return Evaluated::of(std::move(evaluated));
}

// A re-evaluated employee's rows of the working table with their row numbers.
struct WorkRow {
    qint64 rowid = 0;
    AttendanceRow row;
};

}  // namespace

DayEvaluator::DayEvaluator(Database& db, Transaction::InCaller inCaller) : m_db(db), m_inCaller(inCaller) {}

EvaluationOutcome DayEvaluator::EvaluateDay(const QDate& day, const EvaluationProgress& progress)
{
    return RunInTransaction<EvaluationOutcome>(m_db, m_inCaller, [&]() -> EvaluationOutcome {
        // Everything is evaluated before the first write, so that any failure leaves no row behind.
        const Evaluated scheduled = evaluateScheduled(m_db, day);
        if (!scheduled) return failed(scheduled.message);
        const std::vector<EvaluatedEmployee>& evaluated = scheduled.value;

        const QString columns = rowColumns();
        const QString marks = placeholders(kRowColumns);
        BulkStatement insertWork(m_db, QStringLiteral("INSERT INTO AtteTemp1 (%1) VALUES (%2)").arg(columns, marks));
        BulkStatement insertView(m_db, QStringLiteral("INSERT INTO View02 (%1) VALUES (%2)").arg(viewColumns(), placeholders(kViewColumns)));
        EvaluationOutcome outcome;
        // total is the count given to progress; employees counts up to it, with one call per
        // written employee.
        const int total = static_cast<int>(evaluated.size());
        for (const EvaluatedEmployee& e : evaluated) {
            bindRow(insertWork, e.row, day);
            // Each bulk statement is bound and run once per row, and a failed run returns its
            // error at once.
            if (!insertWork.run()) return failed(insertWork.error());
            bindView(insertView, e.view, day);
            if (!insertView.run()) return failed(insertView.error());
            // Exceptions are counted in this first loop, so outcome holds both counts once every
            // AtteTemp1 and View02 row is written.
            if (e.row.Expt) ++outcome.exceptions;
            ++outcome.employees;
            if (progress) progress(outcome.employees, total);
        }
        // Exceptions and attendance hold the rows just written to the working table, in its order.
        BulkStatement insertException(m_db, QStringLiteral("INSERT INTO Atte03 (%1) VALUES (%2)").arg(columns, marks));
        for (const EvaluatedEmployee& e : evaluated) {
            if (!e.row.Expt) continue;
            bindRow(insertException, e.row, day);
            if (!insertException.run()) return failed(insertException.error());
        }
        BulkStatement insertAttendance(m_db, QStringLiteral("INSERT INTO Atte02 (%1) VALUES (%2)").arg(columns, marks));
        for (const EvaluatedEmployee& e : evaluated) {
            bindRow(insertAttendance, e.row, day);
            if (!insertAttendance.run()) return failed(insertAttendance.error());
        }
        return outcome;
    });
}

EvaluationOutcome DayEvaluator::ReevaluateDay(const QDate& day)
{
    return RunInTransaction<EvaluationOutcome>(m_db, m_inCaller, [&]() -> EvaluationOutcome {
        // One stored date value serves every statement below.
        const QVariant useDate = SqlValue::fromDate(day);
        const auto timeSlots = DayInputs::ReadTimeSlots(m_db);
        if (!timeSlots) return failed(timeSlots.message);

        // The results of the day's exceptions start again from nothing; coverage and grace minutes stay.
        const QString cleared = QStringLiteral(
            "F1 = 0, F2 = 0, F3 = 0, F4 = 0, Expt = 0, DelayF = 0, Delay1 = 0, Earlier2 = 0, Delay3 = 0, Earlier4 = 0");
        const QString columns = rowColumns();
        // The four statements run in order, so both tables are reset before the rows are copied
        // from Atte03. A row is reset only when its employee also has a row in the other table on
        // that date; an Atte02 row without an Atte03 partner is left as it is. AtteTemp1 is
        // emptied whole, whatever days it held.
        const std::pair<QString, QVariantList> restart[] = {
            {QStringLiteral("UPDATE Atte02 SET %1 WHERE UseDate = ? AND EXISTS (SELECT 1 FROM Atte03 e "
                            "WHERE e.UseDate = Atte02.UseDate AND e.EmpNo = Atte02.EmpNo)").arg(cleared), {useDate}},
            {QStringLiteral("UPDATE Atte03 SET %1 WHERE UseDate = ? AND EXISTS (SELECT 1 FROM Atte02 a "
                            "WHERE a.UseDate = Atte03.UseDate AND a.EmpNo = Atte03.EmpNo)").arg(cleared), {useDate}},
            {QStringLiteral("DELETE FROM AtteTemp1"), {}},
            {QStringLiteral("INSERT INTO AtteTemp1 (%1) SELECT %1 FROM Atte03 WHERE UseDate = ? ORDER BY rowid").arg(columns),
             {useDate}}};
        for (const auto& [sql, params] : restart) {
            EvaluationStatement statement(m_db, sql);
            if (!statement.run(params)) return failed(statement.error());
        }

        // Only employees copied from Atte03 are re-evaluated, so a day with no exception rows
        // changes nothing further.
        std::map<QString, std::vector<WorkRow>> work;  // by EmpNo, which also orders each slot's list
        {
            EvaluationStatement select(m_db, QStringLiteral("SELECT rowid, %1 FROM AtteTemp1 ORDER BY rowid").arg(columns));
            if (!select.run()) return failed(select.error());
            QSqlQuery& q = select.query();
            while (q.next()) {
                AttendanceRow row = readRow(q, 1);
                // The rowid is kept so that the later update changes exactly this AtteTemp1 row.
                work[row.EmpNo].push_back({q.value(0).toLongLong(), row});
            }
        }
        const auto read = DayInputs::ReadCoverage(m_db, day);
        if (!read) return failed(read.message);
        const DayInputs::Coverage& coverage = read.value;

        // Every row is evaluated before the rows are replaced, so a leave day that cannot be placed
        // stops the re-evaluation before any of them.
        std::vector<QString> order;
        for (const TimeSlotSettings& settings : timeSlots.value) {
            // For each slot in Base04 order, employees are taken in EmpNo order. An employee is
            // listed when any of its rows has the slot's code, and then all its rows are finished
            // with that slot's settings. Rows whose code matches no slot are neither finished nor
            // rewritten.
            for (auto& [empNo, rows] : work) {
                const bool listed = std::any_of(rows.begin(), rows.end(),
                                                [&](const WorkRow& w) { return w.row.TimeNo == settings.TimeNo; });
                if (!listed) continue;
                for (WorkRow& w : rows) {
                    if (const QString refused = finishRow(w.row, settings, coverage, day); !refused.isEmpty())
                        return failed(refused);
                }
                // order fixes the sequence of the writes below.
                order.push_back(empNo);
            }
        }

        const QString marks = placeholders(kRowColumns);
        EvaluationStatement updateWork(m_db, QStringLiteral("UPDATE AtteTemp1 SET (%1) = (%2) WHERE rowid = ?").arg(columns, marks));
        EvaluationStatement deleteException(m_db, QStringLiteral("DELETE FROM Atte03 WHERE EmpNo = ? AND UseDate = ?"));
        EvaluationStatement deleteAttendance(m_db, QStringLiteral("DELETE FROM Atte02 WHERE EmpNo = ? AND UseDate = ?"));
        EvaluationStatement insertException(m_db, QStringLiteral("INSERT INTO Atte03 (%1) VALUES (%2)").arg(columns, marks));
        EvaluationStatement insertAttendance(m_db, QStringLiteral("INSERT INTO Atte02 (%1) VALUES (%2)").arg(columns, marks));
        // The five statements are set up first, so a statement that already reports an error stops
        // the command before any row is replaced.
        for (const EvaluationStatement* statement : {&updateWork, &deleteException, &deleteAttendance, &insertException, &insertAttendance})
            if (!statement->error().isEmpty()) return failed(statement->error());

        EvaluationOutcome outcome;
        for (const QString& empNo : order) {
            const std::vector<WorkRow>& rows = work[empNo];
            for (const WorkRow& w : rows) {
                bindRow(updateWork.query(), w.row, useDate);
                // The rowid takes position 43, just after the 43 row values bound from position 0.
                updateWork.query().bindValue(kRowColumns, w.rowid);
                if (!updateWork.run()) return failed(updateWork.error());
            }
            // For each employee, the AtteTemp1 rows are updated first. The day's Atte03 rows are
            // then deleted and the Expt rows inserted, and finally the Atte02 rows are deleted and
            // every row inserted again.
            if (!deleteException.run({SqlValue::fromText(empNo), useDate})) return failed(deleteException.error());
            for (const WorkRow& w : rows) {
                if (!w.row.Expt) continue;
                bindRow(insertException.query(), w.row, useDate);
                if (!insertException.run()) return failed(insertException.error());
                ++outcome.exceptions;
            }
            if (!deleteAttendance.run({SqlValue::fromText(empNo), useDate})) return failed(deleteAttendance.error());
            for (const WorkRow& w : rows) {
                bindRow(insertAttendance.query(), w.row, useDate);
                if (!insertAttendance.run()) return failed(insertAttendance.error());
            }
            // employees counts each entry of order, and exceptions counts each Expt row written.
            ++outcome.employees;
        }
        return outcome;
    });
}
