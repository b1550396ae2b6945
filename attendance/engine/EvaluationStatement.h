#pragma once
// Statements of the day evaluation: a failure anywhere ends the evaluation with the description
// the user is shown, which the statement keeps for the evaluation to report.
#include "platform/data/Database.h"

#include <QSqlQuery>
#include <QString>
#include <QVariantList>

// A forward-only prepared statement. A statement that could not be prepared never runs; either
// failure is described in error().
class EvaluationStatement {
public:
    EvaluationStatement(Database& db, const QString& sql);
    QSqlQuery& query() { return m_query; }
    bool run(const QVariantList& params);
    bool run();
    const QString& error() const { return m_error; }

private:
    QSqlQuery m_query;
    QString m_error;
};
