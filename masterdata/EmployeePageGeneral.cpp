// The employee page's sub-tab "一般": who the employee is, and the codes with the names they stand for.
#include "masterdata/EmployeePage.h"

#include "kit/BatchEmployees.h"
#include "platform/controls/FieldButton.h"
#include "platform/controls/FormBuilder.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

namespace {

// Where a caption stands in the sub-tab's grid; its field stands in the next column.
struct Cell {
    int row;
    int column;
};
// The employee's own fields, left to right in the order the keyboard takes them: code and name,
// ID and birth, joining, leaving and sex.
struct OwnField {
    const char16_t* caption;
    int index;  // of Text6
    int maxLength;
    Cell cell;
};
// The code box takes typed the settings' length once adding or changing starts; it shows any code
// of its column whole.
const OwnField kOwnFields[3] = {{u"員工代碼：", 0, BatchEmployees::kEmpNoColumnLength, {0, 0}},
                                {u"姓　　名：", 1, 12, {0, 2}},
                                {u"身分證號：", 2, 10, {1, 0}}};
// TDBMask1(0) to TDBMask1(2), each with its picker
struct DateField {
    const char16_t* caption;
    Cell cell;
};
const DateField kDates[3] = {{u"出生日期：", {1, 2}}, {u"到  職  日：", {2, 0}}, {u"離  職  日：", {2, 2}}};
constexpr Cell kSex{2, 4};

struct CodeRow {
    const char16_t* caption;
    int maxLength;  // of the code
    const char* nameLabel;
    int longestName;  // characters its table's name column holds; 0 when it sets no limit
};
// Text6(3) to Text6(7) with Search(6) to Search(10)
const CodeRow kCodeRows[5] = {{u"單　　位：", 4, "Label12", 30},
                              {u"班　　別：", 3, "Label13", 14},
                              {u"職　　稱：", 4, "Label14", 20},
                              {u"聘僱類別：", 4, "Label15", 14},
                              {u"適用辦法：", 1, "Label4_0", 0}};
constexpr int kLongestCode = 4;

}  // namespace

// Three lines of the employee's own fields, then one line for each code: the code box and its
// lookup button at a fixed place, the name after them in the rest of the line, which holds the
// longest name of the code's table. A name filling in or emptying moves nothing.
QWidget* EmployeePage::buildGeneralTab()
{
    auto* tab = new QWidget;
    QGridLayout* grid = compactGrid(tab);
    auto place = [&](const char16_t* caption, const Cell& cell) {
        grid->addWidget(FormBuilder::plainCaption(QString::fromUtf16(caption), tab), cell.row, cell.column);
    };
    for (const OwnField& own : kOwnFields) {
        place(own.caption, own.cell);
        QLineEdit* field = addText6(own.index, tab, own.maxLength);
        FormBuilder::fitWidth(field, FormBuilder::widestText(own.maxLength));
        field->setAlignment(FormBuilder::kNameAlignment);  // a right-to-left name too stands by its code
        grid->addWidget(field, own.cell.row, own.cell.column + 1, Qt::AlignLeft);
    }
    for (int k = 0; k < 3; ++k) {
        place(kDates[k].caption, kDates[k].cell);
        grid->addLayout(addDatePair(k, tab), kDates[k].cell.row, kDates[k].cell.column + 1);
    }
    place(u"性　　別：", kSex);
    Check2 = new QCheckBox(QStringLiteral("男"), tab);
    Check2->setObjectName(QStringLiteral("Check2"));
    grid->addWidget(Check2, kSex.row, kSex.column + 1);

    std::array<QLabel**, 5> names{&Label12, &Label13, &Label14, &Label15, &Label4_0};
    for (int i = 0; i < 5; ++i) {
        const CodeRow& code = kCodeRows[i];
        const int row = 3 + i;
        place(code.caption, {row, 0});
        auto* line = new QHBoxLayout;
        // Every code box as wide as the longest code, so that the buttons and names stand in line.
        QLineEdit* box = addText6(3 + i, tab, code.maxLength);
        line->addWidget(FormBuilder::fitWidth(box, FormBuilder::widestText(kLongestCode)));
        Search[6 + i] = new QToolButton(tab);
        Search[6 + i]->setObjectName(QStringLiteral("Search_%1").arg(6 + i));
        Search[6 + i]->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
        const int side = box->sizeHint().height();
        Search[6 + i]->setFixedSize(side, side);
        FieldButton::attach(Search[6 + i], box);
        line->addWidget(Search[6 + i]);
        QLabel* name = FormBuilder::valueLabel(tab, QString::fromLatin1(code.nameLabel));
        // The name's length never changes the line: it has the room its table's longest name needs.
        name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        name->setMinimumWidth(name->fontMetrics().horizontalAdvance(FormBuilder::widestText(code.longestName)));
        *names[i] = name;
        line->addWidget(name, 1);
        grid->addLayout(line, row, 1, 1, 6);
    }
    grid->setColumnStretch(6, 1);
    grid->setRowStretch(8, 1);
    return tab;
}
