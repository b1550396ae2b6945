/*
 * Checks the overtime table and the two leave tables for rows naming an employee, in one query.
 */
#include "masterdata/engine/EmployeeReferences.h"

#include "platform/data/Database.h"

namespace EmployeeReferences {

ValueOutcome<bool> hasOvertimeOrLeave(Database& db, const QString& empNo)
{
    QString error;
    const QVariant found = db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM Over01 WHERE EmpNo = ?) "
                                                    "OR EXISTS (SELECT 1 FROM Holi03 WHERE EmpNo = ?) "
                                                    "OR EXISTS (SELECT 1 FROM Holi04 WHERE EmpNo = ?)"),
                                     {empNo, empNo, empNo}, &error);
    if (!error.isEmpty()) return Outcome::failure<ValueOutcome<bool>>(error);
    // EXISTS gives 1 or 0, so the code appearing in any of the three tables makes the result true;
    // a read failure never reaches here.
    return ValueOutcome<bool>::of(found.toInt() != 0);
}

}  // namespace EmployeeReferences
