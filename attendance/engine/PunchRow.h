#pragma once
// One card punch as it is staged in AtteTemp and kept in Atte01.
#include <QDate>
#include <QString>
#include <QTime>

struct PunchRow {
    QString empNo;
    QDate useDate;
    QTime useTime;   // to the second
    QString punchClass;  // column "class"
    QString readerId;

    bool operator==(const PunchRow&) const = default;
};
