/*
 * Builds and runs the master-data window: six tabs, each with its own DataControl in Data1, five
 * pages built here and the employee tab handed to EmployeePage. A click on a command bar goes
 * through addCommandBar's lambda to CtrlCmdN_Click and then runRecordCommand, which checks the row
 * before a Store and passes the rest to RunRecordCommand; its result either refreshes the state or
 * prints or closes. TabBound is the shared flag: a tab change or unload clears it, and
 * UpdateCommandState opens the database and binds the current tab's table before setting it again.
 * On the time-slot tab, the hidden fields Text4[6] and Text4[7] carry the combo and option choices
 * to their columns, and showTimeSlotChoices shows them back.
 */
#include "masterdata/Form1.h"

#include "kit/RecordCommandBar.h"
#include "kit/RecordCommandIcons.h"
#include "kit/RowCodeField.h"
#include "masterdata/EmployeePage.h"
#include "masterdata/engine/ShiftRotation.h"
#include "masterdata/engine/TimeSlotRules.h"
#include "platform/controls/CharacterLimit.h"
#include "platform/controls/DataControl.h"
#include "platform/controls/Dialogs.h"
#include "platform/controls/EnterToTab.h"
#include "platform/controls/FieldButton.h"
#include "platform/controls/FormBuilder.h"
#include "platform/controls/Grid.h"
#include "platform/controls/TabControl.h"
#include "platform/controls/TimeField.h"
#include "services/LookupDialog.h"
#include "services/Module1.h"
#include "services/WholeTable.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <vector>

namespace {

using FormBuilder::caption;
using FormBuilder::lineEdit;

}  // namespace

