/*
 * Collects what is seen, solid or climbable in one value, through calls that return the prop so
 * that they chain. Visible shapes go to body and trim, solid ones to boxes or to the triangles of
 * hull. Nothing touches the scene until AddCollidersTo turns the lists into colliders.
 */
#include "content/levels/kit/Prop.h"

#include "content/models/Palette.h"
#include "gameplay/Layers.h"
#include "platform/physics/Collider.h"

#include <numeric>

namespace qv::content {

Prop& Prop::Block(vec3 centre, vec3 size, Tint color) {
    body.Box(centre, size, color);
    if (centre.y - size.y / 2 < 0.01f)
        body.Open(-kUp);
    return Solid(centre, size);
}

Prop& Prop::Solid(vec3 centre, vec3 size) {
    boxes.push_back({centre - size / 2.0f, centre + size / 2.0f});
    return *this;
}

Prop& Prop::Stairs(vec3 foot, vec3 size, Tint color) {
    constexpr float kStepHeight = 0.36f;
    // Rounding up keeps each step at 0.36 or less: a height of 3 gives 9 steps of 0.333. The
    // height must be above zero, as the next line divides by the count.
    const int count = int(std::ceil(size.y / kStepHeight));
    const vec3 step = vec3(0, size.y, size.z) / float(count);
    const vec3 middle = foot + vec3(0, size.y, size.z) / 2.0f;
    // Sunk and narrowed a little, so that its faces don't coincide with those of the steps.
    body.Wedge(middle - vec3(0, 0.02f, 0), size - vec3(0.04f, 0, 0), color.Shaded(0.85f)).Open(-kUp);
    trim.Taper(foot + step / 2.0f, {size.x, step.y, step.z}, {1, 1}, color).Open(-kUp).Open(kForward);
    trim.Repeat(count, step);
    hull.Wedge(middle, size, color);
    return *this;
}

Prop& Prop::Ladder(vec3 foot, float height) {
    constexpr float kRungGap = 0.5f;
    for (const float side : {-0.55f, 0.55f})
        body.Beam(foot + vec3(side, 0, 0), foot + vec3(side, height + 0.8f, 0), 0.12f, palette::kLeather);
    trim.Box(foot + vec3(0, kRungGap, 0), {1.1f, 0.09f, 0.09f}, palette::kWood).Open(kRight).Open(-kRight);
    trim.Repeat(int(height / kRungGap), {0, kRungGap, 0});
    ladders.push_back({foot - vec3(0.6f, 0, 0.1f), foot + vec3(0.6f, height, 0.1f)});
    return *this;
}

// Takes quarter turns only, since boxes and ladders are kept as axis-aligned Bounds. The part must
// not be this same prop, whose lists grow while they are read.
Prop& Prop::Add(const Prop& part, vec3 position, int quarterTurns) {
    const vec3 euler(0, 90 * quarterTurns, 0);
    const mat4 place = Compose(position, FromEuler(euler));
    body.Add(part.body, position, euler);
    trim.Add(part.trim, position, euler);
    hull.Add(part.hull, position, euler);
    for (const Bounds& box : part.boxes)
        boxes.push_back(box.Transformed(place));
    for (const Bounds& ladder : part.ladders)
        ladders.push_back(ladder.Transformed(place));
    for (const vec3& spot : part.loot)
        loot.push_back(TransformPoint(place, spot));
    return *this;
}

Prop& Prop::Harden() {
    hull.Add(body);
    return *this;
}

Bounds Prop::Footprint() const {
    return body.Extent().Joined(trim.Extent());
}

void Prop::AddCollidersTo(SceneObject& object) const {
    for (const Bounds& box : boxes)
        object.Add<BoxCollider>(box.Size(), box.Center());
    for (const Bounds& ladder : ladders) {
        SceneObject& rungs = object.AddChild("Ladder");
        // The layer is set on a whole object, so each ladder gets a child of its own.
        rungs.SetLayer(Layers::kStairs);
        rungs.Add<BoxCollider>(ladder.Size(), ladder.Center());
    }
    if (hull.IsEmpty())
        return;
    std::vector<vec3> corners;
    for (const Model::Triangle& triangle : hull.Triangles())
        corners.insert(corners.end(), {triangle.a, triangle.b, triangle.c});
    // Triangles share no corners here, so the indices simply count up: two triangles give 0 to 5.
    std::vector<std::uint32_t> indices(corners.size());
    std::iota(indices.begin(), indices.end(), 0);
    object.Add<MeshCollider>(corners, indices);
}

} // namespace qv::content
