#pragma once
// Service periods are stored as month counts and edited as years plus months; these are the
// conversions between the two, on the texts the fields hold.
#include <QString>

namespace ServicePeriod {

inline constexpr int kMinMonths = -32768;
inline constexpr int kMaxMonths = 32767;

// The number a text begins with: leading blanks skipped, an optional sign, digits with an
// optional decimal point; 0 when the text does not begin with a number.
double leadingNumber(const QString& text);
// To the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double value);

// The month count of a years field and a months field, clamped to the whole-number range the
// month columns hold.
int monthsOf(const QString& yearsText, const QString& monthsText);

struct YearsAndMonths {
    QString years;
    QString months;
};
// How a month count is shown as years and months: "0" and "0" for an empty text or a count of 0
// or less, otherwise the whole years and the months left over.
YearsAndMonths split(const QString& monthCountText);
// Whether a month count's text is one that split() always writes back ("0" and "0"), even while
// the years and months fields themselves are writing the count.
bool showsZero(const QString& monthCountText);

}  // namespace ServicePeriod
