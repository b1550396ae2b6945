// The time-slot page's choice fields and the completeness a slot needs before it is stored.
#include "masterdata/engine/TimeSlotRules.h"

#include <gtest/gtest.h>

namespace {

TEST(TimeSlotRules, HiddenChoiceFieldSelectsOnlyAnOptionThatExists)
{
    const std::vector<std::pair<QString, int>> cases{
        {"0", 0}, {"4", 4},
        {"5", -1},   // past the last option: nothing selected
        {"", -1},    // a new row: nothing selected
        {"-1", -1}, {"2.0", -1}, {"x", -1},
    };
    for (const auto& [text, index] : cases)
        EXPECT_EQ(TimeSlotRules::choiceIndex(text, TimeSlotRules::kCardTypes), index) << text.toStdString();
}

TEST(TimeSlotRules, CompleteSlotPassesAndTheFirstFaultIsNamed)
{
    TimeSlotRules::Entry entry;
    entry.cardType = "4";
    entry.elstType = "0";
    entry.minutes = {"0", "10", "50", "59", "10", "50", "59"};
    entry.timeGiven.fill(true);
    EXPECT_EQ(TimeSlotRules::refusal(entry), std::nullopt);

    TimeSlotRules::Entry blank;  // everything missing: the card type is named first (the code is RowCodeCheck's)
    EXPECT_EQ(TimeSlotRules::refusal(blank), QString("請選擇【打卡次數】"));

    entry.timeGiven[3] = false;  // 25:61:00 typed is no time, but it is not blank either
    entry.timeTyped[3] = true;
    EXPECT_EQ(TimeSlotRules::refusal(entry), QString("【上午下班標準時間】時間輸入錯誤,請輸入 00:00:00 到 23:59:59 的時間"));
    entry.timeTyped[3] = false;
    EXPECT_EQ(TimeSlotRules::refusal(entry), QString("【上午下班標準時間】不可空白,請輸入 00:00:00 到 23:59:59 的時間"));
    entry.timeGiven[3] = true;

    entry.minutes[6] = " 5";  // the database would keep this as text, not as minutes
    EXPECT_EQ(TimeSlotRules::refusal(entry), QString("【下午早退】須為 0 到 59 的分鐘數,請重新輸入"));
}

}  // namespace
