#pragma once

#include "gameplay/BattleViews.h"
#include "gameplay/avatars/AvatarView.h"

namespace qv {

class ForeignPlayer;

/// Attacks for a bot that the clients drive. Its view owns it.
class AiControll {
public:
    explicit AiControll(ForeignPlayer& owner) : m_owner(owner) {}

    void OnUpdate(float /*dt*/) { CheckAttack(); }
    /// Attacks the first avatar in range that the bot can see, at most every 0.4 s.
    void CheckAttack();
    void Attack(vec3 point) const;

private:
    vec3 WeaponPosition() const;

    ForeignPlayer& m_owner;
    float m_fOldAttackTime = 0;
};

/// The avatar of another player or of a bot. It has no model until its item's properties have arrived.
class ForeignPlayer final : public LevelObjects::AvatarView {
public:
    void SetActiveWeapon(WeaponController& weapon);
    /// Only a team mate keeps one.
    AvatarLabel* Label() const { return m_lable.Get(); }
    /// Puts it somewhere until the server next says where it is.
    void PlaceAt(vec3 position);

    Handle<SceneObject> m_lableAnchore;
    Template<AvatarLabel> m_lablePref;
    QV_REQUIRED_WITH_BASE(LevelObjects::AvatarView, m_lableAnchore, m_lablePref)

private:
    BaseVehicleMovement& Movement() override { return m_movement; }
    void OnAttachItem() override;
    void OnEnd() override;
    void EachFrame() override;

    void Item_Moved(Net::Item& item, const Events::ItemMoved& move);
    void Item_LookingTo(Net::Item& item, vec3 direction);
    void Item_StateChanged(EItemStates state, EItemStates oldState);
    void Item_Teleported(Net::Item& item);
    void Item_SetProperty(Net::Item& item);
    void Item_VisibilityChanged(Net::Item& item, bool visible);
    void Item_PropertyChanged(Net::Item& item, const std::string& name, const PropertyValue& value);
    void Item_OnShowEmoji(const std::string& tag);
    void Item_OnJump() { m_movement.OnItemJump(); }
    void Item_ChangeWepon();
    void Item_ChangeActiveWeapon(int weaponId);

    void BuildLabel();
    void ShowLabel(bool shown) const;
    void UpdateLabel();
    void UpdateHpView() override;

    ForeignMovement m_movement;
    std::optional<AiControll> m_aiControll;
    Handle<AvatarLabel> m_lable;
    bool m_bInited = false;
};

} // namespace qv