Form1::Form1(QWidget* parent) : WorkingWindow(1, parent)
{
    setObjectName(QStringLiteral("Form1"));
    // The record sources must exist before any page is built, because the page builders bind
    // fields to Data1[tab] and set it as a grid's data source; while the array is still empty
    // those calls would get null.
    for (int k = 0; k < kTabs; ++k) {
        Data1[k] = new DataControl(this);
        Data1[k]->setObjectName(QStringLiteral("Data1_%1").arg(k));
        // k is captured by value, so each source reports its own tab index to Data1_Reposition.
        connect(Data1[k], &DataControl::Reposition, this, [this, k] { Data1_Reposition(k); });
    }

    SSTab1 = new TabControl(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(buildCodeListPage(0, Text1, {QStringLiteral("職稱代碼"), QStringLiteral("職稱")},
                                     {QStringLiteral("TitleNo"), QStringLiteral("Title")},
                                     {QStringLiteral("職稱代碼："), QStringLiteral("職稱：")}, {4, 20}),
                   QStringLiteral("職稱設定"));
    SSTab1->addTab(buildCodeListPage(1, Text2, {QStringLiteral("單位代碼"), QStringLiteral("單位名稱")},
                                     {QStringLiteral("UnitNo"), QStringLiteral("Unit")},
                                     {QStringLiteral("單位代碼："), QStringLiteral("單位名稱：")}, {4, 30}),
                   QStringLiteral("單位設定"));
    SSTab1->addTab(buildCodeListPage(2, Text3, {QStringLiteral("聘雇代碼"), QStringLiteral("聘雇類別")},
                                     {QStringLiteral("WorkNo"), QStringLiteral("WorkType")},
                                     {QStringLiteral("聘雇別代碼："), QStringLiteral("聘雇類別：")}, {4, 14}),
                   QStringLiteral("聘僱類別"));
    SSTab1->addTab(buildTimeSlotPage(), QStringLiteral("時段設定"));
    SSTab1->addTab(buildShiftClassPage(), QStringLiteral("班別設定"));
    SSTab1->addTab(buildEmployeePage(), QStringLiteral("員工資料"));
    // The window opens on the employee tab; the click handler is connected only afterwards.
    SSTab1->setTab(kEmployeeTab);
    connect(SSTab1, &TabControl::Click, this, &Form1::SSTab1_Click);

    StbTool = new RecordStatusBar(this);
    connect(StbTool, &RecordStatusBar::exitClicked, this, &Form1::StbTool_PanelClick);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(SSTab1, 1);
    layout->addWidget(StbTool);
}

RecordCommandBar* Form1::addCommandBar(int tab, QWidget* page)
{
    auto* bar = new RecordCommandBar(page);
    bar->setObjectName(QStringLiteral("CtrlCmd%1").arg(tab));
    CtrlCmd[tab] = bar;
    // Tabs 0 to 3 have their own case; tab 4 and any other index reach CtrlCmd4_Click through the
    // default.
    connect(bar, &RecordCommandBar::Click, this, [this, tab](int index) {
        switch (tab) {
        case 0: CtrlCmd0_Click(index); break;
        case 1: CtrlCmd1_Click(index); break;
        case 2: CtrlCmd2_Click(index); break;
        case 3: CtrlCmd3_Click(index); break;
        default: CtrlCmd4_Click(index); break;
        }
    });
    return bar;
}

QWidget* Form1::buildCodeListPage(int tab, std::array<QLineEdit*, 2>& fields, const QStringList& gridCaptions,
                                  const QStringList& columns, const QStringList& labels,
                                  const std::array<int, 2>& lengths)
{
    auto* page = new QWidget;
    auto* grid = new Grid(page);
    grid->setObjectName(QStringLiteral("TDBGrid2_%1").arg(tab));
    grid->addColumn(gridCaptions.at(0), columns.at(0));
    grid->addColumn(gridCaptions.at(1), columns.at(1));
    grid->setColumnWidth(0, 110);
    grid->setColumnWidth(1, 300);
    grid->setDataSource(Data1[tab]);
    TDBGrid2[tab] = grid;

    auto* frame = new QGroupBox(QStringLiteral("編輯區"), page);
    frame->setObjectName(QStringLiteral("Frame1_%1").arg(tab));
    Frame1[tab] = frame;
    auto* form = new QGridLayout(frame);
    // With the index after it, this gives names such as "Text2_0" and "Text2_1" for the units tab
    // (tab 1).
    const QString arrayName = QStringLiteral("Text%1").arg(tab + 1);
    for (int i = 0; i < 2; ++i) {
        // The code as wide as its widest code; room for the longest name the column takes, at most
        // the frame's width.
        const QString name = QStringLiteral("%1_%2").arg(arrayName).arg(i);
        // The name field's width is 14 pixels per character plus 12, capped at 420: titles (20)
        // get 292, employment types (14) get 208, and units (30) would get 432 but are held to
        // 420.
        fields[i] = i == 0 ? FormBuilder::codeField(frame, name, lengths[i])
                           : lineEdit(frame, name, lengths[i], qMin(420, 14 * lengths[i] + 12));
        if (i == 1) fields[i]->setAlignment(FormBuilder::kNameAlignment);
        form->addWidget(caption(labels.at(i), frame), i, 0);
        form->addWidget(fields[i], i, 1, Qt::AlignLeft);
        // Each field is tied to its column (for example UnitNo and Unit), so moving through the
        // source fills the frame.
        Data1[tab]->bind(fields[i], columns.at(i));
        EnterToTab::install(fields[i]);
    }
    form->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(grid, 1);
    layout->addWidget(frame);
    layout->addWidget(addCommandBar(tab, page));
    return page;
}

QGroupBox* Form1::addEditFramePage(int tab, QWidget* page)
{
    auto* frame = new QGroupBox(page);
    frame->setObjectName(QStringLiteral("Frame1_%1").arg(tab));
    // The frame has no caption; it only groups the fields so that recordTab can hand it over as
    // the edit frame.
    frame->setFlat(true);
    Frame1[tab] = frame;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(frame);
    layout->addStretch();
    layout->addWidget(addCommandBar(tab, page));
    return frame;
}

QWidget* Form1::buildTimeSlotPage()
{
    constexpr int tab = kTimeSlotTab;
    DataControl* data = Data1[tab];
    auto* page = new QWidget;
    QGroupBox* frame = addEditFramePage(tab, page);
    // All eleven fields are first made alike, 34 wide; only the code and name fields are resized
    // below.
    for (int i = 0; i < 11; ++i) Text4[i] = lineEdit(frame, QStringLiteral("Text4_%1").arg(i), 0, 34);
    FormBuilder::sizeToCode(Text4[0], 1);
    Text4[1]->setFixedWidth(150);
    Text4[1]->setAlignment(FormBuilder::kNameAlignment);
    // The hidden fields only carry the option group's and the combo box's choice to their columns.
    Text4[6]->hide();
    Text4[7]->hide();
    static const char* const textColumns[11] = {"TimeNo",  "TimeName", "ElstMin", "Cushion", "Delay",   "Earlier",
                                                "ElstType", "CardType", "Earlier1", "Delay1",  "Cushion1"};
    // The column names follow the field numbers: Text4[6] is ElstType, Text4[7] is CardType, and 8
    // to 10 are the afternoon rules.
    for (int i = 0; i < 11; ++i) data->bind(Text4[i], QString::fromLatin1(textColumns[i]));

    CheckRest = new QCheckBox(QStringLiteral("中途休息"), frame);
    CheckRest->setObjectName(QStringLiteral("CheckRest"));
    data->bind(CheckRest, QStringLiteral("Rest"));

    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("時段："), frame));
    head->addWidget(Text4[0]);
    head->addWidget(Text4[1]);
    head->addSpacing(16);
    head->addWidget(CheckRest);
    head->addStretch();

    auto* cards = new QGroupBox(QStringLiteral("  打卡次數"), frame);
    auto* cardRow = new QHBoxLayout(cards);
    cardRow->setContentsMargins(6, 2, 6, 2);
    // The group gives the buttons ids 0 to 4, and because it is exclusive, only one card count can
    // be checked at a time.
    auto* cardGroup = new QButtonGroup(this);
    static const char16_t* const cardCaptions[5] = {u"免刷卡", u"1卡", u"2卡", u"3卡", u"4卡"};
    for (int i = 0; i < 5; ++i) {
        OptCT[i] = new QRadioButton(QString::fromUtf16(cardCaptions[i]), cards);
        OptCT[i]->setObjectName(QStringLiteral("OptCT_%1").arg(i));
        cardGroup->addButton(OptCT[i], i);
        cardRow->addWidget(OptCT[i]);
        // The handler listens to clicked, which a user's click emits but setChecked does not, so
        // showTimeSlotChoices can check a button without writing back to CardType.
        connect(OptCT[i], &QRadioButton::clicked, this, [this, i] { OptCT_Click(i); });
    }
    cardRow->addStretch();

    // The four punch frames share their rows: punch slots 1 to 4.
    auto punchFrame = [frame](const QString& caption) {
        auto* box = new QGroupBox(caption, frame);
        auto* rows = new QGridLayout(box);
        rows->setContentsMargins(6, 2, 6, 2);
        rows->setVerticalSpacing(2);
        // Every row keeps at least 22 pixels, so the rows line up across the four frames even
        // where a frame leaves rows empty: the start times use only rows 0 and 2, the end times
        // only rows 1 and 3.
        for (int r = 0; r < 4; ++r) rows->setRowMinimumHeight(r, 22);
        return std::pair{box, rows};
    };
    auto [checks, checkRows] = punchFrame(QStringLiteral("  打卡設定"));
    static const char16_t* const punchCaptions[4] = {u"上午上班", u"上午下班", u"下午上班", u"下午下班"};
    for (int i = 0; i < 4; ++i) {
        CheckT[i] = new QCheckBox(QString::fromUtf16(punchCaptions[i]), checks);
        CheckT[i]->setObjectName(QStringLiteral("CheckT_%1").arg(i));
        checkRows->addWidget(CheckT[i], i, 0);
        data->bind(CheckT[i], QStringLiteral("StdC%1").arg(i + 1));
    }
    auto [starts, startRows] = punchFrame(QStringLiteral("  起始時間"));
    auto [standards, standardRows] = punchFrame(QStringLiteral("  標準時間"));
    auto [ends, endRows] = punchFrame(QStringLiteral("  終止時間"));
    static const char* const timeColumns[8] = {"StrIn1", "StrIn3", "StdT1",   "StdT2",
                                               "StdT3",  "StdT4",  "EndOut2", "EndOut4"};
    // Which frame and row each time field stands in.
    const std::array<std::pair<QGroupBox*, int>, 8> places{
        std::pair{starts, 0}, {starts, 2}, {standards, 0}, {standards, 1}, {standards, 2}, {standards, 3}, {ends, 1}, {ends, 3}};
    for (int i = 0; i < 8; ++i) {
        auto* field = new TimeField(places[i].first);
        field->setObjectName(QStringLiteral("TDBTime1_%1").arg(i));
        field->setFixedWidth(72);
        TDBTime1[i] = field;
        // The cast holds because punchFrame gave every box a QGridLayout.
        static_cast<QGridLayout*>(places[i].first->layout())->addWidget(field, places[i].second, 0);
        data->bind(field, QString::fromLatin1(timeColumns[i]));
    }
    auto* punches = new QHBoxLayout;
    punches->addWidget(checks);
    punches->addWidget(starts);
    punches->addWidget(standards);
    punches->addWidget(ends);
    punches->addStretch();

    auto* flexible = new QGroupBox(QStringLiteral("  彈性上班"), frame);
    auto* flexRows = new QGridLayout(flexible);
    flexRows->setContentsMargins(6, 2, 6, 2);
    Combo1 = new QComboBox(flexible);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItems({QStringLiteral("無彈性"), QStringLiteral("至少8小時"), QStringLiteral("上午4小時"),
                      QStringLiteral("下午4小時"), QStringLiteral("上午4 小時,下午4小時")});
    // The list starts with nothing chosen; showTimeSlotChoices sets it from the row.
    Combo1->setCurrentIndex(-1);
    // activated fires only on a user's choice, so setCurrentIndex in showTimeSlotChoices never
    // writes into ElstType.
    connect(Combo1, &QComboBox::activated, this, &Form1::Combo1_Click);
    flexRows->addWidget(caption(QStringLiteral("彈性："), flexible), 0, 0);
    flexRows->addWidget(Text4[2], 0, 1);
    flexRows->addWidget(new QLabel(QStringLiteral("分"), flexible), 0, 2);
    flexRows->addWidget(caption(QStringLiteral("彈性類別："), flexible), 1, 0);
    flexRows->addWidget(Combo1, 1, 1, 1, 3);

    auto* rules = new QGroupBox(QStringLiteral("  打卡規定"), frame);
    auto* ruleRows = new QGridLayout(rules);
    ruleRows->setContentsMargins(6, 2, 6, 2);
    ruleRows->setHorizontalSpacing(3);
    // The morning row holds Cushion, Delay and Earlier (Text4[3] to [5]); the afternoon row holds
    // Cushion1, Delay1 and Earlier1 (Text4[10], [9] and [8]), so both follow the caption order.
    // For a caption c the grid uses columns 1+3c, 2+3c and 3+3c: for c=2 that is columns 7, 8 and
    // 9.
    const std::array<std::array<QLineEdit*, 3>, 2> ruleFields{{{Text4[3], Text4[4], Text4[5]}, {Text4[10], Text4[9], Text4[8]}}};
    static const char16_t* const ruleCaptions[3] = {u"緩衝：", u"遲到：", u"早退："};
    for (int r = 0; r < 2; ++r) {
        ruleRows->addWidget(new QLabel(r == 0 ? QStringLiteral("上午") : QStringLiteral("下午"), rules), r, 0);
        for (int c = 0; c < 3; ++c) {
            ruleRows->addWidget(caption(QString::fromUtf16(ruleCaptions[c]), rules), r, 1 + 3 * c);
            ruleRows->addWidget(ruleFields[r][c], r, 2 + 3 * c);
            ruleRows->addWidget(new QLabel(QStringLiteral("分"), rules), r, 3 + 3 * c);
        }
    }
    auto* lower = new QHBoxLayout;
    lower->addWidget(flexible);
    lower->addWidget(rules);
    lower->addStretch();

    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->setSpacing(3);
    frameLayout->addLayout(head);
    frameLayout->addWidget(cards);
    frameLayout->addLayout(punches);
    frameLayout->addLayout(lower);

    // Tab goes through the page as it is read, group by group, top to bottom and left to right: the
    // fields were made in the order of their numbers, which is not where they stand.
    std::vector<QWidget*> order{Text4[0], Text4[1], CheckRest};
    order.insert(order.end(), OptCT.begin(), OptCT.end());
    order.insert(order.end(), CheckT.begin(), CheckT.end());
    order.insert(order.end(), TDBTime1.begin(), TDBTime1.end());
    order.insert(order.end(), {Text4[2], Combo1, Text4[3], Text4[4], Text4[5], Text4[10], Text4[9], Text4[8]});
    // Each widget is chained to the one before it, so the whole list sets one continuous Tab path.
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
    return page;
}

