// The cancellation reports' work tables, rebuilt from the reasons, cancellations and employees.
#include "reports/engine/CancellationWorkTables.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using CancellationWorkTables::CountReport;

// One rebuild of View01 and the rows it must leave, as "EmpNo|BegDate|EndDate|CnlNo|CnlTimes|AddUpTimes".
struct CountCase {
    const char* name;
    CountReport report;
    QString threshold;
    QStringList rows;
};

class CancellationWorkTablesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tdb.ok()) << tdb.error().toStdString();
        // "B" is a reason whose name "A1" is also a reason's code; "ABC" is three characters long.
        ASSERT_TRUE(tdb.exec("INSERT INTO Canc01 (CnlNo, CnlName) VALUES ('A1', '公出'), ('B', 'A1'), ('ABC', '忘刷'), ('Z', '未選')"));
        ASSERT_TRUE(tdb.exec("INSERT INTO Base06 (EmpNo, UnitNo, LeaveDate) VALUES "
                             "('E1', 'U1', NULL), ('E2', 'U1', NULL), ('E3', 'U2', NULL), ('E4', 'U1', '2026-12-31')"));
        ASSERT_TRUE(tdb.exec(
            "INSERT INTO Canc02 (EmpNo, CnlDate, CnlNo1, CnlNo2, CnlNo3, CnlNo4) VALUES "
            "('E1', '2026-12-02', 'A1', '', 'A1', ''), "    // one row, two slots: counts 2
            "('E1', '2026-12-03', '', 'ABC', '', 'B'), "
            "('E1', '2026-12-03', 'A1', '', '', ''), "       // a second row of the same day counts too
            "('E2', '2026-03-10', 'A1', '', '', ''), "       // this year, before the period
            "('E2', '2025-12-20', '', '', '', 'ABC'), "      // last year only
            "('E3', '2026-12-05', 'A1', 'A1', 'A1', 'A1'), " // unit U2
            "('E4', '2026-12-05', 'A1', '', '', ''), "       // has left
            "('E9', '2026-12-05', 'A1', '', '', ''), "       // no employee record
            "('E1', '2026-12-04', 'Z', '', '', 'Q')"));      // Z not chosen, Q no reason
    }
    CancellationCriteria criteria(QStringList reasons = {"A1", "B", "ABC"}) const
    {
        return {{"E1", "E9"}, {"U1", "U1"}, {QDate(2026, 12, 1), QDate(2026, 12, 31)}, reasons};
    }
    QStringList view01() { return tdb.dump("SELECT EmpNo, BegDate, EndDate, CnlNo, CnlTimes, AddUpTimes FROM View01 ORDER BY EmpNo, CnlNo"); }
    QStringList view03() { return tdb.dump("SELECT EmpNo, CnlDate, CnlNo1, CnlNo2, CnlNo3, CnlNo4 FROM View03 ORDER BY EmpNo, CnlDate, rowid"); }
    void expectCounts(const CancellationCriteria& c, const std::vector<CountCase>& cases)
    {
        for (const CountCase& count : cases) {
            SCOPED_TRACE(count.name);
            const auto outcome = CancellationWorkTables::RebuildCounts(tdb.db(), count.report, c, count.threshold, today);
            ASSERT_TRUE(outcome.ok) << outcome.message.toStdString();
            EXPECT_EQ(view01(), count.rows);
        }
    }

    TestDatabase tdb;
    const QDate today{2026, 12, 14};
};

TEST_F(CancellationWorkTablesTest, CountsFollowTheReportAndItsThreshold)
{
    const QString period = "|2026-12-01|2026-12-31|";
    expectCounts(criteria(), {
        {"E01: slots in the period", CountReport::E01, "",
         {"E1" + period + "A1|3|0", "E1" + period + "ABC|1|0", "E1" + period + "B|1|0"}},
        {"E03 threshold 2", CountReport::E03, "2", {"E1" + period + "A1|3|0"}},
        {"E03 threshold 0 keeps counts of 0", CountReport::E03, "0",
         {"E1" + period + "A1|3|0", "E1" + period + "ABC|1|0", "E1" + period + "B|1|0", "E2" + period + "A1|0|0",
          "E2" + period + "ABC|0|0"}},
        {"E04: the year beside the period", CountReport::E04, "",
         {"E1" + period + "A1|3|3", "E1" + period + "ABC|1|1", "E1" + period + "B|1|1", "E2" + period + "A1|0|1"}},
    });
}

