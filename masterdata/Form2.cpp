#include "masterdata/Form2.h"

Form2::Form2(QWidget* parent)
    : PlaceholderWindow(2, {QStringLiteral("行事曆"), QStringLiteral("排班作業"), QStringLiteral("修改班表")}, parent)
{
    setObjectName(QStringLiteral("Form2"));
}