QWidget* Form1::buildShiftClassPage()
{
    constexpr int tab = kShiftClassTab;
    DataControl* data = Data1[tab];
    auto* page = new QWidget;
    QGroupBox* frame = addEditFramePage(tab, page);
    // Text5[0] is the code, Text5[1] the name, and Text5[2] to [19] the six stages, three fields
    // each.
    for (int i = 0; i < 20; ++i) Text5[i] = lineEdit(frame, QStringLiteral("Text5_%1").arg(i), 0, 40);
    FormBuilder::fitToCode(Text5[0], 3);
    CharacterLimit::set(Text5[1], 14);
    Text5[1]->setFixedWidth(200);
    Text5[1]->setAlignment(FormBuilder::kNameAlignment);
    data->bind(Text5[0], QStringLiteral("ClsNo"));
    data->bind(Text5[1], QStringLiteral("ClassName"));
    Check1 = new QCheckBox(QStringLiteral("國定假日休假"), frame);
    Check1->setObjectName(QStringLiteral("Check1"));
    data->bind(Check1, QStringLiteral("ChkHoli"));

    auto* head = new QHBoxLayout;
    head->addWidget(caption(QStringLiteral("班　　別："), frame));
    head->addWidget(Text5[0]);
    head->addWidget(Text5[1]);
    head->addSpacing(16);
    head->addWidget(Check1);
    head->addStretch();
    auto* rows = new QGridLayout;
    rows->setVerticalSpacing(4);
    for (int stage = 1; stage <= 6; ++stage) {
        const int row = stage - 1;
        // Stage 1 uses Text5[2], [3] and [4]; stage 6 uses Text5[17], [18] and [19].
        QLineEdit* slot = Text5[3 * stage - 1];
        QLineEdit* days = Text5[3 * stage];
        QLineEdit* rest = Text5[3 * stage + 1];
        data->bind(slot, QStringLiteral("TimeNo%1").arg(stage));
        data->bind(days, QStringLiteral("TimeDay%1").arg(stage));
        data->bind(rest, QStringLiteral("TimeRest%1").arg(stage));
        auto* search = new QToolButton(frame);
        search->setObjectName(QStringLiteral("Search_%1").arg(stage - 1));
        search->setIcon(RecordCommandIcons::icon(RecordCommand::Query));
        search->setToolTip(QStringLiteral("時段代碼查詢"));
        search->setFixedSize(22, 22);
        Search[stage - 1] = search;
        FieldButton::attach(search, slot);
        // The button reports stage-1, an index from 0 to 5, which Search_Click maps back to the
        // slot field.
        connect(search, &QToolButton::clicked, this, [this, stage] { Search_Click(stage - 1); });
        rows->addWidget(caption(QStringLiteral("時　　段："), frame), row, 0);
        rows->addWidget(slot, row, 1);
        rows->addWidget(search, row, 2);
        rows->addWidget(new QLabel(QStringLiteral("×"), frame), row, 3);
        rows->addWidget(days, row, 4);
        rows->addWidget(new QLabel(QStringLiteral("天，"), frame), row, 5);
        rows->addWidget(caption(QStringLiteral("休息："), frame), row, 6);
        rows->addWidget(rest, row, 7);
        rows->addWidget(new QLabel(QStringLiteral("天"), frame), row, 8);
    }
    rows->setColumnStretch(9, 1);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(8, 4, 8, 4);
    frameLayout->addLayout(head);
    frameLayout->addLayout(rows);
    // The holiday box stands beside the class name, so Tab comes to it next, not after the
    // sixth stage, where it was made.
    QWidget::setTabOrder(Text5[1], Check1);
    return page;
}

