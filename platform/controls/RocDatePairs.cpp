/*
 * Keeps each numbered pair in step: a field change is parsed by checkEntry and pushed into the
 * picker, and a picker change is written back to the field by PickerChanged. m_guard stops that
 * echo while checkEntry is setting the picker. The check code is either the window's int or
 * m_ownCheckCode. It records a rejected pair as k + base and decides whether leaving the field
 * warns. firstRefusedPair and AcceptDates scan the pairs again before a command.
 */
#include "platform/controls/RocDatePairs.h"

#include "platform/controls/DatePicker.h"
#include "platform/controls/Dialogs.h"
#include "platform/controls/EnterToTab.h"
#include "platform/controls/FieldButton.h"
#include "platform/controls/MaskedField.h"
#include "platform/values/RocDate.h"

#include <QTimer>

// With a null checkCode the object writes its own member, so CheckCode() still answers.
RocDatePairs::RocDatePairs(Variation variation, int* checkCode, QObject* parent)
    : QObject(parent), m_variation(variation), m_checkCode(checkCode ? checkCode : &m_ownCheckCode)
{
}

void RocDatePairs::addPair(int k, MaskedField* field, DatePicker* picker)
{
    // The pair holds QPointers, so field() and picker() return nullptr once a widget is destroyed,
    // and each handler returns early on that.
    m_pairs[k] = Pair{field, picker};
    field->setMask(MaskedField::kRocDateMask);
    picker->setButtonOnly(true);
    // The picker is the field's drop-down: the keyboard goes from field to field past it.
    picker->setFocusPolicy(Qt::NoFocus);
    FieldButton::attach(picker->dropDownButton(), field);
    // Each lambda captures k, so the single set of handlers serves every pair.
    connect(field, &MaskedField::Change, this, [this, k] { FieldChanged(k); });
    connect(field, &MaskedField::LostFocus, this, [this, k] { FieldLeft(k); });
    connect(field, &MaskedField::KeyDown, this, [this, k](int key, Qt::KeyboardModifiers) { FieldKeyDown(k, key); });
    connect(field, &MaskedField::KeyPress, this, [this, k](QChar c) { FieldKeyPress(k, c); });
    connect(field, &MaskedField::Typed, this, [this, k](QChar c) { FieldTyped(k, c); });
    connect(picker, &DatePicker::Change, this, [this, k] { PickerChanged(k); });
    connect(picker, &DatePicker::Picked, this, [this, k] { emit PickerChoseDate(k); });
}

std::pair<MaskedField*, DatePicker*> RocDatePairs::makePair(int k, QWidget* parent, const QString& fieldName,
                                                           const QString& pickerName)
{
    auto* field = new MaskedField(parent);
    field->setObjectName(QStringLiteral("%1_%2").arg(fieldName).arg(k));
    field->setFixedWidth(78);
    auto* picker = new DatePicker(parent);
    picker->setObjectName(QStringLiteral("%1_%2").arg(pickerName).arg(k));
    addPair(k, field, picker);
    return {field, picker};
}

MaskedField* RocDatePairs::field(int k) const
{
    const auto found = m_pairs.find(k);
    return found == m_pairs.end() ? nullptr : found->second.field.data();
}

DatePicker* RocDatePairs::picker(int k) const
{
    const auto found = m_pairs.find(k);
    return found == m_pairs.end() ? nullptr : found->second.picker.data();
}

QDate RocDatePairs::date(int k) const
{
    DatePicker* p = picker(k);
    return p ? p->Value() : QDate();
}

void RocDatePairs::setDate(int k, const QDate& date)
{
    if (DatePicker* p = picker(k)) p->setValue(date);
}

void RocDatePairs::checkEntry(int k)
{
    MaskedField* f = field(k);
    DatePicker* p = picker(k);
    if (!f || !p) return;
    *m_checkCode = 0;
    const QString digits = f->Value();
    // Only EmployeeDates takes an empty field as a value. It empties the picker under the guard,
    // so PickerChanged leaves the field alone, and the check code stays 0.
    if (digits.isEmpty() && m_variation == Variation::EmployeeDates) {
        m_guard = 1;
        p->setNull();
        m_guard = 0;
        return;
    }
    const QDate typed = RocDate::toDate(digits);
    // Any entry RocDate::toDate cannot turn into a valid date leaves the picker unchanged and sets
    // the check code. Pair 2 gives 102 in DateDialog and 12 elsewhere.
    if (typed.isValid()) {
        // The picker's own change handler runs inside setValue and sees the guard, so it does
        // not write the field back while the user is typing in it.
        m_guard = 1;
        p->setValue(typed);
        m_guard = 0;
        emit DateTaken(k);
    } else {
        *m_checkCode = k + base();
    }
}

