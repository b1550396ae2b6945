#pragma once
// The status bar of a working window: 1 record counter, 2 edit-mode panel, 3 "CAPS", 4 "NUM",
// 5 "INS", 6 current time, 7 current date, 8 the exit panel "離開". A click on panel 8 closes the
// window only while the panel is raised; windows set it inset while a row is pending.
#include "platform/controls/StatusBar.h"

class RecordStatusBar : public StatusBar {
    Q_OBJECT
public:
    static constexpr int kCounterPanel = 1;
    static constexpr int kEditModePanel = 2;
    static constexpr int kExitPanel = 8;

    explicit RecordStatusBar(QWidget* parent = nullptr);

    void showCounter(int position, int rowCount);
    void setExitRaised(bool raised);
    bool exitRaised() const;

signals:
    // Panel 8 was clicked while raised: the window closes itself.
    void exitClicked();
};
