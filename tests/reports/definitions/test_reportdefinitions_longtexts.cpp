// The longest names the master data holds, an employee's name of 12 characters, a unit's of 30, a
// title's of 20, an employment type's, a class's and a cancellation reason's of 14 and a leave
// type's of 10, and employee codes of the 10 characters their column holds, printed whole by the
// reports that list them: on the laid-out pages every text fits its cell at its size and covers
// no other, and the text of the exported PDF holds them; no report of the catalogue cuts one of
// them short. The names are written once in ideographs of the basic plane, once in ideographs
// beyond it (whose glyphs Qt's PDF writer leaves without text), and once in scripts the machine may
// have no font for beside such ideographs, and every text a page prints is found in that page's
// extracted text.
#include "platform/report/TextFitter.h"
#include "support/LongestRows.h"
#include "support/ReportDefinitionFixture.h"

#include <QRegularExpression>

namespace {

// The master data's longest names in one script.
struct LongNames {
    const char* script;
    QString name, unit, title, work, className, leave, reason;
    QString firstEmployee;  // A001's name, the fixture's 王小明 or one beyond the plane between two others
};

const LongNames kBasicPlane{
    "BasicPlane",
    QStringLiteral("歐陽司馬上官諸葛長孫名字"),
    QStringLiteral("行政院人事行政總處地方公務人力發展中心訓練企劃科第三組綜合股"),
    QStringLiteral("國家發展委員會綜合規劃處副處長兼主任秘書"),
    QStringLiteral("約聘僱臨時人員兼專案計畫助理"),
    QStringLiteral("早晚輪班三班制第二循環夜間班"),
    QStringLiteral("公傷病假含復健治療日"),
    QStringLiteral("公務外出洽公未及返回補行登記"),
    QStringLiteral("王小明"),
};

// Ideographs beyond the basic plane that the report font draws, repeated to a column's length.
QString beyondThePlane(int length, int from = 0)
{
    static const QList<uint> ideographs = QStringLiteral("𠀋𡘙𥚃𧙗𣇉𡒊𫝆𠮷𩸽𤆬𦰡𨑨").toUcs4();
    QList<uint> text;
    for (int i = 0; i < length; ++i) text.append(ideographs[(from + i) % ideographs.size()]);
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(text.constData()), text.size());
}

const LongNames kBeyondThePlane{
    "BeyondThePlane",
    beyondThePlane(12),
    beyondThePlane(30, 1),
    beyondThePlane(20, 2),
    beyondThePlane(14, 3),
    beyondThePlane(14, 4),
    beyondThePlane(10, 5),
    beyondThePlane(14, 6),
    QStringLiteral("王𠀋明"),  // read without 𠀋, the name of another employee
};

// Names in scripts that Qt may find no font for on the machine, each with ideographs beyond the
// basic plane after it: where Qt has no font, it draws the script as outlines without text, and the
// ideographs on the same page still extract as printed.
const LongNames kScriptsWithoutAFont{
    "ScriptsWithoutAFont",
    QStringLiteral("राम") + beyondThePlane(9),
    QStringLiteral("ខ្មែរ") + beyondThePlane(25, 1),
    QStringLiteral("සිංහල") + beyondThePlane(15, 2),
    QStringLiteral("ગુજરાતી") + beyondThePlane(7, 3),
    QStringLiteral("മലയാളം") + beyondThePlane(8, 4),
    QStringLiteral("ދިވެހި") + beyondThePlane(4, 5),
    QStringLiteral("తెలుగు") + beyondThePlane(8, 6),
    QStringLiteral("王𠀋明"),
};

// The parts of a printed text that extract whatever fonts the machine has: the text itself; for a
// text holding letters of a script the machine may have no font for, its runs of ideographs beyond
// the basic plane. Where Qt has no font for the script, it draws the letters as boxes, without text.
QStringList extractableParts(const QString& text, const LongNames& names)
{
    static const QRegularExpression scripts(QStringLiteral("[\\x{0700}-\\x{07BF}\\x{0900}-\\x{0DFF}\\x{1780}-\\x{17FF}]"));
    if (&names != &kScriptsWithoutAFont || !text.contains(scripts)) return {text};
    static const QRegularExpression beyond(QStringLiteral("[\\x{20000}-\\x{3FFFF}]+"));
    QStringList parts;
    for (const QRegularExpressionMatch& m : beyond.globalMatch(text)) parts.append(m.captured());
    return parts;
}

