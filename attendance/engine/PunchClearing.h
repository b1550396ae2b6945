#pragma once
// Removes old punch records: every Atte01 row up to and including a chosen day. The attendance,
// exception, punch-view and overtime rows derived from them stay.
#include "platform/values/Outcome.h"

#include <QDate>
#include <QString>

class Database;

struct PunchClearingOutcome : Outcome {
    int rowsDeleted = 0;
};

class PunchClearing {
public:
    explicit PunchClearing(Database& db);

    // The window treats a cancelled date dialog (PlaceholderDate) as no command and never calls this.
    PunchClearingOutcome ClearUpTo(const QDate& lastDay);
    // "<day>前之打卡資料已清除完畢!!", the day as yyyy/MM/dd.
    static QString ClearedMessage(const QDate& lastDay);

private:
    Database& m_db;
};
