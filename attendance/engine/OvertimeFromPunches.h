#pragma once
// Turns each employee's function-key-1 punches (class "081") of the staged day into overtime
// rows: two punches to a row with the whole hours between them, a lone punch as a row of its own.
#include "platform/values/Outcome.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <functional>

class Database;

struct OvertimeRow {
    QString empNo;
    QTime begTime;
    QTime endTime;  // invalid for a lone punch
    int overHours = 0;

    bool operator==(const OvertimeRow&) const = default;
};

struct OvertimeOutcome : Outcome {
    int employees = 0;
    int rows = 0;
};

class OvertimeFromPunches {
public:
    explicit OvertimeFromPunches(Database& db);

    // The whole hours of overtime from begin to end: the minutes by hour and minute, an end
    // earlier than the begin counting into the next day, the fraction of an hour dropped.
    static int WholeHours(const QTime& begin, const QTime& end);

    // The rows of one employee's distinct punch times, ascending.
    static QList<OvertimeRow> PairPunches(const QString& empNo, const QList<QTime>& times);

    // Reads AtteTemp, writes Over01; employeeDone is called once per employee handled.
    OvertimeOutcome ImportOvertime(const QDate& day, const std::function<void()>& employeeDone = {});

private:
    Database& m_db;
};
