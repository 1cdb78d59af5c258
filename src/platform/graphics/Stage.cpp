/*
 * Draws a frame's cameras and then looks after what the frame leaves behind. The constructor hooks
 * two handlers to engine phases: DrawCameras clears the screen if no camera will paint it whole,
 * then draws the cameras by ascending order, while EndFrame saves the requested captures, takes
 * the device's statistics and thins the texture pool. Temporary textures move out of that pool and
 * back with a frame stamp, which EndFrame compares with the current frame.
 */
#include "platform/graphics/Stage.h"

#include "platform/core/RunLocal.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/gl/Device.h"
#include "platform/scene/Engine.h"

#include <algorithm>

namespace platform {
namespace {

constexpr int kIdleFramesInPool = 15;

// The viewport must equal the screen exactly. One that is a pixel short does not count, since the
// strip it leaves would show old pixels.
bool PaintsWholeScreen(const Camera* camera) {
    return !camera->target && camera->PixelViewport() == PixelRect{0, 0, Screen::Width(), Screen::Height()} &&
           (camera->clearMode == ClearMode::Sky || camera->clearMode == ClearMode::SolidColor);
}

} // namespace

Stage& Stage::Current() {
    static RunLocal<Stage> s_stage;
    return *s_stage;
}

ivec2 Stage::SizeOf(const RenderTexturePtr& target) {
    return target ? ivec2(target->Width(), target->Height()) : Screen::Size();
}

Stage::Stage() {
    Engine::On(Phase::Cameras).Add(this, &Stage::DrawCameras);
    Engine::On(Phase::Present).Add(this, &Stage::EndFrame);
}

gl::Device* Stage::DrawingDevice() {
    gl::Device* const current = GetDevice();
    if (!current || !rasterising)
        return nullptr;
    const ivec2 size = SizeOf(activeTarget);
    const PixelRect area = viewport.value_or(PixelRect{0, 0, size.x, size.y});
    // An empty target or viewport also gives null, so callers have to test the result even when
    // there is a window.
    if (size.x <= 0 || size.y <= 0 || area.width <= 0 || area.height <= 0)
        return nullptr;
    current->SetTarget(activeTarget.get(), area);
    return current;
}

void Stage::DrawCameras() {
    Graphics::SetActiveTarget(nullptr);
    if (std::ranges::none_of(cameras, PaintsWholeScreen))
        Graphics::Clear(true, true);

    // A copy, because drawing one camera may enable or disable another; kept, so that a frame allocates nothing.
    // Sorted by insertion, which keeps equals in their order without the memory that a stable sort takes.
    drawables.BeginDrawing();
    std::vector<Camera*>& sorted = m_drawOrder;
    sorted.assign(cameras.begin(), cameras.end());
    // With orders 0, 2, 2, 1, the last camera is rotated to index 1 and both 2s move one place
    // right, still in their own order.
    for (auto next = sorted.begin(); next != sorted.end(); ++next)
        std::rotate(std::upper_bound(sorted.begin(), next, *next,
                                     [](const Camera* a, const Camera* b) { return a->order < b->order; }),
                    next, next + 1);
    for (Camera* camera : sorted)
        if (camera->IsRunning())
            camera->Draw(true);
    sorted.clear();
    drawables.EndDrawing();
    Graphics::SetActiveTarget(nullptr);
}

void Stage::EndFrame() {
    // The list is emptied before the first save, so a path added meanwhile waits for the next
    // EndFrame.
    for (const auto& path : std::exchange(pendingCaptures, {}))
        Guarded([&] { Graphics::ReadScreen().SavePng(path); });
    if (gl::Device* current = GetDevice())
        lastFrameStats = current->TakeStats();
    // A texture returned in frame 100 stays up to frame 115 and goes in frame 116.
    std::erase_if(
        m_pool, [](const PooledTexture& pooled) { return Time::Frame() - pooled.returnedInFrame > kIdleFramesInPool; });
}

RenderTexturePtr Stage::TakeTemporary(int width, int height, int depthBits, TextureFormat format) {
    const auto found = std::ranges::find_if(m_pool, [&](const PooledTexture& pooled) {
        const RenderTexture& texture = *pooled.texture;
        return texture.Width() == width && texture.Height() == height && texture.DepthBits() == depthBits &&
               texture.Format() == format;
    });
    if (found == m_pool.end())
        return RenderTexture::Create(width, height, depthBits, format);
    // The entry leaves the pool, so two users cannot hold the same texture. Its filter, wrap and
    // content flag are still the last user's; RenderTexture::GetTemporary resets them.
    RenderTexturePtr texture = std::move(found->texture);
    m_pool.erase(found);
    return texture;
}

void Stage::ReturnTemporary(RenderTexturePtr texture) {
    // A texture that is already pooled is not added again, or two later callers would be given the
    // same one.
    if (texture && std::ranges::find(m_pool, texture, &PooledTexture::texture) == m_pool.end())
        m_pool.push_back({std::move(texture), Time::Frame()});
}

Material& Stage::StockMaterial(std::string_view shaderName) {
    for (const MaterialPtr& material : m_stockMaterials)
        if (material->GetShader()->Name() == shaderName)
            return *material;
    return *m_stockMaterials.emplace_back(Material::Create(shaderName));
}

} // namespace platform
