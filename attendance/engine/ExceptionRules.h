#pragma once
// The steps that finish an employee's attendance row after its punches are placed: leave coverage,
// cancellation coverage, grace/late/early-leave minutes and the exception flags. Flags are only ever
// set (the code-"14" leave rule excepted) and minutes only written when above 0, so a row under
// re-evaluation keeps what these steps do not touch.
#include "AttendanceRow.h"
#include "TimeSlotSettings.h"

#include <QString>
#include <array>
#include <vector>

// A Holi04 row of the employee's day; times are seconds of the day, kNoTime where empty.
struct LeaveDay {
    QString HoliNo;
    int BegTime = kNoTime;
    int EndTime = kNoTime;
};

// A Canc02 row of the employee's day: which punch slots carry a reason code.
struct CancelDay {
    std::array<bool, 4> reason{};
};

namespace ExceptionRules {

inline const QString kSplitLeaveCode = QStringLiteral("14");

// Leave slot (1..4) of a time of day in seconds, 0 when it lies in no leave interval.
int LeaveIntervalOf(int seconds, int StdT1, int StdT2, int StdT3, int StdT4);

// Marks FH1..FH4; the leave days in the order the database returns them. False when a leave day
// has no begin or end time, which cannot be placed.
bool ApplyLeaveCoverage(AttendanceRow& row, const std::vector<LeaveDay>& leaves,
                        int StdT1, int StdT2, int StdT3, int StdT4);
void ApplyCancelCoverage(AttendanceRow& row, const std::vector<CancelDay>& cancels);
void ComputeLateEarly(AttendanceRow& row, const TimeSlotSettings& settings);
void FlagExceptions(AttendanceRow& row, int CardType);

// Slots that must have a punch, and slots that get late and early minutes (1..4).
std::vector<int> RequiredSlots(int CardType);
std::vector<int> MinuteSlots(int ElstType, int CardType);

// The four steps in their order. False when a leave day cannot be placed.
bool FinishRow(AttendanceRow& row, const TimeSlotSettings& settings, const std::vector<LeaveDay>& leaves,
               const std::vector<CancelDay>& cancels);

}  // namespace ExceptionRules
