/*
 * Builds each stop message by filling its %-placeholders with arg and appending one shared ending
 * saying that no employee was changed. updateFailed chooses between a row refusal and a database
 * failure from the SQL error.
 */
#include "kit/engine/BatchMessages.h"

#include "platform/data/SqlError.h"

namespace BatchMessages {

// Starts with a comma so that it continues the sentence it is appended to.
static const QString kNothingChanged = QStringLiteral(",所有員工的資料均未變更!");

QString missingValue(const QString& empNo, const QString& valueName, const QString& batchName)
{
    return QStringLiteral("員工【%1】的【%2】沒有資料,無法計算%3").arg(empNo, valueName, batchName) + kNothingChanged;
}

QString incompleteBand(const QString& empNo, const QString& suitNo, const QString& holiNo, const QString& valueName)
{
    // arg fills %1 to %5 in order, and the fifth is always the entitlement batch's name.
    return QStringLiteral("員工【%1】適用的給假規定(適用辦法【%2】,假別【%3】)有一筆【%4】沒有資料,無法計算%5")
               .arg(empNo, suitNo, holiNo, valueName, kEntitlement) +
           kNothingChanged;
}

QString rowRefused(const QString& empNo, const QString& description, const QString& batchName)
{
    return QStringLiteral("員工【%1】的%2無法存檔:%3").arg(empNo, batchName, description) + kNothingChanged;
}

QString updateFailed(const QString& empNo, const QSqlError& error, const QString& batchName)
{
    const QString description = SqlError::describe(error);
    // When SqlError::refusedValue holds, the message blames the employee's values; otherwise it
    // reports a database failure that names no employee.
    return SqlError::refusedValue(error) ? rowRefused(empNo, description, batchName)
                                         : databaseFailure(description, batchName);
}

QString databaseFailure(const QString& description, const QString& batchName)
{
    return QStringLiteral("無法計算%1:%2").arg(batchName, description) + kNothingChanged;
}

// Always names the entitlement batch.
QString noSettings()
{
    return QStringLiteral("找不到系統設定資料,無法計算%1").arg(kEntitlement) + kNothingChanged;
}

}  // namespace BatchMessages
