/*
 * Copies the finished frame, shrinks and blurs it, and shows the result in an image. WhenEnabled
 * hides the image and the dialog's content and starts Grab, which waits for the end of the frame,
 * reads the screen, runs Blur and brings both back. Blur works in temporary textures of a quarter
 * of the width and height. Its passes share one material, created on first use.
 */
#include "rendering/effects/BlurBackground.h"

#include "platform/core/RunLocal.h"
#include "platform/graphics/Graphics.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"

namespace qv::Utils {
namespace {

RunLocal<MaterialPtr> s_material;

void AverageCorners(const TexturePtr& source, const RenderTexturePtr& destination, float offset) {
    if (!*s_material)
        *s_material = Material::Create("Hidden/BlurEffectConeTap");
    // The four corners of a square around the sampled point, so a larger offset blurs more widely.
    const vec2 taps[] = {{-offset, -offset}, {-offset, offset}, {offset, offset}, {offset, -offset}};
    Graphics::BlitMultiTap(source, destination, *s_material, taps);
}

} // namespace

void BlurBackground::WhenEnabled() {
    if (!m_target)
        m_target = Object().Get<Image>();
    // Both are hidden before the routine starts, or the picture would contain the dialog and the
    // previous picture.
    m_target->SetEnabled(false);
    m_childrens->SetAlpha(0);
    StartRoutine(Grab());
}

void BlurBackground::WhenDisabled() {
    if (m_target)
        m_target->SetSprite(nullptr);
}

Routine BlurBackground::Grab() {
    co_await Wait::EndOfFrame();
    const TexturePtr screen = Texture::Create(Graphics::ReadScreen());
    const RenderTexturePtr blurred = RenderTexture::Create(screen->Width(), screen->Height(), 0);
    blurred->SetFilter(TextureFilter::Bilinear);
    Blur(screen, blurred);
    m_target->SetTexture(blurred);
    m_target->SetEnabled(true);
    // Set to full opacity, whatever the alpha was before enabling.
    m_childrens->SetAlpha(1);
}

void BlurBackground::Blur(const TexturePtr& source, const RenderTexturePtr& destination) const {
    // A copy: the active target changes below. NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const RenderTexturePtr previousTarget = Graphics::ActiveTarget();
    // Whole-number division: 1366 pixels become 341.
    const int width = source->Width() / 4;
    const int height = source->Height() / 4;
    RenderTexturePtr current = RenderTexture::GetTemporary(width, height);
    DownSample4x(source, current);
    for (int i = 0; i < iterations; ++i) {
        RenderTexturePtr next = RenderTexture::GetTemporary(width, height);
        FourTapCone(current, next, i);
        // Released only after the pass has read it, so at most two temporaries are held at once.
        RenderTexture::ReleaseTemporary(current);
        current = std::move(next);
    }
    Graphics::Blit(current, destination);
    RenderTexture::ReleaseTemporary(current);
    // The passes draw into other targets; without this, later drawing could land in the wrong one.
    Graphics::SetActiveTarget(previousTarget);
}

void BlurBackground::FourTapCone(const TexturePtr& source, const RenderTexturePtr& destination, int iteration) const {
    // With the default spread of 0.2, three iterations use offsets of 0.5, 0.7 and 0.9.
    AverageCorners(source, destination, 0.5f + blurSpread * static_cast<float>(iteration));
}

void BlurBackground::DownSample4x(const TexturePtr& source, const RenderTexturePtr& destination) {
    AverageCorners(source, destination, 1);
}

} // namespace qv::Utils
