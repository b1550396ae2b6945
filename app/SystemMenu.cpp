/*
 * Keeps the menu as an ordered list of command and text pairs. Lookups scan from the front, so
 * when a command appears twice, menuString and remove act on the first match while count counts
 * both.
 */
#include "app/SystemMenu.h"

// The menu starts with six items, Close last, and the Close text carries its shortcut after a tab.
SystemMenu::SystemMenu()
    : m_items{{kRestore, QStringLiteral("還原(&R)")},  {kMove, QStringLiteral("移動(&M)")},
              {kSize, QStringLiteral("大小(&S)")},     {kMinimize, QStringLiteral("最小化(&N)")},
              {kMaximize, QStringLiteral("最大化(&X)")}, {kClose, QStringLiteral("關閉(&C)\tAlt+F4")}}
{
}

int SystemMenu::count(int command) const
{
    int n = 0;
    for (const Item& item : m_items)
        if (item.command == command) ++n;
    return n;
}

QString SystemMenu::menuString(int command) const
{
    for (const Item& item : m_items)
        if (item.command == command) return item.text;
    return {};
}

bool SystemMenu::remove(int command)
{
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        if (m_items[i].command == command) {
            m_items.removeAt(i);
            return true;
        }
    }
    return false;
}

void SystemMenu::append(int command, const QString& text) { m_items.append({command, text}); }
