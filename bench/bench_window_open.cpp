// Times the opening of the leave, cancellation, overtime and report windows on a large
// organisation: from the toolbar click to the window shown, its first paint done.
//   bench_window_open [--employees=20000] [--days=365] [--runs=5]
//   bench_window_open ... --save=FOLDER      build the organisation and keep the database in FOLDER/DB
//   bench_window_open --folder=FOLDER        time on a database kept by --save
//   bench_window_open ... --window=N         only the window of toolbar button N (4 to 7)
// Every employee is still employed and named with twelve characters; over the year one in
// thirty-three takes a day's leave each day (an application and its leave day), one in a hundred
// has a cancellation and one in twenty works overtime. The windows run offscreen by themselves.
#include "app/MainWindowState.h"
#include "BenchSupport.h"

#include "app/MDI.h"
#include "platform/data/Database.h"
#include "platform/data/SqlValue.h"
#include "services/Module1.h"
#include "services/WorkingWindow.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// First day of the generated history; every leave, cancellation and overtime date is counted from
// it.
const QDate kFirstDay(2026, 1, 1);

using Bench::millisecondsOf;
using Bench::run;

// Builds the whole organisation in one transaction with the row-count triggers set aside. It adds
// the fixed code tables, then the employees and four history tables made from recursive counters
// rather than one statement per row. It ends with statistics and a checkpoint.
bool buildOrganisation(const QString& file, int employees, int days)
{
    Database db;
    if (!Bench::openForFilling(db, file)) return false;
    // Two recursive counters shared by the statements below. e yields 0 to employees − 1; d yields
    // n = 0 to days − 1, with day moving one calendar day forward from the first day. Their three
    // placeholders take, in order, the employee count, the first day and the day count.
    const QString counters = QStringLiteral(
        "WITH RECURSIVE e(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM e WHERE i < ? - 1), "
        "d(n, day) AS (SELECT 0, ? UNION ALL SELECT n + 1, date(day, '+1 day') FROM d WHERE n < ? - 1) ");
    const QVariantList sizes{employees, SqlValue::fromDate(kFirstDay), days};
    // Built the same way as Base06's EmpNo, so every history row names an existing employee: e.i =
    // 7 gives '100007'.
    const QString empNo = QStringLiteral("CAST(100000 + e.i AS TEXT)");
    const QString useDate = QStringLiteral("d.day");
    const QString codes[] = {
        QStringLiteral("INSERT INTO Holi01 (HoliNo, HoliType, HoliDeduct) VALUES ('01', '特休', 0), ('02', '病假', 0), "
                       "('03', '事假', 0), ('09', '公假', 0)"),
        QStringLiteral("INSERT INTO Canc01 (CnlNo, CnlName) VALUES ('01', '忘刷卡'), ('02', '公出'), ('03', '補登')"),
        QStringLiteral("INSERT INTO Base05 (ClsNo, ClassName) VALUES ('1', '日班'), ('2', '夜班')"),
        QStringLiteral("WITH RECURSIVE u(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM u WHERE i < 39) "
                       "INSERT INTO Base02 (UnitNo, Unit) SELECT CAST(1000 + i AS TEXT), '部門' || i FROM u"),
        QStringLiteral("INSERT INTO Base03 (WorkNo, WorkType) VALUES ('1', '正職'), ('2', '約聘'), ('3', '臨時')"),
    };
    // Each %1 becomes the employee number and each %2 the day. Leave picks employee i on day n
    // when (i + n) % 33 = 0, so day 1 picks employees 32, 65, 98 and so on. Both leave tables
    // build BusNo the same way, so a leave day shares its application's number: n = 1, i = 32
    // gives '001003200032'. Cancellations pick i % 100 = n % 100, so day 5 picks employees 5, 105,
    // 205; overtime works the same way with 20.
    const QString history[] = {
        QStringLiteral("INSERT INTO Holi03 (BusNo, EmpNo, HoliNo, HoliBegDate, HoliBegTime, HoliEndDate, HoliEndTime, "
                       "HoliHours, Account, TransDate, TransType) "
                       "SELECT printf('%03d%04d%05d', d.n, e.i % 10000, e.i), %1, '03', %2, '08:00:00', %2, '17:00:00', "
                       "1, 'admin', %2 || ' 09:00:00', 1 FROM d, e WHERE (e.i + d.n) % 33 = 0 ORDER BY d.n, e.i"),
        QStringLiteral("INSERT INTO Holi04 (BusNo, EmpNo, HoliNo, HoliDate, BegTime, EndTime, HoliHours, TimeNo) "
                       "SELECT printf('%03d%04d%05d', d.n, e.i % 10000, e.i), %1, '03', %2, '08:00:00', '17:00:00', 8, '1' "
                       "FROM d, e WHERE (e.i + d.n) % 33 = 0 ORDER BY d.n, e.i"),
        QStringLiteral("INSERT INTO Canc02 (EmpNo, CnlDate, CnlNo1, Account, TransDate) "
                       "SELECT %1, %2, '01', 'admin', %2 || ' 09:00:00' FROM d, e WHERE e.i % 100 = d.n % 100 ORDER BY d.n, e.i"),
        QStringLiteral("INSERT INTO Over01 (EmpNo, OverDate, BegTime, EndTime, OverHours, Account, TransDate) "
                       "SELECT %1, %2, '18:00:00', '20:00:00', 2, 'admin', %2 || ' 21:00:00' "
                       "FROM d, e WHERE e.i % 20 = d.n % 20 ORDER BY d.n, e.i"),
    };
    const bool filled = Bench::fillUncounted(db, [&] {
        Transaction tx(db);
        bool ok = true;
        // ok && run stops running statements after the first failure. The employee statement below
        // binds a day count of 1 because the counters' three placeholders need values, though it
        // reads only e.
        for (const QString& statement : codes) ok = ok && run(db, statement);
        // Names of the longest kind an employee may have.
        ok = ok && run(db, counters + QStringLiteral("INSERT INTO Base06 (EmpNo, EmpName, UnitNo, WorkNo, ClsNo, ArriveDate) "
                                                     "SELECT CAST(100000 + i AS TEXT), '歐陽' || printf('%010d', i), "
                                                     "CAST(1000 + i % 40 AS TEXT), CAST(1 + i % 3 AS TEXT), "
                                                     "CAST(1 + i % 2 AS TEXT), '2020-01-01' FROM e"),
                        {employees, SqlValue::fromDate(kFirstDay), 1});
        // Each history statement is prefixed with the counters and bound with the real employee
        // count, first day and day count.
        for (const QString& statement : history) ok = ok && run(db, counters + statement.arg(empNo, useDate), sizes);
        // Committed only when every statement succeeded.
        return ok && tx.commit();
    });
    if (!filled) return false;
    // ANALYZE stores table statistics for the query planner, so the timed windows plan their
    // queries on the filled tables. Its failure is only printed.
    run(db, QStringLiteral("ANALYZE"));
    // Moves the write-ahead log into the database file and truncates it, so the file alone holds
    // every row when keptOrBuiltDatabase copies it for --save.
    db.query(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    return true;
}

// A goalMs of 0 means the window has no goal and none is printed.
struct Window {
    int button;
    const char* name;
    double goalMs;
};

}  // namespace

