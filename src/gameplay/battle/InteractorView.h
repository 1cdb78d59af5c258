#pragma once

#include "gameplay/battle/ItemView.h"

namespace qv {

namespace Core::Weapon {
class WeaponView;
}

/// Shows an effect that the game server has attached to an item. It is a child of the item's view.
class InteractorView : public Component {
public:
    /// The row in the interactor table.
    int InteractorId() const { return m_interactorId; }
    void SetInteractorId(int id) { m_interactorId = id; }
    /// The server's id of this one attachment.
    int InstanceId() const { return m_instanceId; }
    void SetInstanceId(int id) { m_instanceId = id; }

    /// A pooled effect shown as it appears; may be empty.
    Template<> m_effect;

protected:
    virtual void OnStart() {}

private:
    void WhenStarted() override;

    int m_interactorId = 0;
    int m_instanceId = 0;
};

// Nothing reads the fields of these, so content may leave them empty.
class InteractorJump : public InteractorView {
public:
    Handle<Core::Weapon::WeaponView> m_module;
    float m_startTime = 0;
    float m_startFar = 100;
    Handle<LevelObjects::ItemView> m_owner;
};

class InteractorModuleMoveSpeed : public InteractorView {
public:
    Handle<SceneObject> m_moduleEffect;
};

class InteractorModuleRepair : public InteractorView {
public:
    Handle<Core::Weapon::WeaponView> m_module;
    Handle<LevelObjects::ItemView> m_owner;
};

class ShieldInteractorView : public InteractorView {};

class InteractorMassHeal {};

} // namespace qv
