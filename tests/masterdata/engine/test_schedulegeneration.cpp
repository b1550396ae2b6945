// The rotation's days and the writing of the daily schedule.
#include "masterdata/engine/ScheduleGeneration.h"
#include "masterdata/engine/ShiftRotation.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <gtest/gtest.h>
#include <map>

namespace {

const QDate kFirst(2026, 12, 1);

QDate dec(int day) { return kFirst.addDays(day - 1); }

// "d-d:slot" runs, "" for days off, e.g. "1-5:1 6-7: 8-12:2".
std::map<QDate, QString> expand(const QString& runs)
{
    std::map<QDate, QString> days;
    for (const QString& run : runs.split(' ', Qt::SkipEmptyParts)) {
        const QStringList parts = run.split(':');
        const QStringList bounds = parts[0].split('-');
        const int from = bounds[0].toInt(), to = bounds.value(1, bounds[0]).toInt();
        for (int d = from; d <= to; ++d) days[dec(d)] = parts.value(1);
    }
    return days;
}

std::map<QDate, QString> asMap(const std::vector<RotationDay>& days)
{
    std::map<QDate, QString> result;
    for (const RotationDay& d : days) result[d.day] = d.timeNo;
    return result;
}

struct RotationCase {
    const char* name;
    std::vector<RotationStage> stages;
    int start, end;     // days of December 2026
    QString expected;   // runs as expand() reads them
};

TEST(RotationDays, LaysOutWholeCyclesFromTheStartDate)
{
    const std::vector<RotationStage> twoStages{{"1", 5, 2}, {"2", 5, 2}};
    const std::vector<RotationCase> cases{
        {"two cycles fit exactly; the third would begin after the end date", twoStages, 1, 28,
         "1-5:1 6-7: 8-12:2 13-14: 15-19:1 20-21: 22-26:2 27-28:"},
        {"an end date inside a cycle completes that cycle", twoStages, 1, 16,
         "1-5:1 6-7: 8-12:2 13-14: 15-19:1 20-21: 22-26:2 27-28:"},
        {"start equal to end writes the whole first cycle", twoStages, 3, 3, "3-7:1 8-9: 10-14:2 15-16:"},
        {"start after end writes nothing", twoStages, 10, 9, ""},
        {"a stage of rest days only writes days off", {{"1", 0, 2}, {"2", 1, 0}}, 1, 4, "1-2: 3:2 4-5: 6:2"},
        {"a stage without rest days runs straight into the next", {{"1", 2, 0}, {"2", 1, 1}}, 1, 1, "1-2:1 3:2 4:"},
        {"all counts zero advance no day", {{"1", 0, 0}, {"2", 0, 0}}, 1, 31, ""},
        {"no stage at all", {}, 1, 31, ""},
    };
    for (const RotationCase& c : cases) {
        const ShiftRotation rotation{c.stages, false};
        EXPECT_EQ(asMap(rotationDays(rotation, dec(c.start), dec(c.end))), expand(c.expected)) << c.name;
    }
}

class ScheduleGenerationTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tdb.ok()) << tdb.error().toStdString(); }

    // Stages as {timeNo or Null, work, rest}; unused stages stay Null.
    void addClass(const QString& clsNo, const std::vector<std::tuple<QVariant, QVariant, QVariant>>& stages, bool holidaysOff)
    {
        QString columns = "ClsNo, ChkHoli";
        QVariantList values{clsNo, holidaysOff ? 1 : 0};
        for (size_t k = 0; k < stages.size(); ++k) {
            columns += QStringLiteral(", TimeNo%1, TimeDay%1, TimeRest%1").arg(k + 1);
            values << std::get<0>(stages[k]) << std::get<1>(stages[k]) << std::get<2>(stages[k]);
        }
        QStringList marks;
        for (int i = 0; i < values.size(); ++i) marks << "?";
        ASSERT_TRUE(tdb.exec(QStringLiteral("INSERT INTO Base05 (%1) VALUES (%2)").arg(columns, marks.join(',')), values))
            << tdb.error().toStdString();
    }
    void addEmployee(const QString& empNo, const QString& clsNo, const QVariant& leaveDate = QVariant())
    {
        ASSERT_TRUE(tdb.exec("INSERT INTO Base06 (EmpNo, EmpName, ClsNo, LeaveDate) VALUES (?, ?, ?, ?)",
                             {empNo, "員工" + empNo, clsNo, leaveDate.isValid() ? leaveDate : QVariant(QMetaType(QMetaType::QString))}));
    }
    void addHoliday(const QDate& day) { ASSERT_TRUE(tdb.exec("INSERT INTO Rule01 (hymd) VALUES (?)", {day.toString(Qt::ISODate)})); }
    void addRow(const QString& empNo, const QDate& day, const QString& timeNo)
    {
        ASSERT_TRUE(tdb.exec("INSERT INTO Rule03 (EmpNo, YMD, TimeNo) VALUES (?, ?, ?)", {empNo, day.toString(Qt::ISODate), timeNo}));
    }
    // The employee's schedule as day -> time slot; "<null>" for a Null time slot.
    std::map<QDate, QString> scheduleOf(const QString& empNo)
    {
        std::map<QDate, QString> days;
        for (const QVariantList& row : tdb.db().query("SELECT YMD, TimeNo FROM Rule03 WHERE EmpNo = ?", {empNo}))
            days[QDate::fromString(row[0].toString(), Qt::ISODate)] = row[1].isNull() ? "<null>" : row[1].toString();
        return days;
    }
    ScheduleGenerationResult generate(int start, int end, const QString& empFrom = "000000", const QString& empTo = "ZZZZZZ")
    {
        return GenerateSchedule(tdb.db(), {empFrom, empTo, "0000", "ZZZZ", dec(start), dec(end)});
    }

    TestDatabase tdb;
};

