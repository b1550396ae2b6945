/*
 * Reads the rows of one table, optionally filtered and ordered, a page of kPageSize rows at a
 * time, keeping at most kKeptPages pages and dropping the least recently used. open() splits the
 * filter from the order and reads the count. fetch() picks the query for a page from its kept
 * neighbours, the rowid order and whether rowids run without gaps. Row, value and rowid reads
 * first call followTable(). readAgain() rereads the count and drops every page, while setValue
 * drops only the page it wrote.
 */
#include "platform/data/PagedRows.h"

#include "platform/data/SqlValue.h"

#include <QRegularExpression>

#include <algorithm>

namespace {
// Doubles inner quotes, so names holding quotes or spaces can go into SQL text.
QString quoteIdentifier(const QString& name) { return '"' + QString(name).replace('"', "\"\"") + '"'; }
}  // namespace

// Reads the count (and whether the rowids run without gaps); on a failure nothing changes.
bool PagedRows::readCount(Database& db, QString* failure)
{
    const QString table = quoteIdentifier(m_table);
    if (!m_where.isEmpty()) {
        // With a filter there is no kept count and no gap test, so m_firstRowid is 0 and no page
        // is found by rowid arithmetic.
        const int count = db.scalar(QStringLiteral("SELECT count(*) FROM %1 %2").arg(table, m_where), m_params, failure).toInt();
        // scalar reports failure only through the string, so it must start empty; it is checked
        // after each query.
        if (!failure->isEmpty()) return false;
        m_count = count;
        m_firstRowid = 0;
        return true;
    }
    // The kept count, where the schema keeps one for the table together with both its triggers.
    const QVariant keeping = db.scalar(
        QStringLiteral("SELECT count(*) FROM sqlite_master WHERE (type = 'table' AND name = 'RowCount') OR "
                       "(type = 'trigger' AND tbl_name = ? AND name IN (? || '_RowCount_insert', ? || '_RowCount_delete'))"),
        {m_table, m_table, m_table}, failure);
    if (!failure->isEmpty()) return false;
    QVariant counted;
    // Three rows mean the RowCount table and both of this table's triggers exist; only then is the
    // kept count used.
    if (keeping.toInt() == 3) {
        counted = db.scalar(QStringLiteral("SELECT Rows FROM RowCount WHERE TableName = ?"), {m_table}, failure);
        if (!failure->isEmpty()) return false;
    }
    // With no kept count, or no RowCount row for the table, the rows are counted.
    if (counted.isNull()) counted = db.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table), {}, failure);
    if (!failure->isEmpty()) return false;
    const int count = counted.toInt();
    qint64 firstRowid = 0;
    if (m_rowidOrder && count > 0) {
        // As many rows as rowids from the first to the last: every rowid between them is a row.
        // Each end on its own: min and max together in one select would read the whole table.
        const SqlRows ends = db.query(QStringLiteral("SELECT (SELECT min(rowid) FROM %1), (SELECT max(rowid) FROM %1)").arg(table), {}, failure);
        if (!failure->isEmpty()) return false;
        const qint64 first = ends.value(0).value(0).toLongLong();
        const qint64 last = ends.value(0).value(1).toLongLong();
        // Example: rowids 5 to 104 and 100 rows give firstRowid 5, so row n has rowid 5 + n; with
        // any gap it stays 0.
        if (last - first + 1 == count) firstRowid = first;
    }
    m_count = count;
    m_firstRowid = firstRowid;
    return true;
}

bool PagedRows::open(Database& db, const QString& table, const QString& whereAndOrder,
                     const QVariantList& params, QString* error)
{
    // Closing first leaves m_db null, and so the object closed, should the count fail.
    close();
    const QString text = whereAndOrder.trimmed();
    // The first ORDER BY, as whole words in any case, splits the text: before it is the filter,
    // starting with WHERE or empty, and the rest is the order; without one the rows go in rowid
    // order.
    const qsizetype orderAt = text.indexOf(QRegularExpression(QStringLiteral("\\bORDER\\s+BY\\b"),
                                                              QRegularExpression::CaseInsensitiveOption));
    m_where = orderAt < 0 ? text : text.left(orderAt).trimmed();
    m_order = orderAt < 0 ? QStringLiteral("ORDER BY rowid") : text.mid(orderAt);
    // Only the plain rowid order lets pages be found by rowid; spacing and case are ignored, so
    // "order  by ROWID" counts but "ORDER BY rowid ASC" does not.
    m_rowidOrder = m_order.simplified().compare(QStringLiteral("ORDER BY rowid"), Qt::CaseInsensitive) == 0;
    m_table = table;
    m_params = params;
    m_watch = TableWatch(db.tableChanges(), table);

    QString failure;
    if (!readCount(db, &failure)) {
        m_error = failure;
        if (error) *error = m_error;
        return false;
    }
    // Columns are the table's; rows are read as rowid followed by these, and fetch strips the
    // rowid with mid(1).
    m_columns = db.columnNames(table);
    m_db = &db;
    return true;
}

