/*
 * Runs PunchImport::Run end to end on a TestDatabase: it reads a punch file named after its day,
 * stages the parsed punches in AtteTemp and keeps them in Atte01, derives overtime into Over01,
 * and lets an evaluation callback fill the day's attendance tables. Before replacing a day already
 * in, Run asks through one callback; it reports progress through another and returns a
 * PunchImportOutcome whose result is Imported, Declined or Failed. The fixture counts questions,
 * records progress values, and snapshots every table with everything(), so a test can show that a
 * declined or failed run changed nothing. Most tests plug in fakeEvaluation;
 * PunchImportEvaluatedTest clears it so the import's own evaluation runs on seeded schedule rows.
 */
#include "attendance/engine/PunchClearing.h"
#include "attendance/engine/PunchFile.h"
#include "attendance/engine/PunchImport.h"
#include "platform/data/SqlValue.h"
#include "support/CaseName.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QRandomGenerator>
#include <cctype>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds one 34-byte record (card 12, date 8, time 6, class 3, code 2, reader 3), with the reader
// always 001, closed by CRLF. Code 07 marks a card punch and 42 a function key; codes such as 99
// are skipped.
QByteArray line(const char* card, const char* date, const char* time, const char* cls, const char* code)
{
    return QByteArray(card) + date + time + cls + code + "001\r\n";
}

// Stands in for the day's evaluation: one attendance and punch-view row per employee with an
// ordinary punch of the day, reporting each employee as done.
EvaluationOutcome fakeEvaluation(Database& db, const QDate& day, const EvaluationProgress& progress)
{
    QString error;
    // Counts only the ordinary classes 255 and 000, so punches that a function key turned into 081
    // make no employee of their own. DISTINCT and ORDER BY give one row per employee in a fixed
    // order.
    const SqlRows employees = db.query(
        "SELECT DISTINCT EmpNo FROM AtteTemp WHERE UseDate = ? AND class IN ('255', '000') ORDER BY EmpNo",
        {SqlValue::fromDate(day)}, &error);
    // A failed query ends the evaluation before any row is written.
    if (!error.isEmpty()) return {false, error, 0, 0};
    int done = 0;
    for (const QVariantList& employee : employees) {
        for (const char* table : {"Atte02", "View02"}) {
            const SqlResult result = db.execute(QStringLiteral("INSERT INTO %1 (EmpNo, UseDate) VALUES (?, ?)").arg(table),
                                                {employee.first(), SqlValue::fromDate(day)});
            // A failed insert reports how many employees were finished before it.
            if (!result) return {false, result.error, done, 0};
        }
        // Reports (done, total) only after both of the employee's rows are written.
        if (progress) progress(++done, static_cast<int>(employees.size()));
    }
    return {true, QString(), done, 0};
}

class PunchImportTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(db.ok()) << db.error().toStdString(); }

    // Uses EXPECT rather than ASSERT because gtest's fatal assertions work only in functions
    // returning void; a file that cannot be opened still fails the test.
    QString writeFile(const QString& name, const QByteArray& content)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    // Resets the question count and progress first, so a test that runs twice sees only the second
    // run. Each question is counted and answered with the given value, and an empty optional
    // answers no. An empty evaluation builds the import without one, which makes it use its own.
    PunchImportOutcome run(const QString& path, std::optional<bool> answer = true)
    {
        questions = 0;
        progress.clear();
        PunchImport import = evaluation ? PunchImport(db.db(), evaluation) : PunchImport(db.db());
        return import.Run(
            path,
            [&] {
                ++questions;
                return answer.value_or(false);
            },
            [&](int value) { progress.push_back(value); });
    }

    // Every table's rows, for showing that a command changed nothing.
    QStringList everything()
    {
        QStringList all;
        // Lists every table in the SQLite catalog, and each table's name is followed by its dump.
        // A row changed or moved to another table therefore makes the snapshot differ.
        for (const QVariantList& table : db.db().query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))
            all << table.first().toString() << db.dump(table.first().toString());
        return all;
    }

    void addDayRows(const char* date, const char* empNo)
    {
        // Seeds one employee's day in every table a replace touches. The punch is at 07:00 from
        // reader 009, which the test files never use. Rows also go into Atte02, Atte03 and View02,
        // plus an overtime row entered by hand with Account 'admin'.
        ASSERT_TRUE(db.exec("INSERT INTO Atte01 (EmpNo, UseDate, UseTime, class, ReaderID) VALUES (?, ?, '07:00:00', '255', '009')",
                            {empNo, date}));
        for (const char* table : {"Atte02", "Atte03", "View02"})
            ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO %1 (EmpNo, UseDate) VALUES (?, ?)").arg(table), {empNo, date}));
        // overtime entered by hand
        ASSERT_TRUE(db.exec("INSERT INTO Over01 (EmpNo, OverDate, BegTime, EndTime, OverHours, Account) "
                            "VALUES (?, ?, '18:00:00', '20:00:00', 2, 'admin')",
                            {empNo, date}));
    }

    TestDatabase db;
    QTemporaryDir dir;
    // Captures the fixture so the evaluation writes through the same database; a test may set this
    // to nullptr to get the import's own evaluation.
    PunchImport::Evaluation evaluation = [this](const QDate& day, const EvaluationProgress& p) {
        return fakeEvaluation(db.db(), day, p);
    };
    int questions = 0;
    std::vector<int> progress;

    // Eight lines give five punches: both key-42 lines and 22222's code-99 line drop out. 11111's
    // punches, 4 and 2 seconds after a key 1, take class 081, while the 07:55 and 08:01 punches
    // keep 255 and 000, and 33333's punch of the previous day keeps its own date. The two 081
    // punches pair into one overtime row, 18:00:04 to 21:00:02, counted as 18:00 to 21:00: 3
    // hours.
    const QByteArray dayFile = line("000000011111", "20261214", "075500", "255", "07") +
                               line("000000022222", "20261214", "080100", "000", "07") +
                               line("000000000001", "20261214", "180000", "000", "42") +
                               line("000000011111", "20261214", "180004", "255", "07") +
                               line("000000000001", "20261214", "210000", "000", "42") +
                               line("000000011111", "20261214", "210002", "255", "07") +
                               line("000000022222", "20261214", "170000", "255", "99") +
                               line("000000033333", "20261213", "235900", "255", "07");
};

TEST_F(PunchImportTest, StagesKeepsDerivesOvertimeAndEvaluatesTheDay)
{
    // left over from an earlier import
    ASSERT_TRUE(db.exec("INSERT INTO AtteTemp (EmpNo, UseDate, UseTime, class) VALUES ('99999', '2026-12-01', '08:00:00', '255')"));
    ASSERT_TRUE(db.exec("INSERT INTO AtteTemp1 (EmpNo, UseDate) VALUES ('99999', '2026-12-01')"));

    const PunchImportOutcome outcome = run(writeFile("20261214.txt", dayFile));
    ASSERT_EQ(outcome.result, PunchImportOutcome::Result::Imported) << outcome.message.toStdString();
    // The answer defaults to yes, but no question may be asked while the day has no rows yet.
    EXPECT_EQ(questions, 0);
    EXPECT_FALSE(outcome.replaced);
    EXPECT_EQ(outcome.day, QDate(2026, 12, 14));
    EXPECT_EQ(outcome.lines, 8);
    EXPECT_EQ(outcome.punches, 5);
    EXPECT_EQ(outcome.overtimeRows, 1);
    EXPECT_EQ(outcome.employees, 2);
    EXPECT_EQ(outcome.SuccessMessage(), QStringLiteral("2026/12/14資料已轉入成功!!"));

    const QStringList punches({"11111|2026-12-14|07:55:00|255|001", "22222|2026-12-14|08:01:00|000|001",
                               "11111|2026-12-14|18:00:04|081|001", "11111|2026-12-14|21:00:02|081|001",
                               "33333|2026-12-13|23:59:00|255|001"});
    EXPECT_EQ(db.dump("SELECT * FROM AtteTemp ORDER BY rowid"), punches);
    EXPECT_EQ(db.dump("SELECT * FROM Atte01 ORDER BY rowid"), punches);
    // Staging empties AtteTemp1 as well, and the leftover AtteTemp row is absent from the dump
    // above.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM AtteTemp1 WHERE EmpNo = '99999'").toInt(), 0);
    EXPECT_EQ(db.dump("SELECT EmpNo, OverDate, BegTime, EndTime, OverHours FROM Over01"),
              QStringList({"11111|2026-12-14|18:00:04|21:00:02|3"}));
    // Only the two employees with ordinary punches get attendance rows.
    EXPECT_EQ(db.dump("SELECT EmpNo FROM Atte02 ORDER BY EmpNo"), QStringList({"11111", "22222"}));
    // read +12, kept +2, one overtime employee +1, overtime done +2, two evaluated +2 each, done
    EXPECT_EQ(progress, std::vector<int>({0, 12, 14, 15, 17, 19, 21, 110}));
}

