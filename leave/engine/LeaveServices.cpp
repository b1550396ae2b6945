#include "leave/engine/LeaveServices.h"

#include "leave/engine/ApplicationNumbers.h"
#include "leave/engine/LeaveClash.h"
#include "leave/engine/LeaveDayInputs.h"
#include "leave/engine/LeaveWriter.h"
#include "platform/data/OutcomeTransaction.h"

#include <optional>

namespace LeaveServices {

namespace {

// The leave days of one leave with their total.
struct LeaveDays {
    std::vector<LeaveDayRow> rows;
    int hours = 0;
};

void refuseLongSpan(const QDate& from, const QDate& to)
{
    if (from.isValid() && to.isValid() && from.daysTo(to) + 1 > LeaveDaySplit::kMaxDays)
        throw LeaveFailure{QStringLiteral("請假期間不可超過 %1 天,請重新輸入。").arg(LeaveDaySplit::kMaxDays)};
}

bool deductsOf(Database& db, const QString& holiNo)
{
    QString error;
    const std::optional<LeaveTypes::Deduction> deduction = LeaveTypes::ReadDeduction(db, holiNo, &error);
    if (!deduction) throw LeaveFailure{error};
    if (!deduction->known) throw LeaveFailure{LeaveTypes::kUnknownLeaveCode};
    return deduction->deducts;
}

LeaveDays daysOf(StandardTimesReader& reader, bool deducts, const QString& empNo, const QDate& from, const QDate& to,
                 const QTime& begin, const QTime& end)
{
    QString error;
    const auto times = reader.Span(empNo, from, to, &error);
    if (!times) throw LeaveFailure{error};
    LeaveDays days;
    days.rows = LeaveDaySplit::DayRows(from, to, begin, end, deducts, *times);
    days.hours = LeaveDaySplit::TotalHours(days.rows);
    if (days.hours > LeaveDaySplit::kMaxTotalHours)
        throw LeaveFailure{QStringLiteral("請假時數合計不可超過 %1 小時,請重新輸入。").arg(LeaveDaySplit::kMaxTotalHours)};
    return days;
}

LeaveDays daysOf(Database& db, const LeaveApplication& a)
{
    if (!a.HoliBegDate.isValid() || !a.HoliEndDate.isValid() || !a.HoliBegTime.isValid() || !a.HoliEndTime.isValid())
        throw LeaveFailure{QStringLiteral("部份欄位未輸入所以存檔不成功,請重新輸入...")};
    refuseLongSpan(a.HoliBegDate, a.HoliEndDate);
    const bool deducts = deductsOf(db, a.HoliNo);
    StandardTimesReader reader(db);
    return daysOf(reader, deducts, a.EmpNo, a.HoliBegDate, a.HoliEndDate, a.HoliBegTime, a.HoliEndTime);
}

// The first number from `busNo` on that neither an application nor a leave day carries; nullopt
// when the day's numbers run out before one is found. Leave days left under a number that no
// application carries must not become part of the application that takes that number.
std::optional<QString> firstFree(LeaveWriter& writer, std::optional<QString> busNo)
{
    while (busNo && writer.NumberTaken(*busNo)) busNo = ApplicationNumbers::After(*busNo);
    return busNo;
}

// One employee of a batch: a new number, the leave day, the balance when the code has one, and
// the application row. Runs in the batch's transaction.
class BatchBooking {
public:
    BatchBooking(Database& db, const LeaveBatch& batch, bool deducts)
        : m_batch(batch), m_deducts(deducts), m_reader(db), m_writer(db),
          m_triple(batch.BalanceCodes.tripleOf(batch.HoliNo))
    {
        if (!m_reader.ok()) throw LeaveFailure{m_reader.error()};
    }

    int Book(const QString& empNo, const QString& busNo)
    {
        const LeaveDays days = daysOf(m_reader, m_deducts, empNo, m_batch.Day, m_batch.Day, m_batch.BegTime,
                                      m_batch.EndTime);
        qint64 balanceRow = 0;
        LeaveBalances::Amounts balance;
        if (m_triple) {
            if (!m_writer.ReadBalance(*m_triple, empNo, &balanceRow, &balance))
                throw LeaveFailure{QStringLiteral("無此【員工代碼】%1,無法核對假別餘額。").arg(empNo)};
            if (!LeaveBalances::Fits(balance, days.hours)) throw LeaveFailure{LeaveBalances::kBalanceExceeded};
        }
        m_writer.InsertDays(busNo, empNo, m_batch.HoliNo, days.rows);
        if (m_triple) m_writer.WriteBalance(*m_triple, balanceRow, LeaveBalances::Booked(balance, days.hours));
        LeaveApplication application;
        application.EmpNo = empNo;
        application.HoliNo = m_batch.HoliNo;
        application.HoliBegDate = application.HoliEndDate = m_batch.Day;
        application.HoliBegTime = withoutSeconds(m_batch.BegTime);
        application.HoliEndTime = withoutSeconds(m_batch.EndTime);
        application.Account = m_batch.Account;
        application.TransDate = m_batch.Stamp;
        m_writer.InsertApplication(busNo, application, days.hours);
        return days.hours;
    }

private:
    static QTime withoutSeconds(const QTime& t) { return t.isValid() ? QTime(t.hour(), t.minute()) : t; }

