#pragma once
// The leave procedures of Module1 around the standard times of the day kept in services/Module1.h;
// the computation itself is the leave engine's.
// Nothing here shows a message: a failure is described in *error for the caller to show.
// busNo is the twelve-digit number of the application being added, edited, deleted or shown.
#include "leave/engine/LeaveDaySplit.h"
#include "platform/data/EditMode.h"
#include "services/Module1.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

namespace Module1 {

// The next application number of today as twelve-digit text; "" when the day's numbers are used
// up or the database fails, with *error saying which.
QString NextBusNo(QString* error = nullptr);
// Whether the employee has leave on one of the days: while changing under another number than
// busNo, while adding under any number, busNo's included; while browsing never. A database
// failure gives nullopt.
std::optional<bool> HasLeaveOnDays(const QString& busNo, const QString& empNo, const QDate& fromDate,
                                   const QDate& toDate, EditMode editMode, QString* error = nullptr);
// Total whole hours of a leave by the per-day rules; nullopt when it is refused (an unknown leave
// code, a day without usable standard times, a span too long) or the database fails.
std::optional<int> CalcLeaveHours(const QString& empNo, const QString& holiNo, const QDate& fromDate,
                                  const QDate& toDate, const QTime& begTime, const QTime& endTime,
                                  QString* error = nullptr);
// Writes the leave-day rows numbered busNo by the same rules, in the caller's transaction when
// there is one, otherwise in one of its own; false (and nothing written) on a refusal or failure.
bool SaveLeaveDays(const QString& busNo, const QString& empNo, const QString& holiNo, const QDate& fromDate,
                   const QDate& toDate, const QTime& begTime, const QTime& endTime, QString* error = nullptr);
// "扣除假日" of the leave type; nullopt for an unknown code, with "無此假別代碼,請重新輸入......" in
// *error, or a database failure.
std::optional<bool> LoadHoliDeduct(const QString& holiNo, QString* error = nullptr);
// The standard times of the employee's day, also kept in StdT1 and StdT4; nullopt, leaving those
// as they were, when the day has no usable standard times or the database fails.
std::optional<DayStandardTimes> LoadStdTimes(const QDate& day, const QString& empNo, QString* error = nullptr);
// Minutes to whole hours rounded up (1..60 -> 1).
int CeilHours(int minutes);

}  // namespace Module1
