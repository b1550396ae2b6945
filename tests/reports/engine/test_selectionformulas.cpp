// The selection formula of every report for one set of criteria, written out in full.
#include "reports/engine/SelectionFormulas.h"

#include <gtest/gtest.h>

namespace {

// Each bound of the period is written into a formula as a date(year, month, day) literal, as
// kPeriod and kPeriodEnd spell out.
const DateRange kDecember{QDate(2026, 12, 1), QDate(2026, 12, 31)};
// A double quote inside a bound is doubled when the bound is written into a formula as a string
// literal; kEmp is the expected result.
const CodeRange kEmployees{"A\"1", "Z9"};  // a typed bound holding a double quote
const CodeRange kUnits{"0000", "ZZZZ"};
const CodeRange kWorkTypes{"01", "09"};

// The employee lower bound as it must appear in a formula: the typed quote doubled inside the
// surrounding quotes.
const QString kEmp = R"("A""1")";
const QString kPeriod = "date(2026, 12, 1)";
const QString kPeriodEnd = "date(2026, 12, 31)";

// The prefix that every attendance formula shares: the table's UseDate within the period, its
// EmpNo within the employee range, the unit and work-type ranges on Base06, and a hire date on or
// before the period's first day, not its last.
QString base(const QString& table)
{
    // The arguments fill %1 to %4 in order: table, period start, period end, quoted employee
    // bound; %2 appears twice because the hire date is compared with the start.
    return QString("{%1.UseDate} >= %2 and {%1.UseDate} <= %3 and {%1.EmpNo} >= %4 and {%1.EmpNo} <= \"Z9\" and "
                   "{Base06.UnitNo} >= \"0000\" and {Base06.UnitNo} <= \"ZZZZ\" and {Base06.WorkNo} >= \"01\" and "
                   "{Base06.WorkNo} <= \"09\" and {Base06.ArriveDate} <= %2")
        .arg(table, kPeriod, kPeriodEnd, kEmp);
}

// One report code and the complete formula it must produce, compared as a whole string.
struct Case {
    const char* code;
    QString formula;
};

// The criteria fields, in order: period, leave-date range, class range, units, employees and
// month; the month " 5 " must be read as 5 despite its blanks.
TEST(SelectionFormulas, MasterDataReports)
{
    const SelectionFormulas::MasterDataCriteria c{kDecember, {QDate(2026, 1, 1), QDate(2026, 6, 30)}, {"A", "C\"x"}, kUnits, kEmployees, " 5 "};
    // a01 and a05 take no criteria, so their formula is empty and the report lists every row; the
    // others add isnull({Base06.LeaveDate}) where only current employees count.
    const Case cases[] = {
        {"a01", ""},
        {"a05", ""},
        {"a06", "{Base06.ArriveDate} >= date(2026, 12, 1) and {Base06.ArriveDate} <= date(2026, 12, 31)"},
        {"a07", "{Base06.LeaveDate} >= date(2026, 1, 1) and {Base06.LeaveDate} <= date(2026, 6, 30)"},
        {"a08", R"({Base06.ClsNo} >= "A" and {Base06.ClsNo} <= "C""x" and isnull({Base06.LeaveDate}))"},
        {"a09", "month({Base06.Birth}) = 5 and isnull({Base06.LeaveDate})"},
        {"a10", R"({Base06.UnitNo} >= "0000" and {Base06.UnitNo} <= "ZZZZ" and {Base06.EmpNo} >= "A""1" and {Base06.EmpNo} <= "Z9" and isnull({Base06.LeaveDate}))"},
        {"a11", R"({Base06.UnitNo} >= "0000" and {Base06.UnitNo} <= "ZZZZ" and isnull({Base06.LeaveDate}))"},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.code);
        // MasterData picks the formula by report code; each case here must succeed.
        const FormulaOutcome outcome = SelectionFormulas::MasterData(expected.code, c);
        EXPECT_TRUE(outcome.ok);
        EXPECT_EQ(outcome.formula, expected.formula);
    }
}

