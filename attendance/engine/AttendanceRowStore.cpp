/*
 * Maps AttendanceRow and PunchViewRow to SQL values and back. rowColumns and viewColumns fix the
 * column order, and every bindRow, bindView and readRow walks the fields in that same order. A
 * field added to one must therefore be added to all of them and counted in kRowColumns. Times are
 * seconds of the day in memory and stored time values in the tables, with kNoTime standing for
 * Null.
 */
#include "AttendanceRowStore.h"

#include "platform/data/BulkStatement.h"
#include "platform/data/SqlValue.h"

#include <QStringList>
#include <array>

namespace {

constexpr int kMinutesPerDay = 1440;

// Punch times are whole minutes; their stored values are made once and shared by every row.
const std::array<QVariant, kMinutesPerDay>& minuteValues()
{
    // Built on the first call only; the static's initialisation runs once even when several
    // threads call.
    static const std::array<QVariant, kMinutesPerDay> values = [] {
        std::array<QVariant, kMinutesPerDay> made;
        for (int m = 0; m < kMinutesPerDay; ++m) made[m] = SqlValue::fromTime(QTime(m / 60, m % 60));
        return made;
    }();
    return values;
}

QString numbered(const char* prefix, int from, int to)
{
    QStringList names;
    // numbered("T", 1, 3) gives "T1, T2, T3".
    for (int i = from; i <= to; ++i) names.append(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i));
    return names.join(QStringLiteral(", "));
}

}  // namespace

namespace AttendanceRowStore {

QString rowColumns()
{
    // Counts 3 + 5 × 4 + 8 + 12 = 43 names, matching kRowColumns. The list is built once and
    // reused.
    static const QString columns = QStringList{
        QStringLiteral("EmpNo, TimeNo, UseDate"), numbered("Time", 1, 4), numbered("FT", 1, 4),
        numbered("FH", 1, 4), numbered("FC", 1, 4), numbered("F", 1, 4),
        QStringLiteral("Expt, DelayF, Cushion1, Cushion3, Delay1, Delay3, Earlier2, Earlier4"),
        numbered("T", 1, kListSize)}.join(QStringLiteral(", "));
    return columns;
}

QString viewColumns()
{
    return QStringLiteral("EmpNo, UseDate, ") + numbered("T", 1, kListSize);
}

QString placeholders(int count)
{
    QStringList marks;
    for (int i = 0; i < count; ++i) marks.append(QStringLiteral("?"));
    return marks.join(QStringLiteral(", "));
}

QVariant timeValue(int seconds)
{
    if (seconds == kNoTime) return SqlValue::null();
    // 30600 seconds is minute 510 and takes the shared value for 08:30. A time off the whole
    // minute takes the general path, so 30615 seconds becomes 08:30:15. The modulo sends 86400 to
    // minute 0.
    if (seconds % 60 == 0) return minuteValues()[(seconds / 60) % kMinutesPerDay];
    return SqlValue::fromTime(QTime(0, 0).addSecs(seconds));
}

int secondsOf(const QVariant& storedTime)
{
    const QTime time = SqlValue::toTime(storedTime);
    // A Null or unreadable value reads back as kNoTime, and the division drops milliseconds.
    return time.isValid() ? time.msecsSinceStartOfDay() / 1000 : kNoTime;
}

void bindRow(QSqlQuery& q, const AttendanceRow& row, const QVariant& useDate, int first)
{
    static const QVariant yes = SqlValue::fromYesNo(true);
    static const QVariant no = SqlValue::fromYesNo(false);
    // first shifts every position, so the row's 43 values fill positions first to first + 42.
    int i = first;
    q.bindValue(i++, SqlValue::fromText(row.EmpNo));
    q.bindValue(i++, SqlValue::fromText(row.TimeNo));
    q.bindValue(i++, useDate);
    for (const int time : row.Time) q.bindValue(i++, timeValue(time));
    for (const auto* flags : {&row.FT, &row.FH, &row.FC, &row.F})
        for (const bool flag : *flags) q.bindValue(i++, flag ? yes : no);
    q.bindValue(i++, row.Expt ? yes : no);
    // These seven numbers have the same names and order as their entry in rowColumns.
    for (const int number : {row.DelayF, row.Cushion1, row.Cushion3, row.Delay1, row.Delay3, row.Earlier2, row.Earlier4})
        q.bindValue(i++, number);
    for (const int time : row.T) q.bindValue(i++, timeValue(time));
}

void bindView(QSqlQuery& q, const PunchViewRow& view, const QVariant& useDate)
{
    q.bindValue(0, SqlValue::fromText(view.EmpNo));
    q.bindValue(1, useDate);
    // T1..T12 fill positions 2 to 13, after EmpNo and UseDate.
    for (int k = 0; k < kListSize; ++k) q.bindValue(2 + k, timeValue(view.T[k]));
}

void bindRow(BulkStatement& insert, const AttendanceRow& row, const QDate& useDate)
{
    int i = 0;
    insert.bindText(i++, row.EmpNo);
    insert.bindText(i++, row.TimeNo);
    insert.bindDate(i++, useDate);
    for (const int time : row.Time) insert.bindSeconds(i++, time);
    for (const auto* flags : {&row.FT, &row.FH, &row.FC, &row.F})
        for (const bool flag : *flags) insert.bindYesNo(i++, flag);
    insert.bindYesNo(i++, row.Expt);
    for (const int number : {row.DelayF, row.Cushion1, row.Cushion3, row.Delay1, row.Delay3, row.Earlier2, row.Earlier4})
        insert.bindWhole(i++, number);
    for (const int time : row.T) insert.bindSeconds(i++, time);
}

void bindView(BulkStatement& insert, const PunchViewRow& view, const QDate& useDate)
{
    insert.bindText(0, view.EmpNo);
    insert.bindDate(1, useDate);
    for (int k = 0; k < kListSize; ++k) insert.bindSeconds(2 + k, view.T[k]);
}

// Positions mirror bindRow; a caller that selected rowid first passes 1.
AttendanceRow readRow(const QSqlQuery& q, int first)
{
    AttendanceRow row;
    int i = first;
    row.EmpNo = SqlValue::toText(q.value(i++));
    row.TimeNo = SqlValue::toText(q.value(i++));
    row.UseDate = SqlValue::toDate(q.value(i++));
    for (int& time : row.Time) time = secondsOf(q.value(i++));
    for (auto* flags : {&row.FT, &row.FH, &row.FC, &row.F})
        for (bool& flag : *flags) flag = SqlValue::toYesNo(q.value(i++));
    row.Expt = SqlValue::toYesNo(q.value(i++));
    for (int* number : {&row.DelayF, &row.Cushion1, &row.Cushion3, &row.Delay1, &row.Delay3, &row.Earlier2, &row.Earlier4})
        *number = static_cast<int>(SqlValue::toWhole(q.value(i++)));
    for (int& time : row.T) time = secondsOf(q.value(i++));
    return row;
}

}  // namespace AttendanceRowStore
