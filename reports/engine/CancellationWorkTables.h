#pragma once
// The work tables the cancellation reports print from, each rebuilt whole in one transaction:
// View01, the cancelled punch slots per employee and reason in a period (E01, E03, E04), and
// View03, the cancellation rows of a period with reason names in place of codes (E02).
// Only employees still employed and within the employee and unit ranges take part.
#include "reports/engine/SelectionFormulas.h"

#include <QDate>
#include <QString>
#include <QStringList>

class Database;

struct CancellationCriteria {
    CodeRange employees, units;
    DateRange period;
    QStringList reasons;  // the exact codes of the checked reasons
};

namespace CancellationWorkTables {

enum class CountReport { E01, E03, E04 };

inline const QString kThresholdNotNumberText = QStringLiteral("註銷次數必須是數字");
// The E03 threshold: any number that a count column can be compared with.
inline constexpr double kLeastThreshold = -2147483648.0;
inline constexpr double kMostThreshold = 2147483647.0;

// A failure leaves the table as it was.
using Outcome = ::Outcome;

// E01: one row per employee and chosen reason with at least one slot cancelled in the period.
// E03: the same rows with CnlTimes at least `threshold` (a number), those of count 0 included
//      when the threshold allows it.
// E04: the E01 counts beside AddUpTimes, the slots from 1 January of `today`'s year to the
//      period end; rows where both are 0 are left out.
Outcome RebuildCounts(Database& db, CountReport report, const CancellationCriteria& criteria,
                      const QString& threshold = QString(), const QDate& today = QDate::currentDate());

// E02: the cancellation rows of the period with a chosen reason in any slot; each slot's code is
// replaced, once, by its reason's name where the code is a reason's.
Outcome RebuildDetails(Database& db, const CancellationCriteria& criteria);

}  // namespace CancellationWorkTables
