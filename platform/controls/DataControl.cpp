/*
 * A record source bound to widgets, over its own Database connection. Refresh picks a paged or
 * whole row source for the current source and swaps it in only once it reads. Moves and edits go
 * through m_rows, and each ends in reposition, which pushes the current row into every binding's
 * show callback. At Update, the bindings' read callbacks fill the pending row. The connection's
 * TableChanges signal drives followTable, which reads the rows again and uses m_readingsShown and
 * m_shown to tell grids and fields only of what changed.
 */
#include "platform/controls/DataControl.h"

#include "platform/controls/DatePicker.h"
#include "platform/controls/TimeField.h"
#include "platform/data/PagedRowSource.h"
#include "platform/data/SqlValue.h"
#include "platform/data/WholeRowSource.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

// Starts with an empty source, so m_rows is never null and every accessor works before the first
// Refresh.
DataControl::DataControl(QObject* parent) : QObject(parent), m_rows(std::make_unique<WholeRowSource>()) {}

DataControl::~DataControl() = default;

void DataControl::setDatabaseName(const QString& filePath) { m_databaseName = filePath; }

void DataControl::setRecordSource(const QString& tableOrSelect, const QVariantList& params)
{
    m_source = tableOrSelect.trimmed();
    // Case-insensitive after trimming, so " select * from T" is a query with no table and is read
    // only.
    m_isSelect = m_source.startsWith(QStringLiteral("SELECT"), Qt::CaseInsensitive);
    m_table = m_isSelect ? QString() : m_source;
    // Clears a filter left by setRecordSourceWhere, so readRows does not apply it to the new
    // table.
    m_whereAndOrder.clear();
    m_params = params;
}

void DataControl::setRecordSourceWhere(const QString& table, const QString& whereAndOrder, const QVariantList& params)
{
    // Joined only for RecordSource(); readRows uses m_table and m_whereAndOrder apart.
    m_source = table + ' ' + whereAndOrder;
    m_isSelect = false;
    m_table = table;
    m_whereAndOrder = whereAndOrder;
    m_params = params;
}

void DataControl::setError(const QString& text, QString* error)
{
    m_error = text;
    if (error) *error = text;
}

bool DataControl::openConnection()
{
    // Compared as absolute paths, so a relative name for the file already open reuses the
    // connection.
    if (m_db.isOpen() && m_db.filePath() == QFileInfo(m_databaseName).absoluteFilePath()) return true;
    const bool opened = m_db.open(m_databaseName, &m_error);
    // Runs even when the open fails, so the subscription matches whatever change source the
    // connection now has.
    watchTables();
    return opened;
}

void DataControl::watchTables()
{
    TableChanges* changes = m_db.tableChanges().get();
    if (changes == m_watched) return;
    // Drops the old subscription, so a replaced connection's writes no longer call followTable.
    if (m_watched) disconnect(m_watched, nullptr, this, nullptr);
    m_watched = changes;
    if (changes) connect(changes, &TableChanges::written, this, &DataControl::followTable);
}

void DataControl::followTable()
{
    // Nothing has been read yet, so there is nothing to follow.
    if (!m_rows->isOpen()) return;
    if (EditMode() != EditMode::Browsing) {
        // A pending row is not overwritten; CancelUpdate or the next browsing write does the
        // follow.
        m_followWhenBrowsing = true;
        return;
    }
    m_followWhenBrowsing = false;
    QString failure;
    // Rows that cannot be read again stay as they were, to be read at the next write.
    if (!m_rows->followTable(&failure)) m_error = failure;
    // An unchanged reading count means nothing was read again, so grids are not reset for nothing.
    if (m_rows->readings() == m_readingsShown) return;
    m_readingsShown = m_rows->readings();
    emit RowsReread();
    // Reposition fires only when the count, the position or a bound value differs from what the
    // fields show.
    if (shownRow() != m_shown) reposition();
}

void DataControl::announceWrite(bool rowsAddedOrRemoved)
{
    // An add or a delete resets grids. A changed reading count means the rows were read again.
    // Otherwise only the current row changed.
    if (rowsAddedOrRemoved) emit RowsReset();
    else if (m_rows->readings() != m_readingsShown) emit RowsReread();
    else emit RowChanged(m_rows->position());
    // Recorded so that a followTable caused by this same write does not announce the reading
    // twice.
    m_readingsShown = m_rows->readings();
}

