/*
 * Asks for a single date through a masked text field paired with a date picker, which RocDatePairs
 * keeps in step and whose validity it reports in CheckCode. Show runs one modal instance and
 * returns a date only when 確定 found CheckCode at zero and the picker holding a date. A bad entry
 * shows a warning, puts the focus back in the text field and keeps the dialog open.
 */
#include "services/FrmI1Date.h"

#include "platform/controls/DatePicker.h"
#include "platform/controls/Dialogs.h"
#include "platform/controls/MaskedField.h"
#include "platform/controls/RocDatePairs.h"
#include "services/OkCancelButtons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FrmI1Date::FrmI1Date(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FrmI1Date"));
    setWindowTitle(QStringLiteral("輸入日期"));

    Label1 = new QLabel(kDesignLabel, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    TDBMask1 = new MaskedField(this);
    TDBMask1->setObjectName(QStringLiteral("TDBMask1"));
    TDBDate1 = new DatePicker(this);
    TDBDate1->setObjectName(QStringLiteral("TDBDate1"));
    // The pair is given CheckCode by address and writes its check result there; CmdOk_Click then
    // reads that result as a plain member.
    Pairs = new RocDatePairs(RocDatePairs::Variation::DateDialog, &CheckCode, this);
    Pairs->addPair(0, TDBMask1, TDBDate1);

    const OkCancelButtons okCancel = makeOkCancelButtons(this);
    CmdOk = okCancel.ok;
    CmdCancel = okCancel.cancel;
    // A click on a button leaves the focus in the field, so an invalid entry is warned about
    // once, by "確定", not also by the field being left.
    CmdOk->setFocusPolicy(Qt::TabFocus);
    CmdCancel->setFocusPolicy(Qt::TabFocus);

    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(Label1);
    dateRow->addWidget(TDBMask1);
    dateRow->addWidget(TDBDate1);
    dateRow->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdOk);
    buttons->addWidget(CmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(dateRow);
    layout->addLayout(buttons);

    setTabOrder(TDBMask1, CmdOk);
    setTabOrder(CmdOk, CmdCancel);
    // The typing field takes the focus first, so a date can be typed without a click.
    TDBMask1->setFocus();
    connect(CmdOk, &QPushButton::clicked, this, &FrmI1Date::CmdOk_Click);
    connect(CmdCancel, &QPushButton::clicked, this, &FrmI1Date::CmdCancel_Click);
}

std::optional<QDate> FrmI1Date::Show(QWidget* parent, const QString& label)
{
    FrmI1Date dialog(parent);
    if (!label.isEmpty()) dialog.Label1->setText(label);
    Dialogs::ExecModal(dialog);
    if (!dialog.confirmed()) return std::nullopt;
    return dialog.chosenDate();
}

void FrmI1Date::CmdOk_Click()
{
    if (CheckCode != 0 || TDBDate1->isNull()) {
        Dialogs::MsgBox(RocDatePairs::kInvalidDateText, Dialogs::Buttons::Ok, Dialogs::Icon::None,
                        MessageTexts::kWarningTitle, this);
        TDBMask1->setFocus();
        return;
    }
    // The returned date is the picker's value, not the typed text.
    m_date = TDBDate1->Value();
    m_confirmed = true;
    accept();
}

void FrmI1Date::CmdCancel_Click()
{
    m_confirmed = false;
    reject();
}
