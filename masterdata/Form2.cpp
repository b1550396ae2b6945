/*
 * Builds a three-tab window: a month calendar where a double-click marks or unmarks a holiday in
 * the database, a schedule tab that generates schedule rows for ranges of employees, classes and
 * dates and queries Rule03 into a paged grid, and a day-change tab that lists the employees
 * scheduled on one day and saves a day off or a time slot for those chosen. The constructor makes
 * all eleven Combo2 choosers first, and the tab builders then move them into their frames by
 * index. Form_Load fills the calendar, the grid and the choosers from the shared connection. Each
 * command checks its date pairs through DatePairs before it touches the database and reports
 * failures through warn.
 */
#include "masterdata/Form2.h"

#include "kit/BatchEmployees.h"
#include "kit/CodeNameChooser.h"
#include "kit/EmployeePickerLists.h"
#include "kit/RecordStatusBar.h"
#include "kit/engine/CodeNameItems.h"
#include "kit/engine/ColumnLengths.h"
#include "masterdata/engine/HolidayCalendar.h"
#include "masterdata/engine/ScheduleDayChange.h"
#include "masterdata/engine/ScheduleGeneration.h"
#include "masterdata/engine/ScheduleQuery.h"
#include "platform/controls/DataControl.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/Dialogs.h"
#include "platform/controls/FormBuilder.h"
#include "platform/controls/Grid.h"
#include "platform/controls/MaskedField.h"
#include "platform/controls/MonthCalendar.h"
#include "platform/controls/RocDatePairs.h"
#include "platform/controls/TabControl.h"
#include "platform/data/SqlValue.h"
#include "platform/values/RocDate.h"
#include "services/Module1.h"
#include "services/WholeTable.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {


// The hourglass for as long as a command runs, whichever way it ends.
class Hourglass {
public:
    Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QApplication::restoreOverrideCursor(); }
};

constexpr auto caption = FormBuilder::plainCaption;

// The characters of the codes each chooser takes: employees (0, 1, 4, 5), classes (2, 3) and time
// slots (6 to 10).
int codeLengthOf(int box)
{
    if (box == 0 || box == 1 || box == 4 || box == 5) return BatchEmployees::kEmpNoColumnLength;
    // Any other index, including 6 to 10, gets the time slot length; for example box 8 gets
    // ColumnLengths::kTimeNo.
    return box == 2 || box == 3 ? ColumnLengths::kClsNo : ColumnLengths::kTimeNo;
}

}  // namespace