TEST_F(PunchImportTest, ADayNotYetInIsImportedWithoutTheQuestionAndKeepsHandEnteredOvertime)
{
    ASSERT_TRUE(db.exec("INSERT INTO Over01 (EmpNo, OverDate, BegTime, Account) VALUES ('11111', '2026-12-14', '19:00:00', 'admin')"));
    const PunchImportOutcome outcome = run(writeFile("20261214.txt", dayFile), false);
    ASSERT_EQ(outcome.result, PunchImportOutcome::Result::Imported) << outcome.message.toStdString();
    EXPECT_EQ(questions, 0);
    // Hand-entered overtime alone does not make the day count as imported: no question is asked,
    // so the 'no' answer is never used, and the row stays.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Over01 WHERE Account = 'admin'").toInt(), 1);
}

TEST_F(PunchImportTest, AnsweringNoChangesNothing)
{
    addDayRows("2026-12-14", "11111");
    const QStringList before = everything();
    // The day already has rows, so the question comes first; answering no must return before any
    // write or progress report.
    const PunchImportOutcome outcome = run(writeFile("20261214.txt", dayFile), false);
    EXPECT_EQ(outcome.result, PunchImportOutcome::Result::Declined);
    EXPECT_EQ(questions, 1);
    EXPECT_TRUE(progress.empty());
    EXPECT_EQ(everything(), before);
}

TEST_F(PunchImportTest, AnsweringYesReplacesTheDayAndLeavesOtherDays)
{
    addDayRows("2026-12-14", "44444");
    addDayRows("2026-12-13", "44444");
    addDayRows("2026-12-15", "44444");
    // Rows of the days before and after are taken down first, to show the replace deletes by the
    // file's day only.
    const QStringList otherDays = db.dump("SELECT * FROM Over01 WHERE OverDate <> '2026-12-14'") +
                                  db.dump("SELECT * FROM Atte02 WHERE UseDate <> '2026-12-14'") +
                                  db.dump("SELECT * FROM Atte03 WHERE UseDate <> '2026-12-14'") +
                                  db.dump("SELECT * FROM View02 WHERE UseDate <> '2026-12-14'");

    const PunchImportOutcome outcome = run(writeFile("20261214.txt", dayFile), true);
    ASSERT_EQ(outcome.result, PunchImportOutcome::Result::Imported) << outcome.message.toStdString();
    EXPECT_EQ(questions, 1);
    EXPECT_TRUE(outcome.replaced);
    // Every row of 44444 on the file's day is removed, in the punches and in the derived tables
    // alike.
    for (const char* table : {"Atte01", "Atte02", "Atte03", "View02"})
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE UseDate = '2026-12-14' AND EmpNo = '44444'").arg(table))
                      .toInt(),
                  0)
            << table;
    // the hand-entered overtime of the day went with it; only the derived row is left
    EXPECT_EQ(db.dump("SELECT EmpNo, Account FROM Over01 WHERE OverDate = '2026-12-14'"), QStringList({"11111|<null>"}));
    EXPECT_EQ(db.dump("SELECT * FROM Over01 WHERE OverDate <> '2026-12-14'") +
                  db.dump("SELECT * FROM Atte02 WHERE UseDate <> '2026-12-14'") +
                  db.dump("SELECT * FROM Atte03 WHERE UseDate <> '2026-12-14'") +
                  db.dump("SELECT * FROM View02 WHERE UseDate <> '2026-12-14'"),
              otherDays);
    // the punch of 13 December read from this file is kept beside the earlier one
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Atte01 WHERE UseDate = '2026-12-13'").toInt(), 2);
}

