/*
 * Checks that LeaveTypes::ReadDeduction reads a leave code's deduction flag. An unknown code is
 * still a successful read, just with known false, and its refusal text is fixed.
 */
#include "leave/engine/LeaveDayInputs.h"

#include "support/LeaveFixture.h"

namespace {

class LeaveDayInputsTest : public LeaveFixture {};

TEST_F(LeaveDayInputsTest, DeductionFlagOfTheLeaveType)
{
    struct Case {
        const char* holiNo;
        bool known;
        bool deducts;
    };
    // 05 deducts, 09 does not, and 77 is absent from the fixture.
    const Case cases[] = {{"05", true, true}, {"77", false, false}, {"09", true, false}};
    for (const Case& c : cases) {
        const ValueOutcome<LeaveTypes::Deduction> deduction = LeaveTypes::ReadDeduction(tdb.db(), c.holiNo);
        ASSERT_TRUE(deduction) << c.holiNo << ": " << deduction.message.toStdString();
        EXPECT_EQ(deduction->known, c.known) << c.holiNo;
        EXPECT_EQ(deduction->deducts, c.deducts) << c.holiNo;
    }
    // What an unknown code is refused with.
    EXPECT_EQ(LeaveTypes::kUnknownLeaveCode, "無此假別代碼,請重新輸入......");
}

}  // namespace