// The rows of the source as set, read in pages or whole; null with *error when they cannot be read.
std::unique_ptr<RowSource> DataControl::readRows(QString* error)
{
    // Whitespace-only clauses count as none.
    const bool wholeTable = m_whereAndOrder.trimmed().isEmpty();
    // A table source goes paged when setPaged is on, or when setPagedWhole is on and there is no
    // filter. With setPagedWhole and "WHERE x=?", wholeTable is false, so the rows are read whole
    // below.
    if (!m_isSelect && (m_paged || (m_pagedWhole && wholeTable))) {
        auto pages = std::make_unique<PagedRowSource>();
        // The last argument is true only for the paged-whole case, which keeps the rows editable.
        if (!pages->open(m_db, m_table, m_whereAndOrder, m_params, !m_paged, error)) return nullptr;
        return pages;
    }
    Recordset rows = m_isSelect ? Recordset::openQuery(m_db, m_source, m_params)
                                : Recordset::openWhere(m_db, m_table, m_whereAndOrder, m_params);
    if (!rows.isOpen()) {
        *error = rows.error();
        return nullptr;
    }
    return std::make_unique<WholeRowSource>(std::move(rows));
}

bool DataControl::Refresh(QString* error)
{
    // Cleared first, so error() after a success holds nothing from an earlier call.
    m_error.clear();
    // A failed read leaves the rows, the current row and a pending row as they were shown.
    if (!openConnection()) {
        setError(m_error, error);
        return false;
    }
    QString failure;
    std::unique_ptr<RowSource> rows = readRows(&failure);
    if (!rows) {
        setError(failure, error);
        return false;
    }
    // The old rows, with any pending row, are replaced only once the new ones were read.
    m_rows = std::move(rows);
    m_readingsShown = m_rows->readings();
    m_followWhenBrowsing = false;
    emit RowsReset();
    reposition();
    return true;
}

void DataControl::Close()
{
    // Replacing the source discards a pending row without storing it.
    m_rows = std::make_unique<WholeRowSource>();
    m_readingsShown = 0;
    m_db.close();
    // Re-reads the closed connection's change source, so the subscription follows whatever it now
    // gives.
    watchTables();
    emit RowsReset();
    reposition();
}

bool DataControl::isOpen() const { return m_rows->isOpen(); }

bool DataControl::Eof() const { return m_rows->eof(); }

bool DataControl::Bof() const { return m_rows->bof(); }

int DataControl::RecordCount() const { return m_rows->count(); }

int DataControl::AbsolutePosition() const { return m_rows->position(); }

void DataControl::MoveFirst()
{
    m_rows->moveFirst();
    reposition();
}

void DataControl::MoveNext()
{
    m_rows->moveNext();
    reposition();
}

void DataControl::MovePrevious()
{
    m_rows->movePrevious();
    reposition();
}

void DataControl::MoveLast()
{
    m_rows->moveLast();
    reposition();
}

bool DataControl::SetAbsolutePosition(int position)
{
    // With 5 rows only positions 0 to 4 move. 5 or -1 returns false and leaves the row and the
    // fields as they were.
    if (position < 0 || position >= RecordCount()) return false;
    m_rows->setPosition(position);
    reposition();
    return true;
}

qint64 DataControl::Bookmark() const { return m_rows->bookmark(); }

bool DataControl::SetBookmark(qint64 rowid)
{
    // An unknown rowid leaves the position and the fields unchanged.
    if (!m_rows->setBookmark(rowid)) return false;
    reposition();
    return true;
}

QVariant DataControl::Field(const QString& name) const { return m_rows->field(name); }

QString DataControl::Text(const QString& name) const { return SqlValue::toText(Field(name)); }

QStringList DataControl::columnNames() const { return m_rows->columnNames(); }

int DataControl::columnIndex(const QString& name) const { return m_rows->columnIndex(name); }

int DataControl::findFirst(const QString& column, const QString& text, QString* error)
{
    const int index = columnIndex(column);
    // An unknown column gives -1 without setting an error.
    if (index < 0) return -1;
    QString failure;
    const int position = m_rows->findFirst(index, text, &failure);
    // A failure is recorded, yet the position the source returned is still passed back.
    if (!failure.isEmpty()) setError(failure, error);
    return position;
}

QVariant DataControl::valueAt(int position, int column) const { return m_rows->valueAt(position, column); }

qint64 DataControl::rowidAt(int position) const { return m_rows->rowidAt(position); }

bool DataControl::setValueAt(int position, int column, const QVariant& value, QString* error)
{
    // A write in place while a row is pending is refused outright.
    if (EditMode() != EditMode::Browsing) {
        setError(QStringLiteral("請先存檔或取消正在編輯的資料。"), error);
        return false;
    }
    QString failure;
    if (!m_rows->setValueAt(position, column, value, &failure)) {
        setError(failure, error);
        return false;
    }
    // The rows follow this write as they follow any other, once the view is done with the edit.
    emit RowChanged(position);
    // Bound fields are refreshed only when the written row is the one they show.
    if (position == AbsolutePosition()) showCurrentRow();
    return true;
}

void DataControl::AddNew()
{
    // Fields move only when the source actually began adding.
    if (m_rows->addNew()) reposition();
}

