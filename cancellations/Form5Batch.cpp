// Tab 1 of Form5, the batch cancellation: the employees chosen from the picker lists, the day
// and a reason per punch slot, and the run that replaces each chosen employee's rows of that day.
#include "cancellations/engine/CancellationBatch.h"
#include "cancellations/Form5.h"
#include "kit/CodeCheckField.h"
#include "kit/EmployeeBatchFrame.h"
#include "kit/EmployeePickerLists.h"
#include "kit/RecordStatusBar.h"
#include "platform/controls/DataControl.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/Dialogs.h"
#include "platform/controls/FormBuilder.h"
#include "platform/controls/MaskedField.h"
#include "platform/controls/TabControl.h"
#include "platform/values/RocDate.h"
#include "services/Module1.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

namespace {

const char16_t* const kSlotCaptions[4] = {u"上午上班：", u"上午下班：", u"下午上班：", u"下午下班："};

}  // namespace

QWidget* Form5::buildBatchTab()
{
    Batch = new EmployeeBatchFrame({QStringLiteral(">"), QStringLiteral(">>"), QStringLiteral("<"), QStringLiteral("<<")});
    Frame1[kBatchTab] = Batch;
    constexpr int day = RecordTabsParts::kBatchDate;
    Parts.addDatePair(day, Batch);
    Batch->addRow(QStringLiteral("日  　  期："), {Parts.TDBMask1(day), Parts.TDBDate1(day)});
    Batch->startLine();
    for (int i = 0; i < 4; ++i) {
        Text8[i] = FormBuilder::codeField(Batch, QStringLiteral("Text8_%1").arg(i), kReasonCodeLength);
        const int slot = i + 1;
        QLabel* reason = Label40[batchReasonLabel(slot)] =
            FormBuilder::wrappingValueLabel(Batch, QStringLiteral("Label40_%1").arg(batchReasonLabel(slot)), 84);
        Batch->addRow(QString::fromUtf16(kSlotCaptions[i]), {Text8[i], addSearch(batchReasonSearch(slot), Batch), reason});
        // A slot left empty is written empty and excuses nothing: only a code that names no
        // reason is warned of, when Enter leaves the field.
        auto* check = new CodeCheckField(Text8[i], reason, CodeTable::CancelReason, 1, kNoReasonText, &CheckCode);
        check->warnOnEnter();
        check->setEmptyAllowed(true);
    }
    Batch->addStampRows(QStringLiteral("實際註銷時間："));

    QList<QPushButton*> buttons;
    QWidget* page = Batch->makePage({QStringLiteral("新增"), QStringLiteral("存檔／取消"), QStringLiteral("離開"), QStringLiteral("回異常處理")}, buttons, [this](int index) { CmdBat_Click(index); });
    std::copy(buttons.begin(), buttons.end(), CmdBat.begin());
    return page;
}

void Form5::CmdBat_Click(int Index)
{
    switch (Index) {
    case RecordTabsParts::kStartBatch: startBatch(); break;
    case RecordTabsParts::kConfirmBatch: confirmBatch(); break;
    case RecordTabsParts::kLeaveWindow: close(); break;
    case RecordTabsParts::kBackToExceptions: jump(QStringLiteral("回異常處理")); break;
    default: break;
    }
}

void Form5::setBatchRunning(bool running)
{
    Batch->showRunning(running, Parts.SSTab1(), Parts.StbTool());
    for (int i = 0; i < 4; ++i) CmdBat[i]->setEnabled(running == (i == RecordTabsParts::kConfirmBatch));
}

void Form5::startBatch()
{
    setBatchRunning(true);
    Text8[0]->clear();
    Batch->start(Module1::session.Db, Module1::session.LoginAccount);
}

void Form5::confirmBatch()
{
    if (const std::optional<QDateTime> run = Batch->confirm(kBatchQuestion)) {
        // The picker keeps its last valid date while the field shows another entry: only a date
        // the user sees is written.
        const QDate day = Parts.TDBDate1(RecordTabsParts::kBatchDate)->Value();
        const bool dayShown = day.isValid() && RocDate::toDate(Parts.TDBMask1(RecordTabsParts::kBatchDate)->Value()) == day;
        const QStringList empNos = Batch->chosenForWriting(dayShown);
        if (!empNos.isEmpty()) {
            CancellationEntry entry{day, {}, Module1::session.LoginAccount, *run};
            for (int i = 0; i < 4; ++i) entry.reasons[i] = Text8[i]->text();
            CancellationBatchOutcome outcome{false, Module1::kDbFailureText, 0};
            if (Module1::OpenDb()) outcome = CancellationBatch::Run(Module1::session.Db, empNos, entry);
            if (!outcome) Dialogs::showError(this, outcome.message);
        }
    }
    setBatchRunning(false);
    // The records tab shows the new rows without a refresh of its own. A failed re-read is the
    // re-read's failure: the window stays open and the toolbar locked.
    QString error;
    if (!Parts.Data1(kRecordsTab)->Refresh(&error)) Dialogs::showError(this, error);
}
