#include "leave/engine/LeaveWriter.h"

#include "platform/data/SqlError.h"
#include "platform/data/SqlValue.h"
#include "platform/data/WriteCheck.h"
#include "platform/values/DaysHours.h"

#include <QStringList>
#include <iterator>

namespace {
const QString kApplicationGone = QStringLiteral("這筆假單已不存在,請按【更新】重新讀取。");
// The columns an application row is written with, in the order bindApplication binds them.
constexpr const char* kApplicationColumns[] = {"EmpNo",   "HoliNo",   "HoliBegDate", "HoliBegTime", "HoliEndDate",
                                               "HoliEndTime", "HoliHours", "HoliDesc", "RepEmpNo", "money",
                                               "Account", "TransDate", "TransType"};
constexpr int kApplicationColumnCount = std::size(kApplicationColumns);

QString applicationColumnList()
{
    QStringList names;
    for (const char* name : kApplicationColumns) names.append(QLatin1String(name));
    return names.join(QStringLiteral(", "));
}

QVariant textOrNull(const QString& text) { return text.isNull() ? SqlValue::null() : SqlValue::fromText(text); }

// Binds one value of `column`, refusing what the record sources refuse before the engine sees it.
void bindChecked(QSqlQuery& q, int index, const char* column, const QVariant& value)
{
    if (QString refused = WriteCheck::refusal(QLatin1String(column), value); !refused.isEmpty())
        throw LeaveFailure{refused};
    q.bindValue(index, value);
}

void bindApplication(QSqlQuery& q, int first, const LeaveApplication& a, int hours)
{
    const QVariant values[kApplicationColumnCount]{
        SqlValue::fromText(a.EmpNo),       SqlValue::fromText(a.HoliNo),    SqlValue::fromDate(a.HoliBegDate),
        SqlValue::fromTime(a.HoliBegTime), SqlValue::fromDate(a.HoliEndDate), SqlValue::fromTime(a.HoliEndTime),
        DaysHours::fromHours(hours),       textOrNull(a.HoliDesc),          textOrNull(a.RepEmpNo),
        SqlValue::fromYesNo(a.money),      SqlValue::fromText(a.Account),   SqlValue::fromDateTime(a.TransDate),
        SqlValue::fromYesNo(true)};
    for (int i = 0; i < kApplicationColumnCount; ++i) bindChecked(q, first + i, kApplicationColumns[i], values[i]);
}
}  // namespace

LeaveWriter::LeaveWriter(Database& db) : m_db(db) {}

QSqlQuery& LeaveWriter::statement(const QString& sql)
{
    auto found = m_statements.find(sql);
    if (found == m_statements.end()) {
        QSqlQuery q(m_db.connection());
        q.setForwardOnly(true);
        if (!q.prepare(sql)) throw LeaveFailure{SqlError::describe(q.lastError())};
        found = m_statements.emplace(sql, std::move(q)).first;
    }
    return found->second;
}

QSqlQuery& LeaveWriter::run(QSqlQuery& q)
{
    if (!q.exec()) throw LeaveFailure{SqlError::describe(q.lastError())};
    return q;
}

