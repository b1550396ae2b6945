/*
 * Checks every employee code and value with WriteCheck first. Then, in one transaction, it runs
 * each prepared statement for each employee, binding the code first and the statement's values
 * after it. A failed exec returns before the commit; only when every statement has run for every
 * employee is the transaction committed and the count returned.
 */
#include "kit/engine/EmployeeRows.h"

#include "platform/data/Database.h"
#include "platform/data/SqlError.h"
#include "platform/data/SqlValue.h"
#include "platform/data/WriteCheck.h"

#include <QSqlQuery>

namespace EmployeeRows {

EmployeeRowsOutcome Write(Database& db, const QStringList& empNos, const QList<EmployeeStatement>& statements)
{
    // The checks run before the transaction is opened, so a refused code or value never starts a
    // write.
    for (const QString& empNo : empNos)
        if (QString refused = WriteCheck::refusal(QStringLiteral("EmpNo"), SqlValue::fromText(empNo)); !refused.isEmpty())
            return Outcome::failure<EmployeeRowsOutcome>(refused);
    for (const EmployeeStatement& statement : statements)
        for (qsizetype v = 0; v < statement.values.size(); ++v)
            if (QString refused = WriteCheck::refusal(statement.columns.value(v), statement.values[v]); !refused.isEmpty())
                return Outcome::failure<EmployeeRowsOutcome>(refused);
    Transaction transaction(db);
    if (!transaction.ok()) return Outcome::failure<EmployeeRowsOutcome>(transaction.error());
    QList<QSqlQuery*> queries;
    // Each statement is prepared once and reused for every employee.
    for (const EmployeeStatement& statement : statements) queries.append(&db.prepared(statement.sql));
    // Finishing every query on each exit path leaves none of them holding an active result after
    // this call.
    const auto finish = [&queries] {
        for (QSqlQuery* query : queries) query->finish();
    };
    int written = 0;
    for (const QString& empNo : empNos) {
        for (int s = 0; s < queries.size(); ++s) {
            QSqlQuery& query = *queries[s];
            // The code goes to parameter 0 and the values to 1 onward: with two values, the bound
            // indexes are 0, 1 and 2.
            query.bindValue(0, SqlValue::fromText(empNo));
            const QVariantList& values = statements[s].values;
            for (int v = 0; v < values.size(); ++v) query.bindValue(1 + v, values[v]);
            if (!query.exec()) {
                const QString failure = SqlError::describe(query.lastError());
                finish();
                return Outcome::failure<EmployeeRowsOutcome>(failure);
            }
        }
        // Counts only employees for whom every statement ran.
        ++written;
    }
    finish();
    // A failed commit is reported as a failure, and no employee count is returned.
    if (!transaction.commit()) return Outcome::failure<EmployeeRowsOutcome>(transaction.error());
    EmployeeRowsOutcome outcome;
    outcome.employees = written;
    return outcome;
}

}  // namespace EmployeeRows
