// Times the leave commands on a synthetic organisation and prints their figures:
//   bench_leave [--employees=5000] [--leaves=1000] [--rounds=3]
// - the save of one application spanning 366 days (hours, day rows and application row, one
//   transaction), with the planning the entry does before it;
// - the batch leave of one day for every employee, balances checked and booked, in one transaction,
//   beside its floor: the same reads and writes as plain prepared statements in one transaction
//   (--rounds pairs, min and median of each and of their ratio);
// - the same batch as the leave window runs it: its list filled with every employee, all of them
//   chosen, and the run confirmed (the window runs offscreen by itself);
// - the evaluation of a day on which --leaves employees have leave, against the same day without.
// Every employee has a schedule for the whole year (a day off each Sunday) and 3% of them leave
// on any day, so the schedule and leave tables have a year's size.
#include "app/MainWindowState.h"
#include "BenchSupport.h"

#include "app/MDI.h"
#include "attendance/engine/DayEvaluator.h"
#include "leave/engine/LeaveServices.h"
#include "leave/Form4.h"
#include "platform/controls/MaskedField.h"
#include "platform/controls/TabControl.h"
#include "platform/controls/TimeField.h"
#include "platform/data/Database.h"
#include "platform/data/SqlValue.h"
#include "services/Module1.h"

#include <QAction>
#include <QApplication>
#include <QSqlQuery>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QDate>
#include <algorithm>
#include <functional>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

const QDate kFirstDay(2026, 1, 1);
const QDate kEvaluatedDay(2026, 12, 14);  // a Monday
const QDate kBatchDay(2026, 12, 15);
// The day of entry of the batches run on the engine: apart from the window's, which numbers
// its applications on the computer's date, so that neither day runs out of numbers.
const QDate kToday = QDate::currentDate().addDays(-1);

bool run(Database& db, const QString& sql, const QVariantList& params = {})
{
    const SqlResult result = db.execute(sql, params);
    if (!result) std::fprintf(stderr, "failed: %s\n  in: %s\n", qPrintable(result.error), qPrintable(sql));
    return result.ok;
}

QString empNo(int i) { return QStringLiteral("E%1").arg(i, 5, 10, QLatin1Char('0')); }

// Employees with this year's vacation granted, a year of schedules on two time slots and a few
// leave days on every day, generated in SQL.
bool buildOrganisation(Database& db, int employees)
{
    Transaction tx(db);
    const QString days = QStringLiteral("WITH RECURSIVE d(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM d WHERE n < 365) ");
    const QString staff = QStringLiteral("WITH RECURSIVE e(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM e WHERE i < ? - 1) ");
    const bool built =
        run(db, QStringLiteral("INSERT INTO Base04 (TimeNo, TimeName, CardType, StrIn1, StdT1, StdT2, EndOut2, StrIn3, "
                               "StdT3, StdT4, EndOut4, ElstMin, ElstType, Cushion, Delay, Earlier, Cushion1, Delay1, "
                               "Earlier1, StdC1, StdC2, StdC3, StdC4) VALUES ('2', '晚班', 4, '06:00:00', '09:00:00', "
                               "'13:00:00', '13:50:00', '13:51:00', '14:00:00', '18:00:00', '23:59:00', 0, 0, 5, 30, "
                               "30, 5, 30, 30, 1, 1, 1, 1)")) &&
        run(db, QStringLiteral("INSERT INTO Holi01 (HoliNo, HoliType, HoliDeduct) VALUES ('01', '特休', 0), "
                               "('03', '事假', 0), ('09', '公假', 0)")) &&
        run(db, staff + QStringLiteral("INSERT INTO Base06 (EmpNo, EmpName, ArriveDate, ThisYearHD, ThisYearUse, "
                                       "ThisYearLeft) SELECT 'E' || substr('00000' || i, -5), '員工' || i, '2000-01-01', "
                                       "14, 0, 14 FROM e"),
            {employees}) &&
        run(db, days + QStringLiteral("INSERT INTO Rule03 (EmpNo, YMD, TimeNo) SELECT b.EmpNo, date(?, '+' || d.n || ' days'), "
                                      "CASE WHEN strftime('%w', date(?, '+' || d.n || ' days')) = '0' THEN '' "
                                      "WHEN b.rowid % 2 = 1 THEN '1' ELSE '2' END FROM d CROSS JOIN Base06 b ORDER BY d.n, b.rowid"),
            {SqlValue::fromDate(kFirstDay), SqlValue::fromDate(kFirstDay)}) &&
        run(db, days + QStringLiteral("INSERT INTO Holi04 (BusNo, EmpNo, HoliNo, HoliDate, BegTime, EndTime, HoliHours, TimeNo) "
                                      "SELECT '2026010' || substr('00000' || b.rowid, -5), b.EmpNo, '03', "
                                      "date(?, '+' || d.n || ' days'), '08:00:00', '17:00:00', 8, '1' FROM d CROSS JOIN Base06 b "
                                      "WHERE (b.rowid + d.n) % 33 = 0 AND date(?, '+' || d.n || ' days') NOT IN (?, ?)"),
            {SqlValue::fromDate(kFirstDay), SqlValue::fromDate(kFirstDay), SqlValue::fromDate(kEvaluatedDay),
             SqlValue::fromDate(kBatchDay)});
    return built && tx.commit();
}

