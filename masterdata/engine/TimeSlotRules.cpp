/*
 * Checks a time-slot entry in a fixed order: card type, flexible type, the eight times, then the
 * seven minute fields. The message returned names the first field at fault, using the name arrays,
 * whose order matches Entry's arrays.
 */
#include "masterdata/engine/TimeSlotRules.h"

namespace TimeSlotRules {

namespace {

// A whole number written with digits only, as the minute fields must hold.
std::optional<int> wholeNumber(const QString& text)
{
    // Nine digits at most keep toInt within int, as 999999999 is below 2^31 − 1. No sign is
    // accepted, so a value is never negative.
    if (text.isEmpty() || text.size() > 9) return std::nullopt;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    return text.toInt();
}

}  // namespace

int choiceIndex(const QString& hiddenText, int count)
{
    const std::optional<int> value = wholeNumber(hiddenText);
    // With count 5, "4" selects item 4, while "5", "-1", " 3" and "" give -1.
    return value && *value < count ? *value : -1;
}

const std::array<QString, 7>& minuteFieldNames()
{
    static const std::array<QString, 7> names{QStringLiteral("彈性"),     QStringLiteral("上午緩衝"), QStringLiteral("上午遲到"),
                                              QStringLiteral("上午早退"), QStringLiteral("下午緩衝"), QStringLiteral("下午遲到"),
                                              QStringLiteral("下午早退")};
    return names;
}

const std::array<QString, 8>& timeFieldNames()
{
    static const std::array<QString, 8> names{
        QStringLiteral("上午上班起始時間"), QStringLiteral("下午上班起始時間"), QStringLiteral("上午上班標準時間"),
        QStringLiteral("上午下班標準時間"), QStringLiteral("下午上班標準時間"), QStringLiteral("下午下班標準時間"),
        QStringLiteral("上午下班終止時間"), QStringLiteral("下午下班終止時間")};
    return names;
}

std::optional<QString> refusal(const Entry& entry)
{
    if (choiceIndex(entry.cardType, kCardTypes) < 0) return QStringLiteral("請選擇【打卡次數】");
    if (choiceIndex(entry.elstType, kFlexibleTypes) < 0) return QStringLiteral("請選擇【彈性類別】");
    for (std::size_t i = 0; i < entry.timeGiven.size(); ++i) {
        if (entry.timeGiven[i]) continue;
        // A time typed but not valid gets the input-error message; one never typed gets the blank
        // message.
        if (entry.timeTyped[i])
            return QStringLiteral("【%1】時間輸入錯誤,請輸入 00:00:00 到 23:59:59 的時間").arg(timeFieldNames()[i]);
        return QStringLiteral("【%1】不可空白,請輸入 00:00:00 到 23:59:59 的時間").arg(timeFieldNames()[i]);
    }
    for (std::size_t i = 0; i < entry.minutes.size(); ++i) {
        const std::optional<int> minutes = wholeNumber(entry.minutes[i]);
        // An empty minute field is refused like one above 59.
        if (!minutes || *minutes > 59)
            return QStringLiteral("【%1】須為 0 到 59 的分鐘數,請重新輸入").arg(minuteFieldNames()[i]);
    }
    return std::nullopt;
}

}  // namespace TimeSlotRules
