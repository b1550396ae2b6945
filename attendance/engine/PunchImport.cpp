#include "attendance/engine/PunchImport.h"

#include "attendance/engine/OvertimeFromPunches.h"
#include "attendance/engine/PunchFile.h"
#include "attendance/engine/PunchSettings.h"
#include "platform/data/BulkStatement.h"
#include "platform/data/Database.h"
#include "platform/data/SqlValue.h"

namespace {

// The bar's share of each step, as the window has always shown it.
constexpr int kAfterReading = 12;
constexpr int kAfterStaging = 2;
constexpr int kAfterOvertime = 2;
constexpr int kPerEvaluatedEmployee = 2;
constexpr int kPerOvertimeEmployee = 1;
constexpr int kEmployeeStepsBelow = 100;

// The bar as the steps move it; employees move it only while it is below 100.
class ProgressBarValue {
public:
    explicit ProgressBarValue(const PunchImport::Progress& report) : m_report(report) {}
    void set(int value)
    {
        m_value = value;
        if (m_report) m_report(m_value);
    }
    void add(int step) { set(m_value + step); }
    void addForEmployee(int step)
    {
        if (m_value < kEmployeeStepsBelow) add(step);
    }

private:
    const PunchImport::Progress& m_report;
    int m_value = 0;
};

PunchImportOutcome failed(PunchImportOutcome outcome, const QString& error)
{
    outcome.result = PunchImportOutcome::Result::Failed;
    outcome.ok = false;
    outcome.message = error;
    return outcome;
}

// The file's punches, in file order, into the staging table and then the punch table: the same
// rows in both, written from memory rather than copied from one table to the other.
QString writePunches(Database& db, const QList<PunchRow>& punches)
{
    for (const char* table : {"AtteTemp", "Atte01"}) {
        BulkStatement insert(db, QStringLiteral("INSERT INTO %1 (EmpNo, UseDate, UseTime, class, ReaderID) "
                                                "VALUES (?, ?, ?, ?, ?)").arg(QLatin1String(table)));
        if (!insert.ok()) return insert.error();
        for (const PunchRow& punch : punches) {
            insert.bindText(0, punch.empNo);
            insert.bindDate(1, punch.useDate);
            if (punch.useTime.isValid())
                insert.bindSeconds(2, punch.useTime.msecsSinceStartOfDay() / 1000);
            else
                insert.bindNull(2);
            insert.bindText(3, punch.punchClass);
            insert.bindText(4, punch.readerId);
            if (!insert.run()) return insert.error();
        }
    }
    return {};
}

// Empties the staging tables, and when a day is given deletes what an earlier import of it left:
// its punches, attendance, exceptions, punch views and overtime, hand-entered overtime included.
QString emptyStaging(Database& db, const QVariant& replacedDay)
{
    static const char* const kStaging[] = {"DELETE FROM AtteTemp", "DELETE FROM AtteTemp1"};
    for (const char* statement : kStaging) {
        const SqlResult result = db.execute(QString::fromLatin1(statement));
        if (!result) return result.error;
    }
    if (replacedDay.isNull()) return {};
    static const char* const kDayRows[] = {
        "DELETE FROM Atte01 WHERE UseDate = ?", "DELETE FROM Atte02 WHERE UseDate = ?",
        "DELETE FROM Atte03 WHERE UseDate = ?", "DELETE FROM View02 WHERE UseDate = ?",
        "DELETE FROM Over01 WHERE OverDate = ?"};
    for (const char* statement : kDayRows) {
        const SqlResult result = db.execute(QString::fromLatin1(statement), {replacedDay});
        if (!result) return result.error;
    }
    return {};
}

}  // namespace

QString PunchImportOutcome::SuccessMessage() const
{
    return PunchFile::DayText(day) + QStringLiteral("資料已轉入成功!!");
}

PunchImport::PunchImport(Database& db)
    : PunchImport(db, [&db](const QDate& day, const EvaluationProgress& progress) {
          // A failed evaluation fails the import, which undoes everything it wrote.
          return DayEvaluator(db, Transaction::JoinsCaller).EvaluateDay(day, progress);
      })
{
}

PunchImport::PunchImport(Database& db, Evaluation evaluate) : m_db(db), m_evaluate(std::move(evaluate)) {}

PunchImportOutcome PunchImport::Run(const QString& filePath, const ReplaceQuestion& askReplace, const Progress& progress)
{
    PunchImportOutcome outcome;
    const PunchSettings settings = PunchSettings::Read(m_db);
    if (!settings.ok) return failed(outcome, settings.message);

    outcome.day = PunchFile::DayFromFileName(filePath);
    if (!outcome.day.isValid())
        return failed(outcome, QStringLiteral("檔名 '%1' 不是打卡日期 (yyyymmdd.txt)。").arg(filePath));

    // The whole file is checked before the question, so a bad file changes nothing and asks nothing.
    const PunchFileContent content = PunchFile::Read(filePath, settings.lenEmpNo, settings.intervalSec);
    outcome.lines = content.lines;
    if (!content.ok) return failed(outcome, content.message);

    const QVariant day = SqlValue::fromDate(outcome.day);
    QString error;
    // Attendance rows and overtime an import derived (rows without an operator) count too: a day
    // whose punches were cleared is still in, and importing it again must replace what it made
    // rather than add a second set. Overtime entered by hand alone does not make a day imported.
    const QVariant alreadyIn = m_db.scalar(
        QStringLiteral("SELECT EXISTS (SELECT 1 FROM Atte01 WHERE UseDate = ?) "
                       "OR EXISTS (SELECT 1 FROM Atte02 WHERE UseDate = ?) "
                       "OR EXISTS (SELECT 1 FROM Over01 WHERE OverDate = ? AND Account IS NULL)"),
        {day, day, day}, &error);
    if (!error.isEmpty()) return failed(outcome, error);
    if (SqlValue::toWhole(alreadyIn) != 0) {
        if (!askReplace || !askReplace()) {
            outcome.result = PunchImportOutcome::Result::Declined;
            return outcome;
        }
        outcome.replaced = true;
    }

    Transaction transaction(m_db);
    if (!transaction.ok()) return failed(outcome, transaction.error());

    error = emptyStaging(m_db, outcome.replaced ? day : QVariant());
    if (!error.isEmpty()) return failed(outcome, error);

    ProgressBarValue bar(progress);
    bar.set(0);
    error = writePunches(m_db, content.punches);
    if (!error.isEmpty()) return failed(outcome, error);
    outcome.punches = static_cast<int>(content.punches.size());
    bar.add(kAfterReading);
    bar.add(kAfterStaging);

    const OvertimeOutcome overtime = OvertimeFromPunches(m_db).ImportOvertime(
        outcome.day, [&bar] { bar.addForEmployee(kPerOvertimeEmployee); });
    if (!overtime.ok) return failed(outcome, overtime.message);
    outcome.overtimeRows = overtime.rows;
    bar.add(kAfterOvertime);

    int evaluatedSoFar = 0;
    const EvaluationOutcome evaluation =
        m_evaluate(outcome.day, [&bar, &evaluatedSoFar](int done, int /*total*/) {
            for (; evaluatedSoFar < done; ++evaluatedSoFar) bar.addForEmployee(kPerEvaluatedEmployee);
        });
    if (!evaluation.ok) return failed(outcome, evaluation.message);
    outcome.employees = evaluation.employees;
    outcome.exceptions = evaluation.exceptions;

    if (!transaction.commit()) return failed(outcome, transaction.error());
    bar.set(kProgressMax);
    outcome.result = PunchImportOutcome::Result::Imported;
    return outcome;
}
