// Tab 3 of Form5: how often each reason cancelled a punch of one employee within a period, counted
// into View01 whenever the period's end holds a date, and shown with names for the codes.
#include "attendance/CodeNames.h"
#include "cancellations/CancellationCounts.h"
#include "cancellations/Form5.h"
#include "masterdata/CodeCheckField.h"
#include "platform/DataControl.h"
#include "platform/DatePicker.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/MaskedField.h"
#include "platform/RocDate.h"
#include "shell/Module1.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

QWidget* Form5::buildCountsTab()
{
    auto* page = new QWidget;
    Text4 = new QLineEdit(page);
    Text4->setObjectName(QStringLiteral("Text4"));
    Text4->setFixedWidth(80);
    Label4_97 = new QLabel(page);
    Label4_97->setObjectName(QStringLiteral("Label4_97"));
    Label4_97->setMinimumWidth(100);
    auto* check = new CodeCheckField(Text4, Label4_97, CodeTable::Employee, 1, kNoEmployeeText, &CheckCode);
    check->warnOnEnter();
    m_codeChecks.push_back(check);
    addDatePair(2, page);
    addDatePair(3, page);

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("員工代號："), page), 0, 0);
    auto* employee = new QHBoxLayout;
    employee->addWidget(Text4);
    employee->addWidget(addSearch(1, page, QStringLiteral("員工代碼查詢")));
    employee->addWidget(Label4_97, 1);
    fields->addLayout(employee, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("期間："), page), 1, 0);
    auto* period = new QHBoxLayout;
    period->addWidget(TDBMask1[2]);
    period->addWidget(TDBDate1[2]);
    period->addWidget(new QLabel(QStringLiteral("～"), page));
    period->addWidget(TDBMask1[3]);
    period->addWidget(TDBDate1[3]);
    period->addStretch();
    fields->addLayout(period, 1, 1);
    fields->setColumnStretch(1, 1);

    Grid* grid = TDBG1[1] = new Grid(page);
    grid->setObjectName(QStringLiteral("TDBG1_1"));
    grid->addColumn(QStringLiteral("員工碼"), QStringLiteral("EmpNo"));
    grid->addColumn(QStringLiteral("姓名"), QStringLiteral("EmpNo"));
    grid->addColumn(QStringLiteral("註銷原因"), QStringLiteral("CnlNo"));
    grid->addColumn(QStringLiteral("註銷次數"), QStringLiteral("CnlTimes"));
    grid->setColumnWidth(2, 200);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setDataSource(Data1[kCountsTab]);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(fields);
    layout->addWidget(grid, 1);
    return page;
}

void Form5::TDBMask1_Change(int Index)
{
    // The pair has already passed a complete date to its picker.
    if (Index == 3 && RocDate::toDate(TDBMask1[3]->Value()).isValid()) countReasons();
}

void Form5::TDBMask1_KeyDown(int Index, int)
{
    // Every key in the period's end counts again while it holds a date, Enter included.
    if (Index == 3 && RocDate::toDate(TDBMask1[3]->Value()).isValid()) countReasons();
}

void Form5::countReasons()
{
    const QDate first = TDBDate1[2]->Value(), last = TDBDate1[3]->Value();
    if (!first.isValid() || !last.isValid()) return;
    QString error;
    CancellationCountOutcome outcome{false, Module1::kDbFailureText, 0};
    if (Module1::OpenDb(&error)) outcome = CancellationCounts::Count(Module1::Db, Text4->text(), first, last);
    if (!outcome) {
        Dialogs::MsgBox(outcome.error, Dialogs::Buttons::Ok, Dialogs::Icon::Warning, QStringLiteral("錯誤訊息"), this);
        return;
    }
    if (!Data1[kCountsTab]->Refresh(&error)) {
        Dialogs::MsgBox(error, Dialogs::Buttons::Ok, Dialogs::Icon::Warning, QStringLiteral("錯誤訊息"), this);
        return;
    }
    showCountNames();
}

void Form5::showCountNames()
{
    QString error;
    const QList<CodeName> employees = CodeNames::Read(Module1::Db, CodeNames::List::Employees, &error);
    const QList<CodeName> reasons = CodeNames::Read(Module1::Db, CodeNames::List::CancelReasons, &error);
    if (!error.isEmpty()) return;
    CodeNames::Translate(TDBG1[1]->Columns(1), employees);
    CodeNames::Translate(TDBG1[1]->Columns(2), reasons);
}
