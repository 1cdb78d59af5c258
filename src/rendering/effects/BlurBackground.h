#pragma once

#include "platform/graphics/Texture.h"
#include "platform/scene/Component.h"

namespace platform {
class CanvasGroup;
class Image;
} // namespace platform

namespace qv::Utils {

/// Shows a blurred picture of the screen behind a dialog. Each time it is enabled it hides the dialog for one frame
/// and takes the picture at that frame's end; the picture is let go when it is disabled.
class BlurBackground : public Component {
public:
    /// Shows the picture; the one on this object unless set.
    Handle<Image> m_target;
    /// The dialog's content.
    Handle<CanvasGroup> m_childrens;
    QV_REQUIRED(m_childrens)
    int iterations = 3;
    /// How much farther apart the taps of each pass lie, in pixels.
    float blurSpread = 0.2f;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    Routine Grab();
    void Blur(const TexturePtr& source, const RenderTexturePtr& destination) const;
    void FourTapCone(const TexturePtr& source, const RenderTexturePtr& destination, int iteration) const;
    static void DownSample4x(const TexturePtr& source, const RenderTexturePtr& destination);
};

} // namespace qv::Utils
