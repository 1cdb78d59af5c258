/*
 * Builds street and beach furniture from boxes, cylinders, tapers and other simple shapes, each
 * function returning a new Prop by value. Shapes go onto the prop's body, trim or far model,
 * around an origin at ground level with y up. Modifiers such as Open, Turn, Mirror, Repeat and
 * Around follow the shape they alter, so their place in a chain matters. The functions share no
 * state; Crates builds on Crate by placing copies of it.
 */
#include "content/levels/kit/Cover.h"

#include "content/models/Palette.h"

#include <utility>

namespace qv::content::props {

using namespace palette;

Prop Crate() {
    constexpr float kSide = 1.3f;
    Prop crate;
    crate.Block({0, kSide / 2, 0}, vec3(kSide), 0xC98B47);
    // The panel floats 0.015 off the face and the brace 0.03, so no two surfaces share a plane and
    // flicker. The panel is 1.3 - 0.34 = 0.96 wide, with a diagonal of about 1.36, which the 1.4
    // brace just spans.
    crate.trim.Panel({0, kSide / 2, kSide / 2 + 0.015f}, vec2(kSide - 0.34f), 0x9D6531).Around(4);
    crate.trim.Panel({0, kSide / 2, kSide / 2 + 0.03f}, {1.4f, 0.17f}, 0xC98B47).Turn(0, 0, 45).Around(4);
    return crate;
}

// The upper crate's height of 1.3 is the side of a Crate, so the two must change together. It
// covers x from -1.15 to 0.15 and so bridges the 0.1 gap between the lower pair.
Prop Crates() {
    const Prop crate = Crate();
    return Prop()
        .Add(crate, {-0.7f, 0, 0})
        .Add(crate, {0.7f, 0, -0.1f})
        .Add(crate, {-0.5f, 1.3f, 0})
        .Add(crate, {0.3f, 0, 1.35f});
}

Prop Barrels(Tint color) {
    Prop barrels;
    // Three centres 0.62 from the axis lie about 1.07 apart, just more than the 1.04 that two
    // radii take up.
    barrels.body.Cylinder({0, 0, 0.62f}, {0, 1.3f, 0.62f}, 0.52f, color, 7).Open(-kUp).Around(3);
    barrels.trim.Cylinder({0, 0.55f, 0.62f}, {0, 0.75f, 0.62f}, 0.54f, color.Shaded(0.6f), 7);
    barrels.trim.Open(kUp).Open(-kUp).Around(3);
    return barrels.Solid({0, 0.65f, 0.1f}, {1.8f, 1.3f, 1.7f});
}

Prop HayBale() {
    Prop bale;
    bale.body.Cylinder({-0.9f, 0.7f, 0}, {0.9f, 0.7f, 0}, 0.78f, 0xEBC556);
    bale.trim.Cylinder({0.4f, 0.7f, 0}, {0.5f, 0.7f, 0}, 0.8f, kKhaki).Open(kRight).Open(-kRight).Mirror();
    return bale.Solid({0, 0.7f, 0}, {1.8f, 1.4f, 1.4f});
}

Prop Sandbags() {
    constexpr Tint kBurlap = 0xB9A56E;
    Prop wall;
    for (int row = 0; row < 3; ++row) {
        const float y = 0.2f + 0.38f * float(row);
        const int count = 4 - row % 2;
        // A row of 4 starts at x = 0.55 - 2.2 = -1.65 and the row of 3 at -1.1. With a step of
        // 1.1, the middle row's bags lie over the joints of the other two.
        wall.body.Taper({0.55f - 0.55f * float(count), y, 0}, {1.08f, 0.4f, 0.85f}, {0.88f, 0.75f},
                        kBurlap.Shaded(row % 2 ? 0.88f : 1));
        wall.body.Open(-kUp).Repeat(count, {1.1f, 0, 0});
    }
    // Fills the gaps between the tapered bags, which would otherwise show daylight.
    wall.body.Box({0, 0.5f, 0}, {3.9f, 1, 0.4f}, kBurlap.Shaded(0.7f)).Open(-kUp);
    wall.far.Box({0, 0.58f, 0}, {4.3f, 1.16f, 0.75f}, kBurlap).Open(-kUp);
    return wall.Solid({0, 0.58f, 0}, {4.3f, 1.16f, 0.75f});
}

Prop StoneWall(Tint stone) {
    Prop wall;
    // The wall and its pillars reach down to y = -0.5, which hides their feet on uneven ground.
    wall.Block({0, 0.3f, 0}, {6, 1.6f, 0.6f}, stone);
    wall.Block({-2.8f, 0.5f, 0}, {0.85f, 2, 0.85f}, stone.Shaded(0.88f));
    wall.Block({2.8f, 0.5f, 0}, {0.85f, 2, 0.85f}, stone.Shaded(0.88f));
    // The coping ends at x = 2.5, buried in the pillars, whose inner faces are at 2.375.
    wall.trim.Box({0, 1.14f, 0}, {5, 0.12f, 0.75f}, stone.Shaded(1.12f)).Open(-kUp);
    return wall;
}

Prop Fence() {
    Prop fence;
    fence.trim.Box({-2.9f, 0.4f, 0}, {0.16f, 1.5f, 0.16f}, kSnow).Open(-kUp).Repeat(3, {2.9f, 0, 0});
    fence.trim.Box({0, 0.45f, 0}, {6, 0.14f, 0.07f}, kSnow).Open(-kUp).Repeat(2, {0, 0.45f, 0});
    return fence.Solid({0, 0.5f, 0}, {6, 1, 0.16f});
}

Prop Container(Tint color) {
    Prop container;
    container.needsLevelGround = true;
    // The 3.2 floor fits between the walls' inner faces at x = -1.6 and 1.6. No block crosses z =
    // -4 or 4, which keeps both ends open.
    container.Block({0, 3.3f, 0}, {3.6f, 0.2f, 8}, color.Shaded(0.9f)).Block({0, 0.05f, 0}, {3.2f, 0.1f, 8}, kIron);
    container.Block({-1.7f, 1.6f, 0}, {0.2f, 3.2f, 8}, color).Block({1.7f, 1.6f, 0}, {0.2f, 3.2f, 8}, color);
    container.trim.Panel({1.83f, 1.7f, -3.4f}, {0.35f, 2.8f}, color.Shaded(0.78f)).Turn(0, 90, 0);
    // Makes nine ribs from z = -3.4 to 3.4 first, then mirrors the whole row onto the other wall.
    container.trim.Repeat(9, {0, 0, 0.85f}).Mirror();
    container.loot = {{0, 0.1f, 0}};
    return container;
}

Prop Truck(Tint color) {
    Prop truck;
    truck.Block({0, 0.95f, 0}, {2.3f, 0.9f, 5.4f}, color);
    // The top is moved back by 0.2 as well as narrowed, so the windscreen slopes from z = 1.6 to
    // about 1.09 and the rear from -0.5 to about -0.39. The corner beams below follow these edges.
    truck.body.Taper({0, 1.85f, 0.55f}, {2.2f, 0.9f, 2.1f}, {0.88f, 0.7f}, 0x6FB7D9, {0, -0.2f}).Open(-kUp);
    truck.Block({0, 2.34f, 0.35f}, {2.05f, 0.1f, 1.6f}, kSnow).Solid({0, 1.85f, 0.45f}, {2.1f, 0.9f, 1.8f});
    truck.body.Cylinder({0.85f, 0.5f, -1.7f}, {1.25f, 0.5f, -1.7f}, 0.54f, kCoal, 7).Repeat(2, {0, 0, 3.4f}).Mirror();
    truck.trim.Box({0, 0.6f, 2.75f}, {2.4f, 0.22f, 0.2f}, kSilver).Around(2);
    truck.trim.Disc({0.8f, 1.08f, 2.72f}, 0.2f, kYellow, 6).Mirror().Panel({0, 1.05f, 2.72f}, {1, 0.35f}, kCoal);
    truck.trim.Panel({0, 1.42f, -1.6f}, {1.95f, 1.9f}, color.Shaded(0.5f)).Turn(-90, 0, 0);
    truck.trim.Beam({1.07f, 1.4f, -0.45f}, {0.96f, 2.3f, -0.36f}, 0.14f, color).Mirror();
    truck.trim.Beam({1.07f, 1.4f, 1.56f}, {0.96f, 2.3f, 1.05f}, 0.12f, color).Mirror();
    return truck;
}

Prop Tent(Tint color) {
    Prop tent;
    tent.body.Roof({0, 1.2f, 0}, {4, 2.6f, 4.6f}, color).Open(-kUp);
    tent.trim.Face({{-0.9f, 0, 2.33f}, {0.9f, 0, 2.33f}, {0, 1.9f, 2.33f}}, color.Shaded(0.35f));
    tent.trim.Beam({0, 2.5f, -2.6f}, {0, 2.5f, 2.6f}, 0.1f, kLeather);
    return tent.Harden();
}

Prop Stall(Tint awning) {
    Prop stall;
    stall.Block({0, 0.5f, 0.5f}, {3.4f, 1, 1.1f}, kWood);
    for (int stripe = 0; stripe < 5; ++stripe) {
        stall.body.Box({0.76f * float(stripe - 2), 2.9f, 0.2f}, {0.76f, 0.06f, 2.6f}, stripe % 2 ? kSnow : awning);
        // The 12 degree tilt drops the awning about 0.4 between the back posts, 3.1 high, and the
        // front ones, 2.7 high.
        stall.body.Open(kRight).Open(-kRight).Open(-kForward).Turn(12, 0, 0);
    }
    stall.trim.Beam({1.7f, 0, -0.9f}, {1.7f, 3.1f, -0.9f}, 0.1f, kLeather).Mirror();
    stall.trim.Beam({1.7f, 0, 1.1f}, {1.7f, 2.7f, 1.1f}, 0.1f, kLeather).Mirror();
    // std::exchange hands out the old x and then moves it on, so the heaps stand at -1.1, 0 and
    // 1.1.
    float x = -1.1f;
    for (const Tint fruit : {kOrange, kLime, kRed})
        stall.trim.Taper({std::exchange(x, x + 1.1f), 1.15f, 0.5f}, {0.9f, 0.3f, 0.8f}, vec2(0.5f), fruit).Open(-kUp);
    return stall;
}

Prop Bench() {
    Prop bench;
    bench.trim.Box({0, 0.5f, 0}, {2.2f, 0.1f, 0.6f}, kWood).Box({0, 0.9f, -0.3f}, {2.2f, 0.4f, 0.08f}, kWood);
    bench.trim.Box({0.9f, 0.25f, 0}, {0.12f, 0.5f, 0.55f}, kCoal).Open(kUp).Open(-kUp).Mirror();
    // This box ends at y = 0.6, just over the seat's top at 0.55; the backrest, up to 1.1, lies
    // outside it.
    return bench.Solid({0, 0.3f, 0}, {2.2f, 0.6f, 0.6f});
}

Prop LampPost() {
    Prop lamp;
    lamp.body.Cone({}, {0, 4.2f, 0}, 0.16f, kNavy, 4, 0.08f).Open(-kUp).Open(kUp);
    lamp.body.Taper({0, 4.45f, 0}, {0.3f, 0.55f, 0.3f}, vec2(1.7f), 0xFFF0A8).Open(kUp);
    lamp.body.Taper({0, 4.87f, 0}, {0.7f, 0.3f, 0.7f}, {0, 0}, kNavy);
    return lamp.Solid({0, 2, 0}, {0.2f, 4, 0.2f});
}

Prop Flagpole(Tint flag) {
    Prop pole;
    pole.body.Beam({}, {0, 8, 0}, 0.14f, kSilver);
    // The outline begins at the notch of the swallowtail. Triangles fanned from there stay inside
    // the flag, while from the corner (2.6, 1.6) one would cover the notch.
    pole.body.Slab({0, 6.2f, 0}, {{1.9f, 0.8f}, {2.6f, 1.6f}, {0, 1.6f}, {0, 0}, {2.6f, 0}}, 0.05f, flag);
    return pole.Solid({0, 2, 0}, {0.2f, 4, 0.2f});
}

Prop Parasol(Tint color) {
    Prop parasol;
    parasol.body.Cone({0, 2.5f, 0}, {0.1f, 3.1f, 0}, 1.8f, color).Beam({-0.4f, -0.3f, 0}, {0, 2.5f, 0}, 0.07f, kSnow);
    return parasol;
}

Prop Boat(Tint color) {
    Prop boat;
    const std::vector<vec2> deck{{3.2f, 0}, {1.2f, 1.2f}, {-2.6f, 1.1f}, {-2.6f, -1.1f}, {1.2f, -1.2f}};
    // A slab's outline stands upright along z and y, as the sail's does, so a quarter turn about z
    // lays the hull flat with its bow towards +z.
    boat.body.Slab({0, 0.1f, 0}, deck, 1, color).Turn(0, 0, 90);
    // Harden runs while the body holds just the hull; the mast and sail come after it.
    boat.Harden().trim.Add(Model().Slab({}, deck, 0.06f, kWood), {0, 0.6f, 0}, {0, 0, 90}, vec3(0.85f));
    boat.body.Beam({0, 0.5f, 0.8f}, {0, 6.2f, 0.8f}, 0.12f, kLeather);
    boat.body.Slab({0, 1.5f, 0.7f}, {{0, 0}, {0, 4.6f}, {-3, 0}}, 0.05f, kSnow);
    return boat;
}

} // namespace qv::content::props
