#pragma once
// The save's check of a record tab whose code field names its rows (RowCodeCheck): "存檔" runs it
// before anything is written. A refused code is shown titled "錯誤訊息" with the focus put into the
// code field; the row stays pending with everything typed. A table that cannot be read is shown
// as the failure it is, never taken for a code that is free.
#include "kit/engine/CodeCheck.h"

class DataControl;
class QLineEdit;
class QWidget;

// Whether the pending row of `data` may be stored with the code typed into `field`.
bool AcceptRowCode(CodeTable table, QLineEdit* field, const DataControl& data, QWidget* parent);
