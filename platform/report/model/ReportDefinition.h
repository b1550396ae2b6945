#pragma once
// A report definition as read from its ".rpt" file (JSON; reports/definitions/FORMAT.md describes
// the format): where the rows come from, how they are sorted, grouped and summed, and the bands
// with the items they print. Lengths are millimetres, font sizes points. Expressions and texts
// are kept as written; the compiler checks them against the database.
#include <QByteArray>
#include <QString>
#include <Qt>

#include <vector>

namespace Report {

struct ItemDefinition {
    enum class Type { Text, Value, Line, Box };
    Type type = Type::Text;
    QString text;    // Text: a template with {Table.Column}, {@Name}, {=Summary}, {#page} ...
    QString value;   // Value: an expression of the formula language
    QString format;  // Value: how it is shown ("" = by its type)
    double x = 0, y = 0;
    double width = -1, height = -1;  // -1: to the right edge / the band's height
    Qt::Alignment align = Qt::AlignLeft;
    double fontSize = 0;  // 0: the page's size
    bool bold = false;
    bool wrap = false;      // Text/Value: wrap onto more lines (the band grows) instead of eliding
    bool shrink = false;    // Text/Value: set a text too wide for its cell smaller instead of eliding
    double lineWidth = 0.2;  // Line/Box
};

struct BandDefinition {
    bool present = false;
    double height = 0;  // 0: one line of the page font
    bool suppress = false;
    std::vector<ItemDefinition> items;
};

struct GroupDefinition {
    QString by;                 // expression whose value starts a new group when it changes
    bool descending = false;    // groups in descending order of `by`
    bool pageBreak = false;     // each group after the first starts on a new page
    bool repeatHeader = false;  // the header is printed again at the top of a continued page
    BandDefinition header, footer;
};

struct SummaryDefinition {
    enum class Kind { Sum, Count, DistinctCount, Minimum, Maximum };
    QString name;
    Kind kind = Kind::Count;
    QString of;  // expression; Count without it counts rows
};

struct LookupDefinition {
    QString table;
    QString alias;  // how fields name it; the table's name unless "as" is given
    QString key;    // column of the looked-up table
    QString from;   // expression giving the key to look for
};

struct SortDefinition {
    QString by;
    bool descending = false;
};

struct ReportDefinition {
    QString fileName;
    QString name;    // the report's name, printed in the heading
    QString period;  // template of the period shown in the heading ("" = none)
    bool heading = true;
    bool landscape = false;
    double marginTop = 12, marginBottom = 12, marginLeft = 10, marginRight = 10;
    double fontSize = 9;

    QString table;
    std::vector<LookupDefinition> lookups;
    QString filter;
    std::vector<SortDefinition> sort;
    std::vector<GroupDefinition> groups;  // outer first; at most two
    std::vector<SummaryDefinition> summaries;

    BandDefinition reportHeader, pageHeader, detail, reportFooter, pageFooter;

    double pageWidth() const { return landscape ? 297 : 210; }
    double pageHeight() const { return landscape ? 210 : 297; }
    double contentWidth() const { return pageWidth() - marginLeft - marginRight; }
};

// Reads a definition file. Returns "" on success, otherwise the failure's description.
QString readDefinitionFile(const QString& path, ReportDefinition* out);
QString parseDefinition(const QByteArray& json, const QString& fileName, ReportDefinition* out);

}  // namespace Report
