#pragma once
// Conversions between numbers and text. None of them depends on the C
// library's locale.

#include <optional>
#include <cstdint>
#include <string>
#include <string_view>

namespace kv {

// Point as decimal sign, a blank before a value that is not negative, no zero
// before the point of a fraction, at most 15 significant digits, rounded,
// no trailing zeros: 12 -> " 12", 0.925 -> " .925", -0.5 -> "-.5".
std::string invariantText(double x);

// As the user's regional settings write it: the given decimal sign, no leading
// blank, a zero before the decimal sign: 0.6 -> "0,6" with decimalSign ",".
std::string regionalText(double x, std::string_view decimalSign);

// Blanks, tabs and line feeds are ignored anywhere; then sign, digits with at
// most one point and an optional exponent, read as far as they form a number.
// No number reads as 0. A number beyond the range of a double reads as
// +/-infinity (callers that must refuse it test with std::isfinite).
double readNumber(std::string_view text);

// To the nearest whole number, a half to the even neighbour.
double roundHalfEven(double x);
// The same, held in 16 signed bits; empty when it does not fit.
std::optional<std::int16_t> toInt16HalfEven(double x);
// Down toward minus infinity.
double roundDown(double x);

}  // namespace kv
