#include "platform/controls/DataControl.h"

#include "platform/controls/DatePicker.h"
#include "platform/controls/TimeField.h"
#include "platform/data/SqlValue.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

DataControl::DataControl(QObject* parent) : QObject(parent) {}

DataControl::~DataControl() = default;

void DataControl::setDatabaseName(const QString& filePath) { m_databaseName = filePath; }

void DataControl::setRecordSource(const QString& tableOrSelect, const QVariantList& params)
{
    m_source = tableOrSelect.trimmed();
    m_isSelect = m_source.startsWith(QStringLiteral("SELECT"), Qt::CaseInsensitive);
    m_table = m_isSelect ? QString() : m_source;
    m_whereAndOrder.clear();
    m_params = params;
}

void DataControl::setRecordSourceWhere(const QString& table, const QString& whereAndOrder, const QVariantList& params)
{
    m_source = table + ' ' + whereAndOrder;
    m_isSelect = false;
    m_table = table;
    m_whereAndOrder = whereAndOrder;
    m_params = params;
}

void DataControl::setError(const QString& text, QString* error)
{
    m_error = text;
    if (error) *error = text;
}

bool DataControl::openConnection()
{
    if (m_db.isOpen() && m_db.filePath() == QFileInfo(m_databaseName).absoluteFilePath()) return true;
    return m_db.open(m_databaseName, &m_error);
}

bool DataControl::Refresh(QString* error)
{
    m_error.clear();
    // A failed read leaves the rows, the current row and a pending row as they were shown.
    if (!openConnection()) {
        setError(m_error, error);
        return false;
    }
    const bool whole = m_whereAndOrder.trimmed().isEmpty();
    if (!m_isSelect && (m_paged || (m_pagedWhole && whole))) {
        PagedRows pages;
        if (!pages.open(m_db, m_table, m_whereAndOrder, m_params, &m_error)) {
            setError(m_error, error);
            return false;
        }
        m_rs = Recordset();
        m_pages = std::move(pages);
        m_inPages = true;
        m_pagedPosition = 0;
        m_pagedDeleted = false;
        m_pagedRow = Recordset();
    } else {
        Recordset rows = m_isSelect ? Recordset::openQuery(m_db, m_source, m_params)
                                    : Recordset::openWhere(m_db, m_table, m_whereAndOrder, m_params);
        if (!rows.isOpen()) {
            setError(rows.error(), error);
            return false;
        }
        m_pages.close();
        m_inPages = false;
        m_pagedRow = Recordset();
        m_rs = std::move(rows);
    }
    emit RowsReset();
    reposition();
    return true;
}

bool DataControl::reopenPages()
{
    // The count and the pages are read again after a write; the position is kept.
    PagedRows pages;
    if (!pages.open(m_db, m_table, m_whereAndOrder, m_params, &m_error)) return false;
    m_pages = std::move(pages);
    return true;
}

void DataControl::Close()
{
    m_rs = Recordset();
    m_pages.close();
    m_pagedRow = Recordset();
    m_inPages = false;
    m_db.close();
    emit RowsReset();
    reposition();
}

bool DataControl::isOpen() const { return m_inPages ? m_pages.isOpen() : m_rs.isOpen(); }

bool DataControl::Eof() const
{
    if (!m_inPages) return m_rs.Eof();
    return m_pages.count() == 0 || m_pagedPosition >= m_pages.count();
}

bool DataControl::Bof() const
{
    if (!m_inPages) return m_rs.Bof();
    return m_pages.count() == 0 || m_pagedPosition < 0;
}

int DataControl::RecordCount() const { return m_inPages ? m_pages.count() : m_rs.RecordCount(); }

int DataControl::AbsolutePosition() const
{
    if (m_inPages)
        return Eof() || Bof() || m_pagedDeleted || m_pagedRow.EditMode() == EditMode::Adding ? -1 : m_pagedPosition;
    if (m_rs.EditMode() == EditMode::Adding) return -1;
    return m_rs.AbsolutePosition();
}

void DataControl::MoveFirst()
{
    if (m_inPages) {
        m_pagedPosition = 0;
        m_pagedDeleted = false;
    } else {
        m_rs.MoveFirst();
    }
    reposition();
}

void DataControl::MoveNext()
{
    if (m_inPages) {
        // After a delete the row that followed the deleted one already sits at the position.
        if (m_pages.count() > 0 && m_pagedPosition < m_pages.count() && !m_pagedDeleted) ++m_pagedPosition;
        m_pagedDeleted = false;
    } else {
        m_rs.MoveNext();
    }
    reposition();
}

void DataControl::MovePrevious()
{
    if (m_inPages) {
        if (m_pages.count() > 0 && m_pagedPosition >= 0) --m_pagedPosition;
        m_pagedDeleted = false;
    } else {
        m_rs.MovePrevious();
    }
    reposition();
}