TEST_F(ScheduleGenerationTest, ReadsTheRotationOfTheClassAlone)
{
    addClass("A", {{"1", 2, 1}, {QVariant(QMetaType(QMetaType::QString)), 9, 9}, {"2", QVariant(), 1}}, true);
    addClass("B", {{QVariant(QMetaType(QMetaType::QString)), 3, 3}}, true);  // no stage with a time slot
    addClass("C", {{"3", 1, 0}}, false);
    struct Case {
        const char* name;
        QString clsNo;
        QString expected;  // stages as slot/work/rest, then the flag
    } cases[] = {
        {"a stage without a time slot supplies no day; a Null count is 0", "A", "1/2/1 2/0/1 holidays"},
        {"a class without a time slot has no holiday flag", "B", "workdays"},
        {"the flag is the class's own", "C", "3/1/0 workdays"},
        {"a class without a row", "X", "workdays"},
    };
    for (const Case& c : cases) {
        const ValueOutcome<ShiftRotation> rotation = ReadShiftRotation(tdb.db(), c.clsNo);
        ASSERT_TRUE(rotation) << rotation.message.toStdString();
        QStringList parts;
        for (const RotationStage& s : rotation->stages) parts << QStringLiteral("%1/%2/%3").arg(s.timeNo).arg(s.workDays).arg(s.restDays);
        parts << (rotation->holidaysOff ? "holidays" : "workdays");
        EXPECT_EQ(parts.join(' '), c.expected) << c.name;
    }
}

