/*
 * Checks TimeSlotSettings::Read, which turns one Base04 row into settings or into a failure whose
 * message names the bad field and the TimeNo.
 */
#include "attendance/engine/TimeSlotSettings.h"

#include <gtest/gtest.h>

namespace {

// A Base04 row in the order of TimeSlotSettings::selectColumns().
QVariantList baseRow()
{
    // Columns as the tests use them: 0 is TimeNo, 1 CardType and 2-9 the times (2 StrIn1, 6
    // StrIn3, 7 StdT3, 9 EndOut4). 10 is ElstMin, 11 ElstType, 12-17 Cushion through Earlier1, and
    // 18-21 the four StdC flags.
    return {"A", 4, "05:00:30", "08:00:00", "12:00:00", "12:50:00", "12:51:00", "13:30:00", "17:30:00", "23:59:59",
            30, 0, 10, 50, 59, 10, 50, 59, 1, 0, 1, 0};
}

// A null string-typed value, standing for an empty database field.
const QVariant kNull = QVariant(QMetaType(QMetaType::QString));

TEST(TimeSlotSettings, ReadsTimesAsWholeMinutesAndEmptyTimesAsMidnight)
{
    QVariantList row = baseRow();
    row[6] = kNull;  // StrIn3
    const ValueOutcome<TimeSlotSettings> read = TimeSlotSettings::Read(row);
    ASSERT_TRUE(read) << qPrintable(read.message);
    const TimeSlotSettings& s = read.value;
    EXPECT_EQ(s.TimeNo, "A");
    EXPECT_EQ(s.StrIn1, 5 * 60);  // seconds dropped
    // 23:59:59 likewise truncates to 1439, not 1440.
    EXPECT_EQ(s.EndOut4, 23 * 60 + 59);
    EXPECT_EQ(s.StrIn3, 0);
    EXPECT_EQ(s.StdT(3), 13 * 60 + 30);
    EXPECT_EQ(s.ElstMin, 30);
    EXPECT_EQ(s.Earlier1, 59);
    EXPECT_TRUE(s.StdC(1));
    EXPECT_FALSE(s.StdC(2));
    EXPECT_TRUE(s.StdC(3));
    EXPECT_FALSE(s.StdC(4));
}

TEST(TimeSlotSettings, EmptyOrOutOfRangeNumbersCannotBeRead)
{
    struct Case { int column; QVariant value; const char* field; };
    // 60 and -1 fall outside the accepted range of Delay and Earlier, while the base row's 59 and
    // 0 values pass.
    const std::vector<Case> cases{
        {1, kNull, "CardType"}, {11, kNull, "ElstType"}, {10, kNull, "ElstMin"}, {12, kNull, "Cushion"},
        {13, 60, "Delay"}, {14, -1, "Earlier"}, {15, kNull, "Cushion1"}, {16, 60, "Delay1"}, {17, kNull, "Earlier1"},
    };
    for (const Case& c : cases) {
        QVariantList row = baseRow();
        row[c.column] = c.value;
        const ValueOutcome<TimeSlotSettings> read = TimeSlotSettings::Read(row);
        const QString& error = read.message;
        EXPECT_FALSE(read) << c.field;
        EXPECT_TRUE(error.contains(c.field)) << qPrintable(error);
        EXPECT_TRUE(error.contains("A")) << qPrintable(error);
    }
    // CardType and ElstType are whole numbers without the minutes' range.
    QVariantList row = baseRow();
    row[11] = 7;
    EXPECT_TRUE(TimeSlotSettings::Read(row));
}

}  // namespace
