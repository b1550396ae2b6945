// Tab 3 of Form5: how often each reason cancelled a punch of one employee within a period, counted
// into View01 whenever the period's end holds a date, and shown with names for the codes.
#include "cancellations/engine/CancellationCounts.h"
#include "cancellations/Form5.h"
#include "kit/CodeNames.h"
#include "kit/EmployeeQueryFields.h"
#include "platform/controls/DataControl.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/Dialogs.h"
#include "platform/controls/Grid.h"
#include "platform/controls/MaskedField.h"
#include "platform/values/RocDate.h"
#include "services/Module1.h"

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
    EmployeeQueryFields fields = EmployeeQueryFields::make(page, QStringLiteral("Text4"), QStringLiteral("Label4_97"),
                                                           addSearch(kCountsEmployeeSearch, page), &CheckCode);
    Text4 = fields.code;
    Label4_97 = fields.name;
    fields.addPeriod(Parts);
    TDBG1[kCountsGrid] = fields.addGrid(QStringLiteral("TDBG1_%1").arg(kCountsGrid), Parts.Data1(kCountsTab),
                              {{QStringLiteral("員工碼"), QStringLiteral("EmpNo")},
                               {QStringLiteral("姓名"), QStringLiteral("EmpNo")},
                               {QStringLiteral("註銷原因"), QStringLiteral("CnlNo")},
                               {QStringLiteral("註銷次數"), QStringLiteral("CnlTimes")}});
    TDBG1[kCountsGrid]->setColumnWidth(2, 200);
    return page;
}

void Form5::TDBMask1_Change(int Index)
{
    // The pair has already passed a complete date to its picker.
    constexpr int end = RecordTabsParts::kPeriodEnd;
    if (Index == end && RocDate::toDate(Parts.TDBMask1(end)->Value()).isValid()) countReasons();
}

void Form5::TDBMask1_KeyDown(int Index, int)
{
    // Every key in the period's end counts again while it holds a date, Enter included.
    constexpr int end = RecordTabsParts::kPeriodEnd;
    if (Index == end && RocDate::toDate(Parts.TDBMask1(end)->Value()).isValid()) countReasons();
}

void Form5::countReasons()
{
    const QDate first = Parts.TDBDate1(RecordTabsParts::kPeriodStart)->Value();
    const QDate last = Parts.TDBDate1(RecordTabsParts::kPeriodEnd)->Value();
    if (!first.isValid() || !last.isValid()) return;
    QString error;
    CancellationCountOutcome outcome{false, Module1::kDbFailureText, 0};
    if (Module1::OpenDb()) outcome = CancellationCounts::Count(Module1::session.Db, Text4->text(), first, last);
    if (!outcome) {
        Dialogs::showError(this, outcome.message);
        return;
    }
    if (!Parts.Data1(kCountsTab)->Refresh(&error)) {
        Dialogs::showError(this, error);
        return;
    }
    showCountNames();
}

void Form5::showCountNames()
{
    const ValueOutcome<QList<CodeName>> employees = CodeNames::Read(Module1::session.Db, CodeNames::List::Employees);
    const ValueOutcome<QList<CodeName>> reasons = CodeNames::Read(Module1::session.Db, CodeNames::List::CancelReasons);
    if (!employees || !reasons) return;
    CodeNames::Translate(TDBG1[kCountsGrid]->Columns(1), *employees);
    CodeNames::Translate(TDBG1[kCountsGrid]->Columns(2), *reasons);
}
