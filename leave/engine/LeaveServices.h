#pragma once
// The leave commands that write, for the leave window's entry and batch tabs:
//   PlanApplication   the hours, day rows and clash of an application, before the clash question
//   SaveApplication   an application with its leave days (old ones replaced when editing)
//   DeleteApplication an application with its leave days
//   RunBatch          one leave for many employees, checked against and booked on their balances
// Each writing command is ONE transaction: on any refusal or failure nothing of it stays written
// and the outcome carries the text to show (title "錯誤訊息"). Nothing here shows a message or asks
// a question: the window asks (the clash question, the delete confirmation) and shows the outcome.
//
// Typical use by the entry tab's 存檔:
//   LeaveApplication app{...fields...};                 // rowid 0 and BusNo from 新增資料 when adding
//   LeaveOutcome plan = LeaveServices::PlanApplication(Module1::session.Db, app);
//   if (!plan) { show plan.message titled plan.title; stay in editing; }
//   if (plan.clash && ask "假單重複!!是否繼續存檔?" == No) { cancel the add or edit; }
//   LeaveOutcome saved = LeaveServices::SaveApplication(Module1::session.Db, app);
//   if (!saved) { show saved.message; stay in editing; }
//   else show DaysHours::textOf(saved.hours), requery, go to row saved.rowid, list the days of saved.BusNo
#include "leave/engine/LeaveApplication.h"
#include "leave/engine/LeaveBalances.h"
#include "leave/engine/LeaveDaySplit.h"

#include "platform/data/Database.h"
#include "platform/values/MessageTexts.h"
#include "platform/values/Outcome.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <vector>

struct LeaveOutcome : Outcome {
    QString title = MessageTexts::kErrorTitle;
    int hours = 0;                   // total whole hours; DaysHours::textOf / fromHours for HoliHours
    std::vector<LeaveDayRow> days;   // the leave-day rows, in day order
    bool clash = false;              // PlanApplication: another application has leave on one of the days
    QString BusNo;                   // the number written (a new application's may differ from the one
                                     // given when that one was taken meanwhile)
    qint64 rowid = 0;                // the Holi03 row written

    static LeaveOutcome failure(const QString& message) { return Outcome::failure<LeaveOutcome>(message); }
};

// One run of the batch tab: the same leave for every chosen employee.
struct LeaveBatch {
    QStringList EmpNos;   // the chosen employees, in the order chosen (codes, never cut from list text)
    QString HoliNo;
    QDate Day;
    QTime BegTime;        // the application rows keep hours and minutes only
    QTime EndTime;
    QString Account;      // Module1::session.LoginAccount
    QDateTime Stamp;      // the moment the user confirmed: TransDate of every application row
    LeaveBalances::Codes BalanceCodes;  // the four codes the window read from Syst01
};

struct LeaveBatchOutcome : Outcome {
    QString title = MessageTexts::kErrorTitle;
    int failedIndex = -1;            // the entry of EmpNos that stopped the run (select it); -1 when none did
    QString failedEmpNo;
    std::vector<int> hours;          // each employee's whole hours, in EmpNos order (on success)
    QStringList BusNos;              // each employee's application number (on success)
};

namespace LeaveServices {

// Hours and leave days of the application and whether another application of the employee has
// leave on one of its days (an application being edited is known by its rowid: the days of its
// stored number are its own, whatever BusNo holds); writes nothing. Refuses (ok false) an unknown leave code
// (LeaveTypes::kUnknownLeaveCode), a span of more than 366 days or more than 32,767 hours, and a
// day without usable standard times; a database failure carries its description.
LeaveOutcome PlanApplication(Database& db, const LeaveApplication& application);

// Writes the application in one transaction: when editing, the application's old leave days are
// deleted and its row rewritten; when adding, a number already taken (by an application or by
// leave days) is replaced by the next free number of `today`. Then the leave days and the Holi03 row with HoliHours in days.hours and
// TransType set. The refusals of PlanApplication apply; the clash is not one.
LeaveOutcome SaveApplication(Database& db, const LeaveApplication& application,
                             const QDate& today = QDate::currentDate());

// Deletes the Holi03 row and every leave day of its number, in one transaction.
LeaveOutcome DeleteApplication(Database& db, qint64 rowid);

// Books every chosen employee in one transaction, each with a new free number of `today`, a leave
// day, the balance (when the code is one of the four) and an application row. When one employee's
// hours exceed his remaining balance (LeaveBalances::kBalanceExceeded), or anything else fails for
// him, nothing of the run is written and failedIndex names him.
LeaveBatchOutcome RunBatch(Database& db, const LeaveBatch& batch, const QDate& today = QDate::currentDate());

}  // namespace LeaveServices
