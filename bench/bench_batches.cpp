// Runs the seniority batch and then the entitlement batch over a table of employees with a granting
// table of three rule sets, three leave types and five bands each, and prints each batch's wall
// time including its commit.   bench_batches [--employees=5000]
#include "BenchSupport.h"

#include "masterdata/engine/EntitlementBatch.h"
#include "masterdata/engine/SeniorityBatch.h"
#include "platform/data/Database.h"
#include "platform/data/SqlValue.h"

#include <QCoreApplication>
#include <QDate>
#include <QSqlQuery>
#include <cstdio>

namespace {

// Writes every row inside one transaction. Any failed statement returns false before the commit is
// reached.
bool fill(Database& db, long long employees)
{
    Transaction tx(db);
    const QStringList suits{"1", "2", "3"};
    // Only rule set "3" gets a Syst03 row here, while the bands below are written for all three
    // rule sets.
    if (!db.execute("INSERT INTO Syst03 (SuitNo, SuitRule) VALUES ('3', '技工工友休假規定')")) return false;
    // bands [0,1) [1,3) [3,5) [5,10) [10,99) for vacation "01", personal leave "03", sick leave "04"
    const int begins[] = {0, 1, 3, 5, 10};
    const int ends[] = {1, 3, 5, 10, 99};
    QSqlQuery& band = db.prepared("INSERT INTO Holi02 (SuitNo, HoliNo, HoliYearBeg, HoliYearEnd, HoliDays) "
                                  "VALUES (?, ?, ?, ?, ?)");
    for (const QString& suit : suits) {
        for (const char* holiNo : {"01", "03", "04"}) {
            for (int b = 0; b < 5; ++b) {
                band.bindValue(0, suit);
                band.bindValue(1, QString::fromLatin1(holiNo));
                band.bindValue(2, begins[b]);
                band.bindValue(3, ends[b]);
                // Granted days grow with the band and the rule set. For example, band index 2, the
                // [3,5) band, of rule set 3 gets 3 + 2 * 3 + 3 = 12 days.
                band.bindValue(4, 3 + b * 3 + suit.toInt());
                if (!band.exec()) return false;
            }
        }
    }
    QSqlQuery& employee = db.prepared(
        "INSERT INTO Base06 (EmpNo, EmpName, SuitNo, IniArrDate, ArriveDate, BreakY, SoldierY, ThisYearUse) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    for (long long i = 0; i < employees; ++i) {
        // First dates step 37 days per employee from 1980-01-01 and wrap after 16000 days.
        // Employee 1 starts on 1980-02-07, and each ArriveDate is one year after its IniArrDate.
        const QDate first = QDate(1980, 1, 1).addDays((i * 37) % 16000);
        employee.bindValue(0, QString::number(10000 + i));
        employee.bindValue(1, QStringLiteral("員工%1").arg(i));
        employee.bindValue(2, suits[int(i % 3)]);
        employee.bindValue(3, SqlValue::fromDate(first));
        employee.bindValue(4, SqlValue::fromDate(first.addYears(1)));
        // Every seventh employee gets BreakY 18 and every fifth gets SoldierY 24. Index 0 and
        // every 35th index have both.
        employee.bindValue(5, int(i % 7 == 0 ? 18 : 0));
        employee.bindValue(6, int(i % 5 == 0 ? 24 : 0));
        employee.bindValue(7, 1.4);
        if (!employee.exec()) return false;
    }
    return tx.commit();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const long long employees = Bench::option(argc, argv, "employees", 5000);
    Bench::ScratchDatabase scratch;
    Database db;
    if (!scratch.connect(db)) return 1;
    if (!fill(db, employees)) {
        std::fprintf(stderr, "could not fill the tables\n");
        return 1;
    }

    // The batches start from a settled file, as after a day's use: the filling's log is written back.
    db.query("PRAGMA wal_checkpoint(TRUNCATE)");

    QElapsedTimer clock;
    clock.start();
    // The seniority batch runs as of 2026-12-31. Each time is read before the outcome is checked,
    // and a failure exits with status 1 before anything is printed.
    const BatchOutcome seniority = SeniorityBatch::Run(db, QDate(2026, 12, 31));
    const double senioritySeconds = clock.nsecsElapsed() / 1e9;
    if (!seniority) {
        std::fprintf(stderr, "seniority batch failed: %s\n", qPrintable(seniority.message));
        return 1;
    }
    clock.restart();
    const BatchOutcome entitlement = EntitlementBatch::Run(db);
    const double entitlementSeconds = clock.nsecsElapsed() / 1e9;
    if (!entitlement) {
        std::fprintf(stderr, "entitlement batch failed: %s\n", qPrintable(entitlement.message));
        return 1;
    }
    // Counts the employees who end with ThisYearHD, LeaveHD and SickHD all above zero after both
    // batches.
    const long long granted =
        db.scalar("SELECT count(*) FROM Base06 WHERE ThisYearHD > 0 AND LeaveHD > 0 AND SickHD > 0").toLongLong();

    std::printf("employees:                  %lld\n", employees);
    // This text is fixed and matches the loops in fill: 3 rule sets × 3 leave types × 5 bands = 45
    // Holi02 rows.
    std::printf("granting bands:             45 (3 rule sets x 3 leave types x 5 bands)\n");
    std::printf("seniority batch wall s:     %.3f (target 0.3)\n", senioritySeconds);
    std::printf("entitlement batch wall s:   %.3f (target 0.3)\n", entitlementSeconds);
    std::printf("employees granted all three: %lld\n", granted);
    std::printf("peak memory MiB:            %.1f\n", Bench::peakMemoryMiB());
    db.close();
    return 0;
}
