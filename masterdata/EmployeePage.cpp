#include "masterdata/EmployeePage.h"

#include "kit/BatchEmployees.h"
#include "kit/CodeCheckField.h"
#include "kit/engine/CodeCheck.h"
#include "kit/engine/RecordCommandState.h"
#include "kit/RowCodeField.h"
#include "masterdata/engine/EmployeeCodeLength.h"
#include "masterdata/engine/EmployeeReferences.h"
#include "masterdata/engine/EntitlementBatch.h"
#include "masterdata/engine/SeniorityBatch.h"
#include "masterdata/engine/ServicePeriod.h"
#include "platform/controls/CharacterLimit.h"
#include "platform/controls/DataControl.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/Dialogs.h"
#include "platform/controls/EnterToTab.h"
#include "platform/controls/FormBuilder.h"
#include "platform/controls/Grid.h"
#include "platform/controls/MaskedField.h"
#include "platform/controls/RocDatePairs.h"
#include "platform/controls/TabControl.h"
#include "platform/data/SqlValue.h"
#include "services/FrmI1Date.h"
#include "services/LookupDialog.h"
#include "services/Module1.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

struct CodeFieldSpec {
    int index;
    CodeTable table;
    int checkNumber;
    const char16_t* warning;
    Lookup lookup;
};
// Text6(3) to Text6(7), their lookup buttons Search(6) to Search(10)
const std::array<CodeFieldSpec, 5> kCodeFields{{
    {3, CodeTable::Unit, 1, u"無此【單位代碼】,請重新輸入", Lookup::UnitNo},
    {4, CodeTable::ShiftClass, 2, u"無此【班別代碼】,請重新輸入", Lookup::ClsNo},
    {5, CodeTable::Title, 3, u"無此【職稱代碼】,請重新輸入", Lookup::TitleNo},
    {6, CodeTable::EmploymentType, 4, u"無此【聘雇類別代碼】,請重新輸入", Lookup::WorkNo},
    {7, CodeTable::RuleSet, 5, u"無此【適用辦法代碼】,請重新輸入", Lookup::SuitNo},
}};

// Granted field (Text6) -> remaining label (Label25)
const std::array<std::pair<int, int>, 4> kBalanceCopies{{{13, 0}, {14, 1}, {25, 4}, {26, 5}}};

const std::array<const char*, 4> kDateColumns{"Birth", "ArriveDate", "LeaveDate", "IniArrDate"};

// A number typed into a numeric column goes in as a number; an empty one as the column's starting
// value 0 (the batches cannot work with an empty month count, seniority or balance); anything
// else as typed, for the database to refuse with its own description.
QVariant numberOrText(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return 0;
    const std::optional<double> number = SqlValue::readTypedNumber(trimmed, SqlValue::kAnyNumber);
    if (!number) return text;
    bool ok = false;
    const qlonglong whole = trimmed.toLongLong(&ok);
    if (ok) return whole;
    return *number;
}

}  // namespace

