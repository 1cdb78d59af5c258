#pragma once

#include "platform/widgets/Label.h"

namespace qv {

namespace LevelObjects {
class Weapon;
}

namespace UI {

/// Offers one weapon that lies within reach.
class ActivePickUpViewSlot : public Component {
public:
    void Offer(LevelObjects::Weapon& weapon);
    /// Asks for the weapon, into the slot for its kind.
    void OnPressPickUp();

    Handle<Image> m_icon;
    /// Optional.
    Handle<Label> m_name;
    QV_REQUIRED(m_icon)

private:
    Handle<LevelObjects::Weapon> m_weapon;
};

/// Offers the weapons within the local player's reach, as many as it has slots.
class ActivePickUpView : public Component {
public:
    std::vector<Handle<ActivePickUpViewSlot>> m_slots;
    QV_REQUIRED(m_slots)

private:
    void EachFrame() override;
};

} // namespace UI
} // namespace qv
