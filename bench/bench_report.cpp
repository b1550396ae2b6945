// Times the report engine from the call to the PDF written.
//   bench_report DEFINITION FORMULA VALUES DATABASE PDF
//       renders any definition; VALUES is a JSON object of formula values, e.g. '{"Title": "X"}'.
//   bench_report --synthetic [--employees=1000] [--days=365] [--month=3] [--pdf=FILE] [--save=FOLDER | --folder=FOLDER]
//                [--preview=1 | --preview=2]
//       builds a year of daily attendance rows (Atte02) for the employees and renders one month of
//       it grouped by employee, with the selection formula the attendance reports are given;
//       --preview=1 then also times the preview window up to its first page shown and up to every
//       page found; --preview=2 times the preview alone (no PDF), so the peak memory is its own,
//       and then the clerk's export of the whole report to PDF from the preview;
//       --shot=FILE saves the preview showing its last page.
//   bench_report --synthetic --paired=1 [--small=1000] [--large=4000] [--rounds=3] [--save=FOLDER | --folder=FOLDER]
//       the same month at two sizes in one run, each render in a process of its own (so that each
//       has its own peak memory), the sizes taking turns: the median and min time of each, its
//       milliseconds per page and peak memory, and the ratios of the two medians and of the two
//       minimums; with --preview=1 the same for the preview: the time to the first page, to every
//       page found, and the peak.
#include "BenchSupport.h"

#include "platform/controls/Dialogs.h"
#include "platform/data/Database.h"
#include "platform/data/SqlValue.h"
#include "platform/report/model/PageModel.h"
#include "platform/report/ReportPages.h"
#include "platform/report/ReportPreview.h"
#include "platform/report/ReportRunner.h"
#include "platform/report/TextFitter.h"
#include "platform/values/RocDate.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmap>
#include <QRawFont>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <string>

namespace {

// One employee per group, four punches, late and early minutes, the employee's subtotal.
const char* kMonthDefinition = R"({
  "name": "員工出勤狀況表",
  "period": "{@Sdate:roc} ～ {@Edate:roc}",
  "page": { "orientation": "portrait", "fontSize": 9 },
  "table": "Atte02",
  "lookups": [
    { "table": "Base06", "key": "EmpNo", "from": "{Atte02.EmpNo}" },
    { "table": "Base02", "key": "UnitNo", "from": "{Base06.UnitNo}" }
  ],
  "sort": [ { "by": "{Atte02.UseDate}" } ],
  "summaries": [
    { "name": "Days", "kind": "count" },
    { "name": "People", "kind": "distinctCount", "of": "{Atte02.EmpNo}" },
    { "name": "Late", "kind": "sum", "of": "{Atte02.Delay1} + {Atte02.Delay3}" },
    { "name": "Early", "kind": "sum", "of": "{Atte02.Earlier2} + {Atte02.Earlier4}" }
  ],
  "columns": [
    { "name": "date", "x": 0, "width": 24 },
    { "name": "t1", "width": 18 }, { "name": "t2", "width": 18 },
    { "name": "t3", "width": 18 }, { "name": "t4", "width": 18 },
    { "name": "late", "width": 18, "align": "right" },
    { "name": "early", "width": 18, "align": "right" },
    { "name": "expt", "width": 14, "align": "center" }
  ],
  "groups": [ {
    "by": "{Atte02.EmpNo}", "repeatHeader": true,
    "header": { "items": [ { "text": "{Atte02.EmpNo} {Base06.EmpName}　{Base02.Unit}", "bold": true } ] },
    "footer": { "items": [
      { "text": "小計 {=Days} 筆", "column": "date" },
      { "value": "{=Late}", "column": "late" }, { "value": "{=Early}", "column": "early" },
      { "line": true, "y": 5.4 } ] }
  } ],
  "pageHeader": { "height": 7, "items": [
    { "text": "日期", "column": "date" },
    { "text": "上午上班", "column": "t1" }, { "text": "上午下班", "column": "t2" },
    { "text": "下午上班", "column": "t3" }, { "text": "下午下班", "column": "t4" },
    { "text": "遲到", "column": "late" }, { "text": "早退", "column": "early" },
    { "text": "異常", "column": "expt" }, { "line": true, "y": 6.8 } ] },
  "detail": { "items": [
    { "value": "{Atte02.UseDate}", "column": "date" },
    { "value": "{Atte02.Time1}", "column": "t1" }, { "value": "{Atte02.Time2}", "column": "t2" },
    { "value": "{Atte02.Time3}", "column": "t3" }, { "value": "{Atte02.Time4}", "column": "t4" },
    { "value": "{Atte02.Delay1} + {Atte02.Delay3}", "column": "late" },
    { "value": "{Atte02.Earlier2} + {Atte02.Earlier4}", "column": "early" },
    { "value": "{Atte02.Expt}", "column": "expt" } ] },
  "reportFooter": { "items": [ { "text": "總計 {=People} 人，{=Days} 筆，遲到 {=Late} 分，早退 {=Early} 分" } ] }
})";

