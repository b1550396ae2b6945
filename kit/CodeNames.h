#pragma once
// The code-to-name lists the attendance window's grids translate their code columns with:
// employees (Base06), leave types (Holi01), cancellation reasons (Canc01) and leave-rule sets
// (Syst03), in table order.
#include "platform/values/Outcome.h"

#include <QList>
#include <QString>
#include <optional>

class Database;
class GridColumn;

struct CodeName {
    QString code;
    QString name;
};

namespace CodeNames {

enum class List { Employees, LeaveTypes, CancelReasons, RuleSets };

// Every code with its name; a failure when the table cannot be read.
ValueOutcome<QList<CodeName>> Read(Database& db, List list);
// The first employee with exactly this code, or nullopt when there is none; a failure when
// Base06 cannot be read.
ValueOutcome<std::optional<CodeName>> Employee(Database& db, const QString& empNo);

// Makes a grid column show the name of each code it holds: its value items become the codes
// with their names, translation on.
void Translate(GridColumn& column, const QList<CodeName>& codes);

}  // namespace CodeNames
