#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/GpuObject.h"

#include <memory>

namespace platform {

enum class TextureFormat {
    RGBA8,
    /// One byte a pixel, read as white with that alpha: glyphs and masks. Cannot be drawn into.
    Alpha8,
    R8,
    RGHalf,
    RGB565,
    /// Depth only; shaders read it through a shadow sampler.
    Depth
};
enum class TextureFilter { Nearest, Bilinear, Mipmapped };
enum class TextureWrap { Clamp, Repeat };

class Texture;
class RenderTexture;
using TexturePtr = std::shared_ptr<Texture>;
using RenderTexturePtr = std::shared_ptr<RenderTexture>;

/// A picture that shaders can read; uv (0, 0) is its bottom left corner. It reaches the GPU when first drawn with,
/// so it works without a GL context. Shared by whoever uses it; main thread only.
class Texture {
public:
    static TexturePtr Create(const Bitmap& bitmap, TextureFilter filter = TextureFilter::Bilinear,
                             TextureWrap wrap = TextureWrap::Clamp);
    /// All zeroes, to be filled by SetPixels.
    static TexturePtr Create(int width, int height, TextureFormat format);

    virtual ~Texture() = default;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    TextureFormat Format() const { return m_format; }
    TextureFilter Filter() const { return m_filter; }
    void SetFilter(TextureFilter filter);
    TextureWrap Wrap() const { return m_wrap; }
    void SetWrap(TextureWrap wrap);

    /// Replaces `area` with tightly packed rows in the texture's format, lowest row first. Only the changed rows are
    /// sent again. Throws Failure when the area or the byte count does not fit.
    void SetPixels(const PixelRect& area, std::span<const std::uint8_t> bytes);
    /// The same for an RGBA8 texture, with the bitmap's bottom left corner at (x, y).
    void SetPixels(int x, int y, const Bitmap& bitmap);
    /// What was set, lowest row first; empty for a render texture, and for one that keeps its pixels on the GPU only
    /// once they are there.
    std::span<const std::uint8_t> Bytes() const { return m_bytes; }

    /// For a large texture that only shaders read: once uploaded, the copy here is let go, and later SetPixels calls
    /// wait for the next upload as they are. Without a GL context nothing changes.
    void KeepPixelsOnGpuOnly() { m_gpuOnly = true; }
    /// True once the GPU copy of such a texture has gone with its context, and with it every pixel that was set.
    bool HasLostPixels() const { return m_pixelsLetGo && !m_gpuTexture; }

    /// False for a render texture that nothing has been drawn into; shaders treat it as not set.
    bool HasContent() const { return m_hasContent; }

protected:
    Texture(int width, int height, TextureFormat format);

    bool m_hasContent = false;

private:
    friend class gl::Device;

    int m_width;
    int m_height;
    TextureFormat m_format;
    TextureFilter m_filter = TextureFilter::Bilinear;
    TextureWrap m_wrap = TextureWrap::Clamp;
    std::vector<std::uint8_t> m_bytes;
    int m_changedRowsBegin = 0;
    int m_changedRowsEnd = 0;
    bool m_samplingChanged = true;
    bool m_gpuOnly = false;
    bool m_pixelsLetGo = false;
    struct PendingPixels {
        PixelRect area;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<PendingPixels> m_pending;
    gl::GpuObject m_gpuTexture;
};

/// A texture that cameras and copies draw into.
class RenderTexture : public Texture {
public:
    /// `depthBits` is 0 (no depth buffer), 16 or 24. One with a side of 0 is valid, but nothing is drawn into it.
    static RenderTexturePtr Create(int width, int height, int depthBits, TextureFormat format = TextureFormat::RGBA8);

    /// From a pool, bilinear and clamped, with no content. Give it back with ReleaseTemporary; the pool drops textures
    /// that stay unused for some frames.
    static RenderTexturePtr GetTemporary(int width, int height, int depthBits = 0,
                                         TextureFormat format = TextureFormat::RGBA8);
    /// Empties `texture`, which may be empty already.
    static void ReleaseTemporary(RenderTexturePtr& texture);

    /// Whether the device can draw into that format. Without a GL context, every format that any device could.
    static bool Supports(TextureFormat format);

    int DepthBits() const { return m_depthBits; }

private:
    friend class gl::Device;

    RenderTexture(int width, int height, int depthBits, TextureFormat format);

    int m_depthBits;
    gl::GpuObject m_framebuffer;
    gl::GpuObject m_depthBuffer;
};

} // namespace platform
