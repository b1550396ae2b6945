/*
 * Builds working window 5's four tabs, wires their command bars, lookup buttons and date fields to
 * handlers, loads the record sources when the form loads, and keeps each tab's commands in step
 * with its source's state. Parts owns the tab control, the status bar, the data sources and the
 * date pairs; the Text, Label40 and Search arrays are reached through the slot helpers, so a
 * search index also picks the box it fills. Every code check shares CheckCode. The constructor
 * builds every widget before setEnterOrder links them, and Form_Load opens the connection before
 * any source is read.
 */
#include "cancellations/Form5.h"

#include "kit/BatchEmployees.h"
#include "kit/CodeCheckField.h"
#include "kit/CodeNames.h"
#include "kit/EmployeeBatchFrame.h"
#include "kit/engine/EntryTime.h"
#include "kit/RecordCommandBar.h"
#include "kit/RecordCommandIcons.h"
#include "kit/RecordStatusBar.h"
#include "kit/RowCodeField.h"
#include "platform/controls/DataControl.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/Dialogs.h"
#include "platform/controls/EnterToTab.h"
#include "platform/controls/FormBuilder.h"
#include "platform/controls/Grid.h"
#include "platform/controls/MaskedField.h"
#include "platform/controls/RocDatePairs.h"
#include "platform/controls/TabControl.h"
#include "platform/data/SqlValue.h"
#include "platform/values/RocDate.h"
#include "services/IFrmQuery.h"
#include "services/LookupDialog.h"
#include "services/Module1.h"
#include "services/QueryProtocol.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The four punch slots in order; each caption is a row label here and, with its trailing
// full-width colon chopped off, a grid header.
const char16_t* const kSlotCaptions[4] = {u"上午上班：", u"上午下班：", u"下午上班：", u"下午下班："};

using FormBuilder::addFieldRow;
using FormBuilder::caption;
using FormBuilder::lineEdit;
using FormBuilder::valueLabel;
using FormBuilder::wrappingValueLabel;

}  // namespace

// Parts gets CheckCode and two callbacks that pass its date fields' changes and keys to
// TDBMask1_Change and TDBMask1_KeyDown. The tabs are added in the order of kReasonsTab to
// kCountsTab, so each tab's index equals its constant.
Form5::Form5(QWidget* parent)
    : WorkingWindow(5, parent),
      Parts(this, &CheckCode, [this](int k) { TDBMask1_Change(k); }, [this](int k, int key) { TDBMask1_KeyDown(k, key); })
{
    setObjectName(QStringLiteral("Form5"));
    Parts.SSTab1()->addTab(buildReasonsTab(), QStringLiteral("註銷原因"));
    Parts.SSTab1()->addTab(buildBatchTab(), QStringLiteral("註銷批次"));
    Parts.SSTab1()->addTab(buildRecordsTab(), QStringLiteral("註銷明細"));
    Parts.SSTab1()->addTab(buildCountsTab(), QStringLiteral("註銷查詢"));
    connect(Parts.SSTab1(), &TabControl::Click, this, &Form5::SSTab1_Click);
    connect(Parts.StbTool(), &RecordStatusBar::exitClicked, this, &Form5::StbTool_PanelClick);
    // Runs after all four builds, because its chains use Text4 and the period fields, which only
    // buildCountsTab creates.
    setEnterOrder();
    Parts.layOut(this);
}

Form5::~Form5() = default;

// Indexes 0 and 1 are employee lookups and every other index is a reason lookup. The button is
// kept in Search[index], and its click passes the same index to Search_Click, which uses it to
// find the box to fill.
QToolButton* Form5::addSearch(int index, QWidget* parent)
{
    const bool employee = index == kRecordEmployeeSearch || index == kCountsEmployeeSearch;
    const QString toolTip = employee ? QStringLiteral("員工代碼查詢") : QStringLiteral("註銷代碼查詢");
    Search[index] = LookupDialog::makeButton(parent, index, toolTip);
    connect(Search[index], &QToolButton::clicked, this, [this, index] { Search_Click(index); });
    return Search[index];
}

