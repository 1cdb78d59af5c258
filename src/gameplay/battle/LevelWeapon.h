#pragma once

#include "gameplay/battle/ItemView.h"

namespace qv::LevelObjects {

/// A weapon lying in the level. Its trigger is the reach within which the local player can pick it up.
class Weapon : public ItemView {
public:
    /// The cells of its row, checked as its item came. Throws while no weapon item is attached.
    const Net::Items::WeaponStats& Stats() const;
    const StaticData::weapon& Record() const { return *Stats().row; }

    Handle<SceneObject> m_pivot;
    QV_REQUIRED_WITH_BASE(ItemView, m_pivot)

private:
    void OnAttachItem() override;
    void OnDetachItem() override;
    void WhenTriggerEntered(Collider& other) override;
    void WhenTriggerLeft(Collider& other) override;
};

} // namespace qv::LevelObjects