bool buildYear(const QString& file, long long employees, int days, const QDate& first)
{
    Database db;
    QString error;
    if (!db.open(file, &error)) {
        std::fprintf(stderr, "could not open the database: %s\n", qPrintable(error));
        return false;
    }
    Transaction tx(db);
    for (int u = 0; u < 20; ++u)
        db.execute(QStringLiteral("INSERT INTO Base02 (UnitNo, Unit) VALUES (?, ?)"),
                   {QStringLiteral("U%1").arg(u, 2, 10, QLatin1Char('0')), QStringLiteral("第%1科").arg(u + 1)});
    for (long long e = 0; e < employees; ++e)
        db.execute(QStringLiteral("INSERT INTO Base06 (EmpNo, EmpName, UnitNo, WorkNo, ArriveDate) VALUES (?, ?, ?, 'W1', '2000-01-01')"),
                   {QStringLiteral("E%1").arg(e, 5, 10, QLatin1Char('0')), QStringLiteral("員工%1").arg(e),
                    QStringLiteral("U%1").arg(e % 20, 2, 10, QLatin1Char('0'))});
    QSqlQuery& insert = db.prepared(QStringLiteral(
        "INSERT INTO Atte02 (EmpNo, TimeNo, UseDate, Time1, Time2, Time3, Time4, Delay1, Delay3, Earlier2, Earlier4, Expt, F1) "
        "VALUES (?, '1', ?, ?, '12:00:00', '13:30:00', '17:30:00', ?, 0, ?, 0, ?, ?)"));
    // Day after day, as the import appends them.
    for (int d = 0; d < days; ++d) {
        const QString day = SqlValue::dateText(first.addDays(d));
        for (long long e = 0; e < employees; ++e) {
            const bool late = (e + d) % 17 == 0;
            insert.bindValue(0, QStringLiteral("E%1").arg(e, 5, 10, QLatin1Char('0')));
            insert.bindValue(1, day);
            insert.bindValue(2, late ? QStringLiteral("08:12:00") : QStringLiteral("07:55:00"));
            insert.bindValue(3, late ? 12 : 0);
            insert.bindValue(4, (e + d) % 23 == 0 ? 5 : 0);
            insert.bindValue(5, late ? 1 : 0);
            insert.bindValue(6, late ? 1 : 0);
            if (!insert.exec()) {
                std::fprintf(stderr, "insert failed\n");
                return false;
            }
        }
    }
    return tx.commit();
}

int render(const ReportRequest& request, const QString& pdf)
{
    QElapsedTimer clock;
    clock.start();
    const QString error = ReportRunner::RenderReportToPdf(request, pdf).message;
    const double seconds = clock.nsecsElapsed() / 1e9;
    if (!error.isEmpty()) {
        std::fprintf(stderr, "report failed: %s\n", qPrintable(error));
        return 1;
    }
    const double peak = Bench::peakMemoryMiB();
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished(60000);
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromLatin1(info.readAllStandardOutput()));
    const int pageCount = pages.hasMatch() ? pages.captured(1).toInt() : 0;
    std::printf("pages:                %d\n", pageCount);
    std::printf("pdf bytes:            %lld\n", QFile(pdf).size());
    std::printf("wall seconds to pdf:  %.3f\n", seconds);
    if (pageCount > 0) std::printf("ms per page:          %.3f\n", seconds * 1000 / pageCount);
    std::printf("peak memory MiB:      %.1f\n", peak);
    // Again in parts: reading and ordering the rows, then the pass that counts the pages.
    std::unique_ptr<Report::ReportPages> report;
    clock.restart();
    ReportRunner::OpenReport(request, ReportRunOptions(), &report);
    std::printf("read seconds:         %.3f\n", clock.nsecsElapsed() / 1e9);
    clock.restart();
    report->countPages();
    std::printf("count seconds:        %.3f\n", clock.nsecsElapsed() / 1e9);
    return 0;
}

