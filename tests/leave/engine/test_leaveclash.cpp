#include "leave/engine/LeaveClash.h"

#include "support/LeaveFixture.h"

namespace {

// Employee E1 has application A on Monday and Tuesday; application B of E1 is on Wednesday;
// E2 has leave on Thursday.
class LeaveClashTest : public LeaveFixture {
protected:
    void SetUp() override
    {
        LeaveFixture::SetUp();
        addLeaveDay("A", "E1", kMonday);
        addLeaveDay("A", "E1", kMonday.addDays(1));
        addLeaveDay("B", "E1", kMonday.addDays(2));
        addLeaveDay("C", "E2", kMonday.addDays(3));
    }
    // own: the number of the application edited; nullptr for a new application.
    bool clash(const char* own, int fromDay, int toDay)
    {
        const auto found = LeaveClash::HasLeaveOnDays(tdb.db(), "E1", kMonday.addDays(fromDay), kMonday.addDays(toDay),
                                                      own ? std::optional<QString>(own) : std::nullopt);
        EXPECT_TRUE(found.ok) << found.message.toStdString();
        return found.ok && found.value;
    }
};

TEST_F(LeaveClashTest, ADayClashesOnlyWithAnotherApplicationsRows)
{
    struct Case {
        const char* name;
        const char* own;  // the number of the application edited; nullptr for a new one
        int from, to;     // days after Monday
        bool clashes;
    };
    const Case cases[] = {
        {"new_on_a_day_with_leave", nullptr, 0, 0, true},
        {"new_on_a_free_day", nullptr, 4, 4, false},
        {"new_on_another_employees_day", nullptr, 3, 3, false},
        {"new_span_ending_on_a_day_with_leave", nullptr, -3, 0, true},
        {"edit_of_a_number_without_days", "N", 0, 0, true},
        {"edit_on_its_own_days", "A", 0, 1, false},
        {"edit_moved_onto_anothers_day", "A", 1, 2, true},
        {"edit_of_B_onto_A", "B", 0, 0, true},
        {"end_before_start", nullptr, 2, 0, false},
    };
    for (const Case& c : cases) EXPECT_EQ(clash(c.own, c.from, c.to), c.clashes) << c.name;
}

TEST_F(LeaveClashTest, TwoApplicationsOnADayClashWhileEditingEither)
{
    addLeaveDay("D", "E1", kMonday);
    EXPECT_TRUE(clash("A", 0, 0));
    EXPECT_TRUE(clash("D", 0, 0));
}

TEST_F(LeaveClashTest, ADatabaseFailureIsNoAnswer)
{
    ASSERT_TRUE(tdb.exec("DROP TABLE Holi04"));
    const auto found = LeaveClash::HasLeaveOnDays(tdb.db(), "E1", kMonday, kMonday, std::nullopt);
    EXPECT_FALSE(found.ok);
    EXPECT_EQ(found.message, "no such table: Holi04");
}

}  // namespace
