#pragma once

#include "platform/core/Math.h"

#include <cstdint>

namespace platform {

/// A small generator that gives the same sequence for a seed on every machine. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : m_state(seed) {}

    /// The game's general-purpose generator, seeded by the engine. Main thread only.
    static Random& Shared();

    std::uint32_t Next();
    /// In [0, 1).
    float Value();
    float Range(float min, float max);
    /// In [min, end); `min` when that range is empty.
    int Range(int min, int end);
    bool Chance(float probability) { return Value() < probability; }
    vec2 InCircle();
    vec3 InSphere();
    vec3 OnSphere();

private:
    std::uint64_t m_state;
};

} // namespace platform
