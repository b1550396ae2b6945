/*
 * Refills two work tables from the cancellations in Canc02, keeping employees of the chosen number
 * and unit ranges who have not left according to Base06. View01 receives counts per employee and
 * reason, and View03 receives the matching cancellation rows with their codes turned into names.
 * Each rebuild empties its table and inserts inside one transaction, and with no reasons chosen
 * the table is committed empty. Every query's parameters are appended in the order its
 * placeholders appear in the SQL text, so changing either means changing both.
 */
#include "reports/CancellationWorkTables.h"

#include "platform/Database.h"
#include "platform/SqlValue.h"

#include <algorithm>

namespace CancellationWorkTables {
namespace {

// A failed Outcome carrying the error as its message.
Outcome failed(const QString& error) { return {false, error}; }

// placeholders(3) gives "?,?,?"; callers use it only when reasons are chosen.
QString placeholders(qsizetype count)
{
    QStringList marks;
    for (qsizetype i = 0; i < count; ++i) marks += QStringLiteral("?");
    return marks.join(QLatin1Char(','));
}

// The chosen codes that are reasons of Canc01, each once, in the table's order.
const QString kChosenReasons = QStringLiteral(
    "chosen(CnlNo, position) AS (SELECT CnlNo, MIN(rowid) FROM Canc01 WHERE CnlNo IN (%1) GROUP BY CnlNo)");

// Employees of the ranges, still employed, who ever had the reason in any slot.
const QString kCandidates = QStringLiteral(
    "candidates(EmpNo, CnlNo, position) AS (SELECT DISTINCT c.EmpNo, r.CnlNo, r.position FROM Canc02 c "
    "JOIN Base06 b ON b.EmpNo = c.EmpNo JOIN chosen r ON r.CnlNo IN (c.CnlNo1, c.CnlNo2, c.CnlNo3, c.CnlNo4) "
    "WHERE c.EmpNo BETWEEN ? AND ? AND b.UnitNo BETWEEN ? AND ? AND b.LeaveDate IS NULL)");

// One row per cancelled slot of the days that either count can cover.
const QString kSlots = QStringLiteral(
    "slots(EmpNo, CnlDate, CnlNo) AS ("
    "SELECT EmpNo, CnlDate, CnlNo1 FROM Canc02 WHERE CnlDate BETWEEN ? AND ? AND EmpNo BETWEEN ? AND ? "
    "UNION ALL SELECT EmpNo, CnlDate, CnlNo2 FROM Canc02 WHERE CnlDate BETWEEN ? AND ? AND EmpNo BETWEEN ? AND ? "
    "UNION ALL SELECT EmpNo, CnlDate, CnlNo3 FROM Canc02 WHERE CnlDate BETWEEN ? AND ? AND EmpNo BETWEEN ? AND ? "
    "UNION ALL SELECT EmpNo, CnlDate, CnlNo4 FROM Canc02 WHERE CnlDate BETWEEN ? AND ? AND EmpNo BETWEEN ? AND ?)");

// times counts slots between the first date pair and addUp those between the second; summing a
// comparison counts the rows where it holds.
const QString kCounts = QStringLiteral(
    "counts(EmpNo, CnlNo, times, addUp) AS (SELECT EmpNo, CnlNo, "
    "SUM(CnlDate BETWEEN ? AND ?), SUM(CnlDate BETWEEN ? AND ?) FROM slots "
    "WHERE CnlNo IN (SELECT CnlNo FROM chosen) GROUP BY EmpNo, CnlNo)");

// Both ends of the period must be valid dates.
bool datesGiven(const DateRange& period) { return period.start.isValid() && period.end.isValid(); }

}  // namespace

Outcome RebuildCounts(Database& db, CountReport report, const CancellationCriteria& c, const QString& threshold,
                      const QDate& today)
{
    if (!datesGiven(c.period)) return failed(SelectionFormulas::kMissingDateText);
    // Only E03 replaces it with the parsed threshold and binds it for "times >= ?".
    double least = 1;  // E01 keeps the rows with a slot cancelled in the period
    if (report == CountReport::E03) {
        bool number = false;
        // Surrounding spaces are ignored; an empty or non-numeric threshold fails before the table
        // is touched.
        least = threshold.trimmed().toDouble(&number);
        if (!number) return failed(kThresholdNotNumberText);
    }
    const QVariant start = SqlValue::fromDate(c.period.start), end = SqlValue::fromDate(c.period.end);
    // E01 and E03 count the period only; the year's count of E04 needs no days outside it.
    const QDate yearStart(today.year(), 1, 1);
    // For E04 the slots are read from the earlier of the year's start and the period's start, so
    // both the period count and the year count find their days.
    const QVariant from = SqlValue::fromDate(report == CountReport::E04 ? std::min(yearStart, c.period.start) : c.period.start);
    const QVariant addUpFrom = SqlValue::fromDate(report == CountReport::E04 ? yearStart : QDate());

    // The delete and insert take effect together only at commit; an early return leaves the
    // transaction uncommitted.
    Transaction transaction(db);
    if (!transaction.ok()) return failed(transaction.error());
    SqlResult emptied = db.execute(QStringLiteral("DELETE FROM View01"));
    if (!emptied) return failed(emptied.error);
    // With no reasons the emptied table is committed as it stands.
    if (!c.reasons.isEmpty()) {
        QString keep;
        switch (report) {
        case CountReport::E01: keep = QStringLiteral("times > 0"); break;
        case CountReport::E03: keep = QStringLiteral("times >= ?"); break;
        // E04 keeps an employee's reason when either count is above zero.
        case CountReport::E04: keep = QStringLiteral("(times > 0 OR addUp > 0)"); break;
        }
        // Candidates are joined to counts with LEFT JOIN, so someone who had the reason only
        // outside the period gets 0 times and the filter decides whether they stay. Rows come out
        // by the reason's first Canc01 rowid, then by employee.
        const QString sql = QStringLiteral("WITH ") + kChosenReasons.arg(placeholders(c.reasons.size())) + QStringLiteral(", ")
                            + kCandidates + QStringLiteral(", ") + kSlots + QStringLiteral(", ") + kCounts
                            + QStringLiteral(" INSERT INTO View01 (EmpNo, BegDate, EndDate, CnlNo, CnlTimes, AddUpTimes) "
                                             "SELECT EmpNo, ?, ?, CnlNo, times, addUp FROM ("
                                             "SELECT e.EmpNo, e.CnlNo, e.position, COALESCE(n.times, 0) AS times, "
                                             "COALESCE(n.addUp, 0) AS addUp FROM candidates e "
                                             "LEFT JOIN counts n ON n.EmpNo = e.EmpNo AND n.CnlNo = e.CnlNo) WHERE ")
                            + keep + QStringLiteral(" ORDER BY position, EmpNo");
        // Placeholder order: reasons, candidates' four ranges, sixteen for the slots, four for
        // counts, then the inserted BegDate and EndDate. Two reasons make 28 parameters, and E03
        // adds its threshold as the 29th.
        QVariantList params;
        for (const QString& reason : c.reasons) params += reason;
        params += {c.employees.from, c.employees.to, c.units.from, c.units.to};
        // Each of the four slot columns gets its own dates and employee range.
        for (int k = 0; k < 4; ++k) params += {from, end, c.employees.from, c.employees.to};
        params += {start, end, addUpFrom, end};
        params += {start, end};
        if (report == CountReport::E03) params += least;
        const SqlResult inserted = db.execute(sql, params);
        if (!inserted) return failed(inserted.error);
    }
    if (!transaction.commit()) return failed(transaction.error());
    return {};
}

Outcome RebuildDetails(Database& db, const CancellationCriteria& c)
{
    if (!datesGiven(c.period)) return failed(SelectionFormulas::kMissingDateText);
    Transaction transaction(db);
    if (!transaction.ok()) return failed(transaction.error());
    SqlResult emptied = db.execute(QStringLiteral("DELETE FROM View03"));
    if (!emptied) return failed(emptied.error);
    if (!c.reasons.isEmpty()) {
        // The same list of marks is used in all four IN tests, so the reasons are bound four
        // times.
        const QString chosen = placeholders(c.reasons.size());
        // Each slot is translated in the same pass that copies it, so a name that happens to be
        // another reason's code is never translated again.
        QStringList translated;
        // A code without a Canc01 row, NULL included, is copied as it stands; otherwise it becomes
        // the name of its first Canc01 row.
        for (int k = 1; k <= 4; ++k)
            translated += QStringLiteral("CASE WHEN EXISTS (SELECT 1 FROM Canc01 WHERE CnlNo = c.CnlNo%1) "
                                    "THEN (SELECT CnlName FROM Canc01 WHERE CnlNo = c.CnlNo%1 ORDER BY rowid LIMIT 1) "
                                    "ELSE c.CnlNo%1 END")
                         .arg(k);
        // A row is copied when any of its four slots holds a chosen reason; rows keep Canc02's
        // rowid order.
        const QString sql = QStringLiteral("INSERT INTO View03 (EmpNo, CnlDate, CnlNo1, CnlNo2, CnlNo3, CnlNo4) SELECT c.EmpNo, c.CnlDate, ")
                            + translated.join(QStringLiteral(", "))
                            + QStringLiteral(" FROM Canc02 c JOIN Base06 b ON b.EmpNo = c.EmpNo "
                                             "WHERE c.EmpNo BETWEEN ? AND ? AND b.UnitNo BETWEEN ? AND ? "
                                             "AND c.CnlDate BETWEEN ? AND ? AND b.LeaveDate IS NULL "
                                             "AND (c.CnlNo1 IN (%1) OR c.CnlNo2 IN (%1) OR c.CnlNo3 IN (%1) OR c.CnlNo4 IN (%1)) "
                                             "ORDER BY c.rowid")
                                  .arg(chosen);
        // The CASE subqueries take no parameters, so the WHERE's six values come first and the
        // four reason lists after them. Three reasons make 18 parameters.
        QVariantList params{c.employees.from, c.employees.to, c.units.from, c.units.to,
                            SqlValue::fromDate(c.period.start), SqlValue::fromDate(c.period.end)};
        for (int k = 0; k < 4; ++k)
            for (const QString& reason : c.reasons) params += reason;
        const SqlResult inserted = db.execute(sql, params);
        if (!inserted) return failed(inserted.error);
    }
    if (!transaction.commit()) return failed(transaction.error());
    return {};
}

}  // namespace CancellationWorkTables
