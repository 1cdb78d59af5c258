#pragma once

#include "gameplay/battle/ItemView.h"
#include "gameplay/weapons/WeaponSlot.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Label.h"

// Widgets that look at the local player every frame, and rest while there is none.
namespace qv::UI {

/// Shows the weapon in one slot, and takes it in hand, uses it or drops it.
class LocalPlayerWeaponSlot : public Component {
public:
    void OnActivate();
    void DropWeapon();

    Handle<Label> m_bulletsCount;
    /// Keeps its picture, in black, while the slot has nothing to fire.
    Handle<Image> m_icon;
    /// Filled by what is left of a long cooldown or of the reload.
    Handle<Image> m_cooldown;
    ESlotType m_type = ESlotType::AUTO1;
    Handle<CanvasGroup> m_canvasGroup;
    /// Optional.
    Handle<SceneObject> m_dropWeapon;
    /// Optional; active while the slot's weapon is in hand.
    Handle<SceneObject> m_inHandMark;
    QV_REQUIRED(m_bulletsCount, m_icon, m_cooldown, m_canvasGroup)
    /// Whether the slot's weapon may fire.
    bool m_isEnable = true;

private:
    static constexpr int kNotShown = -999;
    static constexpr int kNoWeapon = -1;

    void EachFrame() override;
    WeaponController* Weapon() const;
    void SetUp(const WeaponController& weapon);
    void ShowUsable(WeaponController& weapon);
    void ShowEmpty();
    void ShowAmmunition(const BaseWeapon& weapon);

    int m_oldBulletsCount = kNotShown;
    int m_oldStorageBulletsCount = kNotShown;
    int m_currInstanceId = kNoWeapon;
    /// The empty look stays until a weapon comes.
    bool m_showsEmpty = false;
};

/// Shows the icon of the weapon in hand.
class LocalPLayerActiveSlotView : public Component {
public:
    Handle<Image> m_icon;
    QV_REQUIRED(m_icon)

private:
    void EachFrame() override;
};

class LocalPlayerHpBar : public Component {
public:
    Handle<Image> m_progress;
    QV_REQUIRED(m_progress)

private:
    void WhenStarted() override { m_progress->SetFillAmount(1); }
    void EachFrame() override;
};

/// Shows how near the weapon in hand is to firing by itself.
class SniperAutoAttackIndicator : public Component {
public:
    Handle<Image> m_progress;
    QV_REQUIRED(m_progress)

private:
    void EachFrame() override;
};

} // namespace qv::UI
