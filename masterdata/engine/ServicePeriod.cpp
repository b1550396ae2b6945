/*
 * Reads the number a field's text begins with, rounds it half to even and clamps it into the month
 * columns' range. monthsOf joins a years field and a months field into one count; split and
 * showsZero turn a count back into the two fields.
 */
#include "masterdata/engine/ServicePeriod.h"

#include <algorithm>
#include <cmath>

namespace ServicePeriod {

double leadingNumber(const QString& text)
{
    int i = 0;
    const int n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t')) ++i;
    const int start = i;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) ++i;
    const int digitsStart = i;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) ++i;
    int digits = i - digitsStart;
    if (i < n && text[i] == u'.') {
        ++i;
        const int fractionStart = i;
        while (i < n && text[i].isDigit() && text[i].unicode() < 128) ++i;
        digits += i - fractionStart;
    }
    // A sign or point without any digit, such as "-" or "+.", counts as no number.
    if (digits == 0) return 0;
    bool ok = false;
    const double value = text.mid(start, i - start).toDouble(&ok);
    return ok ? value : 0;
}

double roundHalfEven(double value)
{
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction < 0.5) return floor;
    if (fraction > 0.5) return floor + 1;
    // A tie goes to the even neighbour; fmod keeps the sign, so for -2.5 the floor -3 gives -1 and
    // the result is -2.
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

static int clampToMonths(double value)
{
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp(value, double(kMinMonths), double(kMaxMonths)));
}

int monthsOf(const QString& yearsText, const QString& monthsText)
{
    // Years "1.5" and months "3" give 18 + 3 = 21; years "0.125" alone give 1.5, which rounds to
    // 2.
    return clampToMonths(roundHalfEven(leadingNumber(yearsText) * 12 + leadingNumber(monthsText)));
}

bool showsZero(const QString& monthCountText)
{
    return monthCountText.isEmpty() || leadingNumber(monthCountText) <= 0;
}

YearsAndMonths split(const QString& monthCountText)
{
    if (showsZero(monthCountText)) return {QStringLiteral("0"), QStringLiteral("0")};
    // "25.5" rounds to 26, shown as 2 years and 2 months.
    const int months = clampToMonths(roundHalfEven(leadingNumber(monthCountText)));
    return {QString::number(months / 12), QString::number(months % 12)};
}

}  // namespace ServicePeriod
