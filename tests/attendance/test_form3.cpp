// The attendance window driven offscreen: the import of a day's punch file through its command,
// the replace question, a bad file, the record counter and moves, the employee box, query option 4
// on the exception tab, the re-evaluation after a cancellation, the clearing of old punches and
// the jumps to the other windows.
#include "app/MainWindowState.h"
#include "attendance/Form3.h"
#include "platform/controls/DataControl.h"
#include "platform/controls/Grid.h"
#include "platform/controls/MaskedField.h"
#include "platform/controls/StatusBar.h"
#include "platform/controls/TabControl.h"
#include "services/FrmI1Date.h"
#include "services/IFrmQuery.h"
#include "services/LookupDialog.h"
#include "services/Module1.h"
#include "support/DialogScripts.h"
#include "support/GridReadability.h"
#include "support/Screenshot.h"
#include "support/ShellHarness.h"
#include "support/Widgets.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using DialogScripts::Script;
using DialogScripts::chooseCode;
using DialogScripts::typeDate;

QByteArray punch(const char* empNo, const char* time, const char* code = "07", const char* reader = "001")
{
    return QByteArray("0000000") + empNo + "20261214" + time + "255" + code + reader + "\r\n";
}

// 10001 on time, 10002 twenty minutes late, 10003 and 10004 without a punch: three exceptions.
const QByteArray kDayFile = punch("10001", "075500") + punch("10001", "120100") + punch("10001", "130100") +
                            punch("10001", "173500") + punch("10002", "082000") + punch("10002", "120100") +
                            punch("10002", "130100") + punch("10002", "173100");

Script cancel()
{
    return [](QDialog& d) {
        d.reject();
        return d.result();
    };
}
Script chooseOption(int option)
{
    return [option](QDialog& d) {
        auto& query = dynamic_cast<IFrmQuery&>(d);
        Widgets::child<QRadioButton>(&query, "Option1", option)->click();
        Widgets::child<QPushButton>(&query, "CmdOk")->click();
        return d.result();
    };
}
// Four employees on time slot 1 of 14 December 2026, punch files read from `punchFolder`, and the
// attendance window open.
void openOnTheStaffedDay(ShellHarness& shell, const QString& punchFolder, Form3*& form)
{
    ASSERT_TRUE(shell.tdb.ok()) << shell.tdb.error().toStdString();
    ASSERT_TRUE(shell.tdb.exec("UPDATE Syst01 SET HandPath = ?", {punchFolder}));
    const char* const employees[][3] = {{"10001", "王小明", "U1"}, {"10002", "李小華", "U2"},
                                        {"10003", "陳大文", "U1"}, {"10004", "林美玲", "U1"}};
    for (const auto& e : employees) {
        ASSERT_TRUE(shell.tdb.exec("INSERT INTO Base06 (EmpNo, EmpName, UnitNo, ArriveDate) VALUES (?, ?, ?, '2020-01-01')",
                                   {e[0], e[1], e[2]}));
        ASSERT_TRUE(shell.tdb.exec("INSERT INTO Rule03 (EmpNo, YMD, TimeNo) VALUES (?, '2026-12-14', '1')", {e[0]}));
    }
    ASSERT_TRUE(shell.tdb.exec("INSERT INTO Base02 (UnitNo, Unit) VALUES ('U1', '人事室'), ('U2', '會計室')"));
    ASSERT_TRUE(shell.tdb.exec("INSERT INTO Holi01 (HoliNo, HoliType) VALUES ('01', '事假')"));
    ASSERT_TRUE(shell.tdb.exec("INSERT INTO Canc01 (CnlNo, CnlName) VALUES ('01', '公出')"));
    shell.clickButton(3);
    form = qobject_cast<Form3*>(Module1::CurrentWindow());
    ASSERT_NE(form, nullptr);
}

class Form3Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        openOnTheStaffedDay(shell, punchFolder.path(), form);
    }

    QString writeFile(const QString& name, const QByteArray& content)
    {
        const QString path = punchFolder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }
    // Runs "讀取記錄" on a file of the punch folder.
    void importFile(const QString& path)
    {
        shell.dialogs.files.push_back(path);
        Widgets::child<QToolButton>(form, "CtrlCmd0", 0)->click();
    }
    QString counter() const { return Widgets::child<StatusBar>(form, "StbTool")->Panels(1)->Text(); }
    static QStringList column(Grid* grid, int column)
    {
        QStringList cells;
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            cells.append(grid->model()->index(row, column).data().toString());
        return cells;
    }
    QStringList dayTables()
    {
        QStringList all;
        for (const char* table : {"Atte01", "Atte02", "Atte03", "View02", "Over01", "Base06"})
            all += shell.tdb.dump(QString::fromLatin1(table));
        return all;
    }

    QTemporaryDir punchFolder;
    ShellHarness shell;
    Form3* form = nullptr;
};

