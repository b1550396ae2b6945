#include "leave/Module1Leave.h"

#include "leave/engine/LeaveDayInputs.h"
#include "support/LeaveFixture.h"

namespace {

// The leave procedures of the shared module and the standard times they keep.
class Module1Leave : public LeaveFixture {
protected:
    void SetUp() override
    {
        LeaveFixture::SetUp();
        ASSERT_TRUE(Module1::OpenDb());
        addEmployee("E1");
        schedule("E1", kMonday, {"2", ""});
    }
    void TearDown() override { Module1::CloseDb(); }
};

TEST_F(Module1Leave, StandardTimesOfAScheduledDayOfADayOffAndOfNoSchedule)
{
    const std::optional<DayStandardTimes> scheduled = Module1::LoadStdTimes(kMonday, "E1");
    ASSERT_TRUE(scheduled);
    EXPECT_EQ(Module1::StdT1, QTime(9, 0));
    EXPECT_EQ(Module1::StdT4, QTime(18, 0));
    EXPECT_TRUE(scheduled->HasSchedule);
    EXPECT_EQ(scheduled->TimeNo, "2");

    for (const QDate& day : {kMonday.addDays(1), kMonday.addDays(2)}) {  // a day off, then no row
        const std::optional<DayStandardTimes> times = Module1::LoadStdTimes(day, "E1");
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
    ASSERT_TRUE(Module1::LoadStdTimes(kMonday.addDays(5), "E1"));
    EXPECT_EQ(Module1::StdT1, QTime(9, 0));
}

TEST_F(Module1Leave, AnUnusableDayLeavesTheVariablesAndSaysWhy)
{
    ASSERT_TRUE(Module1::LoadStdTimes(kMonday, "E1"));
    ASSERT_TRUE(tdb.exec("UPDATE Base04 SET StdT1 = NULL WHERE TimeNo = '1'"));
    QString error;
    EXPECT_FALSE(Module1::LoadStdTimes(kMonday.addDays(1), "E1", &error));
    EXPECT_EQ(error, "時段 1 的標準上下班時間不完整,無法計算 115/12/15 的請假時數。");
    EXPECT_EQ(Module1::StdT1, QTime(9, 0));  // slot 2's, kept
    EXPECT_EQ(Module1::StdT4, QTime(18, 0));
}

TEST_F(Module1Leave, DeductionFlagOfTheLeaveType)
{
    EXPECT_EQ(Module1::LoadHoliDeduct("05"), std::optional<bool>(true));
    QString error;
    EXPECT_EQ(Module1::LoadHoliDeduct("77", &error), std::nullopt);
    EXPECT_EQ(error, "無此假別代碼,請重新輸入......");
    EXPECT_EQ(Module1::LoadHoliDeduct("09"), std::optional<bool>(false));
}

TEST_F(Module1Leave, HoursAndDaysUnderTheApplicationsNumber)
{
    const QString number = "202612100007";
    // Monday on slot 2 (09:00 to 18:00, break 12:30 to 13:30) from 09:00, Tuesday off, to 12:00.
    const auto hours = Module1::CalcLeaveHours("E1", "09", kMonday, kMonday.addDays(1), QTime(9, 0), QTime(12, 0));
    ASSERT_TRUE(hours.has_value());
    EXPECT_EQ(*hours, 8 + 4);  // 540 - 60 minutes, then 08:00 to 12:00 of the first slot
    ASSERT_TRUE(Module1::SaveLeaveDays(number, "E1", "09", kMonday, kMonday.addDays(1), QTime(9, 0), QTime(12, 0)));
    EXPECT_EQ(tdb.dump("SELECT BusNo, HoliDate, BegTime, EndTime, HoliHours, TimeNo FROM Holi04"),
              QStringList({"202612100007|2026-12-14|09:00:00|18:00:00|8|2",
                           "202612100007|2026-12-15|08:00:00|12:00:00|4|"}));

    // An edited application's own days never clash with it; another number's do; other modes never do.
    EXPECT_EQ(Module1::HasLeaveOnDays(number, "E1", kMonday, kMonday, EditMode::Changing), std::optional<bool>(false));
    EXPECT_EQ(Module1::HasLeaveOnDays("202612100008", "E1", kMonday, kMonday, EditMode::Adding), std::optional<bool>(true));
    // A new application has no days of its own, even those carrying the number it was drawn.
    EXPECT_EQ(Module1::HasLeaveOnDays(number, "E1", kMonday, kMonday, EditMode::Adding), std::optional<bool>(true));
    EXPECT_EQ(Module1::HasLeaveOnDays(number, "E1", kMonday, kMonday, EditMode::Browsing), std::optional<bool>(false));
}

TEST_F(Module1Leave, CeilHours)
{
    EXPECT_EQ(Module1::CeilHours(0), 0);
    EXPECT_EQ(Module1::CeilHours(61), 2);
}

}  // namespace