QWidget* Form5::buildReasonsTab()
{
    auto* page = new QWidget;
    TDBGrid1 = new Grid(page);
    TDBGrid1->setObjectName(QStringLiteral("TDBGrid1_1"));
    TDBGrid1->addColumn(QStringLiteral("註銷代碼"), QStringLiteral("CnlNo"));
    TDBGrid1->addColumn(QStringLiteral("註銷原因"), QStringLiteral("CnlName"));
    TDBGrid1->addColumn(QStringLiteral("備註"), QStringLiteral("Memo"));
    TDBGrid1->setColumnWidth(0, 90);
    TDBGrid1->setColumnWidth(1, 220);
    TDBGrid1->horizontalHeader()->setStretchLastSection(true);
    TDBGrid1->setDataSource(Parts.Data1(kReasonsTab));

    auto* frame = new QGroupBox(QStringLiteral("編輯區"), page);
    frame->setObjectName(QStringLiteral("Frame1_%1").arg(kReasonsTab));
    Frame1[kReasonsTab] = frame;
    auto* form = new QGridLayout(frame);
    // Each field has a caption, its column in the reasons source, a maximum length and a width;
    // the code's width is 0 because codeField sizes it from its length.
    const struct {
        const char16_t* caption;
        const char* column;
        int length;
        int width;
    } fields[3] = {{u"註銷代碼：", "CnlNo", kReasonCodeLength, 0}, {u"註銷原因：", "CnlName", 14, 220}, {u"備註：", "Memo", 14, 220}};
    for (int i = 0; i < 3; ++i) {
        const QString name = QStringLiteral("Text1_%1").arg(i);
        // The code box as wide as its widest code.
        Text1[i] = i == kReasonCode ? FormBuilder::codeField(frame, name, fields[i].length)
                                    : lineEdit(frame, name, fields[i].length, fields[i].width);
        if (i == kReasonName) Text1[i]->setAlignment(FormBuilder::kNameAlignment);
        form->addWidget(caption(QString::fromUtf16(fields[i].caption), frame), i, 0);
        form->addWidget(Text1[i], i, 1, Qt::AlignLeft);
        // Binding every box to its column lets the reasons source fill them as the row changes.
        Parts.Data1(kReasonsTab)->bind(Text1[i], QString::fromLatin1(fields[i].column));
        EnterToTab::install(Text1[i]);
    }
    form->setColumnStretch(1, 1);

    CtrlCmd0 = new RecordCommandBar(page);
    CtrlCmd0->setObjectName(QStringLiteral("CtrlCmd0"));
    connect(CtrlCmd0, &RecordCommandBar::Click, this, &Form5::CtrlCmd0_Click);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(TDBGrid1, 1);
    layout->addWidget(frame);
    layout->addWidget(CtrlCmd0);
    return page;
}

