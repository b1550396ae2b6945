// Remarks holding line breaks, exported to PDF through the reports that print them: the
// employee card (a10) prints an employee's remark in a cell of one line, the overtime list (F01)
// wraps an overtime's remark. Every character of a remark is printed and extracts from the PDF,
// each line break as a new line or a space, never as the end of what is printed.
#include "support/LineBreakCases.h"
#include "support/ReportDefinitionFixture.h"

namespace {

// Two words per case that no other text of the fixture holds: 前甲 … 後甲, 前乙 … 後乙, …
QChar stem(size_t index) { return QStringLiteral("甲乙丙丁戊己庚辛壬癸").at(qsizetype(index)); }
QString firstWord(size_t index) { return QStringLiteral("前") + stem(index); }
QString secondWord(size_t index) { return QStringLiteral("後") + stem(index); }
QString remark(size_t index) { return firstWord(index) + LineBreakCases::all()[index].between + secondWord(index); }

// A run of blanks and line ends as one blank.
QString blanksAsOne(QString text) { return text.replace(u'　', u' ').simplified(); }

struct RemarkCell {
    const char* report;
    bool wraps;
};

class ReportRemarks : public ReportDefinitionFixture, public ::testing::WithParamInterface<RemarkCell> {
protected:
    void SetUp() override
    {
        ReportDefinitionFixture::SetUp();
        ASSERT_EQ(LineBreakCases::all().size(), 10u);
        for (size_t i = 0; i < LineBreakCases::all().size(); ++i) {
            const QString empNo = QStringLiteral("R%1").arg(i, 2, 10, QLatin1Char('0'));
            ASSERT_TRUE(tdb.exec("INSERT INTO Base06 (EmpNo, EmpName, UnitNo, Memo) VALUES (?, '備註者', 'U1', ?)",
                                 {empNo, remark(i)}));
            ASSERT_TRUE(tdb.exec("INSERT INTO Over01 (EmpNo, OverDate, BegTime, EndTime, OverHours, memo) VALUES "
                                 "('A001', ?, '18:00:00', '20:00:00', 2, ?)",
                                 {QDate(2026, 3, 1).addDays(qint64(i)), remark(i)}));
        }
    }

    // The report's texts that hold a remark's word, and its PDF's text with blanks and line ends as one blank.
    void print(const QString& code, QStringList* remarkTexts, QString* extracted)
    {
        const ReportRequest everyRow = request(code, {});
        const Report::PageModel pages = layOut(everyRow);
        for (const Report::Page& page : pages.pages)
            for (const Report::PageItem& item : page.items)
                if (item.kind == Report::PageItem::Kind::Text
                    && (item.text.startsWith(u'前') || item.text.startsWith(u'後')))
                    remarkTexts->append(item.text);
        const QString pdf = renderPdf(everyRow, code);
        ASSERT_FALSE(pdf.isEmpty());
        QProcess text;
        text.start("pdftotext", {"-raw", pdf, "-"});
        ASSERT_TRUE(text.waitForFinished(30000));
        *extracted = blanksAsOne(QString::fromUtf8(text.readAllStandardOutput()));
    }
};

TEST_P(ReportRemarks, PrintsEachRemarkWholeAndItsPdfGivesItBack)
{
    QStringList printed;
    QString extracted;
    print(GetParam().report, &printed, &extracted);
    QStringList expected;
    for (size_t i = 0; i < LineBreakCases::all().size(); ++i) {
        const LineBreakCases::Case& c = LineBreakCases::all()[i];
        if (GetParam().wraps && c.lines > 1) expected << firstWord(i) << secondWord(i);
        else expected << firstWord(i) + QString(c.spacesOnOneLine(), u' ') + secondWord(i);
        EXPECT_TRUE(extracted.contains(firstWord(i) + ' ' + secondWord(i)))
            << c.name << "\n" << extracted.toStdString();
    }
    EXPECT_EQ(printed, expected);
}

// The employee card prints an employee's remark on one line; the overtime list wraps an overtime's.
INSTANTIATE_TEST_SUITE_P(Reports, ReportRemarks,
                         ::testing::Values(RemarkCell{"a10", false}, RemarkCell{"F01", true}),
                         [](const auto& info) { return std::string(info.param.report); });

}  // namespace
