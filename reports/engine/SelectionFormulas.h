#pragma once
// The record-selection formulas of the reports, built from the criteria of each tab. Every typed
// text enters as a quoted literal and every date as date(y, m, d), through the formula builder.
#include "platform/values/Outcome.h"

#include <QDate>
#include <QString>
#include <QStringList>

struct CodeRange {
    QString from, to;  // the range boxes' texts, compared as text, both included
};

struct DateRange {
    QDate start, end;  // the pickers' dates; invalid when a picker holds none
};

// A failure's message is shown titled "Quorin".
struct FormulaOutcome : Outcome {
    QString formula;
};

// The card-slot choice of the exception reports: 0 all four slots, 1 to 4 one punch slot.
enum class CardSlot { AllDay = 0, Slot1, Slot2, Slot3, Slot4 };

namespace SelectionFormulas {

inline const QString kMissingDateText = QStringLiteral("報表所需的日期未輸入");
inline const QString kMonthNotWholeText = QStringLiteral("月份必須是整數");
// The a09 month: a whole number without a sign, up to what the formula's whole numbers hold.
inline constexpr double kMostMonth = 2147483647;

QString CodeBetween(const QString& table, const QString& column, const CodeRange& range);
QString DateBetween(const QString& table, const QString& column, const DateRange& range);
QString StillEmployed();  // isnull({Base06.LeaveDate})

// Tab 0, a01 to a11.
struct MasterDataCriteria {
    DateRange hired, left;
    CodeRange classes, units, employees;
    QString month;
};
FormulaOutcome MasterData(const QString& code, const MasterDataCriteria& criteria);

// Tab 1, B01 to B03.
struct ScheduleCriteria {
    DateRange days;
    CodeRange employees, units;
};
FormulaOutcome Schedule(const QString& code, const ScheduleCriteria& criteria);

// Tab 2, C01 to C10.
struct AttendanceCriteria {
    DateRange days;
    CodeRange employees, units, workTypes;
    CardSlot cardSlot = CardSlot::AllDay;
};
FormulaOutcome Attendance(const QString& code, const AttendanceCriteria& criteria);

// Tab 3, D01 to D06. leaveTypes are the exact codes of the checked items.
struct LeaveCriteria {
    DateRange days;
    CodeRange employees, units, workTypes;
    QStringList leaveTypes;
};
FormulaOutcome Leave(const QString& code, const LeaveCriteria& criteria);

// Tab 5, F01 to F04: one formula for all four.
struct OvertimeCriteria {
    DateRange days;
    CodeRange employees, units, workTypes;
};
FormulaOutcome Overtime(const OvertimeCriteria& criteria);

}  // namespace SelectionFormulas
