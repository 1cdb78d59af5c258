/*
 * Offers immediate drawing, read-back and shared settings as free functions over the current
 * Stage, which holds all the state. The drawing calls ask the Stage for its drawing device and do
 * nothing when there is none, but the state they set is kept either way. Both blits end in
 * DrawCopy, and both read-backs in Read. A viewport has to be set after its target, since choosing
 * a target discards it.
 */
#include "platform/graphics/Graphics.h"

#include "platform/core/Reusable.h"
#include "platform/core/RunLocal.h"
#include "platform/core/Screen.h"
#include "platform/graphics/Stage.h"
#include "platform/graphics/gl/Device.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>

namespace platform::Graphics {
namespace {

void DrawCopy(const TexturePtr& source, const RenderTexturePtr& destination, const Material& material, int pass,
              Properties values) {
    // Done before the device is asked for, so the destination becomes the active target even when
    // nothing is drawn.
    SetActiveTarget(destination);
    gl::Device* device = source ? Stage::Current().DrawingDevice() : nullptr;
    if (!device)
        return;
    values.SetTexture("_MainTex", source);
    // The size of one source pixel in texture coordinates: 1/256 and 1/128 for a 256x128 texture.
    values.SetVector("_TexelSize", vec4(1.0f / glm::max(vec2(source->Width(), source->Height()), 1.0f), 0, 0));
    // A negative pass draws them all, and an index past the last one draws nothing. A pass that
    // the device cannot use is skipped without stopping the others.
    for (int index = 0; index < material.GetShader()->PassCount(); ++index)
        if ((pass < 0 || pass == index) && device->Use(material, material.state, values, index))
            device->DrawFullScreen();
}

// Returns a reference, so the caller's pointer must keep the material alive while it is used.
const Material& OrStock(const MaterialPtr& material, std::string_view shaderName) {
    return material ? *material : Stage::Current().StockMaterial(shaderName);
}

Bitmap Read(const RenderTexturePtr& source) {
    const ivec2 size = Stage::SizeOf(source);
    Bitmap bitmap(size.x, size.y);
    gl::Device* device = Stage::Current().GetDevice();
    // When there is nothing to read, the bitmap stays transparent black at the full size, so
    // callers can rely on its dimensions.
    if (device && !bitmap.Pixels().empty() && (!source || source->HasContent()))
        device->Read(source.get(), bitmap);
    return bitmap;
}

} // namespace

bool IsAvailable() {
    return Stage::Current().GetDevice() != nullptr;
}

Properties& Globals() {
    return Stage::Current().globals;
}

QualityLevel Quality() {
    return Stage::Current().quality;
}

void SetQualityLevel(int level) {
    // Clamped as an integer before the cast, so that the enum always holds a named level: 7
    // becomes Fastest and -1 becomes Best.
    Stage::Current().quality = QualityLevel(std::clamp(level, int(QualityLevel::Best), int(QualityLevel::Fastest)));
}

const RenderTexturePtr& ActiveTarget() {
    return Stage::Current().activeTarget;
}

void SetActiveTarget(RenderTexturePtr target) {
    Stage::Current().activeTarget = std::move(target);
    // A viewport chosen for the former target need not fit the new one.
    Stage::Current().viewport.reset();
}

void SetViewport(const PixelRect& viewport) {
    Stage::Current().viewport = viewport;
}

void Clear(bool depth, bool color, const Color& background) {
    if (gl::Device* device = Stage::Current().DrawingDevice())
        device->Clear(depth, color, background);
}

void Blit(const TexturePtr& source, const RenderTexturePtr& destination, const MaterialPtr& material, int pass) {
    DrawCopy(source, destination, OrStock(material, "Hidden/Copy"), pass, {});
}

void BlitMultiTap(const TexturePtr& source, const RenderTexturePtr& destination, const MaterialPtr& material,
                  std::span<const vec2> offsets) {
    static constexpr ShaderName kTaps[] = {"_Tap0", "_Tap1", "_Tap2", "_Tap3"};
    Properties taps;
    // Offsets beyond the fourth are ignored; with fewer, the remaining taps are not set here.
    for (std::size_t i = 0; i < std::min(offsets.size(), std::size(kTaps)); ++i)
        taps.SetVector(kTaps[i], vec4(offsets[i], 0, 0));
    DrawCopy(source, destination, OrStock(material, "Hidden/Copy"), -1, std::move(taps));
}

void DrawScreen(std::span<const ScreenVertex> vertices, std::span<const std::uint32_t> indices,
                const TexturePtr& texture, const std::optional<PixelRect>& scissor, const MaterialPtr& material) {
    gl::Device* device = indices.empty() ? nullptr : Stage::Current().DrawingDevice();
    if (!device)
        return;
    const PixelRect& area = device->Viewport();
    // Every batch of widgets comes here in every frame: the values keep their storage from one call to the next.
    static RunLocal<Reusable<Properties>> s_values;
    Reusable<Properties>::Loan values = s_values->Borrow();
    values->SetTexture("_MainTex", texture);
    // Maps the viewport's own pixels to clip space, so vertices keep target coordinates: in a
    // viewport from x 100 to 300, pixel 100 goes to -1 and pixel 300 to 1.
    values->SetMatrix("_ViewProjection", glm::ortho<float>(area.x, area.x + area.width, area.y, area.y + area.height));
    const Material& used = OrStock(material, "Screen");
    if (device->Use(used, used.state, *values))
        device->DrawScreen(vertices, indices, scissor);
    // Holds no texture until the next call.
    values->Clear();
}

Bitmap ReadPixels(const RenderTexturePtr& source) {
    return Read(source);
}

Bitmap ReadScreen() {
    Bitmap bitmap = Read(nullptr);
    // Drops whatever alpha the drawing left in the screen, and turns the transparent picture of a
    // missing context into opaque black.
    for (Color32& pixel : bitmap.Pixels())
        pixel.a = 255;
    return bitmap;
}

void CaptureScreen(std::filesystem::path path) {
    // Only queues the path, so several captures can be asked for in one frame.
    Stage::Current().pendingCaptures.push_back(std::move(path));
}

FrameStats LastFrameStats() {
    return Stage::Current().lastFrameStats;
}

} // namespace platform::Graphics
