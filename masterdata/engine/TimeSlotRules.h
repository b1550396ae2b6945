#pragma once
// What the time-slot page makes of its two hidden choice fields, and whether a time slot is
// complete enough to be stored: the evaluation cannot read a slot without a card type or
// flexible type, with a minute value missing or outside 0 to 59, or with one of its eight times
// missing, and would stop every punch import on it. Its code is checked as every row's code is
// (RowCodeCheck).
#include <QString>
#include <array>
#include <optional>

namespace TimeSlotRules {

inline constexpr int kCardTypes = 5;      // "免刷卡" to "4卡"
inline constexpr int kFlexibleTypes = 5;  // "無彈性" to "上午4 小時,下午4小時"

// The option or item a hidden field's text selects: its number when it is a whole number from 0
// to count - 1, else -1 (nothing selected).
int choiceIndex(const QString& hiddenText, int count);

// A time slot as typed on the page, before it is stored.
struct Entry {
    QString cardType;  // the hidden CardType field
    QString elstType;  // the hidden ElstType field
    // ElstMin, Cushion, Delay, Earlier, Cushion1, Delay1, Earlier1
    std::array<QString, 7> minutes;
    // StrIn1, StrIn3, StdT1 to StdT4, EndOut2, EndOut4: whether each holds a valid time of day,
    // and whether each holds anything typed at all (an incomplete or impossible time, 25:61:00)
    std::array<bool, 8> timeGiven{};
    std::array<bool, 8> timeTyped{};
};

// The names of the minute and time fields, in the order of Entry's arrays.
const std::array<QString, 7>& minuteFieldNames();
const std::array<QString, 8>& timeFieldNames();

// nullopt when the slot may be stored; otherwise the message naming the first field at fault.
std::optional<QString> refusal(const Entry& entry);

}  // namespace TimeSlotRules
