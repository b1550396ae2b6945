#include "kit/engine/CodeNameItems.h"

namespace CodeNameItems {

QString item(const QString& code, const QString& name) { return code + QLatin1Char('-') + name; }

QString codeOf(const QString& text)
{
    const qsizetype dash = text.indexOf(QLatin1Char('-'));
    return dash < 0 ? text : text.left(dash);
}

}  // namespace CodeNameItems
