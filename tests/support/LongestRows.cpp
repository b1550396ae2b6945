/*
 * Writes rows into a test database whose texts, codes and amounts reach their columns' widths, so
 * tests can check that windows show the widest values whole. textOf chooses the filler text by
 * Settings, and every writer takes it through a local `text` lambda. addCodeTables writes one row
 * in each code table; addEverything writes those, two employees filed under them, and leave,
 * cancellation, overtime, schedule and attendance rows for kEmployee. Each writer returns false at
 * the first statement the database refuses and leaves in place what it has already written.
 */
#include "support/LongestRows.h"

#include "support/GridReadability.h"

#include <QVariantList>
#include <utility>

namespace LongestRows {

// Chooses the filler by Settings: CodesAtFullLength gives longestText, WideLatinTexts gives
// longestCode, and any other value, AsDelivered among them, gives a repeated supplementary
// ideograph.
QString textOf(Settings settings, int length)
{
    if (settings == Settings::CodesAtFullLength) return longestText(length);
    if (settings == Settings::WideLatinTexts) return longestCode(length);
    const char32_t ideograph = 0x2000B;  // 𠀋, in names of people and places
    // U+2000B lies outside the Basic Multilingual Plane, so each character takes a surrogate pair:
    // textOf(Settings::AsDelivered, 12) is 12 characters but 24 UTF-16 units in the QString.
    return QString::fromUcs4(&ideograph, 1).repeated(length);
}

namespace {

bool run(TestDatabase& tdb, std::initializer_list<std::pair<QString, QVariantList>> statements)
{
    // Runs the statements in list order and stops at the first one that fails; no transaction is
    // opened here, so the earlier statements stay written.
    for (const auto& [sql, values] : statements)
        if (!tdb.exec(sql, values)) return false;
    return true;
}

// An employee filed under every code, each text field at its column's length, dates of
// three-digit years and a year of days granted and taken twice over: the widest amounts.
bool addEmployee(TestDatabase& tdb, const QString& code, Settings settings)
{
    const auto text = [settings](int length) { return textOf(settings, length); };
    // The 15 values fill the 15 placeholders in column order: the code, the name, Idno and the
    // four code columns, then Telephone, Address and Memo, then the five trailing text columns.
    // SuitNo '2' matches the Holi02 row that addCodeTables writes, and the four code columns point
    // at the rows it writes.
    return tdb.exec(QStringLiteral(
                        "INSERT INTO Base06 (EmpNo, EmpName, Idno, Sex, Birth, TitleNo, UnitNo, WorkNo, ClsNo, ArriveDate, "
                        "IniArrDate, SuitNo, SoldierY, BreakY, HoliExper, ThisYearHD, ThisYearUse, ThisYearLeft, LastYearHD, "
                        "LastYearUse, LastYearLeft, LeaveHD, LeaveUse, LeaveLeft, SickHD, SickUse, SickLeft, Telephone, "
                        "Address, Memo, ExperLevel, SalaryPoint, SalaryLevel, Exam, BackGround) VALUES "
                        "(?, ?, ?, 1, '2011-12-28', ?, ?, ?, ?, '2026-12-28', '2026-12-28', '2', 599, 599, 599, "
                        "365.7, 731.6, -365.7, 365.7, 731.6, -365.7, 365.7, 731.6, -365.7, 365.7, 731.6, -365.7, "
                        "?, ?, ?, ?, ?, ?, ?, ?)"),
                    {code, text(12), longestCode(10), kTitle, kUnit, kWorkType, kClass,         // EmpName: text(12), Idno: text(10)
                     longestNumber(10), text(60), text(20),                                     // Telephone, Address, Memo
                     text(20), text(20), text(20), text(20), text(20)});
}

}  // namespace

bool addCodeTables(TestDatabase& tdb, Settings settings)
{
    const auto text = [settings](int length) { return textOf(settings, length); };
    // Each %1 stands for one stage's TimeNo, TimeDay and TimeRest, so the six of them fill 18
    // columns; with ClsNo, ClassName and ChkHoli that makes the 21 columns listed.
    const QString stage = QStringLiteral("'1', 366, 366");  // the most days a stage or its rest takes
    return run(tdb, {
        {"INSERT INTO Base01 (TitleNo, Title) VALUES (?, ?)", {kTitle, text(20)}},                // Title: text(20)
        {"INSERT INTO Base02 (UnitNo, Unit) VALUES (?, ?)", {kUnit, text(30)}},                   // Unit: text(30)
        {"INSERT INTO Base03 (WorkNo, WorkType) VALUES (?, ?)", {kWorkType, text(14)}},           // WorkType: text(14)
        {QStringLiteral("INSERT INTO Base05 (ClsNo, ClassName, TimeNo1, TimeDay1, TimeRest1, TimeNo2, TimeDay2, "
                        "TimeRest2, TimeNo3, TimeDay3, TimeRest3, TimeNo4, TimeDay4, TimeRest4, TimeNo5, TimeDay5, "
                        "TimeRest5, TimeNo6, TimeDay6, TimeRest6, ChkHoli) VALUES (?, ?, %1, %1, %1, %1, %1, %1, 1)")
             .arg(stage),
         {kClass, text(14)}},                                                                      // ClassName: text(14)
        {"INSERT INTO Holi01 (HoliNo, HoliType, HoliDeduct, Memo) VALUES (?, ?, 1, ?)",
         {kLeaveType, text(10), text(20)}},                                                        // HoliType: text(10), Memo: text(20)
        {"INSERT INTO Holi02 (SuitNo, HoliNo, HoliYearBeg, HoliYearEnd, HoliDays) VALUES ('2', ?, 99, 99, 366)", {kLeaveType}},
        {"INSERT INTO Canc01 (CnlNo, CnlName, Memo) VALUES (?, ?, ?)",
         {kReason, text(14), text(14)}},                                                           // CnlName, Memo: text(14)
    });
}

bool addEverything(TestDatabase& tdb, Settings settings)
{
    // The code tables go in before the employees that carry their codes. kDeputy is written too
    // because the Holi03 row below names it as RepEmpNo. The || chain stops at the first failure.
    if (!addCodeTables(tdb, settings) || !addEmployee(tdb, kEmployee, settings) || !addEmployee(tdb, kDeputy, settings))
        return false;
    const bool delivered = settings == Settings::AsDelivered;
    // Only the delivered settings get an extra employee, with kShortEmployee's code and a fixed
    // short name.
    if (delivered && !tdb.exec("INSERT INTO Base06 (EmpNo, EmpName) VALUES (?, '短代碼')", {kShortEmployee})) return false;
    // Codes are typed at their full length.
    if (!delivered && !tdb.exec("UPDATE Syst01 SET LenEmpNo = 10")) return false;
    const auto text = [settings](int length) { return textOf(settings, length); };
    // Shared by the statements whose only placeholder is the employee code.
    const QVariantList employee{kEmployee};
    // The recursive CTE counts n from 0 to 8, which gives nine Holi04 days from 2026-12-28 to
    // 2027-01-05 under the Holi03 row's BusNo, the same span as that row. View01's 124 is
    // December's 31 days at four a day.
    return run(tdb, {
        // Nine days' leave from the last Monday of 2026 into 2027, with its deputy; a twelve-digit number.
        {"INSERT INTO Holi03 (BusNo, EmpNo, RepEmpNo, HoliNo, HoliBegDate, HoliBegTime, HoliEndDate, HoliEndTime, "
         "HoliHours, Account, TransDate, TransType, HoliDesc, money) VALUES ('202612280001', ?, ?, ?, '2026-12-28', "
         "'08:00:00', '2027-01-05', '17:00:00', 365.7, 'admin', '2026-12-28 23:59:59', 1, ?, 1)",
         {kEmployee, kDeputy, kLeaveType, text(20)}},                                              // HoliDesc: text(20)
        {"WITH RECURSIVE d(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM d WHERE n < 8) "
         "INSERT INTO Holi04 (BusNo, EmpNo, HoliNo, HoliDate, BegTime, EndTime, HoliHours, TimeNo) "
         "SELECT '202612280001', ?, ?, date('2026-12-28', '+' || n || ' days'), '08:00:00', '17:00:00', 8, '1' FROM d",
         {kEmployee, kLeaveType}},
        {"INSERT INTO Canc02 (EmpNo, CnlDate, CnlNo1, CnlNo2, CnlNo3, CnlNo4, Account, TransDate) "
         "VALUES (?, '2026-12-28', ?, ?, ?, ?, 'admin', '2026-12-28 23:59:59')",
         {kEmployee, kReason, kReason, kReason, kReason}},
        {"INSERT INTO View01 (EmpNo, BegDate, EndDate, CnlNo, CnlTimes, AddUpTimes) "
         "VALUES (?, '2026-12-01', '2026-12-31', ?, 124, 124)", {kEmployee, kReason}},             // four a day
        {"INSERT INTO Over01 (EmpNo, OverDate, BegTime, EndTime, OverHours, Account, TransDate, Rest, Draw) "
         "VALUES (?, '2026-12-28', '00:00:00', '23:59:00', 23.9, 'admin', '2026-12-28 23:59:59', 1, 1)", employee},
        {"INSERT INTO Rule03 (EmpNo, YMD, TimeNo) VALUES (?, '2026-12-28', '1')", employee},
        {"INSERT INTO Atte01 (EmpNo, UseDate, UseTime, class, ReaderID) VALUES "
         "(?, '2026-12-28', '08:59:59', ?, ?), (?, '2026-12-28', '23:59:59', ?, ?)",
         {kEmployee, longestCode(3), longestCode(3), kEmployee, longestCode(3), longestCode(3)}},  // class, ReaderID: text(3)
        {"INSERT INTO Atte02 (EmpNo, TimeNo, UseDate, Time1, Time2, Time3, Time4, FT1, FT2, FT3, FT4, Expt, DelayF, "
         "Cushion1, Cushion3, Delay1, Delay3, Earlier2, Earlier4, T1, T2, Absent) VALUES (?, '1', '2026-12-28', "
         "'08:59:59', NULL, NULL, '23:59:59', 1, 1, 1, 1, 1, 1, 59, 59, 59, 59, 59, 59, '08:59:59', '23:59:59', 1)", employee},
        {"INSERT INTO Atte03 (EmpNo, TimeNo, UseDate, Time1, Time2, Time3, Time4, FT1, FT2, FT3, FT4, Expt, DelayF, "
         "Cushion1, Cushion3, Delay1, Delay3, Earlier2, Earlier4, T1, T2) VALUES (?, '1', '2026-12-28', "
         "'08:59:59', NULL, NULL, '23:59:59', 1, 1, 1, 1, 1, 1, 59, 59, 59, 59, 59, 59, '08:59:59', '23:59:59')", employee},
    });
}

}  // namespace LongestRows
