#pragma once
// A record set over the rows of one table, addressed by rowid, in the manner the windows rely on:
// - openTable: every row in rowid order; openWhere: a filtered and ordered subset of one table;
//   both updatable. openQuery: any SELECT, read only.
// - The rows are read when the set opens (a snapshot); RecordCount is exact at once.
// - Eof()/Bof() are both true on an empty set; moving past an end sets Eof or Bof.
// - Fields are found by name without regard to case. Null reads as "" / 0 / False through the
//   typed getters (Text, Number, Whole, YesNo, Date, Time).
// - AddNew/Edit start a pending row; SetField fills it; Update writes it (and refuses with a
//   description, keeping the row pending); CancelUpdate drops it. A text holding a NUL character
//   and a number that is not finite are refused like any value the column cannot hold. A row is
//   written and read back as one step: when it cannot be read back it is not written either. Delete removes the current row,
//   after which there is no current row until the next move.
// - Bookmark is the rowid; SetBookmark(LastModified()) makes the saved row current.
// - behindTable() says whether the program wrote the set's table (any table, for a SELECT)
//   through any connection since the rows were read; its own writes keep it as it was.
#include "platform/data/Database.h"
#include "platform/data/EditMode.h"
#include "platform/data/TableChanges.h"

#include <QDate>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <functional>

class Recordset {
public:

    Recordset() = default;
    static Recordset openTable(Database& db, const QString& table);
    // whereAndOrder is SQL text written by the program (never typed input); values go in params.
    static Recordset openWhere(Database& db, const QString& table, const QString& whereAndOrder,
                               const QVariantList& params = {});
    static Recordset openQuery(Database& db, const QString& select, const QVariantList& params = {});

    bool isOpen() const { return m_open; }
    QString error() const { return m_error; }
    QString table() const { return m_table; }
    bool updatable() const { return !m_table.isEmpty(); }
    const QStringList& columnNames() const { return m_columns; }
    int columnIndex(const QString& name) const;  // -1 when absent

    bool Eof() const;
    bool Bof() const;
    int RecordCount() const { return static_cast<int>(m_rows.size()); }
    int AbsolutePosition() const;  // 0-based; -1 without a current row
    void SetAbsolutePosition(int position);
    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    void MoveLast();

    QVariant Field(const QString& name) const;  // Null when absent or no current row
    QString Text(const QString& name) const;
    double Number(const QString& name) const;
    qint64 Whole(const QString& name) const;
    bool YesNo(const QString& name) const;
    QDate Date(const QString& name) const;
    QTime Time(const QString& name) const;
    QVariantList CurrentRow() const;
    // Any row by its 0-based position, without moving (for grids); Null / 0 outside the rows.
    QVariant valueAt(int position, int column) const;
    qint64 rowidAt(int position) const;

    void AddNew();
    void Edit();
    void SetField(const QString& name, const QVariant& value);  // "Collect"; only while editing
    bool Update(QString* error = nullptr);
    void CancelUpdate();
    ::EditMode EditMode() const { return m_editMode; }
    bool Delete(QString* error = nullptr);

    qint64 Bookmark() const;  // rowid of the current row, 0 without one
    qint64 LastModified() const { return m_lastModified; }
    bool SetBookmark(qint64 rowid);

    bool FindFirst(const std::function<bool(const Recordset&)>& predicate);
    bool FindFirst(const QStringList& columns, const QVariantList& values);  // exact equality
    bool NoMatch() const { return m_noMatch; }

    // Reads the set again with the same source; the row with the given rowid is made current
    // when it is still there, otherwise the first row. A set that cannot be read again keeps
    // its rows, and error() says why.
    bool Requery(qint64 keepRowid = 0);
    bool behindTable() const { return m_watch.behind(); }

private:
    struct Row {
        qint64 rowid = 0;
        QVariantList values;
    };
    bool load();
    bool reloadRow(qint64 rowid, Row& row);
    QString refusalOfPending() const;
    bool writePending(qint64* rowid, QString* error);

    enum class ColumnKind { Other, WholeNumber, Number };

    Database* m_db = nullptr;
    QString m_table;
    QString m_sql;
    QVariantList m_params;
    bool m_open = false;
    QString m_error;
    QStringList m_columns;
    std::vector<ColumnKind> m_columnKinds;  // as the table declares its columns
    std::vector<Row> m_rows;
    int m_position = -1;        // index into m_rows; -1 = before first, size = after last
    bool m_currentDeleted = false;
    ::EditMode m_editMode = ::EditMode::Browsing;
    QVariantList m_pending;
    std::vector<bool> m_pendingSet;
    qint64 m_lastModified = 0;
    bool m_noMatch = true;
    TableWatch m_watch;
};
