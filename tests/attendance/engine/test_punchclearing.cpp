/*
 * Checks that PunchClearing::ClearUpTo deletes only the Atte01 punches dated on or before the
 * given day and counts them, leaving the staging, attendance, view and overtime tables as they
 * are. Also checks that ClearedMessage puts the day into its confirmation text.
 */
#include "attendance/engine/PunchClearing.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

TEST(PunchClearing, DeletesPunchesUpToAndIncludingTheDayOnly)
{
    TestDatabase db;
    ASSERT_TRUE(db.ok()) << db.error().toStdString();
    for (const char* date : {"2026-12-12", "2026-12-13", "2026-12-13", "2026-12-14"})
        ASSERT_TRUE(db.exec("INSERT INTO Atte01 (EmpNo, UseDate, UseTime, class, ReaderID) "
                            "VALUES ('12345', ?, '08:00:00', '255', '001')",
                            {date}));
    for (const char* table : {"AtteTemp", "Atte02", "Atte03"})
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO %1 (EmpNo, UseDate) VALUES ('12345', '2026-12-12')").arg(table)));
    ASSERT_TRUE(db.exec("INSERT INTO View02 (EmpNo, UseDate) VALUES ('12345', '2026-12-12')"));
    ASSERT_TRUE(db.exec("INSERT INTO Over01 (EmpNo, OverDate) VALUES ('12345', '2026-12-12')"));

    PunchClearing clearing(db.db());
    // A day before every stored punch deletes nothing yet still reports success.
    const PunchClearingOutcome before = clearing.ClearUpTo(QDate(2026, 12, 1));
    EXPECT_TRUE(before.ok);
    EXPECT_EQ(before.rowsDeleted, 0);

    const PunchClearingOutcome outcome = clearing.ClearUpTo(QDate(2026, 12, 13));
    ASSERT_TRUE(outcome.ok) << outcome.message.toStdString();
    // Two punches on the day itself and one the day before go; the later one stays.
    EXPECT_EQ(outcome.rowsDeleted, 3);
    EXPECT_EQ(db.dump("SELECT UseDate FROM Atte01"), QStringList({"2026-12-14"}));
    // Each of these tables was given one row dated before the cut and must still have it.
    for (const char* table : {"AtteTemp", "Atte02", "Atte03", "View02", "Over01"})
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toInt(), 1) << table;
    EXPECT_EQ(PunchClearing::ClearedMessage(QDate(2026, 12, 13)), QStringLiteral("2026/12/13前之打卡資料已清除完畢!!"));
}

}  // namespace
