#pragma once
// The name in a list item beside its code as the lists write it: between FIRST STRONG ISOLATE
// and POP DIRECTIONAL ISOLATE, so that a name in a right-to-left script keeps its neighbours
// where they are. Tests spell the items they expect with it.
#include <QString>

inline QString isolatedName(const QString& name) { return QChar(0x2068) + name + QChar(0x2069); }