EmployeePage::EmployeePage(DataControl* data, QWidget* parent) : QWidget(parent), Data1(data)
{
    setObjectName(QStringLiteral("EmployeePage"));
    DatePairs = new RocDatePairs(RocDatePairs::Variation::EmployeeDates, &CheckCode, this);

    TDBGrid1 = new Grid(this);
    TDBGrid1->setObjectName(QStringLiteral("TDBGrid1"));
    static const char* const columns[][2] = {
        {"員工代碼", "EmpNo"},       {"員工姓名", "EmpName"},      {"身份證號", "Idno"},         {"性別", "Sex"},
        {"生日", "Birth"},           {"職稱代碼", "TitleNo"},      {"單位代碼", "UnitNo"},       {"聘僱別碼", "WorkNo"},
        {"班別代碼", "ClsNo"},       {"到職日", "ArriveDate"},     {"離職日", "LeaveDate"},      {"初職公職日", "IniArrDate"},
        {"適用辦法", "SuitNo"},      {"軍職年資", "SoldierY"},     {"中斷年資", "BreakY"},       {"休假年資", "HoliExper"},
        {"本年可休", "ThisYearHD"},  {"本年已休", "ThisYearUse"},  {"本年剩餘", "ThisYearLeft"}, {"去年保留", "LastYearHD"},
        {"去年已休", "LastYearUse"}, {"去年剩餘", "LastYearLeft"}, {"電話", "Telephone"},        {"地址", "Address"},
        {"備註", "Memo"},            {"資位", "ExperLevel"},       {"薪點", "SalaryPoint"},      {"薪級", "SalaryLevel"},
        {"考試", "Exam"},            {"學歷", "BackGround"},       {"查詢權限", "WebNo"},        {"查詢密碼", "WebPsw"}};
    for (const auto& column : columns) {
        GridColumn& added = TDBGrid1->addColumn(QString::fromUtf8(column[0]), QString::fromLatin1(column[1]));
        const QString field = added.DataField();
        if (field == QLatin1String("WebPsw")) added.setMasked(true);
        if (field == QLatin1String("Sex")) {
            added.valueItems().Add(1, QStringLiteral("男"));
            added.valueItems().Add(0, QStringLiteral("女"));
            added.valueItems().setTranslate(true);
        }
        if (field.endsWith(QLatin1String("Date")) || field == QLatin1String("Birth"))
            added.setNumberFormat(QStringLiteral("Short Date"));
    }
    TDBGrid1->setDataSource(Data1);

    // The sub-tabs draw their own frame: the edit frame only encloses them, taking no room of its
    // own (a group box, even flat and untitled, keeps a margin inside its edges).
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1_5"));
    SSTab2 = new TabControl(Frame1);
    SSTab2->setObjectName(QStringLiteral("SSTab2"));
    SSTab2->addTab(buildGeneralTab(), QStringLiteral("一般"));
    SSTab2->addTab(buildLeaveTab(), QStringLiteral("請假"));
    SSTab2->addTab(buildContactTab(), QStringLiteral("通訊"));
    SSTab2->addTab(buildCareerTab(), QStringLiteral("考試經歷"));
    SSTab2->addTab(buildWebTab(), QStringLiteral("網頁"));
    auto* frameLayout = new QVBoxLayout(Frame1);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(SSTab2);

    CtrlCmd5 = new RecordCommandBar(this, 2);
    CtrlCmd5->setObjectName(QStringLiteral("CtrlCmd5"));
    CtrlCmd5->CtrlCmd(kSeniorityCommand)->setToolTip(QStringLiteral("計算休假年資"));
    CtrlCmd5->CtrlCmd(kSeniorityCommand)->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    CtrlCmd5->CtrlCmd(kEntitlementCommand)->setToolTip(QStringLiteral("計算可休天數"));
    CtrlCmd5->CtrlCmd(kEntitlementCommand)->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    connect(CtrlCmd5, &RecordCommandBar::Click, this, &EmployeePage::CtrlCmd5_Click);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);
    // The sub-tabs take the height their fields need, in the font's line height; the grid keeps the
    // rest, at least its header, a row and its scroll bar: about three rows where the font's lines
    // are as low as DejaVu Sans's, two where they are as high as Noto Sans's.
    TDBGrid1->setMinimumRows(1);
    layout->addWidget(TDBGrid1, 1);
    layout->addWidget(Frame1);
    layout->addWidget(CtrlCmd5);

    for (int i = 0; i < int(Text6.size()); ++i) {
        connect(Text6[i], &QLineEdit::textChanged, this, [this, i] { Text6_Change(i); });
        EnterToTab::install(Text6[i]);
    }
    EnterToTab::install(Check2);
    for (const CodeFieldSpec& spec : kCodeFields) {
        const std::array<QLabel*, 5> labels{Label12, Label13, Label14, Label15, Label4_0};
        m_codeChecks.push_back(new CodeCheckField(Text6[spec.index], labels[spec.index - 3], spec.table,
                                                  spec.checkNumber, QString::fromUtf16(spec.warning), &CheckCode));
    }
    for (int i = 8; i <= 11; ++i) Text6[i]->installEventFilter(this);
    for (int i = 0; i < 2; ++i) connect(Text7[i], &QLineEdit::textChanged, this, [this, i] { Text7_Change(i); });
    for (int k = 0; k < 4; ++k) DatePairs->addPair(k, TDBMask1[k], TDBDate1[k]);
    for (int i = 6; i <= 10; ++i) connect(Search[i], &QToolButton::clicked, this, [this, i] { Search_Click(i); });

    bindFields();
    Frame1->setEnabled(false);
    for (int i = 0; i < 4; ++i) Text6[8 + i]->setText(QStringLiteral("0"));
}

EmployeePage::~EmployeePage() = default;

QLineEdit* EmployeePage::addText6(int index, QWidget* parent, int maxLength)
{
    return Text6[index] = FormBuilder::lineEdit(parent, QStringLiteral("Text6_%1").arg(index), maxLength);
}