TEST_F(ScheduleGenerationTest, HolidaysBecomeDaysOffOnlyForClassesWithTheFlag)
{
    addClass("A", {{"1", 5, 2}, {"2", 5, 2}}, true);
    addClass("B", {{"1", 5, 2}, {"2", 5, 2}}, false);
    addEmployee("10001", "A");
    addEmployee("10002", "B");
    addHoliday(dec(3));   // inside the range, a working day of the rotation
    addHoliday(dec(25));  // after the end date, in the cycle the run completes
    addHoliday(dec(30));  // after the last day written: not reached

    const ScheduleGenerationResult result = generate(1, 16);
    ASSERT_TRUE(result.ok) << result.message.toStdString();
    EXPECT_EQ(result.classes, 2);
    EXPECT_EQ(result.rowsAdded, 2 * 28);

    std::map<QDate, QString> expectedA = expand("1-5:1 6-7: 8-12:2 13-14: 15-19:1 20-21: 22-26:2 27-28:");
    const std::map<QDate, QString> expectedB = expectedA;
    expectedA[dec(3)] = "";
    expectedA[dec(25)] = "";
    EXPECT_EQ(scheduleOf("10001"), expectedA);
    EXPECT_EQ(scheduleOf("10002"), expectedB);
    // A day off is the empty text, never Null.
    EXPECT_EQ(tdb.scalar("SELECT count(*) FROM Rule03 WHERE TimeNo IS NULL").toInt(), 0);
    EXPECT_EQ(tdb.scalar("SELECT typeof(TimeNo) FROM Rule03 WHERE EmpNo = '10001' AND YMD = '2026-12-03'").toString(), "text");
}

TEST_F(ScheduleGenerationTest, AHolidayWithoutARowGetsNoneButAnExistingRowBecomesADayOff)
{
    // Counts of zero: the rotation writes nothing, the holiday pass still reaches the range.
    addClass("A", {{"1", 0, 0}}, true);
    addEmployee("10001", "A");
    addHoliday(dec(2));
    addHoliday(dec(4));
    addRow("10001", dec(2), "1");
    const ScheduleGenerationResult result = generate(1, 5);
    ASSERT_TRUE(result.ok) << result.message.toStdString();
    EXPECT_EQ(scheduleOf("10001"), (std::map<QDate, QString>{{dec(2), ""}}));
}

TEST_F(ScheduleGenerationTest, EmployeesAreScheduledUpToAndIncludingTheirLeavingDate)
{
    addClass("A", {{"1", 1, 0}}, false);
    addEmployee("10001", "A", dec(3).toString(Qt::ISODate));             // leaves inside the range
    addEmployee("10002", "A", QStringLiteral("2026-11-30"));  // left before it
    addRow("10002", dec(2), "");                    // an earlier row of his is rewritten
    addEmployee("10003", "A", QStringLiteral("2027-06-30"));  // a future leaving date
    addRow("10003", dec(20), "9");                  // outside the run: untouched

    const ScheduleGenerationResult result = generate(1, 5);
    ASSERT_TRUE(result.ok) << result.message.toStdString();
    EXPECT_EQ(scheduleOf("10001"), expand("1-3:1"));
    EXPECT_EQ(scheduleOf("10002"), expand("2:1"));
    std::map<QDate, QString> third = expand("1-5:1");
    third[dec(20)] = "9";
    EXPECT_EQ(scheduleOf("10003"), third);
}

TEST_F(ScheduleGenerationTest, AFirstGenerationSchedulesTheLeavingDayToo)
{
    // No row yet in the run's days: the first generation of a period.
    addClass("A", {{"1", 1, 0}}, false);
    addEmployee("10001", "A", dec(3).toString(Qt::ISODate));
    addEmployee("10002", "A");
    ASSERT_EQ(tdb.scalar("SELECT count(*) FROM Rule03").toInt(), 0);

    const ScheduleGenerationResult result = generate(1, 5);
    ASSERT_TRUE(result.ok) << result.message.toStdString();
    EXPECT_EQ(scheduleOf("10001"), expand("1-3:1"));
    EXPECT_EQ(scheduleOf("10002"), expand("1-5:1"));
    EXPECT_EQ(result.rowsAdded, 8);
}

TEST_F(ScheduleGenerationTest, AnEmployeeCodeInTwoClassesGetsOneRowADay)
{
    addClass("A", {{"1", 1, 0}}, false);
    addClass("B", {{"2", 1, 0}}, false);
    addEmployee("10001", "A");
    addEmployee("10001", "B");  // the same code twice in the employee table
    addEmployee("10002", "B");
    ASSERT_EQ(tdb.scalar("SELECT count(*) FROM Rule03").toInt(), 0);

    const ScheduleGenerationResult result = generate(1, 4);
    ASSERT_TRUE(result.ok) << result.message.toStdString();
    EXPECT_EQ(tdb.dump("SELECT count(*), count(DISTINCT YMD) FROM Rule03 WHERE EmpNo = '10001'"), QStringList{"4|4"});
    EXPECT_EQ(scheduleOf("10002"), expand("1-4:2"));
    EXPECT_EQ(result.rowsAdded, 8);
}

