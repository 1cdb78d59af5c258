#pragma once

#include "platform/core/Signal.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace platform {
class Button;
class Label;
class Material;
} // namespace platform

namespace qv::MMO::Common::Events {
struct Rc2Cl_ChangeGroupState;
}

namespace qv {

class BuyCoinsDlg;
class ServerQuestionMessage;
class TankView;

/// The main screen, the hub between battles: the character's preview, the start controls that fit the player's group,
/// and the switches of its pages and dialogs. It sits on the screen's canvas; pages and dialogs may be left empty.
class SelectCharacterScreen final : public Component {
public:
    /// The control that is shown: NOT_READY is the one that withdraws readiness, MEMBERS_NOT_READY is none.
    enum class StartButtonsState { NOT_READY, READY, START, MEMBERS_NOT_READY };

    /// The stored choice; setting it saves the profile.
    int SelectedVehicle() const;
    void SetSelectedVehicle(int id);
    /// Shows that vehicle in the stored hat, without choosing it.
    void ChangePreviewTank(int iId);
    void OnChangePlayerName();

    void OnPressStartBtn() { OnPressStartDeathmatch(); }
    void OnPressStartDeathmatch();
    /// Toggles the player's readiness in the group.
    void OnPressStartReady();

    /// Back to the main page, from anywhere but the arsenal, which closes itself.
    void OnPressBack();
    void OnOpenGarage();
    void OnOpenGarageAndSelectVehicle(int id);
    void OnPressGarage();
    void OnPressArsenal();
    // These two only clear the way; the same control shows the page.
    void OnOpenCastomize();
    void OnPressOpenBuyWeapons();

    void OnPressShowBuyGoldsDlg();
    void OnShowOptionsDlg();
    void OnOpenChangeNameDlg();
    void OnCloseChangeNameDlg();
    void OnPressOpenFb();
    void OnPressShowSocialBtn();
    void OnPressBackSocialBtn();
    void OnPressOpenCustomGameDlg();
    void OnPressOpenClansDlg();
    void ShowADSInternal();

    Handle<Label> m_playerName;
    Template<> m_optionsDlgPref;
    Template<BuyCoinsDlg> m_buyGoldsDlgPref;
    Handle<SceneObject> m_header;
    Handle<SceneObject> m_mainPage;
    Handle<SceneObject> m_tankPivot;
    Handle<SceneObject> m_customGameDlg;
    Handle<Button> m_startBtn;
    Handle<Button> m_readyBtn;
    Handle<Button> m_notReadyBtn;
    /// Stands in for the controls while the leader waits for the others.
    Handle<SceneObject> m_waitingForGroup;
    Handle<ServerQuestionMessage> m_serverQuestionDlg;
    std::shared_ptr<Material> m_sceneMaterial;

    Handle<SceneObject> m_arsenal;
    Handle<SceneObject> m_garage;
    Handle<SceneObject> m_garagePage;
    Handle<SceneObject> m_rateUsDlg;
    /// Tells the garage, once it is open, which vehicle to browse to.
    Callback<int> m_showVehicle;

    Handle<SceneObject> m_changeNameDlg;
    Handle<SceneObject> m_social;
    Handle<SceneObject> m_socialDlg;
    Handle<SceneObject> m_clansDlg;
    Handle<Button> m_chatButton;

    /// The preview, replaced by every ChangePreviewTank.
    Handle<TankView> m_currSelectedTankView;
    QV_REQUIRED(m_playerName, m_optionsDlgPref, m_buyGoldsDlgPref, m_header, m_mainPage, m_tankPivot, m_customGameDlg,
                m_startBtn, m_readyBtn, m_notReadyBtn, m_waitingForGroup, m_serverQuestionDlg, m_sceneMaterial,
                m_arsenal, m_garage, m_garagePage, m_rateUsDlg, m_changeNameDlg, m_social, m_socialDlg, m_clansDlg,
                m_chatButton)

private:
    void WhenStarted() override;
    void EachFrame() override;
    void CountVisitForRating();
    void ClaimAdReward();
    void SetButtonsState(StartButtonsState state);
    void AnimateIdle();
    void StartLocalGame();
    void LoadMapDelayed();
    void OnChangeGroupState(const MMO::Common::Events::Rc2Cl_ChangeGroupState& data);
    Routine ShowADS();

    Handle<SceneObject> m_optionsDlg;
    Handle<BuyCoinsDlg> m_buydlg;
    float m_idleAnimation = 0;
    StartButtonsState m_buttonsState = StartButtonsState::START;
};

} // namespace qv
