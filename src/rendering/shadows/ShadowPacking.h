#pragma once

#include "rendering/shadows/ShadowCollector.h"

namespace qv {

/// Where each cascade lies in the shadow maps. Cascades that are drawn in the same frame steps share a texture, so that
/// it is cleared once.
struct ShadowPacking {
    using Variant = ShadowCollector::ShadowMapsVariant;

    static Variant ChooseVariant(int cascadeCount, const ShadowCollector::CascadeSkipParams& schedule);
    /// Enables the variant's global keyword and disables the others'.
    static void PublishKeyword(Variant variant);

    ShadowPacking(int cascadeCount, Variant variant);

    /// For each texture, how many cascades it holds across and up.
    std::vector<ivec2> mapCells;
    /// For each cascade, its texture and its area there in 0..1.
    std::array<int, ShadowCollector::kMaxCascades> mapOf{};
    std::array<Rect, ShadowCollector::kMaxCascades> areas;
};

} // namespace qv
