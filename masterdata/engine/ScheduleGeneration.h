#pragma once
// Writes the daily schedule Rule03 for the employees and shift classes of the chosen ranges from
// each class's rotation, in one transaction: existing rows of a day are rewritten, a missing row is
// added for an employee still employed on that day (no leaving date, or leaving on or after it),
// and no row is ever deleted. For a class whose holiday flag is set, every holiday among the days
// the run covers (the start date to the end date, and on to the last day a completed cycle wrote)
// becomes a day off.
#include "platform/data/Database.h"
#include "platform/values/Outcome.h"

#include <QDate>
#include <QString>

struct ScheduleGenerationRequest {
    QString empFrom, empTo;  // employee code bounds, both included, compared as text
    QString clsFrom, clsTo;  // shift-class code bounds
    QDate start, end;
};

struct ScheduleGenerationResult : Outcome {
    int classes = 0;          // classes generated
    qint64 rowsAdded = 0;
    qint64 rowsRewritten = 0;
};

// Nothing of a failed run stays: the transaction is rolled back.
ScheduleGenerationResult GenerateSchedule(Database& db, const ScheduleGenerationRequest& request);
