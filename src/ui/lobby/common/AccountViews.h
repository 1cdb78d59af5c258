#pragma once

#include "platform/scene/Component.h"

namespace platform {
class Label;
class SoundSource;
} // namespace platform

namespace qv::UI {

/// On a label: shows the account's golds or money, and flashes each change.
class GoldView final : public Component {
public:
    int GetVal() const;

    bool m_bIsMoney = false;
    /// Optional; shows the difference.
    Handle<Label> m_addAnim;
    /// Optional; played on a change.
    Handle<SoundSource> m_audio;

private:
    void WhenStarted() override;
    void WhenDisabled() override;
    void EachFrame() override;
    void ShowCount(int count);
    void EndFlash();
    Routine Flash(std::int64_t difference);

    int m_oldCount = 0;
};

/// Shows an object to VIP accounts only, or with `m_reverce` to all others.
class ShowIfVip final : public Component {
public:
    Handle<SceneObject> m_object;
    QV_REQUIRED(m_object)
    bool m_reverce = false;

private:
    void WhenEnabled() override;
    Routine Watch();
};

} // namespace qv::UI
