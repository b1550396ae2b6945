#include "DayEvaluator.h"

DayEvaluator::DayEvaluator(Database& db) : m_db(db) {}

EvaluationOutcome DayEvaluator::EvaluateDay(const QDate&, const EvaluationProgress&)
{
    return {false, QStringLiteral("尚未完成"), 0, 0};
}

EvaluationOutcome DayEvaluator::ReevaluateDay(const QDate&)
{
    return {false, QStringLiteral("尚未完成"), 0, 0};
}
