#pragma once

#include "gameplay/BattleViews.h"
#include "platform/widgets/Label.h"

namespace qv {

/// The name, health and emoji over another player. It follows its anchor on the screen, so it goes on a widget that
/// covers the screen.
class ObjectLable final : public AvatarLabel {
public:
    SceneObject* Anchore() const { return m_anchore.Get(); }
    void SetAnchore(Handle<SceneObject> anchor) override { m_anchore = anchor; }
    void SetName(const std::string& name) override { m_name->SetText(name); }
    bool IsEnemy() const { return m_bIsEnemy; }
    void SetIsEnemy(bool enemy) override;
    void SetHpProgress(float fProgress) override;
    /// For 4 s. An unknown tag shows nothing.
    void OnShowEmoji(const std::string& emoji) override;
    void HideEmoji();

    Handle<Label> m_name;
    /// Hidden while the anchor is behind the camera.
    Handle<SceneObject> m_content;
    Handle<Image> m_hpProgress;
    /// Behind the health: it stays for a second after a hit, then shrinks to it.
    Handle<Image> m_OldHpProgress;
    Color m_friendColor;
    Color m_enamyColor;
    Handle<Image> m_emojiCloud;
    Handle<Image> m_emojiView;
    QV_REQUIRED_WITH_BASE(AvatarLabel, m_name, m_content, m_hpProgress, m_OldHpProgress, m_emojiCloud, m_emojiView)

private:
    void LateFrame() override;
    /// After the battle camera has moved.
    int CallOrder() const override { return 100; }
    Routine ShrinkOldHp(float target);

    Handle<SceneObject> m_anchore;
    bool m_bIsEnemy = true;
    float m_beginDamageTime = 0;
    /// A run of health changes waits for the old health to follow.
    bool m_inDown = false;
};

} // namespace qv
