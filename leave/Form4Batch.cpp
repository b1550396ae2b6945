// Tab 3 "假單批次" of the leave window: one leave for many employees chosen from the picker
// lists, run through the leave services' batch, which books every chosen employee or none.
#include "leave/Form4.h"

#include "leave/BatchLeaveEmployees.h"
#include "leave/LeaveServices.h"
#include "masterdata/CodeCheck.h"
#include "masterdata/DaysHours.h"
#include "masterdata/EmployeePickerLists.h"
#include "masterdata/RecordStatusBar.h"
#include "platform/DatePicker.h"
#include "platform/Dialogs.h"
#include "platform/EnterToTab.h"
#include "platform/MaskedField.h"
#include "platform/RocDatePairs.h"
#include "platform/TabControl.h"
#include "platform/TimeField.h"
#include "shell/LookupDialog.h"
#include "shell/Module1.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kRunQuestion = QStringLiteral("是否確定執行假單批次 ?");
const QString kChooseEmployees = QStringLiteral("請選擇員工代碼....");
const QString kEnterLeaveCode = QStringLiteral("請輸入假別....");
const QString kMissingInput = QStringLiteral("部份欄位未輸入所以存檔不成功,請重新輸入...");

}  // namespace

QWidget* Form4::buildBatchTab()
{
    auto* page = new QWidget;
    QGroupBox* frame = Frame1[kBatchTab] = new QGroupBox(page);
    frame->setObjectName(QStringLiteral("Frame1_3"));
    frame->setFlat(true);

    List1 = new QListWidget(frame);
    List1->setObjectName(QStringLiteral("List1"));
    List2 = new QListWidget(frame);
    List2->setObjectName(QStringLiteral("List2"));
    const QString arrows[4] = {QStringLiteral(">"), QStringLiteral(">"), QStringLiteral("<"), QStringLiteral("<")};
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    for (int i = 0; i < 4; ++i) {
        CMDCTRL[i] = new QPushButton(arrows[i], frame);
        CMDCTRL[i]->setObjectName(QStringLiteral("CMDCTRL_%1").arg(i));
        CMDCTRL[i]->setFixedWidth(32);
        // The move-all buttons show the same arrow underlined.
        if (i % 2 == 1) {
            QFont font = CMDCTRL[i]->font();
            font.setUnderline(true);
            CMDCTRL[i]->setFont(font);
        }
        moves->addWidget(CMDCTRL[i]);
    }
    moves->addStretch();
    for (int i = 0; i < 2; ++i) {
        Label3[i] = new QLabel(QStringLiteral("0"), frame);
        Label3[i]->setObjectName(QStringLiteral("Label3_%1").arg(i));
    }
    auto listColumn = [&](QListWidget* list, const QString& text, QLabel* count) {
        auto* column = new QVBoxLayout;
        column->addWidget(list, 1);
        auto* counter = new QHBoxLayout;
        counter->addWidget(caption(text, frame));
        counter->addWidget(count);
        counter->addStretch();
        column->addLayout(counter);
        return column;
    };
    auto* lists = new QHBoxLayout;
    lists->addLayout(listColumn(List1, QStringLiteral("剩餘人數："), Label3[0]), 1);
    lists->addLayout(moves);
    lists->addLayout(listColumn(List2, QStringLiteral("選取人數："), Label3[1]), 1);

    Text8[0] = newTextField(frame, QStringLiteral("Text8_0"), 2, 30);
    Text8[1] = newTextField(frame, QStringLiteral("Text8_1"), 0, 50);
    Text8[1]->setReadOnly(true);
    Text8[1]->setFocusPolicy(Qt::NoFocus);
    Label40 = new QLabel(frame);
    Label40->setObjectName(QStringLiteral("Label40"));
    Label40->setMinimumWidth(80);
    addDatePair(2, frame);
    TDBTime1[2] = newTimeField(frame, 2);
    TDBTime1[3] = newTimeField(frame, 3);
    addLabel4(23, frame, 80);
    Label16 = new QLabel(frame);
    Label16->setObjectName(QStringLiteral("Label16"));
    Label16->setMinimumWidth(130);

    auto* fields = new QGridLayout;
    fields->setVerticalSpacing(2);
    auto row = [fields](int r, const QString& text, std::initializer_list<QWidget*> widgets) { addFieldRow(fields, r, text, widgets); };
    row(0, QStringLiteral("假別："), {Text8[0], addSearchButton(5, QStringLiteral("假別代碼查詢"), frame), Label40});
    row(1, QStringLiteral("日  　  期："), {TDBMask1[2], TDBDate1[2]});
    row(2, QStringLiteral("開始時間："), {TDBTime1[2]});
    row(3, QStringLiteral("結束時間："), {TDBTime1[3]});
    row(4, QStringLiteral("時   　 數："), {Text8[1]});
    row(5, QStringLiteral("登錄人員："), {Label4[23]});
    row(6, QStringLiteral("實際請假時間："), {Label16});
    fields->setRowStretch(7, 1);

    auto* inside = new QHBoxLayout(frame);
    inside->setContentsMargins(0, 0, 0, 0);
    inside->addLayout(lists, 3);
    inside->addLayout(fields, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const QString captions[3] = {QStringLiteral("新增"), QStringLiteral("存檔／取消"), QStringLiteral("離開")};
    for (int i = 0; i < 3; ++i) {
        CmdBat[i] = new QPushButton(captions[i], page);
        CmdBat[i]->setObjectName(QStringLiteral("CmdBat_%1").arg(i));
        buttons->addWidget(CmdBat[i]);
    }
    for (int i = 0; i < 3; ++i) connect(CmdBat[i], &QPushButton::clicked, this, [this, i] { CmdBat_Click(i); });

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(frame, 1);
    layout->addLayout(buttons);
    Pickers = new EmployeePickerLists(List1, List2, CMDCTRL, Label3[0], Label3[1], this);
    wireBatchFields();
    return page;
}

void Form4::wireBatchFields()
{
    connect(Text8[0], &QLineEdit::textChanged, this, &Form4::Text8_Change);
    Text8[0]->installEventFilter(this);
    for (TimeField* time : {TDBTime1[2], TDBTime1[3]}) {
        connect(time, &MaskedField::KeyDown, this, [time](int key, Qt::KeyboardModifiers) {
            if (EnterToTab::isEnter(key)) EnterToTab::sendTab(time);
        });
    }
}

void Form4::CmdBat_Click(int Index)
{
    if (Index == 0) startBatch();
    else if (Index == 1) runBatch();
    else if (Index == 2) close();
}

void Form4::lockToBatch(bool running)
{
    m_batchOpen = running;
    Frame1[kBatchTab]->setEnabled(running);
    CmdBat[0]->setEnabled(!running);
    CmdBat[1]->setEnabled(running);
    CmdBat[2]->setEnabled(!running);
    StbTool->setExitRaised(!running);
    for (int i = 0; i < SSTab1->Tabs(); ++i) SSTab1->setTabEnabled(i, !running || i == kBatchTab);
}

void Form4::startBatch()
{
    lockToBatch(true);
    Pickers->clear();
    for (QLineEdit* field : Text8) field->clear();
    emptyField(TDBMask1[2]);
    TDBDate1[2]->setValue(QDate());
    for (TimeField* time : {TDBTime1[2], TDBTime1[3]}) {
        time->setValue(QTime());
        time->setCursorPosition(0);
    }
    Label40->clear();
    Label16->clear();
    Label4[23]->setText(Module1::LoginAccount);
    QString error;
    const std::optional<std::vector<EmployeePickerLists::Entry>> employees =
        Module1::OpenDb(&error) ? BatchLeaveEmployees::StillEmployed(Module1::Db, &error) : std::nullopt;
    if (!employees) {
        Dialogs::MsgBox(error, Dialogs::Buttons::Ok, Dialogs::Icon::Warning, kErrorTitle, this);
        return;
    }
    Pickers->fill(*employees);
    List1->setFocus(Qt::OtherFocusReason);
}

void Form4::runBatch()
{
    if (Dialogs::MsgBox(kRunQuestion, Dialogs::Buttons::YesNo, Dialogs::Icon::Question, kWarningTitle, this)
        != Dialogs::Answer::Yes) {
        endBatch();
        return;
    }
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime stamp(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()));
    Label16->setText(stamp.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")));
    const QStringList chosen = Pickers->chosenCodes();
    // A typed date that is not one is refused with the batch left open, the focus on it: its
    // picker may still hold the date shown before.
    if (!TDBMask1[2]->Value().isEmpty() && !DatePairs->AcceptDates(this, RocDatePairs::kInvalidDateText, {2})) return;
    QString refusal;
    if (chosen.isEmpty()) refusal = kChooseEmployees;
    else if (Text8[0]->text().isEmpty()) refusal = kEnterLeaveCode;
    const bool fieldsComplete = TDBMask1[2]->Value().size() > 0 && DatePairs->firstRefusedPair({2}) < 0
        && !TDBTime1[2]->isNull() && !TDBTime1[3]->isNull();
    if (!refusal.isEmpty() || !fieldsComplete) {
        if (!refusal.isEmpty()) Dialogs::MsgBox(refusal, Dialogs::Buttons::Ok, Dialogs::Icon::None, kErrorTitle, this);
        Dialogs::MsgBox(kMissingInput, Dialogs::Buttons::Ok, Dialogs::Icon::None, kErrorTitle, this);
        endBatch();
        return;
    }
    LeaveBatch batch;
    batch.EmpNos = chosen;
    batch.HoliNo = Text8[0]->text();
    batch.Day = TDBDate1[2]->Value();
    batch.BegTime = TDBTime1[2]->Value();
    batch.EndTime = TDBTime1[3]->Value();
    batch.Account = Module1::LoginAccount;
    batch.Stamp = stamp;
    batch.BalanceCodes.codes = {ThisYearRestCode, LastYearRestCode, LeaveCode, SickCode};
    const LeaveBatchOutcome outcome = LeaveServices::RunBatch(Module1::Db, batch);
    if (!outcome) {
        // The employee that stopped the run is the one selected; nothing of the run was written.
        if (outcome.failedIndex >= 0) List2->setCurrentRow(outcome.failedIndex);
        Dialogs::MsgBox(outcome.message, Dialogs::Buttons::Ok, Dialogs::Icon::Warning, outcome.title, this);
    } else if (!outcome.hours.empty()) {
        List2->setCurrentRow(List2->count() - 1);
        Text8[1]->setText(DaysHours::textOf(outcome.hours.back()));
    }
    endBatch();
}

void Form4::endBatch() { lockToBatch(false); }

void Form4::Text8_Change()
{
    QString error;
    std::optional<QString> name;
    if (Module1::OpenDb(&error)) name = CodeCheck::nameOf(Module1::Db, CodeTable::LeaveType, Text8[0]->text(), &error);
    if (name) Label40->setText(*name);
    // An unreadable table is no verdict on the code: the run reports the failure.
    m_leaveCodeUnlisted = !name && error.isEmpty();
}

void Form4::Text8_LostFocus()
{
    if (!m_leaveCodeUnlisted || !Text8[0]->isEnabled() || !Text8[0]->isVisible()) return;
    lookUpUnlisted(Text8[0], kNoSuchLeaveType, Lookup::HoliNo);
}
