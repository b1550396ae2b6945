/*
 * Tests the batch that sets each employee's granted and remaining leave days in Base06 from the
 * seniority bands in Holi02, run through EntitlementBatch::Run on a fresh TestDatabase. The
 * fixture inserts bands per rule set and leave type, then employees with fixed starting balances,
 * and reads rows back as "|"-joined text through tdb.dump. The cases cover half-open band bounds,
 * overlapping bands, which columns the batch writes, rollback of the whole batch on unusable data,
 * the settings row naming the leave types, and a database held by another connection.
 */
#include "masterdata/engine/EntitlementBatch.h"
#include "platform/data/Database.h"
#include "platform/data/SqlValue.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

// The delivered settings row names the leave types: this year's vacation "01", personal leave
// "03", sick leave "04" ("02", vacation kept from last year, is never granted by the batch).
class EntitlementBatchRun : public ::testing::Test {
protected:
    // Stops the test at once, with the database's own error text, if the test database could not
    // be created, so later failures are not misread.
    void SetUp() override { ASSERT_TRUE(tdb.ok()) << tdb.error().toStdString(); }

    // Takes QVariant bounds and days so that a case can pass a Null and make a band unusable.
    void addBand(const QString& suitNo, const QString& holiNo, const QVariant& begin, const QVariant& end,
                 const QVariant& days)
    {
        ASSERT_TRUE(tdb.exec("INSERT INTO Holi02 (SuitNo, HoliNo, HoliYearBeg, HoliYearEnd, HoliDays) "
                             "VALUES (?, ?, ?, ?, ?)",
                             {suitNo, holiNo, begin, end, days}));
    }
    // Every balance starts at a value no band grants, so a kept value shows.
    void addEmployee(const QString& empNo, const QVariant& suitNo, const QVariant& seniority)
    {
        // Each column starts at a different value (ThisYearHD 1.1 but ThisYearLeft 0.6), so the
        // read-back shows exactly which columns the batch rewrote.
        ASSERT_TRUE(tdb.exec("INSERT INTO Base06 (EmpNo, SuitNo, HoliExper, "
                             "ThisYearHD, ThisYearUse, ThisYearLeft, LastYearHD, LastYearUse, LastYearLeft, "
                             "LeaveHD, LeaveUse, LeaveLeft, SickHD, SickUse, SickLeft) "
                             "VALUES (?, ?, ?, 1.1, 0.3, 0.6, 2.1, 0.2, 1.7, 3.1, 0.1, 3.0, 4.1, 0.4, 3.5)",
                             {empNo, suitNo, seniority}));
    }
    // ThisYearHD|ThisYearLeft|LeaveHD|LeaveLeft|SickHD|SickLeft of one employee
    QString grantedAndLeft(const QString& empNo)
    {
        // dump gives each row as its columns joined by "|", for example "10|10|14|14|4.1|3.5".
        const QStringList rows = tdb.dump(
            QStringLiteral("SELECT ThisYearHD, ThisYearLeft, LeaveHD, LeaveLeft, SickHD, SickLeft FROM Base06 "
                           "WHERE EmpNo = '%1'")
                .arg(empNo));
        // value(0) yields an empty text when no row matches, so a missing employee fails the
        // comparisons rather than crashing.
        return rows.value(0);
    }
    // Reads the columns the batch must leave alone: the used days and all of last year's balances.
    QString untouched(const QString& empNo)
    {
        return tdb
            .dump(QStringLiteral("SELECT ThisYearUse, LastYearHD, LastYearUse, LastYearLeft, LeaveUse, SickUse "
                                 "FROM Base06 WHERE EmpNo = '%1'")
                      .arg(empNo))
            .value(0);
    }

    TestDatabase tdb;
};

