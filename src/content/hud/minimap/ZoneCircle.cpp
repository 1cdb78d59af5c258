/*
 * Draws the edge of a zone as rings of 72 flat pieces, 5 degrees each, around the widget's origin.
 * The widget's width is the diameter. Shade beyond the edge goes down first, if `outside` is
 * visible, and the line over it.
 */
#include "content/hud/minimap/ZoneCircle.h"

#include "platform/widgets/WidgetBatch.h"

namespace qv::content {
namespace {

constexpr int kCircleSides = 72;
constexpr float kShadeReach = 1200;

/// Between two radii, side by side; each is the box round it, cut down.
void AddBand(WidgetBatch& batch, float inner, float outer, Color color) {
    const auto along = [](float side) {
        const float angle = 2 * kPi * side / kCircleSides;
        return vec2(std::cos(angle), std::sin(angle));
    };
    for (int side = 0; side < kCircleSides; ++side) {
        const vec2 from = along(float(side));
        const vec2 to = along(float(side + 1));
        const vec2 middle = along(float(side) + 0.5f);
        const vec2 low = glm::min(from, to);
        const vec2 high = glm::max(from, to);
        const Rect box{glm::min(low * inner, low * outer), glm::max(high * inner, high * outer)};
        // These keep what lies past `from`, short of `to`, beyond the inner chord and within the
        // outer one.
        const HalfPlane cuts[] = {
            {{}, {-from.y, from.x}}, {{}, {to.y, -to.x}}, {from * inner, middle}, {from * outer, -middle}};
        if (!batch.IsClippedAway(box))
            batch.Add({box, batch.Atlas().WhiteArea(), color, color}, cuts);
    }
}

} // namespace

void ZoneCircle::Draw(WidgetBatch& batch) {
    const float radius = Area().Width() / 2;
    // Written as a negation so that a NaN radius is rejected too.
    if (!(radius > 0 && std::isfinite(radius)))
        return;
    if (outside.a > 0)
        AddBand(batch, radius, radius + kShadeReach, outside);
    // A wider, fainter copy softens the steps of the edge.
    AddBand(batch, std::max(0.0f, radius - lineWidth * 0.8f), radius + lineWidth * 0.8f, GetColor().WithAlpha(0.4f));
    // With a lineWidth of 10 this band is 8 wide and the faint one 16; the inner radius stops at 0
    // for tiny circles.
    AddBand(batch, std::max(0.0f, radius - lineWidth * 0.4f), radius + lineWidth * 0.4f, GetColor());
}

} // namespace qv::content