Form2::Form2(QWidget* parent) : WorkingWindow(2, parent)
{
    setObjectName(QStringLiteral("Form2"));
    // DatePairs must exist before any tab builder runs, because addDatePair registers each field
    // and picker with it; it also receives the address of CheckCode.
    DatePairs = new RocDatePairs(RocDatePairs::Variation::CalendarWindow, &CheckCode, this);
    // The choosers start as children of the window, and buildRangeFrame and buildDayChangeTab
    // reparent them later, so these indexes must be filled before any tab is built.
    for (int i = 0; i < static_cast<int>(Combo2.size()); ++i) {
        Combo2[i] = new QComboBox(this);
        Combo2[i]->setObjectName(QStringLiteral("Combo2_%1").arg(i));
        CodeNameChooser::attach(Combo2[i], codeLengthOf(i));
    }
    // The range texts a user starts from; filling the lists keeps them.
    const std::pair<int, QString> defaults[] = {{0, "000000"}, {1, "ZZZZZZ"}, {2, "0000"}, {3, "ZZZZ"},
                                                {4, "000000"}, {5, "ZZZZZZ"}, {7, "Z"}, {9, "Z"}};
    // Boxes 6, 8 and 10 get no starting text; for the time slots only the upper bounds 7 and 9
    // start at "Z".
    for (const auto& [i, text] : defaults) Combo2[i]->setEditText(text);

    SSTab1 = new TabControl(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // The tabs are added in the order selectTab indexes them: 0 calendar, 1 schedule, 2 day
    // change.
    SSTab1->addTab(buildCalendarTab(), QStringLiteral("行事曆"));
    SSTab1->addTab(buildScheduleTab(), QStringLiteral("排班作業"));
    SSTab1->addTab(buildDayChangeTab(), QStringLiteral("修改班表"));

    // Nothing in this window lowers the exit panel: no row is ever pending here.
    StbTool = new RecordStatusBar(this);
    // Only the exit panel closes the window, and only while it is raised; see StbTool_PanelClick.
    connect(StbTool, &StatusBar::PanelClick, this, &Form2::StbTool_PanelClick);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(SSTab1, 1);
    layout->addWidget(StbTool);
}

void Form2::addDatePair(int k, QWidget* parent)
{
    Mk2[k] = new MaskedField(parent);
    Mk2[k]->setFixedWidth(78);
    Mk2[k]->setObjectName(QStringLiteral("Mk2_%1").arg(k));
    TDBD2[k] = new DatePicker(parent);
    TDBD2[k]->setObjectName(QStringLiteral("TDBD2_%1").arg(k));
    // Registering under index k lets AcceptDates compare field k with picker k when a command
    // names that index.
    DatePairs->addPair(k, Mk2[k], TDBD2[k]);
}

QWidget* Form2::buildCalendarTab()
{
    auto* page = new QWidget;
    TDBC1 = new MonthCalendar(page);
    TDBC1->setObjectName(QStringLiteral("TDBC1"));
    TDBC1->setToolTip(QStringLiteral("利用滑鼠左鍵快點兩下（設定 / 取消），該日是否為放假日"));
    connect(TDBC1, &MonthCalendar::DblClick, this, &Form2::TDBC1_DblClick);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(TDBC1);
    return page;
}

QGroupBox* Form2::buildRangeFrame(const QString& title, const RangeFrame& ranges, QWidget* page)
{
    auto* frame = new QGroupBox(title, page);
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setVerticalSpacing(1);
    // These choosers come from the constructor, so they are moved into the frame here before the
    // grid places them.
    for (int box : ranges.boxes) Combo2[box]->setParent(frame);
    addDatePair(ranges.firstPair, frame);
    addDatePair(ranges.firstPair + 1, frame);
    const int pair = ranges.firstPair;
    // The employees' bounds, each as wide as the widest code, one above the other; the dates' and
    // the last range's side by side.
    grid->addWidget(caption(QStringLiteral("員工代號："), frame), 0, 0);
    // Spanning three columns keeps the wide employee box from setting the width of column 1, which
    // the date fields share.
    grid->addWidget(Combo2[ranges.boxes[0]], 0, 1, 1, 3, Qt::AlignLeft);
    grid->addWidget(FormBuilder::caption(QStringLiteral("～"), frame), 1, 0);
    grid->addWidget(Combo2[ranges.boxes[1]], 1, 1, 1, 3, Qt::AlignLeft);
    const std::pair<QString, std::array<QList<QWidget*>, 2>> rows[] = {
        {QStringLiteral("日    期："), {QList<QWidget*>{Mk2[pair], TDBD2[pair]}, QList<QWidget*>{Mk2[pair + 1], TDBD2[pair + 1]}}},
        {ranges.lastCaption, {QList<QWidget*>{Combo2[ranges.boxes[2]]}, QList<QWidget*>{Combo2[ranges.boxes[3]]}}},
    };
    // Rows 0 and 1 hold the employee bounds, so the date row and the last range take rows 2 and 3.
    int row = 2;
    for (const auto& [text, bounds] : rows) {
        grid->addWidget(caption(text, frame), row, 0);
        for (int side = 0; side < 2; ++side) {
            auto* bound = new QHBoxLayout;
            for (QWidget* w : bounds[side]) bound->addWidget(w);
            // The from bound goes in column 1 and the to bound in column 3, with the tilde label
            // put in column 2 between them.
            grid->addLayout(bound, row, 1 + 2 * side);
        }
        grid->addWidget(new QLabel(QStringLiteral("～   "), frame), row, 2);
        ++row;
    }
    // The command below the ranges, so that the schedule grid beside them has room for its columns.
    grid->addWidget(ranges.command, row, 3, Qt::AlignRight);
    ranges.command->setParent(frame);
    // Row by row, from bound to bound, then the command: the boxes were made before the frame, so
    // the order they were made in is not the order they are read in.
    QWidget* const order[] = {Combo2[ranges.boxes[0]], Combo2[ranges.boxes[1]], Mk2[pair], Mk2[pair + 1],
                              Combo2[ranges.boxes[2]], Combo2[ranges.boxes[3]], ranges.command};
    // Seven widgets give six links; the pickers are left out, so Tab goes from one date field
    // straight to the next.
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    return frame;
}

QWidget* Form2::buildScheduleTab()
{
    auto* page = new QWidget;
    CmdCal = new QPushButton(QStringLiteral("產生班別表"));
    CmdCal->setObjectName(QStringLiteral("CmdCal"));
    connect(CmdCal, &QPushButton::clicked, this, &Form2::CmdCal_Click);
    // The generation frame uses boxes 0 to 3 and date pairs 0 and 1, with classes as its last
    // range.
    QGroupBox* generation = buildRangeFrame(QStringLiteral("排班條件設定"), {{0, 1, 2, 3}, 0, QStringLiteral("班    別："), CmdCal}, page);
    CmdQuery = new QPushButton(QStringLiteral("開始查詢"));
    CmdQuery->setObjectName(QStringLiteral("CmdQuery"));
    connect(CmdQuery, &QPushButton::clicked, this, &Form2::CmdQuery_Click);
    // The query frame uses boxes 4 to 7 and date pairs 2 and 3, with time slots as its last range;
    // CmdQuery reads exactly these.
    QGroupBox* query = buildRangeFrame(QStringLiteral("查詢班表條件設定"), {{4, 5, 6, 7}, 2, QStringLiteral("時    段："), CmdQuery}, page);

    // The data source belongs to the window, not the page, and Form_Unload closes it.
    Data1 = new DataControl(this);
    Data1->setPaged(true);  // the whole schedule runs to hundreds of thousands of rows
    connect(Data1, &DataControl::Reposition, this, &Form2::Data1_Reposition);
    TDBG1 = new Grid(page);
    TDBG1->setObjectName(QStringLiteral("TDBG1"));
    TDBG1->addColumn(QStringLiteral("日期"), QStringLiteral("YMD")).setNumberFormat(QStringLiteral("Short Date"));
    TDBG1->addColumn(QStringLiteral("員工碼"), QStringLiteral("EmpNo"));
    TDBG1->addColumn(QStringLiteral("時段"), QStringLiteral("TimeNo"));
    TDBG1->setDataSource(Data1);
    // Each column as wide as its values (the grid fits them), the last one taking what is left.
    TDBG1->horizontalHeader()->setStretchLastSection(true);
    // The three columns in full at the window's fixed size: a date, a ten-character code, a slot.
    const QFontMetrics metrics = TDBG1->fontMetrics();
    // The width comes from the grid's font, so it grows with a larger font instead of being fixed
    // in pixels.
    TDBG1->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("2026/12/31123456789012時段")) + 48);
    TDBG1->verticalHeader()->hide();

    auto* left = new QVBoxLayout;
    left->addWidget(generation);
    left->addWidget(query);
    left->addStretch();
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    // The range frames get three parts of the width and the grid two.
    layout->addLayout(left, 3);
    layout->addWidget(TDBG1, 2);
    return page;
}

