/*
 * Wraps a name in Unicode isolate marks and joins it to its code for a list item's text.
 */
#include "kit/engine/CodeNameItems.h"

namespace CodeNameItems {

QString isolated(const QString& name)
{
    // FIRST STRONG ISOLATE takes its direction from the name's first strong character, and POP
    // DIRECTIONAL ISOLATE closes it. An empty name gives just the two marks.
    static constexpr QChar kFirstStrongIsolate(0x2068), kPopDirectionalIsolate(0x2069);
    return kFirstStrongIsolate + name + kPopDirectionalIsolate;
}

QString item(const QString& code, const QString& name) { return code + QLatin1Char('-') + isolated(name); }

}  // namespace CodeNameItems