struct ReimportCase {
    const char* name;
    const char* fileName;
    QByteArray content;
    // The file's day, used to clear its punches between the two imports.
    QDate day;
};

class PunchReimportTest : public PunchImportTest, public ::testing::WithParamInterface<ReimportCase> {};

// The day's attendance and overtime are replaced, never doubled, although its punches are gone.
TEST_P(PunchReimportTest, AfterClearingAsksAndReplacesTheDay)
{
    const ReimportCase& c = GetParam();
    const QString path = writeFile(c.fileName, c.content);
    ASSERT_EQ(run(path).result, PunchImportOutcome::Result::Imported);
    auto dayRows = [this] {
        return db.dump("SELECT EmpNo, UseDate FROM Atte02 ORDER BY rowid") + db.dump("SELECT EmpNo, UseDate FROM View02") +
               db.dump("SELECT EmpNo, OverDate, BegTime, EndTime, OverHours FROM Over01");
    };
    const QStringList imported = dayRows();
    ASSERT_FALSE(imported.isEmpty());
    ASSERT_TRUE(PunchClearing(db.db()).ClearUpTo(c.day).ok);
    // With Atte01 empty, the question asked below shows the import still recognises the day from
    // its derived rows. The equal dump shows those rows were replaced, not added again.
    ASSERT_EQ(db.scalar("SELECT count(*) FROM Atte01").toInt(), 0);

    const PunchImportOutcome again = run(path, true);
    ASSERT_EQ(again.result, PunchImportOutcome::Result::Imported) << again.message.toStdString();
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(dayRows(), imported);
}

// In the second case both 255 punches come seconds after a key 1 and become 081, so fakeEvaluation
// finds no ordinary punch and the day leaves only its Over01 row.
INSTANTIATE_TEST_SUITE_P(
    Table, PunchReimportTest,
    ::testing::Values(
        // Each day is in by one kind of row only: its attendance, or the overtime it derived.
        ReimportCase{"working day without overtime", "20261214.txt",
                     line("000000011111", "20261214", "075500", "255", "07") +
                         line("000000022222", "20261214", "080100", "000", "07"),
                     QDate(2026, 12, 14)},
        // A weekend: nobody is scheduled, one employee works overtime by function key.
        ReimportCase{"day of overtime only", "20261219.txt",
                     line("000000000001", "20261219", "090000", "000", "42") +
                         line("000000011111", "20261219", "090003", "255", "07") +
                         line("000000000001", "20261219", "120000", "000", "42") +
                         line("000000011111", "20261219", "120004", "255", "07"),
                     QDate(2026, 12, 19)}),
    CaseName());

