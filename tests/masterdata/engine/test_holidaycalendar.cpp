// Marking and unmarking holidays in Rule01.
#include "masterdata/engine/HolidayCalendar.h"
#include "support/OutcomeValue.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

TEST(HolidayCalendar, ToggleAddsOnceAndRemovesEveryRowOfTheDay)
{
    TestDatabase tdb;
    ASSERT_TRUE(tdb.ok());
    const QDate day(2026, 12, 25), other(2027, 1, 1);
    // 2027-01-01 is stored twice to show that one toggle removes both rows. 2026-10-10 is left as
    // the only remaining holiday.
    ASSERT_TRUE(tdb.exec("INSERT INTO Rule01 (hymd) VALUES ('2027-01-01'), ('2027-01-01'), ('2026-10-10')"));
    // Counts the rows by ISO date text, the form in which Rule01 holds hymd.
    auto rowsOf = [&](const QDate& d) { return tdb.scalar("SELECT count(*) FROM Rule01 WHERE hymd = ?", {d.toString(Qt::ISODate)}).toInt(); };

    EXPECT_EQ(okValue(HolidayCalendar::ToggleHoliday(tdb.db(), day)), HolidayCalendar::Toggled::Marked);
    EXPECT_EQ(rowsOf(day), 1);
    EXPECT_EQ(okValue(HolidayCalendar::ToggleHoliday(tdb.db(), day)), HolidayCalendar::Toggled::Unmarked);
    EXPECT_EQ(rowsOf(day), 0);
    // A day stored twice goes with one toggle.
    EXPECT_EQ(okValue(HolidayCalendar::ToggleHoliday(tdb.db(), other)), HolidayCalendar::Toggled::Unmarked);
    EXPECT_EQ(rowsOf(other), 0);
    EXPECT_EQ(okValue(HolidayCalendar::ReadHolidays(tdb.db())), QList<QDate>{QDate(2026, 10, 10)});
}

TEST(HolidayCalendar, AFailureIsReportedAndChangesNothing)
{
    TestDatabase tdb;
    ASSERT_TRUE(tdb.ok());
    // The trigger aborts every insert into Rule01, so marking a day must fail.
    ASSERT_TRUE(tdb.exec("CREATE TRIGGER refuse BEFORE INSERT ON Rule01 BEGIN SELECT RAISE(ABORT, 'read only'); END"));
    const auto toggled = HolidayCalendar::ToggleHoliday(tdb.db(), QDate(2026, 12, 25));
    const QString& error = toggled.message;
    EXPECT_FALSE(toggled);
    EXPECT_TRUE(error.contains("read only")) << error.toStdString();
    // The aborted insert leaves no row behind.
    EXPECT_EQ(tdb.scalar("SELECT count(*) FROM Rule01").toInt(), 0);
}

}  // namespace
