#include "masterdata/engine/ScheduleGeneration.h"

#include "masterdata/engine/ShiftRotation.h"
#include "platform/data/BulkStatement.h"
#include "platform/data/SqlError.h"
#include "platform/data/SqlValue.h"

#include <QSqlError>
#include <QSqlQuery>
#include <map>
#include <vector>

namespace {

// OR FAIL: a failing statement need not undo its own rows, since the whole run is rolled back;
// without it every statement would first copy each page it touches to a statement journal.
// The employees of a class are those of the employee range carrying the class, whether they
// left or not: an existing row of a former employee is rewritten like any other.
const QString kRewriteDay = QStringLiteral(
    "UPDATE OR FAIL Rule03 SET TimeNo = ? WHERE YMD = ? AND EmpNo IN "
    "(SELECT EmpNo FROM Base06 WHERE ClsNo = ? AND EmpNo BETWEEN ? AND ?)");
const QString kAddDay = QStringLiteral(
    "INSERT OR FAIL INTO Rule03 (EmpNo, YMD, TimeNo) "
    "SELECT b.EmpNo, ?, ? FROM Base06 b "
    "WHERE b.ClsNo = ? AND b.EmpNo BETWEEN ? AND ? AND (b.LeaveDate IS NULL OR b.LeaveDate >= ?) "
    "AND NOT EXISTS (SELECT 1 FROM Rule03 r WHERE r.EmpNo = b.EmpNo AND r.YMD = ?) GROUP BY b.EmpNo");
const QString kRowsOrTwins = QStringLiteral(
    "SELECT (SELECT count(*) FROM Rule03 WHERE YMD BETWEEN ? AND ? AND EmpNo IN "
    "(SELECT EmpNo FROM Base06 WHERE ClsNo BETWEEN ? AND ? AND EmpNo BETWEEN ? AND ?)) + "
    "(SELECT count(EmpNo) - count(DISTINCT EmpNo) FROM Base06 WHERE EmpNo BETWEEN ? AND ?)");

// What the run writes on one day for a class: the time slot ("" = day off), and whether a
// missing row is added (rotation days) or only existing rows change (holidays beyond them).
struct PlannedDay {
    QString timeNo;
    bool addMissing = true;
};

// A year of a thousand employees touches far more index pages than the connection's usual
// cache holds, and every statement's lookup lists would otherwise go to temporary files; the
// connection's own settings come back when the run ends.
class RunSettings {
public:
    explicit RunSettings(Database& db) : m_db(db)
    {
        for (const char* name : {"cache_size", "temp_store"}) {
            const QVariant value = db.scalar(QStringLiteral("PRAGMA ") + QLatin1String(name));
            if (value.isValid()) m_previous.append({QLatin1String(name), value.toLongLong()});
        }
        m_db.execute(QStringLiteral("PRAGMA cache_size = -65536"));
        m_db.execute(QStringLiteral("PRAGMA temp_store = MEMORY"));
    }
    ~RunSettings()
    {
        for (const auto& [name, value] : m_previous)
            m_db.execute(QStringLiteral("PRAGMA %1 = %2").arg(name).arg(value));
    }

private:
    Database& m_db;
    QList<QPair<QString, qint64>> m_previous;
};

class Run {
public:
    Run(Database& db, const ScheduleGenerationRequest& request) : m_db(db), m_request(request) {}

    // Lays out the class's days; nothing is written yet.
    bool planClass(const QString& clsNo)
    {
        const ValueOutcome<ShiftRotation> rotation = ReadShiftRotation(m_db, clsNo);
        if (!rotation) {
            m_error = rotation.message;
            return false;
        }
        if (lastRotationDay(*rotation, m_request.start, m_request.end) > kLastScheduleDay) {
            m_error = QStringLiteral("班別【%1】的排班會排到西元 9999 年 12 月 31 日以後,無法產生班別表。").arg(clsNo);
            return false;
        }
        std::map<QDate, PlannedDay> plan;
        QDate lastDay = m_request.end;
        for (const RotationDay& day : rotationDays(*rotation, m_request.start, m_request.end)) {
            plan[day.day] = {day.timeNo, true};
            if (day.day > lastDay) lastDay = day.day;
        }
        if (rotation->holidaysOff && !markHolidays(plan, lastDay)) return false;
        for (const auto& [day, planned] : plan) m_days[day].push_back({clsNo, planned});
        return true;
    }

