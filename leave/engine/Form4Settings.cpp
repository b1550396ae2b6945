/*
 * Reads the first settings row by rowid into Form4Settings. It fails with a message when the query
 * fails, when there is no row, when one of the four leave codes is Null, or when the employee-code
 * length is Null or not a number.
 */
#include "leave/engine/Form4Settings.h"

#include "platform/data/Database.h"
#include "platform/data/SqlValue.h"

Form4Settings Form4Settings::Read(Database& db)
{
    QString failure;
    const SqlRows rows = db.query(
        QStringLiteral("SELECT ThisYearRest, LastYearRest, Leave, Sick, LenEmpNo FROM Syst01 ORDER BY rowid LIMIT 1"), {},
        &failure);
    if (!failure.isEmpty()) return Outcome::failure<Form4Settings>(failure);
    if (rows.isEmpty()) return Outcome::failure<Form4Settings>(QStringLiteral("系統設定資料不存在。"));
    const QVariantList& row = rows.first();
    for (int i = 0; i < 4; ++i) {
        if (row.at(i).isNull()) return Outcome::failure<Form4Settings>(QStringLiteral("系統設定的假別代碼不可為空值。"));
    }
    bool number = false;
    // A Null length sets 0 but leaves `number` false, so it fails like text that is not a number.
    // For example, "5" gives 5 and "5a" fails.
    const int length = row.at(4).isNull() ? 0 : SqlValue::toText(row.at(4)).toInt(&number);
    if (!number) return Outcome::failure<Form4Settings>(QStringLiteral("系統設定的員工代碼長度不是數字。"));
    Form4Settings settings;
    settings.thisYearRest = SqlValue::toText(row.at(0));
    settings.lastYearRest = SqlValue::toText(row.at(1));
    settings.leave = SqlValue::toText(row.at(2));
    settings.sick = SqlValue::toText(row.at(3));
    settings.lenEmpNo = length;
    return settings;
}
