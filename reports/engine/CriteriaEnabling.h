#pragma once
// Which criteria of a tab a chosen report uses: the enabling done when a report option is chosen,
// and the date fields a print reads.
#include <QList>
#include <QString>

namespace CriteriaEnabling {

enum class State { Keep, On, Off };

// Tab 0: the fields of a01 to a11 (a01 to a05 keep the leave-date masks as they are).
struct MasterData {
    State hireDates, leaveDates, classes, units, employees, month;
};
MasterData MasterDataFor(int option);

// Tab 2: the card-slot frame is shown for the exception reports C04 to C06.
bool CardSlotShownFor(int option);

// Tab 3: D05 reads the start date and the ranges, D06 the period and the first employee box.
struct Leave {
    bool leaveTypes;   // List1 and its label
    bool startDate;    // Mk4(0)
    bool endDate;      // Mk4(1)
    bool upperRanges;  // Combo4(1) to Combo4(5)
};
Leave LeaveFor(int option);

// Tab 4: the threshold box is enabled for E03 only.
bool ThresholdEnabledFor(int option);

// The date fields (0 first, 1 second, 2 and 3 the leave dates of tab 0) a report reads.
QList<int> DatesUsedBy(const QString& code);

}  // namespace CriteriaEnabling
