/*
 * Reaches the numbered fields of a level by index and counts the cascades in use. An index outside
 * the array makes `at` throw.
 */
#include "rendering/shadows/ShadowCollector.h"

namespace qv {

float ShadowCollector::LOD::Range(int cascade) const {
    return std::array{shadowRange0, shadowRange1, shadowRange2, shadowRange3}.at(cascade);
}

mat4& ShadowCollector::LOD::RangeProjection(int cascade) {
    // The array holds pointers, so the reference returned leads into this level and outlives the
    // temporary array.
    return *std::array{&cameraShadowsRangeProjectionMatrix0, &cameraShadowsRangeProjectionMatrix1,
                       &cameraShadowsRangeProjectionMatrix2, &cameraShadowsRangeProjectionMatrix3}
                .at(cascade);
}

ShadowCollector::ShadowVolume& ShadowCollector::LOD::Correction(int cascade) {
    return *std::array{&shadowVolumeCorrection0, &shadowVolumeCorrection1, &shadowVolumeCorrection2,
                       &shadowVolumeCorrection3}
                .at(cascade);
}

const ShadowCollector::CascadeSkipParams& ShadowCollector::LOD::Schedule(CascadeSkipMode mode) const {
    return *std::array{&cascadeRegularSkipParams, &cascadeFastSkipParams, &cascadeUltraFastSkipParams}.at(int(mode));
}

int ShadowCollector::LOD::CountCascades() const {
    int count = 1;
    // Ranges 10, 30, 30, 80 give 2: the third does not rise, so the fourth is never looked at.
    // Testing the count first keeps Range from being asked for a fifth.
    while (count < kMaxCascades && Range(count - 1) < Range(count))
        ++count;
    return count;
}

} // namespace qv
