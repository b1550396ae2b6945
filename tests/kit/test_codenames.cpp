// The code-name lists the grids translate with, and the employees the batch tabs offer: what each
// read gives, and a table that cannot be read told as a failure, never as an empty list.
#include "kit/BatchEmployees.h"
#include "kit/CodeNames.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

class CodeNamesTest : public ::testing::Test {
protected:
    TestDatabase tdb;

    void SetUp() override
    {
        ASSERT_TRUE(tdb.ok()) << tdb.error().toStdString();
        // Three rows go in with E2 first and E1 twice, so the reads below can show table order
        // rather than code order, and which of two rows sharing a code a lookup returns.
        ASSERT_TRUE(tdb.exec("INSERT INTO Base06 (EmpNo, EmpName) VALUES ('E2', '李四'), ('E1', '張三'), ('E1', '重複')"));
        // Only E2 gets a leave date, so the full list still has three rows while the current
        // employees have two.
        ASSERT_TRUE(tdb.exec("UPDATE Base06 SET LeaveDate = '2026-01-31' WHERE EmpNo = 'E2'"));
    }
};

TEST_F(CodeNamesTest, ReadsInTableOrderAndFindsTheFirstRowOfACode)
{
    const ValueOutcome<QList<CodeName>> employees = CodeNames::Read(tdb.db(), CodeNames::List::Employees);
    ASSERT_TRUE(employees) << employees.message.toStdString();
    ASSERT_EQ(employees->size(), 3);
    EXPECT_EQ(employees->at(0).code, "E2");
    EXPECT_EQ(employees->at(2).name, "重複");

    // E1 is held by two rows; the lookup returns the first one inserted, 張三, not 重複.
    const ValueOutcome<std::optional<CodeName>> first = CodeNames::Employee(tdb.db(), "E1");
    ASSERT_TRUE(first && first.value);
    EXPECT_EQ(first.value->name, "張三");
    // Codes compare exactly: "e1" matches no row, and that is a successful read with an empty
    // optional, not a failure.
    const ValueOutcome<std::optional<CodeName>> none = CodeNames::Employee(tdb.db(), "e1");
    EXPECT_TRUE(none);
    EXPECT_EQ(none.value, std::nullopt);

    const auto current = BatchEmployees::Current(tdb.db());
    ASSERT_TRUE(current) << current.message.toStdString();
    ASSERT_EQ(current->size(), 2u);  // E2 has left
    EXPECT_EQ(current->at(0).empNo, "E1");
}

TEST_F(CodeNamesTest, ATableThatCannotBeReadIsAFailureNotAnEmptyList)
{
    ASSERT_TRUE(tdb.exec("DROP TABLE Base06"));
    const ValueOutcome<QList<CodeName>> employees = CodeNames::Read(tdb.db(), CodeNames::List::Employees);
    const ValueOutcome<std::optional<CodeName>> employee = CodeNames::Employee(tdb.db(), "E1");
    const auto current = BatchEmployees::Current(tdb.db());
    // All three results are used through their Outcome base, so one loop checks the list, the
    // single lookup and the current employees alike.
    for (const Outcome* read : std::initializer_list<const Outcome*>{&employees, &employee, &current}) {
        EXPECT_FALSE(read->ok);
        EXPECT_EQ(read->message, "no such table: Base06");
    }
}

}  // namespace
