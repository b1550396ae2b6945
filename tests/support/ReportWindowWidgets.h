#pragma once
// How a test reaches the report window's criteria: tab t's controls carry the tab's number from 1
// in their names ("Option3_4" is option 4 of tab 2, "Mk6_0" the first date field of tab 5).
#include "platform/controls/MaskedField.h"
#include "platform/controls/TabControl.h"
#include "support/Widgets.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace ReportWindowWidgets {

inline QString onTab(const char* name, int tab) { return QString::fromLatin1(name) + QString::number(tab + 1); }

inline QRadioButton* Option(const QWidget* w, int tab, int i) { return Widgets::child<QRadioButton>(w, onTab("Option", tab), i); }
inline MaskedField* Mk(const QWidget* w, int tab, int i) { return Widgets::child<MaskedField>(w, onTab("Mk", tab), i); }
inline QComboBox* Combo(const QWidget* w, int tab, int i) { return Widgets::child<QComboBox>(w, onTab("Combo", tab), i); }
inline QPushButton* Cmd(const QWidget* w, int tab, int i) { return Widgets::child<QPushButton>(w, onTab("Cmd", tab), i); }
inline QRadioButton* OptionTS(const QWidget* w, int i) { return Widgets::child<QRadioButton>(w, "OptionTS", i); }
inline TabControl* SSTab1(const QWidget* w) { return Widgets::child<TabControl>(w, "SSTab1"); }
inline QListWidget* List1(const QWidget* w) { return Widgets::child<QListWidget>(w, "List1"); }
inline QListWidget* List2(const QWidget* w) { return Widgets::child<QListWidget>(w, "List2"); }
inline QGroupBox* FrameTS(const QWidget* w) { return Widgets::child<QGroupBox>(w, "FrameTS"); }
inline QLabel* Label1_1(const QWidget* w) { return Widgets::child<QLabel>(w, "Label1_1"); }
inline QLabel* Label1_10(const QWidget* w) { return Widgets::child<QLabel>(w, "Label1_10"); }

}  // namespace ReportWindowWidgets
