#include "platform/controls/DataControl.h"
#include "platform/controls/Grid.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Punches of three employees, the first with two punches; Base06 names two of them.
class GridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tdb.ok()) << tdb.error().toStdString();
        for (const char* emp : {"E1", "E2", "E1", "E9"})
            ASSERT_TRUE(tdb.exec("INSERT INTO Atte01 (EmpNo, UseDate, UseTime, class, ReaderID) VALUES (?, '2026-12-14', '08:01:00', 'A', '1')", {emp}));
        ASSERT_TRUE(tdb.exec("INSERT INTO Base06 (EmpNo, EmpName) VALUES ('E1', '王小明'), ('E2', '李大華')"));
        data.setDatabaseName(tdb.filePath());
        data.setRecordSource("Atte01");
        grid.addColumn("員工碼", "EmpNo");
        grid.addColumn("姓名", "EmpNo");
        grid.addColumn("打卡時間", "UseTime").setNumberFormat("Short Time");
        grid.addColumn("機號", "ReaderID");
        grid.setDataSource(&data);
        ASSERT_TRUE(data.Refresh());
        grid.resize(600, 300);
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }
    QString shown(int row, int column) { return grid.model()->index(row, column).data().toString(); }
    void clickRow(int row, int column = 0)
    {
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(row, column)).center());
    }

    ScriptedDialogs dialogs;
    TestDatabase tdb;
    DataControl data;
    Grid grid;
};

TEST_F(GridTest, ValueItemsShowTheNameWhileTheCellKeepsTheCode)
{
    EXPECT_EQ(shown(0, 1), "E1");  // before any value items the stored code shows
    ValueItems& names = grid.Columns(1).valueItems();
    names.Clear();
    names.Add("E1", "王小明");
    names.Add("E2", "李大華");
    names.setTranslate(true);
    EXPECT_EQ(shown(0, 1), "王小明");
    EXPECT_EQ(shown(1, 1), "李大華");
    EXPECT_EQ(shown(3, 1), "E9");  // no item: the code itself
    EXPECT_EQ(shown(0, 0), "E1");  // the other column on the same field is not translated
    EXPECT_EQ(grid.Columns(1).Value(), "E1");
    EXPECT_EQ(grid.Columns(1).Text(), "王小明");
    EXPECT_EQ(grid.model()->index(0, 1).data(Qt::EditRole).toString(), "E1");
    EXPECT_EQ(shown(0, 2), "08:01");
    EXPECT_EQ(tdb.scalar("SELECT group_concat(EmpNo) FROM (SELECT EmpNo FROM Atte01 ORDER BY rowid)").toString(), "E1,E2,E1,E9");
}

TEST_F(GridTest, AClickMakesTheRowCurrentAndTheGridFollowsTheControl)
{
    QSignalSpy repositions(&data, &DataControl::Reposition);
    QSignalSpy clicks(&grid, &Grid::Click);
    QSignalSpy cellMoves(&grid, &Grid::RowColChange);
    clickRow(2, 3);
    EXPECT_EQ(data.AbsolutePosition(), 2);
    EXPECT_EQ(repositions.count(), 1);
    EXPECT_EQ(clicks.count(), 1);
    ASSERT_EQ(cellMoves.count(), 1);
    EXPECT_EQ(cellMoves.first().at(0).toInt(), 0);  // the previous row
    EXPECT_EQ(grid.Columns("EmpNo").Text(), "E1");

    data.MoveLast();
    EXPECT_EQ(grid.currentIndex().row(), 3);
    EXPECT_EQ(cellMoves.count(), 2);
    EXPECT_EQ(grid.Columns("員工碼").Text(), "E9");
}

TEST_F(GridTest, AClickWhileARowIsPendingKeepsThePendingRow)
{
    data.MoveNext();
    ASSERT_TRUE(data.Edit());
    clickRow(3);
    QApplication::processEvents();
    EXPECT_EQ(data.EditMode(), EditMode::Changing);
    EXPECT_EQ(data.AbsolutePosition(), 1);
    EXPECT_EQ(grid.currentIndex().row(), 1);
}

