#pragma once
// Message texts that computations hand to the windows to show, so they need no dialog header.
#include <QString>

namespace MessageTexts {

inline const QString kErrorTitle = QStringLiteral("錯誤訊息");

}  // namespace MessageTexts
