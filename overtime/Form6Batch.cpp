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

QWidget* Form6::buildBatchTab()
{
    Batch = new EmployeeBatchFrame({QStringLiteral(">"), QStringLiteral(">>"), QStringLiteral("<"), QStringLiteral("<<")});
    Frame1[kBatchTab] = Batch;
    Parts.addDatePair(0, Batch);
    Batch->addRow(QStringLiteral("日  　  期："), {TDBMask1[0], TDBDate1[0]});
    Batch->startLine();
    overTime[2] = addTime(Batch, QStringLiteral("overTime_2"));
    overTime[3] = addTime(Batch, QStringLiteral("overTime_3"));
    Batch->addRow(QStringLiteral("開始時間："), {overTime[2]});
    Batch->addRow(QStringLiteral("結束時間："), {overTime[3]});
    for (int i = 2; i < 4; ++i) {
        EnterToTab::install(overTime[i]);
        connect(overTime[i], &MaskedField::LostFocus, this, [this, i] { overTime_LostFocus(i); });
    }
    Text8_1 = new QLineEdit(Batch);
    Text8_1->setObjectName(QStringLiteral("Text8_1"));
    Text8_1->setFixedWidth(52);
    EnterToTab::install(Text8_1);
    Batch->addRow(QStringLiteral("時   　 數："), {Text8_1});
    Batch->addStampRows(QStringLiteral("實際登錄時間："));

    QList<QPushButton*> buttons;
    QWidget* page = Batch->makePage({QStringLiteral("新增"), QStringLiteral("存檔／取消"), QStringLiteral("離開")}, buttons, [this](int index) { CmdBat_Click(index); });
    std::copy(buttons.begin(), buttons.end(), CmdBat.begin());
    return page;
}

void Form6::CmdBat_Click(int Index)
{
    switch (Index) {
    case 0: startBatch(); break;
    case 1: confirmBatch(); break;
    case 2: close(); break;
    default: break;
    }
}

void Form6::setBatchRunning(bool running)
{
    Batch->showRunning(running, SSTab1, StbTool);
    for (int i = 0; i < 3; ++i) CmdBat[i]->setEnabled(running == (i == 1));
}

void Form6::startBatch()
{
    setBatchRunning(true);
    Batch->start(Module1::session.Db, Module1::session.LoginAccount);
}

void Form6::confirmBatch()
{
    if (const std::optional<QDateTime> run = Batch->confirm(kBatchQuestion)) {
        const QDate day = TDBDate1[0]->Value();
        // Only a date the user sees is written, not the picker's last valid one.
        const bool dayShown = day.isValid() && RocDate::toDate(TDBMask1[0]->Value()) == day;
        const std::optional<double> hours = OvertimeEntryCheck::hoursOf(Text8_1->text());
        const bool complete = dayShown && !overTime[2]->isNull() && !overTime[3]->isNull() && hours;
        const QStringList empNos = Batch->chosenForWriting(complete);
        if (!empNos.isEmpty()) {
            const OvertimeBatchEntry entry{day, overTime[2]->Value(), overTime[3]->Value(), *hours, Module1::session.LoginAccount, *run};
            OvertimeBatchOutcome outcome{false, Module1::kDbFailureText, 0};
            if (Module1::OpenDb()) outcome = OvertimeBatch::Run(Module1::session.Db, empNos, entry);
            if (!outcome) Dialogs::showError(this, outcome.message);
        }
    }
    setBatchRunning(false);
}
