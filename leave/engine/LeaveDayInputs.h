#pragma once
// What the leave-day split reads from the database: an employee's standard times day by day
// (the schedule Rule03 joined to the time slots Base04) and a leave type's deduction flag
// (Holi01). Reads only; a failure is described in the text the user is shown.
#include "leave/engine/LeaveDaySplit.h"

#include "platform/data/Database.h"
#include "platform/values/Outcome.h"

#include <QDate>
#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <optional>
#include <vector>

// Reads standard times for one employee and span after another. The time slots are read once, when
// the reader is made, so a batch over many employees reads them once.
class StandardTimesReader {
public:
    explicit StandardTimesReader(Database& db);
    bool ok() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }

    // The standard times of each day from `from` to `to` (none when `from` is after `to`). A day
    // whose time slot (its own, or the first one when it has none) lacks one of its four standard
    // times, or a table without any time slot, refuses, naming the day and the slot.
    ValueOutcome<std::vector<DayStandardTimes>> Span(const QString& empNo, const QDate& from, const QDate& to);
    ValueOutcome<DayStandardTimes> Day(const QString& empNo, const QDate& day);

private:
    struct Slot {
        QString TimeNo;
        QTime StdT1, StdT2, StdT3, StdT4;
        bool complete() const;
    };
    ValueOutcome<DayStandardTimes> timesOf(const Slot* slot, bool scheduled, const QDate& day) const;

    Database& m_db;
    QString m_error;
    std::vector<Slot> m_slots;          // in the table's order; the first serves days without a slot
    QHash<QString, int> m_slotByCode;   // the first slot of each code
    QSqlQuery m_schedule;
};

namespace LeaveTypes {

struct Deduction {
    bool known = false;    // the code has a Holi01 row
    bool deducts = false;  // its flag "扣除假日", of the first row in the table's order
};
ValueOutcome<Deduction> ReadDeduction(Database& db, const QString& holiNo);

inline const QString kUnknownLeaveCode = QStringLiteral("無此假別代碼,請重新輸入......");

}  // namespace LeaveTypes
