// Generates a year's schedule for employees in five shift classes with holidays, first into an
// empty Rule03 and then again over the rows it wrote, and times the schedule query for one day
// and every employee.   bench_schedule [--employees=1000] [--days=366] [--queries=20] [--rewrite=1] [--rounds=1]
// After the generation into the empty schedule its rows are written again, as the floor under it,
// by one INSERT ... SELECT per day from a copy in memory, in one transaction, committed; with
// --rounds=N the generation into the empty schedule and its floor are repeated N times.
#include "BenchSupport.h"

#include "masterdata/engine/ScheduleGeneration.h"
#include "masterdata/engine/ScheduleQuery.h"
#include "platform/data/Database.h"
#include "platform/data/SqlValue.h"

#include <QCoreApplication>
#include <QDate>
#include <QSqlQuery>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

// Inserts the five classes, one employee for each i from 0 to employees − 1, and thirteen holiday
// days, all in the one transaction opened below. The first failing statement returns false before
// the commit; true means the commit succeeded.
bool fill(Database& db, long long employees, const QDate& start)
{
    Transaction tx(db);
    // Five rotations: office days, two alternating shifts, a three-shift round, weekend work, one stage.
    const char* classes[] = {
        "INSERT INTO Base05 (ClsNo, ClassName, TimeNo1, TimeDay1, TimeRest1, ChkHoli) VALUES ('A01', '行政', '1', 5, 2, 1)",
        "INSERT INTO Base05 (ClsNo, ClassName, TimeNo1, TimeDay1, TimeRest1, TimeNo2, TimeDay2, TimeRest2, ChkHoli) "
        "VALUES ('B01', '二班', '1', 5, 2, '2', 5, 2, 1)",
        "INSERT INTO Base05 (ClsNo, ClassName, TimeNo1, TimeDay1, TimeRest1, TimeNo2, TimeDay2, TimeRest2, TimeNo3, "
        "TimeDay3, TimeRest3, ChkHoli) VALUES ('C01', '三班', '1', 4, 1, '2', 4, 1, '3', 4, 2, 0)",
        "INSERT INTO Base05 (ClsNo, ClassName, TimeNo1, TimeDay1, TimeRest1, TimeNo2, TimeDay2, TimeRest2, ChkHoli) "
        "VALUES ('D01', '假日班', '2', 2, 0, '1', 0, 5, 0)",
        "INSERT INTO Base05 (ClsNo, ClassName, TimeNo1, TimeDay1, TimeRest1, ChkHoli) VALUES ('E01', '輪值', '3', 6, 1, 1)",
    };
    // The statements are UTF-8 literals, so each is turned into a QString with fromUtf8 before it
    // runs.
    for (const char* sql : classes)
        if (!db.execute(QString::fromUtf8(sql))) return false;
    const QString codes[] = {"A01", "B01", "C01", "D01", "E01"};
    // Employees get the numbers 10000 + i and the classes in turn by i % 5. Employee 7 is number
    // 10007 in class C01, so 1000 employees give each class 200.
    for (long long i = 0; i < employees; ++i) {
        if (!db.execute(QStringLiteral("INSERT INTO Base06 (EmpNo, EmpName, ClsNo) VALUES (?, ?, ?)"),
                        {QString::number(10000 + i), QStringLiteral("員工%1").arg(i), codes[i % 5]}))
            return false;
    }
    // Holidays are counted in days from start. All thirteen offsets fall inside the default 366
    // days; a shorter --days leaves the later ones outside the generated span.
    for (int offset : {0, 27, 58, 94, 120, 157, 160, 254, 276, 283, 313, 359, 364})
        if (!db.execute(QStringLiteral("INSERT INTO Rule01 (hymd) VALUES (?)"), {SqlValue::fromDate(start.addDays(offset))}))
            return false;
    return tx.commit();
}