class PunchImportEvaluatedTest : public PunchImportTest {
protected:
    // Seeds Base06 and a Rule03 schedule of time slot 1 on the file's day for both employees, so
    // both count as scheduled. The base SetUp runs first, so its database check still applies.
    void SetUp() override
    {
        PunchImportTest::SetUp();
        evaluation = nullptr;  // the import's own
        for (const char* empNo : {"11111", "22222"}) {
            ASSERT_TRUE(db.exec("INSERT INTO Base06 (EmpNo, EmpName, ArriveDate) VALUES (?, '員工', '2020-01-01')", {empNo}));
            ASSERT_TRUE(db.exec("INSERT INTO Rule03 (EmpNo, YMD, TimeNo) VALUES (?, '2026-12-14', '1')", {empNo}));
        }
    }
    // The delivered time slot 1 runs 08:00-12:00 and 13:30-17:30; 22222 forgets the last punch.
    const QByteArray evaluatedDay = line("000000011111", "20261214", "075512", "255", "07") +
                                    line("000000022222", "20261214", "075830", "255", "07") +
                                    line("000000011111", "20261214", "120130", "255", "07") +
                                    line("000000022222", "20261214", "120200", "255", "07") +
                                    line("000000011111", "20261214", "132000", "255", "07") +
                                    line("000000022222", "20261214", "132500", "255", "07") +
                                    line("000000011111", "20261214", "173500", "255", "07") +
                                    line("000000000001", "20261214", "180000", "000", "42") +
                                    line("000000011111", "20261214", "180004", "255", "07") +
                                    line("000000000001", "20261214", "200959", "000", "42") +
                                    line("000000011111", "20261214", "201000", "255", "07");
};

TEST_F(PunchImportEvaluatedTest, ImportsOvertimeAndEvaluatesTheScheduledEmployees)
{
    const QString path = writeFile("20261214.txt", evaluatedDay);
    const PunchImportOutcome outcome = run(path);
    ASSERT_EQ(outcome.result, PunchImportOutcome::Result::Imported) << outcome.message.toStdString();
    EXPECT_EQ(outcome.employees, 2);
    EXPECT_EQ(outcome.overtimeRows, 1);
    EXPECT_EQ(db.dump("SELECT EmpNo, BegTime, EndTime, OverHours FROM Over01"),
              QStringList({"11111|18:00:04|20:10:00|2"}));
    // function-key punches take no part in the attendance
    EXPECT_EQ(db.dump("SELECT EmpNo, Time1, Time2, Time3, Time4, T1 FROM Atte02 ORDER BY EmpNo"),
              QStringList({"11111|07:55:00|12:01:00|13:20:00|17:35:00|<null>",
                           "22222|07:58:00|12:02:00|13:25:00|<null>|<null>"}));
    // Attendance times are kept to the minute (07:55:12 became 07:55:00), and 22222's missing
    // fourth punch leaves Time4 null above.
    EXPECT_EQ(db.dump("SELECT EmpNo, T1, T5 FROM View02 ORDER BY EmpNo"),
              QStringList({"11111|07:55:00|<null>", "22222|07:58:00|<null>"}));
    // Only 22222, short of its fourth punch, gets an exception row, which the outcome counts as
    // its one exception.
    EXPECT_EQ(db.dump("SELECT EmpNo FROM Atte03"), QStringList({"22222"}));
    EXPECT_EQ(outcome.exceptions, 1);
    EXPECT_EQ(progress.back(), PunchImport::kProgressMax);

    // Cleared and imported again: the day is replaced, not added a second time.
    const QStringList attendance = db.dump("SELECT * FROM Atte02 ORDER BY EmpNo");
    // Clearing empties Atte01 but leaves the evaluated rows, so the second import must ask and
    // then replace them, keeping every count as after the first run.
    ASSERT_TRUE(PunchClearing(db.db()).ClearUpTo(QDate(2026, 12, 14)).ok);
    ASSERT_EQ(run(path, true).result, PunchImportOutcome::Result::Imported);
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(db.dump("SELECT * FROM Atte02 ORDER BY EmpNo"), attendance);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Atte03").toInt(), 1);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM View02").toInt(), 2);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Over01").toInt(), 1);
}

