#pragma once

#include "ui/lobby/social/ChatPanel.h"

// The group's chat in a battle. It goes through the lobby, which stays connected.
namespace qv {

/// The chat window. It keeps its rows while it is closed, but hears no new ones.
class InGameChatView final : public ChatPanel {
public:
    /// Does nothing outside a group.
    void OpenGroupChannel();

private:
    void WhenStarted() override;
};

/// A message that pops up and hides itself again.
class InGameMessageView final : public ChatLine {
public:
    /// Shows it for `m_hideTime` seconds from now.
    void Show(const SChatMessage& message);
    void Hide() { Object().SetActive(false); }

    float m_hideTime = 5;

private:
    void WhenDisabled() override { CancelCalls(); }
};

/// For a player in a group: opens and closes the window, and while that is closed lets every message pop up.
class InGameChat final : public Component {
public:
    /// Beyond these, a new message takes the oldest one's row.
    static constexpr std::size_t kMostPopUps = 4;

    void OnChatButtonClick() { m_chat->SetActive(!m_chat->IsActive()); }
    void OnChatMessageResponce(const SChatMessage& message);

    /// The pop-up area: one object with `m_tempMessagesContent` under two names. This one shows it, that one fills it.
    Handle<SceneObject> m_tempMessagesGO;
    /// Holds the pop-ups, the newest first.
    Handle<SceneObject> m_tempMessagesContent;
    Template<InGameMessageView> m_tempMessagePrefab;
    Handle<SceneObject> m_chat;
    Handle<SceneObject> m_chatButton;
    Handle<InGameChatView> m_chatView;
    QV_REQUIRED(m_tempMessagesGO, m_tempMessagesContent, m_tempMessagePrefab, m_chat, m_chatButton, m_chatView)

private:
    void WhenStarted() override;
    void WhenDestroyed() override { m_chatView->LeaveChannel(); }
    void SwitchOff();
    InGameMessageView& NextPopUp();
};

} // namespace qv
