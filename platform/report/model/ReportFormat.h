#pragma once
// How a value is shown in a report: ROC dates "yyy/mm/dd", times "hh:nn", Yes/No as a mark,
// numbers with a fixed count of decimals, hours as days.hours of an eight-hour day.
#include "platform/report/model/ReportValue.h"

#include <QString>

#include <optional>

namespace Report {

struct ValueFormat {
    enum class Kind { ByType, Roc, Date, Time, YesNo, Number, DaysHours, Text };
    Kind kind = Kind::ByType;
    int decimals = -1;  // Number: -1 shows whole numbers bare and others with up to two decimals
    bool blankZero = false;  // Number: 0 is shown as nothing
    QString yes = QStringLiteral("✓"), no;
};

// Reads a format name: "", "roc", "date", "time", "yesno", "yesno:是/否", "number", "number:2",
// "nonzero" (a number, 0 left blank), "dayshours", "text". nullopt for anything else.
std::optional<ValueFormat> parseValueFormat(const QString& spec);

QString formatValue(const Value& value, const ValueFormat& format);

}  // namespace Report
