/*
 * Builds the record-selection formulas the reports print with, as conditions in the report formula
 * language joined with " and ". Each tab's function checks its dates first and returns the
 * missing-date failure before building anything. It then combines CodeBetween, DateBetween and
 * StillEmployed with that report's own tests. Most tabs also test Base06 fields beside their own
 * table's. An empty condition list gives an empty formula.
 */
#include "reports/engine/SelectionFormulas.h"

#include "platform/data/SqlValue.h"
#include "platform/report/model/FormulaBuilder.h"

namespace SelectionFormulas {
namespace {

using FormulaBuilder::Field;

// A single condition stands alone, and no conditions give an empty text.
QString joined(const QStringList& conditions) { return conditions.join(QStringLiteral(" and ")); }

FormulaOutcome formulaOf(const QStringList& conditions)
{
    FormulaOutcome outcome;
    outcome.formula = joined(conditions);
    return outcome;
}

FormulaOutcome failure(const QString& error) { return Outcome::failure<FormulaOutcome>(error); }

// Only validity is checked. A start later than the end still passes, and the inclusive test then
// admits no day.
bool hasDates(const DateRange& range) { return range.start.isValid() && range.end.isValid(); }

QString isTrue(const QString& table, const QString& column) { return Field(table, column) + QStringLiteral(" = true"); }

// The conditions on the employee's present record, shared by the tabs that read Base06 beside
// their own rows.
QStringList unitAndWorkType(const CodeRange& units, const CodeRange& workTypes)
{
    return {CodeBetween("Base06", "UnitNo", units), CodeBetween("Base06", "WorkNo", workTypes)};
}

QString hiredBy(const QDate& day) { return Field("Base06", "ArriveDate") + QStringLiteral(" <= ") + FormulaBuilder::Date(day); }

}  // namespace

QString CodeBetween(const QString& table, const QString& column, const CodeRange& range)
{
    // A range with an empty bound selects nothing; as text, "" would admit every code up to the
    // other bound.
    if (range.from.isEmpty() || range.to.isEmpty()) return QStringLiteral("false");
    // Units "01" to "05" give the field at least "01" and at most "05". The comparison is by text,
    // so "010" falls inside.
    const QString field = Field(table, column);
    return field + QStringLiteral(" >= ") + FormulaBuilder::Text(range.from) + QStringLiteral(" and ") + field
           + QStringLiteral(" <= ") + FormulaBuilder::Text(range.to);
}

QString DateBetween(const QString& table, const QString& column, const DateRange& range)
{
    // Both ends are inclusive, so a range whose start equals its end selects that single day.
    const QString field = Field(table, column);
    return field + QStringLiteral(" >= ") + FormulaBuilder::Date(range.start) + QStringLiteral(" and ") + field
           + QStringLiteral(" <= ") + FormulaBuilder::Date(range.end);
}

// The same Null-LeaveDate test the head count and the cancellation work tables apply in SQL.
QString StillEmployed() { return QStringLiteral("isnull(") + Field("Base06", "LeaveDate") + QLatin1Char(')'); }

FormulaOutcome MasterData(const QString& code, const MasterDataCriteria& c)
{
    // a06 and a07 require their own pair of dates and, unlike a08 to a11, add no still-employed
    // test, so people who have left are listed.
    if (code == QLatin1String("a06")) {
        if (!hasDates(c.hired)) return failure(kMissingDateText);
        return formulaOf({DateBetween("Base06", "ArriveDate", c.hired)});
    }
    if (code == QLatin1String("a07")) {
        if (!hasDates(c.left)) return failure(kMissingDateText);
        return formulaOf({DateBetween("Base06", "LeaveDate", c.left)});
    }
    if (code == QLatin1String("a08")) return formulaOf({CodeBetween("Base06", "ClsNo", c.classes), StillEmployed()});
    if (code == QLatin1String("a09")) {
        // A month outside 1 to 12 is no failure: no one is born in it.
        const std::optional<double> month = SqlValue::readTypedNumber(c.month, {0, kMostMonth, false});
        if (!month) return failure(kMonthNotWholeText);
        return formulaOf({QStringLiteral("month(") + Field("Base06", "Birth") + QStringLiteral(") = ") + FormulaBuilder::Number(int(*month)),
                          StillEmployed()});
    }
    if (code == QLatin1String("a10"))
        return formulaOf({CodeBetween("Base06", "UnitNo", c.units), CodeBetween("Base06", "EmpNo", c.employees), StillEmployed()});
    if (code == QLatin1String("a11")) return formulaOf({CodeBetween("Base06", "UnitNo", c.units), StillEmployed()});
    return formulaOf({});  // a01 to a05 list every row
}

FormulaOutcome Schedule(const QString& code, const ScheduleCriteria& c)
{
    if (!hasDates(c.days)) return failure(kMissingDateText);
    // B03 reads Rule04 and its Ymd field, and every other schedule report reads Rule03 and YMD.
    // The unit test is on Base06, and no work-type range applies.
    const QString table = code == QLatin1String("B03") ? QStringLiteral("Rule04") : QStringLiteral("Rule03");
    const QString day = code == QLatin1String("B03") ? QStringLiteral("Ymd") : QStringLiteral("YMD");
    return formulaOf({DateBetween(table, day, c.days), CodeBetween(table, "EmpNo", c.employees),
                      CodeBetween("Base06", "UnitNo", c.units), hiredBy(c.days.start)});
}

FormulaOutcome Attendance(const QString& code, const AttendanceCriteria& c)
{
    if (!hasDates(c.days)) return failure(kMissingDateText);
    // C07 and C08 read View02. All other codes read Atte02, whose flag columns the exception tests
    // below name directly.
    const bool punchTimes = code == QLatin1String("C07") || code == QLatin1String("C08");
    const QString table = punchTimes ? QStringLiteral("View02") : QStringLiteral("Atte02");
    QStringList conditions{DateBetween(table, "UseDate", c.days), CodeBetween(table, "EmpNo", c.employees)};
    conditions += unitAndWorkType(c.units, c.workTypes);
    // The hire test uses only the first day, so an employee hired later in the range is left out.
    conditions += hiredBy(c.days.start);
    if (code == QLatin1String("C04") || code == QLatin1String("C05") || code == QLatin1String("C06")) {
        // AllDay admits a row with any of F1 to F4 true. Otherwise the slot's integer value picks
        // the flag column, so a value of 2 tests F2.
        if (c.cardSlot == CardSlot::AllDay) {
            QStringList anySlot;
            for (int k = 1; k <= 4; ++k) anySlot += isTrue("Atte02", QStringLiteral("F%1").arg(k));
            conditions += QLatin1Char('(') + anySlot.join(QStringLiteral(" or ")) + QLatin1Char(')');
        } else {
            conditions += isTrue("Atte02", QStringLiteral("F%1").arg(static_cast<int>(c.cardSlot)));
        }
    } else if (code == QLatin1String("C09")) {
        // C09 needs both F1 and Expt true, and C10 needs a positive DelayF. The other C codes add
        // no extra test.
        conditions += isTrue("Atte02", "F1");
        conditions += isTrue("Atte02", "Expt");
    } else if (code == QLatin1String("C10")) {
        conditions += Field("Atte02", "DelayF") + QStringLiteral(" > 0");
    }
    return formulaOf(conditions);
}

FormulaOutcome Leave(const QString& code, const LeaveCriteria& c)
{
    const QString day = Field("Holi04", "HoliDate");
    // D05 covers one day: only the start date is required and matched exactly, with no leave-type
    // or hire test.
    if (code == QLatin1String("D05")) {
        if (!c.days.start.isValid()) return failure(kMissingDateText);
        QStringList conditions{day + QStringLiteral(" = ") + FormulaBuilder::Date(c.days.start), CodeBetween("Holi04", "EmpNo", c.employees)};
        conditions += unitAndWorkType(c.units, c.workTypes);
        conditions += StillEmployed();
        return formulaOf(conditions);
    }
    if (!hasDates(c.days)) return failure(kMissingDateText);
    // D06 is one employee's card: it matches the first employee box exactly and applies no unit,
    // work-type or still-employed test.
    if (code == QLatin1String("D06"))
        return formulaOf({DateBetween("Holi04", "HoliDate", c.days),
                          Field("Holi04", "EmpNo") + QStringLiteral(" = ") + FormulaBuilder::Text(c.employees.from)});
    QStringList conditions{DateBetween("Holi04", "HoliDate", c.days), CodeBetween("Holi04", "EmpNo", c.employees)};
    conditions += unitAndWorkType(c.units, c.workTypes);
    conditions += StillEmployed();
    // No leave type checked selects no leave day.
    QStringList types;
    // Two checked types give two HoliNo equalities joined by or inside the parentheses.
    for (const QString& type : c.leaveTypes) types += Field("Holi04", "HoliNo") + QStringLiteral(" = ") + FormulaBuilder::Text(type);
    conditions += QLatin1Char('(') + (types.isEmpty() ? QStringLiteral("false") : types.join(QStringLiteral(" or "))) + QLatin1Char(')');
    return formulaOf(conditions);
}

FormulaOutcome Overtime(const OvertimeCriteria& c)
{
    if (!hasDates(c.days)) return failure(kMissingDateText);
    // Takes no report code: every overtime report gets the same date, range and still-employed
    // tests.
    QStringList conditions{DateBetween("Over01", "OverDate", c.days), CodeBetween("Over01", "EmpNo", c.employees)};
    conditions += unitAndWorkType(c.units, c.workTypes);
    conditions += StillEmployed();
    return formulaOf(conditions);
}

}  // namespace SelectionFormulas
