/*
 * Draws the emoji as vector shapes, at whatever size is asked for. A table pairs each tag with a
 * function that draws through Sketch, which scales a small fixed grid to the wanted centre and
 * radius and passes the shapes on to a Painter. PaintEmoji draws into a picture that already
 * exists, and EmojiSprite uses it to make a sprite. Shapes cover those drawn before them, so the
 * order of calls within an emoji matters.
 */
#include "content/models/Emoji.h"

#include "content/models/Palette.h"
#include "content/ui/Painter.h"

#include <algorithm>

namespace qv::content {
namespace {

using namespace palette;

constexpr Tint kLine = 0x55300F;

/// Draws in a square that runs from -10 to 10 each way, y down.
class Sketch {
public:
    // A radius of 31 gives 3.1 pixels per grid unit. Line widths and roundings are scaled by it
    // too, so an emoji keeps its look at all sizes.
    Sketch(Painter& painter, vec2 centre, float radius) : m_painter(painter), m_centre(centre), m_unit(radius / 10) {}

    // The colour holds until the next Ink. Head leaves the line colour set for the features, but
    // Grin, Heart, Tear and Thumb leave their own, so "love" draws its smile before the hearts.
    Sketch& Ink(Tint color) {
        m_painter.Ink(color);
        return *this;
    }
    Sketch& Oval(vec2 centre, vec2 radii) {
        m_painter.Oval(At(centre), radii * m_unit);
        return *this;
    }
    Sketch& Line(Painter::Points points, float width = 1.1f) {
        m_painter.Line(At(std::move(points)), width * m_unit);
        return *this;
    }
    Sketch& Fill(Painter::Points points, float rounding = 0.4f) {
        m_painter.Polygon(At(std::move(points)), rounding * m_unit);
        return *this;
    }
    // Angle 0 is at the top and 180 at the bottom: Smile runs from 118 to 242, while the frowns
    // run from -48 to 48 around a centre further down.
    Sketch& Arc(vec2 centre, float radius, float from, float to) {
        m_painter.Arc(At(centre), radius * m_unit, 1.1f * m_unit, from, to);
        return *this;
    }

    Sketch& Head(Tint color = kYellow) {
        // The lighter disc is a little smaller and sits 0.3 higher, which leaves a dark rim of 0.5
        // at the top and 1.1 at the bottom, like shading.
        return Ink(color.Shaded(0.8f)).Oval({}, {10, 10}).Ink(color).Oval({0, -.3}, {9.3, 9.2}).Ink(kLine);
    }
    Sketch& Eyes() { return Oval({-3.3, -2.2}, {1.2, 1.8}).Oval({3.3, -2.2}, {1.2, 1.8}); }
    Sketch& Smile() { return Arc({0, .4}, 5.4f, 118, 242); }
    Sketch& Grin() {
        Ink(kLine).Fill({{-5.2, 1.8}, {5.2, 1.8}, {4, 5}, {1.6, 6.8}, {-1.6, 6.8}, {-4, 5}}, .6f);
        return Ink(kSnow).Line({{-4.2, 2.5}, {4.2, 2.5}}, 1.4f).Ink(kPink).Oval({0, 5.9}, {2.3, 1.1});
    }
    // Two round lobes over a four-cornered tip. It reaches 0.99 times `size` to each side, so the
    // 9.6 of the "heart" emoji just fits the grid.
    Sketch& Heart(vec2 at, float size) {
        const vec2 lobe = vec2(.53f) * size;
        Ink(kRed).Oval(at + vec2(-.46, -.35) * size, lobe).Oval(at + vec2(.46, -.35) * size, lobe);
        return Fill(
            {at + vec2(-.86, 0) * size, at + vec2(0, -.4) * size, at + vec2(.86, 0) * size, at + vec2(0, .9) * size},
            0);
    }
    Sketch& Tear(vec2 at) {
        return Ink(kBlue).Oval(at, {1.6, 1.7}).Fill({at + vec2(-1.4, -.7), at + vec2(0, -3.4), at + vec2(1.4, -.7)}, 0);
    }
    /// `up` is 1 for approval and -1 for the opposite.
    Sketch& Thumb(float up, Tint cuff) {
        // Every y is multiplied by `up`, which flips the hand over. With y pointing down, 1 puts
        // the thumb tip at -7.6, the top. The flip also reverses the direction of the corners that
        // reach Polygon.
        Ink(kGold)
            .Fill({{-4, -up}, {6, -up}, {5, 7.5 * up}, {-4, 7.5 * up}}, 1.2f)
            .Line({{-2.5, 0}, {.2, -4 * up}, {.6, -7.6 * up}}, 4.2f)
            .Ink(kYellow);
        for (int finger = 0; finger < 4; ++finger) {
            // The fingers lie 2.7 apart, from -0.7 to 7.4, and each ends 0.5 short of the one
            // before.
            const float y = (2.7f * float(finger) - .7f) * up;
            Line({{3, y}, {7.8 - .5 * finger, y}}, 2.4f);
        }
        return Ink(cuff).Fill({{-9, -1.4 * up}, {-6, -1.4 * up}, {-6, 8.4 * up}, {-9, 8.4 * up}});
    }

private:
    vec2 At(vec2 point) const { return m_centre + point * m_unit; }
    // Takes its own copy of the points, so it can move them in place and hand them back.
    Painter::Points At(Painter::Points points) const {
        for (vec2& point : points)
            point = At(point);
        return points;
    }