void DataControl::MoveLast()
{
    if (m_inPages) {
        m_pagedPosition = qMax(0, m_pages.count() - 1);
        m_pagedDeleted = false;
    } else {
        m_rs.MoveLast();
    }
    reposition();
}

bool DataControl::SetAbsolutePosition(int position)
{
    if (position < 0 || position >= RecordCount()) return false;
    if (m_inPages) {
        m_pagedPosition = position;
        m_pagedDeleted = false;
    } else {
        m_rs.SetAbsolutePosition(position);
    }
    reposition();
    return true;
}

qint64 DataControl::Bookmark() const
{
    if (!m_inPages) return m_rs.Bookmark();
    return Eof() || Bof() || m_pagedDeleted ? 0 : rowidAt(m_pagedPosition);
}

bool DataControl::SetBookmark(qint64 rowid)
{
    if (m_inPages) {
        const int position = m_pages.positionOf(rowid);
        if (position < 0) return false;
        m_pagedPosition = position;
        m_pagedDeleted = false;
    } else if (!m_rs.SetBookmark(rowid)) {
        return false;
    }
    reposition();
    return true;
}

QVariant DataControl::Field(const QString& name) const
{
    if (!m_inPages) return m_rs.Field(name);
    if (m_pagedRow.EditMode() != EditMode::Browsing) return m_pagedRow.Field(name);
    if (Eof() || Bof() || m_pagedDeleted) return {};
    return valueAt(m_pagedPosition, m_pages.columnIndex(name));
}

QString DataControl::Text(const QString& name) const { return SqlValue::toText(Field(name)); }

QStringList DataControl::columnNames() const { return m_inPages ? m_pages.columnNames() : m_rs.columnNames(); }

int DataControl::columnIndex(const QString& name) const
{
    return m_inPages ? m_pages.columnIndex(name) : m_rs.columnIndex(name);
}

int DataControl::findFirst(const QString& column, const QString& text, QString* error)
{
    const int index = columnIndex(column);
    if (index < 0) return -1;
    if (!m_inPages) {
        for (int position = 0; position < m_rs.RecordCount(); ++position) {
            const QVariant value = m_rs.valueAt(position, index);
            if (value.isNull() ? text.isEmpty() : SqlValue::toText(value) == text) return position;
        }
        return -1;
    }
    QString failure;
    const int position = m_pages.findFirst(index, text, &failure);
    if (!failure.isEmpty()) setError(failure, error);
    return position;
}

QVariant DataControl::valueAt(int position, int column) const
{
    // The page cache fills as rows are read, which does not change what the control holds.
    if (m_inPages) return const_cast<PagedRows&>(m_pages).value(position, column);
    return m_rs.valueAt(position, column);
}

qint64 DataControl::rowidAt(int position) const
{
    if (m_inPages) return const_cast<PagedRows&>(m_pages).rowid(position);
    return m_rs.rowidAt(position);
}

bool DataControl::setValueAt(int position, int column, const QVariant& value, QString* error)
{
    if (EditMode() != EditMode::Browsing) {
        setError(QStringLiteral("請先存檔或取消正在編輯的資料。"), error);
        return false;
    }
    if (m_inPages) {
        if (!m_pages.setValue(position, column, value, &m_error)) {
            setError(m_error, error);
            return false;
        }
    } else {
        if (!m_rs.updatable() || column < 0 || column >= m_rs.columnNames().size()) {
            setError(QStringLiteral("此資料集不可更新。"), error);
            return false;
        }
        const int current = m_rs.AbsolutePosition();
        m_rs.SetAbsolutePosition(position);
        m_rs.Edit();
        m_rs.SetField(m_rs.columnNames().at(column), value);
        QString failure;
        const bool stored = m_rs.Update(&failure);
        if (!stored) m_rs.CancelUpdate();
        if (current >= 0) m_rs.SetAbsolutePosition(current);
        if (!stored) {
            setError(failure, error);
            return false;
        }
    }
    emit RowChanged(position);
    if (position == AbsolutePosition()) showCurrentRow();
    return true;
}

void DataControl::AddNew()
{
    if (m_inPages) {
        if (!editableInPages()) return;
        // An empty set of the table holds the new row until it is stored.
        m_pagedRow = Recordset::openWhere(m_db, m_table, QStringLiteral("WHERE 0"));
        if (!m_pagedRow.isOpen()) return;
        m_pagedRow.AddNew();
        reposition();
        return;
    }
    if (!m_rs.updatable()) return;
    m_rs.AddNew();
    reposition();
}

bool DataControl::Edit()
{
    if (m_inPages) {
        if (!editableInPages() || AbsolutePosition() < 0) return false;
        m_pagedRow = Recordset::openWhere(m_db, m_table, QStringLiteral("WHERE rowid = ?"), {Bookmark()});
        if (m_pagedRow.RecordCount() != 1) {
            m_pagedRow = Recordset();
            return false;
        }
        m_pagedRow.MoveFirst();
        m_pagedRow.Edit();
        return m_pagedRow.EditMode() == EditMode::Changing;
    }
    if (!m_rs.updatable() || m_rs.AbsolutePosition() < 0) return false;
    m_rs.Edit();
    return m_rs.EditMode() == EditMode::Changing;
}

