// The employee page's sub-tab "網頁": the employee's web-query password and right.
#include "masterdata/EmployeePage.h"

#include <QLineEdit>

namespace {
// The columns set no limit: the fields show this many characters whole and scroll beyond.
constexpr int kShownLength = 20;
}  // namespace

QWidget* EmployeePage::buildWebTab()
{
    QWidget* tab = buildFieldsTab({{u"密　　碼：", 23, 0, kShownLength}, {u"查詢權限：", 24, 0, kShownLength}});
    // One mask character per typed character; the field also refuses to copy its text.
    Text6[23]->setEchoMode(QLineEdit::Password);
    return tab;
}
