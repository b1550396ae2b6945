#pragma once
// A date that may be empty (Null), chosen from a drop-down calendar.
// What windows may rely on:
// - Value() is the date, or an invalid QDate for Null; isNull() says which. setValue() with an
//   invalid date (or setNull()) empties it; setValueText() takes 'yyyy-MM-dd' or 'yyyy/MM/dd'.
// - Only dates of the years 1912 to 2910 are held (the years a three-digit ROC year can name);
//   a date outside them is refused and leaves the value as it was (setValue returns false).
// - Year()/Month()/Day() are 0 while Null.
// - Change fires whenever the value changes, by the calendar or by code; never for a set to the
//   value already held. Picked fires after every date chosen in the calendar, the date already
//   held included, once the value is set. LostFocus as MaskedField's.
// - setButtonOnly(true) shows only the drop-down button (beside a ROC field); otherwise the
//   date is shown as text left of the button.
#include <QDate>
#include <QWidget>

class QAbstractButton;
class QCalendarWidget;
class QFrame;
class QLineEdit;
class QToolButton;

class DatePicker : public QWidget {
    Q_OBJECT
public:
    static inline const QDate kFirstDate{1912, 1, 1};
    static inline const QDate kLastDate{2910, 12, 31};

    explicit DatePicker(QWidget* parent = nullptr);

    QDate Value() const { return m_value; }
    bool isNull() const { return !m_value.isValid(); }
    bool setValue(const QDate& date);
    void setNull() { setValue(QDate()); }
    bool setValueText(const QString& text);
    int Year() const { return m_value.isValid() ? m_value.year() : 0; }
    int Month() const { return m_value.isValid() ? m_value.month() : 0; }
    int Day() const { return m_value.isValid() ? m_value.day() : 0; }

    void setButtonOnly(bool buttonOnly);
    // The drop-down calendar: a click on one of its days sets the value and closes it.
    void showCalendar();
    QCalendarWidget* calendar() const { return m_calendar; }
    QAbstractButton* dropDownButton() const;

signals:
    void Change();
    void Picked();
    void LostFocus();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void pick(const QDate& date);
    void showText();

    QDate m_value;
    QLineEdit* m_text = nullptr;
    QToolButton* m_button = nullptr;
    QFrame* m_popup = nullptr;
    QCalendarWidget* m_calendar = nullptr;
};
