// The counts per reason of one employee's cancellations over a period, rebuilt into View01.
#include "cancellations/engine/CancellationCounts.h"
#include "platform/data/SqlError.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

class CancellationCountsTest : public ::testing::Test {
protected:
    TestDatabase t;

    void SetUp() override
    {
        ASSERT_TRUE(t.ok()) << qPrintable(t.error());
        exec("INSERT INTO Canc01 (CnlNo, CnlName) VALUES ('01', '忘記打卡'), ('02', '公出'), ('03', '未用')");
    }
    void exec(const QString& sql, const QVariantList& params = {}) { ASSERT_TRUE(t.exec(sql, params)) << qPrintable(t.error()); }
    void cancel(const char* emp, const char* day, const QVariantList& reasons)
    {
        exec("INSERT INTO Canc02 (EmpNo, CnlDate, CnlNo1, CnlNo2, CnlNo3, CnlNo4) VALUES (?, ?, ?, ?, ?, ?)",
             QVariantList{emp, day} + reasons);
    }
    QStringList count(const char* emp = "E01")
    {
        const CancellationCountOutcome outcome = CancellationCounts::Count(t.db(), emp, {2026, 12, 1}, {2026, 12, 31});
        EXPECT_TRUE(outcome.ok) << qPrintable(outcome.message);
        return t.dump("SELECT EmpNo, BegDate, EndDate, CnlNo, CnlTimes, AddUpTimes FROM View01 ORDER BY rowid");
    }
};

const QVariant kNull = QVariant(QMetaType(QMetaType::QString));

TEST_F(CancellationCountsTest, CountsEachSlotOfTheEmployeesRowsWithinThePeriod)
{
    cancel("E01", "2026-12-01", {"01", "01", "", kNull});  // the first day; one row, one reason in two slots: 2
    cancel("E01", "2026-12-14", {kNull, "", "01", "02"});
    cancel("E01", "2026-12-14", {"02", "", "", ""});        // a second row of the same day counts as well
    cancel("E01", "2026-12-31", {"", "", "", "01"});        // the last day is within the period
    cancel("E01", "2027-01-01", {"01", "01", "01", "01"});  // the day after is not
    cancel("E01", "2026-11-30", {"02", "02", "02", "02"});  // nor the day before
    cancel("E02", "2026-12-14", {"02", "02", "02", "02"});  // another employee's row
    cancel("E01", "2026-12-15", {"09", "09", "", ""});      // a code that names no reason never counts
    EXPECT_EQ(count(), (QStringList{"E01|2026-12-01|2026-12-31|01|4|0", "E01|2026-12-01|2026-12-31|02|2|0"}));
}

TEST_F(CancellationCountsTest, AReasonKeptTwiceOrEmptyCountsNothingTwiceAndNoEmptySlot)
{
    // Rows that the reasons tab no longer lets anyone store, but an older file may hold.
    exec("INSERT INTO Canc01 (CnlNo, CnlName) VALUES ('01', '重複'), ('', '空白'), (NULL, '無')");
    cancel("E01", "2026-12-14", {"01", "", "", kNull});
    EXPECT_EQ(count(), QStringList{"E01|2026-12-01|2026-12-31|01|1|0"});
}

TEST_F(CancellationCountsTest, TheCountsComeInTheOrderOfTheReasonsTableNotOfTheirCodes)
{
    // Reasons added after the first ones, with codes that sort before and between them.
    exec("INSERT INTO Canc01 (CnlNo, CnlName) VALUES ('00', '補登'), ('015', '遲到')");
    exec("DELETE FROM Canc01 WHERE CnlNo = '01'");
    exec("INSERT INTO Canc01 (CnlNo, CnlName) VALUES ('01', '忘記打卡')");  // now the last row
    cancel("E01", "2026-12-14", {"01", "015", "00", "02"});
    cancel("E01", "2026-12-15", {"00", "", "", ""});
    EXPECT_EQ(count(), (QStringList{"E01|2026-12-01|2026-12-31|02|1|0", "E01|2026-12-01|2026-12-31|00|2|0",
                                    "E01|2026-12-01|2026-12-31|015|1|0", "E01|2026-12-01|2026-12-31|01|1|0"}));
}

TEST_F(CancellationCountsTest, EachCountReplacesThePreviousContent)
{
    exec("INSERT INTO View01 (EmpNo, CnlNo, CnlTimes, AddUpTimes) VALUES ('X', '01', 5, 9)");  // a report's rows
    cancel("E02", "2026-12-14", {"02", "", "", ""});
    EXPECT_EQ(count("E01"), QStringList{});  // nothing in the period: the table ends empty
    EXPECT_EQ(count("E02"), QStringList{"E02|2026-12-01|2026-12-31|02|1|0"});
    EXPECT_EQ(count(""), QStringList{});
}

TEST_F(CancellationCountsTest, AFailureLeavesTheTableAsItWas)
{
    cancel("E01", "2026-12-14", {"01", "", "", ""});
    count();
    exec("CREATE TRIGGER refuse BEFORE INSERT ON View01 BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const CancellationCountOutcome outcome = CancellationCounts::Count(t.db(), "E01", {2026, 12, 1}, {2026, 12, 31});
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.message.contains("refused")) << qPrintable(outcome.message);
    EXPECT_EQ(t.dump("SELECT CnlNo, CnlTimes FROM View01"), QStringList{"01|1"});
}

TEST_F(CancellationCountsTest, AnEmployeeCodeWithANulIsRefusedAndLeavesTheTableAsItWas)
{
    // The NUL ends the code for the engine's length check, so a row of an older file can hold it.
    const QString code = QStringLiteral("E01") + QChar(u'\0') + QString(200, 'x');
    cancel("E01", "2026-12-14", {"01", "", "", ""});
    count();
    exec("INSERT INTO Canc02 (EmpNo, CnlDate, CnlNo1) VALUES (?, '2026-12-14', '02')", {code});
    const CancellationCountOutcome outcome = CancellationCounts::Count(t.db(), code, {2026, 12, 1}, {2026, 12, 31});
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.message, SqlError::holdsNul("EmpNo"));
    EXPECT_EQ(t.dump("SELECT EmpNo, CnlNo, CnlTimes FROM View01"), QStringList{"E01|01|1"});
}

}  // namespace
