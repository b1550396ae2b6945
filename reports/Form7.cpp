#include "reports/Form7.h"

#include "shell/Module1.h"

Form7::Form7(QWidget* parent)
    : PlaceholderWindow(7, {QStringLiteral("基本報表"), QStringLiteral("排班報表"), QStringLiteral("勤惰報表"), QStringLiteral("請假報表"), QStringLiteral("註銷報表"), QStringLiteral("加班報表")}, parent)
{
    setObjectName(QStringLiteral("Form7"));
}

void Form7::Form_Load()
{
    // The report window does not give the toolbar back on a failure: the switching's recovery does.
    if (!Module1::OpenDb()) {
        Module1::ShowReportLoadFailure();
        return;
    }
    Module1::CloseDb();
}
