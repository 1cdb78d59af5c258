/*
 * Groups neighbouring cascades into shared textures and lays them out there. ChooseVariant turns a
 * skip schedule into a grouping and finds it in a table, whose keywords tell the shaders which
 * grouping is in force. The constructor goes the other way, from a variant to grids of cells and
 * areas.
 */
#include "rendering/shadows/ShadowPacking.h"

#include "platform/graphics/Graphics.h"

#include <algorithm>

namespace qv {
namespace {

using Variant = ShadowPacking::Variant;

// The constructor uses the variant's number as an index, so a row's place must equal its
// enumeration value.
struct VariantRow {
    Variant variant;
    std::array<int, ShadowCollector::kMaxCascades> mapOf;
    std::string_view keyword;
};

// In the order of the enumeration.
// clang-format off
constexpr VariantRow kVariants[] = {
    {Variant::One,     {0, 0, 0, 0}, ""},
    {Variant::Two0,    {0, 1, 1, 1}, "CUSTOM_SHADOW_MAPS_2_0"},
    {Variant::Two01,   {0, 0, 1, 1}, "CUSTOM_SHADOW_MAPS_2_01"},
    {Variant::Two012,  {0, 0, 0, 1}, "CUSTOM_SHADOW_MAPS_2_012"},
    {Variant::Three,   {0, 1, 2, 2}, "CUSTOM_SHADOW_MAPS_3"},
    {Variant::Three01, {0, 0, 1, 2}, "CUSTOM_SHADOW_MAPS_3_01"},
    {Variant::Three12, {0, 1, 1, 2}, "CUSTOM_SHADOW_MAPS_3_12"},
    {Variant::Four,    {0, 1, 2, 3}, "CUSTOM_SHADOW_MAPS_4"},
};
// clang-format on

} // namespace

Variant ShadowPacking::ChooseVariant(int cascadeCount, const ShadowCollector::CascadeSkipParams& schedule) {
    const auto [count1, count2, count3, offset2, offset3] = schedule;
    // Whether each cascade joins the one before. The last one's offset does not count when no cascade skips at all.
    const bool joins1 = count1 == 0;
    const bool joins2 = count2 == count1 && (offset2 == 0 || (cascadeCount == 3 && joins1));
    const bool joins3 = count3 == count2 && (offset3 == offset2 || (joins1 && joins2));

    std::array<int, ShadowCollector::kMaxCascades> mapOf{};
    const bool joins[] = {true, joins1, joins2, joins3};
    // Cascades past the count stay on the last map, which is how the rows are padded. Two cascades
    // with a count1 of 1 give 0, 1, 1, 1, which is Two0.
    for (int cascade = 1; cascade < ShadowCollector::kMaxCascades; ++cascade)
        mapOf[cascade] = mapOf[cascade - 1] + (cascade < cascadeCount && !joins[cascade]);
    // Three joins, each made or not, allow eight sequences, and the table has a row for each, so
    // the search succeeds.
    return std::ranges::find(kVariants, mapOf, &VariantRow::mapOf)->variant;
}

void ShadowPacking::PublishKeyword(Variant variant) {
    for (const VariantRow& row : kVariants)
        if (!row.keyword.empty())
            Graphics::Globals().SetKeyword(row.keyword, row.variant == variant);
}

ShadowPacking::ShadowPacking(int cascadeCount, Variant variant) : mapOf(kVariants[int(variant)].mapOf) {
    for (int first = 0; first < cascadeCount;) {
        // Map numbers never fall along the cascades, so those of one map are neighbours and start
        // at `first`.
        const int held = int(std::count(mapOf.begin(), mapOf.begin() + cascadeCount, mapOf[first]));
        const ivec2 cells = held == 4 ? ivec2(2, 2) : ivec2(held, 1);
        mapCells.push_back(cells);
        for (int i = 0; i < held; ++i) {
            const vec2 cell(i % cells.x, i / cells.x);
            // In a 2 x 2 map, cascade i = 3 has cell (1, 1) and the area from 0.5 to 1 both ways.
            // With three in a row, i = 1 spans 1/3 to 2/3 across and the full height.
            areas[first + i] = {cell / vec2(cells), (cell + 1.0f) / vec2(cells)};
        }
        first += held;
    }
}

} // namespace qv
