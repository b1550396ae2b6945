#include "masterdata/LookupCall.h"

#include "platform/Dialogs.h"

#include <QDialog>
#include <QString>

// Until the shared lookup dialogs are in this tree, an empty stand-in of the same name is shown
// and closes as a cancel: the selection variable keeps its value. Replace the body by the real
// dialog of `dialogName`, run through Dialogs::ExecModal.
void ShowLookupDialog(const QString& dialogName, QWidget* parent)
{
    QDialog dialog(parent);
    dialog.setObjectName(dialogName);
    Dialogs::ExecModal(dialog);
}
