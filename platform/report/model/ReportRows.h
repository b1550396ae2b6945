#pragma once
// Reads the rows of a compiled report: the base table with the simple top-level conditions of
// the selection pushed into SQL as bound parameters (so that an indexed column narrows the read),
// each lookup's first matching row in rowid order (rows never multiply; a lookup that reads no
// row is found once, into the report row the bands read where no row is), then the rest of the
// selection and the definition's filter evaluated per row.
#include "platform/report/model/ReportCompiler.h"

#include <QSqlDatabase>

namespace Report {

struct RowSet {
    static constexpr int kBlockRows = 1024;
    int width = 0;
    int rowCount = 0;
    // Row after row, `width` values each, in blocks of kBlockRows rows: a growing report never
    // copies the rows it has read. The blocks are carved from a few large pieces of memory that
    // the system may back with large pages: first touching many small pages of fresh memory
    // costs more than reading the rows.
    std::vector<Value*> blocks;
    // The base fields Null and the per-report lookups found: what the bands read where no row is.
    std::vector<Value> reportRow;

    RowSet() = default;
    ~RowSet();
    RowSet(RowSet&& other) noexcept;
    RowSet& operator=(RowSet&& other) noexcept;
    RowSet(const RowSet&) = delete;
    RowSet& operator=(const RowSet&) = delete;

    int count() const { return rowCount; }
    const Value* row(int i) const { return blocks[size_t(i / kBlockRows)] + size_t(i % kBlockRows) * width; }
    void append(const Value* row);

private:
    void release();
    std::vector<void*> m_pieces;
    char* m_next = nullptr;  // where the next block starts in the last piece
    size_t m_pieceFree = 0;  // bytes left at the end of the last piece
    size_t m_piecesBytes = 0;
};

struct ReadOptions {
    bool pushDown = true;  // false evaluates every condition per row (tests compare both)
};

// The WHERE clause and parameters pushed into the base table's query, and the conditions left
// to evaluate per row.
struct PushedSelection {
    QStringList conditions;
    QVariantList parameters;
    std::vector<const FormulaNode*> perRow;
};
PushedSelection pushDownConditions(const CompiledReport& report, const ReadOptions& options);

// Returns "" on success, otherwise the failure's description.
QString readRows(QSqlDatabase& db, const CompiledReport& report, const ReadOptions& options, RowSet* out);

}  // namespace Report
