// The employee page's sub-tab "請假": the start of the leave seniority, the service periods, the
// seniority and the four leave balances.
#include "masterdata/EmployeePage.h"

#include "platform/controls/FormBuilder.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// The widest values the numbers take: a month count of -32768 to 32767 (so years of at most four
// digits), and a balance in days.hours of four-digit days with a sign.
const QString kWidestCount = QStringLiteral("-32768");
const QString kWidestBalance = QStringLiteral("-8888.8");

}  // namespace

// Rows 0 to 3 hold the first-office date, the two service periods and the seniority, each spanning
// columns 1 to 5. Rows 4 to 7 hold the balances, one widget per column from 1 to 5.
QWidget* EmployeePage::buildLeaveTab()
{
    auto* tab = new QWidget;
    QGridLayout* grid = compactGrid(tab);
    using FormBuilder::fitWidth;
    auto caption = [tab](const QString& text) { return FormBuilder::plainCaption(text, tab); };
    grid->addWidget(caption(QStringLiteral("初任公職：")), 0, 0);
    grid->addLayout(addDatePair(3, tab), 0, 1, 1, 5);

    static const char16_t* const periodCaptions[2] = {u"中斷年資：", u"軍職年資："};
    for (int p = 0; p < 2; ++p) {
        grid->addWidget(caption(QString::fromUtf16(periodCaptions[p])), 1 + p, 0);
        auto* row = new QHBoxLayout;
        // Period p uses Text6 fields 8+2p and 9+2p: 8 and 9 for the break period, 10 and 11 for
        // the military period.
        row->addWidget(fitWidth(addText6(8 + 2 * p, tab), kWidestCount));
        row->addWidget(caption(QStringLiteral("年")));
        row->addWidget(fitWidth(addText6(9 + 2 * p, tab), kWidestCount));
        row->addWidget(caption(QStringLiteral("月")));
        // The third field of each row is made here rather than through addText6, and named Text7_0
        // or Text7_1.
        Text7[p] = new QLineEdit(tab);
        Text7[p]->setObjectName(QStringLiteral("Text7_%1").arg(p));
        row->addWidget(fitWidth(Text7[p], kWidestCount));
        row->addStretch();
        grid->addLayout(row, 1 + p, 1, 1, 5);
    }
    grid->addWidget(caption(QStringLiteral("休假年資：")), 3, 0);
    auto* seniority = new QHBoxLayout;
    seniority->addWidget(fitWidth(addText6(12, tab), kWidestCount));
    seniority->addWidget(caption(QStringLiteral("年")));
    seniority->addStretch();
    grid->addLayout(seniority, 3, 1, 1, 5);

    struct BalanceRow {
        const char16_t* caption;
        int granted;
        int taken;
        int remaining;
        const char16_t* takenCaption;
    };
    // granted is a Text6 index; taken and remaining are Label25 indexes. For example, the 事假 row
    // places Text6[25], then Label25[6] as taken and Label25[4] as remaining.
    static const BalanceRow rows[4] = {{u"本年可休：", 13, 2, 0, u"已休"},
                                       {u"去年保休：", 14, 3, 1, u"已休"},
                                       {u"事       假：", 25, 6, 4, u"已請"},
                                       {u"病       假：", 26, 7, 5, u"已請"}};
    for (int r = 0; r < 4; ++r) {
        const BalanceRow& b = rows[r];
        grid->addWidget(caption(QString::fromUtf16(b.caption)), 4 + r, 0);
        grid->addWidget(fitWidth(addText6(b.granted, tab), kWidestBalance), 4 + r, 1);
        grid->addWidget(caption(QString::fromUtf16(b.takenCaption)), 4 + r, 2);
        for (int label : {b.taken, b.remaining}) {
            Label25[label] = new QLabel(tab);
            Label25[label]->setObjectName(QStringLiteral("Label25_%1").arg(label));
            Label25[label]->setFrameShape(QFrame::Panel);
            Label25[label]->setFrameShadow(QFrame::Sunken);
            // The width fits "-8888.8" plus the sunken frame on both sides plus 4 pixels, so a
            // signed four-digit balance shows in full.
            Label25[label]->setMinimumWidth(Label25[label]->fontMetrics().horizontalAdvance(kWidestBalance)
                                            + 2 * Label25[label]->frameWidth() + 4);
        }
        grid->addWidget(Label25[b.taken], 4 + r, 3);
        grid->addWidget(caption(QStringLiteral("剩餘")), 4 + r, 4);
        grid->addWidget(Label25[b.remaining], 4 + r, 5);
    }
    // Column 6 and row 8 are empty and take all the spare space, which keeps the fields packed at
    // the top left.
    grid->setColumnStretch(6, 1);
    grid->setRowStretch(8, 1);
    return tab;
}
