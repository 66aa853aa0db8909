#pragma once

#include "base/numbers.h"

namespace brisvane {

/// xorshift64*. The server draws from the same generator, so seeds and the order of draws are part of the protocol.
class Rng {
public:
    explicit Rng(u64 seed) : state(seed != 0 ? seed : 0x9E3779B97F4A7C15) {}

    u64 next_u64() {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        return state * 0x2545F4914F6CDD1D;
    }

    /// The next value in [0, 1).
    float f32() { return static_cast<float>(next_u64() >> 40) * 0x1p-24f; }

    float range(float lo, float hi) { return lo + (hi - lo) * f32(); }

private:
    u64 state;
};

}  // namespace brisvane
