#include "services/WholeTable.h"

#include "platform/controls/DataControl.h"
#include "services/Module1.h"

bool BindWholeTable(DataControl& data, const QString& table, QString* error, WholeTableMove move)
{
    data.setDatabaseName(Module1::DbFile());
    data.setRecordSource(table);
    if (!data.Refresh(error)) return false;
    if (move == WholeTableMove::ThroughLast && data.RecordCount() > 0) {
        data.MoveLast();
        data.MoveFirst();
    }
    return true;
}