// Answers the preview's save dialog with one file and any message with OK, telling it on stderr.
class SaveTo : public Dialogs::Seam {
public:
    explicit SaveTo(const QString& path) : m_path(path) {}
    Dialogs::Answer message(const Dialogs::Message& message, QWidget*) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(message.text));
        return Dialogs::Answer::Ok;
    }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&, QWidget*) override { return std::nullopt; }
    std::optional<QString> openFile(const Dialogs::FileRequest&, QWidget*) override { return std::nullopt; }
    std::optional<QString> chooseFolder(const QString&, const QString&, QWidget*) override { return std::nullopt; }
    int execModal(QDialog&) override { return 0; }
    std::optional<QString> saveFile(const Dialogs::FileRequest&, QWidget*) override { return m_path; }

private:
    QString m_path;
};

// From the call to the preview window shown with its first page painted, then to every page laid out.
// With a shot file name, the last page shown is saved beside it as a picture of the window.
void timePreview(const ReportRequest& request, const QString& shot)
{
    QElapsedTimer clock;
    clock.start();
    const QString error = ReportRunner::ShowReport(request, nullptr).message;
    if (!error.isEmpty()) {
        std::fprintf(stderr, "preview failed: %s\n", qPrintable(error));
        return;
    }
    Report::ReportPreview* preview = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<Report::ReportPreview*>(w); p && p->isVisible()) preview = p;
    if (!preview) return;
    preview->grab();
    std::printf("wall seconds to preview: %.3f\n", clock.nsecsElapsed() / 1e9);
    while (!preview->laidOut()) QCoreApplication::processEvents();
    std::printf("wall seconds to count:   %.3f\n", clock.nsecsElapsed() / 1e9);
    std::printf("pages:                %d\n", preview->pageCount());
    // The clerk goes to the last page and back to the first, each shown.
    preview->goToPage(preview->pageCount());
    QCoreApplication::processEvents();  // the toolbar takes the longer page label's width
    const QPixmap last = preview->grab();
    if (!shot.isEmpty()) last.save(shot);
    preview->goToPage(1);
    preview->grab();
    std::printf("peak memory MiB:      %.1f\n", Bench::peakMemoryMiB());
    // The clerk exports the report from the preview, every page found.
    QTemporaryDir folder;
    SaveTo saveTo(folder.filePath(QStringLiteral("export.pdf")));
    Dialogs::setSeam(&saveTo);
    clock.restart();
    preview->exportPdf();
    std::printf("wall seconds to export from the preview: %.3f\n", clock.nsecsElapsed() / 1e9);
    Dialogs::setSeam(nullptr);
    preview->close();
}

struct RunFigures {
    double seconds = 0;
    double peak = 0;
    int pages = 0;
    double toCount = 0;  // the preview's: to every page found
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One size rendered by this program in a process of its own, on a database built before.
bool runChild(const QString& folder, long long employees, bool preview, RunFigures* out)
{
    QProcess child;
    QStringList arguments{QStringLiteral("--synthetic"), QStringLiteral("--folder=") + folder, QStringLiteral("--employees=%1").arg(employees)};
    if (preview) arguments << QStringLiteral("--preview=2");
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(-1) || child.exitCode() != 0) {
        std::fprintf(stderr, "the run of %lld employees failed: %s\n", employees, child.readAllStandardError().constData());
        return false;
    }
    const QString text = QString::fromUtf8(child.readAllStandardOutput());
    auto figure = [&](const char* name) {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("%1:\\s+([0-9.]+)").arg(QLatin1String(name))).match(text);
        return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
    };
    out->seconds = figure(preview ? "wall seconds to preview" : "wall seconds to pdf");
    out->toCount = figure("wall seconds to count");
    out->peak = figure("peak memory MiB");
    out->pages = int(figure("pages"));
    return true;
}