void LeaveWriter::InsertDays(const QString& busNo, const QString& empNo, const QString& holiNo,
                             const std::vector<LeaveDayRow>& days)
{
    QSqlQuery& q = statement(QStringLiteral(
        "INSERT INTO Holi04 (BusNo, EmpNo, HoliNo, HoliDate, BegTime, EndTime, HoliHours, TimeNo) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    bindChecked(q, 0, "BusNo", SqlValue::fromText(busNo));
    bindChecked(q, 1, "EmpNo", SqlValue::fromText(empNo));
    bindChecked(q, 2, "HoliNo", SqlValue::fromText(holiNo));
    for (const LeaveDayRow& day : days) {
        q.bindValue(3, SqlValue::fromDate(day.HoliDate));
        q.bindValue(4, SqlValue::fromTime(day.BegTime));
        q.bindValue(5, SqlValue::fromTime(day.EndTime));
        q.bindValue(6, day.HoliHours);
        bindChecked(q, 7, "TimeNo", SqlValue::fromText(day.TimeNo));
        run(q);
    }
}

void LeaveWriter::DeleteDays(const QString& busNo)
{
    QSqlQuery& q = statement(QStringLiteral("DELETE FROM Holi04 WHERE BusNo = ?"));
    q.bindValue(0, SqlValue::fromText(busNo));
    run(q);
}

qint64 LeaveWriter::InsertApplication(const QString& busNo, const LeaveApplication& application, int hours)
{
    QSqlQuery& q = statement(QStringLiteral("INSERT INTO Holi03 (BusNo, %1) VALUES (?%2)")
                                 .arg(applicationColumnList(), QStringLiteral(", ?").repeated(kApplicationColumnCount)));
    bindChecked(q, 0, "BusNo", SqlValue::fromText(busNo));
    bindApplication(q, 1, application, hours);
    return run(q).lastInsertId().toLongLong();
}

void LeaveWriter::UpdateApplication(qint64 rowid, const LeaveApplication& application, int hours)
{
    QSqlQuery& q = statement(QStringLiteral("UPDATE Holi03 SET (%1) = (?%2) WHERE rowid = ?")
                                 .arg(applicationColumnList(), QStringLiteral(", ?").repeated(kApplicationColumnCount - 1)));
    bindApplication(q, 0, application, hours);
    q.bindValue(kApplicationColumnCount, rowid);
    if (run(q).numRowsAffected() != 1) throw LeaveFailure{kApplicationGone};
}

QString LeaveWriter::NumberOf(qint64 rowid)
{
    QSqlQuery& read = statement(QStringLiteral("SELECT BusNo FROM Holi03 WHERE rowid = ?"));
    read.bindValue(0, rowid);
    const bool found = run(read).next();
    const QString busNo = found ? SqlValue::toText(read.value(0)) : QString();
    read.finish();
    if (!found) throw LeaveFailure{kApplicationGone};
    return busNo;
}

QString LeaveWriter::DeleteApplication(qint64 rowid)
{
    const QString busNo = NumberOf(rowid);
    QSqlQuery& remove = statement(QStringLiteral("DELETE FROM Holi03 WHERE rowid = ?"));
    remove.bindValue(0, rowid);
    run(remove);
    return busNo;
}

bool LeaveWriter::NumberTaken(const QString& busNo)
{
    QSqlQuery& q = statement(QStringLiteral("SELECT 1 FROM Holi03 WHERE BusNo = ? "
                                            "UNION ALL SELECT 1 FROM Holi04 WHERE BusNo = ? LIMIT 1"));
    q.bindValue(0, SqlValue::fromText(busNo));
    q.bindValue(1, SqlValue::fromText(busNo));
    const bool taken = run(q).next();
    q.finish();
    return taken;
}

bool LeaveWriter::ReadBalance(const LeaveBalances::Triple& triple, const QString& empNo, qint64* rowid,
                              LeaveBalances::Amounts* amounts)
{
    // Column names come from the fixed table of triples, never from input.
    QSqlQuery& q = statement(QStringLiteral("SELECT rowid, %1, %2, %3 FROM Base06 WHERE EmpNo = ? ORDER BY rowid LIMIT 1")
                                 .arg(QLatin1String(triple.granted), QLatin1String(triple.used),
                                      QLatin1String(triple.remaining)));
    q.bindValue(0, SqlValue::fromText(empNo));
    if (!run(q).next()) {
        q.finish();
        return false;
    }
    *rowid = q.value(0).toLongLong();
    *amounts = {DaysHours::toHours(q.value(1)), DaysHours::toHours(q.value(2)), DaysHours::toHours(q.value(3))};
    q.finish();
    return true;
}

void LeaveWriter::WriteBalance(const LeaveBalances::Triple& triple, qint64 rowid, const LeaveBalances::Amounts& amounts)
{
    QSqlQuery& q = statement(QStringLiteral("UPDATE Base06 SET %1 = ?, %2 = ? WHERE rowid = ?")
                                 .arg(QLatin1String(triple.used), QLatin1String(triple.remaining)));
    bindChecked(q, 0, triple.used, DaysHours::fromHours(amounts.used));
    bindChecked(q, 1, triple.remaining, DaysHours::fromHours(amounts.remaining));
    q.bindValue(2, rowid);
    run(q);
}