TEST_F(GridTest, ACellChangedInPlaceIsStoredOrRefusedWithTheEnginesText)
{
    grid.setAllowUpdate(true);
    EXPECT_TRUE(grid.model()->setData(grid.model()->index(1, 3), "7"));
    EXPECT_EQ(tdb.scalar("SELECT ReaderID FROM Atte01 WHERE rowid = ?", {data.rowidAt(1)}).toString(), "7");
    EXPECT_EQ(shown(1, 3), "7");

    EXPECT_FALSE(grid.model()->setData(grid.model()->index(1, 3), "1234"));  // three characters at most
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().front().title, "錯誤訊息");
    EXPECT_TRUE(dialogs.messages().front().text.contains("ReaderID"));
    EXPECT_EQ(shown(1, 3), "7");
}

TEST(GridDefaults, AGridWithoutColumnsShowsEverySourceColumn)
{
    TestDatabase tdb;
    ASSERT_TRUE(tdb.ok());
    ASSERT_TRUE(tdb.exec("INSERT INTO Base01 (TitleNo, Title) VALUES ('T1', '課長')"));
    DataControl data;
    data.setDatabaseName(tdb.filePath());
    data.setRecordSource("Base01");
    Grid grid;
    grid.setDataSource(&data);
    ASSERT_TRUE(data.Refresh());
    ASSERT_EQ(grid.columnCount(), 2);
    EXPECT_EQ(grid.Columns(1).Caption(), "Title");
    EXPECT_EQ(grid.Columns("TitleNo").Text(), "T1");
    EXPECT_EQ(grid.Columns("NoSuchColumn").Text(), "");
}

}  // namespace

namespace {

// A grid showing the employee codes of `rows` punches, "0" on, through a paged source.
class PagedGrid : public ::testing::Test {
protected:
    void open(int rows)
    {
        ASSERT_TRUE(tdb.ok()) << tdb.error().toStdString();
        ASSERT_TRUE(tdb.exec("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ? - 1) "
                             "INSERT INTO Atte01 (EmpNo, UseDate) SELECT CAST(i AS TEXT), '2026-12-14' FROM n",
                             {rows}));
        data.setDatabaseName(tdb.filePath());
        data.setRecordSource("Atte01");
        data.setPaged(true);
        grid.addColumn("員工碼", "EmpNo");
        grid.setDataSource(&data);
        ASSERT_TRUE(data.Refresh());
    }

    TestDatabase tdb;
    DataControl data;
    Grid grid;
};

// A paged source of thousands of rows: the view is given the rows up to the furthest one looked
// at, and more as it scrolls to the end or the control moves further.
TEST_F(PagedGrid, ShowsRowsUpToTheFurthestLookedAt)
{
    open(3000);
    EXPECT_EQ(data.RecordCount(), 3000);
    const int first = grid.model()->rowCount();
    EXPECT_LT(first, 3000);
    EXPECT_TRUE(grid.model()->canFetchMore({}));
    grid.model()->fetchMore({});
    EXPECT_GT(grid.model()->rowCount(), first);
    data.MoveLast();
    EXPECT_EQ(grid.model()->rowCount(), 3000);
    EXPECT_EQ(grid.currentIndex().row(), 2999);
    EXPECT_EQ(grid.Columns(0).Value(), "2999");
    ASSERT_TRUE(data.Refresh());  // read again: back to the first rows
    EXPECT_EQ(grid.model()->rowCount(), first);
}

}  // namespace

