#pragma once
// The checks the settings row must pass before it is stored: the punch import and the leave
// balances cannot work with an employee-number length, an interval or a leave code they cannot use.
#include <QString>
#include <QStringList>

namespace SettingsCheck {

struct Entry {
    QString lenEmpNo;     // 1 to 10: the employee-code columns hold 10 characters
    QString intervalSec;  // 0 to 255
    QStringList leaveCodes;  // this year's, last year's annual leave, personal, sick: at most 2 characters
};

// The message to show, or "" when the entry may be stored.
QString problem(const Entry& entry);

}  // namespace SettingsCheck
