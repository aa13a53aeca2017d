#pragma once
// Reading typed values off the front of a fuzzer's input, and the checks the
// fuzzers share. A fuzzer's input is short and arbitrary: whatever is missing
// reads as zero bytes.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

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
    std::string_view rest() const {
        return {reinterpret_cast<const char*>(data_ + pos_), size_ - pos_};
    }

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

}  // namespace kvfuzz
