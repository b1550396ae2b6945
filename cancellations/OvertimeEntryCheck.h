#pragma once
// The check of an overtime record before it is stored: a known employee, a date that is a date,
// and hours that are a number. The window passes what its fields show.
#include <QDate>
#include <QString>
#include <optional>

class Database;

namespace OvertimeEntryCheck {

struct Entry {
    QString empNo;
    QDate typedDate;   // the date the field's entry forms (invalid when it forms none)
    QDate pickerDate;  // the date the row would store
    QString hours;
};

// The message refusing the entry ("錯誤訊息"), or nullopt when it may be stored.
std::optional<QString> refusal(Database& db, const Entry& entry);
// The hours as a number; nullopt for an empty text or one that is not a number.
std::optional<double> hoursOf(const QString& text);

inline const QString kNoEmployeeText = QStringLiteral("請輸入【員工代碼】");
inline const QString kUnknownEmployeeText = QStringLiteral("無此【員工代碼】,請重新輸入");
inline const QString kDateText = QStringLiteral("【加班日期】不是正確的日期,請重新輸入");
inline const QString kHoursText = QStringLiteral("【加班時數】必須是數字,請重新輸入");

}  // namespace OvertimeEntryCheck
