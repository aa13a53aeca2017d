// The number-reading rule on arbitrary bytes, and the text of any finite
// double read back. Runs under AddressSanitizer and UBSan, so a crash or any
// undefined behaviour is a finding as well as a broken property.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzInput.h"
#include "Module1.h"
#include "NumberText.h"

namespace {

// x to 15 significant digits, by the C library's correctly rounded printf and
// strtod (the fuzzer runs in the "C" locale): another path than the one under
// test. Rounded up, the values next to the largest double would overflow; the
// text keeps the largest 15-digit value that stays finite instead.
double roundedTo15(double x) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", x);
    const double r = std::strtod(buf, nullptr);
    if (std::isinf(r)) return std::copysign(1.79769313486231e308, x);
    return r;
}

std::string show(double x) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", x);
    return buf;
}

void readsBackRounded(double x) {
    if (!std::isfinite(x)) return;
    const std::string text = kv::Num_Str(x);
    const double back = kv::readNumber(text);
    const double want = roundedTo15(x);
    if (back != want)
        kvfuzz::fail("Num_Str(" + show(x) + ") = \"" + text + "\" reads back as " + show(back) + ", not " +
                     show(want));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kvfuzz::Input in(data, size);

    // Text as a user may type it: the whole input.
    const double typed = kv::readNumber(in.rest());
    if (std::isnan(typed)) kvfuzz::fail("readNumber gave NaN, which no text is");
    readsBackRounded(typed);

    // A double of any bit pattern.
    const double x = in.bits();
    readsBackRounded(x);

    // The chart labels' text, under a decimal sign taken from the input.
    const std::uint8_t signLength = in.byte() % 4;
    const std::string sign(in.rest().substr(0, signLength));
    (void)kv::regionalText(x, sign);
    (void)kv::regionalText(typed, sign);
    return 0;
}