TEST_F(Form3Test, TheCounterShowsEightDigitCountsWhole)
{
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    Widgets::child<StatusBar>(form, "StbTool")->Panels(1)->setText("資料錄:99999999/99999999");
    EXPECT_EQ(cutShortTexts(Widgets::child<StatusBar>(form, "StbTool")), QStringList());
    EXPECT_LE(Widgets::child<StatusBar>(form, "StbTool")->Panels(8)->geometry().right(), Widgets::child<StatusBar>(form, "StbTool")->width());  // the exit panel stays in view
}

TEST_F(Form3Test, ImportsADayAndShowsItsPunchesAndExceptions)
{
    EXPECT_EQ(counter(), "資料錄:0/0");
    // The counter while the import runs, seen when the success message is up.
    QString counterDuringMessage;
    bool barDuringMessage = false;
    struct Watching : ScriptedDialogs {
        std::function<void()> onMessage;
        Dialogs::Answer message(const Dialogs::Message& m, QWidget* parent) override
        {
            if (onMessage) onMessage();
            return ScriptedDialogs::message(m, parent);
        }
    } watching;
    watching.onMessage = [&] {
        counterDuringMessage = counter();
        barDuringMessage = Widgets::child<QProgressBar>(form, "ProgressBar1")->isVisible();
    };
    watching.files.push_back(writeFile("20261214.txt", kDayFile));
    Widgets::child<QToolButton>(form, "CtrlCmd0", 0)->click();

    ASSERT_EQ(watching.shown.front().kind, "file");
    EXPECT_EQ(watching.shown.front().file.startFolder, punchFolder.path());
    EXPECT_EQ(watching.shown.front().file.filter, "Text (*.txt)");
    ASSERT_EQ(watching.messages().size(), 1u);
    EXPECT_EQ(watching.messages()[0].text, "2026/12/14資料已轉入成功!!");
    EXPECT_EQ(watching.messages()[0].title, "警告訊息");
    EXPECT_EQ(counterDuringMessage, "執行狀況：");
    EXPECT_TRUE(barDuringMessage);
    // Afterwards: the day's punches by employee and time, names shown, bar gone, pointer normal.
    EXPECT_FALSE(form->Importing);
    EXPECT_FALSE(Widgets::child<QProgressBar>(form, "ProgressBar1")->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(counter(), "資料錄:1/8");
    EXPECT_EQ(column(Widgets::child<Grid>(form, "TDBG1"), 0), (QStringList{"10001", "10001", "10001", "10001", "10002", "10002", "10002", "10002"}));
    EXPECT_EQ(column(Widgets::child<Grid>(form, "TDBG1"), 1).first(), "王小明");
    EXPECT_EQ(column(Widgets::child<Grid>(form, "TDBG1"), 2).first(), "2026/12/14");
    EXPECT_EQ(column(Widgets::child<Grid>(form, "TDBG1"), 3).mid(0, 4), (QStringList{"07:55", "12:01", "13:01", "17:35"}));

    Widgets::child<TabControl>(form, "SSTab1")->setTab(2);
    EXPECT_EQ(counter(), "資料錄:1/3");
    EXPECT_EQ(column(Widgets::child<Grid>(form, "TDBG3", 0), 1), (QStringList{"10002", "10003", "10004"}));
    EXPECT_EQ(column(Widgets::child<Grid>(form, "TDBG3", 0), 2), (QStringList{"李小華", "陳大文", "林美玲"}));
    EXPECT_EQ(column(Widgets::child<Grid>(form, "TDBG3", 0), 8).first(), "1");  // late in the morning

    // A picture of the window with the imported day, to look at: the Chinese text must render.
    Widgets::child<TabControl>(form, "SSTab1")->setTab(0);
    EXPECT_EQ(Screenshot::check(form, "quorin_form3.png", {"讀取記錄", "記錄查詢", "異常處理", "勤惰查詢", "資料錄:1/8"})
                  .toStdString(),
              "");
}

// The two time clocks' files of a day, each in its own time order. Time slot 1 takes the earliest
// punch of each window: 10001 arrives at 07:55 on clock 2 (08:20 on clock 1 is late) and leaves at
// 17:35 on clock 2 (18:40 on clock 1 is a later one); 10002 comes back from lunch at 13:02 on
// clock 2 (13:40 on clock 1 is within the grace).
const QByteArray kFirstClock = punch("10002", "075000") + punch("10001", "082000") + punch("10001", "120100") +
                               punch("10002", "120500") + punch("10001", "130100") + punch("10002", "134000") +
                               punch("10001", "184000");
const QByteArray kSecondClock = punch("10001", "075500", "07", "002") + punch("10002", "130200", "07", "002") +
                                punch("10002", "173000", "07", "002") + punch("10001", "173500", "07", "002") +
                                punch("10002", "174500", "07", "002");

struct ImportedDay {
    QStringList punchSlots;  // EmpNo, Time1 to Time4 of the attendance rows of 10001 and 10002
    QStringList rows;        // every row of the day's attendance, exceptions and punch view
};

// "讀取記錄" of one file of the day into a fresh database.
ImportedDay importIntoAFreshDatabase(const QByteArray& content)
{
    QTemporaryDir punchFolder;
    ShellHarness shell;
    Form3* form = nullptr;
    openOnTheStaffedDay(shell, punchFolder.path(), form);
    if (!form) return {};
    QFile file(punchFolder.filePath("20261214.txt"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    file.close();
    shell.dialogs.files.push_back(file.fileName());
    Widgets::child<QToolButton>(form, "CtrlCmd0", 0)->click();
    EXPECT_EQ(shell.dialogs.lastMessageText(), "2026/12/14資料已轉入成功!!");
    ImportedDay day;
    day.punchSlots = shell.tdb.dump("SELECT EmpNo, Time1, Time2, Time3, Time4 FROM Atte02 WHERE EmpNo IN ('10001', '10002') ORDER BY EmpNo");
    for (const char* select : {"SELECT 'Atte02', * FROM Atte02 ORDER BY EmpNo, TimeNo",
                               "SELECT 'Atte03', * FROM Atte03 ORDER BY EmpNo, TimeNo", "SELECT 'View02', * FROM View02 ORDER BY EmpNo"})
        day.rows += shell.tdb.dump(QString::fromLatin1(select));
    return day;
}

TEST(Form3PunchOrder, TwoClocksFilesAppendedGiveTheDayOfTheirPunchesInTimeOrder)
{
    // The same punches as one file in time order, as a single clock would write them.
    QList<QByteArray> lines = (kFirstClock + kSecondClock).split('\n');
    lines.removeAll(QByteArray());
    std::stable_sort(lines.begin(), lines.end(),
                     [](const QByteArray& a, const QByteArray& b) { return a.mid(20, 6) < b.mid(20, 6); });
    const ImportedDay inTimeOrder = importIntoAFreshDatabase(lines.join('\n') + '\n');
    ASSERT_EQ(inTimeOrder.punchSlots, (QStringList{"10001|07:55:00|12:01:00|13:01:00|17:35:00",
                                                   "10002|07:50:00|12:05:00|13:02:00|17:30:00"}));

    const struct {
        const char* name;
        QByteArray content;
    } appended[] = {{"first clock, then second", kFirstClock + kSecondClock}, {"second clock, then first", kSecondClock + kFirstClock}};
    for (const auto& file : appended) {
        SCOPED_TRACE(file.name);
        const ImportedDay day = importIntoAFreshDatabase(file.content);
        EXPECT_EQ(day.punchSlots, inTimeOrder.punchSlots);
        EXPECT_EQ(day.rows, inTimeOrder.rows);
    }
}

TEST_F(Form3Test, EveryTabsGridsShowTheirValuesWhole)
{
    importFile(writeFile("20261214.txt", kDayFile));
    expectEveryTabWhole(form, Widgets::child<TabControl>(form, "SSTab1"), "quorin_form3");
}

// Every name the window shows for a code at the longest its column holds: the employee's beside the
// code of the punch query, and the names, leave types and reasons in the grids of every tab. Each
// shows whole, and nothing covers anything.
TEST_F(Form3Test, TheLongestNamesShowWholeWithoutCoveringEachOther)
{
    importFile(writeFile("20261214.txt", kDayFile));
    ASSERT_TRUE(shell.tdb.exec("UPDATE Base06 SET EmpName = ?", {longestText(12)}));  // EmpName: text(12)
    ASSERT_TRUE(shell.tdb.exec("UPDATE Holi01 SET HoliType = ?", {longestText(10)}));  // HoliType: text(10)
    ASSERT_TRUE(shell.tdb.exec("UPDATE Canc01 SET CnlName = ?", {longestText(14)}));   // CnlName: text(14)
    ASSERT_TRUE(shell.tdb.exec("INSERT INTO Holi04 (BusNo, EmpNo, HoliNo, HoliDate, BegTime, EndTime, HoliHours) "
                               "VALUES ('202612140001', '10002', '01', '2026-12-14', '08:00:00', '17:00:00', 8)"));
    ASSERT_TRUE(shell.tdb.exec("INSERT INTO Canc02 (EmpNo, CnlDate, CnlNo1, CnlNo2, CnlNo3, CnlNo4) "
                               "VALUES ('10002', '2026-12-14', '01', '01', '01', '01')"));
    form->show();
    auto* tabs = Widgets::child<TabControl>(form, "SSTab1");
    tabs->setTab(1);
    QTest::keyClicks(Widgets::child<QLineEdit>(form, "Text1"), "10002");
    ASSERT_EQ(Widgets::child<QLabel>(form, "Label3")->text(), longestText(12));
    for (int tab = 0; tab < tabs->Tabs(); ++tab) {
        tabs->setTab(tab);
        // The grids fit their columns to the names, take the height of the sideways scroll bars
        // those columns bring, and the page lays itself out again.
        for (int step = 0; step < 3; ++step) QApplication::processEvents();
        QWidget* page = tabs->widget(tab);
        EXPECT_EQ(overlappingChildren(page), QStringList()) << "tab " << tab;
        EXPECT_EQ(cutShortTexts(page), QStringList()) << "tab " << tab;
        EXPECT_EQ(cutShortCellsOfWindow(form), QStringList()) << "tab " << tab;
        EXPECT_TRUE(form->grab().save(Screenshot::path(QString("quorin_form3_tab%1_longest.png").arg(tab))));
    }
}

TEST_F(Form3Test, ReplaceQuestionAnsweredNoChangesNothing)
{
    const QString path = writeFile("20261214.txt", kDayFile);
    importFile(path);
    const QStringList before = dayTables();
    shell.dialogs.clear();
    shell.dialogs.answers.push_back(Dialogs::Answer::No);
    importFile(path);
    ASSERT_EQ(shell.dialogs.messages().size(), 1u);
    EXPECT_EQ(shell.dialogs.messages()[0].text, "這一天的資料已經轉入,是否要取代掉?");
    EXPECT_EQ(shell.dialogs.messages()[0].title, "Quorin");
    EXPECT_EQ(dayTables(), before);
    EXPECT_FALSE(Widgets::child<QProgressBar>(form, "ProgressBar1")->isVisible());
    EXPECT_EQ(counter(), "資料錄:1/8");

    // Yes replaces the day: the same rows once, not twice.
    shell.dialogs.answers.push_back(Dialogs::Answer::Yes);
    importFile(path);
    EXPECT_EQ(shell.dialogs.lastMessageText(), "2026/12/14資料已轉入成功!!");
    EXPECT_EQ(shell.tdb.scalar("SELECT count(*) FROM Atte01").toInt(), 8);
    EXPECT_EQ(shell.tdb.scalar("SELECT count(*) FROM Atte03").toInt(), 3);
}

TEST_F(Form3Test, AFailedImportShowsItsFailureAndLeavesTheDay)
{
    importFile(writeFile("20261214.txt", kDayFile));
    const QStringList before = dayTables();
    struct Case {
        const char* name;
        QString fileName;
        QByteArray content;
        QString message;  // %1: the file's path
    };
    const std::vector<Case> cases{
        {"a time that is no time", "sub/20261214.txt", punch("10001", "256100"), "打卡檔第 1 行的時間 \"256100\" 不是有效的時間。"},
        {"a name that is no day", "punch.txt", kDayFile, "檔名 '%1' 不是打卡日期 (yyyymmdd.txt)。"},
        {"a file that is not there", "20261215.txt", {}, "無法開啟打卡檔 '%1': 找不到該檔案或目錄"},
    };
    QDir(punchFolder.path()).mkpath("sub");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shell.dialogs.clear();
        const QString path = c.content.isEmpty() ? punchFolder.filePath(c.fileName) : writeFile(c.fileName, c.content);
        importFile(path);
        ASSERT_EQ(shell.dialogs.messages().size(), 1u);
        EXPECT_EQ(shell.dialogs.messages()[0].title, "Quorin");
        EXPECT_EQ(shell.dialogs.messages()[0].text, c.message.contains("%1") ? c.message.arg(path) : c.message);
        EXPECT_EQ(dayTables(), before);
        EXPECT_FALSE(form->Importing);
        EXPECT_FALSE(Widgets::child<QProgressBar>(form, "ProgressBar1")->isVisible());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    // A cancelled file dialog ends the command quietly.
    shell.dialogs.clear();
    Widgets::child<QToolButton>(form, "CtrlCmd0", 0)->click();
    EXPECT_TRUE(shell.dialogs.messages().empty());
    EXPECT_EQ(dayTables(), before);
}

TEST_F(Form3Test, ACommittedImportIsASuccessEvenWhenTheGridCannotReadItAgain)
{
    // The punch grid's own connection now points at a file that is not there.
    form->Data1[0]->setDatabaseName(punchFolder.filePath("gone/Quorin.mdb"));
    importFile(writeFile("20261214.txt", kDayFile));

    ASSERT_EQ(shell.dialogs.messages().size(), 2u);
    EXPECT_EQ(shell.dialogs.messages()[0].text, "2026/12/14資料已轉入成功!!");
    EXPECT_EQ(shell.dialogs.messages()[1].text, "資料庫開啟異常,請洽程式設計師");
    EXPECT_EQ(shell.tdb.scalar("SELECT count(*) FROM Atte01").toInt(), 8);
    EXPECT_FALSE(form->Importing);
    EXPECT_FALSE(Widgets::child<QProgressBar>(form, "ProgressBar1")->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Form3Test, CounterFollowsTheMovesAndTheDayQuery)
{
    importFile(writeFile("20261214.txt", kDayFile));
    ASSERT_TRUE(shell.tdb.exec("INSERT INTO Atte01 (EmpNo, UseDate, UseTime, class, ReaderID) "
                               "VALUES ('10001', '2026-12-13', '08:00:00', '255', '001')"));
    Widgets::child<QToolButton>(form, "CtrlCmd0", 6)->click();  // "更新" reads the day again
    EXPECT_EQ(counter(), "資料錄:1/8");
    const struct {
        int button;
        const char* counter;
    } moves[] = {{3, "資料錄:1/8"}, {4, "資料錄:2/8"}, {5, "資料錄:8/8"}, {4, "資料錄:8/8"}, {2, "資料錄:1/8"}};
    for (const auto& move : moves) {
        Widgets::child<QToolButton>(form, "CtrlCmd0", move.button)->click();
        EXPECT_EQ(counter(), move.counter) << move.button;
    }
    // Another tab and back shows the whole punch table again.
    Widgets::child<TabControl>(form, "SSTab1")->setTab(1);
    Widgets::child<TabControl>(form, "SSTab1")->setTab(0);
    EXPECT_EQ(counter(), "資料錄:1/9");
    // "查詢" by day; a cancelled date dialog leaves the grid as it was.
    shell.dialogs.modal.push_back(typeDate("1151213"));
    Widgets::child<QToolButton>(form, "CtrlCmd0", 1)->click();
    EXPECT_EQ(counter(), "資料錄:1/1");
    shell.dialogs.modal.push_back(cancel());
    Widgets::child<QToolButton>(form, "CtrlCmd0", 1)->click();
    EXPECT_EQ(counter(), "資料錄:1/1");
    EXPECT_TRUE(shell.dialogs.messages().size() == 1u);  // only the import's
}

TEST_F(Form3Test, EmployeeBoxWarnsOfAnUnknownNumberAndListsAnEmployeesPunches)
{
    importFile(writeFile("20261214.txt", kDayFile));
    shell.dialogs.clear();
    Widgets::child<TabControl>(form, "SSTab1")->setTab(1);
    QTest::keyClicks(Widgets::child<QLineEdit>(form, "Text1"), "10001");
    EXPECT_EQ(Widgets::child<QLabel>(form, "Label3")->text(), "王小明");
    QTest::keyClicks(Widgets::child<QLineEdit>(form, "Text1"), "9");  // no employee has 100019
    EXPECT_EQ(Widgets::child<QLabel>(form, "Label3")->text(), "王小明");
    QTest::keyClick(Widgets::child<QLineEdit>(form, "Text1"), Qt::Key_Return);
    ASSERT_EQ(shell.dialogs.messages().size(), 1u);
    EXPECT_EQ(shell.dialogs.messages()[0].text, "無此【員工代碼】,請重新輸入");
    EXPECT_EQ(shell.dialogs.messages()[0].title, "警告訊息");
    EXPECT_EQ(counter(), "資料錄:1/8");  // the grid keeps the whole table

    // The lookup puts its choice into the box and lists that employee's punches.
    shell.dialogs.modal.push_back(chooseCode("10002"));
    Widgets::child<QToolButton>(form, "Search")->click();
    EXPECT_EQ(Widgets::child<QLineEdit>(form, "Text1")->text(), "10002");
    EXPECT_EQ(Widgets::child<QLabel>(form, "Label3")->text(), "李小華");
    EXPECT_EQ(counter(), "資料錄:1/4");
    EXPECT_EQ(column(Widgets::child<Grid>(form, "TDBG2"), 1), (QStringList{"李小華", "李小華", "李小華", "李小華"}));
    EXPECT_EQ(column(Widgets::child<Grid>(form, "TDBG2"), 3), (QStringList{"08:20", "12:01", "13:01", "17:31"}));
    EXPECT_EQ(shell.dialogs.messages().size(), 1u);

    // A cancelled lookup leaves the box and the list as they were, whatever was chosen before.
    shell.dialogs.modal.push_back(cancel());
    Widgets::child<QToolButton>(form, "Search")->click();
    EXPECT_EQ(Widgets::child<QLineEdit>(form, "Text1")->text(), "10002");
    EXPECT_EQ(counter(), "資料錄:1/4");
}

TEST_F(Form3Test, QueryOptionFourShowsTheDaysExceptionsOfAUnit)
{
    importFile(writeFile("20261214.txt", kDayFile));
    Widgets::child<TabControl>(form, "SSTab1")->setTab(2);
    shell.dialogs.modal.push_back(chooseOption(4));
    shell.dialogs.modal.push_back(typeDate("1151214"));
    shell.dialogs.modal.push_back(chooseCode("U1"));
    Widgets::child<QPushButton>(form, "CMDCTRL", 3)->click();
    EXPECT_EQ(column(Widgets::child<Grid>(form, "TDBG3", 0), 1), (QStringList{"10003", "10004"}));
    EXPECT_EQ(counter(), "資料錄:1/2");
    // A cancel at any step leaves the list as it was: the options dialog, the employee lookup of
    // option 3, the date of option 1.
    const std::vector<std::vector<Script>> cancelled{{cancel()}, {chooseOption(3), cancel()}, {chooseOption(1), cancel()}};
    for (const std::vector<Script>& steps : cancelled) {
        SCOPED_TRACE(steps.size());
        shell.dialogs.clear();
        for (const Script& step : steps) shell.dialogs.modal.push_back(step);
        Widgets::child<QPushButton>(form, "CMDCTRL", 3)->click();
        EXPECT_TRUE(shell.dialogs.modal.empty());  // every step was asked for
        EXPECT_TRUE(shell.dialogs.messages().empty());
        EXPECT_EQ(column(Widgets::child<Grid>(form, "TDBG3", 0), 1), (QStringList{"10003", "10004"}));
        EXPECT_EQ(counter(), "資料錄:1/2");
    }
}

TEST_F(Form3Test, DetailGridsFollowTheCurrentException)
{
    importFile(writeFile("20261214.txt", kDayFile));
    ASSERT_TRUE(shell.tdb.exec("INSERT INTO Holi04 (BusNo, EmpNo, HoliNo, HoliDate, BegTime, EndTime, HoliHours) "
                               "VALUES ('B1', '10003', '01', '2026-12-14', '08:00:00', '17:00:00', 8), "
                               "('B2', '10004', '01', '2026-12-01', '08:00:00', '12:00:00', 4)"));
    Widgets::child<TabControl>(form, "SSTab1")->setTab(2);
    EXPECT_EQ(column(Widgets::child<Grid>(form, "TDBG4", 0), 0), (QStringList{"B1", "B2"}));  // whole table after the binding
    Widgets::child<Grid>(form, "TDBG3", 0)->setCurrentIndex(Widgets::child<Grid>(form, "TDBG3", 0)->model()->index(1, 0));  // 10003
    EXPECT_EQ(column(Widgets::child<Grid>(form, "TDBG4", 0), 0), QStringList{"B1"});
    EXPECT_EQ(column(Widgets::child<Grid>(form, "TDBG4", 0), 1), QStringList{"事假"});
    Widgets::child<Grid>(form, "TDBG3", 0)->setCurrentIndex(Widgets::child<Grid>(form, "TDBG3", 0)->model()->index(0, 0));  // 10002: none
    EXPECT_EQ(Widgets::child<Grid>(form, "TDBG4", 0)->model()->rowCount(), 0);
}

// The leave and cancellation grids under the exceptions show whole rows, none cut in half.
TEST_F(Form3Test, DetailGridsShowWholeRows)
{
    Widgets::child<TabControl>(form, "SSTab1")->setTab(2);
    QApplication::processEvents();
    for (Grid* detail : {Widgets::child<Grid>(form, "TDBG4", 0), Widgets::child<Grid>(form, "TDBG4", 1)}) {
        const int rowHeight = detail->verticalHeader()->defaultSectionSize();
        EXPECT_EQ(detail->viewport()->height() % rowHeight, 0) << detail->objectName().toStdString();
        EXPECT_GE(detail->viewport()->height() / rowHeight, 2) << detail->objectName().toStdString();
    }
}

TEST_F(Form3Test, ReevaluationAfterACancellationRemovesTheDaysException)
{
    importFile(writeFile("20261214.txt", kDayFile));
    Widgets::child<TabControl>(form, "SSTab1")->setTab(2);
    shell.dialogs.clear();
    // A cancelled date dialog changes nothing.
    shell.dialogs.modal.push_back(cancel());
    Widgets::child<QPushButton>(form, "CMDCTRL", 5)->click();
    EXPECT_TRUE(shell.dialogs.messages().empty());
    EXPECT_EQ(shell.tdb.scalar("SELECT count(*) FROM Atte03").toInt(), 3);

    // The late arrival of 10002 is excused.
    ASSERT_TRUE(shell.tdb.exec("INSERT INTO Canc02 (EmpNo, CnlDate, CnlNo1) VALUES ('10002', '2026-12-14', '01')"));
    QString label;
    shell.dialogs.modal.push_back(typeDate("1151214", &label));
    Widgets::child<QPushButton>(form, "CMDCTRL", 5)->click();
    EXPECT_EQ(label, "重算日期");
    ASSERT_EQ(shell.dialogs.messages().size(), 1u);
    EXPECT_EQ(shell.dialogs.messages()[0].text, "異常處理已完成!!");
    EXPECT_EQ(shell.dialogs.messages()[0].title, "警告訊息");
    EXPECT_FALSE(form->RecalcMode);
    EXPECT_EQ(column(Widgets::child<Grid>(form, "TDBG3", 0), 1), (QStringList{"10003", "10004"}));
    EXPECT_EQ(shell.tdb.scalar("SELECT count(*) FROM Atte03 WHERE EmpNo = '10002'").toInt(), 0);
    EXPECT_EQ(shell.tdb.scalar("SELECT FC1 FROM Atte02 WHERE EmpNo = '10002'").toInt(), 1);

    // A leave day without times cannot be placed: the failure is shown and no row changes.
    ASSERT_TRUE(shell.tdb.exec("INSERT INTO Holi04 (BusNo, EmpNo, HoliNo, HoliDate) VALUES ('B1', '10003', '01', '2026-12-14')"));
    const QStringList before = dayTables();
    shell.dialogs.clear();
    shell.dialogs.modal.push_back(typeDate("1151214"));
    Widgets::child<QPushButton>(form, "CMDCTRL", 5)->click();
    ASSERT_EQ(shell.dialogs.messages().size(), 1u);
    EXPECT_EQ(shell.dialogs.messages()[0].title, "Quorin");
    EXPECT_FALSE(form->RecalcMode);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(dayTables(), before);
}

TEST_F(Form3Test, ClearingRemovesThePunchesUpToTheDay)
{
    importFile(writeFile("20261214.txt", kDayFile));
    shell.dialogs.clear();
    shell.dialogs.modal.push_back(cancel());
    Widgets::child<QToolButton>(form, "CtrlCmd0", 9)->click();
    EXPECT_TRUE(shell.dialogs.messages().empty());
    EXPECT_EQ(shell.tdb.scalar("SELECT count(*) FROM Atte01").toInt(), 8);

    shell.dialogs.modal.push_back(typeDate("1151214"));
    Widgets::child<QToolButton>(form, "CtrlCmd0", 9)->click();
    ASSERT_EQ(shell.dialogs.messages().size(), 1u);
    EXPECT_EQ(shell.dialogs.messages()[0].text, "2026/12/14前之打卡資料已清除完畢!!");
    EXPECT_EQ(counter(), "資料錄:0/0");
    EXPECT_EQ(shell.tdb.scalar("SELECT count(*) FROM Atte01").toInt(), 0);
    EXPECT_EQ(shell.tdb.scalar("SELECT count(*) FROM Atte02").toInt(), 4);  // attendance stays
}

TEST(Form3Jumps, EachJumpLandsOnItsWindowAndTab)
{
    struct Case {
        const char* name;
        std::function<QAbstractButton*(Form3&)> button;
        int target;  // 0: the window closes to the home state
        int tab;
    };
    const std::vector<Case> cases{
        {"列印", [](Form3& f) { return Widgets::child<QToolButton>(&f, "CtrlCmd0", 7); }, 7, 2},
        {"離開", [](Form3& f) { return Widgets::child<QToolButton>(&f, "CtrlCmd0", 8); }, 0, 0},
        {"假單管理", [](Form3& f) { return Widgets::child<QPushButton>(&f, "CMDCTRL", 0); }, 4, 2},
        {"註銷管理", [](Form3& f) { return Widgets::child<QPushButton>(&f, "CMDCTRL", 1); }, 5, 1},
        {"加班管理", [](Form3& f) { return Widgets::child<QPushButton>(&f, "CMDCTRL", 2); }, 6, 0},
        {"報表管理", [](Form3& f) { return Widgets::child<QPushButton>(&f, "CMDCTRL", 4); }, 7, 2},
        {"假單管理 (勤惰查詢)", [](Form3& f) { return Widgets::child<QPushButton>(&f, "CMDCTRL", 6); }, 4, 2},
        {"註銷管理 (勤惰查詢)", [](Form3& f) { return Widgets::child<QPushButton>(&f, "CMDCTRL", 7); }, 5, 1},
        {"加班管理 (勤惰查詢)", [](Form3& f) { return Widgets::child<QPushButton>(&f, "CMDCTRL", 8); }, 6, 0},
        {"報表管理 (勤惰查詢)", [](Form3& f) { return Widgets::child<QPushButton>(&f, "CMDCTRL", 10); }, 7, 2},
        {"離開 (勤惰查詢)", [](Form3& f) { return Widgets::child<QPushButton>(&f, "CMDCTRL", 11); }, 0, 0},
    };
    ShellHarness shell;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* form = qobject_cast<Form3*>(Module1::OpenModule(3));
        ASSERT_NE(form, nullptr);
        c.button(*form)->click();
        WorkingWindow* target = Module1::CurrentWindow();
        if (c.target == 0) {
            EXPECT_EQ(target, nullptr);
            EXPECT_EQ(shell.homeStateDifference(), "");
            continue;
        }
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(shell.openStateDifference(c.target), "");
        EXPECT_EQ(target->findChild<QTabWidget*>("SSTab1")->currentIndex(), c.tab);
        // The leave, cancellation and overtime windows come back to the exception tab, bound.
        if (c.target != 7) {
            target->jump("回異常處理");
            auto* back = qobject_cast<Form3*>(Module1::CurrentWindow());
            ASSERT_NE(back, nullptr);
            EXPECT_EQ(Widgets::child<TabControl>(back, "SSTab1")->Tab(), 2);
            EXPECT_EQ(Widgets::child<StatusBar>(back, "StbTool")->Panels(1)->Text(), "資料錄:0/0");
            back->close();
        } else {
            target->close();
        }
        EXPECT_EQ(shell.homeStateDifference(), "");
    }
    EXPECT_TRUE(shell.dialogs.messages().empty());
}

}  // namespace
