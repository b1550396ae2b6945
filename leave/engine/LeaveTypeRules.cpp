/*
 * Checks a leave-type or granting-rule entry field by field against the limits of the stored
 * columns, and returns the first refusal with that field's index and a message naming its caption.
 * Text fields are measured with SqlValue::characterCount against a fixed length. Whole-number
 * fields must be empty, or a number that fits an int with no blanks around it. The file also
 * supplies the condition and order of the joined rules view.
 */
#include "leave/engine/LeaveTypeRules.h"

#include "platform/data/SqlValue.h"

#include <array>
#include <limits>

namespace LeaveTypeRules {

namespace {

// The value is held by reference, so each check array must be built from an entry that lives at
// least as long as the array.
struct TextField {
    const QString& value;
    const char16_t* caption;
    int length;
};

struct WholeField {
    const QString& value;
    const char16_t* caption;
};

std::optional<QString> tooLong(const TextField& field)
{
    if (SqlValue::characterCount(field.value) <= field.length) return std::nullopt;
    return QStringLiteral("【%1】最多 %2 個字元,請重新輸入").arg(QString::fromUtf16(field.caption)).arg(field.length);
}

// An empty field stores nothing; anything else must be a whole number the column can hold.
std::optional<QString> notWhole(const WholeField& field)
{
    const QString& text = field.value;
    if (text.isEmpty()) return std::nullopt;
    // The range is exactly that of int, so any value outside it is refused as not whole.
    constexpr SqlValue::NumberRange kWholeColumn{std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), false};
    // Blanks around the digits are refused too: the clerk sees them as part of the value.
    if (text == text.trimmed() && SqlValue::readTypedNumber(text, kWholeColumn)) return std::nullopt;
    return QStringLiteral("【%1】須為整數,請重新輸入").arg(QString::fromUtf16(field.caption));
}

}  // namespace

std::optional<Refusal> refusal(const LeaveTypeEntry& entry)
{
    // The indices follow the entry's member order: holiNo is 0, holiType 1 and memo 2. A
    // three-character holiNo is refused as field 0 before the other fields are looked at.
    const std::array<TextField, 3> texts{{{entry.holiNo, u"假別代碼", 2}, {entry.holiType, u"假別", 10}, {entry.memo, u"備註", 20}}};
    for (int i = 0; i < int(texts.size()); ++i)
        if (auto message = tooLong(texts[i])) return Refusal{i, *message};
    return std::nullopt;
}

std::optional<Refusal> refusal(const GrantingRuleEntry& entry)
{
    const std::array<TextField, 2> codes{{{entry.suitNo, u"適用辦法", 1}, {entry.holiNo, u"假別代碼", 2}}};
    for (int i = 0; i < int(codes.size()); ++i)
        if (auto message = tooLong(codes[i])) return Refusal{i, *message};
    const std::array<WholeField, 3> numbers{
        {{entry.yearBeg, u"休假年資(起)"}, {entry.yearEnd, u"休假年資(迄)"}, {entry.days, u"可休日數"}}};
    for (int i = 0; i < int(numbers.size()); ++i)
        if (auto message = notWhole(numbers[i])) return Refusal{int(codes.size()) + i, *message};
    return std::nullopt;
}

// EXISTS tests only filter Holi02, so each rule appears at most once, even when several matching
// rows exist in Holi01 or Syst03.
QString joinedRulesWhere()
{
    return QStringLiteral(
        "WHERE EXISTS (SELECT 1 FROM Holi01 WHERE Holi01.HoliNo = Holi02.HoliNo) "
        "AND EXISTS (SELECT 1 FROM Syst03 WHERE Syst03.SuitNo = Holi02.SuitNo) ORDER BY rowid");
}

}  // namespace LeaveTypeRules
