#pragma once
// What the report window hands to the report engine: one report definition, the selection
// formula, the named formula values and the database file the rows are read from.
#include <QMap>
#include <QString>

struct ReportRequest {
    QString definitionPath;                 // a ".rpt" file in report/ beside the executable
    QString selectionFormula;               // empty selects every row
    QMap<QString, QString> formulaValues;   // Title, Sdate, Edate, Att, Cushion, Delay, Earlier, Absent
    QString databaseFile;                   // read on the engine's own read-only connection
};
