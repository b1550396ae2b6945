#pragma once
// The picture buttons of the working windows and of the settings and accounts windows: a small square button carrying a
// picture for its command, the command's name as its tool tip and no caption.
#include <QString>

class QToolButton;
class QWidget;

namespace CommandPictures {
// A button for the command named by its tool tip ("新增資料", "修改", "刪除", "取消", "存檔",
// "首筆", "上一筆", "下一筆", "末筆", "離開", "讀取記錄", "查詢", "清除打卡記錄", "更新", "列印"); objectName is "<name>_<index>".
QToolButton* makeButton(QWidget* parent, const QString& toolTip, const QString& name, int index);
}
