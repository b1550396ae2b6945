#include "EvaluationStatement.h"

#include "platform/data/SqlError.h"

EvaluationStatement::EvaluationStatement(Database& db, const QString& sql) : m_query(db.connection())
{
    m_query.setForwardOnly(true);
    if (!m_query.prepare(sql)) throw EvaluationFailure{SqlError::describe(m_query.lastError())};
}

QSqlQuery& EvaluationStatement::run(const QVariantList& params)
{
    for (int i = 0; i < params.size(); ++i) m_query.bindValue(i, params.at(i));
    return run();
}

QSqlQuery& EvaluationStatement::run()
{
    if (!m_query.exec()) throw EvaluationFailure{SqlError::describe(m_query.lastError())};
    return m_query;
}
