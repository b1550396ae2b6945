#pragma once
// The holiday calendar Rule01: reading every holiday and toggling one day. Marking a day adds one
// row only when it has none; unmarking deletes every row of the day (a day stored twice included).
// Schedules already written are not touched: holidays reach them through the next generation.
#include "platform/data/Database.h"

#include <QDate>
#include <QList>
#include <optional>

namespace HolidayCalendar {

// Every holiday in table order; nullopt on a database failure, described in *error.
std::optional<QList<QDate>> ReadHolidays(Database& db, QString* error);

enum class Toggled { Marked, Unmarked };
// Marks the day as a holiday when it is not one, else unmarks it; nullopt on a failure.
std::optional<Toggled> ToggleHoliday(Database& db, const QDate& day, QString* error);

}  // namespace HolidayCalendar
