/*
 * Edits the settings row of Syst01 through ten bound text fields, each described by one kFields
 * entry. The bar offers 修改, 取消, 存檔 and 離開. Save checks the code length, the interval and the four
 * leave codes with SettingsCheck before it writes the row. 瀏覽 fills the path field from the folder
 * chooser.
 */
#include "services/FrmSysSet.h"

#include "platform/controls/DataControl.h"
#include "platform/controls/Dialogs.h"
#include "services/CommandPictures.h"
#include "services/engine/SettingsCheck.h"
#include "services/FrmBrower.h"
#include "services/Module1.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One line of the form: its label, the Syst01 column its field is bound to, and the text shown
// before any row is read.
struct SettingField {
    const char16_t* label;
    const char* column;
    const char16_t* designText;
    bool minutes;  // followed by "分"
};

// The order is both the form's order and the Text1 index: Save reads indices 1, 2 and 5 to 8, and
// 瀏覽 writes index 0.
const SettingField kFields[10] = {
    {u"使用記錄來源路徑：", "HandPath", u"C:\\Program Files\\Velmora Tallyscan Application\\DataBase", false},
    {u"員工代碼長度：", "LenEmpNo", u"5", false},
    {u"間隔秒數：", "IntervalSec", u"10", false},
    {u"請假基本單位：", "holimin", u"60", true},
    {u"加班基本單位：", "overtimemin", u"60", true},
    {u"休假代碼：", "ThisYearRest", u"01", false},
    {u"去年保留休假：", "LastYearRest", u"02", false},
    {u"事假：", "Leave", u"03", false},
    {u"病假：", "Sick", u"04", false},
    {u"公司機關名稱：", "CmpName", u"", false},
};

}  // namespace

FrmSysSet::FrmSysSet(QWidget* owner) : CompanionWindow(owner, QStringLiteral("Syst01"), Placement::OnOwner)
{
    setObjectName(QStringLiteral("FrmSysSet"));
    setWindowTitle(QStringLiteral("系統設定"));

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* fields = new QGridLayout(Frame1);
    for (int i = 0; i < 10; ++i) {
        fields->addWidget(new QLabel(QString::fromUtf16(kFields[i].label), Frame1), i, 0);
        Text1[i] = new QLineEdit(Frame1);
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        fields->addWidget(Text1[i], i, 1);
        if (kFields[i].minutes) fields->addWidget(new QLabel(QStringLiteral("分"), Frame1), i, 2);
        Data1->bind(Text1[i], QString::fromLatin1(kFields[i].column));
        // Binding shows the empty row; the design texts stand until a row is read.
        Text1[i]->setText(QString::fromUtf16(kFields[i].designText));
    }
    CmdBrow = new QPushButton(QStringLiteral("瀏覽"), Frame1);
    CmdBrow->setObjectName(QStringLiteral("CmdBrow"));
    fields->addWidget(CmdBrow, 0, 2);
    fields->setColumnStretch(1, 1);

    static const char16_t* const tips[] = {u"修改", u"取消", u"存檔", u"離開"};
    auto* bar = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        CtrlCmd[i] = CommandPictures::makeButton(this, QString::fromUtf16(tips[i]), QStringLiteral("CtrlCmd"), i);
        bar->addWidget(CtrlCmd[i]);
        if (i == 2) bar->addSpacing(12);
        connect(CtrlCmd[i], &QToolButton::clicked, this, [this, i] { CtrlCmd_Click(i); });
    }
    bar->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(Frame1, 1);
    resize(520, 380);

    connect(CmdBrow, &QPushButton::clicked, this, &FrmSysSet::CmdBrow_Click);
    UpdateCommandState();
}

void FrmSysSet::UpdateCommandState()
{
    const bool editing = Data1->EditMode() != EditMode::Browsing;
    // "修改" needs the row: without one (an empty table, a failed load) it stays off.
    const bool hasRow = hasCurrentRow();
    // The whole field frame, 瀏覽 included, is off outside an edit, so only 修改 makes the row
    // changeable.
    Frame1->setEnabled(editing);
    CtrlCmd[0]->setEnabled(!editing && hasRow);
    CtrlCmd[1]->setEnabled(editing);
    CtrlCmd[2]->setEnabled(editing);
    // 離開 is off during an edit, so the bar ends an edit only through 取消 or 存檔.
    CtrlCmd[3]->setEnabled(!editing);
}

void FrmSysSet::CtrlCmd_Click(int index)
{
    switch (index) {
    case 0:
        Data1->Edit();
        UpdateCommandState();
        if (Data1->EditMode() != EditMode::Browsing) Text1[0]->setFocus();
        break;
    case 1:
        Data1->CancelUpdate();
        UpdateCommandState();
        break;
    case 2: Save(); break;
    case 3: close(); break;
    default: break;
    }
}

void FrmSysSet::Save()
{
    // The check receives the code length, the interval and the four leave codes as typed. The
    // path, the two minute fields and the company name are not checked here.
    const QString problem = SettingsCheck::problem(
        {Text1[1]->text(), Text1[2]->text(), {Text1[5]->text(), Text1[6]->text(), Text1[7]->text(), Text1[8]->text()}});
    if (!problem.isEmpty()) {
        Dialogs::showError(this, problem);
        return;
    }
    QString error;
    // A failed write keeps the edit open with the error shown, so the user can correct the fields
    // and save again.
    if (!Data1->Update(&error)) {
        Dialogs::showError(this, error);
        return;
    }
    UpdateCommandState();
}

void FrmSysSet::CmdBrow_Click()
{
    // The chooser opens at the field's current text. Only 確定 replaces that text, using the path
    // the chooser left in Module1::HandPath.
    if (FrmBrower::Show(this, Text1[0]->text())) Text1[0]->setText(Module1::HandPath);
}
