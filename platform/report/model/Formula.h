#pragma once
// The formula language of selection formulas and of the values a report definition prints:
// fields {Table.Column} (names case-insensitive), formula values {@Name}, "text" literals with a
// doubled quote inside, whole and decimal numbers, true/false, date(y, m, d), isnull(field),
// year/month/day(date), iif(condition, a, b), number(text), comparisons = <> < <= > >=, + and -, and/or/not, parentheses.
// The values a report prints may also read summaries {=Name}.
// Comparisons with Null are Null and and/or are three-valued. A formula is compiled once
// (parsed, its fields resolved to row slots, its types checked) and then evaluated per row.
#include "platform/report/model/ReportValue.h"
#include "platform/report/model/RowRef.h"

#include <QMap>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Report {

enum class FormulaOp {
    Literal, Field, Or, And, Not, Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual,
    Add, Subtract, Negate, IsNull, Year, Month, Day, Weekday, If, ToNumber, ToText, Summary
};

struct FormulaNode {
    FormulaOp op = FormulaOp::Literal;
    int position = 0;           // 1-based character of the formula where the node starts
    Value literal;              // Literal
    QString table, column;      // Field, as written
    int slot = -1;              // Field: index of the value in a row; Summary: index of the summary
    ValueKind kind = ValueKind::Null;  // the type of what the node yields
    int height = 1;             // levels of nodes from this one down to its deepest leaf
    std::vector<std::unique_ptr<FormulaNode>> args;
};

// A field a formula may read: the slot of its value in every row, and its type.
struct FieldSlot {
    int slot = -1;
    ValueKind kind = ValueKind::Null;
};
// Finds (and reserves) the slot of {table.column}; nullopt when the report reads no such field.
using FieldResolver = std::function<std::optional<FieldSlot>(const QString& table, const QString& column)>;
// Finds the summary {=name}: its index among the report's summaries and its type.
using SummaryResolver = std::function<std::optional<FieldSlot>(const QString& name)>;

class Formula {
public:
    Formula() = default;
    // Compiles text; an empty or blank text gives an empty formula. On failure returns an empty
    // formula and sets *error to the description, which names the character where it went wrong.
    static Formula compile(const QString& text, const FieldResolver& fields,
                           const QMap<QString, QString>& formulaValues, QString* error);
    // As above; {=Name} reads a summary, whose values evaluate() then receives by index.
    static Formula compile(const QString& text, const FieldResolver& fields, const SummaryResolver& summaries,
                           const QMap<QString, QString>& formulaValues, QString* error);

    bool isEmpty() const { return !m_root; }
    bool readsSummaries() const { return m_readsSummaries; }
    ValueKind kind() const { return m_root ? m_root->kind : ValueKind::Null; }
    const FormulaNode* root() const { return m_root.get(); }
    // The parts joined by the top-level "and"s (the whole formula when there is none).
    std::vector<const FormulaNode*> conjuncts() const;

    Value evaluate(RowRef row, const Value* summaries = nullptr) const
    {
        return m_root ? evaluate(*m_root, row, summaries) : Value();
    }
    static Value evaluate(const FormulaNode& node, RowRef row, const Value* summaries = nullptr);

private:
    std::shared_ptr<FormulaNode> m_root;
    bool m_readsSummaries = false;
};

// The names of the formula values a report receives; {@Name} of any other name is an error.
const QStringList& formulaValueNames();

}  // namespace Report
