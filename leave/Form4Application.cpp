// What tab 2 "輸入假單" of the leave window does: its record commands (the save, delete and find
// going through the leave services), the code checks of its entry boxes, the default times of its
// dates, the day grid's click and the query of one employee's leave days.
#include "leave/Form4.h"

#include "kit/CodeCheckField.h"
#include "kit/CodeNames.h"
#include "kit/engine/CodeCheck.h"
#include "kit/RecordCommandBar.h"
#include "leave/engine/ApplicationEmployee.h"
#include "leave/engine/ApplicationNumbers.h"
#include "leave/engine/LeaveServices.h"
#include "leave/Module1Leave.h"
#include "platform/controls/CharacterLimit.h"
#include "platform/controls/DataControl.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/Dialogs.h"
#include "platform/controls/EnterToTab.h"
#include "platform/controls/MaskedField.h"
#include "platform/controls/RocDatePairs.h"
#include "platform/controls/TimeField.h"
#include "platform/data/SqlValue.h"
#include "platform/values/RocDate.h"
#include "services/LookupDialog.h"
#include "services/Module1.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <tuple>
#include <utility>

namespace {

const QString kMissingInput = QStringLiteral("部份欄位未輸入所以存檔不成功,請重新輸入...");
const QString kEndBeforeStart = QStringLiteral("終止日期不可小於開始日期,請重新輸入");
const QString kClashQuestion = QStringLiteral("假單重複!!是否繼續存檔?");
const QString kNoSuchNumber = QStringLiteral("無此假單編號!請重新輸入");

}  // namespace

