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
#include <vector>

namespace {

using namespace AttendanceRowStore;

void finishRow(AttendanceRow& row, const TimeSlotSettings& settings, const DayInputs::Coverage& coverage, const QDate& day)
{
    if (!ExceptionRules::FinishRow(row, settings, coverage.leavesOf(row.EmpNo), coverage.cancelsOf(row.EmpNo)))
        throw EvaluationFailure{QStringLiteral("員工 %1 在 %2 的請假資料沒有開始或結束時間,無法判斷請假涵蓋的刷卡時段。")
                                    .arg(row.EmpNo, day.toString(QStringLiteral("yyyy/MM/dd")))};
}

struct EvaluatedEmployee {
    AttendanceRow row;
    PunchViewRow view;
};

// Every scheduled employee's rows, time slot by time slot in the slots' stored order.
std::vector<EvaluatedEmployee> evaluateScheduled(Database& db, const QDate& day)
{
    const std::vector<TimeSlotSettings> timeSlots = DayInputs::ReadTimeSlots(db);
    const auto scheduled = DayInputs::ReadScheduled(db, day);
    const auto punches = DayInputs::ReadPunches(db, day);
    const DayInputs::Coverage coverage = DayInputs::ReadCoverage(db, day);

    static const std::vector<int> noPunches;
    std::vector<EvaluatedEmployee> evaluated;
    for (const TimeSlotSettings& settings : timeSlots) {
        const auto employees = scheduled.constFind(settings.TimeNo);
        if (employees == scheduled.cend()) continue;
        for (const QString& empNo : *employees) {
            EvaluatedEmployee e;
            e.row.EmpNo = e.view.EmpNo = empNo;
            e.row.TimeNo = settings.TimeNo;
            e.row.UseDate = e.view.UseDate = day;
            const auto found = punches.constFind(empNo);
            PunchWindows::AssignPunches(settings, found == punches.cend() ? noPunches : *found, e.row, e.view);
            finishRow(e.row, settings, coverage, day);
            evaluated.push_back(std::move(e));
        }
    }
    return evaluated;
}

void run(BulkStatement& insert)
{
    if (!insert.run()) throw EvaluationFailure{insert.error()};
}

// A re-evaluated employee's rows of the working table with their row numbers.
struct WorkRow {
    qint64 rowid = 0;
    AttendanceRow row;
};

}  // namespace

DayEvaluator::DayEvaluator(Database& db) : m_db(db) {}

EvaluationOutcome DayEvaluator::EvaluateDay(const QDate& day, const EvaluationProgress& progress)
{
    return RunInTransaction<EvaluationOutcome, EvaluationFailure>(m_db, [&]() -> EvaluationOutcome {
        // Everything is evaluated before the first write, so that any failure leaves no row behind.
        const std::vector<EvaluatedEmployee> evaluated = evaluateScheduled(m_db, day);

        const QString columns = rowColumns();
        const QString marks = placeholders(kRowColumns);
        BulkStatement insertWork(m_db, QStringLiteral("INSERT INTO AtteTemp1 (%1) VALUES (%2)").arg(columns, marks));
        BulkStatement insertView(m_db, QStringLiteral("INSERT INTO View02 (%1) VALUES (%2)").arg(viewColumns(), placeholders(kViewColumns)));
        EvaluationOutcome outcome;
        const int total = static_cast<int>(evaluated.size());
        for (const EvaluatedEmployee& e : evaluated) {
            bindRow(insertWork, e.row, day);
            run(insertWork);
            bindView(insertView, e.view, day);
            run(insertView);
            if (e.row.Expt) ++outcome.exceptions;
            ++outcome.employees;
            if (progress) progress(outcome.employees, total);
        }
        // Exceptions and attendance hold the rows just written to the working table, in its order.
        BulkStatement insertException(m_db, QStringLiteral("INSERT INTO Atte03 (%1) VALUES (%2)").arg(columns, marks));
        for (const EvaluatedEmployee& e : evaluated) {
            if (!e.row.Expt) continue;
            bindRow(insertException, e.row, day);
            run(insertException);
        }
        BulkStatement insertAttendance(m_db, QStringLiteral("INSERT INTO Atte02 (%1) VALUES (%2)").arg(columns, marks));
        for (const EvaluatedEmployee& e : evaluated) {
            bindRow(insertAttendance, e.row, day);
            run(insertAttendance);
        }
        return outcome;
    });
}

