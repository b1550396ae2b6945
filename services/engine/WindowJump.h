#pragma once
// The jumps between working windows: which command of which window opens which window on which
// tab. A tab of -1 leaves the target on the tab it opens with.
#include <QList>
#include <QString>
#include <optional>

struct WindowJump {
    int caller;
    QString command;
    int target;
    int tab;
};

const QList<WindowJump>& windowJumps();
// The jumps of one window, in table order.
QList<WindowJump> windowJumpsOf(int caller);
std::optional<WindowJump> findWindowJump(int caller, const QString& command);
