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
class GarageView;
class ServerQuestionMessage;
class SocialDlg;
class TankView;

/// The main screen, the hub between battles: the character's preview, the start controls that fit the player's group,
/// and the switches of its pages and dialogs. It sits on the screen's canvas; pages and dialogs may be left empty.
class SelectCharacterScreen final : public Component {
public:
    /// The control that is shown: NOT_READY is the one that withdraws readiness, MEMBERS_NOT_READY is none.
    enum class StartButtonsState { NOT_READY, READY, START, MEMBERS_NOT_READY };
    /// The pages that take the place of one another over the stage.
    enum class Page { MAIN, GARAGE, ARSENAL, CUSTOMIZE, WEAPONS, CUP_GAME };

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

    /// Opens that page and hides the others. The rate prompt and the social page close with any change of page.
    void Show(Page page);
    Page OpenPage() const { return m_page; }

    // The page switches. Each opens its page through Show.
    void OnPressBack();
    void OnOpenGarage();
    void OnOpenGarageAndSelectVehicle(int id);
    void OnPressGarage();
    void OnPressArsenal();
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
    /// The garage page and the view that drives it are one object: the page carries its GarageView.
    Handle<GarageView> m_garage;
    Handle<SceneObject> m_garagePage;
    Handle<SceneObject> m_customizePage;
    Handle<SceneObject> m_weaponsPage;
    Handle<SceneObject> m_cupGamePage;
    Handle<SceneObject> m_rateUsDlg;

    Handle<SceneObject> m_changeNameDlg;
    /// The social panel and the social dialog are one page under two names: m_socialDlg is the object that
    /// carries the SocialDlg.
    Handle<SocialDlg> m_social;
    Handle<SceneObject> m_socialDlg;
    Handle<SceneObject> m_clansDlg;
    Handle<Button> m_chatButton;

    /// The preview, replaced by every ChangePreviewTank.
    Handle<TankView> m_currSelectedTankView;
    QV_REQUIRED(m_playerName, m_optionsDlgPref, m_buyGoldsDlgPref, m_header, m_mainPage, m_tankPivot, m_customGameDlg,
                m_startBtn, m_readyBtn, m_notReadyBtn, m_waitingForGroup, m_serverQuestionDlg, m_sceneMaterial,
                m_arsenal, m_garage, m_garagePage, m_customizePage, m_weaponsPage, m_cupGamePage, m_rateUsDlg,
                m_changeNameDlg, m_social, m_socialDlg, m_clansDlg, m_chatButton)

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
    Page m_page = Page::MAIN;
};

} // namespace qv