QWidget* Form5::buildRecordsTab()
{
    auto* page = new QWidget;
    // The name column is also bound to EmpNo: showRecordNames later turns column 1's codes into
    // names, and slot n's reason sits in column 2 + n (3 to 6).
    Grid* grid = TDBG1[kRecordsGrid] = new Grid(page);
    grid->setObjectName(QStringLiteral("TDBG1_%1").arg(kRecordsGrid));
    grid->addColumn(QStringLiteral("員工碼"), QStringLiteral("EmpNo"));
    grid->addColumn(QStringLiteral("姓名"), QStringLiteral("EmpNo"));
    grid->addColumn(QStringLiteral("註銷日期"), QStringLiteral("CnlDate")).setNumberFormat(QStringLiteral("Short Date"));
    for (int slot = 1; slot <= 4; ++slot)
        grid->addColumn(QString::fromUtf16(kSlotCaptions[slot - 1]).chopped(1), QStringLiteral("CnlNo%1").arg(slot));
    grid->addColumn(QStringLiteral("登錄人員"), QStringLiteral("Account"));
    // The entry time is formatted by EntryTime::text, the same function Label5 uses, so the grid
    // and the label read alike.
    grid->addColumn(QStringLiteral("輸入時間"), QStringLiteral("TransDate")).setFormat(&EntryTime::text);
    grid->setDataSource(Parts.Data1(kRecordsTab));

    auto* frame = new QGroupBox(QStringLiteral("編輯區"), page);
    frame->setObjectName(QStringLiteral("Frame1_%1").arg(kRecordsTab));
    Frame1[kRecordsTab] = frame;
    auto* form = new QGridLayout(frame);
    form->setVerticalSpacing(3);
    form->setContentsMargins(6, 4, 6, 4);

    // The names beside the codes take the rest of their line or half line and wrap there: a
    // reason's fourteen characters stay whole without reaching into the other half. The employee's
    // code, as wide as any, and name have a line of their own, the date the line under them.
    Text5[kRecordEmployee] =
        FormBuilder::codeField(frame, QStringLiteral("Text5_%1").arg(kRecordEmployee), BatchEmployees::kEmpNoColumnLength);
    Label4_96 = wrappingValueLabel(frame, QStringLiteral("Label4_96"), 90);
    addFieldRow(form, 0, QStringLiteral("員工代號："),
                {Text5[kRecordEmployee], addSearch(kRecordEmployeeSearch, frame), Label4_96}, 0, 3);
    Parts.addDatePair(RecordTabsParts::kRecordDate, frame);
    addFieldRow(form, 1, QStringLiteral("註銷日期："),
                {Parts.TDBMask1(RecordTabsParts::kRecordDate), Parts.TDBDate1(RecordTabsParts::kRecordDate)});
    for (int i = 1; i <= 4; ++i) {
        Text5[i] = FormBuilder::codeField(frame, QStringLiteral("Text5_%1").arg(i), kReasonCodeLength);
        const int label = recordReasonLabel(i);
        Label40[label] = wrappingValueLabel(frame, QStringLiteral("Label40_%1").arg(label), 90);
        // Two slots share a line: slot 1 goes to row 2, column 0; slot 2 to row 2, column 2; slot
        // 3 to row 3, column 0; slot 4 to row 3, column 2.
        const int row = 2 + (i - 1) / 2, column = 2 * ((i - 1) % 2);
        addFieldRow(form, row, QString::fromUtf16(kSlotCaptions[i - 1]),
                    {Text5[i], addSearch(recordReasonSearch(i), frame), Label40[label]}, column);
    }
    Label4_0 = wrappingValueLabel(frame, QStringLiteral("Label4_0"), 90);
    Label5 = valueLabel(frame, QStringLiteral("Label5"), 90);
    addFieldRow(form, 4, QStringLiteral("登錄人員："), {Label4_0});
    addFieldRow(form, 4, QStringLiteral("實際輸入時間："), {Label5}, 2);
    // Columns 1 and 3 hold the fields of the left and right halves, so those halves take the spare
    // width.
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);

    DataControl* data = Parts.Data1(kRecordsTab);
    data->bind(Text5[kRecordEmployee], QStringLiteral("EmpNo"));
    data->bind(Parts.TDBDate1(RecordTabsParts::kRecordDate), QStringLiteral("CnlDate"));
    for (int i = 1; i <= 4; ++i) data->bind(Text5[i], QStringLiteral("CnlNo%1").arg(i));
    // The operator is read into the label and written back from it, and an empty label is stored
    // as null rather than as empty text.
    data->bindField(
        QStringLiteral("Account"), [this](const QVariant& v) { Label4_0->setText(SqlValue::toText(v)); },
        [this]() -> QVariant { return Label4_0->text().isEmpty() ? SqlValue::null() : SqlValue::fromText(Label4_0->text()); });
    // The raw entry time is kept in m_transDate and written back unchanged, so the stored value
    // never depends on the label's display text; AddNew replaces it.
    data->bindField(
        QStringLiteral("TransDate"),
        [this](const QVariant& v) {
            m_transDate = v;
            Label5->setText(EntryTime::text(v));
        },
        [this]() -> QVariant { return m_transDate; });

    // Leaving a code that names nothing warns and opens the lookup; an empty slot excuses nothing
    // and needs no reason.
    auto* employeeCheck = new CodeCheckField(Text5[kRecordEmployee], Label4_96, CodeTable::Employee, 1, kNoEmployeeText, &CheckCode);
    employeeCheck->lookUpOnLeaving(Lookup::EmpNo);
    for (int i = 1; i <= 4; ++i) {
        auto* check = new CodeCheckField(Text5[i], Label40[recordReasonLabel(i)], CodeTable::CancelReason, i + 1, kNoReasonText, &CheckCode);
        check->lookUpOnLeaving(Lookup::CnlNo);
        // An empty slot passes the check, so only a typed code that names no reason is refused.
        check->setEmptyAllowed(true);
    }
    // All five boxes, the employee and the four slots, get Enter-as-Tab.
    for (QLineEdit* field : Text5) EnterToTab::install(field);

    CtrlCmd2 = new RecordCommandBar(page, 1);
    CtrlCmd2->setObjectName(QStringLiteral("CtrlCmd2"));
    QToolButton* back = CtrlCmd2->CtrlCmd(RecordCommand::kBackToExceptions);
    back->setToolTip(QStringLiteral("回異常處理"));
    back->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    connect(CtrlCmd2, &RecordCommandBar::Click, this, &Form5::CtrlCmd2_Click);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);
    layout->addWidget(grid, 1);
    layout->addWidget(frame);
    layout->addWidget(CtrlCmd2);
    return page;
}