// The sub-tabs share the window's fixed height with the grid: rows sit close together.
QGridLayout* EmployeePage::compactGrid(QWidget* tab)
{
    auto* grid = new QGridLayout(tab);
    grid->setContentsMargins(4, 3, 4, 3);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(1);
    return grid;
}

QHBoxLayout* EmployeePage::addDatePair(int k, QWidget* parent)
{
    auto* pair = new QHBoxLayout;
    pair->setSpacing(0);
    TDBMask1[k] = new MaskedField(parent);
    TDBMask1[k]->setObjectName(QStringLiteral("TDBMask1_%1").arg(k));
    FormBuilder::fitWidth(TDBMask1[k], QStringLiteral("000/00/00"));
    TDBDate1[k] = new DatePicker(parent);
    TDBDate1[k]->setObjectName(QStringLiteral("TDBDate1_%1").arg(k));
    TDBDate1[k]->setButtonOnly(true);
    pair->addWidget(TDBMask1[k]);
    pair->addWidget(TDBDate1[k]);
    pair->addStretch();
    return pair;
}

QWidget* EmployeePage::buildFieldsTab(const std::vector<FieldRow>& rows)
{
    auto* tab = new QWidget;
    QGridLayout* grid = compactGrid(tab);
    for (int r = 0; r < int(rows.size()); ++r) {
        grid->addWidget(FormBuilder::plainCaption(QString::fromUtf16(rows[r].caption), tab), r, 0);
        QLineEdit* field = addText6(rows[r].index, tab, rows[r].maxLength);
        if (rows[r].shown == kWholeLine) {
            grid->addWidget(field, r, 1, 1, 2);
            continue;
        }
        FormBuilder::fitWidth(field, FormBuilder::widestText(rows[r].shown));
        grid->addWidget(field, r, 1, Qt::AlignLeft);
    }
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(int(rows.size()), 1);
    return tab;
}

void EmployeePage::bindFields()
{
    static const std::pair<int, const char*> textColumns[] = {
        {0, "EmpNo"},        {1, "EmpName"},      {2, "Idno"},         {3, "UnitNo"},    {4, "ClsNo"},
        {5, "TitleNo"},      {6, "WorkNo"},       {7, "SuitNo"},       {15, "Telephone"}, {16, "Address"},
        {17, "Memo"},        {18, "ExperLevel"},  {19, "SalaryPoint"}, {20, "SalaryLevel"}, {21, "Exam"},
        {22, "BackGround"},  {23, "WebPsw"},      {24, "WebNo"}};
    for (const auto& [index, column] : textColumns) Data1->bind(Text6[index], QString::fromLatin1(column));
    Data1->bind(Check2, QStringLiteral("Sex"));
    for (int k = 0; k < 4; ++k) Data1->bind(TDBDate1[k], QString::fromLatin1(kDateColumns[k]));

    auto bindNumber = [this](QLineEdit* field, const QString& column) {
        QPointer<QLineEdit> f(field);
        Data1->bindField(
            column, [f](const QVariant& v) { if (f) f->setText(SqlValue::toText(v)); },
            [f]() -> QVariant { return f ? numberOrText(f->text()) : QVariant(0); });
    };
    bindNumber(Text7[0], QStringLiteral("BreakY"));
    bindNumber(Text7[1], QStringLiteral("SoldierY"));
    bindNumber(Text6[12], QStringLiteral("HoliExper"));
    bindNumber(Text6[13], QStringLiteral("ThisYearHD"));
    bindNumber(Text6[14], QStringLiteral("LastYearHD"));
    bindNumber(Text6[25], QStringLiteral("LeaveHD"));
    bindNumber(Text6[26], QStringLiteral("SickHD"));
    // The remaining balances are bound after the granted ones: a row shown shows its stored
    // remaining values, and only later typing in a granted field copies it.
    static const std::pair<int, const char*> remaining[] = {
        {0, "ThisYearLeft"}, {1, "LastYearLeft"}, {4, "LeaveLeft"}, {5, "SickLeft"}};
    for (const auto& [label, column] : remaining) {
        QPointer<QLabel> l(Label25[label]);
        Data1->bindField(
            QString::fromLatin1(column), [l](const QVariant& v) { if (l) l->setText(SqlValue::toText(v)); },
            [l]() -> QVariant { return l ? numberOrText(l->text()) : QVariant(0); });
    }
    static const std::pair<int, const char*> taken[] = {
        {2, "ThisYearUse"}, {3, "LastYearUse"}, {6, "LeaveUse"}, {7, "SickUse"}};
    for (const auto& [label, column] : taken) Data1->bindDisplay(Label25[label], QString::fromLatin1(column));
}

