/*
 * Reads a whole result set into memory as rows tagged with rowids and moves a cursor over them,
 * with a pending row for adding or changing one table row. A load builds the column names, column
 * kinds and rows, and swaps them in only once every row was read. Update checks the pending values
 * with WriteCheck, then writes the row and reads it back under one Transaction before changing the
 * rows in memory; Delete removes one row by rowid. A TableWatch taken at load tells whether writes
 * have passed the rows since.
 */
#include "platform/data/Recordset.h"

#include "platform/data/SqlValue.h"
#include "platform/data/WriteCheck.h"

#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
// Wraps a name in double quotes and doubles any quote inside it, so a column named a"b becomes
// "a""b" and is read as one identifier.
QString quoteIdentifier(const QString& name) { return '"' + QString(name).replace('"', "\"\"") + '"'; }
}  // namespace

Recordset Recordset::openTable(Database& db, const QString& table)
{
    return openWhere(db, table, QString(), {});
}

Recordset Recordset::openWhere(Database& db, const QString& table, const QString& whereAndOrder,
                               const QVariantList& params)
{
    Recordset rs;
    rs.m_db = &db;
    rs.m_table = table;
    // With no ORDER BY from the caller the rows come in rowid order, so a newly added row, which
    // has the highest rowid, also belongs last.
    QString order = whereAndOrder.trimmed();
    if (!order.contains(QStringLiteral("ORDER BY"), Qt::CaseInsensitive))
        order += QStringLiteral(" ORDER BY rowid");
    // The rowid is selected as column 0, ahead of every table column; load leaves it out of the
    // column names and keeps it as each row's rowid.
    rs.m_sql = QStringLiteral("SELECT rowid, * FROM %1 %2").arg(quoteIdentifier(table), order);
    rs.m_params = params;
    rs.load();
    return rs;
}

Recordset Recordset::openQuery(Database& db, const QString& select, const QVariantList& params)
{
    // No table is set, so updatable() is false and load numbers the rows 1, 2, 3 and so on in
    // place of rowids.
    Recordset rs;
    rs.m_db = &db;
    rs.m_sql = select;
    rs.m_params = params;
    rs.load();
    return rs;
}

bool Recordset::load()
{
    m_error.clear();
    if (!m_db || !m_db->isOpen()) {
        m_error = QStringLiteral("資料庫尚未開啟。");
        return false;
    }
    // Taken before the rows are read: a write they do not see moves the stamp past it.
    TableWatch watch(m_db->tableChanges(), m_table);
    QSqlQuery q(m_db->connection());
    q.setForwardOnly(true);
    if (!m_db->run(q, m_sql, m_params, &m_error)) return false;
    const QSqlRecord record = q.record();
    const bool rowids = updatable();  // column 0 is the rowid of an updatable set
    // first is the index of the first shown column: 1 when column 0 holds the rowid, else 0.
    const int first = rowids ? 1 : 0;
    QStringList columns;
    std::vector<ColumnKind> kinds;
    for (int c = first; c < record.count(); ++c) {
        columns.append(record.fieldName(c));
        // Column kinds come from the type the driver reports for each field; anything other than
        // int, long long or double is Other and is later checked as text.
        switch (record.field(c).metaType().id()) {
        case QMetaType::Int:
        case QMetaType::LongLong: kinds.push_back(ColumnKind::WholeNumber); break;
        case QMetaType::Double: kinds.push_back(ColumnKind::Number); break;
        default: kinds.push_back(ColumnKind::Other); break;
        }
    }
    std::vector<Row> rows;
    while (q.next()) {
        Row row;
        // A read-only set has no rowids, so each row gets its 1-based read order: the third row
        // read gets 3, which keeps Bookmark nonzero for every row.
        row.rowid = rowids ? q.value(0).toLongLong() : static_cast<qint64>(rows.size() + 1);
        row.values.reserve(columns.size());
        for (int c = first; c < record.count(); ++c) row.values.append(q.value(c));
        rows.push_back(std::move(row));
    }
    q.finish();
    // Nothing is assigned until every row was read, so a load that fails at run keeps the previous
    // rows, columns and watch; Requery depends on this.
    m_columns = std::move(columns);
    m_columnKinds = std::move(kinds);
    m_rows = std::move(rows);
    m_watch = std::move(watch);
    m_open = true;
    m_editMode = EditMode::Browsing;
    m_currentDeleted = false;
    m_position = 0;  // the first row; an empty set is at both ends whatever the position
    return true;
}

