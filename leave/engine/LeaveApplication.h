#pragma once
// A leave application (a Holi03 row) as the leave window holds it before it is written.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

struct LeaveApplication {
    qint64 rowid = 0;   // the Holi03 row being edited; 0 while adding
    QString BusNo;      // the number drawn by 新增資料; ignored when editing (the stored one stays)
    QString EmpNo;
    QString HoliNo;
    QDate HoliBegDate;
    QTime HoliBegTime;
    QDate HoliEndDate;
    QTime HoliEndTime;
    QString HoliDesc;    // a null text (QString()) leaves the column Null, as the batch does
    QString RepEmpNo;
    bool money = false;
    QString Account;     // the operator, Module1::session.LoginAccount
    QDateTime TransDate; // the entry stores today's date (time 00:00:00)
};