int paired(int argc, char** argv)
{
    const long long sizes[] = {Bench::option(argc, argv, "small", 1000), Bench::option(argc, argv, "large", 4000)};
    const int rounds = int(Bench::option(argc, argv, "rounds", 3));
    const int days = int(Bench::option(argc, argv, "days", 365));
    const bool preview = Bench::option(argc, argv, "preview", 0) != 0;
    QTemporaryDir scratchFolders;
    QString base = Bench::textOption(argc, argv, "folder");
    const bool reuse = !base.isEmpty();
    if (!reuse) base = Bench::textOption(argc, argv, "save", scratchFolders.path());
    std::map<long long, QString> folders;
    for (const long long employees : sizes) {
        folders[employees] = QDir(base).filePath(QStringLiteral("employees%1").arg(employees));
        if (reuse) continue;
        QDir().mkpath(folders[employees]);
        const QString file = QDir(folders[employees]).filePath(QStringLiteral("Quorin.mdb"));
        Bench::ScratchDatabase scratch;
        if (!scratch.ok()) {
            std::fprintf(stderr, "could not create the database: %s\n", qPrintable(scratch.error()));
            return 1;
        }
        QElapsedTimer build;
        build.start();
        if (!buildYear(scratch.filePath(), employees, days, QDate(2026, 1, 1))) return 1;
        QFile::remove(file);
        QFile::copy(scratch.filePath(), file);
        std::printf("built %lld employees x %d days in %.1f s\n", employees, days, build.nsecsElapsed() / 1e9);
    }
    std::map<long long, std::vector<double>> seconds, toCount;
    std::map<long long, RunFigures> last;
    std::map<long long, double> peak;
    for (int round = 0; round < rounds; ++round)
        for (const long long employees : sizes) {
            RunFigures run;
            if (!runChild(folders[employees], employees, preview, &run)) return 1;
            seconds[employees].push_back(run.seconds);
            toCount[employees].push_back(run.toCount);
            peak[employees] = std::max(peak[employees], run.peak);
            last[employees] = run;
        }
    for (const long long employees : sizes) {
        const double med = median(seconds[employees]);
        if (preview) {
            std::printf("%lld employees: pages %d, preview's first page median %.3f s, min %.3f s; every page found median %.3f s; "
                        "peak memory %.1f MiB\n",
                        employees, last[employees].pages, med, *std::min_element(seconds[employees].begin(), seconds[employees].end()),
                        median(toCount[employees]), peak[employees]);
            continue;
        }
        std::printf("%lld employees: pages %d, median %.3f s, min %.3f s, %.3f ms per page, peak memory %.1f MiB\n",
                    employees, last[employees].pages, med, *std::min_element(seconds[employees].begin(), seconds[employees].end()),
                    med * 1000 / std::max(1, last[employees].pages), peak[employees]);
    }
    std::printf("ratio of medians %lld/%lld: %.2f\n", sizes[1], sizes[0], median(seconds[sizes[1]]) / median(seconds[sizes[0]]));
    // A process here runs at one of two speeds, as the virtual processor it lands on is shared or
    // not (1.0 or about 1.45 times the time, the same on both sizes); the minimums compare runs at
    // the same speed, where the medians can pair a fast run of one size with a slow one of the other.
    const auto fastest = [&](long long employees) { return *std::min_element(seconds[employees].begin(), seconds[employees].end()); };
    std::printf("ratio of minimums %lld/%lld: %.2f\n", sizes[1], sizes[0], fastest(sizes[1]) / fastest(sizes[0]));
    return 0;
}

