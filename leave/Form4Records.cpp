// Tabs 0 "假別設定" and 1 "給假規定" of the leave window: the leave types and the granting rules,
// each kept row by row through its record command bar.
#include "leave/Form4.h"

#include "leave/LeaveTypeRules.h"
#include "masterdata/CodeCheckField.h"
#include "masterdata/RecordCommandBar.h"
#include "platform/DataControl.h"
#include "platform/Dialogs.h"
#include "platform/EnterToTab.h"
#include "platform/Grid.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLabel* caption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLineEdit* textField(QWidget* parent, const QString& name, int maxLength, int width)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    if (maxLength > 0) field->setMaxLength(maxLength);
    field->setFixedWidth(width);
    EnterToTab::install(field);
    return field;
}

QGroupBox* editFrame(int tab, QWidget* parent)
{
    auto* frame = new QGroupBox(QStringLiteral("編輯區"), parent);
    frame->setObjectName(QStringLiteral("Frame1_%1").arg(tab));
    return frame;
}

}  // namespace

QWidget* Form4::buildLeaveTypeTab()
{
    constexpr int tab = kLeaveTypeTab;
    DataControl* data = Data1[tab];
    auto* page = new QWidget;
    Grid* grid = TDBGrid1[0] = new Grid(page);
    grid->setObjectName(QStringLiteral("TDBGrid1_0"));
    grid->addColumn(QStringLiteral("假別代碼"), QStringLiteral("HoliNo"));
    grid->addColumn(QStringLiteral("假別"), QStringLiteral("HoliType"));
    grid->addColumn(QStringLiteral("是否扣除假日"), QStringLiteral("HoliDeduct")).setNumberFormat(QStringLiteral("Yes/No"));
    grid->addColumn(QStringLiteral("備註"), QStringLiteral("Memo"));
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid->setDataSource(data);
    connect(grid, &Grid::RowColChange, this, [this] { TDBGrid1_RowColChange(0); });

    QGroupBox* frame = Frame1[tab] = editFrame(tab, page);
    Text1[0] = textField(frame, QStringLiteral("Text1_0"), 2, 40);
    Text1[1] = textField(frame, QStringLiteral("Text1_1"), 10, 150);
    Text1[2] = textField(frame, QStringLiteral("Text1_2"), 20, 290);
    Check1 = new QCheckBox(QStringLiteral("是"), frame);
    Check1->setObjectName(QStringLiteral("Check1"));
    EnterToTab::install(Check1);
    const char* const columns[3] = {"HoliNo", "HoliType", "Memo"};
    for (int i = 0; i < 3; ++i) data->bind(Text1[i], QString::fromLatin1(columns[i]));
    data->bind(Check1, QStringLiteral("HoliDeduct"));

    auto* form = new QGridLayout(frame);
    form->setContentsMargins(8, 2, 8, 2);
    form->setVerticalSpacing(2);
    const QString captions[4] = {QStringLiteral("假別代碼："), QStringLiteral("假    別："), QStringLiteral("備    註："),
                                 QStringLiteral("扣除假日：")};
    const std::array<QWidget*, 4> fields{Text1[0], Text1[1], Text1[2], Check1};
    for (int i = 0; i < 4; ++i) {
        form->addWidget(caption(captions[i], frame), i, 0);
        form->addWidget(fields[i], i, 1, Qt::AlignLeft);
    }
    form->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(grid, 1);
    layout->addWidget(frame);
    layout->addWidget(addCommandBar(tab, page));
    return page;
}

