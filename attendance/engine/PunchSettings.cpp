/*
 * Reads the first settings row of Syst01 into a PunchSettings. A query error, a missing row, any
 * empty column, or a number out of range becomes a failure whose message names the cause.
 */
#include "attendance/engine/PunchSettings.h"

#include "platform/data/Database.h"
#include "platform/data/SqlValue.h"

namespace {

PunchSettings failed(const QString& why)
{
    return Outcome::failure<PunchSettings>(QStringLiteral("系統設定無法讀取: %1").arg(why));
}

}  // namespace

PunchSettings PunchSettings::Read(Database& db)
{
    QString error;
    // Rows come in rowid order with LIMIT 1, so if the table holds several rows, only the one with
    // the lowest rowid counts.
    const SqlRows rows = db.query(
        QStringLiteral("SELECT HandPath, LenEmpNo, IntervalSec FROM Syst01 ORDER BY rowid LIMIT 1"), {}, &error);
    if (!error.isEmpty()) return failed(error);
    if (rows.isEmpty()) return failed(QStringLiteral("沒有系統設定資料。"));
    const QVariantList& row = rows.first();
    if (row.at(0).isNull()) return failed(QStringLiteral("未設定打卡資料路徑。"));
    if (row.at(1).isNull()) return failed(QStringLiteral("未設定員工代碼長度。"));
    if (row.at(2).isNull()) return failed(QStringLiteral("未設定功能鍵間隔秒數。"));

    PunchSettings settings;
    settings.handPath = SqlValue::toText(row.at(0));
    const qint64 length = SqlValue::toWhole(row.at(1));
    const qint64 interval = SqlValue::toWhole(row.at(2));
    // An employee code of no characters would make every card the same employee.
    if (length < 1 || length > 32767) return failed(QStringLiteral("員工代碼長度 %1 不正確。").arg(length));
    if (interval < 0 || interval > 255)
        return failed(QStringLiteral("功能鍵間隔秒數 %1 超出 0 到 255。").arg(interval));
    // These casts cannot narrow, because both values were checked above against bounds that fit in
    // an int.
    settings.lenEmpNo = static_cast<int>(length);
    settings.intervalSec = static_cast<int>(interval);
    return settings;
}
