/*
 * A read-only date box with a drop-down button that opens a calendar popup. The calendar's clicks
 * and activations go through pick, which hides the popup and sets the value. The value is either
 * invalid (shown empty) or within kFirstDate to kLastDate. Change fires on every real change, and
 * Picked only for a date chosen in the calendar.
 */
#include "platform/controls/DatePicker.h"

#include "platform/controls/PopupPlacement.h"

#include <QCalendarWidget>
#include <QFocusEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

DatePicker::DatePicker(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_text = new QLineEdit(this);
    // The text can neither be typed in nor focused; the picker itself takes the focus.
    m_text->setReadOnly(true);
    m_text->setFocusPolicy(Qt::NoFocus);
    m_button = new QToolButton(this);
    m_button->setArrowType(Qt::DownArrow);
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setToolTip(QStringLiteral("選擇日期"));
    layout->addWidget(m_text);
    layout->addWidget(m_button);
    setFocusPolicy(Qt::StrongFocus);

    // A Qt::Popup frame, which closes when the user clicks outside it.
    m_popup = new QFrame(this, Qt::Popup);
    m_popup->setFrameShape(QFrame::Box);
    auto* popupLayout = new QVBoxLayout(m_popup);
    popupLayout->setContentsMargins(1, 1, 1, 1);
    m_calendar = new QCalendarWidget(m_popup);
    // Limited to the same range setValue accepts, so every date the calendar offers is taken.
    m_calendar->setDateRange(kFirstDate, kLastDate);
    popupLayout->addWidget(m_calendar);
    connect(m_calendar, &QCalendarWidget::clicked, this, &DatePicker::pick);
    // Activation (Enter or a double click) picks just as a click does.
    connect(m_calendar, &QCalendarWidget::activated, this, &DatePicker::pick);
    connect(m_button, &QToolButton::clicked, this, &DatePicker::showCalendar);
}

bool DatePicker::setValue(const QDate& date)
{
    // A valid date outside the range is refused and the value stays; an invalid date clears.
    if (date.isValid() && (date < kFirstDate || date > kLastDate)) return false;
    const QDate next = date.isValid() ? date : QDate();
    // Setting the same date again returns true without emitting Change, yet a calendar pick of it
    // still emits Picked.
    if (next == m_value) return true;
    m_value = next;
    showText();
    emit Change();
    return true;
}

bool DatePicker::setValueText(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return setValue(QDate());
    // Accepts zero-padded dashed dates first, then slashed ones with optional padding; anything
    // else returns false unchanged.
    QDate date = QDate::fromString(trimmed, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid()) date = QDate::fromString(trimmed, QStringLiteral("yyyy/M/d"));
    return date.isValid() && setValue(date);
}

QAbstractButton* DatePicker::dropDownButton() const { return m_button; }

void DatePicker::setButtonOnly(bool buttonOnly) { m_text->setVisible(!buttonOnly); }

void DatePicker::showCalendar()
{
    if (!isEnabled()) return;
    // An empty picker opens on today.
    m_calendar->setSelectedDate(m_value.isValid() ? m_value : QDate::currentDate());
    PopupPlacement::place(m_popup, this);
    m_popup->show();
    m_calendar->setFocus();
}

void DatePicker::pick(const QDate& date)
{
    m_popup->hide();
    if (setValue(date)) emit Picked();
}

// Shown with slashes, unlike the dashed form setValueText takes first.
void DatePicker::showText() { m_text->setText(m_value.isValid() ? m_value.toString(QStringLiteral("yyyy/MM/dd")) : QString()); }

void DatePicker::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // Losing focus to another window or to a popup, such as its own calendar, does not count as
    // leaving the field.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit LostFocus();
}

void DatePicker::changeEvent(QEvent* event)
{
    // Disabling the picker closes an open calendar, so no pick arrives while it is disabled.
    if (event->type() == QEvent::EnabledChange && !isEnabled()) m_popup->hide();
    QWidget::changeEvent(event);
}
