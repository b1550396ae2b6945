#pragma once
// Read access by position to the rows of one table (or a filtered, ordered subset of it) that
// may be far too many to hold: the rows are counted once, then fetched in pages of a few hundred
// as they are asked for, and only a bounded number of pages is kept.
// - A whole table whose rows are counted in RowCount (schema/RowCount.sql) takes its count from
//   there; any other source is counted with count(*).
// - Pages of a source in rowid order are read by rowid ranges: after the page before, before the
//   page after, the last page by descending rowid, and any page of a whole table whose rowids run
//   without gaps by its first rowid. Only a jump into a table with gaps, or a source in another
//   order, skips rows with OFFSET.
// A cell may be changed in place by the row's rowid; the changed page is read again.
// The rows follow their table: once the program wrote it through any connection (TableChanges),
// the next question reads the count again and drops the pages, so no answer mixes a count the
// table no longer has with rows it has now.
#include "platform/data/Database.h"
#include "platform/data/TableChanges.h"

#include <QStringList>
#include <QVariant>
#include <list>
#include <map>

class PagedRows {
public:
    static constexpr int kPageSize = 256;
    static constexpr int kKeptPages = 64;

    // whereAndOrder is SQL text written by the program ("WHERE ... ORDER BY ...", either part
    // may be left out); values go in params. Without an ORDER BY the rows come in rowid order.
    bool open(Database& db, const QString& table, const QString& whereAndOrder = {},
              const QVariantList& params = {}, QString* error = nullptr);
    void close();
    bool isOpen() const { return m_db != nullptr; }

    int count()
    {
        followTable();
        return m_count;
    }
    const QStringList& columnNames() const { return m_columns; }
    int columnIndex(const QString& name) const;  // -1 when absent

    QVariant value(int row, int column);  // Null outside the rows
    QVariantList row(int row);
    qint64 rowid(int row);                // 0 outside the rows
    // Position of a rowid among the rows, or -1; cheap only for a source in rowid order.
    int positionOf(qint64 rowid);

    // Position of the first row whose column holds this text (a Null holds only the empty
    // text), or -1; asked of the database for a source in rowid order.
    int findFirst(int column, const QString& text, QString* error = nullptr);

    bool setValue(int row, int column, const QVariant& value, QString* error = nullptr);
    QString error() const { return m_error; }

    // Whether the table was written since the rows were counted.
    bool behindTable() const { return m_watch.behind(); }
    // Counts the rows again and drops the pages; on a failure (in error()) nothing changes and the
    // rows stay behind, to be read again at the next question.
    bool readAgain();
    // How many times the rows were read again since the source opened.
    int readings() const { return m_readings; }
    // The count as last read, without following the table.
    int countRead() const { return m_count; }
    // The rowid at a position from the pages kept, without reading: 0 when its page is not kept.
    qint64 keptRowid(int row) const;

private:
    struct Page {
        std::vector<qint64> rowids;
        std::vector<QVariantList> rows;
    };
    Page* page(int index);
    bool fetch(int index, Page& into);
    QString whereWith(const QString& condition) const;
    bool readCount(Database& db, QString* failure);
    void followTable()
    {
        if (m_watch.behind()) readAgain();
    }
    void dropPages();

    Database* m_db = nullptr;
    QString m_table;
    QString m_where;  // without the ORDER BY
    QString m_order;
    bool m_rowidOrder = true;
    QVariantList m_params;
    QStringList m_columns;
    int m_count = 0;
    qint64 m_firstRowid = 0;  // of a whole table whose rowids run without gaps, else 0
    QString m_error;
    std::map<int, Page> m_pages;
    std::list<int> m_recent;  // page indexes, most recently used first
    TableWatch m_watch;
    int m_readings = 0;
};