RecordTab EmployeePage::recordTab() const
{
    RecordTab tab;
    tab.data = Data1;
    tab.commands = CtrlCmd5;
    tab.editFrame = Frame1;
    tab.firstField = Text6[0];
    tab.table = &RecordCommandTables::Employees();
    return tab;
}

bool EmployeePage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        for (int i = 8; i <= 11; ++i)
            if (watched == Text6[i]) Text6_LostFocus(i);
    }
    return QWidget::eventFilter(watched, event);
}

void EmployeePage::Text6_Change(int Index)
{
    CheckCode = 0;
    for (const auto& [granted, remaining] : kBalanceCopies)
        if (Index == granted) Label25[remaining]->setText(Text6[granted]->text());
}

void EmployeePage::Text6_LostFocus(int Index)
{
    // Only typing changes the fields; a row shown must not have its counts rewritten.
    if (Index < 8 || Index > 11 || Data1->EditMode() == EditMode::Browsing) return;
    for (int p = 0; p < 2; ++p) {
        const int months = ServicePeriod::monthsOf(Text6[8 + 2 * p]->text(), Text6[9 + 2 * p]->text());
        MonthsGuard = true;
        Text7[p]->setText(QString::number(months));
        MonthsGuard = false;
    }
}

void EmployeePage::Text7_Change(int)
{
    for (int p = 0; p < 2; ++p) {
        const QString count = Text7[p]->text();
        if (!ServicePeriod::showsZero(count) && MonthsGuard) continue;
        const ServicePeriod::YearsAndMonths shown = ServicePeriod::split(count);
        Text6[8 + 2 * p]->setText(shown.years);
        Text6[9 + 2 * p]->setText(shown.months);
    }
}

void EmployeePage::Search_Click(int Index)
{
    if (Index < 6 || Index > 10) return;
    const CodeFieldSpec& spec = kCodeFields[Index - 6];
    if (const std::optional<QString> code = LookupDialog::Show(spec.lookup, this)) Text6[spec.index]->setText(*code);
}

void EmployeePage::refreshState() { emit commandStateChanged(); }

void EmployeePage::CtrlCmd5_Click(int Index)
{
    switch (Index) {
    case RecordCommand::AddNew: addNewEmployee(); return;
    case RecordCommand::Delete: deleteEmployee(); return;
    case RecordCommand::Store: saveEmployee(); return;
    case RecordCommand::Query: findEmployee(); return;
    // The focus starts in 員工代碼: with another sub-tab in front it would land in a hidden field,
    // and what the clerk types next would go into whichever field of the shown sub-tab takes it.
    case RecordCommand::Edit:
        SSTab2->setTab(0);
        limitCodeTyping();
        break;
    case RecordCommand::Print: emit printClicked(); return;
    case RecordCommand::Exit: emit exitClicked(); return;
    case kSeniorityCommand: runSeniorityBatch(); return;
    case kEntitlementCommand: runEntitlementBatch(); return;
    default: break;
    }
    if (Index < 0 || Index >= RecordCommand::kCount) return;
    if (RunRecordCommand(Index, *Data1, this) == RecordCommandResult::RefreshState) refreshState();
}

void EmployeePage::addNewEmployee()
{
    m_rowBeforeAdd = Data1->Bookmark();
    SSTab2->setTab(0);
    limitCodeTyping();
    Data1->AddNew();
    for (MaskedField* field : TDBMask1) field->setValue(QString());
    for (QLabel* name : {Label12, Label13, Label14, Label15, Label4_0}) name->clear();
    refreshState();
}

void EmployeePage::deleteEmployee()
{
    const Dialogs::Answer answer = Dialogs::MsgBox(QStringLiteral("確定刪除這筆資料?"), Dialogs::Buttons::YesNo,
                                                   Dialogs::Icon::Question, QStringLiteral("確認刪除"), this);
    if (answer != Dialogs::Answer::Yes) {
        refreshState();
        return;
    }
    QApplication::beep();
    const Outcome opened = Module1::OpenDb();
    const ValueOutcome<bool> referenced = opened ? EmployeeReferences::hasOvertimeOrLeave(Module1::session.Db, Data1->Text("EmpNo"))
                                                 : ValueOutcome<bool>::failedAs(opened);
    QString failure = referenced.message;
    if (referenced && *referenced) {
        QApplication::beep();
        Dialogs::showError(this, QStringLiteral("此員工已有加班/請假資料,無法刪除!"));
        return;
    }
    // A database that cannot be read or refuses the delete is a failure, not a reason of the employee's.
    if (!referenced || !Data1->Delete(&failure)) {
        QApplication::beep();
        Dialogs::showError(this, QStringLiteral("無法刪除資料!\n") + failure);
        return;
    }
    if (!Data1->Refresh()) {
        Module1::ShowDbLoadFailure();
        return;
    }
    refreshState();
}

