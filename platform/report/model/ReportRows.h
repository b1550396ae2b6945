#pragma once
// Reads the rows of a compiled report: the base table with the simple top-level conditions of
// the selection pushed into SQL as bound parameters (so that an indexed column narrows the read),
// each lookup's first matching row in rowid order (rows never multiply; a lookup that reads no
// row is found once, into the report row the bands read where no row is), then the rest of the
// selection and the definition's filter evaluated per row.
#include "platform/report/model/ReportCompiler.h"
#include "platform/report/model/RowRef.h"

#include <QSqlDatabase>

#include <memory>

namespace Report {

struct RowSet {
    static constexpr int kBlockRows = CompactRows::kBlockRows;
    int width = 0;
    // Row after row, `width` values each, kept compactly.
    CompactRows stored;
    // The base fields Null and the per-report lookups found: what the bands read where no row is.
    std::vector<Value> reportRow;

    int count() const { return stored.count(); }
    RowRef row(int i) const { return RowRef(&stored, i); }
    void append(const Value* row) { stored.append(row); }
};

struct ReadOptions {
    bool pushDown = true;  // false evaluates every condition per row (tests compare both)
    // Asks SQL for the rows in report order (the group keys and sort, ties in rowid order) when
    // every key is a base-table field SQL compares as the engine does; else they come in rowid order.
    bool reportOrder = false;
};

// The WHERE clause and parameters pushed into the base table's query, and the conditions left
// to evaluate per row.
struct PushedSelection {
    QStringList conditions;
    QVariantList parameters;
    std::vector<const FormulaNode*> perRow;
};
PushedSelection pushDownConditions(const CompiledReport& report, const ReadOptions& options);

// Whether SQL can give the rows in report order (ReadOptions::reportOrder): every sort key a
// base-table field that SQL compares as the engine does.
bool sqlGivesReportOrder(const CompiledReport& report);

// Reads the rows a block at a time, so that a report can be laid out while the rest are read.
// The database must outlive it; the statement is finished once the last row is read.
class RowReader {
public:
    RowReader(QSqlDatabase& db, const CompiledReport& report, const ReadOptions& options, RowSet* out);
    ~RowReader();
    RowReader(const RowReader&) = delete;
    RowReader& operator=(const RowReader&) = delete;

    // Reads the lookups and starts the base table's read; "" or the failure's description.
    QString start();
    // Appends up to `rows` more rows read (fewer when some are not selected); "" or the failure's
    // description, after which the read is over.
    QString readMore(int rows);
    bool done() const;
    // Whether the rows read so far are in report order exactly as sorting them would put them:
    // asked for, given by SQL, and checked row by row with the engine's own comparison.
    bool inReportOrder() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// Every row at once. Returns "" on success, otherwise the failure's description.
QString readRows(QSqlDatabase& db, const CompiledReport& report, const ReadOptions& options, RowSet* out);

}  // namespace Report
