#include "cancellations/Form5.h"

Form5::Form5(QWidget* parent)
    : PlaceholderWindow(5, {QStringLiteral("註銷原因"), QStringLiteral("註銷批次"), QStringLiteral("註銷明細"), QStringLiteral("註銷查詢")}, parent)
{
    setObjectName(QStringLiteral("Form5"));
}
