/*
 * Maps each CodeTable to a fixed set of table and column names and looks a code up by them. nameOf
 * builds its SQL text only from these fixed names, and the typed code goes in as a bound
 * parameter.
 */
#include "kit/engine/CodeCheck.h"

#include "platform/data/Database.h"
#include "platform/data/SqlValue.h"

namespace CodeCheck {

const CodeTableColumns& columnsOf(CodeTable table)
{
    // Function-local statics are built on the first call, so the returned references stay valid
    // for the life of the program.
    static const CodeTableColumns unit{QStringLiteral("Base02"), QStringLiteral("UnitNo"), QStringLiteral("Unit"),
                                       QStringLiteral("單位代碼")};
    static const CodeTableColumns shiftClass{QStringLiteral("Base05"), QStringLiteral("ClsNo"),
                                             QStringLiteral("ClassName"), QStringLiteral("班別代碼")};
    static const CodeTableColumns title{QStringLiteral("Base01"), QStringLiteral("TitleNo"), QStringLiteral("Title"),
                                        QStringLiteral("職稱代碼")};
    static const CodeTableColumns work{QStringLiteral("Base03"), QStringLiteral("WorkNo"), QStringLiteral("WorkType"),
                                       QStringLiteral("聘雇別代碼")};
    static const CodeTableColumns ruleSet{QStringLiteral("Syst03"), QStringLiteral("SuitNo"),
                                          QStringLiteral("SuitRule"), QStringLiteral("適用辦法代碼")};
    static const CodeTableColumns timeSlot{QStringLiteral("Base04"), QStringLiteral("TimeNo"),
                                           QStringLiteral("TimeName"), QStringLiteral("時段代碼")};
    static const CodeTableColumns leaveType{QStringLiteral("Holi01"), QStringLiteral("HoliNo"),
                                            QStringLiteral("HoliType"), QStringLiteral("假別代碼")};
    static const CodeTableColumns employee{QStringLiteral("Base06"), QStringLiteral("EmpNo"), QStringLiteral("EmpName"),
                                           QStringLiteral("員工代碼")};
    static const CodeTableColumns reason{QStringLiteral("Canc01"), QStringLiteral("CnlNo"), QStringLiteral("CnlName"),
                                         QStringLiteral("註銷代碼")};
    switch (table) {
    case CodeTable::Unit: return unit;
    case CodeTable::ShiftClass: return shiftClass;
    case CodeTable::Title: return title;
    case CodeTable::EmploymentType: return work;
    case CodeTable::RuleSet: return ruleSet;
    case CodeTable::TimeSlot: return timeSlot;
    case CodeTable::LeaveType: return leaveType;
    case CodeTable::Employee: return employee;
    case CodeTable::CancelReason: return reason;
    }
    // Reached only for a value outside the enumerators, such as a cast integer. Falling back to
    // unit means a reference is always returned.
    return unit;
}

ValueOutcome<std::optional<QString>> nameOf(Database& db, CodeTable table, const QString& code)
{
    using Name = ValueOutcome<std::optional<QString>>;
    const CodeTableColumns& c = columnsOf(table);
    // For Title this gives "SELECT Title FROM Base01 WHERE TitleNo = ? ORDER BY rowid LIMIT 1".
    // When the code is held more than once, the row with the lowest rowid wins.
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY rowid LIMIT 1").arg(c.name, c.table, c.code);
    QString failure;
    const SqlRows rows = db.query(sql, {SqlValue::fromText(code)}, &failure);
    // A non-empty failure text separates a query that failed from one that found nothing.
    if (!failure.isEmpty()) return Outcome::failure<Name>(failure);
    // The query ran but no row holds the code: success carrying nullopt.
    if (rows.isEmpty()) return Name::of(std::nullopt);
    // The name is the first column of the single row returned.
    return Name::of(SqlValue::toText(rows.first().value(0)));
}

}  // namespace CodeCheck
