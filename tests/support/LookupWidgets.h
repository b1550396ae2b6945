#pragma once
// A lookup dialog's widgets as a test reaches them: by their object names. The two search boxes
// exist only in the employee lookup and are null elsewhere.
#include "platform/controls/Grid.h"
#include "support/Widgets.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

struct LookupWidgets {
    explicit LookupWidgets(const QDialog& lookup)
        : DBGrid1(Widgets::child<Grid>(&lookup, "DBGrid1")),
          CodeShown(Widgets::child<QLabel>(&lookup, "CodeShown")),
          NameShown(Widgets::child<QLabel>(&lookup, "NameShown")),
          CodeSearch(lookup.findChild<QLineEdit*>("CodeSearch")),
          NameSearch(lookup.findChild<QLineEdit*>("NameSearch")),
          CmdOk(Widgets::child<QPushButton>(&lookup, "CmdOk")),
          CmdCancel(Widgets::child<QPushButton>(&lookup, "CmdCancel"))
    {
    }

    Grid* DBGrid1;
    QLabel* CodeShown;
    QLabel* NameShown;
    QLineEdit* CodeSearch;
    QLineEdit* NameSearch;
    QPushButton* CmdOk;
    QPushButton* CmdCancel;
};