TEST_F(EntitlementBatchRun, BandsAreHalfOpenAndNoBandKeepsTheOldValues)
{
    // The three bands give [0, 1) 3 days, [1, 5) 7 and [5, 99) 14, so seniority 99 and -1 fall
    // outside every band.
    addBand("1", "01", 0, 1, 3);
    addBand("1", "01", 1, 5, 7);
    addBand("1", "01", 5, 99, 14);
    struct Case {
        const char* empNo;
        int seniority;
        const char* thisYear;  // granted and remaining
    };
    const std::vector<Case> cases{
        {"S0", 0, "3"},   {"S1", 1, "7"},  // 1 is the end of [0, 1), the start of [1, 5)
        {"S4", 4, "7"},   {"S5", 5, "14"}, {"S98", 98, "14"},
        {"S99", 99, "1.1"},  // past the last band: kept
        {"SM1", -1, "1.1"},  // before the first band: kept
    };
    for (const Case& c : cases) addEmployee(c.empNo, "1", c.seniority);

    const BatchOutcome outcome = EntitlementBatch::Run(tdb.db());

    ASSERT_TRUE(outcome.ok) << outcome.message.toStdString();
    for (const Case& c : cases) {
        // A kept employee must still show the starting "1.1|0.6"; a granted one shows remaining
        // equal to granted, e.g. S1 gives "7|7". The trailing "|" keeps "1" from matching "14".
        const QString expected = c.thisYear == QString("1.1") ? "1.1|0.6" : QString("%1|%1").arg(c.thisYear);
        EXPECT_TRUE(grantedAndLeft(c.empNo).startsWith(expected + "|")) << c.empNo << " " << grantedAndLeft(c.empNo).toStdString();
    }
}

TEST_F(EntitlementBatchRun, OfOverlappingBandsTheLaterOneDecides)
{
    // Set 1 lists the wide band first and set 2 the narrow one first. A and B both have seniority
    // 4, yet A gets 10 and B gets 7, so insertion order decides, not band width.
    addBand("1", "01", 0, 10, 7);
    addBand("1", "01", 3, 6, 10);
    addBand("2", "01", 3, 6, 10);
    addBand("2", "01", 0, 10, 7);
    addEmployee("A", "1", 4);
    addEmployee("B", "2", 4);
    addEmployee("C", "1", 8);  // only in the wide band

    ASSERT_TRUE(EntitlementBatch::Run(tdb.db()).ok);
    EXPECT_TRUE(grantedAndLeft("A").startsWith("10|10|"));
    EXPECT_TRUE(grantedAndLeft("B").startsWith("7|7|"));
    EXPECT_TRUE(grantedAndLeft("C").startsWith("7|7|"));
}

TEST_F(EntitlementBatchRun, SetsGrantedAndRemainingOfEachPassAndTouchesNothingElse)
{
    addBand("1", "01", 0, 99, 10);
    addBand("1", "02", 0, 99, 5);  // vacation kept from last year is not the batch's
    addBand("1", "03", 0, 99, 14);
    addBand("2", "04", 0, 99, 30);  // another rule set's sick leave
    addEmployee("E1", "1", 3);
    // A leaving date does not exclude the employee: E1 is still granted and counted.
    ASSERT_TRUE(tdb.exec("UPDATE Base06 SET LeaveDate = '2020-06-30' WHERE EmpNo = 'E1'"));
    addEmployee("E2", "9", 3);  // a rule set without rules is passed over

    const BatchOutcome outcome = EntitlementBatch::Run(tdb.db());

    ASSERT_TRUE(outcome.ok) << outcome.message.toStdString();
    // E2 counts as processed even though its rule set 9 has no bands and nothing of it changes.
    EXPECT_EQ(outcome.employees, 2);
    // remaining is the full grant whatever was taken; no sick-leave band for set 1 keeps 4.1 and 3.5
    EXPECT_EQ(grantedAndLeft("E1"), "10|10|14|14|4.1|3.5");
    EXPECT_EQ(untouched("E1"), "0.3|2.1|0.2|1.7|0.1|0.4");
    // LeaveLeft reads "3" because the stored 3.0 is dumped as 3.
    EXPECT_EQ(grantedAndLeft("E2"), "1.1|0.6|3.1|3|4.1|3.5");
}

