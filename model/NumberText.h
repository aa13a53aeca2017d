#pragma once
// Conversions between numbers and text. None of them depends on the C
// library's locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kv {

// Point as decimal sign, a blank before a value that is not negative, no zero
// before the point of a fraction, at most 15 significant digits, rounded,
// no trailing zeros: 12 -> " 12", 0.925 -> " .925", -0.5 -> "-.5".
// Exponent form where a fixed form would need more than 15 digits before the
// point, or below 0.0001: 1e20 -> " 1E+20", 1.5e-5 -> " 1.5E-05".
// Every text of a finite value reads back through readNumber as that value
// rounded to 15 digits (the few just below the largest double are cut rather
// than rounded up, so that they stay finite). Infinities and NaN give " Inf",
// "-Inf", " NaN", which are not numbers to readNumber.
std::string invariantText(double x);

// As the user's regional settings write it: the given decimal sign, no leading
// blank, a zero before the decimal sign: 0.6 -> "0,6" with decimalSign ",".
// Otherwise as invariantText ("Inf", "-Inf", "NaN" without the blank). An
// empty decimalSign writes a point.
std::string regionalText(double x, std::string_view decimalSign);

// Blanks, tabs, line feeds and carriage returns are ignored anywhere, also
// between digits; then sign, digits with at most one point and an optional
// exponent (E or e, optional sign, digits), read as far as they form a
// number; the rest is ignored. An exponent without digits is not part of the
// number: "1e" and "1e+" read as 1. No number ("", "abc", ".", "-") reads as
// 0. A number beyond the range of a double reads as +/-infinity (callers that
// must refuse it test with std::isfinite); one too small for a double reads
// as a denormal or as 0 with its sign.
double readNumber(std::string_view text);

// To the nearest whole number, a half to the even neighbour.
double roundHalfEven(double x);
// The same, held in 16 signed bits; empty when it does not fit.
std::optional<std::int16_t> toInt16HalfEven(double x);
// Down toward minus infinity.
double roundDown(double x);

}  // namespace kv
