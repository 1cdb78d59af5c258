/*
 * Holds the coast profile and the plant mixes that the scene builders share. Each mix is a fresh
 * vector for LevelBuilder::Scatter.
 */
#include "content/levels/places/Places.h"

namespace qv::content::places {

float WithCoast(float land, float inland) {
    constexpr float kBeach = 11;
    // The two branches meet at height 0 when inland is 11, so there is no step. At 0 the ground is
    // exactly at the water level, and more than 4 out to sea it drops faster. `land` counts only
    // above the beach: half of it at 22, all of it from 33.
    if (inland < kBeach)
        return Terrain::kWaterLevel * (1 - inland / kBeach) + std::min(inland + 4, 0.0f) * 0.06f;
    return land * glm::smoothstep(kBeach, kBeach + 22, inland);
}

std::vector<Prop> SummerTrees() {
    return {props::LeafyTree(0x4FAE3F), props::LeafyTree(0x78C23F), props::LeafyTree(0x3C9A4B),
            props::Poplar(0x8CCB45)};
}

std::vector<Prop> Pines() {
    return {props::Pine(0x2F8F56), props::Pine(0x3FA05A)};
}

std::vector<Prop> Bushes() {
    return {props::Bush(0x3F9E48), props::Bush(0x69B83F)};
}

std::vector<Prop> Rocks(Tint stone) {
    return {props::Rock(stone, 1), props::Rock(stone.Shaded(0.92f), 2), props::Rock(stone.Shaded(1.08f), 3)};
}

std::vector<Prop> MeadowPlants() {
    return {props::Tuft(0x4C9F3A),
            props::Tuft(0x8CC749),
            props::Tuft(0x5FB23F),
            props::Flowers(palette::kSnow),
            props::Flowers(palette::kYellow),
            props::Flowers(palette::kPink)};
}

} // namespace qv::content::places
