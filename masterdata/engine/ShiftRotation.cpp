/*
 * Reads a shift class's stages from its first Base05 row and lays them out as days. rotationDays
 * writes each stage's working days, then its rest days, from the start date, one whole cycle at a
 * time. lastRotationDay reaches the same last day by arithmetic, so a range can be checked before
 * any day is laid out. Both use the same cycle length, the sum of every stage's counts taken as no
 * less than 0, and both give nothing when it is 0. stageDaysRefusal applies to typed counts the
 * bound that ReadShiftRotation applies to stored ones.
 */
#include "masterdata/engine/ShiftRotation.h"

#include "platform/data/SqlValue.h"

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
    // With only zero counts, current would never advance and the loop below would not end.
    if (cycleLength == 0) return days;

    QDate current = start;
    // The end date is checked only as a cycle begins. With one stage of 2 working and 1 rest day
    // from 1 to 4 January: days 1–2 get the slot and 3 is off, then 4–5 get the slot and 6 is off.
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

QDate lastRotationDay(const ShiftRotation& rotation, const QDate& start, const QDate& end)
{
    if (!start.isValid() || !end.isValid() || start > end) return {};
    qint64 cycleLength = 0;
    for (const RotationStage& stage : rotation.stages)
        cycleLength += std::max(stage.workDays, 0) + std::max(stage.restDays, 0);
    if (cycleLength == 0) return {};
    // Every cycle that begins on or before the end date is written whole.
    const qint64 cycles = start.daysTo(end) / cycleLength + 1;
    // Same example: daysTo is 3, 3 / 3 + 1 = 2 cycles of 3 days, and 1 January plus 5 days is 6
    // January, the last day rotationDays writes.
    return start.addDays(cycles * cycleLength - 1);
}

std::optional<QString> stageDaysRefusal(const QString& column, const QString& typed)
{
    const QString trimmed = typed.trimmed();
    // A blank entry is not refused.
    if (trimmed.isEmpty()) return std::nullopt;
    bool whole = false;
    const int days = trimmed.toInt(&whole);
    if (whole && days >= 0 && days <= kLongestStageDays) return std::nullopt;
    return QStringLiteral("欄位 '%1' 須為 0 到 %2 的整數。").arg(column).arg(kLongestStageDays);
}

ValueOutcome<ShiftRotation> ReadShiftRotation(Database& db, const QString& clsNo)
{
    using Rotation = ValueOutcome<ShiftRotation>;
    QString failure;
    const SqlRows rows = db.query(QStringLiteral(
        "SELECT TimeNo1, TimeDay1, TimeRest1, TimeNo2, TimeDay2, TimeRest2, TimeNo3, TimeDay3, TimeRest3, "
        "TimeNo4, TimeDay4, TimeRest4, TimeNo5, TimeDay5, TimeRest5, TimeNo6, TimeDay6, TimeRest6, ChkHoli "
        "FROM Base05 WHERE ClsNo = ? ORDER BY rowid LIMIT 1"), {SqlValue::fromText(clsNo)}, &failure);
    if (!failure.isEmpty()) return Outcome::failure<Rotation>(failure);
    ShiftRotation rotation;
    if (rows.isEmpty()) return Rotation::of(rotation);
    const QVariantList& row = rows.first();
    // Each stage takes three columns in turn (slot, working days, rest days), so stage k sits at
    // 3k to 3k+2 and ChkHoli follows at 18.
    for (int k = 0; k < kStageCount; ++k) {
        // An empty time slot marks a stage that is not used, whatever its counts say.
        const QString timeNo = SqlValue::toText(row.at(3 * k));
        if (timeNo.isEmpty()) continue;
        RotationStage stage{timeNo, 0, 0};
        for (int part = 1; part <= 2; ++part) {
            // A count below 0 gives no day; one beyond a year was never a rotation and is refused
            // rather than cut to a number the class never had.
            const qint64 days = std::max<qint64>(SqlValue::toWhole(row.at(3 * k + part)), 0);
            if (days > kLongestStageDays)
                return Outcome::failure<Rotation>(
                    QStringLiteral("班別【%1】的欄位 '%2%3' 為 %4 天,超過 %5 天,無法產生班別表。")
                        .arg(clsNo, part == 1 ? QStringLiteral("TimeDay") : QStringLiteral("TimeRest"))
                        .arg(k + 1)
                        .arg(days)
                        .arg(kLongestStageDays));
            (part == 1 ? stage.workDays : stage.restDays) = static_cast<int>(days);
        }
        // Skipped stages leave no gap: stages holds only the used ones, in column order.
        rotation.stages.push_back(stage);
    }
    rotation.holidaysOff = !rotation.stages.empty() && SqlValue::toYesNo(row.at(3 * kStageCount));
    return Rotation::of(std::move(rotation));
}