bool DataControl::Edit() { return m_rows->edit(); }

bool DataControl::Update(QString* error)
{
    // Taken before update, which ends the adding mode.
    const bool adding = m_rows->editMode() == EditMode::Adding;
    // Bindings with no read callback, such as labels, are skipped. The others fill the pending row
    // in the order they were bound.
    for (const Binding& binding : m_bindings)
        if (binding.read) m_rows->setField(binding.column, binding.read());
    QString failure;
    if (!m_rows->update(&failure)) {
        // The row stays pending and the fields keep what the user typed.
        setError(failure, error);
        return false;
    }
    if (!failure.isEmpty()) setError(failure, error);  // stored, but the rows were not read again
    // A new row resets grids. A changed row is either re-announced alone or, if the source read
    // again, announced as reread.
    announceWrite(adding);
    reposition();
    return true;
}

void DataControl::CancelUpdate()
{
    // Nothing was pending, so nothing moves and no Reposition fires.
    if (!m_rows->cancelUpdate()) return;
    reposition();
    // What others wrote while the row was pending.
    if (m_followWhenBrowsing) followTable();
}

bool DataControl::Delete(QString* error)
{
    QString failure;
    if (!m_rows->remove(&failure)) {
        setError(failure, error);
        return false;
    }
    if (!failure.isEmpty()) setError(failure, error);  // deleted, but the rows were not read again
    // A deletion always resets bound grids.
    announceWrite(true);
    reposition();
    return true;
}

DataControl::ShownRow DataControl::shownRow() const
{
    // Only bound columns are read, so a control without bindings compares count and position
    // alone.
    ShownRow shown{RecordCount(), AbsolutePosition(), {}};
    shown.values.reserve(static_cast<qsizetype>(m_bindings.size()));
    for (const Binding& binding : m_bindings) shown.values.append(Field(binding.column));
    return shown;
}

void DataControl::showCurrentRow()
{
    m_shown = shownRow();
    const QVariantList values = m_shown.values;
    // Values and bindings are index-aligned; the loop stops at the shorter of the two.
    for (qsizetype i = 0; i < values.size() && i < static_cast<qsizetype>(m_bindings.size()); ++i)
        m_bindings[static_cast<std::size_t>(i)].show(values.at(i));
}

void DataControl::reposition()
{
    showCurrentRow();
    emit Reposition();
}

void DataControl::bindField(const QString& column, std::function<void(const QVariant&)> show,
                            std::function<QVariant()> read)
{
    m_bindings.push_back({column, std::move(show), std::move(read)});
    // A new binding shows the current row's value at once, without waiting for the next move.
    m_bindings.back().show(Field(column));
}

void DataControl::bind(QLineEdit* field, const QString& column)
{
    // Held weakly: once the widget is destroyed, show does nothing and read gives Null.
    QPointer<QLineEdit> f(field);
    bindField(
        column, [f](const QVariant& v) { if (f) f->setText(SqlValue::toText(v)); },
        [f]() -> QVariant {
            // Only the empty text becomes Null; " " is stored as a space.
            if (!f || f->text().isEmpty()) return SqlValue::null();
            return SqlValue::fromText(f->text());
        });
}

void DataControl::bind(QCheckBox* box, const QString& column)
{
    QPointer<QCheckBox> b(box);
    bindField(
        column, [b](const QVariant& v) { if (b) b->setChecked(SqlValue::toYesNo(v)); },
        [b]() -> QVariant { return SqlValue::fromYesNo(b && b->isChecked()); });
}

void DataControl::bind(DatePicker* picker, const QString& column)
{
    QPointer<DatePicker> p(picker);
    bindField(
        column,
        [p](const QVariant& v) {
            // A stored date the picker cannot hold shows empty rather than the previous row's.
            if (p && !p->setValue(SqlValue::toDate(v))) p->setNull();
        },
        [p]() -> QVariant { return p ? SqlValue::fromDate(p->Value()) : SqlValue::null(); });
}

void DataControl::bind(TimeField* field, const QString& column)
{
    QPointer<TimeField> f(field);
    bindField(
        column, [f](const QVariant& v) { if (f) f->setValue(SqlValue::toTime(v)); },
        [f]() -> QVariant { return f ? SqlValue::fromTime(f->Value()) : SqlValue::null(); });
}

void DataControl::bindDisplay(QLabel* label, const QString& column)
{
    // The default wording is the stored value as text.
    bindDisplay(label, column, [](const QVariant& v) { return SqlValue::toText(v); });
}

void DataControl::bindDisplay(QLabel* label, const QString& column, std::function<QString(const QVariant&)> format)
{
    QPointer<QLabel> l(label);
    // No read callback is given, so Update never writes this column.
    bindField(column, [l, format = std::move(format)](const QVariant& v) { if (l) l->setText(format(v)); });
}
