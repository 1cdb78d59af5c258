/*
 * Keeps the main-memory side of a texture and notes what the GPU copy still lacks; nothing is
 * uploaded here. SetPixels writes into the byte copy and widens a range of changed rows, or queues
 * the pixels once that copy has been let go. Filter and wrap changes raise a flag of their own.
 * Temporary render textures come from the Stage's pool and return to it.
 */
#include "platform/graphics/Texture.h"

#include "platform/graphics/Stage.h"
#include "platform/graphics/gl/Device.h"

#include <algorithm>

namespace platform {

// Negative sides become 0, which keeps the byte count in Create from wrapping round to a huge
// number.
Texture::Texture(int width, int height, TextureFormat format)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)), m_format(format) {}

TexturePtr Texture::Create(int width, int height, TextureFormat format) {
    TexturePtr texture(new Texture(width, height, format));
    texture->m_bytes.resize(std::size_t(texture->m_width) * texture->m_height * gl::BytesPerPixel(format));
    texture->m_hasContent = !texture->m_bytes.empty();
    return texture;
}

TexturePtr Texture::Create(const Bitmap& bitmap, TextureFilter filter, TextureWrap wrap) {
    TexturePtr texture = Create(bitmap.Width(), bitmap.Height(), TextureFormat::RGBA8);
    texture->SetPixels(0, 0, bitmap);
    texture->SetFilter(filter);
    texture->SetWrap(wrap);
    return texture;
}

void Texture::SetFilter(TextureFilter filter) {
    // The old value is compared with the new one, and the flag is only ever raised here, so
    // setting the same filter again does not hide an earlier change.
    m_samplingChanged |= std::exchange(m_filter, filter) != filter;
}

void Texture::SetWrap(TextureWrap wrap) {
    m_samplingChanged |= std::exchange(m_wrap, wrap) != wrap;
}

void Texture::SetPixels(const PixelRect& area, std::span<const std::uint8_t> bytes) {
    const std::size_t pixelSize = gl::BytesPerPixel(m_format);
    const std::size_t rowSize = area.width * pixelSize;
    // The limits are subtracted rather than added: x + width could overflow for a huge width,
    // while m_width - x cannot once x is known to be at least 0.
    const bool inside = area.x >= 0 && area.y >= 0 && area.width >= 0 && area.height >= 0 &&
                        area.width <= m_width - area.x && area.height <= m_height - area.y;
    // A render texture has no byte copy, so the last test refuses any pixels for it.
    if (!inside || bytes.size() != rowSize * area.height || (!m_pixelsLetGo && bytes.size() > m_bytes.size()))
        throw Failure("The pixels do not fit the texture");
    if (bytes.empty())
        return;
    if (m_pixelsLetGo) {
        // The bytes are copied because the span belongs to the caller, and they stay in the order
        // of the calls, so that later pixels can cover earlier ones.
        m_pending.push_back({area, {bytes.begin(), bytes.end()}});
        return;
    }

    for (int row = 0; row < area.height; ++row)
        std::copy_n(&bytes[row * rowSize], rowSize,
                    &m_bytes[(std::size_t(area.y + row) * m_width + area.x) * pixelSize]);
    // The range is half open, and an end of 0 means that no rows are waiting. Rows 2 to 4 followed
    // by rows 8 to 9 give 2..10, so the untouched rows 5 to 7 are included.
    m_changedRowsBegin = m_changedRowsEnd > 0 ? std::min(m_changedRowsBegin, area.y) : area.y;
    m_changedRowsEnd = std::max(m_changedRowsEnd, area.y + area.height);
}

void Texture::SetPixels(int x, int y, const Bitmap& bitmap) {
    const auto pixels = bitmap.Pixels();
    SetPixels({x, y, bitmap.Width(), bitmap.Height()},
              {reinterpret_cast<const std::uint8_t*>(pixels.data()), pixels.size_bytes()});
}

RenderTexture::RenderTexture(int width, int height, int depthBits, TextureFormat format)
    : Texture(width, height, format), m_depthBits(depthBits) {}

RenderTexturePtr RenderTexture::Create(int width, int height, int depthBits, TextureFormat format) {
    return RenderTexturePtr(new RenderTexture(width, height, depthBits, format));
}

RenderTexturePtr RenderTexture::GetTemporary(int width, int height, int depthBits, TextureFormat format) {
    RenderTexturePtr texture = Stage::Current().TakeTemporary(width, height, depthBits, format);
    texture->SetFilter(TextureFilter::Bilinear);
    texture->SetWrap(TextureWrap::Clamp);
    // Whatever the last user drew counts as absent until Device::SetTarget aims at the texture
    // again.
    texture->m_hasContent = false;
    return texture;
}

void RenderTexture::ReleaseTemporary(RenderTexturePtr& texture) {
    Stage::Current().ReturnTemporary(std::exchange(texture, nullptr));
}

bool RenderTexture::Supports(TextureFormat format) {
    const gl::Device* device = Stage::Current().GetDevice();
    if (format == TextureFormat::RGHalf && device)
        return device->DrawsHalfFloats();
    return format != TextureFormat::Alpha8;
}

} // namespace platform
