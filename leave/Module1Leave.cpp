// The leave procedures of Module1: the shared variables around the leave engine's classes.
#include "leave/Module1Leave.h"

#include "leave/engine/ApplicationNumbers.h"
#include "leave/engine/LeaveClash.h"
#include "leave/engine/LeaveDayInputs.h"
#include "leave/engine/LeaveDaySplit.h"
#include "leave/engine/LeaveServices.h"
#include "leave/engine/LeaveWriter.h"

namespace Module1 {

namespace {
void setError(QString* target, const QString& text)
{
    if (target) *target = text;
}

LeaveApplication applicationOf(const QString& empNo, const QString& holiNo, const QDate& fromDate,
                               const QDate& toDate, const QTime& begTime, const QTime& endTime)
{
    LeaveApplication a;
    a.EmpNo = empNo;
    a.HoliNo = holiNo;
    a.HoliBegDate = fromDate;
    a.HoliEndDate = toDate;
    a.HoliBegTime = begTime;
    a.HoliEndTime = endTime;
    return a;
}
}  // namespace

QString NextBusNo(QString* error)
{
    const std::optional<QString> next = ApplicationNumbers::Next(session.Db, QDate::currentDate(), error);
    return next.value_or(QString());
}

std::optional<bool> HasLeaveOnDays(const QString& busNo, const QString& empNo, const QDate& fromDate,
                                   const QDate& toDate, EditMode editMode, QString* error)
{
    if (editMode == EditMode::Browsing) return false;
    // An application being added has no days of its own yet.
    const std::optional<QString> own = editMode == EditMode::Changing ? std::optional<QString>(busNo) : std::nullopt;
    return LeaveClash::HasLeaveOnDays(session.Db, empNo, fromDate, toDate, own, error);
}

std::optional<int> CalcLeaveHours(const QString& empNo, const QString& holiNo, const QDate& fromDate,
                                  const QDate& toDate, const QTime& begTime, const QTime& endTime, QString* error)
{
    const LeaveOutcome plan =
        LeaveServices::PlanApplication(session.Db, applicationOf(empNo, holiNo, fromDate, toDate, begTime, endTime));
    if (!plan) {
        setError(error, plan.message);
        return std::nullopt;
    }
    return plan.hours;
}

bool SaveLeaveDays(const QString& busNo, const QString& empNo, const QString& holiNo, const QDate& fromDate,
                   const QDate& toDate, const QTime& begTime, const QTime& endTime, QString* error)
{
    const LeaveOutcome plan =
        LeaveServices::PlanApplication(session.Db, applicationOf(empNo, holiNo, fromDate, toDate, begTime, endTime));
    if (!plan) {
        setError(error, plan.message);
        return false;
    }
    Transaction transaction(session.Db);
    if (!transaction.ok()) {
        setError(error, transaction.error());
        return false;
    }
    try {
        LeaveWriter(session.Db).InsertDays(busNo, empNo, holiNo, plan.days);
    } catch (const LeaveFailure& failure) {
        setError(error, failure.message);
        return false;
    }
    if (!transaction.commit()) {
        setError(error, transaction.error());
        return false;
    }
    return true;
}

std::optional<bool> LoadHoliDeduct(const QString& holiNo, QString* error)
{
    const std::optional<LeaveTypes::Deduction> deduction = LeaveTypes::ReadDeduction(session.Db, holiNo, error);
    if (!deduction) return std::nullopt;
    if (!deduction->known) {
        setError(error, LeaveTypes::kUnknownLeaveCode);
        return std::nullopt;
    }
    return deduction->deducts;
}

std::optional<DayStandardTimes> LoadStdTimes(const QDate& day, const QString& empNo, QString* error)
{
    StandardTimesReader reader(session.Db);
    QString failure;
    const std::optional<DayStandardTimes> times = reader.Day(empNo, day, &failure);
    if (!times) {
        setError(error, failure);
        return std::nullopt;
    }
    StdT1 = times->StdT1;
    StdT4 = times->StdT4;
    return times;
}

int CeilHours(int minutes) { return LeaveDaySplit::CeilHours(minutes); }

}  // namespace Module1
