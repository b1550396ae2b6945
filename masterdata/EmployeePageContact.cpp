// The employee page's sub-tab "通訊": telephone, address and remark.
#include "masterdata/EmployeePage.h"

QWidget* EmployeePage::buildContactTab()
{
    // An address of sixty characters is wider than any window: it takes its line and scrolls there.
    return buildFieldsTab({{u"電　　話：", 15, 10, 10}, {u"地　　址：", 16, 60, kWholeLine}, {u"備　　註：", 17, 20, 20}});
}
