/*
 * Shows the group's chat during a battle. Lobby messages reach InGameChat, which turns them into
 * pop-ups while the window is closed; without a group, at the start or later, it switches itself
 * off.
 */
#include "ui/battle/chat/InGameChat.h"

#include "ui/lobby/common/LobbyClient.h"

namespace qv {

void InGameChatView::WhenStarted() {
    ChatPanel::WhenStarted();
    OpenGroupChannel();
}

void InGameChatView::OpenGroupChannel() {
    if (const auto& group = LobbyClient().Group())
        OpenChannel(EChatMessageType::eGLOBAL, group->ChatId());
}

void InGameMessageView::Show(const SChatMessage& message) {
    SetName(message.m_strName);
    SetMessage(message.m_strMessage);
    Init(message.m_iAccountType, message.m_isVip);
    Object().SetActive(true);
    // A reused row may still have a Hide pending. Shown again after 3 of its 5 seconds, it would
    // otherwise vanish 2 seconds later.
    CancelCalls();
    CallAfter(m_hideTime, &InGameMessageView::Hide);
}

void InGameChat::WhenStarted() {
    Reseption::Rc& lobby = LobbyClient();
    if (!lobby.Group())
        return SwitchOff();
    m_chatButton->SetActive(true);
    m_tempMessagesGO->SetActive(true);
    lobby.OnChatMessageResponce.Add(this, &InGameChat::OnChatMessageResponce);
    lobby.OnChangeGroupState.Add(this, [this](const auto&) {
        if (!LobbyClient().Group())
            SwitchOff();
    });
    m_chatView->OpenGroupChannel();
}

void InGameChat::SwitchOff() {
    LobbyClient().OnChatMessageResponce.Remove(this);
    m_chatView->LeaveChannel();
    for (const Handle<SceneObject>& part : {m_chat, m_chatButton, m_tempMessagesGO})
        part->SetActive(false);
}

void InGameChat::OnChatMessageResponce(const SChatMessage& message) {
    if (m_chat->IsActive())
        return;
    InGameMessageView& popUp = NextPopUp();
    // Keeps the newest first, which NextPopUp relies on when it takes the last.
    popUp.Object().SetSiblingIndex(0);
    popUp.Show(message);
}

InGameMessageView& InGameChat::NextPopUp() {
    // The last is the oldest, so it is the first to hide.
    const auto popUps = m_tempMessagesContent->GetAllInChildren<InGameMessageView>(SceneObject::Search::All);
    // With two rows, the older one still visible, a third is made; once that older one has hidden,
    // it is used again.
    if (!popUps.empty() && (popUps.size() == kMostPopUps || !popUps.back()->Object().IsActive()))
        return *popUps.back();
    return m_tempMessagePrefab.Instantiate(m_tempMessagesContent.Get());
}

} // namespace qv
