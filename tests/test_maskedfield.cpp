/*
 * MaskedField is checked as a date entry whose Value holds only the typed digits while Text shows
 * the "___/__/__" mask, emitting Change once per change and KeyDown before a key takes effect.
 * TimeField is checked as a six-digit entry that yields a valid QTime only for a complete time of
 * day.
 */
#include "platform/MaskedField.h"
#include "platform/TimeField.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(MaskedField, ValueIsTheTypedDigitsAndTextKeepsTheLiterals)
{
    MaskedField field;
    QSignalSpy changes(&field, &MaskedField::Change);
    EXPECT_EQ(field.Value(), "");
    EXPECT_EQ(field.Text(), "___/__/__");
    QTest::keyClicks(&field, "1151");
    EXPECT_EQ(field.Value(), "1151");
    EXPECT_EQ(field.Text(), "115/1_/__");
    // "1151" fills three year digits and one month digit, one Change each.
    EXPECT_EQ(changes.count(), 4);  // one per typed digit
    field.setValue("0901031");
    EXPECT_EQ(field.Text(), "090/10/31");
    EXPECT_EQ(changes.count(), 5);
    field.setValue("0901031");  // the same value: no Change, so paired fields cannot loop
    EXPECT_EQ(changes.count(), 5);
    // Emptying a filled field is a change too, taking the count to 6.
    field.setValue("");
    EXPECT_EQ(field.Value(), "");
    EXPECT_EQ(changes.count(), 6);
}

TEST(MaskedField, ReportsKeysBeforeHandlingThem)
{
    MaskedField field;
    QString valueAtKeyDown = "(none)";
    // The handler sees "11" when the 5 arrives, so KeyDown fires before the digit is inserted.
    QObject::connect(&field, &MaskedField::KeyDown, [&](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_5) valueAtKeyDown = field.Value();
    });
    // KeyPress fires once per typed character, three for "115".
    QSignalSpy presses(&field, &MaskedField::KeyPress);
    QTest::keyClicks(&field, "115");
    EXPECT_EQ(valueAtKeyDown, "11");
    EXPECT_EQ(presses.count(), 3);
}

struct TimeCase {
    const char* name;
    const char* typed;
    QTime expected;  // invalid: Null
};

// Lets GoogleTest print a failing case by its name.
void PrintTo(const TimeCase& c, std::ostream* os) { *os << c.name; }

class TimeFieldEntry : public ::testing::TestWithParam<TimeCase> {};

// "240000" is refused since hours run 00 to 23, and "0830" lacks seconds; both give Null, as does
// an untouched field.
TEST_P(TimeFieldEntry, GivesATimeOfDayOrNull)
{
    TimeField field;
    QTest::keyClicks(&field, QString::fromLatin1(GetParam().typed));
    EXPECT_EQ(field.Value(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TimeFieldEntry,
                         ::testing::Values(TimeCase{"morning", "083000", QTime(8, 30, 0)},
                                           TimeCase{"lastSecond", "235959", QTime(23, 59, 59)},
                                           TimeCase{"hour24", "240000", QTime()},
                                           TimeCase{"incomplete", "0830", QTime()},
                                           TimeCase{"empty", "", QTime()}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TimeField, SetsAndEmptiesByCode)
{
    TimeField field;
    field.setValue(QTime(17, 5, 0));
    EXPECT_EQ(field.Text(), "17:05:00");
    // An invalid QTime empties the field, leaving it Null and without an entry.
    field.setValue(QTime());
    EXPECT_TRUE(field.isNull());
    EXPECT_FALSE(field.hasEntry());
}

}  // namespace
