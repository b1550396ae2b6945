// Evaluates one day of a synthetic organisation exactly as the punch import does and prints the
// wall time (including the commit) and the peak memory.
//   bench_evaluation [--employees=5000] [--history=0] [--save=FILE] [--load=FILE]
// E employees on two time slots, four punches each with scatter (late, early, missing, extra),
// leave for 3% and cancellations for 2%; --history=H adds H days already imported and evaluated.
#include "BenchSupport.h"

#include "attendance/engine/DayEvaluator.h"
#include "platform/data/Database.h"
#include "platform/data/SqlValue.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QSqlQuery>
#include <cstdio>
#include <random>
#include <sys/resource.h>

namespace {

// Executes one statement with its parameters. On failure it prints the error and the SQL text to
// stderr, and it returns whether the statement succeeded.
bool run(Database& db, const QString& sql, const QVariantList& params = {})
{
    const SqlResult result = db.execute(sql, params);
    if (!result) std::fprintf(stderr, "failed: %s\n  in: %s\n", qPrintable(result.error), qPrintable(sql));
    return result.ok;
}

// Zero-pads the index to five digits, so 42 gives E00042. Indices from 100000 on produce six
// digits.
QString empNo(int i) { return QStringLiteral("E%1").arg(i, 5, 10, QLatin1Char('0')); }

// Slot 1 (delivered): 08:00 12:00 13:30 17:30, four punches. Slot 2: 09:00 .. 18:00, two punches.
const char* slotOf(int i) { return i % 2 == 0 ? "1" : "2"; }

bool buildOrganisation(Database& db, int employees)
{
    // Only slot "2" is inserted here, with CardType 2, ElstType 0, 5-minute cushions and 30
    // minutes of Delay and Earlier. Slot "1" is not written by this program.
    if (!run(db, QStringLiteral(
            "INSERT INTO Base04 (TimeNo, TimeName, CardType, StrIn1, StdT1, StdT2, EndOut2, StrIn3, StdT3, StdT4, EndOut4, "
            "ElstMin, ElstType, Cushion, Delay, Earlier, Cushion1, Delay1, Earlier1, StdC1, StdC2, StdC3, StdC4) VALUES "
            "('2', '晚班', 2, '06:00:00', '09:00:00', '13:00:00', '13:50:00', '13:51:00', '14:00:00', '18:00:00', '23:59:00', "
            "0, 0, 5, 30, 30, 5, 30, 30, 1, 1, 1, 1)")))
        return false;
    Transaction tx(db);
    // Every employee gets the same ArriveDate, 2000-01-01. All inserts share one transaction, and
    // the first failure returns before the commit.
    QSqlQuery& insert = db.prepared(QStringLiteral("INSERT INTO Base06 (EmpNo, EmpName, ArriveDate) VALUES (?, ?, ?)"));
    const QVariant arrived = SqlValue::fromDate(QDate(2000, 1, 1));
    for (int i = 0; i < employees; ++i) {
        insert.bindValue(0, empNo(i));
        insert.bindValue(1, QStringLiteral("員工%1").arg(i));
        insert.bindValue(2, arrived);
        if (!insert.exec()) return false;
    }
    return tx.commit();
}

// Days before `day`, already imported and evaluated: schedules, punches, attendance, exceptions,
// punch views, leave and cancellations, generated in SQL from one template day.
bool buildHistory(Database& db, const QDate& day, int days)
{
    // Each table's rows: its columns, the values per employee and day (e the employee with its
    // slot and row number r, the day's date as %1, p.t a punch time) and which employees get one.
    struct HistoryTable { const char* table; const char* columns; const char* values; const char* which; };
    // The `which` column is the row filter. "1" takes every employee, while, for example, "e.r %
    // 10 = 3" gives an Atte03 exception only to employees whose rowid ends in 3.
    const HistoryTable tables[] = {
        {"Rule03", "EmpNo, YMD, TimeNo", "e.EmpNo, %1, e.TimeNo", "1"},
        {"Atte01", "EmpNo, UseDate, UseTime, class, ReaderID", "e.EmpNo, %1, p.t, '255', '001'", "1"},
        {"Atte02", "EmpNo, TimeNo, UseDate, Time1, Time2, Time3, Time4, FT1, FT2, FT3, FT4",
         "e.EmpNo, e.TimeNo, %1, '07:52:00', '12:03:00', '13:21:00', '17:36:00', 1, 1, 1, 1", "1"},
        {"View02", "EmpNo, UseDate, T1, T2, T3, T4", "e.EmpNo, %1, '07:52:00', '12:03:00', '13:21:00', '17:36:00'", "1"},
        {"Atte03", "EmpNo, TimeNo, UseDate, Time1, FT1, F2, F3, F4, Expt", "e.EmpNo, e.TimeNo, %1, '07:52:00', 1, 1, 1, 1, 1",
         "e.r % 10 = 3"},
        {"Holi04", "BusNo, EmpNo, HoliNo, HoliDate, BegTime, EndTime, HoliHours, TimeNo",
         "'H' || d.n || '-' || e.r, e.EmpNo, '01', %1, '08:00:00', '17:30:00', 8, e.TimeNo", "e.r % 33 = 5"},
        {"Canc02", "EmpNo, CnlDate, CnlNo1, Account", "e.EmpNo, %1, '01', 'admin'", "e.r % 50 = 7"},
    };
    Transaction tx(db);
    const QVariant first = SqlValue::fromDate(day.addDays(-days));
    for (const HistoryTable& t : tables) {
        // Only Atte01 is crossed with the four punch times below, which gives four punch rows per
        // employee and day.
        const bool punches = QLatin1String(t.table) == QLatin1String("Atte01");
        // The recursive CTE yields d.n from 0 to days - 1. Each %1 in a values template becomes
        // date(?, '+n days'), and ? is bound to the first history day. So with days = 3 and the
        // evaluated day 2026-12-14, the rows fall on 12-11, 12-12 and 12-13, never on the
        // evaluated day itself. The following multi-argument arg fills %2 to %6 in order.
        const QString sql = QStringLiteral(
            "WITH RECURSIVE d(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM d WHERE n < %1 - 1) "
            "INSERT INTO %2 (%3) SELECT %4 FROM d CROSS JOIN "
            "(SELECT EmpNo, CASE rowid % 2 WHEN 1 THEN '1' ELSE '2' END AS TimeNo, rowid AS r FROM Base06) e %5 "
            "WHERE %6 ORDER BY d.n, e.r")
            .arg(days)
            .arg(QLatin1String(t.table), QLatin1String(t.columns),
                 QString::fromLatin1(t.values).arg(QStringLiteral("date(?, '+' || d.n || ' days')")),
                 punches ? QStringLiteral("CROSS JOIN (SELECT '07:52:00' AS t UNION ALL SELECT '12:03:00' UNION ALL "
                                          "SELECT '13:21:00' UNION ALL SELECT '17:36:00') p")
                         : QString(),
                 QLatin1String(t.which));
        if (!run(db, sql, {first})) return false;
    }
    return tx.commit();
}

// Truncates toward zero, then clamps into one day. A scattered -3.2 becomes 0, and 1441.5 becomes
// 1439.
int minuteOfDay(double minutes) { return std::clamp(static_cast<int>(minutes), 0, 1439); }

// The day's schedules, staged punches, leave and cancellations, as the import leaves them.
bool buildDay(Database& db, const QDate& day, int employees, long long* punchCount)
{
    Transaction tx(db);
    const QVariant date = SqlValue::fromDate(day);
    // A fixed seed gives every run the same punches, leave and cancellations for the same employee
    // count.
    std::mt19937 random(20261214);
    std::normal_distribution<double> scatter(0.0, 6.0);
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    QSqlQuery& schedule = db.prepared(QStringLiteral("INSERT INTO Rule03 (EmpNo, YMD, TimeNo) VALUES (?, ?, ?)"));
    QSqlQuery& punch = db.prepared(QStringLiteral(
        "INSERT INTO AtteTemp (EmpNo, UseDate, UseTime, class, ReaderID) VALUES (?, ?, ?, ?, '001')"));
    QSqlQuery& leave = db.prepared(QStringLiteral(
        "INSERT INTO Holi04 (BusNo, EmpNo, HoliNo, HoliDate, BegTime, EndTime, HoliHours, TimeNo) VALUES (?, ?, ?, ?, ?, ?, 4, ?)"));
    QSqlQuery& cancel = db.prepared(QStringLiteral(
        "INSERT INTO Canc02 (EmpNo, CnlDate, CnlNo1, CnlNo2, CnlNo3, CnlNo4, Account) VALUES (?, ?, ?, ?, ?, ?, 'admin')"));
    // Writes one staged punch at the given minute with a random second. The second comes from
    // chance times 59 truncated, and chance stays below 1, so it falls in 0..58. The counter is
    // raised before the insert runs.
    const auto add = [&](const QString& emp, double minutes, const char* cls) {
        const int m = minuteOfDay(minutes);
        punch.bindValue(0, emp);
        punch.bindValue(1, date);
        punch.bindValue(2, SqlValue::fromTime(QTime(m / 60, m % 60, static_cast<int>(chance(random) * 59))));
        punch.bindValue(3, QString::fromLatin1(cls));
        ++*punchCount;
        return punch.exec();
    };
    for (int i = 0; i < employees; ++i) {
        const QString emp = empNo(i);
        // slotOf alternates by index, so even indices work slot "1" and odd indices slot "2".
        const bool early = std::string(slotOf(i)) == "1";
        schedule.bindValue(0, emp);
        schedule.bindValue(1, date);
        schedule.bindValue(2, QString::fromLatin1(slotOf(i)));
        if (!schedule.exec()) return false;
        // Standard times are in minutes of the day: 08:00, 12:00, 13:30 and 17:30 for slot 1, and
        // 09:00, 13:00, 14:00 and 18:00 for slot 2. The bias shifts the centres, so slot 1's first
        // punch centres on 480 - 8 = 472, which is 07:52.
        const double standards[4] = {early ? 480.0 : 540.0, early ? 720.0 : 780.0, early ? 810.0 : 840.0, early ? 1050.0 : 1080.0};
        const double bias[4] = {-8.0, 4.0, -6.0, 8.0};
        for (int k = 0; k < 4; ++k) {
            // Each kept punch gets class "255" or "000" with even odds. Three in a hundred are
            // then duplicated about 3 minutes later as class "255", which makes an extra punch.
            if (chance(random) < 0.03) continue;  // a forgotten punch
            if (!add(emp, standards[k] + bias[k] + scatter(random), chance(random) < 0.5 ? "255" : "000")) return false;
            if (chance(random) < 0.03 && !add(emp, standards[k] + bias[k] + 3 + scatter(random), "255")) return false;
        }
        // About two employees in a hundred also punch class "081" around 1140 minutes, which is
        // 19:00.
        if (chance(random) < 0.02 && !add(emp, 1140 + scatter(random), "081")) return false;  // overtime key
        // Employees with i % 33 == 5 get a morning of leave. The code is "14" where i % 66 == 5
        // and "03" otherwise, so i = 5 gets "14" and i = 38 gets "03".
        if (i % 33 == 5) {
            leave.bindValue(0, QStringLiteral("B%1").arg(i));
            leave.bindValue(1, emp);
            leave.bindValue(2, i % 66 == 5 ? QStringLiteral("14") : QStringLiteral("03"));
            leave.bindValue(3, date);
            leave.bindValue(4, SqlValue::fromTime(QTime(early ? 8 : 9, 0)));
            leave.bindValue(5, SqlValue::fromTime(QTime(early ? 12 : 13, 0)));
            leave.bindValue(6, QString::fromLatin1(slotOf(i)));
            if (!leave.exec()) return false;
        }
        // Employees with i % 50 == 7 get a cancellation with reason "01" in exactly one slot,
        // chosen by i % 4. So i = 7 fills CnlNo4 and i = 57 fills CnlNo2.
        if (i % 50 == 7) {
            cancel.bindValue(0, emp);
            cancel.bindValue(1, date);
            for (int k = 0; k < 4; ++k) cancel.bindValue(2 + k, k == i % 4 ? QStringLiteral("01") : QString());
            if (!cancel.exec()) return false;
        }
    }
    return tx.commit();
}

// Adds the process's user and system CPU time from getrusage, each converted to seconds.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The table name is pasted into the SQL text, so this is only called with fixed table names.
long long count(Database& db, const char* table)
{
    return db.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table))).toLongLong();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int employees = static_cast<int>(Bench::option(argc, argv, "employees", 5000));
    const int history = static_cast<int>(Bench::option(argc, argv, "history", 0));
    Bench::ScratchDatabase scratch;
    if (!scratch.ok()) {
        std::fprintf(stderr, "could not create the database: %s\n", qPrintable(scratch.error()));
        return 1;
    }
    const QDate day(2026, 12, 14);
    long long punches = 0;
    // --save=FILE keeps the built database, --load=FILE starts from a copy of one (the history
    // takes minutes to build).
    const QString load = Bench::textOption(argc, argv, "load");
    const QString save = Bench::textOption(argc, argv, "save");
    // --load skips building altogether, so --employees and --history have no effect, and the
    // copied file decides the data.
    if (!load.isEmpty()) {
        // The scratch file is removed first because QFile::copy does not overwrite an existing
        // file. The same applies to the save copy below.
        QFile::remove(scratch.filePath());
        if (!QFile::copy(load, scratch.filePath())) {
            std::fprintf(stderr, "could not copy %s\n", qPrintable(load));
            return 1;
        }
        // A negative count marks the punches as unknown. It is replaced by the number of AtteTemp
        // rows once the copy is opened.
        punches = -1;
    } else {
        Database db;
        QString error;
        if (!db.open(scratch.filePath(), &error)) {
            std::fprintf(stderr, "could not open the database: %s\n", qPrintable(error));
            return 1;
        }
        QElapsedTimer building;
        building.start();
        if (!buildOrganisation(db, employees) || (history > 0 && !buildHistory(db, day, history))
            || !buildDay(db, day, employees, &punches))
            return 1;
        // Checkpoints and truncates the WAL so the saved copy and the timed run start from a
        // settled file. The build is closed before the timed connection opens.
        run(db, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        std::printf("built in:        %.1f s\n", building.nsecsElapsed() / 1e9);
        db.close();
        if (!save.isEmpty()) {
            QFile::remove(save);
            QFile::copy(scratch.filePath(), save);
        }
    }

    // A fresh connection, as the attendance window has when it imports.
    Database db;
    QString error;
    if (!db.open(scratch.filePath(), &error)) return 1;
    // Counts the days already evaluated in Atte02. Without --history, and before the evaluation,
    // this is usually 0.
    std::printf("history days:    %lld\n", db.scalar(QStringLiteral("SELECT count(DISTINCT UseDate) FROM Atte02")).toLongLong());
    if (punches < 0) punches = db.scalar(QStringLiteral("SELECT count(*) FROM AtteTemp")).toLongLong();
    // The sum over these four tables is taken before and after the evaluation. The difference,
    // printed as rows written, is a net change.
    const long long before = count(db, "AtteTemp1") + count(db, "Atte02") + count(db, "Atte03") + count(db, "View02");
    QElapsedTimer clock;
    // Peak memory only ever grows, so this reading separates what the building and the scratch
    // setup reached from what the evaluation adds.
    const double memoryBefore = Bench::peakMemoryMiB();
    const double cpuBefore = cpuSeconds();
    clock.start();
    const EvaluationOutcome outcome = DayEvaluator(db).EvaluateDay(day);
    const double seconds = clock.nsecsElapsed() / 1e9;
    const double cpu = cpuSeconds() - cpuBefore;
    if (!outcome.ok) {
        std::fprintf(stderr, "evaluation failed: %s\n", qPrintable(outcome.message));
        return 1;
    }
    const long long after = count(db, "AtteTemp1") + count(db, "Atte02") + count(db, "Atte03") + count(db, "View02");
    std::printf("employees:       %d\n", outcome.employees);
    std::printf("punches:         %lld\n", punches);
    std::printf("exceptions:      %d\n", outcome.exceptions);
    std::printf("rows written:    %lld\n", after - before);
    std::printf("wall seconds:    %.3f\n", seconds);
    std::printf("cpu seconds:     %.3f (user and system; the wall time includes waiting for the disk)\n", cpu);
    // Creating the scratch database hashes its account's password, which alone takes most of the peak.
    std::printf("peak memory MiB: %.1f (%.1f before the evaluation)\n", Bench::peakMemoryMiB(), memoryBefore);

    // The "重新計算" of the same day, after a cancellation for every fifth exception.
    run(db, QStringLiteral("INSERT INTO Canc02 (EmpNo, CnlDate, CnlNo1, CnlNo2, CnlNo3, CnlNo4) "
                           "SELECT EmpNo, UseDate, '01', '01', '01', '01' FROM Atte03 WHERE UseDate = ? AND rowid % 5 = 0"),
        {SqlValue::fromDate(day)});
    // The cancellations just inserted cover the day's Atte03 rows whose rowid is a multiple of 5,
    // with "01" in all four slots. The clock restarts after that insert, so only ReevaluateDay is
    // timed.
    clock.restart();
    const EvaluationOutcome again = DayEvaluator(db).ReevaluateDay(day);
    if (!again.ok) {
        std::fprintf(stderr, "re-evaluation failed: %s\n", qPrintable(again.message));
        return 1;
    }
    std::printf("re-evaluated:    %d employees, %d still exceptions, %.3f wall seconds\n", again.employees,
                again.exceptions, clock.nsecsElapsed() / 1e9);
    return 0;
}
