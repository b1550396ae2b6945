// The frame of the leave window: its tabs, loading and unloading, the state routine, the exit
// panel, the lookup buttons and the grids' translations.
#include "leave/Form4.h"

#include "kit/BatchEmployees.h"
#include "kit/CodeNames.h"
#include "kit/RecordCommandBar.h"
#include "kit/RecordCommandIcons.h"
#include "leave/engine/Form4Settings.h"
#include "platform/controls/DataControl.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/Dialogs.h"
#include "platform/controls/EnterToTab.h"
#include "platform/controls/FieldButton.h"
#include "platform/controls/FormBuilder.h"
#include "platform/controls/Grid.h"
#include "platform/controls/MaskedField.h"
#include "platform/controls/RocDatePairs.h"
#include "platform/controls/TabControl.h"
#include "services/LookupDialog.h"
#include "services/Module1.h"
#include "services/WholeTable.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

// Creates one record source per tab, plus Data2, before the tabs are built. The order of addTab
// below fixes the tab indexes kLeaveTypeTab to kHoursTab.
Form4::Form4(QWidget* parent) : WorkingWindow(4, parent)
{
    setObjectName(QStringLiteral("Form4"));
    for (int k = 0; k < kTabs; ++k) {
        Data1[k] = new DataControl(this);
        Data1[k]->setObjectName(QStringLiteral("Data1_%1").arg(k));
    }
    Data2 = new DataControl(this);
    Data2->setObjectName(QStringLiteral("Data2_0"));
    // The applications and their days grow by the year: whole, they are read a page at a time.
    for (DataControl* data : {Data1[kApplicationTab], Data1[kBrowseTab], Data2}) data->setPagedWhole(true);
    DatePairs = new RocDatePairs(RocDatePairs::Variation::LeaveWindow, &CheckCode, this);
    DatePairs->setObjectName(QStringLiteral("DatePairs"));
    // Only pair 4, the end of the hours query's period, runs the query when a date is taken.
    connect(DatePairs, &RocDatePairs::DateTaken, this, [this](int k) {
        if (k == 4) RunHoursQuery();
    });

    SSTab1 = new TabControl(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(buildLeaveTypeTab(), QStringLiteral("假別設定"));
    SSTab1->addTab(buildRulesTab(), QStringLiteral("給假規定"));
    SSTab1->addTab(buildApplicationTab(), QStringLiteral("輸入假單"));
    SSTab1->addTab(buildBatchTab(), QStringLiteral("假單批次"));
    SSTab1->addTab(buildBrowseTab(), QStringLiteral("瀏覽"));
    SSTab1->addTab(buildHoursTab(), QStringLiteral("假時查詢"));
    connect(SSTab1, &TabControl::Click, this, &Form4::SSTab1_Click);
    // F4 in a code field opens its lookup, as the other windows' code fields do.
    const std::pair<int, QLineEdit*> lookupFields[] = {{0, Text2[0]}, {1, Text2[1]}, {2, Text3[0]}, {3, Text3[1]},
                                                       {4, Text3[2]}, {5, Text8[0]}, {6, Text5}, {7, Text4}};
    // This runs after the tab builders have created the fields and Search buttons it pairs; the
    // pairs use the same indexes as Search_Click's fields.
    for (const auto& [index, field] : lookupFields) FieldButton::attach(Search[index], field);

    StbTool = new RecordStatusBar(this);
    connect(StbTool, &RecordStatusBar::exitClicked, this, &Form4::StbTool_PanelClick);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(SSTab1, 1);
    layout->addWidget(StbTool);
}

// Each bar is kept under its tab, and its clicks are routed by tab: tabs 0 and 1 have handlers of
// their own, and any other tab goes to CtrlCmd2_Click.
RecordCommandBar* Form4::addCommandBar(int tab, QWidget* parent, int extraCommands)
{
    auto* bar = new RecordCommandBar(parent, extraCommands);
    bar->setObjectName(QStringLiteral("CtrlCmd%1").arg(tab));
    CtrlCmd[tab] = bar;
    connect(bar, &RecordCommandBar::Click, this, [this, tab](int index) {
        if (tab == kLeaveTypeTab) CtrlCmd0_Click(index);
        else if (tab == kRulesTab) CtrlCmd1_Click(index);
        else CtrlCmd2_Click(index);
    });
    return bar;
}

QToolButton* Form4::addSearchButton(int index, const QString& toolTip, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("Search_%1").arg(index));
    button->setIcon(RecordCommandIcons::icon(RecordCommand::Query));
    button->setToolTip(toolTip);
    button->setFixedSize(22, 22);
    // Enter and Tab go from field to field; the lookup is a click away.
    button->setFocusPolicy(Qt::ClickFocus);
    Search[index] = button;
    connect(button, &QToolButton::clicked, this, [this, index] { Search_Click(index); });
    return button;
}

