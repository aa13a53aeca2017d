#pragma once
#include <cstdint>

namespace kv {

// Single-precision values in [0, 1), the same sequence in every run.
class PseudoRandom {
public:
    float next();

private:
    std::uint32_t state_ = 0x50000u;
};

}  // namespace kv