QWidget* Form2::buildDayChangeTab()
{
    auto* page = new QWidget;
    auto* filter = new QGroupBox(QStringLiteral("設定班別人員篩選條件"), page);
    auto* f = new QGridLayout(filter);
    f->setContentsMargins(4, 2, 4, 2);
    // Date pair 4 is the only one on this tab; Command2 and Command3 both validate and read it.
    addDatePair(4, filter);
    Combo2[8]->setParent(filter);
    Combo2[9]->setParent(filter);
    f->addWidget(caption(QStringLiteral("日    期："), filter), 0, 0);
    auto* day = new QHBoxLayout;
    day->addWidget(Mk2[4]);
    day->addWidget(TDBD2[4]);
    day->addStretch();
    f->addLayout(day, 0, 1, 1, 3);
    f->addWidget(caption(QStringLiteral("時    段："), filter), 1, 0);
    f->addWidget(Combo2[8], 1, 1);
    f->addWidget(new QLabel(QStringLiteral("～"), filter), 1, 2);
    f->addWidget(Combo2[9], 1, 3);
    Command2 = new QPushButton(QStringLiteral("確定"), filter);
    Command2->setObjectName(QStringLiteral("Command2"));
    f->addWidget(Command2, 0, 4, 2, 1);
    connect(Command2, &QPushButton::clicked, this, &Form2::Command2_Click);

    List1 = new QListWidget(page);
    List1->setObjectName(QStringLiteral("List1"));
    List2 = new QListWidget(page);
    List2->setObjectName(QStringLiteral("List2"));
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    const QString captions[] = {QStringLiteral(">"), QStringLiteral(">>"), QStringLiteral("<"), QStringLiteral("<<")};
    for (int i = 0; i < 4; ++i) {
        CMDCTRL[i] = new QPushButton(captions[i], page);
        CMDCTRL[i]->setObjectName(QStringLiteral("CMDCTRL_%1").arg(i));
        CMDCTRL[i]->setFixedWidth(36);
        buttons->addWidget(CMDCTRL[i]);
    }
    buttons->addStretch();
    for (int i = 0; i < 2; ++i) {
        Label3[i] = new QLabel(page);
        Label3[i]->setObjectName(QStringLiteral("Label3_%1").arg(i));
    }
    // The picker object owns the moves between the two lists and the two counters; the window only
    // clears, fills and reads the chosen codes.
    Pickers = new EmployeePickerLists(List1, List2, CMDCTRL, Label3[0], Label3[1], this);

    auto* remaining = new QVBoxLayout;
    remaining->addWidget(List1);
    auto* remainingCount = new QHBoxLayout;
    remainingCount->addWidget(caption(QStringLiteral("剩餘人數："), page));
    remainingCount->addWidget(Label3[0]);
    remainingCount->addStretch();
    remaining->addLayout(remainingCount);
    auto* chosen = new QVBoxLayout;
    chosen->addWidget(List2);
    auto* chosenCount = new QHBoxLayout;
    chosenCount->addWidget(caption(QStringLiteral("選取人數："), page));
    chosenCount->addWidget(Label3[1]);
    chosenCount->addStretch();
    chosen->addLayout(chosenCount);
    auto* lists = new QHBoxLayout;
    lists->addLayout(remaining);
    lists->addLayout(buttons);
    lists->addLayout(chosen);

    auto* slot = new QGroupBox(QStringLiteral("時段設定"), page);
    auto* s = new QHBoxLayout(slot);
    s->setContentsMargins(4, 2, 4, 2);
    Option1[0] = new QRadioButton(QStringLiteral("放假"), slot);
    Option1[1] = new QRadioButton(QStringLiteral("上班"), slot);
    for (int i = 0; i < 2; ++i) Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
    // Day off is the default, so the slot caption and Combo2[10] start hidden, matching what
    // Option1_Click does for this state.
    Option1[0]->setChecked(true);
    Lb1_5 = new QLabel(QStringLiteral("時段："), slot);
    Lb1_5->setObjectName(QStringLiteral("Lb1_5"));
    Combo2[10]->setParent(slot);
    Lb1_5->hide();
    Combo2[10]->hide();
    Command3 = new QPushButton(QStringLiteral("儲存設定"), slot);
    Command3->setObjectName(QStringLiteral("Command3"));
    for (QWidget* w : std::initializer_list<QWidget*>{Option1[0], Option1[1], Lb1_5, Combo2[10]}) s->addWidget(w);
    s->addStretch();
    s->addWidget(Command3);
    // Both buttons share one handler, which looks only at whether Option1[1] is checked.
    for (QRadioButton* option : Option1) connect(option, &QRadioButton::clicked, this, &Form2::Option1_Click);
    connect(Command3, &QPushButton::clicked, this, &Form2::Command3_Click);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(filter);
    layout->addLayout(lists, 1);
    layout->addWidget(slot);
    return page;
}