QWidget* Form1::buildEmployeePage()
{
    // The employee page takes tab 5's record source and brings its own command bar, so its signals
    // are routed here instead of through addCommandBar.
    Employees = new EmployeePage(Data1[kEmployeeTab]);
    connect(Employees, &EmployeePage::commandStateChanged, this, &Form1::UpdateCommandState);
    connect(Employees, &EmployeePage::printClicked, this, [this] { jump(QStringLiteral("列印")); });
    connect(Employees, &EmployeePage::exitClicked, this, &Form1::close);
    return Employees;
}

void Form1::Form_Load()
{
    // With the guards and TabBound reset, the state update that follows binds whatever tab is
    // current.
    DateSyncGuard = 0;
    MonthsGuard = false;
    TabBound = false;
    CheckCode = 0;
    UpdateCommandState();
}

void Form1::Form_Unload()
{
    // The record sources hold connections of their own to the file; none outlives the window.
    TabBound = false;
    for (DataControl* data : Data1) data->Close();
    WorkingWindow::Form_Unload();
}

void Form1::selectTab(int tab) { SSTab1->setTab(tab); }

bool Form1::bindTab(int tab)
{
    // The table is bound only if the database opens; the name is "Base0" plus tab+1, for example
    // "Base04" for the time-slot tab (3).
    return Module1::OpenDb() && BindWholeTable(*Data1[tab], QStringLiteral("Base0%1").arg(tab + 1)).ok;
}

