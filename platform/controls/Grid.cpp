#include "platform/controls/Grid.h"

#include "platform/controls/DataControl.h"
#include "platform/controls/Dialogs.h"
#include "platform/controls/GridModel.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTimer>

Grid::Grid(QWidget* parent) : QTableView(parent)
{
    m_model = new GridModel(m_columns, this);
    setModel(m_model);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // Measure only the rows in view: Qt would otherwise measure a thousand rows of every column
    // each time the grid fits them.
    horizontalHeader()->setResizeContentsPrecision(0);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &Grid::cellMoved);
    connect(this, &QTableView::clicked, this, [this] { emit Click(); });
    connect(m_model, &GridModel::EditRefused, this, [this](const QString& description) {
        Dialogs::showError(this, description);
    });
    // A reset drops the current cell: the grid comes back to the control's row in the same column.
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_columnBeforeReset = currentIndex().column(); });
    connect(m_model, &QAbstractItemModel::modelReset, this, &Grid::followSource);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &Grid::showEarlierAtTop);
    connect(m_model, &QAbstractItemModel::modelReset, this, &Grid::fitColumnsSoon);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, &Grid::fitColumnsSoon);
    connect(m_model, &QAbstractItemModel::dataChanged, this, &Grid::fitColumnsSoon);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &Grid::fitColumnsSoon);
    connect(m_model, &QAbstractItemModel::headerDataChanged, this, &Grid::fitColumnsSoon);
}

void Grid::fitColumnsSoon()
{
    // Many changes arrive together (a reset, then each translated column): fit once after them.
    if (m_fitPending) return;
    m_fitPending = true;
    QTimer::singleShot(0, this, [this] {
        m_fitPending = false;
        fitColumns();
    });
}

void Grid::fitColumns()
{
    if (!isVisible()) return;  // the rows in view are known once the grid is shown
    const int columns = m_model->columnCount();
    m_fittedWidths.resize(columns, -1);
    for (int c = 0; c < columns; ++c) {
        const int wanted = qMax(sizeHintForColumn(c), horizontalHeader()->sectionSizeHint(c));
        // A width the window (or the user) chose is only ever widened; the grid's own follows the
        // values, so a column of short codes does not keep the header's default width.
        const int width = columnWidth(c);
        const bool ownWidth = width == m_fittedWidths[c] || width == horizontalHeader()->defaultSectionSize();
        if (wanted > width || (ownWidth && wanted != width)) setColumnWidth(c, wanted);
        m_fittedWidths[c] = columnWidth(c);
    }
}

void Grid::setVisibleRows(int rows)
{
    m_visibleRows = rows;
    fitHeight();
}

void Grid::setMinimumRows(int rows)
{
    m_minimumRows = rows;
    fitHeight();
}

int Grid::heightOfRows(int rows) const
{
    const int captions =
        horizontalHeader()->isHidden() ? 0 : qMax(horizontalHeader()->minimumHeight(), horizontalHeader()->sizeHint().height());
    const bool scrolls = horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn
        || (horizontalScrollBarPolicy() == Qt::ScrollBarAsNeeded && horizontalScrollBar()->maximum() > 0);
    const int scrollBar = scrolls ? horizontalScrollBar()->sizeHint().height() : 0;
    return 2 * frameWidth() + captions + rows * verticalHeader()->defaultSectionSize() + scrollBar;
}

void Grid::fitHeight()
{
    if (m_visibleRows > 0) {
        const int height = heightOfRows(m_visibleRows);
        if (height != minimumHeight() || height != maximumHeight()) setFixedHeight(height);
    } else if (m_minimumRows > 0) {
        const int height = heightOfRows(m_minimumRows);
        if (height != minimumHeight()) setMinimumHeight(height);
    }
}

void Grid::updateGeometries()
{
    QTableView::updateGeometries();
    fitHeight();  // the sideways scroll bar comes and goes with the columns' widths
}

void Grid::showEvent(QShowEvent* event)
{
    QTableView::showEvent(event);
    fitColumns();
}

void Grid::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    if (dy != 0) fitColumnsSoon();
}

Grid::~Grid() = default;

void Grid::setDataSource(DataControl* source)
{
    if (DataControl* old = m_model->dataSource()) disconnect(old, nullptr, this, nullptr);
    m_model->setDataSource(source);
    if (source) {
        connect(source, &DataControl::Reposition, this, &Grid::followSource);
        connect(source, &DataControl::RowsReset, this, &Grid::defaultColumns);
        // A record selector per row would cost a header section per row of a huge table.
        verticalHeader()->setVisible(!source->paged());
    }
    defaultColumns();
    followSource();
}

DataControl* Grid::dataSource() const { return m_model->dataSource(); }

