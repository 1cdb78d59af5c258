/*
 * Draws a widget's rectangle as plain colour, a drawn sprite from the atlas or a texture of its
 * own. Draw settles the area, then the source of the pixels, then the fill, and adds the result to
 * the batch as one quad, as nine for a bordered sprite, or cut into sectors for a clockwise fill.
 * HidesScreen tells the canvas when all that was drawn before can be dropped.
 */
#include "platform/widgets/Image.h"

#include "platform/core/Screen.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/WidgetBatch.h"

#include <algorithm>

namespace platform {
namespace {

using Quad = WidgetBatch::Quad;
using FillFrom = Image::FillFrom;

/// Small sprites are drawn pixel for pixel. Large ones come in a few sizes, so that one that keeps growing or
/// shrinking does not flood the atlas.
int RasterLength(float pixels) {
    constexpr int kExactUpTo = 128;
    constexpr int kStep = 64;
    constexpr int kLargest = 512;
    // Rounds to whole pixels, at least 1. Beyond 128 it goes up to the next multiple of 64: 129
    // becomes 192 and 200 becomes 256. Beyond 512 the raster is stretched when drawn.
    const int length = int(std::clamp(pixels + 0.5f, 1.0f, float(kLargest)));
    return length <= kExactUpTo ? length : (length + kStep - 1) / kStep * kStep;
}

Rect Fitted(const Rect& area, vec2 shape) {
    // The smaller ratio decides: a 50x50 shape in a 200x100 area has ratios 4 and 2 and is drawn
    // 100x100, centred.
    const vec2 ratio = area.Size() / shape;
    const vec2 half = shape * std::min(ratio.x, ratio.y) * 0.5f;
    return {area.Center() - half, area.Center() + half};
}

// Serves positions and texture coordinates alike, so a cut picture is not squeezed. Clockwise
// leaves the area whole, as Draw cuts it by sectors.
Rect FilledPart(Rect area, FillFrom from, float amount) {
    const vec2 empty = area.Size() * (1 - amount);
    if (from == FillFrom::Left)
        area.max.x -= empty.x;
    else if (from == FillFrom::Right)
        area.min.x += empty.x;
    else if (from == FillFrom::Bottom)
        area.max.y -= empty.y;
    return area;
}

void AddSliced(WidgetBatch& batch, const Quad& whole, const Sprite& sprite, std::span<const HalfPlane> cuts) {
    const vec2 size = whole.area.Size();
    // At most half of either side, so opposite corners do not overlap: a bar 10 high with border 8
    // gets corners of 5. The texture border below keeps its full share, which shrinks the corner
    // instead of cropping it.
    const vec2 border(std::min({sprite.Border(), size.x / 2, size.y / 2}));
    const vec2 uvBorder = whole.uv.Size() * sprite.Border() / sprite.Size();
    const vec2 lines[] = {whole.area.min, whole.area.min + border, whole.area.max - border, whole.area.max};
    const vec2 uvs[] = {whole.uv.min, whole.uv.min + uvBorder, whole.uv.max - uvBorder, whole.uv.max};
    // Samples the gradient at the grid lines, so it runs on through the three rows and does not
    // restart in each.
    const auto colorAt = [&](int row) { return Lerp(whole.bottom, whole.top, (lines[row].y - lines[0].y) / size.y); };
    const auto cell = [](const vec2* grid, int x, int y) {
        return Rect{{grid[x].x, grid[y].y}, {grid[x + 1].x, grid[y + 1].y}};
    };
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            batch.Add({cell(lines, x, y), cell(uvs, x, y), colorAt(y + 1), colorAt(y)}, cuts);
}

/// The sector between two shares of a turn, at most half a turn apart.
std::array<HalfPlane, 2> Sector(vec2 centre, float from, float to) {
    // Shares count clockwise from the top, and each plane keeps the side its vector points to.
    // From 0 to 0.25 keeps what is right of and above the centre, the upper right quarter.
    const auto clockwiseOf = [](float share) { return vec2(std::cos(2 * kPi * share), -std::sin(2 * kPi * share)); };
    return {HalfPlane{centre, clockwiseOf(from)}, HalfPlane{centre, -clockwiseOf(to)}};
}

} // namespace

void Image::SetTexture(TexturePtr texture) {
    m_sprite = texture ? Sprite::FromTexture(std::move(texture)) : nullptr;
}

TexturePtr Image::GetTexture() const {
    return m_sprite ? m_sprite->GetTexture() : nullptr;
}

bool Image::HidesScreen(const WidgetContext& context) const {
    const float alpha = context.tint.a * std::min(GetColor().a, bottomColor.value_or(kWhite).a);
    // A sprite may have transparent pixels, and a partial fill or a kept shape may leave gaps, so
    // just a full, opaque, plain colour qualifies.
    if (m_sprite || m_standIn || keepsAspect || alpha < 1 || m_fill < 1)
        return false;
    // Tests the centres of the four corner pixels. The rectangle and the clip are convex, so
    // holding the corners means holding all between them, even when rotated.
    const Rect pixels{vec2(0.5f), vec2(Screen::Size()) - 0.5f};
    const vec2 corners[] = {pixels.min, pixels.max, {pixels.min.x, pixels.max.y}, {pixels.max.x, pixels.min.y}};
    return std::ranges::all_of(corners, [&](vec2 corner) { return context.Shows(corner) && Area().Contains(corner); });
}

void Image::Draw(WidgetBatch& batch) {
    const SpritePtr& sprite = ShownSprite();
    const Color color = GetColor();
    Quad quad{Area().LocalRect(), batch.Atlas().WhiteArea(), color, bottomColor.value_or(color)};
    // Keeping the aspect needs a sprite's shape; leaving here without one lets the code below use
    // `sprite` unchecked in that case.
    const bool invisible = m_fill == 0 || (quad.top.a <= 0 && quad.bottom.a <= 0) || (keepsAspect && !sprite);
    if (invisible || batch.IsClippedAway(quad.area))
        return;

    const bool sliced = sprite && sprite->Border() > 0;
    if (keepsAspect)
        quad.area = Fitted(quad.area, sprite->Size());
    if (sprite && sprite->IsDrawn()) {
        // A sliced sprite is rasterized at its own size, since its corners keep that size however
        // far the image is stretched.
        const vec2 pixels = (sliced ? sprite->Size() : quad.area.Size()) * Canvas::Scale();
        quad.uv = batch.Atlas().AreaFor(sprite, {RasterLength(pixels.x), RasterLength(pixels.y)});
    } else if (sprite) {
        // A texture that has no content yet draws nothing, not even the plain colour.
        if (!sprite->GetTexture() || !sprite->GetTexture()->HasContent())
            return;
        batch.UseTexture(sprite->GetTexture());
        quad.uv = {vec2(0), vec2(1)};
    }

    // A sliced sprite is shortened rather than cut, which keeps the rounded end of a bar.
    quad.area = FilledPart(quad.area, fillFrom, m_fill);
    if (!sliced)
        quad.uv = FilledPart(quad.uv, fillFrom, m_fill);
    const auto add = [&](std::span<const HalfPlane> cuts) {
        sliced ? AddSliced(batch, quad, *sprite, cuts) : batch.Add(quad, cuts);
    };
    if (fillFrom != FillFrom::Clockwise || m_fill == 1)
        return add({});
    // Two half planes can enclose half a turn at most, so a larger fill takes two sectors: 0.75 is
    // drawn as 0 to 0.5 and 0.5 to 0.75.
    add(Sector(quad.area.Center(), 0, std::min(m_fill, 0.5f)));
    if (m_fill > 0.5f)
        add(Sector(quad.area.Center(), 0.5f, m_fill));
}

} // namespace platform
