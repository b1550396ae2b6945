#pragma once
// The import of one day's punch file, as the attendance window's "讀取記錄" runs it: the whole
// file is read and checked first, then the replacing of the day, the staging and keeping of the
// punches, the overtime and the day's evaluation are written in one transaction, or nothing is.
// The caller asks the replace question and shows the outcome; this class shows nothing.
#include "attendance/engine/DayEvaluator.h"

#include <QDate>
#include <QString>
#include <functional>

class Database;

struct PunchImportOutcome : Outcome {
    enum class Result {
        Imported,  // the day is in; SuccessMessage() is what the window shows
        Declined,  // the replace question was answered No: nothing changed, nothing to show
        Failed,    // nothing changed; not ok, the message is the failure's description
    };
    Result result = Result::Failed;
    QDate day;  // valid once the file name has given it
    bool replaced = false;
    int lines = 0;         // lines of the file
    int punches = 0;       // card punches staged and kept
    int overtimeRows = 0;  // Over01 rows derived from function-key punches
    int employees = 0;     // employees evaluated
    int exceptions = 0;    // exception rows of the day

    // The day as yyyy/MM/dd followed by "資料已轉入成功!!".
    QString SuccessMessage() const;
};

class PunchImport {
public:
    // The progress bar's range while an import runs; the first report (0) is when the bar is shown.
    static constexpr int kProgressMax = 110;
    static inline const QString kReplaceQuestion = QStringLiteral("這一天的資料已經轉入,是否要取代掉?");

    // Asked when the day is already in (punches or attendance rows of it exist); true for Yes.
    // Without one the answer is No.
    using ReplaceQuestion = std::function<bool()>;
    // The progress bar's new value, 0 to kProgressMax.
    using Progress = std::function<void(int value)>;
    // The day's evaluation at the end of the import; it runs inside the import's transaction.
    using Evaluation = std::function<EvaluationOutcome(const QDate& day, const EvaluationProgress& progress)>;

    explicit PunchImport(Database& db);
    PunchImport(Database& db, Evaluation evaluate);

    PunchImportOutcome Run(const QString& filePath, const ReplaceQuestion& askReplace, const Progress& progress = {});

private:
    Database& m_db;
    Evaluation m_evaluate;
};