TEST_F(CancellationWorkTablesTest, TheThresholdIsReadOnlyAsTypedDigits)
{
    ASSERT_TRUE(CancellationWorkTables::RebuildCounts(tdb.db(), CountReport::E01, criteria(), {}, today).ok);
    const QStringList before = view01();
    // A parse that took these would compare the counts with NaN (no row at all), an infinity or 10.
    for (const char* threshold : {"nan", "inf", "-inf", "1e1", "+2", "２", "0x2"}) {
        const auto outcome = CancellationWorkTables::RebuildCounts(tdb.db(), CountReport::E03, criteria(), threshold, today);
        EXPECT_FALSE(outcome.ok) << threshold;
        EXPECT_EQ(outcome.message, CancellationWorkTables::kThresholdNotNumberText) << threshold;
        EXPECT_EQ(view01(), before) << threshold;
    }
    // A negative threshold keeps every row, as 0 does; blanks around the digits do not count.
    ASSERT_TRUE(CancellationWorkTables::RebuildCounts(tdb.db(), CountReport::E03, criteria(), "0", today).ok);
    const QStringList zero = view01();
    ASSERT_TRUE(CancellationWorkTables::RebuildCounts(tdb.db(), CountReport::E03, criteria(), "-1.5", today).ok);
    EXPECT_EQ(view01(), zero);
    ASSERT_TRUE(CancellationWorkTables::RebuildCounts(tdb.db(), CountReport::E03, criteria(), " 2 ", today).ok);
    EXPECT_EQ(view01(), QStringList{"E1|2026-12-01|2026-12-31|A1|3|0"});
}