// Each of these is rejected with the same message: a sign, an exponent, infinity, NaN, a
// full-width digit, a hex prefix, and 2147483648, one past the largest 32-bit int.
TEST(SelectionFormulas, TheMonthIsReadOnlyAsTypedDigitsWithoutASign)
{
    SelectionFormulas::MasterDataCriteria c{kDecember, {}, kUnits, kUnits, kEmployees, ""};
    // The month texts are converted with fromUtf8 because one of them holds a non-ASCII digit.
    for (const char* month : {"+5", "-0", "-5", "1e1", "5e0", "inf", "nan", "５", "0x5", "2147483648"}) {
        c.month = QString::fromUtf8(month);
        EXPECT_EQ(SelectionFormulas::MasterData("a09", c).message, SelectionFormulas::kMonthNotWholeText) << month;
    }
    // Blanks around the digits are dropped and a leading zero is accepted, so " 05 " becomes 5 in
    // the formula.
    c.month = " 05 ";
    EXPECT_EQ(SelectionFormulas::MasterData("a09", c).formula, "month({Base06.Birth}) = 5 and isnull({Base06.LeaveDate})");
}

TEST(SelectionFormulas, MasterDataRefusesAMonthThatIsNotAWholeNumberAndAMissingDate)
{
    // A unit suffix after the digits makes the month text fail as a whole.
    SelectionFormulas::MasterDataCriteria c{kDecember, {}, kUnits, kUnits, kEmployees, "5月"};
    EXPECT_EQ(SelectionFormulas::MasterData("a09", c).message, SelectionFormulas::kMonthNotWholeText);
    // A decimal fails too: only whole numbers are taken.
    c.month = "5.5";
    EXPECT_FALSE(SelectionFormulas::MasterData("a09", c).ok);
    c.month = "13";  // no failure: the report simply has no rows
    EXPECT_EQ(SelectionFormulas::MasterData("a09", c).formula, "month({Base06.Birth}) = 13 and isnull({Base06.LeaveDate})");
    // a07 reads the leave-date range, which this criteria set leaves empty, so it fails on the
    // missing date even though the month is valid.
    EXPECT_EQ(SelectionFormulas::MasterData("a07", c).message, SelectionFormulas::kMissingDateText);
    // a01 reads no criteria at all, so missing dates and months do not stop it.
    EXPECT_TRUE(SelectionFormulas::MasterData("a01", c).ok);
}

// An empty bound selects nothing, whichever bound it is.
TEST(SelectionFormulas, ACodeRangeWithAnEmptyBoundSelectsNothing)
{
    // An empty bound turns the whole range into the literal false, so the report selects no rows
    // instead of comparing with an empty string.
    EXPECT_EQ(SelectionFormulas::CodeBetween("Base06", "UnitNo", {"", "U9"}), "false");
    EXPECT_EQ(SelectionFormulas::CodeBetween("Base06", "UnitNo", {"U1", ""}), "false");
    EXPECT_EQ(SelectionFormulas::CodeBetween("Base06", "UnitNo", {"U1", "U9"}),
              "{Base06.UnitNo} >= \"U1\" and {Base06.UnitNo} <= \"U9\"");
}

// Schedule criteria: period, employees and units, with no work-type range.
TEST(SelectionFormulas, ScheduleReports)
{
    const SelectionFormulas::ScheduleCriteria c{kDecember, kEmployees, kUnits};
    // The schedule reports compare the hire date with the period's first day, as the attendance
    // reports do.
    const QString tail = R"( and {Base06.UnitNo} >= "0000" and {Base06.UnitNo} <= "ZZZZ" and {Base06.ArriveDate} <= date(2026, 12, 1))";
    // B01 and B02 read Rule03 through its YMD field; B03 reads Rule04, whose field is spelled Ymd.
    const QString rule03 = R"({Rule03.YMD} >= date(2026, 12, 1) and {Rule03.YMD} <= date(2026, 12, 31) and {Rule03.EmpNo} >= "A""1" and {Rule03.EmpNo} <= "Z9")" + tail;
    EXPECT_EQ(SelectionFormulas::Schedule("B01", c).formula, rule03);
    EXPECT_EQ(SelectionFormulas::Schedule("B02", c).formula, rule03);
    EXPECT_EQ(SelectionFormulas::Schedule("B03", c).formula,
              R"({Rule04.Ymd} >= date(2026, 12, 1) and {Rule04.Ymd} <= date(2026, 12, 31) and {Rule04.EmpNo} >= "A""1" and {Rule04.EmpNo} <= "Z9")" + tail);
    // A period without an end date is refused with kMissingDateText instead of producing a
    // formula.
    EXPECT_EQ(SelectionFormulas::Schedule("B01", {{QDate(2026, 12, 1), QDate()}, kEmployees, kUnits}).message,
              SelectionFormulas::kMissingDateText);
}

