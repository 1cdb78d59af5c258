/*
 * Builds houses, halls and towers as Props, with the ground at height 0 and the front towards +z.
 * For a walled building, GroundFloor lays the footing and has AddStorey put up four facades, which
 * HouseWall cuts from lists of openings; further storeys, the roof, stairs, furniture and loot
 * places are then added to the same Prop. Quarter turns number the sides: 0 is +z, 1 is +x, 2 is
 * -z and 3 is -x. Floors, stairs and furniture all take their heights from shared constants, so a
 * change to one of these moves everything that rests on it.
 */
#include "content/levels/kit/Buildings.h"

#include "content/levels/kit/Cover.h"
#include "content/models/Palette.h"

#include <algorithm>

namespace qv::content::props {
namespace {

using namespace palette;

constexpr float kStorey = 4.2f;
constexpr float kWallThickness = 0.36f;
constexpr float kFloorTop = 0.12f;
constexpr Tint kPlaster = 0xFFE9C0;
constexpr Tint kBoards = 0xE8B374;
constexpr Tint kFooting = 0x9C9488;

// A hole in a wall. `x` is its centre, measured from the middle of the wall, and the heights count
// from the foot of the storey. A bottom of exactly 0 makes it a door, so a window has to start
// higher.
struct Opening {
    float x;
    float width;
    float bottom;
    float top;

