#pragma once
// Scripts for ScriptedDialogs::modal that drive the shared dialogs through their real widgets:
// a date typed into the date dialog, a code chosen in a lookup.
#include "platform/controls/DataControl.h"
#include "platform/controls/MaskedField.h"
#include "services/FrmI1Date.h"
#include "services/LookupDialog.h"
#include "support/LookupWidgets.h"
#include "support/Widgets.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace DialogScripts {

using Script = std::function<int(QDialog&)>;

// Types the digits into the date dialog and confirms; *label receives the label it showed.
inline Script typeDate(const char* digits, QString* label = nullptr)
{
    return [digits, label](QDialog& d) {
        auto& dialog = dynamic_cast<FrmI1Date&>(d);
        if (label) *label = Widgets::child<QLabel>(&dialog, "Label1")->text();
        QTest::keyClicks(Widgets::child<MaskedField>(&dialog, "TDBMask1"), digits);
        Widgets::child<QPushButton>(&dialog, "CmdOk")->click();
        return d.result();
    };
}

// Chooses the row of the lookup whose code is given and confirms.
inline Script chooseCode(const QString& code)
{
    return [code](QDialog& d) {
        auto& lookup = dynamic_cast<LookupDialog&>(d);
        for (int i = 0; i < lookup.Data1->RecordCount(); ++i)
            if (lookup.Data1->valueAt(i, lookup.Data1->columnIndex(lookup.spec().codeColumn)).toString() == code)
                lookup.Data1->SetAbsolutePosition(i);
        LookupWidgets(lookup).CmdOk->click();
        return d.result();
    };
}

}  // namespace DialogScripts
