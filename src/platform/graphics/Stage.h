#pragma once

#include "platform/graphics/Graphics.h"
#include "platform/graphics/Lighting.h"
#include "platform/graphics/ScenePass.h"

namespace platform {

class Camera;
class Renderer;

/// The graphics layer's own shared state: what is enabled in the scene, where drawing goes, and the work of each frame.
/// The lists hold components between their enabling and their disabling. Not for use outside this folder.
class Stage : public Tracked {
public:
    static Stage& Current();
    /// The screen's size for an empty target.
    static ivec2 SizeOf(const RenderTexturePtr& target);

    Stage();

    /// Null without a window.
    gl::Device* GetDevice() const { return device.lock().get(); }
    /// The device, aimed at the active target and viewport; null when nothing is to be rasterised.
    gl::Device* DrawingDevice();

    RenderTexturePtr TakeTemporary(int width, int height, int depthBits, TextureFormat format);
    void ReturnTemporary(RenderTexturePtr texture);
    /// The engine's own material of that shader.
    Material& StockMaterial(std::string_view shaderName);

    std::weak_ptr<gl::Device> device;
    std::vector<Renderer*> renderers;
    /// Of `renderers`, for the passes.
    Drawables drawables;
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<Projector*> projectors;
    /// Of the cameras that ran without a window.
    Sightings sightings;
    Signal<Camera&> beforeCull;
    Signal<Camera&> afterDraw;

    Environment environment;
    Properties globals;
    QualityLevel quality = QualityLevel::Good;
    RenderTexturePtr activeTarget;
    /// Empty for the whole target.
    std::optional<PixelRect> viewport;
    bool rasterising = true;
    FrameStats lastFrameStats;
    std::vector<std::filesystem::path> pendingCaptures;

private:
    struct PooledTexture {
        RenderTexturePtr texture;
        int returnedInFrame;
    };

    void DrawCameras();
    void EndFrame();

    std::vector<PooledTexture> m_pool;
    std::vector<Camera*> m_drawOrder;
    std::vector<MaterialPtr> m_stockMaterials;
};

} // namespace platform
