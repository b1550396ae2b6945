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
#include "platform/data/Database.h"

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

    int count() const { return m_count; }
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

private:
    struct Page {
        std::vector<qint64> rowids;
        std::vector<QVariantList> rows;
    };
    Page* page(int index);
    bool fetch(int index, Page& into);
    QString whereWith(const QString& condition) const;
    bool readCount(Database& db, QString* failure);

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
};
