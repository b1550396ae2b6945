#pragma once
// An organisation at the values a save finds hardest to give back as it read them, under the
// settings as delivered (員工代碼長度 5): employees of ten-digit codes beside one of five digits
// that a code cut to the settings' length would name, every text of a limited column at its full
// length in ideographs beyond the basic plane (two UTF-16 units each), codes at their columns'
// lengths, Null in the columns that may be empty, times with seconds, 00:00:00 and 23:59:59,
// hours of 0.5 and 7.25. Each table that a window keeps holds a row at its fullest and a row at
// its emptiest, with the stamps of another clerk where a save might write its own.
#include "support/TestDatabase.h"

#include <QString>

namespace RoundTripRows {

// `length` characters beyond the basic plane, ideographs of names and places in turn.
QString beyondBasicPlane(int length);

// Employees: two of ten digits and the one of five that both begin with.
inline const QString kLongEmployee = QStringLiteral("1000000001");
inline const QString kLongDeputy = QStringLiteral("1000000002");
inline const QString kShortEmployee = QStringLiteral("10000");
inline const QString kShortEmployeeName = QStringLiteral("短代碼");

// The codes of the fullest rows, each at its column's length.
inline const QString kTitle = QStringLiteral("WWWW");     // TitleNo: text(4)
inline const QString kUnit = QStringLiteral("WWWW");      // UnitNo: text(4)
inline const QString kWorkType = QStringLiteral("WWWW");  // WorkNo: text(4)
inline const QString kClass = QStringLiteral("WWW");      // ClsNo: text(3)
inline const QString kLeaveType = QStringLiteral("WW");   // HoliNo: text(2)
inline const QString kReason = QStringLiteral("WWW");     // CnlNo: text(3)
inline const QString kTimeSlot = QStringLiteral("2");     // TimeNo: text(1)

// The long-coded employee's application and the short one's, and the account the rows were
// stamped with before.
inline const QString kLongApplication = QStringLiteral("202612280001");
inline const QString kShortApplication = QStringLiteral("202612300001");
inline const QString kOtherClerk = QStringLiteral("clerk");

// Every row above in its table; false on the first statement that fails (tdb.error() says which).
bool addEverything(TestDatabase& tdb);

}  // namespace RoundTripRows