// Generates the schedule once, measuring wall time and the process's processor time around
// GenerateSchedule. A failed result is reported on stderr and returns false. With print = false a
// success prints nothing, so later rounds add no lines.
bool timedRun(Database& db, const ScheduleGenerationRequest& request, const char* label, bool print = true)
{
    QElapsedTimer clock;
    clock.start();
    const std::clock_t cpuStart = std::clock();
    const ScheduleGenerationResult result = GenerateSchedule(db, request);
    const double seconds = clock.nsecsElapsed() / 1e9;
    const double cpuSeconds = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    if (!result.ok) {
        std::fprintf(stderr, "%s failed: %s\n", label, qPrintable(result.message));
        return false;
    }
    if (!print) return true;
    std::printf("%-14s wall seconds:      %.3f\n", label, seconds);
    std::printf("%-14s processor seconds: %.3f\n", label, cpuSeconds);
    std::printf("%-14s rows added:        %lld\n", label, static_cast<long long>(result.rowsAdded));
    std::printf("%-14s rows rewritten:    %lld\n", label, static_cast<long long>(result.rowsRewritten));
    return true;
}

// The floor: the rows just generated, copied to a temporary table, deleted, and written again
// day by day in their order by one INSERT ... SELECT each. Reading and deleting are not timed.
double floorSeconds(Database& db)
{
    // The rowid is copied as r so the order in which generation wrote the rows survives the
    // DELETE. The index on (YMD, r) lets each day's SELECT find its rows already in that order.
    // The && chain stops at the first statement that fails.
    const bool copied = db.execute(QStringLiteral("DROP TABLE IF EXISTS temp.generated")).ok &&
                        db.execute(QStringLiteral("CREATE TEMP TABLE generated AS SELECT rowid AS r, EmpNo, YMD, TimeNo FROM Rule03")).ok &&
                        db.execute(QStringLiteral("CREATE INDEX temp.generated_YMD ON generated (YMD, r)")).ok;
    // One row per distinct day, in ascending order, drives the per-day inserts below.
    const SqlRows days = db.query(QStringLiteral("SELECT DISTINCT YMD FROM temp.generated ORDER BY YMD"));
    if (!copied) return -1;
    Transaction tx(db);
    if (!db.execute(QStringLiteral("DELETE FROM Rule03"))) return -1;
    QElapsedTimer clock;
    clock.start();
    // The clock starts before the statement is prepared, so preparing is counted. The commit is
    // counted too; only the DROP afterwards is not.
    QSqlQuery& insert = db.prepared(QStringLiteral(
        "INSERT INTO Rule03 (EmpNo, YMD, TimeNo) SELECT EmpNo, YMD, TimeNo FROM temp.generated WHERE YMD = ? ORDER BY r"));
    for (const QVariantList& day : days) {
        insert.bindValue(0, day.first());
        if (!insert.exec()) return -1;
    }
    if (!tx.commit()) return -1;
    const double seconds = clock.nsecsElapsed() / 1e9;
    db.execute(QStringLiteral("DROP TABLE temp.generated"));
    return seconds;
}

