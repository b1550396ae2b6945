// What the overtime window reads: an employee's names, the day's punch times and the totals.
#include "overtime/engine/OvertimeEntryCheck.h"
#include "overtime/engine/OvertimeRecords.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

// Each test gets its own fixture and so its own TestDatabase; SetUp stops the test at once when
// that database did not open, printing its error.
class OvertimeRecordsTest : public ::testing::Test {
protected:
    TestDatabase t;
    void SetUp() override { ASSERT_TRUE(t.ok()) << qPrintable(t.error()); }
    // A failed statement fails the test with the database's error, but ASSERT_TRUE only returns
    // from this helper, so the calling test runs on.
    void exec(const QString& sql) { ASSERT_TRUE(t.exec(sql)) << qPrintable(t.error()); }
};

TEST_F(OvertimeRecordsTest, TheTotalTakesTheEmployeesRowsOfThePeriodWithBothEnds)
{
    // The rows on 1 and 31 March both count: 2 + 1.5 + 3 = 6.5. The rows on 28 February and 1
    // April fall outside, and E02's row belongs to another employee.
    exec("INSERT INTO Over01 (EmpNo, OverDate, OverHours) VALUES "
         "('E01', '2005-03-01', 2), ('E01', '2005-03-31', 1.5), ('E01', '2005-03-15', 3), "  // 6.5 within
         "('E01', '2005-02-28', 8), ('E01', '2005-04-01', 8), ('E02', '2005-03-15', 8)");
    const auto total = OvertimeRecords::Total(t.db(), "E01", {2005, 3, 1}, {2005, 3, 31});
    EXPECT_EQ(total.value, 6.5);
    EXPECT_EQ(total.message, "");
    // An employee with no rows in the period gets no total (nullopt), not zero.
    EXPECT_EQ(OvertimeRecords::Total(t.db(), "E03", {2005, 3, 1}, {2005, 3, 31}).value, std::nullopt);
    // Moving both ends one day inwards drops the rows on the 1st and the 31st, which leaves only
    // the 3 hours of the 15th.
    EXPECT_EQ(OvertimeRecords::Total(t.db(), "E01", {2005, 3, 2}, {2005, 3, 30}).value, 3.0);
}

TEST_F(OvertimeRecordsTest, TheReferenceTimesAreThoseOfTheFirstRowOfTheEmployeesDay)
{
    // Two rows for E01 on the 15th: the times must come from the first row, not from the 09:00 row
    // inserted after it.
    exec("INSERT INTO View02 (EmpNo, UseDate, T1, T2, T3) VALUES ('E01', '2005-03-15', '07:55:00', '12:01:00', '18:30:00'), "
         "('E01', '2005-03-15', '09:00:00', NULL, NULL), ('E01', '2005-03-16', '08:00:00', NULL, NULL)");
    const auto times = OvertimeRecords::ReferenceTimes(t.db(), "E01", {2005, 3, 15});
    ASSERT_TRUE(times.value);
    EXPECT_EQ((*times.value)[0], QTime(7, 55));
    EXPECT_EQ((*times.value)[2], QTime(18, 30));
    // The fourth time has no column in the inserted row, so it comes back as an invalid QTime
    // rather than midnight.
    EXPECT_FALSE((*times.value)[3].isValid());
    EXPECT_FALSE(OvertimeRecords::ReferenceTimes(t.db(), "E02", {2005, 3, 15}).value);
}

TEST_F(OvertimeRecordsTest, AnEmployeesNamesLeaveEmptyWhatItsCodesDoNotName)
{
    exec("INSERT INTO Base01 (TitleNo, Title) VALUES ('T1', '科員')");
    exec("INSERT INTO Base05 (ClsNo, ClassName) VALUES ('C1', '日班')");
    // U9 has no Base02 row, so the unit comes back empty while the title and the class, whose
    // codes do exist, are filled in.
    exec("INSERT INTO Base06 (EmpNo, EmpName, TitleNo, UnitNo, ClsNo) VALUES ('E01', '王小明', 'T1', 'U9', 'C1')");
    const auto names = OvertimeRecords::Employee(t.db(), "E01");
    ASSERT_TRUE(names.value);
    EXPECT_EQ(names.value->name, "王小明");
    EXPECT_EQ(names.value->title, "科員");
    EXPECT_EQ(names.value->unit, "");
    EXPECT_EQ(names.value->className, "日班");
    // An unknown code is a successful read (the outcome converts to true) that holds no employee.
    const auto unknown = OvertimeRecords::Employee(t.db(), "E02");
    EXPECT_TRUE(unknown);
    EXPECT_FALSE(unknown.value);
}

TEST_F(OvertimeRecordsTest, AReadThatFailsIsAFailureNotADayPeriodOrEmployeeWithoutRows)
{
    // With the three tables gone every read must fail, and the reads in the array below run only
    // after these drops.
    exec("DROP TABLE View02");
    exec("DROP TABLE Over01");
    exec("DROP TABLE Base06");
    struct Case {
        const char* name;
        Outcome read;
        const char* message;
    };
    const Case cases[] = {
        {"reference times", OvertimeRecords::ReferenceTimes(t.db(), "E01", {2005, 3, 15}), "no such table: View02"},
        {"total", OvertimeRecords::Total(t.db(), "E01", {2005, 3, 1}, {2005, 3, 31}), "no such table: Over01"},
        {"employee", OvertimeRecords::Employee(t.db(), "E01"), "no such table: Base06"},
    };
    for (const Case& c : cases) {
        // A failed read converts to false and carries SQLite's own error text, so the caller can
        // tell it apart from an empty day, period or employee.
        EXPECT_FALSE(c.read) << c.name;
        EXPECT_EQ(c.read.message, c.message) << c.name;
    }
}

TEST_F(OvertimeRecordsTest, AnEmployeeThatCannotBeLookedUpIsRefusedWithTheFailureNotAsUnknown)
{
    exec("INSERT INTO Base06 (EmpNo, EmpName) VALUES ('E01', '王小明')");
    // A known employee draws no refusal; once the table is gone the refusal is the database's
    // error, not an unknown-employee message.
    EXPECT_EQ(OvertimeEntryCheck::employeeRefusal(t.db(), "E01"), std::nullopt);
    exec("DROP TABLE Base06");
    EXPECT_EQ(OvertimeEntryCheck::employeeRefusal(t.db(), "E01"), QString("no such table: Base06"));
}

}  // namespace
