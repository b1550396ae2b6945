/*
 * Generates schedule rows in Rule03 for every class that has an employee in both the requested
 * class range and the requested employee range, inside one transaction. For each class, Run reads
 * its shift rotation, plans a time slot for each rotation day between the start and end dates,
 * and, when the rotation keeps holidays off, blanks the slot on each Rule01 holiday. Each planned
 * day first rewrites the rows that already exist and then adds the missing rows for employees
 * still employed on that day. Any failure returns a result with ok false and both counts reset to
 * zero, before the commit.
 */
#include "masterdata/ScheduleGeneration.h"

#include "masterdata/ShiftRotation.h"
#include "platform/SqlError.h"
#include "platform/SqlValue.h"

#include <QSqlError>
#include <QSqlQuery>
#include <map>

namespace {

// The employees of a class are those of the employee range carrying the class, whether they
// left or not: an existing row of a former employee is rewritten like any other.
const QString kRewriteDay = QStringLiteral(
    "UPDATE Rule03 SET TimeNo = ? WHERE YMD = ? AND EmpNo IN "
    "(SELECT EmpNo FROM Base06 WHERE ClsNo = ? AND EmpNo BETWEEN ? AND ?)");
// Parameters in order: the day, the slot, the class, the employee bounds, the day again for the
// leave check and the day again for NOT EXISTS; employees who left before the day get no new row.
const QString kAddDay = QStringLiteral(
    "INSERT INTO Rule03 (EmpNo, YMD, TimeNo) "
    "SELECT DISTINCT b.EmpNo, ?, ? FROM Base06 b "
    "WHERE b.ClsNo = ? AND b.EmpNo BETWEEN ? AND ? AND (b.LeaveDate IS NULL OR b.LeaveDate >= ?) "
    "AND NOT EXISTS (SELECT 1 FROM Rule03 r WHERE r.EmpNo = b.EmpNo AND r.YMD = ?)");

// What the run writes on one day for a class: the time slot ("" = day off), and whether a
// missing row is added (rotation days) or only existing rows change (holidays beyond them).
struct PlannedDay {
    QString timeNo;
    // False only for holidays outside the rotation days, which blank existing rows without
    // creating any.
    bool addMissing = true;
};

// A year of a thousand employees touches far more index pages than the connection's usual
// cache holds; without room for them the run spills pages to disk over and over.
class LargerPageCache {
public:
    explicit LargerPageCache(Database& db) : m_db(db), m_previous(db.scalar(QStringLiteral("PRAGMA cache_size")))
    {
        // In SQLite a negative cache_size is a size in kibibytes, so this asks for 64 MiB for the
        // length of the run.
        m_db.execute(QStringLiteral("PRAGMA cache_size = -65536"));
    }
    ~LargerPageCache()
    {
        // The earlier size is put back only if it could be read.
        if (m_previous.isValid()) m_db.execute(QStringLiteral("PRAGMA cache_size = ") + QString::number(m_previous.toLongLong()));
    }

private:
    Database& m_db;
    QVariant m_previous;
};

class Run {
public:
    Run(Database& db, const ScheduleGenerationRequest& request) : m_db(db), m_request(request) {}

    bool generateClass(const QString& clsNo, ScheduleGenerationResult& result)
    {
        const std::optional<ShiftRotation> rotation = ReadShiftRotation(m_db, clsNo, &m_error);
        if (!rotation) return false;
        // An ordered map writes the days in date order, and a holiday that is also a rotation day
        // merges into one entry.
        std::map<QDate, PlannedDay> plan;
        // Rotation days can go past the requested end, so holidays are looked up up to the last
        // planned day and not only up to end.
        QDate lastDay = m_request.end;
        for (const RotationDay& day : rotationDays(*rotation, m_request.start, m_request.end)) {
            plan[day.day] = {day.timeNo, true};
            if (day.day > lastDay) lastDay = day.day;
        }
        if (rotation->holidaysOff && !markHolidays(plan, lastDay)) return false;
        for (const auto& [day, planned] : plan)
            if (!writeDay(clsNo, day, planned, result)) return false;
        return true;
    }

