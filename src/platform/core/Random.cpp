/*
 * Derives every kind of random value from Next, so a seed fixes the whole sequence as long as the
 * calls and their order stay the same.
 */
#include "platform/core/Random.h"

#include "platform/core/RunLocal.h"

namespace platform {

Random& Random::Shared() {
    static RunLocal<Random> s_shared;
    return *s_shared;
}

// SplitMix64.
std::uint32_t Random::Next() {
    std::uint64_t mixed = m_state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return std::uint32_t((mixed ^ (mixed >> 31)) >> 32);
}

float Random::Value() {
    // 24 bits fit a float exactly, so the largest result stays below 1; all 32 could round up to
    // it.
    return float(Next() >> 8) / float(1 << 24);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int end) {
    if (end <= min)
        return min;
    // Widened first, since the span of two ints can overflow an int. For Range(1, 7), a draw of
    // 2^31 gives 6 / 2 = 3, hence 4.
    const auto span = std::uint64_t(std::int64_t(end) - min);
    return int(min + std::int64_t(Next() * span >> 32));
}

vec2 Random::InCircle() {
    for (;;) {
        // Braces fix the order of the draws, x before y. Points outside the circle are redrawn,
        // which keeps the spread even but makes the number of draws vary.
        const vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1)
            return point;
    }
}

vec3 Random::InSphere() {
    for (;;) {
        const vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SquaredLength(point) <= 1)
            return point;
    }
}

vec3 Random::OnSphere() {
    for (;;)
        if (const vec3 direction = Normalized(InSphere()); direction != vec3(0))
            return direction;
}

} // namespace platform
