// The formula language of selection formulas and report values: one case table of formulas over
// one row, each with the value it must give or the failure it must report.
#include "platform/report/model/Formula.h"
#include "platform/report/model/FormulaBuilder.h"

#include <gtest/gtest.h>

using namespace Report;

namespace {

// The row every case reads: {T.Text} = ab"c, {T.Num} = 5, {T.Day} = 2026-03-15, {T.Flag} = true,
// {T.At} = 08:30, and a Null of each type.
struct Field {
    // Matched by resolve against the column part of {T.column}, ignoring case.
    const char* column;
    // Placed by run at this entry's index of the row, the same index resolve hands out as the
    // field's slot.
    Value value;
};
// Built once, on the first call, and shared by resolve and run. An entry's position is its slot
// index, so the entries here and in kinds must stay in the same order.
const std::vector<Field>& fields()
{
    // The four No fields hold Null values. NoText spells its Null out and the other three are
    // default-constructed, and the Null cases expect both forms to read as Null. Their types come
    // from kinds, not from these values.
    static const std::vector<Field> list = {
        {"Text", Value::ofText(QStringLiteral("ab\"c"))},
        {"Num", Value::ofNumber(5)},
        {"Day", Value::ofDate(QDate(2026, 3, 15))},
        {"Flag", Value::ofYesNo(true)},
        {"At", Value::ofTime(8 * 3600 + 30 * 60)},
        {"NoText", {ValueKind::Null, 0, {}}},
        {"NoNum", {}},
        {"NoDay", {}},
        {"NoFlag", {}},
    };
    return list;
}
// The type the compiler is told for each field, by the same index as fields(). Because of this, a
// Null field still compiles as a typed operand: {T.NoText} = "x" is text against text and gives
// null, while {T.Num} = null is refused.
const ValueKind kinds[] = {ValueKind::Text, ValueKind::Number, ValueKind::Date, ValueKind::YesNo, ValueKind::Time,
                           ValueKind::Text, ValueKind::Number, ValueKind::Date, ValueKind::YesNo};

// Answers the compiler's field lookups. Only table T is known, in any case, and a column is looked
// up linearly by name. Returning nullopt makes compile report the field as not found, as the
// UnknownField and UnknownTable cases expect.
std::optional<FieldSlot> resolve(const QString& table, const QString& column)
{
    if (table.compare("T", Qt::CaseInsensitive) != 0) return std::nullopt;
    // The first matching name wins; the names in fields() are distinct, so each column has one
    // slot.
    for (size_t i = 0; i < fields().size(); ++i)
        if (column.compare(QLatin1String(fields()[i].column), Qt::CaseInsensitive) == 0) return FieldSlot{int(i), kinds[i]};
    return std::nullopt;
}

// Turns a result into the text the cases compare. Text, date and time carry a prefix, so that text
// "5" and number 5 differ. A time is shown as its seconds, so 08:30 reads time:30600. Numbers use
// QString::number's default form, so 6.5 stays 6.5 and 2026 stays 2026.
QString describe(const Value& v)
{
    switch (v.kind) {
    case ValueKind::Null: return "null";
    case ValueKind::YesNo: return v.isTrue() ? "true" : "false";
    case ValueKind::Number: return QString::number(v.number);
    case ValueKind::Text: return "text:" + v.text;
    case ValueKind::Date: return "date:" + v.date().toString(Qt::ISODate);
    case ValueKind::Time: return "time:" + QString::number(v.number);
    }
    // Reached only for a kind outside the switch's cases; gives an empty text.
    return {};
}

// Compiles the formula against resolve with Title as the one formula value passed. When compiling
// fails it gives "error: " and the message; otherwise it evaluates once over a row holding every
// field's value in fields() order.
QString run(const QString& formula)
{
    QString error;
    const Formula f = Formula::compile(formula, resolve, {{"Title", "公司\"甲\""}}, &error);
    // The error text, not the returned Formula, tells failure apart, and evaluate is never called
    // on a formula that failed to compile.
    if (!error.isEmpty()) return "error: " + error;
    // A fresh row per call; its order must match the slot indices resolve gave.
    std::vector<Value> row;
    for (const Field& field : fields()) row.push_back(field.value);
    return describe(f.evaluate(row.data()));
}

// One row of kCases. Its name becomes the test's name, so it must be unique and made of letters,
// digits and underscores.
struct Case {
    const char* name;
    QString formula;
    // What describe prints for the result, or "error: " and the compile message.
    const char* expected;
};

class FormulaCases : public ::testing::TestWithParam<Case> {};

TEST_P(FormulaCases, GivesItsValue)
{
    // Compared as std::string so a failure prints both texts; the formula is printed too.
    EXPECT_EQ(run(GetParam().formula).toStdString(), GetParam().expected) << GetParam().formula.toStdString();
}

// Error places count characters from 1. In {T.Num} = null the field takes 7 characters, then a
// space, so the = is character 9. For deep nesting the cases fail at the 101st parenthesis and at
// the 100th minus. They also fail at the 100th not, character 397, since each not and its space
// take four characters. The long sum fails at its 100th +, character 405 = 9 + 4 × 99.
const Case kCases[] = {
    // Comparisons, each operator, each type
    {"EqualNumber", "{T.Num} = 5", "true"},
    {"NotEqualNumber", "{T.Num} <> 5", "false"},
    {"LessNumber", "{T.Num} < 5.5", "true"},
    {"LessOrEqualNumber", "{T.Num} <= 4", "false"},
    {"GreaterNumber", "{T.Num} > -1", "true"},
    {"GreaterOrEqualNumber", "{T.Num} >= 5", "true"},
    {"FieldNamesIgnoreCase", "{t.nUM} = 5", "true"},
    {"KeywordsIgnoreCase", "{T.Num} = 5 AND NOT {T.Flag} = FALSE", "true"},
    {"DateAgainstDateFunction", "{T.Day} >= date(2026, 3, 1) and {T.Day} <= date(2026, 3, 31)", "true"},
    {"DateOutsideRange", "{T.Day} > date(2026, 3, 15)", "false"},
    {"YesNoField", "{T.Flag}", "true"},
    {"YesNoAgainstTrue", "{T.Flag} = true", "true"},
    // Text: binary order, upper case before lower, quotes doubled inside a literal
    {"TextDoubledQuote", "{T.Text} = \"ab\"\"c\"", "true"},
    {"TextBinaryOrder", "\"Z\" < \"a\"", "true"},
    {"TextPrefixSortsFirst", "\"ab\" < \"abc\"", "true"},
    {"TextAboveBmpAfterPrivateUse", QString("\"\U00020000\" > \"\uE000\""), "true"},
    {"TextRangeDefaults", "{T.Text} >= \"000000\" and {T.Text} <= \"ZZZZZZ\"", "false"},
    {"BuilderQuotesTyped", "{T.Text} = " + FormulaBuilder::Text("ab\"c"), "true"},
    {"BuilderDate", "{T.Day} = " + FormulaBuilder::Date(QDate(2026, 3, 15)), "true"},
    // Precedence: and before or, not before and, parentheses
    {"AndBeforeOr", "{T.Num} = 1 and {T.Num} = 2 or {T.Num} = 5", "true"},
    {"ParenthesesChangeIt", "{T.Num} = 1 and ({T.Num} = 2 or {T.Num} = 5)", "false"},
    {"NotBindsTightest", "not {T.Num} = 1 and {T.Num} = 5", "true"},
    {"NotOfParentheses", "not ({T.Num} = 5 or {T.Num} = 6)", "false"},
    // Null: comparisons are Null, and/or are three-valued
    {"NullComparisonIsNull", "{T.NoText} = \"x\"", "null"},
    {"NullNotEqualIsNull", "{T.NoNum} <> 5", "null"},
    {"NullAndFalseIsFalse", "{T.NoNum} = 1 and {T.Num} = 6", "false"},
    {"NullAndTrueIsNull", "{T.NoNum} = 1 and {T.Num} = 5", "null"},
    {"NullOrTrueIsTrue", "{T.NoNum} = 1 or {T.Num} = 5", "true"},
    {"NullOrFalseIsNull", "{T.NoNum} = 1 or {T.Num} = 6", "null"},
    {"NotNullIsNull", "not {T.NoFlag}", "null"},
    {"IsNullOfNull", "isnull({T.NoDay})", "true"},
    {"IsNullOfValue", "isnull({T.Day})", "false"},
    {"NotIsNull", "not isnull({T.Day})", "true"},
    // Functions and arithmetic
    {"MonthOfDate", "month({T.Day}) = 3", "true"},
    {"YearOfDate", "year({T.Day})", "2026"},
    {"DayOfDate", "day({T.Day})", "15"},
    {"MonthOfNullIsNull", "month({T.NoDay}) = 3", "null"},
    {"WeekdayOfSunday", "weekday({T.Day})", "text:日"},
    {"WeekdayOfSaturday", "weekday(date(2026, 3, 21))", "text:六"},
    {"WeekdayOfNullIsNull", "weekday({T.NoDay})", "null"},
    {"SumOfNumbers", "{T.Num} + 2.5 - 1", "6.5"},
    {"SumWithNullIsNull", "{T.Num} + {T.NoNum}", "null"},
    {"DatePlusDays", "{T.Day} + 17", "date:2026-04-01"},
    {"DateDifference", "{T.Day} - date(2026, 3, 1)", "14"},
    {"TextJoined", "{T.Text} + \"!\"", "text:ab\"c!"},
    {"IifTrueBranch", "iif({T.Num} > 3, \"big\", \"small\")", "text:big"},
    {"IifNullConditionTakesElse", "iif({T.NoNum} > 3, 1, 0)", "0"},
    {"IifWithNullGivesNullOfTheOtherType", "iif({T.Num} > 3, null, {T.Day}) = {T.Day}", "null"},
    {"IifWithNullElseGivesTheValue", "iif({T.Num} > 3, {T.Text}, null) + \"!\"", "text:ab\"c!"},
    {"NullComparedIsAnError", "{T.Num} = null", "error: 第 9 個字元：無法以 = 比較數字與空值"},
    // text() joins a date or a number to a text key: a person-day is the employee and the day
    {"TextOfADate", "{T.Text} + \"|\" + text({T.Day})", "text:ab\"c|2026-03-15"},
    {"TextOfANumber", "text({T.Num} + 0.5)", "text:5.5"},
    {"TextOfATime", "text({T.At})", "text:08:30:00"},
    {"TextOfNullIsNull", "text({T.NoDay})", "null"},
    {"FormulaValueIsText", "{@Title}", "text:公司\"甲\""},
    {"MissingFormulaValueIsEmpty", "{@Att} = \"\"", "true"},
    {"NumberOfText", "number(\" 12 \") - 2", "10"},
    {"NumberOfANumber", "number({T.Num})", "5"},
    {"NumberOfNoNumberIsNull", "number({T.Text})", "null"},
    {"NumberOfAnEmptyFormulaValueIsNull", "number({@Att}) - 1", "null"},
    {"SummaryOutsideAValue", "{=Rows} > 1", "error: 第 1 個字元：摘要 {=Rows} 只能用在項目的 value"},
    {"LeapDay", "date(2024, 2, 29) < {T.Day}", "true"},
    // Failures name the character where they happen
    {"UnknownField", "{T.Num} = 5 and {T.Nope} = 1", "error: 第 17 個字元：找不到欄位 {T.Nope}"},
    {"UnknownTable", "{Base06.UnitNo} = \"A\"", "error: 第 1 個字元：找不到欄位 {Base06.UnitNo}"},
    {"FieldWithoutTable", "{Num} = 5", "error: 第 1 個字元：欄位應寫成 {表格.欄位}，卻是 {Num}"},
    {"UnclosedField", "{T.Num = 5", "error: 第 1 個字元：欄位缺少結尾的 }"},
    {"UnclosedText", "{T.Text} = \"ab", "error: 第 12 個字元：文字缺少結尾的引號"},
    {"TypeMismatchTextNumber", "{T.Text} = 5", "error: 第 10 個字元：無法以 = 比較文字與數字"},
    {"TypeMismatchDateText", "{T.Day} >= \"2026-03-01\"", "error: 第 9 個字元：無法以 >= 比較日期與文字"},
    {"AndNeedsConditions", "{T.Num} and {T.Flag}", "error: 第 1 個字元：and 的兩邊必須是條件，這裡是數字"},
    {"InvalidDate", "{T.Day} = date(2026, 2, 30)", "error: 第 11 個字元：date(2026, 2, 30) 不是有效的日期"},
    {"DateMonthThirteen", "{T.Day} = date(2026, 13, 1)", "error: 第 11 個字元：date(2026, 13, 1) 不是有效的日期"},
    {"DateNeedsThreeWholeNumbers", "{T.Day} = date(2026, 3)", "error: 第 11 個字元：date() 需要三個整數：年、月、日"},
    {"DateOfDecimal", "{T.Day} = date(2026, 3.5, 1)", "error: 第 11 個字元：date() 需要三個整數：年、月、日"},
    {"IsNullNeedsField", "isnull(5)", "error: 第 1 個字元：isnull() 需要一個欄位"},
    {"MonthNeedsDate", "month({T.Num}) = 1", "error: 第 1 個字元：month() 需要一個日期"},
    {"WeekdayNeedsDate", "{T.Text} = weekday({T.Text})", "error: 第 12 個字元：weekday() 需要一個日期"},
    {"UnknownFunction", "left({T.Text}, 1) = \"a\"", "error: 第 1 個字元：未知的函數 left()"},
    {"UnknownFormulaValue", "{@Company} = \"x\"", "error: 第 1 個字元：未知的公式值 {@Company}"},
    {"MissingOperand", "{T.Num} = ", "error: 第 11 個字元：公式不完整"},
    {"MissingParenthesis", "({T.Num} = 5", "error: 第 13 個字元：應有 ')'，卻是公式結尾"},
    {"TrailingText", "{T.Num} = 5 5", "error: 第 13 個字元：多餘的內容：'5'"},
    {"BareWord", "{T.Num} = five", "error: 第 11 個字元：應為值或條件，卻是'five'"},
    {"MultiplicationIsNotInTheLanguage", "year({T.Day}) * 0", "error: 第 15 個字元：無法辨識的字元 '*'"},
    {"FullWidthDigitsAreNotNumbers", "{T.Num} = ５", "error: 第 11 個字元：無法辨識的字元 '５'"},
    {"SingleQuotesAreNotText", "{T.Text} = 'a'", "error: 第 12 個字元：無法辨識的字元 '''"},
    // Hostile formulas fail with their place; none may exhaust the stack
    {"NulCharacter", QString("{T.Num} = 5") + QChar(0), "error: 第 12 個字元：無法辨識的字元 'U+0000'"},
    {"NulInsideText", QString("{T.Text} <> \"a") + QChar(0) + "\"", "true"},
    {"HugeNumber", "{T.Num} < " + QString(400, '9'), "error: 第 11 個字元：數字太大"},
    {"YearBeyondTextDates", "{T.Day} < date(10000, 1, 1)", "error: 第 11 個字元：date(10000, 1, 1) 不是有效的日期"},
    {"NestingAtTheLimit", QString(99, '(') + "{T.Num} = 5" + QString(99, ')'), "true"},
    {"DeepParentheses", QString(100000, '(') + "{T.Num} = 5" + QString(100000, ')'),
     "error: 第 101 個字元：公式的巢狀層次太深（最多 100 層）"},
    {"DeepNots", QString("not ").repeated(100000) + "{T.Flag}", "error: 第 397 個字元：公式的巢狀層次太深（最多 100 層）"},
    {"DeepMinus", QString("-").repeated(100000) + "1", "error: 第 100 個字元：公式的巢狀層次太深（最多 100 層）"},
    {"LongSum", "{T.Num}" + QString(" + 1").repeated(1000000) + " > 0", "error: 第 405 個字元：公式的巢狀層次太深（最多 100 層）"},
};

// The last argument names each instance by its case's name field; gtest refuses duplicate or
// non-alphanumeric names.
INSTANTIATE_TEST_SUITE_P(Language, FormulaCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(Formula, EmptyTextIsAnEmptyFormula)
{
    QString error;
    // A formula of spaces alone compiles without error to a formula that isEmpty reports as empty.
    EXPECT_TRUE(Formula::compile("   ", resolve, {}, &error).isEmpty());
    EXPECT_TRUE(error.isEmpty());
}

TEST(Formula, TopLevelAndSplitsIntoItsConditions)
{
    QString error;
    // Two top-level ands around a parenthesized or.
    const Formula f = Formula::compile("{T.Num} = 5 and ({T.Num} = 1 or {T.Flag}) and isnull({T.NoDay})", resolve, {}, &error);
    ASSERT_TRUE(error.isEmpty());
    // conjuncts splits only at top-level and. The parenthesized or stays one part, so there are
    // three parts, in written order.
    const auto parts = f.conjuncts();
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[1]->op, FormulaOp::Or);
    EXPECT_EQ(parts[2]->op, FormulaOp::IsNull);
}

}  // namespace

