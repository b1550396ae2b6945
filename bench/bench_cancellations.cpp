// Times the batch cancellation for N employees (--employees, default 5,000) on a table that
// already holds a year of cancellations, and the count per reason of one employee over that year
// with R reasons (--reasons, default 50).   bench_cancellations [--employees=5000] [--reasons=50]
#include "BenchSupport.h"

#include "cancellations/engine/CancellationBatch.h"
#include "cancellations/engine/CancellationCounts.h"
#include "platform/data/Database.h"
#include "platform/data/SqlValue.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <cstdio>

namespace {

const QDate kYearStart(2026, 1, 1);

QString reasonCode(long long r) { return QString::number(100 + r); }

// R reasons; every employee has a cancellation on one day in twenty of the year, and the counted
// employee one on every day, each slot holding a reason.
bool fill(Database& db, long long employees, long long reasons)
{
    Transaction tx(db);
    QSqlQuery& reason = db.prepared("INSERT INTO Canc01 (CnlNo, CnlName) VALUES (?, ?)");
    for (long long r = 0; r < reasons; ++r) {
        reason.bindValue(0, reasonCode(r));
        reason.bindValue(1, QStringLiteral("原因%1").arg(r));
        if (!reason.exec()) return false;
    }
    QSqlQuery& row = db.prepared(
        "INSERT INTO Canc02 (EmpNo, CnlDate, CnlNo1, CnlNo2, CnlNo3, CnlNo4, Account) VALUES (?, ?, ?, ?, ?, ?, 'admin')");
    for (long long e = 0; e < employees; ++e) {
        const int step = e == 0 ? 1 : 20;
        for (int day = int(e % step); day < 365; day += step) {
            row.bindValue(0, QString::number(10000 + e));
            row.bindValue(1, SqlValue::fromDate(kYearStart.addDays(day)));
            for (int slot = 0; slot < 4; ++slot) row.bindValue(2 + slot, reasonCode((day + slot * 7) % reasons));
            if (!row.exec()) return false;
        }
    }
    return tx.commit();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const long long employees = Bench::option(argc, argv, "employees", 5000);
    const long long reasons = Bench::option(argc, argv, "reasons", 50);
    Bench::ScratchDatabase scratch;
    Database db;
    if (!scratch.connect(db)) return 1;
    if (!fill(db, employees, reasons)) {
        std::fprintf(stderr, "could not fill the tables\n");
        return 1;
    }
    db.query("PRAGMA wal_checkpoint(TRUNCATE)");
    const long long rowsBefore = db.scalar("SELECT count(*) FROM Canc02").toLongLong();

    QStringList empNos;
    for (long long e = 0; e < employees; ++e) empNos.append(QString::number(10000 + e));
    CancellationEntry entry;
    entry.day = kYearStart.addDays(40);  // a day on which some employees already have a row
    entry.reasons = {reasonCode(1), QString(), reasonCode(2), QString()};
    entry.account = QStringLiteral("admin");
    entry.stamp = QDateTime(QDate(2026, 12, 14), QTime(10, 0));

    QElapsedTimer clock;
    clock.start();
    const CancellationBatchOutcome batch = CancellationBatch::Run(db, empNos, entry);
    const double batchSeconds = clock.nsecsElapsed() / 1e9;
    if (!batch) {
        std::fprintf(stderr, "batch failed: %s\n", qPrintable(batch.message));
        return 1;
    }
    clock.restart();
    const CancellationCountOutcome count =
        CancellationCounts::Count(db, QStringLiteral("10000"), kYearStart, QDate(2026, 12, 31));
    const double countMs = clock.nsecsElapsed() / 1e6;
    if (!count) {
        std::fprintf(stderr, "count failed: %s\n", qPrintable(count.message));
        return 1;
    }

    std::printf("employees:                  %lld\n", employees);
    std::printf("cancellation rows before:   %lld\n", rowsBefore);
    std::printf("batch rows written:         %d\n", batch.employees);
    std::printf("batch cancellation wall s:  %.3f (target 0.3)\n", batchSeconds);
    std::printf("reasons:                    %lld\n", reasons);
    std::printf("count rows in View01:       %d\n", count.reasons);
    std::printf("count of one year wall ms:  %.1f (target 50)\n", countMs);
    std::printf("peak memory MiB:            %.1f\n", Bench::peakMemoryMiB());
    db.close();
    return 0;
}
