/*
 * Checks EmployeeCodeLength::refusal against a table of cases with a limit of 5. A new or changed
 * code longer than the limit is refused with a message. A stored code kept unchanged passes even
 * when it is longer. Length is counted in characters, not UTF-16 units.
 */
#include "masterdata/engine/EmployeeCodeLength.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

struct CodeCase {
    const char* name;
    const char* stored;  // nullptr while adding
    const char* code;
    // True when refusal must return the message, false when it must return no value.
    bool refused;
};

class EmployeeCodeLengthTest : public ::testing::TestWithParam<CodeCase> {};

// With the settings at 5.
TEST_P(EmployeeCodeLengthTest, RefusesANewOrChangedCodeLongerThanTheSettingsLength)
{
    const CodeCase& c = GetParam();
    // A null stored pointer becomes std::nullopt, which is how refusal receives an employee that
    // is being added.
    const std::optional<QString> stored = c.stored ? std::optional<QString>(QString::fromUtf8(c.stored)) : std::nullopt;
    const std::optional<QString> refusal = EmployeeCodeLength::refusal(QString::fromUtf8(c.code), stored, 5);
    EXPECT_EQ(refusal.has_value(), c.refused) << c.name;
    // The expected message quotes the limit passed to refusal, here 5.
    if (c.refused) EXPECT_EQ(*refusal, "【員工代碼】最多 5 個字元,請重新輸入") << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, EmployeeCodeLengthTest,
    ::testing::Values(CodeCase{"a new code of the length", nullptr, "10001", false},
                      CodeCase{"a new code one longer", nullptr, "100001", true},
                      CodeCase{"a new code of the columns length", nullptr, "1000000001", true},
                      // Five characters beyond the basic plane, ten UTF-16 units.
                      CodeCase{"characters counted as the database counts them", nullptr, "𠀋𠀋𠀋𠀋𠀋", false},
                      CodeCase{"a long code kept as stored", "1000000001", "1000000001", false},
                      CodeCase{"a long code changed to another", "1000000001", "1000000002", true},
                      CodeCase{"a long code shortened to the length", "1000000001", "10001", false},
                      CodeCase{"a short code lengthened", "10000", "100000", true}),
    CaseName());

}  // namespace
