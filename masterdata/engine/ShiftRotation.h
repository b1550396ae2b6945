#pragma once
// A shift class's rotation (up to six stages of a time slot, working days and rest days) and the
// days it lays out from a start date: every class begins its rotation on the start date, and a
// cycle once begun is completed even past the end date.
#include "platform/data/Database.h"
#include "platform/values/Outcome.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

// A stage's working or rest days: a whole number from 0 to a year and a day.
inline constexpr int kLongestStageDays = 366;
// The last day the schedule can hold.
inline const QDate kLastScheduleDay{9999, 12, 31};

struct RotationStage {
    QString timeNo;  // the time slot worked on the stage's working days
    int workDays = 0;
    int restDays = 0;
};

struct ShiftRotation {
    std::vector<RotationStage> stages;  // only the stages that name a time slot
    bool holidaysOff = false;           // the class's holiday flag, false without any stage
};

// One scheduled day: the time slot, or "" for a day off.
struct RotationDay {
    QDate day;
    QString timeNo;
};

// The days the rotation writes: whole cycles from start while a cycle begins on or before end.
// Empty when start is after end or a cycle would advance no day.
std::vector<RotationDay> rotationDays(const ShiftRotation& rotation, const QDate& start, const QDate& end);

// The last day rotationDays writes, or an invalid date when it writes none; computed without
// laying the days out, so a run that would pass kLastScheduleDay is refused before it starts.
QDate lastRotationDay(const ShiftRotation& rotation, const QDate& start, const QDate& end);

// Why a day count typed into a stage's column (TimeDay1..6, TimeRest1..6) cannot be stored, or
// nullopt: it is empty, or a whole number from 0 to kLongestStageDays.
std::optional<QString> stageDaysRefusal(const QString& column, const QString& typed);

// The rotation of class clsNo from its first Base05 row; a class without a row has no stage.
// A failure on a database failure, or a stored day count above kLongestStageDays.
ValueOutcome<ShiftRotation> ReadShiftRotation(Database& db, const QString& clsNo);