// Codes are typed as digits: two of the full length that differ only in their last digit and a
// short one between them; and one of the full length in the widest capital letter.
const QString kEmployees[] = {QStringLiteral("1000000001"), QStringLiteral("10000"), QStringLiteral("1000000003"),
                              LongestRows::longestCode(10)};

// Which of the employees a report prints the codes of: none, the one of a one-employee report, all.
enum class Codes { None, One, All };

struct LongTextCase {
    const char* code;
    std::vector<const char*> whole;  // texts the PDF holds whole: {name}, {unit}, ... for the long names
    Codes codes = Codes::All;
};

void PrintTo(const LongTextCase& c, std::ostream* os) { *os << c.code; }

// Every report of the catalogue. Texts that wrap onto more lines (a11's title, employment type and
// class) are not whole in the extracted text; that they are not cut is checked on the pages.
const LongTextCase kCases[] = {
    {"a01", {"{title}"}, Codes::None},
    {"a02", {"{unit}"}, Codes::None},
    {"a03", {"{work}"}, Codes::None},
    {"a04", {"{leave}"}, Codes::None},
    {"a05", {"{reason}"}, Codes::None},
    {"a06", {"{name}", "{unit}", "{title}", "{work}"}},
    {"a07", {"{name}", "{unit}", "{title}", "{work}"}},
    {"a08", {"{name}", "{unit}", "{title}", "{work}", "{class}"}},
    {"a09", {"{name}", "{unit}", "{title}"}},
    {"a10", {"{name}", "U999　{unit}", "{title}", "{work}", "{class}"}},
    {"a11", {"{name}"}},
    {"B01", {"{name}", "{unit}", "{title}"}},
    {"B02", {"{name}", "{unit}", "{title}"}},
    {"B03", {"{name}", "{unit}", "{title}"}},
    {"C01", {"{name}", "{unit}"}},
    {"C02", {"{name}", "{unit}"}},
    {"C03", {"{name}", "{unit}", "{work}"}},
    {"C04", {"{name}", "{unit}"}},
    {"C05", {"{name}", "{unit}"}},
    {"C06", {"{name}", "{unit}", "{work}"}},
    {"C07", {"{name}", "{unit}"}},
    {"C08", {"{name}", "{unit}"}},
    {"C09", {"{name}", "{unit}"}},
    {"C10", {"{name}", "{unit}"}},
    {"D01", {"{name}", "{unit}", "{leave}"}},
    {"D02", {"{unit}", "{leave}"}, Codes::None},
    {"D03", {"{name}", "{unit}", "{leave}"}},
    {"D04", {"{name}", "{unit}", "{leave}"}},
    {"D05", {"{name}", "{unit}", "{leave}"}},
    {"D06", {"{name}", "{unit}", "{work}", "{leave}"}, Codes::One},
    {"E01", {"{name}", "{unit}", "{reason}"}},
    {"E02", {"{name}", "{unit}", "{reason}"}},
    {"E03", {"{name}", "{unit}", "{reason}"}},
    {"E04", {"{name}", "{unit}", "{reason}"}},
    // The overtime list's employee header keeps each part in its place, whatever the unit's length.
    {"F01", {"員工：1000000001　{name}", "單位：U999　{unit}", "聘僱類別：{work}"}},
    {"F02", {"{name}", "{unit}", "{title}"}},
    {"F03", {"{name}", "{unit}"}},
    {"F04", {"{unit}"}, Codes::None},
};

using LongTextParam = std::tuple<LongTextCase, const LongNames*>;

class LongTexts : public ReportDefinitionFixture, public ::testing::WithParamInterface<LongTextParam> {
protected:
    const LongTextCase& report() const { return std::get<0>(GetParam()); }
    const LongNames& names() const { return *std::get<1>(GetParam()); }

    QString withNames(const char* text) const
    {
        return QString::fromUtf8(text)
            .replace("{name}", names().name)
            .replace("{unit}", names().unit)
            .replace("{title}", names().title)
            .replace("{work}", names().work)
            .replace("{class}", names().className)
            .replace("{leave}", names().leave)
            .replace("{reason}", names().reason);
    }

