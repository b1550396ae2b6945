#pragma once
// The "確定" and "取消" buttons of the shared dialogs. They are not auto-default, so that Enter
// in a field moves on instead of pressing one; Enter on a focused button presses it, once, as
// users of the old forms expect.
class QPushButton;
class QVBoxLayout;
class QWidget;

struct OkCancelButtons {
    QPushButton* ok = nullptr;      // objectName "CmdOk"
    QPushButton* cancel = nullptr;  // objectName "CmdCancel"

    // The two one above the other at the top of a column, as the lookups and the query options
    // place them beside their content.
    QVBoxLayout* column() const;
};

OkCancelButtons makeOkCancelButtons(QWidget* parent);
