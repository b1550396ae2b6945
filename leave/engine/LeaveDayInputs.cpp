/*
 * Implements the database reads behind the leave-day split. The StandardTimesReader constructor
 * loads every Base04 time slot once and prepares a single schedule query. Day binds a date and an
 * employee, walks that day's Rule03 rows until one names a known slot, and passes the slot to
 * timesOf, which checks its four times. Span calls Day for each date in turn and stops at the
 * first failure. ReadDeduction is independent and looks up a leave code's flag.
 */
#include "leave/engine/LeaveDayInputs.h"

#include "platform/data/SqlError.h"
#include "platform/data/SqlValue.h"
#include "platform/values/RocDate.h"

bool StandardTimesReader::Slot::complete() const
{
    return StdT1.isValid() && StdT2.isValid() && StdT3.isValid() && StdT4.isValid();
}

StandardTimesReader::StandardTimesReader(Database& db) : m_db(db), m_schedule(db.connection())
{
    const SqlRows rows = db.query(QStringLiteral("SELECT TimeNo, StdT1, StdT2, StdT3, StdT4 FROM Base04 ORDER BY rowid"),
                                  {}, &m_error);
    // After a failed slot read m_error stays set and the schedule query is never prepared, so ok()
    // is false and Day refuses every call with this message.
    if (!m_error.isEmpty()) return;
    for (const QVariantList& row : rows) {
        Slot slot{SqlValue::toText(row[0]), SqlValue::toTime(row[1]), SqlValue::toTime(row[2]),
                  SqlValue::toTime(row[3]), SqlValue::toTime(row[4])};
        // A slot without a code matches no schedule row (those are days off) but can still be
        // the first slot.
        if (!slot.TimeNo.isEmpty() && !m_slotByCode.contains(slot.TimeNo))
            m_slotByCode.insert(slot.TimeNo, static_cast<int>(m_slots.size()));
        m_slots.push_back(std::move(slot));
    }
    m_schedule.setForwardOnly(true);
    // The day's schedule rows in the table's order; the first whose time slot exists is taken.
    if (!m_schedule.prepare(QStringLiteral("SELECT TimeNo FROM Rule03 WHERE YMD = ? AND EmpNo = ? ORDER BY rowid")))
        m_error = SqlError::describe(m_schedule.lastError());
}

namespace {
using Times = ValueOutcome<DayStandardTimes>;
}  // namespace

Times StandardTimesReader::timesOf(const Slot* slot, bool scheduled, const QDate& day) const
{
    if (!slot)
        return Outcome::failure<Times>(QStringLiteral("沒有任何班別時段,無法計算 %1 的請假時數。").arg(RocDate::textOf(day)));
    if (!slot->complete()) {
        return Outcome::failure<Times>(
            QStringLiteral("時段 %1 的標準上下班時間不完整,無法計算 %2 的請假時數。")
                .arg(slot->TimeNo.isEmpty() ? QStringLiteral("(無代碼)") : slot->TimeNo, RocDate::textOf(day)));
    }
    DayStandardTimes times;
    times.StdT1 = slot->StdT1;
    times.StdT2 = slot->StdT2;
    times.StdT3 = slot->StdT3;
    times.StdT4 = slot->StdT4;
    times.HasSchedule = scheduled;
    // A day without a matching schedule row takes the first slot's times but reports an empty
    // TimeNo, so its leave-day row names no slot.
    times.TimeNo = scheduled ? slot->TimeNo : QString("");
    return Times::of(times);
}

Times StandardTimesReader::Day(const QString& empNo, const QDate& day)
{
    if (!ok()) return Outcome::failure<Times>(m_error);
    m_schedule.bindValue(0, SqlValue::fromDate(day));
    m_schedule.bindValue(1, SqlValue::fromText(empNo));
    if (!m_schedule.exec()) return Outcome::failure<Times>(SqlError::describe(m_schedule.lastError()));
    // The first slot is the fallback. It is kept when the day has no schedule row or none of its
    // rows names an indexed code. An empty slot table gives nullptr, which timesOf refuses.
    const Slot* slot = m_slots.empty() ? nullptr : &m_slots.front();
    bool scheduled = false;
    // The walk stops at the first row whose code is indexed; later rows of the day are not read.
    while (!scheduled && m_schedule.next()) {
        const auto found = m_slotByCode.constFind(SqlValue::toText(m_schedule.value(0)));
        if (found != m_slotByCode.cend()) {
            slot = &m_slots[*found];
            scheduled = true;
        }
    }
    // Once next() returns false, a valid lastError separates a fetch failure from the plain end of
    // the rows.
    if (m_schedule.lastError().isValid()) return Outcome::failure<Times>(SqlError::describe(m_schedule.lastError()));
    // Releases the result so the same prepared query can be bound and run again for the next day.
    m_schedule.finish();
    return timesOf(slot, scheduled, day);
}

ValueOutcome<std::vector<DayStandardTimes>> StandardTimesReader::Span(const QString& empNo, const QDate& from,
                                                                      const QDate& to)
{
    using Days = ValueOutcome<std::vector<DayStandardTimes>>;
    std::vector<DayStandardTimes> days;
    if (!from.isValid() || !to.isValid() || from > to) return Days::of(days);
    // From 1 to 3 March this gives three entries; entry i belongs to from + i, the order DayRows
    // relies on.
    days.reserve(from.daysTo(to) + 1);
    for (QDate day = from; day <= to; day = day.addDays(1)) {
        const Times times = Day(empNo, day);
        if (!times) return Days::failedAs(times);
        days.push_back(times.value);
    }
    return Days::of(std::move(days));
}

namespace LeaveTypes {

ValueOutcome<Deduction> ReadDeduction(Database& db, const QString& holiNo)
{
    QString failure;
    const SqlRows rows = db.query(QStringLiteral("SELECT HoliDeduct FROM Holi01 WHERE HoliNo = ? ORDER BY rowid LIMIT 1"),
                                  {SqlValue::fromText(holiNo)}, &failure);
    if (!failure.isEmpty()) return Outcome::failure<ValueOutcome<Deduction>>(failure);
    // An unknown code is not a failure here: known stays false, and deductsOf turns that into the
    // unknown-code message.
    if (rows.isEmpty()) return ValueOutcome<Deduction>::of(Deduction{});
    return ValueOutcome<Deduction>::of(Deduction{true, SqlValue::toYesNo(rows.first().first())});
}

}  // namespace LeaveTypes