    void SetUp() override
    {
        ReportDefinitionFixture::SetUp();
        // The unit, title, employment type, class, leave type and cancellation reason of the
        // longest names, and the first employee's name.
        const LongNames& n = names();
        const std::pair<const char*, QString> named[] = {
            {"INSERT INTO Base02 (UnitNo, Unit) VALUES ('U999', ?)", n.unit},
            {"INSERT INTO Base01 (TitleNo, Title) VALUES ('T999', ?)", n.title},
            {"INSERT INTO Base03 (WorkNo, WorkType) VALUES ('W999', ?)", n.work},
            {"INSERT INTO Base05 (ClsNo, ClassName) VALUES ('C99', ?)", n.className},
            {"INSERT INTO Holi01 (HoliNo, HoliType) VALUES ('09', ?)", n.leave},
            {"INSERT INTO Canc01 (CnlNo, CnlName) VALUES ('009', ?)", n.reason},
            {"UPDATE Base06 SET EmpName = ? WHERE EmpNo = 'A001'", n.firstEmployee},
        };
        for (const auto& [sql, name] : named) ASSERT_TRUE(tdb.exec(QString::fromUtf8(sql), {name})) << sql;
        // Filed under them, employees of the longest name, hired in March and leaving at the end of
        // the year, each with a day of every table the reports read: a schedule, a shift change, a
        // day missing its first punch and its punch times, a leave day, counted and listed
        // cancellations and an overtime.
        int number = 0;
        for (const QString& employee : kEmployees) {
            const QString busNo = QStringLiteral("115030300%1").arg(++number);
            const std::pair<const char*, QVariantList> rows[] = {
                {"INSERT INTO Base06 (EmpNo, EmpName, UnitNo, TitleNo, WorkNo, ClsNo, ArriveDate, LeaveDate, Birth) VALUES "
                 "(?, ?, 'U999', 'T999', 'W999', 'C99', '2026-03-03', '2026-12-31', '1990-05-05')", {employee, n.name}},
                {"INSERT INTO View03 (EmpNo, CnlDate, CnlNo1, CnlNo2, CnlNo3, CnlNo4) VALUES (?, '2026-03-03', ?, '', '', ?)",
                 {employee, n.reason, n.reason}},
                {"INSERT INTO Rule03 (EmpNo, YMD, TimeNo) VALUES (?, '2026-03-03', '')", {employee}},
                {"INSERT INTO Rule04 (EmpNo, Ymd) VALUES (?, '2026-03-03')", {employee}},
                {"INSERT INTO View02 (EmpNo, UseDate, T1, T2) VALUES (?, '2026-03-03', '12:00:00', '17:00:00')", {employee}},
                {"INSERT INTO Holi04 (BusNo, EmpNo, HoliNo, HoliDate, BegTime, EndTime, HoliHours, TimeNo) VALUES "
                 "(?, ?, '09', '2026-03-03', '08:00:00', '12:00:00', 4, '1')", {busNo, employee}},
                {"INSERT INTO View01 (EmpNo, BegDate, EndDate, CnlNo, CnlTimes, AddUpTimes) VALUES "
                 "(?, '2026-03-01', '2026-03-31', '009', 2, 5)", {employee}},
                {"INSERT INTO Over01 (EmpNo, OverDate, BegTime, EndTime, OverHours, Rest, Draw) VALUES "
                 "(?, '2026-03-03', '18:00:00', '20:00:00', 2, 1, 0)", {employee}},
            };
            for (const auto& [sql, params] : rows) ASSERT_TRUE(tdb.exec(QString::fromUtf8(sql), params)) << sql;
            addAttendance(employee, "2026-03-03", "Time1, F1", "NULL, 1");
        }
    }

    // The employee codes the report prints: the record card's is the one it is asked for.
    static std::vector<QString> printedCodes(Codes codes)
    {
        if (codes == Codes::None) return {};
        if (codes == Codes::One) return {kEmployees[0]};
        return {std::begin(kEmployees), std::end(kEmployees)};
    }
};

// A code standing alone in a text, not as part of a longer one.
QRegularExpression wholeCode(const QString& code)
{
    return QRegularExpression(QStringLiteral("(?<![0-9A-Z])%1(?![0-9A-Z])").arg(QRegularExpression::escape(code)));
}

