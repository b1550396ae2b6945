#pragma once
// Application numbers (Holi03.BusNo, also Holi04.BusNo): twelve digits, the day of entry as
// yyyyMMdd followed by a sequence of four digits within that day, starting at 0001. The next
// number follows the day's highest, so a deleted highest number is given again.
#include "platform/data/Database.h"
#include "platform/values/Outcome.h"

#include <QDate>
#include <QString>
#include <optional>

namespace ApplicationNumbers {

inline constexpr int kDigits = 12;
inline constexpr int kLastOfDay = 9999;

// The next number of the day of entry `today`; a failure when the day's sequence is used up (its
// 10,000th number would run into the next day's, kSequenceUsedUp) or the database fails.
ValueOutcome<QString> Next(Database& db, const QDate& today);

// The number that follows `busNo` on the same day, or nullopt when it would be the 10,000th.
std::optional<QString> After(const QString& busNo);

// The number typed as the answer to "請輸入假單編號:", as the text an application would carry;
// nullopt unless the answer (blanks around it aside) is a whole number of at most twelve digits.
std::optional<QString> FromAnswer(const QString& answer);

inline const QString kSequenceUsedUp =
    QStringLiteral("今日的假單單號已用完(每日最多 9999 號),無法再新增假單。");

}  // namespace ApplicationNumbers
