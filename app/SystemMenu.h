#pragma once
// The main window's system menu as a small model: items addressed by command, of which the main
// window honours Close (its close box and every close request follow whether Close is present).
// Maximize is never offered: the main window removes it when the menu is captured.
#include <QList>
#include <QString>

class SystemMenu {
public:
    static constexpr int kSize = 0xF000;
    static constexpr int kMove = 0xF010;
    static constexpr int kMinimize = 0xF020;
    static constexpr int kMaximize = 0xF030;
    static constexpr int kClose = 0xF060;
    static constexpr int kRestore = 0xF120;

    struct Item {
        int command;
        QString text;
    };

    SystemMenu();  // the menu a new frame window starts with

    bool contains(int command) const { return count(command) > 0; }
    int count(int command) const;
    // The text of the item with this command, or "" when there is none.
    QString menuString(int command) const;
    // Removes the first item with this command; false when there was none.
    bool remove(int command);
    void append(int command, const QString& text);
    const QList<Item>& items() const { return m_items; }

private:
    QList<Item> m_items;
};