    bool IsDoor() const { return bottom == 0; }
};
/// From left to right.
using Openings = std::vector<Opening>;

Opening Door(float x, float width = 2.4f, float height = 3.3f) {
    return {x, width, 0, height};
}

Opening Window(float x) {
    return {x, 1.7f, 1.2f, 2.9f};
}

/// Both faces of a stretch of wall; its edges are hidden or drawn as an opening's lining.
void AddPanelling(Prop& wall, Rect part, Tint outside) {
    // Empty stretches are normal here: a door has no wall beneath it, and an opening may touch the
    // wall's end or another opening.
    if (part.Size().x <= 0 || part.Size().y <= 0)
        return;
    wall.body.Panel(vec3(part.Center(), 0), part.Size(), outside);
    wall.body.Panel(vec3(part.Center(), -kWallThickness), part.Size(), kPlaster).Turn(0, 180, 0);
    wall.Solid(vec3(part.Center(), -kWallThickness / 2), vec3(part.Size(), kWallThickness));
}

// Draws what the panels leave open, the four inner faces of the hole, and dresses it: narrow
// frames and a canopy for a door, shutters and a sill for a window. Shutters reach past the hole:
// for a window 1.7 wide they cover 0.85 to 1.45 from its centre, which a neighbouring opening has
// to leave free.
void Line(Prop& wall, const Opening& opening, const Paint& paint) {
    const vec2 size(opening.width, opening.top - opening.bottom);
    const vec3 centre(opening.x, (opening.top + opening.bottom) / 2, -kWallThickness / 2);
    for (const float side : {-1.0f, 1.0f}) {
        const vec3 across(side * size.x / 2, 0, 0);
        wall.body.Panel(centre + across, {kWallThickness, size.y}, kSnow).Turn(0, -90 * side, 0);
        wall.body.Panel(centre + kUp * side * size.y / 2.0f, {size.x, kWallThickness}, kSnow).Turn(90 * side, 0, 0);
        // The pass for -1 makes one upright side and the bottom, the pass for 1 the other side and
        // the top.
        const float leaf = opening.IsDoor() ? 0.25f : 0.6f;
        wall.trim.Panel({opening.x + side * (size.x + leaf) / 2, centre.y, 0.04f}, {leaf, size.y}, paint.accent);
    }
    if (opening.IsDoor())
        wall.trim.Wedge({opening.x, opening.top + 0.35f, 0.5f}, {size.x + 0.9f, 0.5f, 1}, paint.accent).Turn(0, 180, 0);
    else
        wall.trim.Box({opening.x, opening.bottom - 0.08f, 0.1f}, {size.x + 0.4f, 0.16f, 0.2f}, kSnow).Open(-kForward);
}

/// Along x, with its outer face in the plane z = 0.
Prop HouseWall(float length, float height, const Openings& openings, const Paint& paint) {
    Prop wall;
    // `from` is the right edge of what is done, so openings must be sorted and must not overlap,
    // or wall would be drawn across one of them. A wall of 11 with windows at -3.4 and 3.4 and a
    // door at 0 gets full-height stretches from -5.5 to -4.25, -2.55 to -1.2, 1.2 to 2.55 and 4.25
    // to 5.5, with shorter ones above and below the openings.
    float from = -length / 2;
    for (const Opening& opening : openings) {
        const float left = opening.x - opening.width / 2;
        const float right = left + opening.width;
        AddPanelling(wall, {{from, 0}, {left, height}}, paint.walls);
        AddPanelling(wall, {{left, 0}, {right, opening.bottom}}, paint.walls);
        AddPanelling(wall, {{left, opening.top}, {right, height}}, paint.walls);
        Line(wall, opening, paint);
        from = right;
    }
    AddPanelling(wall, {{from, 0}, {length / 2, height}}, paint.walls);
    return wall;
}

struct Facades {
    Openings front, right, back, left;
};

void AddStorey(Prop& house, vec3 size, float floor, const Facades& facades, const Paint& paint) {
    // Each wall is made facing +z and then turned, so an opening's `x` turns with it: on the back,
    // Door(-2.8f) stands at x = 2.8 of the house; on the right, a positive x lies towards -z, and
    // on the left towards +z.
    house.Add(HouseWall(size.x, size.y, facades.front, paint), {0, floor, size.z / 2}, 0);
    house.Add(HouseWall(size.z, size.y, facades.right, paint), {size.x / 2, floor, 0}, 1);
    house.Add(HouseWall(size.x, size.y, facades.back, paint), {0, floor, -size.z / 2}, 2);
    house.Add(HouseWall(size.z, size.y, facades.left, paint), {-size.x / 2, floor, 0}, 3);
    // Posts over the four corners, where the walls' undrawn edges meet.
    for (const float z : {-size.z / 2, size.z / 2})
        house.trim.Box({size.x / 2 - 0.1f, floor + size.y / 2, z * 0.98f}, {0.4f, size.y, 0.45f}, kSnow)
            .Open(kUp)
            .Open(-kUp)
            .Mirror();
}

Prop GroundFloor(vec3 size, const Facades& facades, const Paint& paint) {
    Prop house;
    house.needsLevelGround = true;
    // Reaches from -0.5 to kFloorTop, so the house stays rooted in slightly uneven ground. The
    // walls start at 0 and stand a little way inside it.
    house.Block({0, kFloorTop / 2 - 0.25f, 0}, {size.x + 0.7f, kFloorTop + 0.5f, size.z + 0.7f}, kFooting);
    house.trim.Panel({0, kFloorTop + 0.03f, 0}, {size.x - 0.2f, size.z - 0.2f}, kBoards).Turn(-90, 0, 0);
    AddStorey(house, size, 0, facades, paint);
    return house;
}

/// Its ridge runs along z.
Prop GableRoof(vec3 size, const Paint& paint) {
    constexpr float kEaves = 0.7f;
    const float half = size.x / 2;
    // Carries the slope on past the wall: a roof 9 wide and 3 high falls 3 / 4.5 for each unit, so
    // 0.7 further out it is 0.47 below the top of the wall.
    const float eavesY = -kEaves * size.y / half;
    Prop roof;
    roof.body.Roof({0, size.y / 2, 0}, size, paint.walls).Open(-kUp);
    roof.body.Panel({}, {size.x, size.z}, kPlaster).Turn(90, 0, 0);
    roof.trim.Box({0, -0.12f, -size.z / 3}, {size.x - 0.2f, 0.25f, 0.3f}, kWood)
        .Open(kUp)
        .Repeat(3, {0, 0, size.z / 3});
    // One side of the roof, 0.35 thick measured upright; the Mirror below makes the other.
    roof.body.Slab({}, {{0, size.y}, {0, size.y + 0.35f}, {half + kEaves, eavesY + 0.35f}, {half + kEaves, eavesY}},
                   size.z + 2 * kEaves, paint.roof);
    roof.body.Turn(0, 90, 0).Mirror();
    roof.trim.Disc({0, size.y * 0.42f, size.z / 2 + 0.04f}, 0.55f, kSnow).Around(2);
    roof.trim.Disc({0, size.y * 0.42f, size.z / 2 + 0.08f}, 0.38f, kDenim).Around(2);
    return roof.Harden();
}

// `top` has to be less than 2.6 above the roof at that spot, or the chimney would float. The
// cottage's spans 5.4 to 8, where the slope is about 6.1 high.
void AddChimney(Prop& house, vec3 top) {
    house.Block(top - kUp * 1.3f, {1, 2.6f, 1}, 0xB5654A);
    house.trim.Box(top, {1.25f, 0.25f, 1.25f}, kFooting);
}

/// Low walls round a platform `side` across, with a gap of 3 in the middle of those named by their quarter turns.
void AddParapets(Prop& platform, float side, float floor, Tint color, std::initializer_list<int> gaps) {
    constexpr float kGap = 3;
    for (int turn = 0; turn < 4; ++turn) {
        Prop parapet;
        const float length = std::ranges::count(gaps, turn) > 0 ? (side - kGap) / 2 : side - 0.4f;
        // Each wall ends 0.4 before its right corner, which the wall of the next turn fills, so
        // the blocks meet without overlapping.
        parapet.Block({(side - length) / 2 - 0.4f, 0.5f, side / 2 - 0.2f}, {length, 1, 0.4f}, color);
        // Only a wall with a gap is this short, and it needs its second half: for a side of 10.2
        // the length is 3.6, against 9.8 without a gap.
        if (length < side / 2)
            parapet.Block({(length - side) / 2, 0.5f, side / 2 - 0.2f}, {length, 1, 0.4f}, color);
        else
            parapet.Solid({-side / 2 + 0.2f, 0.5f, side / 2 - 0.2f}, {0.4f, 1, 0.4f});
        platform.Add(parapet, {0, floor, 0}, turn);
    }
}

Prop Table() {
    Prop table;
    table.trim.Box({0, 0.95f, 0}, {2.2f, 0.12f, 1.1f}, kWood).Box({0.8f, 0.45f, 0}, {0.15f, 0.9f, 0.8f}, kLeather);
    table.trim.Mirror();
    // The table is all trim and disappears in the distance, but it blocks the way at any range.
    return table.Solid({0, 0.5f, 0}, {2.2f, 1, 1.1f});
}

void AddRug(Prop& house, vec3 at, Tint color) {
    house.trim.Disc(at + kUp * 0.07f, 1.9f, color).Turn(-90, 0, 0);
}

} // namespace

Prop Cottage(const Paint& paint) {
    Prop house = GroundFloor({11, kStorey, 9},
                             {.front{Window(-3.4f), Door(0), Window(3.4f)},
                              .right{Window(0)},
                              .back{Door(-2.8f), Window(2.2f)},
                              .left{Window(0)}},
                             paint);
    // The quarter turn makes the ridge run along x, so the roof's width is the depth of the house
    // and its length the width.
    house.Add(GableRoof({9, 3, 11}, paint), {0, kStorey, 0}, 1);
    AddChimney(house, {3.2f, kStorey + 3.8f, -1.6f});
    house.Add(Table(), {-3.6f, kFloorTop, -3.3f});
    AddRug(house, {0, kFloorTop, 0}, paint.accent);
    house.loot = {{0, kFloorTop + 0.07f, 0}};
    return house;
}

Prop TownHouse(const Paint& paint) {
    const vec3 size(12, kStorey, 12);
    // Symmetric about the middle, so the same list fits whichever way its wall is turned.
    const Openings two{Window(-2.6f), Window(2.6f)};
    Prop house = GroundFloor(
        size, {.front{Window(-3.7f), Door(0), Window(3.7f)}, .right = two, .back{Door(-2.5f), Window(2)}, .left{}},
        paint);
    AddStorey(house, size, kStorey,
              {.front{Window(-3.7f), Window(0), Window(3.7f)}, .right = two, .back = two, .left{Window(3.9f)}}, paint);
    house.Stairs({-4.5f, kFloorTop, -3.2f}, {2.2f, kStorey - kFloorTop, 6}, kBoards);
    // The upper floor is two blocks, which leave a stairwell at x from -5.7 to -3.4 and z up to
    // 2.8. The stairs start at z = -3.2 and are 6 long, so they arrive exactly at the second
    // block. Both tops are at kStorey.
    house.Block({1.15f, kStorey - 0.15f, 0}, {9.1f, 0.3f, 11.4f}, kBoards);
    house.Block({-4.55f, kStorey - 0.15f, 4.25f}, {2.3f, 0.3f, 2.9f}, kBoards);
    house.trim.Panel({1.15f, kStorey - 0.33f, 0}, {9.1f, 11.4f}, kSnow).Turn(90, 0, 0);
    house.trim.Box({1.15f, kStorey - 0.45f, -3.6f}, {9.1f, 0.25f, 0.3f}, kWood).Open(kUp).Repeat(3, {0, 0, 3.6f});
    // A railing along the stairwell, which ends where the stairs arrive.
    house.Block({-3.3f, kStorey + 0.45f, -1.5f}, {0.15f, 0.9f, 8.4f}, kWood);
    house.trim.Box({0, kStorey - 0.15f, 6.05f}, {12, 0.3f, 0.1f}, kSnow).Open(-kForward).Around(4);
    house.Add(GableRoof({12, 3.8f, 12}, paint), {0, 2 * kStorey, 0});
    AddChimney(house, {2.4f, 2 * kStorey + 4.2f, -3});
    house.Add(Table(), {4.8f, kFloorTop, 0}, 1).Add(Crate(), {4.6f, kStorey, -4.6f});
    AddRug(house, {1, kStorey, 0}, paint.accent);
    house.loot = {{1, kStorey + 0.07f, 0}, {0.5f, kFloorTop, 0}};
    return house;
}

Prop TerraceHouse(const Paint& paint) {
    constexpr float kDeck = kStorey + 0.3f;
    Prop house = GroundFloor(
        {10, kStorey, 10},
        {.front{Door(-2), Window(2.4f)}, .right{}, .back{Window(-2.4f), Door(2)}, .left{Window(-2.2f), Window(2.2f)}},
        paint);
    house.Block({0, kStorey + 0.15f, 0}, {10.4f, 0.3f, 10.4f}, kBone);
    AddParapets(house, 10.2f, kDeck, paint.walls, {1});
    // The landing outside the gap in the parapet on side 1. The stairs start at z = 7.7 and run
    // 6.2 back to its edge at 1.5.
    house.Block({6.3f, kDeck / 2, 0}, {2.2f, kDeck, 3}, paint.walls);
    house.Add(Prop().Stairs({}, {2.2f, kDeck, 6.2f}, kBone), {6.3f, 0, 7.7f}, 2);
    house.body.Box({-2.6f, kDeck + 3.2f, -2.6f}, {4.6f, 0.1f, 4.6f}, paint.roof).Turn(6, 0, 0);
    // The posts follow the tilt of the awning: 6 degrees is about 0.1 for each unit of z, so they
    // rise 3.36 above the deck at z = -4.6 and 2.96 at -0.6.
    for (const float z : {-4.6f, -0.6f})
        house.trim.Beam({-4.6f, kDeck, z}, {-4.6f, kDeck + 2.9f - z * 0.1f, z}, 0.14f, kLeather).Repeat(2, {4, 0, 0});
    AddRug(house, {0, kFloorTop, 0}, paint.accent);
    house.loot = {{1, kDeck, 1}, {0, kFloorTop + 0.07f, 0}};
    return house;
}

Prop Barn(const Paint& paint) {
    constexpr float kLoft = 3.4f;
    const Openings gate{Door(0, 5.5f, 5)};
    // The outer two are high enough to clear the loft, whose floor is at 3.4.
    const Openings side{{-6.5f, 2, 4.5f, 6.2f}, Window(0), {6.5f, 2, 4.5f, 6.2f}};
    Prop barn = GroundFloor({14, 7.2f, 20}, {.front = gate, .right = side, .back{Door(0, 3, 3)}, .left = side}, paint);
    barn.Add(GableRoof({14, 4.5f, 20}, paint), {0, 7.2f, 0});
    barn.Block({0, kLoft - 0.15f, -6.4f}, {13.4f, 0.3f, 6.6f}, kBoards);
    // Half a turn makes them climb towards -z: from 2.4 over 5.5 to -3.1, the front edge of the
    // loft.
    barn.Add(Prop().Stairs({}, {2.4f, kLoft - kFloorTop, 5.5f}, kBoards), {5.4f, kFloorTop, 2.4f}, 2);
    barn.Add(HayBale(), {-5, kFloorTop, 6}).Add(HayBale(), {-5, kFloorTop, 3}, 1).Add(HayBale(), {-2, kLoft, -4.4f});
    barn.loot = {{0, kLoft, -7.2f}, {0, kFloorTop, 2}};
    return barn;
}

Prop Chapel(const Paint& paint) {
    const Openings tall{{-4.5f, 1.4f, 1.2f, 4.6f}, {0, 1.4f, 1.2f, 4.6f}, {4.5f, 1.4f, 1.2f, 4.6f}};
    Prop chapel = GroundFloor({10, 6, 16}, {.front{Door(0, 3, 4)}, .right = tall, .back{Door(0)}, .left = tall}, paint);
    chapel.Add(GableRoof({10, 4.5f, 16}, paint), {0, 6, 0});
    Prop spire;
    // Spans 7 to 16, so its foot is hidden between the ceiling at 6 and the roof, which is 8.7
    // high at the spire's sides.
    spire.Block({0, 11.5f, 0}, {4, 9, 4}, paint.walls);
    spire.body.Box({0, 16, 0}, {4.6f, 0.4f, 4.6f}, kSnow).Taper({0, 19.7f, 0}, {4.4f, 7, 4.4f}, {0, 0}, paint.roof);
    // The clock's dial, face and hands lie 0.04 apart in front of the wall. They are in the body,
    // so they still show where trim no longer does.
    spire.body.Sphere({0, 23.3f, 0}, 0.45f, kGold, 5).Disc({0, 13.6f, 2.06f}, 1.3f, kGold, 10).Around(4);
    spire.body.Disc({0, 13.6f, 2.1f}, 1.1f, kSnow, 10).Around(4).Panel({0, 14, 2.14f}, {0.14f, 0.9f}, kInk).Around(4);
    spire.body.Panel({0.28f, 13.6f, 2.14f}, {0.7f, 0.14f}, kInk).Around(4);
    chapel.Add(spire, {0, 0, 5.9f});
    for (const float z : {-2.0f, 1.0f, 4.0f})
        chapel.Add(Bench(), {-3, kFloorTop, z}, 2).Add(Bench(), {3, kFloorTop, z}, 2);
    chapel.trim.Panel({0, kFloorTop + 0.07f, 0}, {2, 15}, kWine).Turn(-90, 0, 0);
    chapel.loot = {{0, kFloorTop + 0.07f, -4.5f}};
    return chapel;
}

Prop MarketHall(const Paint& paint) {
    Prop hall;
    hall.needsLevelGround = true;
    hall.Block({0, 0, 0}, {22, 2 * kFloorTop, 14}, 0xF0D5A6);
    for (const float x : {-10.2f, -3.4f, 3.4f, 10.2f})
        for (const float z : {-6.2f, 6.2f})
            hall.Block({x, 2.6f, z}, {0.7f, 5.2f, 0.7f}, kLeather);
    hall.Add(GableRoof({14, 3.2f, 22}, paint), {0, 5.2f, 0}, 1);
    hall.Add(Stall(kRed), {-6.8f, kFloorTop, -4}).Add(Stall(kTeal), {6.8f, kFloorTop, -4});
    hall.Add(Crates(), {6.8f, kFloorTop, 4}).Add(Barrels(kWood), {-6.8f, kFloorTop, 4.4f});
    hall.loot = {{0, kFloorTop, 0}};
    return hall;
}

Prop Watchtower(Tint roof) {
    constexpr float kDeck = 7;
    Prop tower;
    tower.needsLevelGround = true;
    tower.body.Beam({2.5f, 0, 2.5f}, {2.5f, kDeck + 4, 2.5f}, 0.4f, kLeather).Around(4);
    // The posts end at 11, exactly where the roof begins.
    tower.body.Taper({0, kDeck + 4.9f, 0}, {7, 1.8f, 7}, {0, 0}, roof);
    tower.Harden().Block({0, kDeck - 0.15f, 0}, {5.8f, 0.3f, 5.8f}, kBoards);
    tower.trim.Beam({-2.5f, 3.2f, 2.5f}, {2.5f, kDeck - 0.4f, 2.5f}, 0.2f, kWood).Mirror().Around(4);
    // The gap faces +z, where the ladder stands just outside the deck.
    AddParapets(tower, 5.8f, kDeck, kWood, {0});
    tower.Ladder({0, 0, 3}, kDeck);
    tower.loot = {{0, kDeck, -0.6f}};
    return tower;
}

Prop Bastion(float side, Tint stone) {
    constexpr float kDeck = 3;
    Prop bastion;
    bastion.needsLevelGround = true;
    bastion.Block({0, kDeck / 2, 0}, {side, kDeck, side}, stone);
    AddParapets(bastion, side + 0.3f, kDeck, stone.Shaded(1.1f), {0, 2});
    // The stairs end at the edge of the block, whatever `side` is: for 8 they run from z = -9 to
    // -4. The copy turned by 2 serves the other gap.
    const Prop stairs = Prop().Stairs({0, 0, -side / 2 - 5}, {3, kDeck, 5}, stone.Shaded(1.1f));
    bastion.Add(stairs).Add(stairs, {}, 2);
    bastion.trim.Box({0, 0.35f, 0}, {side + 0.3f, 0.7f, side + 0.3f}, stone.Shaded(0.8f)).Open(-kUp);
    bastion.loot = {{0, kDeck, 0}};
    return bastion;
}

} // namespace qv::content::props
