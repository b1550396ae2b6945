/*
 * Tests DataControl, which reads the rows of a table or a SELECT from a database file, shows the
 * current row in bound widgets, and keeps a current position, a rowid bookmark and an edit mode.
 * The calls are made in this order: setDatabaseName, setRecordSource, bind, then Refresh, which
 * loads rows and fills the fields. Moves emit Reposition once, after the fields already show the
 * new row. Update writes the bound fields' values and, when refused, leaves the row pending. A
 * source read in pages (setPaged) is read-only. A whole table read in pages (setPagedWhole) is
 * checked step by step against the same table read whole.
 */
#include "platform/controls/DataControl.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/TimeField.h"
#include "services/Module1.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

namespace {

class DataControlTest : public ::testing::Test {
protected:
    // Rows are inserted as C, A, B so that table (rowid) order differs from code order; the first
    // test relies on "C" being shown first.
    void SetUp() override
    {
        ASSERT_TRUE(tdb.ok()) << tdb.error().toStdString();
        for (const char* code : {"C", "A", "B"})
            ASSERT_TRUE(tdb.exec("INSERT INTO Base01 (TitleNo, Title) VALUES (?, ?)", {code, QString("title ") + code}));
        data.setDatabaseName(tdb.filePath());
        data.setRecordSource("Base01");
        data.bind(&code, "TitleNo");
        data.bind(&title, "Title");
        ASSERT_TRUE(data.Refresh());
    }
    TestDatabase tdb;
    DataControl data;
    QLineEdit code, title;
};

TEST_F(DataControlTest, RefreshShowsTheFirstRowThroughItsOwnConnection)
{
    EXPECT_EQ(data.RecordCount(), 3);
    EXPECT_EQ(data.AbsolutePosition(), 0);
    EXPECT_EQ(code.text(), "C");  // table order, not code order
    EXPECT_EQ(data.EditMode(), EditMode::Browsing);
    // The control opened the file itself from filePath, so the session's shared connection stayed
    // closed.
    EXPECT_FALSE(Module1::session.DbOpen);  // the shared connection was never needed
}

// act is also given the code field so that the update and cancel cases can type into the row.
struct MoveCase {
    const char* name;
    std::function<void(DataControl&, QLineEdit&)> act;
    const char* shownCode;  // the code field afterwards
};

// gtest calls PrintTo to name a parameter in failure output instead of dumping its bytes.
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class DataControlMoves : public DataControlTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(DataControlMoves, EmitRepositionOnceWithTheFieldsAlreadyShowingTheRow)
{
    // Starting on "A", at position 1, makes first, previous, next and last each land on a row
    // other than the current one.
    data.MoveNext();  // start on the second row, "A"
    QString shownAtSignal = "(no signal)";
    // This handler is connected before the act, and it records the code field at the moment the
    // signal fires. That proves the fields were filled before Reposition, not after.
    QObject::connect(&data, &DataControl::Reposition, [&] { shownAtSignal = code.text(); });
    QSignalSpy spy(&data, &DataControl::Reposition);
    GetParam().act(data, code);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(shownAtSignal, QString::fromLatin1(GetParam().shownCode));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DataControlMoves,
    ::testing::Values(
        MoveCase{"first", [](DataControl& d, QLineEdit&) { d.MoveFirst(); }, "C"},
        MoveCase{"next", [](DataControl& d, QLineEdit&) { d.MoveNext(); }, "B"},
        MoveCase{"previous", [](DataControl& d, QLineEdit&) { d.MovePrevious(); }, "C"},
        MoveCase{"last", [](DataControl& d, QLineEdit&) { d.MoveLast(); }, "B"},
        MoveCase{"position", [](DataControl& d, QLineEdit&) { d.SetAbsolutePosition(2); }, "B"},
        MoveCase{"bookmark", [](DataControl& d, QLineEdit&) { d.SetBookmark(d.rowidAt(0)); }, "C"},
        MoveCase{"refresh", [](DataControl& d, QLineEdit&) { d.Refresh(); }, "C"},
        MoveCase{"addNew", [](DataControl& d, QLineEdit&) { d.AddNew(); }, ""},
        MoveCase{"delete", [](DataControl& d, QLineEdit&) { d.Delete(); }, ""},  // no current row after it
        MoveCase{"update",
                 [](DataControl& d, QLineEdit& c) {
                     // Edit must come first, so that the text set next is taken as a change to the
                     // current row and Update stores it. In the cancel case below, the field goes
                     // back to "A".
                     d.Edit();
                     c.setText("Z");
                     d.Update();
                 },
                 "Z"},
        MoveCase{"cancel",
                 [](DataControl& d, QLineEdit& c) {
                     d.Edit();
                     c.setText("Z");
                     d.CancelUpdate();
                 },
                 "A"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataControlTest, ARefusedStoreKeepsTheRowPendingWithTheTypedValues)
{
    data.AddNew();
    EXPECT_EQ(data.EditMode(), EditMode::Adding);
    // While adding, there is no current position, so it reads -1.
    EXPECT_EQ(data.AbsolutePosition(), -1);
    code.setText("TOOLONG");  // the column holds four characters
    title.setText("new title");
    QString error;
    // The refused Update returns false with an error naming the column. The mode, the typed values
    // and the table's three rows are all left as they were.
    EXPECT_FALSE(data.Update(&error));
    EXPECT_TRUE(error.contains("TitleNo")) << error.toStdString();
    EXPECT_EQ(data.EditMode(), EditMode::Adding);
    EXPECT_EQ(code.text(), "TOOLONG");
    EXPECT_EQ(title.text(), "new title");
    EXPECT_EQ(tdb.scalar("SELECT count(*) FROM Base01").toInt(), 3);

    code.setText("D");
    ASSERT_TRUE(data.Update(&error)) << error.toStdString();
    EXPECT_EQ(data.EditMode(), EditMode::Browsing);
    // LastModified gives the bookmark of the stored row, and SetBookmark makes that row current so
    // that its fields can be checked.
    ASSERT_TRUE(data.SetBookmark(data.LastModified()));
    EXPECT_EQ(code.text(), "D");
    EXPECT_EQ(data.RecordCount(), 4);
    EXPECT_EQ(tdb.dump("SELECT TitleNo, Title FROM Base01 WHERE TitleNo = 'D'").size(), 1);
}

TEST_F(DataControlTest, IdenticalRowsAreKeptApartByRowid)
{
    // This makes a fourth row that is an exact copy of the "A" row, so only rowid tells the two
    // apart.
    ASSERT_TRUE(tdb.exec("INSERT INTO Base01 (TitleNo, Title) VALUES ('A', 'title A')"));
    data.setRecordSourceWhere("Base01", "WHERE TitleNo = ?", {"A"});
    ASSERT_TRUE(data.Refresh());
    ASSERT_EQ(data.RecordCount(), 2);
    data.MoveLast();
    ASSERT_TRUE(data.Edit());
    title.setText("second");
    ASSERT_TRUE(data.Update());
    // Only the second row by rowid carries the new title, so the Update found its row by rowid and
    // not by the column values.
    EXPECT_EQ(tdb.dump("SELECT Title FROM Base01 WHERE TitleNo = 'A' ORDER BY rowid"), (QStringList{"title A", "second"}));
}

TEST_F(DataControlTest, ASelectSourceIsReadOnlyAndTakesItsParametersBound)
{
    // The quote-laden parameter is bound as a value, so it matches no title and yields zero rows
    // instead of widening the WHERE clause.
    data.setRecordSource("SELECT TitleNo, Title FROM Base01 WHERE Title = ?", {"title B' OR '1'='1"});
    ASSERT_TRUE(data.Refresh());
    EXPECT_EQ(data.RecordCount(), 0);
    data.setRecordSource("SELECT TitleNo, Title FROM Base01 WHERE Title = ?", {"title B"});
    ASSERT_TRUE(data.Refresh());
    EXPECT_EQ(code.text(), "B");
    // A SELECT source cannot be edited, so Edit returns false.
    EXPECT_FALSE(data.Edit());
}

TEST(DataControlFields, CheckBoxesDatesAndTimesEnterTheRowAtUpdate)
{
    TestDatabase tdb;
    ASSERT_TRUE(tdb.ok());
    DataControl employees;
    employees.setDatabaseName(tdb.filePath());
    employees.setRecordSource("Base06");
    QLineEdit empNo;
    QCheckBox male;
    DatePicker birth, leave;
    employees.bind(&empNo, "EmpNo");
    employees.bind(&male, "Sex");
    employees.bind(&birth, "Birth");
    employees.bind(&leave, "LeaveDate");
    ASSERT_TRUE(employees.Refresh());
    employees.AddNew();
    empNo.setText("E1");
    male.setChecked(true);
    birth.setValue(QDate(2001, 10, 31));
    ASSERT_TRUE(employees.Update());
    // The dump joins columns with "|". Sex is 1 from the checked box, the untouched leave date is
    // stored as NULL (so IS NULL gives 1), and SoldierY takes the table's default of 0.
    EXPECT_EQ(tdb.dump("SELECT EmpNo, Sex, Birth, LeaveDate IS NULL, SoldierY FROM Base06"), (QStringList{"E1|1|2001-10-31|1|0"}));
    // The saved row is read back: a column no field writes shows the database's default.
    ASSERT_TRUE(employees.SetBookmark(employees.LastModified()));
    EXPECT_EQ(employees.Text("SoldierY"), "0");

    DataControl timeSlots;
    timeSlots.setDatabaseName(tdb.filePath());
    timeSlots.setRecordSource("Base04");
    TimeField standard;
    // The TimeField is bound to a time column and edited on the first row read; the query then
    // finds that row with Bookmark(), which is its rowid.
    timeSlots.bind(&standard, "StdT1");
    ASSERT_TRUE(timeSlots.Refresh());
    ASSERT_TRUE(timeSlots.Edit());
    standard.setValue(QTime(8, 30, 0));
    ASSERT_TRUE(timeSlots.Update());
    EXPECT_EQ(tdb.scalar("SELECT StdT1 FROM Base04 WHERE rowid = ?", {timeSlots.Bookmark()}).toString(), "08:30:00");
}

TEST(DataControlPaged, FetchesAPunchTableInPagesAndWritesCellsByRowid)
{
    TestDatabase tdb;
    ASSERT_TRUE(tdb.ok());
    // A recursive CTE inserts 1000 punches with codes E0001 to E1000 in rowid order.
    ASSERT_TRUE(tdb.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
                         "INSERT INTO Atte01 (EmpNo, UseDate, UseTime, class, ReaderID) "
                         "SELECT printf('E%04d', i), '2026-12-14', '08:00:00', 'A', '1' FROM n"));
    DataControl punches;
    punches.setDatabaseName(tdb.filePath());
    punches.setRecordSource("Atte01");
    // Paging must be chosen before Refresh, which reads the first page and the count.
    punches.setPaged(true);
    ASSERT_TRUE(punches.Refresh());
    EXPECT_EQ(punches.RecordCount(), 1000);
    EXPECT_EQ(punches.Text("EmpNo"), "E0001");
    const int empNo = punches.columnIndex("EmpNo");
    for (int row = 0; row < 1000; ++row)  // reading on across page ends continues by rowid
        ASSERT_EQ(punches.valueAt(row, empNo).toString(), QString("E%1").arg(row + 1, 4, 10, QChar('0')));
    punches.MoveLast();
    EXPECT_EQ(punches.Text("EmpNo"), "E1000");
    // A bookmark taken by rowidAt at index 600 maps back to position 600, even though that row
    // lies beyond the first rows read.
    EXPECT_TRUE(punches.SetBookmark(punches.rowidAt(600)));
    EXPECT_EQ(punches.AbsolutePosition(), 600);
    ASSERT_TRUE(punches.setValueAt(600, punches.columnIndex("ReaderID"), "7"));
    EXPECT_EQ(punches.Text("ReaderID"), "7");
    QString error;
    // setValueAt writes one cell of the row with that rowid. The over-long value is refused with
    // the column named, and only the one earlier write of "7" reaches the table.
    EXPECT_FALSE(punches.setValueAt(600, punches.columnIndex("ReaderID"), "TOOLONG", &error));
    EXPECT_TRUE(error.contains("ReaderID"));
    EXPECT_EQ(tdb.scalar("SELECT count(*) FROM Atte01 WHERE ReaderID = '7'").toInt(), 1);

    // The WHERE clause carries its own ORDER BY. Codes E0990 to E1000 give 11 rows, read newest
    // first, so E1000 is followed by E0999.
    punches.setRecordSourceWhere("Atte01", "WHERE EmpNo >= ? ORDER BY EmpNo DESC", {"E0990"});
    ASSERT_TRUE(punches.Refresh());
    EXPECT_EQ(punches.RecordCount(), 11);
    EXPECT_EQ(punches.Text("EmpNo"), "E1000");
    punches.MoveNext();
    EXPECT_EQ(punches.Text("EmpNo"), "E0999");
}

class DataControlFailedRefresh : public DataControlTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DataControlFailedRefresh, KeepsTheRowsAndTheCurrentRowShown)
{
    // The test runs once read whole and once paged, so both ways of reading must keep their state
    // when a Refresh fails.
    data.setPaged(GetParam());
    ASSERT_TRUE(data.Refresh());
    data.MoveNext();
    ASSERT_EQ(code.text(), "A");
    QSignalSpy resets(&data, &DataControl::RowsReset);
    ASSERT_TRUE(tdb.exec("DROP TABLE Base01"));  // the table can no longer be read

