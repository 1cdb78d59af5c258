#pragma once

#include "platform/widgets/Label.h"
#include "ui/lobby/social/SocialCommon.h"

#include <array>

namespace qv::MMO::Common::Events {
struct Rc2Cl_ChangeGroupState;
}

namespace qv {

/// One place of the group: free, or a member who is ready or not.
class GroupSlot final : public Component {
public:
    void SetFree();
    void SetFull(std::string_view name, int id, bool ready);

    Handle<SceneObject> m_stateFree;
    Handle<SceneObject> m_stateNoReady;
    Handle<SceneObject> m_stateReady;
    Handle<Label> m_name;
    QV_REQUIRED(m_stateFree, m_stateNoReady, m_stateReady, m_name)
    int AccountId = 0;

private:
    void ShowState(const Handle<SceneObject>& state);
};

/// Mirrors the account's group while it is enabled, and is invisible without one.
class GroupDlg final : public Component {
public:
    void OnPressExitGroup();

    std::array<Handle<GroupSlot>, 4> m_arSlots;
    Handle<SteppedFade> m_fade;
    QV_REQUIRED(m_arSlots, m_fade)

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnChangeGroupState(const MMO::Common::Events::Rc2Cl_ChangeGroupState& state);
    void UpdateSlots();
};

} // namespace qv
