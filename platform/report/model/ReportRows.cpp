#include "platform/report/model/ReportRows.h"

#include "platform/data/BulkStatement.h"
#include "platform/data/SqlError.h"
#include "platform/data/SqlValue.h"
#include "platform/report/model/ReportGrouping.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

#include <cmath>

namespace Report {

namespace {

// The stored form of a literal, as the base table keeps such values.
QVariant storedForm(const Value& v)
{
    switch (v.kind) {
    // An empty text is bound as '' (a null QString would be bound as Null).
    case ValueKind::Text: return v.text.isNull() ? QStringLiteral("") : v.text;
    case ValueKind::Number:
        // Whole numbers as integers, as long as they are exactly that (and converting is defined).
        if (std::fabs(v.number) < 9.0e15 && v.number == std::floor(v.number)) return qint64(v.number);
        return v.number;
    case ValueKind::Date: return SqlValue::dateText(v.date());
    case ValueKind::Time: return SqlValue::timeText(QTime(0, 0).addSecs(int(v.number)));
    case ValueKind::YesNo: return v.isTrue() ? 1 : 0;
    case ValueKind::Null: break;
    }
    return {};
}

// A field of the base table whose stored values SQL compares as the formula compares them.
const FormulaNode* baseField(const FormulaNode& node, const RowShape& shape)
{
    if (node.op != FormulaOp::Field) return nullptr;
    const RowSlot& slot = shape.fields[node.slot];
    if (slot.source != 0 || !shape.sources[0].table.comparedAsItsKind[slot.column]) return nullptr;
    return &node;
}

QString columnOf(const FormulaNode& field, const RowShape& shape)
{
    const RowSlot& slot = shape.fields[field.slot];
    return quotedName(shape.sources[0].table.names[slot.column]);
}

// The SQL of a condition when it is a base-table field against a literal (or a plain Yes/No
// field, or isnull of a field); "" when it must be evaluated per row. SQL's Null comparison
// matches the formula's: a row whose field is Null is selected by neither.
QString pushable(const FormulaNode& node, const RowShape& shape, QVariantList& parameters)
{
    static const QMap<FormulaOp, QString> sqlOps = {
        {FormulaOp::Equal, QStringLiteral("=")}, {FormulaOp::NotEqual, QStringLiteral("<>")},
        {FormulaOp::Less, QStringLiteral("<")}, {FormulaOp::LessOrEqual, QStringLiteral("<=")},
        {FormulaOp::Greater, QStringLiteral(">")}, {FormulaOp::GreaterOrEqual, QStringLiteral(">=")}};
    static const QMap<FormulaOp, FormulaOp> mirrored = {
        {FormulaOp::Equal, FormulaOp::Equal}, {FormulaOp::NotEqual, FormulaOp::NotEqual},
        {FormulaOp::Less, FormulaOp::Greater}, {FormulaOp::LessOrEqual, FormulaOp::GreaterOrEqual},
        {FormulaOp::Greater, FormulaOp::Less}, {FormulaOp::GreaterOrEqual, FormulaOp::LessOrEqual}};
    if (sqlOps.contains(node.op)) {
        const FormulaNode& a = *node.args[0];
        const FormulaNode& b = *node.args[1];
        FormulaOp op = node.op;
        const FormulaNode* field = baseField(a, shape);
        const FormulaNode* literal = &b;
        if (!field) {
            field = baseField(b, shape);
            literal = &a;
            op = mirrored.value(op);
        }
        if (!field || literal->op != FormulaOp::Literal) return {};
        parameters.append(storedForm(literal->literal));
        return columnOf(*field, shape) + u' ' + sqlOps.value(op) + QStringLiteral(" ?");
    }
    if (node.op == FormulaOp::IsNull && baseField(*node.args[0], shape))
        return columnOf(*node.args[0], shape) + QStringLiteral(" IS NULL");
    if (node.op == FormulaOp::Field && node.kind == ValueKind::YesNo && baseField(node, shape))
        return columnOf(node, shape) + QStringLiteral(" = 1");
    if (node.op == FormulaOp::Not) {
        const FormulaNode& inner = *node.args[0];
        if (inner.op == FormulaOp::IsNull && baseField(*inner.args[0], shape))
            return columnOf(*inner.args[0], shape) + QStringLiteral(" IS NOT NULL");
        if (inner.op == FormulaOp::Field && inner.kind == ValueKind::YesNo && baseField(inner, shape))
            return columnOf(inner, shape) + QStringLiteral(" = 0");
    }
    return {};
}

// Stored value to the engine's typed value. Dates and times are kept in their fixed text forms.
Value typedValue(const QVariant& stored, ValueKind kind)
{
    if (stored.isNull()) return Value::null();
    switch (kind) {
    case ValueKind::Text: return Value::ofText(stored.toString());
    case ValueKind::Number: return Value::ofNumber(stored.toDouble());
    case ValueKind::YesNo: return Value::ofYesNo(stored.toLongLong() != 0);
    case ValueKind::Date: {
        const QString t = stored.toString();
        if (t.size() != 10) return Value::null();
        return Value::ofDate(QDate(t.left(4).toInt(), t.mid(5, 2).toInt(), t.mid(8, 2).toInt()));
    }
    case ValueKind::Time: {
        const QString t = stored.toString();
        if (t.size() < 5) return Value::null();
        return Value::ofTime(t.left(2).toInt() * 3600 + t.mid(3, 2).toInt() * 60 + (t.size() >= 8 ? t.mid(6, 2).toInt() : 0));
    }
    case ValueKind::Null: break;
    }
    return Value::null();
}

// A text that many rows repeat (a code, a name) is kept once and shared by them; a text seen
// again is found without being copied out of the statement.
class TextPool {
public:
    QString share(QStringView text)
    {
        if (text.isEmpty()) return QStringLiteral("");
        const auto found = m_texts.constFind(text);
        if (found != m_texts.cend()) return *found;
        const QString kept = text.toString();
        m_texts.insert(QStringView(kept), kept);  // the key views the kept text's own characters
        return kept;
    }

private:
    QHash<QStringView, QString> m_texts;
};

int twoDigits(const char* at) { return (at[0] - '0') * 10 + (at[1] - '0'); }
bool digitsAt(QByteArrayView text, std::initializer_list<int> positions)
{
    for (int p : positions)
        if (text[p] < '0' || text[p] > '9') return false;
    return true;
}

// A base-table value straight from the statement. The stored forms the program writes (text,
// whole numbers, 'yyyy-MM-dd', 'HH:mm:ss') are read in place; anything else as typedValue reads
// what Qt's driver gives.
Value storedValue(const BulkStatement& q, int column, ValueKind kind, TextPool& texts)
{
    const BulkStatement::Stored stored = q.stored(column);
    if (stored == BulkStatement::Stored::Null) return Value::null();
    switch (kind) {
    case ValueKind::Text:
        if (stored == BulkStatement::Stored::Text) return Value::ofText(texts.share(q.utf16(column)));
        break;
    case ValueKind::Number:
        if (stored == BulkStatement::Stored::Whole) return Value::ofNumber(double(q.whole(column)));
        if (stored == BulkStatement::Stored::Real) return Value::ofNumber(q.real(column));
        break;
    case ValueKind::YesNo:
        if (stored == BulkStatement::Stored::Whole) return Value::ofYesNo(q.whole(column) != 0);
        break;
    case ValueKind::Date:
        if (stored == BulkStatement::Stored::Text) {
            const QByteArrayView t = q.utf8(column);
            if (t.size() == 10 && digitsAt(t, {0, 1, 2, 3, 5, 6, 8, 9}))
                return Value::ofDate(QDate(twoDigits(t.data()) * 100 + twoDigits(t.data() + 2), twoDigits(t.data() + 5),
                                          twoDigits(t.data() + 8)));
        }
        break;
    case ValueKind::Time:
        if (stored == BulkStatement::Stored::Text) {
            const QByteArrayView t = q.utf8(column);
            if (t.size() == 8 && digitsAt(t, {0, 1, 3, 4, 6, 7}))
                return Value::ofTime(twoDigits(t.data()) * 3600 + twoDigits(t.data() + 3) * 60 + twoDigits(t.data() + 6));
        }
        break;
    case ValueKind::Null: break;
    }
    Value v = typedValue(q.value(column), kind);
    if (v.kind == ValueKind::Text) v.text = texts.share(v.text);
    return v;
}

// The text a key is matched by; values of one kind only ever meet.
QString keyText(const Value& v)
{
    if (v.kind == ValueKind::Text) return v.text;
    return QString::number(v.number, 'g', 17);
}

struct Lookup {
    std::vector<int> targetSlots;  // the slots this lookup fills
    std::vector<int> columns;  // the table column of each slot
    QHash<QString, std::vector<Value>> firstRowByKey;
};

QString readLookup(QSqlDatabase& db, const RowShape& shape, int source, Lookup* out)
{
    const RowSource& s = shape.sources[source];
    for (int i = 0; i < shape.width(); ++i)
        if (shape.fields[i].source == source) {
            out->targetSlots.push_back(i);
            out->columns.push_back(shape.fields[i].column);
        }
    QStringList columns{quotedName(s.table.names[s.keyColumn])};
    for (int c : out->columns) columns.append(quotedName(s.table.names[c]));
    QSqlQuery q(db);
    q.setForwardOnly(true);
    const QString sql = QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(columns.join(u", "), quotedName(s.table.table));
    if (!q.exec(sql)) return QStringLiteral("無法讀取資料表 %1：%2").arg(s.table.table, SqlError::describe(q.lastError()));
    const ValueKind keyKind = s.table.kinds[s.keyColumn];
    while (q.next()) {
        const Value key = typedValue(q.value(0), keyKind);
        if (key.isNull()) continue;
        const QString k = keyText(key);
        if (out->firstRowByKey.contains(k)) continue;  // the first match in rowid order wins
        std::vector<Value> row;
        row.reserve(out->columns.size());
        for (size_t i = 0; i < out->columns.size(); ++i)
            row.push_back(typedValue(q.value(int(i) + 1), s.table.kinds[out->columns[i]]));
        out->firstRowByKey.insert(k, std::move(row));
    }
    if (q.lastError().isValid()) return QStringLiteral("讀取資料表 %1 失敗：%2").arg(s.table.table, SqlError::describe(q.lastError()));
    return {};
}

// Fills the lookup's slots of the row with the first match of its key (Null when none).
void attach(const Lookup& l, const RowSource& source, Value* row)
{
    const Value key = source.from.evaluate(row);
    const auto found = key.isNull() ? l.firstRowByKey.cend() : l.firstRowByKey.constFind(keyText(key));
    for (size_t i = 0; i < l.targetSlots.size(); ++i)
        row[l.targetSlots[i]] = found != l.firstRowByKey.cend() ? (*found)[i] : Value::null();
}

bool allTrue(const std::vector<const FormulaNode*>& conditions, const Value* row)
{
    for (const FormulaNode* c : conditions)
        if (!Formula::evaluate(*c, row).isTrue()) return false;
    return true;
}

}  // namespace

PushedSelection pushDownConditions(const CompiledReport& report, const ReadOptions& options)
{
    PushedSelection pushed;
    for (const Formula* formula : {&report.selection, &report.filter}) {
        for (const FormulaNode* c : formula->conjuncts()) {
            const QString sql = options.pushDown ? pushable(*c, report.shape, pushed.parameters) : QString();
            if (sql.isEmpty()) pushed.perRow.push_back(c);
            else pushed.conditions.append(sql);
        }
    }
    return pushed;
}

struct RowReader::Private {
    Private(QSqlDatabase& db, const CompiledReport& report, const ReadOptions& options, RowSet* out)
        : db(db), report(report), options(options), out(out)
    {
    }
    QSqlDatabase& db;
    const CompiledReport& report;
    ReadOptions options;
    RowSet* out;
    std::vector<Lookup> lookups;
    std::vector<int> baseSlots;
    PushedSelection pushed;
    std::unique_ptr<BulkStatement> statement;
    std::vector<Value> row;
    TextPool texts;
    bool done = false;
    bool inReportOrder = false;
    // While the rows come in report order: the last row's sort keys and rowid.
    std::vector<Value> lastKeys;
    std::vector<Value> keys;  // the row's, read into the buffer of the row before last
    qint64 lastRowid = 0;