// setTabOrder is called for each neighbouring pair in a chain; a chain of three fields makes two
// calls.
void Form5::setEnterOrder()
{
    // Enter moves as Tab does: from field to field in the order of each tab's fields (the batch
    // tab's frame orders its own).
    const std::vector<std::vector<QWidget*>> chains{
        std::vector<QWidget*>{Text1[kReasonCode], Text1[kReasonName], Text1[kReasonRemark]},
        std::vector<QWidget*>{Text5[kRecordEmployee], Parts.TDBMask1(RecordTabsParts::kRecordDate), Text5[1], Text5[2], Text5[3], Text5[4]},
        std::vector<QWidget*>{Text4, Parts.TDBMask1(RecordTabsParts::kPeriodStart), Parts.TDBMask1(RecordTabsParts::kPeriodEnd)},
    };
    for (const auto& chain : chains)
        for (std::size_t i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
}

// CheckCode is reset first. If opening the connection or loading the sources fails, the method
// returns early, leaving the code widths, the batch buttons and the command state as they were.
void Form5::Form_Load()
{
    CheckCode = 0;
    if (!openSharedConnection()) return;
    const QString reasons = QStringLiteral("Canc01");
    // The cancellations of a year are read in pages.
    Parts.Data1(kRecordsTab)->setPagedWhole(true);
    if (!Parts.load({reasons, reasons, QStringLiteral("Canc02"), QStringLiteral("View01")})) return;
    // The code length comes from the settings in the session database, and both employee boxes are
    // sized from it.
    const int codeLength = BatchEmployees::CodeLength(Module1::session.Db);
    // Typed up to the settings' length, each box shows whole a code stored or chosen longer.
    for (QLineEdit* employee : {Text5[kRecordEmployee], Text4})
        FormBuilder::fitToCode(employee, codeLength, BatchEmployees::kEmpNoColumnLength);
    // With running false, every batch button except confirm is enabled.
    setBatchRunning(false);
    showCountNames();
    UpdateCommandState();
}

// The sources are closed before the base unload runs.
void Form5::Form_Unload()
{
    Parts.closeSources();
    WorkingWindow::Form_Unload();
}

void Form5::selectTab(int tab) { Parts.SSTab1()->setTab(tab); }

// Tabs 1 and 3 get a state with only their frame, and Frame1[3] is never set. Tabs 0 and 2 also
// get their command bar, the first field to focus and their command table.
void Form5::UpdateCommandState()
{
    const int k = Parts.SSTab1()->Tab();
    RecordTab tab{.editFrame = Frame1[k]};
    if (k == kReasonsTab)
        tab = {.commands = CtrlCmd0, .editFrame = Frame1[k], .firstField = Text1[kReasonCode], .table = &RecordCommandTables::Records()};
    if (k == kRecordsTab)
        tab = {.commands = CtrlCmd2, .editFrame = Frame1[k], .firstField = Text5[kRecordEmployee],
               .table = &RecordCommandTables::Cancellations()};
    Parts.showState(tab);
    const DataControl& data = *Parts.Data1(k);
    // Names are translated only when a browsed source has rows, so a grid that is empty or being
    // edited is left alone.
    if (k == kRecordsTab && data.EditMode() == EditMode::Browsing && data.RecordCount() > 0) showRecordNames();
}

// Both name lists are read again on each call; if either read fails the whole translation is
// skipped.
void Form5::showRecordNames()
{
    const ValueOutcome<QList<CodeName>> employees = CodeNames::Read(Module1::session.Db, CodeNames::List::Employees);
    const ValueOutcome<QList<CodeName>> reasons = CodeNames::Read(Module1::session.Db, CodeNames::List::CancelReasons);
    if (!employees || !reasons) return;  // the codes stay shown as stored
    CodeNames::Translate(TDBG1[kRecordsGrid]->Columns(1), *employees);
    for (int slot = 1; slot <= 4; ++slot) CodeNames::Translate(TDBG1[kRecordsGrid]->Columns(2 + slot), *reasons);
}

void Form5::SSTab1_Click(int) { UpdateCommandState(); }

void Form5::StbTool_PanelClick() { close(); }

void Form5::CtrlCmd0_Click(int Index) { runReasonCommand(Index); }

void Form5::CtrlCmd2_Click(int Index) { runRecordCommand(Index); }

// Before a store, AcceptRowCode checks the reason code, and a refusal returns before anything is
// written. In every other case the command's outcome goes to FinishRecordCommand, which is given
// UpdateCommandState to run.
void Form5::runReasonCommand(int index)
{
    DataControl& data = *Parts.Data1(kReasonsTab);
    if (index == RecordCommand::Store && !AcceptRowCode(CodeTable::CancelReason, Text1[kReasonCode], data, this)) return;
    FinishRecordCommand(RunRecordCommand(index, data, this, nullptr, Dialogs::kAppTitle), index, *this, [this] { UpdateCommandState(); });
}

// AddNew fills in its own fields, Store must pass recordMayBeStored, and Query and the return
// command leave the method; every other index goes straight to RunRecordCommand.
void Form5::runRecordCommand(int index)
{
    DataControl& data = *Parts.Data1(kRecordsTab);
    switch (index) {
    case RecordCommand::AddNew:
        data.AddNew();
        // The new row stores the operator and today's date as its entry time.
        Label4_0->setText(Module1::session.LoginAccount);
        // The stored entry time is today at midnight, while the label shows only the date, for
        // example 2024/03/05.
        m_transDate = SqlValue::fromDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
        Label5->setText(QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
        Label4_96->clear();
        for (int slot = 1; slot <= 4; ++slot) Label40[recordReasonLabel(slot)]->clear();
        // The date field is blanked after AddNew, so the user must type a date before
        // recordMayBeStored lets the row through.
        Parts.TDBMask1(RecordTabsParts::kRecordDate)->setValue(QString());
        UpdateCommandState();
        return;
    case RecordCommand::Store:
        if (!recordMayBeStored()) return;
        break;
    case RecordCommand::Query: queryRecords(); return;
    case RecordCommand::kBackToExceptions: jump(QStringLiteral("回異常處理")); return;
    default: break;
    }
    FinishRecordCommand(RunRecordCommand(index, data, this, nullptr, Dialogs::kAppTitle), index, *this, [this] { UpdateCommandState(); });
}

bool Form5::recordMayBeStored()
{
    // A cancellation excuses punches of one day: it is not stored without one, nor with an entry
    // that is not its picker's date. The refusal is titled as the database's refusals are.
    constexpr int day = RecordTabsParts::kRecordDate;
    // Storing goes ahead only when the date pair is not refused and the picker holds a date;
    // otherwise the refusal is shown and the focus goes back to the date field.
    if (Parts.DatePairs()->firstRefusedPair({day}) < 0 && !Parts.TDBDate1(day)->isNull()) return true;
    Dialogs::MsgBox(RocDatePairs::kInvalidDateText, Dialogs::Buttons::Ok, Dialogs::Icon::None, Dialogs::kAppTitle, this);
    Parts.TDBMask1(day)->setFocus(Qt::OtherFocusReason);
    return false;
}

// A cancelled query dialog changes nothing. Otherwise a failure from OpenDb or from Apply is
// shown, and the command state is refreshed in either case.
void Form5::queryRecords()
{
    const std::optional<QueryChoice> choice = IFrmQuery::Show(this);
    if (!choice) return;
    Outcome read = Module1::OpenDb();
    if (read) read = QueryProtocol::Apply(*Parts.Data1(kRecordsTab), QueryTargets::Cancellations, *choice);
    if (!read) Dialogs::showError(this, read.message);
    UpdateCommandState();
}

// The index maps to a box: 0 to Text5[0], 1 to Text4, 2 to 5 to Text8[0] to Text8[3], and 6 to 9
// to Text5[1] to Text5[4]. An index outside these leaves field null and returns.
void Form5::Search_Click(int Index)
{
    QLineEdit* field = nullptr;
    Lookup lookup = Lookup::CnlNo;
    bool moveOn = true;
    if (Index == kRecordEmployeeSearch) {
        field = Text5[kRecordEmployee];
        lookup = Lookup::EmpNo;
    } else if (Index == kCountsEmployeeSearch) {
        field = Text4;
        lookup = Lookup::EmpNo;
    } else if (Index >= batchReasonSearch(1) && Index <= batchReasonSearch(4)) {
        field = Text8[Index - batchReasonSearch(1)];
    } else if (Index >= recordReasonSearch(1) && Index <= recordReasonSearch(4)) {
        // For example, index 8 is recordReasonSearch(3), so this picks Text5[1 + 8 - 6], which is
        // Text5[3].
        field = Text5[1 + Index - recordReasonSearch(1)];  // Text5 holds slot n at n
        // After a choice the focus stays in the records tab's slot box instead of moving on.
        moveOn = false;
    }
    if (!field) return;
    const std::optional<QString> chosen = LookupDialog::Show(lookup, this);
    // The focus is returned before the cancel check, so it lands in the box whether or not a code
    // was chosen.
    field->setFocus(Qt::OtherFocusReason);
    // A cancelled lookup leaves the field as it was, and the focus in it.
    if (!chosen) return;
    field->setText(*chosen);
    // sendTab moves on as Enter does in the other boxes.
    if (moveOn) EnterToTab::sendTab(field);
}