RecordTab Form1::recordTab(int tab) const
{
    RecordTab record;
    // The employee page builds its own RecordTab, so the one declared above is not used for this
    // tab.
    if (tab == kEmployeeTab) return Employees->recordTab();
    record.data = Data1[tab];
    // Only tabs 0 to 4 have a command bar, an edit frame and a code field to report.
    if (tab < kEmployeeTab) {
        record.commands = CtrlCmd[tab];
        record.table = &RecordCommandTables::Records();
        record.editFrame = Frame1[tab];
        record.firstField = codeFields()[tab];
    }
    return record;
}

void Form1::UpdateCommandState()
{
    const int tab = SSTab1->Tab();
    if (!TabBound) {
        // If the bind fails, TabBound stays false, so the next call tries again; the record state
        // is not shown in the meantime.
        if (!bindTab(tab)) {
            showDbFailure();
            return;
        }
        TabBound = true;
    }
    // This runs whatever tab is current, reading the time-slot fields each time.
    showTimeSlotChoices();
    ShowRecordState(recordTab(tab), tab, SSTab1, StbTool);
}

std::array<QLineEdit*, 5> Form1::codeFields() const { return {Text1[0], Text2[0], Text3[0], Text4[0], Text5[0]}; }

bool Form1::rowMayBeStored(int tab)
{
    // The table is picked by tab index, 0 to 4, matching the order of codeFields; only the command
    // bars of those tabs reach this point.
    static constexpr std::array<CodeTable, 5> kCodeTables{CodeTable::Title, CodeTable::Unit, CodeTable::EmploymentType,
                                                          CodeTable::TimeSlot, CodeTable::ShiftClass};
    // The code is checked first; the page's own checks run only once the code is accepted.
    if (!AcceptRowCode(kCodeTables[tab], codeFields()[tab], *Data1[tab], this)) return false;
    if (tab == kTimeSlotTab) return timeSlotMayBeStored();
    if (tab == kShiftClassTab) return shiftClassMayBeStored();
    return true;
}

