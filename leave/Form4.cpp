#include "leave/Form4.h"

Form4::Form4(QWidget* parent)
    : PlaceholderWindow(4, {QStringLiteral("假別設定"), QStringLiteral("給假規定"), QStringLiteral("輸入假單"), QStringLiteral("假單批次"), QStringLiteral("瀏覽"), QStringLiteral("假時查詢")}, parent)
{
    setObjectName(QStringLiteral("Form4"));
}
