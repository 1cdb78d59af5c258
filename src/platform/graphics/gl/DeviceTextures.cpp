/*
 * Brings textures and render targets onto the GPU when they are first bound and keeps them up to
 * date after that. BindTexture creates the GL texture through Allocate if there is none, then
 * sends changed rows, waiting patches and sampling settings, and builds mipmaps last, from the
 * final pixels. BindFramebuffer sends a new target through BindTexture first, so that there is a
 * texture to attach. The GL calls act on whatever is bound to GL_TEXTURE_2D, so nothing else may
 * be bound between these steps.
 */
#include "platform/core/Log.h"
#include "platform/graphics/gl/Device.h"

#include <GLES3/gl3.h>

namespace platform::gl {
namespace {

// `stored` is the format inside GL; `channels` and `type` describe the pixels handed over, and
// `bytes` is the size of one such pixel.
struct PixelLayout {
    GLint stored;
    GLenum channels;
    GLenum type;
    int bytes;
};

// Alpha8 shares the layout of R8; the swizzle set in Allocate is what tells them apart when
// sampled.
PixelLayout LayoutOf(TextureFormat format) {
    switch (format) {
    case TextureFormat::Alpha8:
    case TextureFormat::R8: return {GL_R8, GL_RED, GL_UNSIGNED_BYTE, 1};
    case TextureFormat::RGHalf: return {GL_RG16F, GL_RG, GL_HALF_FLOAT, 4};
    case TextureFormat::RGB565: return {GL_RGB565, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 2};
    case TextureFormat::Depth: return {GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, 2};
    case TextureFormat::RGBA8: break;
    }
    return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, 4};
}

void SetParameter(GLenum parameter, GLint value) {
    glTexParameteri(GL_TEXTURE_2D, parameter, value);
}

void SetSampling(TextureFilter filter, TextureWrap wrap) {
    const GLint magnified = filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    SetParameter(GL_TEXTURE_MAG_FILTER, magnified);
    // A mipmapped texture reads black in GL until its chain of levels is complete, so BindTexture
    // generates the levels whenever it has changed the sampling.
    SetParameter(GL_TEXTURE_MIN_FILTER, filter == TextureFilter::Mipmapped ? GL_LINEAR_MIPMAP_NEAREST : magnified);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        SetParameter(axis, wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

} // namespace

int BytesPerPixel(TextureFormat format) {
    return LayoutOf(format).bytes;
}

void Device::Allocate(Texture& texture) {
    texture.m_gpuTexture.Create(*this, GpuObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture.m_gpuTexture.Name());
    const PixelLayout layout = LayoutOf(texture.m_format);
    // Without bytes this reserves storage with undefined contents, which is enough for a texture
    // that will be drawn into.
    glTexImage2D(GL_TEXTURE_2D, 0, layout.stored, texture.m_width, texture.m_height, 0, layout.channels, layout.type,
                 texture.m_bytes.empty() ? nullptr : texture.m_bytes.data());
    if (texture.m_format == TextureFormat::Alpha8) {
        // Shaders see white with the stored value as alpha: a byte of 255 reads as (1, 1, 1, 1), a
        // byte of 0 as (1, 1, 1, 0).
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
            SetParameter(channel, GL_ONE);
        SetParameter(GL_TEXTURE_SWIZZLE_A, GL_RED);
    } else if (texture.m_format == TextureFormat::Depth) {
        // Lookups through a sampler2DShadow need this mode: they return the result of a depth
        // comparison instead of the depth.
        SetParameter(GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    }
    // The whole image has just been sent, so the changed rows need no second upload. A new GL
    // texture has default sampling, so ours must be set. Waiting patches stay queued for
    // BindTexture.
    texture.m_changedRowsEnd = 0;
    texture.m_samplingChanged = true;
}

void Device::BindTexture(Texture& texture) {
    if (texture.m_gpuTexture)
        glBindTexture(GL_TEXTURE_2D, texture.m_gpuTexture.Name());
    else
        Allocate(texture);

    const int firstRow = texture.m_changedRowsBegin;
    // An end of 0 means that no rows have changed, so resetting the end alone empties the range.
    // With rows 3 to 8 of an RGBA8 texture 256 wide, 5 rows are sent from byte 3 * 256 * 4 = 3072.
    const int endRow = std::exchange(texture.m_changedRowsEnd, 0);
    if (endRow > 0) {
        const PixelLayout layout = LayoutOf(texture.m_format);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, texture.m_width, endRow - firstRow, layout.channels, layout.type,
                        &texture.m_bytes[std::size_t(firstRow) * texture.m_width * layout.bytes]);
    }
    const bool pending = !texture.m_pending.empty();
    if (pending) {
        const PixelLayout layout = LayoutOf(texture.m_format);
        // Patches go on top of the rows and in queue order, so the later one wins where two
        // overlap.
        for (const Texture::PendingPixels& patch : texture.m_pending)
            glTexSubImage2D(GL_TEXTURE_2D, 0, patch.area.x, patch.area.y, patch.area.width, patch.area.height,
                            layout.channels, layout.type, patch.bytes.data());
        texture.m_pending.clear();
    }
    if (texture.m_gpuOnly && !texture.m_pixelsLetGo) {
        // Swapping with a temporary gives the memory back, which clear() would not. It has to come
        // after the uploads above, which read these bytes.
        std::vector<std::uint8_t>().swap(texture.m_bytes);
        texture.m_pixelsLetGo = true;
    }
    const bool samplingChanged = std::exchange(texture.m_samplingChanged, false);
    if (samplingChanged)
        SetSampling(texture.m_filter, texture.m_wrap);
    // A texture that was just allocated also gets here, because Allocate marks its sampling as
    // changed.
    if ((samplingChanged || endRow > 0 || pending) && texture.m_filter == TextureFilter::Mipmapped)
        glGenerateMipmap(GL_TEXTURE_2D);
}

void Device::BindFramebuffer(RenderTexture* target) {
    if (!target || target->m_framebuffer) {
        glBindFramebuffer(GL_FRAMEBUFFER, target ? target->m_framebuffer.Name() : 0);
        return;
    }

    BindTexture(*target);
    target->m_framebuffer.Create(*this, GpuObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target->m_framebuffer.Name());
    const bool depthOnly = target->Format() == TextureFormat::Depth;
    glFramebufferTexture2D(GL_FRAMEBUFFER, depthOnly ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           target->m_gpuTexture.Name(), 0);
    // A depth-format target is its own depth attachment. Others get a renderbuffer if they ask for
    // depth: 16 bits or fewer give 16, anything more gives 24.
    if (!depthOnly && target->DepthBits() > 0) {
        target->m_depthBuffer.Create(*this, GpuObject::Kind::Renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, target->m_depthBuffer.Name());
        glRenderbufferStorage(GL_RENDERBUFFER, target->DepthBits() > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16,
                              target->Width(), target->Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target->m_depthBuffer.Name());
    }
    // The framebuffer is kept even when incomplete, so later binds return early and the error
    // isn't logged on each of them.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("The device cannot draw into a {}x{} render texture of format {}", target->Width(), target->Height(),
                   int(target->Format()));
}

} // namespace platform::gl
