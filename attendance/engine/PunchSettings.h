#pragma once
// The settings the punch import reads from the settings row each time it starts, so that a
// change made in the settings window applies to the next import.
#include "platform/values/Outcome.h"

#include <QString>

class Database;

struct PunchSettings : Outcome {  // a failure says why the settings cannot be used
    QString handPath;   // folder where the file dialog starts
    int lenEmpNo = 0;   // characters of an employee code, 1 or more
    int intervalSec = 0;  // 0 to 255

    static PunchSettings Read(Database& db);
};
