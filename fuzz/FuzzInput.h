#pragma once
// Reading typed values off the front of a fuzzer's input, and the checks the
// fuzzers share. A fuzzer's input is short and arbitrary: whatever is missing
// reads as zero bytes.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "Module1.h"
#include "NumberText.h"

namespace kvfuzz {

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    // Any bit pattern: NaNs, infinities, denormals and the largest values
    // come up as often as ordinary ones.
    double bits() {
        std::uint64_t u = 0;
        take(&u, sizeof u);
        double d;
        std::memcpy(&d, &u, sizeof d);
        return d;
    }

    std::uint8_t byte() {
        std::uint8_t b = 0;
        take(&b, 1);
        return b;
    }

    // The rest of the input, as text.
    std::string_view rest() const { return {reinterpret_cast<const char*>(data_ + pos_), size_ - pos_}; }

private:
    void take(void* out, std::size_t n) {
        const std::size_t k = n < size_ - pos_ ? n : size_ - pos_;
        if (k) std::memcpy(out, data_ + pos_, k);
        pos_ += k;
    }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// A broken property is a finding: say what broke and abort, so that the
// fuzzer keeps the input.
[[noreturn]] inline void fail(const std::string& what) {
    std::fprintf(stderr, "property broken: %s\n", what.c_str());
    std::abort();
}

// x to 15 significant digits, by the C library's correctly rounded printf and
// strtod (the fuzzers run in the "C" locale): another path than the one under
// test. Rounded up, the values next to the largest double would overflow; the
// text keeps the largest 15-digit value that stays finite instead.
inline double roundedTo15(double x) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", x);
    const double r = std::strtod(buf, nullptr);
    if (std::isinf(r)) return std::copysign(1.79769313486231e308, x);
    return r;
}

inline std::string show(double x) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", x);
    return buf;
}

// The text that boxes and readings show for a finite x reads back as x to 15
// digits, as the windows rely on when they read their boxes back.
inline void readsBackRounded(double x) {
    if (!std::isfinite(x)) return;
    const std::string text = kv::Num_Str(x);
    const double back = kv::readNumber(text);
    const double want = roundedTo15(x);
    if (back != want)
        fail("Num_Str(" + show(x) + ") = \"" + text + "\" reads back as " + show(back) + ", not " +
             show(want));
}

}  // namespace kvfuzz
