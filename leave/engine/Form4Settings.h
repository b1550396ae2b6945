#pragma once
// What the leave window reads of the settings row when it loads: the four leave codes that have
// balances (this year's and last year's vacation, personal and sick leave) and the length of
// employee codes. A missing row, a leave code that is Null or a length that is Null or not a
// number cannot be worked with: the load fails. An empty leave code is read as empty.
#include "platform/values/Outcome.h"

#include <QString>

class Database;

struct Form4Settings : Outcome {  // a failure says why the load fails
    QString thisYearRest, lastYearRest, leave, sick;
    int lenEmpNo = 0;

    static Form4Settings Read(Database& db);
};
