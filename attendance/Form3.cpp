#include "attendance/Form3.h"

Form3::Form3(QWidget* parent)
    : PlaceholderWindow(3, {QStringLiteral("讀取記錄"), QStringLiteral("記錄查詢"), QStringLiteral("異常處理"), QStringLiteral("勤惰查詢")}, parent)
{
    setObjectName(QStringLiteral("Form3"));
}
