/*
 * Loads what one day's evaluation reads. Each reader runs one query over the day and returns a
 * ValueOutcome holding either the value or the failing statement's error. Results are kept in
 * ByText maps, whose TextKeyHash seeds Qt's string hash with a value runSeed draws once per
 * process. Coverage answers per-employee look-ups with shared empty lists for employees who have
 * no entries.
 */
#include "DayInputs.h"

#include "AttendanceRowStore.h"
#include "EvaluationStatement.h"

#include "platform/data/BulkStatement.h"
#include "platform/data/SqlValue.h"

#include <QRandomGenerator>
#include <QSet>
#include <QSqlRecord>
#include <algorithm>
#include <unordered_set>

namespace {

// What a read reports: its value, or the failure of the statement that read it.
template <typename T>
ValueOutcome<T> readBy(const BulkStatement& statement, T value)
{
    // The error is checked only after the caller has stepped through the rows, so a failure met
    // partway discards the partial value.
    if (!statement.error().isEmpty()) return Outcome::failure<ValueOutcome<T>>(statement.error());
    return ValueOutcome<T>::of(std::move(value));
}

template <typename T>
ValueOutcome<T> failedBy(const EvaluationStatement& statement)
{
    // Only used for a statement already known to have failed.
    return Outcome::failure<ValueOutcome<T>>(statement.error());
}

// Qt's string hash resists chosen keys only when seeded: with a seed of nought it is a fixed
// function, which a file could aim at like any other.
size_t runSeed()
{
    // Drawn once, on first use; every later hash in the run reuses the same seed.
    static const size_t seed = [] {
        size_t drawn = 0;
        while (drawn == 0) drawn = QRandomGenerator::system()->generate64();
        return drawn;
    }();
    return seed;
}

}  // namespace

namespace DayInputs {

size_t TextKeyHash::operator()(const QString& text) const noexcept { return qHash(QStringView(text), runSeed()); }

ValueOutcome<std::vector<TimeSlotSettings>> ReadTimeSlots(Database& db)
{
    using Read = std::vector<TimeSlotSettings>;
    EvaluationStatement read(db, QStringLiteral("SELECT %1 FROM Base04 ORDER BY rowid").arg(TimeSlotSettings::selectColumns()));
    if (!read.run()) return failedBy<Read>(read);
    QSqlQuery& q = read.query();
    // Every selected column is copied, and the first is taken as the slot's code.
    const int columns = q.record().count();
    std::vector<TimeSlotSettings> timeSlots;
    QSet<QString> seen;
    while (q.next()) {
        QVariantList row;
        for (int c = 0; c < columns; ++c) row.append(q.value(c));
        const QString code = SqlValue::toText(row.first());
        if (code.isEmpty()) continue;
        const ValueOutcome<TimeSlotSettings> settings = TimeSlotSettings::Read(row);
        // The settings are read before the duplicate check, so a repeated code whose row cannot be
        // read still fails the day.
        if (!settings) return ValueOutcome<Read>::failedAs(settings);
        if (seen.contains(code)) continue;
        seen.insert(code);
        timeSlots.push_back(settings.value);
    }
    return ValueOutcome<Read>::of(std::move(timeSlots));
}

ValueOutcome<ByText<std::vector<QString>>> ReadScheduled(Database& db, const QDate& day)
{
    BulkStatement select(db, QStringLiteral(
        "SELECT r.TimeNo, r.EmpNo FROM Rule03 r JOIN Base06 b ON b.EmpNo = r.EmpNo "
        "WHERE r.YMD = ? AND r.TimeNo <> '' AND b.ArriveDate <= ? "
        "AND (b.LeaveDate IS NULL OR b.LeaveDate >= ?) ORDER BY r.rowid"));
    // All three placeholders take the day: the schedule date, the join date and the leave date.
    for (int i = 0; i < 3; ++i) select.bindDate(i, day);
    ByText<std::vector<QString>> scheduled;
    std::unordered_set<QString, TextKeyHash> seen;
    while (select.next()) {
        QString empNo = select.text(1);
        // seen spans every slot, so an employee listed under two slots keeps only the slot of the
        // earlier schedule row.
        if (!seen.insert(empNo).second) continue;  // one attendance row per employee and day
        scheduled[select.text(0)].push_back(std::move(empNo));
    }
    return readBy(select, std::move(scheduled));
}

ValueOutcome<ByText<std::vector<int>>> ReadPunches(Database& db, const QDate& day)
{
    // The staging table holds one file's punches; sorting them here is cheaper than by the index.
    BulkStatement select(db, QStringLiteral(
        "SELECT EmpNo, UseTime FROM AtteTemp WHERE UseDate = ? AND class IN ('255', '000') AND UseTime IS NOT NULL"));
    select.bindDate(0, day);
    ByText<std::vector<int>> punches;
    while (select.next()) punches[select.text(0)].push_back(select.seconds(1));
    // For example, 61200, 28800, 43200 become 28800, 43200, 61200.
    for (auto& [empNo, times] : punches) std::sort(times.begin(), times.end());
    return readBy(select, std::move(punches));
}

const std::vector<LeaveDay>& Coverage::leavesOf(const QString& empNo) const
{
    static const std::vector<LeaveDay> none;
    const auto found = leaves.find(empNo);
    // The static empty list lets callers hold a reference even for an employee who has no entries.
    return found == leaves.end() ? none : found->second;
}

const std::vector<CancelDay>& Coverage::cancelsOf(const QString& empNo) const
{
    static const std::vector<CancelDay> none;
    const auto found = cancels.find(empNo);
    return found == cancels.end() ? none : found->second;
}

ValueOutcome<Coverage> ReadCoverage(Database& db, const QDate& day)
{
    const QVariant date = SqlValue::fromDate(day);
    Coverage coverage;
    EvaluationStatement leave(db, QStringLiteral(
        "SELECT EmpNo, HoliNo, BegTime, EndTime FROM Holi04 WHERE HoliDate = ? ORDER BY rowid"));
    if (!leave.run({date})) return failedBy<Coverage>(leave);
    QSqlQuery& l = leave.query();
    while (l.next()) {
        // A Null BegTime or EndTime becomes kNoTime.
        coverage.leaves[SqlValue::toText(l.value(0))].push_back(LeaveDay{
            SqlValue::toText(l.value(1)), AttendanceRowStore::secondsOf(l.value(2)), AttendanceRowStore::secondsOf(l.value(3))});
    }
    EvaluationStatement cancel(db, QStringLiteral(
        "SELECT EmpNo, CnlNo1, CnlNo2, CnlNo3, CnlNo4 FROM Canc02 WHERE CnlDate = ? ORDER BY rowid"));
    if (!cancel.run({date})) return failedBy<Coverage>(cancel);
    QSqlQuery& c = cancel.query();
    while (c.next()) {
        CancelDay row;
        // A reason is set when its CnlNo column holds any non-empty text; the text itself is not
        // kept.
        for (int k = 0; k < 4; ++k) row.reason[k] = !SqlValue::toText(c.value(1 + k)).isEmpty();
        coverage.cancels[SqlValue::toText(c.value(0))].push_back(row);
    }
    return ValueOutcome<Coverage>::of(std::move(coverage));
}

}  // namespace DayInputs
