#pragma once
// The 38 reports the report window offers: their tab, option index, code and name, the exact
// option texts, and the definition file each report is printed from.
#include <QList>
#include <QString>

struct CatalogueEntry {
    int tab = 0;      // 0 基本報表 .. 5 加班報表
    int option = 0;   // option index on its tab, top to bottom
    QString code;     // names the definition file: a01..a11 lower case, B01.. upper case
    QString name;
    bool hidden = false;  // offered by no option (B03)
};

namespace ReportCatalogue {

inline constexpr int kTabs = 6;

const QList<CatalogueEntry>& Reports();
QList<CatalogueEntry> ReportsOf(int tab);
// The report of a tab's option; an entry with an empty code when there is none.
CatalogueEntry ReportAt(int tab, int option);
QString TabCaption(int tab);

// The option text: the name padded with blanks to the tab's width (a Chinese character counts
// two columns), then the code in upper case in parentheses; D01, E01 and F01 end with a blank.
QString OptionText(const CatalogueEntry& entry);
int DisplayWidth(const QString& text);

// report/<code>.rpt in the program folder, the folder that holds the database folder DB/.
QString DefinitionPath(const QString& dbPath, const QString& code);

}  // namespace ReportCatalogue
