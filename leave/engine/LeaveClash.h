#pragma once
// Whether an employee already has leave on one of the days of an application: a day clashes when
// the employee has a leave-day row on it under another application number, so an application
// being edited never clashes with its own rows, and one moved onto another's day does. A new
// application has no rows of its own: it clashes with every row on its days, even one that
// carries the number it is about to get.
#include "platform/data/Database.h"
#include "platform/values/Outcome.h"

#include <QDate>
#include <QString>
#include <optional>

namespace LeaveClash {

// ownBusNo: the stored number of the application being edited, nullopt for a new one.
// Stops at the first clashing day. No day (from after to) never clashes.
ValueOutcome<bool> HasLeaveOnDays(Database& db, const QString& empNo, const QDate& from, const QDate& to,
                                  const std::optional<QString>& ownBusNo);

}  // namespace LeaveClash
