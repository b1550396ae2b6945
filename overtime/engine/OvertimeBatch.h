#pragma once
// The overtime batch: one overtime record (a day, a start and an end time, a number of hours)
// written for many employees at once, one Over01 row each with the operator and the time of the
// run, all in one transaction, so a failure writes nothing.
#include "kit/engine/EmployeeRows.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>

class Database;

struct OvertimeBatchEntry {
    QDate day;
    QTime begin;
    QTime end;
    double hours = 0;
    QString account;
    QDateTime stamp;  // TransDate of every row of the run
};

using OvertimeBatchOutcome = EmployeeRowsOutcome;

namespace OvertimeBatch {

OvertimeBatchOutcome Run(Database& db, const QStringList& empNos, const OvertimeBatchEntry& entry);

}  // namespace OvertimeBatch
