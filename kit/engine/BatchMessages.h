#pragma once
// The texts with which the seniority and entitlement batches explain why they stopped. Each says
// which employee and which value, and that no employee was changed (the batch is one transaction).
#include <QSqlError>
#include <QString>

namespace BatchMessages {

inline const QString kSeniority = QStringLiteral("休假年資");
inline const QString kEntitlement = QStringLiteral("可休天數");

// An employee's own value is empty: "員工【E001】的【初任公職日】沒有資料,無法計算休假年資,...".
QString missingValue(const QString& empNo, const QString& valueName, const QString& batchName);
// A band of the employee's granting rules has an empty year or day count.
QString incompleteBand(const QString& empNo, const QString& suitNo, const QString& holiNo,
                       const QString& valueName);
// The database refused to store the employee's new values.
QString rowRefused(const QString& empNo, const QString& description, const QString& batchName);
// An employee's update failed: the row's values refused (rowRefused), or the database itself
// failing (databaseFailure), which is no fault of that employee.
QString updateFailed(const QString& empNo, const QSqlError& error, const QString& batchName);
// The tables could not be read or the batch could not be committed.
QString databaseFailure(const QString& description, const QString& batchName);
// The settings row that names the leave types is missing.
QString noSettings();

}  // namespace BatchMessages
