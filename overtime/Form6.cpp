/*
 * Builds the overtime window: four tabs for entry, batch, records and totals. They share one Parts
 * object, which holds the tab control, status bar, date pairs and one data source per tab, all
 * four reading Over01. On the entry tab, fields are bound to the table's columns. Typing an
 * employee code shows that employee's names or sets CheckCode when the code is unknown; a key in
 * the date shows the day's punch times; leaving the end time fills in the hours. The entry tab's
 * record commands go through runEntryCommand, which checks a row before Store and hands the others
 * to RunRecordCommand.
 */
#include "overtime/Form6.h"

#include "attendance/engine/OvertimeFromPunches.h"
#include "kit/BatchEmployees.h"
#include "kit/CodeNames.h"
#include "kit/EmployeeBatchFrame.h"
#include "kit/RecordCommandBar.h"
#include "kit/RecordStatusBar.h"
#include "overtime/engine/OvertimeEntryCheck.h"
#include "overtime/engine/OvertimeRecords.h"
#include "platform/controls/DataControl.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/Dialogs.h"
#include "platform/controls/EnterToTab.h"
#include "platform/controls/FormBuilder.h"
#include "platform/controls/Grid.h"
#include "platform/controls/MaskedField.h"
#include "platform/controls/RocDatePairs.h"
#include "platform/controls/TabControl.h"
#include "platform/controls/TimeField.h"
#include "platform/data/SqlValue.h"
#include "platform/values/RocDate.h"
#include "services/IFrmQuery.h"
#include "services/LookupDialog.h"
#include "services/Module1.h"
#include "services/QueryProtocol.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using FormBuilder::addFieldRow;
using FormBuilder::caption;
using FormBuilder::wrappingValueLabel;

// A number typed goes in as a number; anything else as typed (the check refuses it first).
QVariant hoursValue(const QString& text)
{
    // Blank or spaces-only text is stored as Null rather than as text.
    if (text.trimmed().isEmpty()) return SqlValue::null();
    if (const std::optional<double> hours = OvertimeEntryCheck::hoursOf(text)) return *hours;
    return text;
}

}  // namespace

// Parts receives CheckCode's address and the date-mask change and key handlers, so the masks it
// builds report to TDBMask1_Change and TDBMask1_KeyDown.
Form6::Form6(QWidget* parent)
    : WorkingWindow(6, parent),
      Parts(this, &CheckCode, [this](int k) { TDBMask1_Change(k); }, [this](int k, int key) { TDBMask1_KeyDown(k, key); })
{
    setObjectName(QStringLiteral("Form6"));
    Parts.SSTab1()->addTab(buildEntryTab(), QStringLiteral("加班輸入"));
    Parts.SSTab1()->addTab(buildBatchTab(), QStringLiteral("加班批次"));
    Parts.SSTab1()->addTab(buildRecordsTab(), QStringLiteral("加班明細"));
    Parts.SSTab1()->addTab(buildTotalsTab(), QStringLiteral("加班查詢"));
    connect(Parts.SSTab1(), &TabControl::Click, this, &Form6::SSTab1_Click);
    connect(Parts.StbTool(), &RecordStatusBar::exitClicked, this, &Form6::StbTool_PanelClick);
    // The second chain holds widgets outside the entry tab, so the order is set only once every
    // tab is built.
    setEnterOrder();
    Parts.layOut(this);
}

Form6::~Form6() = default;

TimeField* Form6::addTime(QWidget* parent, const QString& name)
{
    auto* field = new TimeField(parent, TimeField::Precision::Minutes);
    field->setObjectName(name);
    field->setFixedWidth(52);
    return field;
}

QToolButton* Form6::addSearch(int index, QWidget* parent)
{
    // The index captured in the connection tells Search_Click which field receives the chosen
    // code.
    Search[index] = LookupDialog::makeButton(parent, index, QStringLiteral("員工代碼查詢"));
    connect(Search[index], &QToolButton::clicked, this, [this, index] { Search_Click(index); });
    return Search[index];
}