TEST_F(PunchImportEvaluatedTest, AnEmptyFileStillEvaluatesEveryScheduledEmployee)
{
    // A file holding only the end-of-file byte parses as a day with no punches. The evaluation
    // still writes an Atte02 row for each scheduled employee, with no first time, FT1 0 and Expt
    // 1.
    const PunchImportOutcome outcome = run(writeFile("20261214.txt", QByteArray("\x1a")));
    ASSERT_EQ(outcome.result, PunchImportOutcome::Result::Imported) << outcome.message.toStdString();
    EXPECT_EQ(outcome.punches, 0);
    EXPECT_EQ(outcome.employees, 2);
    EXPECT_EQ(db.dump("SELECT EmpNo, Time1, FT1, Expt FROM Atte02 ORDER BY EmpNo"),
              QStringList({"11111|<null>|0|1", "22222|<null>|0|1"}));
}

TEST_F(PunchImportTest, StagesFilesLargerThanOneBatch)
{
    // Employee codes in no order of their own (211 steps through all 457), so that the rows show
    // the file's order rather than one the import might have sorted them into.
    QByteArray content;
    QStringList fileOrder;
    for (int i = 0; i < 457; ++i) {
        // Operator order makes this 10000 + (i * 211) % 457. Since 457 is prime, i from 0 to 456
        // hits each remainder once, e.g. 10000, 10211, 10422, 10176, giving distinct five-digit
        // codes that are then padded to the 12-byte card field.
        const QString empNo = QString::number(10000 + i * 211 % 457);
        fileOrder << empNo;
        content += line(qPrintable(empNo.rightJustified(12, '0')), "20261214", "075500", "255", "07");
    }
    const PunchImportOutcome outcome = run(writeFile("20261214.txt", content));
    ASSERT_EQ(outcome.result, PunchImportOutcome::Result::Imported) << outcome.message.toStdString();
    // Both tables must keep the file's line order.
    EXPECT_EQ(db.dump("SELECT EmpNo FROM AtteTemp ORDER BY rowid"), fileOrder);
    EXPECT_EQ(db.dump("SELECT EmpNo FROM Atte01 ORDER BY rowid"), fileOrder);
}

QByteArray dayOfTwoPunches()
{
    return line("000000011111", "20261214", "075500", "255", "07") + line("000000022222", "20261214", "080100", "255", "07");
}

QByteArray utf16(const QByteArray& text, bool byteOrderMark)
{
    // A zero byte after each byte is UTF-16 little-endian for ASCII text, optionally preceded by
    // the little-endian byte-order mark.
    QByteArray out = byteOrderMark ? QByteArray("\xFF\xFE") : QByteArray();
    for (char c : text) out.append(c).append('\0');
    return out;
}

QByteArray randomBytes(int size)
{
    QRandomGenerator generator(20261214);  // the same bytes on every run
    QByteArray out(size, Qt::Uninitialized);
    for (char& c : out) c = static_cast<char>(generator.bounded(256));
    return out;
}

