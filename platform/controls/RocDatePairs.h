#pragma once
// The ROC date pairs of one window: pair k is a masked field (the ROC date typed as YYYMMDD,
// shown "999/99/99") and a date picker beside it; each follows the other and the window reads
// the date from the picker. One object per window holds the window's DateSyncGuard and writes
// its CheckCode.
// What windows may rely on:
// - A valid seven-digit entry sets the picker (0901031 -> 2001-10-31); anything else leaves the
//   picker as it was and sets CheckCode to k + base (10 in working windows, 100 in the date
//   dialog). Every change of any field of the window first sets CheckCode back to 0.
// - A date set in the picker (by the calendar or by the window showing a record) writes the
//   field as year - 1911 in three digits plus month and day: 2026-12-14 -> 115/12/14.
// - Leaving a field that holds a rejected date warns "日期格式輸入錯誤,請重新輸入" ("警告訊息")
//   through the dialogs seam, again on every leaving until the entry changes.
// - The variation decides an empty field, an empty picker, when to warn and whether the focus
//   returns to the field; Enter in a field sends a Tab (Enter-to-Tab).
// - The pickers stand outside the Tab and Enter chain (F4 or Alt+Down in a field opens its
//   calendar); a field entered by Tab selects its entry so that typing replaces it.
// - In the calendar and leave windows, the digit that completes pair 0's seven digits moves on
//   at once, as a field filled to its length does (EnterToTab::advance): an Enter typed next, in
//   the field it moved to and before any other key, confirms that date and does not move on
//   again, so "seven digits, Enter" lands where it does in the other fields.
// - AcceptDates() refuses a command (a save above all) while one of the pairs does not hold a
//   date the window may use: it warns, puts the focus into that field and returns false.
// - CheckCode is the window's own number (shared with its code check); pass its address.
// - DateTaken(k) fires each time field k's entry has been checked and found a valid date (the
//   picker already holds it): after a change of the field and, where every key re-checks, at
//   every key. FieldLeftWithDate(k) fires when field k is left holding a valid date, and
//   PickerChoseDate(k) when a date has been chosen in picker k's calendar (the field already shows
//   it), for what a window does next (default times, a query); the pickers take no focus, so
//   choosing is their only event of that kind.
#include <QDate>
#include <QObject>
#include <QPointer>
#include <map>
#include <utility>

class QWidget;

class DatePicker;
class MaskedField;

class RocDatePairs : public QObject {
    Q_OBJECT
public:
    enum class Variation {
        DateDialog,     // empty field rejected; warn on any CheckCode; focus back; base 100
        EmployeeDates,  // empty field empties the picker and vice versa; warn on own pair; base 10
        CalendarWindow, // every key re-checks the entry; pair 0 moves on after its seventh digit
        LeaveWindow,    // as the calendar window
        ReportWindow    // leaving a rejected entry warns nothing: the print refuses it instead
    };

    RocDatePairs(Variation variation, int* checkCode, QObject* parent = nullptr);

    int base() const { return m_variation == Variation::DateDialog ? 100 : 10; }
    Variation variation() const { return m_variation; }

    // Wires the field's and the picker's events to the handlers below.
    void addPair(int k, MaskedField* field, DatePicker* picker);
    // Makes pair k in parent ("<fieldName>_k", "<pickerName>_k") and adds it.
    std::pair<MaskedField*, DatePicker*> makePair(int k, QWidget* parent, const QString& fieldName,
                                                 const QString& pickerName);
    MaskedField* field(int k) const;
    DatePicker* picker(int k) const;

    QDate date(int k) const;                   // the picker's date; invalid when empty
    void setDate(int k, const QDate& date);    // sets the picker, which writes the field

    int DateSyncGuard() const { return m_guard; }
    int CheckCode() const { return *m_checkCode; }

    // The handlers; each receives the pair number.
    void FieldChanged(int k);
    void PickerChanged(int k);
    void FieldLeft(int k);
    void FieldKeyDown(int k, int key);
    void FieldKeyPress(int k, QChar character);
    void FieldTyped(int k, QChar character);

    // The first of the pairs (every pair when none is named) whose field holds an invalid or
    // incomplete entry, an entry that is not its picker's date, or nothing where the variation
    // rejects an empty field; -1 when every one holds a usable date.
    int firstRefusedPair(std::initializer_list<int> pairs = {}) const;
    // Shows the warning (titled "警告訊息") and puts the focus into the first refused field.
    bool AcceptDates(QWidget* parent, const QString& warning = kInvalidDateText, std::initializer_list<int> pairs = {});

signals:
    void DateTaken(int k);
    void FieldLeftWithDate(int k);
    void PickerChoseDate(int k);

public:
    static inline const QString kInvalidDateText = QStringLiteral("日期格式輸入錯誤,請重新輸入");

private:
    struct Pair {
        QPointer<MaskedField> field;
        QPointer<DatePicker> picker;
    };
    void checkEntry(int k);
    bool rechecksEveryKey() const
    {
        return m_variation == Variation::CalendarWindow || m_variation == Variation::LeaveWindow;
    }

    Variation m_variation;
    int m_ownCheckCode = 0;
    int* m_checkCode;
    int m_guard = 0;
    std::map<int, Pair> m_pairs;
    QString m_valueBeforeKey;  // pair 0's entry before the key being typed
};
