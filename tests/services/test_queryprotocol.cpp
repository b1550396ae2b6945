// The query-options protocol: which rows of a list each option shows and in which order, values
// taken literally, and the list's source back to the whole table afterwards.
#include "platform/controls/DataControl.h"
#include "services/QueryProtocol.h"
#include "support/CaseName.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

// Exception rows (rowid in brackets): E2 and E1 on 2001-10-31, E1 on 2001-10-30, E3 on 2001-10-31,
// E1 again on 2001-10-31. E1 and E3 work in unit U1, E2 in U2; E3 is kept twice in Base06.
class QueryProtocolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tdb.ok()) << tdb.error().toStdString();
        const char* rows[][3] = {{"E2", "2001-10-31", "1"}, {"E1", "2001-10-31", "2"}, {"E1", "2001-10-30", "1"},
                                 {"E3", "2001-10-31", "1"}, {"E1", "2001-10-31", "1"}};
        for (const auto& r : rows)
            ASSERT_TRUE(tdb.exec("INSERT INTO Atte03 (EmpNo, UseDate, TimeNo) VALUES (?, ?, ?)", {r[0], r[1], r[2]}));
        ASSERT_TRUE(tdb.exec("INSERT INTO Base06 (EmpNo, UnitNo) VALUES ('E1', 'U1'), ('E2', 'U2'), ('E3', 'U1'), ('E3', 'U1')"));
        list.setDatabaseName(tdb.filePath());
        list.setRecordSource("Atte03");
        ASSERT_TRUE(list.Refresh());
    }
    QStringList shownRows()
    {
        QStringList rows;
        for (int i = 0; i < list.RecordCount(); ++i)
            rows.append(QString::number(list.rowidAt(i)));
        return rows;
    }
    TestDatabase tdb;
    DataControl list;
};

struct OptionCase {
    const char* name;
    QueryChoice choice;
    QueryTarget target;
    QStringList rowids;
};

void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.name; }

class EveryOption : public QueryProtocolTest, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(EveryOption, ShowsTheRowsInTheOrderOfTheOption)
{
    const OptionCase& c = GetParam();
    QueryTarget target = c.target;
    ASSERT_TRUE(QueryProtocol::Apply(list, target, c.choice));
    EXPECT_EQ(shownRows(), c.rowids);
    // The next refresh by any other command shows the whole table again.
    EXPECT_EQ(list.RecordSource(), "Atte03");
    ASSERT_TRUE(list.Refresh());
    EXPECT_EQ(shownRows(), (QStringList{"1", "2", "3", "4", "5"}));
}

const QDate kDay(2001, 10, 31);

INSTANTIATE_TEST_SUITE_P(
    Cases, EveryOption,
    ::testing::Values(
        OptionCase{"all", {0}, QueryTargets::Exceptions, {"1", "2", "3", "4", "5"}},
        // by employee, equal employees in stored order
        OptionCase{"date", {1, kDay}, QueryTargets::Exceptions, {"2", "5", "1", "4"}},
        OptionCase{"date and employee", {2, kDay, "E1"}, QueryTargets::Exceptions, {"2", "5"}},
        // by date
        OptionCase{"employee", {3, {}, "E1"}, QueryTargets::Exceptions, {"3", "2", "5"}},
        // E3 kept twice in Base06 still shows once
        OptionCase{"date and unit", {4, kDay, {}, "U1"}, QueryTargets::Exceptions, {"2", "5", "4"}},
        OptionCase{"employee code holding a quote", {3, {}, "E1' OR '1'='1"}, QueryTargets::Exceptions, {}},
        OptionCase{"employee code with a pattern character", {3, {}, "E%"}, QueryTargets::Exceptions, {}},
        // lists that offer options 0 to 3 show the whole table for option 4
        OptionCase{"unit on a list without it", {4, kDay, {}, "U1"}, QueryTarget{"Atte03", "UseDate", 3},
                   {"1", "2", "3", "4", "5"}}),
    CaseName());

TEST_F(QueryProtocolTest, APagedListIsFilteredAndOrderedAlike)
{
    list.setPaged(true);
    ASSERT_TRUE(QueryProtocol::Apply(list, QueryTargets::Exceptions, {4, kDay, {}, "U1"}));
    EXPECT_EQ(shownRows(), (QStringList{"2", "5", "4"}));
    ASSERT_TRUE(list.Refresh());
    EXPECT_EQ(list.RecordCount(), 5);
}

TEST_F(QueryProtocolTest, RefusesATargetThatIsNotAPlainName)
{
    const Outcome refused = QueryProtocol::Apply(list, QueryTarget{"Atte03", "UseDate = UseDate --"}, {1, kDay});
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.message, "查詢的資料表名稱不正確。");
    EXPECT_EQ(list.RecordCount(), 5);  // the list as it was
}

}  // namespace
