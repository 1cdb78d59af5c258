#pragma once

#include "platform/widgets/Sprite.h"
#include "platform/widgets/text/Fonts.h"

#include <map>
#include <unordered_map>

namespace platform {

/// The one texture that holds every glyph and drawn sprite in use, so that widgets batch. Entries are added on
/// demand and only ever removed all at once.
class WidgetAtlas {
public:
    static constexpr int kSide = 2048;

    struct Glyph {
        Rect uv;
        /// In pixels from the pen.
        Rect box;
        bool colored = false;
    };

    /// Pens stand on this many places within a pixel.
    static constexpr int kPenSteps = 3;

    WidgetAtlas();

    const TexturePtr& GetTexture() const { return m_texture; }
    Rect WhiteArea() const { return m_white; }
    const Glyph& GlyphFor(char32_t code, FontWeight weight, int pixelSize, int penStep);
    Rect AreaFor(const SpritePtr& sprite, ivec2 pixels);

    /// Whether something found no room since the last Clear, and was given an empty area.
    bool IsFull() const { return m_full; }
    void Clear();

private:
    struct Shelf {
        int y;
        int height;
        int used = 0;
    };
    /// Holding the sprite keeps its address from being taken by another.
    using SpriteKey = std::tuple<SpritePtr, int, int>;

    Rect Insert(const Bitmap& image);
    Shelf* ShelfFor(ivec2 size);

    TexturePtr m_texture;
    std::vector<Shelf> m_shelves;
    std::unordered_map<std::uint64_t, Glyph> m_glyphs;
    std::map<SpriteKey, Rect> m_sprites;
    Rect m_white;
    Rect m_clear;
    bool m_full = false;
};

} // namespace platform
