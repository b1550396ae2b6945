#pragma once
// When the overtime entry's hours follow its times. Leaving the end computes the hours anew once
// the start or the end differs from the times the hours shown belong to: those of the row as it
// was shown, or those the hours were last computed from. Passing through the times of a stored
// record leaves its hours as stored, a correction once typed into them included; a time changed,
// even changed back afterwards, gives hours that fit the times shown.
#include <QTime>

class OvertimeEntryHours {
public:
    // The hours shown belong to these times: a row was shown, or a new one begun.
    void showTimes(const QTime& begin, const QTime& end);
    // On leaving the end: whether the hours are to be computed from these times, which they then
    // belong to. Never while a time is empty.
    bool followTimes(const QTime& begin, const QTime& end);

private:
    QTime m_begin;
    QTime m_end;
};
