#pragma once
// The entitlement batch: every employee's granted and remaining days of this year's vacation,
// personal leave and sick leave, from the granting rules Holi02 by rule set and leave seniority.
// One transaction: an employee or a band that cannot be used leaves every row as it was.
#include "kit/engine/BatchOutcome.h"

#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

class Database;

namespace EntitlementBatch {

// One row of Holi02 for a rule set and leave type: the half-open band [yearBegin, yearEnd) of
// seniority years and the days it grants. Null values stay Null so the batch can name them.
struct Band {
    QVariant yearBegin;
    QVariant yearEnd;
    QVariant days;
};

// The days granted at seniority x by bands in table order: the last band that contains x wins;
// none when no band does. Bands must be complete (no Null).
std::optional<long long> grantedDays(const std::vector<Band>& bands, long long seniority);

BatchOutcome Run(Database& db);

}  // namespace EntitlementBatch
