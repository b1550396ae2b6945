// The overtime batch: one Over01 row per chosen employee, all or nothing.
#include "overtime/engine/OvertimeBatch.h"
#include "platform/data/SqlError.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class OvertimeBatchTest : public ::testing::Test {
protected:
    TestDatabase t;
    // The shared entry is 2005-03-15 from 18:00:40 to 21:00, 3 hours, by clerk. The written rows
    // show BegTime as 18:00:00, so its seconds are not kept.
    const OvertimeBatchEntry entry{QDate(2005, 3, 15), QTime(18, 0, 40), QTime(21, 0), 3, "clerk",
                                   QDateTime(QDate(2005, 3, 16), QTime(8, 1, 2))};
    void SetUp() override
    {
        ASSERT_TRUE(t.ok()) << qPrintable(t.error());
        // An earlier E01 row on the same date. It has no Account, so the clerk-filtered dump
        // leaves it out while the total count includes it.
        ASSERT_TRUE(t.exec("INSERT INTO Over01 (EmpNo, OverDate, OverHours) VALUES ('E01', '2005-03-15', 2)"));
    }
};

TEST_F(OvertimeBatchTest, WritesOneRowPerEmployeeBesideTheRowsThereAre)
{
    const OvertimeBatchOutcome outcome = OvertimeBatch::Run(t.db(), {"E01", "E02", "E03"}, entry);
    ASSERT_TRUE(outcome.ok) << qPrintable(outcome.message);
    EXPECT_EQ(outcome.employees, 3);
    // One row per employee, in the order given by rowid. Each copies the entry, with Rest and Draw
    // 0 and memo NULL.
    EXPECT_EQ(t.dump("SELECT EmpNo, OverDate, BegTime, EndTime, OverHours, Account, TransDate, Rest, Draw, memo "
                     "FROM Over01 WHERE Account = 'clerk' ORDER BY rowid"),
              (QStringList{"E01|2005-03-15|18:00:00|21:00:00|3|clerk|2005-03-16 08:01:02|0|0|<null>",
                           "E02|2005-03-15|18:00:00|21:00:00|3|clerk|2005-03-16 08:01:02|0|0|<null>",
                           "E03|2005-03-15|18:00:00|21:00:00|3|clerk|2005-03-16 08:01:02|0|0|<null>"}));
    EXPECT_EQ(t.scalar("SELECT count(*) FROM Over01").toInt(), 4);  // the earlier row stays: no test for duplicates
}

TEST_F(OvertimeBatchTest, AFailureWritesNothing)
{
    // The trigger aborts at E02, after E01's insert. The count stays 1, so E01's row from this run
    // is undone too.
    ASSERT_TRUE(t.exec("CREATE TRIGGER refuse BEFORE INSERT ON Over01 WHEN NEW.EmpNo = 'E02' "
                       "BEGIN SELECT RAISE(ABORT, 'refused for E02'); END"));
    const OvertimeBatchOutcome outcome = OvertimeBatch::Run(t.db(), {"E01", "E02", "E03"}, entry);
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.message.contains("refused for E02")) << qPrintable(outcome.message);
    EXPECT_EQ(t.scalar("SELECT count(*) FROM Over01").toInt(), 1);
}

TEST_F(OvertimeBatchTest, HoursThatAreNoNumberAndACodeWithNulWriteNothing)
{
    struct Case {
        const char* name;
        double hours;
        QString empNo;
        QString description;
    };
    // The hours apply to every employee, so the first two cases already fail on E01. In the NUL
    // case E01 is written first and E02's code fails, which must also leave nothing.
    const Case cases[] = {
        {"infinite hours", std::numeric_limits<double>::infinity(), "E02", SqlError::notANumber("OverHours", false)},
        {"hours that are no number", std::numeric_limits<double>::quiet_NaN(), "E02", SqlError::notANumber("OverHours", false)},
        // the engine's length stops at the NUL: the ten-character code column would take it
        {"code with a NUL", 3, QStringLiteral("E") + QChar(u'\0') + QString(200, '0'), SqlError::holdsNul("EmpNo")},
    };
    for (const Case& c : cases) {
        // Each case starts from a copy of the shared entry, so one case's hours cannot carry into
        // the next.
        OvertimeBatchEntry refused = entry;
        refused.hours = c.hours;
        const OvertimeBatchOutcome outcome = OvertimeBatch::Run(t.db(), {"E01", c.empNo}, refused);
        EXPECT_FALSE(outcome.ok) << c.name;
        EXPECT_EQ(outcome.message, c.description) << c.name;
        EXPECT_EQ(t.scalar("SELECT count(*) FROM Over01").toInt(), 1) << c.name;
    }
}

}  // namespace
