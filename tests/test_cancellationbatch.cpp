// The batch cancellation: each chosen employee's rows of the day replaced by one row, in one
// transaction.
#include "cancellations/CancellationBatch.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

// Of the four rows, only the first two (E01 on 2026-12-14) fall in the batch's day and chosen
// employees; the others show what a run must leave alone.
class CancellationBatchTest : public ::testing::Test {
protected:
    TestDatabase t;
    CancellationEntry entry;

    void SetUp() override
    {
        ASSERT_TRUE(t.ok()) << qPrintable(t.error());
        entry.day = QDate(2026, 12, 14);
        // One reason per cancellation slot, CnlNo1 to CnlNo4.
        entry.reasons = {"01", "", "02", ""};
        entry.account = "clerk";
        // stamp is what the batch writes as TransDate, shown in the dump as "2026-12-15 09:30:12".
        entry.stamp = QDateTime(QDate(2026, 12, 15), QTime(9, 30, 12));
        for (const char* row : {"('E01', '2026-12-14', '09', '09', '09', '09', 'old', NULL)",
                                "('E01', '2026-12-14', '08', '', '', '', 'old', NULL)",  // a second row of the day
                                "('E01', '2026-12-13', '07', '', '', '', 'old', NULL)",  // another day
                                "('E02', '2026-12-14', '06', '', '', '', 'old', NULL)"})  // another employee
            ASSERT_TRUE(t.exec(QString("INSERT INTO Canc02 (EmpNo, CnlDate, CnlNo1, CnlNo2, CnlNo3, CnlNo4, Account, TransDate) "
                                       "VALUES %1").arg(row)));
    }
    QStringList rows()
    {
        // rowid after employee and day keeps rows of one day in insertion order, so two dumps of
        // the same table compare equal.
        return t.dump("SELECT EmpNo, CnlDate, CnlNo1, CnlNo2, CnlNo3, CnlNo4, Account, TransDate FROM Canc02 ORDER BY EmpNo, CnlDate, rowid");
    }
};

TEST_F(CancellationBatchTest, ReplacesTheDaysRowsOfEachChosenEmployeeAndKeepsTheRest)
{
    // E03 has no row beforehand, so the batch also inserts for an employee with no rows of the
    // day; E02 is not chosen, so its row of the day stays.
    const CancellationBatchOutcome outcome = CancellationBatch::Run(t.db(), {"E01", "E03"}, entry);
    ASSERT_TRUE(outcome.ok) << qPrintable(outcome.error);
    // Both chosen employees count, the one whose two rows were replaced and the one that had none.
    EXPECT_EQ(outcome.employees, 2);
    EXPECT_EQ(rows(), (QStringList{
                          "E01|2026-12-13|07||||old|<null>",
                          "E01|2026-12-14|01||02||clerk|2026-12-15 09:30:12",  // empty slots stay empty texts
                          "E02|2026-12-14|06||||old|<null>",
                          "E03|2026-12-14|01||02||clerk|2026-12-15 09:30:12",
                      }));
    // Empty reasons are stored as empty texts, not as Null, or this count would be 0.
    EXPECT_EQ(t.scalar("SELECT count(*) FROM Canc02 WHERE Account = 'clerk' AND CnlNo2 = '' AND CnlNo4 = ''").toInt(), 2);
}

TEST_F(CancellationBatchTest, AFailureOfOneEmployeeWritesNothingForAnyone)
{
    const QStringList before = rows();
    // Only E03's insert is refused, so an unchanged table shows that the writes for the other
    // chosen employees were undone as well.
    ASSERT_TRUE(t.exec("CREATE TRIGGER refuse BEFORE INSERT ON Canc02 WHEN NEW.EmpNo = 'E03' "
                       "BEGIN SELECT RAISE(ABORT, 'refused for E03'); END"));
    const CancellationBatchOutcome outcome = CancellationBatch::Run(t.db(), {"E01", "E02", "E03", "E04"}, entry);
    EXPECT_FALSE(outcome.ok);
    // The text of the trigger's RAISE reaches outcome.error.
    EXPECT_TRUE(outcome.error.contains("refused for E03")) << qPrintable(outcome.error);
    EXPECT_EQ(rows(), before);
}

}  // namespace
