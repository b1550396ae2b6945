#pragma once
// Message texts that computations hand to the windows to show, so they need no dialog header.
#include <QString>

namespace MessageTexts {

inline const QString kErrorTitle = QStringLiteral("錯誤訊息");
// The title of the boxes that warn of a refused entry or ask before a long run.
inline const QString kWarningTitle = QStringLiteral("警告訊息");

}  // namespace MessageTexts