void Form1::runRecordCommand(int tab, int index)
{
    // Only Store is checked first; every other command goes straight to RunRecordCommand.
    if (index == RecordCommand::Store && !rowMayBeStored(tab)) return;
    const RecordCommandResult result = RunRecordCommand(index, *Data1[tab], this);
    if (result == RecordCommandResult::RefreshState) {
        UpdateCommandState();
    } else if (result == RecordCommandResult::WindowCommand) {
        if (index == RecordCommand::Print) jump(QStringLiteral("列印"));
        if (index == RecordCommand::Exit) close();
    }
}

void Form1::CtrlCmd0_Click(int Index) { runRecordCommand(0, Index); }
void Form1::CtrlCmd1_Click(int Index) { runRecordCommand(1, Index); }
void Form1::CtrlCmd2_Click(int Index) { runRecordCommand(2, Index); }

void Form1::CtrlCmd3_Click(int Index) { runRecordCommand(kTimeSlotTab, Index); }
void Form1::CtrlCmd4_Click(int Index) { runRecordCommand(kShiftClassTab, Index); }

void Form1::Data1_Reposition(int Index)
{
    // Moves in another tab's source, or before the current tab is bound, do not touch the counter.
    if (!TabBound || Index != SSTab1->Tab()) return;
    StbTool->showCounter(Data1[Index]->AbsolutePosition(), Data1[Index]->RecordCount());
    // After a move, the options and the list are set again from the new row's hidden fields.
    if (Index == kTimeSlotTab) showTimeSlotChoices();
}

void Form1::SSTab1_Click(int)
{
    // Clearing the flag makes UpdateCommandState bind the newly chosen tab's table.
    TabBound = false;
    UpdateCommandState();
}

void Form1::StbTool_PanelClick() { close(); }

