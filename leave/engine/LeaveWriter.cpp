/*
 * Writes leave-day, application and balance rows with prepared statements, cached by their SQL
 * text so that each one is prepared only once per writer. Every method turns a failed prepare, a
 * value refused by WriteCheck or a failed exec into a failed Outcome carrying the text to show.
 * Rolling back is left to the caller's transaction. Application rows take their columns from
 * kApplicationColumns in one fixed order, which both the INSERT and the UPDATE text rely on.
 * Reading methods finish their query so that the cached statement can run again.
 */
#include "leave/engine/LeaveWriter.h"

#include "platform/data/SqlError.h"
#include "platform/data/SqlValue.h"
#include "platform/data/WriteCheck.h"
#include "platform/values/DaysHours.h"

#include <QStringList>
#include <iterator>
#include <tuple>

namespace {
// Shown when a row looked up, read or updated by rowid no longer exists.
const QString kApplicationGone = QStringLiteral("這筆假單已不存在,請按【更新】重新讀取。");
// The columns an application row is written with, in the order bindApplication binds them.
constexpr const char* kApplicationColumns[] = {"EmpNo",   "HoliNo",   "HoliBegDate", "HoliBegTime", "HoliEndDate",
                                               "HoliEndTime", "HoliHours", "HoliDesc", "RepEmpNo", "money",
                                               "Account", "TransDate", "TransType"};
// There are 13 columns; this count sets both the placeholder count and the bind positions.
constexpr int kApplicationColumnCount = std::size(kApplicationColumns);

// Gives "EmpNo, HoliNo, …, TransType" from the same array that sets the bind order, so the two
// cannot drift apart.
QString applicationColumnList()
{
    QStringList names;
    for (const char* name : kApplicationColumns) names.append(QLatin1String(name));
    return names.join(QStringLiteral(", "));
}

// A null QString stores NULL, but an empty non-null one is stored as text.
QVariant textOrNull(const QString& text) { return text.isNull() ? SqlValue::null() : SqlValue::fromText(text); }

// Binds one value of `column`, refusing what the record sources refuse before the engine sees it.
Outcome bindChecked(QSqlQuery& q, int index, const char* column, const QVariant& value)
{
    // The check is made by column name, so the same limits apply whichever statement binds the
    // value. A refused value is never bound.
    if (QString refused = WriteCheck::refusal(QLatin1String(column), value); !refused.isEmpty())
        return Outcome::failure(refused);
    q.bindValue(index, value);
    return {};
}

Outcome bindApplication(QSqlQuery& q, int first, const LeaveApplication& a, int hours)
{
    // This order must match kApplicationColumns. HoliHours comes from whole hours through
    // DaysHours::fromHours, and TransType is always written as yes.
    const QVariant values[kApplicationColumnCount]{
        SqlValue::fromText(a.EmpNo),       SqlValue::fromText(a.HoliNo),    SqlValue::fromDate(a.HoliBegDate),
        SqlValue::fromTime(a.HoliBegTime), SqlValue::fromDate(a.HoliEndDate), SqlValue::fromTime(a.HoliEndTime),
        DaysHours::fromHours(hours),       textOrNull(a.HoliDesc),          textOrNull(a.RepEmpNo),
        SqlValue::fromYesNo(a.money),      SqlValue::fromText(a.Account),   SqlValue::fromDateTime(a.TransDate),
        SqlValue::fromYesNo(true)};
    // Binding starts at first + i: 1 for an insert, where BusNo takes position 0, and 0 for an
    // update, whose rowid follows at position 13.
    for (int i = 0; i < kApplicationColumnCount; ++i)
        if (Outcome bound = bindChecked(q, first + i, kApplicationColumns[i], values[i]); !bound) return bound;
    return {};
}

Outcome run(QSqlQuery& q)
{
    if (!q.exec()) return Outcome::failure(SqlError::describe(q.lastError()));
    return {};
}

}  // namespace

LeaveWriter::LeaveWriter(Database& db) : m_db(db) {}

ValueOutcome<QSqlQuery*> LeaveWriter::statement(const QString& sql)
{
    // The key is the full SQL text, so each balance triple's column names get a statement of their
    // own.
    auto found = m_statements.find(sql);
    if (found == m_statements.end()) {
        QSqlQuery q(m_db.connection());
        q.setForwardOnly(true);
        if (!q.prepare(sql)) return Outcome::failure<ValueOutcome<QSqlQuery*>>(SqlError::describe(q.lastError()));
        // The pointer handed out stays valid, because std::map nodes do not move when later
        // statements are added.
        found = m_statements.emplace(sql, std::move(q)).first;
    }
    return ValueOutcome<QSqlQuery*>::of(&found->second);
}