int Recordset::columnIndex(const QString& name) const
{
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns.at(i).compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// Eof holds at a position of size and Bof at -1; on an empty set both hold whatever the position,
// so a loop on !Eof() does nothing.
bool Recordset::Eof() const { return m_rows.empty() || m_position >= static_cast<int>(m_rows.size()); }
bool Recordset::Bof() const { return m_rows.empty() || m_position < 0; }

int Recordset::AbsolutePosition() const
{
    // A deleted current row has left m_rows, so its old index now names a different row and is not
    // reported.
    if (Eof() || Bof() || m_currentDeleted) return -1;
    return m_position;
}

void Recordset::SetAbsolutePosition(int position)
{
    // Positions outside 0 to RecordCount()-1 are ignored, leaving the current row as it was.
    if (position < 0 || position >= RecordCount()) return;
    m_position = position;
    m_currentDeleted = false;
}

void Recordset::MoveFirst()
{
    m_position = 0;
    m_currentDeleted = false;
}

void Recordset::MoveLast()
{
    // On an empty set the position becomes 0, which Eof and Bof both report as no row.
    m_position = m_rows.empty() ? 0 : static_cast<int>(m_rows.size()) - 1;
    m_currentDeleted = false;
}

void Recordset::MoveNext()
{
    if (m_rows.empty()) return;
    // After a delete the row that followed the deleted one already sits at the position.
    if (m_currentDeleted) {
        m_currentDeleted = false;
        return;
    }
    // Stops at size, one past the last row: MoveNext at the last of 3 rows gives position 3 and
    // Eof, and a further MoveNext stays at 3.
    if (m_position < static_cast<int>(m_rows.size())) ++m_position;
}

void Recordset::MovePrevious()
{
    if (m_rows.empty()) return;
    m_currentDeleted = false;
    // Stops at -1, the Bof position; a deleted row is simply forgotten here, so the row before its
    // old place becomes current.
    if (m_position >= 0) --m_position;
}

QVariant Recordset::Field(const QString& name) const
{
    const int column = columnIndex(name);
    if (column < 0) return {};
    // While adding or changing, the pending values answer even without a current row, so a field
    // set after AddNew reads back before Update.
    if (m_editMode != EditMode::Browsing && column < m_pending.size()) return m_pending.at(column);
    if (Eof() || Bof() || m_currentDeleted) return {};
    return m_rows[m_position].values.at(column);
}

QString Recordset::Text(const QString& name) const { return SqlValue::toText(Field(name)); }
double Recordset::Number(const QString& name) const { return SqlValue::toNumber(Field(name)); }
qint64 Recordset::Whole(const QString& name) const { return SqlValue::toWhole(Field(name)); }
bool Recordset::YesNo(const QString& name) const { return SqlValue::toYesNo(Field(name)); }
QDate Recordset::Date(const QString& name) const { return SqlValue::toDate(Field(name)); }
QTime Recordset::Time(const QString& name) const { return SqlValue::toTime(Field(name)); }

QVariantList Recordset::CurrentRow() const
{
    if (Eof() || Bof() || m_currentDeleted) return {};
    return m_rows[m_position].values;
}

QVariant Recordset::valueAt(int position, int column) const
{
    if (position < 0 || position >= RecordCount() || column < 0 || column >= m_columns.size()) return {};
    return m_rows[position].values.at(column);
}

qint64 Recordset::rowidAt(int position) const
{
    if (position < 0 || position >= RecordCount()) return 0;
    return m_rows[position].rowid;
}

void Recordset::AddNew()
{
    m_editMode = EditMode::Adding;
    m_pending = QVariantList();
    // The pending row starts all Null with no column marked as set; only columns later given to
    // SetField are written.
    for (int i = 0; i < m_columns.size(); ++i) m_pending.append(QVariant());
    m_pendingSet.assign(m_columns.size(), false);
}

void Recordset::Edit()
{
    if (Eof() || Bof() || m_currentDeleted) return;
    m_editMode = EditMode::Changing;
    // Editing starts from the row's shown values with no column marked as set, so an Update
    // without SetField writes nothing and only reads the row back.
    m_pending = m_rows[m_position].values;
    m_pendingSet.assign(m_columns.size(), false);
}

void Recordset::SetField(const QString& name, const QVariant& value)
{
    const int column = columnIndex(name);
    // Unknown names and calls outside AddNew or Edit are ignored without an error.
    if (column < 0 || m_editMode == EditMode::Browsing) return;
    m_pending[column] = value;
    m_pendingSet[column] = true;
}

QString Recordset::refusalOfPending() const
{
    // Only columns set through SetField are checked, in column order, and the first refusal found
    // is returned.
    for (int i = 0; i < m_columns.size(); ++i) {
        if (!m_pendingSet[i]) continue;
        // A text goes into a number column as the number the engine reads it as, exponents and
        // infinities included: only a number as typed passes.
        const WriteCheck::Column kind = m_columnKinds[i] == ColumnKind::WholeNumber ? WriteCheck::Column::WholeNumber
                                        : m_columnKinds[i] == ColumnKind::Number    ? WriteCheck::Column::Number
                                                                                    : WriteCheck::Column::Text;
        if (QString refused = WriteCheck::refusal(m_columns.at(i), m_pending.at(i), kind); !refused.isEmpty())
            return refused;
    }
    return {};
}

// Writes the pending row and reads it back into m_rows, or changes nothing.
bool Recordset::writePending(qint64* rowid, QString* error)
{
    // Untouched columns are left out, so an insert gives them the table's defaults and an update
    // keeps their stored values.
    QStringList names;
    QVariantList values;
    for (int i = 0; i < m_columns.size(); ++i) {
        if (!m_pendingSet[i]) continue;
        names.append(quoteIdentifier(m_columns.at(i)));
        values.append(m_pending.at(i));
    }
    if (m_editMode == EditMode::Adding) {
        QString sql;
        // Adding with no column set still inserts a row, made of defaults only.
        if (names.isEmpty()) {
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteIdentifier(m_table));
        } else {
            QStringList marks;
            for (int i = 0; i < names.size(); ++i) marks.append(QStringLiteral("?"));
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(quoteIdentifier(m_table), names.join(','), marks.join(','));
        }
        QSqlQuery q(m_db->connection());
        if (!m_db->run(q, sql, values, error)) return false;
        *rowid = q.lastInsertId().toLongLong();
        Row row;
        row.rowid = *rowid;
        // The inserted row is read back so the shown values are those the database stored,
        // defaults included, rather than the pending ones.
        if (!reloadRow(*rowid, row)) {
            *error = m_error;
            return false;
        }
        m_rows.push_back(std::move(row));  // a new row has the highest rowid: it goes last
        return true;
    }
    *rowid = m_rows[m_position].rowid;
    // A change with no column set skips the UPDATE but still reads the row again, refreshing it
    // from the table.
    if (!names.isEmpty()) {
        QStringList sets;
        for (const QString& n : names) sets.append(n + QStringLiteral(" = ?"));
        const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(quoteIdentifier(m_table), sets.join(','));
        values.append(*rowid);
        const SqlResult result = m_db->execute(sql, values);
        if (!result) {
            *error = result.error;
            return false;
        }
    }
    Row reread;
    if (!reloadRow(*rowid, reread)) {
        *error = m_error;
        return false;
    }
    // Only the values are replaced; the rowid and position stay, so the changed row keeps its
    // place even when its new values would sort it elsewhere.
    m_rows[m_position].values = reread.values;
    return true;
}

