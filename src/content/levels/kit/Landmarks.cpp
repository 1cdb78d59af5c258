/*
 * Builds the large props that stand out in a level, each function but WindmillSails returning a
 * new Prop by value. Harden is not always the last call, so moving a shape across it changes what
 * the prop holds when it runs. Temple sets out its ring with Column. WindmillSails returns a bare
 * Model, since Windmill leaves the moving part out.
 */
#include "content/levels/kit/Landmarks.h"

#include "content/models/Palette.h"

namespace qv::content::props {

using namespace palette;

Prop Lighthouse() {
    constexpr int kBands = 5;
    constexpr float kBand = 3.2f;
    constexpr float kGallery = kBands * kBand;
    Prop tower;
    tower.needsLevelGround = true;
    for (int band = 0; band < kBands; ++band) {
        // Each band's top radius is the bottom radius of the next, so they join without a step: 4
        // to 3.74, 3.74 to 3.48, and so on to 2.7 under the gallery.
        const float radius = 4 - 0.26f * float(band);
        tower.body.Cone(kUp * kBand * float(band), kUp * kBand * float(band + 1), radius, band % 2 ? kRed : kSnow, 10,
                        radius - 0.26f);
        tower.body.Open(kUp).Open(-kUp);
    }
    tower.body.Cylinder({0, kGallery - 0.4f, 0}, {0, kGallery, 0}, 4.6f, kIron, 10);
    tower.body.Cylinder({0, kGallery, 0}, {0, kGallery + 3.2f, 0}, 1.7f, 0xFFE98A).Open(kUp).Open(-kUp);
    tower.body.Cone({0, kGallery + 3.2f, 0}, {0, kGallery + 5.2f, 0}, 2.4f, kRed);
    // At z = 4.45 the ladder clears the foot, whose radius is 4, and still meets the gallery,
    // whose radius is 4.6.
    tower.Harden().Ladder({0, 0, 4.45f}, kGallery);
    tower.trim.Beam({0.65f, kGallery, 1.57f}, {0.65f, kGallery + 3.2f, 1.57f}, 0.14f, kIron).Around(8);
    // The door leans with the wall, which comes in by 0.26 over a height of 3.2, about 4.6
    // degrees.
    tower.trim.Panel({0, 1.4f, -3.85f}, {1.5f, 2.8f}, kNavy).Turn(-4.5f, 180, 0);
    tower.loot = {{0, kGallery, -3}};
    return tower;
}

Prop Windmill() {
    Prop mill;
    mill.needsLevelGround = true;
    mill.body.Cone({}, {0, 1.4f, 0}, 4.5f, 0x9C9488, 8, 4.4f).Open(-kUp);
    mill.body.Cone({0, 1.4f, 0}, {0, 11, 0}, 4.2f, kSnow, 8, 2.8f).Open(-kUp).Open(kUp);
    mill.body.Lathe({0, 11, 0}, {{3.3f, 0}, {2.6f, 2}, {0, 3.6f}}, 0xC8503C);
    mill.Harden();
    mill.trim.Box({0, 1.5f, 3.9f}, {1.7f, 3, 0.7f}, kLeather);
    mill.trim.Box({0, 6.6f, 3.1f}, {1, 1.3f, 0.4f}, kDenim).Around(4);
    return mill;
}

// Built around the origin with z as the axle, so a turn about z spins it in place. That is why
// Around takes kForward here instead of its usual upright axis.
Model WindmillSails() {
    Model sails;
    sails.Cylinder({0, 0, -1.2f}, {0, 0, 0.8f}, 0.5f, kLeather, 6);
    sails.Beam({0, 0, 0.5f}, {0, 8, 0.5f}, 0.26f, kLeather).Around(4, kForward);
    sails.Box({0.95f, 4.9f, 0.5f}, {1.7f, 6, 0.08f}, 0xFFEBC2).Around(4, kForward);
    return sails;
}

Prop RadioMast() {
    constexpr int kSections = 4;
    constexpr float kSection = 6;
    // Gives one corner of the mast at a level. The half width shrinks from 2.2 at level 0 to 0.2
    // at level 4, y = 24; a fifth section would need level 5, where it is -0.3 and the legs would
    // cross.
    const auto corner = [](int level) {
        const float half = 2.2f - 0.5f * float(level);
        return vec3(half, kSection * float(level), half);
    };
    Prop mast;
    mast.needsLevelGround = true;
    for (int level = 0; level < kSections; ++level) {
        const Tint color = level % 2 ? kRed : kSnow;
        mast.body.Beam(corner(level), corner(level + 1), 0.3f, color).Around(4);
        // Negating x aims the brace at the neighbouring corner one level up, so it runs diagonally
        // across a face, and Around(4) braces all four faces.
        mast.trim.Beam(corner(level), corner(level + 1) * vec3(-1, 1, 1), 0.14f, color).Around(4);
        // Runs once, while the mast holds just its lowest section; the upper sections and the dish
        // are added afterwards.
        if (level == 0)
            mast.Harden();
    }
    mast.body.Cone({0, 16, 2}, {0, 15.8f, 0.9f}, 1.7f, kSilver);
    return mast;
}

Prop Silo(Tint roof) {
    Prop silo;
    silo.needsLevelGround = true;
    silo.body.Cylinder({}, {0, 11, 0}, 3, kSilver, 10).Open(kUp).Open(-kUp);
    silo.body.Dome({0, 11, 0}, {3.2f, 2.4f, 3.2f}, roof, 10);
    silo.trim.Cylinder({0, 2.5f, 0}, {0, 2.8f, 0}, 3.06f, kSteel, 10).Open(kUp).Open(-kUp).Repeat(3, {0, 3, 0});
    return silo.Harden();
}

Prop Fountain() {
    constexpr Tint kMarble = 0xE6DDCB;
    constexpr Tint kWater = 0x59C8EE;
    Prop fountain;
    fountain.body.Ring({0, 0.35f, 0}, 3.3f, 0.8f, kMarble).Open(-kUp);
    fountain.body.Disc({0, 0.5f, 0}, 3, kWater).Turn(-90, 0, 0);
    fountain.body.Lathe({}, {{0.8f, 0.4f}, {0.4f, 1.9f}, {1.5f, 2.4f}}, kMarble, 6).Open(-kUp);
    fountain.Harden();
    // Lies 0.03 above the rim of the bowl at 2.4, so the water is not hidden by the marble.
    fountain.trim.Disc({0, 2.43f, 0}, 1.3f, kWater, 6).Turn(-90, 0, 0);
    fountain.body.Lathe({0, 2.4f, 0}, {{0.3f, 0}, {0.18f, 0.8f}, {0.4f, 1.1f}, {0, 1.5f}}, kMarble, 5);
    return fountain;
}

Prop Column(Tint stone, float height) {
    constexpr float kWholeColumn = 6;
    Prop column;
    column.body.Cone({0, -0.4f, 0}, {0, height, 0}, 0.7f, stone, 6, 0.6f).Open(-kUp);
    column.trim.Box({0, 0.15f, 0}, {1.7f, 0.7f, 1.7f}, stone.Shaded(0.9f)).Open(-kUp);
    // A shorter column gets no capital and so looks broken off: 6 has one, 4.8 does not.
    if (height >= kWholeColumn)
        column.body.Taper({0, height + 0.25f, 0}, {1.2f, 0.5f, 1.2f}, vec2(1.4f), stone.Shaded(0.92f));
    return column.Solid({0, height / 2, 0}, {1.1f, height, 1.1f});
}

Prop Temple(Tint stone) {
    constexpr float kFloor = 0.6f;
    // Lintels join columns 0 to 1 and 4 to 5, so those four heights must stay at 6. Their capitals
    // end 6.5 above the floor, and a lintel 1.1 thick centred at 7 starts at 6.45, sunk slightly
    // into them.
    constexpr float kHeights[] = {6, 6, 2.2f, 4.1f, 6, 6, 1.3f, 6, 3, 4.8f};
    Prop temple;
    temple.needsLevelGround = true;
    temple.body.Cylinder({}, {0, kFloor / 2, 0}, 11, stone.Shaded(0.85f), 10).Open(-kUp);
    temple.body.Cylinder({}, {0, kFloor, 0}, 10, stone.Shaded(0.94f), 10).Open(-kUp);
    temple.Harden();
    // Ten feet at 36 degree steps, the first at 18, on a circle of radius 8.4 at floor level.
    const auto foot = [&](int index) { return FromEuler(0, 36 * float(index) + 18, 0) * vec3(0, kFloor, 8.4f); };
    for (int index = 0; index < 10; ++index)
        temple.Add(Column(stone, kHeights[index]), foot(index));
    for (const int index : {0, 4})
        temple.body.Beam(foot(index) + kUp * 7.0f, foot(index + 1) + kUp * 7.0f, 1.1f, stone);
    temple.loot = {{0, kFloor, 0}};
    return temple;
}

Prop Arch(Tint stone) {
    Prop arch;
    arch.Block({-5, 3, 0}, {2, 7, 2}, stone).Block({5, 3, 0}, {2, 7, 2}, stone);
    arch.Block({0, 7.2f, 0}, {13, 1.4f, 2.5f}, stone.Shaded(0.92f));
    arch.body.Roof({0, 8.7f, 0}, {13, 1.6f, 2.2f}, stone).Open(-kUp);
    arch.trim.Disc({0, 8.5f, 1.14f}, 0.5f, kGold).Around(2);
    return arch;
}

Prop Pier(float length) {
    constexpr float kBay = 4;
    Prop pier;
    pier.Block({0, 0.1f, length / 2}, {4, 0.3f, length}, 0xC9965B);
    // For a length of 10 this makes int(2.5) = 2 pairs of posts, at z = 4 and 8. They start at y =
    // -3 to reach below the water.
    pier.body.Beam({2, -3, kBay}, {2, 1, kBay}, 0.35f, kLeather).Mirror().Repeat(int(length / kBay), {0, 0, kBay});
    // A length of 10 gives 9 seams, at z = 1 to 9, and none at either end.
    pier.trim.Panel({0, 0.27f, 1}, {4, 0.06f}, kLeather).Turn(-90, 0, 0).Repeat(int(length) - 1, kForward);
    pier.loot = {{0, 0.27f, length - 3}};
    return pier;
}

} // namespace qv::content::props
