/*
 * Sets every employee's granted and remaining days for three leave types from the Holi02 bands.
 * Run reads the settings' three leave-type codes and groups the bands by rule set and leave type
 * once. Then, for each employee, it looks up the bands of its rule set for each leave type, picks
 * the days with grantedDays and writes them with one prepared update. Any missing value or
 * incomplete band ends the run before commit.
 */
#include "masterdata/engine/EntitlementBatch.h"

#include "kit/engine/BatchMessages.h"
#include "masterdata/engine/ServicePeriod.h"
#include "platform/data/Database.h"
#include "platform/data/SqlValue.h"

#include <QSqlQuery>
#include <array>
#include <map>
#include <utility>

namespace EntitlementBatch {

namespace {

// The three leave types the batch grants, in the order they are applied; each names the settings
// column holding its leave-type code. The balance columns are those of the update statement below.
constexpr std::array<const char*, 3> kPassCodeColumns = {"ThisYearRest", "Leave", "Sick"};

// COALESCE keeps a column as it is when its parameter is Null, so a leave type with no granted
// days leaves that pair of balances untouched; parameters 0 to 5 are the three pairs in pass order
// and 6 is the rowid.
const QString kUpdate = QStringLiteral(
    "UPDATE Base06 SET ThisYearHD = COALESCE(?, ThisYearHD), ThisYearLeft = COALESCE(?, ThisYearLeft), "
    "LeaveHD = COALESCE(?, LeaveHD), LeaveLeft = COALESCE(?, LeaveLeft), "
    "SickHD = COALESCE(?, SickHD), SickLeft = COALESCE(?, SickLeft) WHERE rowid = ?");

using RuleKey = std::pair<QString, QString>;  // SuitNo, HoliNo

// Checks each band's values in column order and names the first Null one, so a band missing both
// bounds reports the beginning.
const Band* firstIncompleteBand(const std::vector<Band>& bands, QString* valueName)
{
    for (const Band& band : bands) {
        if (band.yearBegin.isNull()) *valueName = QStringLiteral("休假年資(起)");
        else if (band.yearEnd.isNull()) *valueName = QStringLiteral("休假年資(迄)");
        else if (band.days.isNull()) *valueName = QStringLiteral("可休日數");
        else continue;
        return &band;
    }
    return nullptr;
}

}  // namespace

// Every band is tested, so a later band containing the seniority overrides an earlier one: with
// [0,3) giving 7 and [2,10) giving 14, seniority 2 gets 14.
std::optional<long long> grantedDays(const std::vector<Band>& bands, long long seniority)
{
    std::optional<long long> days;
    for (const Band& band : bands) {
        if (SqlValue::toWhole(band.yearBegin) <= seniority && seniority < SqlValue::toWhole(band.yearEnd))
            days = SqlValue::toWhole(band.days);
    }
    return days;
}

BatchOutcome Run(Database& db)
{
    const QString& batch = BatchMessages::kEntitlement;
    Transaction tx(db);
    if (!tx.ok()) return BatchOutcome::failure(BatchMessages::databaseFailure(tx.error(), batch));

    QString error;
    const SqlRows settings =
        db.query(QStringLiteral("SELECT ThisYearRest, Leave, Sick FROM Syst01 ORDER BY rowid"), {}, &error);
    if (!error.isEmpty()) return BatchOutcome::failure(BatchMessages::databaseFailure(error, batch));
    // No settings row means no leave-type codes, so the run stops before touching any employee.
    if (settings.isEmpty()) return BatchOutcome::failure(BatchMessages::noSettings());
    std::array<QVariant, 3> passCodes;
    // The last settings row in table order supplies the codes.
    for (size_t pass = 0; pass < kPassCodeColumns.size(); ++pass) passCodes[pass] = settings.last()[int(pass)];

    // The rules cannot change while the transaction runs, so one read serves every employee.
    const SqlRows ruleRows = db.query(
        QStringLiteral("SELECT SuitNo, HoliNo, HoliYearBeg, HoliYearEnd, HoliDays FROM Holi02 ORDER BY rowid"), {},
        &error);
    if (!error.isEmpty()) return BatchOutcome::failure(BatchMessages::databaseFailure(error, batch));
    std::map<RuleKey, std::vector<Band>> rules;
    for (const QVariantList& r : ruleRows) {
        if (r[0].isNull() || r[1].isNull()) continue;  // a band of no rule set or leave type applies to nobody
        rules[{r[0].toString(), r[1].toString()}].push_back({r[2], r[3], r[4]});
    }

    const SqlRows employees =
        db.query(QStringLiteral("SELECT rowid, EmpNo, SuitNo, HoliExper FROM Base06 ORDER BY rowid"), {}, &error);
    if (!error.isEmpty()) return BatchOutcome::failure(BatchMessages::databaseFailure(error, batch));

    QSqlQuery& update = db.prepared(kUpdate);
    for (const QVariantList& row : employees) {
        const QString empNo = SqlValue::toText(row[1]);
        const QString suitNo = SqlValue::toText(row[2]);
        // A missing rule set or seniority on any employee fails the whole run, leaving earlier
        // updates uncommitted.
        if (suitNo.isEmpty())
            return BatchOutcome::failure(BatchMessages::missingValue(empNo, QStringLiteral("適用辦法"), batch));
        if (row[3].isNull())
            return BatchOutcome::failure(BatchMessages::missingValue(empNo, QStringLiteral("休假年資"), batch));
        const auto seniority = static_cast<long long>(ServicePeriod::roundHalfEven(SqlValue::toNumber(row[3])));

        bool anyGranted = false;
        for (size_t pass = 0; pass < passCodes.size(); ++pass) {
            std::optional<long long> days;
            if (!passCodes[pass].isNull()) {
                const auto found = rules.find({suitNo, passCodes[pass].toString()});
                if (found != rules.end()) {
                    QString valueName;
                    if (firstIncompleteBand(found->second, &valueName))
                        return BatchOutcome::failure(
                            BatchMessages::incompleteBand(empNo, suitNo, found->first.second, valueName));
                    days = grantedDays(found->second, seniority);
                }
            }
            // The same value is bound as both granted and remaining days, so a grant also resets
            // what is left.
            const QVariant value = days ? QVariant(*days) : SqlValue::null();
            update.bindValue(int(pass * 2), value);
            update.bindValue(int(pass * 2 + 1), value);
            anyGranted = anyGranted || days.has_value();
        }
        // An employee granted nothing keeps its row as it was, but is still counted in the result.
        if (!anyGranted) continue;
        update.bindValue(6, row[0]);
        if (!update.exec()) return BatchOutcome::failure(BatchMessages::updateFailed(empNo, update.lastError(), batch));
    }
    if (!tx.commit()) return BatchOutcome::failure(BatchMessages::databaseFailure(tx.error(), batch));
    return BatchOutcome::done(static_cast<int>(employees.size()));
}

}  // namespace EntitlementBatch
