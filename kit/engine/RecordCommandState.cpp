#include "kit/engine/RecordCommandState.h"

namespace RecordCommand {

QString toolTip(int index)
{
    static const char16_t* const tips[kCount] = {u"新增資料", u"修改", u"刪除", u"取消", u"存檔", u"查詢", u"首筆",
                                                 u"上一筆",   u"下一筆", u"末筆", u"更新", u"列印", u"離開"};
    if (index < 0 || index >= kCount) return {};
    return QString::fromUtf16(tips[index]);
}

}  // namespace RecordCommand

std::array<bool, RecordCommand::kCount> RecordCommandState::enabled(int editMode, int rowCount, bool queryOffered)
{
    using namespace RecordCommand;
    std::array<bool, kCount> on{};
    if (editMode != 0) {
        on[Cancel] = on[Store] = true;
        return on;
    }
    const bool rows = rowCount > 0;
    on[AddNew] = on[Refresh] = on[Print] = on[Exit] = true;
    on[Edit] = on[Delete] = on[First] = on[Previous] = on[Next] = on[Last] = rows;
    on[Query] = rows && queryOffered;
    return on;
}

QString RecordCommandState::counterText(int position, int rowCount)
{
    return QStringLiteral("資料錄:%1/%2").arg(position + 1).arg(rowCount);
}

QString RecordCommandState::editModeText(int editMode)
{
    if (editMode == 1) return QStringLiteral("修改資料");
    if (editMode == 2) return QStringLiteral("新增資料");
    return {};
}