QWidget* Form6::buildEntryTab()
{
    auto* page = new QWidget;
    auto* frame = new QGroupBox(QStringLiteral("編輯區"), page);
    frame->setObjectName(QStringLiteral("Frame1_0"));
    Frame1[kEntryTab] = frame;
    auto* form = new QGridLayout(frame);
    form->setVerticalSpacing(4);
    form->setContentsMargins(8, 4, 8, 4);

    for (int i : {kEmployee, kHours, kRemark}) {
        Text1[i] = new QLineEdit(frame);
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        // Every change reaches Text1_Change, which clears CheckCode for any of the three fields
        // but looks up names only for the employee code.
        connect(Text1[i], &QLineEdit::textChanged, this, [this, i] { Text1_Change(i); });
        EnterToTab::install(Text1[i]);
    }
    // As wide as the widest code of its column; it takes typed the settings' length at load.
    Text1[kEmployee]->setFixedWidth(FormBuilder::codeWidth(Text1[kEmployee], BatchEmployees::kEmpNoColumnLength));
    Text1[kHours]->setFixedWidth(50);
    Text1[kRemark]->setMinimumWidth(260);
    Label2_0 = wrappingValueLabel(frame, QStringLiteral("Label2_0"), 100);
    for (int i = 0; i < 4; ++i) Label4[i] = wrappingValueLabel(frame, QStringLiteral("Label4_%1").arg(i));
    Parts.addDatePair(RecordTabsParts::kRecordDate, frame);
    for (int i : {kEntryStart, kEntryEnd}) overTime[i] = addTime(frame, QStringLiteral("overTime_%1").arg(i));
    const char16_t* const checkCaptions[2] = {u"轉補休否：", u"是否請領："};
    for (int i = 0; i < 2; ++i) {
        Check1[i] = new QCheckBox(frame);
        Check1[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        EnterToTab::install(Check1[i]);
    }

    // The employee's names stand each across a line of their own, a unit's thirty characters
    // wrapping there; the record's fields follow two to a line.
    const auto across = [form](int r, const QString& text, std::initializer_list<QWidget*> widgets) {
        addFieldRow(form, r, text, widgets, 0, 3);
    };
    across(0, QStringLiteral("員工代碼："), {Text1[kEmployee], addSearch(kEntrySearch, frame), Label2_0});
    across(1, QStringLiteral("職　　稱："), {Label4[kTitleName]});
    across(2, QStringLiteral("部　　門："), {Label4[kUnitName]});
    across(3, QStringLiteral("班　　別："), {Label4[kClassName]});
    addFieldRow(form, 4, QStringLiteral("加班日期："),
                {Parts.TDBMask1(RecordTabsParts::kRecordDate), Parts.TDBDate1(RecordTabsParts::kRecordDate)});
    addFieldRow(form, 4, QString::fromUtf16(checkCaptions[kRestCheck]), {Check1[kRestCheck]}, 2);
    addFieldRow(form, 5, QStringLiteral("加班時間："),
                {overTime[kEntryStart], new QLabel(QStringLiteral("～"), frame), overTime[kEntryEnd]});
    addFieldRow(form, 5, QString::fromUtf16(checkCaptions[kDrawCheck]), {Check1[kDrawCheck]}, 2);
    addFieldRow(form, 6, QStringLiteral("加班時數："), {Text1[kHours], new QLabel(QStringLiteral("小時"), frame)});
    addFieldRow(form, 6, QStringLiteral("登錄人員："), {Label4[kOperator]}, 2);
    form->addWidget(caption(QStringLiteral("備　　註："), frame), 7, 0);
    form->addWidget(Text1[kRemark], 7, 1, 1, 3, Qt::AlignLeft);
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);
    for (int i : {kEntryStart, kEntryEnd}) {
        EnterToTab::install(overTime[i]);
        connect(overTime[i], &MaskedField::LostFocus, this, [this, i] { overTime_LostFocus(i); });
    }

    // The day's punch times are only shown: the evaluation writes them.
    auto* reference = new QGroupBox(QStringLiteral("參考時間："), page);
    reference->setObjectName(QStringLiteral("ReferenceTimes"));
    auto* referenceGrid = new QGridLayout(reference);
    referenceGrid->setContentsMargins(6, 2, 6, 2);
    referenceGrid->setVerticalSpacing(2);
    // Twelve read-only slots in two rows of six, each a number label then its field: the eighth
    // slot (i = 7) sits in row 1, columns 2 and 3.
    for (int i = 0; i < 12; ++i) {
        Time1[i] = addTime(reference, QStringLiteral("Time1_%1").arg(i));
        Time1[i]->setReadOnly(true);
        Time1[i]->setFocusPolicy(Qt::NoFocus);
        auto* number = new QLabel(QString::number(i + 1), reference);
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        referenceGrid->addWidget(number, i / 6, 2 * (i % 6));
        referenceGrid->addWidget(Time1[i], i / 6, 2 * (i % 6) + 1);
    }

    DataControl* data = Parts.Data1(kEntryTab);
    data->bind(Text1[kEmployee], QStringLiteral("EmpNo"));
    data->bind(Parts.TDBDate1(RecordTabsParts::kRecordDate), QStringLiteral("OverDate"));
    data->bind(overTime[kEntryStart], QStringLiteral("BegTime"));
    data->bind(overTime[kEntryEnd], QStringLiteral("EndTime"));
    // Reaching a row hands its stored times to EntryHours; overTime_LostFocus later asks it
    // whether the hours follow the times.
    connect(data, &DataControl::Reposition, this,
            [this] { EntryHours.showTimes(overTime[kEntryStart]->Value(), overTime[kEntryEnd]->Value()); });
    // OverHours is shown as its text and written back through hoursValue, so blank hours go in as
    // Null and readable ones as a number.
    data->bindField(
        QStringLiteral("OverHours"), [this](const QVariant& v) { Text1[kHours]->setText(SqlValue::toText(v)); },
        [this]() -> QVariant { return hoursValue(Text1[kHours]->text()); });
    data->bind(Text1[kRemark], QStringLiteral("memo"));
    data->bind(Check1[kRestCheck], QStringLiteral("Rest"));
    data->bind(Check1[kDrawCheck], QStringLiteral("Draw"));
    QLabel* account = Label4[kOperator];
    // The operator is stored as Null when the label is empty, otherwise as its text; AddNew fills
    // the label with the login account.
    data->bindField(
        QStringLiteral("Account"), [account](const QVariant& v) { account->setText(SqlValue::toText(v)); },
        [account]() -> QVariant { return account->text().isEmpty() ? SqlValue::null() : SqlValue::fromText(account->text()); });

    // The entry tab's command bar, with an extra back button that runEntryCommand answers with
    // jump.
    CtrlCmd0 = new RecordCommandBar(page, 1);
    CtrlCmd0->setObjectName(QStringLiteral("CtrlCmd0"));
    QToolButton* back = CtrlCmd0->CtrlCmd(RecordCommand::kBackToExceptions);
    back->setToolTip(QStringLiteral("回異常處理"));
    back->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    connect(CtrlCmd0, &RecordCommandBar::Click, this, &Form6::CtrlCmd0_Click);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);
    layout->addWidget(frame);
    layout->addWidget(reference);
    layout->addStretch();
    layout->addWidget(CtrlCmd0);
    return page;
}

