/*
 * Tests RocDate's conversions between QDate and the seven-digit ROC form (three-digit year, then
 * month and day), in both directions, plus its slashed text and weekday name. The cases show the
 * ROC year is the ordinary year minus 1911: "0901031" is 2001-10-31. Rejected digits give an
 * invalid QDate, and unwritable dates give an empty string.
 */
#include "platform/values/RocDate.h"

#include <gtest/gtest.h>

namespace {

struct DigitsCase {
    const char* name;
    const char* digits;
    QDate expected;  // invalid: rejected
};

// Prints only the case name, so a failing parameter is reported by name.
void PrintTo(const DigitsCase& c, std::ostream* os) { *os << c.name; }

class RocDateDigits : public ::testing::TestWithParam<DigitsCase> {};

TEST_P(RocDateDigits, ConvertsToTheOrdinaryDateAndBack)
{
    const DigitsCase& c = GetParam();
    EXPECT_EQ(RocDate::toDate(QString::fromLatin1(c.digits)), c.expected);
    // Only valid cases can be written back, so only those check the round trip.
    if (c.expected.isValid()) EXPECT_EQ(RocDate::digitsOf(c.expected), QString::fromLatin1(c.digits));
}

// The name lambda makes each case's name its test name, so every name must be unique and a valid
// identifier.
INSTANTIATE_TEST_SUITE_P(
    Cases, RocDateDigits,
    ::testing::Values(DigitsCase{"roc90", "0901031", QDate(2001, 10, 31)},
                      DigitsCase{"roc115", "1151214", QDate(2026, 12, 14)},
                      DigitsCase{"firstYear", "0010101", QDate(1912, 1, 1)},
                      DigitsCase{"lastYear", "9991231", QDate(2910, 12, 31)},
                      // 2000 (ROC 89) is a leap year, 2001 (ROC 90) is not
                      DigitsCase{"leapDay", "0890229", QDate(2000, 2, 29)},
                      DigitsCase{"noLeapDay", "0900229", QDate()},
                      DigitsCase{"month13", "1151314", QDate()},
                      DigitsCase{"february30", "1150230", QDate()},
                      DigitsCase{"dayZero", "1151200", QDate()},
                      DigitsCase{"shortEntry", "115121", QDate()},
                      DigitsCase{"empty", "", QDate()},
                      // ROC years start at 1: year 0 names no day
                      DigitsCase{"rocYearZero", "0000101", QDate()},
                      DigitsCase{"nonDigit", "11512a4", QDate()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RocDate, WritesThreeDigitYearsAndRefusesDatesOutsideTheRange)
{
    EXPECT_EQ(RocDate::digitsOf(QDate(2026, 12, 14)), "1151214");
    EXPECT_EQ(RocDate::digitsOf(QDate(1916, 1, 1)), "0050101");  // leading zeros kept
    EXPECT_EQ(RocDate::textOf(QDate(2001, 10, 31)), "090/10/31");
    // 1911-12-31 would be ROC year 0, and 2911 would be year 1000, which needs four digits.
    EXPECT_EQ(RocDate::digitsOf(QDate(1911, 12, 31)), "");
    EXPECT_EQ(RocDate::digitsOf(QDate(2911, 1, 1)), "");
    EXPECT_EQ(RocDate::digitsOf(QDate()), "");
}

TEST(RocDate, Weekdays)
{
    EXPECT_EQ(RocDate::weekdayText(QDate(2026, 12, 13)), "日");  // a Sunday
    EXPECT_EQ(RocDate::weekdayText(QDate(2026, 12, 19)), "六");
    EXPECT_EQ(RocDate::weekdayText(QDate()), "");
}

}  // namespace
