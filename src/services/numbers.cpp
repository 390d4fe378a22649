#include "services/numbers.h"

#include <QString>

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace {

// Beyond these decimal magnitudes the answer is known without parsing: far too big, or zero.
constexpr long long kHugeMagnitude = 10;
constexpr long long kTinyMagnitude = -10;
// Exponent digits past this no longer change the outcome; capping keeps the sums in range.
constexpr long long kExponentCap = 1'000'000'000;

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

struct Scanned {
    std::string clean;       // what from_chars reads: no blanks, no '+'
    bool isZero = true;      // no digit other than 0
    long long magnitude = 0; // when not zero, the value lies in [10^(magnitude-1), 10^magnitude)
};

// Hand-written so that neither the locale nor Unicode digits can sneak in.
std::optional<Scanned> Scan(const QString &text)
{
    const qsizetype size = text.size();
    qsizetype i = 0;
    const auto at = [&](qsizetype k) { return k < size ? text.at(k).unicode() : char16_t(0); };

    while (IsBlank(at(i)))
        ++i;

    Scanned result;
    if (at(i) == u'-') {
        result.clean += '-';
        ++i;
    } else if (at(i) == u'+') {
        ++i;
    }

    long long integerDigits = 0; // counted from the first non-zero one
    long long leadingFractionZeros = 0;
    bool anyDigit = false;
    for (; IsDigit(at(i)); ++i) {
        anyDigit = true;
        result.clean += char(at(i));
        if (at(i) != u'0')
            result.isZero = false;
        if (!result.isZero)
            ++integerDigits;
    }
    if (at(i) == u'.') {
        result.clean += '.';
        ++i;
        for (; IsDigit(at(i)); ++i) {
            anyDigit = true;
            result.clean += char(at(i));
            if (result.isZero && at(i) == u'0')
                ++leadingFractionZeros;
            else
                result.isZero = false;
        }
    }
    if (!anyDigit)
        return std::nullopt;

    long long exponent = 0;
    if (at(i) == u'e' || at(i) == u'E') {
        result.clean += 'e';
        ++i;
        bool negativeExponent = false;
        if (at(i) == u'-' || at(i) == u'+') {
            negativeExponent = at(i) == u'-';
            result.clean += char(at(i));
            ++i;
        }
        if (!IsDigit(at(i)))
            return std::nullopt;
        for (; IsDigit(at(i)); ++i) {
            result.clean += char(at(i));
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

    result.magnitude = (integerDigits > 0 ? integerDigits : -leadingFractionZeros) + exponent;
    return result;
}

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

std::optional<std::int16_t> ToInteger(const QString &text)
{
    const std::optional<Scanned> scanned = Scan(text);
    if (!scanned)
        return std::nullopt;
    if (scanned->isZero || scanned->magnitude < kTinyMagnitude)
        return std::int16_t(0);
    if (scanned->magnitude > kHugeMagnitude)
        return std::nullopt;

    double value = 0.0;
    const char *first = scanned->clean.data();
    const char *last = first + scanned->clean.size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last)
        return std::nullopt; // the magnitude checks above should make this unreachable

    const double rounded = RoundHalfEven(value);
    // Compare in double first: narrowing an out-of-range double is undefined.
    if (rounded < -32768.0 || rounded > 32767.0)
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}
