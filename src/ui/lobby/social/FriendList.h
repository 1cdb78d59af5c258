#pragma once

#include "ui/lobby/social/ChatView.h"

namespace qv {

class FriendList;

/// The social page. It opens on the global chat, unless that has been switched off remotely.
class SocialDlg final : public Component {
public:
    void OnPressExit() { Object().SetActive(false); }

    Handle<SceneObject> m_channels;
    Handle<SceneObject> m_chat;
    QV_REQUIRED(m_channels, m_chat)

private:
    void WhenEnabled() override;
};

/// A friend's row, which opens the private conversation.
class FriendListItem final : public Component {
public:
    void Init(int id, std::string name, FriendList& owner);
    int Id() const { return m_id; }
    bool Online() const { return m_bIsOnline; }
    void SetOnline(bool online);

    void OnPress();
    /// Hides the chat if it shows this conversation.
    void Close();

    Handle<Label> m_name;
    Handle<SceneObject> m_online;
    Handle<SceneObject> m_offline;
    /// Shown while the conversation is open, and while it is not.
    Handle<SceneObject> m_active;
    Handle<SceneObject> m_noactive;
    Handle<SceneObject> m_noReadedMsg;
    QV_REQUIRED(m_name, m_online, m_offline, m_active, m_noactive, m_noReadedMsg)

private:
    void LateFrame() override;
    bool IsOpen() const;

    Handle<FriendList> m_owner;
    int m_id = 0;
    std::string m_friendName;
    bool m_bIsOnline = false;
};

/// The account's friends, those online first. Built when it starts, and kept up to date from then on.
class FriendList final : public Component {
public:
    // These act on the selected row.
    void OnPressRemoveFriend();
    void OnPressInviteToBattle();
    void OnPressCloseSelection();

    void OnChangeFriendState(const MMO::Common::Events::Rc2Cl_ChangeFriendState& state);
    void UpdateSort();

    Template<FriendListItem> m_friendListItemPref;
    Handle<SceneObject> m_content;
    Handle<ChatView> m_chatView;
    /// The row whose conversation was opened last.
    Handle<FriendListItem> CurrSelected;
    QV_REQUIRED(m_friendListItemPref, m_content, m_chatView)

private:
    void WhenStarted() override;
    void AddRow(int id, std::string name, bool online);
    std::vector<FriendListItem*> Rows() const;
};

/// The friends button: how many are online, and whether any has written.
class FriendsDlg final : public Component {
public:
    void OnPressOpenList() { m_listView->SetActive(!m_listView->IsActiveInScene()); }

    Handle<Label> m_onlineStatus;
    Handle<SceneObject> m_listView;
    Handle<SceneObject> m_unreadableMessage;
    QV_REQUIRED(m_onlineStatus, m_listView, m_unreadableMessage)

private:
    void EachFrame() override;
};

} // namespace qv
