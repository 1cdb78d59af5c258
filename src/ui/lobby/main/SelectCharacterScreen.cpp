/*
 * Runs the hub between battles. On start it subscribes to the lobby's signals, puts the chosen
 * tank on the stage and handles what waits from earlier: questions, an ad reward and the rating
 * prompt. Each frame it derives the start control from the group held by the lobby client. The
 * ready and group start presses only send a request; the control changes when a later frame finds
 * the group changed, and the lobby's start command moves the player to matchmaking. All page
 * switches go through Show, which leaves one page visible.
 */
#include "ui/lobby/main/SelectCharacterScreen.h"

#include "framework/ads/AdsManager.h"
#include "framework/analytics/AnalyticsManager.h"
#include "gameplay/app/AppEntry.h"
#include "gameplay/app/LocalStorage.h"
#include "gameplay/app/PreferenceMarks.h"
#include "gameplay/app/SceneNames.h"
#include "gameplay/avatars/TankView.h"
#include "gameplay/battle/Factory.h"
#include "gameplay/battle/Game.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/graphics/Material.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Preferences.h"
#include "platform/services/RemoteSettings.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Label.h"
#include "ui/lobby/common/LobbyClient.h"
#include "ui/lobby/common/PageParts.h"
#include "ui/lobby/common/StartAd.h"
#include "ui/lobby/garage/GarageView.h"
#include "ui/lobby/main/BuyCoinsDlg.h"
#include "ui/lobby/main/ServerQuestionMessage.h"
#include "ui/lobby/shop/RateUsDlg.h"
#include "ui/lobby/social/FriendList.h"

