/*
 * Adapts a Recordset that holds every row of its source to the RowSource interface, mostly by
 * forwarding each call. setValueAt edits one cell at any position by moving there, editing,
 * updating and moving back. followTable rereads the rows once their table has been written,
 * keeping the current row, or at least its position.
 */
#include "platform/data/WholeRowSource.h"

#include "platform/data/SqlValue.h"

int WholeRowSource::position() const
{
    // A row being added has no position yet.
    if (m_rs.EditMode() == EditMode::Adding) return -1;
    return m_rs.AbsolutePosition();
}

int WholeRowSource::findFirst(int column, const QString& text, QString*)
{
    for (int position = 0; position < m_rs.RecordCount(); ++position) {
        const QVariant value = m_rs.valueAt(position, column);
        // A linear scan in which a Null value matches only empty text.
        if (value.isNull() ? text.isEmpty() : SqlValue::toText(value) == text) return position;
    }
    return -1;
}

bool WholeRowSource::setValueAt(int position, int column, const QVariant& value, QString* error)
{
    if (!m_rs.updatable() || column < 0 || column >= m_rs.columnNames().size()) {
        *error = QStringLiteral("此資料集不可更新。");
        return false;
    }
    const int current = m_rs.AbsolutePosition();
    m_rs.SetAbsolutePosition(position);
    m_rs.Edit();
    m_rs.SetField(m_rs.columnNames().at(column), value);
    const bool stored = m_rs.Update(error);
    // A failed update is cancelled, so the set is not left in edit mode.
    if (!stored) m_rs.CancelUpdate();
    // The earlier position is restored only when there was one.
    if (current >= 0) m_rs.SetAbsolutePosition(current);
    return stored;
}

bool WholeRowSource::addNew()
{
    if (!m_rs.updatable()) return false;
    m_rs.AddNew();
    return true;
}

bool WholeRowSource::edit()
{
    if (!m_rs.updatable() || m_rs.AbsolutePosition() < 0) return false;
    m_rs.Edit();
    // Succeeds only if the recordset actually entered Changing mode.
    return m_rs.EditMode() == EditMode::Changing;
}

bool WholeRowSource::cancelUpdate()
{
    m_rs.CancelUpdate();
    return true;
}

bool WholeRowSource::followTable(QString* error)
{
    // Rows being edited are never reread, so pending edits are not lost.
    if (!m_rs.isOpen() || m_rs.EditMode() != EditMode::Browsing || !m_rs.behindTable()) return true;
    const qint64 rowid = m_rs.Bookmark();
    const int position = m_rs.AbsolutePosition();
    // Taken before the requery, which may change both.
    const bool pastEnd = m_rs.RecordCount() > 0 && m_rs.Eof();
    const bool beforeStart = m_rs.RecordCount() > 0 && m_rs.Bof();
    if (!m_rs.Requery(rowid)) {
        *error = m_rs.error();
        return false;
    }
    ++m_readings;
    // A bookmark of 0 means there was no current row to find again.
    if (rowid != 0 && m_rs.Bookmark() == rowid) return true;
    // The current row is gone: its position stays, on the last row should the rows now end
    // before it. A set moved past an end stays past it.
    if (position >= 0 && m_rs.RecordCount() > 0) {
        // Example: on position 9 with five rows left, the set goes to position 4.
        m_rs.SetAbsolutePosition(qMin(position, m_rs.RecordCount() - 1));
    } else if (pastEnd) {
        // Moving past the last row leaves the set past its end again.
        m_rs.MoveLast();
        m_rs.MoveNext();
    } else if (beforeStart) {
        m_rs.MoveFirst();
        m_rs.MovePrevious();
    }
    return true;
}
