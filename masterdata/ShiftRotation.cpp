/*
 * Turns a shift class's stored rotation into a day-by-day list of time slots. ReadShiftRotation
 * reads up to six stages from the class's first Base05 row, and rotationDays repeats those stages
 * from a start date, giving one entry per day with an empty slot on rest days.
 */
#include "masterdata/ShiftRotation.h"

#include "platform/SqlValue.h"

#include <algorithm>

namespace {
constexpr int kStageCount = 6;
}

std::vector<RotationDay> rotationDays(const ShiftRotation& rotation, const QDate& start, const QDate& end)
{
    std::vector<RotationDay> days;
    if (!start.isValid() || !end.isValid()) return days;
    qint64 cycleLength = 0;
    for (const RotationStage& stage : rotation.stages)
        cycleLength += std::max(stage.workDays, 0) + std::max(stage.restDays, 0);
    // Without this check, a rotation made only of zero counts would never advance current, and the
    // loop would not end.
    if (cycleLength == 0) return days;

    QDate current = start;
    // Whole cycles are always finished, so the list can run past end: stages of 2 work and 1 rest
    // from the 1st to the 2nd give the 1st and 2nd as work days and the 3rd as rest.
    while (current <= end) {
        for (const RotationStage& stage : rotation.stages) {
            for (int i = 0; i < stage.workDays; ++i) {
                days.push_back({current, stage.timeNo});
                current = current.addDays(1);
            }
            for (int i = 0; i < stage.restDays; ++i) {
                days.push_back({current, QStringLiteral("")});
                current = current.addDays(1);
            }
        }
    }
    return days;
}

std::optional<ShiftRotation> ReadShiftRotation(Database& db, const QString& clsNo, QString* error)
{
    QString failure;
    const SqlRows rows = db.query(QStringLiteral(
        "SELECT TimeNo1, TimeDay1, TimeRest1, TimeNo2, TimeDay2, TimeRest2, TimeNo3, TimeDay3, TimeRest3, "
        "TimeNo4, TimeDay4, TimeRest4, TimeNo5, TimeDay5, TimeRest5, TimeNo6, TimeDay6, TimeRest6, ChkHoli "
        "FROM Base05 WHERE ClsNo = ? ORDER BY rowid LIMIT 1"), {SqlValue::fromText(clsNo)}, &failure);
    if (!failure.isEmpty()) {
        if (error) *error = failure;
        return std::nullopt;
    }
    ShiftRotation rotation;
    if (rows.isEmpty()) return rotation;
    const QVariantList& row = rows.first();
    for (int k = 0; k < kStageCount; ++k) {
        // An empty time slot marks a stage that is not used, whatever its counts say.
        const QString timeNo = SqlValue::toText(row.at(3 * k));
        if (timeNo.isEmpty()) continue;
        rotation.stages.push_back({timeNo, static_cast<int>(std::max<qint64>(SqlValue::toWhole(row.at(3 * k + 1)), 0)),
                                   static_cast<int>(std::max<qint64>(SqlValue::toWhole(row.at(3 * k + 2)), 0))});
    }
    // A class with no used stage never counts as taking holidays off.
    rotation.holidaysOff = !rotation.stages.empty() && SqlValue::toYesNo(row.at(3 * kStageCount));
    return rotation;
}
