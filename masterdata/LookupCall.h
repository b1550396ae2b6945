#pragma once
// How the master-data pages open a lookup dialog: modally, by the dialog's name ("QFrmTimeNo",
// "QFrmUnitNo", "QFrmClsNo", "QFrmTitleNo", "QFrmWorkNo", "QFrmSuitNo"). Afterwards the dialog's
// selection variable in Module1 holds the code chosen, or its earlier value after a cancel.
class QString;
class QWidget;

void ShowLookupDialog(const QString& dialogName, QWidget* parent);