void Form4::addDatePair(int k, QWidget* parent)
{
    TDBMask1[k] = new MaskedField(parent);
    TDBMask1[k]->setObjectName(QStringLiteral("TDBMask1_%1").arg(k));
    TDBMask1[k]->setFixedWidth(78);
    TDBDate1[k] = new DatePicker(parent);
    TDBDate1[k]->setObjectName(QStringLiteral("TDBDate1_%1").arg(k));
    DatePairs->addPair(k, TDBMask1[k], TDBDate1[k]);
}

// Maps a Label4 number to a dense slot of m_label4 by its position in shown. The numbers run 0 to
// 22 and then jump to 96 and 97, so BrowseEmployeeName gets slot 23 and QueryEmployeeName slot 24.
std::size_t Form4::label4Slot(Label4Index index)
{
    using enum Label4Index;
    // Every Label4 the window shows, in the order of their numbers: one slot of the storage each.
    static constexpr Label4Index shown[] = {
        ApplicationNo, Account, EmployeeName, Title, ClassName, Unit, WorkType, DeputyName, LeaveTypeName, EntryDate,
        EntryType, ThisYearRestGranted, ThisYearRestUsed, ThisYearRestRemaining, LastYearRestGranted, LastYearRestUsed,
        LastYearRestRemaining, PersonalLeaveGranted, PersonalLeaveUsed, PersonalLeaveRemaining, SickLeaveGranted,
        SickLeaveUsed, SickLeaveRemaining, BrowseEmployeeName, QueryEmployeeName};
    // This compares counts only; it cannot catch a number missing from the list while another is
    // listed twice.
    static_assert(std::size(shown) == kLabel4Count);
    const auto* slot = std::find(std::begin(shown), std::end(shown), index);
    // A number added to Label4Index but not to the list above would reach past the storage.
    if (slot == std::end(shown)) qFatal("Label4 %d has no slot", static_cast<int>(index));
    return static_cast<std::size_t>(slot - std::begin(shown));
}

// Gives null for a label whose add function has not yet run, since m_label4 starts all null.
QLabel* Form4::Label4(Label4Index index) const { return m_label4[label4Slot(index)]; }

// The object name carries the window's number, not the slot: QueryEmployeeName is Label4_97.
QString Form4::label4Name(Label4Index index) { return QStringLiteral("Label4_%1").arg(static_cast<int>(index)); }

QLabel* Form4::addLabel4(Label4Index index, QWidget* parent, int width)
{
    return m_label4[label4Slot(index)] = FormBuilder::valueLabel(parent, label4Name(index), width);
}

QLabel* Form4::addWrappingLabel4(Label4Index index, QWidget* parent)
{
    return m_label4[label4Slot(index)] = FormBuilder::wrappingValueLabel(parent, label4Name(index));
}

// --- Loading and unloading ------------------------------------------------------------------

void Form4::failLoad(const QString& description)
{
    // An empty description skips the message box but still shows the database failure.
    if (!description.isEmpty())
        Dialogs::MsgBox(description, Dialogs::Buttons::Ok, Dialogs::Icon::Critical, Dialogs::kAppTitle, this);
    showDbFailure();
}

