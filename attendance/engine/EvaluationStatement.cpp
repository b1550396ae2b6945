/*
 * Prepares the statement once and runs it with optional positional parameters, keeping the first
 * prepare or execution failure's description in m_error.
 */
#include "EvaluationStatement.h"

#include "platform/data/SqlError.h"

EvaluationStatement::EvaluationStatement(Database& db, const QString& sql) : m_query(db.connection())
{
    m_query.setForwardOnly(true);
    if (!m_query.prepare(sql)) m_error = SqlError::describe(m_query.lastError());
}

bool EvaluationStatement::run(const QVariantList& params)
{
    for (int i = 0; i < params.size(); ++i) m_query.bindValue(i, params.at(i));
    return run();
}

bool EvaluationStatement::run()
{
    // A failed prepare or an earlier failed run blocks every later run, so error() keeps reporting
    // the first failure.
    if (!m_error.isEmpty()) return false;
    if (!m_query.exec()) {
        m_error = SqlError::describe(m_query.lastError());
        return false;
    }
    return true;
}
