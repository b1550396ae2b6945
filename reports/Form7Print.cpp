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

void apply(CriteriaEnabling::State state, std::initializer_list<QWidget*> fields)
{
    if (state == CriteriaEnabling::State::Keep) return;
    for (QWidget* field : fields) field->setEnabled(state == CriteriaEnabling::State::On);
}

}  // namespace

// --- Choosing a report ---------------------------------------------------------------------

void Form7::Option1_Click(int index)
{
    const CriteriaEnabling::MasterData fields = CriteriaEnabling::MasterDataFor(index);
    const QList<QComboBox*>& box = Combo[0];
    apply(fields.hireDates, {Mk[0][0], Mk[0][1]});
    apply(fields.leaveDates, {Mk[0][2], Mk[0][3]});
    apply(fields.classes, {box[0], box[1]});
    apply(fields.units, {box[2], box[3]});
    apply(fields.employees, {box[4], box[5]});
    apply(fields.month, {box[6]});
}

void Form7::Option3_Click(int index)
{
    const bool shown = CriteriaEnabling::CardSlotShownFor(index);
    FrameTS->setVisible(shown);
    Label1_1->setVisible(shown);
    if (shown) m_AbnIndex = index;
}

void Form7::Option4_Click(int index)
{
    const CriteriaEnabling::Leave fields = CriteriaEnabling::LeaveFor(index);
    List1->setEnabled(fields.leaveTypes);
    Label1_10->setVisible(fields.leaveTypes);
    Mk[3][0]->setEnabled(fields.startDate);
    Mk[3][1]->setEnabled(fields.endDate);
    for (int i = 1; i <= 5; ++i) Combo[3][i]->setEnabled(fields.upperRanges);
}

void Form7::Option5_Click(int index)
{
    if (index < 0 || index > 3) return;
    Combo[4][4]->setEnabled(CriteriaEnabling::ThresholdEnabledFor(index));
}

// --- Shared steps of a print ---------------------------------------------------------------

int Form7::chosenOption(int tab) const
{
    for (int i = 0; i < Option[tab].size(); ++i)
        if (Option[tab][i]->isChecked()) return i;
    return 0;
}

void Form7::setDateSlots(int tab)
{
    Slots.set(FormulaSlots::Sdate, Mk[tab][0]->Value());
    Slots.set(FormulaSlots::Edate, Mk[tab][1]->Value());
}

DateRange Form7::period(int tab, int first) const { return {TDBD[tab][first]->Value(), TDBD[tab][first + 1]->Value()}; }

CodeRange Form7::range(int tab, int first) const { return {Combo[tab][first]->currentText(), Combo[tab][first + 1]->currentText()}; }

void Form7::showFailure(const QString& description)
{
    Dialogs::MsgBox(description, Dialogs::Buttons::Ok, Dialogs::Icon::None, Dialogs::kAppTitle, this);
}

bool Form7::datesAccepted(int tab, const QString& code)
{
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
    if (m_ReportCode == QLatin1String("D06")) request.formulaValues.insert(LeaveReportValues::kCardEmployee, m_CardEmployee);
    request.databaseFile = Module1::DbFile();
    const Outcome shown = ShowReport(request, this);
    if (shown) return true;
    showFailure(shown.message);
    return false;
}

void Form7::printWithFormula(const QString& code, const FormulaOutcome& formula)
{
    if (!formula.ok) {
        showFailure(formula.message);
        return;
    }
    m_ReportCode = code;
    m_Formula = formula.formula;
    PrintReport();
    Module1::CloseDb();
}

// --- The tabs' commands --------------------------------------------------------------------

void Form7::Cmd1_Click(int index)
{
    if (index == 1) {
        close();
        return;
    }
    const QString code = ReportCatalogue::ReportAt(0, chosenOption(0)).code;
    if (!datesAccepted(0, code)) return;
    const SelectionFormulas::MasterDataCriteria criteria{period(0, 0), period(0, 2), range(0, 0), range(0, 2), range(0, 4),
                                                         Combo[0][6]->currentText()};
    printWithFormula(code, SelectionFormulas::MasterData(code, criteria));
}