    // In report order: the rowids in that order, each row then read alone by `statement`.
    std::unique_ptr<BulkStatement> order;

    QString failed(const QString& what, const QString& error) const
    {
        return what.arg(report.shape.sources[0].table.table, error);
    }
    // Steps to the next row of `statement`: false at the end or on a failure (error set).
    bool nextRow(QString* error);
    // Whether the row just read comes after the last one in report order (the sort keys, then
    // rowid), as sorting the rows read in rowid order would place it.
    bool followsInOrder(qint64 rowid);
};

bool RowReader::Private::nextRow(QString* error)
{
    const QString failure = QStringLiteral("讀取資料表 %1 失敗：%2");
    if (!order) {
        if (statement->next()) return true;
        if (!statement->error().isEmpty()) *error = failed(failure, statement->error());
        return false;
    }
    if (!order->next()) {
        if (!order->error().isEmpty()) *error = failed(failure, order->error());
        return false;
    }
    statement->bindWhole(0, order->whole(0));
    if (statement->next()) return true;
    // The rowids and the rows are read in one snapshot: a row missing is a failure too.
    *error = failed(failure, statement->error().isEmpty() ? QStringLiteral("找不到資料列") : statement->error());
    return false;
}

bool RowReader::Private::followsInOrder(qint64 rowid)
{
    const size_t keyCount = report.sortKeys.size();
    keys.resize(keyCount);
    for (size_t k = 0; k < keyCount; ++k) keys[k] = report.sortKeys[k].evaluate(row.data());
    int c = -1;
    if (out->count() > 0) {
        c = compareReportKeys(report, lastKeys.data(), keys.data());
        if (c == 0) c = lastRowid < rowid ? -1 : 1;
    }
    std::swap(lastKeys, keys);
    lastRowid = rowid;
    return c < 0;
}

RowReader::RowReader(QSqlDatabase& db, const CompiledReport& report, const ReadOptions& options, RowSet* out)
    : d(std::make_unique<Private>(db, report, options, out))
{
}

RowReader::~RowReader() = default;

namespace {
// The ORDER BY that gives the rows in report order: every sort key a base-table field that SQL
// compares as the engine does, ties in rowid order; "" when SQL cannot give that order.
QString reportOrderBy(const CompiledReport& report)
{
    const RowShape& shape = report.shape;
    QStringList keys;
    for (size_t k = 0; k < report.sortKeys.size(); ++k) {
        const FormulaNode* root = report.sortKeys[k].root();
        const FormulaNode* field = root ? baseField(*root, shape) : nullptr;
        if (!field) return {};
        keys.append(columnOf(*field, shape) + (report.descending[k] ? QStringLiteral(" DESC") : QString()));
    }
    keys.append(QStringLiteral("rowid"));
    return keys.join(QStringLiteral(", "));
}
}  // namespace

bool sqlGivesReportOrder(const CompiledReport& report) { return !reportOrderBy(report).isEmpty(); }

QString RowReader::start()
{
    const CompiledReport& report = d->report;
    const RowShape& shape = report.shape;
    RowSet* out = d->out;
    *out = RowSet();
    out->width = shape.width();
    out->stored = CompactRows(out->width);

    d->lookups.resize(shape.sources.size());
    for (int s = 1; s < int(shape.sources.size()); ++s) {
        const QString error = readLookup(d->db, shape, s, &d->lookups[s]);
        if (!error.isEmpty()) return error;
    }
    out->reportRow.assign(size_t(std::max(1, out->width)), Value::null());
    for (int s = 1; s < int(shape.sources.size()); ++s)
        if (shape.sources[s].perReport) attach(d->lookups[s], shape.sources[s], out->reportRow.data());

    QStringList columns{QStringLiteral("rowid")};
    for (int i = 0; i < shape.width(); ++i)
        if (shape.fields[i].source == 0) {
            d->baseSlots.push_back(i);
            columns.append(quotedName(shape.sources[0].table.names[shape.fields[i].column]));
        }
    d->pushed = pushDownConditions(report, d->options);
    const QString table = quotedName(shape.sources[0].table.table);
    QString where;
    if (!d->pushed.conditions.isEmpty()) where = QStringLiteral(" WHERE ") + d->pushed.conditions.join(QStringLiteral(" AND "));
    const QString orderBy = d->options.reportOrder ? reportOrderBy(report) : QString();
    d->inReportOrder = !orderBy.isEmpty();
    const QString cannotRead = QStringLiteral("無法讀取資料表 %1：%2");
    BulkStatement* selecting = nullptr;
    if (d->inReportOrder && !report.sortKeys.empty()) {
        // SQL sorts the rowids alone (from an index where one holds the keys), so that the first
        // rows come without every row being read and sorted first; each row is then read by its rowid.
        d->order = std::make_unique<BulkStatement>(d->db, QStringLiteral("SELECT rowid FROM %1%2 ORDER BY %3").arg(table, where, orderBy));
        if (!d->order->ok()) return d->failed(cannotRead, d->order->error());
        d->statement = std::make_unique<BulkStatement>(
            d->db, QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(columns.join(u", "), table));
        selecting = d->order.get();
    } else {
        d->statement = std::make_unique<BulkStatement>(
            d->db, QStringLiteral("SELECT %1 FROM %2%3 ORDER BY rowid").arg(columns.join(u", "), table, where));  // rowid order is report order without keys
        selecting = d->statement.get();
    }
    if (!d->statement->ok()) return d->failed(cannotRead, d->statement->error());
    for (int i = 0; i < int(d->pushed.parameters.size()); ++i) selecting->bindValue(i, d->pushed.parameters.at(i));
    // Every row starts from the report row: the per-report lookups' slots are never rewritten.
    d->row = out->reportRow;
    return {};
}

QString RowReader::readMore(int rows)
{
    if (d->done) return {};
    const RowShape& shape = d->report.shape;
    BulkStatement& q = *d->statement;
    std::vector<Value>& row = d->row;
    for (int read = 0; read < rows; ++read) {
        QString error;
        if (!d->nextRow(&error)) {
            // The statements go with the read, so that nothing holds the database after it.
            d->done = true;
            d->statement.reset();
            d->order.reset();
            return error;
        }
        for (size_t i = 0; i < d->baseSlots.size(); ++i)
            row[d->baseSlots[i]] = storedValue(q, int(i) + 1, shape.fields[d->baseSlots[i]].kind, d->texts);
        for (int s = 1; s < int(shape.sources.size()); ++s)
            if (!shape.sources[s].perReport) attach(d->lookups[s], shape.sources[s], row.data());
        const qint64 rowid = q.whole(0);
        if (d->order) q.next();  // the one row read: the statement is readied for the next rowid
        if (!allTrue(d->pushed.perRow, row.data())) continue;
        if (d->inReportOrder && !d->followsInOrder(rowid)) d->inReportOrder = false;
        d->out->append(row.data());
    }
    return {};
}

bool RowReader::done() const { return d->done; }

bool RowReader::inReportOrder() const { return d->inReportOrder; }

QString readRows(QSqlDatabase& db, const CompiledReport& report, const ReadOptions& options, RowSet* out)
{
    RowReader reader(db, report, options, out);
    QString error = reader.start();
    while (error.isEmpty() && !reader.done()) error = reader.readMore(RowSet::kBlockRows);
    return error;
}

}  // namespace Report
