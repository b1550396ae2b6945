#include "platform/report/ReportRunner.h"

// Stand-in until the engine lands: every call reports that no report can be produced yet.
namespace ReportRunner {
QString ShowReport(const ReportRequest&, QWidget*)
{
    return QStringLiteral("報表引擎尚未提供");
}

QString RenderReportToPdf(const ReportRequest&, const QString&)
{
    return QStringLiteral("報表引擎尚未提供");
}
}
