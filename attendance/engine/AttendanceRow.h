#pragma once
// One evaluation row (the 43 shared columns of AtteTemp1, Atte02 and Atte03) and one View02 row,
// held in memory while a day is evaluated. Times are seconds of the day, kNoTime where empty.
#include <QDate>
#include <QString>
#include <array>

inline constexpr int kNoTime = -1;
inline constexpr int kListSize = 12;

struct AttendanceRow {
    QString EmpNo;
    QString TimeNo;
    QDate UseDate;
    std::array<int, 4> Time{kNoTime, kNoTime, kNoTime, kNoTime};  // Time1..Time4
    std::array<bool, 4> FT{}, FH{}, FC{}, F{};                     // index slot - 1
    bool Expt = false;
    int DelayF = 0;
    int Cushion1 = 0, Cushion3 = 0, Delay1 = 0, Delay3 = 0, Earlier2 = 0, Earlier4 = 0;
    std::array<int, kListSize> T = filledList();  // T1..T12: punches assigned to no slot

    static constexpr std::array<int, kListSize> filledList()
    {
        std::array<int, kListSize> list{};
        list.fill(kNoTime);
        return list;
    }
    bool operator==(const AttendanceRow&) const = default;
};

struct PunchViewRow {
    QString EmpNo;
    QDate UseDate;
    std::array<int, kListSize> T = AttendanceRow::filledList();  // the day's punches in time order
    bool operator==(const PunchViewRow&) const = default;
};
