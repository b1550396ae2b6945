#pragma once
// The checks of an overtime record before it is stored: an employee who exists, a date (checked
// by the window's date pair, refused with kDateText) and hours that are a number. Each gives the
// message refusing the value ("錯誤訊息"), or nullopt when it may be stored.
#include <QString>
#include <optional>

class Database;

namespace OvertimeEntryCheck {

// An empty code, or one no employee has; a table that cannot be read refuses with its description.
std::optional<QString> employeeRefusal(Database& db, const QString& empNo);
std::optional<QString> hoursRefusal(const QString& hours);
// The hours as typed (SqlValue::readTypedNumber), from 0 to a whole day; nullopt for an empty
// text, one that is not a number, or hours outside that range.
std::optional<double> hoursOf(const QString& text);
inline constexpr double kMostHours = 24;

inline const QString kNoEmployeeText = QStringLiteral("請輸入【員工代碼】");
inline const QString kUnknownEmployeeText = QStringLiteral("無此【員工代碼】,請重新輸入");
inline const QString kDateText = QStringLiteral("【加班日期】輸入錯誤,請重新輸入");
inline const QString kHoursText = QStringLiteral("【加班時數】必須是數字,請重新輸入");
inline const QString kHoursRangeText = QStringLiteral("【加班時數】必須在 0 到 24 之間,請重新輸入");

}  // namespace OvertimeEntryCheck
