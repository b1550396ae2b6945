#pragma once
// The batch cancellation: one cancellation (a day and a reason code per punch slot) for many
// employees. Each chosen employee's rows of that day are replaced by one new row; the whole run
// is one transaction, so a failure leaves every employee's rows as they were.
#include "kit/engine/EmployeeRows.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>

class Database;

struct CancellationEntry {
    QDate day;
    std::array<QString, 4> reasons;  // CnlNo1 to CnlNo4 as typed; "" excuses nothing
    QString account;
    QDateTime stamp;  // TransDate of every row of the run
};

using CancellationBatchOutcome = EmployeeRowsOutcome;

namespace CancellationBatch {

CancellationBatchOutcome Run(Database& db, const QStringList& empNos, const CancellationEntry& entry);

}  // namespace CancellationBatch
