/*
 * Maps a command's tool tip to one of the style's standard pictures and builds the small square
 * tool button that carries it. Only the tool tip chooses the picture, so a button whose tip has no
 * table entry gets no icon but still gets its tip, object name and 25 by 25 size.
 */
#include "services/CommandPictures.h"

#include <QStyle>
#include <QToolButton>

namespace CommandPictures {

namespace {

QStyle::StandardPixmap pictureOf(const QString& toolTip)
{
    static const struct {
        const char16_t* tip;
        QStyle::StandardPixmap picture;
    } pictures[] = {
        {u"新增資料", QStyle::SP_FileIcon},          {u"修改", QStyle::SP_FileDialogContentsView},
        {u"刪除", QStyle::SP_TrashIcon},             {u"取消", QStyle::SP_DialogCancelButton},
        {u"存檔", QStyle::SP_DialogSaveButton},      {u"首筆", QStyle::SP_MediaSkipBackward},
        {u"上一筆", QStyle::SP_MediaSeekBackward},   {u"下一筆", QStyle::SP_MediaSeekForward},
        {u"末筆", QStyle::SP_MediaSkipForward},      {u"離開", QStyle::SP_DialogCloseButton},
        {u"讀取記錄", QStyle::SP_DialogOpenButton},  {u"查詢", QStyle::SP_FileDialogDetailedView},
        {u"清除打卡記錄", QStyle::SP_DialogResetButton}, {u"更新", QStyle::SP_BrowserReload},
        {u"列印", QStyle::SP_ComputerIcon},
    };
    for (const auto& p : pictures)
        if (toolTip == QString::fromUtf16(p.tip)) return p.picture;
    // SP_CustomBase stands for "no entry" here, and makeButton then sets no icon.
    return QStyle::SP_CustomBase;
}

}  // namespace

QToolButton* makeButton(QWidget* parent, const QString& toolTip, const QString& name, int index)
{
    auto* button = new QToolButton(parent);
    // For example, name "CtrlCmd" with index 4 gives the object name "CtrlCmd_4".
    button->setObjectName(name + QLatin1Char('_') + QString::number(index));
    button->setToolTip(toolTip);
    const QStyle::StandardPixmap picture = pictureOf(toolTip);
    if (picture != QStyle::SP_CustomBase) button->setIcon(button->style()->standardIcon(picture));
    button->setFixedSize(25, 25);
    return button;
}

}  // namespace CommandPictures
