#include "support/RoundTripRows.h"

#include <QStringList>
#include <QVariantList>
#include <iterator>
#include <utility>

namespace RoundTripRows {

QString beyondBasicPlane(int length)
{
    // 𠀋 𡘙 𥚃 𠮷: ideographs of Chinese names and places outside the basic plane.
    static const char32_t kIdeographs[] = {0x2000B, 0x21619, 0x25683, 0x20BB7};
    QString text;
    for (int i = 0; i < length; ++i) {
        const char32_t ideograph = kIdeographs[i % std::size(kIdeographs)];
        text += QString::fromUcs4(&ideograph, 1);
    }
    return text;
}

namespace {

bool run(TestDatabase& tdb, std::initializer_list<std::pair<QString, QVariantList>> statements)
{
    for (const auto& [sql, values] : statements)
        if (!tdb.exec(sql, values)) return false;
    return true;
}

const QVariant kNull;

bool addCodeTables(TestDatabase& tdb)
{
    const auto b = beyondBasicPlane;
    return run(tdb, {
        {"INSERT INTO Base01 (TitleNo, Title) VALUES (?, ?), ('T0', NULL)", {kTitle, b(20)}},
        {"INSERT INTO Base02 (UnitNo, Unit) VALUES (?, ?), ('U0', NULL)", {kUnit, b(30)}},
        {"INSERT INTO Base03 (WorkNo, WorkType) VALUES (?, ?), ('K0', NULL)", {kWorkType, b(14)}},
        // A slot of every punch with seconds, from 00:00:00 to 23:59:59, and one of no punch at all.
        {"INSERT INTO Base04 (TimeNo, TimeName, CardType, StrIn1, StdT1, StdT2, EndOut2, StrIn3, StdT3, StdT4, "
         "EndOut4, ElstMin, ElstType, Cushion, Delay, Earlier, Cushion1, Delay1, Earlier1, StdC1, StdC2, StdC3, "
         "StdC4, Rest) VALUES "
         "(?, ?, 4, '00:00:00', '08:00:01', '12:00:59', '12:50:30', '12:51:00', '13:30:15', '17:30:45', "
         "'23:59:59', 59, 4, 0, 59, 1, 10, 0, 59, 1, 0, 1, 0, 1), "
         "('3', NULL, 0, '00:00:00', '00:00:00', '00:00:00', '00:00:00', '00:00:00', '00:00:00', '00:00:00', "
         "'00:00:00', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)",
         {kTimeSlot, b(30)}},
        {"INSERT INTO Base05 (ClsNo, ClassName, TimeNo1, TimeDay1, TimeRest1, TimeNo2, TimeDay2, TimeRest2, "
         "TimeNo3, TimeDay3, TimeRest3, TimeNo4, TimeDay4, TimeRest4, TimeNo5, TimeDay5, TimeRest5, TimeNo6, "
         "TimeDay6, TimeRest6, ChkHoli) VALUES "
         "(?, ?, '1', 366, 366, '2', 0, 1, '3', 1, 0, '1', 5, 2, '2', 5, 2, '3', 366, 366, 1), "
         "('C0', NULL, '1', 5, 2, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
         "NULL, NULL, 0)",
         {kClass, b(14)}},
        {"INSERT INTO Holi01 (HoliNo, HoliType, HoliDeduct, Memo) VALUES (?, ?, 1, ?), ('01', NULL, 0, NULL)",
         {kLeaveType, b(10), b(20)}},
        {"INSERT INTO Holi02 (SuitNo, HoliNo, HoliYearBeg, HoliYearEnd, HoliDays) VALUES ('2', ?, 0, 99, 366), "
         "('1', '01', NULL, NULL, NULL)",
         {kLeaveType}},
        {"INSERT INTO Canc01 (CnlNo, CnlName, Memo) VALUES (?, ?, ?), ('C0', NULL, NULL)", {kReason, b(14), b(14)}},
    });
}

// The long-coded employee with every field at its fullest; the deputy and the short-coded
// employee with Null wherever a column takes it, the balances and periods included.
bool addEmployees(TestDatabase& tdb)
{
    const auto b = beyondBasicPlane;
    const QString columns = QStringLiteral(
        "EmpNo, EmpName, Idno, Sex, Birth, TitleNo, UnitNo, WorkNo, ClsNo, ArriveDate, LeaveDate, IniArrDate, SuitNo, "
        "SoldierY, BreakY, HoliExper, ThisYearHD, ThisYearUse, ThisYearLeft, LastYearHD, LastYearUse, LastYearLeft, "
        "LeaveHD, LeaveUse, LeaveLeft, SickHD, SickUse, SickLeft, Telephone, Address, Memo, ExperLevel, SalaryPoint, "
        "SalaryLevel, Exam, BackGround, WebNo, WebPsw");
    const QString insert = QStringLiteral("INSERT INTO Base06 (%1) VALUES (%2)")
                               .arg(columns, QStringList(38, QStringLiteral("?")).join(QStringLiteral(", ")));
    // Null after the code and the name, but in Sex, which is never Null.
    QVariantList emptiest(36, kNull);
    emptiest[1] = 0;
    const QVariantList fullest{
        kLongEmployee, b(12), b(10), 1, "1950-02-28", kTitle, kUnit, kWorkType, kClass, "2026-12-28", kNull,
        "2011-12-28", "2", 599, 13, 59,
        30.5, 7.3, 23.2, 0.5, 0.0, 0.5, 7, 0.1, 6.7, 30, 0, 30,  // granted, taken and left of each balance
        b(10), b(60), b(20), b(20), b(20), b(20), b(20), b(20), b(20), b(20)};
    return run(tdb, {
        {insert, fullest},
        {insert, QVariantList{kLongDeputy, b(12)} + emptiest},
        {insert, QVariantList{kShortEmployee, kShortEmployeeName} + emptiest},
    });
}

// Of each employee an application with its days, cancellations and overtime, the long-coded
// employee's stamped by another clerk at a moment with seconds.
bool addRecords(TestDatabase& tdb)
{
    const auto b = beyondBasicPlane;
    const QString application = QStringLiteral(
        "INSERT INTO Holi03 (BusNo, EmpNo, RepEmpNo, HoliNo, HoliBegDate, HoliBegTime, HoliEndDate, HoliEndTime, "
        "HoliHours, Account, TransDate, TransType, HoliDesc, money) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?)");
    const QString day = QStringLiteral(
        "INSERT INTO Holi04 (BusNo, EmpNo, HoliNo, HoliDate, BegTime, EndTime, HoliHours, TimeNo) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    return run(tdb, {
        {"INSERT INTO Rule03 (EmpNo, YMD, TimeNo) VALUES (?, '2026-12-28', '1'), (?, '2026-12-29', '1')",
         {kLongEmployee, kLongEmployee}},
        // Two days of the delivered slot, 08:00 to 12:00 and 13:30 to 17:30: eight hours each.
        {application, {kLongApplication, kLongEmployee, kLongDeputy, kLeaveType, "2026-12-28", "08:00:00", "2026-12-29",
                       "17:30:00", 2.0, kOtherClerk, "2026-12-28 23:59:59", b(20), 1}},
        {day, {kLongApplication, kLongEmployee, kLeaveType, "2026-12-28", "08:00:00", "17:30:00", 8, "1"}},
        {day, {kLongApplication, kLongEmployee, kLeaveType, "2026-12-29", "08:00:00", "17:30:00", 8, "1"}},
        // A whole day from 00:00:00 to 23:59:59 without a schedule, with nothing but what the save
        // needs: the day takes the first slot's times, a day of eight hours.
        {application, {kShortApplication, kShortEmployee, kNull, "01", "2026-12-30", "00:00:00", "2026-12-30",
                       "23:59:59", 1.0, kNull, kNull, kNull, 0}},
        {day, {kShortApplication, kShortEmployee, "01", "2026-12-30", "08:00:00", "17:30:00", 8, ""}},
        // Every punch excused; and one excused, one with the empty code, two with none.
        {"INSERT INTO Canc02 (EmpNo, CnlDate, CnlNo1, CnlNo2, CnlNo3, CnlNo4, Account, TransDate) VALUES "
         "(?, '2026-12-28', ?, ?, ?, ?, ?, '2026-12-28 23:59:59'), "
         "(?, '2026-12-29', 'C0', '', NULL, NULL, NULL, NULL)",
         {kLongEmployee, kReason, kReason, kReason, kReason, kOtherClerk, kShortEmployee}},
        // Overtime to the last second of the day, of 7.25 hours; half an hour from midnight; and
        // the import's row of a lone function-key punch.
        {"INSERT INTO Over01 (EmpNo, OverDate, BegTime, EndTime, OverHours, Account, TransDate, Rest, Draw, memo) "
         "VALUES (?, '2026-12-28', '18:03:27', '23:59:59', 7.25, ?, '2026-12-28 23:59:59', 1, 1, ?), "
         "(?, '2026-12-29', '00:00:00', '00:30:00', 0.5, NULL, NULL, 0, 0, NULL), "
         "(?, '2026-12-29', '18:03:27', NULL, 0, NULL, NULL, 0, 0, NULL)",
         {kLongEmployee, kOtherClerk, b(20), kLongEmployee, kShortEmployee}},
    });
}

bool addAccounts(TestDatabase& tdb)
{
    return tdb.exec("INSERT INTO syst02 (account, password, f1, f2, f3, f4, f5, f6, f7, f8) VALUES "
                    "(?, 'a stored hash', 1, 0, 1, 0, 1, 0, 1, 0), (?, NULL, 0, 0, 0, 0, 0, 0, 0, 0)",
                    {beyondBasicPlane(20), kOtherClerk});
}

}  // namespace

bool addEverything(TestDatabase& tdb)
{
    return addCodeTables(tdb) && addEmployees(tdb) && addRecords(tdb) && addAccounts(tdb);
}

}  // namespace RoundTripRows
