#pragma once
// The statements that write leave: leave-day rows (Holi04), application rows (Holi03) and balance
// bookings (Base06), prepared once and run for each application or employee. They run in the
// caller's transaction; each reports a failing statement with the text the user is shown.
#include "leave/engine/LeaveApplication.h"
#include "leave/engine/LeaveBalances.h"
#include "leave/engine/LeaveDaySplit.h"

#include "platform/data/Database.h"
#include "platform/values/Outcome.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QString>
#include <map>
#include <vector>

class LeaveWriter {
public:
    explicit LeaveWriter(Database& db);

    // One row per day, in day order, each by its own statement.
    Outcome InsertDays(const QString& busNo, const QString& empNo, const QString& holiNo,
                       const std::vector<LeaveDayRow>& days);
    Outcome DeleteDays(const QString& busNo);
    // Writes the application's columns with HoliHours as the days.hours of `hours` and TransType
    // set; gives the new row's rowid.
    ValueOutcome<qint64> InsertApplication(const QString& busNo, const LeaveApplication& application, int hours);
    // Rewrites row `rowid` the same way, keeping its number; fails when the row is gone.
    Outcome UpdateApplication(qint64 rowid, const LeaveApplication& application, int hours);
    // The number of an application row; fails when the row is gone.
    ValueOutcome<QString> NumberOf(qint64 rowid);
    // Deletes the row and gives the number it carried; fails when the row is gone.
    ValueOutcome<QString> DeleteApplication(qint64 rowid);
    // Whether an application or a leave day already carries the number.
    ValueOutcome<bool> NumberTaken(const QString& busNo);

    // The employee's amounts of a triple (the first Base06 row of the code); not found when the
    // employee has no row.
    struct Balance : Outcome {
        bool found = false;
        qint64 rowid = 0;
        LeaveBalances::Amounts amounts;
    };
    Balance ReadBalance(const LeaveBalances::Triple& triple, const QString& empNo);
    // Writes the used and remaining amounts of the triple; the granted one is only read.
    Outcome WriteBalance(const LeaveBalances::Triple& triple, qint64 rowid, const LeaveBalances::Amounts& amounts);

private:
    // The statement prepared once per writer; a failure to prepare it is reported.
    ValueOutcome<QSqlQuery*> statement(const QString& sql);

    Database& m_db;
    std::map<QString, QSqlQuery> m_statements;
};
