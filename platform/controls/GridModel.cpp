/*
 * Serves a DataControl's rows to a grid view, with view row r being control row m_firstShown + r
 * and columns being the grid's GridColumns. setDataSource wires the control's RowsReset,
 * RowsReread and RowChanged signals to resets or dataChanged. For a paged control, rowCount
 * exposes only a window, which showRow, fetchMore and showEarlierRows grow or move. data reads
 * each cell through the control on demand, and setData writes edits straight back.
 */
#include "platform/controls/GridModel.h"

#include "platform/controls/DataControl.h"
#include "platform/controls/GridColumn.h"
#include "platform/data/SqlValue.h"

namespace {
constexpr int kRowsAddedAtOnce = 512;
// Rows added to reach a row further on than the rows shown; beyond this the view starts again
// near the row, since adding a header section per row would cost more than the move itself.
constexpr int kFarRows = 100000;
}  // namespace

GridModel::GridModel(const std::vector<std::unique_ptr<GridColumn>>& columns, QObject* parent)
    : QAbstractTableModel(parent), m_columns(columns)
{
}

void GridModel::setDataSource(DataControl* source)
{
    beginResetModel();
    // Drops every connection from the previous control to this model, so its signals no longer
    // reach it.
    if (m_source) disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (source) {
        connect(source, &DataControl::RowsReset, this, [this] {
            beginResetModel();
            m_rows = m_source->rowCount();
            m_shownRows = 0;
            m_firstShown = 0;
            endResetModel();
        });
        connect(source, &DataControl::RowsReread, this, [this] {
            beginResetModel();
            m_rows = m_source->rowCount();
            // Keeps the window and clamps its start to the new count: with m_firstShown 800 and
            // 600 rows, it moves to 599; with no rows, it gives 0.
            m_firstShown = qMax(0, qMin(m_firstShown, m_rows - 1));
            endResetModel();
        });
        connect(source, &DataControl::RowChanged, this, [this](int position) {
            // Positions outside the rows the view has are ignored; the view reads them when it
            // reaches them.
            const int row = position - m_firstShown;
            if (row >= 0 && row < rowCount()) emit dataChanged(index(row, 0), index(row, columnCount() - 1));
        });
    }
    m_rows = source ? source->rowCount() : 0;
    m_shownRows = 0;
    m_firstShown = 0;
    endResetModel();
}

void GridModel::columnsChanged()
{
    beginResetModel();
    endResetModel();
}

void GridModel::columnLookChanged(int column)
{
    const int rows = rowCount();
    if (rows > 0) emit dataChanged(index(0, column), index(rows - 1, column), {Qt::DisplayRole});
}

int GridModel::sourceColumn(int column) const
{
    if (!m_source || column < 0 || column >= columnCount()) return -1;
    return m_source->columnIndex(m_columns[column]->DataField());
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_source) return 0;
    if (!m_source->paged()) return m_rows;
    // At least 512 rows, capped by what remains after m_firstShown. With 1,000,000 rows and
    // nothing fetched it gives 512; with 300 rows it gives 300.
    return qMax(0, qMin(m_rows - m_firstShown, qMax(m_shownRows, kRowsAddedAtOnce)));
}

bool GridModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && m_source && m_firstShown + rowCount() < m_rows;
}

void GridModel::fetchMore(const QModelIndex& parent)
{
    if (canFetchMore(parent)) showRow(m_firstShown + rowCount() + kRowsAddedAtOnce - 1);
}

void GridModel::showRow(int row)
{
    if (!m_source) return;
    const int shown = rowCount();
    const int last = qMin(row, m_rows - 1);
    if (last < 0 || (last >= m_firstShown && last < m_firstShown + shown)) return;
    // With m_firstShown 0 and 512 rows shown, showRow(500000) resets to start at 499744 with 257
    // rows, which rowCount widens to 512.
    if (last < m_firstShown - kFarRows || last >= m_firstShown + shown + kFarRows) {
        beginResetModel();
        m_firstShown = qMax(0, last - kRowsAddedAtOnce / 2);
        m_shownRows = last - m_firstShown + 1;
        endResetModel();
        return;
    }
    // Rows before the first shown are inserted at the top, shifting the existing view rows down by
    // the count added.
    if (last < m_firstShown) {
        const int added = m_firstShown - last;
        beginInsertRows({}, 0, added - 1);
        m_firstShown = last;
        m_shownRows = shown + added;
        endInsertRows();
        return;
    }
    // Asking for row 2000 with 512 rows shown inserts view rows 512 to 2000.
    beginInsertRows({}, shown, last - m_firstShown);
    m_shownRows = last - m_firstShown + 1;
    endInsertRows();
}

int GridModel::showEarlierRows()
{
    const int before = m_firstShown;
    // From 499744 this shows rows from 499232 and returns 512, the shift of every view row.
    if (before > 0) showRow(qMax(0, before - kRowsAddedAtOnce));
    return before - m_firstShown;
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_source) return {};
    const QVariant stored = m_source->valueAt(sourceRow(index.row()), sourceColumn(index.column()));
    if (role == Qt::DisplayRole) return m_columns[index.column()]->displayText(stored);
    // Editors start from the stored value as text, not from the translated or formatted display.
    if (role == Qt::EditRole) return SqlValue::toText(stored);
    return {};
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < columnCount() ? m_columns[section]->Caption() : QVariant();
    return {};
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    // A cell is editable only when updates are allowed, the column is bound to a control column,
    // and the column has no value items.
    if (m_allowUpdate && sourceColumn(index.column()) >= 0 && m_columns[index.column()]->valueItems().Count() == 0)
        result |= Qt::ItemIsEditable;
    return result;
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !m_source || !m_allowUpdate) return false;
    const QString text = value.toString();
    QString failure;
    if (!m_source->setValueAt(sourceRow(index.row()), sourceColumn(index.column()),
                              text.isEmpty() ? SqlValue::null() : SqlValue::fromText(text), &failure)) {
        emit EditRefused(failure);
        return false;
    }
    return true;
}
