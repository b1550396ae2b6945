#include "platform/values/DaysHours.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace DaysHours {

namespace {

// Amounts beyond this many days are no leave amount; they are held at the limit rather than
// overflowing the hours.
constexpr double kLargestDays = 1e15;

// The shortest decimal text that reads back as the same double, without an exponent.
std::string_view decimalText(double value, char (&buffer)[64])
{
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return error == std::errc() ? std::string_view(buffer, end - buffer) : std::string_view();
}

}  // namespace

long long tenthsOf(double daysHours)
{
    if (std::isnan(daysHours)) return 0;
    if (daysHours >= kLargestDays) return static_cast<long long>(kLargestDays) * 10;
    if (daysHours <= -kLargestDays) return -static_cast<long long>(kLargestDays) * 10;

    char buffer[64];
    std::string_view text = decimalText(daysHours, buffer);
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);

    long long tenths = 0;
    std::size_t i = 0;
    for (; i < text.size() && text[i] != '.'; ++i) tenths = tenths * 10 + (text[i] - '0');
    std::string_view fraction = i < text.size() ? text.substr(i + 1) : std::string_view();
    tenths = tenths * 10 + (fraction.empty() ? 0 : fraction.front() - '0');

    // What lies below the tenths decides the rounding: above a half up, below down, exactly a
    // half to the even neighbour.
    const std::string_view below = fraction.size() > 1 ? fraction.substr(1) : std::string_view();
    if (!below.empty()) {
        const bool moreThanFive = below.front() > '5' ||
                                  (below.front() == '5' && below.find_first_not_of('0', 1) != std::string_view::npos);
        const bool exactlyHalf = below.front() == '5' && !moreThanFive;
        if (moreThanFive || (exactlyHalf && tenths % 2 != 0)) ++tenths;
    }
    return negative ? -tenths : tenths;
}

long long toHours(double daysHours)
{
    const long long tenths = tenthsOf(daysHours);
    return tenths / 10 * kHoursPerDay + tenths % 10;  // C++ division truncates toward zero
}

long long toHours(const QVariant& stored)
{
    if (stored.isNull()) return 0;
    bool ok = false;
    const double amount = stored.toDouble(&ok);
    return ok ? toHours(amount) : 0;
}

double fromHours(long long hours)
{
    const long long tenths = hours / kHoursPerDay * 10 + hours % kHoursPerDay;
    // A correctly rounded division gives the double nearest to the decimal amount, the same
    // double that its text would read as.
    return static_cast<double>(tenths) / 10.0;
}

QString textOf(long long hours)
{
    const long long days = hours / kHoursPerDay;
    const long long rest = hours % kHoursPerDay;
    if (rest == 0) return QString::number(days);
    const QString sign = hours < 0 ? QStringLiteral("-") : QString();
    return QStringLiteral("%1%2.%3").arg(sign).arg(std::llabs(days)).arg(std::llabs(rest));
}

double minus(double a, double b) { return fromHours(toHours(a) - toHours(b)); }

bool isWellFormed(double daysHours)
{
    if (!std::isfinite(daysHours)) return false;
    char buffer[64];
    const std::string_view text = decimalText(daysHours, buffer);
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos) return true;
    return text.size() == point + 2 && text[point + 1] < '0' + kHoursPerDay;
}

}  // namespace DaysHours
