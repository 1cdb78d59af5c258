#pragma once

#include "platform/widgets/Controls.h"

#include <vector>

namespace platform {
class SoundSource;
}

namespace qv::UI {

/// On an image: alternates its sprite with another every half second.
class AnimateBtn final : public Component {
public:
    SpritePtr m_animSprite;
    QV_REQUIRED(m_animSprite)

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    Routine Blink();
};

/// A pager that wraps round at both ends. The scene shows the first slide.
class BrifingScreen final : public Component {
public:
    void OnPressNext() { Turn(1); }
    void OnPressPrev() { Turn(-1); }

    std::vector<Handle<SceneObject>> m_arSlides;
    QV_REQUIRED(m_arSlides)
    int m_iCurrSlide = 0;

private:
    void Turn(int step);
};

/// A button whose children sink while it is pressed, provided that it swaps its sprite.
class ButtonContentAnimator : public Button {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    /// Holds the click sound, for a listener to play. It makes its own when content gives none.
    Handle<SoundSource> m_audio;

protected:
    void WhenCreated() override;
    void WhenDisabled() override;

private:
    void SetSunk(bool sunk);

    bool m_bPressed = false;
    bool m_bInAnim = false;
};

} // namespace qv::UI