void Form4::wireApplicationFields()
{
    // The code checks: a name found is shown beside the box; leaving an unknown employee or leave
    // code warns and offers the lookup, an unknown deputy only warns.
    const std::tuple<int, CodeTable, QLabel*, QString> checks[] = {
        {0, CodeTable::Employee, Label4(Label4Index::EmployeeName), kNoSuchEmployee},
        {1, CodeTable::Employee, Label4(Label4Index::DeputyName), kNoSuchEmployee},
        {2, CodeTable::LeaveType, Label4(Label4Index::LeaveTypeName), kNoSuchLeaveType}};
    for (const auto& [index, table, name, warning] : checks) {
        auto* check = new CodeCheckField(Text3[index], name, table, index + 1, warning, &CheckCode);
        if (index != 1) {
            check->lookUpOnLeaving(index == 0 ? Lookup::EmpNo : Lookup::HoliNo);
            continue;
        }
        // The deputy may be left out: an empty box names nobody, and an unknown code is told once
        // as the clerk moves on.
        check->setEmptyAllowed(true);
        check->warnOnlyOnLeaving();
    }
    // A typed change is reported as edited just before it is reported as changed.
    connect(Text3[0], &QLineEdit::textEdited, this, [this] { EmpNoTyped = true; });
    connect(Text3[0], &QLineEdit::textChanged, this, &Form4::Text3_Change);
    connect(Text3[4], &QLineEdit::textChanged, this, [this] { CheckCode = 0; });
    for (int i : {0, 1, 2, 4}) Text3[i]->installEventFilter(this);
    connect(DatePairs, &RocDatePairs::FieldLeftWithDate, this, [this](int k) { proposeTimes(k, false); });
    connect(DatePairs, &RocDatePairs::PickerChoseDate, this, [this](int k) { proposeTimes(k, true); });
    for (TimeField* time : {TDBTime1[0], TDBTime1[1]}) {
        connect(time, &MaskedField::KeyDown, this, [time](int key, Qt::KeyboardModifiers) {
            if (EnterToTab::isEnter(key)) EnterToTab::sendTab(time);
        });
    }
    EnterToTab::install(Check2);
    // Top to bottom through the frame, the claim box last: the leave code moves on by itself to
    // the start date. The pickers stand outside the chain (F4 opens them).
    QWidget* order[] = {Text3[0], Text3[1], Text3[2], TDBMask1[0], TDBTime1[0], TDBMask1[1], TDBTime1[1], Text3[4], Check2};
    for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

// --- Commands -------------------------------------------------------------------------------

void Form4::CtrlCmd2_Click(int Index)
{
    DataControl& data = *Data1[kApplicationTab];
    switch (Index) {
    case RecordCommand::AddNew: addApplication(); break;
    case RecordCommand::Edit:
        data.Edit();
        break;
    case RecordCommand::Delete: deleteApplication(); return;
    case RecordCommand::Cancel: data.CancelUpdate(); break;
    case RecordCommand::Store: storeApplication(); return;
    case RecordCommand::Query: findApplication(); return;
    case RecordCommand::First:
    case RecordCommand::Previous:
    case RecordCommand::Next:
    case RecordCommand::Last:
        RunRecordCommand(Index, data, this);
        showDaysOf(data.Text(QStringLiteral("BusNo")));
        break;
    case RecordCommand::Refresh: {
        QString error;
        if (!data.Refresh(&error) || !Data2->Refresh(&error)) {
            showQueryFailure();
            return;
        }
        break;
    }
    case RecordCommand::Print: jump(QStringLiteral("列印")); return;
    case RecordCommand::Exit: close(); return;
    case RecordCommand::kBackToExceptions: jump(QStringLiteral("回異常處理")); return;
    default: return;
    }
    UpdateCommandState();
}

void Form4::addApplication()
{
    DataControl& data = *Data1[kApplicationTab];
    data.AddNew();
    const ValueOutcome<QString> number = Module1::NextBusNo();
    Label4(Label4Index::ApplicationNo)->setText(number.value);
    Label4(Label4Index::Account)->setText(Module1::session.LoginAccount);
    // As the saved row will show them: today's date and the Yes of TransType.
    Label4(Label4Index::EntryDate)->setText(entryDateText(SqlValue::fromDate(QDate::currentDate())));
    Label4(Label4Index::EntryType)->setText(entryTypeText(SqlValue::fromYesNo(true)));
    for (Label4Index name : kEntryNameLabels) Label4(name)->clear();
    for (int k = 0; k < 2; ++k) {
        emptyField(TDBMask1[k]);
        TDBTime1[k]->setValue(QTime());
        TDBTime1[k]->setCursorPosition(0);
    }
    // A day whose sequence is used up, or a table that cannot be read, is told now; the save
    // tells it again when it cannot number the application.
    if (!number) Dialogs::showError(this, number.message);
}

bool Form4::applicationMayBeStored()
{
    // A typed date that is not a date is refused before anything else: its picker still holds
    // the date shown before, which would be saved under a date the field no longer shows.
    for (int k = 0; k < 2; ++k)
        if (!TDBMask1[k]->Value().isEmpty() && !DatePairs->AcceptDates(this, RocDatePairs::kInvalidDateText, {k}))
            return false;
    // An emptied field is a missing date, whatever its picker still holds.
    const auto dateMissing = [this](int k) { return TDBDate1[k]->isNull() || TDBMask1[k]->Value().isEmpty(); };
    if (dateMissing(0) || dateMissing(1) || TDBTime1[0]->isNull() || TDBTime1[1]->isNull()) {
        Dialogs::showError(this, kMissingInput, Dialogs::Icon::None);
        return false;
    }
    if (!DatePairs->AcceptDates(this, RocDatePairs::kInvalidDateText, {0, 1})) return false;
    if (TDBDate1[0]->Value() > TDBDate1[1]->Value()) {
        Dialogs::MsgBox(kEndBeforeStart, Dialogs::Buttons::Ok, Dialogs::Icon::None, MessageTexts::kWarningTitle, this);
        TDBMask1[1]->setFocus(Qt::OtherFocusReason);
        return false;
    }
    const Outcome opened = Module1::OpenDb();
    const ValueOutcome<std::optional<CodeName>> employee = opened
        ? CodeNames::Employee(Module1::session.Db, Text3[0]->text())
        : ValueOutcome<std::optional<CodeName>>::failedAs(opened);
    if (!employee) {
        Dialogs::showError(this, employee.message);
        return false;
    }
    if (Text3[0]->text().isEmpty() || !employee.value) {
        showEmployeeUnknown();
        return false;
    }
    return true;
}

void Form4::emptyField(MaskedField* field)
{
    field->setValue(QString());
    // Typing starts at the first blank, not past the mask where the emptied text left the cursor.
    field->setCursorPosition(0);
}

void Form4::showEmployeeUnknown()
{
    Dialogs::MsgBox(kNoSuchEmployee, Dialogs::Buttons::Ok, Dialogs::Icon::None, MessageTexts::kWarningTitle, this);
    Text3[0]->setFocus(Qt::OtherFocusReason);
}

void Form4::storeApplication()
{
    DataControl& data = *Data1[kApplicationTab];
    if (data.EditMode() == EditMode::Browsing || !applicationMayBeStored()) return;
    LeaveApplication application;
    application.rowid = data.EditMode() == EditMode::Changing ? data.Bookmark() : 0;
    application.BusNo = Label4(Label4Index::ApplicationNo)->text();
    application.EmpNo = Text3[0]->text();
    application.HoliNo = Text3[2]->text();
    application.HoliBegDate = TDBDate1[0]->Value();
    application.HoliBegTime = TDBTime1[0]->Value();
    application.HoliEndDate = TDBDate1[1]->Value();
    application.HoliEndTime = TDBTime1[1]->Value();
    // Empty boxes leave their columns Null, as the bound fields store them.
    const auto nullIfEmpty = [](const QString& text) { return text.isEmpty() ? QString() : text; };
    application.HoliDesc = nullIfEmpty(Text3[4]->text());
    application.RepEmpNo = nullIfEmpty(Text3[1]->text());
    application.money = Check2->isChecked();
    application.Account = Module1::session.LoginAccount;
    application.TransDate = QDateTime(QDate::currentDate(), QTime(0, 0));

    const LeaveOutcome plan = LeaveServices::PlanApplication(Module1::session.Db, application);
    if (!plan) {
        Dialogs::MsgBox(plan.message, Dialogs::Buttons::Ok, Dialogs::Icon::Warning, plan.title, this);
        return;
    }
    if (plan.clash
        && Dialogs::MsgBox(kClashQuestion, Dialogs::Buttons::YesNo, Dialogs::Icon::Question, MessageTexts::kWarningTitle, this)
               != Dialogs::Answer::Yes) {
        // As 取消: nothing is written and a new application's number is drawn again next time.
        data.CancelUpdate();
        UpdateCommandState();
        return;
    }
    const LeaveOutcome saved = LeaveServices::SaveApplication(Module1::session.Db, application);
    if (!saved) {
        Dialogs::MsgBox(saved.message, Dialogs::Buttons::Ok, Dialogs::Icon::Warning, saved.title, this);
        return;
    }
    data.CancelUpdate();
    const bool applicationsRead = data.Refresh();
    if (applicationsRead) data.SetBookmark(saved.rowid);
    const bool reread = readDaysOf(saved.BusNo) && applicationsRead;
    // The box shows the same code again, so its change does not run: the balances are read here.
    Text3_Change();
    UpdateCommandState();
    if (!reread) reportDoneButNotReread(QStringLiteral("假單 %1 已存檔。").arg(saved.BusNo));
}

void Form4::reportDoneButNotReread(const QString& done)
{
    // The write is in whether or not the lists can show it: a clerk told only of the failure
    // would enter it again.
    Dialogs::MsgBox(done, Dialogs::Buttons::Ok, Dialogs::Icon::Information, MessageTexts::kWarningTitle, this);
    showQueryFailure();
}

void Form4::deleteApplication()
{
    DataControl& data = *Data1[kApplicationTab];
    if (data.RecordCount() == 0) return;
    if (Dialogs::MsgBox(QStringLiteral("確定刪除這筆資料?"), Dialogs::Buttons::YesNo, Dialogs::Icon::Question,
                        QStringLiteral("確認刪除"), this)
        != Dialogs::Answer::Yes)
        return;
    QApplication::beep();
    const LeaveOutcome deleted = LeaveServices::DeleteApplication(Module1::session.Db, data.Bookmark());
    if (!deleted) {
        QApplication::beep();
        Dialogs::showError(this, QStringLiteral("無法刪除資料!\n%1").arg(deleted.message));
        return;
    }
    const bool applicationsRead = data.Refresh();
    const bool reread = Data2->Refresh() && applicationsRead;
    // The last application becomes current, not the one after the deleted one.
    if (applicationsRead && data.RecordCount() > 0) data.MoveLast();
    UpdateCommandState();
    if (!reread) reportDoneButNotReread(QStringLiteral("假單 %1 已刪除。").arg(deleted.BusNo));
}

void Form4::findApplication()
{
    const std::optional<QString> answer = Dialogs::InputBox(QStringLiteral("請輸入假單編號:"), QStringLiteral("查詢"), QString(), this);
    if (!answer || answer->trimmed().isEmpty()) return;
    const std::optional<QString> number = ApplicationNumbers::FromAnswer(*answer);
    DataControl& data = *Data1[kApplicationTab];
    int found = -1;
    if (number) {
        QString error;
        found = data.findFirst(QStringLiteral("BusNo"), *number, &error);
        if (!error.isEmpty()) {
            showQueryFailure();
            return;
        }
    }
    if (found < 0) {
        Dialogs::showError(this, kNoSuchNumber, Dialogs::Icon::None);
        return;
    }
    // The day grid keeps the rows it listed.
    data.SetAbsolutePosition(found);
    UpdateCommandState();
}

void Form4::showDaysOf(const QString& busNo)
{
    if (!readDaysOf(busNo)) showQueryFailure();
}

bool Form4::readDaysOf(const QString& busNo)
{
    Data2->setDatabaseName(Module1::DbFile());
    Data2->setRecordSourceWhere(QStringLiteral("Holi04"), QStringLiteral("WHERE BusNo = ? ORDER BY rowid"), {SqlValue::fromText(busNo)});
    if (!Data2->Refresh()) return false;
    translateLeaveCodes(*TDBGrid1[2]);
    return true;
}

void Form4::refreshDays()
{
    QString error;
    if (!Data2->Refresh(&error)) {
        showQueryFailure();
        return;
    }
    translateLeaveCodes(*TDBGrid1[2]);
}

void Form4::TDBGrid1_Click()
{
    DataControl& data = *Data1[kApplicationTab];
    if (data.EditMode() != EditMode::Browsing || Data2->RecordCount() == 0 || Data2->AbsolutePosition() < 0) return;
    const QString busNo = Data2->Text(QStringLiteral("BusNo"));
    const int position = data.findFirst(QStringLiteral("BusNo"), busNo);
    if (position >= 0) data.SetAbsolutePosition(position);
}

void Form4::CmdHD_Click()
{
    // A cancelled lookup leaves the grid listing what it listed.
    const std::optional<QString> empNo = LookupDialog::Show(Lookup::EmpNo, this);
    if (!empNo) return;
    Data2->setDatabaseName(Module1::DbFile());
    Data2->setRecordSourceWhere(QStringLiteral("Holi04"), QStringLiteral("WHERE EmpNo = ? ORDER BY HoliDate DESC, rowid"),
                                {SqlValue::fromText(*empNo)});
    refreshDays();
}

// --- Entry boxes ----------------------------------------------------------------------------

void Form4::Text3_Change()
{
    // The code check shows the name; the balances and the names of the employee's codes come here.
    const bool typed = std::exchange(EmpNoTyped, false);
    const ValueOutcome<std::optional<ApplicationEmployee>> read =
        Module1::OpenDb() ? ApplicationEmployee::Read(Module1::session.Db, Text3[0]->text())
                          : ValueOutcome<std::optional<ApplicationEmployee>>::of(std::nullopt);
    const QString& error = read.message;
    const std::optional<ApplicationEmployee>& employee = *read;
    // While a code is being typed what was shown stays, as the name beside the box does; a row's
    // own code shows its employee's values or nothing, never those of the row shown before.
    if (!employee && typed && error.isEmpty()) return;
    for (int i = 0; i < 12; ++i) Label4(kBalanceLabels[i])->setText(employee ? employee->balances[i] : QString());
    const std::pair<std::optional<QString> ApplicationEmployee::*, Label4Index> names[] = {
        {&ApplicationEmployee::Title, Label4Index::Title}, {&ApplicationEmployee::ClassName, Label4Index::ClassName},
        {&ApplicationEmployee::Unit, Label4Index::Unit}, {&ApplicationEmployee::WorkType, Label4Index::WorkType}};
    for (const auto& [name, label] : names)
        Label4(label)->setText(employee ? ((*employee).*name).value_or(QString()) : QString());
}

bool Form4::Text3_KeyPress(int Index, QKeyEvent* event)
{
    QLineEdit* field = Text3[Index];
    if (EnterToTab::isEnter(event->key())) {
        EnterToTab::sendTab(field);
        return true;
    }
    // A box filled to its length moves on by itself once the key has gone in.
    const QString typed = event->text();
    if (CharacterLimit::typingFills(field, event->text())) EnterToTab::advance(field);
    return false;
}

// --- Default times --------------------------------------------------------------------------

void Form4::proposeTimes(int k, bool fromPicker)
{
    if (k > 2) return;
    const QDate day = TDBDate1[k]->Value();
    if (!day.isValid()) return;
    if (k == 2) {
        // The batch takes the first time slot's day, whatever was typed.
        if (!Module1::LoadStdTimes(day, QString())) return;
        TDBTime1[2]->setValue(Module1::StdT1);
        TDBTime1[3]->setValue(Module1::StdT4);
        return;
    }
    if (k == 0 && !fromPicker && TDBMask1[1]->Value().isEmpty()) TDBMask1[1]->setValue(TDBMask1[0]->Value());
    // Leaving a field fills only an empty time; a date chosen in a picker replaces it.
    if (!fromPicker && TDBTime1[k]->hasEntry()) return;
    if (!Module1::LoadStdTimes(day, Text3[0]->text())) return;
    TDBTime1[k]->setValue(k == 0 ? Module1::StdT1 : Module1::StdT4);
}