bool DataControl::Update(QString* error)
{
    if (m_inPages && !editableInPages()) {
        setError(QStringLiteral("此資料集不可更新。"), error);
        return false;
    }
    Recordset& rows = m_inPages ? m_pagedRow : m_rs;
    const bool adding = rows.EditMode() == EditMode::Adding;
    for (const Binding& binding : m_bindings)
        if (binding.read) rows.SetField(binding.column, binding.read());
    QString failure;
    if (!rows.Update(&failure)) {
        // The row stays pending and the fields keep what the user typed.
        setError(failure, error);
        return false;
    }
    if (m_inPages) {
        m_pagedLastModified = m_pagedRow.LastModified();
        m_pagedRow = Recordset();
        // The row is stored; should the pages not be read again, the rows shown are those before.
        if (!reopenPages()) setError(m_error, error);
        if (adding) emit RowsReset();
        else emit RowChanged(m_pagedPosition);
    } else {
        if (adding) emit RowsReset();
        else emit RowChanged(m_rs.AbsolutePosition());
    }
    reposition();
    return true;
}

void DataControl::CancelUpdate()
{
    if (m_inPages) {
        if (m_pagedRow.EditMode() == EditMode::Browsing) return;
        m_pagedRow = Recordset();
    } else {
        if (m_paged) return;
        m_rs.CancelUpdate();
    }
    reposition();
}

bool DataControl::Delete(QString* error)
{
    if (m_inPages) {
        if (!editableInPages() || AbsolutePosition() < 0) {
            setError(m_paged ? QStringLiteral("此資料集不可更新。") : QStringLiteral("沒有目前的資料列。"), error);
            return false;
        }
        const SqlResult result = m_db.execute(
            QStringLiteral("DELETE FROM \"%1\" WHERE rowid = ?").arg(QString(m_table).replace('"', "\"\"")), {Bookmark()});
        if (!result) {
            setError(result.error, error);
            return false;
        }
        if (!reopenPages()) setError(m_error, error);
        m_pagedDeleted = true;
    } else if (!m_rs.Delete(&m_error)) {
        setError(m_error, error);
        return false;
    }
    emit RowsReset();
    reposition();
    return true;
}

void DataControl::showCurrentRow()
{
    for (const Binding& binding : m_bindings) binding.show(Field(binding.column));
}

void DataControl::reposition()
{
    showCurrentRow();
    emit Reposition();
}

void DataControl::bindField(const QString& column, std::function<void(const QVariant&)> show,
                            std::function<QVariant()> read)
{
    m_bindings.push_back({column, std::move(show), std::move(read)});
    m_bindings.back().show(Field(column));
}

void DataControl::bind(QLineEdit* field, const QString& column)
{
    QPointer<QLineEdit> f(field);
    bindField(
        column, [f](const QVariant& v) { if (f) f->setText(SqlValue::toText(v)); },
        [f]() -> QVariant {
            if (!f || f->text().isEmpty()) return SqlValue::null();
            return SqlValue::fromText(f->text());
        });
}

void DataControl::bind(QCheckBox* box, const QString& column)
{
    QPointer<QCheckBox> b(box);
    bindField(
        column, [b](const QVariant& v) { if (b) b->setChecked(SqlValue::toYesNo(v)); },
        [b]() -> QVariant { return SqlValue::fromYesNo(b && b->isChecked()); });
}

void DataControl::bind(DatePicker* picker, const QString& column)
{
    QPointer<DatePicker> p(picker);
    bindField(
        column,
        [p](const QVariant& v) {
            // A stored date the picker cannot hold shows empty rather than the previous row's.
            if (p && !p->setValue(SqlValue::toDate(v))) p->setNull();
        },
        [p]() -> QVariant { return p ? SqlValue::fromDate(p->Value()) : SqlValue::null(); });
}

void DataControl::bind(TimeField* field, const QString& column)
{
    QPointer<TimeField> f(field);
    bindField(
        column, [f](const QVariant& v) { if (f) f->setValue(SqlValue::toTime(v)); },
        [f]() -> QVariant { return f ? SqlValue::fromTime(f->Value()) : SqlValue::null(); });
}

void DataControl::bindDisplay(QLabel* label, const QString& column)
{
    bindDisplay(label, column, [](const QVariant& v) { return SqlValue::toText(v); });
}

void DataControl::bindDisplay(QLabel* label, const QString& column, std::function<QString(const QVariant&)> format)
{
    QPointer<QLabel> l(label);
    bindField(column, [l, format = std::move(format)](const QVariant& v) { if (l) l->setText(format(v)); });
}
