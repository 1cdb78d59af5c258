/*
 * Draws the lobby client's group into a fixed row of slots and fades the dialog in or out with it.
 * The group itself is kept by the lobby client; events merely trigger a redraw from it, so nothing
 * here has to be merged or undone.
 */
#include "ui/lobby/social/GroupDlg.h"

#include "ui/lobby/common/LobbyClient.h"

namespace qv {

// Expects one of the slot's own three markers; the other two go off, and the name is hidden for a
// free slot.
void GroupSlot::ShowState(const Handle<SceneObject>& state) {
    for (const Handle<SceneObject>& marker : {m_stateFree, m_stateNoReady, m_stateReady})
        marker->SetActive(marker == state);
    m_name->Object().SetActive(state != m_stateFree);
}

void GroupSlot::SetFree() {
    ShowState(m_stateFree);
}

void GroupSlot::SetFull(std::string_view name, int id, bool ready) {
    AccountId = id;
    m_name->SetText(OneLine(name));
    ShowState(ready ? m_stateReady : m_stateNoReady);
}

void GroupDlg::WhenEnabled() {
    m_fade->Hide();
    LobbyClient().OnChangeGroupState.Add(this, &GroupDlg::OnChangeGroupState);
    UpdateSlots();
    // The group may have been formed while the dialog was disabled, in which case no creation
    // event will come to fade it in.
    if (LobbyClient().Group())
        m_fade->FadeIn();
}

void GroupDlg::WhenDisabled() {
    LobbyClient().OnChangeGroupState.Remove(this);
}

void GroupDlg::OnChangeGroupState(const MMO::Common::Events::Rc2Cl_ChangeGroupState& state) {
    using MMO::Common::EGroupStateCommand;
    // Later changes redraw the slots without restarting the fade.
    if (EGroupStateCommand(state.m_state) == EGroupStateCommand::eCREATE_GROUP)
        m_fade->FadeIn();
    UpdateSlots();
}

void GroupDlg::UpdateSlots() {
    const auto& group = LobbyClient().Group();
    if (!group)
        return m_fade->Hide();
    // Slots and members are matched by index, so the group must offer at least as many places as
    // there are slots, four here. An empty place frees its slot.
    for (std::size_t i = 0; i < m_arSlots.size(); ++i) {
        if (const auto& member = group->Members()[i])
            m_arSlots[i]->SetFull(member->name, member->accountId, member->ready);
        else
            m_arSlots[i]->SetFree();
    }
}

// Changes nothing locally; the dialog follows when the lobby reports the new group state.
void GroupDlg::OnPressExitGroup() {
    MMO::Client::Cl2Rc_GroupAction::SendRequest(LobbyClient(), MMO::Common::EGroupAction::eEXIT);
}

} // namespace qv
