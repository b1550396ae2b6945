// The record count of a grid over a whole punch table, kept by the schema's triggers, and reading
// rows by position through rowid ranges on tables whose rowids have gaps.
#include "attendance/engine/PunchClearing.h"
#include "platform/data/PagedRows.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

class PagedRowsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(t.ok()) << qPrintable(t.error()); }

    void exec(const QString& sql, const QVariantList& params = {}) { ASSERT_TRUE(t.exec(sql, params)) << qPrintable(t.error()); }

    // `rows` punches, ten employees a day from 2026-01-01 on.
    void addPunches(int rows)
    {
        exec("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ? - 1) "
             "INSERT INTO Atte01 (EmpNo, UseDate, UseTime, class, ReaderID) "
             "SELECT CAST(10000 + i % 10 AS TEXT), date('2026-01-01', '+' || (i / 10) || ' days'), '08:00:00', '255', '001' FROM n",
             {rows});
    }

    int shownCount(const QString& table = QStringLiteral("Atte01"))
    {
        PagedRows rows;
        QString error;
        EXPECT_TRUE(rows.open(t.db(), table, {}, {}, &error)) << qPrintable(error);
        return rows.count();
    }

    int counted(const QString& table = QStringLiteral("Atte01"))
    {
        return t.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toInt();
    }

    TestDatabase t;
};

TEST_F(PagedRowsTest, TheKeptCountIsExactAfterInsertsDeletesARollbackAndAClearing)
{
    EXPECT_EQ(shownCount(), 0);
    addPunches(1000);
    EXPECT_EQ(shownCount(), 1000);
    exec("DELETE FROM Atte01 WHERE EmpNo = '10003' OR rowid BETWEEN 500 AND 520");
    EXPECT_EQ(shownCount(), counted());
    EXPECT_EQ(shownCount(), 1000 - 100 - 19);

    {
        Transaction undone(t.db());
        addPunches(50);
        exec("DELETE FROM Atte01 WHERE rowid < 10");
    }
    EXPECT_EQ(shownCount(), counted());

    ASSERT_TRUE(PunchClearing(t.db()).ClearUpTo(QDate(2026, 2, 15)).ok);
    EXPECT_EQ(shownCount(), counted());
    EXPECT_GT(counted(), 0);

    exec("INSERT INTO Atte02 (EmpNo, UseDate) VALUES ('10001', '2026-01-01'), ('10002', '2026-01-01')");
    exec("INSERT INTO Atte03 (EmpNo, UseDate) SELECT EmpNo, UseDate FROM Atte02");
    exec("DELETE FROM Atte02 WHERE EmpNo = '10001'");
    EXPECT_EQ(shownCount("Atte02"), 1);
    EXPECT_EQ(shownCount("Atte03"), 2);

    exec("DELETE FROM Atte01");
    EXPECT_EQ(shownCount(), 0);
}

TEST_F(PagedRowsTest, TheCountIsReadFromTheKeptCountAndCountedWhereNoneIsKept)
{
    addPunches(30);
    // Shows where the count comes from: a kept count out of step would be shown as it is.
    exec("UPDATE RowCount SET Rows = 7 WHERE TableName = 'Atte01'");
    EXPECT_EQ(shownCount(), 7);
    exec("DROP TRIGGER Atte01_RowCount_delete");
    EXPECT_EQ(shownCount(), 30);
    exec("DROP TABLE RowCount");
    EXPECT_EQ(shownCount(), 30);
    PagedRows filtered;
    ASSERT_TRUE(filtered.open(t.db(), "Atte01", "WHERE EmpNo = ?", {"10001"}));
    EXPECT_EQ(filtered.count(), 3);
}

struct GapCase {
    const char* name;
    const char* removed;  // the rows deleted after 2,000 were added
    const char* where;    // the source's filter, or ""
    QVariantList params;
};

void PrintTo(const GapCase& c, std::ostream* os) { *os << c.name; }

class PagedRowsGapTest : public PagedRowsTest, public ::testing::WithParamInterface<GapCase> {
protected:
    // Adds 2,000 punches and deletes the case's rows; the rowids of the source in rowid order.
    std::vector<qint64> plantRows(const GapCase& c)
    {
        addPunches(2000);
        if (*c.removed) exec(c.removed);
        std::vector<qint64> rowids;
        for (const QVariantList& row : t.db().query(QStringLiteral("SELECT rowid FROM Atte01 %1 ORDER BY rowid").arg(c.where), c.params))
            rowids.push_back(row.first().toLongLong());
        return rowids;
    }
};