TEST_F(CancellationWorkTablesTest, AFailedRebuildLeavesTheTableAsItWas)
{
    ASSERT_TRUE(CancellationWorkTables::RebuildCounts(tdb.db(), CountReport::E01, criteria(), {}, today).ok);
    const QStringList before = view01();
    for (const QString& threshold : {QString("二"), QString(), QString("1x")}) {
        const auto outcome = CancellationWorkTables::RebuildCounts(tdb.db(), CountReport::E03, criteria(), threshold, today);
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.message, CancellationWorkTables::kThresholdNotNumberText);
    }
    CancellationCriteria noEnd = criteria();
    noEnd.period.end = QDate();
    EXPECT_FALSE(CancellationWorkTables::RebuildCounts(tdb.db(), CountReport::E01, noEnd, {}, today).ok);
    // A statement the database rejects rolls the emptying back.
    ASSERT_TRUE(tdb.exec("CREATE TRIGGER refuse BEFORE INSERT ON View01 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    EXPECT_FALSE(CancellationWorkTables::RebuildCounts(tdb.db(), CountReport::E01, criteria(), {}, today).ok);
    EXPECT_EQ(view01(), before);
}

TEST_F(CancellationWorkTablesTest, NothingChosenOrAnInvertedPeriodEmptiesTheTables)
{
    ASSERT_TRUE(CancellationWorkTables::RebuildCounts(tdb.db(), CountReport::E01, criteria(), {}, today).ok);
    ASSERT_TRUE(CancellationWorkTables::RebuildCounts(tdb.db(), CountReport::E04, criteria({}), {}, today).ok);
    EXPECT_EQ(view01(), QStringList());
    CancellationCriteria inverted = criteria();
    std::swap(inverted.period.start, inverted.period.end);
    ASSERT_TRUE(CancellationWorkTables::RebuildCounts(tdb.db(), CountReport::E01, inverted, {}, today).ok);
    EXPECT_EQ(view01(), QStringList());
    ASSERT_TRUE(CancellationWorkTables::RebuildDetails(tdb.db(), inverted).ok);
    EXPECT_EQ(view03(), QStringList());
}

TEST_F(CancellationWorkTablesTest, DetailsShowTheReasonNamesOnce)
{
    ASSERT_TRUE(CancellationWorkTables::RebuildDetails(tdb.db(), criteria()).ok);
    // B's name "A1" stays as it is; Q has no reason and stays a code; the Z row has no chosen reason.
    EXPECT_EQ(view03(), (QStringList{"E1|2026-12-02|公出||公出|", "E1|2026-12-03||忘刷||A1", "E1|2026-12-03|公出|||"}));
    ASSERT_TRUE(CancellationWorkTables::RebuildDetails(tdb.db(), criteria({"Z"})).ok);
    EXPECT_EQ(view03(), (QStringList{"E1|2026-12-04|未選|||Q"}));
    ASSERT_TRUE(CancellationWorkTables::RebuildDetails(tdb.db(), criteria({})).ok);
    EXPECT_EQ(view03(), QStringList());
}

TEST_F(CancellationWorkTablesTest, ThePeriodTakesItsFirstAndLastDayAndNoneAroundThem)
{
    // E5 has one slot on each day around the period's bounds and around the year's start.
    ASSERT_TRUE(tdb.exec("INSERT INTO Base06 (EmpNo, UnitNo, LeaveDate) VALUES ('E5', 'U1', NULL)"));
    ASSERT_TRUE(tdb.exec("INSERT INTO Canc02 (EmpNo, CnlDate, CnlNo1, CnlNo2, CnlNo3, CnlNo4) VALUES "
                         "('E5', '2025-12-31', 'B', '', '', ''), ('E5', '2026-01-01', 'B', '', '', ''), "
                         "('E5', '2026-11-30', 'B', '', '', ''), ('E5', '2026-12-01', 'B', '', '', ''), "
                         "('E5', '2026-12-31', 'B', '', '', ''), ('E5', '2027-01-01', 'B', '', '', '')"));
    const CancellationCriteria onlyE5{{"E5", "E5"}, {"U1", "U1"}, {QDate(2026, 12, 1), QDate(2026, 12, 31)}, {"B"}};
    const QString period = "|2026-12-01|2026-12-31|";
    expectCounts(onlyE5, {
        {"E01", CountReport::E01, "", {"E5" + period + "B|2|0"}},
        {"E03 threshold 2", CountReport::E03, "2", {"E5" + period + "B|2|0"}},
        {"E03 threshold 3", CountReport::E03, "3", {}},
        {"E04 from 1 January to the period's end", CountReport::E04, "", {"E5" + period + "B|2|4"}},
    });
    ASSERT_TRUE(CancellationWorkTables::RebuildDetails(tdb.db(), onlyE5).ok);
    EXPECT_EQ(view03(), (QStringList{"E5|2026-12-01|A1|||", "E5|2026-12-31|A1|||"}));
}

TEST_F(CancellationWorkTablesTest, AnEmployeeCodeOnTwoRowsTakesEachCancellationOnce)
{
    // The employee page does not keep codes unique: E1 stands twice, both rows in the unit range.
    ASSERT_TRUE(tdb.exec("INSERT INTO Base06 (EmpNo, UnitNo, LeaveDate) VALUES ('E1', 'U1', NULL)"));
    ASSERT_TRUE(CancellationWorkTables::RebuildDetails(tdb.db(), criteria()).ok);
    EXPECT_EQ(view03(), (QStringList{"E1|2026-12-02|公出||公出|", "E1|2026-12-03||忘刷||A1", "E1|2026-12-03|公出|||"}));
    ASSERT_TRUE(CancellationWorkTables::RebuildCounts(tdb.db(), CountReport::E01, criteria(), {}, today).ok);
    const QString period = "|2026-12-01|2026-12-31|";
    EXPECT_EQ(view01(), (QStringList{"E1" + period + "A1|3|0", "E1" + period + "ABC|1|0", "E1" + period + "B|1|0"}));
}

TEST_F(CancellationWorkTablesTest, AReasonWithoutACodeNeverMatchesAnEmptySlot)
{
    // A reason row left without a code, checked with the others: the empty slots of the
    // cancellations are no reason and stay empty.
    ASSERT_TRUE(tdb.exec("INSERT INTO Canc01 (CnlNo, CnlName) VALUES ('', '無代碼')"));
    ASSERT_TRUE(CancellationWorkTables::RebuildDetails(tdb.db(), criteria({"", "ABC"})).ok);
    EXPECT_EQ(view03(), (QStringList{"E1|2026-12-03||忘刷||A1"}));
    ASSERT_TRUE(CancellationWorkTables::RebuildCounts(tdb.db(), CountReport::E03, criteria({"", "ABC"}), "0", today).ok);
    const QString period = "|2026-12-01|2026-12-31|";
    EXPECT_EQ(view01(), (QStringList{"E1" + period + "ABC|1|0", "E2" + period + "ABC|0|0"}));
}

}  // namespace
