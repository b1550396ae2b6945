// Tab 3 "假單批次" of the leave window: one leave for many employees chosen from the picker
// lists, run through the leave services' batch, which books every chosen employee or none.
#include "leave/Form4.h"

#include "kit/CodeCheckField.h"
#include "kit/EmployeeBatchFrame.h"
#include "kit/EmployeePickerLists.h"
#include "kit/engine/CodeCheck.h"
#include "kit/RecordStatusBar.h"
#include "leave/engine/LeaveServices.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/Dialogs.h"
#include "platform/controls/EnterToTab.h"
#include "platform/controls/FormBuilder.h"
#include "platform/controls/MaskedField.h"
#include "platform/controls/RocDatePairs.h"
#include "platform/controls/TabControl.h"
#include "platform/controls/TimeField.h"
#include "platform/values/DaysHours.h"
#include "services/LookupDialog.h"
#include "services/Module1.h"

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
const QString kEnterLeaveCode = QStringLiteral("請輸入假別....");
constexpr int kUnlistedBatchLeaveCode = 4;  // CheckCode while the batch's leave code names no leave type
// Added to every refusal of a run: one refused employee means nobody's leave was written.
const QString kNothingWritten = QStringLiteral("本批次全部未存檔,所有選取員工的假單都沒有寫入。");

}  // namespace

// Builds the batch frame and keeps it both as Batch and as the tab's Frame1 entry; the rows are
// added top to bottom in the order the clerk fills them, and the stamp rows come last.
QWidget* Form4::buildBatchTab()
{
    auto* batch = new EmployeeBatchFrame({QStringLiteral(">"), QStringLiteral(">"), QStringLiteral("<"), QStringLiteral("<")});
    Batch = batch;
    Frame1[kBatchTab] = batch;
    batch->setObjectName(QStringLiteral("Frame1_3"));
    // The move-all buttons show the same arrow underlined.
    for (int i : {1, 3}) {
        QFont font = batch->CMDCTRL[i]->font();
        font.setUnderline(true);
        batch->CMDCTRL[i]->setFont(font);
    }

    Text8[0] = FormBuilder::codeField(batch, QStringLiteral("Text8_0"), 2);
    Text8[1] = FormBuilder::lineEdit(batch, QStringLiteral("Text8_1"), 0, 50);
    // The hours box is only written by runBatch, which shows the hours of the last row after a
    // successful run.
    Text8[1]->setReadOnly(true);
    Text8[1]->setFocusPolicy(Qt::NoFocus);
    Label40 = FormBuilder::wrappingValueLabel(batch, QStringLiteral("Label40"), 70);
    addDatePair(2, batch);
    TDBTime1[2] = newTimeField(batch, 2);
    TDBTime1[3] = newTimeField(batch, 3);
    batch->addRow(QStringLiteral("假別："), {Text8[0], addSearchButton(5, QStringLiteral("假別代碼查詢"), batch), Label40});
    batch->addRow(QStringLiteral("日  　  期："), {TDBMask1[2], TDBDate1[2]});
    batch->addRow(QStringLiteral("開始時間："), {TDBTime1[2]});
    batch->addRow(QStringLiteral("結束時間："), {TDBTime1[3]});
    batch->addRow(QStringLiteral("時   　 數："), {Text8[1]});
    batch->addStampRows(QStringLiteral("實際請假時間："));

    QList<QPushButton*> buttons;
    QWidget* page = batch->makePage({QStringLiteral("新增"), QStringLiteral("存檔／取消"), QStringLiteral("離開")}, buttons,
                                    [this](int index) { CmdBat_Click(index); });
    // The buttons keep the order of their three captions, so CmdBat_Click and lockToBatch use 0
    // for 新增, 1 for 存檔／取消 and 2 for 離開.
    std::copy(buttons.begin(), buttons.end(), CmdBat.begin());
    wireBatchFields();
    return page;
}

void Form4::wireBatchFields()
{
    // The application tab's checks number their boxes 1 to 3 (index + 1), so this box uses its own
    // number; leaving it with an unknown code warns and offers the leave-code lookup.
    auto* check = new CodeCheckField(Text8[0], Label40, CodeTable::LeaveType, kUnlistedBatchLeaveCode, kNoSuchLeaveType, &CheckCode);
    check->lookUpOnLeaving(Lookup::HoliNo);
    Text8[0]->installEventFilter(this);
    // Enter in either time field moves on as Tab does.
    for (TimeField* time : {TDBTime1[2], TDBTime1[3]}) {
        connect(time, &MaskedField::KeyDown, this, [time](int key, Qt::KeyboardModifiers) {
            if (EnterToTab::isEnter(key)) EnterToTab::sendTab(time);
        });
    }
}

