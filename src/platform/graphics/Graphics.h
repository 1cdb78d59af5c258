#pragma once

#include "platform/graphics/Material.h"

#include <filesystem>
#include <optional>
#include <span>

namespace platform {

struct ScreenVertex {
    /// Pixels from the bottom left corner.
    vec2 position{0};
    vec2 uv{0};
    Color32 color{};
};

/// What was sent to the GPU during one frame, over all passes.
struct FrameStats {
    int draws = 0;
    int triangles = 0;
};

/// The levels in the order of the options list.
enum class QualityLevel { Best, Good, Fastest };

/// Immediate drawing and the state that all cameras share. Without a GL context the state is kept and nothing is
/// drawn. Main thread only.
namespace Graphics {

/// Whether a Window is open.
bool IsAvailable();

/// The properties and keywords that every shader sees.
Properties& Globals();

QualityLevel Quality();
/// By index; one that is out of range takes the nearest level.
void SetQualityLevel(int level);

/// Where drawing goes; empty for the screen. A camera leaves its target active after it has drawn.
const RenderTexturePtr& ActiveTarget();
/// Also resets the viewport to the whole target.
void SetActiveTarget(RenderTexturePtr target);
void SetViewport(const PixelRect& viewport);
/// Clears within the viewport.
void Clear(bool depth, bool color, const Color& background = kBlack);

/// Draws `source` (as "_MainTex") over all of `destination`, which becomes the active target. Without a material it
/// is a plain scaled copy; pass -1 draws all of the material's passes in order.
void Blit(const TexturePtr& source, const RenderTexturePtr& destination, const MaterialPtr& material = {},
          int pass = -1);
/// The same, handing the shader up to four offsets in source pixels as "_Tap0" to "_Tap3".
void BlitMultiTap(const TexturePtr& source, const RenderTexturePtr& destination, const MaterialPtr& material,
                  std::span<const vec2> offsets);

/// Draws triangles over the active target at once, in one call: vertex colour times `texture` (which may be empty),
/// alpha-blended, with either winding. During the engine's widget phase the active target is the screen. A `material`
/// replaces the stock shader "Screen" and gets the texture as "_MainTex".
void DrawScreen(std::span<const ScreenVertex> vertices, std::span<const std::uint32_t> indices,
                const TexturePtr& texture, const std::optional<PixelRect>& scissor = {},
                const MaterialPtr& material = {});

/// An RGBA8 target with its alpha. Without a GL context, a transparent picture of the right size.
Bitmap ReadPixels(const RenderTexturePtr& source);
/// The screen, opaque; complete at the end of a frame. Without a GL context, a black picture of the right size.
Bitmap ReadScreen();
/// Saves the screen as a PNG once the current frame is drawn; a failure is logged.
void CaptureScreen(std::filesystem::path path);

FrameStats LastFrameStats();

} // namespace Graphics
} // namespace platform
