#pragma once
// What the application entry shows of the employee whose code is typed: the name, the twelve
// leave balances in days.hours and the names of the employee's title, class, unit and employment
// type. A name whose code has no row is left out, so the window keeps what it showed there.
#include "leave/engine/LeaveBalances.h"

#include <QString>
#include <array>
#include <optional>

class Database;

struct ApplicationEmployee {
    QString EmpName;
    // In the order of LeaveBalances::kTriples, granted, used and remaining of each: as shown,
    // an empty amount as "0".
    std::array<QString, 12> balances;
    std::optional<QString> Title, ClassName, Unit, WorkType;

    // The first employee with exactly this code; nullopt when there is none, a failure when the
    // tables cannot be read.
    static ValueOutcome<std::optional<ApplicationEmployee>> Read(Database& db, const QString& empNo);
};
