#pragma once

#include "platform/graphics/Texture.h"

#include <functional>

namespace platform {

class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

/// What an Image shows. Shared and unchanging; nothing is drawn or uploaded until it is first seen.
class Sprite {
public:
    /// Returns the picture at exactly that many pixels.
    using Rasteriser = std::function<Bitmap(int width, int height)>;

    /// Drawn afresh for the size it is shown at and kept in the widget atlas, so it adds no draw call. `size` is in
    /// canvas units. With a `border` it is sliced: corners that large keep their size while the rest stretches.
    static SpritePtr Drawn(vec2 size, Rasteriser rasterise, float border = 0);
    /// The whole of a texture, such as a camera's target.
    static SpritePtr FromTexture(TexturePtr texture);
    /// A texture that `make` supplies when the sprite is first on screen; `make` may draw with a camera.
    static SpritePtr Deferred(std::function<TexturePtr()> make);

    bool IsDrawn() const { return bool(m_rasterise); }
    Bitmap Rasterise(ivec2 pixels) const { return m_rasterise(pixels.x, pixels.y); }
    /// Empty for a drawn sprite.
    const TexturePtr& GetTexture() const;
    /// A texture's size is its pixels.
    vec2 Size() const;
    float Border() const { return m_border; }

private:
    vec2 m_size{0};
    float m_border = 0;
    Rasteriser m_rasterise;
    mutable std::function<TexturePtr()> m_makeTexture;
    mutable TexturePtr m_texture;
};

} // namespace platform