// The texts of a page that are cut, wider than their cell at their size, or drawn over another.
QStringList unreadableTexts(const Report::Page& page, Report::TextFitter& fitter)
{
    constexpr double kTolerance = 0.01;
    struct Ink {
        QRectF rect;
        QString text;
    };
    std::vector<Ink> inks;
    QStringList faults;
    for (const Report::PageItem& item : page.items) {
        if (item.kind != Report::PageItem::Kind::Text) continue;
        const double width = fitter.width(item.text, item.fontSize, item.bold);
        if (item.text.contains(u'…')) faults.append(QStringLiteral("cut: ") + item.text);
        if (width > item.rect.width() + kTolerance)
            faults.append(QStringLiteral("wider than its cell (%1 > %2 mm): ").arg(width).arg(item.rect.width()) + item.text);
        const double top = item.origin.y() - fitter.ascent(item.fontSize, item.bold);
        inks.push_back({QRectF(item.origin.x(), top, width, fitter.lineHeight(item.fontSize, item.bold)), item.text});
    }
    for (size_t i = 0; i < inks.size(); ++i)
        for (size_t j = i + 1; j < inks.size(); ++j)
            if (inks[i].rect.adjusted(kTolerance, kTolerance, -kTolerance, -kTolerance).intersects(inks[j].rect))
                faults.append(QStringLiteral("drawn over one another: ") + inks[i].text + QStringLiteral(" / ") + inks[j].text);
    return faults;
}

// The extracted text has the ideographic space as a blank.
QString asExtracted(QString text) { return text.replace(u'　', u' '); }

// A run of blanks extracts as one.
QString blanksAsOne(const QString& text) { return asExtracted(text).simplified(); }

TEST_P(LongTexts, PrintsTheLongestNamesAndCodesWholeAndEveryTextExtractsAsPrinted)
{
    const QString code = QString::fromUtf8(report().code);
    const std::vector<QString> codes = printedCodes(report().codes);
    // Every row: the reports read the whole of the small fixture; the record card is the first employee's.
    const ReportRequest everyRow = request(code, {}, {{"EmpNo", kEmployees[0]}});
    const Report::PageModel pages = layOut(everyRow);
    Report::TextFitter fitter;
    for (size_t p = 0; p < pages.pages.size(); ++p)
        for (const QString& fault : unreadableTexts(pages.pages[p], fitter)) ADD_FAILURE() << "page " << p + 1 << ": " << fault.toStdString();
    const QString printedLines = ReportPages::allLines(pages).join(u'\n');
    for (const QString& employee : codes)
        EXPECT_TRUE(printedLines.contains(wholeCode(employee))) << "not printed whole: " << employee.toStdString();
    const QString pdf = renderPdf(everyRow, code);
    ASSERT_FALSE(pdf.isEmpty());
    QProcess text;
    text.start("pdftotext", {"-raw", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString extracted = QString::fromUtf8(text.readAllStandardOutput());
    for (const char* whole : report().whole)
        for (const QString& part : extractableParts(withNames(whole), names())) {
            const QString printed = asExtracted(part);
            EXPECT_TRUE(extracted.contains(printed)) << printed.toStdString() << "\n" << extracted.toStdString();
        }
    // A code beside a name in any script is drawn in the report font and extracts whole.
    for (const QString& employee : codes)
        EXPECT_TRUE(extracted.contains(wholeCode(employee))) << employee.toStdString() << "\n" << extracted.toStdString();
    // Each page's texts, each found whole on its page: a character missing from a text map would
    // leave a gap, or nothing, in its place.
    QStringList extractedPages = extracted.split(u'\f');
    for (QString& page : extractedPages) page = blanksAsOne(page);
    ASSERT_GE(extractedPages.size(), qsizetype(pages.pages.size()));
    bool firstEmployeePrinted = false;
    for (size_t p = 0; p < pages.pages.size(); ++p)
        for (const Report::PageItem& item : pages.pages[p].items) {
            if (item.kind != Report::PageItem::Kind::Text) continue;
            for (const QString& part : extractableParts(item.text, names())) {
                const QString printed = blanksAsOne(part);
                EXPECT_TRUE(extractedPages[qsizetype(p)].contains(printed))
                    << "page " << p + 1 << ": " << printed.toStdString() << "\n" << extractedPages[qsizetype(p)].toStdString();
            }
            firstEmployeePrinted = firstEmployeePrinted || item.text.contains(names().firstEmployee);
        }
    if (firstEmployeePrinted) EXPECT_TRUE(extracted.contains(names().firstEmployee));
    if (&names() == &kBasicPlane) EXPECT_TRUE(keepFirstPage(pdf, QStringLiteral("report_longtexts_") + code));
}

INSTANTIATE_TEST_SUITE_P(Reports, LongTexts, ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Values(&kBasicPlane, &kBeyondThePlane, &kScriptsWithoutAFont)),
                         [](const ::testing::TestParamInfo<LongTextParam>& info) {
                             return std::string(std::get<0>(info.param).code) + '_' + std::get<1>(info.param)->script;
                         });

}  // namespace
