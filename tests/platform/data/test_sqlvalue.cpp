#include "platform/data/SqlValue.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(SqlValue, ReadsStoredTimesAndRefusesWhatIsNotATime)
{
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
        EXPECT_EQ(SqlValue::toTime(QString::fromUtf8(text)).isValid(), time.isValid()) << text;
    }
}

struct TypedNumberCase {
    const char* typed;
    SqlValue::NumberRange range;
    std::optional<double> read;
};

const SqlValue::NumberRange kHours{0, 24};
const SqlValue::NumberRange kSigned{-100, 100};
const SqlValue::NumberRange kWholeMonth{0, 2147483647, false};

TEST(SqlValue, ReadsATypedNumberOnlyAsDigitsWithOnePointWithinItsRange)
{
    const TypedNumberCase cases[]{
        {"3", kHours, 3},
        {" 3.5 ", kHours, 3.5},  // blanks around the digits are no part of the number
        {"24", kHours, 24},
        {"0", kHours, 0},
        {".5", kHours, 0.5},
        {"5.", kHours, 5},
        {"-7.25", kSigned, -7.25},
        {"-0", kSigned, 0},
        {"13", kWholeMonth, 13},  // no month, but a whole number
        // what a parse of the C library would take
        {"inf", kHours, std::nullopt},
        {"-inf", kSigned, std::nullopt},
        {"nan", kHours, std::nullopt},
        {"NaN", kSigned, std::nullopt},
        {"1e1", kHours, std::nullopt},
        {"1E-1", kHours, std::nullopt},
        {"0x10", kHours, std::nullopt},
        // a sign only where the range has negative values, and never a plus
        {"+5", kHours, std::nullopt},
        {"+5", kSigned, std::nullopt},
        {"-0", kHours, std::nullopt},
        {"-0", kWholeMonth, std::nullopt},
        {"-1", kHours, std::nullopt},
        // digits and one point
        {"1.2.3", kHours, std::nullopt},
        {"1,5", kHours, std::nullopt},
        {"5.0", kWholeMonth, std::nullopt},
        {".", kHours, std::nullopt},
        {"-", kSigned, std::nullopt},
        {"", kHours, std::nullopt},
        {"1 2", kHours, std::nullopt},
        {"５", kHours, std::nullopt},  // full-width digits are not read
        {"٣", kHours, std::nullopt},
        // outside the range, or beyond what a number holds
        {"24.01", kHours, std::nullopt},
        {"-100.5", kSigned, std::nullopt},
        {"2147483648", kWholeMonth, std::nullopt},
    };
    for (const TypedNumberCase& c : cases)
        EXPECT_EQ(SqlValue::readTypedNumber(QString::fromUtf8(c.typed), c.range), c.read) << c.typed;
    EXPECT_EQ(SqlValue::readTypedNumber(QStringLiteral("1") + QString(400, '0'), SqlValue::kAnyNumber), std::nullopt);
}

TEST(SqlValue, CountsATextsCharactersAsTheEngineDoes)
{
    const struct {
        QString text;
        qsizetype characters;
    } cases[] = {
        {"", 0},
        {"特休", 2},
        {"𠀋𡘙", 2},  // each beyond the basic plane, two UTF-16 units
        {"王𠀋明", 3},
        // a half of a pair without the other counts as one, wherever it stands
        {QString(1, QChar(0xD840)), 1},
        {QStringLiteral("𠀋").left(1) + "王", 2},
        {QStringLiteral("𠀋").right(1) + QStringLiteral("𠀋").left(1), 2},
    };
    for (const auto& c : cases) EXPECT_EQ(SqlValue::characterCount(c.text), c.characters) << c.text.toStdString();
}

}  // namespace
