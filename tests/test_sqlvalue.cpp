/*
 * SqlValue::toTime reads a "hh:mm:ss" time of two ASCII digits per part, alone or after the date
 * of a date-time, and gives an invalid QTime for anything else.
 */
#include "platform/SqlValue.h"

#include <gtest/gtest.h>

namespace {

TEST(SqlValue, ReadsStoredTimesAndRefusesWhatIsNotATime)
{
    // Hour 24, minute 60 and second 60 are each out of range; a one-digit hour and dashes as
    // separators are refused.
    const std::vector<std::pair<const char*, QTime>> cases{
        {"00:00:00", QTime(0, 0, 0)},
        {"07:58:59", QTime(7, 58, 59)},
        {"23:59:59", QTime(23, 59, 59)},
        {"2026-12-14 09:05:07", QTime(9, 5, 7)},  // a date-time carries its time after the blank
        {"24:00:00", QTime()},
        {"12:60:00", QTime()},
        {"12:00:60", QTime()},
        {"1２:00:00", QTime()},  // only ASCII digits
        {"12-00-00", QTime()},
        {"8:00:00", QTime()},
        {"", QTime()},
    };
    for (const auto& [text, time] : cases) {
        EXPECT_EQ(SqlValue::toTime(QString::fromUtf8(text)), time) << text;
        // Validity is checked on its own as well, so a refused text must give an invalid time, not
        // just one equal to QTime().
        EXPECT_EQ(SqlValue::toTime(QString::fromUtf8(text)).isValid(), time.isValid()) << text;
    }
}

}  // namespace