TEST_F(ScheduleGenerationTest, ARunAgainRewritesRowsAndNeverAddsOrDeletes)
{
    addClass("A", {{"1", 2, 1}}, false);
    addClass("Z", {{"2", 1, 0}}, false);
    addEmployee("10001", "A");
    addEmployee("10002", "Z");  // outside the employee range below
    addRow("10001", dec(10), "5");  // after the generated days
    addRow("10002", dec(1), "5");
    addRow("10001", dec(2), QString());  // a Null row of a generated day is rewritten
    ASSERT_TRUE(tdb.exec("UPDATE Rule03 SET TimeNo = NULL WHERE YMD = '2026-12-02'"));

    ScheduleGenerationResult first = generate(1, 6, "10001", "10001");
    ASSERT_TRUE(first.ok) << first.message.toStdString();
    EXPECT_EQ(first.rowsAdded, 5);
    EXPECT_EQ(first.rowsRewritten, 1);
    // The rotation starts again at the new start date: the phase of the first run is not continued.
    addClass("A", {}, false);  // a second row of the class is not read
    ASSERT_TRUE(tdb.exec("UPDATE Base05 SET TimeNo1 = '3' WHERE ClsNo = 'A' AND rowid = (SELECT min(rowid) FROM Base05 WHERE ClsNo = 'A')"));
    ScheduleGenerationResult second = generate(2, 4, "10001", "10001");
    ASSERT_TRUE(second.ok) << second.message.toStdString();
    EXPECT_EQ(second.rowsAdded, 0);
    EXPECT_EQ(second.rowsRewritten, 3);

    EXPECT_EQ(scheduleOf("10001"), expand("1:1 2-3:3 4: 5:1 6: 10:5"));
    EXPECT_EQ(scheduleOf("10002"), expand("1:5"));
    EXPECT_EQ(tdb.scalar("SELECT count(*) FROM Rule03").toInt(), 8);
}

TEST_F(ScheduleGenerationTest, RangesAreComparedAsText)
{
    addClass("000", {{"1", 1, 0}}, false);   // before "0000"
    addClass("001", {{"2", 1, 0}}, false);
    addEmployee("00000", "001");             // before "000000"
    addEmployee("00001", "001");
    addEmployee("00002", "000");
    ASSERT_TRUE(generate(1, 1).ok);
    EXPECT_EQ(tdb.dump("SELECT EmpNo, YMD, TimeNo FROM Rule03 ORDER BY EmpNo"), QStringList{"00001|2026-12-01|2"});
}

TEST_F(ScheduleGenerationTest, AFailingRunLeavesNothingWritten)
{
    addClass("A", {{"1", 1, 0}}, false);
    addEmployee("10001", "A");
    addEmployee("10002", "A");
    addRow("10001", dec(1), "7");
    ASSERT_TRUE(tdb.exec("CREATE TRIGGER refuse BEFORE INSERT ON Rule03 WHEN NEW.YMD = '2026-12-04' "
                         "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    const QStringList before = tdb.dump("Rule03");
    const ScheduleGenerationResult result = generate(1, 6);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.message.contains("disk full")) << result.message.toStdString();
    EXPECT_EQ(tdb.dump("Rule03"), before);
}

TEST_F(ScheduleGenerationTest, InvalidDatesWriteNothing)
{
    addClass("A", {{"1", 1, 0}}, false);
    addEmployee("10001", "A");
    EXPECT_FALSE(GenerateSchedule(tdb.db(), {"0", "Z", "0", "Z", QDate(), dec(3)}).ok);
    EXPECT_EQ(tdb.scalar("SELECT count(*) FROM Rule03").toInt(), 0);
}

TEST_F(ScheduleGenerationTest, AStoredDayCountBeyondAYearIsRefusedNotCutDown)
{
    addEmployee("10001", "A");
    for (const qint64 days : {qint64(1) << 31, (qint64(1) << 32) + 5, (qint64(1) << 31) - 1, qint64(367)}) {
        SCOPED_TRACE(days);
        ASSERT_TRUE(tdb.exec("DELETE FROM Base05"));
        addClass("A", {{"1", 1, 0}, {"2", 2, days}}, false);
        const ScheduleGenerationResult result = generate(1, 7);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.message, QStringLiteral("班別【A】的欄位 'TimeRest2' 為 %1 天,超過 366 天,無法產生班別表。").arg(days));
        EXPECT_EQ(tdb.scalar("SELECT count(*) FROM Rule03").toInt(), 0);
    }
}

