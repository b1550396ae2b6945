/*
 * Builds the batch frame: two picker lists driven by an EmployeePickerLists, four move buttons
 * between them and a counter under each, then a grid of captioned field rows that the window fills
 * with addRow, startLine and addStampRows. Every widget given to addRow is recorded, and makePage
 * later builds the Tab chain from that record, so all rows must be added before makePage runs.
 * start refills the lists from BatchEmployees::Current, and confirm, chosenForWriting and
 * showRunning serve the window's run of a batch. Label16 holds the confirmed run time and
 * Label4_23 the account.
 */
#include "kit/EmployeeBatchFrame.h"

#include "kit/BatchEmployees.h"
#include "kit/EmployeePickerLists.h"
#include "kit/RecordStatusBar.h"
#include "platform/controls/Dialogs.h"
#include "platform/controls/FormBuilder.h"
#include "platform/controls/TabControl.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Returns an unparented layout with the caption, then the count label; the trailing stretch keeps
// both at the left, and whichever layout adds it takes ownership.
QHBoxLayout* countRow(const QString& caption, QLabel* count, QWidget* parent)
{
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(caption, parent));
    row->addWidget(count);
    row->addStretch();
    return row;
}

// Base06.EmpName holds up to twelve characters.
constexpr int kLongestName = 12;

// The width an entry of `name` needs in `list`, beside the scroll bar of a long list.
int pickerListWidth(const QListWidget* list, const QString& name)
{
    // The sample is formatted with the same BatchEmployees helper as real entries, with a
    // six-digit code, so the measured text has the shape of a real entry.
    const QString entry = BatchEmployees::entryText(QStringLiteral("000000"), name);
    // The text margin is the style's focus frame margin plus one pixel, counted on both sides
    // below.
    const int textMargin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    // The scroll bar width is always reserved, so a list long enough to scroll still shows the
    // longest entry unclipped.
    return list->fontMetrics().horizontalAdvance(entry) + 2 * textMargin + 2 * list->frameWidth()
        + list->verticalScrollBar()->sizeHint().width();
}

}  // namespace

