/*
 * Builds the window's four tabs (the import grid with its ten command buttons, the punch query by
 * employee, and two review tabs made by buildReviewTab), with a hidden progress bar and an
 * eight-panel status bar beneath. Each tab has its own paged main source in Data1, and the two
 * review tabs share the leave-day and cancellation sources in Data3. Form_Load and each click on
 * the tab control run LoadTabData. That binds the shown tab's sources, fills its grid's name
 * column through translateNames and writes the record counter. After that, each move of the shown
 * tab's source rewrites the counter through Data1_Reposition. Employee names are read once and
 * reused by all tabs until the employee table is written.
 */
#include "attendance/Form3.h"

#include "kit/BatchEmployees.h"
#include "kit/CodeNames.h"
#include "platform/controls/DataControl.h"
#include "platform/controls/Dialogs.h"
#include "platform/controls/FieldButton.h"
#include "platform/controls/FormBuilder.h"
#include "platform/controls/Grid.h"
#include "platform/controls/StatusBar.h"
#include "platform/controls/TabControl.h"
#include "platform/data/SqlValue.h"
#include "services/CommandPictures.h"
#include "services/LookupDialog.h"
#include "services/Module1.h"
#include "services/WholeTable.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The import tab's buttons, left to right, by their index and tool tip.
const struct {
    // Slot in CtrlCmd0 and the case of CtrlCmd0_Click this button runs; the array order is only
    // the order on screen.
    int index;
    const char16_t* toolTip;
} kImportCommands[] = {
    {0, u"讀取記錄"}, {1, u"查詢"}, {9, u"清除打卡記錄"}, {2, u"首筆"}, {3, u"上一筆"},
    {4, u"下一筆"},   {5, u"末筆"}, {6, u"更新"},         {7, u"列印"}, {8, u"離開"},
};

// The whole table behind each main record source, by tab.
const char* const kTabTables[] = {"Atte01", "Atte01", "Atte03", "Atte02"};

// Captions and columns of the punch grids of tabs 0 and 1; the second column shows the name.
void addPunchColumns(Grid& grid)
{
    // translateNames finds the name column by position (column 1), so reordering these columns
    // would translate the wrong one.
    grid.addColumn(QStringLiteral("員工碼"), QStringLiteral("EmpNo"));
    grid.addColumn(QStringLiteral("姓名"), QStringLiteral("EmpNo"));
    grid.addColumn(QStringLiteral("打卡日期"), QStringLiteral("UseDate")).setNumberFormat(QStringLiteral("Short Date"));
    grid.addColumn(QStringLiteral("打卡時間"), QStringLiteral("UseTime")).setNumberFormat(QStringLiteral("Short Time"));
    grid.addColumn(QStringLiteral("班別"), QStringLiteral("class"));
    grid.addColumn(QStringLiteral("機號"), QStringLiteral("ReaderID"));
}

}  // namespace

