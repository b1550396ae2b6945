#pragma once
// The counts per reason of one employee's cancellations over a period: View01 is rebuilt with one
// row per reason of Canc01 used at least once (CnlTimes = the punch slots cancelled with it from
// the first to the last day, both included), in the order of the reasons' first rows. Every code
// of Canc01 counts once, however many rows hold it; an empty code counts nothing, as an empty
// slot excuses nothing. The rebuild is one transaction: a failure leaves View01 as it was.
#include "platform/values/Outcome.h"

#include <QDate>
#include <QString>

class Database;

struct CancellationCountOutcome : Outcome {
    int reasons = 0;  // rows written to View01
};

namespace CancellationCounts {

CancellationCountOutcome Count(Database& db, const QString& empNo, const QDate& first, const QDate& last);

}  // namespace CancellationCounts