// A name of its own for each employee in one of the scripts an office keeps some names in, whose
// clusters join or reorder letters: consonants with vowel signs, a conjunct or stacked consonant in
// those that make them, a word after a space.
QString nameInAScript(long long employee)
{
    struct Script {
        std::u32string consonants;
        std::u32string signs;  // vowel signs, each a cluster with the consonant before it
        char32_t joiner;       // virama, coeng or the like: stacks the next consonant; 0 for none
    };
    auto range = [](char32_t first, char32_t last) {
        std::u32string letters;
        for (char32_t c = first; c <= last; ++c) letters += c;
        return letters;
    };
    static const Script scripts[] = {
        {range(0x0915, 0x0939), U"\u093F\u0940\u0941\u0947\u094B\u093E", 0x094D},  // Devanagari
        {U"\u0B95\u0B99\u0B9A\u0B9E\u0B9F\u0BA3\u0BA4\u0BA8\u0BAA\u0BAE\u0BAF\u0BB0\u0BB2\u0BB5\u0BB4\u0BB3\u0BB1\u0BA9",
         U"\u0BC1\u0BBF\u0BC6\u0BCA\u0BBE", 0},                                       // Tamil
        {range(0x0D9A, 0x0DB1), U"\u0DD9\u0DDA\u0DDC\u0DCF\u0DD2", 0},                // Sinhala
        {range(0x1780, 0x17A2), U"\u17BB\u17B6\u17C1\u17C4", 0x17D2},                 // Khmer
        {range(0x1000, 0x1020), U"\u1031\u102C\u102F\u102D", 0},                      // Myanmar
        {range(0x0E01, 0x0E2E), U"\u0E34\u0E38\u0E32", 0},                             // Thai
        {range(0x1200, 0x1248), U"", 0},                                                  // Ethiopic syllables
    };
    const Script& script = scripts[employee % 7];
    long long k = employee / 7;
    auto consonant = [&] {
        const char32_t c = script.consonants[size_t(k % qsizetype(script.consonants.size()))];
        k /= qsizetype(script.consonants.size());
        return c;
    };
    auto sign = [&]() -> std::u32string {
        if (script.signs.empty()) return {};
        const char32_t s = script.signs[size_t(k % qsizetype(script.signs.size()))];
        k /= qsizetype(script.signs.size());
        return std::u32string(1, s);
    };
    std::u32string name;
    name += consonant();
    name += sign();
    if (script.joiner) name += std::u32string{consonant(), script.joiner};
    name += consonant();
    name += sign();
    name += U' ';
    name += consonant();
    name += sign();
    return QString::fromStdU32String(name);
}

// A name that ends with a virama (Tamil, Sinhala, Malayalam), the heading's ideographic space after
// it, or a Vietnamese name typed with combining marks, in turns, each employee's of its own.
QString nameWithMarks(long long employee)
{
    const long long k = employee / 4;
    switch (employee % 4) {
    case 0: {
        // Within the twelve characters a name holds, typed decomposed.
        static const char* const families[] = {"Lê", "Vũ", "Bùi", "Đỗ", "Hồ", "Ngô", "Lý", "Đặng"};
        static const char* const givens[] = {"Hải", "Dũng", "Phúc", "Tuấn", "Ngọc", "Mỹ", "Thủy", "Lộc", "Hương", "Thành", "Quỳnh",
                                             "Hạnh", "Đức", "Hùng", "Cường", "Duệ", "Hiền", "Khải", "Lợi", "Nhã", "Phượng", "Quế",
                                             "Sơn", "Tâm", "Thảo", "Trí", "Uyên", "Việt", "Xuân", "Yến", "Ánh", "Hòa"};
        const QString given = QString::fromUtf8(givens[k / 8 % 32]).normalized(QString::NormalizationForm_D);
        const QString name = QString::fromUtf8(families[k % 8]).normalized(QString::NormalizationForm_D) + u' ' + given;
        return name.size() <= 12 ? name : given;
    }
    case 1: return nameInAScript(7 * k + 1) + QStringLiteral("ன்");  // Tamil, ending with a pulli
    case 2: return nameInAScript(7 * k + 2) + QStringLiteral("ල්");  // Sinhala, ending with an al-lakuna
    default: {
        static const char16_t consonants[] = u"കഗചജടതദനപബമയരലവസ";
        static const char16_t signs[] = u"\u0D3E\u0D3F\u0D41\u0D46\u0D4B";
        const qsizetype c = std::size(consonants) - 1, v = std::size(signs) - 1;
        QString name;
        name += QChar(consonants[k % c]);
        name += QChar(signs[k / c % v]);
        name += QChar(consonants[k / c / v % c]);
        name += QChar(0x0D4D);  // Malayalam, ending with a chandrakkala
        return name;
    }
    }
}