bool Recordset::Update(QString* error)
{
    auto fail = [&](const QString& text) {
        m_error = text;
        if (error) *error = text;
        return false;
    };
    if (m_editMode == EditMode::Browsing) return fail(QStringLiteral("沒有正在編輯的資料列。"));
    if (!updatable()) return fail(QStringLiteral("此資料集不可更新。"));
    if (const QString refused = refusalOfPending(); !refused.isEmpty()) return fail(refused);

    // A row written but not read back would stay pending, and the next "存檔" would add it twice.
    const bool current = !behindTable();
    // The write and its read-back run under one Transaction, committed only after both succeed.
    Transaction row(*m_db);
    if (!row.ok()) return fail(row.error());
    // Kept so a failed commit can restore the row as shown, since writePending has already
    // replaced its values with those read back.
    const QVariantList shownBefore = m_editMode == EditMode::Changing ? m_rows[m_position].values : QVariantList();
    qint64 rowid = 0;
    QString failure;
    bool written = writePending(&rowid, &failure);
    if (written) {
        written = row.commit();
        if (!written) failure = row.error();
    }
    if (!written) {
        if (m_editMode == EditMode::Changing) m_rows[m_position].values = shownBefore;
        else if (!m_rows.empty() && rowid != 0 && m_rows.back().rowid == rowid) m_rows.pop_back();
        return fail(failure.isEmpty() ? QStringLiteral("無法讀回剛存檔的資料列。") : failure);
    }
    m_lastModified = rowid;
    m_editMode = EditMode::Browsing;
    m_pending.clear();
    // The rows hold what was written: current before, they still are.
    if (current) m_watch.markRead();
    return true;
}