    QString error;
    // With the table dropped, Refresh returns false with an error naming it. RowsReset is not
    // emitted, and the count, the position, the shown row and the rows already read all stay as
    // they were.
    EXPECT_FALSE(data.Refresh(&error));
    EXPECT_TRUE(error.contains("Base01")) << error.toStdString();
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(data.RecordCount(), 3);
    EXPECT_EQ(data.AbsolutePosition(), 1);
    EXPECT_EQ(code.text(), "A");
    EXPECT_EQ(data.valueAt(2, data.columnIndex("TitleNo")).toString(), "B");
}

INSTANTIATE_TEST_SUITE_P(Sources, DataControlFailedRefresh, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "paged" : "whole_table"); });


// A whole table read in pages behaves as the same table read whole: the same rows, positions,
// fields, edit modes, signals and writes after every step, across page ends.
class PagedWholeTwin {
public:
    explicit PagedWholeTwin(bool paged)
    {
        // Rows T000 to T599 (600 of them) are inserted. Because of the short-circuit, a failed
        // insert skips the Refresh and leaves ok false.
        ok = tdb.ok() && tdb.exec("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 599) "
                                  "INSERT INTO Base01 (TitleNo, Title) SELECT printf('T%03d', i), 'title ' || i FROM n");
        data.setDatabaseName(tdb.filePath());
        data.setRecordSource("Base01");
        // setPagedWhole, unlike setPaged, leaves the source writable, and the twin test expects it
        // to act exactly like the table read whole.
        data.setPagedWhole(paged);
        data.bind(&code, "TitleNo");
        data.bind(&title, "Title");
        // The counters are connected before the first Refresh, so the signals from that Refresh
        // are counted in both twins alike.
        QObject::connect(&data, &DataControl::Reposition, [this] { ++repositions; });
        QObject::connect(&data, &DataControl::RowsReset, [this] { ++resets; });
        ok = ok && data.Refresh();
    }
    QString state()
    {
        // The string holds everything a caller could see, including a dump of the whole table, so
        // any difference in position, fields, signals or stored rows shows up as unequal strings.
        return QStringLiteral("count %1 position %2 bookmark %3 mode %4 eof %5 bof %6 fields %7/%8 signals %9/%10 rows %11")
            .arg(data.RecordCount())
            .arg(data.AbsolutePosition())
            .arg(data.Bookmark())
            .arg(static_cast<int>(data.EditMode()))
            .arg(data.Eof())
            .arg(data.Bof())
            .arg(code.text(), title.text())
            .arg(repositions)
            .arg(resets)
            .arg(tdb.dump("SELECT rowid, TitleNo, Title FROM Base01 ORDER BY rowid").join(';'));
    }
    TestDatabase tdb;
    DataControl data;
    QLineEdit code, title;
    int repositions = 0;
    int resets = 0;
    bool ok = false;
};