int main(int argc, char** argv)
{
    // Uses the offscreen platform unless the environment already names one, so the windows open
    // without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int employees = static_cast<int>(Bench::option(argc, argv, "employees", 20000));
    const int days = static_cast<int>(Bench::option(argc, argv, "days", 365));
    // At least one run, so the sorted times below are never empty.
    const int runs = std::max(1, static_cast<int>(Bench::option(argc, argv, "runs", 5)));
    // 0 means every window; any other value picks only the window with that button.
    const int only = static_cast<int>(Bench::option(argc, argv, "window", 0));

    Bench::ScratchDatabase scratch;
    const QString file =
        Bench::keptOrBuiltDatabase(argc, argv, scratch, [&](const QString& built) { return buildOrganisation(built, employees, days); });
    if (file.isEmpty()) return 1;
    {
        Database db;
        db.open(file);
        const char* const tables[][2] = {{"Base06", "employees:                   "},
                                         {"Holi03", "leave applications:          "},
                                         {"Holi04", "leave days:                  "},
                                         {"Canc02", "cancellations:               "},
                                         {"Over01", "overtime rows:               "}};
        for (const auto& [table, label] : tables)
            std::printf("%s %lld\n", label,
                        db.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table))).toLongLong());
    }

    // Stays installed for the rest of main, so any message the windows raise is printed and
    // answered with Ok instead of waiting for a user.
    Bench::PrintedDialogs dialogs;
    // The goals a large organisation was promised; the leave window's is for 5,000 employees.
    const Window windows[] = {{4, "leave (差假管理)", 100},
                              {5, "cancellation (註銷管理)", 0},
                              {6, "overtime (加班管理)", 0},
                              {7, "report (報表列印)", 150}};
    // Each button's right is granted before the main menu is unlocked.
    for (const Window& w : windows) Module1::session.SetRight(w.button, true);
    Module1::Mdi = new MDI;
    Module1::UnlockMainMenu();
    for (const Window& w : windows) {
        if (only != 0 && w.button != only) continue;
        std::vector<double> times;
        for (int r = 0; r < runs; ++r) {
            QWidget* window = nullptr;
            // The timed span covers the click, fetching the opened window, a synchronous repaint
            // for its first paint, and one pass over queued events.
            times.push_back(millisecondsOf([&] {
                Module1::Mdi->button(w.button)->trigger();
                window = Module1::CurrentWindow();
                if (window) window->repaint();
                QApplication::processEvents();
            }));
            if (!window) {
                std::fprintf(stderr, "the %s window did not open\n", w.name);
                return 1;
            }
            // Closing and delivering deferred deletions happen outside the timing, so objects
            // scheduled for deletion are gone before the next run is measured.
            window->close();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        std::sort(times.begin(), times.end());
        // With the default 5 runs, index 2 is the middle one.
        const double median = times[times.size() / 2];
        // For example, a goal of 100 and a median of 80 prints "goal < 100 met, ".
        const QString goal = w.goalMs > 0
            ? QStringLiteral("goal < %1 %2, ").arg(w.goalMs).arg(median < w.goalMs ? QStringLiteral("met") : QStringLiteral("not met"))
            : QString();
        std::printf("%s open ms: min %.1f median %.1f (%s%d runs)\n", w.name, times.front(), median, qPrintable(goal), runs);
    }
    std::printf("peak memory MiB:              %.1f\n", Bench::peakMemoryMiB());
    Module1::ShutDown();
    return 0;
}
