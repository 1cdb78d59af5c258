#pragma once

#include "platform/widgets/Controls.h"
#include "platform/widgets/Label.h"

namespace platform {
class Animator;
}

namespace qv {

/// The gift box. Opening it raises the account's golds to Game::Gift, the total after the gift, and clears that.
class RewardDlg final : public Component {
public:
    void OnPressOpen();

    /// The closed box; it has the trigger "open".
    Handle<Animator> m_giftAnimation;
    Handle<Button> m_openBtn;
    Handle<SceneObject> m_openEffect;
    Handle<Label> m_goldsCount;
    Handle<Button> m_closeDlgBtn;
    QV_REQUIRED(m_giftAnimation, m_openBtn, m_openEffect, m_goldsCount, m_closeDlgBtn)

private:
    void WhenEnabled() override;
    Routine Open();
};

/// Brings up the gift box whenever a gift is waiting.
class GiftWatcher final : public Component {
public:
    Handle<RewardDlg> m_dialog;
    QV_REQUIRED(m_dialog)

private:
    void EachFrame() override;
};

} // namespace qv
