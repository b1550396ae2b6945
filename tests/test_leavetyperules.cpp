// What the leave-type and granting-rule tabs refuse before storing a row.
#include "leave/LeaveTypeRules.h"

#include <gtest/gtest.h>

namespace {

using LeaveTypeRules::GrantingRuleEntry;
using LeaveTypeRules::LeaveTypeEntry;

// A granting-rule row and the exact refusal text expected for it.
struct RuleCase {
    const char* name;
    // Field order: rule set, a two-character code, start and end of seniority, days that may be
    // taken.
    GrantingRuleEntry entry;
    QString refusal;  // "" when the rule may be stored
};

class GrantingRuleRefusal : public ::testing::TestWithParam<RuleCase> {};

// refusal gives no value when the row may be stored; value_or(QString()) turns that into "" to
// compare with an accepted case.
TEST_P(GrantingRuleRefusal, NamesTheFirstFieldAtFault)
{
    const RuleCase& c = GetParam();
    EXPECT_EQ(LeaveTypeRules::refusal(c.entry).value_or(QString()), c.refusal);
}

// An inverted band (5 to 2) and a negative whole number are accepted; a leading blank in " 7" and
// a whole number too large both get the same "must be a whole number" message.
INSTANTIATE_TEST_SUITE_P(
    Cases, GrantingRuleRefusal,
    ::testing::Values(
        RuleCase{"Complete", {"1", "01", "1", "3", "7"}, ""},
        // Empty fields store nothing and are not refused; nor is a band that never applies.
        RuleCase{"EmptyFields", {"", "", "", "", ""}, ""},
        RuleCase{"BandNeverApplies", {"1", "01", "5", "2", "7"}, ""},
        RuleCase{"NegativeWhole", {"1", "01", "-1", "0", "0"}, ""},
        RuleCase{"RuleSetTooLong", {"12", "01", "1", "3", "7"}, "【適用辦法】最多 1 個字元,請重新輸入"},
        RuleCase{"StartNotANumber", {"1", "01", "一", "3", "7"}, "【休假年資(起)】須為整數,請重新輸入"},
        RuleCase{"EndAFraction", {"1", "01", "1", "2.5", "7"}, "【休假年資(迄)】須為整數,請重新輸入"},
        RuleCase{"DaysWithSpaces", {"1", "01", "1", "3", " 7"}, "【可休日數】須為整數,請重新輸入"},
        RuleCase{"DaysTooLarge", {"1", "01", "1", "3", "99999999999"}, "【可休日數】須為整數,請重新輸入"}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

TEST(LeaveTypeRefusal, CodesAndNamesFitTheirColumns)
{
    // Lengths count characters, not bytes: a ten-character leave name and a twenty-character
    // remark pass, while an eleven-character name or a three-character code is refused.
    EXPECT_FALSE(LeaveTypeRules::refusal(LeaveTypeEntry{"01", "特別休假一二三四五六", QString(20, QChar(u'備'))}));
    EXPECT_EQ(LeaveTypeRules::refusal(LeaveTypeEntry{"011", "事假", ""}).value_or(""), "【假別代碼】最多 2 個字元,請重新輸入");
    EXPECT_EQ(LeaveTypeRules::refusal(LeaveTypeEntry{"01", "特別休假一二三四五六七", ""}).value_or(""),
              "【假別】最多 10 個字元,請重新輸入");
}

}  // namespace
