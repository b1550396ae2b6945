/*
 * Carries out the leave window's checks and writes. PlanApplication splits an application into
 * days and tests for clashes without writing. SaveApplication and DeleteApplication each do their
 * writes through LeaveWriter inside RunInTransaction. RunBatch books one day of leave for a list
 * of employees in a single transaction: it gives them consecutive free numbers and checks and
 * updates the balance when the leave code has a triple. Each path splits days through daysOf,
 * which reads the deduction flag and standard times and enforces the span and total-hours limits.
 */
#include "leave/engine/LeaveServices.h"

#include "leave/engine/ApplicationNumbers.h"
#include "leave/engine/LeaveClash.h"
#include "leave/engine/LeaveDayInputs.h"
#include "leave/engine/LeaveWriter.h"
#include "platform/data/OutcomeTransaction.h"

#include <optional>

namespace LeaveServices {

namespace {

const QString kFieldsMissing = QStringLiteral("部份欄位未輸入所以存檔不成功,請重新輸入...");

// The leave days of one leave with their total.
struct LeaveDays : Outcome {
    std::vector<LeaveDayRow> rows;
    int hours = 0;
};

Outcome refuseLongSpan(const QDate& from, const QDate& to)
{
    // Counts both end days. For example, 1 January to 31 December of a leap year is 366 and
    // passes, while one day more fails. Invalid dates pass here and are handled by the callers.
    if (from.isValid() && to.isValid() && from.daysTo(to) + 1 > LeaveDaySplit::kMaxDays)
        return Outcome::failure(QStringLiteral("請假期間不可超過 %1 天,請重新輸入。").arg(LeaveDaySplit::kMaxDays));
    return {};
}

ValueOutcome<bool> deductsOf(Database& db, const QString& holiNo)
{
    const ValueOutcome<LeaveTypes::Deduction> deduction = LeaveTypes::ReadDeduction(db, holiNo);
    if (!deduction) return ValueOutcome<bool>::failedAs(deduction);
    // A code with no Holi01 row refuses the split instead of proceeding as if it did not deduct
    // days off.
    if (!deduction->known) return Outcome::failure<ValueOutcome<bool>>(LeaveTypes::kUnknownLeaveCode);
    return ValueOutcome<bool>::of(deduction->deducts);
}

LeaveDays daysOf(StandardTimesReader& reader, bool deducts, const QString& empNo, const QDate& from, const QDate& to,
                 const QTime& begin, const QTime& end)
{
    const auto times = reader.Span(empNo, from, to);
    // A failed times read passes its own message through: no slot, an incomplete slot naming the
    // day, or a query error.
    if (!times) return Outcome::failure<LeaveDays>(times);
    LeaveDays days;
    days.rows = LeaveDaySplit::DayRows(from, to, begin, end, deducts, *times);
    days.hours = LeaveDaySplit::TotalHours(days.rows);
    // The limit is checked on the summed rows, so rows over it are never returned to a caller.
    if (days.hours > LeaveDaySplit::kMaxTotalHours)
        return Outcome::failure<LeaveDays>(
            QStringLiteral("請假時數合計不可超過 %1 小時,請重新輸入。").arg(LeaveDaySplit::kMaxTotalHours));
    return days;
}

LeaveDays daysOf(Database& db, const LeaveApplication& a)
{
    if (!a.HoliBegDate.isValid() || !a.HoliEndDate.isValid() || !a.HoliBegTime.isValid() || !a.HoliEndTime.isValid())
        return Outcome::failure<LeaveDays>(kFieldsMissing);
    // The span is refused before any standard time is read, so an overly long span does not cost
    // one schedule read per day.
    if (const Outcome span = refuseLongSpan(a.HoliBegDate, a.HoliEndDate); !span) return Outcome::failure<LeaveDays>(span);
    const ValueOutcome<bool> deducts = deductsOf(db, a.HoliNo);
    if (!deducts) return Outcome::failure<LeaveDays>(deducts);
    // Each application builds its own reader, which reads all time slots again; the batch shares
    // one reader through BatchBooking.
    StandardTimesReader reader(db);
    return daysOf(reader, *deducts, a.EmpNo, a.HoliBegDate, a.HoliEndDate, a.HoliBegTime, a.HoliEndTime);
}

// The first number from `busNo` on that neither an application nor a leave day carries; none
// when the day's numbers run out before one is found. Leave days left under a number that no
// application carries must not become part of the application that takes that number.
ValueOutcome<std::optional<QString>> firstFree(LeaveWriter& writer, std::optional<QString> busNo)
{
    using Free = ValueOutcome<std::optional<QString>>;
    // Each taken number is replaced by the one After gives. When After gives none, the loop ends
    // and the result is none.
    while (busNo) {
        const ValueOutcome<bool> taken = writer.NumberTaken(*busNo);
        if (!taken) return Free::failedAs(taken);
        if (!*taken) break;
        busNo = ApplicationNumbers::After(*busNo);
    }
    return Free::of(busNo);
}

// One employee of a batch: a new number, the leave day, the balance when the code has one, and
// the application row. Runs in the batch's transaction.
class BatchBooking {
public:
    BatchBooking(Database& db, const LeaveBatch& batch, bool deducts)
        : m_batch(batch), m_deducts(deducts), m_reader(db), m_writer(db),
          m_triple(batch.BalanceCodes.tripleOf(batch.HoliNo))
    {
    }
    // Surfaces the reader's construction error, so the batch refuses before booking anyone when
    // the slots could not be read or the schedule query not prepared.
    Outcome Ready() const { return m_reader.ok() ? Outcome{} : Outcome::failure(m_reader.error()); }

