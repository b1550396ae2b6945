#pragma once
// The settings of one time slot (one Base04 row) as the attendance evaluation reads them: times of
// day as whole minutes of the day (seconds dropped, an empty time counts as 00:00) and the minute
// fields as plain numbers of minutes.
#include "platform/values/Outcome.h"

#include <QString>
#include <QVariantList>

struct TimeSlotSettings {
    QString TimeNo;
    int CardType = 0;
    int StrIn1 = 0, StdT1 = 0, StdT2 = 0, EndOut2 = 0, StrIn3 = 0, StdT3 = 0, StdT4 = 0, EndOut4 = 0;
    int ElstMin = 0, ElstType = 0;
    int Cushion = 0, Delay = 0, Earlier = 0;
    int Cushion1 = 0, Delay1 = 0, Earlier1 = 0;
    bool StdC1 = false, StdC2 = false, StdC3 = false, StdC4 = false;

    int StdT(int slot) const;   // slot 1..4
    bool StdC(int slot) const;  // slot 1..4

    // The Base04 columns in the order Read expects them.
    static QString selectColumns();
    // Reads a row selected with selectColumns(). A slot whose whole-number fields are empty or whose
    // minute fields lie outside 0..59 cannot be read: a failure naming the slot's code.
    static ValueOutcome<TimeSlotSettings> Read(const QVariantList& row);
};
