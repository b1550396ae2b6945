#pragma once
// An organisation whose values are as wide as their columns let them be, for tests that every
// window shows them whole: each text of a limited column filled to its length with the widest
// ideograph (longestText), each code at its column's full length of the widest letter (an
// employee's too: codes hold letters), dates of three-digit years, counts and amounts at the most
// the windows accept. Columns without a limit keep ordinary values: no window can promise room
// for any length.
// Under the settings as delivered (員工代碼長度 5) the employees' ten-digit codes are longer than
// the settings' length, an employee of the five digits they begin with stands beside them, and
// the texts are written in an ideograph beyond the basic plane, two UTF-16 units each.
// With the texts in wide Latin letters, a name is one word as wide as its column lets it be, which
// a label can only wrap by giving it a line of its own width.
#include "support/TestDatabase.h"

#include <QString>

namespace LongestRows {

// A code of `length` characters as wide as any a code column of that length holds: the widest
// letter of the windows' faces, repeated (in Noto Sans a small m is a little wider still, which
// the sizing's own test covers). A number of digits only (a telephone's) of the widest digit.
inline QString longestCode(int length) { return QString(length, QLatin1Char('W')); }
inline QString longestNumber(int length) { return QString(length, QLatin1Char('8')); }

// The codes the rows are filed under, for a test to find them by.
inline const QString kTitle = longestCode(4);      // TitleNo: text(4)
inline const QString kUnit = longestCode(4);       // UnitNo: text(4)
inline const QString kWorkType = longestCode(4);   // WorkNo: text(4)
inline const QString kClass = longestCode(3);      // ClsNo: text(3)
inline const QString kLeaveType = longestCode(2);  // HoliNo: text(2)
inline const QString kReason = longestCode(3);     // CnlNo: text(3)
inline const QString kEmployee = longestCode(10);  // EmpNo: text(10)
inline const QString kDeputy = longestCode(9) + QLatin1Char('M');
// Under the delivered settings: the employee whose code a code cut to the settings' length names.
inline const QString kShortEmployee = longestCode(5);

enum class Settings {
    CodesAtFullLength,  // 員工代碼長度 10: every code is typed at its full length
    AsDelivered,        // 員工代碼長度 5, as the file is delivered
    WideLatinTexts,     // 員工代碼長度 10, and every text a word of wide Latin letters
};
// The text of `length` characters the rows hold in a limited column: the widest ideograph
// (longestText), under the delivered settings one beyond the basic plane as wide, or a word of
// the widest Latin letter.
QString textOf(Settings settings, int length);

// A title, a unit, an employment type, a shift class of six stages of the delivered time slot,
// a leave type with its granting rule and a cancellation reason. Returns false on the first
// statement that fails (tdb.error() says which).
bool addCodeTables(TestDatabase& tdb, Settings settings = Settings::CodesAtFullLength);

// The code tables and, filed under all of them, an employee with every field at its longest and
// a deputy of the same shape; of the employee a leave application across a year's end with its
// leave days, a cancellation of four punches with its count, an overtime, a day's schedule,
// punches and evaluation (a late, absent day), so that every grid and every name beside a code
// has a row to show.
bool addEverything(TestDatabase& tdb, Settings settings = Settings::CodesAtFullLength);

}  // namespace LongestRows
