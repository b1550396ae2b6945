// The schedule query over Rule03.
#include "masterdata/engine/ScheduleQuery.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

// Joins each row's cells with "|" and writes a Null as "<null>", so that it differs from an empty
// day off.
QStringList texts(const SqlRows& rows)
{
    QStringList lines;
    for (const QVariantList& row : rows) {
        QStringList cells;
        for (const QVariant& v : row) cells << (v.isNull() ? "<null>" : v.toString());
        lines << cells.join('|');
    }
    return lines;
}

TEST(ScheduleQuery, SelectsByTheThreeRangesInDayOrder)
{
    TestDatabase tdb;
    ASSERT_TRUE(tdb.ok());
    // The rows are inserted out of order and include a Null slot and the code 00000, which sorts
    // before the bound 000000 as text.
    ASSERT_TRUE(tdb.exec("INSERT INTO Rule03 (EmpNo, YMD, TimeNo) VALUES "
                         "('10002', '2026-12-02', '1'), ('10001', '2026-12-02', ''), ('10001', '2026-12-01', '2'), "
                         "('10003', '2026-12-01', NULL), ('10001', '2026-12-05', '1'), ('00000', '2026-12-01', '1')"));
    const QDate first(2026, 12, 1), second(2026, 12, 2);
    struct Case {
        const char* name;
        ScheduleQueryRanges ranges;
        QStringList expected;
    } cases[] = {
        {"load-time ranges: days off shown, a Null time slot and codes before the bound not",
         {"000000", "ZZZZZZ", first, second, "", "Z"},
         {"2026-12-01|10001|2", "2026-12-02|10001|", "2026-12-02|10002|1"}},
        {"one employee", {"10001", "10001", first, QDate(2026, 12, 31), "", "Z"},
         {"2026-12-01|10001|2", "2026-12-02|10001|", "2026-12-05|10001|1"}},
        {"one time slot", {"0", "Z", first, second, "1", "1"}, {"2026-12-01|00000|1", "2026-12-02|10002|1"}},
        {"a missing date selects nothing", {"0", "Z", QDate(), second, "", "Z"}, {}},
    };
    // Every case succeeds with an empty message, including the missing date, which simply selects
    // nothing.
    for (const Case& c : cases) {
        const ValueOutcome<SqlRows> rows = ScheduleQuery::Run(tdb.db(), c.ranges);
        EXPECT_EQ(texts(*rows), c.expected) << c.name;
        EXPECT_EQ(rows.message, "") << c.name;
    }
}

TEST(ScheduleQuery, AFailureIsReported)
{
    TestDatabase tdb;
    ASSERT_TRUE(tdb.ok());
    // Dropping the table makes the query fail inside SQLite.
    ASSERT_TRUE(tdb.exec("DROP TABLE Rule03"));
    const ValueOutcome<SqlRows> rows = ScheduleQuery::Run(tdb.db(), {"0", "Z", QDate(2026, 1, 1), QDate(2026, 1, 2), "", "Z"});
    EXPECT_FALSE(rows);
    // Even a failed outcome holds an empty row list, so dereferencing it is defined.
    EXPECT_TRUE(rows->isEmpty());
    // The message carries SQLite's own error text unchanged.
    EXPECT_EQ(rows.message, "no such table: Rule03");
}

}  // namespace
