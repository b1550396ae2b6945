#pragma once
// The statements that write leave: leave-day rows (Holi04), application rows (Holi03) and balance
// bookings (Base06), prepared once and run for each application or employee. They run in the
// caller's transaction; a failing statement throws LeaveFailure with the text the user is shown.
#include "leave/engine/LeaveApplication.h"
#include "leave/engine/LeaveBalances.h"
#include "leave/engine/LeaveDaySplit.h"

#include "platform/data/Database.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QString>
#include <map>
#include <vector>

struct LeaveFailure {
    QString message;
};

class LeaveWriter {
public:
    explicit LeaveWriter(Database& db);

    // One row per day, in day order, each by its own statement.
    void InsertDays(const QString& busNo, const QString& empNo, const QString& holiNo,
                    const std::vector<LeaveDayRow>& days);
    void DeleteDays(const QString& busNo);
    // Writes the application's columns with HoliHours as the days.hours of `hours` and TransType
    // set; returns the new row's rowid.
    qint64 InsertApplication(const QString& busNo, const LeaveApplication& application, int hours);
    // Rewrites row `rowid` the same way, keeping its number; throws when the row is gone.
    void UpdateApplication(qint64 rowid, const LeaveApplication& application, int hours);
    // The number of an application row; throws when the row is gone.
    QString NumberOf(qint64 rowid);
    // Deletes the row and returns the number it carried; throws when the row is gone.
    QString DeleteApplication(qint64 rowid);
    // Whether an application or a leave day already carries the number.
    bool NumberTaken(const QString& busNo);

    // The employee's amounts of a triple (the first Base06 row of the code); false when the
    // employee has no row.
    bool ReadBalance(const LeaveBalances::Triple& triple, const QString& empNo, qint64* rowid,
                     LeaveBalances::Amounts* amounts);
    // Writes the used and remaining amounts of the triple; the granted one is only read.
    void WriteBalance(const LeaveBalances::Triple& triple, qint64 rowid, const LeaveBalances::Amounts& amounts);

private:
    QSqlQuery& statement(const QString& sql);
    QSqlQuery& run(QSqlQuery& q);

    Database& m_db;
    std::map<QString, QSqlQuery> m_statements;
};
