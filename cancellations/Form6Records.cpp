// Tabs 2 and 3 of Form6: one employee's overtime records newest first, and one employee's total
// hours over a period, each with the employee's name shown for the code.
#include "cancellations/EmployeeQueryFields.h"
#include "cancellations/Form6.h"
#include "cancellations/OvertimeRecords.h"
#include "platform/DataControl.h"
#include "platform/DatePicker.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/MaskedField.h"
#include "platform/SqlValue.h"
#include "shell/Module1.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

// Builds tab 2, whose grid shows the rows Data1[kRecordsTab] holds. The code field and the name
// label are kept in Text5 and Label4_96, which queryRecords reads.
QWidget* Form6::buildRecordsTab()
{
    auto* page = new QWidget;
    // Enter lists the records of a known code; an unknown one is warned of.
    EmployeeQueryFields fields = EmployeeQueryFields::make(page, QStringLiteral("Text5"), QStringLiteral("Label4_96"),
                                                           addSearch(1, page), &CheckCode, [this] { queryRecords(); });
    Text5 = fields.code;
    Label4_96 = fields.name;

    // The grid is stored in TDBG1[0] because queryRecords translates that slot after each query.
    Grid* grid = TDBG1[0] = new Grid(page);
    grid->setObjectName(QStringLiteral("TDBG1_0"));
    // Both yes-or-no columns are built in one loop and differ only in their header: 補休 for Rest,
    // 請領 for Draw.
    for (const char* column : {"Rest", "Draw"}) {
        GridColumn& yesNo = grid->addColumn(QString::fromUtf8(QByteArray(column) == "Rest" ? "補休" : "請領"), QString::fromLatin1(column));
        yesNo.valueItems().Add(1, QStringLiteral("是"));
        yesNo.valueItems().Add(0, QStringLiteral("否"));
        yesNo.valueItems().setTranslate(true);
    }
    grid->addColumn(QStringLiteral("員工碼"), QStringLiteral("EmpNo"));
    // The 姓名 column is also bound to EmpNo. It shows the name once translateNames has mapped the
    // codes after a query.
    grid->addColumn(QStringLiteral("姓名"), QStringLiteral("EmpNo"));
    grid->addColumn(QStringLiteral("加班日期"), QStringLiteral("OverDate")).setNumberFormat(QStringLiteral("Short Date"));
    grid->addColumn(QStringLiteral("開始"), QStringLiteral("BegTime")).setNumberFormat(QStringLiteral("Short Time"));
    grid->addColumn(QStringLiteral("結束"), QStringLiteral("EndTime")).setNumberFormat(QStringLiteral("Short Time"));
    grid->addColumn(QStringLiteral("時數"), QStringLiteral("OverHours"));
    grid->addColumn(QStringLiteral("登錄人員"), QStringLiteral("Account"));
    grid->addColumn(QStringLiteral("實際登錄時間"), QStringLiteral("TransDate"));
    grid->setDataSource(Data1[kRecordsTab]);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(fields.layout);
    layout->addWidget(grid, 1);
    return page;
}

// Builds tab 3. It holds the code field, two date pairs (slots 2 and 3) that form the period, and
// a grid of total hours bound to Data1[kTotalsTab]. Unlike tab 2, no Enter action is passed to the
// code field.
QWidget* Form6::buildTotalsTab()
{
    auto* page = new QWidget;
    EmployeeQueryFields fields = EmployeeQueryFields::make(page, QStringLiteral("Text4"), QStringLiteral("Label4_97"),
                                                           addSearch(2, page), &CheckCode);
    Text4 = fields.code;
    Label4_97 = fields.name;
    // Both date pairs must exist before addPeriod, which takes the mask and the picker of each.
    addDatePair(2, page);
    addDatePair(3, page);
    fields.addPeriod(page, {TDBMask1[2], TDBDate1[2], TDBMask1[3], TDBDate1[3]});

    Grid* grid = TDBG1[1] = new Grid(page);
    grid->setObjectName(QStringLiteral("TDBG1_1"));
    grid->addColumn(QStringLiteral("員工碼"), QStringLiteral("EmpNo"));
    grid->addColumn(QStringLiteral("姓名"), QStringLiteral("EmpNo"));
    grid->addColumn(QStringLiteral("加班總時數"), QStringLiteral("SubTot"));
    // Column 1 (姓名) gets 160 pixels, and the last column, the total, stretches over the remaining
    // width.
    grid->setColumnWidth(1, 160);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setDataSource(Data1[kTotalsTab]);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(fields.layout);
    layout->addWidget(grid, 1);
    return page;
}

// Lists the typed employee's Over01 rows in the order OvertimeRecords::kNewestFirst gives. The
// code is passed as a parameter, not written into the statement text.
void Form6::queryRecords()
{
    DataControl& records = *Data1[kRecordsTab];
    records.setRecordSourceWhere(QStringLiteral("Over01"), OvertimeRecords::kNewestFirst, {SqlValue::fromText(Text5->text())});
    QString error;
    // On a failed refresh the database's description is shown, and the grid's names are left
    // untranslated.
    if (!records.Refresh(&error)) {
        Dialogs::MsgBox(error, Dialogs::Buttons::Ok, Dialogs::Icon::Warning, QStringLiteral("錯誤訊息"), this);
        return;
    }
    translateNames(*TDBG1[0]);
}

// Totals the employee's hours between the two picked dates. While either picker holds no valid
// date it returns quietly, without a message.
void Form6::queryTotal()
{
    const QDate first = TDBDate1[2]->Value(), last = TDBDate1[3]->Value();
    if (!first.isValid() || !last.isValid()) return;
    DataControl& total = *Data1[kTotalsTab];
    // The statement and its parameters both come from OvertimeRecords; the grid shows whatever
    // rows it returns.
    total.setRecordSource(OvertimeRecords::totalSelect(), OvertimeRecords::totalParams(Text4->text(), first, last));
    QString error;
    if (!total.Refresh(&error)) {
        Dialogs::MsgBox(error, Dialogs::Buttons::Ok, Dialogs::Icon::Warning, QStringLiteral("錯誤訊息"), this);
        return;
    }
    translateNames(*TDBG1[1]);
}
