#pragma once

#include "platform/core/Random.h"

namespace qv::Utils {

struct RangedFloat {
    float minValue = 0;
    float maxValue = 0;

    float GetRandom() const { return Random::Shared().Range(minValue, maxValue); }
};

/// Declared beside a `RangedFloat` field: the bounds within which content sets its two values.
struct MinMaxRangeAttribute {
    float Min = 0;
    float Max = 0;
};

} // namespace qv::Utils