void Form6::setEnterOrder()
{
    // Each chain sets the Tab order from one widget to the next: the entry fields in the order
    // they are filled, then Text4 and the period start and end masks.
    const std::vector<std::vector<QWidget*>> chains{
        std::vector<QWidget*>{Text1[kEmployee], Parts.TDBMask1(RecordTabsParts::kRecordDate), overTime[kEntryStart],
                              overTime[kEntryEnd], Text1[kHours], Text1[kRemark], Check1[kRestCheck], Check1[kDrawCheck]},
        std::vector<QWidget*>{Text4, Parts.TDBMask1(RecordTabsParts::kPeriodStart), Parts.TDBMask1(RecordTabsParts::kPeriodEnd)},
    };
    for (const auto& chain : chains)
        for (std::size_t i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
}

void Form6::Form_Load()
{
    CheckCode = 0;
    if (!openSharedConnection()) return;
    const QString overtime = QStringLiteral("Over01");
    // A year of overtime runs to hundreds of thousands of rows: the whole table is read in pages.
    for (DataControl* data : Parts.sources()) data->setPagedWhole(true);
    // A failed connection or load leaves the form without the steps below.
    if (!Parts.load({overtime, overtime, overtime, overtime})) return;
    // The code length comes from the settings; the three employee code boxes are fitted to it,
    // bounded by the column's length.
    const int codeLength = BatchEmployees::CodeLength(Module1::session.Db);
    // Typed up to the settings' length, each box shows whole a code stored or chosen longer.
    for (QLineEdit* field : {Text1[kEmployee], Text5, Text4})
        FormBuilder::fitToCode(field, codeLength, BatchEmployees::kEmpNoColumnLength);
    // The batch hours start at 0.
    Text8_1->setText(QStringLiteral("0"));
    // The lists show names from the opening on, not only after their first query.
    translateNames({TDBG1[kRecordsGrid], TDBG1[kTotalsGrid]});
    setBatchRunning(false);
    // Cleared again, since text changes in the bound employee field during the load reach
    // Text1_Change, which can set it to 1.
    CheckCode = 0;
    UpdateCommandState();
}

void Form6::Form_Unload()
{
    Parts.closeSources();
    WorkingWindow::Form_Unload();
}

void Form6::selectTab(int tab) { Parts.SSTab1()->setTab(tab); }

void Form6::UpdateCommandState()
{
    // A tab other than the entry tab shows only its edit frame's state. The entry tab adds its
    // command bar, its first field and the overtime command table.
    RecordTab tab{.editFrame = Frame1[Parts.SSTab1()->Tab()]};
    if (Parts.SSTab1()->Tab() == kEntryTab)
        tab = {.commands = CtrlCmd0, .editFrame = Frame1[kEntryTab], .firstField = Text1[kEmployee],
               .table = &RecordCommandTables::OvertimeEntry()};
    Parts.showState(tab);
}

void Form6::SSTab1_Click(int) { UpdateCommandState(); }

void Form6::StbTool_PanelClick() { close(); }

void Form6::CtrlCmd0_Click(int Index) { runEntryCommand(Index); }

void Form6::runEntryCommand(int index)
{
    DataControl& data = *Parts.Data1(kEntryTab);
    switch (index) {
    // A new row clears the date mask, both times and the names left from the previous row, then
    // returns without RunRecordCommand.
    case RecordCommand::AddNew:
        data.AddNew();
        Parts.TDBMask1(RecordTabsParts::kRecordDate)->setValue(QString());
        overTime[kEntryStart]->setValue(QTime());
        overTime[kEntryEnd]->setValue(QTime());
        Label2_0->clear();
        for (int i : {kTitleName, kUnitName, kClassName}) Label4[i]->clear();
        // The new row stores the operator.
        Label4[kOperator]->setText(Module1::session.LoginAccount);
        UpdateCommandState();
        return;
    case RecordCommand::Store:
        // A refused row stops here; an accepted one goes on to RunRecordCommand with Store.
        if (!entryMayBeStored()) return;
        break;
    case RecordCommand::Query: queryEntries(); return;
    case RecordCommand::kBackToExceptions: jump(QStringLiteral("回異常處理")); return;
    default: break;
    }
    // Every command not answered above, Store after its checks included, runs on the entry source
    // and ends with a refresh of the command state.
    FinishRecordCommand(RunRecordCommand(index, data, this), index, *this, [this] { UpdateCommandState(); });
}

bool Form6::entryMayBeStored()
{
    const auto refuse = [this](const QString& text, QWidget* field) {
        Dialogs::showError(this, text);
        field->setFocus(Qt::OtherFocusReason);
        return false;
    };
    // The checks run in order (employee, date, hours); the first refusal shows its message, puts
    // the focus on its field, and nothing is stored.
    if (const std::optional<QString> refusal = OvertimeEntryCheck::employeeRefusal(Module1::session.Db, Text1[kEmployee]->text()))
        return refuse(*refusal, Text1[kEmployee]);
    // An overtime record belongs to a day: it is not stored without one, nor with an entry that
    // is not the date its picker holds.
    constexpr int day = RecordTabsParts::kRecordDate;
    // A non-negative result names a pair whose text is refused; a Null picker is refused as well.
    if (Parts.DatePairs()->firstRefusedPair({day}) >= 0 || Parts.TDBDate1(day)->isNull())
        return refuse(OvertimeEntryCheck::kDateText, Parts.TDBMask1(day));
    if (const std::optional<QString> refusal = OvertimeEntryCheck::hoursRefusal(Text1[kHours]->text()))
        return refuse(*refusal, Text1[kHours]);
    return true;
}

void Form6::queryEntries()
{
    // A cancelled query dialog changes nothing.
    const std::optional<QueryChoice> choice = IFrmQuery::Show(this);
    if (!choice) return;
    Outcome read = Module1::OpenDb();
    // The query is applied only once the database opens; either failure is shown, and the commands
    // are refreshed in every case.
    if (read) read = QueryProtocol::Apply(*Parts.Data1(kEntryTab), QueryTargets::Overtime, *choice);
    if (!read) Dialogs::showError(this, read.message);
    UpdateCommandState();
}

void Form6::Text1_Change(int Index)
{
    // Any change to one of the three fields clears the unknown-code flag; only the employee code
    // can set it again.
    CheckCode = 0;
    if (Index != kEmployee) return;
    const auto names = OvertimeRecords::Employee(Module1::session.Db, Text1[kEmployee]->text());
    if (!names) {
        // A failed read is no unknown code: the names shown stay.
        Dialogs::showError(this, names.message);
        return;
    }
    // No employee has this code: the flag is set and the previous code's names stay shown.
    if (!*names) {
        CheckCode = 1;
        return;
    }
    Label2_0->setText((*names)->name);
    Label4[kTitleName]->setText((*names)->title);
    Label4[kUnitName]->setText((*names)->unit);
    Label4[kClassName]->setText((*names)->className);
}

void Form6::overTime_LostFocus(int Index)
{
    // The hours follow the times when the end is left (the batch's end sets the batch's hours);
    // they stay open to correction. A stored record's hours follow only once a time is changed.
    const auto hoursOf = [this](int start, int end) {
        return QString::number(OvertimeFromPunches::WholeHours(overTime[start]->Value(), overTime[end]->Value()));
    };
    // followTimes decides from the times handed over at Reposition; the batch hours change only
    // when both batch times are set.
    if (Index == kEntryEnd && EntryHours.followTimes(overTime[kEntryStart]->Value(), overTime[kEntryEnd]->Value()))
        Text1[kHours]->setText(hoursOf(kEntryStart, kEntryEnd));
    if (Index == kBatchEnd && !overTime[kBatchStart]->isNull() && !overTime[kBatchEnd]->isNull())
        Text8_1->setText(hoursOf(kBatchStart, kBatchEnd));
}

void Form6::TDBMask1_KeyDown(int Index, int)
{
    // The record date's key shows the punch times; the period end reruns the totals on a key as
    // well as on a change.
    if (Index == RecordTabsParts::kRecordDate) showReferenceTimes();
    if (Index == RecordTabsParts::kPeriodEnd) queryTotal();
}

void Form6::TDBMask1_Change(int Index)
{
    if (Index == RecordTabsParts::kPeriodEnd) queryTotal();
}

void Form6::showReferenceTimes()
{
    // Read at the key press, so a date typed to its last digit shows its times at the next key.
    const QString empNo = Text1[kEmployee]->text();
    const QDate day = Parts.TDBDate1(RecordTabsParts::kRecordDate)->Value();
    // Without both an employee code and a valid day there is nothing to look up, and the times
    // shown stay.
    if (empNo.isEmpty() || !day.isValid()) return;
    const auto times = OvertimeRecords::ReferenceTimes(Module1::session.Db, empNo, day);
    if (!times) {
        // A failed read is no day without punches: the times shown stay.
        Dialogs::showError(this, times.message);
        return;
    }
    // A day without punches clears all twelve slots; otherwise each slot takes its time from the
    // twelve read.
    for (int i = 0; i < 12; ++i) Time1[i]->setValue(*times ? (**times)[i] : QTime());
}

void Form6::translateNames(std::initializer_list<Grid*> grids)
{
    const ValueOutcome<QList<CodeName>> employees = CodeNames::Read(Module1::session.Db, CodeNames::List::Employees);
    // When the names cannot be read, the grids are left untranslated and no message is shown.
    if (!employees) return;
    for (Grid* grid : grids) CodeNames::Translate(grid->Columns(QStringLiteral("姓名")), *employees);
}

void Form6::Search_Click(int Index)
{
    // kEntrySearch fills the entry code, kRecordsSearch fills Text5, and any other index fills
    // Text4.
    QLineEdit* field = Index == kEntrySearch ? Text1[kEmployee] : Index == kRecordsSearch ? Text5 : Text4;
    const std::optional<QString> chosen = LookupDialog::Show(Lookup::EmpNo, this);
    field->setFocus(Qt::OtherFocusReason);
    // A cancelled lookup leaves the field as it was, and the focus in it.
    if (!chosen) return;
    field->setText(*chosen);
    // Setting the entry code already runs its name lookup through Text1_Change; the records search
    // then queries at once, and the totals search moves the focus on with a Tab.
    if (Index == kRecordsSearch)
        queryRecords();
    else if (Index == kTotalsSearch)
        EnterToTab::sendTab(field);
}