void Form4::CmdBat_Click(int Index)
{
    // Any other index does nothing.
    if (Index == 0) startBatch();
    else if (Index == 1) runBatch();
    else if (Index == 2) close();
}

void Form4::lockToBatch(bool running)
{
    Batch->showRunning(running, SSTab1, StbTool);
    // While running, only 存檔／取消 is enabled. For example, with running true, i = 1 gives true ==
    // true and is enabled, while 0 and 2 are disabled; with running false, that is reversed.
    for (int i = 0; i < 3; ++i) CmdBat[i]->setEnabled(running == (i == 1));
}

void Form4::startBatch()
{
    // The tab is locked before the fields are cleared, so a failed database open still leaves the
    // batch running, with only 存檔／取消 able to end it.
    lockToBatch(true);
    for (QLineEdit* field : Text8) field->clear();
    emptyField(TDBMask1[2]);
    TDBDate1[2]->setValue(QDate());
    for (TimeField* time : {TDBTime1[2], TDBTime1[3]}) emptyField(time);
    Label40->clear();
    if (Module1::OpenDb()) Batch->start(Module1::session.Db, Module1::session.LoginAccount);
    else Dialogs::showError(this, Module1::kDbFailureText);
}

void Form4::runBatch()
{
    const std::optional<QDateTime> run = Batch->confirm(kRunQuestion);
    // Without a confirmed run, the batch closes with nothing written; the returned time becomes
    // the run's stamp below.
    if (!run) {
        endBatch();
        return;
    }
    // A typed date that is not one is refused with the batch left open, the focus on it: its
    // picker may still hold the date shown before.
    if (!TDBMask1[2]->Value().isEmpty() && !DatePairs->AcceptDates(this, RocDatePairs::kInvalidDateText, {2})) return;
    // A missing leave code is warned about only when employees have been chosen; the run still
    // goes on to chosenForWriting with the fields marked incomplete.
    const bool codeGiven = !Text8[0]->text().isEmpty();
    if (!codeGiven && !Batch->Pickers->chosenCodes().isEmpty())
        Dialogs::showError(this, kEnterLeaveCode, Dialogs::Icon::None);
    // firstRefusedPair returns a negative number when the batch's date pair has no refused date.
    const bool fieldsComplete = codeGiven && !TDBMask1[2]->Value().isEmpty() && DatePairs->firstRefusedPair({2}) < 0
        && !TDBTime1[2]->isNull() && !TDBTime1[3]->isNull();
    const QStringList chosen = Batch->chosenForWriting(fieldsComplete);
    // An empty list ends the batch without calling the leave services.
    if (chosen.isEmpty()) {
        endBatch();
        return;
    }
    LeaveBatch batch;
    batch.EmpNos = chosen;
    batch.HoliNo = Text8[0]->text();
    batch.Day = TDBDate1[2]->Value();
    batch.BegTime = TDBTime1[2]->Value();
    batch.EndTime = TDBTime1[3]->Value();
    batch.Account = Module1::session.LoginAccount;
    batch.Stamp = *run;
    // The four balance codes go with every employee of the run.
    batch.BalanceCodes.codes = {ThisYearRestCode, LastYearRestCode, LeaveCode, SickCode};
    const LeaveBatchOutcome outcome = LeaveServices::RunBatch(Module1::session.Db, batch);
    // A refusal covers the whole run: one refused employee leaves every chosen employee unwritten,
    // which kNothingWritten adds to the message.
    if (!outcome) {
        // The employee that stopped the run is the one selected; nothing of the run was written.
        if (outcome.failedIndex >= 0) Batch->List2->setCurrentRow(outcome.failedIndex);
        Dialogs::MsgBox(outcome.message + QLatin1Char('\n') + kNothingWritten, Dialogs::Buttons::Ok,
                        Dialogs::Icon::Warning, outcome.title, this);
    } else if (!outcome.hours.empty()) {
        // After a good run, the last row of List2 is selected, and the last entry of outcome.hours
        // is shown in the hours box.
        Batch->List2->setCurrentRow(Batch->List2->count() - 1);
        Text8[1]->setText(DaysHours::textOf(outcome.hours.back()));
    }
    // Every path that reaches here unlocks the tab, whether the run failed or succeeded.
    endBatch();
}

void Form4::endBatch() { lockToBatch(false); }