void Grid::defaultColumns()
{
    DataControl* source = m_model->dataSource();
    if (m_ownColumns || !source) return;
    const QStringList names = source->columnNames();
    bool same = static_cast<int>(m_columns.size()) == names.size();
    for (int i = 0; same && i < names.size(); ++i) same = m_columns[i]->DataField() == names.at(i);
    if (same) return;
    m_columns.clear();
    for (const QString& name : names) {
        m_columns.push_back(std::make_unique<GridColumn>(name, name));
        wireColumn(static_cast<int>(m_columns.size()) - 1);
    }
    m_model->columnsChanged();
}

GridColumn& Grid::addColumn(const QString& caption, const QString& dataField)
{
    if (!m_ownColumns) m_columns.clear();
    m_ownColumns = true;
    m_columns.push_back(std::make_unique<GridColumn>(caption, dataField));
    wireColumn(static_cast<int>(m_columns.size()) - 1);
    m_model->columnsChanged();
    return *m_columns.back();
}

void Grid::clearColumns()
{
    m_columns.clear();
    m_ownColumns = false;
    m_model->columnsChanged();
    defaultColumns();
}

void Grid::wireColumn(int index)
{
    GridColumn& column = *m_columns[index];
    column.valueItems().setChanged([this, index] { m_model->columnLookChanged(index); });
    column.setCurrentValue([this, index]() -> QVariant {
        DataControl* source = m_model->dataSource();
        if (!source) return {};
        return source->valueAt(source->AbsolutePosition(), m_model->sourceColumn(index));
    });
}

GridColumn& Grid::Columns(int index)
{
    if (index < 0 || index >= columnCount()) return m_missing;
    return *m_columns[index];
}

GridColumn& Grid::Columns(const QString& name)
{
    for (auto& column : m_columns)
        if (column->DataField().compare(name, Qt::CaseInsensitive) == 0) return *column;
    for (auto& column : m_columns)
        if (column->Caption() == name) return *column;
    return m_missing;
}

void Grid::setAllowUpdate(bool allow) { m_model->setAllowUpdate(allow); }

int Grid::Row() const
{
    DataControl* source = m_model->dataSource();
    return source ? source->AbsolutePosition() : -1;
}

void Grid::followSource()
{
    DataControl* source = m_model->dataSource();
    if (!source) return;
    const int row = source->AbsolutePosition();
    if (row < 0 || (currentIndex().isValid() && row == m_model->sourceRow(currentIndex().row()))) return;
    m_model->showRow(row);
    m_following = true;
    const int column = qMax(0, currentIndex().isValid() ? currentIndex().column() : m_columnBeforeReset);
    setCurrentIndex(m_model->indexOfSourceRow(row, column));
    scrollTo(m_model->indexOfSourceRow(row, column));
    m_following = false;
}

void Grid::cellMoved(const QModelIndex& current, const QModelIndex& previous)
{
    DataControl* source = m_model->dataSource();
    if (!m_following && source && current.isValid() && m_model->sourceRow(current.row()) != source->AbsolutePosition()) {
        if (source->EditMode() == EditMode::Browsing) {
            // The user chose another row: it becomes the control's current row.
            source->SetAbsolutePosition(m_model->sourceRow(current.row()));
        } else {
            // A pending row stays the control's row: the grid goes back to where it was.
            const QPersistentModelIndex back(previous);
            QTimer::singleShot(0, this, [this, back] {
                m_following = true;
                setCurrentIndex(back);
                m_following = false;
            });
            return;
        }
    }
    emit RowColChange(m_model->sourceRow(previous.row()), previous.column());
}

QModelIndex Grid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // Ctrl+End goes to the source's last row, which a paged source may not have shown yet.
    DataControl* source = m_model->dataSource();
    if (action == MoveEnd && (modifiers & Qt::ControlModifier) && source && source->EditMode() == EditMode::Browsing &&
        m_model->canFetchMore({})) {
        source->MoveLast();  // the grid follows the control to its last row
        return currentIndex();
    }
    // Rows before the first shown come into the view as the cursor reaches its top.
    if (m_model->firstShown() > 0) {
        const int row = currentIndex().row();
        if (action == MoveHome && (modifiers & Qt::ControlModifier) && source && source->EditMode() == EditMode::Browsing) {
            source->MoveFirst();  // the grid follows the control to its first row
            return currentIndex();
        }
        if ((action == MoveUp && row <= 0) || (action == MovePageUp && row < height() / qMax(1, rowHeight(0)) + 1))
            m_model->showEarlierRows();
    }
    return QTableView::moveCursor(action, modifiers);
}

void Grid::showEarlierAtTop(int value)
{
    if (value != verticalScrollBar()->minimum() || m_model->firstShown() == 0) return;
    const int added = m_model->showEarlierRows();
    // The rows in view stay where they were.
    if (added == 0) return;
    updateGeometries();  // the scroll range takes in the added rows first
    verticalScrollBar()->setValue(value + added);
}