EvaluationOutcome DayEvaluator::ReevaluateDay(const QDate& day)
{
    return RunInTransaction<EvaluationOutcome, EvaluationFailure>(m_db, [&]() -> EvaluationOutcome {
        const QVariant useDate = SqlValue::fromDate(day);
        const std::vector<TimeSlotSettings> timeSlots = DayInputs::ReadTimeSlots(m_db);

        // The results of the day's exceptions start again from nothing; coverage and grace minutes stay.
        const QString cleared = QStringLiteral(
            "F1 = 0, F2 = 0, F3 = 0, F4 = 0, Expt = 0, DelayF = 0, Delay1 = 0, Earlier2 = 0, Delay3 = 0, Earlier4 = 0");
        EvaluationStatement(m_db, QStringLiteral("UPDATE Atte02 SET %1 WHERE UseDate = ? AND EXISTS (SELECT 1 FROM Atte03 e "
                                                 "WHERE e.UseDate = Atte02.UseDate AND e.EmpNo = Atte02.EmpNo)").arg(cleared))
            .run({useDate});
        EvaluationStatement(m_db, QStringLiteral("UPDATE Atte03 SET %1 WHERE UseDate = ? AND EXISTS (SELECT 1 FROM Atte02 a "
                                                 "WHERE a.UseDate = Atte03.UseDate AND a.EmpNo = Atte03.EmpNo)").arg(cleared))
            .run({useDate});
        EvaluationStatement(m_db, QStringLiteral("DELETE FROM AtteTemp1")).run();
        const QString columns = rowColumns();
        EvaluationStatement(m_db, QStringLiteral("INSERT INTO AtteTemp1 (%1) SELECT %1 FROM Atte03 WHERE UseDate = ? ORDER BY rowid")
                                      .arg(columns))
            .run({useDate});

        std::map<QString, std::vector<WorkRow>> work;  // by EmpNo, which also orders each slot's list
        {
            EvaluationStatement select(m_db, QStringLiteral("SELECT rowid, %1 FROM AtteTemp1 ORDER BY rowid").arg(columns));
            QSqlQuery& q = select.run();
            while (q.next()) {
                AttendanceRow row = readRow(q, 1);
                work[row.EmpNo].push_back({q.value(0).toLongLong(), row});
            }
        }
        const DayInputs::Coverage coverage = DayInputs::ReadCoverage(m_db, day);

        // Every row is evaluated before the rows are replaced, so a leave day that cannot be placed
        // stops the re-evaluation before any of them.
        std::vector<QString> order;
        for (const TimeSlotSettings& settings : timeSlots) {
            for (auto& [empNo, rows] : work) {
                const bool listed = std::any_of(rows.begin(), rows.end(),
                                                [&](const WorkRow& w) { return w.row.TimeNo == settings.TimeNo; });
                if (!listed) continue;
                for (WorkRow& w : rows) finishRow(w.row, settings, coverage, day);
                order.push_back(empNo);
            }
        }

        const QString marks = placeholders(kRowColumns);
        EvaluationStatement updateWork(m_db, QStringLiteral("UPDATE AtteTemp1 SET (%1) = (%2) WHERE rowid = ?").arg(columns, marks));
        EvaluationStatement deleteException(m_db, QStringLiteral("DELETE FROM Atte03 WHERE EmpNo = ? AND UseDate = ?"));
        EvaluationStatement deleteAttendance(m_db, QStringLiteral("DELETE FROM Atte02 WHERE EmpNo = ? AND UseDate = ?"));
        EvaluationStatement insertException(m_db, QStringLiteral("INSERT INTO Atte03 (%1) VALUES (%2)").arg(columns, marks));
        EvaluationStatement insertAttendance(m_db, QStringLiteral("INSERT INTO Atte02 (%1) VALUES (%2)").arg(columns, marks));

        EvaluationOutcome outcome;
        for (const QString& empNo : order) {
            const std::vector<WorkRow>& rows = work[empNo];
            for (const WorkRow& w : rows) {
                bindRow(updateWork.query(), w.row, useDate);
                updateWork.query().bindValue(kRowColumns, w.rowid);
                updateWork.run();
            }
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
            ++outcome.employees;
        }
        return outcome;
    });
}
