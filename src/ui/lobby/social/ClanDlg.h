#pragma once

#include "platform/scene/Template.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/TextField.h"

// The clan dialog and its pages. A list's rows are its own children.
namespace qv {

class MembersList;

/// Opens on the best clans; the own clan's page is for members, founding one for all others.
class ClanDlg final : public Component {
public:
    void OnPressTopClan() { ShowOwnClan(false); }
    void OnPressMyClan() { ShowOwnClan(true); }
    void OnPressCreateClan() { m_createClanDlg->SetActive(true); }
    void OnPressExit() { Object().SetActive(false); }

    Handle<SceneObject> m_topClansPage;
    Handle<SceneObject> m_myClanPage;
    Handle<Button> m_myClanBtn;
    Handle<Button> m_createClanBtn;
    Handle<SceneObject> m_createClanDlg;
    QV_REQUIRED(m_topClansPage, m_myClanPage, m_myClanBtn, m_createClanBtn, m_createClanDlg)

private:
    void WhenEnabled() override;
    void ShowOwnClan(bool own);
};

/// Sends the two names as typed; the lobby checks them.
class CreateClanDlg final : public Component {
public:
    void OnPressCreateClan();
    void OnPressCancel() { Object().SetActive(false); }

    Handle<TextField> m_clanName;
    Handle<TextField> m_clanShortName;
    Handle<CanvasGroup> m_group;
    Handle<Label> m_err;
    Handle<SceneObject> m_waiter;
    QV_REQUIRED(m_clanName, m_clanShortName, m_group, m_err, m_waiter)

private:
    void WhenEnabled() override { SetWaiting(false); }
    void SetWaiting(bool waiting);
};

class MembersListItem final : public Component {
public:
    void OnPressKick();

    Handle<Label> m_name;
    /// When the member was last seen.
    Handle<Label> m_online;
    Handle<Button> m_kick;
    int Id = 0;
    /// Set by the list when it fills itself.
    Handle<MembersList> Parent;
    QV_REQUIRED(m_name, m_online, m_kick)
};

class MembersList final : public Component {
public:
    /// Rebuilds the rows from what the account knows of its clan.
    void UpdateList();
    /// Removes that member, and then fetches and shows the clan anew.
    void Kick(int memberId);

    Template<MembersListItem> m_memListPref;
    QV_REQUIRED(m_memListPref)
};

/// The own clan's page, which asks the lobby each time it is shown.
class MyClanInfo final : public Component {
public:
    void OnPressLeave();

    Handle<Label> m_info;
    Handle<MembersList> m_members;
    Handle<ClanDlg> m_parent;
    QV_REQUIRED(m_info, m_members, m_parent)

private:
    void WhenEnabled() override;
    void ShowClan();
};

class TopClansViewItem final : public Component {
public:
    Handle<Label> m_position;
    Handle<Label> m_name;
    Handle<Label> m_mambers;
    Handle<Label> m_respect;
    QV_REQUIRED(m_position, m_name, m_mambers, m_respect)
};

/// The best clans; it asks the lobby each time it is shown.
class TopClansView final : public Component {
public:
    Template<TopClansViewItem> m_listItem;
    QV_REQUIRED(m_listItem)

private:
    void WhenEnabled() override;
    void ShowClans();
};

} // namespace qv
