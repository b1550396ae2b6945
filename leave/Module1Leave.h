#pragma once
// The leave procedures of Module1 around the shared variables of services/Module1.h (BusNo, the
// standard times of the day, HoliDeduct); the computation itself is the leave engine's.
// Nothing here shows a message: a failure is described in *error for the caller to show.
#include "platform/data/EditMode.h"
#include "services/Module1.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

namespace Module1 {

// BusNo as its twelve-digit text.
QString BusNoText();
// The next application number of today as twelve-digit text; "" when the day's numbers are used
// up or the database fails, with *error saying which.
QString NextBusNo(QString* error = nullptr);
// Whether the employee has leave on one of the days: while changing under another number than
// BusNo, while adding under any number, BusNo's included; while browsing never. A database
// failure gives nullopt.
std::optional<bool> HasLeaveOnDays(const QString& empNo, const QDate& fromDate, const QDate& toDate, EditMode editMode,
                                   QString* error = nullptr);
// Total whole hours of a leave by the per-day rules; nullopt when it is refused (an unknown leave
// code, a day without usable standard times, a span too long) or the database fails.
std::optional<int> CalcLeaveHours(const QString& empNo, const QString& holiNo, const QDate& fromDate,
                                  const QDate& toDate, const QTime& begTime, const QTime& endTime,
                                  QString* error = nullptr);
// Writes the leave-day rows numbered BusNo by the same rules, in the caller's transaction when
// there is one, otherwise in one of its own; false (and nothing written) on a refusal or failure.
bool SaveLeaveDays(const QString& empNo, const QString& holiNo, const QDate& fromDate, const QDate& toDate,
                   const QTime& begTime, const QTime& endTime, QString* error = nullptr);
// Sets HoliDeduct; an unknown code leaves it as it was and returns false with
// "無此假別代碼,請重新輸入......" in *error.
bool LoadHoliDeduct(const QString& holiNo, QString* error = nullptr);
// Sets StdT1..StdT4, HasSchedule and DayTimeNo for the employee's day; false, leaving them as they
// were, when the day has no usable standard times or the database fails.
bool LoadStdTimes(const QDate& day, const QString& empNo, QString* error = nullptr);
// Minutes to whole hours rounded up (1..60 -> 1).
int CeilHours(int minutes);

}  // namespace Module1