struct TwinStep {
    const char* name;
    std::function<void(PagedWholeTwin&)> act;
};

TEST(DataControlPagedWhole, AddsChangesDeletesAndFindsAsTheTableReadWhole)
{
    PagedWholeTwin whole(false), paged(true);
    ASSERT_TRUE(whole.ok && paged.ok);
    const auto store = [](const char* code, const char* title) {
        return [=](PagedWholeTwin& t) {
            t.code.setText(code);
            t.title.setText(title);
            // The result is ignored on purpose, so that a refused store (see the TOOLONG step)
            // stays pending and is compared in both twins.
            t.data.Update();
        };
    };
    const auto find = [](const char* code) {
        return [=](PagedWholeTwin& t) {
            const int at = t.data.findFirst("TitleNo", code);
            // findFirst returns a negative index when nothing matches. The position then stays
            // put, as both the "XX" and the empty-code steps require.
            if (at >= 0) t.data.SetAbsolutePosition(at);
        };
    };
    const TwinStep steps[] = {
        {"last row", [](PagedWholeTwin& t) { t.data.MoveLast(); }},
        {"add at the end", [](PagedWholeTwin& t) { t.data.AddNew(); }},
        {"store the new row", store("N1", "new")},
        {"the stored row made current", [](PagedWholeTwin& t) { t.data.SetBookmark(t.data.LastModified()); }},
        {"step back from the new row", [](PagedWholeTwin& t) { t.data.MovePrevious(); }},
        {"find beyond the first page", find("T450")},
        {"find a code not there", find("XX")},
        {"find an empty code", find("")},
        {"change a row of the second page", [](PagedWholeTwin& t) { t.data.Edit(); }},
        {"store the change", store("T450", "changed")},
        {"delete it", [](PagedWholeTwin& t) { t.data.Delete(); }},
        {"next after the delete", [](PagedWholeTwin& t) { t.data.MoveNext(); }},
        {"delete in the middle again", [](PagedWholeTwin& t) { t.data.Delete(); }},
        {"previous after the delete", [](PagedWholeTwin& t) { t.data.MovePrevious(); }},
        {"to the last row", [](PagedWholeTwin& t) { t.data.MoveLast(); }},
        {"delete at the end", [](PagedWholeTwin& t) { t.data.Delete(); }},
        {"next past the end", [](PagedWholeTwin& t) { t.data.MoveNext(); }},
        {"back to the last row", [](PagedWholeTwin& t) { t.data.MoveLast(); }},
        {"add another", [](PagedWholeTwin& t) { t.data.AddNew(); }},
        {"a refused store stays pending", store("TOOLONG", "refused")},
        {"cancel the add", [](PagedWholeTwin& t) { t.data.CancelUpdate(); }},
        {"first row", [](PagedWholeTwin& t) { t.data.MoveFirst(); }},
        {"change and cancel", [](PagedWholeTwin& t) {
             t.data.Edit();
             t.title.setText("dropped");
             t.data.CancelUpdate();
         }},
        {"delete the first row", [](PagedWholeTwin& t) { t.data.Delete(); }},
        {"read again", [](PagedWholeTwin& t) { t.data.Refresh(); }},
    };
    // Each step is applied to both twins and then compared. The ASSERT stops at the first step
    // where they diverge and names it.
    for (const TwinStep& step : steps) {
        step.act(whole);
        step.act(paged);
        ASSERT_EQ(paged.state().toStdString(), whole.state().toStdString()) << step.name;
    }
}

