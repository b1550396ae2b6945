// Tabs 0 "假別設定" and 1 "給假規定" of the leave window: the leave types and the granting rules,
// each kept row by row through its record command bar.
#include "leave/Form4.h"

#include "kit/CodeCheckField.h"
#include "kit/RecordCommandBar.h"
#include "kit/RowCodeField.h"
#include "leave/engine/LeaveTypeRules.h"
#include "platform/controls/DataControl.h"
#include "platform/controls/Dialogs.h"
#include "platform/controls/EnterToTab.h"
#include "platform/controls/FormBuilder.h"
#include "platform/controls/Grid.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

using FormBuilder::addFieldRow;

// Creates the tab's grid, keeps it in TDBGrid1[tab] and feeds it from Data1[tab]; each pair gives
// a caption (UTF-16) and the field shown (Latin-1). The tab is captured in the RowColChange
// lambda, so grid 0 reports 0 and grid 1 reports 1. It must run before addEditFrame for the same
// tab, which lays this grid out.
Grid* Form4::addRecordGrid(int tab, QWidget* page, std::initializer_list<std::pair<const char16_t*, const char*>> columns)
{
    Grid* grid = TDBGrid1[tab] = new Grid(page);
    grid->setObjectName(QStringLiteral("TDBGrid1_%1").arg(tab));
    for (const auto& [caption, field] : columns) grid->addColumn(QString::fromUtf16(caption), QString::fromLatin1(field));
    grid->setDataSource(Data1[tab]);
    connect(grid, &Grid::RowColChange, this, [this, tab] { TDBGrid1_RowColChange(tab); });
    return grid;
}

// Lays out the whole page from top to bottom: the grid, which takes all spare height, then the new
// edit frame, then the tab's command bar. The frame is returned without a layout; the caller gives
// it its own grid of field rows.
QGroupBox* Form4::addEditFrame(int tab, QWidget* page)
{
    auto* frame = Frame1[tab] = new QGroupBox(QStringLiteral("編輯區"), page);
    frame->setObjectName(QStringLiteral("Frame1_%1").arg(tab));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(TDBGrid1[tab], 1);
    layout->addWidget(frame);
    layout->addWidget(addCommandBar(tab, page));
    return frame;
}

QWidget* Form4::buildLeaveTypeTab()
{
    constexpr int tab = kLeaveTypeTab;
    DataControl* data = Data1[tab];
    auto* page = new QWidget;
    Grid* grid = addRecordGrid(tab, page, {{u"假別代碼", "HoliNo"}, {u"假別", "HoliType"}, {u"是否扣除假日", "HoliDeduct"}, {u"備註", "Memo"}});
    // Column 2 is HoliDeduct, the same column Check1 edits, shown as Yes/No.
    grid->Columns(2).setNumberFormat(QStringLiteral("Yes/No"));
    // Each column as wide as its values, a remark's twenty characters too; the last takes the rest.
    grid->horizontalHeader()->setStretchLastSection(true);

    QGroupBox* frame = addEditFrame(tab, page);
    // These are parallel arrays by field. HoliNo holds at most 2 characters, with width 0 because
    // codeField sizes the box. HoliType holds 10 characters in 150, and Memo 20 in 290.
    const int lengths[3] = {2, 10, 20};
    const int widths[3] = {0, 150, 290};
    const char* const columns[3] = {"HoliNo", "HoliType", "Memo"};
    for (int i = 0; i < 3; ++i) {
        const QString name = QStringLiteral("Text1_%1").arg(i);
        // The code box as wide as its widest code.
        Text1[i] = i == 0 ? FormBuilder::codeField(frame, name, lengths[i])
                          : FormBuilder::lineEdit(frame, name, lengths[i], widths[i]);
        if (i == 1) Text1[i]->setAlignment(FormBuilder::kNameAlignment);
        EnterToTab::install(Text1[i]);
        // Each field is bound by the same index, so Text1[i] edits columns[i] of Data1[0]'s
        // current row.
        data->bind(Text1[i], QString::fromLatin1(columns[i]));
    }
    Check1 = new QCheckBox(QStringLiteral("是"), frame);
    Check1->setObjectName(QStringLiteral("Check1"));
    EnterToTab::install(Check1);
    data->bind(Check1, QStringLiteral("HoliDeduct"));

    auto* form = new QGridLayout(frame);
    form->setContentsMargins(8, 2, 8, 2);
    form->setVerticalSpacing(2);
    addFieldRow(form, 0, QStringLiteral("假別代碼："), {Text1[0]});
    addFieldRow(form, 1, QStringLiteral("假    別："), {Text1[1]});
    addFieldRow(form, 2, QStringLiteral("備    註："), {Text1[2]});
    addFieldRow(form, 3, QStringLiteral("扣除假日："), {Check1});
    return page;
}