    // The hours booked.
    ValueOutcome<int> Book(const QString& empNo, const QString& busNo)
    {
        using Booked = ValueOutcome<int>;
        // A batch leave covers a single day, so from and to are both the batch day and the split
        // gives exactly one row.
        const LeaveDays days = daysOf(m_reader, m_deducts, empNo, m_batch.Day, m_batch.Day, m_batch.BegTime,
                                      m_batch.EndTime);
        if (!days) return Booked::failedAs(days);
        LeaveWriter::Balance balance;
        if (m_triple) {
            balance = m_writer.ReadBalance(*m_triple, empNo);
            if (!balance) return Booked::failedAs(balance);
            if (!balance.found)
                return Outcome::failure<Booked>(QStringLiteral("無此【員工代碼】%1,無法核對假別餘額。").arg(empNo));
            // The balance is checked before anything is written, and a leave equal to the
            // remaining amount fits. For example, remaining 16 and a leave of 8 fit; Booked then
            // adds 8 to used and sets remaining to granted minus the new used.
            if (!LeaveBalances::Fits(balance.amounts, days.hours))
                return Outcome::failure<Booked>(LeaveBalances::kBalanceExceeded);
        }
        // Leave days are written first, then the balance, then the application row, all under the
        // same number and inside the batch's transaction.
        if (const Outcome written = m_writer.InsertDays(busNo, empNo, m_batch.HoliNo, days.rows); !written)
            return Booked::failedAs(written);
        if (m_triple) {
            // The write targets the Base06 row read above, with amounts computed from the values
            // read plus this leave's hours.
            const Outcome written =
                m_writer.WriteBalance(*m_triple, balance.rowid, LeaveBalances::Booked(balance.amounts, days.hours));
            if (!written) return Booked::failedAs(written);
        }
        LeaveApplication application;
        application.EmpNo = empNo;
        application.HoliNo = m_batch.HoliNo;
        application.HoliBegDate = application.HoliEndDate = m_batch.Day;
        // Only the application row drops seconds; the day rows were split with the full times. For
        // example, 08:30:45 is stored as 08:30.
        application.HoliBegTime = withoutSeconds(m_batch.BegTime);
        application.HoliEndTime = withoutSeconds(m_batch.EndTime);
        application.Account = m_batch.Account;
        application.TransDate = m_batch.Stamp;
        const ValueOutcome<qint64> inserted = m_writer.InsertApplication(busNo, application, days.hours);
        if (!inserted) return Booked::failedAs(inserted);
        return Booked::of(days.hours);
    }

private:
    // An invalid time is returned unchanged.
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
    const LeaveDays days = daysOf(db, application);
    if (!days) return Outcome::failure<LeaveOutcome>(days);
    LeaveOutcome outcome;
    outcome.hours = days.hours;
    outcome.days = days.rows;
    // An application being edited keeps its stored number: its own days are those of that number.
    // A new one has no days yet, whatever rows carry the number it was drawn.
    const bool editing = application.rowid != 0;
    if (editing) {
        // The stored number is used because application.BusNo is ignored while editing; clashes
        // are then tested against other numbers only.
        const ValueOutcome<QString> stored = LeaveWriter(db).NumberOf(application.rowid);
        if (!stored) return Outcome::failure<LeaveOutcome>(stored);
        outcome.BusNo = *stored;
    } else {
        // The drawn number is only reported. It is not checked as free here, and SaveApplication
        // may still draw another.
        outcome.BusNo = application.BusNo;
    }
    outcome.rowid = application.rowid;
    const ValueOutcome<bool> clash =
        LeaveClash::HasLeaveOnDays(db, application.EmpNo, application.HoliBegDate, application.HoliEndDate,
                                   editing ? std::optional<QString>(outcome.BusNo) : std::nullopt);
    if (!clash) return Outcome::failure<LeaveOutcome>(clash);
    // A clash is reported, not refused: the outcome still carries the days and hours.
    outcome.clash = *clash;
    return outcome;
}

LeaveOutcome SaveApplication(Database& db, const LeaveApplication& application, const QDate& today)
{
    // The days are split again inside the transaction rather than taken from a plan, so the rows
    // written match the standard times read at save time.
    return RunInTransaction<LeaveOutcome>(db, [&]() -> LeaveOutcome {
        const LeaveDays days = daysOf(db, application);
        if (!days) return Outcome::failure<LeaveOutcome>(days);
        LeaveWriter writer(db);
        LeaveOutcome outcome;
        outcome.hours = days.hours;
        outcome.days = days.rows;
        if (application.rowid != 0) {
            const ValueOutcome<QString> busNo = writer.NumberOf(application.rowid);  // the stored number stays
            if (!busNo) return Outcome::failure<LeaveOutcome>(busNo);
            // The old days are deleted by number before the new split is inserted. In the other
            // order the delete would also remove the new rows.
            if (const Outcome deleted = writer.DeleteDays(*busNo); !deleted) return Outcome::failure<LeaveOutcome>(deleted);
            if (const Outcome written = writer.InsertDays(*busNo, application.EmpNo, application.HoliNo, days.rows); !written)
                return Outcome::failure<LeaveOutcome>(written);
            if (const Outcome written = writer.UpdateApplication(application.rowid, application, days.hours); !written)
                return Outcome::failure<LeaveOutcome>(written);
            outcome.BusNo = *busNo;
            outcome.rowid = application.rowid;
        } else {
            QString busNo = application.BusNo;
            // A number is drawn afresh from today's sequence when the given one is empty or
            // already carried by an application or a leave day.
            bool drawAnother = busNo.isEmpty();
            if (!drawAnother) {
                const ValueOutcome<bool> taken = writer.NumberTaken(busNo);
                if (!taken) return Outcome::failure<LeaveOutcome>(taken);
                drawAnother = *taken;
            }
            if (drawAnother) {
                const ValueOutcome<QString> next = ApplicationNumbers::Next(db, today);
                if (!next) return Outcome::failure<LeaveOutcome>(next);
                // The drawn number may already be in use, so firstFree walks forward from it.
                const auto free = firstFree(writer, *next);
                if (!free) return Outcome::failure<LeaveOutcome>(free);
                // No free number means the day's sequence ran out before one was found.
                if (!*free) return Outcome::failure<LeaveOutcome>(ApplicationNumbers::kSequenceUsedUp);
                busNo = **free;
            }
            // The days are written before the application row, both under the same number.
            if (const Outcome written = writer.InsertDays(busNo, application.EmpNo, application.HoliNo, days.rows); !written)
                return Outcome::failure<LeaveOutcome>(written);
            const ValueOutcome<qint64> inserted = writer.InsertApplication(busNo, application, days.hours);
            if (!inserted) return Outcome::failure<LeaveOutcome>(inserted);
            outcome.rowid = *inserted;
            outcome.BusNo = busNo;
        }
        return outcome;
    });
}

LeaveOutcome DeleteApplication(Database& db, qint64 rowid)
{
    return RunInTransaction<LeaveOutcome>(db, [&]() -> LeaveOutcome {
        LeaveWriter writer(db);
        // The deleted row gives back its number, and only then are that number's days deleted.
        const ValueOutcome<QString> busNo = writer.DeleteApplication(rowid);
        if (!busNo) return Outcome::failure<LeaveOutcome>(busNo);
        if (const Outcome deleted = writer.DeleteDays(*busNo); !deleted) return Outcome::failure<LeaveOutcome>(deleted);
        LeaveOutcome outcome;
        outcome.BusNo = *busNo;
        outcome.rowid = rowid;
        return outcome;
    });
}

LeaveBatchOutcome RunBatch(Database& db, const LeaveBatch& batch, const QDate& today)
{
    // Kept outside the lambda so the failing employee's index survives the transaction. It is -1
    // while no employee is being booked.
    int current = -1;
    LeaveBatchOutcome outcome = RunInTransaction<LeaveBatchOutcome>(db, [&]() -> LeaveBatchOutcome {
        LeaveBatchOutcome booked;
        // An empty list succeeds with nothing booked, before the day and times are checked.
        if (batch.EmpNos.isEmpty()) return booked;
        if (!batch.Day.isValid() || !batch.BegTime.isValid() || !batch.EndTime.isValid())
            return Outcome::failure<LeaveBatchOutcome>(kFieldsMissing);
        const ValueOutcome<bool> deducts = deductsOf(db, batch.HoliNo);
        if (!deducts) return Outcome::failure<LeaveBatchOutcome>(deducts);
        BatchBooking booking(db, batch, *deducts);
        if (const Outcome ready = booking.Ready(); !ready) return Outcome::failure<LeaveBatchOutcome>(ready);
        LeaveWriter numbers(db);
        const ValueOutcome<QString> next = ApplicationNumbers::Next(db, today);
        // A used-up sequence is not yet an error: busNo stays none, and the run fails with
        // kSequenceUsedUp only when the first employee needs a number. Any other failure of Next
        // ends the run.
        if (!next && next.message != ApplicationNumbers::kSequenceUsedUp) return Outcome::failure<LeaveBatchOutcome>(next);
        std::optional<QString> busNo = next ? std::optional<QString>(*next) : std::nullopt;
        for (current = 0; current < batch.EmpNos.size(); ++current) {
            // Numbers follow one another within the run, which holds the only connection that writes;
            // the employee who would take the 10,000th number stops it.
            if (current > 0 && busNo) busNo = ApplicationNumbers::After(*busNo);
            const auto free = firstFree(numbers, busNo);
            if (!free) return Outcome::failure<LeaveBatchOutcome>(free);
            busNo = *free;
            if (!busNo) return Outcome::failure<LeaveBatchOutcome>(ApplicationNumbers::kSequenceUsedUp);
            const ValueOutcome<int> hours = booking.Book(batch.EmpNos[current], *busNo);
            if (!hours) return Outcome::failure<LeaveBatchOutcome>(hours);
            booked.hours.push_back(*hours);
            booked.BusNos.append(*busNo);
        }
        // Reset after the loop, so a failure reported once every employee has been booked names no
        // employee.
        current = -1;
        return booked;
    });
    // For example, if the third employee's balance is exceeded, current is 2 and the outcome names
    // EmpNos[2]. Failures before the loop leave current at -1 and name no one.
    if (!outcome.ok && current >= 0 && current < batch.EmpNos.size()) {
        outcome.failedIndex = current;
        outcome.failedEmpNo = batch.EmpNos[current];
    }
    return outcome;
}

}  // namespace LeaveServices
