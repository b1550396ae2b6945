// The batch cancellation: each chosen employee's rows of the day replaced by one row, in one
// transaction.
#include "cancellations/engine/CancellationBatch.h"
#include "platform/data/SqlError.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Fixture for every test: each test gets its own TestDatabase seeded with four Canc02 rows, and
// rows() reads the whole table back so a test can compare it before and after a run.
class CancellationBatchTest : public ::testing::Test {
protected:
    TestDatabase t;
    CancellationEntry entry;

    void SetUp() override
    {
        ASSERT_TRUE(t.ok()) << qPrintable(t.error());
        entry.day = QDate(2026, 12, 14);
        // The four reason slots go to CnlNo1..CnlNo4; slots 2 and 4 are empty, and the expected
        // rows show them stored as empty texts rather than NULL.
        entry.reasons = {"01", "", "02", ""};
        entry.account = "clerk";
        entry.stamp = QDateTime(QDate(2026, 12, 15), QTime(9, 30, 12));
        // E01 gets two rows on the chosen day, so a replace has to remove both; E01's row of the
        // 13th and E02's row of the 14th must survive a run that picks E01.
        for (const char* row : {"('E01', '2026-12-14', '09', '09', '09', '09', 'old', NULL)",
                                "('E01', '2026-12-14', '08', '', '', '', 'old', NULL)",  // a second row of the day
                                "('E01', '2026-12-13', '07', '', '', '', 'old', NULL)",  // another day
                                "('E02', '2026-12-14', '06', '', '', '', 'old', NULL)"})  // another employee
            ASSERT_TRUE(t.exec(QString("INSERT INTO Canc02 (EmpNo, CnlDate, CnlNo1, CnlNo2, CnlNo3, CnlNo4, Account, TransDate) "
                                       "VALUES %1").arg(row)));
    }
    QStringList rows()
    {
        // Sorting by rowid after EmpNo and CnlDate makes two rows of the same employee and day
        // come back in insertion order, so list comparisons stay stable.
        return t.dump("SELECT EmpNo, CnlDate, CnlNo1, CnlNo2, CnlNo3, CnlNo4, Account, TransDate FROM Canc02 ORDER BY EmpNo, CnlDate, rowid");
    }
};

TEST_F(CancellationBatchTest, ReplacesTheDaysRowsOfEachChosenEmployeeAndKeepsTheRest)
{
    // E03 has no row at all, yet it still receives the new row; employees is 2 because both chosen
    // codes are counted, whether or not they had rows before.
    const CancellationBatchOutcome outcome = CancellationBatch::Run(t.db(), {"E01", "E03"}, entry);
    ASSERT_TRUE(outcome.ok) << qPrintable(outcome.message);
    EXPECT_EQ(outcome.employees, 2);
    EXPECT_EQ(rows(), (QStringList{
                          "E01|2026-12-13|07||||old|<null>",
                          "E01|2026-12-14|01||02||clerk|2026-12-15 09:30:12",  // empty slots stay empty texts
                          "E02|2026-12-14|06||||old|<null>",
                          "E03|2026-12-14|01||02||clerk|2026-12-15 09:30:12",
                      }));
    EXPECT_EQ(t.scalar("SELECT count(*) FROM Canc02 WHERE Account = 'clerk' AND CnlNo2 = '' AND CnlNo4 = ''").toInt(), 2);
}

TEST_F(CancellationBatchTest, AFailureOfOneEmployeeWritesNothingForAnyone)
{
    const QStringList before = rows();
    // The trigger only aborts inserts for E03, after E01 and E02 have been handled; matching
    // rows() to before shows their deletes and inserts were rolled back too, and E04 is never
    // reached.
    ASSERT_TRUE(t.exec("CREATE TRIGGER refuse BEFORE INSERT ON Canc02 WHEN NEW.EmpNo = 'E03' "
                       "BEGIN SELECT RAISE(ABORT, 'refused for E03'); END"));
    const CancellationBatchOutcome outcome = CancellationBatch::Run(t.db(), {"E01", "E02", "E03", "E04"}, entry);
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.message.contains("refused for E03")) << qPrintable(outcome.message);
    EXPECT_EQ(rows(), before);
}

