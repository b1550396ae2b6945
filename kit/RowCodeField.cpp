/*
 * Checks a pending row's typed code before storing it. It opens the database, asks RowCodeCheck
 * against the table, and on a refusal or a failure to open shows the message and puts the focus
 * back in the field.
 */
#include "kit/RowCodeField.h"

#include "kit/engine/RowCodeCheck.h"
#include "platform/controls/DataControl.h"
#include "platform/controls/Dialogs.h"
#include "services/Module1.h"

#include <QLineEdit>

bool AcceptRowCode(CodeTable table, QLineEdit* field, const DataControl& data, QWidget* parent)
{
    const std::optional<qint64> own =
        data.EditMode() == EditMode::Changing ? std::optional<qint64>(data.Bookmark()) : std::nullopt;
    Outcome accepted = Module1::OpenDb();
    // The check runs only if the database opened. Either failure's message reaches the same dialog
    // below.
    if (accepted) accepted = RowCodeCheck::check(Module1::session.Db, table, field->text(), own);
    if (accepted) return true;
    Dialogs::showError(parent, accepted.message);
    field->setFocus(Qt::OtherFocusReason);
    return false;
}
