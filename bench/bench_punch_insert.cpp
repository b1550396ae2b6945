// Inserts N punch rows into Atte01 through the database layer in one transaction and prints the
// rate and the peak memory.   bench_punch_insert [--rows=100000]
#include "BenchSupport.h"

#include "platform/data/Database.h"
#include "platform/data/SqlValue.h"

#include <QCoreApplication>
#include <QDate>
#include <QSqlQuery>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const long long rows = Bench::option(argc, argv, "rows", 100000);
    Bench::ScratchDatabase scratch;
    Database db;
    if (!scratch.connect(db)) return 1;

    const QDate day(2026, 12, 14);
    QElapsedTimer clock;
    clock.start();
    {
        Transaction tx(db);
        // One prepared statement is reused for every row, and only the bound values change between
        // executions.
        QSqlQuery& insert = db.prepared(QStringLiteral(
            "INSERT INTO Atte01 (EmpNo, UseDate, UseTime, class, ReaderID) VALUES (?, ?, ?, ?, ?)"));
        // The date is converted once outside the loop because every row shares the same day.
        const QVariant date = SqlValue::fromDate(day);
        for (long long i = 0; i < rows; ++i) {
            // EmpNo cycles through 5000 values from 10000 to 14999, so row 5001 gets "10001"
            // again.
            insert.bindValue(0, QString::number(10000 + i % 5000));
            insert.bindValue(1, date);
            // The time moves one second per row from 07:00 and wraps every 36000 rows. Row 35999
            // gets 16:59:59 and row 36001 gets 07:00:01.
            insert.bindValue(2, SqlValue::fromTime(QTime(7, 0).addSecs(static_cast<int>(i % 36000))));
            insert.bindValue(3, QStringLiteral("255"));
            insert.bindValue(4, QStringLiteral("001"));
            if (!insert.exec()) {
                std::fprintf(stderr, "insert failed at row %lld\n", i);
                return 1;
            }
        }
        if (!tx.commit()) {
            std::fprintf(stderr, "commit failed: %s\n", qPrintable(tx.error()));
            return 1;
        }
    }
    // The elapsed time covers every insert and the commit, since the clock started before the
    // transaction opened.
    const double seconds = clock.nsecsElapsed() / 1e9;
    std::printf("rows inserted:   %lld\n", rows);
    std::printf("wall seconds:    %.3f\n", seconds);
    std::printf("rows per second: %.0f\n", rows / seconds);
    std::printf("peak memory MiB: %.1f\n", Bench::peakMemoryMiB());
    db.close();
    return 0;
}
