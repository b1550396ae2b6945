/*
 * Reads code-name pairs from one of four master tables and turns a grid column's codes into names.
 * Read runs the chosen list's select and maps each row's first two columns to code and name.
 * Employee does the same for a single employee code. Translate loads the pairs into a column's
 * value items.
 */
#include "kit/CodeNames.h"

#include "platform/controls/GridColumn.h"
#include "platform/data/Database.h"
#include "platform/data/SqlValue.h"

namespace CodeNames {

namespace {

QString selectionOf(List list)
{
    // Every list is read in rowid order, so the pairs come in the order the table holds them.
    switch (list) {
    case List::Employees: return QStringLiteral("SELECT EmpNo, EmpName FROM Base06 ORDER BY rowid");
    case List::LeaveTypes: return QStringLiteral("SELECT HoliNo, HoliType FROM Holi01 ORDER BY rowid");
    case List::CancelReasons: return QStringLiteral("SELECT CnlNo, CnlName FROM Canc01 ORDER BY rowid");
    case List::RuleSets: return QStringLiteral("SELECT SuitNo, SuitRule FROM Syst03 ORDER BY rowid");
    }
    return {};
}

QList<CodeName> codeNamesOf(const SqlRows& rows)
{
    QList<CodeName> result;
    result.reserve(rows.size());
    // Only the first two columns of each row are read, the code first and the name second.
    for (const QVariantList& row : rows) result.append({SqlValue::toText(row.at(0)), SqlValue::toText(row.at(1))});
    return result;
}

}  // namespace

ValueOutcome<QList<CodeName>> Read(Database& db, List list)
{
    QString error;
    const SqlRows rows = db.query(selectionOf(list), {}, &error);
    // A failing query returns its error instead of an empty list, so callers can tell no rows
    // apart from no read.
    if (!error.isEmpty()) return Outcome::failure<ValueOutcome<QList<CodeName>>>(error);
    return ValueOutcome<QList<CodeName>>::of(codeNamesOf(rows));
}

ValueOutcome<std::optional<CodeName>> Employee(Database& db, const QString& empNo)
{
    QString error;
    // Rowid order with LIMIT 1 means a code held by several rows gives the first row's name.
    const QList<CodeName> found = codeNamesOf(db.query(
        QStringLiteral("SELECT EmpNo, EmpName FROM Base06 WHERE EmpNo = ? ORDER BY rowid LIMIT 1"),
        {SqlValue::fromText(empNo)}, &error));
    if (!error.isEmpty()) return Outcome::failure<ValueOutcome<std::optional<CodeName>>>(error);
    // An unknown code is a success holding nullopt, distinct from a failed read.
    if (found.isEmpty()) return ValueOutcome<std::optional<CodeName>>::of(std::nullopt);
    return ValueOutcome<std::optional<CodeName>>::of(found.first());
}

void Translate(GridColumn& column, const QList<CodeName>& codes)
{
    ValueItems& items = column.valueItems();
    // The items are cleared first, so pairs from an earlier call do not stay in the column.
    items.Clear();
    for (const CodeName& code : codes) items.Add(code.code, code.name);
    items.setTranslate(true);
}

}  // namespace CodeNames
