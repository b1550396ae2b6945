// The hours of an overtime record: digits as typed, from none to a whole day.
#include "overtime/engine/OvertimeEntryCheck.h"

#include <gtest/gtest.h>

namespace {

using namespace OvertimeEntryCheck;

TEST(OvertimeEntryCheckTest, HoursAreTakenFromNoneToAWholeDayAndRefusedOutsideWithTheirMessage)
{
    struct Case {
        const char* name;
        const char* typed;
        std::optional<double> hours;  // nullopt: refused
        std::optional<QString> refusal;
    };
    // hoursOf and hoursRefusal are checked on the same text. Each case expects a number or a
    // refusal, never both. Hours from 0 to 24 inclusive are taken, with blanks trimmed. A number
    // outside that range, such as "-1" or "24.01", gets the range text. Text that is no plain
    // decimal, the exponent included, gets kHoursText.
    const Case cases[] = {
        {"none", "0", 0.0, std::nullopt},
        {"a part of an hour, blanks around", " 2.5 ", 2.5, std::nullopt},
        {"just under a whole day", "23.99", 23.99, std::nullopt},
        {"a whole day, the most", "24", 24.0, std::nullopt},
        {"a whole day with a point", "24.0", 24.0, std::nullopt},
        {"just over a whole day", "24.01", std::nullopt, kHoursRangeText},
        {"an hour over a whole day", "25", std::nullopt, kHoursRangeText},
        {"below none", "-1", std::nullopt, kHoursRangeText},
        {"empty", "", std::nullopt, kHoursText},
        {"not a number", "abc", std::nullopt, kHoursText},
        {"an exponent, which a clerk does not type", "1e1", std::nullopt, kHoursText},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hoursOf(c.typed), c.hours) << c.name;
        EXPECT_EQ(hoursRefusal(c.typed), c.refusal) << c.name;
    }
}

}  // namespace