Outcome LeaveWriter::InsertDays(const QString& busNo, const QString& empNo, const QString& holiNo,
                                const std::vector<LeaveDayRow>& days)
{
    const auto prepared = statement(QStringLiteral(
        "INSERT INTO Holi04 (BusNo, EmpNo, HoliNo, HoliDate, BegTime, EndTime, HoliHours, TimeNo) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    if (!prepared) return prepared;
    QSqlQuery& q = **prepared;
    // Number, employee and leave code are checked and bound once; QSqlQuery keeps them bound
    // across every exec of the loop below.
    for (const auto& [index, column, value] : {std::tuple{0, "BusNo", SqlValue::fromText(busNo)},
                                               std::tuple{1, "EmpNo", SqlValue::fromText(empNo)},
                                               std::tuple{2, "HoliNo", SqlValue::fromText(holiNo)}})
        if (Outcome bound = bindChecked(q, index, column, value); !bound) return bound;
    // Each day rebinds positions 3 to 7 and runs the statement. An empty list writes nothing and
    // succeeds. When a day fails, the days already inserted stay until the caller rolls back.
    for (const LeaveDayRow& day : days) {
        q.bindValue(3, SqlValue::fromDate(day.HoliDate));
        q.bindValue(4, SqlValue::fromTime(day.BegTime));
        q.bindValue(5, SqlValue::fromTime(day.EndTime));
        q.bindValue(6, day.HoliHours);
        if (Outcome bound = bindChecked(q, 7, "TimeNo", SqlValue::fromText(day.TimeNo)); !bound) return bound;
        if (Outcome written = run(q); !written) return written;
    }
    return {};
}

Outcome LeaveWriter::DeleteDays(const QString& busNo)
{
    const auto prepared = statement(QStringLiteral("DELETE FROM Holi04 WHERE BusNo = ?"));
    if (!prepared) return prepared;
    QSqlQuery& q = **prepared;
    q.bindValue(0, SqlValue::fromText(busNo));
    return run(q);
}

ValueOutcome<qint64> LeaveWriter::InsertApplication(const QString& busNo, const LeaveApplication& application, int hours)
{
    // With 13 columns the values text is "?" followed by thirteen ", ?", giving 14 placeholders,
    // with BusNo first.
    const auto prepared = statement(QStringLiteral("INSERT INTO Holi03 (BusNo, %1) VALUES (?%2)")
                                        .arg(applicationColumnList(), QStringLiteral(", ?").repeated(kApplicationColumnCount)));
    if (!prepared) return ValueOutcome<qint64>::failedAs(prepared);
    QSqlQuery& q = **prepared;
    if (Outcome bound = bindChecked(q, 0, "BusNo", SqlValue::fromText(busNo)); !bound) return ValueOutcome<qint64>::failedAs(bound);
    if (Outcome bound = bindApplication(q, 1, application, hours); !bound) return ValueOutcome<qint64>::failedAs(bound);
    if (Outcome written = run(q); !written) return ValueOutcome<qint64>::failedAs(written);
    return ValueOutcome<qint64>::of(q.lastInsertId().toLongLong());
}

Outcome LeaveWriter::UpdateApplication(qint64 rowid, const LeaveApplication& application, int hours)
{
    // BusNo is not in the column list, so the row keeps its number. "?" plus twelve ", ?" covers
    // the 13 columns, and rowid takes placeholder 13.
    const auto prepared = statement(QStringLiteral("UPDATE Holi03 SET (%1) = (?%2) WHERE rowid = ?")
                                        .arg(applicationColumnList(), QStringLiteral(", ?").repeated(kApplicationColumnCount - 1)));
    if (!prepared) return prepared;
    QSqlQuery& q = **prepared;
    if (Outcome bound = bindApplication(q, 0, application, hours); !bound) return bound;
    q.bindValue(kApplicationColumnCount, rowid);
    if (Outcome written = run(q); !written) return written;
    // No affected row means the rowid is gone, and that is reported as a failure rather than a
    // success.
    if (q.numRowsAffected() != 1) return Outcome::failure(kApplicationGone);
    return {};
}

ValueOutcome<QString> LeaveWriter::NumberOf(qint64 rowid)
{
    const auto prepared = statement(QStringLiteral("SELECT BusNo FROM Holi03 WHERE rowid = ?"));
    if (!prepared) return ValueOutcome<QString>::failedAs(prepared);
    QSqlQuery& read = **prepared;
    read.bindValue(0, rowid);
    if (Outcome ran = run(read); !ran) return ValueOutcome<QString>::failedAs(ran);
    const bool found = read.next();
    const QString busNo = found ? SqlValue::toText(read.value(0)) : QString();
    // Finishing releases the result, so that the cached statement can be run again for another
    // rowid.
    read.finish();
    if (!found) return Outcome::failure<ValueOutcome<QString>>(kApplicationGone);
    return ValueOutcome<QString>::of(busNo);
}

ValueOutcome<QString> LeaveWriter::DeleteApplication(qint64 rowid)
{
    // The number is read first, so a vanished row fails before anything is deleted, and the caller
    // gets the number whose days it must delete.
    const ValueOutcome<QString> busNo = NumberOf(rowid);
    if (!busNo) return busNo;
    const auto prepared = statement(QStringLiteral("DELETE FROM Holi03 WHERE rowid = ?"));
    if (!prepared) return ValueOutcome<QString>::failedAs(prepared);
    QSqlQuery& remove = **prepared;
    remove.bindValue(0, rowid);
    if (Outcome removed = run(remove); !removed) return ValueOutcome<QString>::failedAs(removed);
    return busNo;
}

ValueOutcome<bool> LeaveWriter::NumberTaken(const QString& busNo)
{
    // UNION ALL with LIMIT 1 stops at the first match in either table, so any single row means the
    // number is taken.
    const auto prepared = statement(QStringLiteral("SELECT 1 FROM Holi03 WHERE BusNo = ? "
                                                   "UNION ALL SELECT 1 FROM Holi04 WHERE BusNo = ? LIMIT 1"));
    if (!prepared) return ValueOutcome<bool>::failedAs(prepared);
    QSqlQuery& q = **prepared;
    q.bindValue(0, SqlValue::fromText(busNo));
    q.bindValue(1, SqlValue::fromText(busNo));
    if (Outcome ran = run(q); !ran) return ValueOutcome<bool>::failedAs(ran);
    const bool taken = q.next();
    q.finish();
    return ValueOutcome<bool>::of(taken);
}

LeaveWriter::Balance LeaveWriter::ReadBalance(const LeaveBalances::Triple& triple, const QString& empNo)
{
    // Column names come from the fixed table of triples, never from input.
    const auto prepared = statement(QStringLiteral("SELECT rowid, %1, %2, %3 FROM Base06 WHERE EmpNo = ? ORDER BY rowid LIMIT 1")
                                        .arg(QLatin1String(triple.granted), QLatin1String(triple.used),
                                             QLatin1String(triple.remaining)));
    if (!prepared) return Outcome::failure<Balance>(prepared);
    QSqlQuery& q = **prepared;
    q.bindValue(0, SqlValue::fromText(empNo));
    if (Outcome ran = run(q); !ran) return Outcome::failure<Balance>(ran);
    Balance balance;
    // Only the employee's lowest-rowid Base06 row is read. When there is none, found stays false
    // and the amounts keep their defaults.
    if (q.next()) {
        balance.found = true;
        balance.rowid = q.value(0).toLongLong();
        // Stored amounts are converted to whole hours. WriteBalance converts back with
        // DaysHours::fromHours.
        balance.amounts = {DaysHours::toHours(q.value(1)), DaysHours::toHours(q.value(2)), DaysHours::toHours(q.value(3))};
    }
    q.finish();
    return balance;
}

Outcome LeaveWriter::WriteBalance(const LeaveBalances::Triple& triple, qint64 rowid, const LeaveBalances::Amounts& amounts)
{
    const auto prepared = statement(QStringLiteral("UPDATE Base06 SET %1 = ?, %2 = ? WHERE rowid = ?")
                                        .arg(QLatin1String(triple.used), QLatin1String(triple.remaining)));
    if (!prepared) return prepared;
    QSqlQuery& q = **prepared;
    // The granted amount is never written. Used and remaining are each checked under their own
    // column name before binding.
    if (Outcome bound = bindChecked(q, 0, triple.used, DaysHours::fromHours(amounts.used)); !bound) return bound;
    if (Outcome bound = bindChecked(q, 1, triple.remaining, DaysHours::fromHours(amounts.remaining)); !bound) return bound;
    q.bindValue(2, rowid);
    return run(q);
}
