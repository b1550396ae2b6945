/*
 * Keeps the pair of times that the shown hours belong to, and tells whether a new pair calls for
 * computing the hours again.
 */
#include "overtime/engine/OvertimeEntryHours.h"

void OvertimeEntryHours::showTimes(const QTime& begin, const QTime& end)
{
    m_begin = begin;
    m_end = end;
}

bool OvertimeEntryHours::followTimes(const QTime& begin, const QTime& end)
{
    if (!begin.isValid() || !end.isValid()) return false;
    if (begin == m_begin && end == m_end) return false;
    showTimes(begin, end);
    return true;
}
