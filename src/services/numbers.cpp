#include "services/numbers.h"

#include <QString>

#include <cmath>
#include <string>

namespace {

// Past this an exponent cannot change the outcome for any text that fits in memory,
// and the sums with digit counts stay far inside long long.
constexpr long long kExponentCap = 100'000'000'000'000'000;

// The ASCII white space a pasted line can bring along.
bool IsBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
}
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The number as its decimal digits: the value is 0.digits x 10^point, with the sign.
struct Decimal {
    bool negative = false;
    std::string digits;  // every digit of the mantissa, as written
    long long point = 0; // how many of them stand left of the point, after the exponent
};

// Hand-written so that neither the locale nor Unicode digits can sneak in.
std::optional<Decimal> Scan(const QString &text)
{
    const qsizetype size = text.size();
    qsizetype i = 0;
    const auto at = [&](qsizetype k) { return k < size ? text.at(k).unicode() : char16_t(0); };

    while (IsBlank(at(i)))
        ++i;

    Decimal result;
    if (at(i) == u'-' || at(i) == u'+') {
        result.negative = at(i) == u'-';
        ++i;
    }

    for (; IsDigit(at(i)); ++i)
        result.digits += char(at(i));
    const long long integerDigits = static_cast<long long>(result.digits.size());
    if (at(i) == u'.') {
        ++i;
        for (; IsDigit(at(i)); ++i)
            result.digits += char(at(i));
    }
    if (result.digits.empty())
        return std::nullopt;

    long long exponent = 0;
    if (at(i) == u'e' || at(i) == u'E') {
        ++i;
        bool negativeExponent = false;
        if (at(i) == u'-' || at(i) == u'+') {
            negativeExponent = at(i) == u'-';
            ++i;
        }
        if (!IsDigit(at(i)))
            return std::nullopt;
        for (; IsDigit(at(i)); ++i) {
            if (exponent < kExponentCap)
                exponent = exponent * 10 + (at(i) - u'0');
        }
        if (negativeExponent)
            exponent = -exponent;
    }

    while (IsBlank(at(i)))
        ++i;
    if (i != size)
        return std::nullopt;

    result.point = integerDigits + exponent;
    return result;
}

enum class Fraction { BelowHalf, Half, AboveHalf };

} // namespace

double RoundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    // Not nearbyint: that follows whatever rounding mode the process happens to be in.
    const double below = std::floor(value);
    const double fraction = value - below; // exact for every finite double
    double result = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0))
        result = below + 1.0;
    return result == 0.0 ? std::copysign(0.0, value) : result;
}

bool IsNumeric(const QString &text)
{
    return Scan(text).has_value();
}

// Decided on the digits themselves: a double would round a long text before we do.
std::optional<std::int16_t> ToInteger(const QString &text)
{
    const std::optional<Decimal> decimal = Scan(text);
    if (!decimal)
        return std::nullopt;
    const std::string &digits = decimal->digits;
    const long long count = static_cast<long long>(digits.size());
    const auto digitAt = [&](long long k) { return k >= 0 && k < count ? digits[size_t(k)] - '0' : 0; };

    const long long first = static_cast<long long>(digits.find_first_not_of('0'));
    if (first == static_cast<long long>(std::string::npos))
        return std::int16_t(0);
    // Whole-number digits from the first significant one; six of them are out of range even
    // before rounding, and a number below a tenth rounds to 0.
    const long long wholeDigits = decimal->point - first;
    if (wholeDigits > 5)
        return std::nullopt;
    if (wholeDigits < 0)
        return std::int16_t(0);

    long whole = 0;
    for (long long k = first; k < decimal->point; ++k)
        whole = whole * 10 + digitAt(k);

    Fraction fraction = Fraction::BelowHalf;
    const int firstFractionDigit = digitAt(decimal->point);
    if (firstFractionDigit > 5) {
        fraction = Fraction::AboveHalf;
    } else if (firstFractionDigit == 5) {
        const bool moreAfter = decimal->point + 1 < count
            && digits.find_first_not_of('0', size_t(decimal->point + 1)) != std::string::npos;
        fraction = moreAfter ? Fraction::AboveHalf : Fraction::Half;
    }
    if (fraction == Fraction::AboveHalf || (fraction == Fraction::Half && whole % 2 != 0))
        ++whole;

    const long value = decimal->negative ? -whole : whole;
    if (value < -32768 || value > 32767)
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}
