/*
 * Gives tests typed access to the leave window's child widgets without holding any of them. Each
 * accessor hands `form` and an object name to Widgets::child, adding an index or tab number where
 * the window repeats a name, so every call searches the window again. `form` has to point at the
 * open window before any accessor is used; LeaveWindowTest sets it once the shell has opened the
 * window.
 */
#pragma once
// The leave window's widgets as its tests reach them: by their object names, each accessor named
// after the widget it finds (Text3(0) finds "Text3_0", Label4(Label4Index::Account) "Label4_1").
#include "kit/EmployeeBatchFrame.h"
#include "kit/RecordCommandBar.h"
#include "kit/RecordStatusBar.h"
#include "leave/Form4.h"
#include "platform/controls/DataControl.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/Grid.h"
#include "platform/controls/MaskedField.h"
#include "platform/controls/TabControl.h"
#include "platform/controls/TimeField.h"
#include "support/Widgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

struct Form4Widgets {
    // Null until a test assigns the window; every accessor passes it straight to Widgets::child.
    Form4* form = nullptr;

    TabControl* SSTab1() const { return Widgets::child<TabControl>(form, "SSTab1"); }
    RecordStatusBar* StbTool() const { return Widgets::child<RecordStatusBar>(form, "StbTool"); }
    // Indexed by tab: each tab has its own data control, as it has its own Frame1.
    DataControl* Data1(int tab) const { return Widgets::child<DataControl>(form, "Data1", tab); }
    RecordCommandBar* CtrlCmd(int tab) const
    {
        // Unlike the other indexed accessors, this one appends the tab number to the name with no
        // separator, so CtrlCmd(2) looks for "CtrlCmd2" through the plain-name lookup.
        return Widgets::child<RecordCommandBar>(form, QStringLiteral("CtrlCmd%1").arg(tab));
    }
    // On Form4::kBatchTab the same name also holds the EmployeeBatchFrame that Batch() returns.
    QGroupBox* Frame1(int tab) const { return Widgets::child<QGroupBox>(form, "Frame1", tab); }
    Grid* TDBGrid1(int index) const { return Widgets::child<Grid>(form, "TDBGrid1", index); }
    Grid* TDBGrid2() const { return Widgets::child<Grid>(form, "TDBGrid2"); }

    QLineEdit* Text1(int index) const { return Widgets::child<QLineEdit>(form, "Text1", index); }
    QCheckBox* Check1() const { return Widgets::child<QCheckBox>(form, "Check1"); }
    QLineEdit* Text2(int index) const { return Widgets::child<QLineEdit>(form, "Text2", index); }
    QLabel* Label41(int index) const { return Widgets::child<QLabel>(form, "Label41", index); }
    QLineEdit* Text3(int index) const { return Widgets::child<QLineEdit>(form, "Text3", index); }
    QCheckBox* Check2() const { return Widgets::child<QCheckBox>(form, "Check2"); }
    // Takes the window's own enum so that tests name the labels by role; the cast turns it into
    // the index the lookup adds.
    QLabel* Label4(Form4::Label4Index index) const { return Widgets::child<QLabel>(form, "Label4", static_cast<int>(index)); }
    MaskedField* TDBMask1(int pair) const { return Widgets::child<MaskedField>(form, "TDBMask1", pair); }
    DatePicker* TDBDate1(int pair) const { return Widgets::child<DatePicker>(form, "TDBDate1", pair); }
    TimeField* TDBTime1(int index) const { return Widgets::child<TimeField>(form, "TDBTime1", index); }
    QPushButton* CmdHD() const { return Widgets::child<QPushButton>(form, "CmdHD"); }
    QToolButton* Search(int index) const { return Widgets::child<QToolButton>(form, "Search", index); }

    // Tab 3.
    EmployeeBatchFrame* Batch() const { return Widgets::child<EmployeeBatchFrame>(form, "Frame1", Form4::kBatchTab); }
    QLineEdit* Text8(int index) const { return Widgets::child<QLineEdit>(form, "Text8", index); }
    QLabel* Label40() const { return Widgets::child<QLabel>(form, "Label40"); }
    QLabel* Label16() const { return Widgets::child<QLabel>(form, "Label16"); }
    QLabel* Label3(int index) const { return Widgets::child<QLabel>(form, "Label3", index); }
    QListWidget* List1() const { return Widgets::child<QListWidget>(form, "List1"); }
    QListWidget* List2() const { return Widgets::child<QListWidget>(form, "List2"); }
    // CMDCTRL and CmdBat are indexed rows of push buttons on tab 3; the index picks the button
    // within its row.
    QPushButton* CMDCTRL(int index) const { return Widgets::child<QPushButton>(form, "CMDCTRL", index); }
    QPushButton* CmdBat(int index) const { return Widgets::child<QPushButton>(form, "CmdBat", index); }

    // Tabs 4 and 5.
    QLineEdit* Text5() const { return Widgets::child<QLineEdit>(form, "Text5"); }
    QLineEdit* Text4() const { return Widgets::child<QLineEdit>(form, "Text4"); }
};
