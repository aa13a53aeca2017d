// The number-reading rule on arbitrary bytes, and the text of any finite
// double read back. Runs under AddressSanitizer and UBSan, so a crash or any
// undefined behaviour is a finding as well as a broken property.

#include <cmath>
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "NumberText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kvfuzz::Input in(data, size);

    // Text as a user may type it: the whole input.
    const double typed = kv::readNumber(in.rest());
    if (std::isnan(typed)) kvfuzz::fail("readNumber gave NaN, which no text is");
    kvfuzz::readsBackRounded(typed);

    // A double of any bit pattern.
    const double x = in.bits();
    kvfuzz::readsBackRounded(x);

    // The chart labels' text, under a decimal sign taken from the input.
    const std::uint8_t signLength = in.byte() % 4;
    const std::string sign(in.rest().substr(0, signLength));
    (void)kv::regionalText(x, sign);
    (void)kv::regionalText(typed, sign);
    return 0;
}