TEST_F(EntitlementBatchRun, AnUnusableEmployeeOrBandRollsTheWholeBatchBack)
{
    struct Case {
        const char* name;
        QVariant suitNo, seniority;
        QVariant bandBegin, bandEnd, bandDays;  // a second band of set 1's vacation
        QStringList named;
    };
    const std::vector<Case> cases{
        {"no rule set", QVariant(), 3, 0, 1, 1, {"【E2】", "適用辦法"}},
        {"empty rule set", "", 3, 0, 1, 1, {"【E2】", "適用辦法"}},
        {"no seniority", "1", QVariant(), 0, 1, 1, {"【E2】", "休假年資"}},
        {"band without a start", "1", 3, QVariant(), 1, 1, {"【E2】", "【1】", "【01】", "休假年資(起)"}},
        {"band without an end", "1", 3, 0, QVariant(), 1, {"【E2】", "休假年資(迄)"}},
        {"band without days", "1", 3, 0, 1, QVariant(), {"【E2】", "可休日數"}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(tdb.exec("DELETE FROM Base06"));
        ASSERT_TRUE(tdb.exec("DELETE FROM Holi02"));
        addBand("1", "01", 0, 99, 10);
        addBand("1", "01", c.bandBegin, c.bandEnd, c.bandDays);
        addBand("2", "01", 0, 99, 5);
        // E1 belongs to set 2 and comes before E2 in the table, so a write that is not rolled back
        // would show up in the comparison below.
        addEmployee("E1", "2", 3);  // granted before E2 stops the batch, then rolled back
        addEmployee("E2", c.suitNo, c.seniority);
        addEmployee("E3", "1", 3);
        // The snapshot taken before the run must equal the table afterwards, which proves the
        // rollback covered E1.
        const QStringList before = tdb.dump("Base06");

        const BatchOutcome outcome = EntitlementBatch::Run(tdb.db());

        EXPECT_FALSE(outcome.ok) << c.name;
        for (const QString& part : c.named)
            EXPECT_TRUE(outcome.message.contains(part)) << c.name << ": " << outcome.message.toStdString();
        EXPECT_EQ(tdb.dump("Base06"), before) << c.name;
        // After a failure no transaction may be left open on the connection.
        EXPECT_FALSE(tdb.db().inTransaction()) << c.name;
    }
}

TEST_F(EntitlementBatchRun, TheLastSettingsRowNamesTheLeaveTypes)
{
    // This settings row maps this year's vacation to type "11", so band "11" grants 20 and the
    // "01" band is ignored.
    ASSERT_TRUE(tdb.exec("INSERT INTO Syst01 (ThisYearRest, LastYearRest, Leave, Sick) VALUES ('11', '12', '13', '14')"));
    addBand("1", "01", 0, 99, 10);
    addBand("1", "11", 0, 99, 20);
    addEmployee("E1", "1", 3);

    ASSERT_TRUE(EntitlementBatch::Run(tdb.db()).ok);
    EXPECT_TRUE(grantedAndLeft("E1").startsWith("20|20|"));
}

TEST_F(EntitlementBatchRun, AFileInUseByAnotherProgramIsToldAsSuchAndBlamesNoEmployee)
{
    addBand("1", "01", 0, 99, 10);
    addEmployee("E1", "1", 3);
    Database other;
    ASSERT_TRUE(other.open(tdb.filePath()));
    // The second connection takes the write lock with BEGIN IMMEDIATE. The 10 ms busy timeout
    // makes the batch give up quickly instead of waiting.
    ASSERT_TRUE(other.execute("BEGIN IMMEDIATE"));
    ASSERT_TRUE(tdb.exec("PRAGMA busy_timeout = 10"));

    const BatchOutcome outcome = EntitlementBatch::Run(tdb.db());

    EXPECT_FALSE(outcome.ok);
    // A lock failure is not blamed on the employee being processed: the message opens with the
    // fixed in-use text.
    EXPECT_FALSE(outcome.message.contains("E1")) << outcome.message.toStdString();
    EXPECT_TRUE(outcome.message.startsWith("無法計算可休天數:資料庫正由其他程式使用中。")) << outcome.message.toStdString();
}

}  // namespace