    QString error() const { return m_error; }

private:
    bool markHolidays(std::map<QDate, PlannedDay>& plan, const QDate& lastDay)
    {
        const SqlRows holidays = m_db.query(QStringLiteral("SELECT DISTINCT hymd FROM Rule01 WHERE hymd BETWEEN ? AND ?"),
                                            {SqlValue::fromDate(m_request.start), SqlValue::fromDate(lastDay)}, &m_error);
        if (!m_error.isEmpty()) return false;
        for (const QVariantList& row : holidays) {
            const QDate day = SqlValue::toDate(row.first());
            if (!day.isValid()) continue;
            auto found = plan.find(day);
            if (found != plan.end())
                found->second.timeNo = QStringLiteral("");
            else
                plan[day] = {QStringLiteral(""), false};
        }
        return true;
    }

    bool writeDay(const QString& clsNo, const QDate& day, const PlannedDay& planned, ScheduleGenerationResult& result)
    {
        const QVariant date = SqlValue::fromDate(day);
        const QVariant timeNo = SqlValue::fromText(planned.timeNo);
        const QVariant cls = SqlValue::fromText(clsNo);
        const QVariant from = SqlValue::fromText(m_request.empFrom);
        const QVariant to = SqlValue::fromText(m_request.empTo);

        QSqlQuery& rewrite = m_db.prepared(kRewriteDay);
        bindAll(rewrite, {timeNo, date, cls, from, to});
        if (!exec(rewrite)) return false;
        // Rewriting runs first, so the insert's NOT EXISTS skips the rows just updated and no row
        // is counted twice.
        result.rowsRewritten += rewrite.numRowsAffected();
        if (!planned.addMissing) return true;

        QSqlQuery& add = m_db.prepared(kAddDay);
        bindAll(add, {date, timeNo, cls, from, to, date, date});
        if (!exec(add)) return false;
        result.rowsAdded += add.numRowsAffected();
        return true;
    }

    static void bindAll(QSqlQuery& statement, const QVariantList& values)
    {
        for (int i = 0; i < values.size(); ++i) statement.bindValue(i, values.at(i));
    }

    bool exec(QSqlQuery& statement)
    {
        if (statement.exec()) return true;
        m_error = SqlError::describe(statement.lastError());
        return false;
    }

    Database& m_db;
    const ScheduleGenerationRequest& m_request;
    QString m_error;
};

}  // namespace

ScheduleGenerationResult GenerateSchedule(Database& db, const ScheduleGenerationRequest& request)
{
    ScheduleGenerationResult result;
    auto fail = [&result](const QString& error) {
        result.ok = false;
        result.error = error;
        // A failed run reports no rows even if some were written before the error.
        result.rowsAdded = result.rowsRewritten = 0;
        return result;
    };
    if (!request.start.isValid() || !request.end.isValid()) return fail(QStringLiteral("日期輸入錯誤"));

    // The cache is declared before the transaction, so it is restored only after the transaction
    // has ended.
    LargerPageCache cache(db);
    Transaction transaction(db);
    if (!transaction.ok()) return fail(transaction.error());
    QString error;
    const SqlRows classes = db.query(
        QStringLiteral("SELECT DISTINCT ClsNo FROM Base06 WHERE ClsNo BETWEEN ? AND ? AND EmpNo BETWEEN ? AND ?"),
        {SqlValue::fromText(request.clsFrom), SqlValue::fromText(request.clsTo), SqlValue::fromText(request.empFrom),
         SqlValue::fromText(request.empTo)},
        &error);
    if (!error.isEmpty()) return fail(error);

    Run run(db, request);
    for (const QVariantList& row : classes) {
        if (!run.generateClass(SqlValue::toText(row.first()), result)) return fail(run.error());
        ++result.classes;
    }
    if (!transaction.commit()) return fail(transaction.error());
    return result;
}
