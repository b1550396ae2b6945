#pragma once
// The tab control of the working windows.
// What windows may rely on:
// - Tab() is the current tab (0-based); setTab() selects a tab, also a disabled one, so another
//   window can choose the tab a window opens on. Tabs() is the number of tabs.
// - TabEnabled(i) / setTabEnabled(i, on) by index.
// - Click(previous tab) fires after every change of the current tab, by the user or by setTab,
//   never for a set to the tab already current, and not while the first tab is being added.
// - A mouse click on a tab puts the focus into the first field of that tab in the tab order, once
//   the tab is current and Click has been answered (on the tab already current only when the
//   focus is not in it already); a tab without a field that takes the focus leaves it where it is.
#include <QTabWidget>

class TabControl : public QTabWidget {
    Q_OBJECT
public:
    explicit TabControl(QWidget* parent = nullptr);

    int Tab() const { return currentIndex(); }
    void setTab(int tab) { setCurrentIndex(tab); }
    int Tabs() const { return count(); }
    bool TabEnabled(int tab) const { return isTabEnabled(tab); }

signals:
    void Click(int previousTab);

private:
    int m_current = -1;
};
