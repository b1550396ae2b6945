#pragma once
// Every row of a source read at once into a record set: a table or a filtered subset of one
// (updatable) or any SELECT (read only). They stay as read until followTable() finds their table
// written.
#include "platform/data/Recordset.h"
#include "platform/data/RowSource.h"

class WholeRowSource : public RowSource {
public:
    WholeRowSource() = default;  // no rows, as before the first read
    explicit WholeRowSource(Recordset rows) : m_rs(std::move(rows)) {}

    bool isOpen() const override { return m_rs.isOpen(); }
    int count() const override { return m_rs.RecordCount(); }
    QStringList columnNames() const override { return m_rs.columnNames(); }
    int columnIndex(const QString& name) const override { return m_rs.columnIndex(name); }

    bool eof() const override { return m_rs.Eof(); }
    bool bof() const override { return m_rs.Bof(); }
    int position() const override;
    void moveFirst() override { m_rs.MoveFirst(); }
    void moveNext() override { m_rs.MoveNext(); }
    void movePrevious() override { m_rs.MovePrevious(); }
    void moveLast() override { m_rs.MoveLast(); }
    void setPosition(int position) override { m_rs.SetAbsolutePosition(position); }
    qint64 bookmark() const override { return m_rs.Bookmark(); }
    bool setBookmark(qint64 rowid) override { return m_rs.SetBookmark(rowid); }

    QVariant field(const QString& name) const override { return m_rs.Field(name); }
    QVariant valueAt(int position, int column) const override { return m_rs.valueAt(position, column); }
    qint64 rowidAt(int position) const override { return m_rs.rowidAt(position); }
    int findFirst(int column, const QString& text, QString* error) override;
    bool setValueAt(int position, int column, const QVariant& value, QString* error) override;

    ::EditMode editMode() const override { return m_rs.EditMode(); }
    bool addNew() override;
    bool edit() override;
    void setField(const QString& name, const QVariant& value) override { m_rs.SetField(name, value); }
    bool update(QString* error) override { return m_rs.Update(error); }
    bool cancelUpdate() override;
    bool remove(QString* error) override { return m_rs.Delete(error); }
    qint64 lastModified() const override { return m_rs.LastModified(); }

    bool followTable(QString* error) override;
    int readings() const override { return m_readings; }

private:
    Recordset m_rs;
    int m_readings = 0;
};
