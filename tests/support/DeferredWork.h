#pragma once
// Lets the work a window deferred to the event loop run before a test asserts that it did nothing
// (a warning queued after a focus change, for one): a call queued now runs after all of it.
#include <QObject>
#include <QTest>
#include <QTimer>

inline bool runDeferredWork()
{
    QObject marker;  // its end takes the queued call with it should the wait time out
    bool reached = false;
    QTimer::singleShot(0, &marker, [&reached] { reached = true; });
    return QTest::qWaitFor([&reached] { return reached; }, 2000);
}