namespace qv {
namespace {

using MMO::Common::EGroupAction;
using GroupSlot = Reseption::Group::Slots::value_type;
using StartButtonsState = SelectCharacterScreen::StartButtonsState;

// A slot may be empty, so it is tested before its account is read.
bool IsOwnSlot(const GroupSlot& slot) {
    return slot && slot->accountId == LobbyClient().AccountId();
}

bool IsReadySlot(const GroupSlot& slot) {
    return slot && slot->ready;
}

// The leader is whoever holds the first slot. An empty first slot gives false, but the group must
// have at least one slot for front() to be valid.
bool LeadsGroup(const Reseption::Group& group) {
    return IsOwnSlot(group.Members().front());
}

bool IsReadyIn(const Reseption::Group& group) {
    return std::ranges::any_of(group.Members(), [](const auto& slot) { return IsOwnSlot(slot) && slot->ready; });
}

// The player's own readiness is checked first, so a leader who is not ready gets READY like anyone
// else. Take a ready leader, a member who is not ready and an empty slot: the leader gets
// MEMBERS_NOT_READY and the member READY. Once that member is ready too, the leader gets START and
// the member NOT_READY.
StartButtonsState StartControlFor(const Reseption::Group& group) {
    if (!IsReadyIn(group))
        return StartButtonsState::READY;
    if (!LeadsGroup(group))
        return StartButtonsState::NOT_READY;
    // Empty slots count as ready, or a group with a free place could not start.
    const bool allReady = std::ranges::all_of(group.Members(), [](const auto& slot) { return !slot || slot->ready; });
    return allReady ? StartButtonsState::START : StartButtonsState::MEMBERS_NOT_READY;
}

void TellGroup(EGroupAction action) {
    Net::Cl2Rc_GroupAction::SendRequest(LobbyClient(), action);
}

} // namespace

void SelectCharacterScreen::WhenStarted() {
    constexpr int kFrameRate = 30;
    Reseption::Rc& rc = LobbyClient();
    AnalyticsManager::Instance().Init(std::to_string(rc.AccountId()));
    AnalyticsManager::Instance().SetCurrentScreen("SelectCharacterScreen", "SelectCharacterScreen:MAIN");
    rc.OnChangeGroupState.Add(this, &SelectCharacterScreen::OnChangeGroupState);
    // Entering the screen withdraws any readiness the group still holds for this player, who has
    // to press ready again.
    if (rc.Group())
        TellGroup(EGroupAction::eNOT_READY);
    Engine::SetTargetFrameRate(kFrameRate);
    ChangePreviewTank(SelectedVehicle());
    OnChangePlayerName();
    Factory::Instance().Cleanup();
    // A battle switches the music off.
    AppEntry::Instance()->SetEnableSound(true);
    CountVisitForRating();
    // Questions may have arrived before this screen existed, so the waiting ones are shown at
    // once; the subscription below covers those that come later.
    m_serverQuestionDlg->ShowWaiting();
    rc.OnServerQuestionTask.Add(this, [this](const auto&) { m_serverQuestionDlg->ShowWaiting(); });
    StartRoutine(ShowADS());
    ClaimAdReward();
    m_sceneMaterial->SetVector("_DeadZoneParams", {0, 0, 0, 10000});
    if (m_chatButton && !Game::IsChatEnable())
        m_chatButton->Object().SetActive(false);
}

void SelectCharacterScreen::CountVisitForRating() {
    constexpr std::string_view kKey = RateUsDlg::kStartsKey;
    constexpr int kQuietVisits = 6;
    Preferences& preferences = Preferences::Instance();
    const int visits = preferences.GetInt(kKey);
    // The count is read before this visit is added. Starting from 0, the eighth visit reads 7 and
    // is the first to show the prompt; from then on each visit shows it for as long as the stored
    // count stays above 6.
    if (visits > kQuietVisits)
        ShowPart(m_rateUsDlg, true);
    preferences.SetInt(kKey, visits + 1);
    preferences.Save();
}

void SelectCharacterScreen::ClaimAdReward() {
    Preferences& preferences = Preferences::Instance();
    if (preferences.GetInt(PreferenceMarks::AdRewardKey) != PreferenceMarks::AdRewardEarned)
        return;
    Net::Cl2Rc_GetReward::SendRequest(LobbyClient(), LobbyClient().Token());
    // The mark is cleared and saved as soon as the request is sent, so that a later visit does not
    // claim the same reward again.
    preferences.SetInt(PreferenceMarks::AdRewardKey, 0);
    preferences.Save();
}

Routine SelectCharacterScreen::ShowADS() {
    Log::Info("Start - ShowADS");
    co_await Wait::NextFrame();
    // The ad on start is off unless the remote settings turn it on, and VIP accounts do not get it
    // even then.
    if (!RemoteSettings::Instance().GetBool("AdsShowOnStart", false) || LobbyClient().IsVip())
        co_return;
    Routine offer = OfferStartAd();
    co_await offer;
}

void SelectCharacterScreen::EachFrame() {
    if (LobbyClient().ConnectState() == ERcConnectState::DISCONNECT)
        Scenes::Load(SceneNames::kSignIn);
    const auto& group = LobbyClient().Group();
    // A player without a group has nobody to wait for and can start at once.
    SetButtonsState(group ? StartControlFor(*group) : StartButtonsState::START);
    // The idle timer stands still while a leader is not ready. Other members and players without a
    // group keep the animation running.
    const bool leaderNotReady = group && LeadsGroup(*group) && !IsReadyIn(*group);
    if (!leaderNotReady)
        AnimateIdle();
}

void SelectCharacterScreen::SetButtonsState(StartButtonsState state) {
    // std::exchange stores the new state and returns the old one, so the controls are touched only
    // on a change. The field begins as START, so a first state of START changes nothing: the scene
    // itself must begin with just the start button shown.
    if (std::exchange(m_buttonsState, state) == state)
        return;
    m_startBtn->Object().SetActive(state == StartButtonsState::START);
    m_readyBtn->Object().SetActive(state == StartButtonsState::READY);
    m_notReadyBtn->Object().SetActive(state == StartButtonsState::NOT_READY);
    m_waitingForGroup->SetActive(state == StartButtonsState::MEMBERS_NOT_READY);
}

void SelectCharacterScreen::AnimateIdle() {
    constexpr AnimatorParam kIdleParam = "Idle_Anim";
    constexpr int kIdleCount = 5;
    if (!m_currSelectedTankView)
        return;
    // The timer runs from 0 to 5 and then picks an animation and drops to -1. The pick stays set
    // until the timer passes -0.5, when the parameter returns to 0, so it holds for about half a
    // second. The first pick comes after 5 seconds and later ones about 6 seconds apart.
    m_idleAnimation += Time::Delta();
    if (m_idleAnimation > 5) {
        m_idleAnimation = -1;
        m_currSelectedTankView->m_animator->SetInt(kIdleParam, Random::Shared().Range(0, kIdleCount));
    } else if (m_idleAnimation > -0.5f && m_idleAnimation < 0) {
        m_currSelectedTankView->m_animator->SetInt(kIdleParam, 0);
    }
}

int SelectCharacterScreen::SelectedVehicle() const {
    return LocalStorage::Instance().m_selectedMech;
}

void SelectCharacterScreen::SetSelectedVehicle(int id) {
    LocalStorage::Instance().m_selectedMech = id;
    LocalStorage::Instance().Save();
}

void SelectCharacterScreen::ChangePreviewTank(int iId) {
    if (m_currSelectedTankView)
        Discard(m_currSelectedTankView->Object());
    m_currSelectedTankView = Factory::Instance().InstanceTankView(iId, *m_tankPivot);
    // The factory may return no tank for this id. The old one is already discarded by then, so the
    // stage stays empty and AnimateIdle skips its work.
    if (!m_currSelectedTankView)
        return;
    TankView& view = *m_currSelectedTankView;
    view.Object().SetLocalScale(vec3(1));
    view.m_animator->SetInt("WeaponType_int", 0);
    view.m_animator->SetLayerWeight(1, 0);
    view.SetHat(LocalStorage::Instance().m_hatId);
}

void SelectCharacterScreen::OnChangePlayerName() {
    m_playerName->SetText(Game::LocalizeString(LobbyClient().UserName()));
}

void SelectCharacterScreen::OnPressStartDeathmatch() {
    // Clears the flag that an earlier local game may have left; StartLocalGame sets it again when
    // that path is taken.
    GameSettings::SetIsLocalGame(false);
    const auto& group = LobbyClient().Group();
    if (Game::IsAppleReviw())
        StartLocalGame();
    else if (!group)
        Scenes::Load(SceneNames::kMatchmaking);
    else if (LeadsGroup(*group) && std::ranges::any_of(group->Members(), IsReadySlot))
        TellGroup(EGroupAction::eSTART_LOBBY);
}

void SelectCharacterScreen::StartLocalGame() {
    GameSettings settings;
    settings.SetServerAddress("localhost");
    GameSettings::SetIsLocalGame(true);
    Game::Instance().Init(std::move(settings));
    // The level loads only after a delay, so the button is disabled to keep a second press from
    // initialising the game again.
    m_startBtn->SetInteractable(false);
    CallAfter(1, &SelectCharacterScreen::LoadMapDelayed);
}

void SelectCharacterScreen::LoadMapDelayed() {
    Scenes::Load(SceneNames::kOfflineLevel);
}

void SelectCharacterScreen::OnPressStartReady() {
    // Readiness is read from the group as the client knows it now, and nothing is changed locally.
    // Without a group the press does nothing.
    if (const auto& group = LobbyClient().Group())
        TellGroup(IsReadyIn(*group) ? EGroupAction::eNOT_READY : EGroupAction::eREADY);
}

void SelectCharacterScreen::OnChangeGroupState(const Events::Rc2Cl_ChangeGroupState& data) {
    if (MMO::Common::EGroupStateCommand(data.m_state) == MMO::Common::EGroupStateCommand::eSTART_LOBBY)
        Scenes::Load(SceneNames::kMatchmaking);
}

void SelectCharacterScreen::Show(Page page) {
    m_page = page;
    // These two lie over the pages and are not in the table below, so they need closing on their
    // own.
    for (const auto& overlay : {m_rateUsDlg, m_socialDlg})
        ShowPart(overlay, false);
    const std::pair<Page, Handle<SceneObject>> pages[] = {
        {Page::MAIN, m_mainPage},           {Page::GARAGE, m_garagePage},   {Page::ARSENAL, m_arsenal},
        {Page::CUSTOMIZE, m_customizePage}, {Page::WEAPONS, m_weaponsPage}, {Page::CUP_GAME, m_cupGamePage},
    };
    // Each page is set, not just the old and the new one, so the result does not depend on what
    // was open before.
    for (const auto& [each, object] : pages)
        ShowPart(object, each == page);
}

void SelectCharacterScreen::OnPressBack() {
    Show(Page::MAIN);
    // A page may have left a tank on the stage that was only previewed, so the preview is built
    // again from the stored choice.
    ChangePreviewTank(SelectedVehicle());
}

void SelectCharacterScreen::OnOpenGarage() {
    Show(Page::GARAGE);
}

void SelectCharacterScreen::OnOpenGarageAndSelectVehicle(int id) {
    // The page is opened first because the garage view sits on it.
    OnOpenGarage();
    if (m_garage)
        m_garage->ShowVehicle(id);
}

void SelectCharacterScreen::OnPressGarage() {
    Show(Page::GARAGE);
}

void SelectCharacterScreen::OnPressArsenal() {
    Show(Page::ARSENAL);
}

void SelectCharacterScreen::OnOpenCastomize() {
    Show(Page::CUSTOMIZE);
}

void SelectCharacterScreen::OnPressOpenBuyWeapons() {
    Show(Page::WEAPONS);
}

void SelectCharacterScreen::OnPressShowBuyGoldsDlg() {
    // The dialog is created on the first press and kept. Its exit button only hides it, so later
    // presses show the same object again.
    if (!m_buydlg)
        m_buydlg = m_buyGoldsDlgPref.Instantiate(&Object());
    m_buydlg->Object().SetActive(true);
}

void SelectCharacterScreen::OnShowOptionsDlg() {
    m_optionsDlg = m_optionsDlgPref.Instantiate(&Object());
}

void SelectCharacterScreen::OnOpenChangeNameDlg() {
    ShowPart(m_changeNameDlg, true);
}

void SelectCharacterScreen::OnCloseChangeNameDlg() {
    ShowPart(m_changeNameDlg, false);
}

void SelectCharacterScreen::OnPressOpenFb() {
    ShowPart(m_socialDlg, true);
}

void SelectCharacterScreen::OnPressShowSocialBtn() {
    // The handle is tested inside the argument too, because the argument is evaluated before
    // ShowPart runs and would otherwise read through an empty handle.
    ShowPart(m_social, m_social && !m_social->Object().IsActiveInScene());
}

void SelectCharacterScreen::OnPressBackSocialBtn() {
    ShowPart(m_header, true);
    ShowPart(m_social, false);
}

void SelectCharacterScreen::OnPressOpenCustomGameDlg() {
    ShowPart(m_customGameDlg, true);
}

void SelectCharacterScreen::OnPressOpenClansDlg() {
    ShowPart(m_clansDlg, true);
}

void SelectCharacterScreen::ShowADSInternal() {
    AdsManager::Instance().Show();
}

} // namespace qv
