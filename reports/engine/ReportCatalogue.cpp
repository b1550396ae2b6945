/*
 * Builds the report catalogue once from fixed tab lists and serves lookups, option texts and
 * definition paths from it. Reports keeps a function-local static built on its first call.
 * ReportsOf and ReportAt scan that list in order, and an entry's option is its position in its
 * tab's list.
 */
#include "reports/engine/ReportCatalogue.h"

#include <QDir>
#include <QFileInfo>

namespace ReportCatalogue {
namespace {

// Display columns a tab pads its report names to.
constexpr int kNameWidth[kTabs] = {20, 22, 20, 20, 24, 24};

QList<CatalogueEntry> build()
{
    const QList<std::pair<int, QStringList>> tabs = {
        {0, {"a01 職稱代碼一覽表", "a02 單位代碼一覽表", "a03 聘僱類別一覽表", "a04 差假別一覽表", "a05 註銷原因一覽表",
             "a06 新進員工一覽表", "a07 離職員工一覽表", "a08 班別員工一覽表", "a09 每月壽星一覽表", "a10 員工基本資料明細",
             "a11 單位別員工基本資料表"}},
        {1, {"B01 員工個人排班表", "B02 單位員工排班表", "B03 員工調班次數統計表"}},
        {2, {"C01 員工出勤狀況表", "C02 單位別員工出勤狀況表", "C03 個人別員工出勤狀況表", "C04 員工出勤異常表",
             "C05 單位出勤異常表", "C06 個人別員工出勤異常表", "C07 單位別原始打卡核對表", "C08 個人別原始打卡核對表",
             "C09 未上班人員名單", "C10 遲到早退人員名單"}},
        {3, {"D01 員工差假統計表", "D02 單位差假統計表", "D03 員工差假明細表", "D04 單位差假明細表", "D05 抽查總表",
             "D06 員工勤惰紀錄卡"}},
        {4, {"E01 單位員工註銷次數統計表", "E02 員工註銷明細表", "E03 單位員工註銷超次異常表", "E04 單位員工註銷次數累計表"}},
        {5, {"F01 員工加班明細表", "F02 單位員工加班統計表", "F03 個人別員工加班統計表", "F04 單位加班時數統計表"}},
    };
    QList<CatalogueEntry> entries;
    for (const auto& [tab, reports] : tabs) {
        for (int option = 0; option < reports.size(); ++option) {
            const QString& line = reports[option];
            // Each line must begin with a three-character code and one blank: for "a01 職稱代碼一覽表",
            // left(3) gives a01 and mid(4) the name.
            CatalogueEntry entry{tab, option, line.left(3), line.mid(4), false};
            // B03 stays in the list at option 2 of tab 1 and is only marked hidden.
            entry.hidden = entry.code == QLatin1String("B03");
            entries.append(entry);
        }
    }
    return entries;
}

}  // namespace

const QList<CatalogueEntry>& Reports()
{
    static const QList<CatalogueEntry> entries = build();
    return entries;
}

QList<CatalogueEntry> ReportsOf(int tab)
{
    QList<CatalogueEntry> found;
    for (const CatalogueEntry& entry : Reports())
        if (entry.tab == tab) found.append(entry);
    return found;
}

CatalogueEntry ReportAt(int tab, int option)
{
    for (const CatalogueEntry& entry : Reports())
        if (entry.tab == tab && entry.option == option) return entry;
    // An unknown tab or option yields a default entry: tab 0, option 0, empty code.
    return {};
}

QString TabCaption(int tab)
{
    static const QStringList captions = {"基本報表", "排班報表", "勤惰報表", "請假報表", "註銷報表", "加班報表"};
    return tab >= 0 && tab < captions.size() ? captions[tab] : QString();
}

int DisplayWidth(const QString& text)
{
    int width = 0;
    // For example, "a01 職稱" is 3 + 1 + 2×2 = 8 columns.
    for (const QChar c : text) width += c.unicode() < 0x80 ? 1 : 2;
    return width;
}

QString OptionText(const CatalogueEntry& entry)
{
    // 職稱代碼一覽表 is 14 columns, so on tab 0 (width 20) it gets 6 blanks. A name wider than its tab
    // gets none instead of a negative count.
    const int padding = std::max(0, kNameWidth[entry.tab] - DisplayWidth(entry.name));
    QString text = entry.name + QString(padding, QLatin1Char(' ')) + QLatin1Char('(') + entry.code.toUpper() + QLatin1Char(')');
    if (entry.option == 0 && entry.tab >= 3) text += QLatin1Char(' ');
    return text;
}

QString DefinitionPath(const QString& dbPath, const QString& code)
{
    // The program folder is the parent of the cleaned dbPath, so "C:/app/DB/" gives
    // "C:/app/report/a01.rpt". The code keeps its case.
    const QString programFolder = QFileInfo(QDir::cleanPath(dbPath)).path();
    return QDir(programFolder).filePath(QStringLiteral("report/") + code + QStringLiteral(".rpt"));
}

}  // namespace ReportCatalogue
