// scratch: screenshots of the windows under Xvfb (not committed)
#include "cancellations/Form5.h"
#include "masterdata/EmployeeBatchFrame.h"
#include "masterdata/RecordCommandBar.h"
#include "platform/MaskedField.h"
#include "platform/TabControl.h"
#include "shell/MDI.h"
#include "shell/Module1.h"
#include "support/ShellHarness.h"
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

// Seeds the harness database with employees, cancellation codes and one cancellation record, opens
// Form5 through the MDI shell's button 5, then visits each of its four tabs and saves an image of
// the whole MDI window. Before each capture the tab is put into a state: tab 1 opens a batch entry
// and fills fields, tab 2 presses a command, tab 3 fills an employee number and two dates. Tabs 1
// and 2 run further clicks after their capture.
TEST(Screens, Form5)
{
    ShellHarness shell;
    shell.tdb.exec("INSERT INTO Base06 (EmpNo, EmpName, ArriveDate) VALUES ('10001', '王小明', '2020-01-01'), ('10002', '李小華', '2020-01-01'), ('10003', '陳大文', '2020-01-01')");
    shell.tdb.exec("INSERT INTO Canc01 (CnlNo, CnlName, Memo) VALUES ('01', '公出', '外出洽公'), ('02', '忘記打卡', '')");
    shell.tdb.exec("INSERT INTO Canc02 (EmpNo, CnlDate, CnlNo1, CnlNo2, CnlNo3, CnlNo4, Account, TransDate) VALUES ('10001', '2026-12-14', '01', '', '02', '', 'admin', '2026-12-14 00:00:00')");
    shell.mdi().show();
    shell.clickButton(5);
    // The assert stops the test here if the click did not make a Form5 the current window.
    auto* form = qobject_cast<Form5*>(Module1::CurrentWindow());
    ASSERT_NE(form, nullptr);
    QTest::qWait(200);
    for (int t = 0; t < 4; ++t) {
        form->SSTab1->setTab(t);
        if (t == 1) {
            form->CmdBat[0]->click();
            form->Batch->CMDCTRL[0]->click();
            form->TDBMask1[0]->setFocus();
            QTest::keyClicks(form->TDBMask1[0], "1151214");
            form->Text8[0]->setText("01");
        }
        if (t == 2) form->CtrlCmd2->CtrlCmd(1)->click();
        if (t == 3) {
            form->Text4->setText("10001");
            form->TDBMask1[2]->setFocus();
            QTest::keyClicks(form->TDBMask1[2], "1151201");
            form->TDBMask1[3]->setFocus();
            QTest::keyClicks(form->TDBMask1[3], "1151231");
        }
        QTest::qWait(100);
        // The tab index goes into the file name, so tab 2 becomes form5_tab2.png.
        shell.mdi().grab().save(QString("/tmp/co_shots/form5_tab%1.png").arg(t));
        // The No answer is queued before the click so the dialog this click raises is answered
        // from the queue.
        if (t == 1) { shell.dialogs.answers.push_back(Dialogs::Answer::No); form->CmdBat[1]->click(); }
        if (t == 2) form->CtrlCmd2->CtrlCmd(3)->click();
    }
}
