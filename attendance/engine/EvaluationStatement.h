#pragma once
// Statements of the day evaluation: a failure anywhere ends the evaluation with the description
// the user is shown, so statements throw it and the evaluation catches it once, at its transaction.
#include "platform/data/Database.h"

#include <QSqlQuery>
#include <QString>
#include <QVariantList>

struct EvaluationFailure {
    QString message;
};

// A forward-only prepared statement; preparing or running it throws EvaluationFailure.
class EvaluationStatement {
public:
    EvaluationStatement(Database& db, const QString& sql);
    QSqlQuery& query() { return m_query; }
    QSqlQuery& run(const QVariantList& params);
    QSqlQuery& run();

private:
    QSqlQuery m_query;
};
