#pragma once

#include "platform/scene/Template.h"
#include "platform/widgets/TextField.h"
#include "ui/lobby/social/SocialCommon.h"

// Asking other players, and being asked by them.
namespace qv {

/// A pop-up that fades in on another player's request. It answers the last request only.
class RequestMessageBox : public Component {
public:
    void OnPressOk();
    void OnPressCancel() { m_fade->Hide(); }

    Handle<Label> m_frienName;
    Handle<SteppedFade> m_fade;
    QV_REQUIRED(m_frienName, m_fade)

protected:
    void Show(int accountId, std::string_view name);

private:
    void WhenStarted() final;
    virtual void Subscribe() = 0;
    virtual void Accept(int accountId) = 0;

    int m_id = -1;
};

class FriendRequestMessageBox final : public RequestMessageBox {
    void Subscribe() override;
    void Accept(int accountId) override;
};

class GroupRequestMessageBox final : public RequestMessageBox {
    void Subscribe() override;
    void Accept(int accountId) override;
};

/// A player's card, from which that player can be asked to be a friend while online.
class UserInfoDlg final : public Component {
public:
    /// Shows the card, and fills it in when the lobby has answered.
    void Open(int accountId);
    void SetWait(bool wait);
    void OnPressAddToFriend();
    void ActivateAddFriendButton() { m_buttonAddFriend->SetActive(true); }
    void OnPressExit() { Object().SetActive(false); }

    Handle<Label> m_name;
    Handle<Label> m_online;
    Handle<Label> m_level;
    Handle<SceneObject> m_wait;
    Handle<SceneObject> m_complite;
    Handle<SceneObject> m_buttonAddFriend;
    QV_REQUIRED(m_name, m_online, m_level, m_wait, m_complite, m_buttonAddFriend)
    bool Online = false;
    int Id = 0;
};

/// A player that a search has found.
class FindFriendItem final : public Component {
public:
    Handle<Label> m_name;
    QV_REQUIRED(m_name)
    int AccId = 0;
};

/// Searches players by a part of their name.
class FindFriendDlg final : public Component {
public:
    void OnPressFind();

    Handle<TextField> m_input;
    /// Shown for a text too short to search for.
    Handle<SceneObject> m_tooShort;
    Handle<SceneObject> m_nobodyFound;
    Template<FindFriendItem> m_itemPref;
    Handle<SceneObject> m_results;
    QV_REQUIRED(m_input, m_tooShort, m_nobodyFound, m_itemPref, m_results)

private:
    void WhenEnabled() override { m_input->Focus(); }
    void AddResult(int accountId, std::string_view name);
};

} // namespace qv
