/*
 * Moves a cursor over rows that PagedRows reads a page at a time. New and changed rows go through
 * a one-row Recordset held in m_pending, and deletes go through a DELETE by rowid. Reads first
 * call follow(), which rereads the count and pages once the table was written and puts the
 * position back on the same rowid. After each write of its own, reopen() rereads the count and
 * pages, and the position stays as a number.
 */
#include "platform/data/PagedRowSource.h"

namespace {
const QString kReadOnly = QStringLiteral("此資料集不可更新。");
}  // namespace

// Must come before addNew(), edit() and remove(), which use the connection and table kept here.
bool PagedRowSource::open(Database& db, const QString& table, const QString& whereAndOrder,
                          const QVariantList& params, bool editable, QString* error)
{
    m_db = &db;
    m_table = table;
    m_whereAndOrder = whereAndOrder;
    m_params = params;
    m_editable = editable;
    return m_pages.open(db, table, whereAndOrder, params, error);
}

// On failure the old count and pages stay, and the pages' error goes into *error, which must then
// not be null.
bool PagedRowSource::reopen(QString* error)
{
    // The count and the pages are read again after a write; the position is kept.
    if (m_pages.readAgain()) return true;
    *error = m_pages.error();
    return false;
}

// The rowid comes only from kept pages, before readAgain drops them, so no old page is read. With
// no page holding the row it is 0, and the position is kept as a number.
void PagedRowSource::follow() const
{
    if (!m_pages.behindTable()) return;
    const bool onRow = !m_deleted && m_position >= 0 && m_position < m_pages.countRead();
    const qint64 rowid = onRow ? m_pages.keptRowid(m_position) : 0;
    // A failed reread leaves the count, pages and position as they were.
    if (!m_pages.readAgain()) return;
    if (rowid != 0) {
        const int found = m_pages.positionOf(rowid);
        if (found >= 0) {
            m_position = found;
            return;
        }
    }
    // The current row is gone (or was not kept): its position stays, on the last row should the
    // rows now end before it.
    const int count = m_pages.countRead();
    // Example: on row 9 of 10 with three rows deleted elsewhere, count is 7 and the position
    // becomes 6; with no rows left it becomes 0.
    if (onRow && m_position >= count) m_position = qMax(0, count - 1);
}

bool PagedRowSource::followTable(QString* error)
{
    follow();
    if (!m_pages.behindTable()) return true;
    *error = m_pages.error();
    return false;
}

int PagedRowSource::count() const
{
    follow();
    return m_pages.countRead();
}

// A position equal to the count is past the last row; an empty source is at both ends at once.
bool PagedRowSource::eof() const { return count() == 0 || m_position >= count(); }

bool PagedRowSource::bof() const { return count() == 0 || m_position < 0; }

// Gives -1 while a new row is pending and when no row is current.
int PagedRowSource::position() const
{
    return currentRow() && m_pending.EditMode() != EditMode::Adding ? m_position : -1;
}

void PagedRowSource::moveFirst()
{
    m_position = 0;
    m_deleted = false;
}

void PagedRowSource::moveNext()
{
    // After a delete the row that followed the deleted one already sits at the position.
    if (count() > 0 && m_position < count() && !m_deleted) ++m_position;
    m_deleted = false;
}

void PagedRowSource::movePrevious()
{
    // The position stops at -1, before the first row, which bof() reports.
    if (count() > 0 && m_position >= 0) --m_position;
    m_deleted = false;
}

void PagedRowSource::moveLast()
{
    m_position = qMax(0, count() - 1);
    m_deleted = false;
}

// No range check: a position out of range only makes eof() or bof() true.
void PagedRowSource::setPosition(int position)
{
    m_position = position;
    m_deleted = false;
}

qint64 PagedRowSource::bookmark() const { return currentRow() ? rowidAt(m_position) : 0; }

// On false the position is kept; on true setPosition also clears the deleted state.
bool PagedRowSource::setBookmark(qint64 rowid)
{
    follow();
    const int position = m_pages.positionOf(rowid);
    if (position < 0) return false;
    setPosition(position);
    return true;
}

QVariant PagedRowSource::field(const QString& name) const
{
    // While a row is pending, its values, including those given to setField, come from the
    // Recordset; an unknown name gives column -1 and so an empty value.
    if (m_pending.EditMode() != EditMode::Browsing) return m_pending.Field(name);
    if (!currentRow()) return {};
    return valueAt(m_position, m_pages.columnIndex(name));
}

QVariant PagedRowSource::valueAt(int position, int column) const
{
    follow();
    return m_pages.value(position, column);
}

qint64 PagedRowSource::rowidAt(int position) const
{
    follow();
    return m_pages.rowid(position);
}

int PagedRowSource::findFirst(int column, const QString& text, QString* error)
{
    follow();
    return m_pages.findFirst(column, text, error);
}

bool PagedRowSource::setValueAt(int position, int column, const QVariant& value, QString* error)
{
    follow();
    return m_pages.setValue(position, column, value, error);
}

bool PagedRowSource::addNew()
{
    if (!m_editable) return false;
    // An empty set of the table holds the new row until it is stored.
    m_pending = Recordset::openWhere(*m_db, m_table, QStringLiteral("WHERE 0"));
    if (!m_pending.isOpen()) return false;
    m_pending.AddNew();
    return true;
}

// The pending Recordset holds just the current row, looked up by rowid; any count but one means
// the row is gone, and no edit starts.
bool PagedRowSource::edit()
{
    if (!m_editable || position() < 0) return false;
    m_pending = Recordset::openWhere(*m_db, m_table, QStringLiteral("WHERE rowid = ?"), {bookmark()});
    if (m_pending.RecordCount() != 1) {
        m_pending = Recordset();
        return false;
    }
    m_pending.MoveFirst();
    m_pending.Edit();
    return m_pending.EditMode() == EditMode::Changing;
}

bool PagedRowSource::update(QString* error)
{
    if (!m_editable) {
        *error = kReadOnly;
        return false;
    }
    // A failed Update keeps the pending row, so the caller may correct it or cancel.
    if (!m_pending.Update(error)) return false;
    m_lastModified = m_pending.LastModified();
    m_pending = Recordset();
    // The row is stored; should the pages not be read again, the rows shown are those before.
    reopen(error);
    return true;
}

bool PagedRowSource::cancelUpdate()
{
    if (m_pending.EditMode() == EditMode::Browsing) return false;
    m_pending = Recordset();
    return true;
}

// After the reread the position is unchanged and m_deleted makes no row current, so field() and
// bookmark() give nothing until a move.
bool PagedRowSource::remove(QString* error)
{
    if (!m_editable || position() < 0) {
        *error = m_editable ? QStringLiteral("沒有目前的資料列。") : kReadOnly;
        return false;
    }
    const SqlResult result = m_db->execute(
        QStringLiteral("DELETE FROM \"%1\" WHERE rowid = ?").arg(QString(m_table).replace('"', "\"\"")), {bookmark()});
    if (!result) {
        *error = result.error;
        return false;
    }
    reopen(error);
    m_deleted = true;
    return true;
}