namespace {

// A move far past the rows shown shows the rows around the control's row instead of adding a
// view row for each row between; the rows before come back as the user moves up.
TEST_F(PagedGrid, AFarMoveShowsTheRowsAroundItAndMovingUpReachesTheFirstRow)
{
    constexpr int kRows = 250000;
    open(kRows);
    grid.resize(300, 200);
    grid.show();

    const auto shownEmpNo = [this] { return grid.currentIndex().data().toString(); };
    data.MoveLast();
    EXPECT_LT(grid.model()->rowCount(), 5000);
    EXPECT_EQ(shownEmpNo(), QString::number(kRows - 1));
    EXPECT_EQ(grid.Columns(0).Value(), QString::number(kRows - 1));

    data.SetAbsolutePosition(120000);
    EXPECT_EQ(shownEmpNo(), "120000");
    EXPECT_LT(grid.model()->rowCount(), 5000);

    // A row chosen in the view is the control's row of the same values.
    const QModelIndex below = grid.model()->index(grid.currentIndex().row() + 3, 0);
    grid.setCurrentIndex(below);
    EXPECT_EQ(data.AbsolutePosition(), 120003);
    EXPECT_EQ(grid.Columns(0).Value(), "120003");

    // Up from the top row of the view: the rows before are shown and the control moves up.
    grid.setFocus();
    grid.setCurrentIndex(grid.model()->index(0, 0));
    const int top = data.AbsolutePosition();
    ASSERT_GT(top, 0);
    QTest::keyClick(&grid, Qt::Key_Up);
    EXPECT_EQ(data.AbsolutePosition(), top - 1);
    EXPECT_EQ(shownEmpNo(), QString::number(top - 1));

    // Scrolled to the top of the view: the rows before are added above, the rows in view stay.
    data.MoveLast();
    const int shownRows = grid.model()->rowCount();
    const int firstShownRow = grid.indexAt(QPoint(1, 1)).data().toInt() - grid.indexAt(QPoint(1, 1)).row();
    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->minimum());
    QApplication::processEvents();
    EXPECT_GT(grid.model()->rowCount(), shownRows);
    EXPECT_EQ(grid.indexAt(QPoint(1, 1)).data().toInt(), firstShownRow);

    QTest::keyClick(&grid, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(data.AbsolutePosition(), 0);
    EXPECT_EQ(shownEmpNo(), "0");
    EXPECT_EQ(grid.currentIndex().row(), 0);
}

// Ctrl+End goes to the source's last row, not to the last of the rows the view was given so far.
TEST_F(PagedGrid, CtrlEndReachesTheLastRowOfTheSource)
{
    open(3000);
    grid.addColumn("打卡日期", "UseDate");
    grid.resize(300, 200);
    grid.show();
    grid.setFocus();
    grid.setCurrentIndex(grid.model()->index(0, 1));

    QTest::keyClick(&grid, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(data.AbsolutePosition(), 2999);
    EXPECT_EQ(grid.Columns(0).Value(), "2999");
    EXPECT_EQ(grid.currentIndex().column(), 1);

    // End alone stays a move along the row.
    QTest::keyClick(&grid, Qt::Key_Home);
    EXPECT_EQ(grid.currentIndex().column(), 0);
    QTest::keyClick(&grid, Qt::Key_End);
    EXPECT_EQ(data.AbsolutePosition(), 2999);
    EXPECT_EQ(grid.currentIndex().column(), 1);

    // Back at the top and down again by Ctrl+End.
    QTest::keyClick(&grid, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(data.AbsolutePosition(), 0);
    QTest::keyClick(&grid, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(data.AbsolutePosition(), 2999);
    EXPECT_EQ(grid.Columns(0).Value(), "2999");
}

}  // namespace

namespace {

// A grid of 600 punches whose codes are short but for one long code at row 300, far below the
// rows in view.
class GridFit : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tdb.ok()) << tdb.error().toStdString();
        ASSERT_TRUE(tdb.exec("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 599) "
                             "INSERT INTO Atte01 (EmpNo, UseDate) SELECT CASE i WHEN 300 THEN 'E123456789' ELSE 'E1' END, "
                             "'2026-12-14' FROM n"));
        data.setDatabaseName(tdb.filePath());
        data.setRecordSource("Atte01");
        grid.addColumn("員工", "EmpNo");
        grid.addColumn("日期", "UseDate");
        grid.setDataSource(&data);
        ASSERT_TRUE(data.Refresh());
        grid.resize(300, 200);
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
        QApplication::processEvents();
    }
    int longCodeWidth() { return grid.sizeHintForIndex(grid.model()->index(300, 0)).width(); }

    TestDatabase tdb;
    DataControl data;
    Grid grid;
};

// Fitting measures the rows in view, so a table of many rows opens as fast as a short one; a
// long value further down widens its column once it comes into view.
TEST_F(GridFit, ColumnsFitTheRowsInViewAndWidenAsALongerValueComesIntoView)
{
    EXPECT_LT(grid.columnWidth(0), longCodeWidth());
    data.SetAbsolutePosition(300);
    QApplication::processEvents();
    ASSERT_TRUE(grid.rowAt(grid.viewport()->height() - 1) >= 300 && grid.rowAt(0) <= 300);
    EXPECT_GE(grid.columnWidth(0), longCodeWidth());
}

// A grid of a fixed number of rows shows them whole, with the sideways scroll bar or without it.
TEST_F(GridFit, VisibleRowsShowWholeRows)
{
    const struct {
        const char* name;
        int rows;
        int width;
    } cases[] = {{"two rows, columns fit", 2, 300}, {"three rows, scrolling sideways", 3, 80}};
    for (const auto& c : cases) {
        grid.resize(c.width, grid.height());
        grid.setVisibleRows(c.rows);
        QApplication::processEvents();
        EXPECT_EQ(grid.viewport()->height(), c.rows * grid.rowHeight(0)) << c.name;
        EXPECT_EQ(grid.horizontalScrollBar()->isVisible(), c.width < 100) << c.name;
    }
}

}  // namespace