// C01 to C03 take the shared prefix alone; C04 and C06 add any flagged card slot; C07 and C08 read
// View02; C09 and C10 add their own conditions; C05 depends on the card slot and is checked after
// the loop.
TEST(SelectionFormulas, AttendanceReports)
{
    SelectionFormulas::AttendanceCriteria c{kDecember, kEmployees, kUnits, kWorkTypes, CardSlot::AllDay};
    // Any of the four card-slot flags set to true selects the row.
    const QString anySlot = " and ({Atte02.F1} = true or {Atte02.F2} = true or {Atte02.F3} = true or {Atte02.F4} = true)";
    const Case cases[] = {
        {"C01", base("Atte02")},
        {"C02", base("Atte02")},
        {"C03", base("Atte02")},
        {"C04", base("Atte02") + anySlot},
        {"C06", base("Atte02") + anySlot},
        {"C07", base("View02")},
        {"C08", base("View02")},
        {"C09", base("Atte02") + " and {Atte02.F1} = true and {Atte02.Expt} = true"},
        {"C10", base("Atte02") + " and {Atte02.DelayF} > 0"},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.code);
        EXPECT_EQ(SelectionFormulas::Attendance(expected.code, c).formula, expected.formula);
    }
    c.cardSlot = CardSlot::Slot4;  // "下午下班"
    EXPECT_EQ(SelectionFormulas::Attendance("C05", c).formula, base("Atte02") + " and {Atte02.F4} = true");
    c.cardSlot = CardSlot::Slot1;
    EXPECT_EQ(SelectionFormulas::Attendance("C07", c).formula, base("View02"));  // the card slot plays no part
}

// Leave criteria: period, employees, units, work types and the checked leave codes.
TEST(SelectionFormulas, LeaveReports)
{
    // One-character and three-character codes are taken whole from the lists' item data.
    SelectionFormulas::LeaveCriteria c{kDecember, kEmployees, kUnits, kWorkTypes, {"1", "05", "A\"B"}};
    // The leave reports keep the employee range on Holi04 and only current employees, with no
    // hire-date test.
    const QString ranges = R"({Holi04.EmpNo} >= "A""1" and {Holi04.EmpNo} <= "Z9" and {Base06.UnitNo} >= "0000" and {Base06.UnitNo} <= "ZZZZ" and {Base06.WorkNo} >= "01" and {Base06.WorkNo} <= "09" and isnull({Base06.LeaveDate}))";
    const QString period = "{Holi04.HoliDate} >= date(2026, 12, 1) and {Holi04.HoliDate} <= date(2026, 12, 31)";
    // The checked codes are joined with "or" and compared for equality, each quote doubled, so "1"
    // never matches "05" or a longer code.
    const QString types = R"( and ({Holi04.HoliNo} = "1" or {Holi04.HoliNo} = "05" or {Holi04.HoliNo} = "A""B"))";
    for (const char* code : {"D01", "D02", "D03", "D04"}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(SelectionFormulas::Leave(code, c).formula, period + " and " + ranges + types);
    }
    // D05 selects the single start day over the ranges and ignores the leave codes.
    EXPECT_EQ(SelectionFormulas::Leave("D05", c).formula, "{Holi04.HoliDate} = date(2026, 12, 1) and " + ranges);
    // D06 reads the employee range's lower bound as its one employee and uses no unit or type
    // range.
    EXPECT_EQ(SelectionFormulas::Leave("D06", c).formula, period + R"( and {Holi04.EmpNo} = "A""1")");

    c.leaveTypes.clear();  // nothing checked selects nothing
    // With no code checked, the code clause becomes (false), so the D01 report is empty rather
    // than unfiltered.
    EXPECT_EQ(SelectionFormulas::Leave("D01", c).formula, period + " and " + ranges + " and (false)");
    c.days.end = QDate();  // D05 reads the start date alone
    EXPECT_TRUE(SelectionFormulas::Leave("D05", c).ok);
    EXPECT_EQ(SelectionFormulas::Leave("D06", c).message, SelectionFormulas::kMissingDateText);
}

// The overtime formula has the same shape as the leave one, built over Over01 and its OverDate.
TEST(SelectionFormulas, OvertimeReports)
{
    EXPECT_EQ(SelectionFormulas::Overtime({kDecember, kEmployees, kUnits, kWorkTypes}).formula,
              R"({Over01.OverDate} >= date(2026, 12, 1) and {Over01.OverDate} <= date(2026, 12, 31) and {Over01.EmpNo} >= "A""1" and {Over01.EmpNo} <= "Z9" and {Base06.UnitNo} >= "0000" and {Base06.UnitNo} <= "ZZZZ" and {Base06.WorkNo} >= "01" and {Base06.WorkNo} <= "09" and isnull({Base06.LeaveDate}))");
}

}  // namespace
