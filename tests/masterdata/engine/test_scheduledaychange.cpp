// Listing a day's scheduled employees and changing their time slot for that day.
#include "masterdata/engine/ScheduleDayChange.h"
#include "support/OutcomeValue.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

class ScheduleDayChangeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tdb.ok());
        // 10002 leaves on kDay itself and 10003 the day before. The code 1000123 is longer than
        // five characters, to check that codes are kept whole.
        ASSERT_TRUE(tdb.exec("INSERT INTO Base06 (EmpNo, EmpName, LeaveDate) VALUES "
                             "('10001', '王小明', NULL), ('10002', '李四', '2026-12-14'), ('10003', '張三', '2026-12-13'), "
                             "('1000123', '陳長碼', NULL)"));
        // Every employee has a row on kDay, including one with an empty slot; 10001 also has a row
        // on the next day to show that other days are untouched.
        ASSERT_TRUE(tdb.exec("INSERT INTO Rule03 (EmpNo, YMD, TimeNo) VALUES "
                             "('10001', '2026-12-14', '1'), ('10002', '2026-12-14', '2'), ('10003', '2026-12-14', '1'), "
                             "('1000123', '2026-12-14', ''), ('10001', '2026-12-15', '1')"));
    }
    QStringList listed(const QString& from, const QString& to)
    {
        const auto employees = ScheduleDayChange::ScheduledOn(tdb.db(), kDay, from, to);
        EXPECT_TRUE(employees) << employees.message.toStdString();
        QStringList lines;
        // value_or turns a failed query into no lines; the EXPECT above has already reported the
        // error message.
        for (const ScheduledEmployee& e : okValue(employees).value_or(std::vector<ScheduledEmployee>{}))
            lines << e.empNo + "-" + e.empName + "-" + e.timeNo;
        return lines;
    }
    QString slotOn(const QString& empNo, const QString& day = "2026-12-14")
    {
        const QVariant v = tdb.scalar("SELECT TimeNo FROM Rule03 WHERE EmpNo = ? AND YMD = ?", {empNo, day});
        // A Null reads as "<null>" so that it stays distinct from the empty text of a day off.
        return v.isNull() ? "<null>" : v.toString();
    }

    const QDate kDay{2026, 12, 14};
    TestDatabase tdb;
};

TEST_F(ScheduleDayChangeTest, ListsEmployeesStillEmployedOnTheDayInTheTimeSlotRange)
{
    // 10002 leaves on the day itself and is still listed; 10003 left the day before.
    EXPECT_EQ(listed("", "Z"), (QStringList{"10001-王小明-1", "10002-李四-2", "1000123-陳長碼-"}));
    // Both bounds are inclusive: the range from "2" to "2" selects slot "2".
    EXPECT_EQ(listed("2", "2"), QStringList{"10002-李四-2"});
    // A range that matches no slot lists nobody.
    EXPECT_EQ(listed("7", "9"), QStringList{});
}

TEST_F(ScheduleDayChangeTest, ChangesOnlyTheChosenEmployeesRowsOfThatDay)
{
    struct Case {
        const char* name;
        QStringList empNos;
        QString timeNo;
        qint64 changed;
        QString expected10001, expectedLong;
    } cases[] = {
        {"day off is the empty text", {"10001"}, "", 1, "", ""},
        {"work on a time slot, a code longer than five characters kept whole", {"10001", "1000123"}, "2", 2, "2", "2"},
        {"an employee without a row on the day gets none", {"19999"}, "1", 0, "2", "2"},
    };
    // The cases run in order on the same rows, so the third case expects the "2" written by the
    // second.
    for (const Case& c : cases) {
        const ScheduleDayChange::Result result = ScheduleDayChange::ChangeDay(tdb.db(), kDay, c.empNos, c.timeNo);
        ASSERT_TRUE(result.ok) << result.message.toStdString();
        EXPECT_EQ(result.rowsChanged, c.changed) << c.name;
        EXPECT_EQ(slotOn("10001"), c.expected10001) << c.name;
        EXPECT_EQ(slotOn("1000123"), c.expectedLong) << c.name;
    }
    EXPECT_EQ(slotOn("10001", "2026-12-15"), "1");  // another day untouched
    EXPECT_EQ(slotOn("10002"), "2");
    // Changing slots neither adds nor deletes rows and never writes a Null.
    EXPECT_EQ(tdb.scalar("SELECT count(*) FROM Rule03").toInt(), 5);
    EXPECT_EQ(tdb.scalar("SELECT count(*) FROM Rule03 WHERE TimeNo IS NULL").toInt(), 0);
}

TEST_F(ScheduleDayChangeTest, AFailingChangeLeavesEveryRowAsItWas)
{
    // The trigger refuses only the update of 10002's row, which makes the second update of the
    // pair fail.
    ASSERT_TRUE(tdb.exec("CREATE TRIGGER refuse BEFORE UPDATE ON Rule03 WHEN OLD.EmpNo = '10002' "
                         "BEGIN SELECT RAISE(ABORT, 'locked'); END"));
    const ScheduleDayChange::Result result = ScheduleDayChange::ChangeDay(tdb.db(), kDay, {"10001", "10002"}, "");
    EXPECT_FALSE(result.ok);
    // 10001's row, changed first, is back at "1": the change is all or nothing.
    EXPECT_EQ(slotOn("10001"), "1");
}

TEST_F(ScheduleDayChangeTest, KnowsTheTimeSlots)
{
    // Slot "1" comes with the database file; the empty code and "9" match no slot.
    EXPECT_EQ(okValue(ScheduleDayChange::TimeSlotExists(tdb.db(), "1")), true);  // delivered with the file
    EXPECT_EQ(okValue(ScheduleDayChange::TimeSlotExists(tdb.db(), "9")), false);
    EXPECT_EQ(okValue(ScheduleDayChange::TimeSlotExists(tdb.db(), "")), false);
}

}  // namespace