void Form7::Cmd2_Click(int index)
{
    setDateSlots(1);
    if (index == 1) {
        close();
        return;
    }
    const QString code = ReportCatalogue::ReportAt(1, chosenOption(1)).code;
    if (!datesAccepted(1, code)) return;
    printWithFormula(code, SelectionFormulas::Schedule(code, {period(1), range(1, 0), range(1, 2)}));
}

void Form7::Cmd3_Click(int index)
{
    setDateSlots(2);
    if (index == 1) {
        close();
        return;
    }
    const int option = chosenOption(2);
    // The exception reports print the one chosen last.
    const QString code = CriteriaEnabling::CardSlotShownFor(option) ? QStringLiteral("C0%1").arg(m_AbnIndex + 1)
                                                                    : ReportCatalogue::ReportAt(2, option).code;
    if (!datesAccepted(2, code)) return;
    int slot = 0;
    while (slot < 4 && !OptionTS[slot]->isChecked()) ++slot;
    printWithFormula(code, SelectionFormulas::Attendance(
                               code, {period(2), range(2, 0), range(2, 2), range(2, 4), static_cast<CardSlot>(slot)}));
}

void Form7::Cmd4_Click(int index)
{
    setDateSlots(3);
    if (index == 1) {
        close();
        return;
    }
    const QString code = ReportCatalogue::ReportAt(3, chosenOption(3)).code;
    if (!datesAccepted(3, code)) return;
    QString error;
    if (!Module1::OpenDb(&error)) {
        showFailure(error);
        return;
    }
    const SelectionFormulas::LeaveCriteria criteria{period(3), range(3, 0), range(3, 2), range(3, 4), checkedCodes(List1)};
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
    if (PrintReport()) Module1::CloseDb();
}

void Form7::Cmd5_Click(int index)
{
    setDateSlots(4);
    if (index == 1) {
        close();
        return;
    }
    const int option = chosenOption(4);
    const QString code = ReportCatalogue::ReportAt(4, option).code;
    if (!datesAccepted(4, code)) return;
    QString error;
    if (!Module1::OpenDb(&error)) {
        showFailure(error);
        return;
    }
    const CancellationCriteria criteria{range(4, 0), range(4, 2), period(4), checkedCodes(List2)};
    m_Formula.clear();
    using CancellationWorkTables::CountReport;
    CancellationWorkTables::Outcome rebuilt;
    switch (option) {
    case 0: rebuilt = CancellationWorkTables::RebuildCounts(Module1::session.Db, CountReport::E01, criteria); break;
    case 1: rebuilt = CancellationWorkTables::RebuildDetails(Module1::session.Db, criteria); break;
    case 2: rebuilt = CancellationWorkTables::RebuildCounts(Module1::session.Db, CountReport::E03, criteria, Combo[4][4]->currentText()); break;
    default: rebuilt = CancellationWorkTables::RebuildCounts(Module1::session.Db, CountReport::E04, criteria); break;
    }
    m_ReportCode = code;
    if (!rebuilt.ok) {
        showFailure(rebuilt.message);
        if (rebuilt.message == CancellationWorkTables::kThresholdNotNumberText) {
            Combo[4][4]->setFocus(Qt::OtherFocusReason);
            Combo[4][4]->lineEdit()->selectAll();
        }
        return;
    }
    if (PrintReport()) Module1::CloseDb();
}

void Form7::Cmd6_Click(int index)
{
    setDateSlots(5);
    if (index == 1) {
        close();
        return;
    }
    const QString code = ReportCatalogue::ReportAt(5, chosenOption(5)).code;
    if (!datesAccepted(5, code)) return;
    printWithFormula(code, SelectionFormulas::Overtime({period(5), range(5, 0), range(5, 2), range(5, 4)}));
}
