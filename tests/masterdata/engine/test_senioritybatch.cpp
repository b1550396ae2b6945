/*
 * Checks SeniorityBatch in two layers: a table of date cases for monthsOfService and
 * seniorityYears, then Run against a TestDatabase whose Base06 rows start with HoliExper 99 so
 * every value Run writes stands out. The table's numbers agree with counting months from the first
 * appointment's month to the month of the day after the cut-off, then adding the interrupted and
 * military months and dividing the sum by 12 toward zero. The Run tests cover a pass over every
 * row, two rows sharing one code, a row with a null input, an empty table and a database locked by
 * another connection.
 */
#include "masterdata/engine/SeniorityBatch.h"
#include "platform/data/SqlValue.h"
#include "support/CaseName.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

// One table row: the two dates, the months added for interrupted and military service, and the
// expected month count and seniority years; name labels the row in a failure message.
struct SeniorityCase {
    const char* name;
    QDate firstAppointment;
    QDate cutoff;
    long long breakMonths;
    long long soldierMonths;
    int months;
    int years;
};

class SeniorityTest : public ::testing::TestWithParam<SeniorityCase> {};

TEST_P(SeniorityTest, CountsMonthBoundariesToTheDayAfterTheCutoff)
{
    const SeniorityCase& c = GetParam();
    // Example: 2000-02-01 to 2005-01-31 counts from February 2000 up to February 2005, the month
    // of the day after the cut-off, which is 60 months; a cut-off of 2005-01-30 stays in January
    // and gives 59.
    EXPECT_EQ(SeniorityBatch::monthsOfService(c.firstAppointment, c.cutoff), c.months) << c.name;
    // Years are (months + breakMonths + soldierMonths) / 12 toward zero: 185 + 24 = 209 gives 17,
    // 60 + 18 = 78 gives 6, -14 gives -1, -2 gives 0, and 12 - 24 = -12 gives -1.
    EXPECT_EQ(SeniorityBatch::seniorityYears(c.firstAppointment, c.cutoff, c.breakMonths, c.soldierMonths), c.years)
        << c.name;
}

// CaseName() is passed as the name generator, so each instance is labelled after its case.
INSTANTIATE_TEST_SUITE_P(
    Table, SeniorityTest,
    ::testing::Values(
        // the last day of January counts January in full
        SeniorityCase{"cut-off on a month's last day", QDate(2000, 2, 1), QDate(2005, 1, 31), 0, 0, 60, 5},
        SeniorityCase{"one day earlier", QDate(2000, 2, 1), QDate(2005, 1, 30), 0, 0, 59, 4},
        // January 2000 counts although service began on its last day
        SeniorityCase{"appointed on a month's last day", QDate(2000, 1, 31), QDate(2005, 1, 31), 0, 0, 61, 5},
        SeniorityCase{"military service added", QDate(1990, 8, 15), QDate(2005, 12, 31), 0, 24, 185, 17},
        SeniorityCase{"interrupted service added", QDate(2010, 1, 1), QDate(2014, 12, 31), 18, 0, 60, 6},
        SeniorityCase{"both periods added", QDate(2010, 1, 1), QDate(2014, 12, 31), 6, 6, 60, 6},
        SeniorityCase{"cut-off at a year's end", QDate(2020, 1, 1), QDate(2026, 12, 31), 0, 0, 84, 7},
        SeniorityCase{"leap day cut-off", QDate(2020, 3, 1), QDate(2024, 2, 29), 0, 0, 48, 4},
        SeniorityCase{"appointment two months after", QDate(2005, 3, 1), QDate(2004, 12, 31), 0, 0, -2, 0},
        // truncated toward zero, not down
        SeniorityCase{"appointment fourteen months after", QDate(2006, 3, 1), QDate(2004, 12, 31), 0, 0, -14, -1},
        SeniorityCase{"negative interrupted service", QDate(2000, 1, 1), QDate(2000, 12, 31), -24, 0, 12, -1}),
    CaseName());

class SeniorityBatchRun : public ::testing::Test {
protected:
    // Every test here needs the database, so a failed open stops the test with the database's
    // error instead of failing on each later query.
    void SetUp() override { ASSERT_TRUE(tdb.ok()) << tdb.error().toStdString(); }

    // Every inserted row starts with HoliExper 99, a value no case computes, so a row left
    // unchanged can be told from one that was written; LeaveDate is null unless given.
    void addEmployee(const QString& empNo, const QVariant& firstAppointment, const QVariant& breakMonths,
                     const QVariant& soldierMonths, const QVariant& leaveDate = SqlValue::null())
    {
        ASSERT_TRUE(tdb.exec("INSERT INTO Base06 (EmpNo, IniArrDate, BreakY, SoldierY, LeaveDate, HoliExper) "
                             "VALUES (?, ?, ?, ?, ?, 99)",
                             {empNo, firstAppointment, breakMonths, soldierMonths, leaveDate}));
    }
    // Reads HoliExper from the first row with that code, so it is used only where the codes are
    // unique.
    QVariant seniorityOf(const QString& empNo)
    {
        return tdb.scalar("SELECT HoliExper FROM Base06 WHERE EmpNo = ?", {empNo});
    }

    TestDatabase tdb;
};

