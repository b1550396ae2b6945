/*
 * Builds the query-options dialog from five radio buttons in one exclusive group, whose ids are
 * the option numbers 0 to 4, placed beside the shared "確定"/"取消" column. "確定" reads the checked id,
 * and askValues then opens the date dialog and the employee or unit lookups that option needs, in
 * that order. Only when every one of them returns a value is the choice stored and the dialog
 * accepted. Show hands that stored choice back after the modal run.
 */
#include "services/IFrmQuery.h"

#include "platform/controls/Dialogs.h"
#include "services/FrmI1Date.h"
#include "services/LookupDialog.h"
#include "services/OkCancelButtons.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

IFrmQuery::IFrmQuery(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("IFrmQuery"));
    setWindowTitle(QStringLiteral("查詢選項"));
    static const char16_t* const captions[] = {u"全部", u"日期查詢", u"日期/員工查詢", u"員工查詢", u"日期/單位查詢"};
    m_group = new QButtonGroup(this);
    auto* options = new QVBoxLayout;
    for (int i = 0; i < 5; ++i) {
        Option1[i] = new QRadioButton(QString::fromUtf16(captions[i]), this);
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        // The id given here is the option number that chosenOption returns and askValues tests, so
        // the captions' order must follow QueryChoice::option.
        m_group->addButton(Option1[i], i);
        options->addWidget(Option1[i]);
    }
    const OkCancelButtons okCancel = makeOkCancelButtons(this);
    CmdOk = okCancel.ok;
    CmdCancel = okCancel.cancel;
    QVBoxLayout* buttons = okCancel.column();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(options, 1);
    layout->addLayout(buttons);

    setTabOrder(Option1[0], CmdOk);
    setTabOrder(CmdOk, CmdCancel);
    connect(CmdOk, &QPushButton::clicked, this, &IFrmQuery::CmdOk_Click);
    connect(CmdCancel, &QPushButton::clicked, this, &IFrmQuery::CmdCancel_Click);
}

std::optional<QueryChoice> IFrmQuery::Show(QWidget* parent)
{
    IFrmQuery dialog(parent);
    Dialogs::ExecModal(dialog);
    // m_choice is set only by an accepted "確定", so "取消", the close box and every cancelled
    // follow-up dialog yield nullopt here.
    return dialog.choice();
}

int IFrmQuery::chosenOption() const { return m_group->checkedId(); }

void IFrmQuery::CmdOk_Click()
{
    const int option = chosenOption();
    // No button starts checked, so "確定" before any choice gives checkedId -1, which is treated as
    // a cancel rather than as option 0.
    if (option < 0) {
        reject();
        return;
    }
    QueryChoice choice;
    choice.option = option;
    if (!askValues(choice)) {
        reject();
        return;
    }
    m_choice = choice;
    accept();
}

bool IFrmQuery::askValues(QueryChoice& choice)
{
    const int option = choice.option;
    // Option 2 shows the date dialog and then the employee lookup, and option 4 shows the date
    // dialog and then the unit lookup. Option 0 asks nothing and returns true at once.
    if (option == 1 || option == 2 || option == 4) {
        const std::optional<QDate> date = FrmI1Date::Show(this);
        if (!date) return false;
        choice.date = *date;
    }
    if (option == 2 || option == 3) {
        const std::optional<QString> empNo = LookupDialog::Show(Lookup::EmpNo, this);
        if (!empNo) return false;
        choice.empNo = *empNo;
    }
    if (option == 4) {
        const std::optional<QString> unitNo = LookupDialog::Show(Lookup::UnitNo, this);
        if (!unitNo) return false;
        choice.unitNo = *unitNo;
    }
    return true;
}

void IFrmQuery::CmdCancel_Click() { reject(); }
