#pragma once

#include "platform/core/DateTime.h"
#include "platform/scene/Routine.h"
#include "platform/widgets/Canvas.h"

// What the social screens have in common.
namespace qv {

/// Fades a canvas group in, in even steps, and switches its input on when it is fully shown.
class SteppedFade final : public Component {
public:
    /// Goes on from the present alpha.
    void FadeIn();
    /// Invisible and not interactable at once, even in the middle of a fade.
    void Hide();

    Handle<CanvasGroup> m_canvasGroup;
    QV_REQUIRED(m_canvasGroup)
    /// Both the alpha that a step adds and the seconds that it takes.
    float m_step = 0.05f;
    /// Whether pointers pass through the group until it is fully shown.
    bool m_switchesPointers = false;

private:
    void SetUsable(bool usable);
    Routine Fade();
};

/// Text from another player on one line: each run of line breaks, tabs and other control characters becomes a space.
std::string OneLine(std::string_view foreign);

/// Gives the image of a list's row the alpha that sets it off from its neighbours. Rows count from 1.
void StripeRow(SceneObject& row, int count);

// As the device's language writes them.
std::string ShortDate(DateTime local);
std::string LocalDateAndTime(DateTime utc);

} // namespace qv
