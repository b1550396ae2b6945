// The checks a settings row passes before it is stored.
#include "services/engine/SettingsCheck.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

// One parameter row: a name for the test report, the entry handed to SettingsCheck::problem, and
// the text the returned problem must begin with.
struct CheckCase {
    const char* name;
    SettingsCheck::Entry entry;
    // Only a prefix is compared, so most cases give just the field's name ("員工代碼長度", "間隔秒數", "休假",
    // "病假") and leave the wording after it free; "length 11" pins the whole message.
    const char* problemStart;  // "" when the entry may be stored
};

// gtest finds PrintTo by argument-dependent lookup in CheckCase's namespace, so a failing value is
// reported by its case name rather than as a dump of the struct's bytes.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class SettingsCheckCases : public ::testing::TestWithParam<CheckCase> {};

TEST_P(SettingsCheckCases, RefusesWhatTheImportOrTheBalancesCannotUse)
{
    const CheckCase& c = GetParam();
    const QString problem = SettingsCheck::problem(c.entry);
    // An empty problemStart must be checked as an exact empty result: every QString starts with
    // "", so startsWith would pass any message.
    if (*c.problemStart == '\0')
        EXPECT_EQ(problem, "");
    else
        EXPECT_TRUE(problem.startsWith(QString::fromUtf8(c.problemStart))) << problem.toStdString();
}

// Four two-character codes, used wherever a case varies only the length or the interval.
const QStringList kCodes{"01", "02", "03", "04"};

// Entries are {code length, interval seconds, four codes}; the accepted bounds shown are length 1
// to 10, interval 0 to 255, and codes of at most two characters counted per code point, so "𠀋𡘙"
// passes while "𠀋𡘙𥚃" and "001" fail.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsCheckCases,
    ::testing::Values(CheckCase{"delivered", {"5", "10", kCodes}, ""},
                      CheckCase{"lowest", {"1", "0", {"", "", "", ""}}, ""},
                      CheckCase{"highest", {"10", "255", {"ab", "cd", "ef", "gh"}}, ""},
                      CheckCase{"length 0", {"0", "10", kCodes}, "員工代碼長度"},
                      // the employee-code columns hold 10 characters
                      CheckCase{"length 11", {"11", "10", kCodes}, "員工代碼長度必須是 1 到 10 的整數。"},
                      CheckCase{"length 12", {"12", "10", kCodes}, "員工代碼長度"},
                      CheckCase{"length empty", {"", "10", kCodes}, "員工代碼長度"},
                      CheckCase{"length not a number", {"5a", "10", kCodes}, "員工代碼長度"},
                      CheckCase{"length negative", {"-5", "10", kCodes}, "員工代碼長度"},
                      CheckCase{"interval 256", {"5", "256", kCodes}, "間隔秒數"},
                      CheckCase{"interval negative", {"5", "-1", kCodes}, "間隔秒數"},
                      CheckCase{"interval empty", {"5", "", kCodes}, "間隔秒數"},
                      CheckCase{"annual leave code of three", {"5", "10", {"001", "02", "03", "04"}}, "休假"},
                      CheckCase{"sick leave code of three", {"5", "10", {"01", "02", "03", "病假三"}}, "病假"},
                      // a character beyond the basic plane is one, as the code column counts it
                      CheckCase{"codes beyond the basic plane", {"5", "10", {"𠀋𡘙", "𥚃", "𠮷𠀋", "𡘙𥚃"}}, ""},
                      CheckCase{"sick code of three beyond it", {"5", "10", {"01", "02", "03", "𠀋𡘙𥚃"}}, "病假"}),
    CaseName());

}  // namespace
