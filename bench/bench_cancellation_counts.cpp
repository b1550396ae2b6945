// Rebuilds the cancellation reports' work tables over a year of cancellations and prints each
// rebuild's wall time including its commit: View01 for the year-to-date counts (E04) and the
// period counts (E01), and View03 (E02).
//   bench_cancellation_counts [--employees=1000] [--reasons=20] [--days=60]
// --days is the number of days of the year on which each employee has a cancellation row.
#include "BenchSupport.h"

#include "platform/data/Database.h"
#include "platform/data/SqlValue.h"
#include "reports/engine/CancellationWorkTables.h"

#include <QCoreApplication>
#include <QDate>
#include <QSqlQuery>
#include <cstdio>

namespace {

// Fills Canc01 with the reason codes, Base06 with the employees spread over 20 units, and Canc02
// with `days` rows per employee, all inside one transaction. A failed statement returns false
// before the commit.
bool fill(Database& db, long long employees, long long reasons, long long days)
{
    Transaction tx(db);
    QSqlQuery& reason = db.prepared("INSERT INTO Canc01 (CnlNo, CnlName) VALUES (?, ?)");
    for (long long r = 0; r < reasons; ++r) {
        // Codes are padded to at least two digits, giving R00 to R19 by default. From 100 reasons
        // on, they simply grow to three digits.
        reason.bindValue(0, QStringLiteral("R%1").arg(r, 2, 10, QLatin1Char('0')));
        reason.bindValue(1, QStringLiteral("原因%1").arg(r));
        if (!reason.exec()) return false;
    }
    QSqlQuery& employee = db.prepared("INSERT INTO Base06 (EmpNo, EmpName, UnitNo, LeaveDate) VALUES (?, ?, ?, ?)");
    QSqlQuery& cancellation = db.prepared(
        "INSERT INTO Canc02 (EmpNo, CnlDate, CnlNo1, CnlNo2, CnlNo3, CnlNo4) VALUES (?, ?, ?, ?, ?, ?)");
    const QDate first(2026, 1, 1);
    for (long long e = 0; e < employees; ++e) {
        const QString empNo = QString::number(100000 + e);
        employee.bindValue(0, empNo);
        employee.bindValue(1, QStringLiteral("員工%1").arg(e));
        employee.bindValue(2, QStringLiteral("U%1").arg(e % 20, 2, 10, QLatin1Char('0')));
        // Every 50th employee (index 0, 50, 100, ...) has a LeaveDate of 2026-06-30, the day
        // before the reporting period chosen in main begins.
        employee.bindValue(3, e % 50 == 0 ? SqlValue::fromDate(QDate(2026, 6, 30)) : SqlValue::null());
        if (!employee.exec()) return false;
        for (long long d = 0; d < days; ++d) {
            // Spreads an employee's rows over the year and shifts them by 0 to 4 days per
            // employee. With days = 60, d = 59 and e = 7 this gives 21535 / 60 = 358, plus 2, so
            // day 360. The % 365 below wraps overflow into January: with days = 365, d = 364 and e
            // % 5 = 4 the result is 368, which becomes day 3. With --days=0 the loop body never
            // runs, so this division is never reached.
            const long long spread = (d * 365) / days + (e % 5);
            const auto code = [&](long long k) {
                return QStringLiteral("R%1").arg((e + d + k) % reasons, 2, 10, QLatin1Char('0'));
            };
            cancellation.bindValue(0, empNo);
            cancellation.bindValue(1, SqlValue::fromDate(first.addDays(spread % 365)));
            cancellation.bindValue(2, code(0));
            // The second reason slot is filled on every third row with the next reason code. The
            // third slot is filled on every fourth row, repeating the first slot's code. The
            // fourth slot is always bound to an empty QString.
            cancellation.bindValue(3, d % 3 == 0 ? code(1) : QString());
            cancellation.bindValue(4, d % 4 == 0 ? code(0) : QString());
            cancellation.bindValue(5, QString());
            if (!cancellation.exec()) return false;
        }
    }
    return tx.commit();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const long long employees = Bench::option(argc, argv, "employees", 1000);
    const long long reasons = Bench::option(argc, argv, "reasons", 20);
    const long long days = Bench::option(argc, argv, "days", 60);
    Bench::ScratchDatabase scratch;
    Database db;
    if (!scratch.connect(db)) return 1;
    if (!fill(db, employees, reasons, days)) {
        std::fprintf(stderr, "could not fill the tables\n");
        return 1;
    }
    // Writes the filling's WAL back into the database file and truncates it, so the timed rebuilds
    // start from a settled file.
    db.query("PRAGMA wal_checkpoint(TRUNCATE)");

    // Both text ranges run from all zeros to all Z's, so in text order they take in codes like
    // "100000" and "U00". The date range is the second half of 2026, and the reason list receives
    // every generated code below.
    CancellationCriteria criteria{{"000000", "ZZZZZZ"}, {"0000", "ZZZZ"}, {QDate(2026, 7, 1), QDate(2026, 12, 31)}, {}};
    for (long long r = 0; r < reasons; ++r) criteria.reasons += QStringLiteral("R%1").arg(r, 2, 10, QLatin1Char('0'));
    const QDate today(2026, 12, 14);

    struct Run {
        const char* name;
        std::function<CancellationWorkTables::Outcome()> rebuild;
        const char* table;
    } runs[] = {
        {"E04 View01 rebuild wall s:  ", [&] { return CancellationWorkTables::RebuildCounts(db, CancellationWorkTables::CountReport::E04, criteria, {}, today); }, "View01"},
        {"E01 View01 rebuild wall s:  ", [&] { return CancellationWorkTables::RebuildCounts(db, CancellationWorkTables::CountReport::E01, criteria, {}, today); }, "View01"},
        {"E02 View03 rebuild wall s:  ", [&] { return CancellationWorkTables::RebuildDetails(db, criteria); }, "View03"},
    };
    std::printf("employees:                  %lld (every 50th has left)\n", employees);
    std::printf("reasons:                    %lld, all chosen\n", reasons);
    std::printf("cancellation rows:          %lld (a year)\n", db.scalar("SELECT count(*) FROM Canc02").toLongLong());
    std::printf("period:                     2026-07-01 to 2026-12-31, year from 2026-01-01\n");
    for (const Run& run : runs) {
        QElapsedTimer clock;
        clock.start();
        const CancellationWorkTables::Outcome outcome = run.rebuild();
        const double seconds = clock.nsecsElapsed() / 1e9;
        if (!outcome.ok) {
            std::fprintf(stderr, "rebuild failed: %s\n", qPrintable(outcome.message));
            return 1;
        }
        // The table's row count is queried after the clock has been read, so it is not part of the
        // printed time. Only the E04 line carries the target note.
        std::printf("%s%.3f (%lld rows)%s\n", run.name, seconds,
                    db.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(run.table))).toLongLong(),
                    QByteArray(run.name).startsWith("E04") ? " target 1.0" : "");
    }
    std::printf("peak memory MiB:            %.1f\n", Bench::peakMemoryMiB());
    db.close();
    return 0;
}
