// The report window's option and print commands, tab by tab.
#include "reports/Form7.h"

#include "platform/controls/DatePicker.h"
#include "platform/controls/Dialogs.h"
#include "platform/controls/MaskedField.h"
#include "platform/controls/RocDatePairs.h"
#include "reports/engine/CancellationWorkTables.h"
#include "reports/engine/CriteriaEnabling.h"
#include "reports/engine/LeaveReportValues.h"
#include "reports/engine/ReportCatalogue.h"
#include "reports/engine/SelectionFormulas.h"
#include "services/Module1.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace {

// Keep leaves the fields untouched; On enables them and every other state disables them.
void apply(CriteriaEnabling::State state, std::initializer_list<QWidget*> fields)
{
    if (state == CriteriaEnabling::State::Keep) return;
    for (QWidget* field : fields) field->setEnabled(state == CriteriaEnabling::State::On);
}

}  // namespace

// --- Choosing a report ---------------------------------------------------------------------

void Form7::Option1_Click(int index)
{
    // Each criterion group of the chosen report is enabled, disabled or kept as CriteriaEnabling
    // says.
    const CriteriaEnabling::MasterData fields = CriteriaEnabling::MasterDataFor(index);
    const QList<MaskedField*>& date = Mk[kMasterDataTab];
    const QList<QComboBox*>& box = Combo[kMasterDataTab];
    apply(fields.hireDates, {date[kHireDates], date[kHireDates + 1]});
    apply(fields.leaveDates, {date[kLeaveDates], date[kLeaveDates + 1]});
    apply(fields.classes, {box[kClassRange], box[kClassRange + 1]});
    apply(fields.units, {box[kUnitRange], box[kUnitRange + 1]});
    apply(fields.employees, {box[kMasterEmployeeRange], box[kMasterEmployeeRange + 1]});
    apply(fields.month, {box[kMonthBox]});
}

void Form7::Option3_Click(int index)
{
    // Only reports that show the card slot update m_AbnIndex; choosing any other report keeps the
    // index chosen before, which Cmd3_Click then prints.
    const bool shown = CriteriaEnabling::CardSlotShownFor(index);
    FrameTS->setVisible(shown);
    Label1_1->setVisible(shown);
    if (shown) m_AbnIndex = index;
}

void Form7::Option4_Click(int index)
{
    const CriteriaEnabling::Leave fields = CriteriaEnabling::LeaveFor(index);
    // Only the masks change; the date pickers keep their state.
    List1->setEnabled(fields.leaveTypes);
    Label1_10->setVisible(fields.leaveTypes);
    Mk[kLeaveTab][kPeriod]->setEnabled(fields.startDate);
    Mk[kLeaveTab][kPeriod + 1]->setEnabled(fields.endDate);
    // Every range box but the lowest employee.
    for (int i = kEmployeeRange + 1; i <= kWorkTypeRange + 1; ++i) Combo[kLeaveTab][i]->setEnabled(fields.upperRanges);
}

void Form7::Option5_Click(int index)
{
    // Indices outside 0 to 3 leave the threshold box as it is.
    if (index < 0 || index > 3) return;
    Combo[kCancellationTab][kThresholdBox]->setEnabled(CriteriaEnabling::ThresholdEnabledFor(index));
}

// --- Shared steps of a print ---------------------------------------------------------------

int Form7::chosenOption(int tab) const
{
    // Falls back to option 0 when no radio is checked.
    for (int i = 0; i < Option[tab].size(); ++i)
        if (Option[tab][i]->isChecked()) return i;
    return 0;
}

void Form7::setDateSlots(int tab)
{
    // Sdate and Edate take the typed mask texts, while period() reads the pickers' values.
    Slots.set(FormulaSlots::Sdate, Mk[tab][kPeriod]->Value());
    Slots.set(FormulaSlots::Edate, Mk[tab][kPeriod + 1]->Value());
}

DateRange Form7::period(int tab, int first) const { return {TDBD[tab][first]->Value(), TDBD[tab][first + 1]->Value()}; }

CodeRange Form7::range(int tab, int first) const { return {Combo[tab][first]->currentText(), Combo[tab][first + 1]->currentText()}; }

void Form7::showFailure(const QString& description)
{
    Dialogs::MsgBox(description, Dialogs::Buttons::Ok, Dialogs::Icon::None, Dialogs::kAppTitle, this);
}

