#pragma once
// The table model between a Grid and its DataControl: rows are the control's rows by position
// (read on demand, so a paged source is fetched only where the view looks), columns are the
// grid's columns. A cell edited in place goes to the control at once.
// Of a paged source only the rows up to the furthest one looked at are shown to the view, and
// more are added as it scrolls to the end: a view keeps a header section per row, which for
// millions of rows would cost more than reading them. A move far past them (or before them)
// shows the rows from a little before the control's row instead, and rows before the first
// shown are added as the view reaches its top: the view's row r is the control's row
// firstShown() + r.
// The view is told of the control's rows only through their signals: rows the control read
// again as their table was written elsewhere come into the view with RowsReread, in a reset
// that keeps the rows shown, never as a row count changed under it.
#include <QAbstractTableModel>
#include <QPointer>
#include <memory>
#include <vector>

class DataControl;
class GridColumn;

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    GridModel(const std::vector<std::unique_ptr<GridColumn>>& columns, QObject* parent = nullptr);

    void setDataSource(DataControl* source);
    DataControl* dataSource() const { return m_source; }
    void setAllowUpdate(bool allow) { m_allowUpdate = allow; }
    // Columns of the grid were added, removed or changed their look.
    void columnsChanged();
    void columnLookChanged(int column);
    // The control's column index behind a grid column, or -1.
    int sourceColumn(int column) const;
    // Makes sure the view has the control's row, adding the rows up to it when the source is
    // paged, or showing the rows around it when it is far from those shown.
    void showRow(int row);
    // Adds up to a screenful of rows before the first shown; how many were added.
    int showEarlierRows();
    int firstShown() const { return m_firstShown; }
    int sourceRow(int viewRow) const { return viewRow < 0 ? -1 : viewRow + m_firstShown; }
    QModelIndex indexOfSourceRow(int row, int column) const { return index(row - m_firstShown, column); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

signals:
    // A cell edit the database refused, with the engine's description.
    void EditRefused(const QString& description);

private:
    const std::vector<std::unique_ptr<GridColumn>>& m_columns;
    QPointer<DataControl> m_source;
    bool m_allowUpdate = false;
    int m_rows = 0;        // the control's rows as last told to the view
    int m_shownRows = 0;   // rows the view has, of a paged source
    int m_firstShown = 0;  // the control's row shown as the view's first
};
