// Times the whole import of one day's punch file as the attendance window runs it: read and
// check the file, stage and keep the punches, derive the overtime, evaluate the day, commit; then
// the same file again, replacing the day.
//   bench_import [--employees=5000] [--history=0] [--overtime=50]   a synthetic day
//   bench_import ... --save=FOLDER                                   build the synthetic day and keep it
//   bench_import DATABASE PUNCHFILE                                  a real day, on a copy of the database
//   bench_import --chosen=N [--save=FOLDER]                          an ordinary day and a chosen one
// The replace question is answered Yes. --evaluate=0 leaves the day's evaluation out, to time the
// rest of the import alone. --chosen=N times two days of N employees with five-character codes in
// turns: ordinary codes, and codes chosen so that a plain FNV-1a, a hash anyone can compute, puts
// every one into the same bucket of the day's maps; the import must not take much longer for them.
#include "BenchSupport.h"

#include "attendance/engine/PunchFile.h"
#include "attendance/engine/PunchImport.h"
#include "platform/data/BulkStatement.h"
#include "platform/data/Database.h"
#include "platform/data/SqlValue.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <sqlite3.h>
#include <unordered_set>
#include <vector>

namespace {

const QDate kDay(2026, 12, 14);
bool evaluate = true;

PunchImport importFor(Database& db)
{
    if (evaluate) return PunchImport(db);
    return PunchImport(db, [](const QDate&, const EvaluationProgress&) { return EvaluationOutcome{}; });
}

bool open(Database& db, const QString& file)
{
    QString error;
    if (db.open(file, &error)) return true;
    std::fprintf(stderr, "could not open the database: %s\n", qPrintable(error));
    return false;
}

bool run(Database& db, const QString& sql, const QVariantList& params = {})
{
    const SqlResult result = db.execute(sql, params);
    if (!result) std::fprintf(stderr, "%s\n  in: %s\n", qPrintable(result.error), qPrintable(sql));
    return result.ok;
}

// The employees' codes by their place in the organisation, in a table of the connection's own for
// the statements that build it.
bool storeCodes(Database& db, const QStringList& codes)
{
    if (!run(db, QStringLiteral("CREATE TEMP TABLE Codes (i INTEGER PRIMARY KEY, code TEXT)"))) return false;
    Transaction tx(db);
    BulkStatement insert(db, QStringLiteral("INSERT INTO temp.Codes VALUES (?, ?)"));
    for (int i = 0; i < codes.size(); ++i) {
        insert.bindWhole(0, i);
        insert.bindText(1, codes.at(i));
        if (!insert.run()) {
            std::fprintf(stderr, "%s\n", qPrintable(insert.error()));
            return false;
        }
    }
    return tx.commit();
}

// The employees `codes` on time slot 1 every day from `history` days back to the day itself, and the
// attendance of the past days: four punches each, an attendance and a punch-view row, an
// exception for one in twenty, overtime for one in a hundred.
bool buildOrganisation(Database& db, const QStringList& codes, int history)
{
    if (!storeCodes(db, codes)) return false;
    Transaction tx(db);
    const QString counters = QStringLiteral(
        "WITH RECURSIVE e(i, code) AS (SELECT i, code FROM temp.Codes), "
        "d(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM d WHERE n < ?) ");
    const QVariantList sizes{history};
    const QVariant day = SqlValue::fromDate(kDay);
    const bool ok =
        run(db,
            QStringLiteral("INSERT INTO Base06 (EmpNo, EmpName, ClsNo, ArriveDate, SuitNo) ") + counters +
                QStringLiteral("SELECT code, '員工' || i, '1', '2000-01-01', '1' FROM e"),
            sizes) &&
        run(db,
            QStringLiteral("INSERT INTO Rule03 (EmpNo, YMD, TimeNo) ") + counters +
                QStringLiteral("SELECT code, date(?, '-' || n || ' days'), '1' FROM d, e ORDER BY n DESC, i"),
            sizes + QVariantList{day}) &&
        run(db,
            QStringLiteral("INSERT INTO Atte01 (EmpNo, UseDate, UseTime, class, ReaderID) ") + counters +
                QStringLiteral(", p(t) AS (VALUES ('07:55:00'), ('12:01:00'), ('13:25:00'), ('17:35:00')) "
                               "SELECT code, date(?, '-' || n || ' days'), t, '255', '001' FROM d, e, p "
                               "WHERE n > 0 ORDER BY n DESC, i, t"),
            sizes + QVariantList{day}) &&
        run(db,
            QStringLiteral("INSERT INTO Atte02 (EmpNo, TimeNo, UseDate, Time1, Time2, Time3, Time4, FT1, FT2, FT3, FT4) ") +
                counters +
                QStringLiteral("SELECT code, '1', date(?, '-' || n || ' days'), '07:55:00', '12:01:00', "
                               "'13:25:00', '17:35:00', 1, 1, 1, 1 FROM d, e WHERE n > 0 ORDER BY n DESC, i"),
            sizes + QVariantList{day}) &&
        run(db,
            QStringLiteral("INSERT INTO View02 (EmpNo, UseDate, T1, T2, T3, T4) ") + counters +
                QStringLiteral("SELECT code, date(?, '-' || n || ' days'), '07:55:00', '12:01:00', "
                               "'13:25:00', '17:35:00' FROM d, e WHERE n > 0 ORDER BY n DESC, i"),
            sizes + QVariantList{day}) &&
        run(db,
            QStringLiteral("INSERT INTO Atte03 (EmpNo, TimeNo, UseDate, Time1, FT1, F2, Expt) ") + counters +
                QStringLiteral("SELECT code, '1', date(?, '-' || n || ' days'), '07:55:00', 1, 1, 1 "
                               "FROM d, e WHERE n > 0 AND i % 20 = 0 ORDER BY n DESC, i"),
            sizes + QVariantList{day}) &&
        run(db,
            QStringLiteral("INSERT INTO Over01 (EmpNo, OverDate, BegTime, EndTime, OverHours) ") + counters +
                QStringLiteral("SELECT code, date(?, '-' || n || ' days'), '18:00:00', '21:00:00', 3 "
                               "FROM d, e WHERE n > 0 AND i % 100 = 0 ORDER BY n DESC, i"),
            sizes + QVariantList{day});
    return ok && tx.commit();
}

// Employees 10000 onwards.
QStringList ordinaryCodes(int employees)
{
    QStringList codes;
    for (int i = 0; i < employees; ++i) codes << QString::number(10000 + i);
    return codes;
}

// FNV-1a over the UTF-16, the hash the day's maps were once keyed by: a file can aim at it.
constexpr uint64_t kFnvOffset = 14695981039346656037ULL;
constexpr uint64_t kFnvPrime = 1099511628211ULL;

struct PlainHash {
    size_t operator()(const QString& text) const noexcept
    {
        uint64_t hash = kFnvOffset;
        for (const QChar c : text) hash = (hash ^ c.unicode()) * kFnvPrime;
        return hash;
    }
};
using PlainSet = std::unordered_set<QString, PlainHash>;

// `count` five-character codes of printable ASCII that the plain hash sends to bucket 0 of a map
// holding `count` keys (the buckets are the standard library's, whatever the keys); fewer when there
// are not so many, about 7.3 thousand million codes over the buckets. The search runs through the
// codes in order, and tests divisibility by the bucket count (odd) with one multiplication by its
// inverse modulo 2^64.
QStringList codesInOneBucket(int count)
{
    PlainSet sized;
    for (int i = 0; i < count; ++i) sized.insert(QString::number(i));
    const uint64_t buckets = sized.bucket_count();
    if (buckets % 2 == 0) return {};
    uint64_t inverse = buckets;
    for (int i = 0; i < 5; ++i) inverse *= 2 - buckets * inverse;
    const uint64_t largestQuotient = UINT64_MAX / buckets;

    constexpr char16_t kFirst = u'!';
    constexpr int kChars = u'~' - kFirst + 1;
    QStringList codes;
    for (int prefix = 0; prefix < kChars * kChars * kChars * kChars; ++prefix) {
        char16_t code[5];
        for (int k = 3, rest = prefix; k >= 0; --k, rest /= kChars) code[k] = kFirst + rest % kChars;
        uint64_t hash = kFnvOffset;
        for (int k = 0; k < 4; ++k) hash = (hash ^ code[k]) * kFnvPrime;
        for (char16_t last = kFirst; last < kFirst + kChars; ++last) {
            if (((hash ^ last) * kFnvPrime) * inverse > largestQuotient) continue;
            code[4] = last;
            codes << QString(reinterpret_cast<const QChar*>(code), 5);
            if (codes.size() == count) return codes;
        }
    }
    return codes;
}

QByteArray punchLine(const QByteArray& card, const char* time, const char* cls, const char* code)
{
    return card.rightJustified(12, '0') + kDay.toString("yyyyMMdd").toLatin1() + time + cls + code + "001\r\n";
}

// Four punches per employee, in time order as a clock writes them: arrivals from 07:40 to 08:09,
// so that some are late, and one employee in fifty without the last punch; the first `overtime`
// employees add a function-key-1 pair in the evening.
QByteArray punchFile(const QStringList& codes, int overtime)
{
    const int employees = static_cast<int>(codes.size());
    std::vector<QByteArray> card;
    for (const QString& code : codes) card.push_back(code.toUtf8());
    QByteArray content;
    content.reserve((employees * 4 + overtime * 4) * 36);
    for (int minute = 40; minute < 70; ++minute)
        for (int i = minute - 40; i < employees; i += 30) {
            const QByteArray time = QTime(7, 0).addSecs(minute * 60 + i % 60).toString("HHmmss").toLatin1();
            content += punchLine(card[i], time.constData(), "255", "07");
        }
    for (int i = 0; i < employees; ++i) content += punchLine(card[i], "120105", "255", "07");
    for (int i = 0; i < employees; ++i) content += punchLine(card[i], "132533", "000", "07");
    for (int i = 0; i < employees; ++i)
        if (i % 50 != 49) content += punchLine(card[i], "173502", "255", "07");
    for (int i = 0; i < overtime && i < employees; ++i) {
        content += punchLine("1", "180000", "000", "42");
        content += punchLine(card[i], "180003", "255", "07");
        content += punchLine("1", "210500", "000", "42");
        content += punchLine(card[i], "210504", "255", "07");
    }
    return content;
}

double timeImport(Database& db, const QString& file, const char* label, bool print)
{
    int questions = 0;
    QElapsedTimer clock;
    clock.start();
    const PunchImportOutcome outcome = importFor(db).Run(file, [&] {
        ++questions;
        return true;
    });
    const double seconds = clock.nsecsElapsed() / 1e9;
    if (outcome.result != PunchImportOutcome::Result::Imported) {
        std::printf("%s failed:     %s\n", label, qPrintable(outcome.message));
        return -1;
    }
    if (!print) return seconds;
    // staged and kept punches, overtime, and per employee an evaluation, attendance and punch-view row
    const long long rows = 2LL * outcome.punches + outcome.overtimeRows + 3LL * outcome.employees + outcome.exceptions;
    std::printf("%s day:        %s%s\n", label, qPrintable(outcome.day.toString(Qt::ISODate)),
                outcome.replaced ? " (replaced)" : "");
    std::printf("%s lines:      %d\n", label, outcome.lines);
    std::printf("%s punches:    %d\n", label, outcome.punches);
    std::printf("%s overtime:   %d\n", label, outcome.overtimeRows);
    std::printf("%s employees:  %d\n", label, outcome.employees);
    std::printf("%s exceptions: %d\n", label, outcome.exceptions);
    std::printf("%s rows written: %lld\n", label, rows);
    std::printf("%s wall seconds: %.3f\n", label, seconds);
    return seconds;
}

// The tables an import writes. The staging and working tables are emptied first, so all their
// rows are the import's; of the others, the rows above the largest rowid before the import.
const char* const kWrittenTables[] = {"AtteTemp", "Atte01", "Over01", "AtteTemp1", "View02", "Atte03", "Atte02"};

// An import first deletes the day's rows, and the rows it adds take rowids from the largest left.
std::vector<qint64> lastRowids(Database& db, const QDate& day)
{
    std::vector<qint64> last;
    for (const char* table : kWrittenTables) {
        const QString name = QString::fromLatin1(table);
        if (name.startsWith("AtteTemp")) {
            last.push_back(0);
            continue;
        }
        const QString dayColumn = name == "Over01" ? "OverDate" : "UseDate";
        last.push_back(db.scalar(QStringLiteral("SELECT ifnull(max(rowid), 0) FROM %1 WHERE %2 IS NOT ?").arg(name, dayColumn),
                                 {SqlValue::fromDate(day)})
                           .toLongLong());
    }
    return last;
}

sqlite3* handleOf(Database& db) { return *static_cast<sqlite3* const*>(db.connection().driver()->handle().constData()); }

bool rawExec(sqlite3* handle, const char* sql)
{
    if (sqlite3_exec(handle, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    std::fprintf(stderr, "%s\n  in: %s\n", sqlite3_errmsg(handle), sql);
    return false;
}

// The floor under an import: the rows it wrote, read into memory, deleted, and written again by
// plain prepared inserts bound value by value, committed. Returns the seconds of writing and
// committing (reading and deleting are not timed), or -1; leaves the tables as they were.
double rawInsertSeconds(Database& db, const std::vector<qint64>& after, long long* rows)
{
    sqlite3* handle = handleOf(db);
    struct TableRows {
        QByteArray table;
        int columns = 0;
        std::vector<sqlite3_value*> values;
    };
    std::vector<TableRows> written;
    *rows = 0;
    for (size_t t = 0; t < std::size(kWrittenTables); ++t) {
        TableRows rowsOf{kWrittenTables[t]};
        const QByteArray select = "SELECT * FROM " + rowsOf.table + " WHERE rowid > ? ORDER BY rowid";
        sqlite3_stmt* read = nullptr;
        sqlite3_prepare_v2(handle, select.constData(), -1, &read, nullptr);
        sqlite3_bind_int64(read, 1, after[t]);
        rowsOf.columns = sqlite3_column_count(read);
        while (sqlite3_step(read) == SQLITE_ROW) {
            for (int c = 0; c < rowsOf.columns; ++c) rowsOf.values.push_back(sqlite3_value_dup(sqlite3_column_value(read, c)));
            ++*rows;
        }
        sqlite3_finalize(read);
        written.push_back(std::move(rowsOf));
    }
    bool ok = rawExec(handle, "BEGIN");
    for (size_t t = 0; ok && t < written.size(); ++t) {
        const QByteArray remove = "DELETE FROM " + written[t].table + " WHERE rowid > " + QByteArray::number(after[t]);
        ok = rawExec(handle, remove.constData());
    }
    QElapsedTimer clock;
    clock.start();
    for (const TableRows& table : written) {
        if (!ok) break;
        QByteArray insert = "INSERT INTO " + table.table + " VALUES (?";
        for (int c = 1; c < table.columns; ++c) insert += ", ?";
        insert += ")";
        sqlite3_stmt* statement = nullptr;
        ok = sqlite3_prepare_v2(handle, insert.constData(), -1, &statement, nullptr) == SQLITE_OK;
        for (size_t first = 0; ok && first < table.values.size(); first += table.columns) {
            for (int c = 0; c < table.columns; ++c) sqlite3_bind_value(statement, c + 1, table.values[first + c]);
            ok = sqlite3_step(statement) == SQLITE_DONE;
            sqlite3_reset(statement);
        }
        if (!ok) std::fprintf(stderr, "raw insert into %s: %s\n", table.table.constData(), sqlite3_errmsg(handle));
        sqlite3_finalize(statement);
    }
    ok = ok && rawExec(handle, "COMMIT");
    const double seconds = clock.nsecsElapsed() / 1e9;
    if (!ok) rawExec(handle, "ROLLBACK");
    for (TableRows& table : written)
        for (sqlite3_value* value : table.values) sqlite3_value_free(value);
    return ok ? seconds : -1;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One import and its floor; the details are printed for the first of each kind.
struct PairedRound {
    double import = -1;
    double floor = -1;
};

PairedRound pairedRound(Database& db, const QString& file, const QDate& day, const char* label, bool print)
{
    PairedRound round;
    const std::vector<qint64> after = lastRowids(db, day);
    round.import = timeImport(db, file, label, print);
    if (round.import < 0) return round;
    long long rows = 0;
    round.floor = rawInsertSeconds(db, after, &rows);
    if (print && round.floor >= 0) {
        std::printf("%s raw insert rows:    %lld\n", label, rows);
        std::printf("%s raw insert seconds: %.3f\n", label, round.floor);
        std::printf("%s / raw insert:       %.2f\n", label, round.import / round.floor);
    }
    return round;
}

// The import of the day, then `rounds` re-imports of it, each paired with its raw insert.
bool timeRounds(Database& db, const QString& file, int rounds)
{
    const QDate day = PunchFile::DayFromFileName(file);
    const PairedRound first = pairedRound(db, file, day, "import", true);
    if (first.floor < 0) return false;
    std::vector<double> imports, floors, ratios;
    for (int i = 0; i < rounds; ++i) {
        const PairedRound round = pairedRound(db, file, day, "re-import", i == 0);
        if (round.floor < 0) return false;
        imports.push_back(round.import);
        floors.push_back(round.floor);
        ratios.push_back(round.import / round.floor);
    }
    if (rounds > 1) {
        std::printf("re-import rounds:   %d\n", rounds);
        std::printf("re-import seconds min / median:  %.3f / %.3f\n", *std::min_element(imports.begin(), imports.end()), median(imports));
        std::printf("raw insert seconds min / median: %.3f / %.3f\n", *std::min_element(floors.begin(), floors.end()), median(floors));
        std::printf("ratio min / median:              %.2f / %.2f\n", *std::min_element(ratios.begin(), ratios.end()), median(ratios));
    }
    return true;
}

// Keeps the generated organisation and punch file, so that a large history is built once and then
// timed as often as needed with the DATABASE PUNCHFILE form.
int saveDay(Database& db, const QString& databaseFile, const QString& punchFile, const QString& folder)
{
    db.close();  // folds the write-ahead log into the file
    const QString savedDb = QDir(folder).filePath(QFileInfo(databaseFile).fileName());
    const QString savedFile = QDir(folder).filePath(QFileInfo(punchFile).fileName());
    if (!QFile::copy(databaseFile, savedDb) || !QFile::copy(punchFile, savedFile)) {
        std::fprintf(stderr, "could not save into %s (the files must not exist yet)\n", qPrintable(folder));
        return 1;
    }
    std::printf("saved:           %s %s\n", qPrintable(savedDb), qPrintable(savedFile));
    return 0;
}

int realDay(const QString& databaseFile, const QString& punchFile, int rounds)
{
    // A copy, so that timing a real organisation's day leaves its database as it was.
    QTemporaryDir dir;
    const QString copy = dir.filePath(QFileInfo(databaseFile).fileName());
    for (const char* suffix : {"", "-wal"}) {
        const QString from = databaseFile + suffix;
        if (QFileInfo::exists(from) && !QFile::copy(from, copy + suffix)) {
            std::fprintf(stderr, "could not copy %s\n", qPrintable(from));
            return 1;
        }
    }
    Database db;
    if (!open(db, copy)) return 1;
    const bool ok = timeRounds(db, punchFile, rounds);
    std::printf("peak memory MiB: %.1f\n", Bench::peakMemoryMiB());
    return ok ? 0 : 1;
}

// One day of an organisation, built in a scratch database of its own.
struct BuiltDay {
    Bench::ScratchDatabase scratch;
    Database db;
    QString file;
    std::vector<double> reimports;
};

bool buildDay(BuiltDay& day, const QStringList& codes, int overtime)
{
    if (!day.scratch.ok()) {
        std::fprintf(stderr, "could not create the database: %s\n", qPrintable(day.scratch.error()));
        return false;
    }
    if (!open(day.db, day.scratch.filePath()) || !buildOrganisation(day.db, codes, 0)) return false;
    day.file = QDir(day.scratch.programFolder()).filePath(kDay.toString("yyyyMMdd") + ".txt");
    QFile out(day.file);
    if (out.open(QIODevice::WriteOnly) && out.write(punchFile(codes, overtime)) >= 0) return true;
    std::fprintf(stderr, "could not write %s\n", qPrintable(day.file));
    return false;
}

// The same organisation and day twice, with ordinary codes and with codes in one bucket of the
// plain hash: each day imported, then re-imported `rounds` times, the two days taking turns.
int chosenDays(int employees, int overtime, int rounds, const QString& saveFolder)
{
    QElapsedTimer search;
    search.start();
    const QStringList chosen = codesInOneBucket(employees);
    const double searchSeconds = search.nsecsElapsed() / 1e9;
    if (chosen.size() < employees) {
        std::fprintf(stderr, "only %lld codes share a bucket of a map of %d; ask for fewer\n",
                     static_cast<long long>(chosen.size()), employees);
        return 1;
    }
    const PlainSet aimed(chosen.begin(), chosen.end());
    size_t largest = 0;
    for (size_t b = 0; b < aimed.bucket_count(); ++b) largest = std::max(largest, aimed.bucket_size(b));
    std::printf("employees:       %d\n", employees);
    std::printf("chosen codes:    %lld (%s ... %s), found in %.2f s\n", static_cast<long long>(chosen.size()),
                qPrintable(chosen.first()), qPrintable(chosen.last()), searchSeconds);
    std::printf("plain hash:      %zu buckets, the fullest holding %zu codes\n", aimed.bucket_count(), largest);

    BuiltDay ordinary, chosenDay;
    if (!buildDay(ordinary, ordinaryCodes(employees), overtime) || !buildDay(chosenDay, chosen, overtime)) return 1;
    if (!saveFolder.isEmpty()) {
        for (const auto& [day, name] : {std::pair{&ordinary, "ordinary"}, std::pair{&chosenDay, "chosen"}}) {
            const QString folder = QDir(saveFolder).filePath(QString::fromLatin1(name));
            if (!QDir().mkpath(folder) || saveDay(day->db, day->scratch.filePath(), day->file, folder) != 0) return 1;
        }
        return 0;
    }

    const double ordinaryImport = timeImport(ordinary.db, ordinary.file, "ordinary", true);
    const double chosenImport = timeImport(chosenDay.db, chosenDay.file, "chosen", true);
    if (ordinaryImport < 0 || chosenImport < 0) return 1;
    std::printf("chosen / ordinary import:        %.2f\n", chosenImport / ordinaryImport);
    for (int i = 0; i < rounds; ++i)
        for (BuiltDay* day : {&ordinary, &chosenDay}) {
            const double seconds = timeImport(day->db, day->file, "re-import", false);
            if (seconds < 0) return 1;
            day->reimports.push_back(seconds);
        }
    if (rounds > 0) {
        std::printf("re-import rounds:   %d\n", rounds);
        for (const auto& [day, name] : {std::pair{&ordinary, "ordinary"}, std::pair{&chosenDay, "chosen  "}})
            std::printf("%s re-import seconds min / median: %.3f / %.3f\n", name,
                        *std::min_element(day->reimports.begin(), day->reimports.end()), median(day->reimports));
        std::printf("chosen / ordinary re-import median: %.2f\n", median(chosenDay.reimports) / median(ordinary.reimports));
    }
    std::printf("peak memory MiB: %.1f\n", Bench::peakMemoryMiB());
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    evaluate = Bench::option(argc, argv, "evaluate", 1) != 0;
    const int rounds = static_cast<int>(Bench::option(argc, argv, "rounds", 1));
    std::printf("evaluation:      %s\n", evaluate ? "included" : "left out");
    QStringList files;
    for (const QString& argument : app.arguments().mid(1))
        if (!argument.startsWith("--")) files << argument;
    if (files.size() == 2) return realDay(files.at(0), files.at(1), rounds);
    if (!files.isEmpty()) {
        std::fprintf(stderr, "usage: bench_import [--employees=N] [--history=DAYS] [--overtime=N] [--save=FOLDER] [--evaluate=0] [--rounds=N] | --chosen=N [--overtime=N] [--rounds=N] [--save=FOLDER] | [--evaluate=0] [--rounds=N] DATABASE PUNCHFILE\n");
        return 2;
    }

    const int employees = static_cast<int>(Bench::option(argc, argv, "employees", 5000));
    const int history = static_cast<int>(Bench::option(argc, argv, "history", 0));
    const int overtime = static_cast<int>(Bench::option(argc, argv, "overtime", 50));
    const QString saveFolder = Bench::textOption(argc, argv, "save");
    if (const int chosen = static_cast<int>(Bench::option(argc, argv, "chosen", 0)); chosen > 0)
        return chosenDays(chosen, overtime, rounds, saveFolder);
    Bench::ScratchDatabase scratch;
    if (!scratch.ok()) {
        std::fprintf(stderr, "could not create the database: %s\n", qPrintable(scratch.error()));
        return 1;
    }
    Database db;
    if (!open(db, scratch.filePath())) return 1;
    QElapsedTimer setup;
    setup.start();
    if (!buildOrganisation(db, ordinaryCodes(employees), history)) return 1;
    const QString file = QDir(scratch.programFolder()).filePath(kDay.toString("yyyyMMdd") + ".txt");
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(punchFile(ordinaryCodes(employees), overtime)) < 0) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(file));
        return 1;
    }
    out.close();
    if (!saveFolder.isEmpty()) return saveDay(db, scratch.filePath(), file, saveFolder);
    std::printf("employees:       %d\n", employees);
    std::printf("history days:    %d\n", history);
    std::printf("punches before:  %lld\n", db.scalar("SELECT count(*) FROM Atte01").toLongLong());
    std::printf("setup seconds:   %.1f\n", setup.nsecsElapsed() / 1e9);

    const bool ok = timeRounds(db, file, rounds);
    std::printf("peak memory MiB: %.1f\n", Bench::peakMemoryMiB());
    db.close();
    return ok ? 0 : 1;
}