// Takes the vector by value, so sorting leaves the caller's order alone. An odd count returns the
// middle value; an even count returns the mean of the two middle ones: {3, 1, 2, 4} sorts to 1 2 3
// 4 and gives (2 + 3) / 2 = 2.5.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const long long employees = Bench::option(argc, argv, "employees", 1000);
    const long long days = Bench::option(argc, argv, "days", 366);
    const long long queries = Bench::option(argc, argv, "queries", 20);
    Bench::ScratchDatabase scratch;
    Database db;
    QString error;
    if (!scratch.ok() || !db.open(scratch.filePath(), &error)) {
        std::fprintf(stderr, "could not prepare the database: %s %s\n", qPrintable(scratch.error()), qPrintable(error));
        return 1;
    }
    const QDate start(2028, 1, 1);
    if (!fill(db, employees, start)) {
        std::fprintf(stderr, "could not fill the master data\n");
        return 1;
    }
    // The end day is start + days − 1, so both ends count and --days=366 covers 366 days. The text
    // bounds sort below and above every code filled here; for example '10007' lies between
    // '000000' and 'ZZZZZZ'.
    const ScheduleGenerationRequest request{"000000", "ZZZZZZ", "0000", "ZZZZ", start, start.addDays(days - 1)};
    std::printf("employees:                        %lld in 5 classes\n", employees);
    std::printf("days:                             %lld from %s\n", days, qPrintable(start.toString(Qt::ISODate)));
    const long long rounds = Bench::option(argc, argv, "rounds", 1);
    std::vector<double> generations, floors, ratios, cpuRatios;
    for (long long round = 0; round < rounds; ++round) {
        // Round 0 starts from the empty table left by fill. Later rounds delete what the previous
        // floor wrote back, so each generation again runs into an empty schedule.
        if (round > 0 && !db.execute(QStringLiteral("DELETE FROM Rule03"))) return 1;
        QElapsedTimer clock;
        clock.start();
        const std::clock_t cpuStart = std::clock();
        // The outer clock also spans timedRun's own work and, in round 0, its printing. Only round
        // 0 prints the detailed lines.
        if (!timedRun(db, request, "empty schedule", round == 0)) return 1;
        generations.push_back(clock.nsecsElapsed() / 1e9);
        const std::clock_t cpuBetween = std::clock();
        floors.push_back(floorSeconds(db));
        // Processor-time ratio: the generation (cpuStart to cpuBetween) over the whole
        // floorSeconds call. Unlike the floor's wall time, that call's processor time also covers
        // the copy, the DELETE and the DROP. Example: 1.2 s against 0.4 s gives 3.00.
        cpuRatios.push_back(double(cpuBetween - cpuStart) / double(std::clock() - cpuBetween));
        if (floors.back() < 0) {
            std::fprintf(stderr, "the floor failed\n");
            return 1;
        }
        // A wall-time ratio of 2.5 means generating took two and a half times as long as writing
        // the same rows back day by day.
        ratios.push_back(generations.back() / floors.back());
    }
    std::printf("floor (INSERT ... SELECT per day) seconds min / median: %.3f / %.3f\n",
                *std::min_element(floors.begin(), floors.end()), median(floors));
    std::printf("empty schedule seconds min / median:                   %.3f / %.3f\n",
                *std::min_element(generations.begin(), generations.end()), median(generations));
    std::printf("empty schedule / floor min / median:                   %.2f / %.2f\n",
                *std::min_element(ratios.begin(), ratios.end()), median(ratios));
    std::printf("processor time / floor's min / median:                 %.2f / %.2f\n",
                *std::min_element(cpuRatios.begin(), cpuRatios.end()), median(cpuRatios));
    // Runs over the rows the last floor wrote back, so this generation meets a full schedule.
    // --rewrite=0 skips it.
    if (Bench::option(argc, argv, "rewrite", 1) && !timedRun(db, request, "rewrite")) return 1;

    std::vector<double> millis;
    // The from day and the to day are both start + 100, so each query covers exactly one day and
    // every employee code inside the text bounds.
    const ScheduleQueryRanges ranges{"000000", "ZZZZZZ", start.addDays(100), start.addDays(100), "", "Z"};
    int rows = 0;
    for (long long i = 0; i < queries; ++i) {
        QElapsedTimer clock;
        clock.start();
        const ValueOutcome<SqlRows> found = ScheduleQuery::Run(db, ranges);
        // rows keeps the count of the last query; every query reads the same unchanged table.
        rows = static_cast<int>(found->size());
        millis.push_back(clock.nsecsElapsed() / 1e6);
        if (!found) {
            std::fprintf(stderr, "query failed: %s\n", qPrintable(found.message));
            return 1;
        }
    }
    // After sorting, index size / 2 is the middle for an odd count and the upper of the two middle
    // values for an even one. With 20 queries it is the eleventh fastest.
    std::sort(millis.begin(), millis.end());
    std::printf("query rows of one day:            %d\n", rows);
    std::printf("query median ms:                  %.2f\n", millis[millis.size() / 2]);
    std::printf("query worst ms:                   %.2f\n", millis.back());
    std::printf("Rule03 rows:                      %lld\n", SqlValue::toWhole(db.scalar(QStringLiteral("SELECT count(*) FROM Rule03"))));
    std::printf("peak memory MiB:                  %.1f\n", Bench::peakMemoryMiB());
    return 0;
}
