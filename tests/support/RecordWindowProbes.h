#pragma once
// What a test reads off a window with record tabs: the commands of a bar and the tabs of a tab
// control that are enabled, by index.
#include "kit/RecordCommandBar.h"
#include "platform/controls/TabControl.h"

#include <QList>
#include <QToolButton>

namespace RecordWindowProbes {

inline QList<int> enabledCommands(const RecordCommandBar& bar)
{
    QList<int> on;
    for (int i = 0; i < bar.count(); ++i)
        if (bar.CtrlCmd(i)->isEnabled()) on.append(i);
    return on;
}

inline QList<int> enabledTabs(const TabControl& tabs)
{
    QList<int> on;
    for (int i = 0; i < tabs.Tabs(); ++i)
        if (tabs.TabEnabled(i)) on.append(i);
    return on;
}

}  // namespace RecordWindowProbes