// Loading stops at the first failure, reported through failLoad. The database is opened, tabs 0 to
// 2 are bound, the settings are read, and only then are the other sources bound with StayFirst.
void Form4::Form_Load()
{
    CheckCode = 0;
    if (const Outcome opened = Module1::OpenDb(); !opened) {
        failLoad(opened.message);
        return;
    }
    const std::pair<DataControl*, const char*> records[] = {{Data1[0], "Holi01"}, {Data1[1], "Holi02"}, {Data1[2], "Holi03"}};
    for (const auto& [data, table] : records) {
        if (const Outcome bound = BindWholeTable(*data, QString::fromLatin1(table)); !bound) {
            failLoad(bound.message);
            return;
        }
    }
    // A failure here returns with Data1[0] to Data1[2] already bound.
    const Form4Settings settings = Form4Settings::Read(Module1::session.Db);
    if (!settings.ok) {
        failLoad(settings.message);
        return;
    }
    ThisYearRestCode = settings.thisYearRest;
    LastYearRestCode = settings.lastYearRest;
    LeaveCode = settings.leave;
    SickCode = settings.sick;
    const std::pair<DataControl*, const char*> others[] = {
        {Data2, "Holi04"}, {Data1[3], "Holi01"}, {Data1[4], "Holi03"}, {Data1[5], "Holi01"}};
    for (const auto& [data, table] : others) {
        if (const Outcome bound = BindWholeTable(*data, QString::fromLatin1(table), WholeTableMove::StayFirst); !bound) {
            failLoad(bound.message);
            return;
        }
    }
    // The batch starts idle: only "新增" and "離開".
    CmdBat[0]->setEnabled(true);
    CmdBat[1]->setEnabled(false);
    CmdBat[2]->setEnabled(true);
    // LenEmpNo must be set before fitToCode below uses it.
    LenEmpNo = settings.lenEmpNo;
    SSTab1->setTab(kApplicationTab);
    // Typed up to the settings' length, each box shows whole a code stored or chosen longer.
    for (QLineEdit* employee : {Text3[0], Text3[1], Text5, Text4})
        FormBuilder::fitToCode(employee, LenEmpNo, BatchEmployees::kEmpNoColumnLength);
    translateLeaveCodes(*TDBGrid1[2]);
    translateLeaveCodes(*TDBGrid1[3]);
    translateRuleSets();
    // Runs last, so the bars and the status bar reflect tab 2 with every source bound.
    UpdateCommandState();
}

void Form4::Form_Unload()
{
    // The record sources hold connections of their own to the file; none outlives the window.
    for (DataControl* data : Data1) data->Close();
    Data2->Close();
    WorkingWindow::Form_Unload();
}

void Form4::selectTab(int tab) { SSTab1->setTab(tab); }

// --- State ----------------------------------------------------------------------------------

QWidget* Form4::firstField(int tab) const
{
    // Tabs without a command bar have no first field; UpdateCommandState asks only for tabs below
    // kRecordTabs.
    switch (tab) {
    case kLeaveTypeTab: return Text1[0];
    case kRulesTab: return Text2[0];
    case kApplicationTab: return Text3[0];
    default: return nullptr;
    }
}

void Form4::UpdateCommandState()
{
    const int tab = SSTab1->Tab();
    RecordTab record;
    // Data1 is indexed by the current tab, so every tab, with a bar or not, passes its own source.
    record.data = Data1[tab];
    // The tabs without a bar keep their frame usable: they have nothing pending of their own.
    if (tab < kRecordTabs) {
        record.commands = CtrlCmd[tab];
        record.editFrame = Frame1[tab];
        record.firstField = firstField(tab);
        // Tab 2's table adds 查詢 with rows and 回異常處理 while browsing; tabs 0 and 1 share the table
        // without them.
        record.table = tab == kApplicationTab ? &RecordCommandTables::LeaveApplications() : &RecordCommandTables::Records();
    }
    ShowRecordState(record, tab, SSTab1, StbTool);
}

// The previous tab is ignored; the state is read from the tab now current.
void Form4::SSTab1_Click(int) { UpdateCommandState(); }

void Form4::StbTool_PanelClick() { close(); }

// --- Lookups --------------------------------------------------------------------------------

