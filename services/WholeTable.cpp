/*
 * Points the control at the database file and the named table and reads it. On success with at
 * least one row it walks to the last row and back to the first; an empty table skips those moves.
 */
#include "services/WholeTable.h"

#include "platform/controls/DataControl.h"
#include "services/Module1.h"

Outcome BindWholeTable(DataControl& data, const QString& table, WholeTableMove move)
{
    data.setDatabaseName(Module1::DbFile());
    data.setRecordSource(table);
    QString error;
    if (!data.Refresh(&error)) return Outcome::failure(error);
    if (move == WholeTableMove::ThroughLast && data.RecordCount() > 0) {
        data.MoveLast();
        data.MoveFirst();
    }
    return {};
}