QWidget* Form4::buildRulesTab()
{
    constexpr int tab = kRulesTab;
    DataControl* data = Data1[tab];
    auto* page = new QWidget;
    Grid* grid = TDBGrid1[1] = new Grid(page);
    grid->setObjectName(QStringLiteral("TDBGrid1_1"));
    grid->addColumn(QStringLiteral("適用辦法"), QStringLiteral("SuitNo"));
    grid->addColumn(QStringLiteral("假別"), QStringLiteral("HoliNo"));
    grid->addColumn(QStringLiteral("休假年資(起)"), QStringLiteral("HoliYearBeg"));
    grid->addColumn(QStringLiteral("休假年資(迄)"), QStringLiteral("HoliYearEnd"));
    grid->addColumn(QStringLiteral("可休日數"), QStringLiteral("HoliDays"));
    // The rule set shows its name once the grid translates it.
    grid->fitColumns({QStringLiteral("約聘僱人員休假規定"), QStringLiteral("01"), QStringLiteral("99"),
                      QStringLiteral("99"), QStringLiteral("99")});
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setDataSource(data);
    connect(grid, &Grid::RowColChange, this, [this] { TDBGrid1_RowColChange(1); });

    QGroupBox* frame = Frame1[tab] = editFrame(tab, page);
    const char* const columns[5] = {"SuitNo", "HoliNo", "HoliYearBeg", "HoliYearEnd", "HoliDays"};
    const int widths[5] = {40, 40, 40, 40, 40};
    for (int i = 0; i < 5; ++i) {
        // The rule set's field takes what is typed: an over-long code is refused when stored.
        Text2[i] = textField(frame, QStringLiteral("Text2_%1").arg(i), i == 1 ? 2 : 0, widths[i]);
        data->bind(Text2[i], QString::fromLatin1(columns[i]));
    }
    for (int i = 0; i < 2; ++i) {
        Label41[i] = new QLabel(frame);
        Label41[i]->setObjectName(QStringLiteral("Label41_%1").arg(i));
        Label41[i]->setMinimumWidth(140);
    }
    new CodeCheckField(Text2[0], Label41[0], CodeTable::RuleSet, 1, kNoSuchRuleSet, &CheckCode);
    new CodeCheckField(Text2[1], Label41[1], CodeTable::LeaveType, 2, kNoSuchLeaveType, &CheckCode);
    // Every change of a rule field reports only the check of the field changed last.
    for (int i = 2; i < 5; ++i) connect(Text2[i], &QLineEdit::textChanged, this, [this] { CheckCode = 0; });

    auto* form = new QGridLayout(frame);
    form->setContentsMargins(8, 2, 8, 2);
    form->setVerticalSpacing(2);
    auto codeRow = [&](int row, const QString& text, int field, int search, const QString& tip) {
        form->addWidget(caption(text, frame), row, 0);
        auto* line = new QHBoxLayout;
        line->addWidget(Text2[field]);
        line->addWidget(addSearchButton(search, tip, frame));
        line->addWidget(Label41[field]);
        line->addStretch();
        form->addLayout(line, row, 1);
    };
    codeRow(0, QStringLiteral("適用辦法："), 0, 0, QStringLiteral("適用辦法查詢"));
    codeRow(1, QStringLiteral("假別代碼："), 1, 1, QStringLiteral("假別代碼查詢"));
    form->addWidget(caption(QStringLiteral("休假年資："), frame), 2, 0);
    auto* band = new QHBoxLayout;
    band->addWidget(Text2[2]);
    band->addWidget(new QLabel(QStringLiteral("年  ～  休假年資："), frame));
    band->addWidget(Text2[3]);
    band->addWidget(new QLabel(QStringLiteral("年"), frame));
    band->addStretch();
    form->addLayout(band, 2, 1);
    form->addWidget(caption(QStringLiteral("可休日數："), frame), 3, 0);
    form->addWidget(Text2[4], 3, 1, Qt::AlignLeft);
    form->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(grid, 1);
    layout->addWidget(frame);
    layout->addWidget(addCommandBar(tab, page));
    return page;
}

bool Form4::entryMayBeStored(int tab)
{
    std::optional<QString> refusal;
    if (tab == kLeaveTypeTab)
        refusal = LeaveTypeRules::refusal(LeaveTypeRules::LeaveTypeEntry{Text1[0]->text(), Text1[1]->text(), Text1[2]->text()});
    else
        refusal = LeaveTypeRules::refusal(
            LeaveTypeRules::GrantingRuleEntry{Text2[0]->text(), Text2[1]->text(), Text2[2]->text(), Text2[3]->text(), Text2[4]->text()});
    if (!refusal) return true;
    Dialogs::MsgBox(*refusal, Dialogs::Buttons::Ok, Dialogs::Icon::Warning, LeaveTypeRules::kRefusalTitle, this);
    return false;
}

void Form4::runRecordCommand(int tab, int index)
{
    DataControl& data = *Data1[tab];
    if (index == RecordCommand::Store && !entryMayBeStored(tab)) return;
    if (index == RecordCommand::Refresh) {
        // Tab 1 shows the rules whose rule set and leave type exist, until the window loads again.
        if (tab == kRulesTab) data.setRecordSourceWhere(LeaveTypeRules::kRulesTable, LeaveTypeRules::joinedRulesWhere());
        QString error;
        if (!data.Refresh(&error)) {
            Dialogs::MsgBox(error, Dialogs::Buttons::Ok, Dialogs::Icon::Warning, kErrorTitle, this);
            return;
        }
        UpdateCommandState();
        return;
    }
    switch (RunRecordCommand(index, data, this)) {
    case RecordCommandResult::RefreshState: UpdateCommandState(); break;
    case RecordCommandResult::Refused: break;
    case RecordCommandResult::WindowCommand:
        if (index == RecordCommand::Print) jump(QStringLiteral("列印"));
        else if (index == RecordCommand::Exit) close();
        break;
    }
}

void Form4::CtrlCmd0_Click(int Index) { runRecordCommand(kLeaveTypeTab, Index); }

void Form4::CtrlCmd1_Click(int Index) { runRecordCommand(kRulesTab, Index); }