// Four punches of every employee on the evaluated day, staged as the import leaves them.
bool stagePunches(Database& db)
{
    return run(db, QStringLiteral(
        "INSERT INTO AtteTemp (EmpNo, UseDate, UseTime, class, ReaderID) "
        "SELECT b.EmpNo, ?, time(p.t, '+' || (abs(random()) % 600 - 300) || ' seconds'), '255', '001' FROM Base06 b "
        "CROSS JOIN (SELECT '07:55:00' AS t UNION ALL SELECT '12:02:00' UNION ALL SELECT '13:25:00' UNION ALL "
        "SELECT '17:35:00') p ORDER BY b.rowid, p.t"),
        {SqlValue::fromDate(kEvaluatedDay)});
}

double seconds(const QElapsedTimer& clock) { return clock.nsecsElapsed() / 1e9; }

// The day evaluated afresh: its results removed, then evaluated as the import does.
double evaluateDay(Database& db)
{
    const QVariant day = SqlValue::fromDate(kEvaluatedDay);
    for (const char* table : {"Atte02", "Atte03", "View02"})
        run(db, QStringLiteral("DELETE FROM %1 WHERE UseDate = ?").arg(QLatin1String(table)), {day});
    run(db, QStringLiteral("DELETE FROM AtteTemp1"));
    QElapsedTimer clock;
    clock.start();
    const EvaluationOutcome outcome = DayEvaluator(db).EvaluateDay(kEvaluatedDay);
    const double elapsed = seconds(clock);
    if (!outcome.ok) std::fprintf(stderr, "evaluation failed: %s\n", qPrintable(outcome.message));
    return elapsed;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

QStringList firstEmployees(int count)
{
    QStringList empNos;
    for (int i = 0; i < count; ++i) empNos.append(empNo(i));
    return empNos;
}

LeaveBatch oneDayBatch(Database& db, const QString& holiNo, const QDate& day, int employees)
{
    LeaveBatch batch;
    batch.BalanceCodes = *LeaveBalances::ReadCodes(db);
    batch.EmpNos = firstEmployees(employees);
    batch.HoliNo = holiNo;
    batch.Day = day;
    batch.BegTime = QTime(8, 0);
    batch.EndTime = QTime(17, 0);
    batch.Account = QStringLiteral("admin");
    batch.Stamp = QDateTime(kToday, QTime(9, 0));
    return batch;
}

// The floor of the batch: for every employee the schedule of the day and the balance read, the
// leave day, the booked balance and the application written, each by a plain prepared statement,
// in one committed transaction.
double batchFloor(Database& db, const LeaveBalances::Triple& triple, const QDate& day, int employees, int round)
{
    QElapsedTimer clock;
    clock.start();
    Transaction tx(db);
    QSqlQuery schedule(db.connection()), balance(db.connection()), leaveDay(db.connection()), booking(db.connection()),
        application(db.connection());
    bool ok = schedule.prepare(QStringLiteral("SELECT TimeNo FROM Rule03 WHERE YMD = ? AND EmpNo = ? ORDER BY rowid")) &&
        balance.prepare(QStringLiteral("SELECT rowid, %1, %2, %3 FROM Base06 WHERE EmpNo = ? ORDER BY rowid LIMIT 1")
                            .arg(QLatin1String(triple.granted), QLatin1String(triple.used), QLatin1String(triple.remaining))) &&
        leaveDay.prepare(QStringLiteral("INSERT INTO Holi04 (BusNo, EmpNo, HoliNo, HoliDate, BegTime, EndTime, HoliHours, "
                                        "TimeNo) VALUES (?, ?, '01', ?, '08:00:00', '17:00:00', 8, ?)")) &&
        booking.prepare(QStringLiteral("UPDATE Base06 SET %1 = ?, %2 = ? WHERE rowid = ?")
                            .arg(QLatin1String(triple.used), QLatin1String(triple.remaining))) &&
        application.prepare(QStringLiteral(
            "INSERT INTO Holi03 (BusNo, EmpNo, HoliNo, HoliBegDate, HoliBegTime, HoliEndDate, HoliEndTime, HoliHours, "
            "HoliDesc, RepEmpNo, money, Account, TransDate, TransType) "
            "VALUES (?, ?, '01', ?, '08:00:00', ?, '17:00:00', 1, NULL, NULL, 0, 'admin', ?, 1)"));
    const QVariant date = SqlValue::fromDate(day);
    const QVariant stamp = SqlValue::fromDateTime(QDateTime(kToday, QTime(9, 0)));
    for (int i = 0; ok && i < employees; ++i) {
        const QString employee = empNo(i);
        const QString busNo = QStringLiteral("F%1%2").arg(round).arg(i, 5, 10, QLatin1Char('0'));
        schedule.addBindValue(date);
        schedule.addBindValue(employee);
        ok = schedule.exec() && schedule.next();
        const QVariant timeNo = ok ? schedule.value(0) : QVariant();
        schedule.finish();
        balance.addBindValue(employee);
        ok = ok && balance.exec() && balance.next();
        if (!ok) break;
        const qint64 rowid = balance.value(0).toLongLong();
        const double used = balance.value(2).toDouble(), left = balance.value(3).toDouble();
        balance.finish();
        for (const QVariant& value : {QVariant(busNo), QVariant(employee), date, timeNo}) leaveDay.addBindValue(value);
        for (const QVariant& value : {QVariant(used + 1), QVariant(left - 1), QVariant(rowid)}) booking.addBindValue(value);
        for (const QVariant& value : {QVariant(busNo), QVariant(employee), date, date, stamp}) application.addBindValue(value);
        ok = leaveDay.exec() && booking.exec() && application.exec();
    }
    if (!ok || !tx.commit()) {
        std::fprintf(stderr, "the batch's floor failed\n");
        std::exit(1);
    }
    return seconds(clock);
}

double millisecondsOf(const std::function<void()>& work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return clock.nsecsElapsed() / 1e6;
}

// A widget of the leave window by its object name; the run stops when the window has none.
template <class T>
T* named(const QWidget* window, const char* name)
{
    T* widget = window->findChild<T*>(QString::fromLatin1(name));
    if (!widget) {
        std::fprintf(stderr, "the leave window has no %s\n", name);
        std::exit(1);
    }
    return widget;
}

// The batch tab of the leave window: "新增" fills the remaining list, the move-all button chooses
// everyone, the leave is typed and "存檔／取消" runs it, the question answered Yes.
bool timeWindowBatch(Database& db, const QDate& day)
{
    Bench::PrintedDialogs dialogs(Dialogs::Answer::Yes);
    Module1::session.SetRight(4, true);
    Module1::Mdi = new MDI;
    Module1::UnlockMainMenu();
    Module1::Mdi->button(4)->trigger();
    auto* window = qobject_cast<Form4*>(Module1::CurrentWindow());
    if (!window) {
        std::fprintf(stderr, "the leave window did not open\n");
        return false;
    }
    named<TabControl>(window, "SSTab1")->setTab(Form4::kBatchTab);
    QPushButton* const startBatch = named<QPushButton>(window, "CmdBat_0");
    QPushButton* const moveAll = named<QPushButton>(window, "CMDCTRL_1");
    QPushButton* const runBatch = named<QPushButton>(window, "CmdBat_1");
    const double started = millisecondsOf([&] { startBatch->click(); });
    const double chosen = millisecondsOf([&] { moveAll->click(); });
    named<QLineEdit>(window, "Text8_0")->setText(QStringLiteral("01"));
    named<MaskedField>(window, "TDBMask1_2")->setValue(QStringLiteral("%1%2").arg(day.year() - 1911, 3, 10, QLatin1Char('0')).arg(day.toString(QStringLiteral("MMdd"))));
    named<TimeField>(window, "TDBTime1_2")->setValue(QTime(8, 0));
    named<TimeField>(window, "TDBTime1_3")->setValue(QTime(17, 0));
    const qint64 before = db.scalar(QStringLiteral("SELECT count(*) FROM Holi03")).toLongLong();
    const double ran = millisecondsOf([&] { runBatch->click(); });
    const qint64 written = db.scalar(QStringLiteral("SELECT count(*) FROM Holi03")).toLongLong() - before;
    const int chosenCount = named<QListWidget>(window, "List2")->count();
    std::printf("window batch chosen:         %d\n", chosenCount);
    std::printf("window batch start ms:       %.1f (list of every employee still employed)\n", started);
    std::printf("window batch choose-all ms:  %.1f\n", chosen);
    std::printf("window batch run seconds:    %.3f (target < 0.5; %lld applications written)\n", ran / 1000, written);
    window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return written == chosenCount;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int employees = static_cast<int>(Bench::option(argc, argv, "employees", 5000));
    const int leaves = static_cast<int>(std::min<long long>(Bench::option(argc, argv, "leaves", 1000), employees));
    Bench::ScratchDatabase scratch;
    Database db;
    if (!scratch.connect(db)) return 1;

    QElapsedTimer clock;
    clock.start();
    if (!buildOrganisation(db, employees) || !stagePunches(db)) return 1;
    run(db, QStringLiteral("ANALYZE"));
    std::printf("built in:                    %.1f s\n", seconds(clock));
    std::printf("employees:                   %d\n", employees);
    std::printf("schedule rows:               %lld\n", db.scalar(QStringLiteral("SELECT count(*) FROM Rule03")).toLongLong());
    std::printf("leave-day rows:              %lld\n", db.scalar(QStringLiteral("SELECT count(*) FROM Holi04")).toLongLong());

    // One application over the whole year, planned and then saved, as the entry tab does.
    LeaveApplication year;
    year.EmpNo = empNo(employees / 2);
    year.HoliNo = QStringLiteral("03");
    year.HoliBegDate = kFirstDay;
    year.HoliBegTime = QTime(13, 0);
    year.HoliEndDate = kFirstDay.addDays(365);
    year.HoliEndTime = QTime(12, 0);
    year.Account = QStringLiteral("admin");
    year.TransDate = QDateTime(kToday, QTime(0, 0));
    clock.restart();
    const LeaveOutcome plan = LeaveServices::PlanApplication(db, year);
    const double planSeconds = seconds(clock);
    clock.restart();
    const LeaveOutcome saved = LeaveServices::SaveApplication(db, year, kToday);
    const double saveSeconds = seconds(clock);
    if (!plan || !saved) {
        std::fprintf(stderr, "the year's application failed: %s\n", qPrintable(plan ? saved.message : plan.message));
        return 1;
    }
    std::printf("366-day plan ms:             %.1f (%zu days, %d hours)\n", planSeconds * 1e3, plan.days.size(), plan.hours);
    std::printf("366-day save ms:             %.1f (target < 50)\n", saveSeconds * 1e3);

    // The batch of one day for every employee on this year's vacation (balance read, checked and
    // booked for each) and its floor, each round on days of its own, numbered as entered on a day
    // of its own so that no day runs out of numbers.
    const int rounds = static_cast<int>(std::clamp<long long>(Bench::option(argc, argv, "rounds", 3), 1, 5));
    std::vector<double> batchTimes, floorTimes, ratios;
    for (int round = 0; round < rounds; ++round) {
        const QDate batchDay = kBatchDay.addDays(-7 * (round + 1));  // Tuesdays, with a schedule
        clock.restart();
        const LeaveBatchOutcome batch =
            LeaveServices::RunBatch(db, oneDayBatch(db, QStringLiteral("01"), batchDay, employees), kToday.addDays(-round));
        batchTimes.push_back(seconds(clock));
        if (!batch || static_cast<int>(batch.hours.size()) != employees) {
            std::fprintf(stderr, "the batch failed: %s\n", qPrintable(batch.message));
            return 1;
        }
        const LeaveBalances::Triple* triple =
            LeaveBalances::ReadCodes(db)->tripleOf(QStringLiteral("01"));
        if (!triple) {
            std::fprintf(stderr, "vacation has no balance columns\n");
            return 1;
        }
        floorTimes.push_back(batchFloor(db, *triple, batchDay.addDays(1), employees, round));
        ratios.push_back(batchTimes.back() / floorTimes.back());
    }
    std::printf("batch employees:             %d\n", employees);
    std::printf("batch seconds:               min %.3f median %.3f (target < 0.5)\n",
                *std::min_element(batchTimes.begin(), batchTimes.end()), median(batchTimes));
    std::printf("batch floor seconds:         min %.3f median %.3f (plain prepared statements, one transaction)\n",
                *std::min_element(floorTimes.begin(), floorTimes.end()), median(floorTimes));
    std::printf("batch / floor:               min %.2f median %.2f (%d rounds)\n",
                *std::min_element(ratios.begin(), ratios.end()), median(ratios), rounds);
    if (!timeWindowBatch(db, kBatchDay.addDays(1))) return 1;

    // The evaluated day with leave for the first employees and without it, alternately, five runs
    // each: between runs the leave days step aside to the day before and back.
    const LeaveBatchOutcome onDay =
        LeaveServices::RunBatch(db, oneDayBatch(db, QStringLiteral("09"), kEvaluatedDay, leaves), kToday);
    if (!onDay) {
        std::fprintf(stderr, "the leave of the evaluated day failed: %s\n", qPrintable(onDay.message));
        return 1;
    }
    const QVariant day = SqlValue::fromDate(kEvaluatedDay);
    const QVariant aside = SqlValue::fromDate(kEvaluatedDay.addDays(-1));
    const QString move = QStringLiteral("UPDATE Holi04 SET HoliDate = ? WHERE HoliDate = ? AND HoliNo = '09'");
    std::vector<double> without, with;
    for (int i = 0; i < 5; ++i) {
        with.push_back(evaluateDay(db));
        run(db, move, {aside, day});
        without.push_back(evaluateDay(db));
        run(db, move, {day, aside});
    }
    const double plain = median(without);
    const double withLeave = median(with);
    std::printf("evaluation s without leave:  %.3f (median of 5)\n", plain);
    std::printf("evaluation s with %d leaves: %.3f (median of 5)\n", leaves, withLeave);
    std::printf("evaluation slower by:        %.1f %% (target <= 10)\n", (withLeave / plain - 1) * 100);
    std::printf("peak memory MiB:             %.1f\n", Bench::peakMemoryMiB());
    Module1::ShutDown();
    return 0;
}
