#include "reports/engine/CancellationWorkTables.h"

#include "platform/data/Database.h"
#include "platform/data/SqlValue.h"

namespace CancellationWorkTables {
namespace {

Outcome failed(const QString& error) { return Outcome::failure(error); }

QString placeholders(qsizetype count)
{
    QStringList marks;
    for (qsizetype i = 0; i < count; ++i) marks += QStringLiteral("?");
    return marks.join(QLatin1Char(','));
}

// The chosen codes that are reasons of Canc01, each once, in the table's order.
const QString kChosenReasons = QStringLiteral(
    "chosen(CnlNo, position) AS (SELECT CnlNo, MIN(rowid) FROM Canc01 WHERE CnlNo IN (%1) GROUP BY CnlNo)");

// Every cancelled slot of the employee range with a chosen reason, over all days: an employee
// takes part with a reason he ever had, whether or not he had it in the period. One pass over
// the table is faster than reading the days through the day index.
const QString kSlots = QStringLiteral(
    "slots(EmpNo, CnlDate, CnlNo) AS ("
    "SELECT EmpNo, CnlDate, CnlNo1 FROM Canc02 WHERE EmpNo BETWEEN ? AND ? AND CnlNo1 IN (SELECT CnlNo FROM chosen) "
    "UNION ALL SELECT EmpNo, CnlDate, CnlNo2 FROM Canc02 WHERE EmpNo BETWEEN ? AND ? AND CnlNo2 IN (SELECT CnlNo FROM chosen) "
    "UNION ALL SELECT EmpNo, CnlDate, CnlNo3 FROM Canc02 WHERE EmpNo BETWEEN ? AND ? AND CnlNo3 IN (SELECT CnlNo FROM chosen) "
    "UNION ALL SELECT EmpNo, CnlDate, CnlNo4 FROM Canc02 WHERE EmpNo BETWEEN ? AND ? AND CnlNo4 IN (SELECT CnlNo FROM chosen))");

// Per employee and reason: the slots of the period and those from the year's start.
const QString kCounts = QStringLiteral(
    "counts(EmpNo, CnlNo, times, addUp) AS (SELECT EmpNo, CnlNo, "
    "COALESCE(SUM(CnlDate BETWEEN ? AND ?), 0), COALESCE(SUM(CnlDate BETWEEN ? AND ?), 0) FROM slots GROUP BY EmpNo, CnlNo)");

bool datesGiven(const DateRange& period) { return period.start.isValid() && period.end.isValid(); }

// An empty slot is no reason: a reason row without a code never matches one.
QStringList codedReasons(const QStringList& reasons)
{
    QStringList coded;
    for (const QString& reason : reasons)
        if (!reason.isEmpty()) coded += reason;
    return coded;
}

}  // namespace

Outcome RebuildCounts(Database& db, CountReport report, const CancellationCriteria& c, const QString& threshold,
                      const QDate& today)
{
    const QStringList reasons = codedReasons(c.reasons);
    if (!datesGiven(c.period)) return failed(SelectionFormulas::kMissingDateText);
    double least = 1;  // E01 keeps the rows with a slot cancelled in the period
    if (report == CountReport::E03) {
        // Compared with a count, which a whole-number column holds; a threshold of 0 or less keeps
        // the employees of the range who had the reason only outside the period.
        const std::optional<double> typed = SqlValue::readTypedNumber(threshold, {kLeastThreshold, kMostThreshold});
        if (!typed) return failed(kThresholdNotNumberText);
        least = *typed;
    }
    const QVariant start = SqlValue::fromDate(c.period.start), end = SqlValue::fromDate(c.period.end);
    const QVariant yearStart = SqlValue::fromDate(report == CountReport::E04 ? QDate(today.year(), 1, 1) : QDate());

    Transaction transaction(db);
    if (!transaction.ok()) return failed(transaction.error());
    SqlResult emptied = db.execute(QStringLiteral("DELETE FROM View01"));
    if (!emptied) return failed(emptied.error);
    if (!reasons.isEmpty()) {
        QString keep;
        switch (report) {
        case CountReport::E01: keep = QStringLiteral("n.times > 0"); break;
        case CountReport::E03: keep = QStringLiteral("n.times >= ?"); break;
        case CountReport::E04: keep = QStringLiteral("(n.times > 0 OR n.addUp > 0)"); break;
        }
        const QString sql = QStringLiteral("WITH ") + kChosenReasons.arg(placeholders(reasons.size())) + QStringLiteral(", ")
                            + kSlots + QStringLiteral(", ") + kCounts
                            + QStringLiteral(" INSERT INTO View01 (EmpNo, BegDate, EndDate, CnlNo, CnlTimes, AddUpTimes) "
                                             "SELECT n.EmpNo, ?, ?, n.CnlNo, n.times, n.addUp FROM counts n "
                                             "JOIN chosen r ON r.CnlNo = n.CnlNo WHERE EXISTS (SELECT 1 FROM Base06 b "
                                             "WHERE b.EmpNo = n.EmpNo AND b.UnitNo BETWEEN ? AND ? AND b.LeaveDate IS NULL) AND ")
                            + keep + QStringLiteral(" ORDER BY r.position, n.EmpNo");
        QVariantList params;
        for (const QString& reason : reasons) params += reason;
        for (int k = 0; k < 4; ++k) params += {c.employees.from, c.employees.to};
        params += {start, end, yearStart, end};
        params += {start, end, c.units.from, c.units.to};
        if (report == CountReport::E03) params += least;
        const SqlResult inserted = db.execute(sql, params);
        if (!inserted) return failed(inserted.error);
    }
    if (!transaction.commit()) return failed(transaction.error());
    return {};
}

Outcome RebuildDetails(Database& db, const CancellationCriteria& c)
{
    const QStringList reasons = codedReasons(c.reasons);
    if (!datesGiven(c.period)) return failed(SelectionFormulas::kMissingDateText);
    Transaction transaction(db);
    if (!transaction.ok()) return failed(transaction.error());
    SqlResult emptied = db.execute(QStringLiteral("DELETE FROM View03"));
    if (!emptied) return failed(emptied.error);
    if (!reasons.isEmpty()) {
        const QString chosen = placeholders(reasons.size());
        // Each slot is translated in the same pass that copies it, so a name that happens to be
        // another reason's code is never translated again.
        QStringList translated;
        for (int k = 1; k <= 4; ++k)
            translated += QStringLiteral("CASE WHEN c.CnlNo%1 <> '' AND EXISTS (SELECT 1 FROM Canc01 WHERE CnlNo = c.CnlNo%1) "
                                    "THEN (SELECT CnlName FROM Canc01 WHERE CnlNo = c.CnlNo%1 ORDER BY rowid LIMIT 1) "
                                    "ELSE c.CnlNo%1 END")
                         .arg(k);
        const QString sql = QStringLiteral("INSERT INTO View03 (EmpNo, CnlDate, CnlNo1, CnlNo2, CnlNo3, CnlNo4) SELECT c.EmpNo, c.CnlDate, ")
                            + translated.join(QStringLiteral(", "))
                            // An employee code may stand on more than one Base06 row; each
                            // cancellation is still copied once.
                            + QStringLiteral(" FROM Canc02 c WHERE c.EmpNo BETWEEN ? AND ? AND EXISTS (SELECT 1 FROM Base06 b "
                                             "WHERE b.EmpNo = c.EmpNo AND b.UnitNo BETWEEN ? AND ? AND b.LeaveDate IS NULL) "
                                             "AND c.CnlDate BETWEEN ? AND ? "
                                             "AND (c.CnlNo1 IN (%1) OR c.CnlNo2 IN (%1) OR c.CnlNo3 IN (%1) OR c.CnlNo4 IN (%1)) "
                                             "ORDER BY c.rowid")
                                  .arg(chosen);
        QVariantList params{c.employees.from, c.employees.to, c.units.from, c.units.to,
                            SqlValue::fromDate(c.period.start), SqlValue::fromDate(c.period.end)};
        for (int k = 0; k < 4; ++k)
            for (const QString& reason : reasons) params += reason;
        const SqlResult inserted = db.execute(sql, params);
        if (!inserted) return failed(inserted.error);
    }
    if (!transaction.commit()) return failed(transaction.error());
    return {};
}

}  // namespace CancellationWorkTables