Form3::Form3(QWidget* parent) : WorkingWindow(3, parent)
{
    setObjectName(QStringLiteral("Form3"));
    // Sources 0 to 3 get a Reposition hook; the two detail sources are made with -1, so they never
    // rewrite the counter, and Data3[0] stays null.
    for (int i = 0; i < 4; ++i) Data1[i] = newSource(i);
    Data3[1] = newSource(-1);
    Data3[2] = newSource(-1);

    SSTab1 = new TabControl(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // 8475 x 5850 twips from the top; the progress bar and the status bar share what is left.
    SSTab1->setGeometry(0, 4, 565, 372);
    const QString captions[] = {QStringLiteral("讀取記錄"), QStringLiteral("記錄查詢"), QStringLiteral("異常處理"),
                                QStringLiteral("勤惰查詢")};
    // Each page widget is filled before addTab; tabs 2 and 3 share one builder that tells them
    // apart by the tab number.
    for (int tab = 0; tab < 4; ++tab) {
        auto* page = new QWidget;
        if (tab == 0) buildImportTab(page);
        else if (tab == 1) buildPunchQueryTab(page);
        else buildReviewTab(page, tab);
        SSTab1->addTab(page, captions[tab]);
    }
    // Each click rebinds the newly shown tab's sources, so a tab's table is read when the tab is
    // shown rather than at construction.
    connect(SSTab1, &TabControl::Click, this, &Form3::SSTab1_Click);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(4, 379, 557, 14);
    ProgressBar1->setTextVisible(false);
    // ImportProgress sets the range to the import's own maximum before the bar is first shown.
    ProgressBar1->setRange(0, 110);
    ProgressBar1->hide();
    buildStatusBar();
}

Form3::~Form3() = default;

DataControl* Form3::newSource(int index)
{
    auto* source = new DataControl(this);
    // The punch and attendance tables grow by thousands of rows a day: every source is read a
    // page at a time where its grid looks, and counted with one count.
    source->setPaged(true);
    // The captured index tells the shared handler which tab's source moved; a negative index
    // leaves the source unconnected.
    if (index >= 0) connect(source, &DataControl::Reposition, this, [this, index] { Data1_Reposition(index); });
    return source;
}

void Form3::buildImportTab(QWidget* page)
{
    TDBG1 = new Grid(page);
    TDBG1->setObjectName(QStringLiteral("TDBG1"));
    addPunchColumns(*TDBG1);
    TDBG1->setAllowUpdate(true);
    TDBG1->setDataSource(Data1[0]);
    connect(TDBG1, &Grid::RowColChange, this, [this] { TDBG1_RowColChange(); });

    auto* commands = new QHBoxLayout;
    commands->setSpacing(0);
    // Buttons land in CtrlCmd0 by command index, not by position, so CtrlCmd0[9] is the third
    // button from the left; gaps follow indexes 1, 9, 5, 6 and 7.
    for (const auto& command : kImportCommands) {
        const QString toolTip = QString::fromUtf16(command.toolTip);
        QToolButton* button = CommandPictures::makeButton(page, toolTip, QStringLiteral("CtrlCmd0"), command.index);
        const int index = command.index;
        connect(button, &QToolButton::clicked, this, [this, index] { CtrlCmd0_Click(index); });
        CtrlCmd0[index] = button;
        commands->addWidget(button);
        // Gaps between the groups: import and query, clearing, moves, refresh, print, exit.
        if (index == 1 || index == 9 || index == 5 || index == 6 || index == 7) commands->addSpacing(8);
    }
    commands->addStretch();

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(TDBG1, 1);
    layout->addLayout(commands);
}

void Form3::buildPunchQueryTab(QWidget* page)
{
    Label4 = new QLabel(QStringLiteral("員工編號："), page);
    Label4->setObjectName(QStringLiteral("Label4_0"));
    // As wide as the widest code of its column; it takes any code typed.
    Text1 = FormBuilder::lineEdit(page, QStringLiteral("Text1"));
    Text1->setFixedWidth(FormBuilder::codeWidth(Text1, BatchEmployees::kEmpNoColumnLength));
    // The filter routes Return and Enter to Text1_KeyDown; textChanged re-runs the lookup on each
    // edit, so the not-found flag matches the text when Enter arrives.
    Text1->installEventFilter(this);
    connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    Label3 = FormBuilder::valueLabel(page, QStringLiteral("Label3"), 120);
    Search = new QToolButton(page);
    Search->setObjectName(QStringLiteral("Search"));
    Search->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    Search->setToolTip(QStringLiteral("員工代碼查詢"));
    Search->setFixedSize(25, 25);
    FieldButton::attach(Search, Text1);
    connect(Search, &QToolButton::clicked, this, &Form3::Search_Click);

    auto* employeeBox = new QHBoxLayout;
    employeeBox->addWidget(Label4);
    employeeBox->addWidget(Text1);
    employeeBox->addWidget(Label3);
    employeeBox->addWidget(Search);
    employeeBox->addStretch();

    TDBG2 = new Grid(page);
    TDBG2->setObjectName(QStringLiteral("TDBG2"));
    addPunchColumns(*TDBG2);
    TDBG2->setAllowUpdate(true);
    TDBG2->setDataSource(Data1[1]);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(employeeBox);
    layout->addWidget(TDBG2, 1);
}

void Form3::buildStatusBar()
{
    StbTool = new StatusBar(this);
    StbTool->setObjectName(QStringLiteral("StbTool"));
    StbTool->setGeometry(0, 396, 575, 23);
    // Panels are numbered from 1 in the order added: 1 is this counter and 8 the exit panel that
    // StbTool_PanelClick watches; the reserved text keeps room for an eight-digit position and
    // count.
    StbTool->addPanel(QStringLiteral("資料錄："), 130)->reserveRoomFor(kCounterPrefix + QStringLiteral("99999999/99999999"));
    StbTool->addPanel({}, 70);
    StbTool->addPanel(QStringLiteral("CAPS"), 42);
    StbTool->addPanel(QStringLiteral("NUM"), 42);
    StbTool->addPanel(QStringLiteral("INS"), 36);
    StbTool->addPanel({}, 50, StatusPanel::TimeStyle);
    StbTool->addPanel({}, 80, StatusPanel::DateStyle);
    StbTool->addPanel(QStringLiteral("離開"), 0)->setBevel(StatusPanel::Raised);
    connect(StbTool, &StatusBar::PanelClick, this, &Form3::StbTool_PanelClick);
}

// --- Loading, binding, counter and closing --------------------------------------------------

void Form3::Form_Load()
{
    EmpNotFound = false;
    RecalcMode = false;
    LoadTabData();
}

void Form3::selectTab(int tab) { SSTab1->setTab(tab); }

void Form3::SSTab1_Click(int) { LoadTabData(); }

bool Form3::LoadTabData()
{
    const int tab = SSTab1->Tab();
    // A failed open leaves sources, names and counter as they were and returns false.
    if (!Module1::OpenDb()) {
        showDbFailure();
        return false;
    }
    const auto bind = [](DataControl& source, const QString& table) {
        return BindWholeTable(source, table, WholeTableMove::StayFirst).ok;
    };
    // Tabs 0 and 1 both bind Atte01, each through its own source, so narrowing or moving one
    // leaves the other's rows alone.
    bool ok = bind(*Data1[tab], QString::fromLatin1(kTabTables[tab]));
    // The review tabs also need the leave-day and cancellation sources; && stops at the first
    // failed bind, so Canc02 is not bound when Holi04 fails.
    if (ok && tab >= 2) ok = bind(*Data3[1], QStringLiteral("Holi04")) && bind(*Data3[2], QStringLiteral("Canc02"));
    if (!ok) {
        showDbFailure();
        return false;
    }
    // Every grid shows names from its binding on, whether or not a row was chosen or a query run.
    translateNames(tab);
    writeCounter(tab);
    // Raising the eighth panel keeps the exit panel clickable for StbTool_PanelClick.
    StbTool->Panels(8)->setBevel(StatusPanel::Raised);
    return true;
}

void Form3::writeCounter(int index)
{
    const DataControl& source = *Data1[index];
    // The zero-based position is shown from one: the first of 250 rows reads 資料錄:1/250, and a
    // position of -1 would read 0.
    StbTool->Panels(1)->setText(kCounterPrefix + QString::number(source.AbsolutePosition() + 1) + QLatin1Char('/') +
                                QString::number(source.RecordCount()));
}

void Form3::Data1_Reposition(int index)
{
    // A tab not shown moves when its rows follow what another tab wrote: the counter is the
    // shown tab's.
    if (index != SSTab1->Tab()) return;
    // During an import the panel keeps the progress caption instead of the counter; EndImport
    // writes the counter afterwards.
    if (Importing)
        StbTool->Panels(1)->setText(kImportingText);
    else
        writeCounter(index);
}

void Form3::StbTool_PanelClick(StatusPanel* panel)
{
    // Only the eighth panel, and only while its bevel is raised, closes the window; a null panel
    // is ignored.
    if (panel && panel->Index() == 8 && panel->Bevel() == StatusPanel::Raised) close();
}

void Form3::Form_Unload()
{
    // Data3[0] is never created, so only slots 1 and 2 are closed, and the base unload runs after
    // the sources are closed.
    for (DataControl* source : Data1) source->Close();
    Data3[1]->Close();
    Data3[2]->Close();
    WorkingWindow::Form_Unload();
}

void Form3::showFailure(const QString& description)
{
    Dialogs::MsgBox(description, Dialogs::Buttons::Ok, Dialogs::Icon::Critical, Dialogs::kAppTitle, this);
}

Grid* Form3::mainGrid(int tab) const
{
    switch (tab) {
    case 0: return TDBG1;
    case 1: return TDBG2;
    // Callers pass 0 to 3: tab 2 gives TDBG3[0] and tab 3 gives TDBG3[1].
    default: return TDBG3[tab - 2];
    }
}

void Form3::translateNames(int tab)
{
    // Returns at once when this tab's names came from a read that is still current, so repeated
    // row changes cost only this check.
    if (m_namesBuilt[tab] && !m_namesRead[tab].behind()) return;
    // The employee list is read again only when it was never read or Base06 changed since; the one
    // list serves all four tabs.
    if (!m_employeesKnown || m_employeesRead.behind()) {
        // The watch is taken before the read, so a write landing during the read still marks the
        // list stale on the next call.
        TableWatch read(Module1::session.Db.tableChanges(), QStringLiteral("Base06"));
        ValueOutcome<QList<CodeName>> employees = CodeNames::Read(Module1::session.Db, CodeNames::List::Employees);
        if (!employees) {
            // On failure nothing is marked built, so the next call tries the read again.
            showDbFailure();
            return;
        }
        m_employees = std::move(employees.value);
        m_employeesRead = read;
        m_employeesKnown = true;
    }
    // The punch grids show the name second, the review grids third (after the day).
    CodeNames::Translate(mainGrid(tab)->Columns(tab < 2 ? 1 : 2), m_employees);
    m_namesBuilt[tab] = true;
    // Keeping the read this tab used lets a later employee write send only stale tabs through
    // translation again.
    m_namesRead[tab] = m_employeesRead;
}

// --- Import tab -----------------------------------------------------------------------------

void Form3::CtrlCmd0_Click(int index)
{
    switch (index) {
    case 0: ReadPunchFile(); break;
    case 1: QueryPunchDay(); break;
    case 2:
    case 3:
    case 4:
    // Indexes 2 to 5 are first, previous, next and last on the import grid.
    case 5: MovePunches(index); break;
    case 6:
        if (!Data1[0]->Refresh()) showDbFailure();
        break;
    case 7: jump(QStringLiteral("列印")); break;
    case 8: close(); break;
    case 9: ClearOldPunches(); break;
    default: break;
    }
}

void Form3::MovePunches(int index)
{
    DataControl& punches = *Data1[0];
    // An empty source has no row to move to, so the four move buttons do nothing.
    if (punches.RecordCount() == 0) return;
    const int position = punches.AbsolutePosition();
    switch (index) {
    case 2: punches.MoveFirst(); break;
    case 3:
        // Previous at the first row, or with a negative position, goes to the first row instead.
        if (position > 0) punches.MovePrevious();
        else punches.MoveFirst();
        break;
    case 4:
        // Next moves only while a row follows: with 10 rows at position 9, 9 + 1 < 10 fails and
        // the cursor goes to the last row; a negative position also goes last.
        if (position >= 0 && position + 1 < punches.RecordCount()) punches.MoveNext();
        else punches.MoveLast();
        break;
    case 5: punches.MoveLast(); break;
    default: break;
    }
}

// translateNames returns at once unless the employees changed, so this runs on each row change
// without rereading.
void Form3::TDBG1_RowColChange() { translateNames(0); }

// --- Punch-query tab ------------------------------------------------------------------------

void Form3::Text1_Change()
{
    // Cleared first and set again only when the lookup finds no employee; a database failure
    // leaves it cleared.
    EmpNotFound = false;
    if (!Module1::OpenDb()) {
        showDbFailure();
        return;
    }
    // Looks up the whole text typed so far, on every keystroke.
    const ValueOutcome<std::optional<CodeName>> employee = CodeNames::Employee(Module1::session.Db, Text1->text());
    if (!employee) {
        showDbFailure();
        return;
    }
    if (employee.value)
        Label3->setText(employee.value->name);
    else
        EmpNotFound = true;
}

void Form3::Text1_KeyDown(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
    // The flag comes from the last Text1_Change, so Enter on an unknown code warns and keeps focus
    // in the box instead of querying.
    if (EmpNotFound) {
        Dialogs::MsgBox(kNoSuchEmployee, Dialogs::Buttons::Ok, Dialogs::Icon::Warning, MessageTexts::kWarningTitle, this);
        Text1->setFocus();
        return;
    }
    if (!Module1::OpenDb()) {
        showDbFailure();
        return;
    }
    const QString empNo = Text1->text();
    DataControl& punches = *Data1[1];
    punches.setDatabaseName(Module1::DbFile());
    // The code is bound as a parameter; rows come newest day first and earliest time first within
    // a day, with rowid keeping ties in a stable order.
    punches.setRecordSourceWhere(QStringLiteral("Atte01"), QStringLiteral("WHERE EmpNo = ? ORDER BY UseDate DESC, UseTime, rowid"),
                                 {SqlValue::fromText(empNo)});
    if (!punches.Refresh()) {
        showDbFailure();
        return;
    }
    // Keeps the name column current if the employees were written since the tab was bound.
    translateNames(1);
}

void Form3::Search_Click()
{
    const std::optional<QString> empNo = LookupDialog::Show(Lookup::EmpNo, this);
    if (!empNo) return;
    // setText fires textChanged, so Text1_Change has set the not-found flag for the chosen code
    // before Text1_KeyDown reads it.
    Text1->setText(*empNo);
    Text1->setFocus();
    Text1_KeyDown(Qt::Key_Return);
}

bool Form3::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Text1_KeyDown(key);
            // Returning true consumes the key, so neither the line edit nor the window handles
            // this Enter again.
            return true;
        }
    }
    // Other events and other watched objects go to the base filter.
    return WorkingWindow::eventFilter(watched, event);
}
