#pragma once
// A working window that stands in for an area's window until that window is built: its tab
// control SSTab1 with the area's tab captions, a button for each jump the area's window offers,
// and the exit command "離開". Windows 1 to 6 open the shared connection when they load.
#include "services/WorkingWindow.h"

#include <QStringList>

class QPushButton;
class QTabWidget;

class PlaceholderWindow : public WorkingWindow {
    Q_OBJECT
public:
    PlaceholderWindow(int index, const QStringList& tabCaptions, QWidget* parent);

    QTabWidget* SSTab1 = nullptr;
    QPushButton* CmdExit = nullptr;
    // The jump buttons, captioned with their commands ("列印", "回異常處理", ...).
    QList<QPushButton*> jumpButtons;

    void Form_Load() override;
    void selectTab(int tab) override;
};
