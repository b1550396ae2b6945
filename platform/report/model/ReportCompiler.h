#pragma once
// Checks a report definition and a selection formula against the database and turns every
// expression into a compiled formula over the row's slots: the rows a report reads hold exactly
// the fields its formulas, sort, groups, summaries and bands use.
#include "platform/report/model/Formula.h"
#include "platform/report/model/ReportDefinition.h"
#include "platform/report/model/ReportFormat.h"
#include "platform/report/model/ReportSchema.h"

#include <QMap>
#include <QSqlDatabase>

namespace Report {

// The base table (source 0) or a lookup (1..): which columns the rows take from it.
struct RowSource {
    QString alias;
    TableColumns table;
    int keyColumn = -1;  // lookups: the column matched against `from`
    Formula from;        // lookups: the key looked for, over the slots filled before it
    // Lookups whose key reads no row (formula values only, or such lookups' fields): found once
    // per report, so that every band reads them even when no row is selected.
    bool perReport = false;
};

struct RowSlot {
    int source = 0;
    int column = 0;
    ValueKind kind = ValueKind::Null;
};

class RowShape {
public:
    std::vector<RowSource> sources;
    std::vector<RowSlot> fields;
    int width() const { return int(fields.size()); }
    // The slot of alias.column among the first `visibleSources` sources, reserved on first use.
    std::optional<FieldSlot> resolve(const QString& alias, const QString& column, int visibleSources);
};

// A piece of a printed text: literal text, a formatted value, a summary or a page fact.
struct TemplatePart {
    enum class Kind { Literal, Expression, Summary, PageNumber, PageCount, PrintDate, ReportName, RecordNumber,
                      GroupRecordNumber };
    Kind kind = Kind::Literal;
    QString text;
    Formula expression;
    int summary = -1;
    ValueFormat format;
};

struct CompiledItem {
    ItemDefinition definition;
    std::vector<TemplatePart> parts;
};

struct CompiledBand {
    BandDefinition definition;
    std::vector<CompiledItem> items;
    bool printed() const { return definition.present && !definition.suppress; }
};

struct CompiledSummary {
    SummaryDefinition definition;
    Formula of;
};

struct CompiledReport {
    ReportDefinition definition;
    RowShape shape;
    Formula selection;
    Formula filter;
    std::vector<Formula> groupKeys;
    std::vector<Formula> sortKeys;  // the group keys first, then the definition's sort
    std::vector<bool> descending;
    std::vector<CompiledSummary> summaries;
    std::vector<TemplatePart> period;
    CompiledBand reportHeader, pageHeader, detail, reportFooter, pageFooter;
    std::vector<CompiledBand> groupHeaders, groupFooters;
};

// Returns "" on success, otherwise the failure's description.
QString compileReport(const ReportDefinition& definition, QSqlDatabase& db, const QString& selectionFormula,
                      const QMap<QString, QString>& formulaValues, CompiledReport* out);

}  // namespace Report