QWidget* Form4::buildRulesTab()
{
    constexpr int tab = kRulesTab;
    DataControl* data = Data1[tab];
    auto* page = new QWidget;
    Grid* grid = addRecordGrid(tab, page, {{u"適用辦法", "SuitNo"}, {u"假別", "HoliNo"}, {u"休假年資(起)", "HoliYearBeg"},
                                           {u"休假年資(迄)", "HoliYearEnd"}, {u"可休日數", "HoliDays"}});
    grid->horizontalHeader()->setStretchLastSection(true);

    QGroupBox* frame = addEditFrame(tab, page);
    const char* const columns[5] = {"SuitNo", "HoliNo", "HoliYearBeg", "HoliYearEnd", "HoliDays"};
    for (int i = 0; i < 5; ++i) {
        // The rule set's field takes what is typed: an over-long code is refused when stored.
        Text2[i] = FormBuilder::lineEdit(frame, QStringLiteral("Text2_%1").arg(i), i == 1 ? 2 : 0, 40);
        EnterToTab::install(Text2[i]);
        data->bind(Text2[i], QString::fromLatin1(columns[i]));
    }
    for (int i = 0; i < 2; ++i) Label41[i] = FormBuilder::valueLabel(frame, QStringLiteral("Label41_%1").arg(i), 140);
    // Each check ties a code field to its name label and code table, with its own number (1 rule
    // set, 2 leave type) and CheckCode's address. The year and day fields below set CheckCode back
    // to 0.
    new CodeCheckField(Text2[0], Label41[0], CodeTable::RuleSet, 1, kNoSuchRuleSet, &CheckCode);
    new CodeCheckField(Text2[1], Label41[1], CodeTable::LeaveType, 2, kNoSuchLeaveType, &CheckCode);
    // Every change of a rule field reports only the check of the field changed last.
    for (int i = 2; i < 5; ++i) connect(Text2[i], &QLineEdit::textChanged, this, [this] { CheckCode = 0; });

    auto* form = new QGridLayout(frame);
    form->setContentsMargins(8, 2, 8, 2);
    form->setVerticalSpacing(2);
    // Search buttons 0 and 1 belong to this tab; the browse and hours tabs use 6 and 7.
    addFieldRow(form, 0, QStringLiteral("適用辦法："),
                {Text2[0], addSearchButton(0, QStringLiteral("適用辦法查詢"), frame), Label41[0]});
    addFieldRow(form, 1, QStringLiteral("假別代碼："),
                {Text2[1], addSearchButton(1, QStringLiteral("假別代碼查詢"), frame), Label41[1]});
    addFieldRow(form, 2, QStringLiteral("休假年資："),
                {Text2[2], new QLabel(QStringLiteral("年  ～  休假年資："), frame), Text2[3], new QLabel(QStringLiteral("年"), frame)});
    addFieldRow(form, 3, QStringLiteral("可休日數："), {Text2[4]});
    return page;
}

// For tab 0, the code must first pass AcceptRowCode against the leave types; a refusal there
// returns false with no message from this method. Any other tab is checked as a granting rule. A
// refusal's field number indexes the array the entry was built from, in the order passed; the
// deduct check box is not part of the entry.
bool Form4::entryMayBeStored(int tab)
{
    std::optional<LeaveTypeRules::Refusal> refusal;
    QLineEdit* field = nullptr;
    if (tab == kLeaveTypeTab) {
        if (!AcceptRowCode(CodeTable::LeaveType, Text1[0], *Data1[tab], this)) return false;
        refusal = LeaveTypeRules::refusal(LeaveTypeRules::LeaveTypeEntry{Text1[0]->text(), Text1[1]->text(), Text1[2]->text()});
        if (refusal) field = Text1[refusal->field];
    } else {
        refusal = LeaveTypeRules::refusal(
            LeaveTypeRules::GrantingRuleEntry{Text2[0]->text(), Text2[1]->text(), Text2[2]->text(), Text2[3]->text(), Text2[4]->text()});
        if (refusal) field = Text2[refusal->field];
    }
    if (!refusal) return true;
    Dialogs::showError(this, refusal->message);
    // The row stays pending with the field to correct ready for typing.
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    return false;
}

void Form4::runRecordCommand(int tab, int index)
{
    DataControl& data = *Data1[tab];
    // A Store that fails the check ends here, before RunRecordCommand touches the data.
    if (index == RecordCommand::Store && !entryMayBeStored(tab)) return;
    // Refresh is handled here, not by RunRecordCommand. A failed refresh shows the error text and
    // leaves the command state unchanged.
    if (index == RecordCommand::Refresh) {
        // Tab 1 shows the rules whose rule set and leave type exist, until the window loads again.
        if (tab == kRulesTab) data.setRecordSourceWhere(LeaveTypeRules::kRulesTable, LeaveTypeRules::joinedRulesWhere());
        QString error;
        if (!data.Refresh(&error)) {
            Dialogs::showError(this, error);
            return;
        }
        UpdateCommandState();
        return;
    }
    // Other commands go to RunRecordCommand. Of its window commands, only Print (jump to 列印) and
    // Exit (close) act.
    switch (RunRecordCommand(index, data, this)) {
    case RecordCommandResult::RefreshState: UpdateCommandState(); break;
    case RecordCommandResult::Refused: break;
    case RecordCommandResult::WindowCommand:
        if (index == RecordCommand::Print) jump(QStringLiteral("列印"));
        else if (index == RecordCommand::Exit) close();
        break;
    }
}

// Each command bar's click is routed with its own tab into the one shared handler.
void Form4::CtrlCmd0_Click(int Index) { runRecordCommand(kLeaveTypeTab, Index); }

void Form4::CtrlCmd1_Click(int Index) { runRecordCommand(kRulesTab, Index); }
