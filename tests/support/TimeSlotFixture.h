#pragma once
// A time slot for the evaluation's tests: standard times 08:00, 12:00, 13:00, 17:00, windows from
// 06:00 to 12:40 and 12:41 to 22:00, every minute field distinct so that each bound shows its source.
#include "attendance/engine/TimeSlotSettings.h"

inline TimeSlotSettings standardTimeSlot(int elstType = 0, int cardType = 4)
{
    TimeSlotSettings s;
    s.TimeNo = "A";
    s.ElstType = elstType;
    s.CardType = cardType;
    s.StrIn1 = 6 * 60;
    s.StdT1 = 8 * 60;
    s.StdT2 = 12 * 60;
    s.EndOut2 = 12 * 60 + 40;
    s.StrIn3 = 12 * 60 + 41;
    s.StdT3 = 13 * 60;
    s.StdT4 = 17 * 60;
    s.EndOut4 = 22 * 60;
    s.ElstMin = 30;
    s.Cushion = 5;
    s.Delay = 10;
    s.Earlier = 15;
    s.Cushion1 = 3;
    s.Delay1 = 7;
    s.Earlier1 = 20;
    s.StdC1 = s.StdC2 = s.StdC3 = s.StdC4 = true;
    return s;
}