EmployeeBatchFrame::EmployeeBatchFrame(const std::array<QString, 4>& moveCaptions, QWidget* parent)
    : QGroupBox(parent)
{
    setObjectName(QStringLiteral("Frame1_1"));
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List2 = new QListWidget(this);
    List2->setObjectName(QStringLiteral("List2"));
    // Side by side across the frame, the lists show an entry of the longest name whole.
    for (QListWidget* list : {List1, List2}) {
        // Twelve copies of one character give a name of the full column length; the height leaves
        // room for about four entries.
        list->setMinimumWidth(pickerListWidth(list, QString(kLongestName, QChar(0x9F98))));
        list->setMinimumHeight(list->fontMetrics().height() * 4);
    }
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    for (int i = 0; i < 4; ++i) {
        CMDCTRL[i] = new QPushButton(moveCaptions[i], this);
        CMDCTRL[i]->setObjectName(QStringLiteral("CMDCTRL_%1").arg(i));
        CMDCTRL[i]->setFixedWidth(34);
        buttons->addWidget(CMDCTRL[i]);
    }
    buttons->addStretch();
    for (int i = 0; i < 2; ++i) {
        Label3[i] = new QLabel(this);
        Label3[i]->setObjectName(QStringLiteral("Label3_%1").arg(i));
    }
    // Pickers takes over the move buttons, the double-clicks, Enter in List1 and both counters; it
    // is parented to the frame and is deleted with it.
    Pickers = new EmployeePickerLists(List1, List2, CMDCTRL, Label3[0], Label3[1], this);
    // With sorting on, an entry moved back from List2 lands in its sorted place instead of at the
    // end.
    Pickers->setRemainingSorted(true);

    auto* remaining = new QVBoxLayout;
    remaining->addWidget(List1, 1);
    remaining->addLayout(countRow(QStringLiteral("剩餘人數："), Label3[0], this));
    auto* chosen = new QVBoxLayout;
    chosen->addWidget(List2, 1);
    chosen->addLayout(countRow(QStringLiteral("選取人數："), Label3[1], this));

    m_fields = new QGridLayout;
    m_fields->setVerticalSpacing(4);
    m_fields->setHorizontalSpacing(4);
    // Columns 1 and 3 hold the widgets of the left and right halves and share the spare width;
    // columns 0 and 2 hold captions at their natural width.
    for (int column : {1, 3}) m_fields->setColumnStretch(column, 1);

    Label4_23 = new QLabel(this);
    Label4_23->setObjectName(QStringLiteral("Label4_23"));
    Label16 = new QLabel(this);
    Label16->setObjectName(QStringLiteral("Label16"));
    // Reserves the width of a full time stamp, so the line does not reflow when confirm writes
    // one.
    Label16->setMinimumWidth(Label16->fontMetrics().horizontalAdvance(QStringLiteral("0000/00/00 00:00:00")));

    auto* lists = new QHBoxLayout;
    lists->addLayout(remaining, 1);
    lists->addLayout(buttons);
    lists->addLayout(chosen, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(lists, 1);
    layout->addSpacing(4);
    layout->addLayout(m_fields);
}

void EmployeeBatchFrame::addRow(const QString& caption, std::initializer_list<QWidget*> widgets)
{
    // Under the lists the rows run two to a line, left to right in their order, as Tab visits them.
    const int line = m_slots / 2;
    const int column = (m_slots % 2) * 2;
    auto* label = new QLabel(caption, this);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_fields->addWidget(label, line, column);
    auto* row = new QHBoxLayout;
    row->setSpacing(3);
    for (QWidget* widget : widgets) {
        // Reparenting makes the frame own the widget, so it is deleted with the frame and joins
        // the frame's focus chain.
        widget->setParent(this);
        // A name beside a code takes the rest of its half and wraps there, never pushing the
        // other half over.
        row->addWidget(widget, FormBuilder::takesTheRestOfItsLine(widget) ? 1 : 0);
        // setKeyboardOrder reads this list, so a row added after makePage gets no place in the Tab
        // order.
        m_rowWidgets.append(widget);
    }
    row->addStretch();
    m_fields->addLayout(row, line, column + 1);
    ++m_slots;
}

void EmployeeBatchFrame::startLine()
{
    m_slots += m_slots % 2;
}

void EmployeeBatchFrame::addStampRows(const QString& stampCaption)
{
    // Starting a fresh line keeps the stamp and the account together on the last line, whatever
    // number of rows came before.
    startLine();
    addRow(stampCaption, {Label16});
    addRow(QStringLiteral("登錄人員："), {Label4_23});
}

QWidget* EmployeeBatchFrame::makePage(const QStringList& captions, QList<QPushButton*>& buttons,
                                      const std::function<void(int)>& clicked)
{
    auto* page = new QWidget;
    // The frame joins the page before the buttons are made, so its widgets come first in the
    // page's focus chain whatever the page is later put in.
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(this, 1);
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (int i = 0; i < captions.size(); ++i) {
        auto* button = new QPushButton(captions.at(i), page);
        button->setObjectName(QStringLiteral("CmdBat_%1").arg(i));
        button->setMinimumWidth(84);
        // The lambda copies the callback and the index, so each button reports its own position in
        // captions; the connection ends when the page is destroyed.
        connect(button, &QPushButton::clicked, page, [clicked, i] { clicked(i); });
        row->addWidget(button);
        // The caller's list is appended to, not cleared, and all of it goes into the Tab order.
        buttons.append(button);
    }
    layout->addLayout(row);
    setKeyboardOrder(buttons);
    return page;
}

void EmployeeBatchFrame::setKeyboardOrder(const QList<QPushButton*>& batchButtons)
{
    // Choosing the employees leads straight into the fields; the move buttons, which the lists'
    // own keys stand in for, come after them. Enter follows the same order.
    QList<QWidget*> order{List1, List2};
    for (QWidget* widget : m_rowWidgets)
        if (widget->focusPolicy() & Qt::TabFocus) order.append(widget);
    order.append(QList<QWidget*>(CMDCTRL.begin(), CMDCTRL.end()));
    order.append(QList<QWidget*>(batchButtons.begin(), batchButtons.end()));
    // Linking each widget to the next in consecutive pairs sets the whole order.
    for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

bool EmployeeBatchFrame::start(Database& db, const QString& account)
{
    // The lists are emptied and the account shown before the read, so a failed read still leaves
    // empty lists and the new account in place.
    Pickers->clear();
    Label16->clear();
    Label4_23->setText(account);
    const auto employees = BatchEmployees::Current(db);
    if (!employees) {
        Dialogs::showError(this, employees.message);
        return false;
    }
    Pickers->fill(*employees);
    List1->setFocus(Qt::OtherFocusReason);
    return true;
}

void EmployeeBatchFrame::showRunning(bool running, TabControl* tabs, RecordStatusBar* status)
{
    setEnabled(running);
    status->setExitRaised(!running);
    // Running keeps only the current tab enabled; idle enables every tab again.
    for (int i = 0; i < tabs->Tabs(); ++i) tabs->setTabEnabled(i, !running || i == tabs->Tab());
}

std::optional<QDateTime> EmployeeBatchFrame::confirm(const QString& question)
{
    const Dialogs::Answer answer = Dialogs::MsgBox(question, Dialogs::Buttons::YesNo, Dialogs::Icon::None,
                                                   MessageTexts::kWarningTitle, this);
    if (answer != Dialogs::Answer::Yes) return std::nullopt;
    // The time is taken only after Yes, and the same value is both shown in Label16 and returned
    // for the caller to write.
    const QDateTime run = QDateTime::currentDateTime();
    Label16->setText(run.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")));
    return run;
}

QStringList EmployeeBatchFrame::chosenForWriting(bool fieldsComplete)
{
    const QStringList chosen = Pickers->chosenCodes();
    if (chosen.isEmpty())
        Dialogs::showError(this, kChooseEmployeesText, Dialogs::Icon::None);
    if (chosen.isEmpty() || !fieldsComplete) {
        Dialogs::showError(this, kMissingInputText, Dialogs::Icon::None);
        return {};
    }
    return chosen;
}
