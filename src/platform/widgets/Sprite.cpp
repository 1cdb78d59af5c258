/*
 * Builds sprites in three forms: a rasteriser with a size, a ready texture, or a texture made on
 * first request. Each factory fills in the fields of its own form, and the getters tell the forms
 * apart by what is set.
 */
#include "platform/widgets/Sprite.h"

#include <utility>

namespace platform {

SpritePtr Sprite::Drawn(vec2 size, Rasteriser rasterise, float border) {
    auto sprite = std::make_shared<Sprite>();
    sprite->m_size = size;
    sprite->m_rasterise = std::move(rasterise);
    sprite->m_border = border;
    return sprite;
}

SpritePtr Sprite::FromTexture(TexturePtr texture) {
    auto sprite = std::make_shared<Sprite>();
    sprite->m_texture = std::move(texture);
    return sprite;
}

SpritePtr Sprite::Deferred(std::function<TexturePtr()> make) {
    auto sprite = std::make_shared<Sprite>();
    sprite->m_makeTexture = std::move(make);
    return sprite;
}

const TexturePtr& Sprite::GetTexture() const {
    // The maker is moved out before it is called, so it runs at most once, and a request for the
    // texture from inside it gets the still empty one instead of recursing.
    if (m_makeTexture)
        m_texture = std::exchange(m_makeTexture, nullptr)();
    return m_texture;
}

vec2 Sprite::Size() const {
    const TexturePtr& texture = GetTexture();
    return texture ? vec2(texture->Width(), texture->Height()) : m_size;
}

} // namespace platform
