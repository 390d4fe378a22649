#pragma once

#include <cstdint>
#include <optional>

class QString;

// Rounds to the nearest whole number, halves to the even one (2.5 -> 2, 3.5 -> 4, -0.5 -> -0).
double RoundHalfEven(double value);

// Whether the text reads as a plain decimal number: optional white space, an optional sign,
// digits with at most one decimal point, an optional exponent, optional white space.
bool IsNumeric(const QString &text);

// The number the text denotes, rounded half to even; empty when the text is no number
// or the rounded value lies outside -32768..32767. Exact for any number of digits.
std::optional<std::int16_t> ToInteger(const QString &text);
