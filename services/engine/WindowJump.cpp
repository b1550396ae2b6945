#include "services/engine/WindowJump.h"

const QList<WindowJump>& windowJumps()
{
    static const QList<WindowJump> jumps{
        {1, QStringLiteral("列印"), 7, 0},       // master data → basic reports
        {3, QStringLiteral("假單管理"), 4, 2},   // attendance → leave application entry
        {3, QStringLiteral("註銷管理"), 5, 1},   // attendance → batch cancellations
        {3, QStringLiteral("加班管理"), 6, -1},  // attendance → overtime, on its first tab
        {3, QStringLiteral("報表管理"), 7, 2},   // attendance → attendance reports
        {3, QStringLiteral("列印"), 7, 2},
        {4, QStringLiteral("列印"), 7, 3},       // leave → leave reports
        {4, QStringLiteral("回異常處理"), 3, 2}, // back to the exception tab
        {5, QStringLiteral("回異常處理"), 3, 2},
        {5, QStringLiteral("列印"), 7, 4},       // cancellations → cancellation reports
        {6, QStringLiteral("列印"), 7, 5},       // overtime → overtime reports
        {6, QStringLiteral("回異常處理"), 3, 2},
    };
    return jumps;
}

QList<WindowJump> windowJumpsOf(int caller)
{
    QList<WindowJump> result;
    for (const WindowJump& jump : windowJumps())
        if (jump.caller == caller) result.append(jump);
    return result;
}

std::optional<WindowJump> findWindowJump(int caller, const QString& command)
{
    for (const WindowJump& jump : windowJumps())
        if (jump.caller == caller && jump.command == command) return jump;
    return std::nullopt;
}
