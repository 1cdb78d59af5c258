/*
 * Builds plants, rocks and crops as props from a few shapes with few sides. The trees other than
 * Palm start from Trunk, which brings the stem, its far version and a solid box, and then add a
 * crown to both models. Flowers starts from Tuft in the same way. Where a far model is filled it
 * repeats the outline with fewer shapes or sides, so a change to one calls for the same change to
 * the other.
 */
#include "content/levels/kit/Nature.h"

#include "content/models/Palette.h"
#include "platform/core/Random.h"

namespace qv::content::props {
namespace {

constexpr Tint kBark = 0x8A5A36;

/// It starts below the ground, for slopes.
Prop Trunk(float height, float radius, Tint bark = kBark) {
    Prop tree;
    tree.body.Cone({0, -0.6f, 0}, {0, height, 0}, radius, bark, 5, radius * 0.6f).Open(kUp).Open(-kUp);
    // One cone running to a point at twice the height matches the near trunk closely: for a height
    // of 4.5 it is still about 0.56 of `radius` wide where the near trunk ends at 0.6.
    tree.far.Cone({0, -0.6f, 0}, {0, 2 * height, 0}, radius * 1.2f, bark, 3).Open(-kUp);
    return tree.Solid({0, height / 2, 0}, {radius * 1.3f, height, radius * 1.3f});
}

void AddCrown(Model& model, vec3 centre, vec2 radii, Tint leaves, int sides) {
    const auto [across, up] = std::pair(radii.x, radii.y);
    // The profile pairs a radius with a height, from the lower tip to the upper one. The crown is
    // widest below its centre: with `up` at 2.4, about 1 below.
    model.Lathe(centre, {{0, -up}, {across, -up * 0.42f}, {across * 0.84f, up * 0.5f}, {0, up}}, leaves, sides);
}

} // namespace

Prop LeafyTree(Tint leaves) {
    Prop tree = Trunk(4.5f, 0.5f);
    AddCrown(tree.body, {0, 6.1f, 0}, {2.9f, 2.4f}, leaves, 6);
    AddCrown(tree.body, {1.9f, 4.9f, 0.7f}, {1.7f, 1.3f}, leaves.Shaded(0.88f), 5);
    AddCrown(tree.far, {0.2f, 6, 0}, {3.2f, 2.4f}, leaves, 4);
    return tree;
}

Prop Poplar(Tint leaves) {
    Prop tree = Trunk(3, 0.35f, palette::kBone);
    AddCrown(tree.body, {0, 6, 0}, {1.8f, 3.9f}, leaves, 6);
    AddCrown(tree.far, {0, 6, 0}, {2, 3.9f}, leaves, 4);
    return tree;
}

Prop Pine(Tint needles) {
    // The lowest boughs clear the camera.
    Prop tree = Trunk(4.4f, 0.45f);
    tree.body.Cone({0, 4, 0}, {0, 8.3f, 0}, 2.7f, needles.Shaded(0.88f), 6);
    // Six sides repeat every 60 degrees, so a turn of 30 puts this tier's corners over the flat
    // sides of the tier below.
    tree.body.Cone({0, 6.2f, 0}, {0, 9.9f, 0}, 2.15f, needles, 6).Turn(0, 30, 0);
    tree.body.Cone({0, 8.3f, 0}, {0, 11.7f, 0}, 1.4f, needles.Shaded(1.12f), 5);
    tree.far.Cone({0, 4, 0}, {0, 11.7f, 0}, 3, needles, 5);
    return tree;
}

Prop Palm() {
    constexpr Tint kFrond = 0x4DB848;
    const vec3 bend(0.3f, 3.4f, 0);
    const vec3 top(1.2f, 6.6f, 0);
    Model fronds;
    // Each frond is made twice, the second copy 0.02 lower and facing down, so that it can be seen
    // from above and below.
    for (const float droop : {0.0f, -0.02f}) {
        std::vector<vec3> blade{
            {0, droop, 0}, {-0.7f, 0.45f + droop, 1.7f}, {0, droop - 0.9f, 3.7f}, {0.7f, 0.45f + droop, 1.7f}};
        // Reversing all but the first corner flips the winding, and with it the side the face
        // shows, while the blade still starts at its root.
        if (droop < 0)
            std::reverse(blade.begin() + 1, blade.end());
        fronds.Face(blade, kFrond).Around(7);
    }
    Prop palm;
    palm.body.Cone({0, -0.5f, 0}, bend, 0.38f, 0xB98A55, 4, 0.28f).Cone(bend, top, 0.29f, 0xC79A62, 4, 0.2f);
    palm.body.Add(fronds, top);
    // Covers the lower stem up to the bend at y = 3.4; the upper stem leans away from this box.
    return palm.Solid({0.1f, 1.7f, 0}, {0.55f, 3.4f, 0.55f});
}

Prop Cactus() {
    constexpr Tint kSkin = 0x56A85A;
    Prop cactus;
    cactus.body.Lathe({}, {{0.4f, -0.4f}, {0.45f, 3.2f}, {0, 3.6f}}, kSkin, 5).Open(-kUp);
    // Each arm runs out level from the stem to its elbow, then up from 0.2 below the elbow, which
    // fills the corner between the two beams.
    for (const vec3& elbow : {vec3(1, 1.4f, 0), vec3(-1, 2, 0)})
        cactus.body.Beam({0, elbow.y, 0}, elbow, 0.4f, kSkin).Beam(elbow - kUp * 0.2f, elbow + kUp, 0.42f, kSkin);
    cactus.far.Beam({}, {0, 3.5f, 0}, 0.7f, kSkin).Open(-kUp);
    return cactus.Solid({0, 1.7f, 0}, {0.7f, 3.4f, 0.7f});
}

Prop Bush(Tint leaves) {
    Prop bush;
    bush.body.Lathe({}, {{1, -0.3f}, {1.4f, 0.7f}, {0.9f, 1.5f}, {0, 1.75f}}, leaves, 5).Open(-kUp);
    bush.trim.Lathe({1.2f, 0, 0.5f}, {{0.7f, -0.3f}, {0.85f, 0.6f}, {0, 1.1f}}, leaves.Shaded(1.12f), 5).Open(-kUp);
    bush.far.Lathe({}, {{1.5f, -0.3f}, {1.3f, 1.2f}, {0, 1.75f}}, leaves, 3).Open(-kUp);
    return bush;
}

Prop Rock(Tint stone, int shape) {
    // The shape number is the seed, so the same number gives the same rock each time. The draws
    // below happen in written order, even within the braces, so adding or moving one changes the
    // rocks.
    Random random{std::uint64_t(shape)};
    const float height = random.Range(1.5f, 2.3f);
    const vec3 stretch{random.Range(0.9f, 1.3f), 1, random.Range(0.7f, 1.0f)};
    const vec3 lean{random.Range(-12.0f, 12.0f), 0, random.Range(6.0f, 14.0f)};
    Model boulder;
    // Starts 0.9 below the ground, so the open underside stays buried when the rock leans by up to
    // 14 degrees. An even shape gets 5 sides, a positive odd one 6.
    boulder.Lathe({}, {{1.35f, -0.9f}, {1.55f, height * 0.45f}, {0.85f, height}}, stone, 5 + shape % 2).Open(-kUp);
    Prop rock;
    rock.body.Add(boulder, {}, lean, stretch);
    rock.trim.Taper({1.7f, 0.1f, 0.8f}, {1, 0.9f, 0.8f}, vec2(0.5f), stone.Shaded(0.9f)).Open(-kUp).Turn(0, 30, 10);
    return rock.Harden();
}

Prop Flowers(Tint petals) {
    Prop flowers = Tuft(0x58A83E);
    for (const vec3& head : {vec3(0.4f, 0.4f, 0.1f), vec3(-0.3f, 0.32f, 0.35f), vec3(-0.1f, 0.48f, -0.35f)})
        flowers.trim.Cone(head, head + kUp * 0.08f, 0.17f, petals, 4).Open(-kUp);
    return flowers;
}

Prop Tuft(Tint grass) {
    Prop tuft;
    tuft.trim.Face({{-0.12f, -0.1f, 0.05f}, {0.12f, -0.1f, 0.05f}, {0, 0.55f, 0.36f}}, grass).Around(3);
    // The same blades with two corners swapped, which makes them face the other way, so the grass
    // shows from both sides.
    tuft.trim.Face({{0.12f, -0.1f, 0.05f}, {-0.12f, -0.1f, 0.05f}, {0, 0.55f, 0.36f}}, grass).Around(3);
    return tuft;
}

Prop Field(vec2 size, Tint crop) {
    constexpr float kRowGap = 2.4f;
    // Rounds down: a width of 12 gives 5 rows, and one under 2.4 gives none, leaving bare soil.
    const int rows = int(size.x / kRowGap);
    Prop field;
    field.needsLevelGround = true;
    field.body.Box({}, {size.x, 0.16f, size.y}, 0x9A6B3F).Open(-kUp);
    for (int row = 0; row < rows; ++row) {
        // Centres the rows on the field: 5 rows stand at x = -4.8, -2.4, 0, 2.4 and 4.8.
        const float x = (float(row) - float(rows - 1) / 2) * kRowGap;
        field.body.Taper({x, 0.7f, 0}, {1.3f, 1.4f, size.y - 1}, {0.45f, 0.98f}, crop.Shaded(row % 2 ? 0.92f : 1));
        field.body.Open(-kUp);
        field.trim.Cone({x, 1.3f, 1.3f - size.y / 2}, {x, 1.9f, 1.3f - size.y / 2}, 0.3f, crop.Shaded(1.08f), 3);
        // A depth of 20 gives int(19 / 1.6) = 11 tips, from z = -8.7 to 7.3, within a row that
        // ends at 9.5 either way.
        field.trim.Open(-kUp).Repeat(int((size.y - 1) / 1.6f), {0, 0, 1.6f});
    }
    return field;
}

} // namespace qv::content::props