struct FailureCase {
    const char* name;
    const char* fileName;
    QByteArray content;
    const char* settingsChange;  // a statement run before the import, or ""
    const char* errorContains;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class PunchImportFailureTest : public PunchImportTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(PunchImportFailureTest, LeavesTheDatabaseExactlyAsItWas)
{
    const FailureCase& c = GetParam();
    addDayRows("2026-12-14", "44444");
    addDayRows("2026-12-13", "44444");
    if (*c.settingsChange) ASSERT_TRUE(db.exec(c.settingsChange));
    const QStringList before = everything();

    // The answer is yes and the day already has rows, yet no question may be asked: each failure
    // must be found before the replace question and before any progress or write.
    const PunchImportOutcome outcome = run(writeFile(c.fileName, c.content), true);
    EXPECT_EQ(outcome.result, PunchImportOutcome::Result::Failed);
    EXPECT_TRUE(outcome.message.contains(QString::fromUtf8(c.errorContains))) << outcome.message.toStdString();
    EXPECT_EQ(questions, 0);
    EXPECT_TRUE(progress.empty());
    EXPECT_EQ(everything(), before);
}

// The first two cases fail on minute 61 and on month 13, and each message names the failing line.
// The settings cases change or delete the Syst01 row that supplies the interval and the
// employee-code length; the message must quote the value 300 or point at the missing setting. The
// last cases are refused as a whole, each with its reason.
INSTANTIATE_TEST_SUITE_P(
    Table, PunchImportFailureTest,
    ::testing::Values(
        FailureCase{"bad time on a middle line", "20261214.txt",
                    line("000000011111", "20261214", "075500", "255", "07") +
                        line("000000022222", "20261214", "080100", "255", "07") +
                        line("000000033333", "20261214", "086100", "255", "07") +
                        line("000000044444", "20261214", "080200", "255", "07"),
                    "", "第 3 行"},
        FailureCase{"bad date on a card punch", "20261214.txt",
                    line("000000011111", "20261214", "075500", "255", "07") +
                        line("000000022222", "20261301", "080100", "255", "07"),
                    "", "第 2 行"},
        // Decoded with replacement characters, both cards would be stored as one code.
        FailureCase{"card fields that are not text", "20261214.txt",
                    line("000000011111", "20261214", "075500", "255", "07") +
                        line("0000000\xAD\xFB" "012", "20261214", "080100", "255", "07") +
                        line("0000000\xB4\xFA" "012", "20261214", "080200", "255", "07"),
                    "", "打卡檔第 2 行的卡號欄含有不是文字的字元。"},
        FailureCase{"file name without a day", "punch.txt", line("000000011111", "20261214", "075500", "255", "07"), "",
                    "punch.txt"},
        FailureCase{"interval above 255", "20261214.txt", line("000000011111", "20261214", "075500", "255", "07"),
                    "UPDATE Syst01 SET IntervalSec = 300", "300"},
        FailureCase{"no employee-code length", "20261214.txt", line("000000011111", "20261214", "075500", "255", "07"),
                    "UPDATE Syst01 SET LenEmpNo = NULL", "員工代碼長度"},
        FailureCase{"no settings row", "20261214.txt", line("000000011111", "20261214", "075500", "255", "07"),
                    "DELETE FROM Syst01", "系統設定"},
        // Files that are no punch file: refused, saying why, before the replace question.
        FailureCase{"utf16_copy_with_byte_order_mark", "20261214.txt", utf16(dayOfTwoPunches(), true), "",
                    "檔案是 UTF-16 編碼的文字,不是打卡檔。"},
        FailureCase{"utf16_copy_without_byte_order_mark", "20261214.txt", utf16(dayOfTwoPunches(), false), "",
                    "檔案含有 NUL 字元,不是打卡檔。"},
        FailureCase{"nul_bytes", "20261214.txt", dayOfTwoPunches() + QByteArray(40, '\0'), "",
                    "檔案含有 NUL 字元,不是打卡檔。"},
        FailureCase{"random_bytes", "20261214.txt", randomBytes(4096), "", "不是打卡檔。"},
        FailureCase{"text_without_a_punch_record", "20261214.txt",
                    "Dear colleagues,\r\nthe time clocks will be serviced on Monday.\r\n", "",
                    "檔案中沒有任何打卡記錄,不是打卡檔。"},
        FailureCase{"line_far_longer_than_a_record", "20261214.txt",
                    dayOfTwoPunches() + QByteArray(1000, '7') + "\r\n", "",
                    "檔案第 3 行長達 1000 個字元,遠超過一筆記錄的 34 個字元,不是打卡檔。"}),
    CaseName());

TEST_F(PunchImportTest, AFileFarLargerThanADayIsRefusedUnread)
{
    addDayRows("2026-12-14", "44444");
    const QStringList before = everything();
    const QString path = writeFile("20261214.txt", QByteArray());
    // resize makes the file one byte over the limit without writing its content, so the refusal
    // must come from the size alone, before reading and before the question.
    ASSERT_TRUE(QFile::resize(path, PunchFile::kLargestFile + 1));  // sparse: nothing written
    const PunchImportOutcome outcome = run(path, true);
    EXPECT_EQ(outcome.result, PunchImportOutcome::Result::Failed);
    EXPECT_TRUE(outcome.message.endsWith("有 64 MB,超過一天的打卡檔所能有的 64 MB,不予讀取。")) << outcome.message.toStdString();
    EXPECT_EQ(questions, 0);
    EXPECT_EQ(everything(), before);
}

TEST_F(PunchImportTest, AMissingFileFails)
{
    const QStringList before = everything();
    // The file is never written, so Run must fail on opening it and name the file in its message.
    const PunchImportOutcome outcome = run(dir.filePath("20261214.txt"));
    EXPECT_EQ(outcome.result, PunchImportOutcome::Result::Failed);
    EXPECT_TRUE(outcome.message.contains("20261214.txt"));
    EXPECT_EQ(everything(), before);
}

TEST_F(PunchImportEvaluatedTest, AFailureAfterWritingBeganRollsEverythingBack)
{
    addDayRows("2026-12-14", "44444");
    // The evaluation writes its rows and then fails; the deletions of the day, the punches and the
    // overtime written before it must all go back as well.
    const struct {
        const char* name;
        PunchImport::Evaluation evaluation;  // empty: the import's own
        const char* refusal;                 // a statement run before the import, or ""
        QString message;
    } cases[] = {
        {"a stand-in evaluation that fails after its writes",
         [this](const QDate& day, const EvaluationProgress& p) {
             EvaluationOutcome outcome = fakeEvaluation(db.db(), day, p);
             outcome.ok = false;
             outcome.message = QStringLiteral("evaluation failed");
             return outcome;
         },
         "", "evaluation failed"},
        // It writes the working table, the punch views and the exceptions before the attendance.
        {"the day's own evaluation refused at its last table", nullptr,
         "CREATE TRIGGER refuse BEFORE INSERT ON Atte02 BEGIN SELECT RAISE(ABORT, 'disk full'); END", "disk full"},
    };
    for (const auto& c : cases) {
        if (*c.refusal) ASSERT_TRUE(db.exec(c.refusal));
        const QStringList before = everything();
        // Set per case; nullptr makes run() build the import with its own evaluation.
        evaluation = c.evaluation;
        const PunchImportOutcome outcome = run(writeFile("20261214.txt", evaluatedDay), true);
        EXPECT_EQ(outcome.result, PunchImportOutcome::Result::Failed) << c.name;
        EXPECT_TRUE(outcome.message.contains(c.message)) << c.name << ": " << outcome.message.toStdString();
        EXPECT_EQ(everything(), before) << c.name;
        // The rollback must also end the transaction, leaving the connection free for the import
        // that follows.
        EXPECT_FALSE(db.db().inTransaction()) << c.name;
        ASSERT_TRUE(db.exec("DROP TRIGGER IF EXISTS refuse"));
    }
    // Nothing of the failures stays with the connection: the next import goes through.
    evaluation = nullptr;
    const PunchImportOutcome outcome = run(writeFile("20261214.txt", evaluatedDay), true);
    ASSERT_EQ(outcome.result, PunchImportOutcome::Result::Imported) << outcome.message.toStdString();
    EXPECT_EQ(db.dump("SELECT EmpNo FROM Atte02 WHERE UseDate = '2026-12-14' ORDER BY EmpNo"),
              QStringList({"11111", "22222"}));
}

}  // namespace