bool Form7::datesAccepted(int tab, const QString& code)
{
    // Checks each date the report reads, in order, and stops at the first failure. A field counts
    // as missing only when the mask is empty and the picker is null; the focus then goes to that
    // mask.
    for (int i : CriteriaEnabling::DatesUsedBy(code)) {
        if (Mk[tab][i]->Value().isEmpty() && TDBD[tab][i]->isNull()) {
            showFailure(SelectionFormulas::kMissingDateText);
            Mk[tab][i]->setFocus(Qt::OtherFocusReason);
            return false;
        }
        // The report's header shows the typed digits: a date the picker did not take would head
        // a report whose rows were selected with another date.
        if (!DatePairs->AcceptDates(this, RocDatePairs::kInvalidDateText, {pairNumber(tab, i)})) return false;
    }
    return true;
}

QStringList Form7::checkedCodes(QListWidget* list)
{
    QStringList codes;
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* item = list->item(i);
        if (item->checkState() != Qt::Checked) continue;
        // Leaves the last checked item as the current row.
        list->setCurrentRow(i);
        codes += item->data(Qt::UserRole).toString();
    }
    return codes;
}

bool Form7::PrintReport()
{
    ReportRequest request;
    request.definitionPath = ReportCatalogue::DefinitionPath(Module1::DbPath, m_ReportCode);
    request.selectionFormula = m_Formula;
    request.formulaValues = Slots.values();
    // D06 alone receives the card employee, as one more formula value.
    if (m_ReportCode == QLatin1String("D06")) request.formulaValues.insert(LeaveReportValues::kCardEmployee, m_CardEmployee);
    request.databaseFile = Module1::DbFile();
    // Goes through the replaceable door, so tests see the finished request.
    const Outcome shown = ShowReport(request, this);
    if (shown) return true;
    showFailure(shown.message);
    return false;
}

void Form7::printWithFormula(const QString& code, const FormulaOutcome& formula)
{
    // A failed formula returns before m_ReportCode or m_Formula changes, so both keep the previous
    // print's values.
    if (!formula.ok) {
        showFailure(formula.message);
        return;
    }
    m_ReportCode = code;
    m_Formula = formula.formula;
    PrintReport();
    // Called whether or not the report was shown.
    Module1::CloseDb();
}

// --- The tabs' commands --------------------------------------------------------------------

void Form7::Cmd1_Click(int index)
{
    constexpr int tab = kMasterDataTab;
    // Unlike the other tabs, this tab sets no date values before handling Exit.
    if (index == kExitButton) {
        close();
        return;
    }
    const QString code = ReportCatalogue::ReportAt(tab, chosenOption(tab)).code;
    if (!datesAccepted(tab, code)) return;
    const SelectionFormulas::MasterDataCriteria criteria{period(tab, kHireDates), period(tab, kLeaveDates),
                                                         range(tab, kClassRange), range(tab, kUnitRange),
                                                         range(tab, kMasterEmployeeRange), Combo[tab][kMonthBox]->currentText()};
    printWithFormula(code, SelectionFormulas::MasterData(code, criteria));
}

void Form7::Cmd2_Click(int index)
{
    constexpr int tab = kScheduleTab;
    // The date values are stored before the Exit check, so pressing Exit also updates them.
    setDateSlots(tab);
    if (index == kExitButton) {
        close();
        return;
    }
    const QString code = ReportCatalogue::ReportAt(tab, chosenOption(tab)).code;
    if (!datesAccepted(tab, code)) return;
    printWithFormula(code, SelectionFormulas::Schedule(code, {period(tab), range(tab, kEmployeeRange), range(tab, kUnitRange)}));
}

void Form7::Cmd3_Click(int index)
{
    constexpr int tab = kAttendanceTab;
    setDateSlots(tab);
    if (index == kExitButton) {
        close();
        return;
    }
    const int option = chosenOption(tab);
    // The exception reports print the one chosen last.
    const QString code = CriteriaEnabling::CardSlotShownFor(option) ? QStringLiteral("C0%1").arg(m_AbnIndex + 1)
                                                                    : ReportCatalogue::ReportAt(tab, option).code;
    if (!datesAccepted(tab, code)) return;
    int slot = 0;
    while (slot < 4 && !OptionTS[slot]->isChecked()) ++slot;
    printWithFormula(code, SelectionFormulas::Attendance(code, {period(tab), range(tab, kEmployeeRange), range(tab, kUnitRange),
                                                                range(tab, kWorkTypeRange), static_cast<CardSlot>(slot)}));
}

