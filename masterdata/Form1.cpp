#include "masterdata/Form1.h"

Form1::Form1(QWidget* parent)
    : PlaceholderWindow(1, {QStringLiteral("職稱設定"), QStringLiteral("單位設定"), QStringLiteral("聘僱類別"), QStringLiteral("時段設定"), QStringLiteral("班別設定"), QStringLiteral("員工資料")}, parent)
{
    setObjectName(QStringLiteral("Form1"));
}
