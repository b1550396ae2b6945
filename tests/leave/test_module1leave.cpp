/*
 * Checks how Module1::LoadStdTimes picks an employee's standard times for a day, both in the
 * returned DayStandardTimes and in the shared Module1::StdT1 and StdT4. The fixture opens the
 * module's database, adds employee E1 and schedules time slot 2 on kMonday. Each test therefore
 * sees one scheduled day, one day off and one day with no schedule row. Days without a schedule
 * fall back to the first row of Base04. A failed load returns a message and leaves the shared
 * variables as they were.
 */
#include "leave/Module1Leave.h"

#include "support/LeaveFixture.h"

namespace {

// The leave procedures of the shared module and the standard times they keep.
class Module1Leave : public LeaveFixture {
protected:
    void SetUp() override
    {
        LeaveFixture::SetUp();
        // The database must be open before the fixture adds rows, and TearDown closes it after
        // each test.
        ASSERT_TRUE(Module1::OpenDb());
        addEmployee("E1");
        // Monday gets slot 2 and the next day gets an empty slot, which the tests treat as a day
        // off; the day after that has no schedule row.
        schedule("E1", kMonday, {"2", ""});
    }
    void TearDown() override { Module1::CloseDb(); }
};

TEST_F(Module1Leave, StandardTimesOfAScheduledDayOfADayOffAndOfNoSchedule)
{
    const ValueOutcome<DayStandardTimes> scheduled = Module1::LoadStdTimes(kMonday, "E1");
    ASSERT_TRUE(scheduled);
    EXPECT_EQ(Module1::StdT1, QTime(9, 0));
    EXPECT_EQ(Module1::StdT4, QTime(18, 0));
    EXPECT_TRUE(scheduled->HasSchedule);
    EXPECT_EQ(scheduled->TimeNo, "2");

    for (const QDate& day : {kMonday.addDays(1), kMonday.addDays(2)}) {  // a day off, then no row
        const ValueOutcome<DayStandardTimes> times = Module1::LoadStdTimes(day, "E1");
        ASSERT_TRUE(times);
        EXPECT_EQ(Module1::StdT1, QTime(8, 0));  // the first time slot's
        EXPECT_EQ(times->StdT1, QTime(8, 0));
        EXPECT_EQ(times->StdT2, QTime(12, 0));
        EXPECT_EQ(times->StdT3, QTime(13, 0));
        EXPECT_EQ(times->StdT4, QTime(17, 0));
        EXPECT_EQ(Module1::StdT4, QTime(17, 0));
        EXPECT_FALSE(times->HasSchedule);
        EXPECT_EQ(times->TimeNo, "");
    }
}

TEST_F(Module1Leave, TheFirstTimeSlotIsTheFirstRow)
{
    // Rows are in rowid order: after re-inserting slot 1, slot 2 comes first.
    ASSERT_TRUE(tdb.exec("DELETE FROM Base04 WHERE TimeNo = '1'"));
    ASSERT_TRUE(tdb.exec("INSERT INTO Base04 (TimeNo, StdT1, StdT2, StdT3, StdT4) "
                         "VALUES ('1', '07:00:00', '11:00:00', '12:00:00', '16:00:00')"));
    // Five days after kMonday has no schedule row, so the fallback takes the first Base04 row,
    // which is now slot 2.
    ASSERT_TRUE(Module1::LoadStdTimes(kMonday.addDays(5), "E1"));
    EXPECT_EQ(Module1::StdT1, QTime(9, 0));
}

TEST_F(Module1Leave, AnUnusableDayLeavesTheVariablesAndSaysWhy)
{
    ASSERT_TRUE(Module1::LoadStdTimes(kMonday, "E1"));
    // Slot 1 is still the first row, but with no start time it cannot supply the fallback for the
    // day off.
    ASSERT_TRUE(tdb.exec("UPDATE Base04 SET StdT1 = NULL WHERE TimeNo = '1'"));
    const ValueOutcome<DayStandardTimes> times = Module1::LoadStdTimes(kMonday.addDays(1), "E1");
    EXPECT_FALSE(times);
    EXPECT_EQ(times.message, "時段 1 的標準上下班時間不完整,無法計算 115/12/15 的請假時數。");
    EXPECT_EQ(Module1::StdT1, QTime(9, 0));  // slot 2's, kept
    EXPECT_EQ(Module1::StdT4, QTime(18, 0));
}

}  // namespace