    // Day by day, so that the rows reach the indexes nearly in their order.
    bool write(ScheduleGenerationResult& result)
    {
        if (m_days.empty()) return true;
        if (!decideEmptyDays()) return false;
        if (m_emptyDays) return addToEmptyDays(result);
        for (const auto& [day, classes] : m_days)
            for (const auto& [clsNo, planned] : classes)
                if (!writeDay(clsNo, day, planned, result)) return false;
        return true;
    }

    QString error() const { return m_error; }

private:
    // Whether the run may add rows without looking for existing ones: no employee of the ranges
    // has a row in the run's days, and no employee code stands on two employee rows.
    bool decideEmptyDays()
    {
        const QVariant found = m_db.scalar(kRowsOrTwins,
            {SqlValue::fromDate(m_days.begin()->first), SqlValue::fromDate(m_days.rbegin()->first),
             SqlValue::fromText(m_request.clsFrom), SqlValue::fromText(m_request.clsTo),
             SqlValue::fromText(m_request.empFrom), SqlValue::fromText(m_request.empTo),
             SqlValue::fromText(m_request.empFrom), SqlValue::fromText(m_request.empTo)},
            &m_error);
        m_emptyDays = m_error.isEmpty() && SqlValue::toWhole(found) == 0;
        return m_error.isEmpty();
    }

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
        result.rowsRewritten += rewrite.numRowsAffected();
        if (!planned.addMissing) return true;

        QSqlQuery& add = m_db.prepared(kAddDay);
        bindAll(add, {date, timeNo, cls, from, to, date, date});
        if (!exec(add)) return false;
        result.rowsAdded += add.numRowsAffected();
        return true;
    }

    // The rows the set-based statements would add, written from the employees read once: day by
    // day, class by class in the plan's order, employee codes in order. Each code stands on one
    // employee row here, so no code is written twice for a class.
    bool addToEmptyDays(ScheduleGenerationResult& result)
    {
        std::map<QString, std::vector<ClassEmployee>> employees;
        for (const auto& [day, classes] : m_days)
            for (const auto& [clsNo, planned] : classes)
                if (!employees.count(clsNo) && !readEmployees(clsNo, employees[clsNo])) return false;
        BulkStatement add(m_db, QStringLiteral("INSERT OR FAIL INTO Rule03 (EmpNo, YMD, TimeNo) VALUES (?, ?, ?)"));
        for (const auto& [day, classes] : m_days) {
            const QByteArray dayText = SqlValue::dateText(day).toUtf8();
            add.bindUtf8(1, dayText);
            for (const auto& [clsNo, planned] : classes) {
                if (!planned.addMissing) continue;
                add.bindText(2, planned.timeNo);
                for (const ClassEmployee& employee : employees[clsNo]) {
                    if (employee.leaves && !(employee.leaveDate >= dayText)) continue;
                    add.bindUtf8(0, employee.empNo);
                    if (!add.run()) {
                        m_error = add.error();
                        return false;
                    }
                    ++result.rowsAdded;
                }
            }
        }
        return true;
    }

    struct ClassEmployee {
        QByteArray empNo;      // as stored, in UTF-8
        bool leaves = false;   // has a leaving date
        QByteArray leaveDate;  // compared as the engine compares text, byte by byte
    };

    bool readEmployees(const QString& clsNo, std::vector<ClassEmployee>& into)
    {
        BulkStatement select(m_db, QStringLiteral("SELECT EmpNo, LeaveDate FROM Base06 WHERE ClsNo = ? AND EmpNo BETWEEN ? AND ? "
                                                  "ORDER BY EmpNo"));
        select.bindText(0, clsNo);
        select.bindText(1, m_request.empFrom);
        select.bindText(2, m_request.empTo);
        while (select.next()) into.push_back({select.text(0).toUtf8(), !select.isNull(1), select.text(1).toUtf8()});
        m_error = select.error();
        return m_error.isEmpty();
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
    std::map<QDate, std::vector<std::pair<QString, PlannedDay>>> m_days;  // day -> class and what it gets
    bool m_emptyDays = false;
};

}  // namespace

ScheduleGenerationResult GenerateSchedule(Database& db, const ScheduleGenerationRequest& request)
{
    ScheduleGenerationResult result;
    auto fail = [&result](const QString& error) {
        result.ok = false;
        result.message = error;
        result.rowsAdded = result.rowsRewritten = 0;
        return result;
    };
    if (!request.start.isValid() || !request.end.isValid()) return fail(QStringLiteral("日期輸入錯誤"));

    RunSettings settings(db);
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
        if (!run.planClass(SqlValue::toText(row.first()))) return fail(run.error());
        ++result.classes;
    }
    if (!run.write(result)) return fail(run.error());
    if (!transaction.commit()) return fail(transaction.error());
    return result;
}
