#pragma once
// What the leave-type and granting-rule tabs check before a row is stored, and the joined view of
// the granting rules. The stored columns take codes and names of a fixed length and whole
// numbers of years and days; a value that does not fit is refused here, named by the field's
// caption, so that the row stays pending for the user to correct.
// The joined view lists each rule whose rule set and leave type both exist, once, in table order;
// it is a subset of the rules table itself, so that adding, changing and deleting through it
// reach the rule's own row and nothing else.
#include <QString>
#include <optional>

namespace LeaveTypeRules {

struct LeaveTypeEntry {
    QString holiNo;
    QString holiType;
    QString memo;
};

struct GrantingRuleEntry {
    QString suitNo;
    QString holiNo;
    QString yearBeg;
    QString yearEnd;
    QString days;
};

// The first field at fault, numbered in the order of the entry's members (the order of the tab's
// fields), and the message naming it.
struct Refusal {
    int field = 0;
    QString message;
};

// nullopt when the row may be stored.
std::optional<Refusal> refusal(const LeaveTypeEntry& entry);
std::optional<Refusal> refusal(const GrantingRuleEntry& entry);

// The rules table and the condition and order of the joined view, for a filtered record source.
inline const QString kRulesTable = QStringLiteral("Holi02");
QString joinedRulesWhere();

}  // namespace LeaveTypeRules
