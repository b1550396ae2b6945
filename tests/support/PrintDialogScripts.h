#pragma once
// Scripts for ScriptedDialogs::modal that answer the system's print dialog: the printer the dialog
// holds is set as the dialog sets it when the clerk accepts it, then the dialog is accepted.
#include <QDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <functional>

namespace DialogScripts {

struct PrintChoice {
    int fromPage = 0;  // with toPage, the pages to print; 0 for every page
    int toPage = 0;
    int copies = 1;
};

// Prints to the PDF file `path` (the dialog's "print to file", its only choice where no printer is
// set up).
inline std::function<int(QDialog&)> printToFile(const QString& path, PrintChoice choice = {})
{
    return [path, choice](QDialog& d) {
        QPrinter* printer = dynamic_cast<QPrintDialog&>(d).printer();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        if (choice.fromPage > 0) {
            printer->setPrintRange(QPrinter::PageRange);
            printer->setFromTo(choice.fromPage, choice.toPage);
        }
        printer->setCopyCount(choice.copies);
        return int(QDialog::Accepted);
    };
}

}  // namespace DialogScripts
