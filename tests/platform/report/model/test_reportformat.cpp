// How report values are shown: one case per format and type.
#include "platform/report/model/ReportFormat.h"

#include <gtest/gtest.h>

using namespace Report;

namespace {

// The format's text as written in a definition; "" shows the value by its type.
struct FormatCase {
    const char* name;
    Value value;
    const char* format;
    const char* expected;
};

class Formats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(Formats, ShowTheValue)
{
    // Every case's format must parse before the value is formatted.
    const std::optional<ValueFormat> format = parseValueFormat(GetParam().format);
    // An ASSERT, so a refused format ends the case instead of dereferencing an empty optional.
    ASSERT_TRUE(format.has_value());
    // formatValue works from the value's kind and the parsed format: number:1 on the text 37 still
    // gives 37.0, while number on n/a leaves the text as it is.
    EXPECT_EQ(formatValue(GetParam().value, *format).toStdString(), GetParam().expected);
}

// roc shows the year less 1911, so 2026 gives 115. Seven digits of text are read the same way, and
// digits that make no date are shown as typed. dayshours shows whole eight-hour days, a point,
// then the hours left over: 20 hours are 2 days and 4 hours, 2.4. A number that rounds to zero
// shows no minus sign.
const FormatCase kCases[] = {
    {"DateByTypeIsRoc", Value::ofDate(QDate(2026, 3, 1)), "", "115/03/01"},
    {"DateRoc", Value::ofDate(QDate(2026, 12, 14)), "roc", "115/12/14"},
    {"DateOrdinary", Value::ofDate(QDate(2026, 3, 1)), "date", "2026/03/01"},
    {"SevenDigitsRoc", Value::ofText("1150301"), "roc", "115/03/01"},
    {"ImpossibleDigitsShownAsTyped", Value::ofText("1151301"), "roc", "1151301"},
    {"EmptyDigits", Value::ofText(""), "roc", ""},
    {"TimeByType", Value::ofTime(8 * 3600 + 5 * 60 + 59), "", "08:05"},
    {"TimeFormat", Value::ofTime(17 * 3600 + 30 * 60), "time", "17:30"},
    {"YesMark", Value::ofYesNo(true), "", "✓"},
    {"NoMark", Value::ofYesNo(false), "yesno", ""},
    {"YesNoTexts", Value::ofYesNo(false), "yesno:是/否", "否"},
    {"WholeNumber", Value::ofNumber(12), "", "12"},
    {"DecimalNumber", Value::ofNumber(2.5), "", "2.5"},
    {"NumberDecimals", Value::ofNumber(2.25), "number:1", "2.3"},
    {"NumberInText", Value::ofText("37"), "number:1", "37.0"},
    {"RemainderRoundingToZeroHasNoSign", Value::ofNumber(0.3 - 0.1 - 0.2), "", "0"},
    {"RemainderRoundingToZeroWithDecimals", Value::ofNumber(-0.01), "number:1", "0.0"},
    {"SmallNegativeKeepsItsSign", Value::ofNumber(-0.05), "number:1", "-0.1"},
    {"NumberFormatOfWords", Value::ofText("n/a"), "number", "n/a"},
    {"TwentyHours", Value::ofNumber(20), "dayshours", "2.4"},
    {"EightHoursAreADay", Value::ofNumber(8), "dayshours", "1"},
    {"ThreeHours", Value::ofNumber(3), "dayshours", "0.3"},
    {"NegativeHours", Value::ofNumber(-20), "dayshours", "-2.4"},
    {"NullIsEmpty", Value::null(), "number:2", ""},
    {"ZeroLeftBlank", Value::ofNumber(0), "nonzero", ""},
    {"NonZeroShown", Value::ofNumber(12), "nonzero", "12"},
    {"TextAsStored", Value::ofText(" 王 "), "text", " 王 "},
};

INSTANTIATE_TEST_SUITE_P(Values, Formats, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

TEST(ValueFormat, UnknownFormatsAreRefused)
{
    // Refused: an unknown name, decimals that are not a number or are too many, yesno with a
    // single text, and roc with an argument.
    for (const char* spec : {"money", "number:x", "number:9", "yesno:是", "roc:1"})
        EXPECT_FALSE(parseValueFormat(spec).has_value()) << spec;
}

}  // namespace
