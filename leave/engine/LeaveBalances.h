#pragma once
// The leave balances kept on the employee (Base06): four triples of granted, used and remaining
// amounts in days.hours, each tied to a leave code of the settings row (Syst01). Only the batch
// leave books leave against them.
#include "platform/data/Database.h"
#include "platform/values/Outcome.h"

#include <QString>
#include <array>
#include <optional>

namespace LeaveBalances {

struct Triple {
    const char* settingsColumn;  // the Syst01 column naming the leave code
    const char* granted;
    const char* used;
    const char* remaining;
};

// In the order a leave code is matched against them: the first equal code wins.
inline constexpr std::array<Triple, 4> kTriples{{
    {"ThisYearRest", "ThisYearHD", "ThisYearUse", "ThisYearLeft"},
    {"LastYearRest", "LastYearHD", "LastYearUse", "LastYearLeft"},
    {"Leave", "LeaveHD", "LeaveUse", "LeaveLeft"},
    {"Sick", "SickHD", "SickUse", "SickLeft"},
}};

// The four leave codes of the settings row, in the order of kTriples.
struct Codes {
    std::array<QString, 4> codes;
    // The triple of a leave code (exact comparison), or nullptr when the code books no balance.
    const Triple* tripleOf(const QString& holiNo) const;
};
// Reads the first settings row.
ValueOutcome<Codes> ReadCodes(Database& db);

// One employee's amounts of a triple, in hours; an empty (Null) amount counts as 0.
struct Amounts {
    long long granted = 0;
    long long used = 0;
    long long remaining = 0;
};

// Whether a leave of `hours` fits the remaining balance; a leave equal to it fits.
inline bool Fits(const Amounts& balance, long long hours) { return hours <= balance.remaining; }

// The amounts after booking `hours`: used grows by them and remaining becomes granted less the
// new used, which may be negative.
inline Amounts Booked(const Amounts& balance, long long hours)
{
    const long long used = balance.used + hours;
    return {balance.granted, used, balance.granted - used};
}

inline const QString kBalanceExceeded = QStringLiteral("該假累計可請天數,已超過! 請檢查.....");

}  // namespace LeaveBalances
