/*
 * Packs small images into one square texture, on shelves filled from left to right and stacked one
 * after another from row 0. Looking up a glyph or sprite inserts it on a miss and returns its area
 * as shares of the texture. What finds no room gets the clear area and keeps it until Clear, which
 * empties the shelves and so makes all areas handed out earlier invalid.
 */
#include "platform/widgets/WidgetAtlas.h"

#include <algorithm>

namespace platform {
namespace {

constexpr int kShelfStep = 8;

/// With its outermost pixels repeated all round, so that filtering never reaches a neighbour.
Bitmap Padded(const Bitmap& image) {
    // Needs an image of at least one pixel, or the clamps below have no valid range; Insert turns
    // empty ones away first.
    Bitmap padded(image.Width() + 2, image.Height() + 2);
    for (int y = 0; y < padded.Height(); ++y)
        for (int x = 0; x < padded.Width(); ++x)
            padded.At(x, y) =
                image.At(std::clamp(x - 1, 0, image.Width() - 1), std::clamp(y - 1, 0, image.Height() - 1));
    return padded;
}

} // namespace

WidgetAtlas::WidgetAtlas() : m_texture(Texture::Create(kSide, kSide, TextureFormat::RGBA8)) {
    // Sixteen megabytes that only the GPU reads.
    m_texture->KeepPixelsOnGpuOnly();
    Clear();
}

void WidgetAtlas::Clear() {
    m_shelves.clear();
    m_glyphs.clear();
    m_sprites.clear();
    m_full = false;
    // These come first, onto empty shelves, so they find room. With their borders they take 3 by 3
    // pixels each, side by side on a first shelf 8 high.
    m_white = Insert(Bitmap(1, 1, Color32()));
    m_clear = Insert(Bitmap(1, 1));
}

const WidgetAtlas::Glyph& WidgetAtlas::GlyphFor(char32_t code, FontWeight weight, int pixelSize, int penStep) {
    // The code fills the upper half; below it the size starts at bit 8, the weight at bit 4 and
    // the pen step at bit 0. Weight and step must stay under 16, or different glyphs would share a
    // key.
    const std::uint64_t key = std::uint64_t(code) << 32 | unsigned(pixelSize << 8 | int(weight) << 4 | penStep);
    const auto [entry, isNew] = m_glyphs.try_emplace(key);
    if (isNew) {
        const GlyphBitmap image = Fonts::Shared().Render(code, weight, pixelSize, float(penStep) / kPenSteps);
        const vec2 corner(image.left, image.bottom);
        const vec2 size(image.pixels.Width(), image.pixels.Height());
        entry->second = {Insert(image.pixels), {corner, corner + size}, image.colored};
    }
    // The map does not move its entries as it grows, so the reference holds until Clear.
    return entry->second;
}

Rect WidgetAtlas::AreaFor(const SpritePtr& sprite, ivec2 pixels) {
    const auto [entry, isNew] = m_sprites.try_emplace({sprite, pixels.x, pixels.y}, m_clear);
    if (isNew)
        entry->second = Insert(sprite->Rasterise(pixels));
    return entry->second;
}

Rect WidgetAtlas::Insert(const Bitmap& image) {
    if (image.Pixels().empty())
        return m_clear;
    const ivec2 size(image.Width(), image.Height());
    Shelf* shelf = ShelfFor(size + 2);
    if (!shelf) {
        m_full = true;
        return m_clear;
    }
    const ivec2 corner(shelf->used, shelf->y);
    shelf->used += size.x + 2;
    m_texture->SetPixels(corner.x, corner.y, Padded(image));
    // Leaves out the border: an image 10 wide at the left edge uses 12 pixels, and its area runs
    // from 1/2048 to 11/2048.
    return {vec2(corner + 1) / float(kSide), vec2(corner + 1 + size) / float(kSide)};
}

WidgetAtlas::Shelf* WidgetAtlas::ShelfFor(ivec2 size) {
    // Rounding up lets images of similar height share a shelf. A height of 20 becomes 24, which
    // fits shelves from 24 to 36 high; taller ones are passed over so that low images do not waste
    // them.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : m_shelves)
        if (shelf.height >= height && shelf.height <= height * 3 / 2 && shelf.used + size.x <= kSide)
            return &shelf;
    const int y = m_shelves.empty() ? 0 : m_shelves.back().y + m_shelves.back().height;
    if (y + height > kSide || size.x > kSide)
        return nullptr;
    return &m_shelves.emplace_back(Shelf{y, height});
}

} // namespace platform
