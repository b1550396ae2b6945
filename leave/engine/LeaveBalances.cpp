/*
 * Matches a leave code to its balance triple by position in the codes read from the first settings
 * row, and reads those four codes.
 */
#include "leave/engine/LeaveBalances.h"

#include "platform/data/SqlValue.h"

namespace LeaveBalances {

const Triple* Codes::tripleOf(const QString& holiNo) const
{
    // An empty code matches nothing, so an empty settings code never ties a leave to a triple.
    if (holiNo.isEmpty()) return nullptr;
    for (std::size_t i = 0; i < kTriples.size(); ++i)
        if (codes[i] == holiNo) return &kTriples[i];
    return nullptr;
}

ValueOutcome<Codes> ReadCodes(Database& db)
{
    QString failure;
    const SqlRows rows = db.query(
        QStringLiteral("SELECT ThisYearRest, LastYearRest, Leave, Sick FROM Syst01 ORDER BY rowid LIMIT 1"), {}, &failure);
    if (!failure.isEmpty()) return Outcome::failure<ValueOutcome<Codes>>(failure);
    Codes codes;
    if (!rows.isEmpty())
        for (std::size_t i = 0; i < codes.codes.size(); ++i) codes.codes[i] = SqlValue::toText(rows.first().value(int(i)));
    return ValueOutcome<Codes>::of(codes);
}

}  // namespace LeaveBalances
