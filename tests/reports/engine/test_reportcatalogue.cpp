// The report catalogue: the option texts of every tab, the definition files' codes and paths.
#include "reports/engine/ReportCatalogue.h"

#include <gtest/gtest.h>

namespace {

// One expected row of the catalogue: the report's tab and option position on the report window,
// its code, and the option text it must show.
struct Expected {
    // Both positions count from zero and are the arguments ReportAt takes, so {0, 0} is the first
    // option of the first tab.
    int tab, option;
    const char* code;
    const char* text;
};

// The option texts as the clerks know them, blanks included.
const Expected kCatalogue[] = {
    {0, 0, "a01", "職稱代碼一覽表      (A01)"}, {0, 1, "a02", "單位代碼一覽表      (A02)"},
    {0, 2, "a03", "聘僱類別一覽表      (A03)"}, {0, 3, "a04", "差假別一覽表        (A04)"},
    {0, 4, "a05", "註銷原因一覽表      (A05)"}, {0, 5, "a06", "新進員工一覽表      (A06)"},
    {0, 6, "a07", "離職員工一覽表      (A07)"}, {0, 7, "a08", "班別員工一覽表      (A08)"},
    {0, 8, "a09", "每月壽星一覽表      (A09)"}, {0, 9, "a10", "員工基本資料明細    (A10)"},
    {0, 10, "a11", "單位別員工基本資料表(A11)"},
    {1, 0, "B01", "員工個人排班表        (B01)"}, {1, 1, "B02", "單位員工排班表        (B02)"},
    {1, 2, "B03", "員工調班次數統計表    (B03)"},
    {2, 0, "C01", "員工出勤狀況表      (C01)"}, {2, 1, "C02", "單位別員工出勤狀況表(C02)"},
    {2, 2, "C03", "個人別員工出勤狀況表(C03)"}, {2, 3, "C04", "員工出勤異常表      (C04)"},
    {2, 4, "C05", "單位出勤異常表      (C05)"}, {2, 5, "C06", "個人別員工出勤異常表(C06)"},
    {2, 6, "C07", "單位別原始打卡核對表(C07)"}, {2, 7, "C08", "個人別原始打卡核對表(C08)"},
    {2, 8, "C09", "未上班人員名單      (C09)"}, {2, 9, "C10", "遲到早退人員名單    (C10)"},
    {3, 0, "D01", "員工差假統計表      (D01) "}, {3, 1, "D02", "單位差假統計表      (D02)"},
    {3, 2, "D03", "員工差假明細表      (D03)"}, {3, 3, "D04", "單位差假明細表      (D04)"},
    {3, 4, "D05", "抽查總表            (D05)"}, {3, 5, "D06", "員工勤惰紀錄卡      (D06)"},
    {4, 0, "E01", "單位員工註銷次數統計表  (E01) "}, {4, 1, "E02", "員工註銷明細表          (E02)"},
    {4, 2, "E03", "單位員工註銷超次異常表  (E03)"}, {4, 3, "E04", "單位員工註銷次數累計表  (E04)"},
    {5, 0, "F01", "員工加班明細表          (F01) "}, {5, 1, "F02", "單位員工加班統計表      (F02)"},
    {5, 2, "F03", "個人別員工加班統計表    (F03)"}, {5, 3, "F04", "單位加班時數統計表      (F04)"},
};

// The size check comes first, so a report added to or dropped from the catalogue fails here rather
// than in the per-entry loop; the table holds 11, 3, 10, 6, 4 and 4 entries, 38 in all.
TEST(ReportCatalogue, HoldsTheThirtyEightReportsWithTheirExactOptionTexts)
{
    ASSERT_EQ(ReportCatalogue::Reports().size(), std::size(kCatalogue));
    for (const Expected& expected : kCatalogue) {
        // ReportAt looks the entry up by tab and option, so the table also checks each report's
        // position, not only its presence.
        const CatalogueEntry entry = ReportCatalogue::ReportAt(expected.tab, expected.option);
        SCOPED_TRACE(expected.code);
        EXPECT_EQ(entry.code, QString::fromUtf8(expected.code));
        // Compared character for character: the padding blanks and the trailing blank after some
        // codes, as in D01, E01 and F01, must come out of OptionText exactly.
        EXPECT_EQ(ReportCatalogue::OptionText(entry), QString::fromUtf8(expected.text));
        // B03 is the only hidden entry; every other report must be visible.
        EXPECT_EQ(entry.hidden, entry.code == "B03");
    }
    // Tab 1 holds options 0 to 2, so position 3 gives an entry whose code is empty instead of
    // failing.
    EXPECT_EQ(ReportCatalogue::ReportAt(1, 3).code, QString());
}

// The definition folder is found from the database folder: its last folder is replaced by
// "report", and the code becomes the file name with ".rpt".
TEST(ReportCatalogue, NamesTheDefinitionFileBesideTheProgram)
{
    // Tab 0's files are lower case although its option texts show the code in upper case.
    EXPECT_EQ(ReportCatalogue::DefinitionPath("/opt/quorin/DB/", "a01"), "/opt/quorin/report/a01.rpt");
    // The code's case passes through unchanged, so upper-case codes name upper-case files.
    EXPECT_EQ(ReportCatalogue::DefinitionPath("/opt/quorin/DB/", "E04"), "/opt/quorin/report/E04.rpt");
    // Tab 4 holds the E reports, and this caption is also the fifth tab title the report window
    // shows.
    EXPECT_EQ(ReportCatalogue::TabCaption(4), "註銷報表");
}

}  // namespace
