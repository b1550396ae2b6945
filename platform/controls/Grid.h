#pragma once
// A grid of the rows of a DataControl, one grid column per record-source column it names.
// What windows may rely on:
// - Columns(index) and Columns(name) (the DataField, else the caption) give a GridColumn; a
//   grid given no columns shows every column of its source, captioned by the column name.
// - The grid follows the control's current row; a click on a row makes it the control's current
//   row (the control then emits Reposition); while the control has a row pending the grid
//   stays on the control's row and the pending row is kept.
// - Click after a mouse click on a cell; RowColChange(previous row, previous column) whenever
//   the current cell moves, by the user or by the control moving.
// - setAllowUpdate(true) lets the user change a cell in place; the control writes it at once and
//   a refused value is reported "錯誤訊息" with the engine's description, the cell unchanged.
//   Columns with value items are not edited in place.
// - A paged control is read only where the grid looks, so a table of millions of rows opens fast.
// - Rows the control reads again as their table was written elsewhere (RowsReread) replace the
//   rows shown; the grid stays on the control's row, in the column it was in.
// - Every column is at least as wide as its caption and the values of the rows in view, so no
//   value is cut short; a window may make a column wider, never narrower than that. A grid wider
//   than its window scrolls sideways. Rows out of view are not measured, so a grid of many rows
//   fits as fast as one of a few.
// - setVisibleRows(n) fixes the grid's height to its captions and n whole rows, with room for the
//   sideways scroll bar while it shows, so no row is cut in half.
// - setMinimumRows(n) keeps the grid at least that high and lets the layout give it more: its
//   captions and rows follow its font, so the height does too.
#include "platform/controls/GridColumn.h"

#include <QTableView>
#include <memory>
#include <vector>

class DataControl;
class GridModel;

class Grid : public QTableView {
    Q_OBJECT
public:
    explicit Grid(QWidget* parent = nullptr);
    ~Grid() override;

    void setDataSource(DataControl* source);
    DataControl* dataSource() const;

    GridColumn& addColumn(const QString& caption, const QString& dataField);
    void clearColumns();
    int columnCount() const { return static_cast<int>(m_columns.size()); }
    GridColumn& Columns(int index);
    GridColumn& Columns(const QString& name);  // a missing name yields an empty column
    void setAllowUpdate(bool allow);

    int Row() const;  // the control's current position, -1 without one
    int Col() const { return currentIndex().column(); }

    // Widens each column to its caption and the values of the rows in view (done by the grid
    // itself whenever its rows or their look change).
    void fitColumns();

    void setVisibleRows(int rows);
    void setMinimumRows(int rows);

signals:
    void Click();
    void RowColChange(int previousRow, int previousColumn);

protected:
    void showEvent(QShowEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    void fitColumnsSoon();
    void fitHeight();
    int heightOfRows(int rows) const;

    void wireColumn(int index);
    void followSource();
    void defaultColumns();
    void cellMoved(const QModelIndex& current, const QModelIndex& previous);
    void showEarlierAtTop(int scrollValue);

    std::vector<std::unique_ptr<GridColumn>> m_columns;
    GridColumn m_missing{QString(), QString()};
    GridModel* m_model = nullptr;
    bool m_ownColumns = false;  // columns set by the window, not taken from the source
    bool m_following = false;
    int m_columnBeforeReset = 0;
    bool m_fitPending = false;
    int m_visibleRows = 0;  // 0: the height is the layout's
    int m_minimumRows = 0;  // 0: no minimum of its own
    std::vector<int> m_fittedWidths;  // the width the grid last gave each column
};
