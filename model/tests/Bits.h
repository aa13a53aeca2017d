#pragma once
// What the model's tests share: the special doubles and a comparison that
// tells -0 from 0 and a value from its neighbour.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

namespace kvtest {

inline constexpr double Inf = std::numeric_limits<double>::infinity();
inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

inline void expectSameBits(double actual, double expected) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(actual), std::bit_cast<std::uint64_t>(expected))
        << "actual " << actual << ", expected " << expected;
}

}  // namespace kvtest