namespace {

// Two controls over one table, each with its grid, as two tabs of a window keep them: what one
// writes is in the other's grid once the event loop ran, the other's current row and cell kept;
// the grid was told of it by a reset, never by a row count changed under it. Below and above
// the rows a paged grid is first given.
class TwinGrids : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tdb.ok()) << tdb.error().toStdString();
        ASSERT_TRUE(tdb.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                             "INSERT INTO Over01 (EmpNo, OverDate, OverHours) SELECT printf('A%09d', i), '2026-03-02', i FROM n",
                             {GetParam()}));
        for (DataControl* data : {&writer, &reader}) {
            data->setDatabaseName(tdb.filePath());
            data->setRecordSource("Over01");
            data->setPagedWhole(true);
            ASSERT_TRUE(data->Refresh());
        }
        grid.addColumn("員工碼", "EmpNo");
        grid.addColumn("時數", "OverHours");
        grid.setDataSource(&reader);
        grid.resize(400, 300);
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }
    // The grid's codes and the table's, in rowid order.
    QStringList gridCodes()
    {
        QStringList codes;
        for (int row = 0; row < grid.model()->rowCount(); ++row) codes.append(grid.model()->index(row, 0).data().toString());
        return codes;
    }
    QStringList tableCodes() { return tdb.dump("SELECT EmpNo FROM Over01 ORDER BY rowid"); }

    TestDatabase tdb;
    DataControl writer, reader;
    Grid grid;
};

TEST_P(TwinGrids, AGridShowsWhatTheOtherControlWroteAndKeepsItsRow)
{
    reader.SetAbsolutePosition(3);
    grid.setCurrentIndex(grid.model()->index(3, 1));
    const qint64 current = reader.Bookmark();
    QSignalSpy resets(&reader, &DataControl::RowsReset);
    QSignalSpy rereads(&reader, &DataControl::RowsReread);
    const std::vector<std::pair<const char*, std::function<void()>>> writes{
        {"added", [&] {
             writer.AddNew();
             writer.SetField("EmpNo", "WM88888888");
             ASSERT_TRUE(writer.Update());
         }},
        {"changed", [&] {
             writer.MoveLast();
             ASSERT_TRUE(writer.Edit());
             writer.SetField("OverHours", 99);
             ASSERT_TRUE(writer.Update());
         }},
        {"first deleted", [&] {
             writer.MoveFirst();
             ASSERT_TRUE(writer.Delete());
         }},
        {"a plain statement", [&] { ASSERT_TRUE(tdb.exec("INSERT INTO Over01 (EmpNo) VALUES ('B000000012')")); }},
    };
    int expectedRereads = 0;
    for (const auto& [what, write] : writes) {
        SCOPED_TRACE(what);
        const int rowsBefore = grid.model()->rowCount();
        write();
        // Until the reader is told, its grid keeps the rows it was given.
        EXPECT_EQ(grid.model()->rowCount(), rowsBefore);
        QApplication::processEvents();
        EXPECT_EQ(rereads.count(), ++expectedRereads);
        EXPECT_EQ(gridCodes(), tableCodes());
        EXPECT_EQ(reader.Bookmark(), current);
        EXPECT_EQ(grid.currentIndex().row(), reader.AbsolutePosition());
        EXPECT_EQ(grid.currentIndex().column(), 1);
    }
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(reader.AbsolutePosition(), 2);  // the first row went
}

INSTANTIATE_TEST_SUITE_P(BelowAndAboveOnePage, TwinGrids, ::testing::Values(12, 300));

}  // namespace
