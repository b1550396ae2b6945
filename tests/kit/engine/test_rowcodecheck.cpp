// The check of a row's code before the row is stored: empty codes and codes another row holds are
// refused, codes compare exactly, and the row being changed is no other row.
#include "kit/engine/RowCodeCheck.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

class RowCodeCheckTest : public ::testing::Test {
protected:
    TestDatabase tdb;

    void SetUp() override
    {
        ASSERT_TRUE(tdb.ok()) << tdb.error().toStdString();
        // Rows 1 to 4; "U1" stored twice by other means.
        ASSERT_TRUE(tdb.exec("INSERT INTO Base02 (rowid, UnitNo, Unit) VALUES "
                             "(1, 'U1', '人事室'), (2, 'U12', '會計室'), (3, 'U1', '重複'), (4, 'U4', '總務室')"));
    }
};

TEST_F(RowCodeCheckTest, RefusesAnEmptyCodeAndOneAnotherRowHolds)
{
    const QString empty = "【單位代碼】不可空白,請重新輸入";
    struct Case {
        const char* name;
        QString typed;
        std::optional<qint64> own;
        QString refusal;  // "" when the row may be stored
    };
    const std::vector<Case> cases{
        {"empty", "", std::nullopt, empty},
        {"blanks only", "  ", 4, empty},
        {"held by a row", "U12", std::nullopt, "【單位代碼】U12已經存在,請重新輸入"},
        {"held twice", "U1", std::nullopt, "【單位代碼】U1已經存在,請重新輸入"},
        {"other case", "u12", std::nullopt, ""},
        {"trailing blank", "U12 ", std::nullopt, ""},
        {"prefix", "U", std::nullopt, ""},
        {"quote", "U1' OR '1'='1", std::nullopt, ""},
        {"own row keeps its code", "U12", 2, ""},
        {"own row takes another's", "U12", 4, "【單位代碼】U12已經存在,請重新輸入"},
        {"own row takes a new one", "U9", 4, ""},
        // Stored twice before: keeping it adds no clash, taking it does.
        {"twice-stored row keeps its code", "U1", 3, ""},
        {"row takes a twice-stored code", "U1", 4, "【單位代碼】U1已經存在,請重新輸入"},
    };
    for (const Case& c : cases) {
        const Outcome checked = RowCodeCheck::check(tdb.db(), CodeTable::Unit, c.typed, c.own);
        EXPECT_EQ(checked.ok, c.refusal.isEmpty()) << c.name;
        EXPECT_EQ(checked.message, c.refusal) << c.name;
    }
}

TEST_F(RowCodeCheckTest, NamesTheFieldOfEachTable)
{
    EXPECT_EQ(RowCodeCheck::repeatedCodeText(CodeTable::Employee, "E001"), "【員工代碼】E001已經存在,請重新輸入");
    EXPECT_EQ(RowCodeCheck::emptyCodeText(CodeTable::LeaveType), "【假別代碼】不可空白,請重新輸入");
    ASSERT_TRUE(tdb.exec("INSERT INTO Base06 (EmpNo) VALUES ('E001')"));
    EXPECT_EQ(RowCodeCheck::check(tdb.db(), CodeTable::Employee, "E001", std::nullopt).message,
              "【員工代碼】E001已經存在,請重新輸入");
    EXPECT_TRUE(RowCodeCheck::check(tdb.db(), CodeTable::Title, "U12", std::nullopt));  // each table alone
}

TEST_F(RowCodeCheckTest, ATableThatCannotBeReadIsAFailureNotAFreeCode)
{
    ASSERT_TRUE(tdb.exec("DROP TABLE Base02"));
    const Outcome checked = RowCodeCheck::check(tdb.db(), CodeTable::Unit, "U9", std::nullopt);
    EXPECT_FALSE(checked);
    EXPECT_EQ(checked.message, "no such table: Base02");
}

}  // namespace