void RocDatePairs::FieldChanged(int k) { checkEntry(k); }

void RocDatePairs::PickerChanged(int k)
{
    // Set only while checkEntry itself is changing the picker; writing back then would reformat
    // the text the user is typing.
    if (m_guard != 0) return;
    MaskedField* f = field(k);
    DatePicker* p = picker(k);
    if (!f || !p) return;
    // In other variations an emptied picker leaves the field's text as it was.
    if (!p->isNull())
        f->setValue(RocDate::digitsOf(p->Value()));
    else if (m_variation == Variation::EmployeeDates)
        f->setValue(QString());
}

void RocDatePairs::FieldLeft(int k)
{
    // DateDialog warns while any pair is rejected. The others warn only when the code names this
    // pair: with base 10, leaving pair 1 warns only while the code is 11.
    const bool rejected = m_variation == Variation::DateDialog ? *m_checkCode > 0 : *m_checkCode == k + base();
    if (!rejected) {
        if (MaskedField* f = field(k); f && RocDate::toDate(f->Value()).isValid()) emit FieldLeftWithDate(k);
        return;
    }
    // A report window stays silent here; its print refuses the entry through AcceptDates instead.
    if (m_variation == Variation::ReportWindow) return;
    // The warning waits until the focus change has finished, so that a modal message box does
    // not open in the middle of it.
    QPointer<MaskedField> f(field(k));
    // Only EmployeeDates lets the focus go on to where the user sent it.
    const bool focusBack = m_variation != Variation::EmployeeDates;
    QTimer::singleShot(0, this, [f, focusBack] {
        if (!f || !f->isVisible()) return;
        Dialogs::MsgBox(kInvalidDateText, Dialogs::Buttons::Ok, Dialogs::Icon::None, MessageTexts::kWarningTitle, f->window());
        // f is tested again because the modal box runs its own event loop, and the field may be
        // destroyed during it.
        if (focusBack && f) f->setFocus(Qt::OtherFocusReason);
    });
}

void RocDatePairs::FieldKeyDown(int k, int key)
{
    // The re-check comes before Enter becomes a Tab, so the picker holds the date before the focus
    // moves.
    if (rechecksEveryKey()) checkEntry(k);
    if (EnterToTab::isEnter(key)) EnterToTab::sendTab(field(k));
}

void RocDatePairs::FieldKeyPress(int k, QChar)
{
    // FieldTyped compares against this copy to tell a key that completed the entry from one typed
    // into a field that was already full.
    if (MaskedField* f = field(k)) m_valueBeforeKey = f->Value();
}

void RocDatePairs::FieldTyped(int k, QChar character)
{
    // The digit that completes pair 0 of the calendar and leave windows moves on by itself; a key
    // typed in a field that was already full (or over its selection) does not.
    if (!rechecksEveryKey() || k != 0 || !character.isDigit()) return;
    MaskedField* f = field(k);
    // Six digits before and seven after moves on. Seven digits before, for example typing over a
    // selection, does not.
    if (!f || m_valueBeforeKey.size() >= RocDate::kDigits || f->Value().size() != RocDate::kDigits) return;
    EnterToTab::advanceNow(f);
}

int RocDatePairs::firstRefusedPair(std::initializer_list<int> pairs) const
{
    // No names means every pair, in ascending number because m_pairs is a std::map.
    std::vector<int> numbers(pairs);
    if (numbers.empty())
        for (const auto& [k, pair] : m_pairs) numbers.push_back(k);
    for (int k : numbers) {
        const MaskedField* f = field(k);
        const DatePicker* p = picker(k);
        // A pair whose widgets are gone is skipped, not refused.
        if (!f || !p) continue;
        const QString digits = f->Value();
        if (digits.isEmpty()) {
            // An empty field passes only in EmployeeDates, and only while its picker is empty too.
            if (m_variation == Variation::EmployeeDates && p->isNull()) continue;
            return k;
        }
        const QDate typed = RocDate::toDate(digits);
        // A valid entry must also equal the picker's date, because the window reads the date from
        // the picker.
        if (!typed.isValid() || typed != p->Value()) return k;
    }
    return -1;
}

bool RocDatePairs::AcceptDates(QWidget* parent, const QString& warning, std::initializer_list<int> pairs)
{
    const int refused = firstRefusedPair(pairs);
    if (refused < 0) return true;
    Dialogs::MsgBox(warning, Dialogs::Buttons::Ok, Dialogs::Icon::None, MessageTexts::kWarningTitle, parent);
    if (MaskedField* f = field(refused)) f->setFocus(Qt::OtherFocusReason);
    return false;
}
