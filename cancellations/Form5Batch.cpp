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
    Parts.addDatePair(0, Batch);
    Batch->addRow(QStringLiteral("日  　  期："), {TDBMask1[0], TDBDate1[0]});
    Batch->startLine();
    for (int i = 0; i < 4; ++i) {
        Text8[i] = new QLineEdit(Batch);
        Text8[i]->setObjectName(QStringLiteral("Text8_%1").arg(i));
        Text8[i]->setMaxLength(3);
        Text8[i]->setFixedWidth(40);
        Label40[i] = new QLabel(Batch);
        Label40[i]->setObjectName(QStringLiteral("Label40_%1").arg(i));
        Label40[i]->setMinimumWidth(84);
        Batch->addRow(QString::fromUtf16(kSlotCaptions[i]), {Text8[i], addSearch(2 + i, Batch), Label40[i]});
        // A slot left empty is written empty and excuses nothing: only a code that names no
        // reason is warned of, when Enter leaves the field.
        auto* check = new CodeCheckField(Text8[i], Label40[i], CodeTable::CancelReason, 1, kNoReasonText, &CheckCode);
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
    case 0: startBatch(); break;
    case 1: confirmBatch(); break;
    case 2: close(); break;
    case 3: jump(QStringLiteral("回異常處理")); break;
    default: break;
    }
}

void Form5::setBatchRunning(bool running)
{
    BatchRunning = running;
    Batch->showRunning(running, SSTab1, StbTool);
    for (int i = 0; i < 4; ++i) CmdBat[i]->setEnabled(running == (i == 1));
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
        const QDate day = TDBDate1[0]->Value();
        const bool dayShown = day.isValid() && RocDate::toDate(TDBMask1[0]->Value()) == day;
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
    if (!Data1[kRecordsTab]->Refresh(&error)) Dialogs::showError(this, error);
}