// One refusal case: name becomes the test's name, change edits the employee list or entry before
// the run, and description is the exact message expected back.
struct RefusedTextCase {
    const char* name;
    std::function<void(QStringList& empNos, CancellationEntry& entry)> change;
    QString description;
};

// Lets gtest print a failing parameter by its name instead of dumping the struct's bytes.
void PrintTo(const RefusedTextCase& c, std::ostream* os) { *os << c.name; }

class RefusedTextTest : public CancellationBatchTest, public ::testing::WithParamInterface<RefusedTextCase> {};

// The engine's length and the UTF-8 conversion stop short of these texts: stored, they would pass
// for texts the columns hold, or lose characters.
TEST_P(RefusedTextTest, IsRefusedBeforeAnythingIsWritten)
{
    const RefusedTextCase& c = GetParam();
    const QStringList before = rows();
    QStringList empNos{"E01", "E03"};
    // The change runs on the fixture's entry and a local list, so each case starts from the same
    // valid inputs and breaks just one text.
    c.change(empNos, entry);
    const CancellationBatchOutcome outcome = CancellationBatch::Run(t.db(), empNos, entry);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.message, c.description);
    EXPECT_EQ(rows(), before);
}

// The 200-character tails make the texts far longer than the column would take if counted whole; a
// lone high and a lone low surrogate cover both halves of a pair.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedTextTest,
    ::testing::Values(
        RefusedTextCase{"ReasonWithNulAndALongTail",
                        [](QStringList&, CancellationEntry& e) { e.reasons[0] = QStringLiteral("a") + QChar(u'\0') + QString(200, 'x'); },
                        SqlError::holdsNul("CnlNo1")},
        RefusedTextCase{"EmployeeWithNul",
                        [](QStringList& empNos, CancellationEntry&) { empNos[1] = QStringLiteral("E") + QChar(u'\0') + QString(200, '9'); },
                        SqlError::holdsNul("EmpNo")},
        RefusedTextCase{"ReasonWithALoneSurrogate",
                        [](QStringList&, CancellationEntry& e) { e.reasons[3] = QString(QChar(0xD800)) + QStringLiteral("z"); },
                        SqlError::holdsLoneSurrogate("CnlNo4")},
        RefusedTextCase{"OperatorWithALoneLowSurrogate",
                        [](QStringList&, CancellationEntry& e) { e.account = QStringLiteral("c") + QChar(0xDC00); },
                        SqlError::holdsLoneSurrogate("Account")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CancellationBatchTest, AnOverlongReasonIsRefusedByItsColumnAndWritesNothing)
{
    const QStringList before = rows();
    // Slot 2 maps to CnlNo2; four characters exceed its limit, which the expected message gives as
    // 3.
    entry.reasons[1] = "ABCD";
    const CancellationBatchOutcome outcome = CancellationBatch::Run(t.db(), {"E01"}, entry);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.message, "欄位 'CnlNo2' 太小,無法容納所輸入的資料 (最多 3 個字元)。");
    EXPECT_EQ(rows(), before);
}

TEST_F(CancellationBatchTest, ACharacterOutsideTheBasicPlaneIsStoredWhole)
{
    // U+1F600 takes two UTF-16 units as a valid pair, so it is accepted and read back unchanged,
    // unlike the lone surrogates refused above.
    entry.reasons = {QString::fromUtf16(u"\U0001F600"), "", "", ""};  // one character, a surrogate pair
    const CancellationBatchOutcome outcome = CancellationBatch::Run(t.db(), {"E05"}, entry);
    ASSERT_TRUE(outcome.ok) << qPrintable(outcome.message);
    EXPECT_EQ(t.scalar("SELECT CnlNo1 FROM Canc02 WHERE EmpNo = 'E05'").toString(), QString::fromUtf16(u"\U0001F600"));
}

}  // namespace
