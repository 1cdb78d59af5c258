#pragma once

#include "ui/lobby/social/ChatPanel.h"

namespace qv {

/// The moderator's dialog. Whoever opens it sets the offence first.
class ChatBanHammerDlg final : public Component {
public:
    /// Shows the ban buttons, which are hidden at first so that nobody is banned by a slip.
    void OnActivateBanHammer() { m_buttons->SetActive(true); }
    void Ban(int hours);
    void Exit() { Object().SetActive(false); }

    Handle<Label> m_userName;
    Handle<Label> m_quote;
    Handle<SceneObject> m_buttons;
    QV_REQUIRED(m_userName, m_quote, m_buttons)

    int ChannelId = 0;
    int AcclId = 0;
    std::string UserName;
    std::string Message;

private:
    void WhenEnabled() override;
};

/// The lobby's chat: the global channel, the clan's, or a private conversation, with a menu on each sender's name.
class ChatView final : public ChatPanel {
public:
    static constexpr int kGlobalChannel = 1;
    /// Where the panel stays while it is hidden.
    static constexpr int kHiddenChannel = -1;

    void OpenChannel(EChatMessageType type, int channelId, std::string_view name);
    /// Whether that channel is on the screen.
    bool Shows(EChatMessageType type, int channelId) const { return IsRunning() && IsOn(type, channelId); }
    /// None without a clan.
    static std::optional<int> ClanChannel();

    void OnPressGlobalChat();
    void OnPressClanChat();
    /// Does nothing outside a private conversation.
    void OnPressAddToGroup();

    void OnPressName(const SChatMessage& message) override;
    void OnPressExitFromMenu() { m_menu->SetActive(false); }
    void OnPressInviteToClan();
    void OnPressInviteToFriend();
    void OnPressTurnTo();
    void OnPressBan();

    /// Shown in a private conversation only; it holds `m_headerChatName`.
    Handle<SceneObject> m_header;
    Handle<Label> m_headerChatName;
    Handle<SceneObject> m_menu;
    Handle<Label> m_menuUserName;
    /// The menu's entry that only moderators and administrators see.
    Handle<SceneObject> m_menuBan;
    Handle<ChatBanHammerDlg> m_banHammerDlg;
    QV_REQUIRED_WITH_BASE(ChatPanel, m_header, m_headerChatName, m_menu, m_menuUserName, m_menuBan, m_banHammerDlg)

private:
    void WhenEnabled() override;
    void WhenStarted() override;
    void WhenDisabled() override;
    void OpenPublic(int channelId);
    void ConfirmInvitation(std::string_view notice, std::string time);

    /// The message that the menu was opened on.
    SChatMessage m_menuMessage;
};

/// The button of the global or the clan channel. It cannot be pressed while the chat shows that channel, nor, for
/// the clan's, without a clan.
class ChannelItemView final : public Component {
public:
    void OnPress();

    Handle<ChatView> m_chatView;
    bool m_ofClan = false;
    Handle<Button> m_activationBtn;
    Handle<SceneObject> m_active;
    Handle<SceneObject> m_noactive;
    QV_REQUIRED(m_chatView, m_activationBtn, m_active, m_noactive)

private:
    void LateFrame() override;
};

/// Shows a badge while any private conversation has unread messages.
class ActiveIfNotReadMsg final : public Component {
public:
    Handle<SceneObject> m_content;
    QV_REQUIRED(m_content)

private:
    void WhenStarted() override;
};

} // namespace qv