bool Recordset::reloadRow(qint64 rowid, Row& row)
{
    QString failure;
    // SELECT * without the rowid gives just the table's columns, in the same order load stored
    // them after column 0.
    const SqlRows rows = m_db->query(
        QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(quoteIdentifier(m_table)), {rowid}, &failure);
    if (!failure.isEmpty() || rows.isEmpty()) {
        m_error = failure.isEmpty() ? QStringLiteral("無法讀回剛存檔的資料列。") : failure;
        return false;
    }
    row.values = rows.first();
    return true;
}

void Recordset::CancelUpdate()
{
    m_editMode = EditMode::Browsing;
    m_pending.clear();
}

bool Recordset::Delete(QString* error)
{
    // Read-only sets and a row already deleted are refused with the same no-current-row text.
    if (Eof() || Bof() || m_currentDeleted || !updatable()) {
        if (error) *error = QStringLiteral("沒有目前的資料列。");
        return false;
    }
    const bool current = !behindTable();
    const SqlResult result = m_db->execute(
        QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoteIdentifier(m_table)), {m_rows[m_position].rowid});
    if (!result) {
        m_error = result.error;
        if (error) *error = result.error;
        return false;
    }
    if (current) m_watch.markRead();
    // Erasing leaves the position on the row that followed: deleting position 2 of 5 leaves 4 rows
    // with the old fourth row at 2, which the next MoveNext makes current without moving.
    m_rows.erase(m_rows.begin() + m_position);
    m_currentDeleted = true;
    return true;
}

qint64 Recordset::Bookmark() const
{
    if (Eof() || Bof() || m_currentDeleted) return 0;
    return m_rows[m_position].rowid;
}

bool Recordset::SetBookmark(qint64 rowid)
{
    // A linear search over the rows read; a rowid not among them leaves the position and the
    // deleted flag as they were.
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].rowid == rowid) {
            m_position = static_cast<int>(i);
            m_currentDeleted = false;
            return true;
        }
    }
    return false;
}

bool Recordset::FindFirst(const std::function<bool(const Recordset&)>& predicate)
{
    // The cursor visits each row in turn so the predicate can read it through Field and the typed
    // getters; with no match, the position and the deleted flag are restored.
    const int saved = m_position;
    const bool savedDeleted = m_currentDeleted;
    m_currentDeleted = false;
    for (int i = 0; i < RecordCount(); ++i) {
        m_position = i;
        if (predicate(*this)) {
            m_noMatch = false;
            return true;
        }
    }
    m_position = saved;
    m_currentDeleted = savedDeleted;
    m_noMatch = true;
    return false;
}

bool Recordset::FindFirst(const QStringList& columns, const QVariantList& values)
{
    QList<int> indexes;
    for (const QString& c : columns) indexes.append(columnIndex(c));
    return FindFirst([&](const Recordset& rs) {
        // Rows are read directly from m_rows, not through Field, so pending values are never
        // compared.
        const QVariantList& row = rs.m_rows[rs.m_position].values;
        for (int i = 0; i < indexes.size(); ++i) {
            // A column name missing from the set makes every row fail, so the search finds
            // nothing.
            if (indexes[i] < 0) return false;
            const QVariant& cell = row.at(indexes[i]);
            const QVariant& wanted = values.at(i);
            // Null matches only Null; other values match when their texts agree, so 5 and "5" are
            // equal.
            if (cell.isNull() != wanted.isNull()) return false;
            if (!cell.isNull() && cell.toString() != wanted.toString()) return false;
        }
        return true;
    });
}

bool Recordset::Requery(qint64 keepRowid)
{
    // A failed load keeps the old rows and position; after a good one, a rowid no longer present
    // leaves the first row current, position 0 as load set it.
    if (!load()) return false;
    if (keepRowid != 0) SetBookmark(keepRowid);
    return true;
}