TEST(DataControlPagedWhole, AFilteredSubsetIsReadWholeAndAPagedSourceStaysReadOnly)
{
    PagedWholeTwin t(true);
    ASSERT_TRUE(t.ok);
    // A filtered source is read whole even though setPagedWhole is on. The DESC order puts T599
    // first, and T598 makes the count 2.
    t.data.setRecordSourceWhere("Base01", "WHERE TitleNo >= ? ORDER BY TitleNo DESC", {"T598"});
    ASSERT_TRUE(t.data.Refresh());
    EXPECT_EQ(t.data.RecordCount(), 2);
    EXPECT_EQ(t.code.text(), "T599");
    t.data.AddNew();
    t.code.setText("N");
    ASSERT_TRUE(t.data.Update());
    // The stored row N joins the rows already read, even though "N" sorts below the filter's
    // bound.
    EXPECT_EQ(t.data.RecordCount(), 3);  // as a subset read whole: the new row joins the rows read

    DataControl punches;
    punches.setDatabaseName(t.tdb.filePath());
    punches.setRecordSource("Base01");
    // A source set up with setPaged is read-only: AddNew does not enter Adding, Edit and Delete
    // return false, and the table keeps its 600 rows plus the one N added above.
    punches.setPaged(true);
    ASSERT_TRUE(punches.Refresh());
    punches.AddNew();
    EXPECT_EQ(punches.EditMode(), EditMode::Browsing);
    EXPECT_FALSE(punches.Edit());
    EXPECT_FALSE(punches.Delete());
    EXPECT_EQ(t.tdb.scalar("SELECT count(*) FROM Base01").toInt(), 601);
}

}  // namespace
