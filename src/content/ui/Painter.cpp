/*
 * Turns vector shapes into pixels. Each shape method ends up as a signed distance in sprite units,
 * negative inside, which `Cover` converts to coverage per pixel and `Blend` lays over the float
 * buffer. Ink, erasing and feather are state, so they affect the shapes drawn after them and must
 * be set first. `Finish` converts the buffer to a bitmap, and `Paint` wraps a whole run in a
 * callback that takes the pixel dimensions.
 */
#include "content/ui/Painter.h"

#include <algorithm>
#include <cmath>

namespace qv::content {
namespace {

float SegmentDistance(vec2 point, vec2 from, vec2 to) {
    const vec2 along = to - from;
    // The clamp keeps the nearest point between the ends, which gives lines round caps. The floor
    // on the divisor covers coinciding ends: `t` is then 0 and the distance is to that single
    // point.
    const float t = std::clamp(glm::dot(point - from, along) / std::max(glm::dot(along, along), 1e-6f), 0.f, 1.f);
    return glm::length(point - from - along * t);
}

// Shrinks the box by `radius`, measures from that, then takes the radius off again to round the
// corners. For a 10 by 10 box with radius 2, the middle of a side gives 2 - 2 = 0, while the sharp
// corner gives 2.83 - 2 = 0.83, outside.
float BoxDistance(vec2 point, vec2 low, vec2 high, float radius) {
    const vec2 beyond = glm::abs(point - (low + high) / 2.f) - (high - low) / 2.f + radius;
    return glm::length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - radius;
}

// The size comes from the nearest edge and the sign from counting crossings to one side of the
// point. Starting at the last corner closes the outline, so `corners` must not be empty.
float PolygonDistance(vec2 point, const Painter::Points& corners) {
    float nearest = INFINITY;
    bool inside = false;
    vec2 from = corners.back();
    for (const vec2& to : corners) {
        nearest = std::min(nearest, SegmentDistance(point, from, to));
        // An edge counts only if its ends lie on different sides of the point's height. A shared
        // corner is thus counted once, and level edges are skipped, which would otherwise divide
        // by zero.
        if ((from.y > point.y) != (to.y > point.y))
            inside ^= point.x < from.x + (point.y - from.y) / (to.y - from.y) * (to.x - from.x);
        from = to;
    }
    return inside ? -nearest : nearest;
}

std::pair<vec2, vec2> BoundsOf(const Painter::Points& points, float margin) {
    vec2 low = points.at(0);
    vec2 high = low;
    for (const vec2& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low - margin, high + margin};
}

} // namespace

Painter::Painter(vec2 units, int width, int height)
    : m_width(width),
      m_height(height),
      m_unitsPerPixel(units / vec2(width, height)),
      m_pixels(size_t(width) * size_t(height), vec4(1, 1, 1, 0)) {}

template <class Distance>
Painter& Painter::Cover(vec2 low, vec2 high, Distance distance) {
    // The ramp is at least one pixel wide, which is the antialiasing. Coverage is 0.5 on the
    // outline itself, so a feather of 50 reaches 25 units to either side of it.
    const float edge = std::max({m_unitsPerPixel.x, m_unitsPerPixel.y, m_feather});
    const glm::ivec2 first = glm::max(glm::ivec2((low - edge * 2) / m_unitsPerPixel), 0);
    const glm::ivec2 last = glm::min(glm::ivec2((high + edge * 2) / m_unitsPerPixel), {m_width - 1, m_height - 1});
    for (int y = first.y; y <= last.y; ++y) {
        const vec4 ink = glm::mix(m_top, m_bottom, (float(y) + 0.5f) / float(m_height));
        for (int x = first.x; x <= last.x; ++x) {
            const float coverage = std::clamp(0.5f - distance((vec2(x, y) + 0.5f) * m_unitsPerPixel) / edge, 0.f, 1.f);
            // Rows are stored bottom first, so y 0 goes to the last row.
            Blend(m_pixels[size_t(m_height - 1 - y) * size_t(m_width) + size_t(x)], ink,
                  m_feather > 0 ? glm::smoothstep(0.f, 1.f, coverage) : coverage);
        }
    }
    return *this;
}

void Painter::Blend(vec4& pixel, vec4 ink, float coverage) const {
    if (m_erasing) {
        // Erasing lowers alpha alone and leaves the colour as it was.
        pixel.a *= 1 - coverage;
        return;
    }
    // Clear pixels take the ink's colour too, so that filtering leaves no pale fringe.
    const float added = ink.a * coverage;
    // Alpha is not premultiplied, so the colour is weighted by the ink's share of the result. Ink
    // of 0.5 over a pixel of 0.5 gives 0.75, two thirds of it ink.
    const float alpha = added + pixel.a * (1 - added);
    pixel = vec4(glm::mix(vec3(pixel), vec3(ink), alpha > 0 ? added / alpha : 1.f), alpha);
}

Painter& Painter::Ink(Color color) {
    return Ink(color, color);
}

Painter& Painter::Ink(Color top, Color bottom) {
    m_top = top.ToVec4();
    m_bottom = bottom.ToVec4();
    m_erasing = false;
    return *this;
}

Painter& Painter::Erase() {
    m_erasing = true;
    return *this;
}

// Stays in force through `Ink` and `Erase` until it is set again.
Painter& Painter::Feather(float units) {
    m_feather = units;
    return *this;
}

Painter& Painter::Disc(vec2 centre, float radius) {
    return Box(centre - radius, centre + radius, radius);
}

Painter& Painter::Oval(vec2 centre, vec2 radii) {
    return Cover(centre - radii, centre + radii, [=](vec2 point) {
        const vec2 unit = (point - centre) / radii;
        const float slope = glm::length(unit / radii);
        // Dividing by the slope turns the scaled length into an approximate distance, exact for a
        // circle: radii 10 and a point 12 away give 1.2 * 0.2 / 0.12 = 2. The slope is zero at the
        // centre, which therefore gets a fixed inside value.
        return slope > 0 ? glm::length(unit) * (glm::length(unit) - 1) / slope : -radii.x;
    });
}

// `radius` is the middle of the stroke: 10 with width 4 covers 8 to 12.
Painter& Painter::Ring(vec2 centre, float radius, float width) {
    const float outer = radius + width / 2;
    return Frame(centre - outer, centre + outer, outer, width);
}

Painter& Painter::Arc(vec2 centre, float radius, float width, float from, float to) {
    constexpr float kDegreesPerSegment = 10;
    // Rounds down, so 45 degrees become 4 segments of 11.25. At least one is kept, as the loop
    // divides by the count.
    const int segments = std::max(1, int(std::abs(to - from) / kDegreesPerSegment));
    Points points;
    for (int i = 0; i <= segments; ++i)
        points.push_back(OnCircle(centre, radius, glm::mix(from, to, float(i) / float(segments))));
    return Line(points, width);
}

Painter& Painter::Box(vec2 topLeft, vec2 bottomRight, float radius) {
    return Cover(topLeft, bottomRight, [=](vec2 point) { return BoxDistance(point, topLeft, bottomRight, radius); });
}

Painter& Painter::Frame(vec2 topLeft, vec2 bottomRight, float radius, float width) {
    return Cover(topLeft, bottomRight, [=](vec2 point) {
        // The band lies wholly inside the box. With width 4, box distances of 0 and -4 are its two
        // edges and -2 its middle.
        return std::abs(BoxDistance(point, topLeft, bottomRight, radius) + width / 2) - width / 2;
    });
}

Painter& Painter::Line(const Points& points, float width) {
    const auto [low, high] = BoundsOf(points, width / 2);
    // One distance for the whole line keeps translucent ink from doubling at the joints. Capturing
    // by reference works because `Cover` has finished with the function when it returns.
    return Cover(low, high, [&](vec2 point) {
        float nearest = INFINITY;
        for (size_t i = 1; i < points.size(); ++i)
            nearest = std::min(nearest, SegmentDistance(point, points[i - 1], points[i]));
        return nearest - width / 2;
    });
}

Painter& Painter::Polygon(const Points& points, float rounding) {
    const auto [low, high] = BoundsOf(points, rounding);
    return Cover(low, high, [&](vec2 point) { return PolygonDistance(point, points) - rounding; });
}

Painter& Painter::Star(vec2 centre, float outer, float inner, int tips, float rounding) {
    Points points;
    for (int i = 0; i < tips * 2; ++i)
        points.push_back(OnCircle(centre, i % 2 ? inner : outer, 180.f * float(i) / float(tips)));
    return Polygon(points, rounding);
}

vec2 Painter::OnCircle(vec2 centre, float radius, float degrees) {
    return centre + radius * vec2(std::sin(glm::radians(degrees)), -std::cos(glm::radians(degrees)));
}

Bitmap Painter::Finish() const {
    Bitmap image(m_width, m_height);
    std::ranges::transform(m_pixels, image.Pixels().begin(), [](vec4 c) { return Color32(Color{c.r, c.g, c.b, c.a}); });
    return image;
}

SpritePtr Paint(vec2 size, std::function<void(Painter&)> draw, float border) {
    // Holds its own copies of `size` and `draw`, and starts a fresh `Painter` on each call, so no
    // ink or feather carries over between sizes.
    const auto rasterise = [size, draw = std::move(draw)](int width, int height) {
        Painter painter(size, width, height);
        draw(painter);
        return painter.Finish();
    };
    return Sprite::Drawn(size, rasterise, border);
}

} // namespace qv::content
