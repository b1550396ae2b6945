#pragma once
// Evaluates one day of attendance on the database: reads the day's schedules, punches, leave
// days and cancellations with a few indexed queries, evaluates every employee in memory and
// writes AtteTemp1, Atte02, Atte03 and View02 in one transaction.
#include "platform/data/Database.h"
#include "platform/values/Outcome.h"

#include <QDate>
#include <QString>
#include <functional>

struct EvaluationOutcome : Outcome {
    int employees = 0;
    int exceptions = 0;
};

using EvaluationProgress = std::function<void(int done, int total)>;  // may be empty

class DayEvaluator {
public:
    // `inCaller` is how both commands stand in a transaction the caller holds open (see Transaction).
    explicit DayEvaluator(Database& db, Transaction::InCaller inCaller = Transaction::NestsInCaller);

    // Import mode: evaluates every employee scheduled on `day` from the punches staged in AtteTemp,
    // writing AtteTemp1, Atte02, Atte03 and View02. AtteTemp1 is expected empty (the import
    // empties it with the staging table); rows already there are neither changed nor copied.
    // `progress` is told of each employee as the rows are written.
    EvaluationOutcome EvaluateDay(const QDate& day, const EvaluationProgress& progress = {});

    // Re-evaluation mode (the "重新計算" command): recomputes that day's exception rows from
    // leave and cancellations; never reads punches again.
    EvaluationOutcome ReevaluateDay(const QDate& day);

    // Both run in a transaction of their own, or inside the caller's when there is one.

private:
    Database& m_db;
    Transaction::InCaller m_inCaller;
};
