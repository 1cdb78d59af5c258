#pragma once

#include "platform/widgets/Sprite.h"

#include <functional>
#include <vector>

namespace qv::content {

/// Draws antialiased vector shapes, each over the ones before, for sprites that stay sharp at any size:
///
///     SpritePtr dot = Paint({24, 24}, [](Painter& p) { p.Disc({12, 12}, 10).Erase().Disc({12, 12}, 4); });
///
/// Coordinates are the sprite's own units from its top left corner, y down. Angles are degrees,
/// clockwise from twelve o'clock. The ink starts white, so that an image can tint the result.
class Painter {
public:
    using Points = std::vector<vec2>;

    Painter(vec2 units, int width, int height);

    Painter& Ink(Color color);
    /// A gradient from the top of the sprite to its bottom.
    Painter& Ink(Color top, Color bottom);
    /// Shapes cut holes until the next `Ink`.
    Painter& Erase();
    /// Shapes fade out over `units` around their edge, for glows and shadows; 0 is sharp again.
    Painter& Feather(float units);

    Painter& Disc(vec2 centre, float radius);
    Painter& Oval(vec2 centre, vec2 radii);
    Painter& Ring(vec2 centre, float radius, float width);
    Painter& Arc(vec2 centre, float radius, float width, float from, float to);
    Painter& Box(vec2 topLeft, vec2 bottomRight, float radius = 0);
    Painter& Frame(vec2 topLeft, vec2 bottomRight, float radius, float width);
    Painter& Line(const Points& points, float width);
    /// Grown by `rounding`, which also rounds the corners.
    Painter& Polygon(const Points& points, float rounding = 0);
    Painter& Star(vec2 centre, float outer, float inner, int tips, float rounding = 0);

    static vec2 OnCircle(vec2 centre, float radius, float degrees);

    Bitmap Finish() const;

private:
    /// Covers the points between the corners whose signed distance is below zero.
    template <class Distance>
    Painter& Cover(vec2 low, vec2 high, Distance distance);
    void Blend(vec4& pixel, vec4 ink, float coverage) const;

    int m_width;
    int m_height;
    vec2 m_unitsPerPixel;
    std::vector<vec4> m_pixels;
    vec4 m_top{1};
    vec4 m_bottom{1};
    float m_feather = 0;
    bool m_erasing = false;
};

/// A sprite of `size` units drawn by `draw`. With a `border` its corners keep their size when it is stretched.
SpritePtr Paint(vec2 size, std::function<void(Painter&)> draw, float border = 0);

} // namespace qv::content