void Form2::Form_Load()
{
    // Without a connection nothing is loaded, and no message is shown from here.
    if (!openSharedConnection()) return;
    // Each step runs only if the ones before it succeeded, and a single failure message covers all
    // three.
    bool ok = loadHolidays();
    if (ok) ok = BindWholeTable(*Data1, QStringLiteral("Rule03")).ok;
    if (ok) ok = loadLists();
    if (!ok) showDbFailure();
}

void Form2::Form_Unload()
{
    // The schedule grid's source holds a connection of its own to the file; it goes with the window.
    Data1->Close();
    WorkingWindow::Form_Unload();
}

void Form2::selectTab(int tab) { SSTab1->setTab(tab); }

void Form2::dressHolidayGroup()
{
    // This runs again before each double-click update, so the group is set up and coloured before
    // dates are added to it.
    DayGroup& group = TDBC1->dayGroups().Add(kHolidayGroup, QStringLiteral("放假日"));
    group.setBackColor(QColor(Qt::red));
    group.setForeColor(QColor(Qt::white));
    group.setDisplay(true);
}

bool Form2::loadHolidays()
{
    // Redraw stays off while the dates are added and is turned back on even when the read fails.
    TDBC1->setRedraw(false);
    dressHolidayGroup();
    const ValueOutcome<QList<QDate>> holidays = HolidayCalendar::ReadHolidays(Module1::session.Db);
    if (holidays) {
        DayGroup* group = TDBC1->dayGroups().Item(kHolidayGroup);
        for (const QDate& day : *holidays) group->addDate(day);
        // The current group is set and the calendar moved to today only after a successful read.
        TDBC1->setCurrentDayGroup(kHolidayGroup);
        TDBC1->setValue(QDate::currentDate());
    }
    TDBC1->setRedraw(true);
    return holidays.ok;
}

