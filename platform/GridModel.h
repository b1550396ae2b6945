#pragma once
// The table model between a Grid and its DataControl: rows are the control's rows by position
// (read on demand, so a paged source is fetched only where the view looks), columns are the
// grid's columns. A cell edited in place goes to the control at once.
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

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    // A cell edit the database refused, with the engine's description.
    void EditRefused(const QString& description);

private:
    const std::vector<std::unique_ptr<GridColumn>>& m_columns;
    QPointer<DataControl> m_source;
    bool m_allowUpdate = false;
};