TEST_F(SeniorityBatchRun, StoresEveryEmployeesSeniorityIncludingThoseWhoLeft)
{
    addEmployee("E1", SqlValue::fromDate(QDate(2000, 2, 1)), 0, 0);
    addEmployee("E2", SqlValue::fromDate(QDate(1990, 8, 15)), 0, 24, SqlValue::fromDate(QDate(2003, 5, 31)));
    addEmployee("E3", SqlValue::fromDate(QDate(2006, 3, 1)), 0, 0);

    // Cut-off 2005-12-31: E1 counts February 2000 to January 2006, 71 months, so 5 years; E2 has
    // 185 + 24 = 209 months, 17 years, and its LeaveDate does not exclude it; E3 starts March
    // 2006, -2 months, which truncates to 0.
    const BatchOutcome outcome = SeniorityBatch::Run(tdb.db(), QDate(2005, 12, 31));

    ASSERT_TRUE(outcome.ok) << outcome.message.toStdString();
    EXPECT_EQ(outcome.employees, 3);
    EXPECT_EQ(seniorityOf("E1").toInt(), 5);
    EXPECT_EQ(seniorityOf("E2").toInt(), 17);  // has left, counted all the same
    EXPECT_EQ(seniorityOf("E3").toInt(), 0);   // two months in the future
}

TEST_F(SeniorityBatchRun, TwoRowsWithOneCodeEachGetTheirOwnSeniority)
{
    addEmployee("E1", SqlValue::fromDate(QDate(2000, 1, 1)), 0, 0);
    addEmployee("E1", SqlValue::fromDate(QDate(2010, 1, 1)), 0, 0);

    ASSERT_TRUE(SeniorityBatch::Run(tdb.db(), QDate(2020, 12, 31)).ok);
    // Both rows share the code E1, yet 2000-01 to 2021-01 is 252 months (21 years) and 2010-01 to
    // 2021-01 is 132 months (11 years), so each row has to be written on its own rather than by
    // its code.
    EXPECT_EQ(tdb.dump("SELECT HoliExper FROM Base06 ORDER BY rowid"), QStringList({"21", "11"}));
}

TEST_F(SeniorityBatchRun, AnUnusableRowLeavesEveryEmployeeAsBeforeAndIsNamed)
{
    struct Case {
        const char* name;
        QVariant firstAppointment, breakMonths, soldierMonths;
        const char* valueName;
    };
    // Each case makes one of the three inputs null; valueName is the label the failure message
    // must contain for that input.
    const std::vector<Case> cases{
        {"no first appointment", SqlValue::null(), 0, 0, "初任公職日"},
        {"no interrupted service", SqlValue::fromDate(QDate(2001, 1, 1)), QVariant(), 0, "中斷年資"},
        {"no military service", SqlValue::fromDate(QDate(2001, 1, 1)), 0, QVariant(), "軍職年資"},
    };
    for (const Case& c : cases) {
        // The table is emptied on each pass, so the three rows start again at 99.
        ASSERT_TRUE(tdb.exec("DELETE FROM Base06"));
        addEmployee("E1", SqlValue::fromDate(QDate(2000, 2, 1)), 0, 0);
        // The bad row sits between two good ones: E1 comes before it and E3 after it, and both
        // must still end at 99.
        addEmployee("E2", c.firstAppointment, c.breakMonths, c.soldierMonths);
        addEmployee("E3", SqlValue::fromDate(QDate(2000, 2, 1)), 0, 0);

        const BatchOutcome outcome = SeniorityBatch::Run(tdb.db(), QDate(2005, 12, 31));

        EXPECT_FALSE(outcome.ok) << c.name;
        EXPECT_TRUE(outcome.message.contains("【E2】")) << c.name << " " << outcome.message.toStdString();
        EXPECT_TRUE(outcome.message.contains(QString::fromUtf8(c.valueName))) << c.name;
        // E1 came before the bad row: it keeps its old value too
        EXPECT_EQ(tdb.dump("SELECT HoliExper FROM Base06"), QStringList({"99", "99", "99"})) << c.name;
        // No transaction may stay open after the failure, or later statements on this connection
        // would still run inside it.
        EXPECT_FALSE(tdb.db().inTransaction()) << c.name;
    }
}

TEST_F(SeniorityBatchRun, AnEmptyTableIsDoneAtOnce)
{
    // With no rows, Run succeeds and reports zero employees.
    const BatchOutcome outcome = SeniorityBatch::Run(tdb.db(), QDate(2005, 12, 31));
    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(outcome.employees, 0);
}

TEST_F(SeniorityBatchRun, AFileInUseByAnotherProgramIsToldAsSuchAndBlamesNoEmployee)
{
    addEmployee("E1", SqlValue::fromDate(QDate(2000, 2, 1)), 0, 0);
    Database other;
    // A second connection to the same file takes the write lock with BEGIN IMMEDIATE before Run
    // starts.
    ASSERT_TRUE(other.open(tdb.filePath()));
    ASSERT_TRUE(other.execute("BEGIN IMMEDIATE"));  // another program is writing
    // A 10 ms busy timeout makes Run's write fail quickly with SQLite's 'database is locked'
    // instead of waiting.
    ASSERT_TRUE(tdb.exec("PRAGMA busy_timeout = 10"));

    const BatchOutcome outcome = SeniorityBatch::Run(tdb.db(), QDate(2005, 12, 31));

    EXPECT_FALSE(outcome.ok);
    // The expected message carries SQLite's own text and names no employee code, unlike the
    // failure of a single row.
    EXPECT_EQ(outcome.message.toStdString(),
              "無法計算休假年資:資料庫正由其他程式使用中。 (database is locked),所有員工的資料均未變更!");
    // Once the other connection releases its lock, E1 still reads 99.
    other.rollback();
    EXPECT_EQ(seniorityOf("E1").toInt(), 99);
}

}  // namespace