bool Form2::loadLists()
{
    struct Source {
        QString sql;
        QList<int> boxes;
    };
    const Source sources[] = {
        {QStringLiteral("SELECT EmpNo, EmpName FROM Base06 WHERE LeaveDate IS NULL ORDER BY rowid"), {0, 1, 4, 5}},
        {QStringLiteral("SELECT ClsNo, ClassName FROM Base05 ORDER BY rowid"), {2, 3}},
        {QStringLiteral("SELECT TimeNo, TimeName FROM Base04 ORDER BY rowid"), {6, 7, 8, 9, 10}},
    };
    for (const Source& source : sources) {
        QString error;
        const SqlRows rows = Module1::session.Db.query(source.sql, {}, &error);
        // The first failing query stops the loop; choosers filled by earlier sources keep their
        // new items.
        if (!error.isEmpty()) return false;
        QList<QPair<QString, QString>> items;
        // Column 0 is the code and column 1 the name, as both positions in each SELECT above are
        // ordered.
        for (const QVariantList& row : rows) items.append({SqlValue::toText(row[0]), SqlValue::toText(row[1])});
        QList<QComboBox*> boxes;
        // One query feeds several choosers; the employee list, for example, fills boxes 0, 1, 4
        // and 5.
        for (int box : source.boxes) boxes.append(Combo2[box]);
        CodeNameChooser::fill(boxes, items);
    }
    return true;
}

void Form2::StbTool_PanelClick(StatusPanel* panel)
{
    // A null panel or a lowered exit panel does nothing.
    if (panel && panel->Index() == RecordStatusBar::kExitPanel && panel->Bevel() == StatusPanel::Raised) close();
}

void Form2::Data1_Reposition()
{
    // The counter follows the grid's source each time its current record moves.
    StbTool->showCounter(Data1->AbsolutePosition(), Data1->RecordCount());
}

void Form2::warn(const QString& text)
{
    Dialogs::MsgBox(text, Dialogs::Buttons::Ok, Dialogs::Icon::None, MessageTexts::kWarningTitle, this);
}

void Form2::TDBC1_DblClick()
{
    const QDate day = TDBC1->Value();
    // The toggle is saved first, and the calendar changes only after it succeeds.
    const ValueOutcome<HolidayCalendar::Toggled> toggled = HolidayCalendar::ToggleHoliday(Module1::session.Db, day);
    if (!toggled) {
        TDBC1->setRedraw(true);
        warn(QStringLiteral("放假日設定失敗：%1").arg(toggled.message));
        return;
    }
    dressHolidayGroup();
    DayGroup* group = TDBC1->dayGroups().Item(kHolidayGroup);
    // A newly marked day is added alone; an unmarked day is handled by rebuilding the group from
    // the table.
    if (*toggled == HolidayCalendar::Toggled::Marked) {
        group->addDate(day);
    } else {
        const ValueOutcome<QList<QDate>> holidays = HolidayCalendar::ReadHolidays(Module1::session.Db);
        if (holidays) {
            TDBC1->setRedraw(false);
            group->clearDates();
            for (const QDate& holiday : *holidays) group->addDate(holiday);
        } else {
            // If the reread fails, the group keeps its old dates, including the one just unmarked.
            warn(QStringLiteral("放假日設定失敗：%1").arg(holidays.message));
        }
    }
    TDBC1->setRedraw(true);
}

bool Form2::datesAccepted(std::initializer_list<int> pairs, const QString& warning)
{
    // A field whose text is not the picker's date would let the command run on the picker's
    // last valid date, which the user no longer sees.
    return DatePairs->AcceptDates(this, warning, pairs);
}