// The same month with the employees' names in five forms, each in a database of its own: as built
// (員工1, 員工2, ...), each name with another ideograph of the basic plane (王X明), and each with
// another of the report font's ideographs beyond the basic plane (王𠀋明, ...), whose glyphs the
// export completes the text of; names in scripts that join and reorder letters (nameInAScript), and
// names ending with a virama or typed with combining marks (nameWithMarks). Rendered in turns, each
// run in a process of its own.
int names(int argc, char** argv)
{
    const long long employees = Bench::option(argc, argv, "employees", 1000);
    const int rounds = int(Bench::option(argc, argv, "rounds", 5));
    const int days = int(Bench::option(argc, argv, "days", 120));
    QTemporaryDir scratchFolders;
    QString base = Bench::textOption(argc, argv, "folder");
    const bool reuse = !base.isEmpty();
    if (!reuse) base = Bench::textOption(argc, argv, "save", scratchFolders.path());
    const QRawFont face = QRawFont::fromFont(Report::TextFitter::font(9, false));
    std::vector<char32_t> basic, beyond;
    for (char32_t c = 0x4E00; c <= 0x9FFF && qsizetype(basic.size()) < employees; ++c)
        if (face.supportsCharacter(c)) basic.push_back(c);
    for (char32_t c = 0x20000; c < 0x30000 && qsizetype(beyond.size()) < employees; ++c)
        if (face.supportsCharacter(c)) beyond.push_back(c);
    struct Form {
        const char* name;
        const std::vector<char32_t>* ideographs;
    };
    const Form forms[] = {{"plain", nullptr}, {"basic", &basic}, {"beyond", &beyond}, {"scripts", nullptr}, {"marks", nullptr}};
    std::map<std::string, QString> folders;
    for (const Form& form : forms) {
        folders[form.name] = QDir(base).filePath(QString::fromLatin1(form.name));
        if (reuse) continue;
        QDir().mkpath(folders[form.name]);
        const QString file = QDir(folders[form.name]).filePath(QStringLiteral("Quorin.mdb"));
        Bench::ScratchDatabase scratch;
        if (!scratch.ok() || !buildYear(scratch.filePath(), employees, days, QDate(2026, 1, 1))) return 1;
        const bool marks = std::string(form.name) == "marks";
        if (form.ideographs || marks || std::string(form.name) == "scripts") {
            Database db;
            QString error;
            if (!db.open(scratch.filePath(), &error)) return 1;
            Transaction tx(db);
            for (long long e = 0; e < employees; ++e) {
                QString name = marks ? nameWithMarks(e) : nameInAScript(e);
                if (form.ideographs) {
                    const char32_t c = (*form.ideographs)[size_t(e) % form.ideographs->size()];
                    name = QStringLiteral("王") + QString::fromUcs4(&c, 1) + QStringLiteral("明");
                }
                db.execute(QStringLiteral("UPDATE Base06 SET EmpName = ? WHERE EmpNo = ?"),
                           {name, QStringLiteral("E%1").arg(e, 5, 10, QLatin1Char('0'))});
            }
            if (!tx.commit()) return 1;
        }
        QFile::remove(file);
        QFile::copy(scratch.filePath(), file);
    }
    std::printf("%lld employees; %zu basic-plane and %zu beyond-plane ideographs in the names\n", employees, basic.size(), beyond.size());
    std::map<std::string, std::vector<double>> seconds;
    std::map<std::string, RunFigures> last;
    for (int round = 0; round < rounds; ++round)
        for (const Form& form : forms) {
            RunFigures run;
            if (!runChild(folders[form.name], employees, false, &run)) return 1;
            seconds[form.name].push_back(run.seconds);
            last[form.name] = run;
        }
    const auto fastest = [&](const char* form) { return *std::min_element(seconds[form].begin(), seconds[form].end()); };
    for (const Form& form : forms)
        std::printf("names %-6s: pages %d, median %.3f s, min %.3f s, peak memory %.1f MiB\n", form.name, last[form.name].pages,
                    median(seconds[form.name]), fastest(form.name), last[form.name].peak);
    for (const char* form : {"beyond", "scripts", "marks"})
        for (const char* floor : {"plain", "basic"})
            std::printf("%s/%s: ratio of medians %.2f, of minimums %.2f\n", form, floor, median(seconds[form]) / median(seconds[floor]),
                        fastest(form) / fastest(floor));
    return 0;
}

