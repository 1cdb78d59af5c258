/*
 * Supplies the shared shapes by passing drawing callbacks to `Paint` and keeping the sprites in a
 * map, keyed by the kind of shape and up to two numbers.
 */
#include "content/ui/Theme.h"

#include "content/ui/Painter.h"
#include "platform/core/RunLocal.h"

#include <map>

namespace qv::content::theme {
namespace {

enum class Shape { Rounded, Outline, Disc, Ring, Glow, Button };

const vec2 kRoundSize{100};
const vec2 kRoundCentre{50};

// When the key is found, the other arguments are ignored, so the key must hold everything that
// changes the drawing, size or border.
SpritePtr Shared(std::tuple<Shape, float, float> key, vec2 size, float border, std::function<void(Painter&)> draw) {
    static RunLocal<std::map<decltype(key), SpritePtr>> sprites;
    SpritePtr& sprite = (*sprites)[key];
    if (!sprite)
        sprite = Paint(size, std::move(draw), border);
    return sprite;
}

/// Leaves a flat middle for slicing to stretch.
vec2 SizeAround(float border) {
    // A border of 12 gives 28 units, of which 4 in the middle stretch.
    return vec2(border * 2 + 4);
}

} // namespace

SpritePtr Rounded(float radius) {
    const vec2 size = SizeAround(radius);
    return Shared({Shape::Rounded, radius, 0}, size, radius, [=](Painter& p) { p.Box({0, 0}, size, radius); });
}

SpritePtr RoundedOutline(float radius, float width) {
    const vec2 size = SizeAround(radius);
    return Shared({Shape::Outline, radius, width}, size, radius,
                  [=](Painter& p) { p.Frame({0, 0}, size, radius, width); });
}

SpritePtr Disc() {
    return Shared({Shape::Disc, 0, 0}, kRoundSize, 0, [](Painter& p) { p.Disc(kRoundCentre, 50); });
}

SpritePtr Ring(float width) {
    return Shared({Shape::Ring, width, 0}, kRoundSize, 0,
                  [=](Painter& p) { p.Frame({0, 0}, kRoundSize, 50, 50 * width); });
}

SpritePtr Glow() {
    // The fade is centred on radius 25 and 50 wide, so it starts at the centre and ends at 50, the
    // sprite's rim.
    return Shared({Shape::Glow, 0, 0}, kRoundSize, 0, [](Painter& p) { p.Feather(50).Disc(kRoundCentre, 25); });
}

SpritePtr ButtonFace(bool pressed) {
    constexpr float kSide = 48;
    constexpr float kRadius = 12;
    return Shared({Shape::Button, pressed, 0}, vec2(kSide), kRadius + kButtonLip, [=](Painter& p) {
        // Pressing lowers the face from 0..42 to 5..47, which leaves one unit of the base showing.
        // The three boxes go from back to front: base, bright top edge, shaded face.
        const float top = pressed ? kButtonLip - 1 : 0;
        const float bottom = top + kSide - kButtonLip;
        p.Ink(kWhite.Shaded(0.6f)).Box({0, top + 2}, vec2(kSide), kRadius);
        p.Ink(kWhite).Box({0, top}, {kSide, bottom}, kRadius);
        p.Ink(kWhite.Shaded(0.97f), kWhite.Shaded(0.86f)).Box({0, top + 2.5f}, {kSide, bottom}, kRadius);
    });
}

} // namespace qv::content::theme