void Form2::CmdCal_Click()
{
    const QDate start = TDBD2[0]->Value(), end = TDBD2[1]->Value();
    if (!datesAccepted({0, 1}, kGenerationDatesText)) return;
    // Even accepted dates can be invalid here, and generation then warns with its own date text.
    if (!start.isValid() || !end.isValid()) {
        warn(kGenerationDatesText);
        return;
    }
    ScheduleGenerationResult result;
    {
        Hourglass hourglass;
        result = GenerateSchedule(Module1::session.Db, {Combo2[0]->currentText(), Combo2[1]->currentText(),
                                                Combo2[2]->currentText(), Combo2[3]->currentText(), start, end});
    }
    if (!result.ok) {
        warn(QStringLiteral("排班表產生失敗,資料未變更：%1").arg(result.message));
        return;
    }
    // The success message comes first, and then the grid is refreshed so it shows the new rows
    // under its current filter.
    warn(kGeneratedText);
    QString error;
    if (!Data1->Refresh(&error)) warn(QStringLiteral("班表讀取失敗：%1").arg(error));
}

void Form2::CmdQuery_Click()
{
    if (!datesAccepted({2, 3}, RocDatePairs::kInvalidDateText)) return;
    // Six range texts and two dates become one filter with its parameters, which replaces the
    // grid's source below.
    const ScheduleQuery::Condition condition = ScheduleQuery::conditionOf(
        {Combo2[4]->currentText(), Combo2[5]->currentText(), TDBD2[2]->Value(), TDBD2[3]->Value(),
         Combo2[6]->currentText(), Combo2[7]->currentText()});
    bool ok = false;
    QString error;
    {
        Hourglass hourglass;
        Data1->setRecordSourceWhere(QStringLiteral("Rule03"), condition.whereAndOrder, condition.params);
        ok = Data1->Refresh(&error);
        if (ok && Data1->RecordCount() > 0) {
            Data1->MoveLast();
            Data1->MoveFirst();
        }
    }
    // A query error is reported first; an empty result is only reported when the query succeeded.
    if (!ok)
        warn(QStringLiteral("班表查詢失敗：%1").arg(error));
    else if (Data1->RecordCount() == 0)
        warn(kNotFoundText);
}

void Form2::Command2_Click()
{
    // The day-off option is restored and the lists are emptied before reading, so a failed read
    // leaves no employees from an earlier day.
    Option1[0]->setChecked(true);
    Option1_Click();
    Pickers->clear();
    if (!datesAccepted({4}, RocDatePairs::kInvalidDateText)) return;
    const auto employees = ScheduleDayChange::ScheduledOn(Module1::session.Db, TDBD2[4]->Value(), Combo2[8]->currentText(),
                                                          Combo2[9]->currentText());
    if (!employees) {
        warn(QStringLiteral("人員讀取失敗：%1").arg(employees.message));
        return;
    }
    std::vector<EmployeePickerLists::Entry> entries;
    entries.reserve(employees->size());
    for (const ScheduledEmployee& e : *employees)
        entries.push_back({e.empNo, e.empNo + '-' + CodeNameItems::isolated(e.empName) + '-' + e.timeNo});
    Pickers->fill(entries);
}

void Form2::Option1_Click()
{
    const bool work = Option1[1]->isChecked();
    // Clearing the slot text matters because Command3 saves an empty slot for a day off.
    if (!work) Combo2[10]->setEditText(QString());
    Lb1_5->setVisible(work);
    Combo2[10]->setVisible(work);
}

void Form2::Command3_Click()
{
    // The codes come from the chosen list, and an empty choice stops before the date is checked.
    const QStringList empNos = Pickers->chosenCodes();
    if (empNos.isEmpty()) {
        warn(kNoEmployeeText);
        return;
    }
    if (!datesAccepted({4}, RocDatePairs::kInvalidDateText)) return;
    // The slot stays empty for a day off and is filled only when work is chosen.
    QString timeNo;
    if (Option1[1]->isChecked()) {
        timeNo = Combo2[10]->currentText();
        const ValueOutcome<bool> known = ScheduleDayChange::TimeSlotExists(Module1::session.Db, timeNo);
        // A failed query and an unknown slot are two different cases: the first reports the
        // database message, the second asks for another code and focuses the box.
        if (!known) {
            warn(QStringLiteral("班表修改失敗：%1").arg(known.message));
            return;
        }
        if (!*known) {
            warn(kNoTimeSlotText);
            Combo2[10]->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    const ScheduleDayChange::Result result = ScheduleDayChange::ChangeDay(Module1::session.Db, TDBD2[4]->Value(), empNos, timeNo);
    if (!result.ok) warn(QStringLiteral("班表修改失敗,資料未變更：%1").arg(result.message));
}
