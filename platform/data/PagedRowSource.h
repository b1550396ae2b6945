#pragma once
// A table, or a filtered subset of one, read a page at a time (PagedRows). Read only, but for
// cells written in place, unless opened editable: then rows are added, changed and deleted as
// in rows read whole, in rowid order, a new row last; the count and the pages are read again
// after each write, keeping the position. The rows follow their table as they are asked for
// (PagedRows), the current row kept where it still is.
#include "platform/data/PagedRows.h"
#include "platform/data/Recordset.h"
#include "platform/data/RowSource.h"

class PagedRowSource : public RowSource {
public:
    // Reads the count; false with *error when it cannot be read.
    bool open(Database& db, const QString& table, const QString& whereAndOrder, const QVariantList& params,
              bool editable, QString* error);

    bool isOpen() const override { return m_pages.isOpen(); }
    int count() const override;
    QStringList columnNames() const override { return m_pages.columnNames(); }
    int columnIndex(const QString& name) const override { return m_pages.columnIndex(name); }

    bool eof() const override;
    bool bof() const override;
    int position() const override;
    void moveFirst() override;
    void moveNext() override;
    void movePrevious() override;
    void moveLast() override;
    void setPosition(int position) override;
    qint64 bookmark() const override;
    bool setBookmark(qint64 rowid) override;

    QVariant field(const QString& name) const override;
    QVariant valueAt(int position, int column) const override;
    qint64 rowidAt(int position) const override;
    int findFirst(int column, const QString& text, QString* error) override;
    bool setValueAt(int position, int column, const QVariant& value, QString* error) override;

    ::EditMode editMode() const override { return m_pending.EditMode(); }
    bool addNew() override;
    bool edit() override;
    void setField(const QString& name, const QVariant& value) override { m_pending.SetField(name, value); }
    bool update(QString* error) override;
    bool cancelUpdate() override;
    bool remove(QString* error) override;
    qint64 lastModified() const override { return m_lastModified; }

    bool followTable(QString* error) override;
    int readings() const override { return m_pages.readings(); }

private:
    bool currentRow() const { return !eof() && !bof() && !m_deleted; }
    bool reopen(QString* error);
    // Before any answer: the rows read again when their table was written, the current row kept.
    void follow() const;

    Database* m_db = nullptr;
    QString m_table;
    QString m_whereAndOrder;
    QVariantList m_params;
    bool m_editable = false;
    // The page cache fills as rows are read, which does not change the rows the source holds;
    // the rows followed as they are read do, and with them where the current row stands.
    mutable PagedRows m_pages;
    mutable int m_position = 0;
    bool m_deleted = false;  // the current row was deleted: none is current until a move
    Recordset m_pending;     // the row being added or changed
    qint64 m_lastModified = 0;
};