    Painter& m_painter;
    vec2 m_centre;
    float m_unit;
};

struct Emoji {
    // Points to a string literal, so the views that EmojiTags returns stay valid for the whole
    // run.
    std::string_view tag;
    void (*draw)(Sketch&);
};

// clang-format off
const Emoji kEmoji[] = {
    {"smile",   [](Sketch& s) { s.Head().Eyes().Smile(); }},
    {"laugh",   [](Sketch& s) { s.Head().Arc({-3.5, -1.6}, 2, -75, 75).Arc({3.5, -1.6}, 2, -75, 75).Grin().Tear({-8, 2}).Tear({8, 2}); }},
    {"love",    [](Sketch& s) { s.Head().Smile().Heart({-3.9, -2.4}, 3.2f).Heart({3.9, -2.4}, 3.2f); }},
    {"cool",    [](Sketch& s) { s.Head().Arc({.6, 0}, 5.6f, 125, 205).Ink(kInk).Line({{-8.6, -3.8}, {8.6, -3.8}})
                                    .Fill({{-7, -3.4}, {-1.6, -3.4}, {-2.6, -.4}, {-6, -.4}}, .9f).Fill({{7, -3.4}, {1.6, -3.4}, {2.6, -.4}, {6, -.4}}, .9f); }},
    {"tease",   [](Sketch& s) { s.Head(kLime).Oval({-3.3, -2.4}, {1.4, 2}).Line({{5.2, -3.8}, {2, -2.4}, {5.2, -1.2}})
                                    .Ink(kPink).Line({{.8, 5.4}, {1, 7.4}}, 4.2f).Ink(kLine).Arc({0, -3}, 7.4f, 135, 225); }},
    {"wow",     [](Sketch& s) { s.Head().Oval({0, 4.6}, {2.2, 2.8}).Ink(kSnow).Oval({-3.5, -2.6}, {2.6, 3}).Oval({3.5, -2.6}, {2.6, 3}).Ink(kLine).Eyes(); }},
    {"sad",     [](Sketch& s) { s.Head().Eyes().Arc({0, 8}, 4.6f, -48, 48).Line({{-5.6, -4.6}, {-2.6, -6}}).Line({{5.6, -4.6}, {2.6, -6}}).Tear({5.4, 3.2}); }},
    {"angry",   [](Sketch& s) { s.Head(0xF2603C).Eyes().Arc({0, 8.4}, 4.8f, -48, 48).Line({{-6, -5.6}, {-1.6, -3.2}}, 1.5f).Line({{6, -5.6}, {1.6, -3.2}}, 1.5f); }},
    {"skull",   [](Sketch& s) { s.Ink(kBone).Oval({0, -2}, {8.6, 7.6}).Fill({{-3.8, 3}, {3.8, 3}, {3.6, 8.4}, {-3.6, 8.4}}, 1).Ink(kInk)
                                    .Oval({-3.6, -1.4}, {2.4, 2.6}).Oval({3.6, -1.4}, {2.4, 2.6}).Fill({{0, 1.8}, {.9, 3.6}, {-.9, 3.6}})
                                    .Line({{-1.6, 6.4}, {-1.6, 9}}, .7f).Line({{1.6, 6.4}, {1.6, 9}}, .7f); }},
    {"heart",   [](Sketch& s) { s.Heart({0, .2}, 9.6f).Ink(kPink).Arc({-4.4, -3.2}, 2.8f, -90, 0); }},
    {"like",    [](Sketch& s) { s.Thumb(1, kGreen); }},
    {"dislike", [](Sketch& s) { s.Thumb(-1, kRed); }},
};
// clang-format on

const Emoji* Find(std::string_view tag) {
    // With a repeated tag the first entry would win, and the second could never be drawn.
    const auto found = std::ranges::find(kEmoji, tag, &Emoji::tag);
    return found == std::end(kEmoji) ? nullptr : found;
}

} // namespace

std::vector<std::string_view> EmojiTags() {
    std::vector<std::string_view> tags;
    // Follows the order of the table, so moving an entry there also moves it for callers.
    for (const Emoji& emoji : kEmoji)
        tags.push_back(emoji.tag);
    return tags;
}

SpritePtr EmojiSprite(std::string_view tag) {
    const Emoji* emoji = Find(tag);
    if (!emoji)
        return nullptr;
    // A radius of 31 around the middle of 64 pixels leaves a margin of 1. The lambda holds the
    // table entry and not the `tag` argument, so it does not depend on the caller's string.
    return Paint({64, 64}, [emoji](Painter& painter) { PaintEmoji(painter, emoji->tag, {32, 32}, 31); });
}

void PaintEmoji(Painter& painter, std::string_view tag, vec2 centre, float radius) {
    // An unknown tag draws nothing and leaves the picture as it is, whereas EmojiSprite returns
    // null for one.
    if (const Emoji* emoji = Find(tag)) {
        Sketch sketch(painter, centre, radius);
        emoji->draw(sketch);
    }
}

} // namespace qv::content