void Form4::Search_Click(int Index)
{
    // Indexed as Search is: 0 a rule set, 1, 4 and 5 leave types, 2, 3, 6 and 7 employees.
    static const Lookup lookups[8] = {Lookup::SuitNo, Lookup::HoliNo, Lookup::EmpNo,  Lookup::EmpNo,
                                      Lookup::HoliNo, Lookup::HoliNo, Lookup::EmpNo, Lookup::EmpNo};
    if (Index < 0 || Index >= 8) return;
    const std::array<QLineEdit*, 8> fields{Text2[0], Text2[1], Text3[0], Text3[1], Text3[2], Text8[0], Text5, Text4};
    const std::optional<QString> chosen = LookupDialog::Show(lookups[Index], this);
    // A cancelled lookup leaves the field, and what the field would do next, as they were.
    if (!chosen) return;
    QLineEdit* field = fields[Index];
    field->setText(*chosen);
    // Tab 1's rule set and leave type fields (0 and 1) only receive the text, with no focus or key
    // handling.
    if (Index < 2) return;
    field->setFocus(Qt::OtherFocusReason);
    // Tab 5's employee (7) is moved past with Tab and is given no Enter.
    if (Index == 7) {
        EnterToTab::sendTab(field);
        return;
    }
    // The field's own Enter handling runs as if the user had pressed Enter in it.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    // sendEvent passes the key through the field's event filters. Where the window filters the
    // field, eventFilter treats this Enter as a typed one: Text3_KeyPress for tab 2's employee,
    // deputy and leave type, a move on for tab 3's leave code, and Text5_KeyDown for tab 4's
    // employee.
    QApplication::sendEvent(field, &enter);
}

// --- Grid translations ----------------------------------------------------------------------

void Form4::translateLeaveCodes(Grid& grid)
{
    // Read again on every call, so the grid shows the names as the table holds them at that
    // moment.
    const ValueOutcome<QList<CodeName>> types = CodeNames::Read(Module1::session.Db, CodeNames::List::LeaveTypes);
    // Without the names the codes themselves stay readable.
    if (types) CodeNames::Translate(grid.Columns(QStringLiteral("假別")), *types);
}

void Form4::translateRuleSets()
{
    const ValueOutcome<QList<CodeName>> sets = CodeNames::Read(Module1::session.Db, CodeNames::List::RuleSets);
    // The rule grid translates its first column, found by index rather than caption.
    if (sets) CodeNames::Translate(TDBGrid1[1]->Columns(0), *sets);
}

void Form4::TDBGrid1_RowColChange(int Index)
{
    // Skipped while the database is not open, since translation reads from it.
    if (!Module1::session.DbOpen) return;
    // Grid 0 keeps its stored values; only grids 1 to 3 are translated.
    if (Index == 2 || Index == 3) translateLeaveCodes(*TDBGrid1[Index]);
    else if (Index == 1) translateRuleSets();
}

// --- Keys -----------------------------------------------------------------------------------

bool Form4::eventFilter(QObject* watched, QEvent* event)
{
    // Only Text3 0, 1, 2 and 4 are filtered, so the hours box Text3[3] gets its keys directly.
    // Every key press of these, not just Enter, goes to Text3_KeyPress, and its answer decides
    // whether the event is consumed.
    for (int i : {0, 1, 2, 4})
        if (watched == Text3[i] && event->type() == QEvent::KeyPress) return Text3_KeyPress(i, static_cast<QKeyEvent*>(event));
    // Enter in tab 3's leave code moves to the next field and is consumed.
    if (watched == Text8[0] && event->type() == QEvent::KeyPress && EnterToTab::isEnter(static_cast<QKeyEvent*>(event)->key())) {
        EnterToTab::sendTab(Text8[0]);
        return true;
    }
    // Only Enter reaches the KeyDown handlers; other keys on Text5 and Text4 fall through to the
    // base filter.
    if (event->type() == QEvent::KeyPress && (watched == Text5 || watched == Text4)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (EnterToTab::isEnter(key)) {
            if (watched == Text5) Text5_KeyDown(key);
            else Text4_KeyDown(key);
            return true;
        }
    }
    return WorkingWindow::eventFilter(watched, event);
}
