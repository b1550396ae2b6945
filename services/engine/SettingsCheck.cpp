#include "services/engine/SettingsCheck.h"

#include "platform/data/SqlValue.h"

#include <QRegularExpression>

namespace SettingsCheck {

namespace {

bool wholeNumberIn(const QString& text, int low, int high)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,4}$"));
    if (!digits.match(text).hasMatch()) return false;
    const int value = text.toInt();
    return value >= low && value <= high;
}

}  // namespace

QString problem(const Entry& entry)
{
    // A longer code than the employee-code columns hold would fail every day with function-key
    // overtime, far from this setting.
    if (!wholeNumberIn(entry.lenEmpNo, 1, 10)) return QStringLiteral("員工代碼長度必須是 1 到 10 的整數。");
    if (!wholeNumberIn(entry.intervalSec, 0, 255)) return QStringLiteral("間隔秒數必須是 0 到 255 的整數。");
    static const char16_t* const names[] = {u"休假代碼", u"去年保留休假", u"事假", u"病假"};
    for (int i = 0; i < entry.leaveCodes.size() && i < 4; ++i)
        if (SqlValue::characterCount(entry.leaveCodes.at(i)) > 2)
            return QStringLiteral("%1的假別代碼不可超過兩個字元。").arg(QString::fromUtf16(names[i]));
    return QString();
}

}  // namespace SettingsCheck
