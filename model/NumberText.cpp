#include "NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace kv {

namespace {

// Largest number of significant digits a text carries.
constexpr int Digits = 15;

// A finite nonzero value rounded to Digits significant digits:
// d1.d2d3... x 10^exp10, the digits without trailing zeros.
struct Rounded {
    bool negative = false;
    std::string digits;
    int exp10 = 0;
};

Rounded roundToDigits(double x) {
    // Scientific form with Digits - 1 places after the point rounds
    // correctly from the exact binary value: "-d.ddddddddddddddde+XX".
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, Digits - 1);
    const std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));

    Rounded r;
    std::size_t i = 0;
    if (text[i] == '-') {
        r.negative = true;
        ++i;
    }
    const std::size_t e = text.find('e', i);
    for (std::size_t j = i; j < e; ++j)
        if (text[j] != '.') r.digits += text[j];
    while (r.digits.size() > 1 && r.digits.back() == '0') r.digits.pop_back();

    std::size_t expStart = e + 1;
    if (text[expStart] == '+') ++expStart;
    std::from_chars(text.data() + expStart, text.data() + text.size(), r.exp10);

    // Rounded up, the values next to the largest double would read back as
    // infinity; they keep the largest 15-digit mantissa that stays finite.
    constexpr std::string_view TopDigits = "179769313486231";
    if (r.exp10 == 308 && r.digits > TopDigits) r.digits = TopDigits;
    return r;
}

// Positional or exponent form of a rounded value, without its sign. The
// exponent form takes over where a fixed form would need more than Digits
// digits before the point, or for a magnitude below 0.0001.
std::string unsignedText(const Rounded& r, std::string_view point, bool zeroBeforePoint) {
    const int n = static_cast<int>(r.digits.size());
    std::string out;
    if (r.exp10 < -4 || r.exp10 >= Digits) {
        out += r.digits[0];
        if (n > 1) {
            out += point;
            out.append(r.digits, 1);
        }
        const int e = r.exp10 < 0 ? -r.exp10 : r.exp10;
        out += r.exp10 < 0 ? "E-" : "E+";
        if (e < 10) out += '0';
        out += std::to_string(e);
    } else if (r.exp10 >= 0) {
        const int whole = r.exp10 + 1;
        if (n <= whole) {
            out = r.digits;
            out.append(static_cast<std::size_t>(whole - n), '0');
        } else {
            out.assign(r.digits, 0, static_cast<std::size_t>(whole));
            out += point;
            out.append(r.digits, static_cast<std::size_t>(whole));
        }
    } else {
        if (zeroBeforePoint) out += '0';
        out += point;
        out.append(static_cast<std::size_t>(-r.exp10 - 1), '0');
        out += r.digits;
    }
    return out;
}

// Infinities and NaN are no numbers a reader takes back; they are named.
std::string nonFiniteText(double x) {
    if (std::isnan(x)) return "NaN";
    return x < 0 ? "-Inf" : "Inf";
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string invariantText(double x) {
    if (x == 0) return " 0";  // also for -0, which is not negative
    if (!std::isfinite(x)) return (x < 0 ? "" : " ") + nonFiniteText(x);
    const Rounded r = roundToDigits(x);
    return (r.negative ? "-" : " ") + unsignedText(r, ".", false);
}

std::string regionalText(double x, std::string_view decimalSign) {
    if (x == 0) return "0";
    if (!std::isfinite(x)) return nonFiniteText(x);
    // Without a decimal sign the digits of a fraction would run together.
    const std::string_view point = decimalSign.empty() ? std::string_view(".") : decimalSign;
    const Rounded r = roundToDigits(x);
    return (r.negative ? "-" : "") + unsignedText(r, point, true);
}

double readNumber(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (const char c : text)
        if (!isBlank(c)) s += c;

    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }

    // All mantissa digits, without the point; value = digits x 10^scale.
    std::string digits;
    long long scale = 0;
    bool point = false;
    for (; i < s.size(); ++i) {
        if (isDigit(s[i])) {
            digits += s[i];
            if (point) --scale;
        } else if (s[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits.empty()) return 0;

    // The exponent counts only with at least one digit: "1e" and "1e+" read
    // as 1. A huge exponent saturates; it is far beyond any double either way.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            expNegative = s[j] == '-';
            ++j;
        }
        if (j < s.size() && isDigit(s[j])) {
            long long e = 0;
            for (; j < s.size() && isDigit(s[j]); ++j)
                if (e < 1'000'000'000) e = e * 10 + (s[j] - '0');
            scale += expNegative ? -e : e;
        }
    }

    const double zero = negative ? -0.0 : 0.0;
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return zero;
    const std::size_t last = digits.find_last_not_of('0');
    scale += static_cast<long long>(digits.size() - 1 - last);
    digits = digits.substr(first, last - first + 1);

    // Decimal exponent of the leading digit: the value lies in
    // [10^lead, 10^(lead+1)).
    const long long lead = static_cast<long long>(digits.size()) - 1 + scale;
    const double inf =
        negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    if (lead > 309) return inf;
    if (lead < -330) return zero;

    const std::string canonical = digits + "e" + std::to_string(scale);
    double value = 0;
    const auto res = std::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
    if (res.ec == std::errc::result_out_of_range)
        return lead >= 0 ? inf : zero;  // the value is left unset then
    if (res.ec != std::errc()) return zero;
    return negative ? -value : value;
}

double roundHalfEven(double x) {
    // x - trunc(x) is exact, and so is x / 2 for a value with a half.
    if (std::fabs(x - std::trunc(x)) == 0.5) return 2.0 * std::round(x / 2.0);
    return std::round(x);
}

std::optional<std::int16_t> toInt16HalfEven(double x) {
    const double r = roundHalfEven(x);
    if (!(r >= std::numeric_limits<std::int16_t>::min() && r <= std::numeric_limits<std::int16_t>::max()))
        return std::nullopt;  // also NaN
    return static_cast<std::int16_t>(r);
}

double roundDown(double x) { return std::floor(x); }

}  // namespace kv
