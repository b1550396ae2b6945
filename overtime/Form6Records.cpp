// Tabs 2 and 3 of Form6: one employee's overtime records newest first, and one employee's total
// hours over a period, each with the employee's name shown for the code.
#include "kit/EmployeeQueryFields.h"
#include "kit/engine/EntryTime.h"
#include "overtime/engine/OvertimeRecords.h"
#include "overtime/Form6.h"
#include "platform/controls/DataControl.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/Dialogs.h"
#include "platform/controls/Grid.h"
#include "platform/controls/MaskedField.h"
#include "platform/data/SqlValue.h"
#include "services/Module1.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

QWidget* Form6::buildRecordsTab()
{
    auto* page = new QWidget;
    // Enter lists the records of a known code; an unknown one is warned of.
    EmployeeQueryFields fields = EmployeeQueryFields::make(page, QStringLiteral("Text5"), QStringLiteral("Label4_96"),
                                                           addSearch(kRecordsSearch, page), &CheckCode, [this] { queryRecords(); });
    Text5 = fields.code;
    Label4_96 = fields.name;
    // Both 員工碼 and 姓名 are bound to EmpNo. Each query later passes this grid to translateNames,
    // after a successful refresh only.
    Grid* grid = TDBG1[kRecordsGrid] = fields.addGrid(QStringLiteral("TDBG1_%1").arg(kRecordsGrid), Parts.Data1(kRecordsTab),
                                           {{QStringLiteral("補休"), QStringLiteral("Rest")},
                                            {QStringLiteral("請領"), QStringLiteral("Draw")},
                                            {QStringLiteral("員工碼"), QStringLiteral("EmpNo")},
                                            {QStringLiteral("姓名"), QStringLiteral("EmpNo")},
                                            {QStringLiteral("加班日期"), QStringLiteral("OverDate")},
                                            {QStringLiteral("開始"), QStringLiteral("BegTime")},
                                            {QStringLiteral("結束"), QStringLiteral("EndTime")},
                                            {QStringLiteral("時數"), QStringLiteral("OverHours")},
                                            {QStringLiteral("登錄人員"), QStringLiteral("Account")},
                                            {QStringLiteral("實際登錄時間"), QStringLiteral("TransDate")}});
    // The column numbers are positions in the list above: 0 補休, 1 請領, 4 加班日期, 5 開始, 6 結束, 9
    // 實際登錄時間.
    grid->Columns(0).setNumberFormat(QStringLiteral("Yes/No"));
    grid->Columns(1).setNumberFormat(QStringLiteral("Yes/No"));
    grid->Columns(4).setNumberFormat(QStringLiteral("Short Date"));
    grid->Columns(5).setNumberFormat(QStringLiteral("Short Time"));
    grid->Columns(6).setNumberFormat(QStringLiteral("Short Time"));
    // TransDate gets its text from EntryTime::text rather than from a number format.
    grid->Columns(9).setFormat(&EntryTime::text);
    return page;
}

QWidget* Form6::buildTotalsTab()
{
    auto* page = new QWidget;
    // Unlike the records tab, no query callback is passed here.
    EmployeeQueryFields fields = EmployeeQueryFields::make(page, QStringLiteral("Text4"), QStringLiteral("Label4_97"),
                                                           addSearch(kTotalsSearch, page), &CheckCode);
    Text4 = fields.code;
    Label4_97 = fields.name;
    // The period's date pairs, 2 and 3, are placed on this page.
    fields.addPeriod(Parts);
    TDBG1[kTotalsGrid] = fields.addGrid(QStringLiteral("TDBG1_%1").arg(kTotalsGrid), Parts.Data1(kTotalsTab),
                              {{QStringLiteral("員工碼"), QStringLiteral("EmpNo")},
                               {QStringLiteral("姓名"), QStringLiteral("EmpNo")},
                               {QStringLiteral("加班總時數"), QStringLiteral("SubTot")}});
    // Column 1 is the 姓名 column.
    TDBG1[kTotalsGrid]->setColumnWidth(1, 160);
    return page;
}

void Form6::queryRecords()
{
    DataControl& records = *Parts.Data1(kRecordsTab);
    // The source is Over01 filtered by kNewestFirst. Its one placeholder takes the code exactly as
    // it stands in Text5.
    records.setRecordSourceWhere(QStringLiteral("Over01"), OvertimeRecords::kNewestFirst, {SqlValue::fromText(Text5->text())});
    QString error;
    // When the refresh fails, the error is shown and translateNames is skipped.
    if (!records.Refresh(&error)) {
        Dialogs::showError(this, error);
        return;
    }
    translateNames({TDBG1[kRecordsGrid]});
}

void Form6::queryTotal()
{
    const QDate first = Parts.TDBDate1(RecordTabsParts::kPeriodStart)->Value();
    const QDate last = Parts.TDBDate1(RecordTabsParts::kPeriodEnd)->Value();
    // If either end of the period is not a valid date, nothing is queried, and the grid keeps its
    // earlier rows.
    if (!first.isValid() || !last.isValid()) return;
    DataControl& total = *Parts.Data1(kTotalsTab);
    // The select and its parameters come from OvertimeRecords, so Total and this grid read the
    // same sum. With first equal to last, BETWEEN covers just that one day.
    total.setRecordSource(OvertimeRecords::totalSelect(), OvertimeRecords::totalParams(Text4->text(), first, last));
    QString error;
    if (!total.Refresh(&error)) {
        Dialogs::showError(this, error);
        return;
    }
    // A period with no records gives the grid no row at all, not a zero.
    translateNames({TDBG1[kTotalsGrid]});
}
