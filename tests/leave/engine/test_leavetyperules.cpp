// What the leave-type and granting-rule tabs refuse before storing a row.
#include "leave/engine/LeaveTypeRules.h"

#include <gtest/gtest.h>

namespace {

using LeaveTypeRules::GrantingRuleEntry;
using LeaveTypeRules::LeaveTypeEntry;

// One row of the granting-rule table: a name that becomes the test's name, a rule's five fields in
// the tab's order, and the refusal expected, whose defaults stand for a rule that may be stored.
struct RuleCase {
    const char* name;
    GrantingRuleEntry entry;
    QString refusal;  // "" when the rule may be stored
    int field = -1;   // the field at fault, in the tab's order
};

class GrantingRuleRefusal : public ::testing::TestWithParam<RuleCase> {};

// An absent refusal is mapped to an empty message and field -1, so the cases that expect none
// compare equal to the struct's defaults.
TEST_P(GrantingRuleRefusal, NamesTheFirstFieldAtFault)
{
    const RuleCase& c = GetParam();
    const auto refusal = LeaveTypeRules::refusal(c.entry);
    EXPECT_EQ(refusal ? refusal->message : QString(), c.refusal);
    EXPECT_EQ(refusal ? refusal->field : -1, c.field);
}

// Both " 7" and "99999999999" get the integer message at field 4: a leading space and a value too
// large to convert both count as not whole, while "-1" passes.
INSTANTIATE_TEST_SUITE_P(
    Cases, GrantingRuleRefusal,
    ::testing::Values(
        RuleCase{"Complete", {"1", "01", "1", "3", "7"}, ""},
        // Empty fields store nothing and are not refused; nor is a band that never applies.
        RuleCase{"EmptyFields", {"", "", "", "", ""}, ""},
        RuleCase{"BandNeverApplies", {"1", "01", "5", "2", "7"}, ""},
        RuleCase{"NegativeWhole", {"1", "01", "-1", "0", "0"}, ""},
        RuleCase{"RuleSetTooLong", {"12", "01", "1", "3", "7"}, "【適用辦法】最多 1 個字元,請重新輸入", 0},
        RuleCase{"StartNotANumber", {"1", "01", "一", "3", "7"}, "【休假年資(起)】須為整數,請重新輸入", 2},
        RuleCase{"EndAFraction", {"1", "01", "1", "2.5", "7"}, "【休假年資(迄)】須為整數,請重新輸入", 3},
        RuleCase{"DaysWithSpaces", {"1", "01", "1", "3", " 7"}, "【可休日數】須為整數,請重新輸入", 4},
        RuleCase{"DaysTooLarge", {"1", "01", "1", "3", "99999999999"}, "【可休日數】須為整數,請重新輸入", 4}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

// The limits checked are 2 characters for the code, 10 for the name and 20 for the third field;
// each refusal names the first field that overflows.
TEST(LeaveTypeRefusal, CodesAndNamesFitTheirColumns)
{
    EXPECT_FALSE(LeaveTypeRules::refusal(LeaveTypeEntry{"01", "特別休假一二三四五六", QString(20, QChar(u'備'))}));
    const auto code = LeaveTypeRules::refusal(LeaveTypeEntry{"011", "事假", ""});
    ASSERT_TRUE(code);
    EXPECT_EQ(code->message, "【假別代碼】最多 2 個字元,請重新輸入");
    EXPECT_EQ(code->field, 0);
    const auto name = LeaveTypeRules::refusal(LeaveTypeEntry{"01", "特別休假一二三四五六七", ""});
    ASSERT_TRUE(name);
    EXPECT_EQ(name->message, "【假別】最多 10 個字元,請重新輸入");
    EXPECT_EQ(name->field, 1);
}

// Each ideograph is one character but two UTF-16 units, so 11 of them are refused as 11
// characters, and a single one fits the rule set's 1-character limit.
TEST(LeaveTypeRefusal, CountsACharacterBeyondTheBasicPlaneOnceAsTheColumnDoes)
{
    const QString ideograph = QStringLiteral("𠀋");  // two UTF-16 units
    EXPECT_FALSE(
        LeaveTypeRules::refusal(LeaveTypeEntry{ideograph.repeated(2), ideograph.repeated(10), ideograph.repeated(20)}));
    const auto name = LeaveTypeRules::refusal(LeaveTypeEntry{"01", ideograph.repeated(11), ""});
    ASSERT_TRUE(name);
    EXPECT_EQ(name->field, 1);
    EXPECT_FALSE(LeaveTypeRules::refusal(GrantingRuleEntry{ideograph, ideograph.repeated(2), "1", "3", "7"}));
}

}  // namespace
