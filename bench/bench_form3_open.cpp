// Times the attendance window on a year of history: from the toolbar click to the window shown
// with its record counter, then the change to each of its tabs and back to the first.
//   bench_form3_open [--employees=5000] [--days=365 | --years=N] [--runs=3]
//   bench_form3_open ... --save=FOLDER      build the history and keep the database in FOLDER/DB
//   bench_form3_open --folder=FOLDER        time on a database kept by --save
// Each employee punches four times a day; every day has an attendance row per employee, an
// exception for one in twenty, a leave day and a cancellation for one in a hundred.
#include "app/MainWindowState.h"
#include "BenchSupport.h"

#include "app/MDI.h"
#include "attendance/Form3.h"
#include "platform/controls/DataControl.h"
#include "platform/controls/Dialogs.h"
#include "platform/controls/StatusBar.h"
#include "platform/controls/TabControl.h"
#include "platform/data/Database.h"
#include "platform/data/SqlValue.h"
#include "services/Module1.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <cstdio>

namespace {

// The first day of the built history; day n of the history is this date plus n days.
const QDate kFirstDay(2025, 12, 15);
// The tables the fill writes; their indexes are dropped before filling and rebuilt from their
// saved SQL after it.
const char* const kHistoryTables[] = {"Atte01", "Atte02", "Atte03", "Holi04", "Canc02", "Base06"};

using Bench::millisecondsOf;
using Bench::run;

// Fills the history with the indexes dropped and built again at the end: sorting once is far
// cheaper than keeping an index in step with millions of rows.
bool buildHistory(const QString& file, int employees, int days)
{
    Database db;
    if (!Bench::openForFilling(db, file)) return false;
    QStringList indexes;
    for (const char* table : kHistoryTables) {
        // Each index's CREATE statement is saved in `indexes` before the index is dropped, so the
        // same definitions can be replayed once the rows are in.
        const SqlRows rows = db.query(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ?"),
                                      {QString::fromLatin1(table)});
        for (const QVariantList& row : rows) {
            indexes.append(row.at(1).toString());
            if (!run(db, QStringLiteral("DROP INDEX \"%1\"").arg(row.at(0).toString()))) return false;
        }
    }
    // `e` counts 0 to employees - 1 and `d` counts 0 to days - 1; the first placeholder takes the
    // employee count and the second takes the day count.
    const QString counters = QStringLiteral(
        "WITH RECURSIVE e(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM e WHERE i < ? - 1), "
        "d(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM d WHERE n < ? - 1) ");
    // These are the bound values in placeholder order: the two counter limits, then the first day
    // for the one `date(?, ...)` that each statement gets through `%2`.
    const QVariantList sizes{employees, days, SqlValue::fromDate(kFirstDay)};
    // Employee i gets code 10000 + i, the same codes that Base06 is filled with.
    const QString empNo = QStringLiteral("CAST(10000 + e.i AS TEXT)");
    // For example, n = 31 gives the day 31 days after 2025-12-15, that is 2026-01-15.
    const QString useDate = QStringLiteral("date(?, '+' || d.n || ' days')");
    // The punch offsets 28500, 43300, 46900 and 61300 seconds are 07:55:00, 12:01:40, 13:01:40 and
    // 17:01:40, and each employee is shifted e.i % 300 seconds from them. Exceptions go to
    // employees with e.i % 20 equal to d.n % 20, so a different twentieth each day. Cancellations
    // use (d.n + 50) % 100, so on day 0 the leave goes to employees 0, 100, … and the cancellation
    // goes to employees 50, 150, ….
    const QString statements[] = {
        QStringLiteral("INSERT INTO Atte01 (EmpNo, UseDate, UseTime, class, ReaderID) "
                       "SELECT %1, %2, time(p.t + e.i % 300, 'unixepoch'), '255', '001' FROM d, e, "
                       "(SELECT 28500 AS t UNION ALL SELECT 43300 UNION ALL SELECT 46900 UNION ALL SELECT 61300) p "
                       "ORDER BY d.n, e.i, p.t"),
        QStringLiteral("INSERT INTO Atte02 (EmpNo, TimeNo, UseDate, Time1, Time2, Time3, Time4, FT1, FT2, FT3, FT4) "
                       "SELECT %1, '1', %2, '07:55:00', '12:01:00', '13:01:00', '17:01:00', 1, 1, 1, 1 "
                       "FROM d, e ORDER BY d.n, e.i"),
        QStringLiteral("INSERT INTO Atte03 (EmpNo, TimeNo, UseDate, Time1, Time2, Time3, Time4, FT1, FT2, FT3, "
                       "F1, Expt, DelayF, Delay1) SELECT %1, '1', %2, '08:09:00', '12:01:00', '13:01:00', NULL, "
                       "1, 1, 1, 1, 1, 1, 9 FROM d, e WHERE e.i % 20 = d.n % 20 ORDER BY d.n, e.i"),
        QStringLiteral("INSERT INTO Holi04 (BusNo, EmpNo, HoliNo, HoliDate, BegTime, EndTime, HoliHours, TimeNo) "
                       "SELECT 'B' || d.n || '-' || e.i, %1, '01', %2, '08:00:00', '12:00:00', 4, '1' "
                       "FROM d, e WHERE e.i % 100 = d.n % 100"),
        QStringLiteral("INSERT INTO Canc02 (EmpNo, CnlDate, CnlNo1) SELECT %1, %2, '01' "
                       "FROM d, e WHERE e.i % 100 = (d.n + 50) % 100"),
    };
    const bool filled = Bench::fillUncounted(db, [&] {
        Transaction tx(db);
        // Here the day limit is bound to 1, so `d` holds only 0 and is not used. Base06 gets one
        // row per employee, with unit i % 20.
        bool ok = run(db, counters + QStringLiteral("INSERT INTO Base06 (EmpNo, EmpName, UnitNo, ArriveDate) "
                                                    "SELECT CAST(10000 + i AS TEXT), '員工' || i, CAST(i % 20 AS TEXT), "
                                                    "'2020-01-01' FROM e"),
                      {employees, 1});
        // Because of `ok &&`, the first failed statement stops the rest from running, and the
        // commit below is then skipped.
        for (const QString& statement : statements) ok = ok && run(db, counters + statement.arg(empNo, useDate), sizes);
        return ok && tx.commit();
    });
    if (!filled) return false;
    // Indexes are rebuilt only after the commit, so each one is built once over the finished
    // tables.
    for (const QString& index : indexes)
        if (!run(db, index)) return false;
    // ANALYZE refreshes the planner's statistics for the new row counts; its result is not
    // checked.
    run(db, QStringLiteral("ANALYZE"));
    // The TRUNCATE checkpoint copies the write-ahead log into the database file and empties the
    // log.
    db.query(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    // The offscreen platform lets the window run without a display unless the caller has chosen a
    // platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int employees = static_cast<int>(Bench::option(argc, argv, "employees", 5000));
    const int years = static_cast<int>(Bench::option(argc, argv, "years", 0));
    // `--years` overrides `--days`; for example, --years=2 gives 730 days.
    const int days = years > 0 ? years * 365 : static_cast<int>(Bench::option(argc, argv, "days", 365));
    const int runs = static_cast<int>(Bench::option(argc, argv, "runs", 3));

    Bench::ScratchDatabase scratch;
    const QString file =
        Bench::keptOrBuiltDatabase(argc, argv, scratch, [&](const QString& built) { return buildHistory(built, employees, days); });
    // An empty path means the database could be neither found nor built.
    if (file.isEmpty()) return 1;
    {
        Database db;
        db.open(file);
        // With the defaults this prints 5000 × 365 × 4 = 7,300,000 punch rows, 1,825,000
        // attendance rows and 250 × 365 = 91,250 exception rows.
        std::printf("punch rows:                   %lld\n", db.scalar(QStringLiteral("SELECT count(*) FROM Atte01")).toLongLong());
        std::printf("attendance rows:              %lld\n", db.scalar(QStringLiteral("SELECT count(*) FROM Atte02")).toLongLong());
        std::printf("exception rows:               %lld\n", db.scalar(QStringLiteral("SELECT count(*) FROM Atte03")).toLongLong());
    }

    Bench::PrintedDialogs dialogs;
    Module1::session.SetRight(3, true);
    // The window is opened through this MDI's toolbar, so the MDI must exist before the first
    // trigger.
    Module1::Mdi = new MDI;
    Module1::UnlockMainMenu();
    const char* const tabNames[] = {"tab 0 讀取記錄", "tab 1 記錄查詢", "tab 2 異常處理", "tab 3 勤惰查詢"};
    for (int r = 1; r <= runs; ++r) {
        Form3* window = nullptr;
        QString counter;
        // The timing includes the repaint and the queued events, so it covers the work done before
        // the window is shown, not just the click.
        const double opened = millisecondsOf([&] {
            Module1::Mdi->button(3)->trigger();
            // This gives null if the current window is not a Form3, which ends the bench.
            window = qobject_cast<Form3*>(Module1::CurrentWindow());
            if (window) window->repaint();
            QApplication::processEvents();
        });
        if (!window) {
            std::fprintf(stderr, "the attendance window did not open\n");
            return 1;
        }
        // Panel 1 of the status bar holds the record counter that is printed with each timing.
        counter = window->findChild<StatusBar*>(QStringLiteral("StbTool"))->Panels(1)->Text();
        std::printf("run %d open ms:                %.1f   (%s)\n", r, opened, qPrintable(counter));
        // The punch grid as a clerk moves in it: to the middle, to the last row, one row back.
        DataControl& punches = *window->Data1[0];
        const std::pair<const char*, std::function<void()>> moves[] = {
            {"jump to middle", [&] { punches.SetAbsolutePosition(punches.RecordCount() / 2); }},
            {"jump to last  ", [&] { punches.MoveLast(); }},
            {"one step back ", [&] { punches.MovePrevious(); }},
        };
        for (const auto& [name, move] : moves) {
            const double moved = millisecondsOf([&] {
                move();
                window->repaint();
                QApplication::processEvents();
            });
            std::printf("run %d %s ms:       %.1f   (%s)\n", r, name, moved, qPrintable(window->findChild<StatusBar*>(QStringLiteral("StbTool"))->Panels(1)->Text()));
        }
        // The tab order 1, 2, 3, 0 ends each run back on the first tab.
        for (int tab : {1, 2, 3, 0}) {
            const double switched = millisecondsOf([&] {
                window->findChild<TabControl*>(QStringLiteral("SSTab1"))->setTab(tab);
                window->repaint();
                QApplication::processEvents();
            });
            std::printf("run %d %s ms:       %.1f   (%s)\n", r, tabNames[tab], switched,
                        qPrintable(window->findChild<StatusBar*>(QStringLiteral("StbTool"))->Panels(1)->Text()));
        }
        window->close();
        // Objects queued for deferred deletion are destroyed here, before the next run opens a new
        // window.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Peak memory is read once, after every run.
    std::printf("peak memory MiB:              %.1f\n", Bench::peakMemoryMiB());
    Module1::ShutDown();
    return 0;
}
