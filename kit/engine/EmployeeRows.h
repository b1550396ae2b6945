#pragma once
// Writes a batch's rows for many employees at once: for each employee code in turn, each of the
// batch's statements with the code as its first parameter and the statement's own values after
// it. The whole run is one transaction: a statement the database refuses writes nothing at all,
// and a code or value that no column may hold (WriteCheck) is refused before anything is written.
#include "platform/values/Outcome.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

class Database;

struct EmployeeStatement {
    QString sql;          // its first parameter is the employee code, for the column EmpNo
    QVariantList values;  // the parameters after the code
    QStringList columns;  // the column each value is for, naming it when it is refused
};

struct EmployeeRowsOutcome : Outcome {
    int employees = 0;  // employees written
};

namespace EmployeeRows {

EmployeeRowsOutcome Write(Database& db, const QStringList& empNos, const QList<EmployeeStatement>& statements);

}  // namespace EmployeeRows
