#pragma once
// A bound record source: it opens its own connection to the database file (apart from the
// shared Module1::session.Db), reads its record source at Refresh, keeps a current row, and shows that
// row in the fields bound to it, whose values enter the row at Update.
// What windows may rely on:
// - setRecordSource takes a table name (updatable) or a SELECT (read only), setRecordSourceWhere
//   an updatable filtered subset of one table; values always go in as bound parameters. The
//   source takes effect at the next Refresh, which reads the rows with the first row current.
//   A Refresh that fails changes nothing: the rows shown, the current row and a pending row stay.
// - setPaged(true) makes a table source read only and fetched in pages as it is read (for the
//   punch table's millions of rows); cells may still be changed in place through setValueAt.
// - setPagedWhole(true) reads a whole table in pages and keeps it editable: rows are added,
//   changed and deleted as in a source read whole, in rowid order, a new row last. A filtered
//   subset of it (setRecordSourceWhere with a condition) is read whole.
// - Moves, Refresh, AddNew, CancelUpdate, Update, Delete and a click in a bound grid each emit
//   Reposition once the fields show the new state. Past an end Eof/Bof are set, as in the
//   record set.
// - EditMode(): browsing, changing or adding. A refused Update returns false with the
//   engine's description, keeps the edit mode, the pending row and the typed field values.
// - Rows are addressed by rowid (Bookmark, SetBookmark, LastModified).
// - The rows follow their table: once the program wrote it through any connection (another
//   control, a command of a window, a rollback), followTable() reads them again, keeping the
//   current row where it still is (else its position), and emits RowsReread, then Reposition
//   when the row shown changed. It runs by itself from the event loop after every command that
//   wrote; a row pending waits for it until it is stored or dropped. Paged rows also follow by
//   themselves as they are read, so no answer mixes an old count with new rows.
#include "platform/data/Database.h"
#include "platform/data/Recordset.h"
#include "platform/data/RowSource.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class DatePicker;
class QCheckBox;
class QLabel;
class QLineEdit;
class TimeField;

class DataControl : public QObject {
    Q_OBJECT
public:
    explicit DataControl(QObject* parent = nullptr);
    ~DataControl() override;

    void setDatabaseName(const QString& filePath);
    QString DatabaseName() const { return m_databaseName; }
    void setRecordSource(const QString& tableOrSelect, const QVariantList& params = {});
    void setRecordSourceWhere(const QString& table, const QString& whereAndOrder, const QVariantList& params = {});
    QString RecordSource() const { return m_source; }
    void setPaged(bool paged) { m_paged = paged; }
    bool paged() const { return m_paged; }
    void setPagedWhole(bool paged) { m_pagedWhole = paged; }

    bool Refresh(QString* error = nullptr);
    // Drops the rows (a pending row included) and closes the control's connection.
    void Close();
    void followTable();
    bool isOpen() const;
    QString error() const { return m_error; }
    Database& database() { return m_db; }

    bool Eof() const;
    bool Bof() const;
    int RecordCount() const;
    int AbsolutePosition() const;  // 0-based; -1 without a current row or while adding
    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    void MoveLast();
    bool SetAbsolutePosition(int position);
    qint64 Bookmark() const;
    bool SetBookmark(qint64 rowid);
    qint64 LastModified() const { return m_rows->lastModified(); }

    QVariant Field(const QString& name) const;
    QString Text(const QString& name) const;
    QStringList columnNames() const;
    int columnIndex(const QString& name) const;

    ::EditMode EditMode() const { return m_rows->editMode(); }
    void AddNew();
    bool Edit();
    // A value for the pending row that no bound field gives; it enters the row at Update.
    void SetField(const QString& name, const QVariant& value) { m_rows->setField(name, value); }
    bool Update(QString* error = nullptr);
    void CancelUpdate();
    bool Delete(QString* error = nullptr);

    // Position of the first row whose column holds this text (compared as stored; a Null holds
    // only the empty text), or -1; a paged source asks the database rather than reading its pages.
    int findFirst(const QString& column, const QString& text, QString* error = nullptr);

    // Row access by position for grids, without moving.
    int rowCount() const { return RecordCount(); }
    QVariant valueAt(int position, int column) const;
    qint64 rowidAt(int position) const;
    // Writes one cell of a row at once (a grid edited in place); the control reads the row again.
    bool setValueAt(int position, int column, const QVariant& value, QString* error = nullptr);

    // Binding: show receives the column's value of the current row (Null while adding or
    // without a row); read, when given, gives the value that enters the row at Update.
    void bindField(const QString& column, std::function<void(const QVariant&)> show,
                   std::function<QVariant()> read = {});
    void bind(QLineEdit* field, const QString& column);  // "" is stored as Null
    void bind(QCheckBox* box, const QString& column);    // Yes/No, never Null
    void bind(DatePicker* picker, const QString& column);
    void bind(TimeField* field, const QString& column);
    void bindDisplay(QLabel* label, const QString& column);  // shown only, never written
    // The same, the value shown in the words `format` gives it.
    void bindDisplay(QLabel* label, const QString& column, std::function<QString(const QVariant&)> format);

signals:
    void Reposition();
    // The rows were read again or rows were added or removed: bound grids reset.
    void RowsReset();
    // The same rows were read again as their table was written elsewhere: bound grids reset and
    // keep their place.
    void RowsReread();
    // One row's values changed in place.
    void RowChanged(int position);

private:
    struct Binding {
        QString column;
        std::function<void(const QVariant&)> show;
        std::function<QVariant()> read;
    };
    // What the fields and the counter show: told apart to see whether following moved it. Read
    // from no more than the bound fields read, so that a control without them reads no row.
    struct ShownRow {
        int count = 0;
        int position = -1;
        QVariantList values;
        bool operator==(const ShownRow&) const = default;
    };
    bool openConnection();
    void watchTables();
    ShownRow shownRow() const;
    // After a write of the control's own: bound grids told of what changed.
    void announceWrite(bool rowsAddedOrRemoved);
    void showCurrentRow();
    void reposition();
    void setError(const QString& text, QString* error);
    std::unique_ptr<RowSource> readRows(QString* error);

    Database m_db;
    QString m_databaseName;
    QString m_source;
    QString m_table;          // the one table of an updatable or paged source
    QString m_whereAndOrder;
    QVariantList m_params;
    bool m_isSelect = false;
    bool m_paged = false;
    bool m_pagedWhole = false;
    std::unique_ptr<RowSource> m_rows;  // never null: no rows before the first Refresh
    int m_readingsShown = 0;            // m_rows->readings() that bound grids were told of
    bool m_followWhenBrowsing = false;  // the table was written while a row was pending
    ShownRow m_shown;
    QPointer<TableChanges> m_watched;
    QString m_error;
    std::vector<Binding> m_bindings;
};
