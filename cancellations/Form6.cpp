/*
 * Builds working window 6 on the placeholder window, with its four titled tabs.
 */
#include "cancellations/Form6.h"

Form6::Form6(QWidget* parent)
    : PlaceholderWindow(6, {QStringLiteral("加班輸入"), QStringLiteral("加班批次"), QStringLiteral("加班明細"), QStringLiteral("加班查詢")}, parent)
{
    setObjectName(QStringLiteral("Form6"));
}
