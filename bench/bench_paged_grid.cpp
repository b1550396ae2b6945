// Opens a grid over a punch table of N rows through a paged record source and prints how long
// the opening, a jump to the middle and to the end, one step back and reading on row by row take,
// with the peak memory.   bench_paged_grid [--rows=2000000 | --years=N] [--snapshot=0] [--runs=3]
// --years=N is the history of 5,000 employees punching four times a day for N years.
// --snapshot=1 also reads the whole table into a record set, for comparison.
#include "BenchSupport.h"

#include "platform/controls/DataControl.h"
#include "platform/controls/Grid.h"
#include "platform/data/Database.h"

#include <QApplication>
#include <cstdio>

namespace {

double secondsOf(const std::function<void()>& work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return clock.nsecsElapsed() / 1e9;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const long long years = Bench::option(argc, argv, "years", 0);
    const long long rows = years > 0 ? years * 365 * 5000 * 4 : Bench::option(argc, argv, "rows", 2000000);
    const int runs = static_cast<int>(Bench::option(argc, argv, "runs", 3));
    const bool snapshot = Bench::option(argc, argv, "snapshot", 0) != 0;
    Bench::ScratchDatabase scratch;
    if (!scratch.ok()) {
        std::fprintf(stderr, "could not create the database: %s\n", qPrintable(scratch.error()));
        return 1;
    }
    DataControl punches;
    punches.setDatabaseName(scratch.filePath());
    punches.setRecordSource(QStringLiteral("Atte01"));
    punches.setPaged(true);
    Grid grid;
    grid.addColumn(QStringLiteral("員工碼"), QStringLiteral("EmpNo"));
    grid.addColumn(QStringLiteral("打卡日期"), QStringLiteral("UseDate")).setNumberFormat(QStringLiteral("Short Date"));
    grid.addColumn(QStringLiteral("打卡時間"), QStringLiteral("UseTime")).setNumberFormat(QStringLiteral("Short Time"));
    grid.setDataSource(&punches);
    // The control's own connection fills the table, so the figures below include no other.
    if (!punches.Refresh()) {
        std::fprintf(stderr, "could not open the database: %s\n", qPrintable(punches.error()));
        return 1;
    }
    Database& db = punches.database();
    db.execute(QStringLiteral("PRAGMA synchronous=OFF"));
    const bool filled = Bench::fillUncounted(db, [&] {
        const SqlResult done = db.execute(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ? - 1) "
            "INSERT INTO Atte01 (EmpNo, UseDate, UseTime, class, ReaderID) "
            "SELECT CAST(10000 + i % 5000 AS TEXT), date('2020-01-01', '+' || (i / 20000) || ' days'), "
            "time(25200 + i % 36000, 'unixepoch'), '255', '001' FROM n"), {rows});
        if (!done) std::fprintf(stderr, "could not fill the table: %s\n", qPrintable(done.error));
        return done.ok;
    });
    db.execute(QStringLiteral("PRAGMA synchronous=FULL"));
    if (!filled) return 1;
    const double memoryBefore = Bench::peakMemoryMiB();
    grid.resize(800, 450);
    grid.show();

    std::printf("rows:                    %lld\n", rows);
    for (int run = 1; run <= runs; ++run) {
        const double open = secondsOf([&] {
            punches.Refresh();
            grid.repaint();
            QApplication::processEvents();
        });
        const double middle = secondsOf([&] {
            punches.SetAbsolutePosition(static_cast<int>(rows / 2));
            grid.repaint();
            QApplication::processEvents();
        });
        const double last = secondsOf([&] {
            punches.MoveLast();
            grid.repaint();
            QApplication::processEvents();
        });
        const double step = secondsOf([&] {
            punches.MovePrevious();
            grid.repaint();
            QApplication::processEvents();
        });
        const int stepped = static_cast<int>(std::min<long long>(rows, 10000));
        const double stepping = secondsOf([&] {
            punches.MoveFirst();
            for (int i = 1; i < stepped; ++i) punches.MoveNext();
        });
        // The same jumps on a control without a grid: the reading of the rows alone, without the
        // view's header section per row shown.
        DataControl bare;
        bare.setDatabaseName(scratch.filePath());
        bare.setRecordSource(QStringLiteral("Atte01"));
        bare.setPaged(true);
        const double bareOpen = secondsOf([&] { bare.Refresh(); });
        const double bareMiddle = secondsOf([&] {
            bare.SetAbsolutePosition(static_cast<int>(rows / 2));
            bare.Field(QStringLiteral("EmpNo"));
        });
        const double bareLast = secondsOf([&] {
            bare.MoveLast();
            bare.Field(QStringLiteral("EmpNo"));
        });
        std::printf("run %d open ms:            %.1f   (%d rows)\n", run, open * 1000, punches.RecordCount());
        std::printf("run %d jump to middle ms:  %.1f\n", run, middle * 1000);
        std::printf("run %d jump to last ms:    %.1f\n", run, last * 1000);
        std::printf("run %d one step back ms:   %.1f\n", run, step * 1000);
        std::printf("run %d %d rows stepped ms: %.1f\n", run, stepped, stepping * 1000);
        std::printf("run %d rows only: open %.1f ms, middle %.1f ms, last %.1f ms\n", run, bareOpen * 1000,
                    bareMiddle * 1000, bareLast * 1000);
    }
    std::printf("peak memory MiB before:  %.1f\n", memoryBefore);
    std::printf("peak memory MiB:         %.1f\n", Bench::peakMemoryMiB());
    if (snapshot) {
        DataControl whole;
        whole.setDatabaseName(scratch.filePath());
        whole.setRecordSource(QStringLiteral("Atte01"));
        const double read = secondsOf([&] { whole.Refresh(); });
        std::printf("snapshot read seconds:   %.3f\n", read);
        std::printf("snapshot peak memory MiB: %.1f\n", Bench::peakMemoryMiB());
    }
    return 0;
}