// The button's index, 0 to 4, becomes the CardType text, "0" to "4".
void Form1::OptCT_Click(int Index) { Text4[7]->setText(QString::number(Index)); }

void Form1::Combo1_Click(int position)
{
    // A position of -1 (nothing chosen) is never written into ElstType.
    if (position >= 0) Text4[6]->setText(QString::number(position));
}

void Form1::Search_Click(int Index)
{
    // Index 0 fills Text5[2], stage 1's time slot; index 5 fills Text5[17].
    if (const std::optional<QString> code = LookupDialog::Show(Lookup::TimeNo, this))
        Text5[3 * Index + 2]->setText(*code);
}

void Form1::showTimeSlotChoices()
{
    // The options and the list show what the row holds, nothing when it holds nothing, so that a
    // new slot is never stored with a choice it only appeared to have.
    const int card = TimeSlotRules::choiceIndex(Text4[7]->text(), TimeSlotRules::kCardTypes);
    QButtonGroup* group = OptCT[0]->group();
    // A negative index means the text matched no choice, so whatever button is checked is cleared.
    if (card >= 0) {
        OptCT[card]->setChecked(true);
    } else if (QAbstractButton* checked = group->checkedButton()) {
        // An exclusive group will not let its checked button be unchecked, so exclusivity is
        // turned off just around the uncheck.
        group->setExclusive(false);
        checked->setChecked(false);
        group->setExclusive(true);
    }
    // A result of -1 here leaves the list with nothing chosen.
    Combo1->setCurrentIndex(TimeSlotRules::choiceIndex(Text4[6]->text(), TimeSlotRules::kFlexibleTypes));
}

bool Form1::timeSlotMayBeStored()
{
    TimeSlotRules::Entry entry;
    entry.cardType = Text4[7]->text();
    entry.elstType = Text4[6]->text();
    // The order (flexible minutes, then the morning and afternoon cushion, delay and early-leave)
    // must match entry.minutes and TimeSlotRules::minuteFieldNames index by index.
    const std::array<QLineEdit*, 7> minutes{Text4[2], Text4[3], Text4[4], Text4[5], Text4[10], Text4[9], Text4[8]};
    for (std::size_t i = 0; i < minutes.size(); ++i) entry.minutes[i] = minutes[i]->text();
    for (std::size_t i = 0; i < TDBTime1.size(); ++i) {
        // Each time is recorded both as having a value and as having something typed, so the rules
        // can tell these two apart.
        entry.timeGiven[i] = !TDBTime1[i]->isNull();
        entry.timeTyped[i] = TDBTime1[i]->hasEntry();
    }
    const std::optional<QString> refusal = TimeSlotRules::refusal(entry);
    if (!refusal) return true;
    Dialogs::showError(this, *refusal);
    // The message names its field in 【】: the focus goes there to correct it.
    std::vector<std::pair<QString, QWidget*>> named{{QStringLiteral("打卡次數"), OptCT[0]},
                                                    {QStringLiteral("彈性類別"), Combo1}};
    for (std::size_t i = 0; i < TDBTime1.size(); ++i) named.emplace_back(TimeSlotRules::timeFieldNames()[i], TDBTime1[i]);
    for (std::size_t i = 0; i < minutes.size(); ++i) named.emplace_back(TimeSlotRules::minuteFieldNames()[i], minutes[i]);
    // The names are tried in order (card count, flexible type, times, minutes), and the first one
    // found in the message gets the focus.
    for (const auto& [name, field] : named) {
        if (!refusal->contains(QStringLiteral("【%1】").arg(name))) continue;
        field->setFocus(Qt::OtherFocusReason);
        break;
    }
    return false;
}

bool Form1::shiftClassMayBeStored()
{
    // Each stage's working days are checked before its rest days, and the first refusal stops the
    // check with the focus on that field; for stage 2 that is Text5[6] against TimeDay2, then
    // Text5[7] against TimeRest2.
    for (int stage = 1; stage <= 6; ++stage) {
        const std::pair<QLineEdit*, QString> counts[] = {{Text5[3 * stage], QStringLiteral("TimeDay%1").arg(stage)},
                                                         {Text5[3 * stage + 1], QStringLiteral("TimeRest%1").arg(stage)}};
        for (const auto& [field, column] : counts) {
            const std::optional<QString> refusal = stageDaysRefusal(column, field->text());
            if (!refusal) continue;
            Dialogs::showError(this, *refusal);
            field->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}
