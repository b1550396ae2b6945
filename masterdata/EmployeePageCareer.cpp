// The employee page's sub-tab "考試經歷": the employee's grade, salary point and step, examination
// and education.
#include "masterdata/EmployeePage.h"

QWidget* EmployeePage::buildCareerTab()
{
    return buildFieldsTab({{u"資　　位：", 18, 20, 20},
                           {u"薪　　點：", 19, 20, 20},
                           {u"薪　　級：", 20, 20, 20},
                           {u"考　　試：", 21, 20, 20},
                           {u"學　　歷：", 22, 20, 20}});
}