void Form7::Cmd4_Click(int index)
{
    constexpr int tab = kLeaveTab;
    setDateSlots(tab);
    if (index == kExitButton) {
        close();
        return;
    }
    const QString code = ReportCatalogue::ReportAt(tab, chosenOption(tab)).code;
    if (!datesAccepted(tab, code)) return;
    // The connection is needed here because D05 and D06 query figures before printing.
    if (const Outcome opened = Module1::OpenDb(); !opened) {
        showFailure(opened.message);
        return;
    }
    const SelectionFormulas::LeaveCriteria criteria{period(tab), range(tab, kEmployeeRange), range(tab, kUnitRange),
                                                    range(tab, kWorkTypeRange), checkedCodes(List1)};
    // D05 gets its head count in Att; D06 gets its four totals for the lower employee bound, which
    // also becomes the card employee.
    if (code == QLatin1String("D05")) {
        const ValueOutcome<QString> count = LeaveReportValues::HeadCount(Module1::session.Db, criteria);
        if (!count) {
            showFailure(count.message);
            return;
        }
        Slots.set(FormulaSlots::Att, *count);
    } else if (code == QLatin1String("D06")) {
        const auto totals = LeaveReportValues::Totals(Module1::session.Db, criteria.employees.from, criteria.days);
        if (!totals) {
            showFailure(totals.message);
            return;
        }
        Slots.set(FormulaSlots::Cushion, totals->cushion);
        Slots.set(FormulaSlots::Delay, totals->delay);
        Slots.set(FormulaSlots::Earlier, totals->earlier);
        Slots.set(FormulaSlots::Absent, totals->absent);
        m_CardEmployee = criteria.employees.from;
    }
    const FormulaOutcome formula = SelectionFormulas::Leave(code, criteria);
    if (!formula.ok) {
        showFailure(formula.message);
        return;
    }
    m_ReportCode = code;
    m_Formula = formula.formula;
    // The connection is closed only once the report was shown.
    if (PrintReport()) Module1::CloseDb();
}

void Form7::Cmd5_Click(int index)
{
    constexpr int tab = kCancellationTab;
    setDateSlots(tab);
    if (index == kExitButton) {
        close();
        return;
    }
    const int option = chosenOption(tab);
    const QString code = ReportCatalogue::ReportAt(tab, option).code;
    if (!datesAccepted(tab, code)) return;
    if (const Outcome opened = Module1::OpenDb(); !opened) {
        showFailure(opened.message);
        return;
    }
    const CancellationCriteria criteria{range(tab, kEmployeeRange), range(tab, kUnitRange), period(tab), checkedCodes(List2)};
    // Cancellation reports print the rebuilt work tables with an empty selection formula.
    m_Formula.clear();
    using CancellationWorkTables::CountReport;
    CancellationWorkTables::Outcome rebuilt;
    // Option 0 rebuilds the E01 counts, 1 the details, 2 the E03 counts with the threshold text,
    // and any other option the E04 counts.
    switch (option) {
    case 0: rebuilt = CancellationWorkTables::RebuildCounts(Module1::session.Db, CountReport::E01, criteria); break;
    case 1: rebuilt = CancellationWorkTables::RebuildDetails(Module1::session.Db, criteria); break;
    case 2: rebuilt = CancellationWorkTables::RebuildCounts(Module1::session.Db, CountReport::E03, criteria, Combo[tab][kThresholdBox]->currentText()); break;
    default: rebuilt = CancellationWorkTables::RebuildCounts(Module1::session.Db, CountReport::E04, criteria); break;
    }
    // Recorded before the outcome is checked, so it changes even when the rebuild fails.
    m_ReportCode = code;
    if (!rebuilt.ok) {
        showFailure(rebuilt.message);
        // A non-numeric threshold puts the focus on that box with its text selected, ready to
        // retype.
        if (rebuilt.message == CancellationWorkTables::kThresholdNotNumberText) {
            Combo[tab][kThresholdBox]->setFocus(Qt::OtherFocusReason);
            Combo[tab][kThresholdBox]->lineEdit()->selectAll();
        }
        return;
    }
    if (PrintReport()) Module1::CloseDb();
}

void Form7::Cmd6_Click(int index)
{
    constexpr int tab = kOvertimeTab;
    setDateSlots(tab);
    if (index == kExitButton) {
        close();
        return;
    }
    const QString code = ReportCatalogue::ReportAt(tab, chosenOption(tab)).code;
    if (!datesAccepted(tab, code)) return;
    // The overtime formula takes no report code, so every overtime report gets the same selection.
    printWithFormula(code, SelectionFormulas::Overtime({period(tab), range(tab, kEmployeeRange), range(tab, kUnitRange),
                                                        range(tab, kWorkTypeRange)}));
}