// m_error and m_readings are kept across close.
void PagedRows::close()
{
    m_db = nullptr;
    dropPages();
    m_columns.clear();
    m_count = 0;
    m_watch = TableWatch();
}

void PagedRows::dropPages()
{
    m_pages.clear();
    m_recent.clear();
}

bool PagedRows::readAgain()
{
    // When closed nothing is read and false is returned.
    if (!m_db) return false;
    // Taken before the count: a write the count does not see moves the stamp past it.
    TableWatch watch = m_watch;
    watch.markRead();
    QString failure;
    if (!readCount(*m_db, &failure)) {
        m_error = failure;
        return false;
    }
    m_watch = watch;
    dropPages();
    ++m_readings;
    return true;
}

// Only kept pages are looked at, with no query; 0 means the row is not kept.
qint64 PagedRows::keptRowid(int row) const
{
    if (row < 0) return 0;
    const auto found = m_pages.find(row / kPageSize);
    if (found == m_pages.end()) return 0;
    const size_t offset = static_cast<size_t>(row % kPageSize);
    return offset < found->second.rowids.size() ? found->second.rowids[offset] : 0;
}

int PagedRows::columnIndex(const QString& name) const
{
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns.at(i).compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// Example: with "WHERE a = 1" and "rowid > ?" this gives "WHERE (a = 1) AND rowid > ?"; mid(5)
// drops the word WHERE.
QString PagedRows::whereWith(const QString& condition) const
{
    if (m_where.isEmpty()) return QStringLiteral("WHERE ") + condition;
    return QStringLiteral("WHERE (%1) AND %2").arg(m_where.mid(5).trimmed(), condition);  // after "WHERE"
}

// Appends the page's rowids and rows to into in ascending order however they were read. In rowid
// order it prefers a neighbour's boundary rowid, then the last page, then rowid arithmetic without
// gaps; OFFSET comes last.
bool PagedRows::fetch(int index, Page& into)
{
    QString sql = QStringLiteral("SELECT rowid, * FROM %1 ").arg(quoteIdentifier(m_table));
    QVariantList params = m_params;
    const auto before = m_pages.find(index - 1);
    const auto after = m_pages.find(index + 1);
    const int lastPage = (m_count - 1) / kPageSize;
    bool descending = false;
    if (m_rowidOrder && before != m_pages.end() && !before->second.rowids.empty()) {
        // Scrolling on: start after the last row of the page before, found by the rowid index.
        sql += whereWith(QStringLiteral("rowid > ?")) + QStringLiteral(" ORDER BY rowid LIMIT ?");
        params << before->second.rowids.back() << kPageSize;
    } else if (m_rowidOrder && after != m_pages.end() && !after->second.rowids.empty()) {
        // Scrolling back: the rows before the first of the page after, read backwards.
        sql += whereWith(QStringLiteral("rowid < ?")) + QStringLiteral(" ORDER BY rowid DESC LIMIT ?");
        params << after->second.rowids.front() << kPageSize;
        descending = true;
    } else if (m_rowidOrder && index == lastPage) {
        // The last page holds what is left after the whole pages: the last rows, read backwards.
        sql += m_where + QStringLiteral(" ORDER BY rowid DESC LIMIT ?");
        // Example: were kPageSize 100, 250 rows give lastPage (250 - 1) / 100 = 2, holding 250 -
        // 200 = 50 rows.
        params << m_count - index * kPageSize;
        descending = true;
    } else if (m_firstRowid != 0) {
        sql += whereWith(QStringLiteral("rowid >= ?")) + QStringLiteral(" ORDER BY rowid LIMIT ?");
        params << m_firstRowid + static_cast<qint64>(index) * kPageSize << kPageSize;
    } else {
        // Any other order uses OFFSET, which steps over every earlier row of the order.
        sql += m_where + ' ' + m_order + QStringLiteral(" LIMIT ? OFFSET ?");
        params.append(kPageSize);
        params.append(static_cast<qint64>(index) * kPageSize);
    }
    QString failure;
    SqlRows rows = m_db->query(sql, params, &failure);
    if (!failure.isEmpty()) {
        m_error = failure;
        return false;
    }
    // Backward reads are turned round so each page is stored in ascending rowid order.
    if (descending) std::reverse(rows.begin(), rows.end());
    for (const QVariantList& row : rows) {
        into.rowids.push_back(row.first().toLongLong());
        into.rows.push_back(row.mid(1));
    }
    return true;
}

// A kept page moves to the front of m_recent. A new page is fetched first, and only after that
// succeeds are the least recently used pages dropped, so a failed read keeps every page. Null when
// closed or the fetch failed.
PagedRows::Page* PagedRows::page(int index)
{
    auto found = m_pages.find(index);
    if (found != m_pages.end()) {
        m_recent.remove(index);
        m_recent.push_front(index);
        return &found->second;
    }
    Page fresh;
    if (!m_db || !fetch(index, fresh)) return nullptr;
    while (static_cast<int>(m_recent.size()) >= kKeptPages) {
        m_pages.erase(m_recent.back());
        m_recent.pop_back();
    }
    m_recent.push_front(index);
    // The pointer stays valid until the page is dropped, since std::map does not move its nodes on
    // insert.
    return &m_pages.emplace(index, std::move(fresh)).first->second;
}

QVariantList PagedRows::row(int row)
{
    followTable();
    // A row out of range, a failed read or a short page all give an empty row.
    if (row < 0 || row >= m_count) return {};
    Page* p = page(row / kPageSize);
    const size_t offset = static_cast<size_t>(row % kPageSize);
    if (!p || offset >= p->rows.size()) return {};
    return p->rows[offset];
}

QVariant PagedRows::value(int row, int column)
{
    followTable();
    if (row < 0 || row >= m_count || column < 0) return {};
    Page* p = page(row / kPageSize);
    const size_t offset = static_cast<size_t>(row % kPageSize);
    if (!p || offset >= p->rows.size() || column >= p->rows[offset].size()) return {};
    return p->rows[offset].at(column);
}

qint64 PagedRows::rowid(int row)
{
    followTable();
    // 0 stands for no row.
    if (row < 0 || row >= m_count) return 0;
    Page* p = page(row / kPageSize);
    const size_t offset = static_cast<size_t>(row % kPageSize);
    return p && offset < p->rowids.size() ? p->rowids[offset] : 0;
}

// Kept pages are searched first. Then, in rowid order only, a position is worked out: by
// subtraction when rowids have no gaps, else by counting the filtered rows with smaller rowids.
// The guess is checked by reading the rowid there, so a rowid not among the rows gives -1.
int PagedRows::positionOf(qint64 rowid)
{
    if (!m_db) return -1;
    followTable();
    for (const auto& [index, p] : m_pages)
        for (size_t i = 0; i < p.rowids.size(); ++i)
            if (p.rowids[i] == rowid) return index * kPageSize + static_cast<int>(i);
    // In any other order only kept pages are searched.
    if (!m_rowidOrder) return -1;
    if (m_firstRowid != 0) {
        // Example: firstRowid 5 and rowid 42 give position 37.
        const qint64 position = rowid - m_firstRowid;
        if (position < 0 || position >= m_count) return -1;
        return this->rowid(static_cast<int>(position)) == rowid ? static_cast<int>(position) : -1;
    }
    const QString where = whereWith(QStringLiteral("rowid < ?"));
    QVariantList params = m_params;
    params.append(rowid);
    QString failure;
    const QVariant before = m_db->scalar(QStringLiteral("SELECT count(*) FROM %1 %2").arg(quoteIdentifier(m_table), where), params, &failure);
    if (!failure.isEmpty()) return -1;
    const int position = before.toInt();
    return this->rowid(position) == rowid ? position : -1;
}

// In rowid order one query finds the lowest matching rowid, which positionOf turns into a
// position. In any other order every row is read in order and compared as text, an empty text also
// matching a null cell.
int PagedRows::findFirst(int column, const QString& text, QString* error)
{
    if (!m_db || column < 0 || column >= m_columns.size()) return -1;
    followTable();
    if (!m_rowidOrder) {
        for (int position = 0; position < m_count; ++position) {
            const QVariant cell = value(position, column);
            if (cell.isNull() ? text.isEmpty() : SqlValue::toText(cell) == text) return position;
        }
        return -1;
    }
    const QString name = quoteIdentifier(m_columns.at(column));
    QVariantList params = m_params;
    QString condition;
    if (text.isEmpty()) {
        // An empty text matches a null cell as well as an empty string.
        condition = QStringLiteral("(%1 IS NULL OR %1 = '')").arg(name);
    } else {
        condition = name + QStringLiteral(" = ?");
        params.append(text);
    }
    QString failure;
    const QVariant found = m_db->scalar(
        QStringLiteral("SELECT rowid FROM %1 %2 ORDER BY rowid LIMIT 1").arg(quoteIdentifier(m_table), whereWith(condition)),
        params, &failure);
    if (!failure.isEmpty()) {
        m_error = failure;
        if (error) *error = failure;
        return -1;
    }
    // A found rowid that positionOf cannot place also gives -1.
    return found.isNull() ? -1 : positionOf(found.toLongLong());
}

// Writes one cell by its row's rowid and drops only the page holding it, so the next read fetches
// the new value; the count and other pages are kept. A missing row or column, or a failed UPDATE,
// gives false with m_error set.
bool PagedRows::setValue(int row, int column, const QVariant& value, QString* error)
{
    const qint64 id = rowid(row);
    if (id == 0 || column < 0 || column >= m_columns.size()) {
        m_error = QStringLiteral("沒有目前的資料列。");
        if (error) *error = m_error;
        return false;
    }
    const SqlResult result = m_db->execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?")
                                               .arg(quoteIdentifier(m_table), quoteIdentifier(m_columns.at(column))),
                                           {value, id});
    if (!result) {
        m_error = result.error;
        if (error) *error = m_error;
        return false;
    }
    const int index = row / kPageSize;
    m_pages.erase(index);
    m_recent.remove(index);
    return true;
}