    const LeaveBatch& m_batch;
    bool m_deducts;
    StandardTimesReader m_reader;
    LeaveWriter m_writer;
    const LeaveBalances::Triple* m_triple;
};

}  // namespace

LeaveOutcome PlanApplication(Database& db, const LeaveApplication& application)
{
    try {
        const LeaveDays days = daysOf(db, application);
        LeaveOutcome outcome;
        outcome.hours = days.hours;
        outcome.days = days.rows;
        // An application being edited keeps its stored number: its own days are those of that number.
        // A new one has no days yet, whatever rows carry the number it was drawn.
        const bool editing = application.rowid != 0;
        outcome.BusNo = editing ? LeaveWriter(db).NumberOf(application.rowid) : application.BusNo;
        outcome.rowid = application.rowid;
        QString error;
        const std::optional<bool> clash =
            LeaveClash::HasLeaveOnDays(db, application.EmpNo, application.HoliBegDate, application.HoliEndDate,
                                       editing ? std::optional<QString>(outcome.BusNo) : std::nullopt, &error);
        if (!clash) return LeaveOutcome::failure(error);
        outcome.clash = *clash;
        return outcome;
    } catch (const LeaveFailure& failure) {
        return LeaveOutcome::failure(failure.message);
    }
}

LeaveOutcome SaveApplication(Database& db, const LeaveApplication& application, const QDate& today)
{
    return RunInTransaction<LeaveOutcome, LeaveFailure>(db, [&]() -> LeaveOutcome {
        const LeaveDays days = daysOf(db, application);
        LeaveWriter writer(db);
        LeaveOutcome outcome;
        outcome.hours = days.hours;
        outcome.days = days.rows;
        if (application.rowid != 0) {
            const QString busNo = writer.NumberOf(application.rowid);  // the stored number stays
            writer.DeleteDays(busNo);
            writer.InsertDays(busNo, application.EmpNo, application.HoliNo, days.rows);
            writer.UpdateApplication(application.rowid, application, days.hours);
            outcome.BusNo = busNo;
            outcome.rowid = application.rowid;
        } else {
            QString busNo = application.BusNo;
            if (busNo.isEmpty() || writer.NumberTaken(busNo)) {
                QString error;
                const std::optional<QString> next = ApplicationNumbers::Next(db, today, &error);
                if (!next) throw LeaveFailure{error};
                const std::optional<QString> free = firstFree(writer, next);
                if (!free) throw LeaveFailure{ApplicationNumbers::kSequenceUsedUp};
                busNo = *free;
            }
            writer.InsertDays(busNo, application.EmpNo, application.HoliNo, days.rows);
            outcome.rowid = writer.InsertApplication(busNo, application, days.hours);
            outcome.BusNo = busNo;
        }
        return outcome;
    });
}

LeaveOutcome DeleteApplication(Database& db, qint64 rowid)
{
    return RunInTransaction<LeaveOutcome, LeaveFailure>(db, [&]() -> LeaveOutcome {
        LeaveWriter writer(db);
        LeaveOutcome outcome;
        outcome.BusNo = writer.DeleteApplication(rowid);
        outcome.rowid = rowid;
        writer.DeleteDays(outcome.BusNo);
        return outcome;
    });
}

LeaveBatchOutcome RunBatch(Database& db, const LeaveBatch& batch, const QDate& today)
{
    int current = -1;
    LeaveBatchOutcome outcome = RunInTransaction<LeaveBatchOutcome, LeaveFailure>(db, [&]() -> LeaveBatchOutcome {
        LeaveBatchOutcome booked;
        if (batch.EmpNos.isEmpty()) return booked;
        if (!batch.Day.isValid() || !batch.BegTime.isValid() || !batch.EndTime.isValid())
            throw LeaveFailure{QStringLiteral("部份欄位未輸入所以存檔不成功,請重新輸入...")};
        BatchBooking booking(db, batch, deductsOf(db, batch.HoliNo));
        LeaveWriter numbers(db);
        QString error;
        std::optional<QString> busNo = ApplicationNumbers::Next(db, today, &error);
        if (!busNo && error != ApplicationNumbers::kSequenceUsedUp) throw LeaveFailure{error};
        for (current = 0; current < batch.EmpNos.size(); ++current) {
            // Numbers follow one another within the run, which holds the only connection that writes;
            // the employee who would take the 10,000th number stops it.
            if (current > 0 && busNo) busNo = ApplicationNumbers::After(*busNo);
            busNo = firstFree(numbers, busNo);
            if (!busNo) throw LeaveFailure{ApplicationNumbers::kSequenceUsedUp};
            booked.hours.push_back(booking.Book(batch.EmpNos[current], *busNo));
            booked.BusNos.append(*busNo);
        }
        current = -1;
        return booked;
    });
    if (!outcome.ok && current >= 0 && current < batch.EmpNos.size()) {
        outcome.failedIndex = current;
        outcome.failedEmpNo = batch.EmpNos[current];
    }
    return outcome;
}

}  // namespace LeaveServices
