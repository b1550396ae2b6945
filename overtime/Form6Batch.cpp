// Tab 1 of Form6, the overtime batch: the employees chosen from the picker lists, one day, a start
// and an end time and the hours, written as one Over01 row per employee.
#include "kit/EmployeeBatchFrame.h"
#include "kit/EmployeePickerLists.h"
#include "kit/RecordStatusBar.h"
#include "overtime/engine/OvertimeBatch.h"
#include "overtime/engine/OvertimeEntryCheck.h"
#include "overtime/Form6.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/Dialogs.h"
#include "platform/controls/EnterToTab.h"
#include "platform/controls/MaskedField.h"
#include "platform/controls/TabControl.h"
#include "platform/controls/TimeField.h"
#include "platform/values/RocDate.h"
#include "services/Module1.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

// The batch frame fills tab 1's slot of Frame1. The batch date pair is built into it before the
// row that shows the pair's mask and picker side by side.
QWidget* Form6::buildBatchTab()
{
    Batch = new EmployeeBatchFrame({QStringLiteral(">"), QStringLiteral(">>"), QStringLiteral("<"), QStringLiteral("<<")});
    Frame1[kBatchTab] = Batch;
    constexpr int day = RecordTabsParts::kBatchDate;
    Parts.addDatePair(day, Batch);
    Batch->addRow(QStringLiteral("日  　  期："), {Parts.TDBMask1(day), Parts.TDBDate1(day)});
    Batch->startLine();
    // Slots 2 and 3 of overTime belong to the batch. Slots 0 and 1 are the entry tab's start and
    // end, and both share overTime_LostFocus.
    for (int i : {kBatchStart, kBatchEnd}) overTime[i] = addTime(Batch, QStringLiteral("overTime_%1").arg(i));
    Batch->addRow(QStringLiteral("開始時間："), {overTime[kBatchStart]});
    Batch->addRow(QStringLiteral("結束時間："), {overTime[kBatchEnd]});
    for (int i : {kBatchStart, kBatchEnd}) {
        EnterToTab::install(overTime[i]);
        // Each field passes its own index, so overTime_LostFocus can tell the batch start and end
        // apart from the entry's times.
        connect(overTime[i], &MaskedField::LostFocus, this, [this, i] { overTime_LostFocus(i); });
    }
    Text8_1 = new QLineEdit(Batch);
    Text8_1->setObjectName(QStringLiteral("Text8_1"));
    Text8_1->setFixedWidth(52);
    EnterToTab::install(Text8_1);
    Batch->addRow(QStringLiteral("時   　 數："), {Text8_1});
    Batch->addStampRows(QStringLiteral("實際登錄時間："));

    QList<QPushButton*> buttons;
    // Each button's click calls CmdBat_Click with the button's position in the caption list. The
    // switch there compares that position with RecordTabsParts' batch command numbers.
    QWidget* page = Batch->makePage({QStringLiteral("新增"), QStringLiteral("存檔／取消"), QStringLiteral("離開")}, buttons, [this](int index) { CmdBat_Click(index); });
    std::copy(buttons.begin(), buttons.end(), CmdBat.begin());
    return page;
}

void Form6::CmdBat_Click(int Index)
{
    switch (Index) {
    case RecordTabsParts::kStartBatch: startBatch(); break;
    case RecordTabsParts::kConfirmBatch: confirmBatch(); break;
    case RecordTabsParts::kLeaveWindow: close(); break;
    default: break;
    }
}

void Form6::setBatchRunning(bool running)
{
    Batch->showRunning(running, Parts.SSTab1(), Parts.StbTool());
    // While a batch runs, only the button at kConfirmBatch is enabled. Otherwise only the other
    // two are: running true enables confirm alone, running false disables it and enables the
    // others.
    for (int i = 0; i < 3; ++i) CmdBat[i]->setEnabled(running == (i == RecordTabsParts::kConfirmBatch));
}

void Form6::startBatch()
{
    setBatchRunning(true);
    Batch->start(Module1::session.Db, Module1::session.LoginAccount);
}

void Form6::confirmBatch()
{
    // Nothing is checked or written unless confirm gives a time. That time becomes the TransDate
    // of every row in the run.
    if (const std::optional<QDateTime> run = Batch->confirm(kBatchQuestion)) {
        const QDate day = Parts.TDBDate1(RecordTabsParts::kBatchDate)->Value();
        // Only a date the user sees is written, not the picker's last valid one.
        const bool dayShown = day.isValid() && RocDate::toDate(Parts.TDBMask1(RecordTabsParts::kBatchDate)->Value()) == day;
        const std::optional<double> hours = OvertimeEntryCheck::hoursOf(Text8_1->text());
        TimeField* start = overTime[kBatchStart];
        TimeField* end = overTime[kBatchEnd];
        // All four conditions must hold. For example, an hours text of "25" makes hoursOf give
        // nullopt, since it is above kMostHours, so complete is false even when the date and both
        // times are filled.
        const bool complete = dayShown && !start->isNull() && !end->isNull() && hours;
        const QStringList empNos = Batch->chosenForWriting(complete);
        if (!empNos.isEmpty()) {
            const OvertimeBatchEntry entry{day, start->Value(), end->Value(), *hours, Module1::session.LoginAccount, *run};
            // The outcome starts as a failure carrying kDbFailureText, so a database that fails to
            // open is reported with that text.
            OvertimeBatchOutcome outcome{false, Module1::kDbFailureText, 0};
            if (Module1::OpenDb()) outcome = OvertimeBatch::Run(Module1::session.Db, empNos, entry);
            if (!outcome) Dialogs::showError(this, outcome.message);
        }
    }
    // Whatever happened above, the frame leaves the running state and the buttons go back to their
    // idle state.
    setBatchRunning(false);
}
