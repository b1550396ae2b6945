#pragma once
// The query-options protocol: how a list's record source is filtered by the choice made in the
// query-options dialog, for a table T with date column D. Values always go in as parameters;
// T and D come from the fixed targets below (or another target written in code).
// After the filtered rows are read the source is set back to the whole table without reading
// it, so the next refresh by any other command shows every row again.
#include "platform/values/Outcome.h"

#include <QDate>
#include <QString>
#include <QVariantList>

class DataControl;

// What the query-options dialog asked for; only what the option needs is filled.
struct QueryChoice {
    int option = 0;  // 0 all, 1 date, 2 date and employee, 3 employee, 4 date and unit
    QDate date;
    QString empNo;
    QString unitNo;
};

struct QueryTarget {
    QString table;
    QString dateColumn;
    int lastOption = 4;  // options above it show the whole table
};

namespace QueryTargets {
inline const QueryTarget Exceptions{QStringLiteral("Atte03"), QStringLiteral("UseDate")};
inline const QueryTarget Attendance{QStringLiteral("Atte02"), QStringLiteral("UseDate")};
inline const QueryTarget Cancellations{QStringLiteral("Canc02"), QStringLiteral("CnlDate"), 3};
inline const QueryTarget Overtime{QStringLiteral("Over01"), QStringLiteral("OverDate"), 3};
}  // namespace QueryTargets

namespace QueryProtocol {

struct Filter {
    QString whereAndOrder;  // empty: the whole table in its stored order
    QVariantList params;
};

// The filter of a choice; an empty filter for option 0, options above the target's last and
// options outside 0 to 4.
Filter filterFor(const QueryTarget& target, const QueryChoice& choice);

// Reads the list with the choice's filter, then sets its source back to the whole table.
// Refuses a target whose names are not plain identifiers. A failure leaves the list's rows as
// they were read last.
Outcome Apply(DataControl& list, const QueryTarget& target, const QueryChoice& choice);

}  // namespace QueryProtocol