int synthetic(int argc, char** argv)
{
    if (Bench::option(argc, argv, "names", 0)) return names(argc, argv);
    if (Bench::option(argc, argv, "paired", 0)) return paired(argc, argv);
    const long long employees = Bench::option(argc, argv, "employees", 1000);
    const int days = int(Bench::option(argc, argv, "days", 365));
    const int month = int(Bench::option(argc, argv, "month", 3));
    const QDate first(2026, 1, 1);
    Bench::ScratchDatabase scratch;
    QString databaseFile = scratch.filePath();
    const QString folder = Bench::textOption(argc, argv, "folder");
    if (!folder.isEmpty()) {
        databaseFile = QDir(folder).filePath(QStringLiteral("Quorin.mdb"));
    } else {
        if (!scratch.ok()) {
            std::fprintf(stderr, "could not create the database: %s\n", qPrintable(scratch.error()));
            return 1;
        }
        QElapsedTimer build;
        build.start();
        if (!buildYear(databaseFile, employees, days, first)) return 1;
        std::printf("attendance rows:      %lld (built in %.1f s)\n", employees * days, build.nsecsElapsed() / 1e9);
        const QString save = Bench::textOption(argc, argv, "save");
        if (!save.isEmpty()) {
            QDir().mkpath(save);
            QFile::remove(QDir(save).filePath(QStringLiteral("Quorin.mdb")));
            QFile::copy(databaseFile, QDir(save).filePath(QStringLiteral("Quorin.mdb")));
        }
    }
    QTemporaryDir work;
    const QString definition = work.filePath(QStringLiteral("C03.rpt"));
    QFile file(definition);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    file.write(kMonthDefinition);
    file.close();

    const QDate start(2026, month, 1);
    const QDate end = start.addMonths(1).addDays(-1);
    auto dateOf = [](const QDate& d) { return QStringLiteral("date(%1, %2, %3)").arg(d.year()).arg(d.month()).arg(d.day()); };
    ReportRequest request;
    request.definitionPath = definition;
    // The shape of the attendance tab's formula: period, employee, unit and type ranges, hired by the start.
    request.selectionFormula = QStringLiteral(
        "{Atte02.UseDate} >= %1 and {Atte02.UseDate} <= %2 and {Atte02.EmpNo} >= \"000000\" and {Atte02.EmpNo} <= \"ZZZZZZ\" "
        "and {Base06.UnitNo} >= \"0000\" and {Base06.UnitNo} <= \"ZZZZ\" and {Base06.WorkNo} >= \"0000\" "
        "and {Base06.WorkNo} <= \"ZZZZ\" and {Base06.ArriveDate} <= %1").arg(dateOf(start), dateOf(end));
    request.formulaValues = {{QStringLiteral("Title"), QStringLiteral("測試公司")},
                             {QStringLiteral("Sdate"), RocDate::digitsOf(start)},
                             {QStringLiteral("Edate"), RocDate::digitsOf(end)}};
    request.databaseFile = databaseFile;
    const QString pdf = Bench::textOption(argc, argv, "pdf", work.filePath(QStringLiteral("C03.pdf")));
    std::printf("month:                2026-%02d, %lld employees\n", month, employees);
    if (Bench::option(argc, argv, "preview", 0) == 2) {
        timePreview(request, Bench::textOption(argc, argv, "shot"));
        return 0;
    }
    const int result = render(request, pdf);
    if (result == 0 && Bench::option(argc, argv, "preview", 0)) timePreview(request, Bench::textOption(argc, argv, "shot"));
    return result;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc >= 2 && QByteArray(argv[1]) == "--synthetic") return synthetic(argc, argv);
    if (argc != 6) {
        std::fprintf(stderr, "usage: bench_report DEFINITION FORMULA VALUES DATABASE PDF\n"
                             "       bench_report --synthetic [--employees=1000] [--days=365] [--month=3] [--pdf=FILE]\n");
        return 2;
    }
    ReportRequest request;
    request.definitionPath = QString::fromLocal8Bit(argv[1]);
    request.selectionFormula = QString::fromLocal8Bit(argv[2]);
    const QJsonObject values = QJsonDocument::fromJson(QByteArray(argv[3])).object();
    for (auto it = values.begin(); it != values.end(); ++it) request.formulaValues.insert(it.key(), it.value().toString());
    request.databaseFile = QString::fromLocal8Bit(argv[4]);
    return render(request, QString::fromLocal8Bit(argv[5]));
}
