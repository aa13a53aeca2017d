#include "PseudoRandom.h"

namespace kv {

namespace {
// A full-period linear congruential generator modulo 2^24: the multiplier is
// 1 mod 4 and the increment odd.
constexpr std::uint32_t Multiplier = 1664525u;
constexpr std::uint32_t Increment = 1013904223u;
constexpr std::uint32_t Mask = (1u << 24) - 1;
}  // namespace

float PseudoRandom::next() {
    state_ = (state_ * Multiplier + Increment) & Mask;
    // A 24-bit whole number fits a float exactly, so the quotient stays below 1.
    return static_cast<float>(state_) / 16777216.0f;
}

}  // namespace kv
