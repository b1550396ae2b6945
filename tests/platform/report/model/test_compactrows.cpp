// A report's rows kept compactly read back exactly as they were appended: Null apart from an
// empty text, texts of any length and any number of distinct texts, numbers to the last bit,
// dates and times, and a slot whose values change kind or grow wider within a block.
#include "platform/report/model/CompactRows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

using namespace Report;

namespace {

void expectSame(const Value& got, const Value& want, int row)
{
    ASSERT_EQ(int(got.kind), int(want.kind)) << "row " << row;
    if (want.kind == ValueKind::Text) {
        EXPECT_EQ(got.text, want.text) << "row " << row;
    } else if (std::isnan(want.number)) {
        EXPECT_TRUE(std::isnan(got.number)) << "row " << row;
    } else {
        EXPECT_EQ(std::memcmp(&got.number, &want.number, sizeof(double)), 0)
            << "row " << row << ": " << got.number << " for " << want.number;
    }
}

// Appends each value in slot 1 between two slots of texts and reads all three back.
void roundTrip(const std::vector<Value>& values)
{
    CompactRows rows(3);
    for (size_t i = 0; i < values.size(); ++i) {
        const Value row[3] = {Value::ofText(QStringLiteral("A%1").arg(i % 7)), values[i], Value::ofNumber(double(i))};
        rows.append(row);
    }
    ASSERT_EQ(rows.count(), int(values.size()));
    for (int i = 0; i < rows.count(); ++i) {
        expectSame(rows.value(i, 0), Value::ofText(QStringLiteral("A%1").arg(i % 7)), i);
        expectSame(rows.value(i, 1), values[size_t(i)], i);
        expectSame(rows.value(i, 2), Value::ofNumber(double(i)), i);
    }
}

}  // namespace

TEST(CompactRowsTest, NullAndEmptyTextStayApart)
{
    roundTrip({Value::null(), Value::ofText(QStringLiteral("")), Value::null(), Value::ofText(QStringLiteral("王小明")),
               Value::ofText(QStringLiteral("")), Value::null()});
    CompactRows rows(1);
    const Value empty = Value::ofText(QStringLiteral(""));
    rows.append(&empty);
    EXPECT_FALSE(rows.value(0, 0).text.isNull());
}

TEST(CompactRowsTest, VeryLongTextsReadBackWhole)
{
    const QString longText = QString(200000, QChar(u'長')) + QStringLiteral("尾");
    roundTrip({Value::ofText(longText), Value::ofText(longText.left(70000)), Value::ofText(longText)});
}

// Each value after Nulls and narrower values of its block: a value that does not fit widens the
// block's slot and leaves the values before it as they were.
TEST(CompactRowsTest, NumbersKeepEveryBit)
{
    const double cases[] = {0.0, -0.0, 1.0, -1.0, 127, -127, -128, 128, 255, 32767, -32767, -32768, 32768, 65536,
                            2147483647.0, -2147483647.0, -2147483648.0, 2147483648.0, 4294967296.0, 9007199254740993.0,
                            0.1, 1.0 / 3.0, -2.5, 1e300, -1e-300, 5e-324, std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN()};
    for (const double d : cases) {
        SCOPED_TRACE(d);
        roundTrip({Value::null(), Value::ofNumber(3), Value::ofNumber(d), Value::null(), Value::ofNumber(-5)});
    }
    std::vector<Value> all{Value::null()};
    for (const double d : cases) all.push_back(Value::ofNumber(d));
    roundTrip(all);
}

TEST(CompactRowsTest, DatesTimesAndYesNoReadBackAsTheirKinds)
{
    roundTrip({Value::ofDate(QDate(2026, 12, 14)), Value::null(), Value::ofDate(QDate(1, 1, 1)), Value::ofDate(QDate(9999, 12, 31))});
    roundTrip({Value::ofTime(0), Value::ofTime(86399), Value::null(), Value::ofTime(8 * 3600 + 30 * 60)});
    roundTrip({Value::ofYesNo(true), Value::ofYesNo(false), Value::null(), Value::ofYesNo(true)});
    CompactRows rows(1);
    const Value date = Value::ofDate(QDate(2026, 3, 5));
    rows.append(&date);
    EXPECT_EQ(rows.value(0, 0).date(), QDate(2026, 3, 5));
}

TEST(CompactRowsTest, ASlotMixingKindsKeepsEachValue)
{
    roundTrip({Value::ofNumber(1), Value::null(), Value::ofText(QStringLiteral("一")), Value::ofDate(QDate(2026, 1, 2)),
               Value::ofNumber(0.5), Value::ofText(QStringLiteral("一"))});
}

// Many rows across many blocks, texts all distinct (past the point where repeats are no longer
// looked for) and texts repeated, with the forms widening in later blocks only.
TEST(CompactRowsTest, ManyRowsWithDistinctAndRepeatedTexts)
{
    const int n = 3 * 65536 + 17;
    CompactRows rows(3);
    for (int i = 0; i < n; ++i) {
        const Value row[3] = {Value::ofText(QStringLiteral("員工%1").arg(i)), Value::ofText(QStringLiteral("單位%1").arg(i % 40)),
                              i % 5000 == 4999 ? Value::ofNumber(i + 0.25) : i % 1000 == 3 ? Value::null() : Value::ofNumber(i % 300)};
        rows.append(row);
    }
    ASSERT_EQ(rows.count(), n);
    for (int i = 0; i < n; ++i) {
        ASSERT_EQ(rows.value(i, 0).text, QStringLiteral("員工%1").arg(i)) << i;
        ASSERT_EQ(rows.value(i, 1).text, QStringLiteral("單位%1").arg(i % 40)) << i;
        const Value v = rows.value(i, 2);
        if (i % 1000 == 3) ASSERT_TRUE(v.isNull()) << i;
        else ASSERT_EQ(v.number, i % 5000 == 4999 ? i + 0.25 : i % 300) << i;
    }
    // A repeated text is held once: its rows share its characters.
    EXPECT_EQ(rows.value(0, 1).text.constData(), rows.value(40 * 1000, 1).text.constData());
}
