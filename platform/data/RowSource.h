#pragma once
// The rows behind a DataControl with its current row and its pending row, however they are read:
// WholeRowSource holds every row read at once, PagedRowSource reads a table a page at a time.
// The control picks one when it reads its source and from then on talks to it only through this.
// - position() is 0-based, -1 without a current row or while adding; past an end eof()/bof().
// - After remove() no row is current until the next move; moveNext() then makes current the
//   row that followed the removed one.
// - update() and remove() return true once the database holds the change; *error may then still
//   say why the rows shown could not be read again.
// - The rows follow their table as the program writes it through any connection (TableChanges):
//   followTable() reads them again when the table was written since they were read, keeping
//   the current row where it still is (else its position), and readings() counts the times they
//   were. Rows read a page at a time also follow by themselves as they are asked for, so that
//   no answer mixes an old count with new rows; rows read whole stay as read until followTable().
#include "platform/data/EditMode.h"

#include <QStringList>
#include <QVariant>

class RowSource {
public:
    virtual ~RowSource() = default;

    virtual bool isOpen() const = 0;
    virtual int count() const = 0;
    virtual QStringList columnNames() const = 0;
    virtual int columnIndex(const QString& name) const = 0;  // -1 when absent

    virtual bool eof() const = 0;
    virtual bool bof() const = 0;
    virtual int position() const = 0;
    virtual void moveFirst() = 0;
    virtual void moveNext() = 0;
    virtual void movePrevious() = 0;
    virtual void moveLast() = 0;
    virtual void setPosition(int position) = 0;  // within the rows
    virtual qint64 bookmark() const = 0;         // the current row's rowid, or 0
    virtual bool setBookmark(qint64 rowid) = 0;

    // The current row's value, or the pending row's while adding or changing one.
    virtual QVariant field(const QString& name) const = 0;
    virtual QVariant valueAt(int position, int column) const = 0;
    virtual qint64 rowidAt(int position) const = 0;
    // Position of the first row whose column holds this text (a Null holds only the empty text).
    virtual int findFirst(int column, const QString& text, QString* error) = 0;
    virtual bool setValueAt(int position, int column, const QVariant& value, QString* error) = 0;

    virtual ::EditMode editMode() const = 0;
    virtual bool addNew() = 0;         // false when the rows take no new row
    virtual bool edit() = 0;
    virtual void setField(const QString& name, const QVariant& value) = 0;
    virtual bool update(QString* error) = 0;
    // Drops the pending row; true when the fields are to show the current row again.
    virtual bool cancelUpdate() = 0;
    virtual bool remove(QString* error) = 0;
    virtual qint64 lastModified() const = 0;

    // Not while a row is pending. False with *error when the rows could not be read again; they
    // then stay as they were.
    virtual bool followTable(QString* error) = 0;
    virtual int readings() const = 0;
};