TEST_P(PagedRowsGapTest, ReachesTheFirstAMiddleAndTheLastRowInAnyOrder)
{
    const GapCase& c = GetParam();
    const std::vector<qint64> expected = plantRows(c);
    const int count = static_cast<int>(expected.size());
    ASSERT_GT(count, 3 * PagedRows::kPageSize);

    // Fresh sources for each order of reading, so that no page is read from one kept before.
    const int middle = count / 2;
    const std::vector<std::vector<int>> orders{
        {count - 1, middle, 0}, {middle, count - 1, 0}, {0, middle, count - 1}, {middle + PagedRows::kPageSize, middle}};
    for (const std::vector<int>& order : orders) {
        PagedRows rows;
        ASSERT_TRUE(rows.open(t.db(), "Atte01", c.where, c.params));
        ASSERT_EQ(rows.count(), count);
        for (const int position : order) {
            EXPECT_EQ(rows.rowid(position), expected[position]) << "position " << position;
            EXPECT_EQ(rows.value(position, rows.columnIndex("UseDate")),
                      t.scalar("SELECT UseDate FROM Atte01 WHERE rowid = ?", {expected[position]}));
            EXPECT_EQ(rows.positionOf(expected[position]), position);
        }
    }

    // Backwards from the last row to the first, and forwards again, every row in its place.
    PagedRows rows;
    ASSERT_TRUE(rows.open(t.db(), "Atte01", c.where, c.params));
    for (int position = count - 1; position >= 0; --position) ASSERT_EQ(rows.rowid(position), expected[position]) << position;
    PagedRows forwards;
    ASSERT_TRUE(forwards.open(t.db(), "Atte01", c.where, c.params));
    for (int position = 0; position < count; ++position) ASSERT_EQ(forwards.rowid(position), expected[position]) << position;
    EXPECT_EQ(rows.rowid(count), 0);
    EXPECT_EQ(rows.rowid(-1), 0);
}

TEST_P(PagedRowsGapTest, FindsTheRowsPositionBeforeItsPageIsRead)
{
    const GapCase& c = GetParam();
    const std::vector<qint64> expected = plantRows(c);
    const int count = static_cast<int>(expected.size());
    const int page = PagedRows::kPageSize;

    // The first and last rows of pages, a middle row, the last row: each asked of a fresh source,
    // so that its position is counted, not found among rows already read.
    for (const int position : {0, page - 1, page, count / 2, count - page - 1, count - 1}) {
        PagedRows rows;
        ASSERT_TRUE(rows.open(t.db(), "Atte01", c.where, c.params));
        EXPECT_EQ(rows.positionOf(expected[position]), position) << "position " << position;
    }

    // Rowids that are no row of the source: before the first, after the last, deleted or filtered out.
    std::vector<qint64> absent{expected.front() - 1, expected.back() + 1};
    for (qint64 id = expected.front(), at = 0; id <= expected.back() && absent.size() < 4; ++id) {
        if (id == expected[at]) ++at;
        else absent.push_back(id);
    }
    for (const qint64 id : absent) {
        PagedRows rows;
        ASSERT_TRUE(rows.open(t.db(), "Atte01", c.where, c.params));
        EXPECT_EQ(rows.positionOf(id), -1) << "rowid " << id;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PagedRowsGapTest,
    ::testing::Values(GapCase{"WithoutGaps", "", "", {}},
                      GapCase{"FirstRowsCleared", "DELETE FROM Atte01 WHERE rowid <= 333", "", {}},
                      GapCase{"GapsInTheMiddle", "DELETE FROM Atte01 WHERE rowid IN (2, 700, 1333) OR rowid BETWEEN 900 AND 1010", "", {}},
                      GapCase{"LastRowsAndEveryThirdDeleted", "DELETE FROM Atte01 WHERE rowid % 3 = 0 OR rowid > 1990", "", {}},
                      GapCase{"Filtered", "DELETE FROM Atte01 WHERE rowid BETWEEN 100 AND 120", "WHERE EmpNo <> ?", {"10004"}}),
    [](const ::testing::TestParamInfo<GapCase>& info) { return std::string(info.param.name); });

}  // namespace
