#pragma once
// The holiday calendar Rule01: reading every holiday and toggling one day. Marking a day adds one
// row only when it has none; unmarking deletes every row of the day (a day stored twice included).
// Schedules already written are not touched: holidays reach them through the next generation.
#include "platform/data/Database.h"
#include "platform/values/Outcome.h"

#include <QDate>
#include <QList>

namespace HolidayCalendar {

// Every holiday in table order.
ValueOutcome<QList<QDate>> ReadHolidays(Database& db);

enum class Toggled { Marked, Unmarked };
// Marks the day as a holiday when it is not one, else unmarks it, and says which.
ValueOutcome<Toggled> ToggleHoliday(Database& db, const QDate& day);

}  // namespace HolidayCalendar