TEST_F(ScheduleGenerationTest, ARunThatWouldPassTheLastDayTheScheduleHoldsIsRefused)
{
    addClass("A", {{"1", 366, 0}}, false);
    addEmployee("10001", "A");
    const ScheduleGenerationResult result =
        GenerateSchedule(tdb.db(), {"0", "Z", "0", "Z", QDate(9999, 1, 1), QDate(9999, 1, 2)});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, "班別【A】的排班會排到西元 9999 年 12 月 31 日以後,無法產生班別表。");
    EXPECT_EQ(tdb.scalar("SELECT count(*) FROM Rule03").toInt(), 0);
    // a cycle that ends on the last day is written
    ASSERT_TRUE(tdb.exec("UPDATE Base05 SET TimeDay1 = 365"));
    EXPECT_TRUE(GenerateSchedule(tdb.db(), {"0", "Z", "0", "Z", QDate(9999, 1, 1), QDate(9999, 1, 2)}).ok);
    EXPECT_EQ(tdb.scalar("SELECT max(YMD) FROM Rule03").toString(), "9999-12-31");
}

// Into empty days the rows are written from the employees read once; they must be the rows, in the
// same rowid order, that the day-by-day statements write when the days cannot be taken as empty
// (here: one employee code stands on two employee rows, of a class outside the run).
TEST_F(ScheduleGenerationTest, RowsWrittenIntoEmptyDaysAreThoseOfTheDayByDayStatementsInTheirOrder)
{
    addClass("B", {{"2", 3, 2}, {"1", 2, 1}}, true);
    addClass("A", {{"1", 5, 2}}, false);
    addClass("C", {{"3", 1, 1}}, true);
    addEmployee("10005", "B");
    addEmployee("10001", "A", dec(4).toString(Qt::ISODate));  // leaves inside the run
    addEmployee("10003", "B", QStringLiteral("2026-11-30"));  // left before it
    addEmployee("10002", "A");
    addEmployee("10004", "C", dec(20).toString(Qt::ISODate));  // leaves in the cycle the run completes
    addEmployee("10006", "C");
    addEmployee("20001", "A");  // outside the employee range
    addHoliday(dec(2));
    addHoliday(dec(9));
    addHoliday(dec(9));   // the same holiday twice
    addHoliday(dec(19));  // after the end date, in a completed cycle

    const auto run = [&] {
        const ScheduleGenerationResult result = GenerateSchedule(tdb.db(), {"10000", "19999", "0000", "X", dec(1), dec(12)});
        EXPECT_TRUE(result.ok) << result.message.toStdString();
        return std::pair{result.rowsAdded, tdb.dump("SELECT rowid, EmpNo, YMD, quote(TimeNo) FROM Rule03 ORDER BY rowid")};
    };
    const auto fromMemory = run();
    ASSERT_TRUE(tdb.exec("DELETE FROM Rule03"));
    addEmployee("10009", "Y");
    addEmployee("10009", "Y");
    const auto dayByDay = run();
    EXPECT_EQ(fromMemory.first, dayByDay.first);
    EXPECT_EQ(fromMemory.second, dayByDay.second);
    EXPECT_GT(fromMemory.first, 40);
}

}  // namespace