void EmployeePage::saveEmployee()
{
    // An emptied date picker is stored as Null by its binding: no stand-in date is written.
    const bool adding = Data1->EditMode() == EditMode::Adding;
    // The command buttons take no focus: a years or months field still being typed in is left now.
    for (int i = 8; i <= 11; ++i)
        if (QApplication::focusWidget() == Text6[i]) Text6_LostFocus(i);
    if (!AcceptRowCode(CodeTable::Employee, Text6[0], *Data1, this) || !codeLengthAccepted(adding)) return;
    // An invalid or incomplete date would otherwise be stored as no date at all.
    if (!DatePairs->AcceptDates(this)) return;
    QString failure;
    if (!Data1->Update(&failure)) {
        Dialogs::showError(this, failure);
        return;
    }
    // A changed employee stays current, shown as stored; after an addition the row that was
    // current before "新增資料" comes back (the first employee of an empty table stays shown).
    const qint64 current = adding && m_rowBeforeAdd != 0 ? m_rowBeforeAdd : Data1->LastModified();
    Data1->SetBookmark(current);
    SSTab2->setTab(0);
    refreshState();
}

void EmployeePage::limitCodeTyping()
{
    // The settings may have been changed since the page was opened: the length they give now.
    if (Module1::OpenDb()) CharacterLimit::set(Text6[0], BatchEmployees::CodeLength(Module1::session.Db));
}

bool EmployeePage::codeLengthAccepted(bool adding)
{
    QString failure = Module1::OpenDb().message;
    const int length = failure.isEmpty() ? BatchEmployees::CodeLength(Module1::session.Db, &failure) : 0;
    std::optional<QString> refusal = failure.isEmpty() ? std::nullopt : std::optional<QString>(failure);
    if (!refusal) {
        // While changing, the pending row still holds the code the employee is stored with.
        std::optional<QString> stored;
        if (!adding) stored = Data1->Text(QStringLiteral("EmpNo"));
        refusal = EmployeeCodeLength::refusal(Text6[0]->text(), stored, length);
    }
    if (!refusal) return true;
    Dialogs::showError(this, *refusal);
    Text6[0]->setFocus(Qt::OtherFocusReason);
    return false;
}

void EmployeePage::findEmployee()
{
    const std::optional<QString> empNo = LookupDialog::Show(Lookup::EmpNo, this);
    if (!empNo) return;
    const int column = Data1->columnIndex(QStringLiteral("EmpNo"));
    for (int position = 0; position < Data1->RecordCount(); ++position) {
        if (SqlValue::toText(Data1->valueAt(position, column)) == *empNo) {
            Data1->SetAbsolutePosition(position);
            break;
        }
    }
    refreshState();
}

void EmployeePage::rereadKeepingCurrentRow()
{
    // The batches changed rows under the page: read them again, so that a later "修改" starts from
    // the stored values and cannot write the old ones back.
    const qint64 current = Data1->Bookmark();
    if (!Data1->Refresh()) return;
    if (current != 0) Data1->SetBookmark(current);
}

void EmployeePage::runSeniorityBatch()
{
    if (Data1->EditMode() != EditMode::Browsing) return;
    const std::optional<QDate> cutoff = FrmI1Date::Show(this);
    // The placeholder date is what a cancelled dialog gives; chosen by hand it counts as a cancel.
    if (!cutoff || *cutoff == Module1::PlaceholderDate) return;
    BatchOutcome outcome = BatchOutcome::failure(Module1::kDbFailureText);
    if (Module1::OpenDb()) outcome = SeniorityBatch::Run(Module1::session.Db, *cutoff);
    if (!outcome) Dialogs::showError(this, outcome.message);
    else rereadKeepingCurrentRow();
    refreshState();
}

void EmployeePage::runEntitlementBatch()
{
    if (Data1->EditMode() != EditMode::Browsing) return;
    BatchOutcome outcome = BatchOutcome::failure(Module1::kDbFailureText);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (Module1::OpenDb()) outcome = EntitlementBatch::Run(Module1::session.Db);
    QApplication::restoreOverrideCursor();
    if (!outcome) Dialogs::showError(this, outcome.message);
    else rereadKeepingCurrentRow();
    refreshState();
}
